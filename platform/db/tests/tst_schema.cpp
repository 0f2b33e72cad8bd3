/*
 * Compares the databases made by the bootstrap with a text list of expected tables and columns,
 * and checks how a script is cut into statements. One program folder is prepared in a temporary
 * directory before the first test, and the schema and template tests open its databases only to
 * read them. The list is parsed once into a map, SQLite's catalogue supplies the columns really
 * created, and both end up as the same column type so that whole lists compare with ==. Templates
 * are held against their source database instead, in more detail than the list carries.
 */
#include "platform/db/Bootstrap.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlScript.h"
#include "platform/db/tests/TestFiles.h"

#include <QMap>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include "platform/testsupport/TestMain.h"

using namespace db;

namespace {

// Equality is exact, letter case included. Created types arrive in upper case from tableInfo, so a
// type listed as "text" would not match a TEXT column.
struct Column {
    QString name;
    QString type;
    bool operator==(const Column &o) const { return name == o.name && type == o.type; }
};

// Uses the list's own notation, such as "A:TEXT B:INTEGER", so a fault message shows both sides in
// the form the list is written in.
QString describe(const QList<Column> &cols)
{
    QStringList parts;
    for (const Column &c : cols)
        parts << c.name + u':' + c.type;
    return parts.join(u' ');
}

// schema -> table -> columns, as the expected-columns file lists them.
using Expected = QMap<QString, QMap<QString, QList<Column>>>;

// The line "s T A:TEXT B:INTEGER" stores two columns under schema s, table T. Reading stops at the
// first bad line, with the earlier ones already in the map. An empty file is reported like an
// unreadable one.
bool readExpected(const QString &path, Expected *expected, QString *error)
{
    const QString text = QString::fromUtf8(testfiles::read(path));
    if (text.isEmpty()) {
        *error = QStringLiteral("cannot read ") + path;
        return false;
    }
    // Blank and comment lines are counted too, so the number in a message is the line's place in
    // the file.
    int lineNo = 0;
    for (const QString &raw : text.split(u'\n')) {
        ++lineNo;
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList words = line.split(u' ', Qt::SkipEmptyParts);
        // Words are separated by spaces alone, so a type with a space in it cannot be listed: in
        // "A:DOUBLE PRECISION" the second word has no colon and is refused below.
        if (words.size() < 3) {
            *error = QStringLiteral("line %1: a schema, a table and columns are needed").arg(lineNo);
            return false;
        }
        QList<Column> cols;
        for (const QString &w : words.mid(2)) {
            // The last colon divides the word, so "A:B:TEXT" is column "A:B" of type TEXT. The
            // test refuses a word with no colon (-1), with no name (0) or with no type (colon at
            // the end).
            const qsizetype colon = w.lastIndexOf(u':');
            if (colon <= 0 || colon == w.size() - 1) {
                *error = QStringLiteral("line %1: '%2' is not name:TYPE").arg(lineNo).arg(w);
                return false;
            }
            cols.append({w.left(colon), w.mid(colon + 1)});
        }
        if ((*expected)[words[0]].contains(words[1])) {
            *error = QStringLiteral("line %1: table %2 listed twice").arg(lineNo).arg(words[1]);
            return false;
        }
        (*expected)[words[0]].insert(words[1], cols);
    }
    return true;
}

// What a template must share with its source beyond names and types. pk is the column's place in
// the primary key counted from 1, and 0 outside it, so a reordered key is a difference too.
struct ColumnInfo {
    QString name, type, defaultValue;
    bool notNull = false;
    int pk = 0;
    bool operator==(const ColumnInfo &o) const
    {
        return name == o.name && type == o.type && defaultValue == o.defaultValue && notNull == o.notNull
            && pk == o.pk;
    }
};

QList<ColumnInfo> tableInfo(Connection &c, const QString &table)
{
    QList<ColumnInfo> cols;
    QSqlQuery q;
    if (!c.query(q, QStringLiteral("SELECT name, type, dflt_value, \"notnull\", pk FROM pragma_table_info(?)"),
                 {table}))
        return cols;
    while (q.next())
        cols.append({q.value(0).toString(), q.value(1).toString().toUpper(), q.value(2).toString(),
                     q.value(3).toInt() != 0, q.value(4).toInt()});
    return cols;
}

QList<Column> columns(Connection &c, const QString &table)
{
    QList<Column> cols;
    for (const ColumnInfo &i : tableInfo(c, table))
        cols.append({i.name, i.type});
    return cols;
}

// The underscore is a LIKE wildcard, hence the escape: only names that really begin with
// "sqlite_", such as sqlite_sequence, are left out. A failed query gives an empty list.
QStringList tablesOf(Connection &c)
{
    QStringList tables;
    QSqlQuery q;
    if (c.query(q, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                                  "AND name NOT LIKE 'sqlite!_%' ESCAPE '!' ORDER BY name")))
        while (q.next())
            tables << q.value(0).toString();
    return tables;
}

} // namespace

class SchemaTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    Expected m_expected;

private slots:
    // Qt Test runs this once before the other tests and runs none of them if it fails, so they can
    // rely on the folder and the list being ready.
    void initTestCase()
    {
        QString error;
        QVERIFY2(readExpected(QStringLiteral(QX_EXPECTED_COLUMNS), &m_expected, &error), qPrintable(error));
        const Bootstrap::Result r = Bootstrap::prepareProgramFolder(m_dir.path(), m_dir.filePath(QStringLiteral("home")));
        QVERIFY2(r.ok(), qPrintable(r.sentences().join(u'\n')));
    }

    // A misspelled schema would otherwise go unnoticed, since the table test looks up only the
    // schemas the bootstrap knows.
    void theListNamesOnlyKnownSchemas()
    {
        QStringList known;
        for (const Bootstrap::DatabaseKind &k : Bootstrap::databases())
            known << k.schema;
        for (const QString &schema : m_expected.keys())
            QVERIFY2(known.contains(schema), qPrintable(QStringLiteral("unknown schema ") + schema));
    }

    // Every table the list names exists with its columns in order and their declared types, and
    // every table of a listed database is in the list.
    void tablesMatchTheListedColumns_data()
    {
        QTest::addColumn<QString>("schema");
        QTest::addColumn<QString>("iniKey");
        for (const Bootstrap::DatabaseKind &k : Bootstrap::databases())
            QTest::newRow(qPrintable(k.schema)) << k.schema << k.iniKey;
    }

    void tablesMatchTheListedColumns()
    {
        QFETCH(QString, schema);
        QFETCH(QString, iniKey);
        // Comes before the check on the list, so a database without a script needs no lines there.
        if (Bootstrap::schemaScript(schema).isEmpty())
            QSKIP("no schema script for this database yet");
        QVERIFY2(m_expected.contains(schema),
                 qPrintable(QStringLiteral("the %1 database has no lines in %2: list its tables there")
                                .arg(schema, QStringLiteral(QX_EXPECTED_COLUMNS))));
        Connection c;
        Error e;
        QVERIFY2(c.open(Bootstrap::databasePath(m_dir.path(), iniKey), &e), qPrintable(e.text()));
        // value() returns a copy; binding it to a const reference keeps it alive, and the
        // iterators valid, until the test ends.
        const QMap<QString, QList<Column>> &listed = m_expected.value(schema);
        // Differences are gathered and reported together, so one run shows them all.
        QStringList faults;
        for (auto it = listed.begin(); it != listed.end(); ++it) {
            const QList<Column> actual = columns(c, it.key());
            if (actual.isEmpty())
                faults << QStringLiteral("%1: missing").arg(it.key());
            else if (actual != it.value())
                faults << QStringLiteral("%1:\n  listed  %2\n  created %3").arg(it.key(), describe(it.value()), describe(actual));
        }
        // The opposite direction. Names are matched exactly here, while SQLite ignores their case
        // in the lookup above: a table listed as ABC but created as Abc is reported only by this
        // loop.
        for (const QString &t : tablesOf(c))
            if (!listed.contains(t))
                faults << QStringLiteral("%1: created but not listed (%2)").arg(t, describe(columns(c, t)));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // A template holds exactly the tables of its list, each like its source table, and no rows.
    void templatesHoldTheCopiedTables_data()
    {
        QTest::addColumn<QString>("schema");
        QTest::addColumn<QString>("iniKey");
        for (const Bootstrap::DatabaseKind &k : Bootstrap::databases())
            if (!Bootstrap::schemaScript(k.schema).isEmpty() && !Bootstrap::templateTables(k.schema).isEmpty())
                QTest::newRow(qPrintable(k.schema)) << k.schema << k.iniKey;
    }

    void templatesHoldTheCopiedTables()
    {
        QFETCH(QString, schema);
        QFETCH(QString, iniKey);
        Connection source, templ;
        Error e;
        QVERIFY2(source.open(Bootstrap::databasePath(m_dir.path(), iniKey), &e), qPrintable(e.text()));
        QVERIFY2(templ.open(Bootstrap::templatePath(m_dir.path(), iniKey), &e), qPrintable(e.text()));
        QStringList wanted = Bootstrap::templateTables(schema);
        QStringList held = tablesOf(templ);
        // Both lists need the same order because QCOMPARE goes position by position; the names
        // themselves must still agree in case.
        wanted.sort(Qt::CaseInsensitive);
        held.sort(Qt::CaseInsensitive);
        QCOMPARE(held, wanted);
        for (const QString &t : held) {
            const QList<ColumnInfo> mine = tableInfo(templ, t);
            // Without the emptiness test, two failed reads would compare as equal.
            QVERIFY2(!mine.isEmpty() && mine == tableInfo(source, t), qPrintable(t));
            // A table name cannot be a bound parameter here, so it is put into the text in quotes.
            QCOMPARE(templ.scalar(QStringLiteral("SELECT count(*) FROM \"%1\"").arg(t)).toInt(), 0);
        }
    }

    void scriptsSplitIntoStatements_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QStringList>("statements");
        QTest::newRow("two") << QStringLiteral(" CREATE TABLE A (X);\nCREATE TABLE B (Y); ")
                             << QStringList{QStringLiteral("CREATE TABLE A (X)"), QStringLiteral("CREATE TABLE B (Y)")};
        QTest::newRow("last without semicolon")
            << QStringLiteral("SELECT 1;SELECT 2") << QStringList{QStringLiteral("SELECT 1"), QStringLiteral("SELECT 2")};
        QTest::newRow("empty statements") << QStringLiteral(";; ;\n;") << QStringList{};
        // Each comment goes but its line end stays, which leaves the space and newline after the
        // parenthesis. What remains of the heading is trimmed away, and the closing comment yields
        // no statement.
        QTest::newRow("comments become line ends")
            << QStringLiteral("-- heading\nCREATE TABLE A ( -- the key\n  K TEXT);-- end")
            << QStringList{QStringLiteral("CREATE TABLE A ( \n  K TEXT)")};
        QTest::newRow("quotes keep semicolons and dashes")
            << QStringLiteral("INSERT INTO A VALUES ('a;b', 'c--d', \"e;\");INSERT INTO A VALUES ('it''s')")
            << QStringList{QStringLiteral("INSERT INTO A VALUES ('a;b', 'c--d', \"e;\")"),
                           QStringLiteral("INSERT INTO A VALUES ('it''s')")};
        QTest::newRow("comment at the end of the text")
            << QStringLiteral("SELECT 1 -- no line end") << QStringList{QStringLiteral("SELECT 1")};
    }

    void scriptsSplitIntoStatements()
    {
        QFETCH(QString, script);
        QFETCH(QStringList, statements);
        QCOMPARE(splitSqlScript(script), statements);
    }

    // The general template is what the submission copies: the entity's own four tables.
    void theGeneralTemplateListsTheEntityTables()
    {
        // Sorted so that the order in which the bootstrap names them does not matter.
        QStringList tables = Bootstrap::templateTables(QStringLiteral("general"));
        tables.sort();
        QCOMPARE(tables, QStringList({"DBQXCNAE", "DBQXDAGE", "DBQXMINI", "DBQXRELE"}));
        QVERIFY(Bootstrap::templateTables(QStringLiteral("auxiliary")).isEmpty());
    }
};

QX_TEST(SchemaTest)

#include "tst_schema.moc"
