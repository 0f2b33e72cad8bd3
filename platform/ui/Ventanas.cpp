#include "platform/ui/Ventanas.h"
#include "platform/ui/Botones.h"
#include "platform/sys/AppRegistry.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QSpinBox>
#include <QStyle>
#include <QTabBar>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <optional>

namespace {

// Keeps a window at its size: a maximise or a resize is undone at once.
class TamanoFijo : public QObject {
public:
    TamanoFijo(QWidget *w, QSize tamano) : QObject(w), m_tamano(tamano) {}

    bool eventFilter(QObject *o, QEvent *e) override
    {
        auto *w = static_cast<QWidget *>(o);
        if (e->type() == QEvent::WindowStateChange
            && (w->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
            QTimer::singleShot(0, w, [w, t = m_tamano] {
                w->setWindowState(w->windowState()
                                  & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
                w->resize(t);
                Ventanas::Centrar_En_Pantalla(w);
            });
        } else if (e->type() == QEvent::Resize && w->size() != m_tamano
                   && !(w->windowState() & Qt::WindowMinimized)) {
            QTimer::singleShot(0, w, [w, t = m_tamano] { w->resize(t); });
        }
        return false;
    }

private:
    QSize m_tamano;
};

// Clicks a button when an Escape key comes to the area it watches.
class EscapePulsa : public QObject {
public:
    EscapePulsa(QWidget *zona, QAbstractButton *boton) : QObject(zona), m_boton(boton) { zona->installEventFilter(this); }

    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() != QEvent::KeyPress || static_cast<QKeyEvent *>(e)->key() != Qt::Key_Escape
            || static_cast<QKeyEvent *>(e)->modifiers() != Qt::NoModifier || !m_boton || !m_boton->isVisible()
            || !m_boton->isEnabled())
            return false;
        m_boton->click();
        return true;
    }

private:
    QPointer<QAbstractButton> m_boton;
};

// Refuses the close request of the window manager; a close from the program still works.
class SinCerrar : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Close && e->spontaneous()) {
            e->ignore();
            return true;
        }
        return false;
    }
};

QRect areaDe(QWidget *w)
{
    QScreen *s = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
}

} // namespace

namespace Ventanas {

QString Partir_Lineas(const QString &texto, const QFontMetrics &fm, int ancho)
{
    if (fm.horizontalAdvance(texto) <= ancho)
        return texto;
    const auto cabe = [&](const QString &t) { return fm.horizontalAdvance(t) <= ancho; };
    QStringList lineas;
    QString linea;
    const QStringList palabras = texto.split(QLatin1Char(' '));
    for (qsizetype n = 0; n < palabras.size(); ++n) {
        QString palabra = palabras[n];
        const QString blanco = n > 0 ? QStringLiteral(" ") : QString();
        if (cabe(linea + blanco + palabra)) {
            linea += blanco + palabra;
            continue;
        }
        if (cabe(palabra) && !linea.trimmed().isEmpty()) {
            lineas << linea + blanco;
            linea = palabra;
            continue;
        }
        // A word wider than a line: its pieces fill what is left of this line and the next ones,
        // each ended by a path separator when it holds one.
        linea += blanco;
        while (!cabe(linea + palabra)) {
            int corte = 0;
            while (corte < palabra.size() && cabe(linea + palabra.left(corte + 1)))
                ++corte;
            for (int i = corte; i > 1; --i) {
                if (palabra[i - 1] == QLatin1Char('/') || palabra[i - 1] == QLatin1Char('\\')) {
                    corte = i;
                    break;
                }
            }
            if (corte == 0 && linea.isEmpty())
                corte = 1; // not even a letter fits: one a line
            lineas << linea + palabra.left(corte);
            linea.clear();
            palabra = palabra.mid(corte);
        }
        linea += palabra;
    }
    lineas << linea;
    return lineas.join(QLatin1Char('\n'));
}


void Fijar_Tamano(QWidget *ventana, QSize tamano)
{
    const bool visible = ventana->isVisible();
    ventana->setMinimumSize(tamano);
    ventana->setMaximumSize(tamano);
    ventana->resize(tamano);
    ventana->setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    ventana->installEventFilter(new TamanoFijo(ventana, tamano));
    Centrar_En_Pantalla(ventana);
    if (visible) // changing the window's buttons hides it
        ventana->show();
}

void Centrar_En_Pantalla(QWidget *ventana)
{
    QRect r = ventana->frameGeometry();
    r.moveCenter(areaDe(ventana).center());
    ventana->move(r.topLeft());
}

QWidget *Ventana_Principal(QWidget *w)
{
    QWidget *v = w ? w->window() : nullptr;
    while (v && v->parentWidget())
        v = v->parentWidget()->window();
    return v;
}

namespace {

// A rectangle moved inside an area where it fits there; as it was otherwise.
QRect Dentro(QRect r, const QRect &area)
{
    if (r.width() > area.width() || r.height() > area.height())
        return r;
    r.moveLeft(std::clamp(r.left(), area.left(), area.right() - r.width() + 1));
    r.moveTop(std::clamp(r.top(), area.top(), area.bottom() - r.height() + 1));
    return r;
}

} // namespace

void Centrar_En_Propietario(QWidget *dialogo)
{
    QWidget *propietario = dialogo->parentWidget() ? dialogo->parentWidget()->window() : nullptr;
    dialogo->adjustSize();
    if (!propietario || !propietario->isVisible()) {
        Centrar_En_Pantalla(dialogo);
        return;
    }
    QRect r = dialogo->frameGeometry();
    r.moveCenter(propietario->frameGeometry().center());
    r = Dentro(Dentro(r, Ventana_Principal(propietario)->frameGeometry()), areaDe(propietario));
    dialogo->move(r.topLeft());
}

QWidget *Ventana_Del_Programa()
{
    if (QWidget *activa = QApplication::activeWindow())
        return activa;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && !w->parentWidget() && w->windowType() == Qt::Window)
            return w;
    return nullptr;
}

QRect Area_Principal(QWidget *w)
{
    QWidget *principal = Ventana_Principal(w);
    if (!principal || !principal->isVisible())
        return {};
    return principal->frameGeometry() & areaDe(principal);
}

namespace {

// The margins of the frame a window stands in, as far as the system has told them.
QMargins Margenes(const QWidget *w)
{
    const QWindow *ventana = w->windowHandle();
    return ventana ? ventana->frameMargins() : QMargins();
}

} // namespace

QMargins Marco(QWidget *ventana)
{
    const QMargins propio = Margenes(ventana);
    if (!propio.isNull() || ventana->isVisible())
        return propio;
    QWidget *principal = Ventana_Principal(ventana->parentWidget());
    if (!principal)
        principal = Ventana_Del_Programa();
    return principal && principal != ventana && principal->isVisible() ? Margenes(principal) : QMargins();
}

int Ancho_Titulo(const QString &titulo, const QWidget *ventana)
{
    QFont letra = QApplication::font("QMdiSubWindowTitleBar");
    letra.setBold(true);
    const QFontMetrics fm(letra);
    const int alto = std::max(ventana->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, ventana), fm.height());
    return fm.horizontalAdvance(titulo) + 5 * alto;
}

namespace {

// A box a person types a value in: not a list, and not a part of a spin box or a drop-down list,
// which stands for its parts.
bool Es_Caja_De_Entrada(const QWidget *w)
{
    if (!qobject_cast<const QLineEdit *>(w) && !qobject_cast<const QAbstractSpinBox *>(w)
        && !qobject_cast<const QComboBox *>(w) && !qobject_cast<const QTextEdit *>(w)
        && !qobject_cast<const QPlainTextEdit *>(w))
        return false;
    for (const QWidget *p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (qobject_cast<const QAbstractSpinBox *>(p) || qobject_cast<const QComboBox *>(p))
            return false;
    return true;
}

// The window a message box is shown over: the program's active window when it belongs to the
// same main window as the box's owner, otherwise the owner's window.
QWidget *Ventana_Tras_Mensaje(QWidget *caja)
{
    QWidget *propia = caja->parentWidget() ? caja->parentWidget()->window() : nullptr;
    QWidget *activa = QApplication::activeWindow();
    if (activa && activa != caja && activa->isVisible() && propia
        && Ventana_Principal(activa) == Ventana_Principal(propia))
        return activa;
    return propia;
}

// The controls of the window a message box is shown over that `tomar` takes, each as much of it
// as is seen, on the screen.
QList<QRect> Tras_Mensaje(QWidget *caja, bool (*tomar)(const QWidget *))
{
    QList<QRect> controles;
    QWidget *ventana = Ventana_Tras_Mensaje(caja);
    if (!ventana || !ventana->isVisible())
        return controles;
    for (QWidget *w : ventana->findChildren<QWidget *>()) {
        if (w->window() != ventana || !w->isVisible() || !tomar(w))
            continue;
        const QRect vista = w->visibleRegion().boundingRect();
        if (!vista.isEmpty())
            controles << vista.translated(w->mapToGlobal(QPoint(0, 0)));
    }
    return controles;
}

// `r` moved up or down the least to a place inside `area` that covers none of `cajas` and where
// none of `botones` (the box's buttons, from its top left corner) stands over one of `controles`;
// failing that, the least to a place that covers none of `cajas`; `r` itself when it is such a
// place or none exists. The nearest place stands against an edge of a box, or a button against
// the edge of a control; of two as near, the lower.
QRect Apartar(const QRect &r, const QList<QRect> &cajas, const QList<QRect> &botones, const QList<QRect> &controles,
              const QRect &area)
{
    const auto libre = [&](const QRect &sitio) {
        return area.contains(sitio)
               && std::none_of(cajas.begin(), cajas.end(), [&](const QRect &c) { return c.intersects(sitio); });
    };
    const auto suelto = [&](const QRect &sitio) {
        return std::none_of(botones.begin(), botones.end(), [&](const QRect &b) {
            const QRect boton = b.translated(sitio.topLeft());
            return std::any_of(controles.begin(), controles.end(), [&](const QRect &c) { return c.intersects(boton); });
        });
    };
    QList<int> arribas{r.top()};
    for (const QRect &c : cajas)
        arribas << c.top() - r.height() << c.bottom() + 1;
    for (const QRect &c : controles)
        for (const QRect &b : botones)
            arribas << c.top() - 1 - b.bottom() << c.bottom() + 1 - b.top();
    const auto cerca = [&r](const QRect &a, const QRect &b) {
        const int da = qAbs(a.top() - r.top()), db = qAbs(b.top() - r.top());
        return da < db || (da == db && a.top() > b.top());
    };
    std::optional<QRect> mejor, sinCajas;
    for (const int arriba : std::as_const(arribas)) {
        const QRect sitio = r.translated(0, arriba - r.top());
        if (!libre(sitio))
            continue;
        if (!sinCajas || cerca(sitio, *sinCajas))
            sinCajas = sitio;
        if (suelto(sitio) && (!mejor || cerca(sitio, *mejor)))
            mejor = sitio;
    }
    return mejor ? *mejor : sinCajas.value_or(r);
}

} // namespace

bool Es_Pulsable(const QWidget *w)
{
    if (!w->isEnabled())
        return false;
    if (Botones::Boton_De_Etiqueta(w))
        return true; // enabled as its button is
    if (Es_Caja_De_Entrada(w))
        return true;
    if (!qobject_cast<const QAbstractButton *>(w) && !qobject_cast<const QTabBar *>(w)
        && !qobject_cast<const QAbstractItemView *>(w))
        return false;
    for (const QWidget *p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (qobject_cast<const QAbstractItemView *>(p) || qobject_cast<const QAbstractSpinBox *>(p)
            || qobject_cast<const QComboBox *>(p))
            return false;
    return true;
}

QList<QRect> Cajas_Tras_Mensaje(QWidget *caja)
{
    return Tras_Mensaje(caja, Es_Caja_De_Entrada);
}

QList<QRect> Pulsables_Tras_Mensaje(QWidget *caja)
{
    return Tras_Mensaje(caja, Es_Pulsable);
}

QList<QRect> Botones_De_Mensaje(QWidget *caja)
{
    const QMargins marco = Marco(caja);
    QList<QRect> botones;
    for (QAbstractButton *b : caja->findChildren<QAbstractButton *>())
        if (b->isVisibleTo(caja))
            botones << QRect(b->mapTo(caja, QPoint(marco.left(), marco.top())), b->size());
    return botones;
}

void Colocar_Mensaje(QWidget *caja)
{
    const QRect area = Area_Principal(caja->parentWidget());
    const QMargins marco = Marco(caja);
    QRect r = caja->geometry().marginsAdded(marco);
    r.moveCenter((area.isEmpty() ? areaDe(caja) : area).center());
    if (!area.isEmpty())
        r = Apartar(Dentro(r, areaDe(caja->parentWidget())), Cajas_Tras_Mensaje(caja), Botones_De_Mensaje(caja),
                    Pulsables_Tras_Mensaje(caja), area);
    // The position given to a window that was never made is that of its frame. A window made is
    // placed by its frame as far as the system has told it (nothing, before a window manager
    // framed it): the rest of the frame is added to the window's own position.
    if (!caja->testAttribute(Qt::WA_WState_Created)) {
        caja->move(r.topLeft());
        return;
    }
    const QPoint conocido = caja->geometry().topLeft() - caja->frameGeometry().topLeft();
    caja->move(r.topLeft() + QPoint(marco.left(), marco.top()) - conocido);
}

std::unique_ptr<AppRegistry> Registrar_Titulo(const QString &titulo)
{
    auto registro = std::make_unique<AppRegistry>();
    if (!registro->registrar(titulo))
        return nullptr;
    return registro;
}

AppRegistry *Atender_Activacion(std::unique_ptr<AppRegistry> registro, QWidget *ventana)
{
    AppRegistry *r = registro.release();
    r->setParent(ventana);
    QObject::connect(r, &AppRegistry::activacionPedida, ventana, [ventana] { Mostrar_Al_Frente(ventana); });
    return r;
}

void Mostrar_Al_Frente(QWidget *ventana)
{
    ventana->showMaximized();
    ventana->raise();
    ventana->activateWindow();
}

void Escape_Pulsa(QWidget *zona, QAbstractButton *boton)
{
    new EscapePulsa(zona, boton);
}

void Quitar_Cerrar(QWidget *ventana)
{
    const bool visible = ventana->isVisible();
    // A customised title bar keeps only the buttons named: title, menu and minimise, and maximise
    // only while the window can change its size. Qt asks the window manager for the same (on X11,
    // its Motif hints: no close, no maximise function).
    Qt::WindowFlags f = (ventana->windowFlags() & ~Qt::WindowType_Mask) | Qt::Window | Qt::CustomizeWindowHint
                        | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint;
    f &= ~(Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
    if (ventana->minimumSize() != ventana->maximumSize())
        f |= Qt::WindowMaximizeButtonHint & ventana->windowFlags();
    if (f != ventana->windowFlags())
        ventana->setWindowFlags(f);
    const QObjectList hijos = ventana->children();
    if (std::none_of(hijos.begin(), hijos.end(), [](QObject *o) { return dynamic_cast<SinCerrar *>(o); }))
        ventana->installEventFilter(new SinCerrar(ventana));
    if (visible && !ventana->isVisible()) // changing the window's buttons hides it
        ventana->show();
}

} // namespace Ventanas

RelojArena::RelojArena()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

RelojArena::~RelojArena()
{
    QApplication::restoreOverrideCursor();
}
