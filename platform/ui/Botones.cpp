#include "platform/ui/Botones.h"

#include <QEvent>
#include <QKeyEvent>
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
        if ((k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter)
            || (k->modifiers() & ~Qt::KeypadModifier) || k->isAutoRepeat())
            return false;
        if (auto *p = qobject_cast<QPushButton *>(m_boton); p && (p->autoDefault() || p->isDefault()))
            return false; // the button takes Enter itself
        if (!m_boton->isEnabled() || !m_boton->isVisible())
            return false;
        m_boton->click();
        return true;
    }

private:
    QAbstractButton *m_boton;
};

} // namespace

void Pulsar_Con_Intro(QWidget *w)
{
    auto *boton = qobject_cast<QAbstractButton *>(w);
    if (!boton || !(qobject_cast<QPushButton *>(w) || qobject_cast<QToolButton *>(w))
        || boton->property("qxIntroPulsa").toBool())
        return;
    boton->setProperty("qxIntroPulsa", true);
    boton->installEventFilter(new Intro(boton));
}

} // namespace Botones
