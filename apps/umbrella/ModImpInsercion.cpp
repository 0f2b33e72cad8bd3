// The insertion projects of the employment programme: four templates per project, numbered as one
// document across every chosen project.
#include "apps/shared/PlanPaginas.h"
#include "apps/umbrella/ModImpComun.h"
#include "apps/umbrella/ModImp.h"
#include "apps/umbrella/ModVaCo.h"
#include "platform/report/FormulaLanguage.h"
#include "platform/report/ReportControl.h"
#include "platform/ui/clsMensaje.h"

using namespace ModVaCo;

namespace ModImp {

namespace {

const QString kBorrador = QStringLiteral("Borrador = '0'");

// Template, main-report and subreport data files of part p (1 to 4). The counting pass names
// part 1 with its extension in capitals, as it always has; the file is the same.
void prepararParte(report::ReportControl &informe, int p, bool contando)
{
    const QString g = Base("BASGEN"), zj = Base("BASZJ"), ax = Base("BASAX");
    const QString extension = p == 1 && contando ? QStringLiteral(".RPT") : QStringLiteral(".rpt");
    informe.ReportFileName(ModImpComun::Carpeta_Informes(QStringLiteral("ZJ"))
                           + QStringLiteral("INFORME ILI_%1_4").arg(p) + extension);
    QStringList principal{g, zj};
    if (p == 2)
        principal << zj;
    else if (p > 2)
        principal << QString();
    for (int i = 0; i < principal.size(); ++i)
        informe.DataFiles(i, principal.at(i));
    ModImpComun::Subinformes(informe, [p, zj, ax](int j) {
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
    PlanPaginas plan(Informe(), [&paProyectos](int error, int indice) {
        ModImpComun::Avisar(error, {ModImpComun::Solicitud(QStringLiteral("ILI"), paProyectos.at(indice / 4))}, 5077,
                         clsMensaje::Informacion);
        return true;
    });
    // The first of a project's parts follows the settings of the run before it without a reset,
    // but for the very first count.
    for (int i = 0; i < paProyectos.size(); ++i) {
        for (int p = 1; p <= 4; ++p) {
            const int proyecto = paProyectos.at(i);
            plan.anadir({[i, p, proyecto](report::ReportControl &informe, bool contando) {
                             if (p > 1 || (contando && i == 0)) {
                                 informe.Reset();
                                 informe.Destination(contando ? report::ToFile : report::ToPrinter);
                             }
                             prepararParte(informe, p, contando);
                             if (p > 1 || !contando)
                                 informe.Formulas(0, kBorrador);
                             informe.SelectionFormula(seleccion(proyecto));
                             informe.Setting(67, contando ? 1 : 0);
                         },
                         [](report::ReportControl &informe, int primera, int total) {
                             informe.Formulas(1, QStringLiteral("PAGINI=%1").arg(primera));
                             informe.Formulas(2, QStringLiteral("TOTPAG='%1'").arg(total));
                         }});
        }
    }
    // Every part is printed, whatever its count gave.
    plan.contar();
    plan.imprimir();
}

} // namespace ModImp
