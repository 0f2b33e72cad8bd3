#pragma once
#include "libs/common/Registro.h"

#include <QString>

class MDISoWQ;
class QWidget;

namespace wq04 {

class PaginaWQ;
struct ModVarCon;

// The walk through the five pages of the application: one page at a time, built when it is shown
// and closed when it is left. The main window's toolbar stays disabled until the walk ends.
class PaginasWQ {
public:
    // An application found gone by another copy as a page reads it leaves the walk for the
    // application window (Volver_A_La_Solicitud).
    PaginasWQ(MDISoWQ &ventana, ModVarCon &g);

    ModVarCon &g() const { return m_g; }
    // Shows page k (1..5), filled from the working application.
    PaginaWQ *Mostrar(int pagina);
    // Closes the page and shows page k.
    PaginaWQ *Ir(PaginaWQ *desde, int pagina);
    // Closes the page and ends the walk: the toolbar is enabled again.
    void Terminar(PaginaWQ *pagina);
    // Closes the page and takes the user to the box of a field that failed the validation, on
    // the page that holds it.
    void Corregir(PaginaWQ *desde, const QString &campo);
    // The page shown, if any.
    PaginaWQ *Actual() const;

private:
    void Cerrar(PaginaWQ *pagina);
    // Closes the page, ends the walk and opens the application window again, which shows the
    // stored application: for an application another copy of the program deleted (told already).
    void Volver_A_La_Solicitud(PaginaWQ *pagina);

    MDISoWQ &m_ventana;
    ModVarCon &m_g;
    // While the walk lasts, a value the record refuses is told by the text beside its box, on
    // whatever page the store is asked for.
    registro::Rotulos m_rotulos{Rotulo};
    static QString Rotulo(const QString &campo);
};

} // namespace wq04
