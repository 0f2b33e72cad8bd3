#include "platform/ui/ComprobacionSalida.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace {

bool g_ejecutando = false; // a check runs (its message may be open)
bool g_devolviendo = false; // a refused box is getting its focus back
QPointer<QWidget> g_destino; // where a refusal sends the focus, when not back to the box
constexpr char kSinComprobar[] = "qxSinComprobar";


bool dentro(QWidget *w, QWidget *caja)
{
    return w && (w == caja || caja->isAncestorOf(w));
}

// Swallows the mouse press that is being delivered while the focus left a refused box, so the
// control under the mouse does not act. It removes itself once control returns to the loop.
class TragaPulsacion : public QObject {
public:
    explicit TragaPulsacion(QWidget *caja) : m_caja(caja)
    {
        qApp->installEventFilter(this);
        QTimer::singleShot(0, this, [this] { deleteLater(); });
    }
    ~TragaPulsacion() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject *o, QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (o->isWidgetType() && m_caja && dentro(static_cast<QWidget *>(o), m_caja))
                return false;
            return o->isWidgetType();
        default:
            return false;
        }
    }

private:
    QPointer<QWidget> m_caja;
};

} // namespace

ComprobacionSalida::ComprobacionSalida(QWidget *caja, Comprobacion comprobacion)
    : QObject(caja), m_caja(caja), m_comprobacion(std::move(comprobacion))
{
    setObjectName(QStringLiteral("ComprobacionSalida"));
    connect(qApp, &QApplication::focusChanged, this, &ComprobacionSalida::focoCambiado);
}

ComprobacionSalida *ComprobacionSalida::Instalar(QWidget *caja, Comprobacion comprobacion)
{
    delete De(caja);
    return new ComprobacionSalida(caja, std::move(comprobacion));
}

ComprobacionSalida *ComprobacionSalida::De(QWidget *caja)
{
    return caja->findChild<ComprobacionSalida *>(QStringLiteral("ComprobacionSalida"),
                                                 Qt::FindDirectChildrenOnly);
}

bool ComprobacionSalida::ocupado()
{
    return g_ejecutando || g_devolviendo;
}

void ComprobacionSalida::Enfocar_Al_Rechazar(QWidget *destino)
{
    g_destino = destino;
}

void ComprobacionSalida::Sin_Comprobar(QWidget *control)
{
    control->setProperty(kSinComprobar, true);
}

bool ComprobacionSalida::Marcado_Sin_Comprobar(const QWidget *control)
{
    return control->property(kSinComprobar).toBool();
}

void ComprobacionSalida::Comprobar_Al_Seguir(QWidget *caja, QWidget *control)
{
    if (ComprobacionSalida *c = De(caja))
        c->m_paso = control;
}

bool ComprobacionSalida::Comprobar()
{
    if (g_ejecutando || !m_caja)
        return true;
    g_ejecutando = true;
    g_destino = nullptr;
    const bool bien = m_comprobacion();
    g_ejecutando = false;
    QWidget *destino = g_destino ? g_destino.data() : m_caja.data();
    g_destino = nullptr;
    if (!bien && destino)
        destino->setFocus(Qt::OtherFocusReason);
    return bien;
}

void ComprobacionSalida::focoCambiado(QWidget *antes, QWidget *ahora)
{
    if (!m_caja || ocupado() || !ahora)
        return;
    if (dentro(ahora, m_caja)) {
        m_pendiente = false;
        return;
    }
    const bool desdeLaCaja = dentro(antes, m_caja);
    if (!desdeLaCaja && !(m_pendiente && antes && antes == m_paso))
        return;
    // Only a move to another control of the same window leaves the box: a message, a menu or
    // another program taking the focus does not.
    if (ahora->window() != m_caja->window() || ahora->window()->windowType() == Qt::Popup)
        return;
    if (Marcado_Sin_Comprobar(ahora)) {
        m_pendiente = false;
        return;
    }
    m_pendiente = desdeLaCaja && ahora == m_paso;
    if (m_pendiente)
        return;
    g_ejecutando = true;
    g_destino = nullptr;
    const bool bien = m_comprobacion();
    g_ejecutando = false;
    if (!bien)
        rechazar();
    g_destino = nullptr;
}

void ComprobacionSalida::rechazar()
{
    new TragaPulsacion(m_caja);
    g_devolviendo = true;
    QPointer<QWidget> caja = g_destino ? g_destino : m_caja;
    // The focus change under way ends first; then the box takes the focus back. The refusal ends
    // even when the box goes meanwhile (its window closed with the focus in it).
    QTimer::singleShot(0, qApp, [caja] {
        if (caja)
            caja->setFocus(Qt::OtherFocusReason);
        g_devolviendo = false;
    });
}
