// Every programme template printed from the sample entity, two applications of each kind, with
// detail lists that run over several pages; the pages are read back with the positions of their
// words, as a reader sees them.
#include "PdfPages.h"
#include "TemplatePrints.h"
#include "platform/db/Connection.h"
#include "platform/report/FormulaLanguage.h"
#include "platform/report/ReportControl.h"
#include "platform/testsupport/SampleApplications.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTest>
#include "platform/testsupport/TestMain.h"

using namespace qxtest;

namespace {

// An amount the way the prints write it: 1.234,00.
QString euros(int whole)
{
    QString digits = QString::number(whole);
    // Dots go in from the right, so the positions still to come do not shift: 1234567 becomes
    // 1234.567 and then 1.234.567. With three digits or fewer the loop does not run, and 440 gives
    // 440,00. The amount is expected not to be negative.
    for (int i = int(digits.size()) - 3; i > 0; i -= 3)
        digits.insert(i, u'.');
    return digits + QStringLiteral(",00");
}

// The texts of the headings of every template (cells of the classes "sec" and "sub"): fixed
// texts, and patterns for those that print a field.
struct Headings {
    QStringList fixed;
    QList<QRegularExpression> patterns;

    // Tells whether a printed line is a heading or a piece of one. A long heading wraps, so a line
    // of 12 characters or more also counts when it is part of a fixed text; shorter pieces have to
    // equal the whole heading, since they could easily be ordinary words. Patterns are anchored
    // and must cover the whole line.
    bool matches(const QString &line) const
    {
        for (const QString &h : fixed) {
            if (h == line || (line.size() >= 12 && h.contains(line)))
                return true;
        }
        return std::any_of(patterns.cbegin(), patterns.cend(), [&line](const QRegularExpression &re) { return re.match(line).hasMatch(); });
    }
};

// Collects the headings from the HTML templates themselves, so a heading added to a template in a
// "sec" or "sub" cell is covered without touching this test.
Headings readHeadings(const QString &folder)
{
    // The shortest match stops at the cell's own closing tag, and the dot also takes line breaks
    // because a cell may span several lines.
    static const QRegularExpression cell(QStringLiteral("<td class=\"(?:sec|sub)\"[^>]*>(.*?)</td>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    // Takes the opening, inverted and closing section markers but not plain {{field}} tags, which
    // have to survive to tell a pattern from a fixed text.
    static const QRegularExpression sections(QStringLiteral("\\{\\{[#^/][^}]*\\}\\}"));
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    Headings h;
    // Links are followed, so templates in a linked folder count too.
    QDirIterator it(folder, {QStringLiteral("*.html")}, QDir::Files, QDirIterator::Subdirectories | QDirIterator::FollowSymlinks);
    while (it.hasNext()) {
        QFile f(it.next());
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString html = QString::fromUtf8(f.readAll());
        for (auto m = cell.globalMatch(html); m.hasNext();) {
            QString text = m.next().captured(1);
            // Brings the cell to the form a printed line has: markers and tags gone, the ampersand
            // decoded and runs of blanks reduced to one space.
            text.remove(sections).remove(tags).replace(QStringLiteral("&amp;"), QStringLiteral("&")).replace(blanks, QStringLiteral(" "));
            text = text.trimmed();
            if (text.isEmpty())
                continue;
            if (!text.contains(QStringLiteral("{{"))) {
                h.fixed << text;
                continue;
            }
            QString pattern;
            // Each field becomes ".*" between the escaped fixed parts. "Acción {{N}}: {{T}}"
            // splits into "Acción ", ": " and an empty end, which gives "Acción .*: .*.*" before
            // escaping. A ".*" follows the last part too, although no field stands there, so the
            // final two characters are cut off below.
            for (const QString &part : text.split(QRegularExpression(QStringLiteral("\\{\\{[^}]*\\}\\}"))))
                pattern += (pattern.isEmpty() && part.isEmpty() ? QString() : QRegularExpression::escape(part)) + QStringLiteral(".*");
            h.patterns << QRegularExpression(u'^' + pattern.left(pattern.size() - 2).trimmed() + u'$');
        }
    }
    return h;
}

// The whole-word occurrence of a text in a line ("Nº 1" does not match "Nº 17").
bool holds(const PdfLine &line, const QString &text)
{
    // The text is escaped because amounts contain dots. Only blanks or the ends of the line count
    // as borders, so 100,00 is not found inside 1.100,00.
    const QRegularExpression re(QStringLiteral("(^|\\s)") + QRegularExpression::escape(text) + QStringLiteral("(\\s|$)"));
    return re.match(line.text()).hasMatch();
}

// The pages of a PDF as pdftoppm renders them, in grey at a screen's resolution.
QList<QByteArray> pageImages(const QString &pdf)
{
    // The folder and its images are deleted when the function returns, so the files are read into
    // memory before that.
    QTemporaryDir dir;
    QProcess p;
    // Needs pdftoppm on the path; it writes one image per page, with names that begin with "p".
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-gray"), pdf,
                                          dir.filePath(QStringLiteral("p"))});
    p.waitForFinished(60000);
    QList<QByteArray> pages;
    QDirIterator it(dir.path(), QDir::Files);
    QStringList names;
    while (it.hasNext())
        names << it.next();
    // The directory iterator promises no order. The page numbers in the names are padded to one
    // width, so sorting by name gives the order of the pages.
    names.sort();
    for (const QString &name : names) {
        QFile f(name);
        if (f.open(QIODevice::ReadOnly))
            pages << f.readAll();
    }
    return pages;
}

// The text of a page for the failure messages, one printed line to a row.
QString describe(const PdfPage &page)
{
    QStringList lines;
    for (const PdfLine &l : page.lines)
        lines << l.text();
    return lines.join(u'\n');
}

} // namespace

// Both tests run over the same table of prints. The first checks each print as a reader would, the
// second compares two ways of drawing it. Headings and municipality names are read once at the
// start and serve as the reference for the first.
class PaginationTest : public QObject {
    Q_OBJECT

    ProgramFolder m_pf;
    // Built from m_pf, so it has to stay declared after it: members are initialised in the order
    // of declaration.
    TemplatePrinter m_printer{m_pf};
    Headings m_headings;
    QHash<QString, QString> m_municipalities;   // code, name

    // Builds the selection of several applications of one kind. For DBQXILPR, QXZJ_NIF,
    // QXZJ_IDPRO, IL and {1, 3} it joins the NIF, QXZJ_DISCRIMI='00' and QXZJ_SUBTIPO='IL' with
    // "and", then adds "AND (QXZJ_IDPRO=1 OR QXZJ_IDPRO=3 )", each field with its table in braces.
    static QString projects(const QString &table, const QString &nif, const QString &number, const QString &subtype, QList<int> ids)
    {
        // The other field names are derived from the two given: QXPRNIF becomes QXPRDISCRIMI and
        // QXPRIDPRO becomes QXPRSUBTIPO. The arguments must therefore contain NIF and IDPRO.
        QString s = QStringLiteral("{%1.%2}=").arg(table, nif) + report::quoted(kNif)
            + QStringLiteral(" and {%1.%2}='00'").arg(table, QString(nif).replace(QStringLiteral("NIF"), QStringLiteral("DISCRIMI")));
        if (!subtype.isEmpty())
            s += QStringLiteral(" and {%1.%2}='%3'").arg(table, QString(number).replace(QStringLiteral("IDPRO"), QStringLiteral("SUBTIPO")), subtype);
        QStringList any;
        // The list needs at least one number, or the brackets would stay empty.
        for (int id : ids)
            any << QStringLiteral("{%1.%2}=%3").arg(table, number).arg(id);
        return s + QStringLiteral(" AND (") + any.join(QStringLiteral(" OR ")) + QStringLiteral(" )");
    }

    // A heading: its text, printed from the left edge of the tables.
    bool heading(const PdfPage &page, const PdfLine &line) const
    {
        // Looks for the leftmost word of the page. A line counts as a heading when it starts less
        // than 3 points from there, so the same words in an inner column are not taken for one.
        // Each line must hold at least one word.
        double left = line.words.first().x0;
        for (const PdfLine &l : page.lines)
            left = std::min(left, l.words.first().x0);
        return line.words.first().x0 - left < 3 && m_headings.matches(line.text());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_pf.ok());
        QVERIFY(writeSampleApplications(m_pf));
        m_headings = readHeadings(m_pf.dir() + QStringLiteral("/Informes"));
        // One heading known to exist shows that the templates were found. With an empty list no
        // line would count as a heading, and the check on page ends could not fail.
        QVERIFY(m_headings.fixed.contains(QStringLiteral("4. DESGLOSE DEL PRESUPUESTO")));
        db::Connection c;
        QSqlQuery q;
        QVERIFY(c.open(m_pf.general()) && c.query(q, QStringLiteral("SELECT RNCECMUN, MUTANMUN FROM Tabla_Municipios")));
        while (q.next())
            m_municipalities.insert(q.value(0).toString(), q.value(1).toString());
        // The same precaution for the codes: with an empty table, the check that a code prints
        // with its name would have nothing to look at.
        QVERIFY(m_municipalities.size() > 10);
    }

    // One row per print. The number of keys is also the number of applications the print must
    // contain, in that order. The texts and amounts in the rows repeat what the sample
    // applications hold, so a change to the sample data has to be made here too.
    void printsPaginateAsAReaderExpects_data()
    {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QStringList>("keys");         // what the running header of each application's pages carries
        QTest::addColumn<QList<QStringList>>("rows");  // texts that print in one row, the first one alone in the print

        // The lists are built once and used twice: in the print of their own kind and together in
        // "Datos", which carries 14 + 3 + 30 + 40 = 87 rows.
        QList<QStringList> staff, premises, equipment, costs;
        for (int n = 1; n <= 30; ++n)
            equipment << QStringList{QStringLiteral("PUESTO DE SOLDADURA Nº %1").arg(n), euros(100 * n)};
        for (int n = 1; n <= 40; ++n)
            costs << QStringList{QStringLiteral("MATERIAL DE PRÁCTICAS, LOTE %1").arg(n), euros(50 * n)};
        // Document numbers and amounts are computed from the row: the first is 16101013-J with
        // 440,00, the last 16114182-J with 960,00.
        for (int n = 1; n <= 14; ++n)
            staff << QStringList{QStringLiteral("%1-J").arg(16100000 + n * 1013), euros((10 + n) * 40)};
        for (int n = 4; n <= 6; ++n)
            premises << QStringList{QStringLiteral("Local %1 · Alquilado").arg(n), QStringLiteral("CALLE NAGUSIA %1, BAJO").arg(n)};
        const QStringList action3{QStringLiteral("Acción 3")};
        auto training = [](const QString &name, int action) { return trainingSetup(name, kNif, action, true); };
        QTest::newRow("Autoriza") << training(QStringLiteral("Autoriza.RPT"), 0) << QStringList{QStringLiteral("20456781 00")}
                                  << QList<QStringList>{};
        QTest::newRow("CriSel") << training(QStringLiteral("CriSel.RPT"), 3) << action3 << QList<QStringList>{};
        QTest::newRow("Datos") << training(QStringLiteral("Datos.RPT"), 3) << action3 << staff + premises + equipment + costs;
        QTest::newRow("Locales") << training(QStringLiteral("Locales.RPT"), 3) << action3 << premises;
        QTest::newRow("Equipos") << training(QStringLiteral("Equipos.RPT"), 3) << action3 << equipment;
        QTest::newRow("Personal") << training(QStringLiteral("Personal.RPT"), 3) << action3 << staff;
        QTest::newRow("Varios") << training(QStringLiteral("Varios.RPT"), 3) << action3 << costs;
        QList<QStringList> centres;
        // Only the first word of a name is given, as in "48093 - SAN", because the text has to
        // stand whole on one line and a longer name may wrap.
        const QStringList municipalities{QStringLiteral("48050 - NABARRIZ"), QStringLiteral("48101 - ZUBIETXE"),
                                         QStringLiteral("20069 - ONDARRETA"), QStringLiteral("01002 - AGURAIN"),
                                         QStringLiteral("48093 - SAN")};
        const QStringList activities{QStringLiteral("281 - FABRICACIÓN"), QStringLiteral("285 - TRATAMIENTO"), QStringLiteral("292 - FABRICACIÓN"),
                                     QStringLiteral("452 - CONSTRUCCIÓN"), QStringLiteral("722 - CONSULTA")};
        // Municipalities and activities repeat every five centres: centre 1 takes the second of
        // each list, centre 5 the first. Only the centre's own name is unique, so it comes first.
        for (int n = 1; n <= 30; ++n)
            centres << QStringList{QStringLiteral("CENTRO %1").arg(n), municipalities.at(n % 5), activities.at(n % 5)};
        QTest::newRow("CriValA") << training(QStringLiteral("CriValA.rpt"), 3) << action3 << centres;
        QTest::newRow("CriValB") << training(QStringLiteral("CriValB.rpt"), 4) << QStringList{QStringLiteral("Acción 4")}
                                 << QList<QStringList>{};

        const QStringList entity{QStringLiteral("20456781 00")};
        QList<QStringList> contracts, partners;
        for (int n = 2; n <= 6; ++n)
            contracts << QStringList{QStringLiteral("%1-S").arg(72500000 + n * 1111)};
        // Partner 3 is 30903333-Q with 1.300,00 and partner 24 is 30926664-Q with 3.400,00.
        for (int n = 3; n <= 24; ++n)
            partners << QStringList{QStringLiteral("%1-Q").arg(30900000 + n * 1111), euros(1000 + 100 * n)};
        auto employment = [](const QString &name) { return employmentSetup(name, kNif, 0, true); };
        QTest::newRow("INFORME 80") << employment(QStringLiteral("INFORME 80")) << entity << contracts;
        QTest::newRow("INFORME ES") << employment(QStringLiteral("INFORME ES")) << entity << partners;
        const QStringList il13{QStringLiteral("Proyecto 1"), QStringLiteral("Proyecto 3")};
        const QStringList il24{QStringLiteral("Proyecto 2"), QStringLiteral("Proyecto 4")};
        Setup ilc = employment(QStringLiteral("INFORME ILC"));
        // Replaces the selection of the setup so that one print holds two applications. Projects 1
        // and 3 go to this template, 2 and 4 to the ILI ones, and the keys follow the same order.
        ilc.selection = projects(QStringLiteral("DBQXILPR"), QStringLiteral("QXZJ_NIF"), QStringLiteral("QXZJ_IDPRO"), QStringLiteral("IL"), {1, 3});
        QTest::newRow("INFORME ILC") << ilc << il13 << QList<QStringList>{};
        QList<QStringList> expenses, income;
        for (int n = 1; n <= 36; ++n)
            expenses << QStringList{QStringLiteral("GASTO DE ITINERARIO %1").arg(n), euros(200 * n)};
        for (int n = 1; n <= 40; ++n)
            income << QStringList{QStringLiteral("AYUNTAMIENTO COLABORADOR %1").arg(n), euros(100 * n)};
        for (int part = 1; part <= 4; ++part) {
            const QString name = QStringLiteral("INFORME ILI_%1_4").arg(part);
            Setup s = employment(name);
            s.selection = projects(QStringLiteral("DBQXILPR"), QStringLiteral("QXZJ_NIF"), QStringLiteral("QXZJ_IDPRO"), QStringLiteral("IL"), {2, 4});
            // The four parts print the same two projects, but the expenses are looked for in part
            // 3 and the income in part 4.
            QTest::newRow(qPrintable(name)) << s << il24 << (part == 3 ? expenses : part == 4 ? income : QList<QStringList>{});
        }

        Setup xk = smallProgrammeSetup(QStringLiteral("XEKUNA"), kNif);
        xk.selection = projects(QStringLiteral("DBQXXKPR"), QStringLiteral("QXPRNIF"), QStringLiteral("QXPRIDPRO"), QStringLiteral("XK"), {1, 2, 3});
        QList<QStringList> items;
        for (int n = 1; n <= 36; ++n)
            items << QStringList{QStringLiteral("AUTÓMATA PROGRAMABLE, PUESTO %1").arg(n), euros(1000 * n)};
        QTest::newRow("XEKUNA") << xk << QStringList{QStringLiteral("Proyecto 1"), QStringLiteral("Proyecto 2"), QStringLiteral("Proyecto 3")}
                                << items;
        Setup jz = smallProgrammeSetup(QStringLiteral("JZINFOR"), kNif);
        jz.selection = projects(QStringLiteral("DBQX70PR"), QStringLiteral("QXPRNIF"), QStringLiteral("QXPRIDPRO"), QStringLiteral("70"), {1, 4});
        QList<QStringList> aids;
        // Here two amounts must stand beside the text: row 40 has 40.000,00 and 32.000,00.
        for (int n = 1; n <= 40; ++n)
            aids << QStringList{QStringLiteral("PROGRAMA DE EMPLEO LOCAL %1").arg(n), euros(1000 * n), euros(800 * n)};
        QTest::newRow("JZINFOR") << jz << QStringList{QStringLiteral("Proyecto 1"), QStringLiteral("Proyecto 4")} << aids;
        QList<QStringList> documents;
        // A single text per row, so only its printing exactly once is checked. The number is
        // padded to two digits, as in ANEXO 01.
        for (int n = 1; n <= 45; ++n)
            documents << QStringList{QStringLiteral("ANEXO %1 DE LA MEMORIA").arg(n, 2, 10, QLatin1Char('0'))};
        QTest::newRow("WUQEN") << smallProgrammeSetup(QStringLiteral("WUQEN"), kNif)
                               << QStringList{QStringLiteral("Solicitud 1"), QStringLiteral("Solicitud 2")} << documents;
    }

    // No row, field label or heading is left at the foot of a page apart from what it heads; the
    // rows of the detail lists print whole; every page carries the header of its own application.
    void printsPaginateAsAReaderExpects()
    {
        QFETCH(Setup, setup);
        QFETCH(QStringList, keys);
        QFETCH(QList<QStringList>, rows);
        QString pdf;
        QCOMPARE(m_printer.print(setup, QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral(" paginas.pdf"), &pdf), 0);
        const QVector<PdfPage> pages = readPdfPages(pdf);
        QVERIFY(!pages.isEmpty());

        // An application begins with the heading box of the print ("Registro de entrada").
        QVector<int> application(pages.size(), -1);
        // Numbers the applications from 0 as their heading boxes appear. With boxes on pages 1 and
        // 4 of six, the pages get 0, 0, 0, 1, 1, 1. A page before the first box keeps -1 and fails
        // below.
        int current = -1;
        for (int p = 0; p < pages.size(); ++p) {
            if (pages[p].text().contains(QStringLiteral("Registro de entrada")))
                ++current;
            application[p] = current;
        }
        // Has to come before the loop, which uses the number of the application as an index into
        // keys.
        QCOMPARE(current + 1, int(keys.size()));
        for (int p = 0; p < pages.size(); ++p) {
            const PdfPage &page = pages[p];
            // Running header, at least one line of body and footer. This also keeps the index of
            // the last body line within range.
            QVERIFY2(page.lines.size() >= 3, qPrintable(describe(page)));
            const QString header = page.lines.first().text();
            QVERIFY2(application[p] >= 0 && holds(page.lines.first(), keys.at(application[p])),
                     qPrintable(QStringLiteral("page %1 headed '%2'").arg(p + 1).arg(header)));
            QVERIFY2(page.lines.last().text().startsWith(QStringLiteral("Página")), qPrintable(describe(page)));
            // The last page of an application has nothing to carry over, so it may end with any
            // line.
            if (p + 1 == pages.size() || application[p + 1] != application[p])
                continue;
            // The page goes on on the next one: it must not end with a heading, nor with field
            // labels whose values begin the next page (under the repeated heading of a table).
            const PdfLine &last = page.lines.at(page.lines.size() - 2);
            QVERIFY2(!heading(page, last), qPrintable(QStringLiteral("page %1 ends with a heading: '%2'").arg(p + 1).arg(last.text())));
            const QVector<PdfLine> &next = pages[p + 1].lines;
            int first = 1;
            if (first < next.size() && heading(pages[p + 1], next[first]) && ++first < next.size() && next[first].small())
                ++first;
            if (last.small() && first < next.size()) {
                const PdfLine &top = next[first];
                // Labels print small and values larger. If the page ends in small type and the
                // next one opens with a line made up of larger words, starting within 2 points of
                // the same left edge, the labels have been cut off from their values. Text that
                // starts further to the side belongs to something else and passes.
                const bool values = std::all_of(top.words.cbegin(), top.words.cend(), [](const PdfWord &w) { return w.height() > kValueType; });
                QVERIFY2(!values || std::abs(top.words.first().x0 - last.words.first().x0) > 2,
                         qPrintable(QStringLiteral("page %1 ends with the labels '%2' of the values '%3'").arg(p + 1).arg(last.text(), top.text())));
            }
        }

        // Every municipality code prints with its name.
        for (const PdfPage &page : pages) {
            for (const PdfLine &line : page.lines) {
                for (int w = 0; w < line.words.size(); ++w) {
                    const auto name = m_municipalities.constFind(line.words[w].text);
                    if (name == m_municipalities.cend())
                        continue;
                    // Compares from the code onwards and only up to the first word of the name, so
                    // a name that wraps to the next line still passes: 48101 must be followed by "
                    // - ZUBIETXE".
                    const QString after = line.text().mid(line.text().indexOf(line.words[w].text));
                    QVERIFY2(after.startsWith(line.words[w].text + QStringLiteral(" - ") + name->section(u' ', 0, 0)),
                             qPrintable(QStringLiteral("a bare code: %1").arg(line.text())));
                }
            }
        }

        for (const QStringList &row : rows) {
            int found = 0;
            for (const PdfPage &page : pages) {
                for (const PdfLine &line : page.lines) {
                    if (!holds(line, row.first()))
                        continue;
                    ++found;
                    for (const QString &other : row.mid(1)) {
                        // The other texts of the row need not share its line, because cells of
                        // several lines put them higher or lower. They must be on the same page,
                        // less than 30 points away.
                        const bool near = std::any_of(page.lines.cbegin(), page.lines.cend(), [&](const PdfLine &l) {
                            return std::abs(l.y0 - line.y0) < 30 && holds(l, other);
                        });
                        QVERIFY2(near, qPrintable(QStringLiteral("'%1' prints apart from '%2'").arg(other, row.first())));
                    }
                }
            }
            // Zero means the row was lost or its text broken over two lines; two or more means
            // that a page break printed it again.
            QVERIFY2(found == 1, qPrintable(QStringLiteral("'%1' prints %2 times").arg(row.first()).arg(found)));
        }
    }

    // The pages are drawn from the positions measured once, no longer by the text layout page by
    // page: the same prints drawn both ways carry the same words at the same places, and their
    // pages look alike to the pixel (borders, backgrounds and the draft mark included).
    void drawnAsTheTextLayoutDrawsThem_data() { printsPaginateAsAReaderExpects_data(); }
    // Qt Test finds the data by the name of the slot plus "_data", so forwarding to the other
    // function runs the same prints. Only the setup is used here.
    void drawnAsTheTextLayoutDrawsThem()
    {
        QFETCH(Setup, setup);
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        QString measured, byLayout;
        report::ReportControl c;
        QCOMPARE(m_printer.print(c, true, setup, tag + QStringLiteral(" medido.pdf"), &measured), 0);
        // The same control prints again with the same setup, so the switch is the intended
        // difference between the two PDFs.
        c.setDrawnByLayout(true);
        QCOMPARE(m_printer.print(c, true, setup, tag + QStringLiteral(" trazado.pdf"), &byLayout), 0);

        const QVector<PdfPage> a = readPdfPages(measured);
        const QVector<PdfPage> b = readPdfPages(byLayout);
        QVERIFY(!a.isEmpty());
        // Pages, lines and words are counted before they are indexed, so a difference in number
        // fails here and not as an access out of range.
        QCOMPARE(a.size(), b.size());
        for (int p = 0; p < a.size(); ++p) {
            QCOMPARE(a[p].lines.size(), b[p].lines.size());
            for (int l = 0; l < a[p].lines.size(); ++l) {
                const QVector<PdfWord> &x = a[p].lines[l].words;
                const QVector<PdfWord> &y = b[p].lines[l].words;
                QCOMPARE(x.size(), y.size());
                for (int w = 0; w < x.size(); ++w) {
                    const QString where = QStringLiteral("page %1, '%2'").arg(p + 1).arg(y[w].text);
                    // Positions are compared exactly, with no tolerance: both ways have to reach
                    // the same coordinates in the PDF.
                    QVERIFY2(x[w].text == y[w].text && x[w].x0 == y[w].x0 && x[w].y0 == y[w].y0 && x[w].x1 == y[w].x1
                                 && x[w].y1 == y[w].y1,
                             qPrintable(where));
                }
            }
        }
        // Covers what the words cannot show, such as borders and backgrounds, by comparing the
        // rendered pages byte for byte.
        QCOMPARE(pageImages(measured), pageImages(byLayout));
    }
};

QX_TEST(PaginationTest)

#include "tst_pagination.moc"
