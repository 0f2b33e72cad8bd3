#pragma once
#include "apps/equipment/MDISoXK.h"

#include <QWidget>

class BarraQK2;
class QLabel;
class QToolButton;
struct ModVarCon;

// A page of a project's path: its place in the path on the title strip, the project's kind, and
// the page buttons by index: 0 "Salir sin Grabar", 1 "Siguiente", 2 "Anterior", 3 "Grabar y
// Salir" (4 "Validar, Grabar y Salir" on the last page). A page shows the project as the program
// holds it each time it opens, and gives what was typed back to it when left forward or back.
class PaginaXK : public QWidget {
    Q_OBJECT
public:
    enum Boton { SalirSinGrabar = 0, Siguiente = 1, Anterior = 2, GrabarYSalir = 3 };

protected:
    // lugar: "1 / 5" ...; tipo: text of the project's kind (4 equipment, 5 management costs).
    PaginaXK(MDISoXK &mdi, const QString &nombre, const QString &lugar, int tipo);

    // A page button at its usual place, connected to Boton_Click.
    QToolButton *Anadir_Boton(int indice);
    // A list button ("Nuevo", "Modificar", "Borrar") with its picture, connected to Boton_Click.
    QToolButton *Anadir_Boton_Lista(int indice, int texto, const QString &icono, QRect sitio);
    virtual void Boton_Click(int indice);

    // Page into the project record.
    virtual void pm_Recoge_Datos() {}
    // The neighbouring pages; Proyectos where there is none.
    virtual MDISoXK::Pantalla anterior() const { return MDISoXK::Pantalla::Proyectos; }
    virtual MDISoXK::Pantalla siguiente() const { return MDISoXK::Pantalla::Proyectos; }

    // Closes the page and opens another; answers it.
    QWidget *Ir_A(MDISoXK::Pantalla pantalla);
    // Stores the project (always as not validated unless `validado`) and, once stored, goes back
    // to the list. A store that fails keeps the page with what was typed.
    bool Grabar_Y_Salir(bool validado = false);

    MDISoXK &m_mdi;
    ModVarCon &m_var;
    BarraQK2 *m_barra;
    QLabel *m_lblProyecto;
};
