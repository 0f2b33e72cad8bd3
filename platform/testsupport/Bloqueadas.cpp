#include "platform/testsupport/Bloqueadas.h"
#include "platform/testsupport/Usuario.h"
#include "platform/ui/Foco.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHash>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QtTest>

#include <algorithm>

namespace qxtest {

namespace {

QString Texto_De(const QWidget *w)
{
    if (auto *e = qobject_cast<const QLineEdit *>(w))
        return e->text();
    if (auto *p = qobject_cast<const QPlainTextEdit *>(w))
        return p->toPlainText();
    if (auto *t = qobject_cast<const QTextEdit *>(w))
        return t->toPlainText();
    return {};
}

bool Es_Caja(const QWidget *w)
{
    return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QPlainTextEdit *>(w)
           || qobject_cast<const QTextEdit *>(w);
}

// The text of every box of the window.
QHash<QWidget *, QString> Textos(QWidget *ventana)
{
    QHash<QWidget *, QString> t;
    for (QWidget *w : ventana->findChildren<QWidget *>())
        if (w->window() == ventana && Es_Caja(w))
            t.insert(w, Texto_De(w));
    return t;
}

// The boxes whose text differs from what `antes` read, each "name \"text\"".
QStringList Cambiadas(const QHash<QWidget *, QString> &antes)
{
    QStringList r;
    for (auto i = antes.cbegin(); i != antes.cend(); ++i)
        if (Texto_De(i.key()) != i.value())
            r << QStringLiteral("%1 \"%2\"").arg(i.key()->objectName(), Texto_De(i.key()));
    r.sort();
    return r;
}

// A box's text with where its caret stands and what of it is selected: "text [caret] selection".
QString Marca(const QWidget *w)
{
    return QStringLiteral("\"%1\" [%2] \"%3\"")
        .arg(Texto_De(w))
        .arg(w->inputMethodQuery(Qt::ImAbsolutePosition).toInt())
        .arg(w->inputMethodQuery(Qt::ImCurrentSelection).toString());
}

// The control a focused widget belongs to: a part of a drop-down list, a spin box or a date counts
// as the control (a tab widget's pages do not).
const QWidget *Control(const QWidget *w)
{
    const QWidget *c = w;
    for (const QWidget *p = w ? w->parentWidget() : nullptr; p && !p->isWindow(); p = p->parentWidget())
        if (p->focusProxy() && p->isAncestorOf(p->focusProxy()) && !qobject_cast<const QTabWidget *>(p))
            c = p;
    return c;
}

QString Nombre(const QWidget *w)
{
    return w ? w->objectName() : QStringLiteral("nothing");
}

bool Parte(const QWidget *e, const QWidget *ventana)
{
    for (const QWidget *p = e->parentWidget(); p && p != ventana; p = p->parentWidget())
        if (qobject_cast<const QComboBox *>(p) || qobject_cast<const QAbstractSpinBox *>(p))
            return true;
    return false;
}

void Por_Lectura(QList<QWidget *> &controles, const QWidget *ventana)
{
    std::sort(controles.begin(), controles.end(), [ventana](QWidget *a, QWidget *b) {
        const QPoint pa = a->mapTo(ventana, QPoint(0, 0)), pb = b->mapTo(ventana, QPoint(0, 0));
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
}

// The boxes and lists of the window shown turned off, as they read.
QList<QWidget *> Apagadas(QWidget *ventana)
{
    QList<QWidget *> r;
    for (QWidget *w : ventana->findChildren<QWidget *>()) {
        const bool caja = Es_Caja(w) || qobject_cast<QComboBox *>(w) || qobject_cast<QAbstractItemView *>(w);
        if (caja && w->window() == ventana && w->isVisible() && !w->isEnabled() && !Parte(w, ventana)
            && Usuario::Visible(w))
            r << w;
    }
    Por_Lectura(r, ventana);
    return r;
}

// Whether a Tab stop other than `caja` reads before it (`antes`), or after it, where Tab moves from
// it: its window, or the window inside the main window that holds it.
bool Alguna_Parada(QWidget *caja, bool antes)
{
    QWidget *ventana = caja;
    while (!ventana->isWindow() && ventana->windowType() != Qt::SubWindow)
        ventana = ventana->parentWidget();
    for (QWidget *w : ventana->findChildren<QWidget *>()) {
        if (w == caja || !w->isVisible() || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus) || w->focusProxy())
            continue;
        if (antes ? Foco::Lee_Antes(w, caja, ventana) : Foco::Lee_Antes(caja, w, ventana))
            return true;
    }
    return false;
}

// A click on the blank space around the box typed into and on each box shown turned off: the
// focus stays in the box, its text, caret and selection as the typing left them.
void Clics_Sin_Efecto(const Usuario &u, QWidget *caja, QStringList &fallos)
{
    const QString marca = Marca(caja);
    const auto comprobar = [&](const QString &donde) {
        const QWidget *foco = QApplication::focusWidget();
        if (foco != caja)
            fallos << QStringLiteral("%1: a click on %2 takes the focus to %3")
                          .arg(caja->objectName(), donde, Nombre(foco));
        else if (Marca(caja) != marca)
            fallos << QStringLiteral("%1: a click on %2 makes it %3 where the typing left it %4")
                          .arg(caja->objectName(), donde, Marca(caja), marca);
    };
    if (Usuario::Blanco(caja) != QPoint(-1, -1)) {
        u.clickEnBlanco(caja);
        comprobar(QStringLiteral("the blank space around it"));
    }
    for (QWidget *apagada : Apagadas(u.ventana())) {
        if (QTest::currentTestFailed() || QApplication::focusWidget() != caja)
            return;
        u.clickApagado(apagada);
        comprobar(QStringLiteral("%1, turned off").arg(apagada->objectName()));
    }
}

// Tab and Shift+Tab from the locked box, which has the focus: the stops around its place.
void Tab_Desde(const Usuario &u, QLineEdit *b, const QStringList &vecinos, QStringList &fallos)
{
    const QString nombre = b->objectName();
    QWidget *ventana = u.ventana();
    const bool parada = b->focusPolicy() & Qt::TabFocus;
    Usuario::tab();
    const QWidget *despues = Control(QApplication::focusWidget());
    // A tab bar only chooses the page whose controls follow it: Shift+Tab goes on past it.
    Usuario::tabAtras();
    for (int i = 0; i < 3 && qobject_cast<QTabBar *>(QApplication::focusWidget()); ++i)
        Usuario::tabAtras();
    const QWidget *vuelta = Control(QApplication::focusWidget());
    u.clickEn(nombre, Usuario::Lugar::Centro);
    Usuario::tabAtras();
    const QWidget *antes = Control(QApplication::focusWidget());
    u.clickEn(nombre, Usuario::Lugar::Centro);
    if (QTest::currentTestFailed())
        return;
    const QString pasos = QStringLiteral(" (Shift+Tab: %1, Tab: %2)").arg(Nombre(antes), Nombre(despues));
    if (!antes || !despues || antes == b || despues == b || !ventana->isAncestorOf(antes)
        || !ventana->isAncestorOf(despues)) {
        fallos << nombre + QStringLiteral(": Tab and Shift+Tab do not go to other controls of the window") + pasos;
    } else if (!vecinos.isEmpty()) {
        if (QStringList{Nombre(antes), Nombre(despues)} != vecinos)
            fallos << nombre + QStringLiteral(": Shift+Tab and Tab do not go to %1").arg(vecinos.join(u" and "))
                          + pasos;
    } else if (vuelta != (parada ? b : antes)) {
        // Shift+Tab from the stop after goes back to the box where it is a stop itself
        // (Foco::Tab_En_Solo_Lectura), else to the stop before it.
        fallos << nombre + QStringLiteral(": Tab and Shift+Tab go to stops that do not follow each other, Shift+Tab"
                                          " from %1 going to %2")
                               .arg(Nombre(despues), Nombre(vuelta))
                       + pasos;
    } else if (!Foco::Lee_Antes(antes, b, ventana) && Alguna_Parada(b, true)) {
        fallos << nombre + QStringLiteral(": Shift+Tab goes to %1, which reads after it").arg(Nombre(antes)) + pasos;
    } else if (!Foco::Lee_Antes(b, despues, ventana) && Alguna_Parada(b, false)) {
        fallos << nombre + QStringLiteral(": Tab goes to %1, which reads before it").arg(Nombre(despues)) + pasos;
    }
    if (Usuario::enfocado() != nombre)
        fallos << nombre + QStringLiteral(": a click leaves the focus on %1").arg(Usuario::enfocado());
}

} // namespace

QStringList Cajas_Bloqueadas(QWidget *ventana)
{
    QList<QWidget *> cajas;
    for (QLineEdit *e : ventana->findChildren<QLineEdit *>())
        if (e->window() == ventana && e->isVisible() && e->isEnabled() && e->isReadOnly() && !Parte(e, ventana))
            cajas << e;
    Por_Lectura(cajas, ventana);
    QStringList nombres;
    for (QWidget *e : std::as_const(cajas))
        nombres << e->objectName();
    return nombres;
}

QStringList Clics_En_Bloqueadas(const Usuario &u, const QString &antes, const QString &tecleado,
                                const QString &dejado, const QStringList &bloqueadas,
                                const QHash<QString, QStringList> &vecinos)
{
    QStringList fallos;
    QWidget *previa = antes.isEmpty() ? nullptr : u.w(antes);
    if (!antes.isEmpty() && !previa)
        return fallos << QStringLiteral("no control named %1").arg(antes);
    const bool caja = Es_Caja(previa);
    const auto teclear_antes = [&] {
        if (caja && !tecleado.isEmpty())
            u.escribir(antes, tecleado);
        else if (previa)
            u.click(antes);
    };
    // The screen as the user types into the box before: a box's information shown.
    teclear_antes();
    if (QTest::currentTestFailed())
        return fallos;
    const QStringList vistas = Cajas_Bloqueadas(u.ventana());
    if (vistas != bloqueadas)
        fallos << QStringLiteral("the window shows the locked boxes %1").arg(vistas.join(u", "));
    if (caja && !tecleado.isEmpty())
        Clics_Sin_Efecto(u, previa, fallos);
    for (const QString &nombre : bloqueadas) {
        auto *b = u.w<QLineEdit>(nombre);
        if (!b) {
            fallos << nombre + QStringLiteral(": no such box");
            continue;
        }
        if (nombre != bloqueadas.first())
            teclear_antes();
        if (QTest::currentTestFailed())
            return fallos;
        u.clickEn(nombre, Usuario::Lugar::Centro);
        if (QTest::currentTestFailed())
            return fallos;
        // What the box before wrote as it was left may have changed the locked box: a total.
        const QString mostrado = b->text();
        if (Usuario::enfocado() != nombre) {
            fallos << nombre + QStringLiteral(": a click leaves the focus on %1").arg(Usuario::enfocado());
            continue;
        }
        if (caja && Texto_De(previa) != dejado)
            fallos << nombre + QStringLiteral(": %1 shows \"%2\" once left").arg(antes, Texto_De(previa));
        const QHash<QWidget *, QString> antesDeTeclear = Textos(u.ventana());
        Usuario::teclear(QStringLiteral("77"));
        for (const QString &cambiada : Cambiadas(antesDeTeclear))
            fallos << nombre + QStringLiteral(": \"77\" typed changes %1").arg(cambiada);
        if (b->text() != mostrado)
            fallos << nombre + QStringLiteral(": shows \"%1\" where it showed \"%2\"").arg(b->text(), mostrado);
        if (!mostrado.isEmpty()) {
            QGuiApplication::clipboard()->setText(QStringLiteral("-"));
            Usuario::tecla(Qt::Key_A, Qt::ControlModifier);
            Usuario::tecla(Qt::Key_C, Qt::ControlModifier);
            if (QGuiApplication::clipboard()->text() != mostrado)
                fallos << nombre + QStringLiteral(": Ctrl+A, Ctrl+C copies \"%1\"")
                                       .arg(QGuiApplication::clipboard()->text());
        }
        Tab_Desde(u, b, vecinos.value(nombre), fallos);
    }
    return fallos;
}

} // namespace qxtest
