#include "platform/ui/Clics.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

namespace Clics {

namespace {

class Guarda : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject *o, QEvent *e) override
    {
        const QEvent::Type tipo = e->type();
        if (tipo != QEvent::MouseButtonPress && tipo != QEvent::MouseButtonDblClick
            && tipo != QEvent::MouseButtonRelease)
            return false;
        auto *w = qobject_cast<QWidget *>(o);
        if (!w)
            return false; // the window's own copy, before it reaches a control
        auto *m = static_cast<QMouseEvent *>(e);
        const Marca marca{tipo, m->timestamp(), m->globalPosition().toPoint()};
        if (marca == m_vista)
            return false; // the same event passed on to a parent control
        m_vista = marca;

        if (m_ignorando) {
            if (tipo == QEvent::MouseButtonRelease && m->buttons() == Qt::NoButton)
                m_ignorando = false;
            e->accept();
            return true;
        }
        if (tipo == QEvent::MouseButtonRelease)
            return false;
        const bool segunda = m_primera.hay
            && (tipo == QEvent::MouseButtonDblClick
                || (m->timestamp() - m_primera.cuando < ulong(QApplication::doubleClickInterval())
                    && (marca.donde - m_primera.donde).manhattanLength() <= QApplication::startDragDistance()));
        if (segunda && m_primera.control != w) {
            m_primera = {};
            m_ignorando = true;
            e->accept();
            return true;
        }
        if (tipo == QEvent::MouseButtonPress && !segunda)
            m_primera = {true, w, m->timestamp(), marca.donde};
        return false;
    }

private:
    struct Marca {
        QEvent::Type tipo = QEvent::None;
        ulong cuando = 0;
        QPoint donde;
        bool operator==(const Marca &) const = default;
    };
    struct Primera {
        bool hay = false;
        QPointer<QWidget> control;
        ulong cuando = 0;
        QPoint donde;
    };
    Marca m_vista;
    Primera m_primera;
    bool m_ignorando = false;
};

} // namespace

void Ignorar_Tras_Cambio_De_Pantalla()
{
    static QPointer<Guarda> guarda;
    if (guarda || !qApp)
        return;
    guarda = new Guarda(qApp);
    qApp->installEventFilter(guarda);
}

} // namespace Clics
