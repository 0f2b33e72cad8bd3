// The applications printed in one run of their programme's template: business centres,
// infrastructure, stability line 80, social economy, contracting line and vocational equipment.
#include "apps/umbrella/ModImpComun.h"
#include "apps/umbrella/ModImp.h"
#include "apps/umbrella/ModVaCo.h"
#include "libs/common/Fechas.h"
#include "platform/report/FormulaLanguage.h"
#include "platform/report/ReportControl.h"
#include "platform/ui/Ventanas.h"
#include "platform/ui/clsMensaje.h"

#include <QDate>

using namespace ModVaCo;

namespace ModImp {

namespace {

// How one programme line hands its template to the report control.
struct Linea {
    const char *ayuda;       // code of the applications in the selection
    const char *carpeta;     // template folder under the report folder
    const char *plantilla;
    bool reiniciar;          // Reset first (social economy keeps the previous report's settings)
    QStringList principal;   // data files of the main report
    std::function<QStringList(int)> subinformes; // data files of subreport i
    QString entidad;         // selection: the entity part
    // When this is empty, the chosen numbers do not narrow the selection: every row that meets the
    // entity part is printed.
    QString numero;          // selection: the field the chosen numbers are compared with; empty: none
};

// Each condition is built by .arg before the quoted value is appended, so a "%1" inside a stored
// value is never taken for a placeholder. With "DBQXWQPR", "QXPRNIF" the text starts
// {DBQXWQPR.QXPRNIF}= followed by the quoted NIF of gtEntidad.
QString entidad(const char *tabla, const char *nif, const char *discrimi)
{
    return QStringLiteral("{%1.%2}=").arg(QLatin1String(tabla), QLatin1String(nif)) + report::quoted(gtEntidad.DG_NIF)
        + QStringLiteral(" and {%1.%2}=").arg(QLatin1String(tabla), QLatin1String(discrimi))
        + report::quoted(gtEntidad.DG_DISCRIMI);
}

// One call to Action prints all the chosen applications together. The keys of formulasSubinforme
// are subreport numbers, and each value is the text of that subreport's formula 0.
void imprimir(const Linea &l, const QList<int> &paSolicitudes, const QMap<int, QString> &formulasSubinforme = {})
{
    if (paSolicitudes.isEmpty())
        return;
    RelojArena reloj;
    report::ReportControl &informe = Informe();
    // Without the reset, whatever is not set again below stays as the previous report left it,
    // such as formulas 1 and above or data files past the end of l.principal.
    if (l.reiniciar)
        informe.Reset();
    informe.ReportFileName(ModImpComun::Carpeta_Informes(QLatin1String(l.carpeta)) + QLatin1String(l.plantilla));
    for (int i = 0; i < l.principal.size(); ++i)
        informe.DataFiles(i, l.principal.at(i));
    ModImpComun::Subinformes(informe, l.subinformes);
    for (auto f = formulasSubinforme.cbegin(); f != formulasSubinforme.cend(); ++f) {
        // The formula is set only once the subreport has been found and selected; otherwise it
        // would land on whichever report is selected at that moment.
        const QString nombre = informe.GetNthSubreportName(f.key());
        if (!nombre.isEmpty() && informe.SubreportToChange(nombre) == 0)
            informe.Formulas(0, f.value());
    }
    // Back to the main report, so that the formula and the selection below do not go to the last
    // subreport touched.
    informe.SubreportToChange(QString());
    informe.Formulas(0, QStringLiteral("Borrador = '0'"));
    informe.SelectionFormula(l.numero.isEmpty() ? l.entidad : l.entidad + ModImpComun::Numeros(l.numero, paSolicitudes));
    informe.Setting(67, 0);
    informe.Destination(report::ToPrinter);
    // l.ayuda is used only here, to name the applications in the notice; the filter by subtype is
    // written by each caller in its entity part. That is why the contracting line can pass "ILC"
    // and still select subtype 'IL'.
    if (const int error = informe.Action(1))
        ModImpComun::Avisar(error, ModImpComun::Solicitudes(QLatin1String(l.ayuda), paSolicitudes), 5077,
                         clsMensaje::Informacion);
}

// A file's place in the list is its data file number, so a database read at several places has to
// be repeated.
QStringList repetir(const QString &ruta, int veces)
{
    QStringList l;
    for (int i = 0; i < veces; ++i)
        l << ruta;
    return l;
}

} // namespace

void Imprimir_WQ(const QList<int> &paSolicitudes)
{
    const QString wq = Base("BASWQ"), ax = Base("BASAX");
    // The braces fill Linea by position, so a field added or moved there has to be changed in
    // every caller here.
    imprimir({"WQ", "WQ", "WUQEN.rpt", true, {wq, Base("BASGEN")},
              [wq, ax](int i) {
                  if (i == 1 || i == 2 || i == 3 || i == 7)
                      return QStringList{wq};
                  if (i == 4 || i == 5)
                      return QStringList{wq, ax};
                  return QStringList{};
              },
              entidad("DBQXWQPR", "QXPRNIF", "QXPRDISCRIMI"), {}},
             paSolicitudes);
}

void Imprimir_JZ(const QList<int> &paSolicitudes)
{
    const QString g = Base("BASGEN"), jz = Base("BASJZ"), ax = Base("BASAX");
    // The main report's files by number: 0 general, 1 infrastructure, 2 and 3 auxiliary, 4 and 5
    // infrastructure again.
    imprimir({"70", "JZ", "JZINFOR.rpt", true, {g, jz, ax, ax, jz, jz},
              [jz](int i) { return i == 1 ? QStringList{jz, jz} : i == 2 ? QStringList{jz} : QStringList{}; },
              entidad("DBQX70PR", "QXPRNIF", "QXPRDISCRIMI") + QStringLiteral(" and {DBQX70PR.QXPRSUBTIPO}='70' "),
              QStringLiteral("{DBQX70PR.QXPRIDPRO}=")},
             paSolicitudes);
}

void Imprimir_80(const QList<int> &paSolicitudes)
{
    // imprimir makes the same check, but returning here spares working out the date and the paths.
    if (paSolicitudes.isEmpty())
        return;
    const QString fecha = Fechas::En_Letra(QDate::currentDate(), gtAjustes.letraIdioma);
    const QString zj = Base("BASZJ"), ax = Base("BASAX");
    imprimir({"80", "ZJ", "INFORME 80.rpt", true, {Base("BASGEN"), zj},
              [zj, ax](int i) {
                  // The order counts: subreport 2 takes employment at 0 to 2, auxiliary at 3 to 5
                  // and employment again at 6.
                  return i == 1 ? QStringList{zj} : i == 2 ? QStringList{zj, zj, zj, ax, ax, ax, zj} : QStringList{};
              },
              entidad("DBQX80PR", "QXZJ_NIF", "QXZJ_DISCRIMI") + QStringLiteral(" and {DBQX80PR.QXZJ_SUBTIPO}='80'"),
              {}},
             paSolicitudes, {{1, QStringLiteral("Fecha = '%1'").arg(fecha)}});
}

void Imprimir_ES(const QList<int> &paSolicitudes)
{
    const QString zj = Base("BASZJ"), ax = Base("BASAX");
    imprimir({"ES", "ZJ", "INFORME ES.rpt", false, {Base("BASGEN"), zj},
              [zj, ax](int i) { return i == 1 || i == 2 ? QStringList{zj, ax} : i == 3 ? QStringList{zj} : QStringList{}; },
              entidad("DBQXESPR", "QXZJ_NIF", "QXZJ_DISCRIMI") + QStringLiteral(" and {DBQXESPR.QXZJ_SUBTIPO}='ES'"),
              {}},
             paSolicitudes);
}

void Imprimir_ILC(const QList<int> &paSolicitudes)
{
    const QString zj = Base("BASZJ"), ax = Base("BASAX");
    // Insertion projects are selected from this same table with the same subtype 'IL', so the
    // entity part alone does not tell them from contracting ones; the chosen numbers do.
    imprimir({"ILC", "ZJ", "INFORME ILC.rpt", true, {Base("BASGEN"), zj},
              [zj, ax](int i) {
                  switch (i) {
                  case 1: return QStringList{zj, ax};
                  // Seven files: employment at 0 to 3, auxiliary at 4 to 6.
                  case 2: return repetir(zj, 4) + repetir(ax, 3);
                  case 3: return QStringList{zj, zj, ax, zj, ax};
                  case 4: return QStringList{zj};
                  default: return QStringList{};
                  }
              },
              entidad("DBQXILPR", "QXZJ_NIF", "QXZJ_DISCRIMI") + QStringLiteral(" and {DBQXILPR.QXZJ_SUBTIPO}='IL'"),
              QStringLiteral("{DBQXILPR.QXZJ_IDPRO}=")},
             paSolicitudes);
}

void Imprimir_XK(const QList<int> &paSolicitudes)
{
    const QString xk = Base("BASXK");
    imprimir({"XK", "XK", "XEKUNA.rpt", true, {xk, Base("BASGEN")},
              [xk](int i) { return i == 0 ? QStringList{} : QStringList{xk}; },
              entidad("DBQXXKPR", "QXPRNIF", "QXPRDISCRIMI") + QStringLiteral(" and {DBQXXKPR.QXPRSUBTIPO}='XK' "),
              QStringLiteral("{DBQXXKPR.QXPRIDPRO}=")},
             paSolicitudes);
}

} // namespace ModImp
