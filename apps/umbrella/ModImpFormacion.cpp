// The training application: cover, authorisation and three reports per chosen action, numbered as
// one document without the cover.
#include "apps/shared/PlanPaginas.h"
#include "apps/umbrella/ModImpComun.h"
#include "apps/umbrella/ModImp.h"
#include "apps/umbrella/ModVaCo.h"
#include "platform/report/FormulaLanguage.h"
#include "platform/report/ReportControl.h"
#include "platform/sys/IniFile.h"
#include "platform/ui/clsMensaje.h"

using namespace ModVaCo;

namespace ModImp {

namespace {

enum Informe_Accion { CriteriosElegidos, DatosAccion, CriteriosValoracion };

QString entidadAX()
{
    return QStringLiteral("{DBQXKWAX.NIF}=") + report::quoted(gtEntidad.DG_NIF)
        + QStringLiteral(" AND {DBQXKWAX.DISCRIMINANTE}=") + report::quoted(gtEntidad.DG_DISCRIMI);
}

// Template and selection of one report of action n. The assessment criteria take the type-B form
// for actions of type 21 and the type-A form for any other type, also one that cannot be read.
std::pair<QString, QString> informeAccion(Informe_Accion cual, int n)
{
    switch (cual) {
    case CriteriosElegidos:
        return {QStringLiteral("CriSel.RPT"), entidadAX() + QStringLiteral(" AND {DBQXKWCFG.QXCFGIDPRO}=%1").arg(n)};
    case DatosAccion:
        return {QStringLiteral("Datos.RPT"),
                QStringLiteral("{CON_INFORME.QXACNIF}=") + report::quoted(gtEntidad.DG_NIF)
                    + QStringLiteral(" AND {CON_INFORME.QXACDISCRIMI}=") + report::quoted(gtEntidad.DG_DISCRIMI)
                    + QStringLiteral(" AND {CON_INFORME.QXACNRO}=%1").arg(n)};
    case CriteriosValoracion:
        break;
    }
    bool ok = false;
    const int tipo = Tipo_Accion(n).trimmed().toInt(&ok);
    if (ok && tipo == 21)
        return {QStringLiteral("CriValB.rpt"), entidadAX() + QStringLiteral(" AND {DBQXKWVB.QXVBNRO}=%1").arg(n)};
    return {QStringLiteral("CriValA.rpt"), entidadAX() + QStringLiteral(" AND {DBQXKWVA.QXVANRO}=%1").arg(n)};
}

// Reset, template and the training database as data files 0 and 1 of the main
// report; every subreport reads `subinformes` at 0.
void preparar(report::ReportControl &informe, const QString &plantilla, const QString &kw,
              const QString &subinformes)
{
    informe.Reset();
    informe.ReportFileName(plantilla);
    informe.DataFiles(0, kw);
    informe.DataFiles(1, kw);
    ModImpComun::Subinformes(informe, [subinformes](int) { return QStringList{subinformes}; });
    informe.SubreportToChange(QString());
}

// Reports the failure; a database that cannot be read or a cancelled print ends the print.
bool seguir(int error, const QStringList &solicitudes)
{
    ModImpComun::Avisar(error, solicitudes, 9022, clsMensaje::Exclamacion);
    return error != report::DatabaseUnreadable && error != report::Cancelled;
}

} // namespace

void Imprimir_KW(const QList<int> &paAcciones, bool pbBorrador)
{
    if (paAcciones.isEmpty())
        return;
    const QString carpeta =
        ModImpComun::Carpeta_Informes(ModIni::Leer_Ini(QStringLiteral("RPT"), QStringLiteral("KW"), gtAjustes.rutaIni));
    const QString kw = Base("BASKW");
    const QString borrador = QStringLiteral("BORRADOR= '%1'").arg(pbBorrador ? QStringLiteral("B") : QString());
    const QStringList todas = ModImpComun::Solicitudes(QStringLiteral("KW"), paAcciones);
    // PAGINI: the numbered pages before the report; TOTPAG: all of them.
    const auto paginas = [borrador](report::ReportControl &informe, int primera, int total) {
        informe.Formulas(0, QStringLiteral("PAGINI=%1").arg(primera - 1));
        informe.Formulas(1, QStringLiteral("TOTPAG='%1'").arg(total));
        informe.Formulas(2, borrador);
    };
    // What each report of the plan names when it fails: the whole application, or one action.
    QList<QStringList> nombres;
    PlanPaginas plan(Informe(), [&nombres](int error, int i) { return seguir(error, nombres.at(i)); });

    plan.anadir({[carpeta, borrador](report::ReportControl &informe, bool) {
                     informe.Reset();
                     informe.ReportFileName(carpeta + QStringLiteral("Portada.RPT"));
                     informe.Formulas(0, borrador);
                 },
                 {}, false});
    nombres << todas;
    // The authorisation always takes at least one page; its subreports read the general database
    // when printed.
    plan.anadir({[carpeta, kw](report::ReportControl &informe, bool contando) {
                     preparar(informe, carpeta + QStringLiteral("Autoriza.RPT"), kw,
                              contando ? kw : Base("BASGEN"));
                     informe.SelectionFormula(entidadAX());
                 },
                 paginas, true, 1});
    nombres << todas;
    for (int n : paAcciones) {
        for (Informe_Accion cual : {CriteriosElegidos, DatosAccion, CriteriosValoracion}) {
            // The action's type is read once, so both passes print the same criteria template.
            const auto [plantilla, seleccion] = informeAccion(cual, n);
            plan.anadir({[carpeta, kw, cual, plantilla, seleccion](report::ReportControl &informe, bool) {
                             informe.Reset();
                             informe.ReportFileName(carpeta + plantilla);
                             informe.DataFiles(0, kw);
                             informe.DataFiles(1, kw);
                             if (cual == CriteriosValoracion) {
                                 ModImpComun::Subinformes(informe, [kw](int) { return QStringList{kw}; });
                                 informe.SubreportToChange(QString());
                             }
                             informe.SelectionFormula(seleccion);
                         },
                         paginas});
            nombres << QStringList{ModImpComun::Solicitud(QStringLiteral("KW"), n)};
        }
    }
    if (plan.contar())
        plan.imprimir();
}

QString Tipo_Accion(int numero)
{
    db::Connection c;
    if (!gcAdo->ConectaADO(c, Base("BASKW")))
        return {};
    db::Recordset rs;
    QString tipo;
    if (gcAdo->RsADO(rs, c,
                     QStringLiteral("SELECT QXACTIPOAC FROM DBQXKWAC WHERE QXACNIF = ? AND QXACDISCRIMI = ? AND QXACNRO = ?"),
                     {gtEntidad.DG_NIF, gtEntidad.DG_DISCRIMI, numero})
        && !rs.eof()) {
        const QVariant v = rs.field(QStringLiteral("QXACTIPOAC"));
        tipo = v.isNull() ? QString() : v.toString();
    }
    rs.close();
    gcAdo->DesConectaADO(c);
    return tipo;
}

} // namespace ModImp
