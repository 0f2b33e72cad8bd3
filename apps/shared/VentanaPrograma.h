#pragma once
#include "apps/shared/Ajustes.h"

#include <QList>
#include <QMainWindow>
#include <QString>
#include <memory>

class AppRegistry;
class BarraEstado;
namespace Impresos {
class Aviso;
}
class QAction;
class QMdiArea;
class QToolBar;
class QToolButton;
struct Sesion;

// One position of a programme program's toolbar. A position without a key is a separator.
struct BotonBarra {
    BotonBarra() = default; // a separator
    BotonBarra(QString clave_, QString imagen_, QString imagenDes_, int consejo_, bool visible_ = true,
               bool disponible_ = true)
        : clave(std::move(clave_)), imagen(std::move(imagen_)), imagenDes(std::move(imagenDes_)),
          consejo(consejo_), visible(visible_), disponible(disponible_)
    {
    }
    static BotonBarra Separador(bool visible)
    {
        BotonBarra b;
        b.visible = visible;
        return b;
    }

    QString clave;           // "SALIR", "ASIST", "PROYECTOS" ...
    QString imagen;          // picture of the enabled button
    QString imagenDes;       // picture of the disabled button
    int consejo = 0;         // number of its tip text; 0 for none
    bool visible = true;
    bool disponible = true;  // false while the screen it opens is not part of the program: it stays disabled
};

// What tells the five programme programs apart at start: names, settings and toolbar.
struct DescripcionPrograma {
    QString titulo;                  // application title: "KW04", "ZJ04" ...
    QString ventana;                 // name of the main window: "MDISoKaw", "MDISoZJ" ...
    QString icono;                   // picture of the main window
    QList<Ajustes::Clave> ajustes;   // keys read from the settings file, in the program's order
    QList<BotonBarra> barra;         // toolbar positions, from 1
};

// Main window of a programme program: toolbar, status bar whose third panel shows the entity,
// and the area where its screens open. Fixed at 800 x 600 pixels and centred; minimising is
// kept, maximising or stretching snaps back; the window has no close command, so the program
// ends through its exit button.
class VentanaPrograma : public QMainWindow {
    Q_OBJECT
public:
    VentanaPrograma(const DescripcionPrograma &descripcion, Sesion &sesion, QWidget *parent = nullptr);
    ~VentanaPrograma() override;

    // The start-up once the settings and the language are read: the argument, the window's size
    // (the close command was removed as the window was made), the entity and its line in the status
    // bar, the caption and the toolbar. Without an argument the program ends at the window's first activation; without its
    // entity too, unless Entidad_No_Leida goes on.
    void Cargar(const QString &argumento);

    // Enables or disables every position of the toolbar, separators included. A button whose
    // screen is not part of the program stays disabled.
    void Estado_Barra(bool estado);
    QAction *accion(const QString &clave) const;
    QToolButton *boton(const QString &clave) const;
    QToolBar *barra() const { return m_barra; }
    // The action of a toolbar key, as a click runs it.
    void Pulsar(const QString &clave);

    // Text of a status-bar panel (1 to 3).
    QString textoPanel(int panel) const;
    QMdiArea *area() const { return m_area; }
    // Opens a screen maximised inside the main window, without a close box.
    void mostrarHija(QWidget *pantalla);

    // True when the program ends at the first activation (no argument, or no entity where the
    // program does not go on without it).
    bool terminaAlActivar() const { return m_salir; }
    // Takes over the registration of the program's title: asked by another program, the window
    // is shown and brought to the front. Null when another copy held the title.
    void Registrar_Copia(std::unique_ptr<AppRegistry> registro);

    Sesion &sesion() const { return m_sesion; }
    const DescripcionPrograma &descripcion() const { return m_descripcion; }

signals:
    // The program ends at once: the exit button, or the first activation with nothing to do.
    void finPrograma();

protected:
    // What the program does by a toolbar key; "SALIR" ends the program.
    virtual void Barra_ButtonClick(const QString &clave);
    // The argument is empty or unusable: the program will end. Nothing is said by default.
    virtual void Sin_Argumento() {}
    // The entity could not be read (`dicho`: the failure was told already). True to go on with the
    // entity as the library left it and the status bar's panel empty; by default the program ends
    // at the window's first activation and nothing more is said.
    virtual bool Entidad_No_Leida(bool /*dicho*/) { return false; }
    // The last steps of the start, once the toolbar is built (Sesion::entidadLeida tells whether
    // the entity was read).
    virtual void Despues_De_Cargar() {}

    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void Carga_Barra();
    void terminar();

    const DescripcionPrograma &m_descripcion;
    Sesion &m_sesion;
    QMdiArea *m_area = nullptr;
    QToolBar *m_barra = nullptr;
    BarraEstado *m_estado = nullptr;
    QList<QAction *> m_acciones; // toolbar positions 1.. at 0..
    bool m_salir = false;
    bool m_terminado = false;
    std::unique_ptr<Impresos::Aviso> m_avisoImpresos; // where a print without printer went
};
