#include "platform/ui/PrimeraPintura.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <utility>
#include <vector>

namespace {

// Watches a window's paint events: the window's own comes first and its children are drawn in the
// same pass, so what follows the first one in the event queue comes after the whole paint. One
// watcher per window keeps what was asked in its order.
class PrimeraPintura : public QObject {
public:
    explicit PrimeraPintura(QWidget *ventana) : QObject(ventana) { ventana->installEventFilter(this); }

    // The watcher of the window still waiting for its first paint to be over, or a new one.
    static PrimeraPintura *De(QWidget *ventana)
    {
        for (QObject *o : ventana->children())
            if (auto *p = dynamic_cast<PrimeraPintura *>(o); p && !p->m_hecha)
                return p;
        return new PrimeraPintura(ventana);
    }

    void anadir(std::function<void()> hacer) { m_pendientes.push_back(std::move(hacer)); }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        if (evento->type() == QEvent::Paint && !m_pintada) {
            m_pintada = true;
            objeto->removeEventFilter(this);
            QMetaObject::invokeMethod(this, [this] { hacer(); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    // What was asked, in order; what a step asks for this window meanwhile comes after it. A step
    // that closes the window for good ends the rest.
    void hacer()
    {
        const QPointer<PrimeraPintura> vive(this);
        for (std::size_t i = 0; i < m_pendientes.size(); ++i) {
            std::function<void()> f = std::move(m_pendientes[i]);
            f();
            if (!vive)
                return;
        }
        m_hecha = true;
        deleteLater();
    }

    std::vector<std::function<void()>> m_pendientes;
    bool m_pintada = false;
    bool m_hecha = false;
};

} // namespace

namespace Ventanas {

void Tras_Primera_Pintura(QWidget *ventana, std::function<void()> hacer)
{
    PrimeraPintura::De(ventana)->anadir(std::move(hacer));
}

} // namespace Ventanas
