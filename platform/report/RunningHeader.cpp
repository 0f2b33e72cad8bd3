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

// The font at `size`, in the unit it was given in (pixels, or points as a template gives it).
void resize(QFont &font, bool pixels, double size)
{
    if (pixels)
        font.setPixelSize(std::max(1, qRound(size)));
    else
        font.setPointSizeF(size);
}

} // namespace

void drawRunningHeader(QPainter &p, const QPaintDevice *device, const QString &text, QFont font, const QRectF &line,
                       const QRectF &room)
{
    const bool pixels = font.pixelSize() > 0;
    const double full = pixels ? font.pixelSize() : font.pointSizeF();
    const double smallest = full * 2 / 3;
    for (double size = full;; size = std::max(smallest, size * 0.9)) {
        resize(font, pixels, size);
        QTextLayout l(text, font, device);
        const double height = layOut(l, line.width());
        if (height > room.height() && size > smallest)
            continue;
        const QPointF at(line.left(), std::clamp(line.center().y() - height / 2, room.top(),
                                                 std::max(room.top(), room.bottom() - height)));
        // Only the lines that fit whole above the floor of its room, and nothing below it.
        p.save();
        p.setClipRect(QRectF(room.left(), room.top() - room.height(), room.width(), 2 * room.height()),
                      Qt::IntersectClip);
        for (int i = 0; i < l.lineCount(); ++i) {
            const QTextLine t = l.lineAt(i);
            if (at.y() + t.y() + t.height() > room.bottom() + 0.01)
                break;
            t.draw(&p, at);
        }
        p.restore();
        return;
    }
}

} // namespace report
