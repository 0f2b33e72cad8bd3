#include "apps/shared/CajaModCad.h"
#include "libs/common/ModCad.h"
#include "platform/ui/Campos.h"
#include "platform/ui/ComprobacionSalida.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace CajaModCad {

namespace {

class Caja : public QObject {
public:
    Caja(QLineEdit *caja, Opciones o) : QObject(caja), m_caja(caja), m_o(std::move(o)) {}

    bool eventFilter(QObject *, QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::FocusOut: {
            // Another window or a menu taking the focus is not leaving the box; a checked box is
            // written once its check passes.
            if (!Campos::Otra_Ventana(static_cast<QFocusEvent *>(e)->reason()) && !m_o.comprobar)
                Escribir(false);
            break;
        }
        case QEvent::KeyPress: {
            const int k = static_cast<QKeyEvent *>(e)->key();
            if (k == Qt::Key_Return || k == Qt::Key_Enter)
                return true;
            break;
        }
        default:
            break;
        }
        return false;
    }

    // Entered: the dots go and the text is kept to tell a change on leaving.
    void Entrar()
    {
        m_caja->setText(ModCad::Quita_Puntos(m_caja->text()));
        m_alEntrar = m_caja->text();
    }

    bool Comprobar()
    {
        if (!m_o.comprobar())
            return false;
        Escribir(true);
        return true;
    }

private:
    // The text written as the box is left; `comprobada`: its check has just passed.
    void Escribir(bool comprobada)
    {
        const bool cambiada = m_caja->text() != m_alEntrar;
        QString t = ModCad::Formatea_Importe(m_caja->text());
        if (t.isEmpty() && m_o.vacioCero)
            t = QStringLiteral("0");
        m_caja->setText(t);
        // What follows a change runs only for a change: not for the focus passing through as a
        // window opens, nor on its way back to a box whose leave check refused.
        if (m_o.alSalir && cambiada && (comprobada || !ComprobacionSalida::ocupado()))
            m_o.alSalir();
        m_alEntrar = m_caja->text();
    }

    QLineEdit *m_caja;
    Opciones m_o;
    QString m_alEntrar; // the text as the box was entered
};

} // namespace

void Instalar(QLineEdit *caja, Opciones opciones)
{
    caja->setMaxLength(32767);
    caja->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Campos::Resaltar(caja);
    Campos::Filtrar(caja, opciones.coma ? Campos::Filtro::Importe : Campos::Filtro::Digitos, opciones.longitud);
    const bool comprobada = bool(opciones.comprobar);
    auto *c = new Caja(caja, std::move(opciones));
    Campos::Seleccionar_Al_Entrar(caja, [c] { c->Entrar(); });
    // Installed last, so it sees every event before the filters above.
    caja->installEventFilter(c);
    if (comprobada)
        ComprobacionSalida::Instalar(caja, [c] { return c->Comprobar(); });
}

} // namespace CajaModCad
