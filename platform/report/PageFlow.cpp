#include "platform/report/PageFlow.h"
#include "platform/report/LaidOutDocument.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>
#include <algorithm>
#include <limits>

namespace report {

namespace {

constexpr int kKeepWithNext = 1;
constexpr int kTableHeading = 2;

// How far a page's last piece may reach below the body: the width of a row's bottom border.
constexpr double kBorderSlack = 40;

// A table no taller than this share of a page is kept whole on one page.
constexpr double kSmallTable = 0.25;

struct Line {
    double top;
    double bottom;
};

// A piece of the document that no page break may cut: a text line or a table row.
struct Piece {
    double top = 0;      // where a page that starts with it starts (a row: with the border above it)
    double cut = 0;      // where a page that ends before it ends (a row: its own top edge)
    double bottom = 0;
    bool keepWithNext = false;
    bool breakBefore = false;
    bool blank = false;
    int heading = -1;    // a body row of a table with heading rows: the band of those rows
    QVector<Line> lines; // a row's text lines, where an oversized row may be cut
};

struct HeadingBand {
    double top;
    double bottom;
};

bool keeps(int userState)
{
    return userState == kKeepWithNext || userState == kTableHeading;
}

class Collector {
public:
    Collector(const LaidOutDocument &m, double pageHeight) : m_doc(m), m_smallTable(kSmallTable * pageHeight) {}

    void collect()
    {
        for (const LaidOutDocument::Item &item : m_doc.items()) {
            if (item.table >= 0)
                table(m_doc.tables().at(item.table));
            else
                block(item.block);
        }
    }

    QVector<Piece> pieces;
    QVector<HeadingBand> headings;

private:
    // Top of a block's layout in document coordinates.
    static double origin(const QRectF &blockRect, const QTextBlock &b)
    {
        return blockRect.top() - b.layout()->boundingRect().top();
    }

    static bool printsSomething(const QTextBlock &b)
    {
        // Qt keeps empty blocks around tables; they hold nothing and their position means nothing.
        return b.length() > 1 && b.layout() && b.layout()->lineCount() > 0;
    }

    void add(Piece p)
    {
        p.breakBefore = m_pendingBreak;
        m_pendingBreak = false;
        pieces.append(p);
    }

    void block(const QTextBlock &b)
    {
        const QTextBlockFormat f = b.blockFormat();
        if (f.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
            m_pendingBreak = true;
        if (printsSomething(b)) {
            const QTextLayout *l = b.layout();
            const double y = origin(m_doc.blockRect(b), b);
            const bool keep = f.headingLevel() > 0 || keeps(b.userState());
            const bool blank = b.text().trimmed().isEmpty();
            for (int i = 0; i < l->lineCount(); ++i) {
                const QTextLine line = l->lineAt(i);
                Piece p;
                p.top = p.cut = y + line.y();
                p.bottom = p.top + line.height();
                p.keepWithNext = keep;
                p.blank = blank;
                add(p);
            }
        }
        if (f.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysAfter)
            m_pendingBreak = true;
    }

    struct Row {
        double top = std::numeric_limits<double>::max();
        double bottom = std::numeric_limits<double>::lowest();
        int lastSpanned = 0;
        int state = -1;
        QVector<Line> lines;
    };

    // The extent of a cell's content and its text lines, added to its row.
    void cell(const LaidOutTable &t, const LaidOutCell &c, Row &row, Row &last)
    {
        double top = std::numeric_limits<double>::max();
        double bottom = std::numeric_limits<double>::lowest();
        for (QTextBlock b = c.first;; b = b.next()) {
            if (printsSomething(b)) {
                const QRectF r = t.measuredByCell ? m_doc.blockRect(b) : m_doc.blockRect(b, c);
                top = std::min(top, r.top());
                bottom = std::max(bottom, r.bottom());
                const double y = origin(r, b);
                for (int i = 0; i < b.layout()->lineCount(); ++i) {
                    const QTextLine line = b.layout()->lineAt(i);
                    row.lines.append({y + line.y(), y + line.y() + line.height()});
                }
            }
            if (b == c.last)
                break;
        }
        if (top > bottom && c.first.layout()) {
            const QRectF r = t.measuredByCell ? m_doc.blockRect(c.first) : m_doc.blockRect(c.first, c);
            top = r.top();
            bottom = r.bottom();
        }
        if (top > bottom)
            return;
        const CellStyle &s = m_doc.styles().at(c.style);
        row.top = std::min(row.top, top - s.padding[CellStyle::Top]);
        last.bottom = std::max(last.bottom, bottom + s.padding[CellStyle::Bottom]);
        row.state = std::max(row.state, c.userState);
    }

    void table(const LaidOutTable &t)
    {
        const QTextTableFormat tf = t.table->format();
        if (tf.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
            m_pendingBreak = true;
        const int rows = t.rows;
        QVector<Row> row(rows);
        int next = 0; // cells are held by row, then column
        for (int r = 0; r < rows; ++r) {
            row[r].lastSpanned = r;
            for (; next < t.cells.size() && t.cells.at(next).row == r; ++next) {
                const LaidOutCell &c = t.cells.at(next);
                const int last = std::min(rows - 1, r + c.rowSpan - 1);
                row[r].lastSpanned = std::max(row[r].lastSpanned, last);
                cell(t, c, row[r], row[last]);
            }
        }
        // Rows joined by a spanning cell form one group; the groups are the pieces.
        struct Group {
            int first;
            int last;
            double top;
            double bottom;
        };
        QVector<Group> groups;
        for (int r = 0; r < rows;) {
            Group g{r, row[r].lastSpanned, row[r].top, row[r].bottom};
            for (int k = r + 1; k <= g.last; ++k) {
                g.last = std::max(g.last, row[k].lastSpanned);
                g.top = std::min(g.top, row[k].top);
            }
            for (int k = r; k <= g.last; ++k)
                g.bottom = std::max(g.bottom, row[k].bottom);
            if (g.top <= g.bottom)
                groups.append(g);
            r = g.last + 1;
        }
        if (groups.isEmpty())
            return;

        // The border between two rows lies between the bottom of one and the top of the next; the
        // table's top border, above its first row, stays below what precedes the table.
        double border = 0;
        for (int i = 1; i < groups.size() && border <= 0; ++i)
            border = groups[i].top - groups[i - 1].bottom;
        if (border <= 0)
            border = m_doc.scale();
        const double tableTop = pieces.isEmpty() ? groups[0].top - border
                                                 : std::max(groups[0].top - border, pieces.last().bottom);

        int headingRows = tf.headerRowCount();
        if (headingRows <= 0) {
            headingRows = 0;
            while (headingRows < rows && row[headingRows].state == kTableHeading)
                ++headingRows;
        }
        const bool whole = groups.last().bottom - groups.first().top <= m_smallTable;
        int band = -1;
        for (int i = 0; i < groups.size(); ++i) {
            const Group &g = groups[i];
            Piece p;
            p.cut = g.top;
            p.top = i > 0 ? groups[i - 1].bottom : tableTop;
            p.bottom = g.bottom;
            const bool heading = g.first < headingRows;
            if (!heading && i > 0 && groups[i - 1].first < headingRows) {
                // The first body row: the heading band ends at its top edge.
                headings.append({tableTop, g.top});
                band = int(headings.size()) - 1;
            }
            p.heading = heading ? -1 : band;
            p.keepWithNext = heading || (whole && i + 1 < groups.size());
            for (int k = g.first; k <= g.last; ++k) {
                p.keepWithNext = p.keepWithNext || keeps(row[k].state);
                p.lines += row[k].lines;
            }
            add(p);
        }
        if (tf.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysAfter)
            m_pendingBreak = true;
    }

    const LaidOutDocument &m_doc;
    double m_smallTable;
    bool m_pendingBreak = false;
};

// The lowest point at or above `limit` that cuts none of the lines; `limit` when there is none
// below `start`.
double cutBetweenLines(const QVector<Line> &lines, double start, double limit)
{
    double cut = limit;
    for (bool moved = true; moved;) {
        moved = false;
        for (const Line &l : lines) {
            if (l.top < cut && cut < l.bottom) {
                cut = l.top;
                moved = true;
            }
        }
    }
    return cut > start ? cut : limit;
}

} // namespace

QVector<PageBand> cutPages(const LaidOutDocument &doc, double height)
{
    Collector c(doc, height);
    c.collect();
    const QVector<Piece> &ps = c.pieces;
    const int n = int(ps.size());
    const double end = doc.layout()->documentSize().height();

    QVector<PageBand> pages;
    double carried = -1;   // where an oversized piece cut on the previous page goes on
    for (int i = 0; i < n;) {
        if (carried < 0) {
            while (i < n && ps[i].blank)
                ++i;
            if (i == n)
                break;
        }
        PageBand page;
        if (ps[i].heading >= 0) {
            page.headTop = c.headings[ps[i].heading].top;
            page.headBottom = c.headings[ps[i].heading].bottom;
        }
        page.top = carried >= 0 ? carried : (page.headHeight() > 0 ? ps[i].cut : ps[i].top);
        const double limit = page.top + height - page.headHeight();

        int j = i;
        while (j < n && (j == i || !ps[j].breakBefore) && ps[j].bottom <= limit)
            ++j;
        if (j == i) {
            // Taller than a page: cut between two of its lines.
            page.bottom = page.firstBottom = cutBetweenLines(ps[i].lines, page.top, limit);
            pages.append(page);
            carried = page.bottom;
            continue;
        }
        if (j < n && !ps[j].breakBefore) {
            // Headings go with what follows (over the blank paragraphs between), unless they fill
            // the whole page.
            int k = j;
            while (k > i && (ps[k - 1].keepWithNext || ps[k - 1].blank))
                --k;
            if (k > i)
                j = k;
        }
        page.bottom = std::min(j < n ? ps[j].cut : end, limit + kBorderSlack);
        page.bottom = std::max(page.bottom, ps[j - 1].bottom);
        page.firstBottom = ps[i].bottom;
        pages.append(page);
        carried = -1;
        i = j;
    }
    return pages;
}

QVector<RowMark> rowMarks(const QTextDocument &doc)
{
    QVector<RowMark> marks;
    const QAbstractTextDocumentLayout *layout = doc.documentLayout();
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const QTextLayout *l = b.layout();
        if (!l || l->lineCount() == 0)
            continue;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            for (const QString &name : f.charFormat().anchorNames()) {
                if (!name.startsWith(QStringLiteral("fila-")))
                    continue;
                bool ok = false;
                const int row = name.mid(5).toInt(&ok);
                if (!ok)
                    continue;
                const QTextLine line = l->lineForTextPosition(f.position() - b.position());
                const double y = layout->blockBoundingRect(b).top() - l->boundingRect().top() + (line.isValid() ? line.y() : 0);
                marks.append({y, row});
            }
        }
    }
    std::stable_sort(marks.begin(), marks.end(), [](const RowMark &a, const RowMark &b) { return a.y < b.y; });
    return marks;
}

} // namespace report
