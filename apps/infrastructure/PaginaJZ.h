#pragma once
#include <QWidget>

class BarraQK2;
class QLabel;
class QPushButton;

namespace jz04 {

class FlujoProyecto;
struct ModVarCon;

// What the five pages of a project have in common: the title strip with the page's position and
// heading, the project's number and description above the page, the buttons, and a refill of the
// page each time it comes into view.
class PaginaJZ : public QWidget {
    Q_OBJECT
public:
    PaginaJZ(FlujoProyecto &flujo, const QString &nombre, const QString &posicion, int subtitulo);

    // The page's boxes into the working copy of the project (pages holding project fields).
    virtual void pm_Recoge_Datos() {}
    // What a button of the page does.
    virtual void Pulsar_Boton(int i) = 0;

protected:
    // Each time the page comes into view.
    virtual void Activar() {}
    // Each time it comes into view again as the main window is restored, with what was typed in it
    // kept: what it shows from the stored rows, which another copy may have changed meanwhile.
    virtual void Reaparecer() {}
    // Shows the project's number and description above the page.
    void Mostrar_Proyecto();
    // Button `Boton(i)` with caption and tip text `texto`, which calls Pulsar_Boton(i); placed on
    // the page, or on `padre` inside it.
    QPushButton *Boton(int i, int texto, const QRect &sitio, QWidget *padre = nullptr);
    // Enables or disables `Boton(i)`, its picture with it.
    void Estado_Boton(int i, bool activo);
    // The common "Salir sin Grabar": the page's boxes into the working copy, then the question.
    void Salir_Sin_Grabar();
    void showEvent(QShowEvent *event) override;

    FlujoProyecto &m_flujo;
    ModVarCon &m_estado;
    BarraQK2 *m_barra;
    QLabel *m_proyecto;
    QPushButton *m_salir = nullptr; // "Salir sin Grabar"
};

} // namespace jz04
