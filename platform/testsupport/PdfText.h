#pragma once
#include <QList>
#include <QRectF>
#include <QString>

namespace qxtest {

// Text of a PDF as pdftotext reads it, blanks and line ends folded into single blanks.
// With QX_KEEP_PDFS set to a folder, a copy of the PDF is kept there to look at its pages.
QString pdfText(const QString &pdf);
// Number of pages of a PDF as pdfinfo reads it (-1 when it cannot be read).
int pdfPages(const QString &pdf);

// A word of a PDF where it is printed: its page (from 1) and its box in points from the page's
// top left, in the order pdftotext reads them.
struct PdfPalabra {
    int pagina = 0;
    QString texto;
    QRectF caja;
};
QList<PdfPalabra> pdfPalabras(const QString &pdf);
// Whether `valor` is printed in the column titled `titulo`: the value below the title on the same
// page, both starting at the same left edge (within a point). Each is looked for as its words one
// after the other; a title wrapped in its cell counts.
bool pdfEnColumna(const QString &pdf, const QString &titulo, const QString &valor);

} // namespace qxtest
