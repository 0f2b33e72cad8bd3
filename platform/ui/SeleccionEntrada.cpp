// The whole text of a box selected as the focus enters it, and kept so through the click that
// entered it.
#include "platform/ui/Campos.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QFocusEvent>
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

bool esCaja(QWidget *w)
{
    return qobject_cast<QLineEdit *>(w) || qobject_cast<QPlainTextEdit *>(w) || qobject_cast<QTextEdit *>(w);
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
bool todoSeleccionado(QWidget *w)
{
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return !e->text().isEmpty() && e->selectedText() == e->text();
    QTextCursor c;
    if (auto *p = qobject_cast<QPlainTextEdit *>(w))
        c = p->textCursor();
    else if (auto *t = qobject_cast<QTextEdit *>(w))
        c = t->textCursor();
    else
        return false;
    return c.hasSelection() && c.selectionStart() == 0 && c.selectionEnd() == c.document()->characterCount() - 1;
}

// Qt gives a box the focus for a mouse press before it hands it the press, which would then put
// the caret where the pointer landed and drop the selection made as the focus arrived. The first
// press into the box after it was entered, however it was, leaves the selection whole. The focus
// back from another window or a menu is no entry: the box is as it was left.
class SeleccionEntrada : public QObject {
public:
    explicit SeleccionEntrada(QWidget *caja) : QObject(caja), m_caja(caja)
    {
        caja->installEventFilter(this);
        // A box of several lines gets its mouse events through its viewport.
        if (auto *a = qobject_cast<QAbstractScrollArea *>(caja))
            a->viewport()->installEventFilter(this);
    }

    void anadir(std::function<void()> preparar)
    {
        if (preparar)
            m_preparar.push_back(std::move(preparar));
    }

    // The focus leaves the box (told before any filter of the box may write its text again).
    void salir(Qt::FocusReason razon)
    {
        m_fuera = Otra_Ventana(razon);
        if (m_fuera)
            m_dejada = marca(m_caja);
        else
            m_entrada = false;
        m_boton = Qt::NoButton;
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
        case QEvent::KeyPress:
            // A key reached the box: what follows is editing, and a click places the caret.
            if (o == m_caja)
                m_entrada = false;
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
        // too, where something rewrote the same text meanwhile.
        const bool vuelta = m_fuera && Otra_Ventana(razon);
        m_fuera = false;
        if (vuelta) {
            const Marca ahora = marca(m_caja);
            if (ahora.texto == m_dejada.texto && (ahora.ancla != m_dejada.ancla || ahora.cursor != m_dejada.cursor))
                poner(m_caja, m_dejada);
            return;
        }
        for (const auto &preparar : m_preparar)
            preparar();
        seleccionarTexto(m_caja);
        m_entrada = true;
    }

    // The first press of the left or middle button since the box was entered (the one that gave
    // it the focus, or the first into a box entered otherwise), its text still selected whole: it
    // places no caret. The right button's goes on, to the box's menu, which selects nothing.
    bool pulsar(QMouseEvent *m)
    {
        if (m->button() == Qt::RightButton)
            return false;
        if (!std::exchange(m_entrada, false) || !todoSeleccionado(m_caja))
            return false;
        m_boton = m->button();
        m->accept();
        return true;
    }

    // The release of that press: the left one is over; the middle one goes on to paste, over the
    // selection, where the system has a text selected elsewhere.
    bool soltar(QMouseEvent *m)
    {
        if (m_boton == Qt::NoButton || m->button() != m_boton)
            return false;
        m_boton = Qt::NoButton;
        if (m->button() == Qt::MiddleButton)
            return false;
        m->accept();
        return true;
    }

    QWidget *m_caja;
    std::vector<std::function<void()>> m_preparar;
    bool m_fuera = false;   // the focus went to another window or a menu from this box
    Marca m_dejada;         // the box as the focus went there
    bool m_entrada = false; // entered, and neither clicked nor typed into since
    Qt::MouseButton m_boton = Qt::NoButton; // the button of the press kept off the box, while held
};

SeleccionEntrada *seleccionDe(QObject *caja)
{
    for (QObject *hijo : caja->children())
        if (auto *s = dynamic_cast<SeleccionEntrada *>(hijo))
            return s;
    return nullptr;
}

// Tells a box that selects on entry that the focus leaves it before the box's own filters see it:
// one of them may write its text again (a count shown as its value), which puts the caret at the
// end, even as the focus only goes to another window or a menu.
class Salidas : public QObject {
public:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::FocusOut && o->isWidgetType())
            if (SeleccionEntrada *s = seleccionDe(o))
                s->salir(static_cast<QFocusEvent *>(e)->reason());
        return false;
    }
};

} // namespace

void Seleccionar_Al_Entrar(QWidget *caja, std::function<void()> preparar)
{
    if (!esCaja(caja))
        return;
    static QPointer<Salidas> salidas;
    if (!salidas) {
        salidas = new Salidas;
        salidas->setParent(qApp);
        qApp->installEventFilter(salidas);
    }
    SeleccionEntrada *s = seleccionDe(caja);
    if (!s)
        s = new SeleccionEntrada(caja);
    s->anadir(std::move(preparar));
}

} // namespace Campos
