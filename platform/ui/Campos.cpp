#include "platform/ui/Campos.h"
#include "platform/ui/Foco.h"
#include "platform/base/Caracteres.h"
#include "platform/base/Teclas.h"
#include "platform/base/Numeros.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QValidator>

#include <optional>

namespace Campos {

namespace {

// The beeps counted while a test seam lives; -1 without one.
int &pitidos()
{
    static int n = -1;
    return n;
}

// The focus colour while the box has the focus, a locked one too; its own colours back when it is
// left.
class Resaltado : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject *o, QEvent *e) override
    {
        auto *w = static_cast<QWidget *>(o);
        if (e->type() == QEvent::FocusIn) {
            if (!m_guardada) {
                m_paleta = w->palette();
                m_relleno = w->autoFillBackground();
                m_guardada = true;
            }
            Colorear(w, kColorFoco);
        } else if (e->type() == QEvent::FocusOut && m_guardada) {
            w->setPalette(m_paleta);
            w->setAutoFillBackground(m_relleno);
            m_guardada = false;
        }
        return false;
    }

private:
    bool m_guardada = false;
    bool m_relleno = false;
    QPalette m_paleta;
};

QString textoFueraDeSeleccion(QWidget *w)
{
    if (auto *e = qobject_cast<QLineEdit *>(w)) {
        QString t = e->text();
        if (e->hasSelectedText())
            t.remove(e->selectionStart(), e->selectedText().size());
        return t;
    }
    if (auto *p = qobject_cast<QPlainTextEdit *>(w)) {
        QTextCursor c = p->textCursor();
        QString t = p->toPlainText();
        return t.remove(c.selectionStart(), c.selectionEnd() - c.selectionStart());
    }
    if (auto *t = qobject_cast<QTextEdit *>(w)) {
        QTextCursor c = t->textCursor();
        QString s = t->toPlainText();
        return s.remove(c.selectionStart(), c.selectionEnd() - c.selectionStart());
    }
    return {};
}

void insertar(QWidget *w, const QString &texto)
{
    if (auto *e = qobject_cast<QLineEdit *>(w))
        e->insert(texto);
    else if (auto *p = qobject_cast<QPlainTextEdit *>(w))
        p->insertPlainText(texto);
    else if (auto *t = qobject_cast<QTextEdit *>(w))
        t->insertPlainText(texto);
}

bool soloLectura(QWidget *w)
{
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return e->isReadOnly();
    if (auto *p = qobject_cast<QPlainTextEdit *>(w))
        return p->isReadOnly();
    if (auto *t = qobject_cast<QTextEdit *>(w))
        return t->isReadOnly();
    return true;
}

QMenu *menuEstandar(QWidget *w)
{
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return e->createStandardContextMenu();
    if (auto *p = qobject_cast<QPlainTextEdit *>(w))
        return p->createStandardContextMenu();
    if (auto *t = qobject_cast<QTextEdit *>(w))
        return t->createStandardContextMenu();
    return nullptr;
}

// An item of a box's standard menu: named so in a box of several lines; in a box of one line
// known by its text (Qt's own, which the program's language translates), then named after it.
QAction *accionMenu(QMenu *menu, const QString &nombre, const char *textoQt)
{
    if (auto *a = menu->findChild<QAction *>(nombre))
        return a;
    const QString texto = QCoreApplication::translate("QLineEdit", textoQt);
    for (QAction *a : menu->actions()) {
        if (a->text().section(u'\t', 0, 0) == texto) {
            a->setObjectName(nombre);
            return a;
        }
    }
    return nullptr;
}

QAction *accionPegar(QMenu *menu)
{
    return accionMenu(menu, QStringLiteral("edit-paste"), "&Paste");
}

// The box's own helper of that class (these helpers carry no meta-object of their own).
template <class T>
T *ayudante(QWidget *w)
{
    for (QObject *hijo : w->children())
        if (auto *a = dynamic_cast<T *>(hijo))
            return a;
    return nullptr;
}

// Select all of a box that is one part of a field: what it does instead, by the keys and the menu.
class SeleccionPropia : public QObject {
public:
    SeleccionPropia(QWidget *w, std::function<void()> seleccionar, std::function<bool()> disponible)
        : QObject(w), m_seleccionar(std::move(seleccionar)), m_disponible(std::move(disponible))
    {
        w->installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() != QEvent::KeyPress || !static_cast<QKeyEvent *>(e)->matches(QKeySequence::SelectAll))
            return false;
        m_seleccionar();
        return true;
    }

    // The menu's item runs it once the menu has closed and the focus is back in the box.
    void adaptar(QMenu *menu) const
    {
        QAction *a = accionMenu(menu, QStringLiteral("select-all"), "Select All");
        if (!a)
            return;
        a->disconnect();
        a->setEnabled(m_disponible());
        connect(a, &QAction::triggered, parent(), m_seleccionar, Qt::QueuedConnection);
    }

private:
    std::function<void()> m_seleccionar;
    std::function<bool()> m_disponible;
};

int longitudTexto(QWidget *w)
{
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return int(e->text().size());
    if (auto *p = qobject_cast<QPlainTextEdit *>(w))
        return int(p->toPlainText().size());
    if (auto *t = qobject_cast<QTextEdit *>(w))
        return int(t->toPlainText().size());
    return 0;
}

// The text of the test seam that stands for the system's selection; none while no seam lives.
std::optional<QString> &seleccionPrueba()
{
    static std::optional<QString> texto;
    return texto;
}

// The text a paste brings: the clipboard's (or the system's selection), without the line end that
// a copied line or cell carries when the box holds a single line.
QString textoPegado(QWidget *w, QClipboard::Mode modo)
{
    QString t = modo == QClipboard::Selection && seleccionPrueba() ? *seleccionPrueba()
                                                                     : QGuiApplication::clipboard()->text(modo);
    if (qobject_cast<QLineEdit *>(w)) {
        if (t.endsWith(u'\n'))
            t.chop(1);
        if (t.endsWith(u'\r'))
            t.chop(1);
    }
    return t;
}

// Whether the box itself takes a text whole: no character it refuses, and in a single-line box
// within its maximum length and what its validator allows.
bool cabeEntero(QWidget *w, const QString &texto)
{
    auto *e = qobject_cast<QLineEdit *>(w);
    for (QChar c : texto) {
        if (Caracter_De_Control(c, !e))
            return false;
    }
    if (!e)
        return true;
    QString resultado = e->text();
    const int desde = e->hasSelectedText() ? e->selectionStart() : e->cursorPosition();
    resultado.replace(desde, e->hasSelectedText() ? e->selectedText().size() : 0, texto);
    if (resultado.size() > e->maxLength())
        return false;
    int cursor = desde + int(texto.size());
    return !e->validator() || e->validator()->validate(resultado, cursor) != QValidator::Invalid;
}

// The ways of pasting a filter refuses besides what its filter drops.
enum class Rechaza {
    Nada,
    Todo,   // every paste (Sin_Pegar)
    Teclas, // the paste keys' (Sin_Pegar_Con_Teclas)
};

void pegarEn(QWidget *caja, QClipboard::Mode modo, bool conTeclas);

class FiltroTeclas : public QObject {
public:
    FiltroTeclas(QWidget *w, Filtro f, int longitud, bool reemplazar, Rechaza rechaza = Rechaza::Nada)
        : QObject(w), m_caja(w), m_filtro(f), m_longitud(longitud), m_reemplazar(reemplazar), m_rechaza(rechaza)
    {
        w->installEventFilter(this);
        // A box of several lines gets its mouse and menu events through its viewport.
        if (auto *a = qobject_cast<QAbstractScrollArea *>(w))
            a->viewport()->installEventFilter(this);
    }

    // A box at its length takes nothing more, its selection counted as text unless what comes
    // replaces it.
    bool lleno(QWidget *w) const
    {
        if (m_longitud <= 0)
            return false;
        // Limited in length only, a box takes a character over its selection, as a box's
        // maximum length does.
        const bool reemplaza = m_reemplazar || m_filtro == Filtro::Cualquiera;
        const int n = reemplaza ? int(textoFueraDeSeleccion(w).size()) : longitudTexto(w);
        return n >= m_longitud;
    }

    // Whether this filter lets a pasted text in as it stands; `texto` becomes what the box shows
    // of it (upper-cased where the box upper-cases what is typed). A text it would drop a
    // character of, or cut to its length, is not let in; nor a paste of a way it refuses
    // (`conTeclas`: by the paste keys).
    bool admite(QWidget *w, QString &texto, bool conTeclas) const
    {
        if (m_rechaza == Rechaza::Todo || (m_rechaza == Rechaza::Teclas && conTeclas))
            return false;
        const QString fuera = textoFueraDeSeleccion(w);
        bool rechazado = false;
        const QString t = Filtrar_Texto(m_filtro, texto, fuera, &rechazado);
        if (rechazado)
            return false;
        if (m_longitud > 0 && !t.isEmpty() && (lleno(w) || fuera.size() + t.size() > m_longitud))
            return false;
        texto = t;
        return true;
    }

    // False when a filter of the box refuses every paste (Sin_Pegar), or with `conTeclas` the
    // paste keys' (Sin_Pegar_Con_Teclas too).
    static bool tomaPegado(QWidget *w, bool conTeclas = false)
    {
        for (QObject *hijo : w->children()) {
            auto *f = dynamic_cast<FiltroTeclas *>(hijo);
            if (f && (f->m_rechaza == Rechaza::Todo || (conTeclas && f->m_rechaza == Rechaza::Teclas)))
                return false;
        }
        return true;
    }

    void pegar(QClipboard::Mode modo, bool conTeclas = false) const { pegarEn(m_caja, modo, conTeclas); }

    bool eventFilter(QObject *o, QEvent *e) override
    {
        QWidget *w = m_caja;
        if (e->type() == QEvent::ContextMenu) {
            // The menu's paste takes the same way as the keys'.
            if (soloLectura(w) || w->contextMenuPolicy() != Qt::DefaultContextMenu)
                return false;
            QMenu *menu = menuEstandar(w);
            if (!menu)
                return false;
            if (QAction *pegarAccion = accionPegar(menu)) {
                pegarAccion->disconnect();
                // A box that takes no paste offers none; one that takes none by the keys shows
                // no key beside it.
                if (tomaPegado(w))
                    connect(pegarAccion, &QAction::triggered, w, [this] { pegar(QClipboard::Clipboard); });
                else
                    pegarAccion->setEnabled(false);
                if (!tomaPegado(w, true))
                    pegarAccion->setText(pegarAccion->text().section(u'\t', 0, 0));
            }
            if (auto *s = ayudante<SeleccionPropia>(w))
                s->adaptar(menu);
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->popup(static_cast<QContextMenuEvent *>(e)->globalPos());
            return true;
        }
        if (e->type() == QEvent::MouseButtonRelease) {
            // The middle button pastes the text selected elsewhere, where the system has one.
            auto *m = static_cast<QMouseEvent *>(e);
            if (m->button() != Qt::MiddleButton || !Hay_Seleccion_Del_Sistema() || soloLectura(w))
                return false;
            if (auto *p = qobject_cast<QPlainTextEdit *>(w))
                p->setTextCursor(p->cursorForPosition(m->position().toPoint()));
            else if (auto *t = qobject_cast<QTextEdit *>(w))
                t->setTextCursor(t->cursorForPosition(m->position().toPoint()));
            pegar(QClipboard::Selection);
            return true;
        }
        if (e->type() != QEvent::KeyPress || o != w)
            return false;
        auto *k = static_cast<QKeyEvent *>(e);
        if (k->matches(QKeySequence::Paste)) {
            pegar(QClipboard::Clipboard, true);
            return true;
        }
        QString texto = k->text();
        if (texto.isEmpty() || !texto.at(0).isPrint() || (k->modifiers() & Qt::ControlModifier))
            return false;
        if (m_filtro == Filtro::Importe && texto == QStringLiteral(".")
            && (k->modifiers() & Qt::KeypadModifier))
            texto = QStringLiteral(",");
        if (lleno(w)) {
            Pitar();
            return true;
        }
        bool rechazado = false;
        const QString t = Filtrar_Texto(m_filtro, texto, textoFueraDeSeleccion(w), &rechazado);
        if (rechazado) {
            Pitar();
            return true;
        }
        if (t == k->text())
            return false;
        if (!soloLectura(w))
            insertar(w, t);
        return true;
    }

private:
    QWidget *m_caja;
    Filtro m_filtro;
    int m_longitud;
    bool m_reemplazar;
    Rechaza m_rechaza;
};

class Dejar : public QObject {
public:
    Dejar(QWidget *w, std::function<void()> dejar) : QObject(w), m_dejar(std::move(dejar)) {}
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::FocusOut && !Otra_Ventana(static_cast<QFocusEvent *>(e)->reason()))
            m_dejar();
        return false;
    }

private:
    std::function<void()> m_dejar;
};

class EnterTab : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent *>(e)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        Siguiente_Control(static_cast<QWidget *>(o));
        return true;
    }
};

} // namespace

void Pitar()
{
    if (pitidos() >= 0)
        ++pitidos();
    else
        QApplication::beep();
}

SeleccionPrueba::SeleccionPrueba()
{
    seleccionPrueba() = QString();
}

SeleccionPrueba::~SeleccionPrueba()
{
    seleccionPrueba().reset();
}

bool SeleccionPrueba::Activa()
{
    return seleccionPrueba().has_value();
}

void SeleccionPrueba::Seleccionar(const QString &texto)
{
    if (seleccionPrueba())
        seleccionPrueba() = texto;
}

bool Hay_Seleccion_Del_Sistema()
{
    return SeleccionPrueba::Activa() || QGuiApplication::clipboard()->supportsSelection();
}

PitidosPrueba::PitidosPrueba()
{
    pitidos() = 0;
}

PitidosPrueba::~PitidosPrueba()
{
    pitidos() = -1;
}

int PitidosPrueba::cuenta() const
{
    return pitidos();
}

namespace {

void pegarEn(QWidget *caja, QClipboard::Mode modo, bool conTeclas)
{
    // Taken whole or refused whole with a beep: every key filter of the box and the box itself
    // must take it as it stands, so that a paste never becomes another value.
    if (soloLectura(caja)) // a locked box, or no text box
        return;
    QString t = textoPegado(caja, modo);
    for (QObject *hijo : caja->children()) {
        auto *f = dynamic_cast<FiltroTeclas *>(hijo);
        if (f && !f->admite(caja, t, conTeclas)) {
            Pitar();
            return;
        }
    }
    if (!cabeEntero(caja, t)) {
        Pitar();
        return;
    }
    insertar(caja, t);
}

} // namespace

void Pegar(QWidget *caja, bool seleccionDelSistema)
{
    pegarEn(caja, seleccionDelSistema ? QClipboard::Selection : QClipboard::Clipboard, false);
}

void Bloquear(QLineEdit *caja, bool bloqueada)
{
    caja->setReadOnly(bloqueada);
    // Reached by a click, and off the Tab order while it is locked.
    Foco::Sin_Tab_Si_Solo_Lectura(caja);
}

void Resaltar(QWidget *caja, bool seleccionar)
{
    caja->installEventFilter(new Resaltado(caja));
    if (seleccionar)
        Seleccionar_Al_Entrar(caja);
}

QString Filtrar_Texto(Filtro filtro, const QString &texto, const QString &actual, bool *rechazado)
{
    QString r;
    bool fuera = false;
    bool coma = actual.contains(u',');
    for (QChar c : texto) {
        switch (filtro) {
        case Filtro::Cualquiera:
            r += c;
            break;
        case Filtro::Mayusculas:
            r += Teclas::Mayusculas_Tecla(c);
            break;
        case Filtro::MayusculasLetras:
            r += Teclas::Mayusculas_Letra(c);
            break;
        case Filtro::Digitos:
            if (c >= u'0' && c <= u'9')
                r += c;
            else
                fuera = true;
            break;
        case Filtro::Importe:
            if (c >= u'0' && c <= u'9') {
                r += c;
            } else if (c == u',' && !coma) {
                r += c;
                coma = true;
            } else {
                fuera = true;
            }
            break;
        }
    }
    if (rechazado)
        *rechazado = fuera;
    return r;
}

void Filtrar(QWidget *caja, Filtro filtro, int longitud, bool reemplazarSeleccion)
{
    // A drop would put in text the filter never saw.
    caja->setAcceptDrops(false);
    if (auto *a = qobject_cast<QAbstractScrollArea *>(caja))
        a->viewport()->setAcceptDrops(false);
    new FiltroTeclas(caja, filtro, longitud, reemplazarSeleccion);
}

void Sin_Pegar(QWidget *caja)
{
    new FiltroTeclas(caja, Filtro::Cualquiera, 0, false, Rechaza::Todo);
}

void Sin_Pegar_Con_Teclas(QWidget *caja)
{
    new FiltroTeclas(caja, Filtro::Cualquiera, 0, false, Rechaza::Teclas);
}

void Seleccionar_Todo(QWidget *caja, std::function<void()> seleccionar, std::function<bool()> disponible)
{
    // The box's menu is the filters' own, which gives the item its place.
    if (!ayudante<FiltroTeclas>(caja))
        new FiltroTeclas(caja, Filtro::Cualquiera, 0, false);
    new SeleccionPropia(caja, std::move(seleccionar), std::move(disponible));
}

QString Texto_Importe(const QString &texto, bool agrupar)
{
    if (texto.trimmed().isEmpty())
        return agrupar ? Numeros::Formato_Importe(0) : QStringLiteral("0,00");
    if (!Numeros::Es_Numerico(texto))
        return texto;
    const QString r = Numeros::Formato_Importe(Numeros::Leer_Numero(texto));
    return agrupar ? r : QString(r).remove(u'.');
}

bool Otra_Ventana(Qt::FocusReason razon)
{
    return razon == Qt::ActiveWindowFocusReason || razon == Qt::PopupFocusReason;
}

void Al_Dejar(QWidget *caja, std::function<void()> dejar)
{
    caja->installEventFilter(new Dejar(caja, std::move(dejar)));
}

void Caja_Importe(QWidget *caja, bool agrupar)
{
    auto *c = qobject_cast<QLineEdit *>(caja);
    if (!c)
        return;
    Al_Dejar(c, [c, agrupar] { c->setText(Texto_Importe(c->text(), agrupar)); });
    Seleccionar_Al_Entrar(c, [c] { c->setText(QString(c->text()).remove(u'.')); });
}

bool Caracter_De_Control(QChar c, bool variasLineas)
{
    // A tab has its place only in a text of several lines: in a box of one line it shows as a
    // blank and would be stored, and printed, as no blank at all.
    const char16_t u = c.unicode();
    if (variasLineas && (u == u'\t' || u == u'\n' || u == u'\r' || u == QChar::ParagraphSeparator))
        return false;
    return u < 0x20 || Caracteres::No_Caracter(u);
}

namespace {

bool limpiar(QString &texto, bool variasLineas)
{
    const qsizetype antes = texto.size();
    texto.removeIf([variasLineas](QChar c) { return Caracter_De_Control(c, variasLineas); });
    return texto.size() != antes;
}

// Removes the refused characters of a document (the texts of a box are short).
void limpiarDocumento(QTextDocument *documento)
{
    bool quitado = false;
    QTextCursor cursor(documento);
    const QString texto = documento->toPlainText(); // one character for each position
    for (int i = int(texto.size()) - 1; i >= 0; --i) {
        if (!Caracter_De_Control(texto.at(i), true))
            continue;
        cursor.setPosition(i);
        cursor.setPosition(i + 1, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        quitado = true;
    }
    if (quitado)
        Pitar();
}

} // namespace

void Sin_Caracteres_De_Control(QWidget *caja)
{
    if (caja->property("qxSinControles").toBool())
        return;
    if (auto *linea = qobject_cast<QLineEdit *>(caja)) {
        QObject::connect(linea, &QLineEdit::textEdited, linea, [linea](const QString &texto) {
            QString limpio = texto;
            if (!limpiar(limpio, false))
                return;
            const int cursor = linea->cursorPosition() - int(texto.size() - limpio.size());
            linea->setText(limpio);
            linea->setCursorPosition(std::max(cursor, 0));
            Pitar();
        });
    } else if (qobject_cast<QPlainTextEdit *>(caja) || qobject_cast<QTextEdit *>(caja)) {
        // After the change that brought them, which the document does not let be changed while
        // it tells of it.
        auto *plano = qobject_cast<QPlainTextEdit *>(caja);
        QTextDocument *d = plano ? plano->document() : qobject_cast<QTextEdit *>(caja)->document();
        QObject::connect(d, &QTextDocument::contentsChange, caja, [d](int, int, int anadidos) {
            if (anadidos > 0)
                QMetaObject::invokeMethod(d, [d] { limpiarDocumento(d); }, Qt::QueuedConnection);
        });
    } else {
        return;
    }
    // A paste with a character the box refuses, or one its maximum length would cut, is refused
    // whole, as in every filtered box.
    new FiltroTeclas(caja, Filtro::Cualquiera, 0, false);
    caja->setProperty("qxSinControles", true);
}

void Enter_Como_Tab(QWidget *caja)
{
    caja->installEventFilter(new EnterTab(caja));
}

void Siguiente_Control(QWidget *desde)
{
    // From a box off the Tab order (a locked one), where Tab goes from it.
    if (QWidget *vecina = Foco::Vecina(desde, true)) {
        vecina->setFocus(Qt::TabFocusReason);
        return;
    }
    QWidget *ventana = desde->window();
    QWidget *w = desde->nextInFocusChain();
    while (w && w != desde) {
        if (w->window() == ventana && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled()
            && w->isVisibleTo(ventana) && !w->focusProxy()) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
        w = w->nextInFocusChain();
    }
}

void Colorear(QWidget *caja, const QColor &fondo)
{
    QPalette p = caja->palette();
    p.setColor(QPalette::Base, fondo);
    if (qobject_cast<QComboBox *>(caja))
        p.setColor(QPalette::Button, fondo); // a drop-down list draws its face with it
    caja->setPalette(p);
}

} // namespace Campos
