#include "platform/testsupport/OrdenTab.h"
#include "platform/testsupport/Usuario.h"
#include "platform/ui/Foco.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>

namespace qxtest {

namespace {

// The control a focused widget belongs to: a drop-down list's or spin box's own box, a list's
// viewport, count as the control.
QWidget *Control(QWidget *w)
{
    for (QWidget *p = w; p && !p->isWindow(); p = p->parentWidget())
        if (qobject_cast<QComboBox *>(p) || qobject_cast<QAbstractSpinBox *>(p) || qobject_cast<QAbstractItemView *>(p))
            return p;
    return w;
}

// Texto: a box typing goes into; Eleccion: a control that takes a choice (a tick, an option, a
// list, a drop-down list one cannot type into); Nada: a button or a read-only box.
enum class Clase { Texto, Eleccion, Nada, Otra };

Clase ClaseDe(QWidget *w)
{
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return e->isReadOnly() ? Clase::Nada : Clase::Texto;
    if (auto *p = qobject_cast<QPlainTextEdit *>(w))
        return p->isReadOnly() ? Clase::Nada : Clase::Texto;
    if (auto *t = qobject_cast<QTextEdit *>(w))
        return t->isReadOnly() ? Clase::Nada : Clase::Texto;
    if (auto *c = qobject_cast<QComboBox *>(w))
        return c->isEditable() ? Clase::Texto : Clase::Eleccion;
    if (auto *s = qobject_cast<QAbstractSpinBox *>(w))
        return s->isReadOnly() ? Clase::Nada : Clase::Texto;
    if (qobject_cast<QAbstractItemView *>(w) || qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w))
        return Clase::Eleccion;
    if (auto *b = qobject_cast<QAbstractButton *>(w))
        return b->isCheckable() ? Clase::Eleccion : Clase::Nada;
    return Clase::Otra;
}

bool EsCaja(QWidget *w)
{
    const Clase c = ClaseDe(w);
    return c == Clase::Texto || c == Clase::Eleccion;
}

QString Nombre(const QWidget *w)
{
    const QString propio = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    const QWidget *p = w->parentWidget();
    while (p && !p->isWindow() && p->objectName().isEmpty())
        p = p->parentWidget();
    return p && !p->isWindow() ? p->objectName() + u'/' + propio : propio;
}

// Where a control stands in the window.
QRect Lugar(const QWidget *w, const QWidget *ventana)
{
    return QRect(w->mapTo(ventana, QPoint(0, 0)), w->size());
}

// Whether two controls stand on the same line: their heights overlap by half the lower one's.
bool MismaLinea(const QRect &a, const QRect &b)
{
    const int solape = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top());
    return solape * 2 > std::min(a.height(), b.height());
}

} // namespace

QList<QWidget *> OrdenTab::Paradas(QWidget *ventana, int maximo)
{
    Usuario(ventana).activar();
    QApplication::processEvents();
    QWidget *inicio = QApplication::focusWidget();
    if (!inicio || !(inicio == ventana || ventana->isAncestorOf(inicio)))
        return {};
    QList<QWidget *> r{inicio};
    for (int i = 0; i < maximo; ++i) {
        Usuario::tab();
        QWidget *f = QApplication::focusWidget();
        if (f == r.last()) {
            r << f; // Tab stays: the stop named twice
            break;
        }
        if (!f || f == inicio || !ventana->isAncestorOf(f))
            break;
        if (r.contains(f)) {
            r << nullptr; // round again without the first: the order has lost it
            break;
        }
        r << f;
    }
    return r;
}

QStringList OrdenTab::Fallos(QWidget *ventana, const QStringList &propio, bool abierta)
{
    const QList<QWidget *> todas = Paradas(ventana);
    if (todas.isEmpty()) {
        for (QWidget *w : ventana->findChildren<QWidget *>())
            if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled() && EsCaja(w))
                return {QStringLiteral("no control has the focus, where %1 could take it").arg(Nombre(w))};
        return {};
    }
    if (!todas.last())
        return {QStringLiteral("Tab goes round without coming back to %1").arg(Nombre(todas.first()))};
    if (todas.size() > 1 && todas.last() == todas[todas.size() - 2])
        return {QStringLiteral("Tab does not leave %1 (a check keeps it), so the order past it is not seen")
                    .arg(Nombre(todas.last()))};
    QList<QWidget *> paradas;
    for (QWidget *w : todas) {
        QWidget *c = Control(w);
        if (paradas.isEmpty() || paradas.last() != c)
            paradas << c;
    }
    QStringList nombres;
    for (QWidget *w : paradas)
        nombres << Nombre(w);
    const QString orden = QStringLiteral(" (Tab: %1)").arg(nombres.join(QStringLiteral(" -> ")));

    if (!propio.isEmpty()) {
        QStringList vistos;
        for (QWidget *w : paradas)
            if (propio.contains(w->objectName()))
                vistos << w->objectName();
        if (vistos != propio || (abierta && (paradas.isEmpty() || paradas.first()->objectName() != propio.first())))
            return {QStringLiteral("the order is not its own, %1%2").arg(propio.join(QStringLiteral(" -> ")), orden)};
        return {};
    }

    QList<QWidget *> cajas;
    for (QWidget *w : paradas)
        if (EsCaja(w))
            cajas << w;
    if (cajas.isEmpty())
        return {};
    QWidget *primera = cajas.first();
    for (QWidget *w : cajas)
        if (Foco::Lee_Antes(w, primera, ventana))
            primera = w;

    QStringList fallos;
    if (abierta && paradas.first() != primera)
        fallos << QStringLiteral("it opens with the focus on %1, not in %2, which reads first%3")
                      .arg(Nombre(paradas.first()), Nombre(primera), orden);
    // From the box that reads first, round the cycle.
    const qsizetype desde = paradas.indexOf(primera);
    QList<QWidget *> ciclo = paradas.mid(desde) + paradas.mid(0, desde);
    // A stop where typing goes nowhere between two boxes typed into: what is typed after Tab is lost.
    QWidget *anterior = nullptr;
    for (qsizetype i = 0; i < ciclo.size(); ++i) {
        QWidget *w = ciclo[i];
        const Clase c = ClaseDe(w);
        if (c == Clase::Nada && anterior && ClaseDe(anterior) == Clase::Texto) {
            qsizetype j = i + 1;
            while (j < ciclo.size() && !EsCaja(ciclo[j]))
                ++j;
            if (j < ciclo.size() && ClaseDe(ciclo[j]) == Clase::Texto)
                fallos << QStringLiteral("Tab stops on %1, where typing goes nowhere, between the boxes %2 and %3%4")
                              .arg(Nombre(w), Nombre(anterior), Nombre(ciclo[j]), orden);
        }
        if (!EsCaja(w))
            continue;
        if (anterior && Foco::Lee_Antes(w, anterior, ventana))
            fallos << QStringLiteral("Tab goes from %1 to %2, which reads before it%3").arg(Nombre(anterior), Nombre(w), orden);
        anterior = w;
    }
    // The buttons after the last box, the screen's way on, are met along their row one way
    // (as they read, or from the right as a dialog's Aceptar before its Cancelar), never turning
    // back across it.
    qsizetype ultima = ciclo.size() - 1;
    while (ultima >= 0 && !EsCaja(ciclo[ultima]))
        --ultima;
    int sentido = 0; // along the row being crossed: 1 as they read, -1 the other way
    for (qsizetype i = ultima + 2; i < ciclo.size(); ++i) {
        const QRect a = Lugar(ciclo[i - 1], ventana), b = Lugar(ciclo[i], ventana);
        if (!MismaLinea(a, b)) {
            sentido = 0; // a row of its own begins
            continue;
        }
        const int paso = b.left() < a.left() ? -1 : 1;
        if (sentido && paso != sentido) {
            fallos << QStringLiteral("Tab turns back along the buttons from %1 to %2%3")
                          .arg(Nombre(ciclo[i - 1]), Nombre(ciclo[i]), orden);
            break;
        }
        sentido = paso;
    }
    return fallos;
}

} // namespace qxtest
