#pragma once
#include <QBrush>
#include <QHash>
#include <QPointF>
#include <QRectF>
#include <QTextBlock>
#include <QVector>

class QAbstractTextDocumentLayout;
class QTextDocument;
class QTextFrame;
class QTextTable;
class QTextTableCell;
class QTextTableFormat;

namespace report {

// What a table cell's format says, kept once per format: cells of a list share a few formats.
struct CellStyle {
    enum Side { Top, Right, Bottom, Left };
    double padding[4] = {};   // grid units
    double border[4] = {};    // grid units; 0 where the cell has no border
    QBrush borderBrush[4];
    QBrush background;
    int rowSpan = 1;
    int columnSpan = 1;
    bool plainBorders = true; // every border solid or none
    bool topAligned = true;   // its text starts at the top of the cell
};

// A cell as the layout placed it, in document coordinates.
struct LaidOutCell {
    int row = 0;
    int column = 0;
    int rowSpan = 1;
    int columnSpan = 1;
    int style = 0;           // LaidOutDocument::styles
    int userState = -1;      // of its first block
    QTextBlock first;        // its blocks, first to last (in document order)
    QTextBlock last;
    QPointF origin;          // where the layout draws the cell's blocks from
};

struct LaidOutTable {
    QTextTable *table = nullptr;
    int rows = 0;
    int columns = 0;
    QVector<LaidOutCell> cells;  // by row, then column
    QVector<int> grid;           // rows x columns: the cell covering each position, -1 for none
    bool measuredByCell = false; // cells holding frames of their own: every block measured apart
    int cellAt(int row, int column) const
    {
        return row < 0 || column < 0 || row >= rows || column >= columns ? -1 : grid.at(row * columns + column);
    }
};

// A document laid out on a fixed width as one endless page (QTextDocument::setTextWidth), measured
// once: its blocks and table cells where the layout placed them. The page cutter (PageFlow.h) and
// the page painter (PagePainter.h) work from it, so that the layout's own position searches, which
// cost a tree search per table cell, are made once per cell for the whole print.
class LaidOutDocument {
public:
    // Lays the whole document out, then measures it. The layout's paint device must be the one
    // the document was laid out for (cell paddings are converted with its resolution).
    explicit LaidOutDocument(const QTextDocument &doc);

    const QTextDocument &document() const { return m_doc; }
    QAbstractTextDocumentLayout *layout() const { return m_layout; }
    // Grid units per pixel of the HTML (the device's resolution over 96).
    double scale() const { return m_scale; }

    // A child of the root frame (or of a frame in it that is not a table), in document order: a
    // block, or a table (index into tables()).
    struct Item {
        QTextBlock block;
        int table = -1;
    };
    const QVector<Item> &items() const { return m_items; }
    const QVector<LaidOutTable> &tables() const { return m_tables; }
    const QVector<CellStyle> &styles() const { return m_styles; }

    // The layout's rectangle of a block of the document, as QAbstractTextDocumentLayout::
    // blockBoundingRect gives it; a block of a table cell is placed from its cell's origin.
    QRectF blockRect(const QTextBlock &b) const;
    QRectF blockRect(const QTextBlock &b, const LaidOutCell &cell) const;

    // True when the document holds only what the page painter draws itself: paragraphs without
    // lists, rules or backgrounds of frames, and tables whose borders collapse, solid or none.
    bool plain() const { return m_plain; }

private:
    void frame(QTextFrame *f);
    void table(QTextTable *t);
    int style(qint64 formatIndex, const QTextTableCell &cell, const QTextTableFormat &tf);

    const QTextDocument &m_doc;
    QAbstractTextDocumentLayout *m_layout;
    double m_scale = 1;
    QVector<Item> m_items;
    QVector<LaidOutTable> m_tables;
    QVector<CellStyle> m_styles;
    QHash<qint64, int> m_styleOfFormat; // by the table's and the cell's format indexes
    bool m_plain = true;
};

} // namespace report
