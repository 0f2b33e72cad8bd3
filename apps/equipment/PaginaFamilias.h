#pragma once
#include "apps/equipment/Detalles.h"
#include "apps/equipment/PaginaXK.h"

class GridEX;

namespace xk04 {

class DialogoFamilia;

// A path page listing the project's professional families (GridFA) with the buttons "Nuevo"
// (4), "Modificar" (5) and "Borrar" (6); the family dialog writes the rows, and the page makes
// the row written current again after reading its list anew.
class PaginaFamilias : public PaginaXK {
    Q_OBJECT
protected:
    PaginaFamilias(MDISoXK &mdi, const QString &nombre, const QString &lugar, int tipo, const QString &tabla,
                   QRect sitioLista);

    void pm_Carga_Grid();
    // The page's family dialog for a new row (null) or for the current one.
    virtual DialogoFamilia *Dialogo(const Detalles::Familia *fila) = 0;

    GridEX *m_grid;

private:
    void Abrir_Dialogo(bool nueva);
    void Borrar_Familia();

    QString m_tabla;
};

} // namespace xk04
