#include "apps/shared/Multilinea.h"
#include "platform/ui/Campos.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>

namespace Multilinea {

namespace {

// What was last put into a box, and the box's text as it then showed it.
const char *const kPuesto = "multilineaPuesto";
const char *const kMostrado = "multilineaMostrado";

// A full box takes no line break either.
class SaltoLleno : public QObject {
public:
    SaltoLleno(QPlainTextEdit *caja, int limite) : QObject(caja), m_limite(limite) {}

    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        const int k = static_cast<QKeyEvent *>(e)->key();
        if (k != Qt::Key_Return && k != Qt::Key_Enter)
            return false;
        auto *caja = static_cast<QPlainTextEdit *>(o);
        const QTextCursor c = caja->textCursor();
        if (caja->toPlainText().size() - (c.selectionEnd() - c.selectionStart()) < m_limite)
            return false;
        Campos::Pitar();
        return true;
    }

private:
    int m_limite;
};

} // namespace

QPlainTextEdit *Crear(QWidget *padre, const QString &nombre, int limite)
{
    auto *caja = new QPlainTextEdit(padre);
    caja->setObjectName(nombre);
    caja->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    caja->setTabChangesFocus(true);
    Campos::Resaltar(caja);
    if (limite > 0) {
        // The limit holds for what is typed or pasted; a text the screen puts in is shown whole.
        Campos::Filtrar(caja, Campos::Filtro::Cualquiera, limite);
        caja->installEventFilter(new SaltoLleno(caja, limite));
    }
    return caja;
}

void Poner(QPlainTextEdit *caja, const QString &texto)
{
    caja->setPlainText(texto);
    caja->setProperty(kPuesto, texto);
    caja->setProperty(kMostrado, caja->toPlainText());
}

QString Texto(const QPlainTextEdit *caja)
{
    const QString mostrado = caja->toPlainText();
    const QVariant puesto = caja->property(kPuesto);
    // An empty box gives the empty text as it always did, whatever was put in (a Null included).
    if (!mostrado.isEmpty() && puesto.isValid() && caja->property(kMostrado).toString() == mostrado)
        return puesto.toString();
    return mostrado;
}

} // namespace Multilinea
