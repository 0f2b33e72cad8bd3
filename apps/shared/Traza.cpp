#include "apps/shared/Traza.h"

#include <QFile>

namespace Traza {

bool Activa()
{
    return qEnvironmentVariableIsSet("QX_TRAZA");
}

void Anotar(const QString &linea)
{
    if (!Activa())
        return;
    QFile f(qEnvironmentVariable("QX_TRAZA"));
    if (f.open(QIODevice::Append | QIODevice::Text))
        f.write((linea + u'\n').toUtf8());
}

} // namespace Traza
