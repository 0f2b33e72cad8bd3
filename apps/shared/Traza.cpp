#include "apps/shared/Traza.h"

#include <QEvent>
#include <QFile>
#include <QWidget>

namespace Traza {

namespace {

// Watches a window's paint events: the window's own comes first and its children are drawn in the
// same pass, so what follows the first one in the event queue comes after the whole paint.
class PrimeraPintura : public QObject {
public:
    PrimeraPintura(QWidget *ventana, std::function<void()> anotar)
        : QObject(ventana), m_anotar(std::move(anotar))
    {
        ventana->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        if (evento->type() == QEvent::Paint) {
            objeto->removeEventFilter(this);
            QMetaObject::invokeMethod(this, [this] {
                m_anotar();
                deleteLater();
            }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<void()> m_anotar;
};

} // namespace

bool Activa()
{
    return qEnvironmentVariableIsSet("QX_TRAZA");
}

void Anotar(const QString &linea)
{
    if (!Activa())
        return;
    QFile f(qEnvironmentVariable("QX_TRAZA"));
    if (f.open(QIODevice::Append | QIODevice::Text))
        f.write((linea + u'\n').toUtf8());
}

void Tras_Primera_Pintura(QWidget *ventana, std::function<void()> anotar)
{
    if (Activa())
        new PrimeraPintura(ventana, std::move(anotar));
}

} // namespace Traza
