// Renders a 50-page list report through the report control and compares its time with the same
// HTML handled directly by QTextDocument: printed with QTextDocument::print, laid out and drawn
// page by page into a PDF (the control's own work without its template, data and decorations),
// and laid out only. Argument: the number of rows (2260 give 50 pages).
#include "platform/db/Bootstrap.h"
#include "platform/report/FormulaLanguage.h"
#include "platform/report/PagedReport.h"
#include "platform/report/ReportContext.h"
#include "platform/report/ReportControl.h"
#include "platform/report/ReportData.h"
#include "platform/report/ReportTemplate.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextDocument>
#include <algorithm>
#include <cstdio>

namespace {

void write(const QString &path, const QString &text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(text.toUtf8());
}

double median(QVector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.at(v.size() / 2);
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    const int rows = argc > 1 ? atoi(argv[1]) : 2260;
    const int runs = 5;

    QString script = QStringLiteral(
        "CREATE TABLE GASTOS (NIF TEXT COLLATE NOCASE, NRO INTEGER, CONCEPTO TEXT COLLATE NOCASE,"
        " ORGANISMO TEXT COLLATE NOCASE, IMPORTE DOUBLE, PRIMARY KEY (NIF, NRO));");
    for (int i = 1; i <= rows; ++i)
        script += QStringLiteral("INSERT INTO GASTOS VALUES (' 48773105', %1, 'CONCEPTO DE GASTO NÚMERO %1', "
                                 "'ORGANISMO CONCEDENTE %2', %3);").arg(i).arg(i % 17).arg(i * 13.25);
    const QString base = dir.filePath(QStringLiteral("DBQXZJ.sdb"));
    QStringList created;
    QString problem;
    if (!Bootstrap::createDatabase(base, script, &created, &problem)) {
        fprintf(stderr, "%s\n", qPrintable(problem));
        return 1;
    }
    const QString folder = dir.filePath(QStringLiteral("Informes/ZJ/LISTADO"));
    write(folder + QStringLiteral("/report.json"), QStringLiteral(R"({
  "main": { "tables": ["GASTOS"], "sql": "main.sql" },
  "draft": { "formula": "Borrador", "value": "1" },
  "page_header": "QUEXORA 2004 · LISTADO DE GASTOS",
  "page_footer": { "text": "Página {n} de {total}", "first_page": "PAGINI", "total": "TOTPAG" }
})"));
    write(folder + QStringLiteral("/main.sql"),
          QStringLiteral("SELECT NRO, CONCEPTO, ORGANISMO, IMPORTE FROM GASTOS WHERE {selection} ORDER BY NRO"));
    write(folder + QStringLiteral("/layout.html"), QStringLiteral(
        "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"3\" style=\"border-collapse: collapse\">"
        "<tr><th>Nº</th><th>Concepto</th><th>Organismo</th><th>Importe</th></tr>"
        "{{#rows}}<tr><td style=\"border: 0.5px solid #777\">{{NRO}}</td><td style=\"border: 0.5px solid #777\">{{CONCEPTO}}</td>"
        "<td style=\"border: 0.5px solid #777\">{{ORGANISMO}}</td>"
        "<td style=\"border: 0.5px solid #777\" align=\"right\">{{#euros}}{{IMPORTE}}{{/euros}}</td></tr>{{/rows}}</table>"));
    const QString reportFile = dir.filePath(QStringLiteral("Informes/ZJ/LISTADO.rpt"));
    const QString selection = QStringLiteral("{GASTOS.NIF}=' 48773105'");

    // The same HTML, rendered once outside the timing, for the direct layout.
    report::ReportTemplate t;
    QString message;
    report::loadTemplate(reportFile, &t, &message);
    report::SelectionSql sel;
    report::parseSelection(selection, &sel, &message);
    report::DataFileSet files;
    files.main = {base};
    QVector<report::DataRow> data;
    report::fetchReportData(t, files, sel, &data, &message);
    report::RunFormulas formulas;
    formulas.main.insert(QStringLiteral("BORRADOR"), QStringLiteral("1"));
    report::RenderedText text;
    report::renderText(t, data, formulas, true, &text, &message);

    QVector<double> control, direct, manual, layoutOnly, fetch, mustache, layout, pdfOut;
    int pages = 0, directPages = 0, manualPages = 0;
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer timer;
        timer.start();
        report::ReportControl c;
        c.ReportFileName(reportFile);
        c.DataFiles(0, base);
        c.SelectionFormula(selection);
        c.Formulas(0, QStringLiteral("Borrador = '1'"));
        c.Formulas(1, QStringLiteral("PAGINI=1"));
        c.Formulas(2, QStringLiteral("TOTPAG='50'"));
        c.Destination(report::ToFile);
        c.PrintFileName(dir.filePath(QStringLiteral("control.pdf")));
        if (int err = c.Action(1)) {
            fprintf(stderr, "Action answered %d: %s\n", err, qPrintable(c.LastErrorText()));
            return 1;
        }
        pages = c.PageCount();
        control.append(timer.nsecsElapsed() / 1e6);

        timer.restart();
        {
            QTextDocument doc;
            doc.setHtml(text.html);
            QPdfWriter pdf(dir.filePath(QStringLiteral("direct.pdf")));
            pdf.setPageSize(QPageSize(QPageSize::A4));
            doc.print(&pdf);
        }
        direct.append(timer.nsecsElapsed() / 1e6);

        // The control's steps one by one.
        timer.restart();
        report::fetchReportData(t, files, sel, &data, &message);
        fetch.append(timer.nsecsElapsed() / 1e6);
        timer.restart();
        report::renderText(t, data, formulas, true, &text, &message);
        mustache.append(timer.nsecsElapsed() / 1e6);
        timer.restart();
        {
            const report::PagedReport paged(t, text, formulas.main, true);
            directPages = paged.pageCount();
            layout.append(timer.nsecsElapsed() / 1e6);
            timer.restart();
            paged.writePdf(dir.filePath(QStringLiteral("steps.pdf")), &message);
            pdfOut.append(timer.nsecsElapsed() / 1e6);
        }

        // The plain way: lay out at the screen's resolution and draw page by page into a PDF.
        timer.restart();
        {
            QTextDocument doc;
            doc.setHtml(text.html);
            QPdfWriter pdf(dir.filePath(QStringLiteral("manual.pdf")));
            pdf.setPageSize(QPageSize(QPageSize::A4));
            pdf.setPageMargins(QMarginsF(15, 20, 15, 18), QPageLayout::Millimeter);
            const QRectF paint = pdf.pageLayout().paintRectPixels(pdf.resolution());
            const double scale = pdf.logicalDpiX() / QGuiApplication::primaryScreen()->logicalDotsPerInchX();
            const QSizeF page(paint.width() / scale, paint.height() / scale);
            doc.setPageSize(page);
            QPainter p(&pdf);
            manualPages = doc.pageCount();
            for (int i = 0; i < manualPages; ++i) {
                if (i > 0)
                    pdf.newPage();
                p.save();
                p.scale(scale, scale);
                p.translate(0, -i * page.height());
                doc.drawContents(&p, QRectF(0, i * page.height(), page.width(), page.height()));
                p.restore();
            }
        }
        manual.append(timer.nsecsElapsed() / 1e6);

        timer.restart();
        {
            QTextDocument doc;
            doc.setHtml(text.html);
            doc.setPageSize(QSizeF(700, 1000));
            (void)doc.pageCount();
        }
        layoutOnly.append(timer.nsecsElapsed() / 1e6);
    }

    const double mc = median(control), md = median(direct), mm = median(manual), ml = median(layoutOnly);
    printf("rows %d, report pages %d (%d when laid out step by step, %d laid out plainly), median of %d runs\n",
           rows, pages, directPages, manualPages, runs);
    printf("report control (SQL, Mustache, layout, PDF): %8.1f ms\n", mc);
    printf("QTextDocument setHtml + print to PDF:         %8.1f ms   ratio %.2f\n", md, mc / md);
    printf("QTextDocument setHtml + pages drawn to PDF:   %8.1f ms   ratio %.2f\n", mm, mc / mm);
    printf("QTextDocument setHtml + layout only:          %8.1f ms   ratio %.2f\n", ml, mc / ml);
    printf("control steps: data %.1f ms, Mustache %.1f ms, layout %.1f ms, PDF %.1f ms\n",
           median(fetch), median(mustache), median(layout), median(pdfOut));
    return 0;
}
