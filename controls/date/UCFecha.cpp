#include "controls/date/UCFecha.h"
#include "platform/base/Fechas.h"
#include "platform/base/Teclas.h"
#include "platform/ui/Campos.h"
#include "platform/ui/Ventanas.h"

#include <QApplication>
#include <QDate>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

#include <utility>

namespace {

using Ventanas::Twips_A_Pixeles;

QRect rectTwips(int x, int y, int w, int h)
{
    return QRect(Twips_A_Pixeles(x), Twips_A_Pixeles(y), Twips_A_Pixeles(w), Twips_A_Pixeles(h));
}

bool soloDigitos(const QString &t)
{
    for (QChar c : t)
        if (c < u'0' || c > u'9')
            return false;
    return !t.isEmpty();
}

QString parte(const QString &t, int ancho)
{
    return soloDigitos(t) ? QString::number(t.toInt()).rightJustified(ancho, u'0') : t;
}

bool esCifra(const QString &t)
{
    return t.size() == 1 && t.at(0) >= u'0' && t.at(0) <= u'9';
}

// A line box keeps two pixels each side of its text; these boxes are too narrow to spare them,
// and get them back by margins of their own.
constexpr int kMargenInterior = 2;

// Whether `cifras` digits of the letter fit whole, with the caret after them, in a box `ancho`
// pixels wide. Digits that do not fit are shown scrolled, the first one cut.
bool cabenCifras(const QFont &letra, int cifras, int ancho)
{
    const QFontMetrics m(letra);
    int cifra = 0;
    for (char16_t d = u'0'; d <= u'9'; ++d)
        cifra = std::max(cifra, m.horizontalAdvance(QChar(d)));
    return cifras * cifra + 1 <= ancho;
}

} // namespace

UCFecha::UCFecha(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("UCFecha"));
    setFixedSize(Twips_A_Pixeles(1245), Twips_A_Pixeles(315));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Campos::kColorBloqueado);
    setPalette(p);

    // The frame holds the boxes and the two marks side by side, none over another: the places
    // of the design in twips, rounded to whole pixels that meet without overlapping.
    auto *fondo = new QFrame(this);
    fondo->setObjectName(QStringLiteral("Picture1"));
    fondo->setGeometry(rectTwips(0, 0, 1230, 295));
    fondo->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    const int arriba = Twips_A_Pixeles(30), alto = Twips_A_Pixeles(235);
    // Day, mark, month, mark, year: where each begins, and where the year ends.
    const int x[6] = {Twips_A_Pixeles(30), Twips_A_Pixeles(300), Twips_A_Pixeles(375),
                      Twips_A_Pixeles(615), Twips_A_Pixeles(690), Twips_A_Pixeles(1200)};

    // The day, month and year boxes and the slashes between them stand side by side on the
    // background, none over another.
    const char *nombres[3] = {"DD", "MM", "AA"};
    const int largos[3] = {2, 2, 4};
    // The largest letter, up to the boxes' height less a margin, in which every box shows its
    // digits whole, so that none is drawn scrolled beside the marks.
    QFont letra = font();
    for (int tamano = alto - 4; tamano >= 6; --tamano) {
        letra.setPixelSize(tamano);
        bool caben = true;
        for (int n = 0; n < 3; ++n)
            caben = caben && cabenCifras(letra, largos[n], x[2 * n + 1] - x[2 * n]);
        if (caben)
            break;
    }
    for (int n = 0; n < 3; ++n) {
        auto *c = new QLineEdit(fondo);
        c->setObjectName(QString::fromLatin1(nombres[n]));
        c->setGeometry(x[2 * n], arriba, x[2 * n + 1] - x[2 * n], alto);
        c->setFrame(false);
        c->setAlignment(Qt::AlignCenter);
        c->setMaxLength(largos[n]);
        c->setFont(letra);
        c->setTextMargins(-kMargenInterior, 0, -kMargenInterior, 0);
        c->setContextMenuPolicy(Qt::DefaultContextMenu);
        Campos::Colorear(c, Campos::kColorBlanco);
        // The box's text is selected as the focus enters it, and stays so through the click that
        // entered it; a click into an empty part goes to the first empty part instead (clic).
        Campos::Resaltar(c);
        Campos::Seleccionar_Al_Entrar(c);
        Campos::Filtrar(c, Campos::Filtro::Digitos);
        Campos::Seleccionar_Todo(
            c, [this] { seleccionarTodo(); },
            [this] { return !m_todo && Fecha() != QStringLiteral("//"); });
        c->installEventFilter(this); // runs before the digit filter and select all
        connect(c, &QLineEdit::textEdited, this, [this, n] { tecleado(n); });
        m_cajas[n] = c;
    }
    for (int n = 0; n < 2; ++n) {
        auto *s = new QLabel(QStringLiteral("/"), fondo);
        s->setObjectName(QStringLiteral("Text%1").arg(n + 1));
        s->setGeometry(x[2 * n + 1], arriba, x[2 * n + 2] - x[2 * n + 1], alto);
        s->setAlignment(Qt::AlignCenter);
        s->setFont(letra);
        s->setAutoFillBackground(true);
        QPalette blanco = s->palette();
        blanco.setColor(QPalette::Window, Campos::kColorBlanco);
        s->setPalette(blanco);
    }

    setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(m_cajas[0]);
    setTabOrder(m_cajas[0], m_cajas[1]);
    setTabOrder(m_cajas[1], m_cajas[2]);
    connect(qApp, &QApplication::focusChanged, this, &UCFecha::focoCambiado);
}

QLineEdit *UCFecha::caja(int n) const
{
    return n >= 0 && n < 3 ? m_cajas[n] : nullptr;
}

bool UCFecha::dentro(QWidget *w) const
{
    return w && (w == this || isAncestorOf(w));
}

QString UCFecha::Fecha()
{
    m_fecha = parte(m_cajas[0]->text(), 2) + u'/' + parte(m_cajas[1]->text(), 2) + u'/'
              + parte(m_cajas[2]->text(), 4);
    return m_fecha;
}

void UCFecha::setFecha(const QString &fecha)
{
    m_fecha = fecha;
    const QString t = fecha.trimmed();
    if (t.isEmpty() || t == QStringLiteral("//")) {
        for (QLineEdit *c : m_cajas)
            c->clear();
    } else {
        QString texto = t;
        for (const QString &formato : {QStringLiteral("yyyy/MM/dd"), QStringLiteral("yyyy-MM-dd"),
                                       QStringLiteral("d/M/yyyy")}) {
            const QDate d = QDate::fromString(t, formato);
            if (d.isValid()) {
                texto = d.toString(QStringLiteral("dd/MM/yyyy"));
                break;
            }
        }
        m_cajas[0]->setText(texto.mid(0, 2));
        m_cajas[1]->setText(texto.mid(3, 2));
        m_cajas[2]->setText(texto.right(4));
    }
    emit FechaCambiada();
}

bool UCFecha::Fecha_Correcta() const
{
    int vacias = 0;
    for (QLineEdit *c : m_cajas)
        vacias += c->text().isEmpty() ? 1 : 0;
    if (vacias == 3)
        return true;
    if (vacias > 0)
        return false;
    for (QLineEdit *c : m_cajas)
        if (!soloDigitos(c->text()))
            return false;
    // The rule of every date text of the suite, so that a date the control takes can be stored.
    return Fechas::Valida(parte(m_cajas[0]->text(), 2) + u'/' + parte(m_cajas[1]->text(), 2) + u'/'
                          + parte(m_cajas[2]->text(), 4));
}

void UCFecha::Limpia_Fecha()
{
    for (QLineEdit *c : m_cajas)
        c->clear();
}

void UCFecha::tecleado(int n)
{
    // A digit typed over another moves on only once the caret has reached the box's end.
    const bool encima = std::exchange(m_encima, false);
    if (n == 2)
        return; // the year moves on by Enter or Tab
    if (m_atras) {
        m_atras = false;
        return;
    }
    QLineEdit *c = m_cajas[n];
    if (c->text().size() >= 2 && (!encima || c->cursorPosition() >= c->text().size()))
        m_cajas[n + 1]->setFocus(Qt::TabFocusReason);
}

void UCFecha::seleccionarTodo()
{
    m_atras = false;
    if (!m_cajas[0]->hasFocus())
        m_cajas[0]->setFocus(Qt::OtherFocusReason);
    for (QLineEdit *c : m_cajas)
        c->selectAll();
    m_todo = true;
}

void UCFecha::terminarTodo()
{
    if (!std::exchange(m_todo, false))
        return;
    for (QLineEdit *c : m_cajas)
        if (!c->hasFocus())
            c->deselect();
}

bool UCFecha::teclaSobreTodo(QLineEdit *c, QKeyEvent *k)
{
    if (Teclas::Modificador(k->key()))
        return false;
    switch (k->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        // The whole date goes.
        m_todo = false;
        for (QLineEdit *caja : m_cajas)
            caja->clear();
        return true;
    default:
        break;
    }
    if (k->matches(QKeySequence::SelectAll))
        return false;
    if (esCifra(k->text()) && c == m_cajas[0]) {
        // Typed over the whole date: the digit takes the selected day's place, and the date
        // goes on from there.
        m_todo = false;
        m_cajas[1]->clear();
        m_cajas[2]->clear();
        return false;
    }
    // A character the digit filter refuses (with its beep) leaves the date selected.
    if (!k->text().isEmpty() && k->text().at(0).isPrint() && !(k->modifiers() & Qt::ControlModifier))
        return false;
    terminarTodo();
    return false;
}

bool UCFecha::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::FocusIn)
        m_razonEntrada = static_cast<QFocusEvent *>(e)->reason();
    if (m_todo) {
        if (e->type() == QEvent::MouseButtonPress)
            terminarTodo();
        else if (e->type() == QEvent::FocusOut) {
            if (!Campos::Otra_Ventana(static_cast<QFocusEvent *>(e)->reason()))
                terminarTodo();
        }
    }
    int n = 0;
    while (n < 3 && m_cajas[n] != o)
        ++n;
    if (n == 3)
        return false;
    switch (e->type()) {
    case QEvent::MouseButtonPress:
        return static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton && clic(n);
    case QEvent::KeyPress:
        break;
    default:
        return false;
    }
    QLineEdit *c = m_cajas[n];
    auto *k = static_cast<QKeyEvent *>(e);
    if (m_todo && teclaSobreTodo(c, k))
        return true;
    switch (k->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!c->text().isEmpty() && !soloDigitos(c->text())) {
            c->clear();
            return true;
        }
        if (c->text().size() == 1)
            c->setText(QStringLiteral("0") + c->text());
        if (n < 2)
            m_cajas[n + 1]->setFocus(Qt::TabFocusReason);
        else
            Campos::Siguiente_Control(c);
        return true;
    case Qt::Key_Home:
    case Qt::Key_End:
        // Home and End, with Ctrl or without, go to the start of the date or to its end from
        // whichever box the caret is in; with Shift they select within the box.
        if (k->modifiers() & ~(Qt::ControlModifier | Qt::KeypadModifier))
            return false;
        irA(k->key() == Qt::Key_Home ? 0 : 2, k->key() == Qt::Key_End);
        return true;
    case Qt::Key_Backspace:
        if (n > 0 && c->text().isEmpty()) {
            m_atras = true;
            m_cajas[n - 1]->setFocus(Qt::BacktabFocusReason);
            return true;
        }
        return false;
    default:
        break;
    }
    if (!esCifra(k->text()) || c->hasSelectedText() || c->text().size() < c->maxLength())
        return false;
    // A digit typed into a full box before its end takes the place of the one after the caret,
    // so that a date typed over another (from Home, from the middle) gives the digits typed.
    if (c->cursorPosition() < c->text().size()) {
        c->setSelection(c->cursorPosition(), 1);
        m_encima = true;
        return false;
    }
    // At the end of a full day or month box, the digit moves on without being entered; where it
    // does not move on (just after going back), and past the end of a full year, it is refused.
    if (n < 2 && !m_atras) {
        m_cajas[n + 1]->setFocus(Qt::TabFocusReason);
        return true;
    }
    m_atras = false;
    Campos::Pitar();
    return true;
}

bool UCFecha::clic(int n)
{
    if (!m_cajas[n]->text().isEmpty()) {
        // A part holding digits goes on as any box: its first click keeps it selected whole so
        // that what is typed takes its place; a further click puts the caret where it lands.
        m_atras = false;
        return false;
    }
    // The date goes on where it stops: an empty date from the day, wherever it was clicked.
    int primera = 0;
    while (!m_cajas[primera]->text().isEmpty())
        ++primera;
    if (primera == n)
        return false;
    m_atras = false;
    m_cajas[primera]->setFocus(Qt::OtherFocusReason);
    return true;
}

void UCFecha::irA(int n, bool alFinal)
{
    QLineEdit *c = m_cajas[n];
    m_atras = false;
    const auto colocar = [alFinal](QLineEdit *caja) {
        caja->deselect();
        caja->setCursorPosition(alFinal ? caja->text().size() : 0);
    };
    // A box that takes the focus selects its text: the caret is put in its place after that.
    if (!c->hasFocus())
        c->setFocus(Qt::OtherFocusReason);
    colocar(c);
}

void UCFecha::focoCambiado(QWidget *antes, QWidget *ahora)
{
    const bool eraDentro = dentro(antes), esDentro = dentro(ahora);
    if (eraDentro == esDentro)
        return;
    if (esDentro) {
        // The window came back (its focus returns where it was), or a box of another window gave
        // up the focus: nothing to do. A click or a move from nowhere starts at the day box.
        const bool vuelve = antes ? antes->window() != window()
                                  : Campos::Otra_Ventana(m_razonEntrada);
        if (vuelve)
            return;
        m_atras = false;
        // A click is placed by clic(); any other way in starts at the day.
        if (ahora != m_cajas[0] && m_razonEntrada != Qt::MouseFocusReason)
            m_cajas[0]->setFocus(Qt::OtherFocusReason);
        emit GotFocusUC();
    } else if (ahora && ahora->window() == window()) {
        emit LostFocusUC();
    }
}
