#pragma once
#include <QString>

class GridEX;
class QTestData;

namespace qxtest {

// A row of a table of the ways a user leaves a list of records for one of them and comes back to
// it: the row stood on, the way (each program's test names its own), the row the list stands on
// again and the number of its record.
struct VueltaALista {
    int desde = 0;
    QString camino;
    int fila = 0;
    int registro = 0;

    // The table's columns, then its rows (a test may add columns of its own after these and give
    // their values to the row answered).
    static void Columnas();
    static QTestData &Caso(const char *nombre, int desde, const char *camino, int fila, int registro);
    // The row under test.
    static VueltaALista Actual();
    // Empty when the list stands on `fila`, its record `registro` in the list's column `columna`;
    // otherwise where it stands.
    QString Fallo(const GridEX &lista, int columna) const;
};

} // namespace qxtest
