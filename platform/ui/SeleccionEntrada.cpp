// The whole text of a box selected as the focus enters it, kept so through the click that
// entered it, and again whenever the program writes into the box while it is as it was entered.
#include "platform/ui/Campos.h"
#include "platform/base/Teclas.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QTextCursor>
#include <QTextDocument>

#include <utility>
#include <vector>

namespace Campos {

namespace {

bool esCaja(const QObject *o)
{
    return qobject_cast<const QLineEdit *>(o) || qobject_cast<const QPlainTextEdit *>(o)
           || qobject_cast<const QTextEdit *>(o);
}

// The box an event of `o` is for: the box itself, or the box whose viewport `o` is (a box of
// several lines gets its mouse, menu and drop events through its viewport).
QWidget *cajaDe(QObject *o)
{
    if (!o || !o->isWidgetType())
        return nullptr;
    auto *w = static_cast<QWidget *>(o);
    if (esCaja(w))
        return w;
    auto *area = qobject_cast<QAbstractScrollArea *>(w->parentWidget());
    return area && area->viewport() == w && esCaja(area) ? area : nullptr;
}

void seleccionarTexto(QWidget *w)
{
    if (auto *e = qobject_cast<QLineEdit *>(w))
        e->selectAll();
    else if (auto *p = qobject_cast<QPlainTextEdit *>(w))
        p->selectAll();
    else if (auto *t = qobject_cast<QTextEdit *>(w))
        t->selectAll();
}

// Where a box's caret and selection stand: the text, the anchor and the caret.
struct Marca {
    QString texto;
    int ancla = 0;
    int cursor = 0;
};

Marca marca(QWidget *w)
{
    if (auto *e = qobject_cast<QLineEdit *>(w)) {
        const int cursor = e->cursorPosition();
        const int ancla = !e->hasSelectedText()      ? cursor
                          : e->selectionStart() == cursor ? e->selectionEnd()
                                                           : e->selectionStart();
        return {e->text(), ancla, cursor};
    }
    QTextCursor c;
    if (auto *p = qobject_cast<QPlainTextEdit *>(w))
        c = p->textCursor();
    else if (auto *t = qobject_cast<QTextEdit *>(w))
        c = t->textCursor();
    return {c.document() ? c.document()->toPlainText() : QString(), c.anchor(), c.position()};
}

void poner(QWidget *w, const Marca &m)
{
    if (auto *e = qobject_cast<QLineEdit *>(w)) {
        e->setCursorPosition(m.ancla);
        e->cursorForward(true, m.cursor - m.ancla);
        return;
    }
    auto colocar = [&m](QTextCursor c) {
        c.setPosition(m.ancla);
        c.setPosition(m.cursor, QTextCursor::KeepAnchor);
        return c;
    };
    if (auto *p = qobject_cast<QPlainTextEdit *>(w))
        p->setTextCursor(colocar(p->textCursor()));
    else if (auto *t = qobject_cast<QTextEdit *>(w))
        t->setTextCursor(colocar(t->textCursor()));
}

// Whether the box's whole text is selected (an empty box has nothing to keep).
bool todoSeleccionado(const QWidget *w)
{
    if (auto *e = qobject_cast<const QLineEdit *>(w))
        return !e->text().isEmpty() && e->selectedText() == e->text();
    QTextCursor c;
    if (auto *p = qobject_cast<const QPlainTextEdit *>(w))
        c = p->textCursor();
    else if (auto *t = qobject_cast<const QTextEdit *>(w))
        c = t->textCursor();
    else
        return false;
    return c.hasSelection() && c.selectionStart() == 0 && c.selectionEnd() == c.document()->characterCount() - 1;
}

// The box a key, click, menu or drop of the user is being handled for, until the event loop takes
// its next event.
QPointer<QWidget> &enMano()
{
    static QPointer<QWidget> caja;
    return caja;
}

void tomarEnMano(QWidget *caja)
{
    const bool libre = !enMano();
    enMano() = caja;
    if (libre)
        QMetaObject::invokeMethod(qApp, [] { enMano() = nullptr; }, Qt::QueuedConnection);
}

// Qt gives a box the focus for a mouse press before it hands it the press, which would then put
// the caret where the pointer landed and drop the selection made as the focus arrived. The first
// press into the box after it was entered, however it was, leaves the selection whole. The focus
// back from another window or a menu is no entry: the box is as it was left. While the box holds
// the focus as it was entered, what the program writes into it (its values loaded after the focus
// was given) leaves it as on entry again.
class SeleccionEntrada : public QObject {
public:
    explicit SeleccionEntrada(QWidget *caja) : QObject(caja), m_caja(caja)
    {
        caja->installEventFilter(this);
        if (auto *a = qobject_cast<QAbstractScrollArea *>(caja))
            a->viewport()->installEventFilter(this);
        const auto escrito = [this] { escritoPorElPrograma(); };
        if (auto *e = qobject_cast<QLineEdit *>(caja)) {
            connect(e, &QLineEdit::textChanged, this, escrito);
            // The same text written again changes nothing but the selection, which it drops.
            connect(e, &QLineEdit::selectionChanged, this, [this, escrito] {
                if (!todoSeleccionado(m_caja))
                    escrito();
            });
        } else if (auto *p = qobject_cast<QPlainTextEdit *>(caja)) {
            connect(p, &QPlainTextEdit::textChanged, this, escrito);
        } else if (auto *t = qobject_cast<QTextEdit *>(caja)) {
            connect(t, &QTextEdit::textChanged, this, escrito);
        }
    }

    void anadir(std::function<void()> preparar)
    {
        if (preparar)
            m_preparar.push_back(std::move(preparar));
    }

    // The box holds the focus as it was entered.
    bool intacta() const { return m_intacta && !m_fuera && m_caja->hasFocus(); }

    // The focus leaves the box (told before any filter of the box may write its text again).
    void salir(Qt::FocusReason razon)
    {
        m_fuera = Otra_Ventana(razon);
        if (m_fuera)
            m_dejada = marca(m_caja);
        else
            m_entrada = m_intacta = false;
        m_boton = Qt::NoButton;
    }

    // A key reached the box: what follows is editing, and a click places the caret.
    void teclear() { m_entrada = m_intacta = false; }
    // The user changes the box otherwise (its menu, a drop): what is written next is theirs.
    void tocar() { m_intacta = false; }

    // The release of the middle button whose press entered the box: the text the system has
    // selected elsewhere is pasted over the whole text, as the box's paste keys paste.
    bool soltarCentral(QMouseEvent *m)
    {
        if (m_boton != Qt::MiddleButton || m->button() != Qt::MiddleButton)
            return false;
        m_boton = Qt::NoButton;
        m_intacta = false;
        if (Hay_Seleccion_Del_Sistema())
            Pegar(m_caja, true);
        m->accept();
        return true;
    }

    bool eventFilter(QObject *o, QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::FocusIn:
            if (o == m_caja)
                entrar(static_cast<QFocusEvent *>(e)->reason());
            return false;
        case QEvent::WindowActivate:
            // The window gives the focus back where it stood: elsewhere when the program moved it
            // while the window was inactive.
            if (o == m_caja && m_fuera && m_caja->window()->focusWidget() != m_caja)
                m_fuera = false;
            return false;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            return pulsar(static_cast<QMouseEvent *>(e));
        case QEvent::MouseMove:
            if (m_boton == Qt::NoButton)
                return false;
            if (static_cast<QMouseEvent *>(e)->buttons() & m_boton)
                return true;
            m_boton = Qt::NoButton;
            return false;
        case QEvent::MouseButtonRelease:
            return soltar(static_cast<QMouseEvent *>(e));
        default:
            return false;
        }
    }

private:
    void entrar(Qt::FocusReason razon)
    {
        // Back from another window or a menu, the box is as it was left: its caret and selection
        // too, where something wrote the same text again meanwhile. A box left as it was entered
        // that the program wrote into meanwhile is as on entry again.
        const bool vuelta = m_fuera && Otra_Ventana(razon);
        m_fuera = false;
        if (vuelta) {
            const Marca ahora = marca(m_caja);
            if (ahora.texto != m_dejada.texto) {
                reponer();
            } else if (ahora.ancla != m_dejada.ancla || ahora.cursor != m_dejada.cursor) {
                m_ocupado = true;
                poner(m_caja, m_dejada);
                m_ocupado = false;
            }
            return;
        }
        m_entrada = true;
        // A box the program enters as it answers the user's key or click into another box (a
        // date's part for Home or End) is where that answer puts the caret: it is not kept as
        // entered.
        m_intacta = razon != Qt::OtherFocusReason || !enMano() || enMano() == m_caja;
        m_ocupado = true;
        preparar();
        m_ocupado = false;
    }

    void preparar()
    {
        for (const auto &p : m_preparar)
            p();
        seleccionarTexto(m_caja);
    }

    // The box changed neither by the user's hand (a key, a click, its menu, a drop: each marks it
    // first) nor by the entry itself: once the change is over, the box is as on entry again.
    void escritoPorElPrograma()
    {
        if (m_ocupado || m_pendiente || !intacta())
            return;
        m_pendiente = true;
        QMetaObject::invokeMethod(this, [this] {
            m_pendiente = false;
            reponer();
        }, Qt::QueuedConnection);
    }

    void reponer()
    {
        if (!intacta())
            return;
        m_ocupado = true;
        preparar();
        m_ocupado = false;
    }

    // The first press of the left or middle button since the box was entered (the one that gave
    // it the focus, or the first into a box entered otherwise), its text still selected whole: it
    // places no caret. The right button's goes on, to the box's menu, which selects nothing.
    bool pulsar(QMouseEvent *m)
    {
        if (m->button() != Qt::LeftButton && m->button() != Qt::MiddleButton)
            return false;
        if (!std::exchange(m_entrada, false) || !todoSeleccionado(m_caja)) {
            m_intacta = false;
            return false;
        }
        m_boton = m->button();
        m->accept();
        return true;
    }

    // The release of that press of the left button (the middle one's pastes: soltarCentral).
    bool soltar(QMouseEvent *m)
    {
        if (m_boton != Qt::LeftButton || m->button() != Qt::LeftButton)
            return false;
        m_boton = Qt::NoButton;
        m->accept();
        return true;
    }

    QWidget *m_caja;
    std::vector<std::function<void()>> m_preparar;
    bool m_fuera = false;     // the focus went to another window or a menu from this box
    Marca m_dejada;           // the box as the focus went there
    bool m_entrada = false;   // entered, and neither clicked nor typed into since
    bool m_intacta = false;   // entered, and nothing typed, clicked, pasted or dropped into since
    bool m_ocupado = false;   // the entry itself is writing the box
    bool m_pendiente = false; // a write of the program waits to be answered
    Qt::MouseButton m_boton = Qt::NoButton; // the button of the press kept off the box, while held
};

SeleccionEntrada *seleccionDe(const QObject *caja)
{
    if (!caja)
        return nullptr;
    for (QObject *hijo : caja->children())
        if (auto *s = dynamic_cast<SeleccionEntrada *>(hijo))
            return s;
    return nullptr;
}

// Sees what reaches a box that selects on entry before the box's own filters do, whichever was
// installed first: the focus leaving it (one of its filters may write its text again, which puts
// the caret at the end, even as the focus only goes to another window or a menu), the user's
// keys, menu and drops, and the release of a middle button whose press entered it.
class Entradas : public QObject {
public:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::FocusOut:
            if (SeleccionEntrada *s = seleccionDe(o))
                s->salir(static_cast<QFocusEvent *>(e)->reason());
            return false;
        case QEvent::MouseButtonRelease:
            if (SeleccionEntrada *s = seleccionDe(cajaDe(o)))
                return s->soltarCentral(static_cast<QMouseEvent *>(e));
            return false;
        case QEvent::KeyPress:
        case QEvent::InputMethod:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::ContextMenu:
        case QEvent::DragMove:
        case QEvent::Drop:
            break;
        default:
            return false;
        }
        QWidget *caja = cajaDe(o);
        if (!caja)
            return false;
        if (e->type() != QEvent::DragMove)
            tomarEnMano(caja);
        SeleccionEntrada *s = seleccionDe(caja);
        if (!s)
            return false;
        switch (e->type()) {
        case QEvent::KeyPress:
            // Shift, Ctrl, Alt pressed alone type nothing.
            if (!Teclas::Modificador(static_cast<QKeyEvent *>(e)->key()))
                s->teclear();
            break;
        case QEvent::InputMethod: {
            const auto *m = static_cast<QInputMethodEvent *>(e);
            if (!m->commitString().isEmpty() || !m->preeditString().isEmpty())
                s->teclear();
            break;
        }
        case QEvent::ContextMenu:
        case QEvent::DragMove:
        case QEvent::Drop:
            s->tocar();
            break;
        default:
            break; // a press: the box's own filter tells whether it keeps the selection
        }
        return false;
    }
};

} // namespace

void Seleccionar_Al_Entrar(QWidget *caja, std::function<void()> preparar)
{
    if (!esCaja(caja))
        return;
    static QPointer<Entradas> entradas;
    if (!entradas) {
        entradas = new Entradas;
        entradas->setParent(qApp);
        qApp->installEventFilter(entradas);
    }
    SeleccionEntrada *s = seleccionDe(caja);
    if (!s)
        s = new SeleccionEntrada(caja);
    s->anadir(std::move(preparar));
}

bool Como_Al_Entrar(const QWidget *caja)
{
    const SeleccionEntrada *s = seleccionDe(caja);
    return s && s->intacta();
}

} // namespace Campos
