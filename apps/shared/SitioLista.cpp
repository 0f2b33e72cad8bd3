/*
 * Remembers a grid's current row by key and position, to find the nearest match after the list is
 * reloaded.
 */
#include "apps/shared/SitioLista.h"
#include "platform/ui/GridEX.h"

#include <algorithm>

namespace {

int Fila_De(const GridEX &grid, int columna, const QVariant &clave)
{
    return clave.isValid() && !clave.isNull() ? grid.buscarFila(columna, clave) : 0;
}

} // namespace

SitioLista SitioLista::De(const GridEX &grid, int columna)
{
    const int fila = grid.filaActual();
    return {fila > 0 ? grid.valor(fila, columna) : QVariant(), fila};
}

void SitioLista::Situar(GridEX &grid, int columna, const QVariant &registro) const
{
    if (grid.filas() == 0)
        return;
    int f = Fila_De(grid, columna, registro);
    if (f == 0)
        f = Fila_De(grid, columna, clave);
    // Having stood on row 7 of a list that now has 6, it goes to row 6.
    if (f == 0)
        f = fila > 0 ? std::min(fila, grid.filas()) : 1;
    grid.setFilaActual(f);
}
