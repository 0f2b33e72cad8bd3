/*
 * Filters the mouse events of the watched buttons, sharing a deadline and a flag between calls.
 * Programa_Terminado starts the deadline; a press before it expires raises the flag, which
 * swallows events until the mouse buttons are up.
 */
#include "apps/umbrella/GuardaBarra.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>

GuardaBarra::GuardaBarra(QObject *parent) : QObject(parent) {}

void GuardaBarra::vigilar(QAbstractButton *boton)
{
    m_botones << boton;
    boton->installEventFilter(this);
}

void GuardaBarra::Programa_Terminado()
{
    m_hasta = QDeadlineTimer(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    for (const QPointer<QAbstractButton> &b : std::as_const(m_botones)) {
        if (b && b->isDown()) {
            // Raising the button from code emits no click.
            b->setDown(false);
            m_ignorando = true;
        }
    }
}

bool GuardaBarra::eventFilter(QObject *objeto, QEvent *evento)
{
    Q_UNUSED(objeto);
    switch (evento->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // A default-constructed deadline has already expired, so presses pass until a program
        // ends.
        if (!m_ignorando && m_hasta.hasExpired())
            return false;
        m_ignorando = true;
        break;
    case QEvent::MouseMove:
        if (!m_ignorando)
            return false;
        break;
    case QEvent::MouseButtonRelease:
        if (!m_ignorando)
            return false;
        // buttons() leaves out the button just released, so the flag stays while another is held.
        if (static_cast<QMouseEvent *>(evento)->buttons() == Qt::NoButton)
            m_ignorando = false;
        break;
    default:
        return false;
    }
    evento->accept();
    return true;
}
