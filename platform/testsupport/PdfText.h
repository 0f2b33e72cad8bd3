#pragma once
#include <QString>

namespace qxtest {

// Text of a PDF as pdftotext reads it, blanks and line ends folded into single blanks.
// With QX_KEEP_PDFS set to a folder, a copy of the PDF is kept there to look at its pages.
QString pdfText(const QString &pdf);
// Number of pages of a PDF as pdfinfo reads it (-1 when it cannot be read).
int pdfPages(const QString &pdf);

} // namespace qxtest
