#include "apps/shared/Multilinea.h"
#include "platform/ui/Campos.h"

#include <QApplication>
#include <QPlainTextEdit>

namespace Multilinea {

QPlainTextEdit *Crear(QWidget *padre, const QString &nombre, int limite)
{
    auto *caja = new QPlainTextEdit(padre);
    caja->setObjectName(nombre);
    caja->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    caja->setTabChangesFocus(true);
    Campos::Resaltar(caja);
    if (limite > 0) {
        QObject::connect(caja, &QPlainTextEdit::textChanged, caja, [caja, limite] {
            const QString t = caja->toPlainText();
            if (t.size() <= limite)
                return;
            QApplication::beep();
            // The characters just typed or pasted past the limit go; what stood there stays.
            const int exceso = int(t.size()) - limite;
            QTextCursor c = caja->textCursor();
            const int fin = c.position();
            if (fin < exceso) {
                caja->setPlainText(t.left(limite));
                return;
            }
            c.setPosition(fin - exceso);
            c.setPosition(fin, QTextCursor::KeepAnchor);
            c.removeSelectedText();
        });
    }
    return caja;
}

} // namespace Multilinea
