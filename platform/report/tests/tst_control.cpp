/*
 * Drives the report control from configuration to finished PDF and checks the text, page count,
 * error number or message that comes out. initTestCase writes two small databases and two
 * templates into a fixture folder; prepare points a control at them, toFile picks the PDF, and
 * Action(1) makes the run. Tests then alter a single setting of that working setup, or build a
 * template of their own where the shared ones do not fit. The language set through Textos outlives
 * a single control, so tests that change it put it back to 1. Runs without a printer are observed
 * through PrintJobRecorder and NoPrinterNotice objects, which act for as long as they are in
 * scope.
 */
#include "platform/testsupport/PdfText.h"
#include "platform/testsupport/DatosDelUsuario.h"
#include "platform/testsupport/FicherosAveriados.h"
#include "ReportFixture.h"
#include "platform/report/PrintAction.h"
#include "platform/report/ReportContext.h"
#include "platform/report/ReportControl.h"
#include "platform/report/RunningHeader.h"
#include "platform/base/Textos.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <memory>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QScopeGuard>
#include <QSet>
#include <QPrinterInfo>
#include <QUrl>
#include <QTest>
#include "platform/testsupport/TestMain.h"

using namespace report;

namespace {

// The %1 at the end takes the page numbering rule, "first" or "pages_before", through QString::arg
// when the templates are written. The markers {n} and {total} are in braces, so arg leaves them
// for the report engine. A further percent number added here would upset that substitution.
const char *kManifest = R"({
  "main": { "tables": ["DBQXILPR", "CIUDADES"], "sql": "main.sql" },
  "subreports": [ { "name": "Gastos", "tables": ["GASTOS"], "sql": "gastos.sql", "default_file": 0 } ],
  "draft": { "formula": "Borrador", "value": "1", "text": "BORRADOR" },
  "page_footer": { "text": "Página {n} de {total}", "first_page": "PAGINI", "total": "TOTPAG", "first_page_is": "%1" }
})";

// The LEFT JOIN keeps a project whose town code is not in CIUDADES, with an empty CIUDAD. The
// marker {selection} is where the control's selection goes; a main query without it is refused as
// a bad template. The order by project number fixes which project lands on which page.
const char *kMainSql =
    "SELECT DBQXILPR.*, c.NOMBRE AS CIUDAD FROM DBQXILPR LEFT JOIN CIUDADES c ON c.CODIGO = DBQXILPR.QXZJ_MUN\n"
    "WHERE {selection} ORDER BY DBQXILPR.QXZJ_IDPRO";

// The names after the colons are fields of the main row, so the query gives the expenses of one
// project at a time. Ordering by CONCEPTO makes the _index numbers predictable: ALQUILER is 1 and
// MATERIAL is 2.
const char *kGastosSql =
    "SELECT CONCEPTO, IMPORTE FROM GASTOS WHERE NIF = :QXZJ_NIF AND DISCRIMI = :QXZJ_DISCRIMI AND IDPRO = :QXZJ_IDPRO ORDER BY CONCEPTO";

// Each row except the first starts a new page, so the page count equals the number of selected
// projects. Everything sits inside the rows section, which is why an empty selection gives no page
// at all. The inverted Gastos section prints SIN GASTOS where a project has no expenses.
const char *kLayout =
    "{{#rows}}{{^_first}}<p style=\"page-break-before: always\"></p>{{/_first}}"
    "<p>PROYECTO {{QXZJ_IDPRO}} {{QXZJ_NOMBRE}} EN {{CIUDAD}}</p>"
    "{{#Gastos}}<p>GASTO {{_index}} {{CONCEPTO}} {{#euros}}{{IMPORTE}}{{/euros}}</p>{{/Gastos}}"
    "{{^Gastos}}<p>SIN GASTOS</p>{{/Gastos}}"
    "{{#formula.Gastos.FECHA}}<p>FECHA {{formula.Gastos.FECHA}}</p>{{/formula.Gastos.FECHA}}"
    "{{/rows}}";

// Selects projects 1, 2 and 3 of the sample data; project 4 differs in QXZJ_DISCRIMI. The blank at
// the start of the NIF belongs to the value, as the sample rows store it with the blank too.
const QString kEntity = QStringLiteral("{DBQXILPR.QXZJ_NIF}=' 48773105' and {DBQXILPR.QXZJ_DISCRIMI}='00'");

} // namespace

// Stands in for the desktop's viewer: keeps the files it is asked to open.
class ViewerStandIn : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // Called by name through QDesktopServices::setUrlHandler, so it has to remain a slot called
    // open that takes a QUrl.
    void open(const QUrl &url) { opened.append(url); }
};

// A machine without a printer on a throw-away program folder: the user's own data folder moved
// aside, what the notice is told kept, and runs to the printer written as there.
struct SinImpresora {
    // The body runs once the members exist, so the temporary folder already has its path when the
    // recorder receives it.
    SinImpresora() { recorder.standInForNoPrinter(carpeta.path()); }
    // To be checked before the test goes on: without a valid temporary folder or the user's folder
    // set aside, the paths compared later mean nothing.
    bool ok() const { return carpeta.isValid() && usuario.ok(); }
    // The path where prints are first expected. Nothing creates it here, so that a test can leave
    // it free, put a file there or make it a read-only folder.
    QString impresos() const { return carpeta.filePath(QStringLiteral("Impresos")); }

    QTemporaryDir carpeta;
    qxtest::DatosDelUsuario usuario;
    QList<QStringList> told;
    QStringList unwritten;
    // Both callbacks write into the lists declared above. Members are destroyed in reverse order,
    // so the notice is gone before the lists it appends to; keep it declared after them.
    NoPrinterNotice notice{[this](const QStringList &files) { told << files; },
                           [this](const QString &why) { unwritten << why; }};
    PrintJobRecorder recorder;
};

// Qt Test runs initTestCase first and then the private slots, calling each test once per row of
// its _data function. The fixture and its files are shared by the tests, whereas each test makes
// its own control, so settings do not leak from one test to another.
class ControlTest : public QObject {
    Q_OBJECT

    qxtest::ReportFixture m_fx;
    // Paths filled in once by initTestCase: the database of projects and expenses, the database of
    // towns, and two templates that differ only in how PAGINI is understood. m_report takes it as
    // the number of the first page, m_before as the count of pages that come before.
    QString m_zj, m_aux, m_report, m_before;

    // The control set up as a caller sets it for the list template.
    void prepare(ReportControl &c, const QString &selection, const QString &report = QString())
    {
        // Reset comes first because settings otherwise stay in force from run to run. The template
        // name has to follow it and precede the subreport loop, which takes the subreport names
        // from that template.
        c.Reset();
        c.ReportFileName(report.isEmpty() ? m_report : report);
        c.DataFiles(0, m_zj);
        c.DataFiles(1, m_aux);
        // Data files are set separately for each subreport. GASTOS lives in the same database as
        // the projects, hence m_zj again at position 0.
        for (int i = 0; i < c.GetNSubreports(); ++i) {
            c.SubreportToChange(c.GetNthSubreportName(i));
            c.DataFiles(0, m_zj);
        }
        // Goes back to the main report. Without this, the DataFiles and Formulas calls that tests
        // make after prepare would go to the last subreport chosen.
        c.SubreportToChange(QString());
        c.SelectionFormula(selection);
    }

    // Sends the run to a PDF in the fixture folder and returns its path for reading back. It
    // changes the destination only, so it can be called after prepare or between two runs of one
    // control.
    QString toFile(ReportControl &c, const QString &name)
    {
        const QString pdf = m_fx.path(name);
        // Several data rows write the same file name. Removing the old file keeps a PDF of an
        // earlier row from passing as the result of this run, and lets the failure tests check
        // that no file appeared.
        QFile::remove(pdf);
        c.Destination(ToFile);
        c.PrintFileName(pdf);
        return pdf;
    }

private slots:
    void initTestCase()
    {
        // Each row serves a check. Project 1 has two expenses and a quote in its name; project 2
        // has no expenses and a town code missing from CIUDADES; project 3 has another subtype;
        // project 4 another QXZJ_DISCRIMI. The expense AJENO shares the NIF and the project number
        // 1 but not the DISCRIMI, so it shows up if the subreport is linked by too few fields.
        m_zj = m_fx.database(QStringLiteral("Bases/DBQXZJ.sdb"), QStringLiteral(
            "CREATE TABLE DBQXILPR (QXZJ_NIF TEXT COLLATE NOCASE, QXZJ_DISCRIMI TEXT COLLATE NOCASE, QXZJ_IDPRO INTEGER,"
            " QXZJ_SUBTIPO TEXT COLLATE NOCASE, QXZJ_NOMBRE TEXT COLLATE NOCASE, QXZJ_MUN TEXT COLLATE NOCASE,"
            " PRIMARY KEY (QXZJ_NIF, QXZJ_DISCRIMI, QXZJ_IDPRO));"
            "CREATE TABLE GASTOS (NIF TEXT COLLATE NOCASE, DISCRIMI TEXT COLLATE NOCASE, IDPRO INTEGER,"
            " CONCEPTO TEXT COLLATE NOCASE, IMPORTE DOUBLE, PRIMARY KEY (NIF, DISCRIMI, IDPRO, CONCEPTO));"
            "INSERT INTO DBQXILPR VALUES (' 48773105', '00', 1, 'IL', 'TALLER O''HARA', '48031');"
            "INSERT INTO DBQXILPR VALUES (' 48773105', '00', 2, 'IL', 'VIVERO', '99999');"
            "INSERT INTO DBQXILPR VALUES (' 48773105', '00', 3, '70', 'PABELLON', '48031');"
            "INSERT INTO DBQXILPR VALUES (' 48773105', '01', 4, 'IL', 'OTRA ENTIDAD', '48031');"
            "INSERT INTO GASTOS VALUES (' 48773105', '00', 1, 'ALQUILER', 1500.5);"
            "INSERT INTO GASTOS VALUES (' 48773105', '00', 1, 'MATERIAL', 250);"
            "INSERT INTO GASTOS VALUES (' 48773105', '01', 1, 'AJENO', 999);"));
        // The towns are in a second database on purpose: the main query then joins tables from two
        // data files, positions 0 and 1 of the control. Code 99999 of project 2 is absent.
        m_aux = m_fx.database(QStringLiteral("Bases/DBQXAUX.sdb"), QStringLiteral(
            "CREATE TABLE CIUDADES (CODIGO TEXT COLLATE NOCASE PRIMARY KEY, NOMBRE TEXT COLLATE NOCASE);"
            "INSERT INTO CIUDADES VALUES ('48031', 'ERLEIBIDE');"));
        const QMap<QString, QString> files{
            {QStringLiteral("report.json"), QString::fromUtf8(kManifest).arg(QStringLiteral("first"))},
            {QStringLiteral("main.sql"), QString::fromUtf8(kMainSql)},
            {QStringLiteral("gastos.sql"), QString::fromUtf8(kGastosSql)},
            {QStringLiteral("layout.html"), QString::fromUtf8(kLayout)}};
        m_report = m_fx.reportTemplate(QStringLiteral("ZJ"), QStringLiteral("INFORME LISTA"), files);
        // The second template shares the queries and the layout, and changes just the numbering
        // rule in its manifest. It goes to another folder under another name, so that both exist
        // side by side.
        QMap<QString, QString> before = files;
        before[QStringLiteral("report.json")] = QString::fromUtf8(kManifest).arg(QStringLiteral("pages_before"));
        m_before = m_fx.reportTemplate(QStringLiteral("KW"), QStringLiteral("Datos"), before);
    }

    // The broad check of a normal run: selection, join across two databases, linked subreport,
    // formulas of the main report and of the subreport, draft mark and page count. The selection
    // leaves projects 1 and 2.
    void printsTheSelectedRowsWithSubreportsAndLookupsToPdf()
    {
        ReportControl c;
        prepare(c, kEntity + QStringLiteral(" and {DBQXILPR.QXZJ_SUBTIPO}='IL'"));
        c.Formulas(0, QStringLiteral("Borrador = '1'"));
        // Formula positions are counted separately for the main report and for each subreport, so
        // position 0 is used twice without one replacing the other. The layout reads the second
        // one as formula.Gastos.FECHA although it is given as Fecha: case makes no difference in
        // formula names.
        c.SubreportToChange(QStringLiteral("Gastos"));
        c.Formulas(0, QStringLiteral("Fecha = '5 de AGOSTO de 2004'"));
        c.SubreportToChange(QString());
        const QString pdf = toFile(c, QStringLiteral("lista.pdf"));
        QCOMPARE(c.Action(1), 0);
        QCOMPARE(c.OutputFile(), pdf);
        const QString text = qxtest::pdfText(pdf);
        QVERIFY2(text.contains(QStringLiteral("PROYECTO 1 TALLER O'HARA EN ERLEIBIDE")), qPrintable(text));
        // The amount is stored as 1500.5 and comes out with a point for thousands, a comma for
        // decimals and two decimal places.
        QVERIFY(text.contains(QStringLiteral("GASTO 1 ALQUILER 1.500,50")));
        QVERIFY(text.contains(QStringLiteral("GASTO 2 MATERIAL 250,00")));
        // Project 2 has no town and no expenses. The town prints as nothing, so in the extracted
        // text EN is followed directly by the paragraph that replaces the list of expenses.
        QVERIFY(text.contains(QStringLiteral("PROYECTO 2 VIVERO EN SIN GASTOS")));
        QVERIFY(text.contains(QStringLiteral("FECHA 5 de AGOSTO de 2004")));
        // The next three checks cover the rows that must stay out: an expense of another DISCRIMI,
        // a project of subtype 70, and a project of another DISCRIMI.
        QVERIFY(!text.contains(QStringLiteral("AJENO")));
        QVERIFY(!text.contains(QStringLiteral("PABELLON")));
        QVERIFY(!text.contains(QStringLiteral("OTRA ENTIDAD")));
        QCOMPARE(text.count(QStringLiteral("BORRADOR")), 2);   // one mark on each page
        QCOMPARE(c.PageCount(), 2);
        // The control's own count is compared with the pages really present in the file, as
        // callers may rely on PageCount without opening the PDF.
        QCOMPARE(qxtest::pdfPages(pdf), c.PageCount());
    }

    // A number as a database holds it, written by the two-decimal sections: euros rounds it,
    // centesimas cuts it as an entry box shows it.
    void sectionsWriteTwoDecimals_data()
    {
        // The two expected texts differ only where the third decimal would round upwards in size.
        // For 200/3 = 66.666..., euros gives 66,67 and centesimas gives 66,66.
        QTest::addColumn<QVariant>("valor");
        QTest::addColumn<QString>("euros");
        QTest::addColumn<QString>("centesimas");
        QTest::newRow("two thirds") << QVariant(200.0 / 3) << "66,67" << "66,66";
        // 66.66 has no exact binary form, yet cutting it must still give 66,66 and not 66,65.
        QTest::newRow("two decimals as stored") << QVariant(66.66) << "66,66" << "66,66";
        QTest::newRow("one seventh") << QVariant(100.0 / 7) << "14,29" << "14,28";
        QTest::newRow("whole") << QVariant(40.0) << "40,00" << "40,00";
        QTest::newRow("thousands") << QVariant(1234567.899) << "1.234.567,90" << "1.234.567,89";
        // For -0.666... rounding goes away from zero to -0,67, while cutting goes towards zero to
        // -0,66. The sign has to survive although the whole part is 0.
        QTest::newRow("negative") << QVariant(-2.0 / 3) << "-0,67" << "-0,66";
        QTest::newRow("zero") << QVariant(0.0) << "0,00" << "0,00";
        // A value that is not a number passes through both sections unchanged instead of turning
        // into 0,00 or an error.
        QTest::newRow("not a number") << QVariant(QStringLiteral("N/A")) << "N/A" << "N/A";
    }

    // Calls renderText directly with one row made in memory, so no database, control or PDF takes
    // part. Both sections receive the same value, and the brackets and the bar in the layout show
    // exactly where each text begins and ends.
    void sectionsWriteTwoDecimals()
    {
        QFETCH(QVariant, valor);
        QFETCH(QString, euros);
        QFETCH(QString, centesimas);
        ReportTemplate t;
        t.layout = QStringLiteral("{{#rows}}[{{#euros}}{{V}}{{/euros}}|{{#centesimas}}{{V}}{{/centesimas}}]{{/rows}}");
        DataRow fila;
        fila.fields = {{QStringLiteral("V"), valor}};
        RenderedText r;
        QString mensaje;
        QCOMPARE(renderText(t, {fila}, RunFormulas(), false, &r, &mensaje), 0);
        QCOMPARE(r.html, QStringLiteral("[%1|%2]").arg(euros, centesimas));
    }

    // The manifest asks for the mark when Borrador equals 1. Another value and a formula that was
    // not given both have to leave the page unmarked.
    void draftMarkFollowsTheDraftFormula_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<bool>("marked");
        QTest::newRow("draft") << QStringLiteral("Borrador = '1'") << true;
        QTest::newRow("submission copy") << QStringLiteral("Borrador = '0'") << false;
        QTest::newRow("no formula") << QString() << false;
    }

    void draftMarkFollowsTheDraftFormula()
    {
        QFETCH(QString, formula);
        QFETCH(bool, marked);
        ReportControl c;
        prepare(c, kEntity + QStringLiteral(" and {DBQXILPR.QXZJ_IDPRO}=1"));
        // An empty text in the data row means that the caller gives no formula. Passing the empty
        // text on would test something else, so the call is skipped.
        if (!formula.isEmpty())
            c.Formulas(0, formula);
        const QString pdf = toFile(c, QStringLiteral("borrador.pdf"));
        QCOMPARE(c.Action(1), 0);
        QCOMPARE(qxtest::pdfText(pdf).contains(QStringLiteral("BORRADOR")), marked);
    }

    // Each case prints projects 1 and 2, thus two pages, and the footer must continue from one to
    // the other. The formulas come both as bare numbers and as quoted texts, and with blanks after
    // the equals sign.
    void runningPageNumbers_data()
    {
        QTest::addColumn<bool>("pagesBefore");
        QTest::addColumn<QStringList>("formulas");
        QTest::addColumn<QStringList>("footers");
        // Without PAGINI and TOTPAG the report numbers itself: pages 1 and 2 of 2.
        QTest::newRow("own numbering without formulas") << false << QStringList()
                                                      << QStringList{QStringLiteral("Página 1 de 2"), QStringLiteral("Página 2 de 2")};
        // With the "first" rule, PAGINI=6 makes the pages 6 and 7. TOTPAG is printed as given, 15,
        // although this report has just two pages, because it stands for a larger document.
        QTest::newRow("PAGINI is the first page")
            << false << QStringList{QStringLiteral("Borrador = '0'"), QStringLiteral("PAGINI=6"), QStringLiteral("TOTPAG='15'")}
            << QStringList{QStringLiteral("Página 6 de 15"), QStringLiteral("Página 7 de 15")};
        // With the "pages_before" rule, PAGINI=6 means that six pages precede this report, so its
        // own are 6 + 1 = 7 and 8.
        QTest::newRow("PAGINI counts the pages before")
            << true << QStringList{QStringLiteral("PAGINI=6"), QStringLiteral("TOTPAG='14'"), QStringLiteral("BORRADOR= ''")}
            << QStringList{QStringLiteral("Página 7 de 14"), QStringLiteral("Página 8 de 14")};
    }

    void runningPageNumbers()
    {
        QFETCH(bool, pagesBefore);
        QFETCH(QStringList, formulas);
        QFETCH(QStringList, footers);
        ReportControl c;
        prepare(c, kEntity + QStringLiteral(" and {DBQXILPR.QXZJ_SUBTIPO}='IL'"), pagesBefore ? m_before : m_report);
        for (int i = 0; i < formulas.size(); ++i)
            c.Formulas(i, formulas.at(i));
        const QString pdf = toFile(c, QStringLiteral("paginas.pdf"));
        QCOMPARE(c.Action(1), 0);
        const QString text = qxtest::pdfText(pdf);
        for (const QString &f : footers)
            QVERIFY2(text.contains(f), qPrintable(text));
    }

    // The running header prints whole on every page, however long the names it holds: beside the
    // draft mark, wrapped where it is longer than its line (a word wider than the line broken), in
    // the top margin; a short one stays on one line.
    void runningHeaderPrintsWhole_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("draft");
        QTest::addColumn<bool>("oneLine");
        const QString sentence = qxtest::Texto_Numerado(240, QStringLiteral("NOM"));
        // 150 letters without a blank leave no place to wrap, so the line can be kept within its
        // width only by breaking the word itself.
        const QString word = QString(150, u'W');
        QTest::newRow("short") << QStringLiteral("TALLER O'HARA") << true << true;
        QTest::newRow("long beside the draft mark") << sentence << true << false;
        QTest::newRow("long without the mark") << sentence << false << false;
        QTest::newRow("one word wider than the line") << word << true << false;
    }

    // Prints a report of two pages whose header takes the name from the database, then compares
    // header text and word positions on each page. The second page matters because the header must
    // repeat there in full, without a new row to start it.
    void runningHeaderPrintsWhole()
    {
        QFETCH(QString, name);
        QFETCH(bool, draft);
        QFETCH(bool, oneLine);
        // Each data row gets its own database, named after its tag, as the name under test
        // differs. Quotes in the name are doubled for SQL: TALLER O'HARA is inserted as TALLER
        // O''HARA.
        const QString db = m_fx.database(QStringLiteral("Bases/cabecera-%1.sdb").arg(QTest::currentDataTag()),
                                         QStringLiteral("CREATE TABLE NOMBRES (ID INTEGER PRIMARY KEY, NOMBRE TEXT);"
                                                        "INSERT INTO NOMBRES VALUES (7, '%1');")
                                             .arg(QString(name).replace(u'\'', QStringLiteral("''"))));
        // The template has a top margin of 20 mm, which is the room the header must keep to, and a
        // layout that forces a second page within one row. Its header mixes fixed text with the
        // fields NOMBRE and ID of the data.
        const QString report = m_fx.reportTemplate(
            QStringLiteral("DG"), QStringLiteral("Cabecera"),
            {{QStringLiteral("report.json"),
              QStringLiteral(R"({ "main": { "tables": ["NOMBRES"], "sql": "main.sql" },
                  "page": { "size": "A4", "orientation": "portrait", "margins_mm": [20, 15, 18, 15] },
                  "draft": { "formula": "Borrador", "value": "1", "text": "BORRADOR" },
                  "page_header": "QUEXORA 2004 · {{NOMBRE}} · Solicitud {{ID}}" })")},
             {QStringLiteral("main.sql"), QStringLiteral("SELECT * FROM NOMBRES WHERE {selection}")},
             {QStringLiteral("layout.html"),
              QStringLiteral("{{#rows}}<p>PRIMERA</p><p style=\"page-break-before: always\">SEGUNDA</p>{{/rows}}")}});
        // This control is set up without prepare, since the template has one table and no
        // subreports. No selection is given either, and the one row of NOMBRES is still printed.
        ReportControl c;
        c.ReportFileName(report);
        c.DataFiles(0, db);
        c.Formulas(0, QStringLiteral("Borrador = '%1'").arg(draft ? 1 : 0));
        const QString pdf = toFile(c, QStringLiteral("cabecera.pdf"));
        QCOMPARE(c.Action(1), 0);
        QCOMPARE(c.PageCount(), 2);
        const QString header = QStringLiteral("QUEXORA 2004 · %1 · Solicitud 7").arg(name);
        const QStringList headers = qxtest::pdfCabeceras(pdf);
        QCOMPARE(headers.size(), 2);
        const QList<qxtest::PdfPalabra> words = qxtest::pdfPalabras(pdf);
        for (int page = 1; page <= 2; ++page) {
            QString printed = headers.at(page - 1);
            // The mark stands beside the header and is read as part of it. It is taken out
            // together with the blank before it, so that the rest can be compared with the header
            // alone.
            if (draft)
                printed.remove(QStringLiteral(" BORRADOR"));
            // A word broken at the end of a line reads as two.
            QCOMPARE(QString(printed).remove(u' '), QString(header).remove(u' '));
            // The comparison above ignores blanks, which is too lenient for a header that fits on
            // one line. The short name must therefore also match with its words intact; longer
            // ones are excused because a broken word reads as two.
            QVERIFY2(qxtest::pdfEntero(printed, header) || !oneLine, qPrintable(printed));
            // Words on one line share the same top edge, so the number of different rounded tops
            // is the number of header lines.
            QSet<int> lines;
            for (const qxtest::PdfPalabra &w : words) {
                // Positions are in points: 20 mm / 25.4 * 72 is about 56.7, the lower limit of the
                // top margin. The draft mark is left out because its own position would count as
                // another line.
                if (w.pagina == page && w.caja.bottom() < 20 / 25.4 * 72 && w.texto != u"BORRADOR") {
                    // A long header grows inside the margin, and a top edge at or above 0 would
                    // mean that its first line runs off the sheet.
                    QVERIFY2(w.caja.top() > 0, qPrintable(w.texto));
                    lines.insert(qRound(w.caja.top()));
                }
            }
            QCOMPARE(lines.size() == 1, oneLine);
        }
    }

    // The running header drawn straight onto a page, in a font given in points (as a template
    // gives it) or in pixels: a header its room holds only in smaller type gets it, down to two
    // thirds of the font's size and no smaller; one too long even so prints the lines that fit
    // whole, and nothing below the floor of its room.
    void runningHeaderKeepsToItsRoom_data()
    {
        QTest::addColumn<bool>("points");
        QTest::addColumn<double>("room"); // its height, in heights of the header at its full size
        QTest::addColumn<bool>("whole");
        // Smaller type lowers the lines and also fits more words in each, so the height falls
        // roughly with the square of the size. At two thirds of the size the header needs about
        // 0.44 of its full height: a room of 0.7 can hold it, one of 0.2 cannot.
        QTest::newRow("points, smaller type") << true << 0.7 << true;
        QTest::newRow("pixels, smaller type") << false << 0.7 << true;
        QTest::newRow("points, too long for its room") << true << 0.2 << false;
        QTest::newRow("pixels, too long for its room") << false << 0.2 << false;
    }

    // Draws the same text twice, first with ample room to measure it at full size, then in a room
    // given as a share of that height. Measuring first keeps the test independent of the exact
    // metrics of the font found on the machine.
    void runningHeaderKeepsToItsRoom()
    {
        QFETCH(bool, points);
        QFETCH(double, room);
        QFETCH(bool, whole);
        const int dpi = 300;
        const QString text = qxtest::Texto_Numerado(400, QStringLiteral("CAB"));
        // The header drawn in a room of that height on a page of its own; its words in points.
        const auto print = [&](const QString &name, double height) {
            const QString pdf = m_fx.path(name);
            {
                // Painter and writer live in this inner block so that both are destroyed, and the
                // PDF is completed, before the words are read back from the file.
                QPdfWriter writer(pdf);
                writer.setResolution(dpi);
                writer.setPageSize(QPageSize(QPageSize::A4));
                // Without margins the drawing coordinates start at the corner of the sheet, as the
                // word positions read back are compared with them directly.
                writer.setPageMargins(QMarginsF());
                QPainter p(&writer);
                QFont font(QStringLiteral("DejaVu Sans"));
                if (points)
                    font.setPointSizeF(10);
                else
                    font.setPixelSize(qRound(10.0 * dpi / 72));
                // Coordinates are dots at 300 per inch. The room starts 150 dots, or 36 points,
                // from the top and left edges and is 1500 dots wide; only its height changes
                // between calls.
                const QRectF space(150, 150, 1500, height);
                drawRunningHeader(p, &writer, text, font, QRectF(150, 150, 1500, 60), space);
            }
            return qxtest::pdfPalabras(pdf);
        };
        const auto joined = [](const QList<qxtest::PdfPalabra> &words) {
            QStringList t;
            for (const qxtest::PdfPalabra &w : words)
                t << w.texto;
            return t.join(u' ');
        };
        // Converts dots to points: 72 / 300 = 0.24, so 150 dots are 36 points.
        const double toPoints = 72.0 / dpi;
        // At its full size, with room to spare: its height and that of its words.
        const QList<qxtest::PdfPalabra> full = print(QStringLiteral("cabecera-entera.pdf"), 3000);
        QVERIFY(!full.isEmpty());
        QVERIFY(qxtest::pdfEntero(joined(full), text));
        // The word height stands in for the type size, as the PDF words give boxes and not font
        // sizes. The later checks compare each word with this one.
        const double wordHeight = full.first().caja.height();
        const double height = full.last().caja.bottom() - full.first().caja.top();
        // The text must take several lines at full size. With a single line, a room of 0.7 or 0.2
        // of the height would not tell smaller type from dropped lines.
        QVERIFY(height > 4 * wordHeight);

        // The lower edge of the room, in dots. If the full header were 120 points high, a room of
        // 0.7 would be 84 points or 350 dots, and the floor 150 + 350 = 500 dots, which is 120
        // points on the page.
        const double floor = 150 + room * height / toPoints;
        const QList<qxtest::PdfPalabra> words = print(QStringLiteral("cabecera-%1.pdf").arg(QTest::currentDataTag()),
                                                      room * height / toPoints);
        QVERIFY(!words.isEmpty());
        // In the tight room the text must come out incomplete, in the larger one complete. The
        // checks below then hold for both, so dropping lines does not excuse a word outside the
        // room.
        QCOMPARE(qxtest::pdfEntero(joined(words), text), whole);
        for (const qxtest::PdfPalabra &w : words) {
            // Half a point of tolerance on both edges absorbs the rounding between dots and
            // points.
            QVERIFY2(w.caja.top() >= 150 * toPoints - 0.5 && w.caja.bottom() <= floor * toPoints + 0.5,
                     qPrintable(QStringLiteral("%1 at %2-%3").arg(w.texto).arg(w.caja.top()).arg(w.caja.bottom())));
            // Each word must be smaller than at full size and no smaller than two thirds of it.
            // This applies to the header that is too long as well: its type is reduced before
            // lines are left out.
            QVERIFY2(w.caja.height() < wordHeight - 0.1 && w.caja.height() >= wordHeight * 2 / 3 - 0.1,
                     qPrintable(QStringLiteral("%1: %2 high, %3 at full size").arg(w.texto).arg(w.caja.height()).arg(wordHeight)));
        }
    }

    // A text typed in lines (a several-line box stores "\n", "\r\n" or "\r" between them) prints
    // in those lines, in a paragraph and in a table cell; its characters print as typed.
    void typedLinesPrintAsLines_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::newRow("paragraph") << QStringLiteral("{{#rows}}<p>{{TEXTO}}</p>{{/rows}}");
        QTest::newRow("table cell") << QStringLiteral(
            "{{#rows}}<table width=\"100%\"><tr><td width=\"30%\">A</td><td>{{TEXTO}}</td></tr></table>{{/rows}}");
    }

    // Prints one text with the three kinds of line break and checks it twice: the characters by
    // the extracted text, and the lines by the position of each word.
    void typedLinesPrintAsLines()
    {
        QFETCH(QString, layout);
        // char(10) is "\n", char(13, 10) is "\r\n" and char(13) is "\r", so UNO, DOS, TRES and
        // CUATRO are parted by each of the three. The tag and the entity in the first line are
        // plain data and must not be taken as markup.
        const QString db = m_fx.database(QStringLiteral("Bases/lineas-%1.sdb").arg(QTest::currentDataTag()),
                                         QStringLiteral("CREATE TABLE TEXTOS (ID INTEGER PRIMARY KEY, TEXTO TEXT);"
                                                        "INSERT INTO TEXTOS VALUES (1, 'UNO <b>&amp; ''' || char(10) ||"
                                                        " 'DOS' || char(13, 10) || 'TRES' || char(13) || 'CUATRO');"));
        const QString report = m_fx.reportTemplate(
            QStringLiteral("DG"), QStringLiteral("Lineas"),
            {{QStringLiteral("report.json"), QStringLiteral(R"({ "main": { "tables": ["TEXTOS"], "sql": "main.sql" } })")},
             {QStringLiteral("main.sql"), QStringLiteral("SELECT * FROM TEXTOS WHERE {selection}")},
             {QStringLiteral("layout.html"), layout}});
        ReportControl c;
        c.ReportFileName(report);
        c.DataFiles(0, db);
        const QString pdf = toFile(c, QStringLiteral("lineas.pdf"));
        QCOMPARE(c.Action(1), 0);
        const QString text = qxtest::pdfText(pdf);
        // The extracted text shows blanks where the lines change, so this proves just the
        // characters and their order: the tag and the entity appear as typed, not interpreted.
        QVERIFY2(text.contains(QStringLiteral("UNO <b>&amp; ' DOS TRES CUATRO")), qPrintable(text));
        QList<double> tops;
        for (const qxtest::PdfPalabra &w : qxtest::pdfPalabras(pdf))
            if (w.texto == u"UNO" || w.texto == u"DOS" || w.texto == u"TRES" || w.texto == u"CUATRO")
                tops << w.caja.top();
        QCOMPARE(tops.size(), 4);
        // Each word must start more than one point below the one before. Four words on a single
        // line would pass the text check but fail here, and so would a "\r\n" that put two words
        // side by side.
        for (int i = 1; i < tops.size(); ++i)
            QVERIFY2(tops.at(i) > tops.at(i - 1) + 1, qPrintable(QString::number(i)));
    }

    // The first column names the defect that the test introduces, the second the number expected.
    // Problems with data files share DatabaseUnreadable, and problems with selections or formulas
    // share FormulaError.
    void failuresAnswerTheirNumbers_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<int>("error");
        QTest::newRow("missing template") << "template" << int(TemplateMissing);
        QTest::newRow("missing data file") << "missing file" << int(DatabaseUnreadable);
        QTest::newRow("data file not a database") << "not a database" << int(DatabaseUnreadable);
        QTest::newRow("data file never set") << "unset" << int(DatabaseUnreadable);
        QTest::newRow("database without the table") << "wrong database" << int(DatabaseUnreadable);
        QTest::newRow("subreport database missing") << "subreport file" << int(DatabaseUnreadable);
        QTest::newRow("malformed selection") << "selection" << int(FormulaError);
        QTest::newRow("selection names an unknown field") << "unknown field" << int(FormulaError);
        QTest::newRow("selection names a table of no data set") << "unknown table" << int(FormulaError);
        QTest::newRow("malformed formula") << "formula" << int(FormulaError);
        QTest::newRow("output folder missing") << "output" << int(OutputFailed);
    }

    // Starts from a setup that prints correctly and spoils one thing, so that the error number can
    // be put down to that change. A failed run must also leave nothing behind that looks like a
    // result.
    void failuresAnswerTheirNumbers()
    {
        QFETCH(QString, what);
        QFETCH(int, error);
        m_fx.writeFile(m_fx.path(QStringLiteral("texto.sdb")), QStringLiteral("no soy una base de datos"));
        ReportControl c;
        prepare(c, kEntity);
        QString pdf = toFile(c, QStringLiteral("fallo.pdf"));
        if (what == u"template")
            c.ReportFileName(m_fx.path(QStringLiteral("Informes/ZJ/NO EXISTE.rpt")));
        else if (what == u"missing file")
            c.DataFiles(1, m_fx.path(QStringLiteral("Bases/NADA.sdb")));
        else if (what == u"not a database")
            c.DataFiles(0, m_fx.path(QStringLiteral("texto.sdb")));
        else if (what == u"unset")
            c.DataFiles(1, QString());
        else if (what == u"wrong database")
            c.DataFiles(0, m_aux);
        else if (what == u"subreport file") {
            // The subreport has to be chosen first, or the file would replace that of the main
            // report and the case would repeat "missing file". It may stay chosen, because Action
            // runs the whole report anyway.
            c.SubreportToChange(QStringLiteral("Gastos"));
            c.DataFiles(0, m_fx.path(QStringLiteral("Bases/NADA.sdb")));
        } else if (what == u"selection")
            c.SelectionFormula(kEntity + QStringLiteral(" AND ({DBQXILPR.QXZJ_IDPRO}=1 OR"));
        else if (what == u"unknown field")
            c.SelectionFormula(QStringLiteral("{DBQXILPR.QXZJ_NADA}='1'"));
        else if (what == u"unknown table")
            c.SelectionFormula(QStringLiteral("{DBQXDAGE.DG_NIF}=' 48773105'"));
        else if (what == u"formula")
            c.Formulas(1, QStringLiteral("PAGINI"));
        else if (what == u"output") {
            // The folders in this path do not exist and the control is not expected to create
            // them. The variable changes too, so that the last check looks for the file where it
            // was asked for.
            pdf = m_fx.path(QStringLiteral("no/existe/fallo.pdf"));
            c.PrintFileName(pdf);
        }
        QCOMPARE(c.Action(1), error);
        // The number is available both as the answer of Action and from LastError, and the two
        // must agree.
        QCOMPARE(c.LastError(), error);
        QVERIFY(!c.LastErrorText().isEmpty());
        // A failed run reports no pages, no output file and leaves no PDF on disk, not even a
        // partial one.
        QCOMPARE(c.PageCount(), 0);
        QVERIFY(c.OutputFile().isEmpty());
        QVERIFY(!QFile::exists(pdf));
    }

    void brokenTemplatesAnswerBadTemplate_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("detalle"); // the numbered phrase of what is wrong; 0 for the engine's
        QTest::addColumn<QString>("letra");
        // Each defect is listed once per language letter, as the message has to be right in both.
        // C goes with language 1 and E with language 2.
        for (const char *letra : {"C", "E"}) {
            // Adds the letter to the row name, so that the names remain different between the two
            // rounds. It returns the address of the new row because the columns are then streamed
            // into that same row.
            const auto fila = [&](const char *nombre) {
                return &QTest::newRow(qPrintable(QStringLiteral("%1 (%2)").arg(QLatin1String(nombre), QLatin1String(letra))));
            };
            *fila("manifest is not JSON") << "report.json" << "{ \"main\": " << 0 << letra;
            *fila("main SQL without {selection}") << "main.sql" << "SELECT * FROM DBQXILPR" << 159 << letra;
            *fila("layout section left open") << "layout.html" << "{{#rows}}<p>{{QXZJ_NOMBRE}}</p>" << 0 << letra;
            *fila("subreport links an unknown field") << "gastos.sql" << "SELECT * FROM GASTOS WHERE NIF = :NADA" << 0
                                                     << letra;
            *fila("partial missing") << "layout.html" << "{{> nada}}{{#rows}}{{/rows}}" << 166 << letra;
            *fila("SQL error") << "main.sql" << "SELECT NADA FROM DBQXILPR WHERE {selection}" << 0 << letra;
        }
    }

    void brokenTemplatesAnswerBadTemplate()
    {
        QFETCH(QString, file);
        QFETCH(QString, text);
        QFETCH(int, detalle);
        QFETCH(QString, letra);
        Textos::Fijar_Idioma(letra == u"C" ? 1 : 2);
        // QCOMPARE and QVERIFY leave the function when they fail. The guard puts language 1 back
        // in that case too, so that a failure here does not carry the other language into later
        // tests.
        const auto espanol = qScopeGuard([] { Textos::Fijar_Idioma(1); });
        QMap<QString, QString> files{
            {QStringLiteral("report.json"), QString::fromUtf8(kManifest).arg(QStringLiteral("first"))},
            {QStringLiteral("main.sql"), QString::fromUtf8(kMainSql)},
            {QStringLiteral("gastos.sql"), QString::fromUtf8(kGastosSql)},
            {QStringLiteral("layout.html"), QString::fromUtf8(kLayout)}};
        // Replaces one file of a template that is otherwise good. The ROTO template is written
        // again for each data row, so a defect does not add to the one before.
        files[file] = text;
        const QString report = m_fx.reportTemplate(QStringLiteral("ZJ"), QStringLiteral("ROTO"), files);
        ReportControl c;
        prepare(c, kEntity, report);
        toFile(c, QStringLiteral("roto.pdf"));
        QCOMPARE(c.Action(1), int(BadTemplate));
        QCOMPARE(c.PageCount(), 0);
        // Told in the user's language as the damaged file it is, naming the template.
        if (file != u"main.sql" || !text.contains(QStringLiteral("NADA"))) {
            // The phrase has %1 where the file name goes, so only the part before it can be
            // compared as fixed text. The template's name is looked for separately.
            const QString danado = Textos::Texto_Comun(12, Textos::Letra_Idioma());
            QVERIFY2(c.LastErrorText().startsWith(danado.left(danado.indexOf(QStringLiteral("%1")))),
                     qPrintable(c.LastErrorText()));
            QVERIFY2(c.LastErrorText().contains(QStringLiteral("ROTO")), qPrintable(c.LastErrorText()));
        }
        // With 0 the detail comes from the engine's own wording, and just the number and the
        // general phrase are checked. Otherwise the phrase is compared up to its quoted argument;
        // if it has none, indexOf gives -1 and left(-1) returns the whole phrase.
        if (detalle) {
            const QString frase = Textos::Texto_Comun(detalle, letra);
            QVERIFY2(c.LastErrorText().contains(frase.left(frase.indexOf(QStringLiteral("'%1")))),
                     qPrintable(c.LastErrorText()));
        }
    }

    // The layout includes uno, uno includes dos, and dos includes uno again. Expanding this would
    // go on without end, so the run must stop with BadTemplate and name the partial that closes
    // the circle.
    void partialIncludingItselfIsRefused()
    {
        const QString report = m_fx.reportTemplate(QStringLiteral("ZJ"), QStringLiteral("BUCLE"), {
            {QStringLiteral("report.json"), QStringLiteral("{}")},
            {QStringLiteral("layout.html"), QStringLiteral("<p>{{> uno}}</p>")},
            {QStringLiteral("uno.html"), QStringLiteral("{{> dos}}")},
            {QStringLiteral("dos.html"), QStringLiteral("{{> uno}}")}});
        ReportControl c;
        c.ReportFileName(report);
        c.Destination(ToFile);
        QCOMPARE(c.Action(1), int(BadTemplate));
        QVERIFY(c.LastErrorText().contains(QStringLiteral("uno")));
    }

    // Checks the subreport calls without making a run; the template name alone is enough for them.
    // The valid position is 0, as the template has one subreport.
    void subreportMembers()
    {
        ReportControl c;
        c.ReportFileName(m_report);
        QCOMPARE(c.GetNSubreports(), 1);
        QCOMPARE(c.GetNthSubreportName(0), QStringLiteral("Gastos"));
        // A position past the end gives an empty name, which on its own says little, so the reason
        // is left in LastError.
        QCOMPARE(c.GetNthSubreportName(1), QString());
        QCOMPARE(c.LastError(), int(NoSuchSubreport));
        QCOMPARE(c.GetNSubreports(), 1);
        QCOMPARE(c.LastError(), 0);   // each member tells its own outcome
        // Subreport names are found regardless of case: "gastos" reaches Gastos. An unknown name
        // answers NoSuchSubreport, and an empty one returns to the main report with 0.
        QCOMPARE(c.SubreportToChange(QStringLiteral("gastos")), 0);
        QCOMPARE(c.SubreportToChange(QStringLiteral("Nada")), int(NoSuchSubreport));
        QCOMPARE(c.SubreportToChange(QString()), 0);

        c.ReportFileName(m_fx.path(QStringLiteral("Informes/ZJ/NO EXISTE.rpt")));
        // With a missing template the count is 0, the same as for a report without subreports.
        // LastError tells the two apart.
        QCOMPARE(c.GetNSubreports(), 0);
        QCOMPARE(c.LastError(), int(TemplateMissing));
    }

    void reportFileNamesResolveLikeTheCallersWriteThem_data()
    {
        QTest::addColumn<QString>("name");
        // The template was created as INFORME LISTA in the ZJ folder. Each row writes that path
        // differently in case, separators or ending, and must reach the same template.
        QTest::newRow("upper-case extension") << m_fx.path(QStringLiteral("Informes/ZJ/INFORME LISTA.RPT"));
        QTest::newRow("other letter case") << m_fx.path(QStringLiteral("Informes/ZJ/informe lista.rpt"));
        QTest::newRow("backslashes") << m_fx.path(QStringLiteral("Informes\\ZJ\\INFORME LISTA.rpt"));
        QTest::newRow("the folder itself") << m_fx.path(QStringLiteral("Informes/ZJ/INFORME LISTA/"));
    }

    void reportFileNamesResolveLikeTheCallersWriteThem()
    {
        QFETCH(QString, name);
        ReportControl c;
        prepare(c, kEntity, name);
        c.Destination(ToFile);
        QCOMPARE(c.Action(1), 0);
        // Three pages, one for each project that kEntity selects, show that the right template was
        // found and read. No print file is named, so the run is laid out just to be counted.
        QCOMPARE(c.PageCount(), 3);
    }

    // Reuses one control for several runs, changing only the selection between them: project 1
    // gives one page, the whole entity three, project 99 none.
    void settingsStayUntilReset()
    {
        ReportControl c;
        prepare(c, kEntity + QStringLiteral(" and {DBQXILPR.QXZJ_IDPRO}=1"));
        c.Destination(ToFile);   // no file name: laid out for its page count only
        QCOMPARE(c.Action(1), 0);
        QCOMPARE(c.PageCount(), 1);
        QVERIFY(c.OutputFile().isEmpty());

        c.SelectionFormula(kEntity);
        QCOMPARE(c.Action(1), 0);
        QCOMPARE(c.PageCount(), 3);

        // Selecting nothing is not an error. The run answers 0 and the caller has to look at
        // PageCount to learn that there was nothing to print.
        c.SelectionFormula(kEntity + QStringLiteral(" and {DBQXILPR.QXZJ_IDPRO}=99"));
        QCOMPARE(c.Action(1), 0);
        QCOMPARE(c.PageCount(), 0);   // nothing selected: a list-only layout prints no page

        // After Reset the template name is forgotten too, so the next run fails for lack of a
        // template instead of repeating the last report.
        c.Reset();
        QCOMPARE(c.Action(1), int(TemplateMissing));
    }

    // A print file that cannot be written (its folder taken by a file: the prints folder of a
    // machine without a printer, or the file asked for) is told in the user's language, naming it.
    void aPrintFileThatCannotBeWrittenIsNamed_data()
    {
        QTest::addColumn<QString>("letra");
        QTest::addColumn<bool>("impresora");
        for (const char *letra : {"C", "E"}) {
            QTest::addRow("%s to a file", letra) << QString::fromLatin1(letra) << false;
            QTest::addRow("%s without a printer", letra) << QString::fromLatin1(letra) << true;
        }
    }
    void aPrintFileThatCannotBeWrittenIsNamed()
    {
        QFETCH(QString, letra);
        QFETCH(bool, impresora);
        // With a real printer the run would go to it and not to the prints folder, so this case
        // can be tested only where there is none.
        if (impresora && !QPrinterInfo::defaultPrinter().isNull())
            QSKIP("this machine has a printer");
        // A plain file takes the name that is used as a folder, so neither the folder nor a file
        // inside it can be created.
        const QString ocupada = m_fx.path(QStringLiteral("Ocupada"));
        m_fx.writeFile(ocupada, QStringLiteral("no soy una carpeta"));
        ReportControl c;
        prepare(c, kEntity + QStringLiteral(" and {DBQXILPR.QXZJ_IDPRO}=1"));
        if (impresora) {
            c.setPrintsFolder(ocupada);
            c.Destination(ToPrinter);
        } else {
            c.Destination(ToFile);
            c.PrintFileName(ocupada + QStringLiteral("/fallo.pdf"));
        }
        Textos::Fijar_Idioma(letra == u"C" ? 1 : 2);
        const int result = c.Action(1);
        // The language is put back right after the run and before the checks, because a failing
        // check leaves the function at once. The message was already composed during the run.
        Textos::Fijar_Idioma(1);
        QCOMPARE(result, int(OutputFailed));
        if (impresora) {
            // Its folder cannot be made: a file stands there.
            QCOMPARE(c.LastErrorText(), Textos::Texto_Comun(80, letra) + u'\r' + Textos::Texto_Comun(74, letra).arg(ocupada));
        } else {
            // The phrase is split at %1. The message must begin with the first part followed by
            // the file and end with the last part; what comes between them is not compared.
            const QString frase = Textos::Texto_Comun(17, letra);
            const QString fichero = ocupada + QStringLiteral("/fallo.pdf");
            QVERIFY2(c.LastErrorText().startsWith(frase.section(QStringLiteral("%1"), 0, 0) + fichero)
                         && c.LastErrorText().endsWith(frase.section(QStringLiteral("%1"), 1)),
                     qPrintable(c.LastErrorText()));
        }
        QVERIFY(c.OutputFile().isEmpty());
    }

    // A report template that is not there, and a data file without the report's table (a damaged
    // file), are told in the user's language naming the file.
    void missingFilesAreNamed_data()
    {
        QTest::addColumn<QString>("letra");
        QTest::addColumn<QString>("what");
        for (const char *letra : {"C", "E"})
            for (const char *what : {"template", "table"})
                QTest::newRow((QByteArray(letra) + ' ' + what).constData())
                    << QString::fromLatin1(letra) << QString::fromLatin1(what);
    }
    void missingFilesAreNamed()
    {
        QFETCH(QString, letra);
        QFETCH(QString, what);
        ReportControl c;
        prepare(c, kEntity);
        toFile(c, QStringLiteral("fallo.pdf"));
        const QString missing = m_fx.path(QStringLiteral("Informes/ZJ/NO EXISTE.rpt"));
        if (what == u"template")
            c.ReportFileName(missing);
        else
            c.DataFiles(0, m_aux);
        Textos::Fijar_Idioma(letra == u"C" ? 1 : 2);
        c.Action(1);
        Textos::Fijar_Idioma(1);
        // The table case adds the database's own complaint in brackets. The comparison stops after
        // "no such table: " so as not to depend on how the table name is written there.
        const QString expected = what == u"template" ? Textos::Texto_Comun(15, letra).arg(missing)
                                                     : Textos::Texto_Comun(12, letra).arg(m_aux) + QStringLiteral(" (no such table: ");
        QVERIFY2(c.LastErrorText().startsWith(expected), qPrintable(c.LastErrorText()));
    }

    // What is wrong with a run, a subreport asked for or a formula is told in the user's
    // language, naming the report and the subreport, formula, table or field it concerns.
    void failuresNameTheReport_data()
    {
        QTest::addColumn<QString>("letra");
        QTest::addColumn<QString>("what");
        for (const char *letra : {"C", "E"})
            for (const char *what : {"subreport number", "subreport name", "selection", "formula", "unset",
                                     "suite database", "unknown table", "unknown field"})
                QTest::newRow((QByteArray(letra) + ' ' + what).constData())
                    << QString::fromLatin1(letra) << QString::fromLatin1(what);
    }
    // Composes the whole expected message from the numbered phrases and compares it exactly,
    // unlike the tests that look at its beginning. The causes come from runs and also from the two
    // subreport calls, which fail without a run.
    void failuresNameTheReport()
    {
        QFETCH(QString, letra);
        QFETCH(QString, what);
        const auto texto = [&](int n) { return Textos::Texto_Comun(n, letra); };
        const QString lista = QStringLiteral("INFORME LISTA");
        ReportControl c;
        QString report = lista;
        // Here the manifest says that CIUDADES comes from a suite database called NOHAY, which
        // cannot be found. This needs a template of its own, and a single data file, as the
        // manifest lists one table.
        if (what == u"suite database") {
            report = QStringLiteral("SIN BASE");
            c.ReportFileName(m_fx.reportTemplate(QStringLiteral("ZJ"), report, {
                {QStringLiteral("report.json"),
                 QStringLiteral(R"({ "main": { "tables": ["DBQXILPR"], "suite_tables": { "CIUDADES": "NOHAY" },)"
                                R"( "sql": "main.sql" } })")},
                {QStringLiteral("main.sql"), QString::fromUtf8(kMainSql)},
                {QStringLiteral("layout.html"), QStringLiteral("{{#rows}}{{/rows}}")}}));
            c.DataFiles(0, m_zj);
        } else
            prepare(c, kEntity);
        toFile(c, QStringLiteral("fallo.pdf"));
        // The bracket is opened and the text ends after OR, where another condition should follow.
        // The error is therefore found just after the last character, which the expected message
        // gives as the length plus 1.
        const QString malformed = kEntity + QStringLiteral(" AND ({DBQXILPR.QXZJ_IDPRO}=1 OR");
        if (what == u"selection")
            c.SelectionFormula(malformed);
        else if (what == u"formula")
            c.Formulas(1, QStringLiteral("PAGINI"));
        else if (what == u"unset")
            c.DataFiles(1, QString());
        else if (what == u"unknown table")
            c.SelectionFormula(QStringLiteral("{DBQXDAGE.DG_NIF}=' 48773105'"));
        else if (what == u"unknown field")
            c.SelectionFormula(QStringLiteral("{DBQXILPR.QXZJ_NADA}='1'"));
        Textos::Fijar_Idioma(letra == u"C" ? 1 : 2);
        int result = 0;
        // This call answers a name, not a number, so an empty name is turned into LastError. A
        // name where none was expected gives 0 and fails the check on result.
        if (what == u"subreport number")
            result = c.GetNthSubreportName(3).isEmpty() ? c.LastError() : 0;
        else if (what == u"subreport name")
            result = c.SubreportToChange(QStringLiteral("Nada"));
        else
            result = c.Action(1);
        Textos::Fijar_Idioma(1);
        QString expected;
        if (what == u"subreport number")
            expected = texto(132).arg(lista, QStringLiteral("3"));
        else if (what == u"subreport name")
            expected = texto(133).arg(lista, QStringLiteral("Nada"));
        else if (what == u"selection")
            expected = texto(134).arg(lista, texto(140).arg(texto(151), QString::number(malformed.size() + 1)));
        else if (what == u"formula")
            expected = texto(135).arg(lista, QStringLiteral("PAGINI"), texto(153));
        else if (what == u"unset")
            expected = texto(136).arg(lista, QStringLiteral("CIUDADES"));
        else if (what == u"suite database")
            expected = texto(137).arg(report, QStringLiteral("CIUDADES"), QStringLiteral("NOHAY"));
        else if (what == u"unknown table")
            expected = texto(138).arg(lista, QStringLiteral("DBQXDAGE"));
        else
            expected = texto(139).arg(lista, QStringLiteral("DBQXILPR"), QStringLiteral("QXZJ_NADA"));
        QVERIFY(result != 0);
        QCOMPARE(c.LastErrorText(), expected);
        // Checks the expected text itself. A phrase with an argument left unfilled would still
        // contain a percent sign, and could otherwise match a message with the same defect.
        QVERIFY2(expected.contains(report) && !expected.contains(u'%') && !expected.contains(QStringLiteral("???")),
                 qPrintable(expected));
    }

    void withoutAPrinterTheRunIsAPdfShownInTheViewer()
    {
        if (!QPrinterInfo::defaultPrinter().isNull())
            QSKIP("this machine has a printer");
        ViewerStandIn viewer;
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &viewer, "open");
        ReportControl c;
        c.setPrintsFolder(m_fx.path(QStringLiteral("Impresos")));
        prepare(c, kEntity + QStringLiteral(" and {DBQXILPR.QXZJ_IDPRO}=1"));
        c.Destination(ToPrinter);
        const int result = c.Action(1);
        // Removed before the checks: the viewer is a local object, and a failing check would
        // otherwise leave the handler pointing to an object already destroyed.
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QCOMPARE(result, 0);
        QVERIFY(c.OutputFile().startsWith(m_fx.path(QStringLiteral("Impresos/INFORME LISTA "))));
        // The list must hold exactly one address, that of the file the control reports, so the PDF
        // is opened once and not a copy elsewhere.
        QCOMPARE(viewer.opened, QList<QUrl>{QUrl::fromLocalFile(c.OutputFile())});
        QVERIFY(qxtest::pdfText(c.OutputFile()).contains(QStringLiteral("PROYECTO 1 TALLER O'HARA")));
    }

    // Without a printer a run goes into "Impresos" in the program folder; where that cannot be
    // made or written (a file in its place, a read-only folder, a read-only program folder, as on
    // a shared installation), into "Quexora/Impresos" in the user's own data folder, and the notice
    // names the file where it went. A writable program folder is used as before and nothing is
    // written into the user's folder.
    void withoutAPrinterAProgramFolderThatCannotTakeThePrintSendsItToTheUsersFolder_data()
    {
        QTest::addColumn<QString>("programa");
        QTest::addColumn<bool>("delUsuario");
        QTest::newRow("program folder writable") << "escribible" << false;
        QTest::newRow("a file where Impresos goes") << "fichero" << true;
        QTest::newRow("Impresos read-only") << "impresos" << true;
        QTest::newRow("program folder read-only") << "carpeta" << true;
    }
    // Blocks the program folder in the way the data row says, prints one project, and checks where
    // the PDF went, who was told and that the other folder stayed untouched.
    void withoutAPrinterAProgramFolderThatCannotTakeThePrintSendsItToTheUsersFolder()
    {
        QFETCH(QString, programa);
        QFETCH(bool, delUsuario);
        SinImpresora m;
        QVERIFY(m.ok());
        const QString impresos = m.impresos();
        // Declared after m and so destroyed before it: the read-only hold ends before the
        // temporary folder is removed. It stays empty for the cases that need no such hold.
        std::unique_ptr<qxtest::SoloLectura> soloLectura;
        if (programa == u"fichero") {
            m_fx.writeFile(impresos, QStringLiteral("no soy una carpeta"));
        } else if (programa == u"impresos") {
            // The folder must exist before it can be made read-only; otherwise the control could
            // simply create it.
            QVERIFY(QDir().mkpath(impresos));
            soloLectura = std::make_unique<qxtest::SoloLectura>(impresos);
        } else if (programa == u"carpeta") {
            soloLectura = std::make_unique<qxtest::SoloLectura>(m.carpeta.path());
        }
        // Some processes, such as those run by root, can write in spite of the permissions. The
        // case would then prove nothing, so it is skipped.
        if (soloLectura && !soloLectura->ok())
            QSKIP("no folder can be made read-only for this process here");
        ReportControl c;
        prepare(c, kEntity + QStringLiteral(" and {DBQXILPR.QXZJ_IDPRO}=1"));
        c.Destination(ToPrinter);
        QCOMPARE(c.Action(1), 0);
        // The destination is worked out from the data row and not from the control, so a print
        // sent to the wrong folder is noticed.
        const QString esperada = delUsuario ? m.usuario.dir() + QStringLiteral("/Quexora/Impresos") : impresos;
        QVERIFY2(c.OutputFile().startsWith(esperada + QStringLiteral("/INFORME LISTA ")), qPrintable(c.OutputFile()));
        QVERIFY(c.OutputFile().endsWith(QStringLiteral(".pdf")));
        QVERIFY(qxtest::pdfText(c.OutputFile()).contains(QStringLiteral("PROYECTO 1 TALLER O'HARA")));
        // One call with a list of one file: the run is outside a print action, so the notice comes
        // by the time Action returns. The unwritten list must stay empty, as falling back to the
        // user's folder counts as success.
        QCOMPARE(m.told, QList<QStringList>{{c.OutputFile()}});
        QVERIFY(m.unwritten.isEmpty());
        QCOMPARE(m.recorder.jobs.size(), 1);
        QCOMPARE(m.recorder.jobs.first().outputFile, c.OutputFile());
        // Looks at the folder that was not used. A writable program folder must leave the user's
        // folder empty, and a read-only Impresos must not keep a partial file from the first
        // attempt.
        if (!delUsuario)
            QVERIFY(QDir(m.usuario.dir()).isEmpty());
        else if (QFileInfo(impresos).isDir())
            QVERIFY(QDir(impresos).isEmpty());
    }

    // Where neither the program folder nor the user's folder can take the print, the run fails
    // and says so, naming each folder with its reason, in the user's language; nothing is written.
    // The notice is told at once, before the caller's own message, once in a print of several
    // runs.
    void withoutAPrinterAndNoFolderThatTakesThePrintTheRunNamesTheFolders_data()
    {
        QTest::addColumn<QString>("letra");
        QTest::newRow("Spanish") << "C";
        QTest::newRow("Basque") << "E";
    }
    void withoutAPrinterAndNoFolderThatTakesThePrintTheRunNamesTheFolders()
    {
        QFETCH(QString, letra);
        SinImpresora m;
        QVERIFY(m.ok());
        const QString impresos = m.impresos();
        const QString quexora = m.usuario.dir() + QStringLiteral("/Quexora");
        // One file blocks Impresos in the program folder, the other blocks Quexora in the user's
        // folder, so both places fail in the same way and each gets its line in the message.
        m_fx.writeFile(impresos, QStringLiteral("no soy una carpeta"));
        m_fx.writeFile(quexora, QStringLiteral("tampoco"));
        ReportControl c;
        prepare(c, kEntity + QStringLiteral(" and {DBQXILPR.QXZJ_IDPRO}=1"));
        c.Destination(ToPrinter);
        Textos::Fijar_Idioma(letra == u"C" ? 1 : 2);
        const auto espanol = qScopeGuard([] { Textos::Fijar_Idioma(1); });
        // One line per part, joined by "\r": the general phrase, then the program folder, then the
        // user's folder, in the order in which they are tried.
        const QString esperado = QStringList{Textos::Texto_Comun(80, letra), Textos::Texto_Comun(74, letra).arg(impresos),
                                             Textos::Texto_Comun(74, letra).arg(quexora)}
                                     .join(u'\r');
        {
            // Two failing runs inside one print action give a single notice, and it has already
            // arrived after the first. The action's end adds nothing, as the size checked after
            // the block is still 1.
            PrintAction print;
            QCOMPARE(c.Action(1), int(OutputFailed));
            QCOMPARE(c.LastErrorText(), esperado);
            QCOMPARE(m.unwritten, QStringList{esperado});
            QCOMPARE(c.Action(1), int(OutputFailed));
        }
        QCOMPARE(m.unwritten.size(), 1);
        // Outside the action each failing run is told by itself, so the same message arrives a
        // second time.
        QCOMPARE(c.Action(1), int(OutputFailed));
        QCOMPARE(m.unwritten, QStringList(2, esperado));
        QVERIFY(m.told.isEmpty());
        QVERIFY(c.OutputFile().isEmpty());
        QCOMPARE(c.PageCount(), 0);
        // The blocking files are the sole content of both folders, which shows that the failed
        // attempts left no file or folder behind.
        QCOMPARE(QDir(m.carpeta.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"Impresos"});
        QCOMPARE(QDir(m.usuario.dir()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"Quexora"});
    }

    void recorderKeepsEveryRunAndStandsInForThePrinter()
    {
        PrintJobRecorder recorder;
        // Runs are numbered from 0, so these two lines make the second run fail as cancelled and
        // the third report 7 pages. The first one runs normally.
        recorder.failRun(1, Cancelled);
        recorder.fakePages(2, 7);
        ReportControl c;
        prepare(c, kEntity + QStringLiteral(" and {DBQXILPR.QXZJ_IDPRO}=1"));
        c.Formulas(0, QStringLiteral("Borrador = '0'"));
        c.Formulas(1, QStringLiteral("PAGINI=6"));
        c.Formulas(2, QStringLiteral("TOTPAG='14'"));
        c.Setting(67, 0);
        c.Destination(ToPrinter);
        QCOMPARE(c.Action(1), 0);
        QCOMPARE(c.Action(1), int(Cancelled));
        // The cancelled run follows one that had a page, so a 0 here shows that the count is not
        // carried over from the run before.
        QCOMPARE(c.PageCount(), 0);
        QCOMPARE(c.Action(1), 0);
        QCOMPARE(c.PageCount(), 7);

        QCOMPARE(recorder.jobs.size(), 3);
        QCOMPARE(recorder.sequence(), QStringList(3, QStringLiteral("INFORME LISTA")));
        const PrintJob &first = recorder.jobs.at(0);
        QCOMPARE(first.destination, int(ToPrinter));
        // A formula is looked up by name regardless of case, and its value comes without quotes:
        // TOTPAG='14' is read as 14. The formulas map keeps the text exactly as it was given.
        QCOMPARE(first.formula(QStringLiteral("pagini")), QStringLiteral("6"));
        QCOMPARE(first.formula(QStringLiteral("TOTPAG")), QStringLiteral("14"));
        QCOMPARE(first.formulas.value(0), QStringLiteral("Borrador = '0'"));
        QCOMPARE(first.dataFiles.value(1), m_aux);
        QCOMPARE(first.subreportDataFiles.value(QStringLiteral("Gastos")).value(0), m_zj);
        QCOMPARE(first.settings.value(67), 0);
        QCOMPARE(first.result, 0);
        QCOMPARE(first.pageCount, 1);
        // With the recorder alive, the run to the printer writes its PDF in the recorder's own
        // folder, where the test can read what would have been printed.
        QVERIFY(first.outputFile.startsWith(recorder.outputFolder()));
        QVERIFY(qxtest::pdfText(first.outputFile).contains(QStringLiteral("Página 6 de 14")));
        QCOMPARE(recorder.jobs.at(1).result, int(Cancelled));
        QVERIFY(recorder.jobs.at(1).outputFile.isEmpty());
        QCOMPARE(recorder.jobs.at(2).pageCount, 7);
    }

    // Every run to the printer that writes a file in place of a printer is handed to the notice:
    // at once outside a print action; inside one (nested ones too), all together at its end. A
    // failed run, a run to a file and a run of pages only are not told.
    void filesWrittenInPlaceOfAPrinterAreToldOncePerPrint()
    {
        QList<QStringList> told;
        NoPrinterNotice notice([&told](const QStringList &files) { told << files; });
        PrintJobRecorder recorder;
        // Of the first three runs only run 0 writes a file: run 1 is cancelled and run 2 only
        // pretends its pages.
        recorder.failRun(1, Cancelled);
        recorder.fakePages(2, 3);
        ReportControl c;
        prepare(c, kEntity + QStringLiteral(" and {DBQXILPR.QXZJ_IDPRO}=1"));
        QStringList written;
        {
            PrintAction print;
            c.Destination(ToPrinter);
            for (int run = 0; run < 3; ++run)
                c.Action(1);
            {
                // The end of this inner action must not tell anything; its file waits for the
                // outer one. That is why told is still empty afterwards.
                PrintAction inner;
                c.Action(1);
                // The expected list has the files of runs 0 and 3, in that order. It is noted
                // here, before the run to a file changes what OutputFile answers.
                written << recorder.jobs.at(0).outputFile << c.OutputFile();
            }
            toFile(c, QStringLiteral("fichero.pdf"));
            QCOMPARE(c.Action(1), 0);
            QVERIFY(told.isEmpty());
        }
        // Exactly one call with both files, made when the outer action ended.
        QCOMPARE(told, QList<QStringList>{written});
        c.Destination(ToPrinter);
        QCOMPARE(c.Action(1), 0);
        QCOMPARE(told.size(), 2);
        QCOMPARE(told.last(), QStringList{c.OutputFile()});
        {
            PrintAction nothingWritten;
            // The number 6 counts each run so far: three in the loop, one in the inner action, one
            // to a file and one just above are 0 to 5. An action in which nothing was written must
            // not call the notice with an empty list.
            recorder.failRun(6, Cancelled);
            c.Action(1);
        }
        QCOMPARE(told.size(), 2);
    }

    // The newest notice alive is the one told; when it ends, the one before it is told again.
    void theNewestNoticeIsTold()
    {
        QStringList first, second;
        NoPrinterNotice a([&first](const QStringList &files) { first << files; });
        PrintJobRecorder recorder;
        ReportControl c;
        prepare(c, kEntity + QStringLiteral(" and {DBQXILPR.QXZJ_IDPRO}=1"));
        c.Destination(ToPrinter);
        {
            // While b exists it receives the file and a does not; the single entry in each list
            // shows that a run is told to one notice, not to both.
            NoPrinterNotice b([&second](const QStringList &files) { second << files; });
            c.Action(1);
        }
        c.Action(1);
        QCOMPARE(second.size(), 1);
        QCOMPARE(first.size(), 1);
        // The two runs must also give different file names, so the second print does not overwrite
        // the first.
        QVERIFY(first != second);
    }
};

QX_TEST(ControlTest)

#include "tst_control.moc"
