/*
 * Both lookups pass the system's answer through Nombre_O, which trims it and puts a fallback in
 * place of an empty or over-long one.
 */
#include "platform/sys/SystemNames.h"

#include <QHostInfo>
#include <QProcessEnvironment>
#include <pwd.h>
#include <unistd.h>

namespace NombresSistema {

namespace {
constexpr int kMaxName = 99; // the system buffer holds 100 characters with its terminator
QString orDefault(const QString &name)
{
    return Nombre_O(name, QStringLiteral("DEFAULT"));
}
} // namespace

QString Nombre_O(const QString &nombre, const QString &sinNombre)
{
    const QString t = nombre.trimmed();
    // 99 characters pass; 100 give the fallback whole, not a cut name.
    return (t.isEmpty() || t.size() > kMaxName) ? sinNombre : t;
}

QString Obtener_Usuario()
{
    // USER is read only when the account has no entry or no name.
    if (const passwd *pw = getpwuid(geteuid()); pw && pw->pw_name)
        return orDefault(QString::fromLocal8Bit(pw->pw_name));
    return orDefault(qEnvironmentVariable("USER"));
}

QString Obtener_Equipo(const QString &sinNombre)
{
    return Nombre_O(QHostInfo::localHostName(), sinNombre);
}

} // namespace NombresSistema
