#pragma once
#include <QVariant>

class GridEX;

// Where the user stood on a list of records as they left it for one of them (opened, begun beside
// it, deleted): the key of the row, in the list's column `columna`, and its place.
struct SitioLista {
    QVariant clave; // invalid where the list stood on no row
    int fila = 0;   // 1 .. rows; 0 none

    // Where the list stands now.
    static SitioLista De(const GridEX &grid, int columna);
    // The list, read again, stands on the row of `registro` where it holds it (the record just
    // stored, or the one open), else on the row of the key it stood on, else on the row now in that
    // place (the one after a row deleted, or the last row where it was the last), else on its first.
    void Situar(GridEX &grid, int columna, const QVariant &registro = {}) const;
};
