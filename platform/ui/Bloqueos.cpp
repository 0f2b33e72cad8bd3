#include "platform/ui/Bloqueos.h"
#include "platform/base/Textos.h"
#include "platform/db/LockWait.h"
#include "platform/ui/Ventanas.h"
#include "platform/ui/clsMensaje.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <optional>

namespace Bloqueos {

namespace {

// Numbers of the texts among the texts of the platform parts (Textos::Texto_Comun).
constexpr int kTitulo = 6;
constexpr int kBloqueado = 7;
constexpr int kReintentar = 9;

std::optional<RelojArena> g_reloj;

// Each press of a mouse button or a key the user makes begins a new user action, also inside a
// dialog's own event loop. One press passed on from a control to its parent, or from the window to
// the control, stays one gesture.
class Gestos : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (!e->spontaneous() || !e->isInputEvent())
            return false;
        const bool pulsacion = e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick
            || e->type() == QEvent::KeyPress || e->type() == QEvent::ShortcutOverride;
        if (pulsacion && (e != m_ultimo || e->type() != m_tipo))
            db::LockWait::gesture();
        m_ultimo = e;
        m_tipo = e->type();
        return false;
    }

private:
    const QEvent *m_ultimo = nullptr; // the last input event seen, compared only
    QEvent::Type m_tipo = QEvent::None;
};

void Vigilar_Gestos()
{
    static QPointer<Gestos> gestos;
    if (!gestos && QCoreApplication::instance()) {
        gestos = new Gestos(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(gestos);
    }
}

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
    Vigilar_Gestos();
}

} // namespace Bloqueos
