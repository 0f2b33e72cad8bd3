/*
 * Gives existing buttons and labels extra behaviour through event filters, so no control needs a
 * subclass. Intro turns Enter into a click on its button; Etiquetado passes a label's clicks to a
 * button and copies the button's enabled state to the label. Each helper is a child of the control
 * it serves and is deleted with it, and Boton_De_Etiqueta finds the link again among the label's
 * children.
 */
#include "platform/ui/Botones.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

namespace Botones {

namespace {

class Intro : public QObject {
public:
    explicit Intro(QAbstractButton *boton) : QObject(boton), m_boton(boton) {}

    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        auto *k = static_cast<QKeyEvent *>(e);
        // The keypad's Enter carries KeypadModifier, so that one is let through; Enter with Ctrl,
        // Shift or Alt is not taken. A key held down clicks once.
        if ((k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter)
            || (k->modifiers() & ~Qt::KeypadModifier) || k->isAutoRepeat())
            return false;
        if (auto *p = qobject_cast<QPushButton *>(m_boton); p && (p->autoDefault() || p->isDefault()))
            return false; // the button takes Enter itself
        if (!m_boton->isEnabled() || !m_boton->isVisible())
            return false;
        m_boton->click();
        // Taken here, the key does not travel on to a dialog, which would press its default button
        // as well.
        return true;
    }

private:
    QAbstractButton *m_boton;
};

// Kept by the label: the button it clicks, whose enabled state it follows.
class Etiquetado : public QObject {
public:
    Etiquetado(QAbstractButton *boton, QLabel *etiqueta) : QObject(etiqueta), m_boton(boton), m_etiqueta(etiqueta)
    {
        boton->installEventFilter(this);
        etiqueta->installEventFilter(this);
        // EnabledChange tells only of later changes, so the present state is copied first.
        etiqueta->setEnabled(boton->isEnabled());
    }

    QAbstractButton *boton() const { return m_boton; }

    bool eventFilter(QObject *o, QEvent *e) override
    {
        // The label owns this object, so the button may go first; the guarded pointer is then
        // null.
        if (!m_boton)
            return false;
        if (o == m_boton && e->type() == QEvent::EnabledChange)
            m_etiqueta->setEnabled(m_boton->isEnabled());
        else if (o == m_etiqueta && e->type() == QEvent::MouseButtonRelease
                 && static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton && m_boton->isEnabled()) {
            // Focus moves before the click, so the field being left handles its focus loss before
            // the button's slots run.
            m_boton->setFocus(Qt::MouseFocusReason);
            m_boton->click();
        }
        return false;
    }

private:
    QPointer<QAbstractButton> m_boton;
    QLabel *m_etiqueta;
};

} // namespace

void Etiqueta_Del_Boton(QAbstractButton *boton, QLabel *etiqueta)
{
    new Etiquetado(boton, etiqueta);
}

QAbstractButton *Boton_De_Etiqueta(const QWidget *etiqueta)
{
    if (!qobject_cast<const QLabel *>(etiqueta))
        return nullptr;
    // Etiquetado has no Q_OBJECT, so qobject_cast could not tell it apart.
    for (QObject *hijo : etiqueta->children())
        if (auto *e = dynamic_cast<Etiquetado *>(hijo))
            return e->boton();
    return nullptr;
}

void Pulsar_Con_Intro(QWidget *w)
{
    auto *boton = qobject_cast<QAbstractButton *>(w);
    if (!boton || !(qobject_cast<QPushButton *>(w) || qobject_cast<QToolButton *>(w))
        || boton->property("qxIntroPulsa").toBool())
        return;
    // The mark on the button keeps a second call from adding another filter.
    boton->setProperty("qxIntroPulsa", true);
    boton->installEventFilter(new Intro(boton));
}

} // namespace Botones
