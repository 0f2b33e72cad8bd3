#include "platform/ui/Fuentes.h"
#include "platform/sys/BackgroundThread.h"

#include <QApplication>
#include <QFont>
#include <fontconfig/fontconfig.h>
#include <memory>

namespace Fuentes {

namespace {
// Waited for at the latest when the program ends.
std::unique_ptr<BackgroundThread> g_lectura;
} // namespace

void Preparar()
{
    if (!g_lectura)
        g_lectura = std::make_unique<BackgroundThread>([] { FcInit(); });
}

void Esperar()
{
    if (g_lectura)
        g_lectura->wait();
}

void Texto_Sin_Conformar()
{
    QFont letra = QApplication::font();
    letra.setStyleStrategy(QFont::PreferNoShaping);
    QApplication::setFont(letra);
}

} // namespace Fuentes
