/*
 * Builds icons and toolbar buttons that carry a picture for each enabled state, and a status bar
 * made of text panels. Because the icon holds both pictures, enabling or disabling a button is
 * enough to change what it shows. Panels are only ever appended, so the number anadirPanel returns
 * stays good for the later calls.
 */
#include "platform/ui/Barras.h"
#include "platform/ui/EtiquetaDato.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QToolBar>

namespace Barras {

QIcon Icono(const QIcon &activo, const QIcon &inactivo)
{
    // Without pictures of its own for the disabled state, Qt would derive a greyed one from the
    // normal picture.
    QIcon r;
    for (const QSize &s : activo.availableSizes())
        r.addPixmap(activo.pixmap(s), QIcon::Normal);
    for (const QSize &s : inactivo.availableSizes())
        r.addPixmap(inactivo.pixmap(s), QIcon::Disabled);
    return r;
}

QAction *Anadir_Boton(QToolBar *barra, const QString &clave, const QIcon &activo,
                      const QIcon &inactivo, const QString &consejo)
{
    QAction *a = barra->addAction(Icono(activo, inactivo), consejo);
    a->setObjectName(clave);
    a->setToolTip(consejo);
    // The button gets the action's name too, so a search by name finds either.
    if (QWidget *w = barra->widgetForAction(a))
        w->setObjectName(clave);
    return a;
}

void Estado(QAbstractButton *boton, bool activo)
{
    boton->setEnabled(activo);
}

} // namespace Barras

namespace {

// A panel that shows its text whole when it fits and cut with an ellipsis otherwise, the whole
// text in its tip.
class Panel : public EtiquetaDato {
public:
    using EtiquetaDato::EtiquetaDato;
    void setTexto(const QString &texto)
    {
        setText(texto);
        setToolTip(texto);
    }
    QString texto() const { return text(); }
};

} // namespace

BarraEstado::BarraEstado(QWidget *parent) : QStatusBar(parent)
{
    setObjectName(QStringLiteral("BarraEstado"));
    setSizeGripEnabled(false);
}

int BarraEstado::anadirPanel(int anchoPixeles, const QString &texto)
{
    auto *l = new Panel(this);
    // Named before it joins the list, hence the + 1: the first is Panel(1), the number returned
    // below.
    l->setObjectName(QStringLiteral("Panel(%1)").arg(m_paneles.size() + 1));
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    if (anchoPixeles > 0) {
        l->setFixedWidth(anchoPixeles);
    } else {
        // A stretching panel takes the room the bar leaves it, whatever its text.
        l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        l->setMinimumWidth(1);
    }
    l->setTexto(texto);
    // A permanent widget is not covered by the bar's temporary messages. Stretching panels share
    // the room the fixed ones leave.
    addPermanentWidget(l, anchoPixeles > 0 ? 0 : 1);
    m_paneles << l;
    return int(m_paneles.size());
}

void BarraEstado::setTextoPanel(int panel, const QString &texto)
{
    // A number out of range is ignored. The cast holds because anadirPanel alone fills the list,
    // with Panel objects.
    if (panel >= 1 && panel <= m_paneles.size())
        static_cast<Panel *>(m_paneles[panel - 1])->setTexto(texto);
}

QString BarraEstado::textoPanel(int panel) const
{
    return panel >= 1 && panel <= m_paneles.size() ? static_cast<Panel *>(m_paneles[panel - 1])->texto() : QString();
}
