#include "platform/report/RunningHeader.h"

#include <QPainter>
#include <QTextLayout>
#include <algorithm>

namespace report {

namespace {

// Breaks the text into lines of `width`; answers their height.
double layOut(QTextLayout &l, double width)
{
    QTextOption o;
    o.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    l.setTextOption(o);
    double y = 0;
    l.beginLayout();
    for (QTextLine line = l.createLine(); line.isValid(); line = l.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    l.endLayout();
    return y;
}

} // namespace

void drawRunningHeader(QPainter &p, const QPaintDevice *device, const QString &text, QFont font, const QRectF &line,
                       const QRectF &room)
{
    const int smallest = std::max(1, font.pixelSize() * 2 / 3);
    for (int size = font.pixelSize();; size = std::max(smallest, size * 9 / 10)) {
        font.setPixelSize(size);
        QTextLayout l(text, font, device);
        const double height = layOut(l, line.width());
        if (height <= room.height() || size == smallest) {
            const double top = std::clamp(line.center().y() - height / 2, room.top(),
                                          std::max(room.top(), room.bottom() - height));
            l.draw(&p, QPointF(line.left(), top));
            return;
        }
    }
}

} // namespace report
