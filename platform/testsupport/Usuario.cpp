#include "platform/testsupport/Usuario.h"
#include "platform/ui/Campos.h"
#include "platform/ui/GridEX.h"
#include "platform/ui/Ventanas.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QGroupBox>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>

#include <cstdlib>
#include <memory>
#include <optional>

namespace qxtest {

namespace {

// A control's path of object names inside its window, as the failures name it.
QString Nombre(const QWidget *x)
{
    QStringList partes;
    for (const QWidget *p = x; p; p = p->parentWidget()) {
        partes.prepend(p->objectName().isEmpty() ? QString::fromLatin1(p->metaObject()->className())
                                                 : p->objectName());
        if (p->isWindow())
            break;
    }
    return partes.join(u'/');
}

void Esperar()
{
    // A person's next action never arrives in the same turn of the event loop as what came before,
    // nor before what those turns set off in their own (a focus given back, then its text
    // selected).
    for (int vuelta = 0; vuelta < 3; ++vuelta) {
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The window a person's click on it activates. Keys go to the window that has the focus, so a
// window counts as active once it has it too (a dialog just shown may be active for the widgets
// while the keys still go to the window behind it).
void Activar(QWidget *ventana)
{
    if (!ventana->isActiveWindow()) {
        ventana->activateWindow();
        QApplication::setActiveWindow(ventana);
        (void)QTest::qWaitForWindowActive(ventana, 1000);
    }
    // Keys go to the window the system has given the focus, which may come a moment after the
    // window counts as active (a dialog just opened): the next key waits for it, as a person's
    // typing follows what they see.
    QWindow *w = ventana->window()->windowHandle();
    if (w && QGuiApplication::focusWindow() != w) {
        w->requestActivate();
        (void)QTest::qWaitFor([w] { return QGuiApplication::focusWindow() == w; }, 1000);
    }
}

// Where a person clicks a control: on the box of a tick box or an option, the centre of others.
QPoint PuntoDeClick(QWidget *x)
{
    if (qobject_cast<QCheckBox *>(x) || qobject_cast<QRadioButton *>(x)) {
        QStyleOptionButton o;
        o.initFrom(x);
        const QStyle::SubElement e = qobject_cast<QCheckBox *>(x) ? QStyle::SE_CheckBoxIndicator
                                                                  : QStyle::SE_RadioButtonIndicator;
        const QRect r = x->style()->subElementRect(e, &o, x);
        if (r.isValid())
            return r.center();
    }
    return x->rect().center();
}

// The widget a mouse event at that point of the control reaches (the control or a child of it),
// and the point in its own coordinates.
QWidget *Destino(QWidget *x, QPoint &punto)
{
    QWidget *ventana = x->window();
    const QPoint enVentana = x->mapTo(ventana, punto);
    QWidget *d = ventana->childAt(enVentana);
    if (!d)
        d = x;
    punto = d->mapFrom(ventana, enVentana);
    return d;
}

bool Fallar(const QString &que, const QString &por)
{
    if (por.isEmpty())
        return false;
    QTest::qFail(qPrintable(QStringLiteral("a person cannot %1: %2").arg(que, por)), __FILE__, __LINE__);
    return true;
}

// Where on the screen the hands' last click pressed: the pointer stays there.
std::optional<QPoint> g_ultimoClic;

// How long after a click a person's quick next click comes, in milliseconds: well within any
// double-click interval.
constexpr int kMomento = 150;

// The window in front, which a click reaches: the popup, the modal dialog, or the user's window.
QWidget *Delante(QWidget *ventana)
{
    if (QWidget *p = QApplication::activePopupWidget())
        return p;
    if (QWidget *m = QApplication::activeModalWidget())
        return m;
    return ventana;
}

// The second click of a double click at a point of the screen, as the system delivers it (the
// double-click event in place of its press, then the release), on the window in front: it
// reaches what stands there now.
void Segundo_Clic(QWidget *delante, QPoint global)
{
    QPoint punto = delante->mapFromGlobal(global);
    // The double click may close what it was made on (a list that opens its record in its place).
    const QPointer<QWidget> d = Destino(delante, punto);
    QTest::mouseDClick(d, Qt::LeftButton, {}, punto);
    if (d)
        QTest::mouseRelease(d, Qt::LeftButton, {}, punto);
}

QString No_Alcanza(QWidget *x, QPoint punto, bool apagado);

// Clicks (or double-clicks) a point of a control, as a person can or failing the test, with the
// keys given held; with `apagado`, a control shown turned off.
void Pulsar(QWidget *x, QPoint punto, bool doble, Qt::KeyboardModifiers teclas = Qt::NoModifier,
            Qt::MouseButton boton = Qt::LeftButton, bool apagado = false)
{
    if (!x)
        return;
    Esperar();
    if (Fallar(QStringLiteral("click %1").arg(Nombre(x)), No_Alcanza(x, punto, apagado)))
        return;
    Activar(x->window());
    QWidget *d = Destino(x, punto);
    const QPoint global = d->mapToGlobal(punto);
    QPointer<QWidget> ventana = x->window();
    g_ultimoClic = global;
    QTest::mouseClick(d, boton, teclas, punto);
    if (doble) {
        // The second click reaches what the first left under the pointer.
        Esperar();
        if (QWidget *delante = Delante(ventana))
            Segundo_Clic(delante, global);
    }
    Esperar();
}

Qt::Key TeclaDe(QChar c)
{
    switch (c.unicode()) {
    case u'\n': return Qt::Key_Return;
    case u'\t': return Qt::Key_Tab;
    case u' ': return Qt::Key_Space;
    default: break;
    }
    const QChar m = c.toUpper();
    // Printable Latin-1 keys carry the code of their capital.
    return m.unicode() < 0x100 ? Qt::Key(m.unicode()) : Qt::Key_unknown;
}

} // namespace

bool Usuario::Visible(QWidget *x)
{
    for (QWidget *p = x->parentWidget(); p; p = p->parentWidget()) {
        if (p->isWindow())
            break;
        if (p->isHidden() && !qobject_cast<QTabWidget *>(p->parentWidget()) && p->inherits("QMdiSubWindow"))
            return false;
    }
    return true;
}

QString Usuario::Inalcanzable(QWidget *x, QPoint punto)
{
    return No_Alcanza(x, punto, false);
}

namespace {

// Why a person cannot click the control there; with `apagado`, the control is one shown turned off.
QString No_Alcanza(QWidget *x, QPoint punto, bool apagado)
{
    if (!x)
        return QStringLiteral("there is no such control");
    if (!x->isVisible())
        return QStringLiteral("it is not shown");
    if (x->isEnabled() == apagado)
        return apagado ? QStringLiteral("it is not turned off") : QStringLiteral("it is disabled");
    QWidget *ventana = x->window();
    if (QWidget *modal = QApplication::activeModalWidget()) {
        const QWidget *p = ventana;
        while (p && p != modal)
            p = p->parentWidget();
        if (!p)
            return QStringLiteral("the window \"%1\" (%2) is open in front of it")
                .arg(modal->windowTitle(), Nombre(modal));
    }
    // What of it the window shows: each parent's area and the window's.
    const QRect propio(x->mapTo(ventana, QPoint(0, 0)), x->size());
    QRect visible = propio;
    for (QWidget *p = x->parentWidget(); p && p != ventana; p = p->parentWidget())
        visible &= QRect(p->mapTo(ventana, QPoint(0, 0)), p->size());
    visible &= ventana->rect();
    // A dialog shows what stands inside its program's main window.
    if (const QWidget *principal = Ventanas::Ventana_Principal(ventana); principal && principal != ventana)
        visible &= principal->geometry().translated(-ventana->mapToGlobal(QPoint(0, 0)));
    if (visible != propio) {
        return QStringLiteral("it lies partly outside its window's visible area (%1,%2 %3x%4 of it shows; it is"
                              " %5,%6 %7x%8 in a window of %9x%10)")
            .arg(visible.x()).arg(visible.y()).arg(visible.width()).arg(visible.height())
            .arg(propio.x()).arg(propio.y()).arg(propio.width()).arg(propio.height())
            .arg(ventana->width()).arg(ventana->height());
    }
    if (punto == QPoint(-1, -1))
        punto = x->rect().center();
    QWidget *encima = ventana->childAt(x->mapTo(ventana, punto));
    if (encima && encima != x && !x->isAncestorOf(encima))
        return QStringLiteral("%1 is drawn over it").arg(Nombre(encima));
    return {};
}

} // namespace

void Usuario::clickApagado(QWidget *x) const
{
    QVERIFY(x);
    Pulsar(x, PuntoDeClick(x), false, Qt::NoModifier, Qt::LeftButton, true);
}

QPoint Usuario::Blanco(QWidget *cerca)
{
    // A container is what holds controls: a control itself (a box, a button, a list, a control
    // made of several, which hands its focus to one of them; a tab bar, a frame with a tick box)
    // is none, nor what it is made of.
    const auto control = [](const QWidget *c) {
        for (const QWidget *p = c; p && !p->isWindow(); p = p->parentWidget())
            if ((p->focusProxy() && p->isAncestorOf(p->focusProxy()) && !qobject_cast<const QTabWidget *>(p))
                || (qobject_cast<const QGroupBox *>(p) && static_cast<const QGroupBox *>(p)->isCheckable())
                || qobject_cast<const QAbstractButton *>(p) || qobject_cast<const QLineEdit *>(p)
                || qobject_cast<const QPlainTextEdit *>(p) || qobject_cast<const QTextEdit *>(p)
                || qobject_cast<const QComboBox *>(p) || qobject_cast<const QAbstractItemView *>(p)
                || qobject_cast<const QTabBar *>(p))
                return true;
        return false;
    };
    QWidget *ventana = cerca->window();
    for (QWidget *c = cerca->parentWidget(); c; c = c->parentWidget()) {
        if (!control(c)) {
            for (int y = 3; y < c->height() - 3; y += 6)
                for (int x = 3; x < c->width() - 3; x += 6) {
                    const QPoint p(x, y);
                    if (ventana->childAt(c->mapTo(ventana, p)) == c && No_Alcanza(c, p, false).isEmpty())
                        return c->mapTo(ventana, p);
                }
        }
        if (c->isWindow())
            break;
    }
    return QPoint(-1, -1);
}

void Usuario::clickEnBlanco(QWidget *cerca) const
{
    QVERIFY(cerca);
    const QPoint p = Blanco(cerca);
    QVERIFY2(p != QPoint(-1, -1), qPrintable(QStringLiteral("no blank space around %1").arg(Nombre(cerca))));
    QWidget *ventana = cerca->window();
    QWidget *c = ventana->childAt(p);
    Pulsar(c ? c : ventana, c ? c->mapFrom(ventana, p) : p, false);
}

void Usuario::click(const QString &nombre) const
{
    QWidget *x = w(nombre);
    QVERIFY2(x, qPrintable(QStringLiteral("no control named %1").arg(nombre)));
    click(x);
}

void Usuario::click(QWidget *x) const
{
    QVERIFY(x);
    Pulsar(x, PuntoDeClick(x), false);
}

QPoint Usuario::Punto(QWidget *x, Lugar lugar)
{
    const int y = x->height() / 2;
    switch (lugar) {
    case Lugar::Izquierda: return QPoint(2, y);
    case Lugar::Derecha: return QPoint(x->width() - 3, y);
    case Lugar::Centro: break;
    }
    return x->rect().center();
}

void Usuario::clickEn(const QString &nombre, Lugar lugar) const
{
    QWidget *x = w(nombre);
    QVERIFY2(x, qPrintable(QStringLiteral("no control named %1").arg(nombre)));
    Pulsar(x, Punto(x, lugar), false);
}

void Usuario::pegarConBotonCentral(const QString &nombre, const QString &texto, Lugar lugar) const
{
    QWidget *x = w(nombre);
    QVERIFY2(x, qPrintable(QStringLiteral("no control named %1").arg(nombre)));
    Esperar();
    if (Campos::SeleccionPrueba::Activa())
        Campos::SeleccionPrueba::Seleccionar(texto);
    else if (QGuiApplication::clipboard()->supportsSelection())
        QGuiApplication::clipboard()->setText(texto, QClipboard::Selection);
    Pulsar(x, Punto(x, lugar), false, Qt::NoModifier, Qt::MiddleButton);
}

void Usuario::arrastrarEn(const QString &nombre, Lugar lugar, int dx) const
{
    QWidget *x = w(nombre);
    QVERIFY2(x, qPrintable(QStringLiteral("no control named %1").arg(nombre)));
    QPoint punto = Punto(x, lugar);
    Esperar();
    if (Fallar(QStringLiteral("press %1").arg(Nombre(x)), Inalcanzable(x, punto)))
        return;
    Activar(x->window());
    // The control the press reaches takes every move and the release until the button is up.
    QWidget *d = Destino(x, punto);
    QPointer<QWidget> destino(d);
    QTest::mousePress(d, Qt::LeftButton, {}, punto);
    Esperar();
    for (int paso = 1; destino && paso <= std::abs(dx); ++paso) {
        QTest::mouseMove(d, punto + QPoint(dx < 0 ? -paso : paso, 0));
        Esperar();
    }
    if (destino)
        QTest::mouseRelease(d, Qt::LeftButton, {}, punto + QPoint(dx, 0));
    Esperar();
}

void Usuario::dobleClick(const QString &nombre) const
{
    QWidget *x = w(nombre);
    QVERIFY2(x, qPrintable(QStringLiteral("no control named %1").arg(nombre)));
    Pulsar(x, PuntoDeClick(x), true);
}

void Usuario::clickAhiMismo() const
{
    QVERIFY2(g_ultimoClic, "no click before to click again where it was");
    Esperar();
    QWidget *delante = Delante(m_ventana);
    QVERIFY(delante);
    const QPoint global = *g_ultimoClic;
    if (Fallar(QStringLiteral("click again at %1,%2").arg(global.x()).arg(global.y()),
               delante->rect().contains(delante->mapFromGlobal(global))
                   ? QString()
                   : QStringLiteral("%1 does not stand there").arg(Nombre(delante))))
        return;
    // The press activates the window it reaches, as a window manager does.
    Activar(delante);
    Segundo_Clic(delante, global);
    Esperar();
}

void Usuario::clickEnSeguida(const QString &nombre) const
{
    QWidget *x = w(nombre);
    QVERIFY2(x, qPrintable(QStringLiteral("no control named %1").arg(nombre)));
    QVERIFY2(g_ultimoClic, "no click before to follow at once");
    QPoint punto = PuntoDeClick(x);
    Esperar();
    if (Fallar(QStringLiteral("click %1").arg(Nombre(x)), Inalcanzable(x, punto)))
        return;
    Activar(x->window());
    const QPoint global = x->mapToGlobal(punto);
    const QPoint antes = *g_ultimoClic;
    g_ultimoClic = global;
    if ((global - antes).manhattanLength() <= QGuiApplication::styleHints()->mouseDoubleClickDistance()) {
        Segundo_Clic(x->window(), global);
    } else {
        // The test's clicks stand a double-click interval apart: this press comes a moment after the
        // last release instead.
        QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval - kMomento;
        QWidget *d = Destino(x, punto);
        QTest::mouseClick(d, Qt::LeftButton, {}, punto);
    }
    Esperar();
}

void Usuario::click(QAction *accion) const
{
    QVERIFY(accion);
    for (QObject *o : accion->associatedObjects()) {
        auto *b = qobject_cast<QAbstractButton *>(o);
        if (b && b->isVisible()) {
            click(b);
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no button on screen shows the action %1").arg(accion->text())));
}

void Usuario::escribir(const QString &nombre, const QString &texto) const
{
    QWidget *x = w(nombre);
    QVERIFY2(x, qPrintable(QStringLiteral("no control named %1").arg(nombre)));
    Esperar();
    if (!x->hasFocus()) {
        Pulsar(x, x->rect().center(), false);
        if (QTest::currentTestFailed())
            return;
    }
    QWidget *foco = QApplication::focusWidget();
    QVERIFY2(foco && (foco == x || x->isAncestorOf(foco)),
             qPrintable(QStringLiteral("a click into %1 leaves the focus on %2").arg(Nombre(x), foco ? Nombre(foco) : "nothing")));
    bool lleno = false;
    if (auto *e = qobject_cast<QLineEdit *>(foco))
        lleno = !e->text().isEmpty() && e->selectedText() != e->text();
    else if (auto *p = qobject_cast<QPlainTextEdit *>(foco))
        lleno = !p->toPlainText().isEmpty();
    else if (auto *t = qobject_cast<QTextEdit *>(foco))
        lleno = !t->toPlainText().isEmpty();
    if (lleno)
        tecla(Qt::Key_A, Qt::ControlModifier);
    if (texto.isEmpty())
        tecla(Qt::Key_Delete);
    else
        teclear(texto);
}

QString Usuario::texto(const QString &nombre) const
{
    QWidget *x = w(nombre);
    if (auto *e = qobject_cast<QLineEdit *>(x))
        return e->text();
    if (auto *p = qobject_cast<QPlainTextEdit *>(x))
        return p->toPlainText();
    if (auto *t = qobject_cast<QTextEdit *>(x))
        return t->toPlainText();
    if (auto *c = qobject_cast<QComboBox *>(x))
        return c->currentText();
    return QStringLiteral("<none>");
}

void Usuario::teclear(const QString &texto)
{
    // A person's first key comes after what the control does on taking the focus.
    Esperar();
    for (QChar c : texto) {
        const Qt::Key k = TeclaDe(c);
        const bool mayuscula = c.isLetter() && c.isUpper();
        QTest::sendKeyEvent(QTest::Click, static_cast<QWidget *>(nullptr), k,
                            k == Qt::Key_Return || k == Qt::Key_Tab ? QString() : QString(c),
                            mayuscula ? Qt::ShiftModifier : Qt::NoModifier);
        Esperar();
    }
}

void Usuario::tecla(Qt::Key k, Qt::KeyboardModifiers modificadores)
{
    Esperar();
    QString texto;
    if (k == Qt::Key_Return || k == Qt::Key_Enter)
        texto = QStringLiteral("\r");
    else if (k == Qt::Key_Escape)
        texto = QString(QChar(0x1b));
    else if (k == Qt::Key_Delete)
        texto = QString(QChar(0x7f));
    else if (k == Qt::Key_Backspace)
        texto = QString(QChar(0x08));
    else if (k == Qt::Key_Tab || k == Qt::Key_Backtab)
        texto = QStringLiteral("\t");
    else if (modificadores & Qt::ControlModifier && k >= Qt::Key_A && k <= Qt::Key_Z)
        texto = QString(QChar(k - Qt::Key_A + 1));
    Esperar();
    QTest::sendKeyEvent(QTest::Click, static_cast<QWidget *>(nullptr), k, texto, modificadores);
    Esperar();
}

void Usuario::pegar(const QString &texto, bool mayusInsertar)
{
    Esperar();
    QGuiApplication::clipboard()->setText(texto);
    if (mayusInsertar)
        tecla(Qt::Key_Insert, Qt::ShiftModifier);
    else
        tecla(Qt::Key_V, Qt::ControlModifier);
}

void Usuario::pegarSobre(const QString &nombre, const QString &texto, bool conMenu) const
{
    click(nombre);
    tecla(Qt::Key_A, Qt::ControlModifier);
    if (conMenu)
        pegarConMenu(nombre, texto);
    else
        pegar(texto);
}

void Usuario::editar(const QString &teclas)
{
    for (QChar c : teclas) {
        switch (c.unicode()) {
        case u'H': tecla(Qt::Key_Home); break;
        case u'E': tecla(Qt::Key_End); break;
        case u'R': tecla(Qt::Key_Right); break;
        case u'B': tecla(Qt::Key_Backspace); break;
        case u'A': tecla(Qt::Key_A, Qt::ControlModifier); break;
        default: teclear(QString(c)); break;
        }
    }
}

QMenu *Usuario::abrirMenu(const QString &nombre) const
{
    QWidget *x = w(nombre);
    if (!x) {
        QTest::qFail(qPrintable(QStringLiteral("no control named %1").arg(nombre)), __FILE__, __LINE__);
        return nullptr;
    }
    return abrirMenu(x);
}

QMenu *Usuario::abrirMenu(QWidget *x) const
{
    QPoint punto = x->rect().center();
    if (Fallar(QStringLiteral("right-click %1").arg(Nombre(x)), Inalcanzable(x, punto)))
        return nullptr;
    Activar(x->window());
    // The right button's press, the menu the system asks for with it, the release.
    QWidget *d = Destino(x, punto);
    QTest::mousePress(d, Qt::RightButton, {}, punto);
    QContextMenuEvent pedido(QContextMenuEvent::Mouse, punto, d->mapToGlobal(punto));
    QApplication::sendEvent(d, &pedido);
    QTest::mouseRelease(d, Qt::RightButton, {}, punto);
    Esperar();
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (!menu)
        QTest::qFail(qPrintable(QStringLiteral("a right click into %1 opens no menu").arg(Nombre(x))),
                     __FILE__, __LINE__);
    return menu;
}

QStringList Usuario::menu(const QString &nombre) const
{
    return itemsMenu(nombre, false);
}

QStringList Usuario::menuActivo(const QString &nombre) const
{
    return itemsMenu(nombre, true);
}

QStringList Usuario::itemsMenu(const QString &nombre, bool soloActivos) const
{
    Esperar();
    QStringList items;
    QMenu *menu = abrirMenu(nombre);
    if (!menu)
        return items;
    for (QAction *a : menu->actions()) {
        if (!a->isSeparator() && a->isVisible() && (a->isEnabled() || !soloActivos))
            items << a->text().section(u'\t', 0, 0);
    }
    QTest::keyClick(menu, Qt::Key_Escape);
    Esperar();
    return items;
}

void Usuario::pegarConMenu(const QString &nombre, const QString &texto) const
{
    Esperar();
    QGuiApplication::clipboard()->setText(texto);
    QMenu *menu = abrirMenu(nombre);
    if (!menu)
        return;
    QWidget *x = w(nombre);
    QAction *accion = menu->findChild<QAction *>(QStringLiteral("edit-paste"));
    if (!accion || !accion->isEnabled() || !accion->isVisible()) {
        menu->close();
        QFAIL(qPrintable(QStringLiteral("the menu of %1 offers no paste").arg(Nombre(x))));
    }
    const QPoint sitio = menu->actionGeometry(accion).center();
    QTest::mouseMove(menu, sitio);
    QTest::mouseClick(menu, Qt::LeftButton, {}, sitio);
    Esperar();
}

void Usuario::elegirEnMenu(QWidget *caja, const QString &item) const
{
    Esperar();
    QMenu *menu = abrirMenu(caja);
    if (!menu)
        return;
    QAction *accion = nullptr;
    for (QAction *a : menu->actions())
        if (a->text().section(u'\t', 0, 0) == item)
            accion = a;
    if (!accion || !accion->isEnabled() || !accion->isVisible()) {
        menu->close();
        QFAIL(qPrintable(QStringLiteral("the menu of %1 offers no %2").arg(Nombre(caja), item)));
    }
    const QPoint sitio = menu->actionGeometry(accion).center();
    QTest::mouseMove(menu, sitio);
    QTest::mouseClick(menu, Qt::LeftButton, {}, sitio);
    Esperar();
}

QString Usuario::enfocado()
{
    QWidget *f = QApplication::focusWidget();
    return f ? f->objectName() : QString();
}

void Usuario::activar() const
{
    Activar(m_ventana);
}

void Usuario::enfocar(const QString &nombre) const
{
    QWidget *x = w(nombre);
    QVERIFY2(x, qPrintable(QStringLiteral("no control named %1").arg(nombre)));
    if (!qobject_cast<QAbstractButton *>(x)) {
        Pulsar(x, PuntoDeClick(x), false);
        return;
    }
    // Pressed, then released off the button: it takes the focus without being pressed.
    Esperar();
    if (Fallar(QStringLiteral("press %1").arg(Nombre(x)), Inalcanzable(x)))
        return;
    Activar(x->window());
    QTest::mousePress(x, Qt::LeftButton, {}, x->rect().center());
    QTest::mouseRelease(x, Qt::LeftButton, {}, QPoint(-5, -5));
    Esperar();
}

void Usuario::elegir(const QString &nombre, const QString &texto) const
{
    auto *c = w<QComboBox>(nombre);
    QVERIFY2(c, qPrintable(QStringLiteral("no drop-down list named %1").arg(nombre)));
    const int i = c->findText(texto);
    QVERIFY2(i >= 0, qPrintable(QStringLiteral("%1 offers no \"%2\"").arg(nombre, texto)));
    click(c);
    QAbstractItemView *lista = c->view();
    QVERIFY2(lista && lista->isVisible(), qPrintable(QStringLiteral("%1 does not open").arg(nombre)));
    const QModelIndex m = c->model()->index(i, c->modelColumn(), c->rootModelIndex());
    lista->scrollTo(m);
    // The part of the item the open list shows (an item may be wider than the list).
    const QRect visible = lista->visualRect(m) & lista->viewport()->rect();
    QVERIFY2(visible.width() >= 4 && visible.height() >= 4,
             qPrintable(QStringLiteral("\"%1\" cannot be seen").arg(texto)));
    const QPoint p = visible.center();
    // The pointer goes to the item, which the list marks, before the click that takes it. The list
    // takes no click in the first moments after it opens (a double click on the box would otherwise
    // choose at once): a person's click comes again if it was not taken.
    QTest::mouseMove(lista->viewport(), p);
    for (int vez = 0; vez < 5 && lista->isVisible(); ++vez) {
        if (vez > 0)
            QTest::qWait(QApplication::doubleClickInterval() + 50);
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, p);
        Esperar();
    }
    QVERIFY2(!lista->isVisible() && c->currentIndex() == i,
             qPrintable(QStringLiteral("%1 does not take \"%2\"").arg(nombre, texto)));
}

void Usuario::pestana(const QString &nombre, int indice) const
{
    QWidget *x = w(nombre);
    QVERIFY2(x, qPrintable(QStringLiteral("no control named %1").arg(nombre)));
    auto *barra = qobject_cast<QTabBar *>(x);
    if (auto *t = qobject_cast<QTabWidget *>(x))
        barra = t->tabBar();
    QVERIFY2(barra, qPrintable(QStringLiteral("%1 has no tabs").arg(nombre)));
    QVERIFY2(indice >= 0 && indice < barra->count(), qPrintable(QStringLiteral("%1 has no tab %2").arg(nombre).arg(indice)));
    QVERIFY2(barra->isTabEnabled(indice), qPrintable(QStringLiteral("tab %2 of %1 is disabled").arg(nombre).arg(indice)));
    Pulsar(barra, barra->tabRect(indice).center(), false);
}

GridEX *Usuario::grid(const QString &nombre) const
{
    auto *g = w<GridEX>(nombre);
    if (!g)
        QTest::qFail(qPrintable(QStringLiteral("no list named %1").arg(nombre)), __FILE__, __LINE__);
    return g;
}

QPoint Usuario::puntoCelda(GridEX *g, int fila, int col) const
{
    return puntoIndice(g, g->indiceCelda(fila, col), QStringLiteral("cell %1, %2").arg(fila).arg(col));
}

QPoint Usuario::puntoIndice(GridEX *g, const QModelIndex &i, const QString &que) const
{
    if (!i.isValid()) {
        QTest::qFail(qPrintable(QStringLiteral("%1 has no %2").arg(g->objectName(), que)), __FILE__, __LINE__);
        return {};
    }
    g->scrollTo(i);
    Esperar();
    const QRect r = g->visualRect(i) & g->viewport()->rect();
    if (r.width() < 4 || r.height() < 4) {
        QTest::qFail(qPrintable(QStringLiteral("%2 of %1 cannot be seen").arg(g->objectName(), que)), __FILE__,
                     __LINE__);
        return {};
    }
    return r.center();
}

void Usuario::celda(const QString &nombre, int fila, int col, Qt::KeyboardModifiers teclas) const
{
    GridEX *g = grid(nombre);
    if (!g)
        return;
    const QPoint p = puntoCelda(g, fila, col);
    if (!QTest::currentTestFailed())
        Pulsar(g->viewport(), p, false, teclas);
}

void Usuario::cabeceraDeGrupo(const QString &nombre, int grupo, Qt::KeyboardModifiers teclas) const
{
    GridEX *g = grid(nombre);
    if (!g)
        return;
    const QPoint p = puntoIndice(g, g->model()->index(grupo - 1, 0), QStringLiteral("group %1").arg(grupo));
    if (!QTest::currentTestFailed())
        Pulsar(g->viewport(), p, false, teclas);
}

void Usuario::dobleClickCelda(const QString &nombre, int fila, int col) const
{
    GridEX *g = grid(nombre);
    if (!g)
        return;
    const QPoint p = puntoCelda(g, fila, col);
    if (!QTest::currentTestFailed())
        Pulsar(g->viewport(), p, true);
}

void Usuario::editarCelda(const QString &nombre, int fila, int col, const QString &texto, Qt::Key fin) const
{
    GridEX *g = grid(nombre);
    if (!g)
        return;
    celda(nombre, fila, col);
    if (QTest::currentTestFailed())
        return;
    if (!g->editando())
        tecla(Qt::Key_F2);
    QWidget *editor = QApplication::focusWidget();
    QVERIFY2(g->editando() && editor && g->viewport()->isAncestorOf(editor),
             qPrintable(QStringLiteral("cell %2, %3 of %1 opens no editor (the focus is on %4)")
                            .arg(nombre).arg(fila).arg(col).arg(editor ? Nombre(editor) : QStringLiteral("nothing"))));
    tecla(Qt::Key_A, Qt::ControlModifier);
    if (texto.isEmpty())
        tecla(Qt::Key_Delete);
    else
        teclear(texto);
    if (fin != Qt::Key_unknown)
        tecla(fin);
}

void Responder_Con_Clic(QAbstractButton *boton)
{
    Usuario(boton->window()).click(boton);
}

void EnDialogo(std::function<void(QWidget *)> pasos)
{
    auto *espera = new QTimer;
    auto intentos = std::make_shared<int>(0);
    espera->setInterval(10);
    QObject::connect(espera, &QTimer::timeout, [espera, intentos, pasos] {
        QWidget *dialogo = QApplication::activeModalWidget();
        if (!dialogo && ++*intentos < 300)
            return;
        espera->stop();
        espera->deleteLater();
        if (!dialogo) {
            QTest::qFail("no dialog opened", __FILE__, __LINE__);
            return;
        }
        Activar(dialogo);
        // A person acts once the dialog has opened and settled (its first box focused).
        Esperar();
        pasos(dialogo);
        if (auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget()); d && d == dialogo)
            d->reject();
    });
    espera->start();
}

QString Dejar(QWidget *dialogo, const QString &cancelar)
{
    QPointer<QWidget> d(dialogo);
    Activar(dialogo);
    Usuario u(dialogo);
    Usuario::escape();
    if (d && d->isVisible() && !cancelar.isEmpty() && dialogo->findChild<QWidget *>(cancelar))
        u.click(cancelar);
    if (d && d->isVisible())
        return QStringLiteral("%1 stays open after Escape%2").arg(Nombre(dialogo), cancelar.isEmpty() ? QString() : QStringLiteral(" and ") + cancelar);
    return {};
}

QStringList EnCadaDialogo(const std::function<void()> &accion, const std::function<void(QWidget *)> &pasos,
                          const QString &cancelar)
{
    QStringList abiertos;
    bool enUno = false; // the steps run their own events: a dialog is seen once
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        QPointer<QWidget> d = QApplication::activeModalWidget();
        if (!d || enUno)
            return;
        enUno = true;
        abiertos << d->objectName();
        Activar(d);
        Esperar();
        pasos(d);
        if (d && d->isVisible())
            Dejar(d, cancelar);
        enUno = false;
    });
    vigia.start(10);
    accion();
    vigia.stop();
    return abiertos;
}

QString Foco_Tras_Dialogo(const Usuario &u, const QString &abre, std::function<void(QWidget *)> pasos)
{
    EnDialogo([pasos](QWidget *dialogo) {
        QPointer<QWidget> d(dialogo);
        pasos(dialogo);
        if (d && d->isVisible())
            Dejar(dialogo);
    });
    u.click(abre);
    QTest::qWait(20);
    u.activar();
    QApplication::processEvents();
    return Usuario::enfocado();
}

} // namespace qxtest
