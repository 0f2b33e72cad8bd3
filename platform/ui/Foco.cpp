#include "platform/ui/Foco.h"
#include "platform/ui/ComprobacionSalida.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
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

class SoloLectura : public QObject {
public:
    explicit SoloLectura(QLineEdit *caja) : QObject(caja), m_caja(caja) { aplicar(); }

    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::ReadOnlyChange)
            aplicar();
        else if (e->type() == QEvent::KeyPress)
            return tab(static_cast<QKeyEvent *>(e));
        return false;
    }

private:
    // Kept a Tab stop (Tab_En_Solo_Lectura), it is one locked too.
    void aplicar()
    {
        const bool sinTab = m_caja->isReadOnly() && m_caja->property("qxSinTab").toBool();
        m_caja->setFocusPolicy(sinTab ? Qt::ClickFocus : Qt::StrongFocus);
    }

    // Tab and Shift+Tab from the box while it is off the order go to the stops around the place
    // where it reads, not to those around its place in the window's chain, where it stands as it
    // was made.
    bool tab(QKeyEvent *k)
    {
        if (k->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier))
            return false;
        const bool atras =
            k->key() == Qt::Key_Backtab || (k->key() == Qt::Key_Tab && (k->modifiers() & Qt::ShiftModifier));
        if (!atras && k->key() != Qt::Key_Tab)
            return false;
        QWidget *destino = Vecina(m_caja, !atras);
        if (!destino)
            return false;
        destino->setFocus(atras ? Qt::BacktabFocusReason : Qt::TabFocusReason);
        k->accept();
        return true;
    }
    QLineEdit *m_caja;
};

void Sin_Tab_Si_Solo_Lectura(QWidget *w)
{
    auto *caja = qobject_cast<QLineEdit *>(w);
    // A box inside a composite control (a drop-down list's, a spin box's) follows its control.
    if (!caja || caja->focusPolicy() != Qt::StrongFocus || caja->property("qxSinTab").isValid()
        || (caja->parentWidget() && caja->parentWidget()->focusProxy() == caja)
        || (caja->focusProxy() != nullptr))
        return;
    caja->setProperty("qxSinTab", true);
    caja->installEventFilter(new SoloLectura(caja));
}

void Tab_En_Solo_Lectura(QLineEdit *caja)
{
    caja->setProperty("qxSinTab", false);
    caja->setFocusPolicy(Qt::StrongFocus);
}

namespace {

// The first control of `contenedor` in the Tab order that takes the focus with Tab (enabled and
// shown; a tab bar passed over for the page that follows it); null when it has none.
QWidget *Primero(QWidget *contenedor)
{
    for (QWidget *w = contenedor->nextInFocusChain(); w && w != contenedor; w = w->nextInFocusChain()) {
        // A tab bar only chooses the page whose controls follow it.
        if (contenedor->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled()
            && w->isVisibleTo(contenedor) && !w->focusProxy() && !qobject_cast<QTabBar *>(w))
            return w;
    }
    return nullptr;
}

bool Toma_El_Foco(const QWidget *w)
{
    return w->isVisible() && w->isEnabled() && w->focusPolicy() != Qt::NoFocus;
}

// A window inside the main window, taking no focus from a click, is made the current one by a press
// on it that gives the focus to none of its controls (its blank space, a label, a control turned
// off), as by a press that does: the focus goes where a window made current gives it (the control
// that had it last in the window, else its first), so the box of the window that was current is
// left as a click into another box leaves it (its checks run; one that refuses keeps the focus and
// swallows the press). On a window with no control that takes the focus the press changes nothing:
// made current alone it would take the focus from the box, and the keys typed next would go nowhere.
class Activar_Al_Pulsar : public QObject {
public:
    explicit Activar_Al_Pulsar(QMdiSubWindow *ventana) : QObject(ventana)
    {
        ventana->installEventFilter(this);
        // The control that had the focus last in the window, also once the window made another
        // current took the focus from it (Qt takes it away, leaving none).
        connect(qApp, &QApplication::focusChanged, this, [this, ventana](QWidget *, QWidget *ahora) {
            if (ahora && ventana->isAncestorOf(ahora))
                m_ultimo = ahora;
        });
    }

    bool eventFilter(QObject *o, QEvent *e) override
    {
        // A press a control under the pointer did not take comes on to the window.
        if (e->type() == QEvent::MouseButtonPress)
            Hacer_Actual(static_cast<QMdiSubWindow *>(o));
        return false;
    }

    // Makes the window current as such a press does. False when it is not current then: the box
    // left refused (its focus being given back), or nothing there takes the focus.
    bool Hacer_Actual(QMdiSubWindow *ventana)
    {
        QMdiArea *area = ventana->mdiArea();
        if (!area || area->currentSubWindow() == ventana || Dentro(ventana))
            return true;
        QWidget *destino = m_ultimo && ventana->isAncestorOf(m_ultimo) && Toma_El_Foco(m_ultimo) ? m_ultimo.data()
                                                                                                 : Primero(ventana);
        if (destino)
            destino->setFocus(Qt::OtherFocusReason);
        return destino && !ComprobacionSalida::ocupado() && Dentro(ventana);
    }

    static Activar_Al_Pulsar *De(QMdiSubWindow *ventana)
    {
        for (QObject *o : ventana->children())
            if (auto *a = dynamic_cast<Activar_Al_Pulsar *>(o))
                return a;
        return nullptr;
    }

private:
    QPointer<QWidget> m_ultimo;
};

constexpr char kActivarAlPulsar[] = "qxActivarAlPulsar";

// A button that takes no focus at all (a search beside its code box, which the click must not
// leave; the tool buttons of a bar; a bar's group headers) gives none to its window either as it is
// pressed, so in a window not in use it would act while the window stays so. Its press makes the
// window the one in use first, as a press elsewhere on it does: a window of its own is activated,
// and a window inside the main window made current (Activar_Al_Pulsar: the box left runs its
// checks, and a refusal swallows the press); then the press goes on to the button, which acts as
// usual. Not a button that Tab reaches but a click gives no focus to, nor one marked to be moved
// onto without the check of the box left (ComprobacionSalida::Sin_Comprobar): made so that its
// press leaves what the box holds unchecked (leaving without storing), it runs no check either.
bool Activa_Su_Ventana(const QAbstractButton *boton)
{
    return boton->isEnabled() && boton->focusPolicy() == Qt::NoFocus
        && !ComprobacionSalida::Marcado_Sin_Comprobar(boton);
}

// How long a press waits for the window system to take its window as active.
constexpr int kEsperaActivacionMs = 200;

// Asks for `ventana` to be the active window and waits for the window system to take it so (the
// keys and clicks that follow held back meanwhile), so that the press then acts in the active
// window. A window system that does not take it leaves it as it was.
void Activar(QWidget *ventana)
{
    ventana->activateWindow();
    const QDeadlineTimer limite(kEsperaActivacionMs);
    while (!ventana->isActiveWindow() && !limite.hasExpired())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 5);
}

class BotonSinFoco : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() != QEvent::MouseButtonPress && e->type() != QEvent::MouseButtonDblClick)
            return false;
        auto *boton = qobject_cast<QAbstractButton *>(o);
        if (!boton || !Activa_Su_Ventana(boton))
            return false;
        // A filter the press installs (a refusal's, which swallows it) has it come here again.
        if (e == m_visto.evento && static_cast<QMouseEvent *>(e)->timestamp() == m_visto.cuando)
            return m_visto.tragado;
        m_visto = {e, static_cast<QMouseEvent *>(e)->timestamp(), false};
        QWidget *ventana = boton->window();
        if (!ventana->isActiveWindow())
            Activar(ventana);
        for (QWidget *w = boton->parentWidget(); w && w != ventana; w = w->parentWidget())
            if (auto *sub = qobject_cast<QMdiSubWindow *>(w)) {
                Activar_Al_Pulsar *a = Activar_Al_Pulsar::De(sub);
                m_visto.tragado = a && !a->Hacer_Actual(sub) && ComprobacionSalida::ocupado();
                break;
            }
        return m_visto.tragado;
    }

private:
    struct Visto {
        const QEvent *evento = nullptr;
        quint64 cuando = 0;
        bool tragado = false;
    } m_visto;
};

} // namespace

void Marco_Sin_Clic(QWidget *marco)
{
    // A frame of these kinds Qt gives the focus to on a click where no control under the pointer
    // takes it: a window inside the main window then hands it back to the box that had it, which is
    // left and entered again (its text selected whole); a scroll area keeps it, and the keys typed
    // next go nowhere.
    if (!qobject_cast<QMdiSubWindow *>(marco) && !qobject_cast<QMdiArea *>(marco)
        && !qobject_cast<QScrollArea *>(marco))
        return;
    if (marco->focusPolicy() & Qt::ClickFocus)
        marco->setFocusPolicy((marco->focusPolicy() & Qt::TabFocus) ? Qt::TabFocus : Qt::NoFocus);
    auto *ventana = qobject_cast<QMdiSubWindow *>(marco);
    if (ventana && !ventana->property(kActivarAlPulsar).toBool()) {
        ventana->setProperty(kActivarAlPulsar, true);
        new Activar_Al_Pulsar(ventana);
    }
}

void Activar_Al_Pulsar_Boton()
{
    static bool instalado = false;
    if (instalado || !qApp)
        return;
    instalado = true;
    qApp->installEventFilter(new BotonSinFoco(qApp));
}

void Enfocar_Primero(QWidget *contenedor)
{
    if (QWidget *w = Primero(contenedor))
        w->setFocus(Qt::TabFocusReason);
}

bool Dentro(const QWidget *contenedor)
{
    const QWidget *f = QApplication::focusWidget();
    return f && (f == contenedor || contenedor->isAncestorOf(f));
}

namespace {

// The control a panel was opened from, kept with the panel.
class Origen : public QObject {
public:
    using QObject::QObject;
    QPointer<QWidget> control;
};

Origen *Origen_De(QWidget *panel)
{
    for (QObject *o : panel->children())
        if (auto *origen = dynamic_cast<Origen *>(o))
            return origen;
    return nullptr;
}

} // namespace

void Recordar_Origen(QWidget *panel)
{
    QWidget *foco = panel->window()->focusWidget();
    if (foco && (foco == panel || panel->isAncestorOf(foco)))
        return; // opened again from within: the first origin stays
    Origen *origen = Origen_De(panel);
    if (!origen)
        origen = new Origen(panel);
    origen->control = foco;
}

void Dejar_Panel(QWidget *panel)
{
    QWidget *foco = panel->window()->focusWidget();
    if (foco && (foco == panel || panel->isAncestorOf(foco)))
        foco->clearFocus();
}

bool Volver_Al_Origen(QWidget *panel)
{
    Origen *origen = Origen_De(panel);
    QWidget *control = origen ? origen->control.data() : nullptr;
    if (!control || control == panel || panel->isAncestorOf(control) || control->window() != panel->window()
        || !Toma_El_Foco(control))
        return false;
    Dejar_Panel(panel);
    control->setFocus(Qt::OtherFocusReason);
    origen->control = nullptr;
    return true;
}

void Mostrar_Paginas(QWidget *control)
{
    // The pages not shown between the control and its window, innermost first.
    QList<QWidget *> paginas;
    for (QWidget *w = control; w && !w->isWindow(); w = w->parentWidget()) {
        if (!w->isHidden())
            continue;
        auto *pila = qobject_cast<QStackedWidget *>(w->parentWidget());
        if (!pila || pila->indexOf(w) < 0)
            return;
        paginas.prepend(w);
    }
    for (QWidget *pagina : paginas) {
        auto *pila = static_cast<QStackedWidget *>(pagina->parentWidget());
        // A tab widget's pages stand in a stack of its own: its tab bar chooses them.
        auto *pestanas = qobject_cast<QTabWidget *>(pila->parentWidget());
        if (pestanas && pestanas->indexOf(pagina) >= 0)
            pestanas->setCurrentWidget(pagina);
        else
            pila->setCurrentWidget(pagina);
    }
}

namespace {

// A window that is not active takes the focus it is given only as the control it will give the
// focus to once active again (a box named by a check right after its message closed, before the
// window got its activation back). As it becomes active, the pages of that control come forward,
// so the control is seen and takes the focus, rather than the window's first control.
class PaginasAlActivar : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() != QEvent::WindowActivate || !o->isWidgetType())
            return false;
        auto *ventana = static_cast<QWidget *>(o);
        QWidget *foco = ventana->isWindow() ? ventana->focusWidget() : nullptr;
        if (foco && !foco->isVisible() && ventana->isVisible())
            Mostrar_Paginas(foco);
        return false;
    }
};

} // namespace

void Mostrar_Paginas_Al_Enfocar()
{
    static bool instalado = false;
    if (instalado || !qApp)
        return;
    instalado = true;
    QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget *, QWidget *ahora) {
        if (ahora && !ahora->isVisible() && ahora->window()->isVisible())
            Mostrar_Paginas(ahora);
    });
    qApp->installEventFilter(new PaginasAlActivar(qApp));
}

} // namespace Foco
