/*
 * Reads PDFs by running pdftotext and pdfinfo and searching what they print. The positioned words
 * of pdfPalabras feed the column and header checks, while pdfPerdido and pdfEntero compare plain
 * strings and run no program. A program that cannot start or takes too long gives an empty string,
 * which the readers turn into empty text, an empty list or -1.
 */
#include "platform/testsupport/PdfText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

namespace qxtest {

namespace {
QString run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000))
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}
} // namespace

QString pdfText(const QString &pdf)
{
    // To look at the pages of a test run: QX_KEEP_PDFS=<folder> keeps a copy of every PDF read.
    const QString keep = qEnvironmentVariable("QX_KEEP_PDFS");
    if (!keep.isEmpty()) {
        const QString copy = QDir(keep).filePath(QFileInfo(pdf).fileName());
        // QFile::copy does not overwrite, so the older copy goes first; of several PDFs with the
        // same file name, the last one read stays.
        QFile::remove(copy);
        QFile::copy(pdf, copy);
    }
    QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    // Form feeds count as blanks too, so the last word of a page and the first of the next end up
    // one blank apart.
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    return text.replace(blanks, QStringLiteral(" "));
}

int pdfPages(const QString &pdf)
{
    const QString info = run(QStringLiteral("pdfinfo"), {pdf});
    static const QRegularExpression pages(QStringLiteral("Pages:\\s+(\\d+)"));
    const auto m = pages.match(info);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QList<PdfPalabra> pdfPalabras(const QString &pdf)
{
    const QString html = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                                           pdf, QStringLiteral("-")});
    // One pattern takes both kinds of tag, so the matches come in document order and each word
    // follows the tag of its page. Groups 1 to 4 are the box, group 5 the text.
    static const QRegularExpression etiqueta(
        QStringLiteral("<page |<word xMin=\"([-\\d.]+)\" yMin=\"([-\\d.]+)\" xMax=\"([-\\d.]+)\" yMax=\"([-\\d.]+)\">([^<]*)</word>"));
    QList<PdfPalabra> palabras;
    int pagina = 0;
    for (auto it = etiqueta.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(5).isNull() && m.captured(0).startsWith(QLatin1String("<page"))) {
            ++pagina;
            continue;
        }
        QString texto = m.captured(5);
        // "&amp;" is undone last: a printed "&lt;" arrives as "&amp;lt;" and would end as "<" if
        // the ampersand were undone first.
        texto.replace(QLatin1String("&lt;"), QLatin1String("<")).replace(QLatin1String("&gt;"), QLatin1String(">"))
            .replace(QLatin1String("&quot;"), QLatin1String("\"")).replace(QLatin1String("&apos;"), QLatin1String("'"))
            .replace(QLatin1String("&amp;"), QLatin1String("&"));
        palabras << PdfPalabra{pagina, texto,
                               QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                      QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))};
    }
    return palabras;
}

namespace {
// Where the words of `texto` stand one after the other: the index of the first of each time.
QList<qsizetype> Sitios(const QList<PdfPalabra> &palabras, const QString &texto)
{
    const QStringList buscadas = texto.split(u' ', Qt::SkipEmptyParts);
    QList<qsizetype> r;
    // The bound keeps i + k inside the list: with 10 words and 3 sought, the last start is 7. An
    // empty search would match at every place, so it gives none.
    for (qsizetype i = 0; !buscadas.isEmpty() && i + buscadas.size() <= palabras.size(); ++i) {
        qsizetype k = 0;
        while (k < buscadas.size() && palabras[i + k].texto == buscadas[k])
            ++k;
        if (k == buscadas.size())
            r << i;
    }
    return r;
}
} // namespace

bool pdfEnColumna(const QString &pdf, const QString &titulo, const QString &valor)
{
    const QList<PdfPalabra> palabras = pdfPalabras(pdf);
    for (qsizetype t : Sitios(palabras, titulo))
        for (qsizetype v : Sitios(palabras, valor)) {
            const PdfPalabra &a = palabras[t], &b = palabras[v];
            // Only the first word of each is compared, which is why a wrapped title still counts.
            // Tops grow down the page.
            if (a.pagina == b.pagina && b.caja.top() > a.caja.top() && qAbs(b.caja.left() - a.caja.left()) <= 1.0)
                return true;
        }
    return false;
}

QString pdfPerdido(const QString &impreso, const QString &texto)
{
    const QStringList impresas = impreso.split(u' ', Qt::SkipEmptyParts);
    const QStringList buscadas = texto.simplified().split(u' ', Qt::SkipEmptyParts);
    qsizetype i = 0;
    for (qsizetype k = 0; k < buscadas.size(); ++k) {
        // Takes the earliest print of each word, which leaves the most words for those that
        // follow. With "a x b" printed and "a b c" sought, "a" and "b" are found and "c" is
        // returned.
        while (i < impresas.size() && impresas[i] != buscadas[k])
            ++i;
        if (i == impresas.size())
            return buscadas.mid(k).join(u' ');
        // A printed word serves once: a word repeated in the text must be printed again.
        ++i;
    }
    return {};
}

bool pdfEntero(const QString &impreso, const QString &texto)
{
    return pdfPerdido(impreso, texto).isEmpty();
}

QStringList pdfCabeceras(const QString &pdf, double margenMm)
{
    // Millimetres to points, 72 to the inch: 20 mm are about 56.7 points.
    const double limite = margenMm / 25.4 * 72;
    QStringList cabeceras;
    for (const PdfPalabra &p : pdfPalabras(pdf)) {
        // Fills up to the word's page, so index p.pagina - 1 exists and a page without words still
        // gets its empty text: words on pages 1 and 3 give three entries.
        while (cabeceras.size() < p.pagina)
            cabeceras << QString();
        if (p.caja.bottom() < limite)
            cabeceras[p.pagina - 1] += (cabeceras[p.pagina - 1].isEmpty() ? QString() : QStringLiteral(" ")) + p.texto;
    }
    return cabeceras;
}

QString Texto_Numerado(int n, const QString &marca)
{
    static const QString letras = QStringLiteral("ÁÉÍÓÚÑÜÇ");
    QString t;
    // The letters start again after eight words, but the number goes on and keeps the words
    // distinct. With "KD" and n = 5, "KD1Á KD2É" is cut to "KD1Á " and ends as "KD1ÁÁ".
    for (int k = 1; t.size() < n; ++k)
        t += (t.isEmpty() ? QString() : QStringLiteral(" ")) + marca + QString::number(k) + letras[(k - 1) % letras.size()];
    t.truncate(n);
    if (t.endsWith(u' '))
        t[t.size() - 1] = letras.front();
    return t;
}

} // namespace qxtest
