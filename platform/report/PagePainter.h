#pragma once
#include "platform/report/LaidOutDocument.h"

#include <QRectF>
#include <QVector>

class QPainter;

namespace report {

// Draws what a band of a laid-out document shows. A document of paragraphs and tables whose
// borders collapse (LaidOutDocument::plain) is drawn straight from the positions measured once:
// each cell's background, its four borders and its text lines, as the text layout draws them,
// without the layout's searches for each cell's neighbours at every page. Any other document is
// drawn by its text layout.
class PagePainter {
public:
    enum class Way { Direct, ByLayout };

    explicit PagePainter(const LaidOutDocument &doc, Way way = Way::Direct);

    // Draws the parts of the document that meet `clip` (document coordinates) in the painter's
    // coordinates, which are the document's. As the text layout does, a text line is drawn when
    // it meets the clip, and a cell when its box does.
    void paint(QPainter &p, const QRectF &clip) const;

    bool direct() const { return m_direct; }

private:
    struct Edge {
        QRectF rect;
        int style = -1; // whose border brush paints it
        int side = 0;
    };
    struct Cell {
        QRectF box;
        int edges = 0; // into m_edges, four at most
        int edgeCount = 0;
    };
    struct Table {
        QVector<Cell> cells;      // as LaidOutTable::cells
        QVector<double> rowTop;   // box top of every row, and the table's last box bottom
        double top = 0;           // the extent of its boxes and borders
        double bottom = 0;
    };

    bool measure(int index);
    void paintBlock(QPainter &p, const QTextBlock &b, const QPointF &origin, const QRectF &clip) const;
    void paintTable(QPainter &p, int index, const QRectF &clip) const;

    const LaidOutDocument &m_doc;
    bool m_direct = false;
    QRectF m_frame;             // the root frame: text lines are drawn within it
    QVector<Table> m_tables;
    QVector<Edge> m_edges;
    QVector<QRectF> m_blocks;   // the root items' rectangles (tables: their extent)
};

} // namespace report
