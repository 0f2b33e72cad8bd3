#pragma once
#include "apps/shared/AccionUsuario.h"
#include "platform/sys/AppRegistry.h"

#include <QMainWindow>
#include <QPointer>
#include <memory>

class BarraEstado;
namespace Impresos {
class Aviso;
}
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QToolButton;

// Main window of the umbrella program: the toolbar, the status bar with the current entity in
// panel 2, and the child windows (entity list, side bar, general-data screen, wizard steps).
class MDIQX04 : public QMainWindow {
    Q_OBJECT
public:
    explicit MDIQX04(QWidget *parent = nullptr);
    ~MDIQX04() override;

    // The running main window (child windows reach it as the original reached its MDI parent).
    static MDIQX04 *instancia();

    // Enables or disables every toolbar button.
    void Estado_Barra(bool estado);
    // Text of panel 2 of the status bar: the current entity.
    QString textoEntidad() const;
    void setTextoEntidad(const QString &texto);

    // Shows a form as a child window at a position in the client area.
    void Mostrar_Hija(QWidget *form, QPoint posicion = {0, 0});
    // Shows a form as a maximised child window: the form at the top left corner of a window that
    // fills the client area, so nothing of the windows under it shows round it.
    void Mostrar_Hija_Maximizada(QWidget *form);
    // Closes (and unloads) a child window.
    void Cerrar_Hija(QWidget *form);
    QMdiArea *area() const { return m_area; }
    QToolButton *boton(int indice) const;

    // Shows the entity list (start-up and toolbar button 3).
    void Mostrar_Entidades();
    // Shows the side bar again, built in the current language.
    void Mostrar_Departamento();
    // The current entity's general-data screen, shown only once it has read what it shows: one
    // whose read failed, or waited for a file another program holds and was cancelled at the
    // question, never shows as if the entity had no data. The user stays where they were, told
    // only what the read told (the question, or the library's error box).
    void Mostrar_Datos_Generales();
    // The toolbar and the side bar's bars back on, as the general-data screen leaves them.
    void Activar_Acciones();
    // The current entity is gone (another copy of the program deleted it): no entity is current,
    // its screens go (the general data, the side bar) and the entity list shows the entities
    // stored (the one shown, read again).
    void Quitar_Entidad();
    // What follows a check of the current entity that found it gone (told), the one way its
    // screens leave (ModVaCo::gcRegistro): a dialog that asked (`desde`, the package's) closes at
    // once, and once the click that asked is over (the side bar may be what asked) the entity is
    // dropped (Quitar_Entidad).
    void Entidad_Perdida(QWidget *desde);
    // Whether an action on the current entity goes on (its general data, a print, a programme, the
    // package, back to it from the entity list): only while it is still the row opened (one
    // another copy deleted, perhaps storing another under its key since, is told over
    // `propietario` by the common notice of `aviso`, and its screens left), and as it could be read:
    // where it could not (the user chose not to wait for the general database, in this action also
    // as the user's language was read first), what was asked is not done, and nothing more is told.
    static bool Sigue_La_Entidad(QWidget *propietario, AccionUsuario::Aviso aviso);
    // The user's language changed: the toolbar's tips and the side bar follow it.
    void Cambio_Idioma();

    // Takes over the registry of the title "QX04", taken before the window was built; null when
    // another copy already held it: the user is then told and this one goes on. False when
    // another copy runs.
    bool Registrar_Copia(std::unique_ptr<AppRegistry> registro);

    // Action of a toolbar button, as a click runs it.
    void Pulsar_Boton(int indice);
    // A programme program this one started has ended: a press that reaches the toolbar within
    // the double-click interval is the second press of the double click that ended it (its window
    // lay over this one), and is ignored.
    void Programa_Terminado();

signals:
    // The program ends at once (toolbar exit, or the entity list's exit).
    void finPrograma();
    // Test seam: a programme program this one started has ended, and the toolbar knows it. Only
    // tests listen, to act once the end has been learned, as the second press of a double click
    // comes after it.
    void programaTerminado();

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void Crear_Barra();
    // The side bar's child window, when it is loaded.
    QMdiSubWindow *subventanaDepartamento() const;
    void Poner_Consejos();

    QMdiArea *m_area = nullptr;
    BarraEstado *m_estado = nullptr;
    QList<QToolButton *> m_botones; // index 1..9 at 0..8
    std::unique_ptr<Impresos::Aviso> m_avisoImpresos; // where a print without printer went
};
