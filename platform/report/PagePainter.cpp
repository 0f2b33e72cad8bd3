#include "platform/report/PagePainter.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPalette>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace report {

namespace {

constexpr int kTop = CellStyle::Top;
constexpr int kRight = CellStyle::Right;
constexpr int kBottom = CellStyle::Bottom;
constexpr int kLeft = CellStyle::Left;

// Positions the layout derives from the same numbers agree to far less than this.
constexpr double kSame = 0.01;

bool unknown(double v)
{
    return std::isnan(v);
}

// Sets a position measured from a cell; false when another cell measured it elsewhere.
bool agree(double &at, double v)
{
    if (unknown(at))
        at = v;
    return std::abs(at - v) < kSame;
}

// Half a border, as the layout rounds it where a table's outer borders meet its frame.
double outerHalf(double width)
{
    return std::round(width / 2);
}

void fillBackground(QPainter &p, const QRectF &rect, const QBrush &brush, const QPointF &origin)
{
    p.save();
    p.setBrushOrigin(origin);
    p.fillRect(rect, brush);
    p.restore();
}

} // namespace

PagePainter::PagePainter(const LaidOutDocument &doc, Way way) : m_doc(doc)
{
    m_frame = QRectF(QPointF(0, 0), doc.layout()->documentSize());
    const QTextFrameFormat root = doc.document().rootFrame()->frameFormat();
    const bool rootPlain = root.leftMargin() == 0 && root.rightMargin() == 0 && root.padding() == 0;
    if (way != Way::Direct || !doc.plain() || !rootPlain)
        return;
    m_tables.resize(doc.tables().size());
    for (int i = 0; i < m_tables.size(); ++i) {
        if (!measure(i)) {
            m_tables.clear();
            m_edges.clear();
            return;
        }
    }
    for (const LaidOutDocument::Item &item : doc.items()) {
        if (item.table >= 0) {
            const Table &t = m_tables.at(item.table);
            m_blocks.append(QRectF(m_frame.left(), t.top, m_frame.width(), t.bottom - t.top));
        } else {
            m_blocks.append(doc.blockRect(item.block));
        }
    }
    m_direct = true;
}

// The boxes and borders of a table's cells. The layout keeps them to itself; they follow from
// where it placed each cell's text: a cell's box starts its padding and half its collapsed border
// before its text, every cell of a row or a column starting where the others do. False when the
// cells do not agree, and the table is left to the layout.
bool PagePainter::measure(int index)
{
    const LaidOutTable &t = m_doc.tables().at(index);
    const QVector<CellStyle> &styles = m_doc.styles();
    const int n = int(t.cells.size());
    if (n == 0)
        return true;

    // The collapsed border of each side of each cell: the wider of the two cells' borders that
    // meet there, the one above or on the left when they are as wide.
    struct Side {
        double width = 0;
        int style = -1;
        int side = 0;
    };
    QVector<std::array<Side, 4>> sides(n);
    const auto own = [&](int cell, int side) { return styles.at(t.cells.at(cell).style).border[side]; };
    for (int i = 0; i < n; ++i) {
        const LaidOutCell &c = t.cells.at(i);
        const int neighbour[4] = {t.cellAt(c.row - 1, c.column), t.cellAt(c.row, c.column + c.columnSpan),
                                  t.cellAt(c.row + c.rowSpan, c.column), t.cellAt(c.row, c.column - 1)};
        for (int side = 0; side < 4; ++side) {
            Side s{own(i, side), c.style, side};
            const int other = neighbour[side];
            const int facing = (side + 2) % 4;
            if (other >= 0) {
                const double w = own(other, facing);
                const bool wins = side == kTop || side == kLeft ? w >= s.width : w > s.width;
                if (wins)
                    s = {w, t.cells.at(other).style, facing};
            }
            sides[i][side] = s;
        }
    }

    // Where the rows and columns start.
    constexpr double none = std::numeric_limits<double>::quiet_NaN();
    QVector<double> left(t.columns + 1, none);
    QVector<double> top(t.rows + 1, none);
    double outer[4] = {};
    for (int i = 0; i < n; ++i) {
        const LaidOutCell &c = t.cells.at(i);
        const CellStyle &s = styles.at(c.style);
        if (!agree(left[c.column], c.origin.x() - s.padding[kLeft] - sides[i][kLeft].width / 2)
            || !agree(top[c.row], c.origin.y() - s.padding[kTop] - sides[i][kTop].width / 2))
            return false;
        if (c.row == 0)
            outer[kTop] = std::max(outer[kTop], sides[i][kTop].width);
        if (c.column == 0)
            outer[kLeft] = std::max(outer[kLeft], sides[i][kLeft].width);
        if (c.row + c.rowSpan == t.rows)
            outer[kBottom] = std::max(outer[kBottom], sides[i][kBottom].width);
        if (c.column + c.columnSpan == t.columns)
            outer[kRight] = std::max(outer[kRight], sides[i][kRight].width);
    }
    if (unknown(left[0]) || unknown(top[0]))
        return false;
    const QSizeF frame = m_doc.layout()->frameBoundingRect(t.table).size();
    left[t.columns] = left[0] - outerHalf(outer[kLeft]) + frame.width() - outerHalf(outer[kRight]);
    top[t.rows] = top[0] - outerHalf(outer[kTop]) + frame.height() - outerHalf(outer[kBottom]);
    // A boundary no cell starts at is one no cell ends at either, or the table is left to the layout.
    for (const LaidOutCell &c : t.cells) {
        if (unknown(left.at(c.column + c.columnSpan)) || unknown(top.at(c.row + c.rowSpan)))
            return false;
    }

    Table &out = m_tables[index];
    out.rowTop = top;
    out.top = std::numeric_limits<double>::max();
    out.bottom = std::numeric_limits<double>::lowest();
    out.cells.resize(n);
    for (int i = 0; i < n; ++i) {
        const LaidOutCell &c = t.cells.at(i);
        const double x0 = left.at(c.column), x1 = left.at(c.column + c.columnSpan);
        const double y0 = top.at(c.row), y1 = top.at(c.row + c.rowSpan);
        const double wt = sides[i][kTop].width, wr = sides[i][kRight].width;
        const double wb = sides[i][kBottom].width, wl = sides[i][kLeft].width;
        Cell &cell = out.cells[i];
        cell.box = QRectF(QPointF(x0, y0), QPointF(x1, y1));
        cell.edges = int(m_edges.size());

        // The borders are drawn as the layout draws them: on the device's grid, each centred on
        // its edge, the side borders through the corners they share with borders as wide, the
        // last row's down through the table's bottom border.
        const double boxLeft = std::floor(x0 - wl / 2), boxRight = std::floor(x1 + wr / 2);
        const double boxTop = std::floor(y0 - wt / 2), boxBottom = std::floor(y1 + wb / 2);
        const auto across = [&](double w) {
            return std::pair(wl >= w ? std::floor(x0 + wl / 2) : boxLeft, wr >= w ? std::floor(x1 - wr / 2) : boxRight);
        };
        const bool lastRow = c.row + c.rowSpan == t.rows;
        const double downTo = lastRow ? boxBottom : std::floor(y1 - wb / 2);
        const auto add = [&](int side, const QRectF &r) {
            if (sides[i][side].width <= 0 || r.isEmpty())
                return;
            m_edges.append({r, sides[i][side].style, sides[i][side].side});
            ++cell.edgeCount;
            out.top = std::min(out.top, r.top());
            out.bottom = std::max(out.bottom, r.bottom());
        };
        const auto [topFrom, topTo] = across(wt);
        add(kTop, QRectF(topFrom, boxTop, topTo - topFrom, wt));
        add(kLeft, QRectF(boxLeft, boxTop, wl, downTo - boxTop));
        add(kRight, QRectF(boxRight - wr, boxTop, wr, downTo - boxTop));
        const auto [bottomFrom, bottomTo] = across(wb);
        add(kBottom, QRectF(bottomFrom, boxBottom - wb, bottomTo - bottomFrom, wb));
        out.top = std::min(out.top, y0);
        out.bottom = std::max(out.bottom, y1);
    }
    return true;
}

void PagePainter::paintBlock(QPainter &p, const QTextBlock &b, const QPointF &origin, const QRectF &clip) const
{
    const QTextLayout *l = b.layout();
    QRectF r = l->boundingRect();
    r.translate(origin + l->position());
    if (!b.isVisible() || r.bottom() < clip.y() || r.top() > clip.bottom())
        return;
    p.setPen(QPalette().color(QPalette::Text));
    l->draw(&p, origin, {}, clip & m_frame);
}

void PagePainter::paintTable(QPainter &p, int index, const QRectF &clip) const
{
    const LaidOutTable &t = m_doc.tables().at(index);
    const Table &table = m_tables.at(index);
    const QVector<CellStyle> &styles = m_doc.styles();
    // The cells of the rows the clip meets, and of rows above whose cells may span into it.
    const auto row = std::upper_bound(table.rowTop.cbegin(), table.rowTop.cend() - 1, clip.top());
    const int fromRow = std::max(0, int(row - table.rowTop.cbegin()) - 1);
    auto cell = std::lower_bound(t.cells.cbegin(), t.cells.cend(), fromRow,
                                 [](const LaidOutCell &c, int r) { return c.row < r; });
    // A cell spanning rows starts above the clip's first row.
    while (cell != t.cells.cbegin() && (cell - 1)->row + (cell - 1)->rowSpan > fromRow)
        --cell;
    for (; cell != t.cells.cend() && table.rowTop.at(cell->row) <= clip.bottom(); ++cell) {
        const int i = int(cell - t.cells.cbegin());
        const Cell &box = table.cells.at(i);
        if (!box.box.intersects(clip))
            continue;
        const CellStyle &s = styles.at(cell->style);
        if (s.background.style() != Qt::NoBrush)
            fillBackground(p, box.box, s.background, box.box.topLeft());
        for (int e = box.edges; e < box.edges + box.edgeCount; ++e) {
            const Edge &edge = m_edges.at(e);
            p.fillRect(edge.rect, styles.at(edge.style).borderBrush[edge.side]);
        }
        for (QTextBlock b = cell->first;; b = b.next()) {
            paintBlock(p, b, cell->origin, clip);
            if (b == cell->last)
                break;
        }
    }
}

void PagePainter::paint(QPainter &p, const QRectF &clip) const
{
    if (!m_direct) {
        QAbstractTextDocumentLayout::PaintContext ctx;
        ctx.clip = clip;
        m_doc.layout()->draw(&p, ctx);
        return;
    }
    const QVector<LaidOutDocument::Item> &items = m_doc.items();
    for (int i = 0; i < items.size(); ++i) {
        const QRectF &r = m_blocks.at(i);
        if (r.bottom() < clip.top() || r.top() > clip.bottom())
            continue;
        if (items.at(i).table >= 0)
            paintTable(p, items.at(i).table, clip);
        else
            paintBlock(p, items.at(i).block, r.topLeft() - items.at(i).block.layout()->position(), clip);
    }
}

} // namespace report
