/*
 * Walks a QTextDocument once its layout is complete and records where its blocks and tables lie.
 * The constructor sets the scale and the first value of m_plain, then frame() lists blocks and
 * tables in document order, table() records cells and their grid, and style() keeps one entry per
 * cell format. During the walk m_plain can only go from true to false, so one feature outside the
 * plain set decides for the whole document. The recorded blocks and pointers belong to the
 * document: it must outlive this object and stay unchanged.
 */
#include "platform/report/LaidOutDocument.h"

#include <QAbstractTextDocumentLayout>
#include <QPaintDevice>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextList>
#include <QTextTable>
#include <algorithm>

namespace report {

namespace {

// Plain means no list, no horizontal rule and no background, so that the block has nothing to draw
// but its text.
bool plainBlock(const QTextBlock &b)
{
    const QTextBlockFormat f = b.blockFormat();
    return !b.textList() && !f.hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth)
        && f.background().style() == Qt::NoBrush;
}

// Where the layout draws a block from: its rectangle's corner is the block layout's position
// moved by the cell (or frame) it lies in.
QPointF originOf(const QAbstractTextDocumentLayout *layout, const QTextBlock &b)
{
    // With the rectangle's corner at (60, 130) and the layout's position at (0, 30), the origin is
    // (60, 100).
    return layout->blockBoundingRect(b).topLeft() - b.layout()->position();
}

} // namespace

LaidOutDocument::LaidOutDocument(const QTextDocument &doc) : m_doc(doc), m_layout(doc.documentLayout())
{
    // Qt lays a document out lazily, block by block as they are asked for: the whole of it first.
    m_layout->blockBoundingRect(doc.lastBlock());
    const QPaintDevice *device = m_layout->paintDevice();
    // Paddings and border widths are given for 96 dpi. On a device of 192 dpi the scale is 2 and a
    // padding of 4 becomes 8; with no device they stay as they are.
    m_scale = device ? device->logicalDpiY() / 96.0 : 1.0;
    const QTextFrameFormat root = doc.rootFrame()->frameFormat();
    // Must come before the walk, which only narrows this value.
    m_plain = root.background().style() == Qt::NoBrush && root.border() == 0;
    frame(doc.rootFrame());
}

void LaidOutDocument::frame(QTextFrame *f)
{
    for (auto it = f->begin(); !it.atEnd(); ++it) {
        if (QTextFrame *child = it.currentFrame()) {
            if (auto *t = qobject_cast<QTextTable *>(child)) {
                table(t);
            } else {
                m_plain = false; // a frame's own margins, borders and background
                // The child's blocks and tables join the same list, at the place where the frame
                // stands in the document.
                frame(child);
            }
        } else {
            const QTextBlock b = it.currentBlock();
            m_plain = m_plain && plainBlock(b);
            // -1 marks an item that is a block; a table's item has an invalid block and an index
            // into m_tables.
            m_items.append({b, -1});
        }
    }
}

// Returns an index into m_styles, reusing the entry when the format has been met before. Spans can
// be kept with the style because Qt stores them in the cell format.
int LaidOutDocument::style(qint64 formatIndex, const QTextTableCell &cell, const QTextTableFormat &tf)
{
    const auto found = m_styleOfFormat.constFind(formatIndex);
    if (found != m_styleOfFormat.constEnd())
        return *found;
    const QTextTableCellFormat f = cell.format().toTableCellFormat();
    CellStyle s;
    const QTextFormat::Property paddings[4] = {QTextFormat::TableCellTopPadding, QTextFormat::TableCellRightPadding,
                                               QTextFormat::TableCellBottomPadding, QTextFormat::TableCellLeftPadding};
    const QTextFormat::Property widths[4] = {QTextFormat::TableCellTopBorder, QTextFormat::TableCellRightBorder,
                                             QTextFormat::TableCellBottomBorder, QTextFormat::TableCellLeftBorder};
    const QTextFormat::Property styles[4] = {QTextFormat::TableCellTopBorderStyle, QTextFormat::TableCellRightBorderStyle,
                                             QTextFormat::TableCellBottomBorderStyle, QTextFormat::TableCellLeftBorderStyle};
    const QTextFormat::Property brushes[4] = {QTextFormat::TableCellTopBorderBrush, QTextFormat::TableCellRightBorderBrush,
                                              QTextFormat::TableCellBottomBorderBrush, QTextFormat::TableCellLeftBorderBrush};
    for (int side = 0; side < 4; ++side) {
        const QVariant padding = f.property(paddings[side]);
        // Only a padding that was never set falls back to the table's; an explicit 0 stays 0.
        s.padding[side] = (padding.isNull() ? tf.cellPadding() : padding.toReal()) * m_scale;
        const double width = f.doubleProperty(widths[side]);
        const int borderStyle = f.intProperty(styles[side]);
        // Solid borders are recorded with width and brush. No style and no width means no border.
        // Anything else, such as a dashed line, makes the borders not plain.
        if (borderStyle == QTextFrameFormat::BorderStyle_Solid) {
            s.border[side] = width * m_scale;
            s.borderBrush[side] = f.brushProperty(brushes[side]);
        } else if (borderStyle != QTextFrameFormat::BorderStyle_None || width != 0) {
            s.plainBorders = false;
        }
    }
    s.background = f.background();
    // At least 1, so that a cell always covers its own place in the grid.
    s.rowSpan = std::max(1, f.tableCellRowSpan());
    s.columnSpan = std::max(1, f.tableCellColumnSpan());
    const QTextCharFormat::VerticalAlignment v = f.verticalAlignment();
    s.topAligned = v == QTextCharFormat::AlignNormal || v == QTextCharFormat::AlignTop;
    m_styles.append(s);
    const int index = int(m_styles.size()) - 1;
    m_styleOfFormat.insert(formatIndex, index);
    return index;
}

void LaidOutDocument::table(QTextTable *t)
{
    const QTextTableFormat tf = t->format();
    // The index this table will have when it is appended at the end of the method. It holds
    // because nothing in between adds to m_tables.
    m_items.append({QTextBlock(), int(m_tables.size())});
    LaidOutTable lt;
    lt.table = t;
    lt.rows = t->rows();
    lt.columns = t->columns();
    // Row by row, -1 for a place not yet covered: with 4 columns, row 2 and column 1 are at 2 * 4
    // + 1 = 9.
    lt.grid.fill(-1, lt.rows * lt.columns);
    // Tables inside cells: their blocks lie in the cells' position ranges, placed by cells of
    // their own.
    lt.measuredByCell = !t->childFrames().isEmpty();
    m_plain = m_plain && !lt.measuredByCell && tf.borderCollapse() && tf.border() == 0 && tf.cellSpacing() == 0
        && tf.background().style() == Qt::NoBrush;
    // Cell formats differ from table to table only by the table's default padding.
    const qint64 formatBase = qint64(t->formatIndex() + 1) << 32;
    for (int r = 0; r < lt.rows; ++r) {
        for (int c = 0; c < lt.columns; ++c) {
            // Covered already by a cell that spans from above or from the left. Each cell is thus
            // recorded once, at its top left corner.
            if (lt.grid.at(r * lt.columns + c) >= 0)
                continue;
            const QTextTableCell tc = t->cellAt(r, c);
            if (!tc.isValid())
                continue;
            LaidOutCell cell;
            cell.row = r;
            cell.column = c;
            // The table's format index fills the high half of the key and the cell's the low half,
            // so equal cell formats in tables of different formats get separate styles.
            cell.style = style(formatBase + tc.tableCellFormatIndex(), tc, tf);
            // This reference is good only until style() next appends to m_styles, which can move
            // the entries.
            const CellStyle &s = m_styles.at(cell.style);
            m_plain = m_plain && s.plainBorders && s.topAligned;
            // Cut to the table so that the grid is not written past its end: a span of 2 starting
            // in the last row counts as 1.
            cell.rowSpan = std::min(s.rowSpan, lt.rows - r);
            cell.columnSpan = std::min(s.columnSpan, lt.columns - c);
            cell.first = m_doc.findBlock(tc.firstPosition());
            cell.last = cell.first;
            // Extends to the last block that starts within the cell, blocks of tables inside it
            // included.
            for (QTextBlock b = cell.first.next(); b.isValid() && b.position() <= tc.lastPosition(); b = b.next())
                cell.last = b;
            // Taken from the cell's first block alone.
            cell.userState = cell.first.userState();
            cell.origin = originOf(m_layout, cell.first);
            const int index = int(lt.cells.size());
            for (int rr = r; rr < r + cell.rowSpan; ++rr)
                for (int cc = c; cc < c + cell.columnSpan; ++cc)
                    lt.grid[rr * lt.columns + cc] = index;
            lt.cells.append(cell);
        }
    }
    // Looks at the blocks only while the document still counts as plain, since the answer could
    // not change otherwise.
    if (m_plain) {
        for (const LaidOutCell &cell : std::as_const(lt.cells)) {
            for (QTextBlock b = cell.first;; b = b.next()) {
                m_plain = m_plain && plainBlock(b);
                // Tested after the block has been checked, so a cell with a single block is looked
                // at too.
                if (b == cell.last)
                    break;
            }
        }
    }
    m_tables.append(lt);
}

QRectF LaidOutDocument::blockRect(const QTextBlock &b) const
{
    return m_layout->blockBoundingRect(b);
}

// Adds the block's position to the origin already recorded, without asking the document layout:
// origin (60, 100) and position (0, 30) give (60, 130). The block must lie directly in this cell,
// as blocks of a table inside it have another origin.
QRectF LaidOutDocument::blockRect(const QTextBlock &b, const LaidOutCell &cell) const
{
    const QTextLayout *l = b.layout();
    return QRectF(cell.origin + l->position(), l->boundingRect().size());
}

} // namespace report
