#pragma once
#include "apps/shared/Paginas.h"

#include <QString>

class MDISoJZ;

namespace jz04 {

struct ModVarCon;

// The five pages of the open project: moving between them, leaving them with or without storing
// the project, and the way back to the project list.
class FlujoProyecto {
public:
    FlujoProyecto(MDISoJZ &ventana, ModVarCon &estado);

    MDISoJZ &ventana() const { return m_ventana; }
    ModVarCon &estado() const { return m_estado; }

    // Shows page 1 of the project held in the working copy.
    void Abrir();
    // Shows page k (hiding the one shown) with the focus on its control of that name; the list
    // instead (and none) when the page reads the project's rows and another copy deleted the stored
    // project meanwhile (told once); none, the page shown staying, for page 3 while the items'
    // total cannot be read.
    QWidget *Ir(int k, const QString &foco = {});
    template <class T> T *Pagina(int k) const { return m_paginas.Pagina<T>(k); }
    int Visible() const { return m_paginas.Visible(); }

    // "Salir sin Grabar" once the page shown has copied its boxes into the working copy: asks
    // before dropping changes; true when the pages were left for the list.
    bool Salir_Sin_Grabar();
    // Stores the working copy (page 5, once validation allows it), its items total and validated
    // flag as the stored items then give them (ClsJZ), and returns to the list.
    void Grabar_Y_Salir();
    // Unloads the five pages and shows the list on the project's row (where the user left it while
    // the project was never stored).
    void Volver_A_Lista();

private:
    QWidget *Construir(int k);

    MDISoJZ &m_ventana;
    ModVarCon &m_estado;
    Paginas m_paginas;
};

} // namespace jz04
