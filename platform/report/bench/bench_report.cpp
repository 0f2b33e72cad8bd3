// Prints a 50-page list report through the report control and compares its time with a floor: the
// same HTML laid out once by QTextDocument, and the same rows drawn with a painter into a PDF of as
// many pages. The two alternate, round after round; the control's steps are timed apart as well.
// Arguments: the number of rows (2260 give 50 pages) and of rounds.
// Run offscreen: QT_QPA_PLATFORM=offscreen bench_report [rows] [rounds]
#include "platform/db/Bootstrap.h"
#include "platform/report/FormulaLanguage.h"
#include "platform/report/PagedReport.h"
#include "platform/report/ReportContext.h"
#include "platform/report/ReportControl.h"
#include "platform/report/ReportData.h"
#include "platform/report/ReportTemplate.h"
#include "platform/testsupport/Rondas.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <cstdio>

using qxbench::Serie;

namespace {

// Makes the parent folders first, since opening a file for writing creates the file but not its
// folders. An existing file is emptied, and the text goes out as UTF-8, which the accents in the
// manifest and the layout need.
void write(const QString &path, const QString &text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(text.toUtf8());
}

// The {{#rows}} section gives one table row per data row, and its tags carry the column names that
// main.sql selects, so a column renamed in one has to be renamed in the other. Each data row has
// four bordered cells, as many boxes as the floor paints for it.
const char *const kLayout =
    "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"3\" style=\"border-collapse: collapse\">"
    "<tr><th>Nº</th><th>Concepto</th><th>Organismo</th><th>Importe</th></tr>"
    "{{#rows}}<tr><td style=\"border: 0.5px solid #777\">{{NRO}}</td><td style=\"border: 0.5px solid #777\">{{CONCEPTO}}</td>"
    "<td style=\"border: 0.5px solid #777\">{{ORGANISMO}}</td>"
    "<td style=\"border: 0.5px solid #777\" align=\"right\">{{#euros}}{{IMPORTE}}{{/euros}}</td></tr>{{/rows}}</table>";

// The floor: the HTML laid out once on the control's grid, then each row's four texts and cell
// boxes drawn with a painter, page after page, into a PDF. What a print cannot do without.
struct Suelo {
    Serie maqueta; // laying out
    Serie dibujo;  // drawing into the PDF

    // The drawing starts only when the laying out has succeeded. `paginas` divides the rows, so it
    // must be above zero; main passes the page count of the control's own print.
    bool medir(const QString &html, const QVector<report::DataRow> &filas, int paginas, const QString &pdf)
    {
        const int kDpi = report::PagedReport::kDpi;
        // Nothing is drawn on this one-pixel image: it only lends the document its resolution. An
        // inch is 0.0254 m, so 300 dots per inch, for example, would make 11811 per metre.
        QImage grid(1, 1, QImage::Format_RGB32);
        grid.setDotsPerMeterX(qRound(kDpi / 0.0254));
        grid.setDotsPerMeterY(qRound(kDpi / 0.0254));
        QTextDocument doc;
        const bool maquetado = maqueta.mide([&] {
            doc.documentLayout()->setPaintDevice(&grid);
            QFont font(QStringLiteral("DejaVu Sans"));
            font.setPointSizeF(8.5);
            doc.setDefaultFont(font);
            doc.setDocumentMargin(0);
            // 180 mm is what the 210 mm of an A4 sheet leave between two side margins of 15 mm,
            // the defaults of ReportTemplate; 25.4 turns them into inches and kDpi into dots.
            doc.setTextWidth(180 / 25.4 * kDpi);
            doc.setHtml(html);
            // QTextDocument lays out on demand. Asking for the place of the last block forces the
            // layout through to the end, inside the timing.
            doc.documentLayout()->blockBoundingRect(doc.lastBlock());
            return true;
        });
        return maquetado && dibujo.mide([&] {
            QPdfWriter writer(pdf);
            writer.setResolution(kDpi);
            // Without margins the painter's origin is the corner of the sheet, so the coordinates
            // below include the white border themselves.
            writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
            QPainter p(&writer);
            QFont font(QStringLiteral("DejaVu Sans"));
            font.setPixelSize(qRound(8.5 * kDpi / 72.0));
            p.setFont(font);
            // Rounds up: 2260 rows on 50 pages give 2309 / 50 = 46 rows a page, so 49 pages take
            // 2254 rows and the last one 6. With 45 a page, a 51st page would be needed.
            const int porPagina = (int(filas.size()) + paginas - 1) / paginas;
            const double alto = 260, x[5] = {700, 1300, 4800, 7700, 9200};
            for (int i = 0; i < filas.size(); ++i) {
                // The writer starts with its first page open, so asking for a new one at row 0
                // would leave a blank sheet in front.
                if (i > 0 && i % porPagina == 0)
                    writer.newPage();
                const double y = 950 + (i % porPagina) * alto;
                const report::DataRow &f = filas.at(i);
                const QString textos[4] = {f.value(QStringLiteral("NRO")).toString(),
                                           f.value(QStringLiteral("CONCEPTO")).toString(),
                                           f.value(QStringLiteral("ORGANISMO")).toString(),
                                           f.value(QStringLiteral("IMPORTE")).toString()};
                for (int c = 0; c < 4; ++c) {
                    p.drawRect(QRectF(x[c], y, x[c + 1] - x[c], alto));
                    // The point given to drawText is the baseline of the text, hence 190 down a
                    // box 260 high.
                    p.drawText(QPointF(x[c] + 40, y + 190), textos[c]);
                }
            }
            // Ending the painter completes the PDF, so this has to happen inside the timing.
            return p.end();
        });
    }
};

} // namespace

// The exit code is 1 when the database cannot be made or a side fails, and 0 otherwise: the ratio
// is printed but does not decide it. All files go under `dir`, which is deleted when main returns.
int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    const int rows = argc > 1 ? atoi(argv[1]) : 2260;
    const int rondas = argc > 2 ? std::max(1, atoi(argv[2])) : 5;

    QString script = QStringLiteral(
        "CREATE TABLE GASTOS (NIF TEXT COLLATE NOCASE, NRO INTEGER, CONCEPTO TEXT COLLATE NOCASE,"
        " ORGANISMO TEXT COLLATE NOCASE, IMPORTE DOUBLE, PRIMARY KEY (NIF, NRO));");
    // arg(i) fills both places marked %1. Row 20 gets the concept number 20, the body 20 % 17 = 3
    // and the amount 20 * 13.25 = 265.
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
    write(folder + QStringLiteral("/layout.html"), QString::fromUtf8(kLayout));
    // No file of this name is written: the template is the folder LISTADO beside it, found by
    // dropping the extension.
    const QString reportFile = dir.filePath(QStringLiteral("Informes/ZJ/LISTADO.rpt"));
    const QString selection = QStringLiteral("{GASTOS.NIF}=' 48773105'");

    // The same data and HTML, made once outside the timing, for the floor and the steps.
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

    Serie control, fetch, mustache, layout, pdf;
    Suelo suelo;
    int pages = 0;
    // Each call sets up a control of its own, so no setting passes from one round to the next.
    // Only Action is timed, not the setting up.
    const auto imprime = [&] {
        report::ReportControl c;
        c.ReportFileName(reportFile);
        c.DataFiles(0, base);
        c.SelectionFormula(selection);
        c.Formulas(0, QStringLiteral("Borrador = '1'"));
        c.Formulas(1, QStringLiteral("PAGINI=1"));
        c.Formulas(2, QStringLiteral("TOTPAG='50'"));
        c.Destination(report::ToFile);
        c.PrintFileName(dir.filePath(QStringLiteral("control.pdf")));
        const bool ok = control.mide([&] { return c.Action(1) == 0; });
        if (!ok)
            fprintf(stderr, "Action answered %d: %s\n", c.LastError(), qPrintable(c.LastErrorText()));
        pages = c.PageCount();
        return ok;
    };
    // Each step works on what the one before it left in `d`, `r` and `paged`, so their order is
    // fixed, and && ends the chain at the first failure.
    const auto pasos = [&] {
        QVector<report::DataRow> d;
        report::RenderedText r;
        std::unique_ptr<report::PagedReport> paged;
        return fetch.mide([&] { return report::fetchReportData(t, files, sel, &d, &message) == 0; })
            && mustache.mide([&] { return report::renderText(t, d, formulas, true, &r, &message) == 0; })
            && layout.mide([&] {
                   paged = std::make_unique<report::PagedReport>(t, r, formulas.main, true);
                   return true;
               })
            && pdf.mide([&] { return paged->writePdf(dir.filePath(QStringLiteral("pasos.pdf")), &message) == 0; });
    };
    // The first print runs ahead of the alternation because it sets `pages`, which the floor
    // divides by. If it fails, nothing else is run.
    if (!imprime()
        || !qxbench::Alterna(rondas, {imprime, pasos, [&] {
                                          return suelo.medir(text.html, data, pages, dir.filePath(QStringLiteral("suelo.pdf")));
                                      }})) {
        fprintf(stderr, "a side of the comparison failed\n");
        return 1;
    }

    // The best layout and the best painting may come from different rounds. With layouts of 10 and
    // 12 ms and paintings of 9 and 6, the floor is 16, though the rounds took 19 and 18.
    const double sueloMejor = suelo.maqueta.mejor() + suelo.dibujo.mejor();
    const double sueloMediana = suelo.maqueta.mediana() + suelo.dibujo.mediana();
    printf("rows %d, pages %d, %d rounds alternating (best and median, ms)\n", rows, pages, rondas);
    printf("report control (SQL, Mustache, layout, PDF): %8.1f  %8.1f\n", control.mejor(), control.mediana());
    printf("floor (layout once, rows painted to PDF):    %8.1f  %8.1f   (layout %.1f, painting %.1f)\n", sueloMejor,
           sueloMediana, suelo.maqueta.mejor(), suelo.dibujo.mejor());
    printf("ratio to the floor: best %.2f, median %.2f (aim: within 2)\n", control.mejor() / sueloMejor,
           control.mediana() / sueloMediana);
    printf("control steps, best: data %.1f, Mustache %.1f, layout and pages %.1f, PDF %.1f\n", fetch.mejor(),
           mustache.mejor(), layout.mejor(), pdf.mejor());
    return 0;
}
