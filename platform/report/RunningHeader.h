#pragma once
#include <QFont>
#include <QRectF>
#include <QString>

class QPaintDevice;
class QPainter;

namespace report {

// Draws a page's running header whole: wrapped at word boundaries (inside a word only where one
// word is wider than the line), its lines centred on `line` (where a header of one line stands)
// and kept inside `room`; while they would not fit there, in smaller type, down to two thirds of
// the font's size, given in pixels or in points. The lines that do not fit even so are left out:
// nothing is drawn below the floor of `room`. The lines are laid out with the metrics of
// `device`, the grid of the pages.
void drawRunningHeader(QPainter &p, const QPaintDevice *device, const QString &text, QFont font, const QRectF &line,
                       const QRectF &room);

} // namespace report
