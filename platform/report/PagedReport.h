#pragma once
#include "platform/report/LaidOutDocument.h"
#include "platform/report/PageFlow.h"
#include "platform/report/PagePainter.h"
#include "platform/report/ReportContext.h"
#include "platform/report/ReportTemplate.h"

#include <QImage>
#include <QPainterPath>
#include <QTextDocument>
#include <memory>

class QPagedPaintDevice;

namespace report {

// The rendered HTML laid out once, on a fixed 1200-dpi grid that does not depend on the screen or
// the output, and cut into pages by the rules of cutPages (PageFlow.h); the page count and every
// output (PDF file, printer) come from this one layout. Each page gets the draft mark, the running
// header of the main row it belongs to and the page footer. The pages' text and tables are drawn
// straight from the positions measured once (PagePainter); `way` draws them by the text layout
// instead, to compare the two.
class PagedReport {
public:
    PagedReport(const ReportTemplate &t, const RenderedText &text, const FormulaValues &formulas, bool draft,
                PagePainter::Way way = PagePainter::Way::Direct);

    int pageCount() const { return m_pageCount; }
    // The page number and total the footer of page k (from 1) shows.
    int pageNumber(int k) const { return m_firstPage + k - 1; }
    int pageTotal() const { return m_total; }

    // Paints every page on a device whose page (size, orientation, no margins) is the template's.
    // Answers false when the device cannot be painted on.
    bool paint(QPagedPaintDevice *device) const;

    // Writes the pages to a PDF file. Answers 0 or OutputFailed (with a message).
    int writePdf(const QString &path, QString *message) const;

    static constexpr int kDpi = 1200;

    // The running header of page k (from 1).
    QString pageHeader(int k) const;

private:
    void paintPage(class QPainter &p, const PagePainter &body, const QPainterPath &mark, int page) const;
    void paintBand(class QPainter &p, const PagePainter &body, double from, double to, double at) const;
    QPainterPath draftMark() const;

    const ReportTemplate &m_t;
    QString m_header;
    QStringList m_rowHeaders;
    QVector<RowMark> m_marks;
    QVector<PageBand> m_pages;
    bool m_draft;
    QImage m_grid;   // the layout's paint device: fixes the resolution of the font metrics
    QTextDocument m_doc;
    std::unique_ptr<LaidOutDocument> m_laidOut;
    PagePainter::Way m_way;
    QSizeF m_paper;  // in grid units
    QRectF m_body;
    int m_pageCount = 0;
    int m_firstPage = 1;
    int m_total = 0;
};

} // namespace report
