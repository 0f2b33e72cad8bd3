#include "platform/ui/Bloqueos.h"
#include "platform/base/Textos.h"
#include "platform/db/LockWait.h"
#include "platform/ui/Ventanas.h"
#include "platform/ui/clsMensaje.h"

#include <QApplication>
#include <QDir>
#include <QWidget>
#include <optional>

namespace Bloqueos {

namespace {

// Numbers of the texts among the texts of the platform parts (Textos::Texto_Comun).
constexpr int kTitulo = 6;
constexpr int kBloqueado = 7;
constexpr int kReintentar = 9;

std::optional<RelojArena> g_reloj;

void esperando()
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    if (!g_reloj)
        g_reloj.emplace();
    // What the action changed so far shows while it waits.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible())
            w->repaint();
}

void terminada()
{
    g_reloj.reset();
}

bool reintentar(const QString &ruta)
{
    g_reloj.reset(); // the pointer answers the question
    const QString letra = Textos::Letra_Idioma();
    const QString texto = Textos::Texto_Comun(kBloqueado, letra).arg(QDir::toNativeSeparators(ruta)) + u'\r'
                          + Textos::Texto_Comun(kReintentar, letra);
    return clsMensaje().Mostrar(Textos::Texto_Comun(kTitulo, letra), texto, clsMensaje::Exclamacion,
                                clsMensaje::ReintentarCancelar, letra)
        == clsMensaje::Reintentar;
}

} // namespace

void Instalar()
{
    db::LockWait::install({esperando, terminada, reintentar});
}

} // namespace Bloqueos
