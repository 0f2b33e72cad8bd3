#include "apps/employment/shell/Borrador.h"
#include "apps/employment/shell/ModVaCo.h"
#include "apps/shared/PlanPaginas.h"
#include "libs/common/Fechas.h"
#include "libs/common/Textos.h"
#include "platform/report/FormulaLanguage.h"
#include "platform/report/ReportControl.h"
#include "platform/sys/ErrorReporter.h"
#include "platform/sys/Paths.h"
#include "platform/ui/Ventanas.h"
#include "platform/ui/clsMensaje.h"

#include <QStringList>
#include <functional>

using ModUtil::Carga_Texto;

namespace zj04 {

namespace Borrador {

namespace {

const QString kBorrador = QStringLiteral("Borrador = '1'");

// Data files of a report or subreport, by position: G general, Z employment, A auxiliary
// database; an empty text leaves the template's own.
struct Bases {
    QString g, z, a;
};
using Ficheros = std::function<QStringList(int subinforme)>;

QString plantilla(const ModVaCo &e, const QString &nombre)
{
    return Paths::join(e.sesion.ajustes.carpeta,
                       e.sesion.ajustes.valor(QStringLiteral("RPT"), QStringLiteral("UBICA"))
                           + QStringLiteral("/ZJ/") + nombre + QStringLiteral(".rpt"));
}

// The template with the data files of its main report and of each of its subreports; the main
// report is addressed again at the end. False when the template cannot be used.
bool preparar(report::ReportControl &informe, const QString &ruta, const QStringList &principal,
              const Ficheros &subinformes)
{
    informe.ReportFileName(ruta);
    for (int i = 0; i < principal.size(); ++i)
        informe.DataFiles(i, principal.at(i));
    const int n = informe.GetNSubreports();
    if (informe.LastError())
        return false;
    for (int i = 0; i < n; ++i) {
        informe.SubreportToChange(informe.GetNthSubreportName(i));
        const QStringList ficheros = subinformes(i);
        for (int t = 0; t < ficheros.size(); ++t)
            informe.DataFiles(t, ficheros.at(t));
    }
    informe.SubreportToChange(QString());
    return true;
}

QStringList repetir(const QString &fichero, int veces)
{
    QStringList l;
    for (int i = 0; i < veces; ++i)
        l << fichero;
    return l;
}

// The entity's rows, and the project's when one is named.
QString seleccion(const ModVaCo &e, const QString &tabla, const QString &subtipo, std::optional<qint32> proyecto)
{
    QString f = QStringLiteral("{%1.QXZJ_NIF}=%2 and {%1.QXZJ_DISCRIMI}=%3")
                    .arg(tabla, report::quoted(e.Nif()), report::quoted(e.Discrimi()));
    if (proyecto)
        f += QStringLiteral(" and {%1.QXZJ_IDPRO}=%2").arg(tabla).arg(*proyecto);
    return f + QStringLiteral(" and {%1.QXZJ_SUBTIPO}=%2").arg(tabla, report::quoted(subtipo));
}

void avisarFallo(const ModVaCo &e, QWidget *propietario)
{
    clsMensaje(propietario).Mostrar(QStringLiteral("Quexora"), Carga_Texto(332) + u'\r' + Carga_Texto(333),
                                    clsMensaje::Exclamacion, clsMensaje::BotonAceptar, e.Letra());
}

// One run of one template to the printer. A template that cannot be used, or a failed run, is told.
void imprimirUno(const ModVaCo &e, const QString &nombre, const QStringList &principal, const Ficheros &subinformes,
                 const QString &formulaSub, const QString &seleccionada, QWidget *propietario)
{
    report::ReportControl informe;
    informe.Reset();
    informe.Setting(67, 0);
    bool bien = preparar(informe, plantilla(e, nombre), principal, [&](int i) {
        if (i == 1 && !formulaSub.isEmpty()) {
            informe.Formulas(0, formulaSub);
        }
        return subinformes(i);
    });
    if (bien) {
        informe.Formulas(0, kBorrador);
        informe.SelectionFormula(seleccionada);
        informe.Setting(67, 0);
        informe.Destination(report::ToPrinter);
        bien = informe.Action(1) == 0;
    }
    if (!bien)
        avisarFallo(e, propietario);
}

void imprimir80(const ModVaCo &e, const QDate &hoy, QWidget *propietario)
{
    const Bases b{e.Base_General(), e.Base_ZJ(), e.Base_AX()};
    const QString fecha = Fechas::En_Letra(hoy, e.Letra());
    imprimirUno(
        e, QStringLiteral("INFORME 80"), {b.g, b.z},
        [&b](int i) {
            return i == 1 ? QStringList{b.z} : i == 2 ? QStringList{b.z, b.z, b.z, b.a, b.a, b.a, b.z} : QStringList{};
        },
        QStringLiteral("Fecha = '%1'").arg(fecha), seleccion(e, QStringLiteral("DBQX80PR"), e.Sub80(), std::nullopt),
        propietario);
}

void imprimirES(const ModVaCo &e, QWidget *propietario)
{
    const Bases b{e.Base_General(), e.Base_ZJ(), e.Base_AX()};
    imprimirUno(
        e, QStringLiteral("INFORME ES"), {b.g, b.z},
        [&b](int i) {
            return i == 1 || i == 2 ? QStringList{b.z, b.a} : i == 3 ? QStringList{b.z} : QStringList{};
        },
        QString(), seleccion(e, QStringLiteral("DBQXESPR"), e.SubES(), std::nullopt), propietario);
}

void imprimirILC(const ModVaCo &e, qint32 proyecto, QWidget *propietario)
{
    const Bases b{e.Base_General(), e.Base_ZJ(), e.Base_AX()};
    imprimirUno(
        e, QStringLiteral("INFORME ILC"), {b.g, b.z},
        [&b](int i) {
            switch (i) {
            case 1: return QStringList{b.z, b.a};
            case 2: return repetir(b.z, 4) + repetir(b.a, 3);
            case 3: return QStringList{b.z, b.z, b.a, b.z, b.a};
            case 4: return QStringList{b.z};
            default: return QStringList{};
            }
        },
        QString(), seleccion(e, QStringLiteral("DBQXILPR"), e.SubIL(), proyecto), propietario);
}

// The insertion draft: four templates counted first, then printed as one document whose pages
// run on from part to part. The first part that cannot be set up for its count stops the whole
// print: nothing is printed and only the report's own error is told. Later, a failed count adds
// no pages; a failed print of a part does not stop the others and is told once at the end.
void Imprimir_ILI(const ModVaCo &e, qint32 proyecto, QWidget *propietario)
{
    const Bases b{e.Base_General(), e.Base_ZJ(), e.Base_AX()};
    const QString seleccionada = seleccion(e, QStringLiteral("DBQXILPR"), e.SubIL(), proyecto);
    report::ReportControl informe;
    bool contando = true;
    bool parado = false;
    bool fallo = false;
    PlanPaginas plan(informe, [&](int, int) {
        if (parado)
            return false;
        if (!contando)
            fallo = true;
        return true;
    });
    for (int p = 1; p <= 4; ++p) {
        plan.anadir({[&, p](report::ReportControl &i, bool cuenta) {
                         i.Reset();
                         QStringList principal{b.g, b.z};
                         if (p == 2)
                             principal << b.z;
                         else if (p > 2)
                             principal << QString();
                         const bool bien = preparar(
                             i, plantilla(e, QStringLiteral("INFORME ILI_%1_4").arg(p)), principal, [&](int s) {
                                 if (p == 1)
                                     return s == 1 ? QStringList{b.z, b.a} : s == 2 || s == 3 ? QStringList{b.z}
                                                                                             : QStringList{};
                                 return p == 2 ? repetir(b.z, 9) : QStringList{b.z};
                             });
                         if (p == 1 && cuenta && !bien)
                             parado = true;
                         if (p > 1 || !cuenta)
                             i.Formulas(0, kBorrador);
                         i.SelectionFormula(seleccionada);
                         i.Setting(67, cuenta ? 1 : 0);
                     },
                     [](report::ReportControl &i, int primera, int total) {
                         i.Formulas(1, QStringLiteral("PAGINI=%1").arg(primera));
                         i.Formulas(2, QStringLiteral("TOTPAG='%1'").arg(total));
                     }});
    }
    if (!plan.contar() && parado) {
        ErrorReporter::report(QStringLiteral("ZJ04"),
                              QStringLiteral("%1 - %2").arg(informe.LastError()).arg(informe.LastErrorText()));
        return;
    }
    contando = false;
    plan.imprimir();
    if (fallo)
        avisarFallo(e, propietario);
}

} // namespace

void mtImprimir(const ModVaCo &estado, std::optional<qint32> proyecto, const QDate &hoy, QWidget *propietario)
{
    RelojArena reloj;
    if (estado.gsLinea == u"80") {
        imprimir80(estado, hoy, propietario);
        return;
    }
    if (estado.gsLinea == u"ES") {
        imprimirES(estado, propietario);
        return;
    }
    if (estado.gsLinea != u"IL" || (estado.gsModalidad != u"C" && estado.gsModalidad != u"I"))
        return;
    if (!proyecto) {
        // Nothing to print without a project: the contracting draft tells it, the insertion one
        // stops silently.
        if (estado.gsModalidad == u"C")
            avisarFallo(estado, propietario);
        return;
    }
    if (estado.gsModalidad == u"C")
        imprimirILC(estado, *proyecto, propietario);
    else
        Imprimir_ILI(estado, *proyecto, propietario);
}

} // namespace Borrador

} // namespace zj04
