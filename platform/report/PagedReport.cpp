#include "platform/report/PagedReport.h"
#include "platform/report/ReportErrors.h"
#include "platform/report/RunningHeader.h"
#include "platform/sys/FallosFichero.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <QPdfWriter>

namespace report {

namespace {

double units(double mm)
{
    return mm / 25.4 * PagedReport::kDpi;
}

// A font of the page decorations, sized in grid units so that it scales with the painter.
QFont decorationFont(const QString &family, double points, bool bold = false)
{
    QFont f(family);
    f.setPixelSize(qRound(points * PagedReport::kDpi / 72.0));
    f.setBold(bold);
    return f;
}

bool readWhole(const FormulaValues &formulas, const QString &name, int *value)
{
    if (name.isEmpty())
        return false;
    bool ok = false;
    const int v = formulas.value(name.toUpper()).trimmed().toInt(&ok);
    if (ok)
        *value = v;
    return ok;
}

} // namespace

PagedReport::PagedReport(const ReportTemplate &t, const RenderedText &text, const FormulaValues &formulas, bool draft,
                         PagePainter::Way way)
    : m_t(t), m_header(text.pageHeader.trimmed()), m_rowHeaders(text.rowHeaders), m_draft(draft),
      m_grid(1, 1, QImage::Format_RGB32), m_way(way)
{
    const int dpm = qRound(kDpi / 0.0254);
    m_grid.setDotsPerMeterX(dpm);
    m_grid.setDotsPerMeterY(dpm);

    const QPageLayout layout(t.pageSize, t.orientation, QMarginsF());
    const QSizeF inches = layout.fullRect(QPageLayout::Inch).size();
    m_paper = QSizeF(inches.width() * kDpi, inches.height() * kDpi);
    const QMarginsF &m = t.marginsMm;
    m_body = QRectF(units(m.left()), units(m.top()),
                    m_paper.width() - units(m.left()) - units(m.right()),
                    m_paper.height() - units(m.top()) - units(m.bottom()));

    // Everything the layout depends on (its grid, font, margin and width) is set before the text,
    // which is then laid out once, as it is set: text set first would be laid out whole when the
    // layout is made, at the screen's resolution, and again for each setting after it.
    m_doc.documentLayout()->setPaintDevice(&m_grid);
    QFont font(t.fontFamily);
    font.setPointSizeF(t.fontPoints);
    m_doc.setDefaultFont(font);
    m_doc.setDocumentMargin(0);
    // One endless page: the pages are cut from it by the report's own rules, not by Qt's.
    m_doc.setTextWidth(m_body.width());
    m_doc.setHtml(text.html);
    m_laidOut = std::make_unique<LaidOutDocument>(m_doc);
    // A layout that renders nothing (no rows in a list-only layout) prints no page.
    if (!m_doc.toPlainText().trimmed().isEmpty())
        m_pages = cutPages(*m_laidOut, m_body.height());
    m_pageCount = int(m_pages.size());
    m_marks = rowMarks(m_doc);

    int first = 0;
    if (readWhole(formulas, t.firstPageFormula, &first))
        m_firstPage = t.firstPageIsPagesBefore ? first + 1 : first;
    int total = 0;
    m_total = readWhole(formulas, t.totalFormula, &total) ? total : m_pageCount;
}

QString PagedReport::pageHeader(int k) const
{
    if (k < 1 || k > m_pages.size())
        return m_header;
    // The main row whose mark is last met before the end of the page's first piece.
    int row = 0;
    for (const RowMark &m : m_marks) {
        if (m.y > m_pages.at(k - 1).firstBottom)
            break;
        row = m.row;
    }
    return row >= 1 && row <= m_rowHeaders.size() ? m_rowHeaders.at(row - 1).trimmed() : m_header;
}

// Draws the band [from, to) of the document with its top at `at` on the page.
void PagedReport::paintBand(QPainter &p, const PagePainter &body, double from, double to, double at) const
{
    if (to <= from)
        return;
    p.save();
    p.translate(m_body.left(), at - from);
    // Wide enough for the borders drawn on the edges of full-width tables.
    const double edge = units(2);
    const QRectF clip(-edge, from, m_body.width() + 2 * edge, to - from);
    p.setClipRect(clip);
    // The lines that touch the clip are drawn, even those that only meet its edge: a clip a hair
    // inside the band keeps the first line of the next band out.
    body.paint(p, clip.adjusted(0, 2, 0, -2));
    p.restore();
}

// The draft mark: a translucent outline across the page, drawn as a shape so that the text of the
// page reads unbroken; the running header carries it as text. Its outline is made once per print.
QPainterPath PagedReport::draftMark() const
{
    QPainterPath mark;
    if (m_draft && !m_t.draftText.isEmpty())
        mark.addText(0, 0, decorationFont(m_t.fontFamily, 96, true), m_t.draftText);
    return mark;
}

void PagedReport::paintPage(QPainter &p, const PagePainter &body, const QPainterPath &mark, int page) const
{
    const PageBand &cut = m_pages.at(page);
    paintBand(p, body, cut.headTop, cut.headBottom, m_body.top());
    paintBand(p, body, cut.top, cut.bottom, m_body.top() + std::max(0.0, cut.headHeight()));

    if (!mark.isEmpty()) {
        const QRectF box = mark.boundingRect();
        p.save();
        p.translate(m_paper.width() / 2, m_paper.height() / 2);
        p.rotate(-50);
        const double fit = std::min(1.0, m_paper.height() * 0.8 / box.width());
        p.scale(fit, fit);
        p.translate(-box.center());
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(150, 150, 150, 70));
        p.drawPath(mark);
        p.restore();
    }

    p.save();
    p.setPen(QColor(90, 90, 90));
    p.setFont(decorationFont(m_t.fontFamily, 7.5));
    const double band = units(m_t.marginsMm.top());
    const QString header = pageHeader(page + 1);
    if (!header.isEmpty()) {
        // Beside the draft mark; a header longer than its line wraps, its lines centred on it.
        const double width = m_body.width() * (m_draft ? 0.82 : 1.0);
        const QRectF line(m_body.left(), band * 0.35, width, band * 0.45);
        const QRectF room(m_body.left(), band * 0.2, width, band * 0.6);
        drawRunningHeader(p, &m_grid, header, p.font(), line, room);
    }
    if (m_draft && !m_t.draftText.isEmpty()) {
        const QRectF headerBox(m_body.left(), band * 0.35, m_body.width(), band * 0.45);
        p.save();
        p.setPen(QColor(160, 0, 0));
        p.setFont(decorationFont(m_t.fontFamily, 9, true));
        p.drawText(headerBox, Qt::AlignRight | Qt::AlignVCenter, m_t.draftText);
        p.restore();
    }
    if (!header.isEmpty() || m_draft) {
        p.drawLine(QPointF(m_body.left(), band * 0.82), QPointF(m_body.right(), band * 0.82));
    }
    if (!m_t.pageFooter.isEmpty()) {
        QString footer = m_t.pageFooter;
        footer.replace(QStringLiteral("{n}"), QString::number(pageNumber(page + 1)));
        footer.replace(QStringLiteral("{total}"), QString::number(m_total));
        const double bottom = units(m_t.marginsMm.bottom());
        const QRectF footerBox(m_body.left(), m_body.bottom() + bottom * 0.3, m_body.width(), bottom * 0.4);
        p.drawText(footerBox, Qt::AlignRight | Qt::AlignVCenter, footer);
    }
    p.restore();
}

bool PagedReport::paint(QPagedPaintDevice *device) const
{
    QPainter p;
    if (!p.begin(device))
        return false;
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(device->logicalDpiX() / double(kDpi), device->logicalDpiY() / double(kDpi));
    const PagePainter body(*m_laidOut, m_way);
    const QPainterPath mark = draftMark();
    for (int page = 0; page < m_pageCount; ++page) {
        if (page > 0 && !device->newPage())
            return false;
        paintPage(p, body, mark, page);
    }
    return p.end();
}

int PagedReport::writePdf(const QString &path, QString *message) const
{
    // Written beside the target and renamed at the end, so a failed run leaves no half file.
    const QString partial = path + QStringLiteral(".part");
    bool ok = false;
    {
        QPdfWriter pdf(partial);
        pdf.setResolution(kDpi);
        pdf.setCreator(QStringLiteral("Quexora"));
        pdf.setTitle(m_t.name);
        pdf.setPageLayout(QPageLayout(m_t.pageSize, m_t.orientation, QMarginsF()));
        ok = paint(&pdf);
    }
    if (ok) {
        QFile::remove(path);
        ok = QFile::rename(partial, path);
    }
    if (!ok) {
        QFile::remove(partial);
        // The writer tells no cause; a folder that is there and cannot be written is the one
        // the user can see.
        const QFileInfo folder(QFileInfo(path).absolutePath());
        const bool soloLectura = folder.isDir() && !folder.isWritable();
        *message = FallosFichero::Texto(soloLectura ? FallosFichero::Causa::SoloLectura : FallosFichero::Causa::NoSeGraba, path);
        return OutputFailed;
    }
    return 0;
}

} // namespace report
