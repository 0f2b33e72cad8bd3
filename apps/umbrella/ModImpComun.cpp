/*
 * Holds what the separate prints of a run share: helpers that build paths, selections and
 * application names, and a record of failures kept in two file-level variables. Empezar clears
 * that record, Avisar and Marcar_Fallo add to it, and Hubo_Fallos is asked at the end.
 */
#include "apps/umbrella/ModImpComun.h"
#include "apps/umbrella/ModVaCo.h"
#include "apps/umbrella/ModXML.h"
#include "libs/common/Textos.h"
#include "platform/report/ReportControl.h"
#include "platform/sys/IniFile.h"
#include "platform/sys/Paths.h"

#include <QSet>

using ModUtil::Carga_Texto;
using namespace ModVaCo;

namespace ModImpComun {

namespace {

// The applications already named to the user in this print run, and whether anything failed.
QSet<QString> g_avisadas;
bool g_fallo = false;

} // namespace

// Ends in a slash, so a template name can be appended directly.
QString Carpeta_Informes(const QString &subcarpeta)
{
    return Paths::join(gtAjustes.carpeta, ModIni::Leer_Ini(QStringLiteral("RPT"), QStringLiteral("UBICA"), gtAjustes.rutaIni)
                                      + u'/' + subcarpeta + u'/');
}

// `campo` must bring its own operator: "{T.N}=" with 3 and 7 gives " AND ({T.N}=3 OR {T.N}=7 )".
// The list needs at least one number, or the brackets stay empty.
QString Numeros(const QString &campo, const QList<int> &numeros)
{
    QStringList piezas;
    for (int n : numeros)
        piezas << campo + QString::number(n);
    return QStringLiteral(" AND (") + piezas.join(QStringLiteral(" OR ")) + QStringLiteral(" )");
}

void Subinformes(report::ReportControl &informe, const std::function<QStringList(int)> &ficheros)
{
    const int n = informe.GetNSubreports();
    for (int i = 0; i < n; ++i) {
        // The DataFiles calls below apply to the subreport addressed here, so this must precede
        // them.
        informe.SubreportToChange(informe.GetNthSubreportName(i));
        const QStringList rutas = ficheros(i);
        for (int t = 0; t < rutas.size(); ++t)
            informe.DataFiles(t, rutas.at(t));
    }
}

QString Solicitud(const QString &ayuda, int numero)
{
    QString texto = ayuda + u' ' + QString::number(numero);
    // The leading colons pick the global type, which the function of the same name hides here.
    for (const ::Solicitud &s : std::as_const(gcSolicitudes)) {
        // The code is compared as text, so "12 " matches 12 but "012" does not. Without a match
        // the name is just code and number, such as "WQ 12".
        if (s.AYUDA == ayuda && s.CODIGO.trimmed() == QString::number(numero)) {
            if (!s.DESCRIPCION.trimmed().isEmpty())
                texto += QStringLiteral(" - ") + s.DESCRIPCION.trimmed();
            break;
        }
    }
    return texto;
}

QStringList Solicitudes(const QString &ayuda, const QList<int> &numeros)
{
    QStringList lista;
    for (int n : numeros)
        lista << Solicitud(ayuda, n);
    return lista;
}

void Avisar(int error, const QStringList &solicitudes, int titulo, int tipo)
{
    // Set before the early return below, so a failure that is not shown again still counts.
    g_fallo = true;
    QStringList nuevas;
    for (const QString &s : solicitudes) {
        if (!g_avisadas.contains(s))
            nuevas << s;
    }
    // If an action's three reports fail one after another, only the first shows a message. A call
    // that names no application always shows its reason.
    if (nuevas.isEmpty() && !solicitudes.isEmpty())
        return;
    const int motivo = error == report::DatabaseUnreadable ? 5075 : error == report::Cancelled ? 5076 : 5100;
    QStringList lineas{Carga_Texto(motivo)};
    for (const QString &s : nuevas) {
        g_avisadas.insert(s);
        lineas << ModXML::Fijo("Solicitud: ", "Eskabidea: ") + s;
    }
    gcMensaje->Mostrar(Carga_Texto(titulo), lineas.join(u'\r'), tipo, clsMensaje::BotonAceptar, gtAjustes.letraIdioma);
}

void Empezar()
{
    g_avisadas.clear();
    g_fallo = false;
}

void Marcar_Fallo()
{
    g_fallo = true;
}

bool Hubo_Fallos()
{
    return g_fallo;
}

} // namespace ModImpComun
