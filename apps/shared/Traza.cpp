/*
 * Appends trace lines to a file named by the environment, which is consulted at each call.
 */
#include "apps/shared/Traza.h"
#include "platform/ui/Ventanas.h"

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
    // Opened and closed for each line, so it is written out on return; a failed open drops it
    // silently.
    QFile f(qEnvironmentVariable("QX_TRAZA"));
    if (f.open(QIODevice::Append | QIODevice::Text))
        f.write((linea + u'\n').toUtf8());
}

void Tras_Primera_Pintura(QWidget *ventana, std::function<void()> anotar)
{
    if (Activa())
        Ventanas::Tras_Primera_Pintura(ventana, std::move(anotar));
}

} // namespace Traza
