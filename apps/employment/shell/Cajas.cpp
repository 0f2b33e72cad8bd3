#include "apps/employment/shell/Cajas.h"
#include "apps/employment/rules/ModFunci.h"
#include "apps/employment/shell/Avisos.h"
#include "controls/date/UCFecha.h"
#include "libs/common/Fechas.h"
#include "libs/common/Numeros.h"
#include "platform/ui/Campos.h"
#include "platform/ui/ComprobacionSalida.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QValidator>

namespace zj04::Cajas {

namespace {

// Enter is refused with a beep.
class SinIntro : public QObject {
public:
    explicit SinIntro(QWidget *caja) : QObject(caja) {}
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        const int k = static_cast<QKeyEvent *>(e)->key();
        if (k != Qt::Key_Return && k != Qt::Key_Enter)
            return false;
        Campos::Pitar();
        return true;
    }
};

// What an amount box holds, typed or pasted: digits and one comma ("12345,67"), or an amount as
// the programs show one, points between the thousands in threes ("12.345,67"), of at most
// `longitud` characters besides its points. Every beginning of a typed amount is one too.
class ImporteEscrito : public QValidator {
public:
    ImporteEscrito(int longitud, QObject *padre) : QValidator(padre), m_longitud(longitud) {}
    State validate(QString &texto, int &) const override
    {
        static const QRegularExpression tecleado(QStringLiteral("\\A[0-9]*(,[0-9]*)?\\z"));
        static const QRegularExpression mostrado(QStringLiteral("\\A[0-9]{1,3}(\\.[0-9]{3})+(,[0-9]*)?\\z"));
        const bool forma = tecleado.match(texto).hasMatch() || mostrado.match(texto).hasMatch();
        return forma && (m_longitud <= 0 || texto.size() - texto.count(u'.') <= m_longitud) ? Acceptable : Invalid;
    }

private:
    int m_longitud;
};

// Typed keys meet `filtro` (the amount filter's keypad point gives its comma), and a key after
// which the box's validator, where it has one, would refuse its text (a second comma, one more
// character than its length) is refused too, with a beep; a paste goes on to the box's own
// filters.
class Tecleado : public QObject {
public:
    Tecleado(QLineEdit *caja, Campos::Filtro filtro) : QObject(caja), m_caja(caja), m_filtro(filtro) {}
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        const auto *k = static_cast<QKeyEvent *>(e);
        QString texto = k->text();
        if (texto.isEmpty() || !texto.at(0).isPrint() || (k->modifiers() & Qt::ControlModifier))
            return false;
        if (m_filtro == Campos::Filtro::Importe && texto == u"." && (k->modifiers() & Qt::KeypadModifier))
            texto = QStringLiteral(",");
        bool rechazado = false;
        Campos::Filtrar_Texto(m_filtro, texto, QString(), &rechazado);
        if (!rechazado && m_caja->validator()) {
            QString resultado = m_caja->text();
            resultado.replace(m_caja->hasSelectedText() ? m_caja->selectionStart() : m_caja->cursorPosition(),
                              m_caja->selectedText().size(), texto);
            int posicion = 0;
            rechazado = m_caja->validator()->validate(resultado, posicion) == QValidator::Invalid;
        }
        if (rechazado) {
            Campos::Pitar();
            return true;
        }
        if (texto == k->text())
            return false;
        m_caja->insert(texto);
        return true;
    }

private:
    QLineEdit *m_caja;
    Campos::Filtro m_filtro;
};

// What a digit or amount box takes besides typed keys; Enter is refused with a beep in every one.
enum class Pegado {
    Nada,       // no paste: by the keys or the middle button refused with a beep, the menu's Pegar off
    Todo,       // a paste by the keys, the menu or the middle button, as the box's filters take it
    Sin_Teclas, // the paste keys refused with a beep; the menu's and the middle button's paste as
                // the box's filters take it
};

void Solo_Tecleado(QLineEdit *caja, Pegado pegado)
{
    if (pegado == Pegado::Nada)
        Campos::Sin_Pegar(caja);
    else if (pegado == Pegado::Sin_Teclas)
        Campos::Sin_Pegar_Con_Teclas(caja);
    caja->installEventFilter(new SinIntro(caja));
}

// Puts the caret of a box without the focus back at its start, once the event in hand is over.
void Al_Principio(QLineEdit *caja)
{
    QMetaObject::invokeMethod(caja, [caja] {
        if (!caja->hasFocus())
            caja->setCursorPosition(0);
    }, Qt::QueuedConnection);
}

// A box left shows its text from the start again, wherever a click or Tab put its caret.
class Principio : public QObject {
public:
    explicit Principio(QLineEdit *caja) : QObject(caja) {}
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::FocusOut)
            Al_Principio(static_cast<QLineEdit *>(o));
        return false;
    }
};

// A text the program puts into a box shows from its start, however long (the box has just put
// its caret at the end), and so does a box once left; while the user types, the box follows the
// caret as usual.
void Desde_El_Principio(QLineEdit *caja)
{
    // Setting a text, even the one the box holds, moves the caret to the end.
    QObject::connect(caja, &QLineEdit::cursorPositionChanged, caja, [caja](int, int posicion) {
        if (posicion != 0 && !caja->hasFocus())
            Al_Principio(caja);
    });
    caja->installEventFilter(new Principio(caja));
}

} // namespace

void Texto(QLineEdit *caja, int longitud)
{
    Campos::Filtrar(caja, Campos::Filtro::MayusculasLetras, longitud, true);
    Campos::Resaltar(caja);
    Desde_El_Principio(caja);
}

void Texto(QPlainTextEdit *caja, int longitud)
{
    // Tab moves on to the next box, as in the other boxes; it types no tab into the text.
    caja->setTabChangesFocus(true);
    if (longitud > 0)
        Campos::Filtrar(caja, Campos::Filtro::Cualquiera, longitud, true);
    Campos::Resaltar(caja);
}

void Numero(QLineEdit *caja, int longitud, bool numero, bool pegar)
{
    // The digit filter takes a paste whole or refuses it whole.
    Campos::Filtrar(caja, Campos::Filtro::Digitos, longitud, true);
    Solo_Tecleado(caja, pegar ? Pegado::Todo : Pegado::Nada);
    Campos::Resaltar(caja, true);
    if (numero) {
        caja->setAlignment(Qt::AlignRight);
        // A count box shows the value of its digits once left.
        Campos::Al_Dejar(caja, [caja] { caja->setText(QString::number(Valor_Numero(caja))); });
    }
}

void Codigo_Pegable(QLineEdit *caja, int longitud)
{
    // Typed keys meet the digits first; a paste meets only the length.
    Campos::Filtrar(caja, Campos::Filtro::Cualquiera, longitud, true);
    caja->installEventFilter(new Tecleado(caja, Campos::Filtro::Digitos));
    Solo_Tecleado(caja, Pegado::Todo);
    Campos::Resaltar(caja, true);
}

void Importe(const ModVaCo &estado, QLineEdit *caja, int longitud)
{
    caja->setAlignment(Qt::AlignRight);
    // What the box holds, typed or pasted, is an amount as typed or as shown (ImporteEscrito): a
    // paste by the menu is taken whole or refused whole by it and, left, goes through the amount
    // check; the keys take none.
    caja->setValidator(new ImporteEscrito(longitud, caja));
    Campos::Filtrar(caja, Campos::Filtro::Cualquiera);
    caja->installEventFilter(new Tecleado(caja, Campos::Filtro::Importe));
    Solo_Tecleado(caja, Pegado::Sin_Teclas);
    Campos::Caja_Importe(caja, false);
    Campos::Resaltar(caja, true);
    QPointer<QLineEdit> c(caja);
    ComprobacionSalida::Instalar(caja, [&estado, c] {
        if (!c || Numeros::Es_Numerico(c->text()))
            return true;
        Avisos::Aviso(estado, c->window(), 131, 275);
        return false;
    });
}

void Fecha(const ModVaCo &estado, UCFecha *fecha)
{
    QPointer<UCFecha> f(fecha);
    ComprobacionSalida::Instalar(fecha, [&estado, f] {
        if (!f || Fechas::Vacia(f->Fecha()) || Fechas::Valida(f->Fecha()))
            return true;
        Avisos::Aviso(estado, f->window(), 131, 130);
        f->Limpia_Fecha();
        return false;
    });
}

void Bloqueada(QLineEdit *caja, bool azul)
{
    Campos::Bloquear(caja);
    Desde_El_Principio(caja);
    Campos::Resaltar(caja, true);
    if (azul) {
        QPalette p = caja->palette();
        p.setColor(QPalette::Text, Qt::blue);
        caja->setPalette(p);
    }
}

qint64 Valor_Numero(const QLineEdit *caja)
{
    return qint64(ModFunci::Valor(caja->text()));
}

double Valor_Importe(const QLineEdit *caja)
{
    bool ok = false;
    const double v = Numeros::Leer_Numero(caja->text(), &ok);
    return ok ? v : 0.0;
}

QString Texto_Importe(double valor, bool agrupar)
{
    const QString t = Numeros::Formato_Importe(valor);
    return agrupar ? t : QString(t).remove(u'.');
}

QString Texto_Fecha(UCFecha *fecha)
{
    const QString f = fecha->Fecha();
    return Fechas::Vacia(f) ? QString() : f;
}

} // namespace zj04::Cajas
