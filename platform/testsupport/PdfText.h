#pragma once
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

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

// Whether every word of `texto` is printed, in order: the words of `impreso` (pdfText) hold them
// one after another, other words between them allowed (cells printed side by side share lines).
bool pdfEntero(const QString &impreso, const QString &texto);
// The words of `texto` that pdfEntero does not find after those it found: empty when it is whole.
QString pdfPerdido(const QString &impreso, const QString &texto);
// The running header of each page: the words printed less than `margenMm` millimetres from the
// top of the page, one text per page.
QStringList pdfCabeceras(const QString &pdf, double margenMm = 20);

// A text of `n` characters whose words a print tells apart from any other field's: `marca`
// followed by a number and an accented capital ("KD1Á KD2É ..."), the last word cut to fit
// (an "Á" where it would end in a blank).
QString Texto_Numerado(int n, const QString &marca);

} // namespace qxtest
