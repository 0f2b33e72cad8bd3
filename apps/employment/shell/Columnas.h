#pragma once
#include <QList>

class GridEX;

namespace zj04 {

// The widths of a list's visible columns, from their design widths (twips, 0 for none): each
// column at least as wide as its title and values; the columns designed 2000 twips wide or more
// share what the list has left, in proportion to their design, so that nothing scrolls sideways.
// The list keeps them so whenever it is resized.
namespace Columnas {

void Repartir(GridEX *grid, const QList<int> &anchos);

} // namespace Columnas

} // namespace zj04
