#pragma once
#include <QVector>

class QTextDocument;

namespace report {

class LaidOutDocument;

// The band of a document that one printed page shows, in the coordinates of the document laid out
// as a single endless page; with the band of a table's heading rows drawn above it when the page
// continues that table.
struct PageBand {
    double top = 0;
    double bottom = 0;
    double headTop = 0;      // repeated heading rows: [headTop, headBottom), empty when equal
    double headBottom = 0;
    double firstBottom = 0;  // bottom of the first piece the page prints
    double headHeight() const { return headBottom - headTop; }
};

// Where a laid-out document holds the mark <a name="fila-N"> of main row N: document y and N,
// in document order.
struct RowMark {
    double y = 0;
    int row = 0;
};

// Cuts a document laid out without page height (QTextDocument::setTextWidth) into pages whose
// body is `height` high, from the positions of its lines and table rows:
// - a text line and a table row (rows joined by a cell that spans them count as one) are never
//   split; only a row taller than a page is cut, between two of its lines;
// - headings (h1..h6) and the blocks and table rows whose style sets "-qt-user-state: 1" (the
//   report style sheet gives it to its heading classes) stay with what follows them;
// - a table no taller than a quarter of a page is kept whole on one page;
// - a table's heading rows (its <thead>, or else its leading rows styled "-qt-user-state: 2")
//   stay with the first row after them and are drawn again on top of every page the table
//   continues on;
// - "page-break-before: always" and "page-break-after: always" start a new page;
// - blank paragraphs (spaces only) at the top of a page are left out.
QVector<PageBand> cutPages(const LaidOutDocument &doc, double height);

// The document must be laid out whole (LaidOutDocument does it).
QVector<RowMark> rowMarks(const QTextDocument &doc);

} // namespace report
