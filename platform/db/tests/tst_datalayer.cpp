/*
 * Tests the SQLite data layer through its public calls: connections, raw handles, text comparison,
 * whole-list reads, lists read ahead, record sets, transactions and statements run repeatedly.
 * Each test gets a freshly made database at a shared path, opens its own connections on it and
 * checks both the results and the Error filled in when a call is refused. Many tests open a second
 * connection, handle or process on the same file, because locking and the visibility of commits
 * only show between two users of it. Several expectations rest on the key column's comparison, in
 * which case and accents do not count but ñ is a letter of its own.
 */
#include "platform/base/Textos.h"
#include "platform/db/Connection.h"
#include "platform/db/ReadAhead.h"
#include "platform/db/Recordset.h"
#include "platform/db/RowTable.h"
#include "platform/db/tests/TestFiles.h"

#include <QDate>
#include <QDir>
#include <QRegularExpression>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QProcess>
#include <QTest>
#include <QThread>
#include "platform/testsupport/TestMain.h"
#include <sqlite3.h>
#include <thread>

using namespace db;

namespace {

// Schema of every database the tests make. T has a NOCASE primary key, so texts that compare equal
// are refused as duplicates, and F has a default that tests read back. U declares no key and no
// NOT NULL, so it can hold nulls and repeated values.
const char *kScript = R"sql(
CREATE TABLE T (
  K TEXT COLLATE NOCASE NOT NULL PRIMARY KEY,
  N INTEGER,
  F BOOLEAN NOT NULL DEFAULT 0,
  D DATE
);
CREATE TABLE U (
  K TEXT COLLATE NOCASE,
  V TEXT COLLATE NOCASE
);
)sql";

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name. QVERIFY and QCOMPARE return from the function they stand in when they
// fail, so whatever must be undone has to be done before them or by a destructor.
class DataLayerTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Path of the database that init makes anew; m_dir lasts as long as the test object, so other
    // files left in it are still there for the following tests.
    QString m_path;

    // Runs a query for a single number and gives -1 when it fails, so a broken statement cannot
    // pass for a count of 0. The statement and the error text go to the log.
    int count(Connection &c, const QString &sql, const QVariantList &params = {})
    {
        Error e;
        bool ok = false;
        const int n = c.scalar(sql, params, &e, &ok).toInt();
        if (!ok)
            qWarning().noquote() << sql << e.text();
        return ok ? n : -1;
    }

private slots:
    // Qt Test calls this before each test and before each data row, so no row sees what an earlier
    // one inserted. The old file is removed first, so that the script creates its tables in a new
    // one.
    void init()
    {
        m_path = m_dir.filePath(QStringLiteral("prueba.sdb"));
        QFile::remove(m_path);
        QVERIFY(testfiles::makeDatabase(m_path, QString::fromUtf8(kScript)));
    }

    // --- opening -------------------------------------------------------------------------

    void openingAMissingFileCreatesNothing()
    {
        const QString missing = m_dir.filePath(QStringLiteral("no-existe.sdb"));
        Connection c;
        Error e;
        QVERIFY(!c.open(missing, &e));
        // The failure has to be the layer's own FileNotFound with the path in its text, and the
        // disk must stay untouched: SQLite, opened with its create flag, would make an empty
        // database at a mistyped path.
        QCOMPARE(e.number, int(FileNotFound));
        QVERIFY(e.text().contains(missing));
        QVERIFY(!c.isOpen());
        QVERIFY(!QFileInfo::exists(missing));
        // The same rule for a database reached by ATTACH.
        Connection ok;
        QVERIFY(ok.open(m_path));
        QVERIFY(!ok.attach(missing, QStringLiteral("otra"), &e));
        QVERIFY(!QFileInfo::exists(missing));
    }

    void openingRefusesWhatIsNotADatabase_data()
    {
        // Qt Test calls the data function before init has made a database for its rows, so the
        // truncated case cannot read its bytes here. It passes only the length to keep, and the
        // test cuts the file itself.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("keepOfDatabase"); // > 0: the first bytes of a real database instead
        QTest::newRow("text file") << QByteArray("[Parametros]\nUBICA=\\Bases\\\n") << 0;
        QTest::newRow("empty file") << QByteArray() << 0;
        // The length is given because the header's sixteenth byte is a zero, at which a plain C
        // string would stop. With the 4080 filler bytes the file is 4096 long: it starts like a
        // database, but nothing after the header text makes sense.
        QByteArray corrupt("SQLite format 3\0", 16);
        corrupt += QByteArray(4080, '\x5a');
        QTest::newRow("damaged database") << corrupt << 0;
        QTest::newRow("truncated database") << QByteArray() << 100;
    }

    void openingRefusesWhatIsNotADatabase()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, keepOfDatabase);
        if (keepOfDatabase > 0)
            bytes = testfiles::read(m_path).left(keepOfDatabase);
        const QString path = m_dir.filePath(QStringLiteral("otro.sdb"));
        QVERIFY(testfiles::write(path, bytes));
        Connection c;
        Error e;
        QVERIFY(!c.open(path, &e));
        QVERIFY(e.isSet());
        QVERIFY(!c.isOpen());
        QCOMPARE(testfiles::read(path), bytes); // the file is left as it was
        // The common text 13 is expected only for files that do not begin with the SQLite header,
        // which are the text file and the empty one. The damaged and the truncated database need
        // only give some error.
        if (keepOfDatabase == 0 && !bytes.startsWith("SQLite"))
            QVERIFY2(e.description.startsWith(Textos::Texto_Comun(13, QStringLiteral("C")).arg(path)), qPrintable(e.description));
        // The same for a file reached by ATTACH.
        Connection otra;
        QVERIFY(otra.open(m_path));
        QVERIFY(!otra.attach(path, QStringLiteral("otra"), &e));
        QVERIFY(e.isSet());
        QCOMPARE(testfiles::read(path), bytes);
        // init removes only prueba.sdb, so this second file is removed here before the next row.
        QFile::remove(path);
    }

    // Opening a connection must not take away the locks another connection of the program holds
    // on the same file: another program may not write in the middle of its transaction.
    void openingKeepsTheLocksOfOtherConnections()
    {
        Connection a;
        QVERIFY(a.open(m_path));
        QVERIFY(a.begin());
        QVERIFY(a.exec(QStringLiteral("INSERT INTO T (K) VALUES ('x')")));
        // On POSIX systems, closing any descriptor of a file drops all the locks the process holds
        // on it. So b opens, closes, opens again and attaches the same file while a is in a
        // transaction with a row written; any of these steps could cost a its lock.
        Connection b;
        QVERIFY(b.open(m_path));
        QVERIFY(b.close());
        QVERIFY(b.open(m_path));
        QVERIFY(b.attach(m_path, QStringLiteral("otra")));

        // Another program tries to start writing at once.
        QProcess otro;
        // The other writer has to be a separate process, since such locks do not stop the process
        // that holds them. The test program starts itself again with an argument and the path, and
        // its exit code brings back the answer.
        otro.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--try-to-write"), m_path});
        QVERIFY(otro.waitForFinished(10000));
        QCOMPARE(otro.exitCode(), 0); // refused: the lock is still held
        Error e;
        QVERIFY2(a.commit(&e), qPrintable(e.text()));
    }

    void openingAFolderFails()
    {
        Connection c;
        Error e;
        QVERIFY(!c.open(m_dir.path(), &e));
        QVERIFY(e.isSet());
    }

    // A handle of the caller's own waits for another program's lock.
    void everyHandleWaitsForLocks()
    {
        // otra takes the whole file with BEGIN EXCLUSIVE, and a thread then writes through a
        // handle from openHandle. That handle must come with a waiting time already set, because
        // the thread sets none.
        Connection otra;
        QVERIFY(otra.open(m_path));
        QVERIFY(otra.exec(QStringLiteral("BEGIN EXCLUSIVE")));
        int rc = SQLITE_BUSY;
        std::thread escritor([&] {
            sqlite3 *h = openHandle(m_path, SQLITE_OPEN_READWRITE);
            rc = sqlite3_exec(h, "INSERT INTO T (K) VALUES ('y')", nullptr, nullptr, nullptr);
            sqlite3_close(h);
        });
        // Gives the thread time to run into the lock, so its insert has to wait until the COMMIT
        // below. A handle that did not wait would return SQLITE_BUSY.
        QThread::msleep(200);
        QVERIFY(otra.exec(QStringLiteral("COMMIT")));
        // rc is written in the thread, so it may be read only after the join.
        escritor.join();
        QCOMPARE(rc, SQLITE_OK);
    }

    void closingTwiceReportsNotOpen()
    {
        Connection c;
        QVERIFY(c.open(m_path));
        QVERIFY(c.close());
        Error e;
        // The first close succeeds; the second one and any statement after it report NotOpen, so a
        // caller can tell a closed connection from a statement that failed.
        QVERIFY(!c.close(&e));
        QCOMPARE(e.number, int(NotOpen));
        QVERIFY(!c.exec(QStringLiteral("SELECT 1"), {}, &e));
        QCOMPARE(e.number, int(NotOpen));
    }

    // --- text comparison -----------------------------------------------------------------

    void equalityIgnoresCaseAndAccents_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("sought");
        QTest::addColumn<bool>("equal");
        QTest::newRow("case") << "ZUBIETXE" << "zubietxe" << true;
        QTest::newRow("accents") << "JOSÉ MARÍA" << "jose maria" << true;
        QTest::newRow("dieresis and cedilla") << "GÜE ÇA" << "gue ca" << true;
        QTest::newRow("n with tilde in both cases") << "NIÑO" << "niño" << true;
        // Accents fold away but the tilde of ñ does not: the two texts differ only in N and Ñ, and
        // must not be equal.
        QTest::newRow("N is not Ñ") << "ZN" << "ZÑ" << false;
        QTest::newRow("length counts") << "ABC" << "ABC " << false;
        QTest::newRow("all vowels accented") << "ÁÉÍÓÚ" << "aeiou" << true;
    }

    void equalityIgnoresCaseAndAccents()
    {
        QFETCH(QString, stored);
        QFETCH(QString, sought);
        QFETCH(bool, equal);
        Connection c;
        QVERIFY(c.open(m_path));
        QVERIFY(c.exec(QStringLiteral("INSERT INTO T (K) VALUES (?)"), {stored}));
        // SQLite's built-in NOCASE folds only the ASCII letters, so the accented rows pass only if
        // the connection supplies its own comparison under that name.
        QCOMPARE(count(c, QStringLiteral("SELECT count(*) FROM T WHERE K = ?"), {sought}), equal ? 1 : 0);
        // The key follows the same comparison: an equal text is a duplicate.
        Error e;
        // The insert must succeed exactly when the texts differ. With "JOSÉ MARÍA" stored, "jose
        // maria" is refused by the primary key; with "ZN" stored, "ZÑ" goes in as a second row.
        QCOMPARE(c.exec(QStringLiteral("INSERT INTO T (K) VALUES (?)"), {sought}, &e), !equal);
    }

    void likeUsesWildcardsOnFoldedText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<bool>("match");
        QTest::newRow("contains, other case") << "TALLERES MENDIKOSTA" << "%mendi%" << true;
        QTest::newRow("contains, accents") << "ADMINISTRACIÓN PÚBLICA" << "%administracion publica%" << true;
        QTest::newRow("ñ matches ñ") << "NIÑA" << "%ña" << true;
        QTest::newRow("n does not match ñ") << "NIÑA" << "%NA" << false;
        QTest::newRow("underscore one letter") << "CASA" << "C_SA" << true;
        // É takes two bytes in UTF-8, so the underscore has to stand for a letter and not for a
        // byte.
        QTest::newRow("underscore an accented letter") << "JOSÉ" << "jos_" << true;
        QTest::newRow("underscore not two letters") << "CAASA" << "C_SA" << false;
        // Without a wildcard the pattern must cover the whole text: "casa" does not find "CASAS",
        // though it begins with it.
        QTest::newRow("no wildcard is whole text") << "CASAS" << "casa" << false;
        QTest::newRow("trailing blank kept") << "SAN MARTIN" << "%SAN %" << true;
        QTest::newRow("trailing blank not found") << "SANTURTZI" << "%SAN %" << false;
        QTest::newRow("apostrophe literal") << "DISEÑOS O'HARA" << "%o'hara%" << true;
        QTest::newRow("percent alone") << "X" << "%" << true;
    }

    void likeUsesWildcardsOnFoldedText()
    {
        QFETCH(QString, text);
        QFETCH(QString, pattern);
        QFETCH(bool, match);
        Connection c;
        QVERIFY(c.open(m_path));
        QVERIFY(c.exec(QStringLiteral("INSERT INTO T (K) VALUES (?)"), {text}));
        // In SQLite, LIKE does not look at the column's collation, so declaring K as NOCASE is not
        // enough here: the folding has to happen in LIKE itself.
        QCOMPARE(count(c, QStringLiteral("SELECT count(*) FROM T WHERE K LIKE ?"), {pattern}), match ? 1 : 0);
    }

    void likeWithEscapeAndNull()
    {
        Connection c;
        QVERIFY(c.open(m_path));
        QVERIFY(c.exec(QStringLiteral("INSERT INTO U VALUES ('100%', NULL), ('1000', 'X')")));
        // With ! as the escape character, "100!%" means the literal text 100% and finds one row.
        // Without it, in the next check, the % is a wildcard and "100%" finds both 100% and 1000.
        QCOMPARE(count(c, QStringLiteral("SELECT count(*) FROM U WHERE K LIKE ? ESCAPE '!'"), {QStringLiteral("100!%")}), 1);
        QCOMPARE(count(c, QStringLiteral("SELECT count(*) FROM U WHERE K LIKE ?"), {QStringLiteral("100%")}), 2);
        QCOMPARE(count(c, QStringLiteral("SELECT count(*) FROM U WHERE V LIKE '%'")), 1); // Null never matches
    }

    void orderPutsEnyeAfterN()
    {
        Connection c;
        QVERIFY(c.open(m_path));
        // Inserted out of order, with mixed case and accents, so the result shows the comparison
        // and not the order of insertion.
        const QStringList stored = {"OSO", "ñandú", "NZ", "nada", "Ñ", "ÁBACO", "abeto", "ZÑ", "ZN", "ZO"};
        for (const QString &s : stored)
            QVERIFY(c.exec(QStringLiteral("INSERT INTO T (K) VALUES (?)"), {s}));
        QSqlQuery q;
        QVERIFY(c.query(q, QStringLiteral("SELECT K FROM T ORDER BY K")));
        QStringList order;
        while (q.next())
            order << q.value(0).toString();
        // Accents and case do not affect the order: ÁBACO comes before abeto because a comes
        // before e in the fourth letter. Ñ follows every text that begins with N, even NZ, and the
        // same holds inside a word, as ZN, ZÑ, ZO show.
        const QStringList expected = {"ÁBACO", "abeto", "nada", "NZ", "Ñ", "ñandú", "OSO", "ZN", "ZÑ", "ZO"};
        QCOMPARE(order, expected);
        // Range comparisons must follow the same order as sorting: after ZN come ZÑ and ZO, hence
        // 2.
        QCOMPARE(count(c, QStringLiteral("SELECT count(*) FROM T WHERE K > ?"), {QStringLiteral("ZN")}), 2);
    }

    // --- bound values --------------------------------------------------------------------

    void valuesTravelAsBoundParameters()
    {
        Connection c;
        QVERIFY(c.open(m_path));
        // Pasted into the statement, this text would end its string literal at the first
        // apostrophe and go on to drop the table. Bound as a value, it has to come back letter for
        // letter.
        const QString nasty = QStringLiteral("O'BRIEN'); DROP TABLE T; --");
        int affected = 0;
        QVERIFY(c.exec(QStringLiteral("INSERT INTO T (K, N, D) VALUES (?, ?, ?)"),
                       {nasty, 7, QVariant()}, nullptr, &affected));
        QCOMPARE(affected, 1);
        QCOMPARE(c.scalar(QStringLiteral("SELECT K FROM T WHERE K = ?"), {nasty}).toString(), nasty);
        QCOMPARE(c.scalar(QStringLiteral("SELECT N FROM T WHERE K = ?"), {nasty}).toInt(), 7);
        // A Null in the column comes back as an invalid QVariant, the form used for Null
        // throughout these tests.
        QVERIFY(!c.scalar(QStringLiteral("SELECT D FROM T WHERE K = ?"), {nasty}).isValid()); // Null
        QCOMPARE(count(c, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'T'")), 1);
    }

    void aFailingStatementGivesNumberAndText()
    {
        Connection c;
        QVERIFY(c.open(m_path));
        Error e;
        QVERIFY(!c.exec(QStringLiteral("SELECT * FROM NoSuchTable"), {}, &e));
        QVERIFY(e.number != 0);
        QVERIFY(e.text().contains(QStringLiteral("NoSuchTable")));
        // text() puts the number before the description, joined by " - ".
        QVERIFY(e.text().startsWith(QString::number(e.number) + QStringLiteral(" - ")));
    }

    // --- whole lists ---------------------------------------------------------------------

    void aListIsReadWithItsTypesAndNulls()
    {
        Connection c;
        QVERIFY(c.open(m_path));
        QVERIFY(c.exec(QStringLiteral("CREATE TABLE V (K TEXT COLLATE NOCASE, I INTEGER, R DOUBLE, B BLOB, D DATE)")));
        // The byte array is built with its length because it begins with a zero byte, and the euro
        // sign lies outside Latin-1: both would be damaged by a reading that stops at zeros or
        // narrows the text.
        QVERIFY(c.exec(QStringLiteral("INSERT INTO V VALUES (?, ?, ?, ?, ?)"),
                       {QStringLiteral("ñandú €"), 7, 2.5, QByteArray("\0\x01z", 3), QStringLiteral("2004-03-05")}));
        QVERIFY(c.exec(QStringLiteral("INSERT INTO V VALUES ('Ábaco', NULL, NULL, NULL, NULL)")));
        QVERIFY(c.exec(QStringLiteral("INSERT INTO V VALUES ('otro', 1, 0, NULL, '2005-01-01')")));
        RowTable t;
        Error e;
        // Bound values of several kinds, and the suite's text comparison and order on the handle.
        QVERIFY2(readTable(c, QStringLiteral("SELECT K, I, R, B, D FROM V WHERE K <> ? AND (D IS NULL OR D < ?)"
                                             " ORDER BY K"),
                           {QStringLiteral("OTRO"), QDate(2005, 1, 1)}, t, &e),
                 qPrintable(e.text()));
        QCOMPARE(t.names(), QStringList({"K", "I", "R", "B", "D"}));
        QCOMPARE(t.rowCount(), 2);
        QCOMPARE(t.value(0, 0).toString(), QStringLiteral("Ábaco"));
        for (int col = 1; col < 5; ++col)
            QVERIFY(!t.value(0, col).isValid()); // Null
        QCOMPARE(t.value(1, 0).toString(), QStringLiteral("ñandú €"));
        // The column types must survive the reading: an integer arrives as a 64-bit number and R
        // as a double, not as text.
        QCOMPARE(t.value(1, 1).typeId(), QMetaType::LongLong);
        QCOMPARE(t.value(1, 1).toInt(), 7);
        QCOMPARE(t.value(1, 2).typeId(), QMetaType::Double);
        QCOMPARE(t.value(1, 2).toDouble(), 2.5);
        QCOMPARE(t.value(1, 3).toByteArray(), QByteArray("\0\x01z", 3));
        QCOMPARE(t.row(1).value(4).toString(), QStringLiteral("2004-03-05"));
    }

    void aListThatCannotBeReadIsEmptyWithItsError_data()
    {
        QTest::addColumn<bool>("abierta");
        QTest::addColumn<QString>("sql");
        QTest::addColumn<int>("numero");
        QTest::newRow("closed connection") << false << QStringLiteral("SELECT K FROM T") << int(NotOpen);
        QTest::newRow("no such table") << true << QStringLiteral("SELECT K FROM NoSuchTable") << 1;
        // The smallest 64-bit integer has no positive counterpart, so abs() overflows. SQLite
        // finds this only when the statement runs, which makes it a failure after a successful
        // prepare. The value is written as a subtraction because its digits alone exceed the
        // integer range and would be read as a floating-point number.
        QTest::newRow("fails while stepping") << true << QStringLiteral("SELECT abs(-9223372036854775807 - 1)") << 1;
    }

    void aListThatCannotBeReadIsEmptyWithItsError()
    {
        QFETCH(bool, abierta);
        QFETCH(QString, sql);
        QFETCH(int, numero);
        Connection c;
        if (abierta)
            QVERIFY(c.open(m_path));
        RowTable t;
        Error e;
        QVERIFY(!readTable(c, sql, {}, t, &e));
        QCOMPARE(e.number, numero);
        QVERIFY(!e.description.isEmpty());
        // A failed read leaves neither rows nor column names, so a caller cannot take a partial
        // list for a whole one.
        QCOMPARE(t.rowCount(), 0);
        QVERIFY(t.names().isEmpty());
    }

    // --- lists read ahead -----------------------------------------------------------------

    void aListReadAheadIsHandedOverOnlyWhileCurrent_data()
    {
        QTest::addColumn<QString>("antes");   // run on the file before the read starts
        QTest::addColumn<QString>("despues"); // committed by another connection once it is read
        QTest::addColumn<QString>("pedida");  // the query the list then asks for
        QTest::addColumn<bool>("entregada");
        const QString sql = QStringLiteral("SELECT K, N FROM T ORDER BY K");
        QTest::newRow("unchanged") << QString() << QString() << sql << true;
        QTest::newRow("changed since") << QString() << QStringLiteral("UPDATE T SET N = 9 WHERE K = 'b'")
                                       << sql << false;
        QTest::newRow("another query") << QString() << QString() << QStringLiteral("SELECT K FROM T") << false;
        // In write-ahead mode a commit goes first to a separate -wal file, so the database file
        // itself need not show it. A list from such a file is expected to be refused even though
        // nothing has changed.
        QTest::newRow("write-ahead log") << QStringLiteral("PRAGMA journal_mode=WAL") << QString() << sql << false;
    }

    void aListReadAheadIsHandedOverOnlyWhileCurrent()
    {
        QFETCH(QString, antes);
        QFETCH(QString, despues);
        QFETCH(QString, pedida);
        QFETCH(bool, entregada);
        // This must stay the same text as in the data function, because the test compares pedida
        // with it to recognise the row that asks for another query.
        const QString sql = QStringLiteral("SELECT K, N FROM T ORDER BY K");
        Connection otra;
        QVERIFY(otra.open(m_path));
        QVERIFY(otra.exec(QStringLiteral("INSERT INTO T (K, N) VALUES ('a', 1), ('b', 2)")));
        if (!antes.isEmpty())
            QVERIFY(otra.exec(antes));
        ReadAhead::start(m_path, sql);
        // The read has to be over before despues is committed; otherwise it could already include
        // the change, and the row would no longer test an outdated list.
        ReadAhead::wait();
        if (!despues.isEmpty())
            QVERIFY(otra.exec(despues));

        Connection c;
        QVERIFY(c.open(m_path));
        RowTable t;
        // take returns true only for the row where nothing changed and the same query is asked
        // for. After a refusal t has to be empty, so that the caller reads the list itself.
        QCOMPARE(ReadAhead::take(m_path, pedida, {}, t), entregada);
        RowTable actual;
        QVERIFY(readTable(c, sql, {}, actual));
        if (entregada) {
            QCOMPARE(t.rowCount(), actual.rowCount());
            for (int r = 0; r < actual.rowCount(); ++r)
                QCOMPARE(t.row(r), actual.row(r));
        } else {
            QCOMPARE(t.rowCount(), 0);
        }
        // Nothing is handed over twice; a read for another query waits for its own.
        QCOMPARE(ReadAhead::take(m_path, sql, {}, t), pedida != sql);
        QCOMPARE(ReadAhead::take(m_path, sql, {}, t), false);
        otra.exec(QStringLiteral("PRAGMA journal_mode=DELETE"));
    }

    void aReadAheadComparesTextAsTheConnectionsDo()
    {
        Connection c;
        QVERIFY(c.open(m_path));
        QVERIFY(c.exec(QStringLiteral("INSERT INTO T (K, N) VALUES ('\u00c1nfora', 1), ('ana', 2), ('b', 3)")));
        // Finding Ánfora with 'an%' needs the layer's own folding in LIKE, so the reading ahead
        // must have the same text functions as a Connection. ORDER BY N puts Ánfora first without
        // relying on the text order.
        const QString sql = QStringLiteral("SELECT K, N FROM T WHERE K LIKE 'an%' ORDER BY N");
        ReadAhead::start(m_path, sql);
        RowTable t;
        // No wait() comes before this, so the read may still be running when take is called, and
        // its rows must be delivered all the same.
        QVERIFY(ReadAhead::take(m_path, sql, {}, t));
        QCOMPARE(t.rowCount(), 2);
        QCOMPARE(t.value(0, 0).toString(), QStringLiteral("\u00c1nfora"));
        QCOMPARE(t.value(1, 0).toString(), QStringLiteral("ana"));
    }

    void takingAReadAheadLeavesAnOpenTransactionAlone()
    {
        // A change not yet committed by another connection neither outdates the rows read nor
        // is lost: the other connection commits it afterwards.
        Connection c;
        QVERIFY(c.open(m_path));
        QVERIFY(c.exec(QStringLiteral("INSERT INTO T (K, N) VALUES ('vieja', 1)")));
        const QString sql = QStringLiteral("SELECT K FROM T");
        ReadAhead::start(m_path, sql);
        ReadAhead::wait();
        // The transaction begins only after the reading has ended, so the rows read hold 'vieja'
        // alone.
        QVERIFY(c.begin());
        QVERIFY(c.exec(QStringLiteral("INSERT INTO T (K, N) VALUES ('nueva', 1)")));
        RowTable t;
        // The insert of 'nueva' is still private to c, so the list counts as current and has one
        // row. Taking it must not disturb the transaction either, which the commit and the count
        // below confirm.
        QVERIFY(ReadAhead::take(m_path, sql, {}, t));
        QCOMPARE(t.rowCount(), 1);
        QCOMPARE(t.value(0, 0).toString(), QStringLiteral("vieja"));
        QVERIFY(c.commit());
        QCOMPARE(c.scalar(QStringLiteral("SELECT count(*) FROM T WHERE K = 'nueva'")).toInt(), 1);
    }

    void aReadAheadThatFailedIsNotHandedOver_data()
    {
        QTest::addColumn<bool>("existe");
        QTest::addColumn<QString>("sql");
        QTest::newRow("no such table") << true << QStringLiteral("SELECT K FROM NoSuchTable");
        QTest::newRow("missing file") << false << QStringLiteral("SELECT K FROM T");
    }

    void aReadAheadThatFailedIsNotHandedOver()
    {
        QFETCH(bool, existe);
        QFETCH(QString, sql);
        // For the missing file the read ahead is given a path with nothing behind it; like a
        // connection, it must not create the file, which the last check confirms.
        const QString ruta = existe ? m_path : m_dir.filePath(QStringLiteral("no-existe.sdb"));
        ReadAhead::start(ruta, sql);
        Connection c;
        QVERIFY(c.open(m_path));
        RowTable t;
        QVERIFY(!ReadAhead::take(ruta, sql, {}, t));
        QCOMPARE(t.rowCount(), 0);
        QVERIFY(!QFileInfo::exists(m_dir.filePath(QStringLiteral("no-existe.sdb"))));
    }

    // --- record sets ---------------------------------------------------------------------

    void emptyRecordsetIsAtBothEnds()
    {
        Connection c;
        QVERIFY(c.open(m_path));
        Recordset rs;
        QVERIFY(rs.open(c, QStringLiteral("SELECT * FROM T WHERE K = ?"), {QStringLiteral("nadie")}));
        QVERIFY(rs.bof());
        QVERIFY(rs.eof());
        QCOMPARE(rs.recordCount(), 0);
        // On an empty set the moves must have no effect: it stays at both ends at once, and
        // reading, changing and deleting all report NoCurrentRecord.
        rs.moveNext();
        rs.movePrevious();
        rs.moveLast();
        QVERIFY(rs.bof() && rs.eof());
        Error e;
        QVERIFY(!rs.field(QStringLiteral("K"), &e).isValid());
        QCOMPARE(e.number, int(NoCurrentRecord));
        QVERIFY(!rs.setField(QStringLiteral("N"), 1, &e));
        QCOMPARE(e.number, int(NoCurrentRecord));
        QVERIFY(!rs.deleteCurrent(&e));
        QCOMPARE(e.number, int(NoCurrentRecord));
        // The field names come from the query, not from a row, so they are known even when the set
        // is empty.
        QCOMPARE(rs.fieldNames(), QStringList({"K", "N", "F", "D"}));
    }

    void movingThroughRows()
    {
        Connection c;
        QVERIFY(c.open(m_path));
        QVERIFY(c.exec(QStringLiteral("INSERT INTO T (K, N) VALUES ('A', 1), ('B', 2), ('C', 3)")));
        Recordset rs;
        QVERIFY(rs.open(c, QStringLiteral("SELECT K, N FROM T ORDER BY N")));
        QCOMPARE(rs.recordCount(), 3);
        QVERIFY(!rs.bof() && !rs.eof());
        QStringList seen;
        for (; !rs.eof(); rs.moveNext())
            seen << rs.field(QStringLiteral("k")).toString(); // names are not case-sensitive
        QCOMPARE(seen, QStringList({"A", "B", "C"}));
        // A second step past the end must not count. From EOF a single movePrevious has to land on
        // the last row, where N is 3.
        rs.moveNext(); // stays at EOF
        QVERIFY(rs.eof());
        rs.movePrevious();
        QCOMPARE(rs.field(QStringLiteral("N")).toInt(), 3);
        rs.moveFirst();
        // One step back from the first row reaches BOF, where no field can be read; moveLast then
        // brings the set back to a row.
        rs.movePrevious();
        QVERIFY(rs.bof());
        Error e;
        QVERIFY(!rs.field(QStringLiteral("N"), &e).isValid());
        QCOMPARE(e.number, int(NoCurrentRecord));
        rs.moveLast();
        QCOMPARE(rs.field(QStringLiteral("K")).toString(), QStringLiteral("C"));
    }

    void fieldsByNameWithNullAsInvalid()
    {
        Connection c;
        QVERIFY(c.open(m_path));
        QVERIFY(c.exec(QStringLiteral("INSERT INTO T (K, N, D) VALUES ('A', NULL, NULL)")));
        Recordset rs;
        QVERIFY(rs.open(c, QStringLiteral("SELECT * FROM T")));
        QVERIFY(!rs.field(QStringLiteral("N")).isValid());
        QVERIFY(!rs.field(QStringLiteral("D")).isValid());
        QCOMPARE(rs.field(QStringLiteral("F")).toInt(), 0); // the column's default
        Error e;
        // A Null field and an unknown name both give an invalid QVariant, so only the error tells
        // them apart.
        QVERIFY(!rs.field(QStringLiteral("NOPE"), &e).isValid());
        QCOMPARE(e.number, int(ItemNotFound));
        QVERIFY(!rs.setField(QStringLiteral("NOPE"), 1, &e));
        QCOMPARE(e.number, int(ItemNotFound));
    }

    void addNewUpdateAndDeleteWriteBack()
    {
        Connection c;
        QVERIFY(c.open(m_path));
        Recordset rs;
        QVERIFY(rs.open(c, QStringLiteral("SELECT * FROM T WHERE K LIKE ?"), {QStringLiteral("%")}));
        QVERIFY(rs.updatable());
        Error e;
        // addNew opens a new row, setField fills it and update writes it; the insert happens only
        // at update.
        QVERIFY(rs.addNew(&e));
        QVERIFY(rs.setField(QStringLiteral("K"), QStringLiteral("L'ARRANTZA"), &e));
        QVERIFY(rs.setField(QStringLiteral("D"), QStringLiteral("2004-03-01"), &e));
        QVERIFY2(rs.update(&e), qPrintable(e.text()));
        // After update the new row is in the set and is the current one. F, which was never set,
        // already shows the default the database gave it, and N is Null.
        QCOMPARE(rs.recordCount(), 1);
        QCOMPARE(rs.field(QStringLiteral("F")).toInt(), 0); // default read back
        QVERIFY(!rs.field(QStringLiteral("N")).isValid());
        QCOMPARE(count(c, QStringLiteral("SELECT count(*) FROM T WHERE K = ? AND D = '2004-03-01'"),
                       {QStringLiteral("l'arrantza")}), 1);

        // Without addNew, setField edits the current row, and update then changes that row instead
        // of inserting another.
        QVERIFY(rs.setField(QStringLiteral("N"), 42, &e));
        QCOMPARE(rs.field(QStringLiteral("N")).toInt(), 42); // the edit shows before Update
        QVERIFY(rs.update(&e));
        QCOMPARE(c.scalar(QStringLiteral("SELECT N FROM T")).toInt(), 42);

        // A change that is cancelled writes nothing.
        QVERIFY(rs.setField(QStringLiteral("N"), 43, &e));
        // Drops the pending value, so the field shows 42 again, the value last written.
        rs.cancelUpdate();
        QCOMPARE(rs.field(QStringLiteral("N")).toInt(), 42);
        QCOMPARE(c.scalar(QStringLiteral("SELECT N FROM T")).toInt(), 42);

        QVERIFY(rs.deleteCurrent(&e));
        QCOMPARE(count(c, QStringLiteral("SELECT count(*) FROM T")), 0);
        // The deleted row was the only one, so the set stands at its end.
        QVERIFY(rs.eof());
    }

    void aRefusedInsertReportsAndKeepsTheTable()
    {
        Connection c;
        QVERIFY(c.open(m_path));
        QVERIFY(c.exec(QStringLiteral("INSERT INTO T (K) VALUES ('A')")));
        Recordset rs;
        QVERIFY(rs.open(c, QStringLiteral("SELECT * FROM T")));
        Error e;
        QVERIFY(rs.addNew(&e));
        QVERIFY(rs.setField(QStringLiteral("K"), QStringLiteral("a"), &e)); // duplicate key
        // 'a' equals the stored 'A' as a key, but setField accepts it because nothing has been
        // written yet; the refusal comes from the insert that update makes.
        QVERIFY(!rs.update(&e));
        QVERIFY(e.isSet());
        QCOMPARE(count(c, QStringLiteral("SELECT count(*) FROM T")), 1);
    }

    void twoRecordsetsOnOneConnection()
    {
        Connection c;
        QVERIFY(c.open(m_path));
        QVERIFY(c.exec(QStringLiteral("INSERT INTO T (K, N) VALUES ('A', 1), ('B', 2)")));
        QVERIFY(c.exec(QStringLiteral("INSERT INTO U (K, V) VALUES ('A', 'uno'), ('B', 'dos')")));
        Recordset outer, inner;
        QVERIFY(outer.open(c, QStringLiteral("SELECT * FROM T ORDER BY K")));
        QStringList pairs;
        for (; !outer.eof(); outer.moveNext()) {
            // inner is opened again on every turn without a close, on the same connection, and
            // writes while outer is halfway through its rows. outer must keep its place and its
            // values. U declares no key, and update must still reach the right row.
            QVERIFY(inner.open(c, QStringLiteral("SELECT * FROM U WHERE K = ?"), {outer.field(QStringLiteral("K"))}));
            QVERIFY(inner.setField(QStringLiteral("V"), inner.field(QStringLiteral("V")).toString().toUpper()));
            QVERIFY(inner.update());
            pairs << outer.field(QStringLiteral("K")).toString() + u'=' + inner.field(QStringLiteral("V")).toString();
        }
        QCOMPARE(pairs, QStringList({"A=UNO", "B=DOS"}));
        QCOMPARE(count(c, QStringLiteral("SELECT count(*) FROM U WHERE V IN ('UNO', 'DOS')")), 2);
    }

    // In each of these queries a result row does not stand for one whole row of a single table, so
    // there would be no certain row to write to. They can be read, but every change must be
    // refused.
    void aJoinIsNotUpdatable_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::newRow("join") << "SELECT T.K, U.V FROM T JOIN U ON T.K = U.K";
        QTest::newRow("two tables") << "SELECT T.K FROM T, U WHERE T.K = U.K";
        QTest::newRow("group by") << "SELECT K, count(*) AS N FROM U GROUP BY K";
        QTest::newRow("distinct") << "SELECT DISTINCT K FROM U";
    }

    void aJoinIsNotUpdatable()
    {
        QFETCH(QString, sql);
        Connection c;
        QVERIFY(c.open(m_path));
        QVERIFY(c.exec(QStringLiteral("INSERT INTO T (K, N) VALUES ('A', 1)")));
        QVERIFY(c.exec(QStringLiteral("INSERT INTO U (K, V) VALUES ('A', 'uno')")));
        Recordset rs;
        Error e;
        QVERIFY2(rs.open(c, sql, {}, &e), qPrintable(e.text()));
        // The inserted rows give exactly one result row in each query, so the refusals below come
        // from the kind of query and not from a missing current row.
        QCOMPARE(rs.recordCount(), 1);
        QVERIFY(!rs.updatable());
        QVERIFY(!rs.addNew(&e));
        QCOMPARE(e.number, int(NotUpdatable));
        QVERIFY(!rs.setField(QStringLiteral("K"), QStringLiteral("B"), &e));
        QCOMPARE(e.number, int(NotUpdatable));
        QVERIFY(!rs.deleteCurrent(&e));
        QCOMPARE(e.number, int(NotUpdatable));
    }

    // What a record set or a connection refuses is told in the user's language, naming the
    // database file and the field or table it concerns.
    void aRefusalNamesItsFileAndField_data()
    {
        QTest::addColumn<QString>("letra");
        QTest::addColumn<QString>("caso");
        QTest::addColumn<int>("numero");
        QTest::addColumn<int>("texto");
        QTest::addColumn<QString>("nombre"); // the field or table named after the file
        // Each case gives the number expected in the Error, the number of the common text it must
        // use and the name put into that text. The texts 128 and 130 take no file, because there
        // the record set was never read or the connection never opened.
        const struct {
            const char *caso;
            int numero, texto;
            const char *nombre;
        } casos[] = {
            {"no such field", ItemNotFound, 120, "NADA"},
            {"read without a row", NoCurrentRecord, 121, "K"},
            {"change without a row", NoCurrentRecord, 122, "N"},
            {"change a join", NotUpdatable, 123, "K"},
            {"add to a join", NotUpdatable, 124, nullptr},
            {"delete from a join", NotUpdatable, 125, nullptr},
            {"delete without a row", NoCurrentRecord, 126, "T"},
            {"store once closed", NotOpen, 127, nullptr},
            {"add never read", NotUpdatable, 128, nullptr},
            {"connection closed", NotOpen, 129, nullptr},
            {"connection never opened", NotOpen, 130, nullptr},
        };
        // Every case runs once for each language letter. A null nombre becomes an empty QString,
        // which the test takes to mean that only the file is named.
        for (const char *letra : {"C", "E"})
            for (const auto &c : casos)
                QTest::addRow("%s %s", letra, c.caso) << QString::fromLatin1(letra) << QString::fromLatin1(c.caso)
                                                      << c.numero << c.texto << QString::fromLatin1(c.nombre);
    }

    void aRefusalNamesItsFileAndField()
    {
        QFETCH(QString, letra);
        QFETCH(QString, caso);
        QFETCH(int, numero);
        QFETCH(int, texto);
        QFETCH(QString, nombre);
        Connection c;
        if (caso != u"connection never opened")
            QVERIFY(c.open(m_path));
        Recordset rs;
        const bool join = caso.endsWith(QStringLiteral("a join"));
        if (join)
            QVERIFY(c.exec(QStringLiteral("INSERT INTO T (K, N) VALUES ('A', 1)")));
        // U is empty, so the LEFT JOIN still gives the one row of T and a refusal can only be due
        // to the join. In the other cases T is empty and there is no current row; "no such field"
        // nevertheless expects ItemNotFound, so an unknown name must be reported before the
        // missing row.
        if (c.isOpen() && caso != u"add never read")
            QVERIFY(rs.open(c, join ? QStringLiteral("SELECT T.K, U.V FROM T LEFT JOIN U ON T.K = U.K")
                                    : QStringLiteral("SELECT * FROM T")));
        Textos::Fijar_Idioma(letra == u"C" ? 1 : 2);
        Error e;
        bool hecho = true;
        if (caso == u"no such field")
            hecho = rs.field(nombre, &e).isValid();
        else if (caso == u"read without a row")
            hecho = rs.field(nombre, &e).isValid();
        else if (caso == u"change without a row" || caso == u"change a join")
            hecho = rs.setField(nombre, 1, &e);
        else if (caso == u"add to a join" || caso == u"add never read")
            hecho = rs.addNew(&e);
        else if (caso == u"delete from a join" || caso == u"delete without a row")
            hecho = rs.deleteCurrent(&e);
        else if (caso == u"store once closed") {
            rs.close();
            hecho = rs.update(&e);
        } else if (caso == u"connection closed") {
            // The record set opened on c is still open here, and the connection must close all the
            // same.
            QVERIFY(c.close());
            hecho = c.exec(QStringLiteral("SELECT 1"), {}, &e);
        } else
            hecho = c.exec(QStringLiteral("SELECT 1"), {}, &e);
        // The language is a setting of the whole program. It is put back before the result is
        // checked, because a failing check returns at once and would leave the other language to
        // the tests that follow.
        Textos::Fijar_Idioma(1);
        QVERIFY(!hecho);
        QCOMPARE(e.number, numero);
        QString esperado = Textos::Texto_Comun(texto, letra);
        // Fills the expected text just as the layer must: the path in native form and then the
        // field or table, where there is one.
        if (texto != 128 && texto != 130)
            esperado = nombre.isEmpty() ? esperado.arg(QDir::toNativeSeparators(m_path))
                                        : esperado.arg(QDir::toNativeSeparators(m_path), nombre);
        QCOMPARE(e.description, esperado);
        QVERIFY(!esperado.contains(u'%') && !esperado.startsWith(QStringLiteral("???")));
        QVERIFY(texto == 128 || texto == 130 || e.description.contains(QDir::toNativeSeparators(m_path)));
        // Holds trivially for the cases without a name, since every text contains the empty one.
        QVERIFY(e.description.contains(nombre));
    }

    // --- transactions and other files ----------------------------------------------------

    void aTransactionNotCommittedRollsBack()
    {
        Connection c;
        QVERIFY(c.open(m_path));
        {
            // The block sets the lifetime of t: its destructor rolls back what was not committed.
            // The first insert succeeded, so the count of 0 afterwards shows that the rollback
            // undid it.
            Transaction t(c);
            QVERIFY(t.active());
            QVERIFY(c.exec(QStringLiteral("INSERT INTO T (K) VALUES ('A')")));
            Error e;
            QVERIFY(!c.exec(QStringLiteral("INSERT INTO T (K) VALUES ('a')"), {}, &e)); // duplicate
        } // not committed
        QCOMPARE(count(c, QStringLiteral("SELECT count(*) FROM T")), 0);
        {
            Transaction t(c);
            QVERIFY(c.exec(QStringLiteral("INSERT INTO T (K) VALUES ('B')")));
            QVERIFY(t.commit());
            // The first commit ends the transaction, so there is nothing left for a second one to
            // commit, and the destructor must leave the row in place.
            QVERIFY(!t.commit()); // only once
        }
        QCOMPARE(count(c, QStringLiteral("SELECT count(*) FROM T")), 1);
        // Another connection sees only committed rows.
        Connection other;
        QVERIFY(other.open(m_path));
        QCOMPARE(count(other, QStringLiteral("SELECT count(*) FROM T")), 1);
    }

    // --- statements kept prepared between calls -------------------------------------------

    // A statement run again runs with the values of each call, also after one of its runs failed.
    void aKeptStatementRunsWithEachCallsValues()
    {
        Connection c;
        QVERIFY(c.open(m_path));
        const QString insert = QStringLiteral("INSERT INTO T (K, N) VALUES (?, ?)");
        const QString read = QStringLiteral("SELECT N FROM T WHERE K = ?");
        for (int i = 1; i <= 3; ++i)
            QVERIFY(c.exec(insert, {QStringLiteral("k%1").arg(i), i * 10}));
        Error e;
        // K2 equals the stored k2, so this run fails. The next run of the same text must start
        // clean: k4 goes in with Null, and the reading below still finds 20 for k2, not 99.
        QVERIFY(!c.exec(insert, {QStringLiteral("K2"), 99}, &e)); // a key already there
        QVERIFY(e.isSet());
        QVERIFY(c.exec(insert, {QStringLiteral("k4"), QVariant()}));
        for (int i = 1; i <= 3; ++i)
            QCOMPARE(c.scalar(read, {QStringLiteral("K%1").arg(i)}).toInt(), i * 10);
        bool ok = false;
        // A Null value and a missing row both give an invalid QVariant, with ok set to true; ok
        // turns false only when the query itself fails.
        QVERIFY(!c.scalar(read, {QStringLiteral("k4")}, nullptr, &ok).isValid()); // Null
        QVERIFY(ok);
        QVERIFY(!c.scalar(read, {QStringLiteral("none")}, nullptr, &ok).isValid());
        QVERIFY(ok);

        const QString first = QStringLiteral("SELECT K, N FROM T WHERE N > ? ORDER BY N");
        QVariantList row;
        bool found = false;
        // Of the values 10, 20, 30 and Null, those above 15 are 20 and 30, so the first row is k2
        // with 20.
        QVERIFY(c.firstRow(first, {15}, row, found));
        QVERIFY(found);
        QCOMPARE(row.size(), 2);
        QCOMPARE(row[0].toString(), QStringLiteral("k2"));
        QCOMPARE(row[1].toInt(), 20);
        // Finding no row is not a failure: the call returns true and only found says there was
        // none.
        QVERIFY(c.firstRow(first, {100}, row, found));
        QVERIFY(!found);
    }

    // Between calls a kept statement holds no lock, so another connection may take the file for
    // itself and change a table; the statement then runs on the table as it has become, and the
    // connection closes without a word.
    void aKeptStatementHoldsNoLockAndFollowsTheTable()
    {
        // Qt warns that a connection is still in use when it is removed while queries on it
        // remain. Turning that warning into a failure shows whether the kept statements are
        // released before the connection closes.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("in use")));
        Connection c;
        QVERIFY(c.open(m_path));
        const QString insert = QStringLiteral("INSERT INTO U (K, V) VALUES (?, ?)");
        const QString read = QStringLiteral("SELECT V FROM U WHERE K = ?");
        QVERIFY(c.exec(insert, {QStringLiteral("a"), QStringLiteral("uno")}));
        QCOMPARE(c.scalar(read, {QStringLiteral("a")}).toString(), QStringLiteral("uno"));

        sqlite3 *otra = openHandle(m_path, SQLITE_OPEN_READWRITE);
        QVERIFY(otra);
        // Without a waiting time, BEGIN EXCLUSIVE fails at once if a statement kept by c still
        // holds a lock, instead of waiting for it.
        sqlite3_busy_timeout(otra, 0);
        // The new U has its columns in another order: K moves from first place to third, and W
        // with 3 stands first. A statement still running as first prepared would look for 'a' in
        // the wrong column.
        const int rc = sqlite3_exec(otra,
                                    "BEGIN EXCLUSIVE; DROP TABLE U; CREATE TABLE U (W INTEGER, V TEXT, K TEXT);"
                                    "INSERT INTO U VALUES (3, 'dos', 'a'); COMMIT",
                                    nullptr, nullptr, nullptr);
        // Closed before the result is checked, so a failing check does not leave the handle open
        // on the file.
        sqlite3_close(otra);
        QCOMPARE(rc, SQLITE_OK);

        QCOMPARE(c.scalar(read, {QStringLiteral("a")}).toString(), QStringLiteral("dos"));
        QVERIFY(c.exec(insert, {QStringLiteral("b"), QStringLiteral("tres")}));
        QCOMPARE(c.scalar(read, {QStringLiteral("b")}).toString(), QStringLiteral("tres"));
        QVERIFY(c.close());
    }

    void attachReachesAnotherFileByItsPath()
    {
        // The folder name has an apostrophe, a blank and an ñ, so the path must reach ATTACH
        // quoted or bound correctly and in the right encoding.
        QDir(m_dir.path()).mkpath(QStringLiteral("O'Brien año"));
        const QString second = m_dir.filePath(QStringLiteral("O'Brien año/copia.sdb"));
        QFile::remove(second);
        QVERIFY(testfiles::makeDatabase(second, QString::fromUtf8(kScript)));
        Connection c;
        QVERIFY(c.open(m_path));
        QVERIFY(c.exec(QStringLiteral("INSERT INTO T (K, N) VALUES ('Ñ', 1), ('N', 2)")));
        Error e;
        QVERIFY2(c.attach(second, QStringLiteral("copia"), &e), qPrintable(e.text()));
        // SQLite looks up an unqualified table name in the main database before the attached ones,
        // so the rows come from the first file and go into copia. The comparison also applies
        // across files: 'ñ' picks Ñ but not N, so one row is copied.
        QVERIFY(c.exec(QStringLiteral("INSERT INTO copia.T SELECT * FROM T WHERE K = ?"), {QStringLiteral("ñ")}));
        QVERIFY(c.detach(QStringLiteral("copia")));
        Connection check;
        QVERIFY(check.open(second));
        QCOMPARE(check.scalar(QStringLiteral("SELECT K FROM T")).toString(), QStringLiteral("Ñ"));
        QCOMPARE(count(check, QStringLiteral("SELECT count(*) FROM T")), 1);
    }
};

// The class is declared in a .cpp file, so the code moc generates for Q_OBJECT has to be included
// after it, or the program would not link.
QX_TEST(DataLayerTest)

#include "tst_datalayer.moc"
