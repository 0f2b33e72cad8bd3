#pragma once
#include <QColor>
#include <QString>

class GridEX;

// The state colours of the programme programs' project lists: a validated project's row in dark
// green, the others in red, and the selected row white on the highlighted colour of its own state.
namespace Modutil {

struct Estilo {
    QColor fondo;
    QColor texto;
};

// Colours of a named style, the name in any case: "COMPLETADO", "NOCOMPLETADO", "RESCOM",
// "RESNOCOM"; any other name is black on black.
Estilo Colorea_Estilo(const QString &nombre);

// Colours the rows by their validated column `col`: "Completado" when true, "NoCompletado" when
// false; the selected row then follows the state of the current row (Estilo_Fila_Seleccionada).
void Define_Estilos_Grid(GridEX *grid, int col);

// The selected row's background: that of "ResCom" for a validated project, "ResNoCom" otherwise.
void Estilo_Fila_Seleccionada(GridEX *grid, bool validado);

} // namespace Modutil
