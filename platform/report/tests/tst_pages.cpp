// How the control cuts a report into pages, on small templates made for the purpose, read back
// from the PDF with the positions of the words.
#include "PdfPages.h"
#include "ReportFixture.h"
#include "platform/report/ReportControl.h"
#include "platform/testsupport/PdfText.h"

#include <QFile>
#include <QTest>
#include "platform/testsupport/TestMain.h"

using namespace report;
using qxtest::PdfLine;
using qxtest::PdfPage;

namespace {

const char *kManifest = R"({
  "main": { "tables": ["LINEAS"], "sql": "main.sql" },
  "subreports": [ { "name": "Filas", "tables": ["LINEAS"], "sql": "filas.sql", "default_file": 0 } ],
  "page_header": "CABECERA DE {{NOMBRE}}",
  "page_footer": { "text": "Hoja {n} de {total}" }
})";

// Forty rows of two lines under a heading and column titles, a paragraph heading near the end of
// a page, a row taller than a page, and a second main row that starts on a new page.
const char *kLayout = R"(<html><head><style>
td.sec { -qt-user-state: 2; } td.head { -qt-user-state: 2; } td.cell { border: 0.6px solid #707070; padding: 3px; }
table { border-collapse: collapse; }
</style></head><body>
{{#rows}}{{^_first}}<p style="page-break-before: always; margin: 0px;"></p>{{/_first}}
<p><a name="fila-{{_index}}"></a>INFORME DE {{NOMBRE}}</p>
<table width="100%" cellspacing="0" cellpadding="0">
<tr><td class="sec" colspan="2">LISTA DE {{NOMBRE}}</td></tr>
<tr><td class="head">Columna uno</td><td class="head">Columna dos</td></tr>
{{#Filas}}<tr><td class="cell">FILA {{N}} ARRIBA<br/>FILA {{N}} ABAJO</td><td class="cell">VALOR {{N}}</td></tr>{{/Filas}}
</table>
{{#LARGA}}<table width="100%"><tr><td class="cell">{{#Filas}}RENGLON {{N}}<br/>RENGLON {{N}} BIS<br/>{{/Filas}}</td></tr></table>{{/LARGA}}
<h2>TITULO FINAL DE {{NOMBRE}}</h2>
<p>TEXTO FINAL DE {{NOMBRE}}</p>
{{/rows}}
</body></html>)";

} // namespace

class PagesTest : public QObject {
    Q_OBJECT

    qxtest::ReportFixture m_fx;
    QString m_db, m_report;

    QVector<PdfPage> print(const QString &selection, int *count)
    {
        ReportControl c;
        c.ReportFileName(m_report);
        c.DataFiles(0, m_db);
        c.SelectionFormula(selection);
        const QString pdf = m_fx.path(QStringLiteral("cortes.pdf"));
        QFile::remove(pdf);
        c.Destination(ToFile);
        c.PrintFileName(pdf);
        if (c.Action(1) != 0)
            return {};
        *count = c.PageCount();
        qxtest::pdfText(pdf);   // keeps a copy when QX_KEEP_PDFS asks for it
        return qxtest::readPdfPages(pdf);
    }

    // The page and line where a text prints in the body of a page, each occurrence: a line that is
    // the text, or begins with it when `prefix`. (Where a row taller than a page is cut, the layout
    // also draws the line above the cut on the next page, outside the body where nothing shows.)
    static QList<QPair<int, double>> where(const QVector<PdfPage> &pages, const QString &text, bool prefix = false)
    {
        constexpr double bodyTop = 18 / 25.4 * 72 - 1;   // the template's top margin, in points
        QList<QPair<int, double>> found;
        for (int p = 0; p < pages.size(); ++p) {
            for (const PdfLine &l : pages[p].lines) {
                if (l.y0 < bodyTop && &l != &pages[p].lines.first())
                    continue;
                if (l.text() == text || (prefix && l.text().startsWith(text + u' ')))
                    found.append({p, l.y0});
            }
        }
        return found;
    }

private slots:
    void initTestCase()
    {
        QString rows;
        for (int n = 1; n <= 45; ++n)
            rows += QStringLiteral("INSERT INTO LINEAS VALUES ('A', NULL, %1);INSERT INTO LINEAS VALUES ('B', 1, %1);").arg(n);
        m_db = m_fx.database(QStringLiteral("lineas.sdb"),
                             QStringLiteral("CREATE TABLE LINEAS (NOMBRE TEXT, LARGA INTEGER, N INTEGER);") + rows);
        m_report = m_fx.reportTemplate(QStringLiteral("ZZ"), QStringLiteral("Lineas"),
                                       {{QStringLiteral("report.json"), QString::fromUtf8(kManifest)},
                                        {QStringLiteral("main.sql"), QStringLiteral("SELECT DISTINCT NOMBRE, LARGA FROM LINEAS WHERE {selection} ORDER BY NOMBRE")},
                                        {QStringLiteral("filas.sql"), QStringLiteral("SELECT N FROM LINEAS WHERE NOMBRE = :NOMBRE ORDER BY N")},
                                        {QStringLiteral("layout.html"), QString::fromUtf8(kLayout)}});
    }

    // A row never breaks across pages; a continued table repeats its heading and column titles.
    void rowsStayWholeUnderRepeatedHeadings()
    {
        int count = 0;
        const QVector<PdfPage> pages = print(QStringLiteral("{LINEAS.NOMBRE}='A'"), &count);
        QVERIFY(pages.size() >= 2);
        QCOMPARE(count, int(pages.size()));
        for (int n = 1; n <= 45; ++n) {
            const auto up = where(pages, QStringLiteral("FILA %1 ARRIBA").arg(n), true);
            const auto down = where(pages, QStringLiteral("FILA %1 ABAJO").arg(n));
            QVERIFY2(up.size() == 1 && down.size() == 1, qPrintable(QString::number(n)));
            QCOMPARE(up.first().first, down.first().first);
        }
        for (int p = 1; p < pages.size(); ++p) {
            if (!pages[p].text().contains(QStringLiteral("FILA")))
                continue;
            QCOMPARE(pages[p].lines.at(1).text(), QStringLiteral("LISTA DE A"));
            QCOMPARE(pages[p].lines.at(2).text(), QStringLiteral("Columna uno Columna dos"));
        }
        // The heading of the last paragraph goes with it.
        const auto title = where(pages, QStringLiteral("TITULO FINAL DE A"));
        const auto text = where(pages, QStringLiteral("TEXTO FINAL DE A"));
        QCOMPARE(title.size(), 1);
        QCOMPARE(text.size(), 1);
        QCOMPARE(title.first().first, text.first().first);
    }

    // A row taller than a page is cut between two of its lines, none printed twice; the second main
    // row begins on a page of its own that carries its own running header.
    void tallRowsAreCutBetweenLines()
    {
        int count = 0;
        const QVector<PdfPage> pages = print(QString(), &count);
        QCOMPARE(count, int(pages.size()));
        for (int n = 1; n <= 45; ++n) {
            QCOMPARE(where(pages, QStringLiteral("RENGLON %1").arg(n)).size(), 1);
            QCOMPARE(where(pages, QStringLiteral("RENGLON %1 BIS").arg(n)).size(), 1);
        }
        const auto informeB = where(pages, QStringLiteral("INFORME DE B"));
        QCOMPARE(informeB.size(), 1);
        const int startB = informeB.first().first;
        QVERIFY(startB > 0);
        QVERIFY(!pages[startB - 1].text().contains(QStringLiteral("LISTA DE B")));
        for (int p = 0; p < pages.size(); ++p)
            QCOMPARE(pages[p].lines.first().text(), p < startB ? QStringLiteral("CABECERA DE A") : QStringLiteral("CABECERA DE B"));
        QVERIFY(where(pages, QStringLiteral("RENGLON 1")).value(0).first < where(pages, QStringLiteral("RENGLON 45")).value(0).first);
    }
};

QX_TEST(PagesTest)

#include "tst_pages.moc"
