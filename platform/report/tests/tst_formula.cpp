/*
 * Checks the report formula language against a small database and against its error texts. A
 * selection formula goes through parseSelection into a SelectionSql, and select() then has
 * fetchReportData run it, so the tests compare the rows really found and not the SQL wording.
 * Assignments of the form name=value go through parseAssignment and are compared directly.
 * Refusals are tried in both languages, with enIdioma switching the global language around the
 * parser call. The database is built once and shared, so the expected lists depend on its rows and
 * on their insertion order.
 */
#include "ReportFixture.h"
#include "platform/base/Textos.h"
#include "platform/report/FormulaLanguage.h"
#include "platform/report/ReportData.h"

#include <QTest>
#include "platform/testsupport/TestMain.h"

using namespace report;

namespace {

// What `haz` answers with the language of the letter ("C" Spanish, "E" Basque) set, Spanish after.
template <typename F>
auto enIdioma(const QString &letra, F haz)
{
    // The language is global state, so haz has to do its whole job, message included, before the
    // second call. That call sets 1 whatever was set before; it does not bring back an earlier
    // language.
    Textos::Fijar_Idioma(letra == u"C" ? 1 : 2);
    const auto r = haz();
    Textos::Fijar_Idioma(1);
    return r;
}

} // namespace

// Qt Test pairs a slot with its rows by name: selects_data() feeds selects(), and so on. Rename
// both together, or the test loses its rows.
class FormulaTest : public QObject {
    Q_OBJECT

    qxtest::ReportFixture m_fx;
    // Set once in initTestCase(), which Qt Test runs before the other slots, and just read
    // afterwards by select().
    QString m_db;

    // Project numbers of the rows a formula selects.
    QList<int> select(const QString &formula, QString *error = nullptr)
    {
        // A failure comes back as a list no query here can give, since the ids in the table run
        // from 1 to 6: -1 when the formula does not parse, -2 when the query fails. The caller's
        // error is written in those two cases and otherwise left as it was.
        SelectionSql sel;
        QString message;
        if (!parseSelection(formula, &sel, &message)) {
            if (error)
                *error = message;
            return {-1};
        }
        ReportTemplate t;
        t.hasMain = true;
        t.main.tables = {QStringLiteral("DBQXILPR")};
        // The condition takes the place of {selection}. Ordering by rowid makes the result
        // repeatable, which matters because the tests compare whole lists, order included.
        t.main.sql = QStringLiteral("SELECT QXZJ_IDPRO FROM DBQXILPR WHERE {selection} ORDER BY rowid");
        DataFileSet files;
        files.main = {m_db};
        QVector<DataRow> rows;
        // A nonzero result is an error code; it goes in front of the message so that a failed test
        // shows both.
        if (int err = fetchReportData(t, files, sel, &rows, &message)) {
            if (error)
                *error = QString::number(err) + u' ' + message;
            return {-2};
        }
        QList<int> ids;
        for (const DataRow &r : rows)
            ids.append(r.value(QStringLiteral("QXZJ_IDPRO")).toInt());
        return ids;
    }

private slots:
    void initTestCase()
    {
        // Project 5 is inserted before 4, so results follow 1, 2, 3, 5, 4, 6. The primary key is
        // composite, which leaves rowid as a separate insertion counter. Doubled apostrophes are
        // SQL escaping: the stored names are TALLER O'HARA and X' OR '1'='1. Adding or moving rows
        // changes the expected lists in selects_data().
        m_db = m_fx.database(QStringLiteral("zj.sdb"), QStringLiteral(
            "CREATE TABLE DBQXILPR (QXZJ_NIF TEXT COLLATE NOCASE, QXZJ_DISCRIMI TEXT COLLATE NOCASE,"
            " QXZJ_IDPRO INTEGER, QXZJ_SUBTIPO TEXT COLLATE NOCASE, QXZJ_NOMBRE TEXT COLLATE NOCASE,"
            " QXZJ_IMPORTE DOUBLE, QXZJ_VALIDADO BOOLEAN NOT NULL DEFAULT 0,"
            " PRIMARY KEY (QXZJ_NIF, QXZJ_DISCRIMI, QXZJ_IDPRO));"
            "INSERT INTO DBQXILPR VALUES (' 48773105', '00', 1, 'IL', 'TALLER O''HARA', 1500.5, 1);"
            "INSERT INTO DBQXILPR VALUES (' 48773105', '00', 2, 'IL', 'ÑANDÚ', 300, 0);"
            "INSERT INTO DBQXILPR VALUES (' 48773105', '00', 3, '70', 'PABELLÓN', 12000, 1);"
            "INSERT INTO DBQXILPR VALUES (' 48773105', '00', 5, 'IL', 'OTRO', 0, 0);"
            "INSERT INTO DBQXILPR VALUES (' 48773105', '01', 4, 'IL', 'DEPARTAMENTO', 10, 1);"
            "INSERT INTO DBQXILPR VALUES ('B4877310X', '00', 6, 'IL', 'X'' OR ''1''=''1', 10, 1);"));
    }

    void selects_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QList<int>>("ids");
        // This prefix alone matches projects 1, 2, 3 and 5; the rows built on it narrow that down.
        // The blank that opens the NIF is part of the stored value.
        const QString entity = QStringLiteral("{DBQXILPR.QXZJ_NIF}=' 48773105' and {DBQXILPR.QXZJ_DISCRIMI}='00'");
        // With no formula, {selection} must still become a condition that SQL accepts and that
        // lets every row through.
        QTest::newRow("empty formula: every row") << QString() << QList<int>{1, 2, 3, 5, 4, 6};
        QTest::newRow("entity and line") << entity + QStringLiteral(" and {DBQXILPR.QXZJ_SUBTIPO}='IL'") << QList<int>{1, 2, 5};
        QTest::newRow("chosen numbers, OR list in parentheses")
            << entity + QStringLiteral(" and {DBQXILPR.QXZJ_SUBTIPO}='IL' AND ({DBQXILPR.QXZJ_IDPRO}=1 OR {DBQXILPR.QXZJ_IDPRO}=5 )")
            << QList<int>{1, 5};
        QTest::newRow("two blanks before AND, number then text")
            << entity + QStringLiteral("  and {DBQXILPR.QXZJ_IDPRO}=2 and {DBQXILPR.QXZJ_SUBTIPO}='IL'") << QList<int>{2};
        QTest::newRow("leading blank of the NIF counts") << QStringLiteral("{DBQXILPR.QXZJ_NIF}='48773105'") << QList<int>{};
        QTest::newRow("apostrophe doubled in a quoted value") << QStringLiteral("{DBQXILPR.QXZJ_NOMBRE}='TALLER O''HARA'") << QList<int>{1};
        QTest::newRow("apostrophe inside double quotes") << QStringLiteral("{DBQXILPR.QXZJ_NOMBRE}=\"TALLER O'HARA\"") << QList<int>{1};
        // SQLite's built-in NOCASE folds ASCII letters only, so finding PABELLÓN from pabellon
        // takes more than the collation declared in the table.
        QTest::newRow("text compares without case or accents") << QStringLiteral("{DBQXILPR.QXZJ_NOMBRE}='pabellon'") << QList<int>{3};
        // Project 2 is ÑANDÚ. Ú may match U, as accents are ignored, but Ñ is a letter of its own,
        // so nothing is found.
        QTest::newRow("Ñ is not N") << QStringLiteral("{DBQXILPR.QXZJ_NOMBRE}='NANDU'") << QList<int>{};
        // The formula's literal stands for X' OR '1'='1, which is exactly the name of project 6.
        // If the text reached the SQL as code, the OR would be true for every row and six ids
        // would come back instead of one.
        QTest::newRow("a value cannot change the formula")
            << QStringLiteral("{DBQXILPR.QXZJ_NOMBRE}='X'' OR ''1''=''1'") << QList<int>{6};
        QTest::newRow("AND binds tighter than OR")
            << QStringLiteral("{DBQXILPR.QXZJ_IDPRO}=3 OR {DBQXILPR.QXZJ_IDPRO}=1 AND {DBQXILPR.QXZJ_SUBTIPO}='70'") << QList<int>{3};
        // Without the parentheses, project 3 would also be selected, although its subtype is 70.
        QTest::newRow("parentheses regroup")
            << QStringLiteral("({DBQXILPR.QXZJ_IDPRO}=3 OR {DBQXILPR.QXZJ_IDPRO}=1) AND {DBQXILPR.QXZJ_SUBTIPO}='IL'") << QList<int>{1};
        QTest::newRow("NOT and <>")
            << QStringLiteral("NOT ({DBQXILPR.QXZJ_SUBTIPO}='IL') or {DBQXILPR.QXZJ_DISCRIMI}<>'00'") << QList<int>{3, 4};
        QTest::newRow("number ranges") << QStringLiteral("{DBQXILPR.QXZJ_IDPRO}>=2 AND {DBQXILPR.QXZJ_IDPRO}<5") << QList<int>{2, 3, 4};
        QTest::newRow("decimal amount") << QStringLiteral("{DBQXILPR.QXZJ_IMPORTE} > 1500.25") << QList<int>{1, 3};
        QTest::newRow("yes/no field against True") << QStringLiteral("{DBQXILPR.QXZJ_VALIDADO} = true and {DBQXILPR.QXZJ_IDPRO} <= 3") << QList<int>{1, 3};
        // One side is an integer column and the other a double; no project has an amount equal to
        // its number, so the list is empty.
        QTest::newRow("field against field") << QStringLiteral("{DBQXILPR.QXZJ_IDPRO} = {DBQXILPR.QXZJ_IMPORTE}") << QList<int>{};
    }

    void selects()
    {
        QFETCH(QString, formula);
        QFETCH(QList<int>, ids);
        QString error;
        QCOMPARE(select(formula, &error), ids);
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    // A malformed formula is refused with what is wrong and where, in the user's language.
    void malformedFormulaIsAnError_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<int>("texto");     // what is wrong
        QTest::addColumn<QString>("dato");  // what it names, if anything
        // Counted from 1. In the first row the field takes characters 1 to 19 and the sign 20, so
        // the unclosed quote is at 21. When something is missing at the end, the position is one
        // past the last character: 52 for the unclosed parenthesis, whose formula has 51.
        QTest::addColumn<int>("posicion");
        QTest::newRow("unclosed text") << QStringLiteral("{DBQXILPR.QXZJ_NIF}='abc") << 146 << QString() << 21;
        QTest::newRow("missing value") << QStringLiteral("{DBQXILPR.QXZJ_NIF}=") << 151 << QString() << 21;
        QTest::newRow("missing operator") << QStringLiteral("{DBQXILPR.QXZJ_NIF} 'abc'") << 152 << QString() << 21;
        QTest::newRow("unclosed parenthesis") << QStringLiteral("({DBQXILPR.QXZJ_IDPRO}=1 OR {DBQXILPR.QXZJ_IDPRO}=2")
                                              << 150 << QString() << 52;
        QTest::newRow("extra parenthesis") << QStringLiteral("{DBQXILPR.QXZJ_IDPRO}=1)") << 148 << QString() << 24;
        QTest::newRow("field without table") << QStringLiteral("{QXZJ_IDPRO}=1") << 144 << QStringLiteral("QXZJ_IDPRO") << 1;
        QTest::newRow("unclosed field") << QStringLiteral("{DBQXILPR.QXZJ_IDPRO=1") << 143 << QString() << 1;
        QTest::newRow("dangling AND") << QStringLiteral("{DBQXILPR.QXZJ_IDPRO}=1 AND") << 151 << QString() << 28;
        QTest::newRow("statement smuggled after") << QStringLiteral("{DBQXILPR.QXZJ_IDPRO}=1; DROP TABLE DBQXILPR")
                                                  << 142 << QStringLiteral(";") << 24;
        QTest::newRow("quote in a name") << QStringLiteral("{DBQXILPR.QXZJ\"_IDPRO}=1") << 145
                                         << QStringLiteral("DBQXILPR.QXZJ\"_IDPRO") << 1;
        QTest::newRow("unknown word") << QStringLiteral("{DBQXILPR.QXZJ_IDPRO}=1 XOR {DBQXILPR.QXZJ_IDPRO}=2") << 141
                                      << QStringLiteral("XOR") << 25;
        // Words are named in capitals in the message, however they were typed.
        QTest::newRow("bare text") << QStringLiteral("hola") << 141 << QStringLiteral("HOLA") << 1;
        // The position is where the number starts, not where the letters begin.
        QTest::newRow("number run into a word") << QStringLiteral("{DBQXILPR.QXZJ_IDPRO}=12AB") << 147 << QString() << 23;
        // The parser accepts 200 open levels and refuses the 201st, hence position 201. The limit
        // has to act while parsing goes down, before the recursion uses up the stack.
        QTest::newRow("nesting deep enough to exhaust the stack")
            << QString(100000, u'(') + QStringLiteral("{DBQXILPR.QXZJ_IDPRO}=1") + QString(100000, u')') << 149 << QString()
            << 201;
        // NOT counts towards the same limit of 200. Each "NOT " takes four characters, so the
        // 201st starts at 200 * 4 + 1 = 801.
        QTest::newRow("NOT repeated without end") << QStringLiteral("NOT ").repeated(100000) + QStringLiteral("{DBQXILPR.QXZJ_IDPRO}=1")
                                                  << 149 << QString() << 801;
        QTest::newRow("comparison chained") << QStringLiteral("{DBQXILPR.QXZJ_IDPRO}=1=1") << 148 << QString() << 24;
    }

    void malformedFormulaIsAnError()
    {
        QFETCH(QString, formula);
        QFETCH(int, texto);
        QFETCH(QString, dato);
        QFETCH(int, posicion);
        for (const QString &letra : {QStringLiteral("C"), QStringLiteral("E")}) {
            SelectionSql sel;
            QString message;
            // The parser words its message while it runs, so the call itself must happen inside
            // enIdioma. The expected text is asked for by letter and does not depend on the
            // language set.
            QVERIFY(!enIdioma(letra, [&] { return parseSelection(formula, &sel, &message); }));
            const QString falta = Textos::Texto_Comun(texto, letra);
            // Text 140 is the frame: first what is wrong, then the position. The inner text gets
            // an argument only when the row names something, because QString::arg warns when there
            // is no place marker to fill.
            QCOMPARE(message, Textos::Texto_Comun(140, letra).arg(dato.isEmpty() ? falta : falta.arg(dato),
                                                                  QString::number(posicion)));
        }
        QCOMPARE(select(QStringLiteral("{DBQXILPR.QXZJ_IDPRO}=1")), QList<int>{1});  // table intact
    }

    void valuesAreBoundNeverSpliced()
    {
        SelectionSql sel;
        QString message;
        // As SQL this text would close the literal and add a DELETE. quoted() turns it into a
        // formula literal, and the parser must give back the same characters as a parameter.
        const QString nasty = QStringLiteral("O'HARA'); DELETE FROM DBQXILPR; --");
        QVERIFY(parseSelection(QStringLiteral("{DBQXILPR.QXZJ_NOMBRE}=") + quoted(nasty)
                                   + QStringLiteral(" AND {DBQXILPR.QXZJ_IDPRO}=12"), &sel, &message));
        QVERIFY(!sel.condition.contains(QStringLiteral("HARA")));
        // Parameters follow the order of the values in the formula, so the text comes first and
        // the 12 second.
        QCOMPARE(sel.params, (QVariantList{nasty, qlonglong(12)}));
        // QCOMPARE leaves the test when it fails, so checking the size first keeps at(1) within
        // the list.
        QCOMPARE(sel.fields.size(), 2);
        QCOMPARE(sel.fields.at(1).field, QStringLiteral("QXZJ_IDPRO"));
    }

    void assignments_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        // 153 goes with a missing sign or name, 154 with a right side that is not exactly one
        // quoted text or number.
        QTest::addColumn<int>("texto"); // what is wrong, for one refused
        QTest::newRow("draft mark set") << QStringLiteral("BORRADOR= 'B'") << true << QStringLiteral("BORRADOR") << QStringLiteral("B") << 0;
        QTest::newRow("draft mark empty") << QStringLiteral("BORRADOR= ''") << true << QStringLiteral("BORRADOR") << QString() << 0;
        QTest::newRow("blanks around the sign") << QStringLiteral("Borrador = '1'") << true << QStringLiteral("Borrador") << QStringLiteral("1") << 0;
        // The value is delivered as text even when written as a bare number, so PAGINI=6 gives
        // "6". Names keep the case they were typed in, as Borrador shows.
        QTest::newRow("bare number") << QStringLiteral("PAGINI=6") << true << QStringLiteral("PAGINI") << QStringLiteral("6") << 0;
        QTest::newRow("quoted number") << QStringLiteral("TOTPAG='14'") << true << QStringLiteral("TOTPAG") << QStringLiteral("14") << 0;
        QTest::newRow("date in words") << QStringLiteral("Fecha = '2004 eko ABUZTUA ren 5 (e)an'") << true << QStringLiteral("Fecha")
                                       << QStringLiteral("2004 eko ABUZTUA ren 5 (e)an") << 0;
        QTest::newRow("apostrophe doubled") << QStringLiteral("Nombre='O''HARA'") << true << QStringLiteral("Nombre") << QStringLiteral("O'HARA") << 0;
        QTest::newRow("no equals sign") << QStringLiteral("PAGINI 6") << false << QString() << QString() << 153;
        QTest::newRow("no name") << QStringLiteral("='B'") << false << QString() << QString() << 153;
        QTest::newRow("unquoted text") << QStringLiteral("BORRADOR=B") << false << QString() << QString() << 154;
        QTest::newRow("unclosed text") << QStringLiteral("BORRADOR='B") << false << QString() << QString() << 154;
        QTest::newRow("two values") << QStringLiteral("TOTPAG='1' '2'") << false << QString() << QString() << 154;
    }

    void assignments()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(QString, name);
        QFETCH(QString, value);
        QFETCH(int, texto);
        for (const QString &letra : {QStringLiteral("C"), QStringLiteral("E")}) {
            FormulaValue v;
            QString message;
            QCOMPARE(enIdioma(letra, [&] { return parseAssignment(text, &v, &message); }), ok);
            // Success must leave the message empty. A refusal gives the bare text, without the
            // frame and position that selections use.
            QCOMPARE(message, ok ? QString() : Textos::Texto_Comun(texto, letra));
            // Name and value are compared for accepted assignments only; what v holds after a
            // refusal is not tested.
            if (ok) {
                QCOMPARE(v.name, name);
                QCOMPARE(v.value, value);
            }
        }
    }
};

QX_TEST(FormulaTest)

#include "tst_formula.moc"
