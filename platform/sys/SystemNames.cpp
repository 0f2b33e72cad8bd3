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
    const QString t = name.trimmed();
    return (t.isEmpty() || t.size() > kMaxName) ? QStringLiteral("DEFAULT") : t;
}
} // namespace

QString Obtener_Usuario()
{
    if (const passwd *pw = getpwuid(geteuid()); pw && pw->pw_name)
        return orDefault(QString::fromLocal8Bit(pw->pw_name));
    return orDefault(qEnvironmentVariable("USER"));
}

QString Obtener_Equipo()
{
    return orDefault(QHostInfo::localHostName());
}

} // namespace NombresSistema
