// The insertion projects of the employment programme: four templates per project, numbered as one
// document across every chosen project.
#include "apps/umbrella/ImpComun.h"
#include "apps/umbrella/ModImp.h"
#include "apps/umbrella/ModVaCo.h"
#include "platform/report/FormulaLanguage.h"
#include "platform/report/ReportControl.h"
#include "platform/ui/clsMensaje.h"

#include <QVector>

#include <array>

using namespace ModVaCo;
using ImpComun::Base;

namespace ModImp {

namespace {

const QString kBorrador = QStringLiteral("Borrador = '0'");

// Template, main-report and subreport data files of part p (1 to 4). The counting pass names
// part 1 with its extension in capitals, as it always has; the file is the same.
void prepararParte(report::ReportControl &informe, int p, bool contando)
{
    const QString g = Base(gsBaseGeneral), zj = Base(gsBaseZJ), ax = Base(gsBaseAX);
    const QString extension = p == 1 && contando ? QStringLiteral(".RPT") : QStringLiteral(".rpt");
    informe.ReportFileName(ImpComun::Carpeta_Informes(QStringLiteral("ZJ"))
                           + QStringLiteral("INFORME ILI_%1_4").arg(p) + extension);
    QStringList principal{g, zj};
    if (p == 2)
        principal << zj;
    else if (p > 2)
        principal << QString();
    for (int i = 0; i < principal.size(); ++i)
        informe.DataFiles(i, principal.at(i));
    ImpComun::Subinformes(informe, [p, zj, ax](int j) {
        if (p == 1)
            return j == 1 ? QStringList{zj, ax} : j == 2 || j == 3 ? QStringList{zj} : QStringList{};
        if (p == 2) {
            QStringList nueve;
            for (int t = 0; t < 9; ++t)
                nueve << zj;
            return nueve;
        }
        return QStringList{zj};
    });
    informe.SubreportToChange(QString());
}

QString seleccion(int proyecto)
{
    return QStringLiteral("{DBQXILPR.QXZJ_NIF}=") + report::quoted(gtEntidad.DG_NIF)
        + QStringLiteral(" and {DBQXILPR.QXZJ_DISCRIMI}=") + report::quoted(gtEntidad.DG_DISCRIMI)
        + QStringLiteral(" and {DBQXILPR.QXZJ_IDPRO}=%1 and {DBQXILPR.QXZJ_SUBTIPO}='IL'").arg(proyecto);
}

} // namespace

void Imprimir_ILI(const QList<int> &paProyectos)
{
    if (paProyectos.isEmpty())
        return;
    report::ReportControl &informe = Informe();
    const auto fallo = [&paProyectos](int i, int error) {
        ImpComun::Avisar(error, {ImpComun::Solicitud(QStringLiteral("ILI"), paProyectos.at(i))}, 5077,
                         clsMensaje::Informacion);
    };
    QVector<std::array<int, 4>> inicio(paProyectos.size());
    int total = 0;

    // Counting pass: every part laid out without output; its pages move the running total on.
    // The first of a project's parts follows the previous part's settings without a reset.
    informe.Reset();
    informe.Destination(report::ToFile);
    for (int i = 0; i < paProyectos.size(); ++i) {
        for (int p = 1; p <= 4; ++p) {
            if (p > 1) {
                informe.Reset();
                informe.Destination(report::ToFile);
            }
            prepararParte(informe, p, true);
            if (p > 1)
                informe.Formulas(0, kBorrador);
            informe.SelectionFormula(seleccion(paProyectos.at(i)));
            informe.Setting(67, 1);
            const int error = informe.Action(1);
            inicio[i][p - 1] = total + 1;
            total += informe.PageCount();
            if (error)
                fallo(i, error);
        }
    }

    // Printing pass: each part with its first page and the total of the whole set.
    for (int i = 0; i < paProyectos.size(); ++i) {
        for (int p = 1; p <= 4; ++p) {
            if (p > 1)
                informe.Reset();
            prepararParte(informe, p, false);
            informe.Formulas(0, kBorrador);
            informe.Formulas(1, QStringLiteral("PAGINI=%1").arg(inicio[i][p - 1]));
            informe.Formulas(2, QStringLiteral("TOTPAG='%1'").arg(total));
            informe.SelectionFormula(seleccion(paProyectos.at(i)));
            informe.Setting(67, 0);
            informe.Destination(report::ToPrinter);
            if (const int error = informe.Action(1))
                fallo(i, error);
        }
    }
}

} // namespace ModImp
