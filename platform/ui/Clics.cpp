#include "platform/ui/Clics.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

namespace Clics {

namespace {

class Guarda : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject *o, QEvent *e) override
    {
        const QEvent::Type tipo = e->type();
        if (tipo == QEvent::Show || tipo == QEvent::Hide) {
            // A control of the window shown or hidden after the first press: the screen changed.
            if (m_primera.hay && !m_primera.cambio && o->isWidgetType()) {
                auto *w = static_cast<QWidget *>(o);
                m_primera.cambio = m_primera.control && w->window() == m_primera.control->window()
                    && w != m_primera.control;
            }
            return false;
        }
        if (tipo != QEvent::MouseButtonPress && tipo != QEvent::MouseButtonDblClick
            && tipo != QEvent::MouseButtonRelease)
            return false;
        auto *w = qobject_cast<QWidget *>(o);
        if (!w)
            return false; // the window's own copy, before it reaches a control
        auto *m = static_cast<QMouseEvent *>(e);
        const Marca marca{tipo, m->timestamp(), m->globalPosition().toPoint()};
        if (marca == m_vista)
            return false; // the same event passed on to a parent control
        m_vista = marca;

        if (m_ignorando) {
            if (tipo == QEvent::MouseButtonRelease && m->buttons() == Qt::NoButton)
                m_ignorando = false;
            e->accept();
            return true;
        }
        if (tipo == QEvent::MouseButtonRelease) {
            if (m->buttons() == Qt::NoButton)
                m_primera.pulsada = false;
            return false;
        }
        if (!m_fuera.hasExpired() && enZona(w)) {
            m_primera = {};
            m_ignorando = true;
            e->accept();
            return true;
        }
        const bool segunda = m_primera.hay
            && (tipo == QEvent::MouseButtonDblClick
                || (m->timestamp() - m_primera.cuando < ulong(QApplication::doubleClickInterval())
                    && (marca.donde - m_primera.donde).manhattanLength() <= QApplication::startDragDistance()));
        // Another control than the first press reached, or the same button once the screen
        // around it changed (a page replaced beneath a Siguiente that stays).
        const bool otro = m_primera.control != w;
        const bool pulsado = qobject_cast<QAbstractButton *>(w) && m_primera.cambio;
        if (segunda && (otro || pulsado)) {
            m_primera = {};
            m_ignorando = true;
            e->accept();
            return true;
        }
        if (tipo == QEvent::MouseButtonPress && !segunda)
            m_primera = {true, w, m->timestamp(), marca.donde, false, true};
        return false;
    }

    void cambioDesdeFuera(QWidget *zona)
    {
        m_zona = zona;
        m_fuera = QDeadlineTimer(QApplication::doubleClickInterval());
        if (!m_primera.pulsada || !enZona(m_primera.control))
            return;
        // A press already held: the window that went was gone before its program ended.
        if (auto *b = qobject_cast<QAbstractButton *>(m_primera.control.data()))
            b->setDown(false);
        m_primera = {};
        m_ignorando = true;
    }

private:
    bool enZona(const QWidget *w) const { return w && m_zona && (w == m_zona || m_zona->isAncestorOf(w)); }

    struct Marca {
        QEvent::Type tipo = QEvent::None;
        ulong cuando = 0;
        QPoint donde;
        bool operator==(const Marca &) const = default;
    };
    struct Primera {
        bool hay = false;
        QPointer<QWidget> control;
        ulong cuando = 0;
        QPoint donde;
        bool cambio = false; // a control of its window shown or hidden since
        bool pulsada = false; // not released yet
    };
    Marca m_vista;
    Primera m_primera;
    bool m_ignorando = false;
    // Presses on `m_zona` ignored until `m_fuera` expires (the screen changed from outside).
    QPointer<QWidget> m_zona;
    QDeadlineTimer m_fuera;
};

QPointer<Guarda> guarda;

} // namespace

void Ignorar_Tras_Cambio_De_Pantalla()
{
    if (guarda || !qApp)
        return;
    guarda = new Guarda(qApp);
    qApp->installEventFilter(guarda);
}

void Pantalla_Cambiada_Desde_Fuera(QWidget *zona)
{
    if (guarda)
        guarda->cambioDesdeFuera(zona);
}

} // namespace Clics
