/*
 * Runs a callback when a screen comes back after its window was minimised. An event filter owned
 * by the screen notes a hide sent by the window system, and the next such show clears the note and
 * queues the callback.
 */
#include "apps/shared/AlRestaurar.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

class Restauracion : public QObject {
public:
    Restauracion(QWidget *pantalla, std::function<void()> reaparecer)
        : QObject(pantalla), m_pantalla(pantalla), m_reaparecer(std::move(reaparecer))
    {
        pantalla->installEventFilter(this);
    }

    bool eventFilter(QObject *o, QEvent *e) override
    {
        // Spontaneous events come from the window system, so the program's own hide() and show()
        // stop here.
        if (o != m_pantalla || !e->spontaneous())
            return false;
        // Hidden by the window system: the main window minimised.
        if (e->type() == QEvent::Hide)
            m_minimizada = true;
        else if (e->type() == QEvent::Show && m_minimizada && !m_pantalla->window()->isMinimized()) {
            m_minimizada = false;
            // Queued with this filter as context, so the call is dropped if the screen is
            // destroyed first.
            QTimer::singleShot(0, this, [this] {
                if (m_pantalla->isVisible() && !QApplication::activeModalWidget())
                    m_reaparecer();
            });
        }
        return false;
    }

private:
    QWidget *m_pantalla;
    std::function<void()> m_reaparecer;
    bool m_minimizada = false; // hidden with the main window minimised since it was last shown
};

} // namespace

void Al_Restaurar(QWidget *pantalla, std::function<void()> reaparecer)
{
    new Restauracion(pantalla, std::move(reaparecer));
}
