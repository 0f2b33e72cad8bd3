/*
 * Prints the general-data report and the index of applications through the report control, then
 * checks the text read back from the PDFs. The sample entity goes once into the database of the
 * program folder, and the printing tests read it from there. A print follows a fixed order: report
 * file, data files, selection, data files of the subreports, destination, then Action, whose 0
 * means success. The sample holds a second department under the same NIF, so a selection that is
 * too wide shows up as foreign text. The last test gives the control a broken database and expects
 * an error number.
 */
#include "platform/testsupport/PdfText.h"
#include "platform/report/FormulaLanguage.h"
#include "platform/report/ReportControl.h"
#include "platform/sys/IniFile.h"
#include "platform/sys/Paths.h"
#include "platform/testsupport/ProgramFolder.h"

#include <QFile>
#include <QTest>
#include "platform/testsupport/TestMain.h"

using namespace report;

namespace {

// Department '00' is the one printed; the rows under '01' share its NIF and must stay out. The
// first INSERT names no columns, so its values follow the table's order and a new column needs a
// value here. The run of numbers feeds the staff table: 17 people, men 6 and 3, women 5 and 3,
// totals 11 and 6, then 1, 2 and 4 by degree of disability. The grants, 12500.75 and 3000, add up
// to the expected 15.500,75. A doubled quote is one apostrophe in SQL.
const char *kEntity =
    "INSERT INTO DBQXDAGE VALUES ('B', ' 48773105', '00', 'DISEÑOS O''HARA S.L.', 'ÁREA TÉCNICA',"
    " 'AVENIDA DE ERLEIBIDE, 30', '48031', '48380', 'www.disenos-ohara.example', 'ohara@disenos.example',"
    " '946251212', '946251213', 'PATRICK O''HARA', '30651987', 'CALLE ZUBIKO, 3, 2º IZDA', '48101', '48100',"
    " 'patrick@disenos.example', '656112233', '944000111', '944000112',"
    " 17, 6, 3, 5, 3, 11, 6, 1, 2, 4,"
    " '2002', '2003', '2001', '2004', 'ZAJORAL', 'KAWIRA', 'XEKUNA', 'JOZVARI', 'WUQUENAK',"
    " '2095', '0611', '38', '1234567890', 1, 'A', 'B');"
    "INSERT INTO DBQXDAGE (DG_NIF, DG_DISCRIMI, DG_RAZSOCIAL) VALUES (' 48773105', '01', 'OTRO DEPARTAMENTO');"
    "INSERT INTO DBQXRELE VALUES (' 48773105', '00', 'PATRICK O''HARA', '30651987', 'P');"
    "INSERT INTO DBQXRELE VALUES (' 48773105', '00', 'ANE LARRAÑAGA URIARTE', '12345678', 'Z');"
    "INSERT INTO DBQXRELE VALUES (' 48773105', '01', 'PERSONA AJENA', '87654321', 'X');"
    "INSERT INTO DBQXCNAE VALUES (' 48773105', '00', '722', 'DESARROLLO DE APLICACIONES', 1);"
    "INSERT INTO DBQXCNAE VALUES (' 48773105', '00', '553', 'COMEDOR DE EMPRESA', 0);"
    "INSERT INTO DBQXMINI VALUES ('FORMACIÓN CONTINUA', '2002', 'DIPUTACIÓN DE VORLENA', 12500.75, 'B', ' 48773105', '00');"
    "INSERT INTO DBQXMINI VALUES ('CONTRATACIÓN', '2003', 'AYUNTAMIENTO DE ZUBIETXE', 3000, 'B', ' 48773105', '00');"
    "INSERT INTO DBQXMINI VALUES ('AJENA', '2003', 'NADIE', 1, 'B', ' 48773105', '01');";

} // namespace

// Qt Test runs the slots in declaration order on one object, so rows written by one are still
// there for the next. The long-list test therefore uses a department of its own, '02', and the
// index test empties its table first.
class GeneralDataTest : public QObject {
    Q_OBJECT

    qxtest::ProgramFolder m_pf;
    QString m_reports;   // the report folder as the settings name it, over the shipped templates

    QString rpt(const QString &key) const { return ModIni::Leer_Ini(QStringLiteral("RPT"), key, m_pf.ini()); }
    // Callers append the file name directly, so the result has to end in a separator.
    QString reportFolderDG() const { return Paths::join(m_reports, rpt(QStringLiteral("DG"))); }

    QString entitySelection(const QString &nif, const QString &discrimi) const
    {
        // Both halves are needed, because the NIF alone also selects the other departments. The
        // leading space in ' 48773105' belongs to the stored key and has to be passed as it is.
        return QStringLiteral("{DBQXDAGE.DG_NIF}=") + quoted(nif) + QStringLiteral(" AND {DBQXDAGE.DG_DISCRIMI}=") + quoted(discrimi);
    }

    // The general-data print as the side bar and the print run drive it, to a file.
    int printGeneralData(ReportControl &c, bool draft, const QString &pdf, const QString &discrimi = QStringLiteral("00"))
    {
        const QString general = m_pf.general();
        c.Reset();
        c.ReportFileName(reportFolderDG() + rpt(QStringLiteral("DATGEN")));
        c.DataFiles(0, general);
        c.SelectionFormula(entitySelection(QStringLiteral(" 48773105"), discrimi));
        // A draft sends BORRADOR= 'B' and the submission copy BORRADOR= '', so the formula is set
        // in both cases and only its value differs.
        c.Formulas(0, QStringLiteral("BORRADOR= '") + (draft ? QStringLiteral("B") : QString()) + u'\'');
        // The data files that follow SubreportToChange go to the subreport it selects.
        for (int i = 0; i < c.GetNSubreports(); ++i) {
            c.SubreportToChange(c.GetNthSubreportName(i));
            // How many data files a subreport takes depends on its position: index 2 takes two,
            // index 4 takes four, 1, 3, 5 and 6 take one, and the rest none. Index 4 thus gets
            // files 0 to 3, all on the same database. Reordering the subreports in the template
            // means changing this line.
            const int files = i == 2 ? 2 : i == 4 ? 4 : (i == 1 || i == 3 || i == 5 || i == 6) ? 1 : 0;
            for (int k = 0; k < files; ++k)
                c.DataFiles(k, general);
        }
        c.Setting(67, 2);
        c.Setting(16, 1);
        // A PDF left by an earlier print must not be read back as the result of this one.
        QFile::remove(pdf);
        c.Destination(ToFile);
        c.PrintFileName(pdf);
        return c.Action(1);
    }

private slots:
    // Qt Test runs this before the other slots and skips them if it fails.
    void initTestCase()
    {
        QVERIFY(m_pf.ok());
        QVERIFY(m_pf.sql(QStringLiteral("BASGEN"), QString::fromUtf8(kEntity)));
        // The templates are taken from the source tree, so QX_SOURCE_DIR has to be set in the
        // environment of the test.
        m_reports = Paths::join(qEnvironmentVariable("QX_SOURCE_DIR"), QStringLiteral("resources/reports"));
        // A missing setting would only show later as a report that cannot be found, so both are
        // checked here.
        QVERIFY(!rpt(QStringLiteral("DG")).isEmpty());
        QVERIFY(!rpt(QStringLiteral("DATGEN")).isEmpty());
    }

    void generalDataShowsEveryFilledFieldAndTheDraftMark()
    {
        ReportControl c;
        const QString pdf = m_pf.dir() + QStringLiteral("/datgen.pdf");
        QCOMPARE(printGeneralData(c, true, pdf), 0);
        const QString text = qxtest::pdfText(pdf);
        // Several texts are not stored as they print: 48031 gains the name of its municipality,
        // 722 also prints as 72.2, the document number and its letter join as 30651987-P, and 553
        // gets the title RESTAURANTES beside the entity's own description.
        const QStringList expected{
            QStringLiteral("QUEXORA 2004"), QStringLiteral("DATOS GENERALES DE LA ENTIDAD SOLICITANTE"),
            QStringLiteral("DISEÑOS O'HARA S.L."), QStringLiteral("B 48773105"), QStringLiteral("ÁREA TÉCNICA"),
            QStringLiteral("NUEVA ALTA"),
            QStringLiteral("AVENIDA DE ERLEIBIDE, 30"), QStringLiteral("48380"), QStringLiteral("48031 - ERLEIBIDE"),
            QStringLiteral("VORLENA"), QStringLiteral("www.disenos-ohara.example"), QStringLiteral("ohara@disenos.example"),
            QStringLiteral("946251212"), QStringLiteral("946251213"),
            QStringLiteral("PATRICK O'HARA"), QStringLiteral("30651987-P"), QStringLiteral("ANE LARRAÑAGA URIARTE"),
            QStringLiteral("12345678-Z"), QStringLiteral("30651987"), QStringLiteral("CALLE ZUBIKO, 3, 2º IZDA"),
            QStringLiteral("48101 - ZUBIETXE"), QStringLiteral("48100"), QStringLiteral("patrick@disenos.example"),
            QStringLiteral("656112233"), QStringLiteral("944000111"), QStringLiteral("944000112"),
            QStringLiteral("2095"), QStringLiteral("0611"), QStringLiteral("38"), QStringLiteral("1234567890"),
            QStringLiteral("722"), QStringLiteral("72.2"), QStringLiteral("DESARROLLO DE APLICACIONES"), QStringLiteral("PRINCIPAL"),
            QStringLiteral("553"), QStringLiteral("RESTAURANTES"), QStringLiteral("COMEDOR DE EMPRESA"),
            QStringLiteral("Hombres 6 3 9"), QStringLiteral("Mujeres 5 3 8"), QStringLiteral("Total 11 6 17"),
            QStringLiteral("FORMACIÓN CONTINUA"), QStringLiteral("DIPUTACIÓN DE VORLENA"), QStringLiteral("12.500,75"),
            QStringLiteral("CONTRATACIÓN"), QStringLiteral("AYUNTAMIENTO DE ZUBIETXE"), QStringLiteral("3.000,00"),
            QStringLiteral("15.500,75"),
            QStringLiteral("ZAJORAL"), QStringLiteral("KAWIRA"), QStringLiteral("XEKUNA"), QStringLiteral("JOZVARI"),
            QStringLiteral("WUQUENAK"), QStringLiteral("2001"), QStringLiteral("2004"),
            QStringLiteral("BORRADOR"), QStringLiteral("Página 1 de 2"), QStringLiteral("Página 2 de 2")};
        for (const QString &e : expected)
            QVERIFY2(text.contains(e), qPrintable(QStringLiteral("missing '%1' in: %2").arg(e, text)));
        // Headings and counts are matched as one string, which also ties 1, 2 and 4 to the order
        // of their columns.
        QVERIFY2(text.contains(QStringLiteral("33% 34%-64% 65%-100% 1 2 4")), qPrintable(text));   // disability degrees
        for (const QString &other : {QStringLiteral("OTRO DEPARTAMENTO"), QStringLiteral("PERSONA AJENA"), QStringLiteral("NADIE")})
            QVERIFY2(!text.contains(other), qPrintable(other));
        QCOMPARE(c.PageCount(), 2);   // the paper form's two sides
        QCOMPARE(qxtest::pdfPages(pdf), c.PageCount());
        // Two pages and the heading make three.
        QCOMPARE(text.count(QStringLiteral("BORRADOR")), c.PageCount() + 1);   // every page, and the heading
    }

    void submissionCopyCarriesNoDraftMark()
    {
        ReportControl c;
        const QString pdf = m_pf.dir() + QStringLiteral("/datgen-final.pdf");
        QCOMPARE(printGeneralData(c, false, pdf), 0);
        const QString text = qxtest::pdfText(pdf);
        // The name proves that the print has content; without it, the missing mark would also pass
        // on an empty page.
        QVERIFY(text.contains(QStringLiteral("DISEÑOS O'HARA S.L.")));
        QVERIFY(!text.contains(QStringLiteral("BORRADOR")));
    }

    void longListsRunOverPagesCountedFromTheSameLayout()
    {
        QString rows;
        // The rows run from 00 to 69 with documents 10000000 to 10000069. Finding number 69 later
        // shows that the list printed to its end.
        for (int i = 0; i < 70; ++i)
            rows += QStringLiteral("INSERT INTO DBQXRELE VALUES (' 48773105', '02', 'REPRESENTANTE NUMERO %1', '%2', 'T');")
                        .arg(i, 2, 10, QChar(u'0')).arg(10000000 + i);
        QVERIFY(m_pf.sql(QStringLiteral("BASGEN"),
                         QStringLiteral("INSERT INTO DBQXDAGE (DG_NIF, DG_DISCRIMI, DG_RAZSOCIAL) VALUES (' 48773105', '02', 'MUCHOS REPRESENTANTES');")
                             + rows));
        ReportControl c;
        const QString pdf = m_pf.dir() + QStringLiteral("/datgen-largo.pdf");
        QCOMPARE(printGeneralData(c, true, pdf, QStringLiteral("02")), 0);
        // The exact number of pages depends on row heights, so the test asks for at least two and
        // compares the other counts with PageCount.
        QVERIFY(c.PageCount() >= 2);
        QCOMPARE(qxtest::pdfPages(pdf), c.PageCount());
        const QString text = qxtest::pdfText(pdf);
        QVERIFY(text.contains(QStringLiteral("REPRESENTANTE NUMERO 69")));
        QCOMPARE(text.count(QStringLiteral("BORRADOR")), c.PageCount() + 1);   // every page, and the heading
        // One arg() fills both %1 markers: with three pages the text is "Página 3 de 3".
        QVERIFY(text.contains(QStringLiteral("Página %1 de %1").arg(c.PageCount())));
    }

    void printIndexListsThePrintedApplications()
    {
        // The numbers 3, 1, 2 differ from the order of insertion, and so do the codes and titles
        // when sorted. The order checks at the end therefore hold only if the applications print
        // as they were inserted.
        QVERIFY(m_pf.sql(QStringLiteral("BASGEN"), QStringLiteral(
            "DELETE FROM RELACPR;"
            "INSERT INTO RELACPR VALUES ('ZJ', 3, 'INSERCIÓN DE JÓVENES EN EL TALLER O''HARA');"
            "INSERT INTO RELACPR VALUES ('JZ', 1, 'PABELLÓN DE FORMACIÓN');"
            "INSERT INTO RELACPR VALUES ('KW', 2, 'CURSO DE SOLDADURA');")));
        const QString general = m_pf.general();
        ReportControl c;
        c.Reset();
        c.ReportFileName(reportFolderDG() + QStringLiteral("InforINT.rpt"));
        c.DataFiles(0, general);
        c.SelectionFormula(entitySelection(QStringLiteral(" 48773105"), QStringLiteral("00")));
        // Here the subreports all get the same two files, whatever their position.
        for (int i = 0; i < c.GetNSubreports(); ++i) {
            c.SubreportToChange(c.GetNthSubreportName(i));
            c.DataFiles(0, general);
            c.DataFiles(1, general);
        }
        c.Destination(ToFile);
        const QString pdf = m_pf.dir() + QStringLiteral("/indice.pdf");
        c.PrintFileName(pdf);
        QCOMPARE(c.Action(1), 0);
        const QString text = qxtest::pdfText(pdf);
        for (const QString &e : {QStringLiteral("DISEÑOS O'HARA S.L."), QStringLiteral("B 48773105"),
                                 QStringLiteral("INSERCIÓN DE JÓVENES EN EL TALLER O'HARA"), QStringLiteral("Zajoral"),
                                 QStringLiteral("PABELLÓN DE FORMACIÓN"), QStringLiteral("Jozvari"),
                                 QStringLiteral("CURSO DE SOLDADURA"), QStringLiteral("Kawira")})
            QVERIFY2(text.contains(e), qPrintable(QStringLiteral("missing '%1' in: %2").arg(e, text)));
        // Both texts were found just above, so neither indexOf can be -1 and pass by accident.
        QVERIFY(text.indexOf(QStringLiteral("INSERCIÓN")) < text.indexOf(QStringLiteral("PABELLÓN DE FORMACIÓN")));
        QVERIFY(text.indexOf(QStringLiteral("PABELLÓN DE FORMACIÓN")) < text.indexOf(QStringLiteral("CURSO DE SOLDADURA")));
    }

    void unreadableGeneralDatabaseAnswers20533()
    {
        const QString broken = m_pf.dir() + QStringLiteral("/roto.sdb");
        QFile f(broken);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The first 16 bytes are the signature of a SQLite file, its closing zero kept by the
        // explicit length; the 4000 bytes after it are no valid database content. The file looks
        // like a database until its content is read.
        f.write(QByteArray("SQLite format 3\0", 16) + QByteArray(4000, '\x7f'));
        f.close();
        ReportControl c;
        c.ReportFileName(reportFolderDG() + rpt(QStringLiteral("DATGEN")));
        c.DataFiles(0, broken);
        c.Destination(ToFile);
        QCOMPARE(c.Action(1), 20533);
        // A failed print leaves no page count.
        QCOMPARE(c.PageCount(), 0);
    }
};

QX_TEST(GeneralDataTest)

#include "tst_general_data.moc"
