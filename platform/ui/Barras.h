#pragma once
#include <QIcon>
#include <QStatusBar>
#include <QString>

class QAbstractButton;
class QAction;
class QLabel;
class QToolBar;

// Toolbars and buttons whose picture changes with their enabled state, and status bar panels.
namespace Barras {

// One icon holding the picture of the enabled and of the disabled state.
QIcon Icono(const QIcon &activo, const QIcon &inactivo);
// Adds a toolbar button; the action's objectName is the key.
QAction *Anadir_Boton(QToolBar *barra, const QString &clave, const QIcon &activo,
                      const QIcon &inactivo, const QString &consejo);
// Enables or disables a button and shows the matching picture.
void Estado(QAbstractButton *boton, bool activo);

} // namespace Barras

// A status bar made of panels, numbered from 1, each a label of a given width. A text longer
// than its panel shows cut with an ellipsis (whole in the panel's tip): the bar never grows past
// its window.
class BarraEstado : public QStatusBar {
    Q_OBJECT
public:
    explicit BarraEstado(QWidget *parent = nullptr);
    // Adds a panel; width 0 stretches it.
    int anadirPanel(int anchoPixeles = 0, const QString &texto = QString());
    void setTextoPanel(int panel, const QString &texto);
    // The panel's whole text.
    QString textoPanel(int panel) const;
    int paneles() const { return int(m_paneles.size()); }

private:
    QList<QLabel *> m_paneles;
};
