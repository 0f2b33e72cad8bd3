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
    // The page's family dialog for a new row (null) or for the current one, offering `familias`.
    virtual DialogoFamilia *Dialogo(const Detalles::Familia *fila, const QStringList &familias) = 0;

    GridEX *m_grid;

private:
    // The families the row of the current list row (or a new one) may take, read: false when they
    // could not be (told once), and the dialog, which would offer none, does not open.
    bool Lee_Familias(bool nueva);
    void Abrir_Dialogo(bool nueva);
    void Borrar_Familia();

    QString m_tabla;
    std::optional<QStringList> m_familias; // as Lee_Familias read them
};

} // namespace xk04
