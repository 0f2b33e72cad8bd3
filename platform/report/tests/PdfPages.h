#pragma once
#include <QString>
#include <QStringList>
#include <QVector>

namespace qxtest {

// The printed words of a PDF by page and line, with their positions in points, as
// "pdftotext -bbox" reads them: what a reader sees where, to check how a print is paginated.
struct PdfWord {
    QString text;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    double height() const { return y1 - y0; }
};

struct PdfLine {
    QVector<PdfWord> words;   // left to right
    double y0 = 0, y1 = 0;
    QString text() const;      // the words joined by single blanks
    // Every word is printed in the small type of field labels and column titles.
    bool small() const;
};

struct PdfPage {
    QVector<PdfLine> lines;   // top to bottom
    QString text() const;      // the lines joined by single blanks
};

QVector<PdfPage> readPdfPages(const QString &pdf);

// Heights of printed words, in points: below kSmallType the small type of field labels and column
// titles (6.5 pt), above kValueType the type of field values (9 pt), larger than that of plain
// table cells (8.5 pt).
constexpr double kSmallType = 7.9;
constexpr double kValueType = 10.2;

} // namespace qxtest
