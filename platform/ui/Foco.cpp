#include "platform/ui/Foco.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabBar>
#include <QWidget>

namespace Foco {

namespace {

// `b` right after `a` in the window's Tab order. Qt leaves the order as it is when `b` already
// follows `a` round the window's cycle past controls that take no focus, which holds too when `b`
// stands first after the window itself: the window takes part in the order meanwhile, so `b`
// moves all the same.
void Despues(QWidget *a, QWidget *b)
{
    QWidget *ventana = a->window();
    const Qt::FocusPolicy antes = ventana->focusPolicy();
    if (antes == Qt::NoFocus)
        ventana->setFocusPolicy(Qt::TabFocus);
    QWidget::setTabOrder(a, b);
    if (antes == Qt::NoFocus)
        ventana->setFocusPolicy(antes);
}

} // namespace

void Orden(const QList<QWidget *> &controles)
{
    QWidget *anterior = nullptr;
    for (QWidget *w : controles) {
        if (anterior && w)
            Despues(anterior, w);
        anterior = w;
    }
}

void Al_Final(QWidget *contenedor, QWidget *control)
{
    QWidget *ultimo = nullptr;
    for (QWidget *w = contenedor->nextInFocusChain(); w && w != contenedor; w = w->nextInFocusChain())
        if (w != control && w->focusPolicy() != Qt::NoFocus && contenedor->isAncestorOf(w)
            && !control->isAncestorOf(w))
            ultimo = w; // the order is kept among the controls that take the focus only
    if (ultimo)
        Despues(ultimo, control);
}

void Solo_Lectura(QLineEdit *caja, bool soloLectura)
{
    caja->setReadOnly(soloLectura);
    caja->setFocusPolicy(soloLectura ? Qt::ClickFocus : Qt::StrongFocus);
}

void Enfocar_Primero(QWidget *contenedor)
{
    for (QWidget *w = contenedor->nextInFocusChain(); w && w != contenedor; w = w->nextInFocusChain()) {
        // A tab bar only chooses the page whose controls follow it.
        if (contenedor->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled()
            && w->isVisibleTo(contenedor) && !w->focusProxy() && !qobject_cast<QTabBar *>(w)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

bool Dentro(const QWidget *contenedor)
{
    const QWidget *f = QApplication::focusWidget();
    return f && (f == contenedor || contenedor->isAncestorOf(f));
}

} // namespace Foco
