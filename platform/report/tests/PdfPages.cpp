/*
 * Turns a PDF into pages, lines and words by running pdftotext and reading the XML it prints.
 * Words are gathered while a page element is open; at its end they are grouped into lines by
 * height and put in reading order. The text of lines and pages is joined from that order on
 * request.
 */
#include "PdfPages.h"

#include <QProcess>
#include <QXmlStreamReader>
#include <algorithm>

namespace qxtest {

QString PdfLine::text() const
{
    QStringList t;
    for (const PdfWord &w : words)
        t << w.text;
    return t.join(u' ');
}

// True for a line without words too, though toLines starts each line with one.
bool PdfLine::small() const
{
    return std::all_of(words.cbegin(), words.cend(), [](const PdfWord &w) { return w.height() < kSmallType; });
}

QString PdfPage::text() const
{
    QStringList t;
    for (const PdfLine &l : lines)
        t << l.text();
    return t.join(u' ');
}

namespace {

// Words whose vertical middles fall inside one another's extent make one printed line.
QVector<PdfLine> toLines(QVector<PdfWord> words)
{
    // Going from the top down, each word joins the first line whose extent holds its middle. A
    // word from 100 to 110 has its middle at 105 and joins a line from 98 to 108, which then
    // reaches to 110.
    std::sort(words.begin(), words.end(), [](const PdfWord &a, const PdfWord &b) { return a.y0 < b.y0; });
    QVector<PdfLine> lines;
    for (const PdfWord &w : words) {
        const double middle = (w.y0 + w.y1) / 2;
        auto it = std::find_if(lines.begin(), lines.end(), [middle](const PdfLine &l) { return middle >= l.y0 && middle <= l.y1; });
        if (it == lines.end()) {
            lines.append(PdfLine{{w}, w.y0, w.y1});
        } else {
            it->words.append(w);
            it->y0 = std::min(it->y0, w.y0);
            it->y1 = std::max(it->y1, w.y1);
        }
    }
    for (PdfLine &l : lines)
        std::sort(l.words.begin(), l.words.end(), [](const PdfWord &a, const PdfWord &b) { return a.x0 < b.x0; });
    std::sort(lines.begin(), lines.end(), [](const PdfLine &a, const PdfLine &b) { return a.y0 < b.y0; });
    return lines;
}

} // namespace

// When pdftotext gives no output, the XML reader stops at once and the answer is an empty list.
QVector<PdfPage> readPdfPages(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    QXmlStreamReader xml(p.readAllStandardOutput());
    QVector<PdfPage> pages;
    QVector<PdfWord> words;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"page") {
            words.clear();
        } else if (xml.isEndElement() && xml.name() == u"page") {
            pages.append(PdfPage{toLines(words)});
        } else if (xml.isStartElement() && xml.name() == u"word") {
            const auto a = xml.attributes();
            PdfWord w;
            w.x0 = a.value(QLatin1String("xMin")).toDouble();
            w.y0 = a.value(QLatin1String("yMin")).toDouble();
            w.x1 = a.value(QLatin1String("xMax")).toDouble();
            w.y1 = a.value(QLatin1String("yMax")).toDouble();
            // pdftotext writes the "fi" and "fl" ligatures of the font as single characters
            w.text = xml.readElementText().replace(QChar(0xFB01), QStringLiteral("fi")).replace(QChar(0xFB02), QStringLiteral("fl"));
            words.append(w);
        }
    }
    return pages;
}

} // namespace qxtest
