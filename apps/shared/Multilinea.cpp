#include "apps/shared/Multilinea.h"
#include "platform/ui/Campos.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>

namespace Multilinea {

namespace {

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

} // namespace Multilinea
