#include "apps/training/shell/ModImp.h"
#include "apps/shared/PlanPaginas.h"
#include "apps/training/shell/Consultas.h"
#include "apps/training/shell/FrmImpr.h"
#include "apps/training/shell/ModVarCon.h"
#include "libs/common/Textos.h"
#include "platform/report/FormulaLanguage.h"
#include "platform/report/PrintAction.h"
#include "platform/report/ReportControl.h"
#include "platform/sys/IniFile.h"
#include "platform/sys/Paths.h"
#include "platform/ui/clsMensaje.h"

#include <QApplication>
#include <QSet>

namespace kw04 {

using ModUtil::Carga_Texto;

namespace ModImp {

namespace {

// Which data files a report of an action sets: its main report's, and those of every subreport.
struct Informe_Accion {
    const char *plantilla;
    int datosPrincipal;   // data files 0 .. n-1 of the main report
    int datosSubinformes; // data files 0 .. n-1 of each subreport; 0 leaves the subreports alone
};

// The reports of one action, in print order; the criteria report is chosen by the action's type.
constexpr Informe_Accion kDatos{"Datos.RPT", 2, 0};
constexpr Informe_Accion kLocales{"Locales.RPT", 1, 1};
constexpr Informe_Accion kEquipos{"Equipos.RPT", 1, 1};
constexpr Informe_Accion kPersonal{"Personal.RPT", 2, 2};
constexpr Informe_Accion kVarios{"Varios.RPT", 2, 0};
constexpr Informe_Accion kCriteriosA{"CriValA.rpt", 2, 1};
constexpr Informe_Accion kCriteriosB{"CriValB.rpt", 2, 1};

struct Seleccion {
    QString entidad; // the report-context row of the entity
    QString accion;  // the action in CON_INFORME, without its number
};

Seleccion Selecciones(const ModVarCon &e)
{
    return {QStringLiteral("{DBQXKWAX.NIF}=") + report::quoted(e.nif()) + QStringLiteral(" AND {DBQXKWAX.DISCRIMINANTE}=")
                + report::quoted(e.discrimi()),
            QStringLiteral("{CON_INFORME.QXACNIF}=") + report::quoted(e.nif())
                + QStringLiteral(" AND {CON_INFORME.QXACDISCRIMI}=") + report::quoted(e.discrimi())
                + QStringLiteral(" AND {CON_INFORME.QXACNRO}=")};
}

// Reset, template, the main report's data files and those of every subreport.
void Preparar(report::ReportControl &informe, const QString &plantilla, int principal, const QString &base,
              int subinformes, const QString &baseSubinformes)
{
    informe.Reset();
    informe.ReportFileName(plantilla);
    for (int i = 0; i < principal; ++i)
        informe.DataFiles(i, base);
    if (subinformes == 0)
        return;
    const int n = informe.GetNSubreports();
    for (int s = 0; s < n; ++s) {
        if (informe.SubreportToChange(informe.GetNthSubreportName(s)) != 0)
            continue;
        for (int i = 0; i < subinformes; ++i)
            informe.DataFiles(i, baseSubinformes);
    }
    informe.SubreportToChange(QString());
}

bool Tipo_B(const ModVarCon &estado, int numero)
{
    bool ok = false;
    const int tipo = Tipo_Accion(estado, numero).trimmed().toInt(&ok);
    return ok && tipo == 21;
}

} // namespace

QString Lee_Config_Informes(const ModVarCon &estado)
{
    const QString ini = estado.ajustes().rutaIni;
    return Paths::join(estado.ajustes().carpeta, ModIni::Leer_Ini(QStringLiteral("RPT"), QStringLiteral("UBICA"), ini)
                                                      + u'/' + ModIni::Leer_Ini(QStringLiteral("RPT"), QStringLiteral("KW"), ini)
                                                      + u'/');
}

void Imprimir_Accion(ModVarCon &estado, report::ReportControl &informe, const QList<int> &acciones, bool borrador,
                     QWidget *propietario)
{
    const QString marca = QStringLiteral("BORRADOR= '%1'").arg(borrador ? QStringLiteral("B") : QString());
    // One print; where no printer takes it, its files are told once the printing notice is closed.
    report::PrintAction impresion;
    FrmImpr aviso(propietario);
    aviso.show();
    QApplication::processEvents();

    const QString carpeta = Lee_Config_Informes(estado);
    const QString kw = estado.baseKW();
    const QString general = estado.baseGeneral();
    const Seleccion seleccion = Selecciones(estado);

    QStringList nombres; // template of each report of the plan, to name it when it fails
    QSet<QString> avisados;
    PlanPaginas plan(informe, [&](int error, int indice) {
        const bool fin = error == report::DatabaseUnreadable || error == report::Cancelled;
        const QString nombre = nombres.value(indice);
        if (!fin && avisados.contains(nombre))
            return true;
        avisados.insert(nombre);
        const QString texto = error == report::DatabaseUnreadable ? Carga_Texto(5225)
            : error == report::Cancelled                          ? Carga_Texto(5226)
                                         : Carga_Texto(5090) + u'\r' + nombre + QStringLiteral(": ") + informe.LastErrorText();
        clsMensaje(propietario).Mostrar(Carga_Texto(5227), texto, clsMensaje::Exclamacion, clsMensaje::BotonAceptar,
                                        estado.letra());
        return !fin;
    });
    const auto paginas = [marca](report::ReportControl &r, int primera, int total) {
        r.Formulas(0, QStringLiteral("PAGINI=%1").arg(primera - 1));
        r.Formulas(1, QStringLiteral("TOTPAG='%1'").arg(total));
        r.Formulas(2, marca);
    };

    plan.anadir({[carpeta, marca](report::ReportControl &r, bool) {
                     r.Reset();
                     r.ReportFileName(carpeta + QStringLiteral("Portada.RPT"));
                     r.Formulas(0, marca);
                 },
                 {}, false});
    nombres << QStringLiteral("Portada.RPT");
    // The authorisation counts for at least one page, and its subreports read the general
    // database in both passes, so that it is counted as it prints.
    plan.anadir({[carpeta, kw, general, seleccion](report::ReportControl &r, bool) {
                     Preparar(r, carpeta + QStringLiteral("Autoriza.RPT"), 2, kw, 1, general);
                     r.SelectionFormula(seleccion.entidad);
                 },
                 paginas, true, 1});
    nombres << QStringLiteral("Autoriza.RPT");

    for (int n : acciones) {
        const QString numero = QString::number(n);
        // The type is read once, so both passes print the same criteria report.
        const bool b = Tipo_B(estado, n);
        const QList<std::pair<Informe_Accion, QString>> informes{
            {kDatos, seleccion.accion + numero},
            {kLocales, seleccion.accion + numero},
            {kEquipos, seleccion.accion + numero},
            {kPersonal, seleccion.accion + numero},
            {kVarios, seleccion.entidad + QStringLiteral(" AND {DBQXKWGV.QXGVNRO}=") + numero},
            b ? std::pair{kCriteriosB, seleccion.entidad + QStringLiteral(" AND {DBQXKWVB.QXVBNRO}=") + numero}
              : std::pair{kCriteriosA, seleccion.entidad + QStringLiteral(" AND {DBQXKWVA.QXVANRO}=") + numero},
        };
        for (const auto &[cual, formula] : informes) {
            const QString plantilla = QString::fromLatin1(cual.plantilla);
            plan.anadir({[carpeta, kw, cual, plantilla, formula](report::ReportControl &r, bool) {
                             Preparar(r, carpeta + plantilla, cual.datosPrincipal, kw, cual.datosSubinformes, kw);
                             r.SelectionFormula(formula);
                         },
                         paginas});
            nombres << plantilla;
        }
    }
    if (!plan.contar())
        return;
    plan.imprimir();
}

QString Tipo_Accion(const ModVarCon &estado, int numero)
{
    const QVariantList fila =
        Consultas::Fila(estado.baseKW(),
                        QStringLiteral("SELECT QXACTIPOAC FROM DBQXKWAC WHERE QXACNIF = ? AND QXACDISCRIMI = ? AND QXACNRO = ?"),
                        {estado.nif(), estado.discrimi(), numero});
    if (fila.isEmpty() || fila.first().isNull())
        return {};
    return fila.first().toString();
}

} // namespace ModImp

} // namespace kw04
