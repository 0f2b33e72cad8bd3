#include "apps/umbrella/ModVaCo.h"
#include "apps/umbrella/ModXML.h"
#include "platform/sys/Paths.h"
#include "platform/sys/SafeFile.h"
#include "libs/entity/ModIdioma.h"

#include <QStringEncoder>

// The log of a build: fifteen lines, always in Spanish, each ended by CR LF, in the 8-bit
// Windows code page the receiving office reads (1252: Latin-1 plus the typographic dashes,
// quotes and the euro sign that users paste into names).

namespace ModXML {

namespace {

QString campo(const char *etiqueta)
{
    return QString::fromUtf8(etiqueta).leftJustified(32);
}

} // namespace

bool Escribe_Log(const QDateTime &momento)
{
    const T_clsDG &e = ModVaCo::gtEntidad;
    const QString iguales(56, u'=');
    const QStringList lineas{
        QStringLiteral("Fichero Log de generación de disquete Solicitudes   2004"),
        iguales,
        QString(),
        campo("Fecha de generación:") + momento.toString(QStringLiteral("dd/MM/yyyy")),
        campo("Hora de generación:") + momento.toString(QStringLiteral("HH:mm:ss")),
        campo("Ubicación bases de datos origen:") + ModVaCo::gtAjustes.rutaBases,
        campo("ENTIDAD:") + e.DG_RAZSOCIAL,
        campo("NIF:") + e.DG_NIF,
        campo("DISCRIMINANTE:") + e.DG_DISCRIMI,
        campo("RESPONSABLE:") + e.DG_DNIRESPON + QStringLiteral(" - ") + e.DG_RESPONSA,
        campo("Nombre Equipo:") + ModIdioma::Obtener_Equipo(),
        campo("Nombre Usuario:") + ModIdioma::Obtener_Usuario(),
        QString(),
        iguales,
        QStringLiteral("Fin"),
    };
    QString texto;
    for (const QString &l : lineas)
        texto += l + QStringLiteral("\r\n");

    const QString ruta = Paths::join(ModVaCo::gtDisco.UBICATMP, ModVaCo::gtDisco.FICHLOG);
    QStringEncoder paginaWindows("windows-1252");
    if (!paginaWindows.isValid())
        paginaWindows = QStringEncoder(QStringConverter::Latin1);
    QString error;
    if (!writeWholeFile(ruta, paginaWindows.encode(texto), &error))
        return Falla(error);
    return true;
}

} // namespace ModXML
