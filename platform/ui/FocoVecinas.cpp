// Where Tab goes from a box that is no Tab stop (a locked box reached with a click): the stops
// around the place where it reads in its window's order.
#include "platform/ui/Foco.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QList>
#include <QRect>
#include <QStyleHints>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

namespace Foco {

namespace {

QRect Lugar(const QWidget *w, const QWidget *ventana)
{
    return QRect(w->mapTo(ventana, QPoint(0, 0)), w->size());
}

bool Misma_Linea(const QRect &a, const QRect &b)
{
    const int solape = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top());
    return solape * 2 > std::min(a.height(), b.height());
}

bool Lee_Antes(const QRect &b, const QRect &a)
{
    if (Misma_Linea(a, b))
        return b.left() < a.left();
    return b.top() < a.top();
}

// Where Tab moves the focus within: the window, or the window inside the main window, that holds
// the control (Qt's own Tab never leaves a window inside the main window).
QWidget *Ambito(QWidget *w)
{
    QWidget *a = w;
    while (a->parentWidget() && !a->isWindow() && a->windowType() != Qt::SubWindow)
        a = a->parentWidget();
    return a;
}

Qt::FocusPolicy Con_Tab()
{
    return QGuiApplication::styleHints()->tabFocusBehavior() == Qt::TabFocusAllControls ? Qt::TabFocus
                                                                                        : Qt::StrongFocus;
}

// The control a widget Tab stops on stands for: a box that hands its focus to the control around
// it (an editable drop-down list's) is that control, and the boxes of a control made of several
// (a date, a spin box: it hands its focus to one of them) are the control, which is given whole.
// A tab widget hands its focus to its tab bar, beside the pages it shows: it is no such control.
QWidget *Control(QWidget *w, const QWidget *ambito)
{
    QWidget *c = w;
    if (QWidget *p = w->focusProxy(); p && p->isAncestorOf(w))
        c = p;
    for (QWidget *a = c->parentWidget(); a && a != ambito; a = a->parentWidget())
        if (a->focusProxy() && a->isAncestorOf(a->focusProxy()) && !qobject_cast<QTabWidget *>(a))
            c = a;
    return c;
}

// The widget that takes the focus for a control: the one it hands its focus to, if any.
QWidget *Propia(QWidget *w)
{
    while (w->focusProxy())
        w = w->focusProxy();
    return w;
}

// The controls Tab stops on in `ambito`, in the order Tab meets them from its first, each once. A
// tab bar only chooses the page whose controls follow it: it is no place of the page's order.
QList<QWidget *> Paradas(QWidget *ambito)
{
    const Qt::FocusPolicy tab = Con_Tab();
    QList<QWidget *> r;
    for (QWidget *w = ambito->nextInFocusChain(); w && w != ambito; w = w->nextInFocusChain()) {
        if (!ambito->isAncestorOf(w) || !w->isEnabled() || !w->isVisibleTo(ambito))
            continue;
        QWidget *propia = Propia(w);
        if (!propia->isEnabled() || (propia->focusPolicy() & tab) != tab || qobject_cast<QTabBar *>(propia))
            continue;
        QWidget *c = Control(w, ambito);
        if (!r.contains(c))
            r << c;
    }
    return r;
}

} // namespace

bool Lee_Antes(const QWidget *b, const QWidget *a, const QWidget *ventana)
{
    QList<const QWidget *> deA;
    for (const QWidget *p = a; p && p != ventana; p = p->parentWidget())
        deA.prepend(p);
    QList<const QWidget *> deB;
    for (const QWidget *p = b; p && p != ventana; p = p->parentWidget())
        deB.prepend(p);
    qsizetype i = 0;
    while (i < deA.size() && i < deB.size() && deA[i] == deB[i])
        ++i;
    // The first frame below the controls' common container on either side stands for it.
    auto bloque = [i](const QList<const QWidget *> &camino, const QWidget *control) {
        for (qsizetype k = i; k < camino.size(); ++k)
            if (qobject_cast<const QGroupBox *>(camino[k]))
                return camino[k];
        return control;
    };
    return Lee_Antes(Lugar(bloque(deB, b), ventana), Lugar(bloque(deA, a), ventana));
}

QWidget *Vecina(QWidget *caja, bool adelante)
{
    if (!caja || (caja->focusPolicy() & Qt::TabFocus) || caja->focusPolicy() == Qt::NoFocus)
        return nullptr;
    QWidget *ambito = Ambito(caja);
    const QList<QWidget *> paradas = Paradas(ambito);
    const qsizetype n = paradas.size();
    if (n == 0)
        return nullptr;
    // A control reads where the widget that takes its focus stands (a date's first box).
    const auto antes = [&](qsizetype k) { return Lee_Antes(Propia(paradas[k % n]), caja, ambito); };
    const auto despues = [&](qsizetype k) { return Lee_Antes(caja, Propia(paradas[k % n]), ambito); };
    // The stop after the place of the box in the order.
    qsizetype siguiente = -1;
    for (qsizetype k = 0; k < n && siguiente < 0; ++k)
        if (antes(k) && despues(k + 1))
            siguiente = (k + 1) % n;
    for (qsizetype k = 0; k < n && siguiente < 0; ++k)
        if (despues(k))
            siguiente = k;
    for (qsizetype k = n - 1; k >= 0 && siguiente < 0; --k)
        if (antes(k))
            siguiente = (k + 1) % n;
    if (siguiente < 0)
        siguiente = 0;
    return adelante ? paradas[siguiente] : paradas[(siguiente + n - 1) % n];
}

} // namespace Foco
