#include "apps/shared/CajaModCad.h"
#include "libs/common/ModCad.h"
#include "platform/ui/Campos.h"
#include "platform/ui/ComprobacionSalida.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace CajaModCad {

namespace {

// Displayed texts are longer than typed ones by their dots; the box holds at most this many.
constexpr int kLongitudMostrada = 12;

class Caja : public QObject {
public:
    Caja(QLineEdit *caja, Opciones o) : QObject(caja), m_o(std::move(o)) {}

    bool eventFilter(QObject *obj, QEvent *e) override
    {
        auto *c = static_cast<QLineEdit *>(obj);
        switch (e->type()) {
        case QEvent::FocusIn: {
            const QString t = ModCad::Quita_Puntos(c->text());
            // A stored value longer than what may be typed is kept whole.
            c->setMaxLength(qMax<int>(m_o.longitud, t.size()));
            c->setText(t);
            m_alEntrar = t;
            break;
        }
        case QEvent::FocusOut: {
            // Another window or a menu taking the focus is not leaving the box.
            const Qt::FocusReason r = static_cast<QFocusEvent *>(e)->reason();
            if (r == Qt::ActiveWindowFocusReason || r == Qt::PopupFocusReason)
                break;
            c->setMaxLength(kLongitudMostrada);
            const bool cambiada = c->text() != m_alEntrar;
            QString t = ModCad::Formatea_Importe(c->text());
            if (t.isEmpty() && m_o.vacioCero)
                t = QStringLiteral("0");
            c->setText(t);
            // What follows a change runs only for a change: not for the focus passing through as
            // a window opens, nor on its way back to a box whose leave check refused.
            if (m_o.alSalir && cambiada && !ComprobacionSalida::ocupado())
                m_o.alSalir();
            break;
        }
        case QEvent::KeyPress: {
            auto *k = static_cast<QKeyEvent *>(e);
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
                return true;
            const QString texto = k->text();
            const bool escribe = !texto.isEmpty() && texto.at(0).isPrint()
                && !(k->modifiers() & Qt::ControlModifier);
            if (escribe && c->text().size() >= m_o.longitud) {
                QApplication::beep();
                return true;
            }
            break;
        }
        default:
            break;
        }
        return false;
    }

private:
    Opciones m_o;
    QString m_alEntrar; // the text as the box was entered
};

} // namespace

void Instalar(QLineEdit *caja, Opciones opciones)
{
    caja->setMaxLength(kLongitudMostrada);
    caja->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Campos::Resaltar(caja, true);
    Campos::Filtrar(caja, opciones.coma ? Campos::Filtro::Importe : Campos::Filtro::Digitos);
    // Installed last, so it sees every event before the filters above.
    caja->installEventFilter(new Caja(caja, std::move(opciones)));
}

} // namespace CajaModCad
