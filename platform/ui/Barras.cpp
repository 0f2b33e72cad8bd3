#include "platform/ui/Barras.h"

#include <QAbstractButton>
#include <QAction>
#include <QIconEngine>
#include <QPainter>
#include <QLabel>
#include <QToolBar>

namespace Barras {

namespace {

// Draws the enabled picture in every state but the disabled one, which has a picture of its own.
// Drawn pictures have no sizes to copy, so the two icons are asked at the size shown.
class DosEstados : public QIconEngine {
public:
    DosEstados(const QIcon &activo, const QIcon &inactivo) : m_activo(activo), m_inactivo(inactivo) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        if (mode == QIcon::Disabled)
            m_inactivo.paint(painter, rect, Qt::AlignCenter, QIcon::Normal, state);
        else
            m_activo.paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return mode == QIcon::Disabled ? m_inactivo.pixmap(size, QIcon::Normal, state)
                                       : m_activo.pixmap(size, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return mode == QIcon::Disabled ? m_inactivo.actualSize(size, QIcon::Normal, state)
                                       : m_activo.actualSize(size, mode, state);
    }
    QIconEngine *clone() const override { return new DosEstados(m_activo, m_inactivo); }

private:
    QIcon m_activo;
    QIcon m_inactivo;
};

} // namespace

QIcon Icono(const QIcon &activo, const QIcon &inactivo)
{
    return QIcon(new DosEstados(activo, inactivo));
}

QAction *Anadir_Boton(QToolBar *barra, const QString &clave, const QIcon &activo,
                      const QIcon &inactivo, const QString &consejo)
{
    QAction *a = barra->addAction(Icono(activo, inactivo), consejo);
    a->setObjectName(clave);
    a->setToolTip(consejo);
    if (QWidget *w = barra->widgetForAction(a))
        w->setObjectName(clave);
    return a;
}

void Estado(QAbstractButton *boton, bool activo)
{
    boton->setEnabled(activo);
}

} // namespace Barras

BarraEstado::BarraEstado(QWidget *parent) : QStatusBar(parent)
{
    setObjectName(QStringLiteral("BarraEstado"));
    setSizeGripEnabled(false);
}

int BarraEstado::anadirPanel(int anchoPixeles, const QString &texto)
{
    auto *l = new QLabel(texto, this);
    l->setObjectName(QStringLiteral("Panel(%1)").arg(m_paneles.size() + 1));
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    if (anchoPixeles > 0)
        l->setFixedWidth(anchoPixeles);
    addPermanentWidget(l, anchoPixeles > 0 ? 0 : 1);
    m_paneles << l;
    return int(m_paneles.size());
}

void BarraEstado::setTextoPanel(int panel, const QString &texto)
{
    if (panel >= 1 && panel <= m_paneles.size())
        m_paneles[panel - 1]->setText(texto);
}

QString BarraEstado::textoPanel(int panel) const
{
    return panel >= 1 && panel <= m_paneles.size() ? m_paneles[panel - 1]->text() : QString();
}
