/*
 * Drives writeRow, readRow, deleteRows, nextNumber and insertNumbered against a small SQLite file
 * and compares both what they report and what the table then holds. The init slot rebuilds that
 * file before each test, so a test may count on three starting rows and on nothing an earlier one
 * stored. Most tests go through the one connection m_c; the last also lets two threads open
 * connections of their own on the same file. Results are read back with plain SQL, so that a
 * function under test is not its own witness.
 */
#include "platform/db/KeyedRows.h"
#include "platform/db/tests/TestFiles.h"

#include <QTemporaryDir>
#include <QTest>
#include "platform/testsupport/TestMain.h"
#include <thread>

using namespace db;

// Rows named by a key: the writer's three modes, a Null in a key, reads, deletes, numbers, and new
// numbered rows of two programs at once.
class KeyedRowsTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Shared by the helpers and the tests, and reopened by init on a new file for each test.
    Connection m_c;

    // The first matching row's V: for 'a', which has several rows, the tests expect the one stored
    // first.
    QVariant v(const QString &k)
    {
        // IS rather than =, because in SQL a comparison K = NULL matches no row, while K IS NULL
        // does.
        return m_c.scalar(QStringLiteral("SELECT V FROM T WHERE K IS ?"), {k});
    }
    int count() { return m_c.scalar(QStringLiteral("SELECT count(*) FROM T")).toInt(); }

private slots:
    void init()
    {
        // The same name is used for each test, so the connection has to be closed before the file
        // is removed: an open file cannot be deleted on Windows, and elsewhere the connection
        // would go on with the deleted one.
        const QString path = m_dir.filePath(QStringLiteral("filas.sdb"));
        m_c.close();
        QFile::remove(path);
        // Two rows share K 'a', so that a key of K alone names several rows and one of K and N a
        // single row. T has no unique constraint: the engine itself would accept a repeated key or
        // number.
        QVERIFY(testfiles::makeDatabase(path, QStringLiteral("CREATE TABLE T (K TEXT, N INTEGER, V TEXT);"
                                                             "INSERT INTO T VALUES ('a', 1, 'uno');"
                                                             "INSERT INTO T VALUES ('a', 2, 'dos');"
                                                             "INSERT INTO T VALUES (NULL, 7, 'nulo');")));
        QVERIFY(m_c.open(path));
    }

    void updateOrInsertChangesTheRowOrAddsIt()
    {
        // Starts at -1, a count no write gives, so that a call that leaves it untouched fails the
        // comparison.
        int written = -1;
        const Columns key{{QStringLiteral("K"), QStringLiteral("N")}, {QStringLiteral("a"), 2}};
        QVERIFY(writeRow(m_c, QStringLiteral("T"), Columns{{QStringLiteral("K"), QStringLiteral("N"), QStringLiteral("V")},
                                                           {QStringLiteral("a"), 2, QStringLiteral("DOS")}},
                         key, WriteMode::UpdateOrInsert, &written));
        QCOMPARE(written, 1);
        // Still three rows: ('a', 2) was changed in place, not stored a second time.
        QCOMPARE(count(), 3);
        QCOMPARE(m_c.scalar(QStringLiteral("SELECT V FROM T WHERE N = 2")).toString(), QStringLiteral("DOS"));

        const Columns nueva{{QStringLiteral("K"), QStringLiteral("N"), QStringLiteral("V")},
                            {QStringLiteral("b"), 1, QStringLiteral("otro")}};
        // No row has the key ('b', 1), so the same mode now has to add one.
        QVERIFY(writeRow(m_c, QStringLiteral("T"), nueva,
                         Columns{{QStringLiteral("K"), QStringLiteral("N")}, {QStringLiteral("b"), 1}},
                         WriteMode::UpdateOrInsert, &written));
        QCOMPARE(written, 1);
        QCOMPARE(count(), 4);
        QCOMPARE(v(QStringLiteral("b")).toString(), QStringLiteral("otro"));

        // A row of key columns only: found, nothing written; missing, added.
        const Columns soloClave{{QStringLiteral("K"), QStringLiteral("N")}, {QStringLiteral("a"), 1}};
        QVERIFY(writeRow(m_c, QStringLiteral("T"), soloClave, soloClave, WriteMode::UpdateOrInsert, &written));
        // The count alone tells the two cases apart: ('a', 1) exists and it stays at 4, ('c', 1)
        // does not and it goes to 5.
        QCOMPARE(count(), 4);
        const Columns otraClave{{QStringLiteral("K"), QStringLiteral("N")}, {QStringLiteral("c"), 1}};
        QVERIFY(writeRow(m_c, QStringLiteral("T"), otraClave, otraClave, WriteMode::UpdateOrInsert, &written));
        QCOMPARE(count(), 5);
    }

    void updateWritesOnlyTheRowsOfTheKey()
    {
        int written = -1;
        // No row has K 'z'. An update that finds nothing still succeeds, so a caller learns of it
        // only from the count written.
        QVERIFY(writeRow(m_c, QStringLiteral("T"), Columns{{QStringLiteral("V")}, {QStringLiteral("x")}},
                         Columns{{QStringLiteral("K"), QStringLiteral("N")}, {QStringLiteral("z"), 1}},
                         WriteMode::Update, &written));
        QCOMPARE(written, 0);
        QCOMPARE(count(), 3);
        // A Null in the key names the rows whose column is Null.
        QVERIFY(writeRow(m_c, QStringLiteral("T"), Columns{{QStringLiteral("V")}, {QStringLiteral("x")}},
                         Columns{{QStringLiteral("K")}, {QVariant()}}, WriteMode::Update, &written));
        QCOMPARE(written, 1);
        QCOMPARE(m_c.scalar(QStringLiteral("SELECT V FROM T WHERE N = 7")).toString(), QStringLiteral("x"));
        // Only the row with N 7 was changed; a key condition that was dropped would have put 'x'
        // in all three.
        QCOMPARE(m_c.scalar(QStringLiteral("SELECT count(*) FROM T WHERE V = 'x'")).toInt(), 1);
    }

    void aFailedWriteIsReportedAndLeavesNothing()
    {
        Error e;
        int written = -1;
        // T has no column NOHAY, so the statement cannot run. The call returns false, fills the
        // error and sets the count from -1 to 0.
        QVERIFY(!writeRow(m_c, QStringLiteral("T"), Columns{{QStringLiteral("NOHAY")}, {1}},
                          Columns{{QStringLiteral("K")}, {QStringLiteral("q")}}, WriteMode::UpdateOrInsert, &written,
                          &e));
        QVERIFY(!e.description.isEmpty());
        QCOMPARE(written, 0);
        QCOMPARE(count(), 3);
        // A transaction left open here would take in the connection's later writes and keep the
        // file locked.
        QVERIFY(!m_c.inTransaction());
    }

    void readsDeletesAndNumbers()
    {
        QVariantList row;
        bool found = false;
        // Values come back in the order the columns are asked for, V before K, not in the table's
        // order.
        QVERIFY(readRow(m_c, QStringLiteral("T"), {QStringLiteral("V"), QStringLiteral("K")},
                        Columns{{QStringLiteral("N")}, {7}}, row, found));
        QVERIFY(found);
        QCOMPARE(row.value(0).toString(), QStringLiteral("nulo"));
        QVERIFY(!row.value(1).isValid()); // Null as an invalid value
        QVERIFY(readRow(m_c, QStringLiteral("T"), {QStringLiteral("V")}, Columns{{QStringLiteral("N")}, {9}}, row,
                        found));
        // A missing row is not a failure: the call returns true and only found tells of it, so
        // callers check both.
        QVERIFY(!found);

        qint32 next = 0;
        QVERIFY(nextNumber(m_c, QStringLiteral("T"), QStringLiteral("N"), Columns{{QStringLiteral("K")}, {QStringLiteral("a")}},
                           next));
        // The highest N of the scope plus one: 'a' has 1 and 2, giving 3; 'z' has no rows, giving
        // 1; an empty scope takes the whole table, where 7 gives 8.
        QCOMPARE(next, 3);
        QVERIFY(nextNumber(m_c, QStringLiteral("T"), QStringLiteral("N"), Columns{{QStringLiteral("K")}, {QStringLiteral("z")}},
                           next));
        QCOMPARE(next, 1);
        QVERIFY(nextNumber(m_c, QStringLiteral("T"), QStringLiteral("N"), Columns{}, next));
        QCOMPARE(next, 8);

        int deleted = -1;
        QVERIFY(deleteRows(m_c, QStringLiteral("T"), Columns{{QStringLiteral("K")}, {QStringLiteral("a")}}, &deleted));
        QCOMPARE(deleted, 2);
        QCOMPARE(count(), 1);
    }

    // A new row keeps its number while it is free; a number another program stored since it
    // was taken gives way to the next one, and the row is stored all the same.
    void aNewRowTakesTheNextNumberWhenItsOwnWasStoredMeanwhile()
    {
        const QStringList columnas{QStringLiteral("K"), QStringLiteral("N"), QStringLiteral("V")};
        const Columns a{{QStringLiteral("K")}, {QStringLiteral("a")}};
        qint32 tomado = 0;
        // Taking a number reserves nothing, which is why the plain INSERT below can still store 3
        // first.
        QVERIFY(nextNumber(m_c, QStringLiteral("T"), QStringLiteral("N"), a, tomado));
        QCOMPARE(tomado, 3);
        QVERIFY(m_c.exec(QStringLiteral("INSERT INTO T VALUES ('a', 3, 'del otro')")));
        qint32 guardado = 0;
        QVERIFY(insertNumbered(m_c, QStringLiteral("T"), Columns{columnas, {QStringLiteral("a"), tomado, QStringLiteral("mía")}},
                               QStringLiteral("N"), a, guardado));
        // The row was offered with 3, now taken, so it goes in under 4; guardado carries the
        // number really stored, and a caller must use it instead of the one it took.
        QCOMPARE(guardado, 4);
        QCOMPARE(v(QStringLiteral("a")).toString(), QStringLiteral("uno"));
        QCOMPARE(m_c.scalar(QStringLiteral("SELECT V FROM T WHERE N = 4")).toString(), QStringLiteral("mía"));
        QCOMPARE(m_c.scalar(QStringLiteral("SELECT V FROM T WHERE N = 3")).toString(), QStringLiteral("del otro"));

        // A free number stays.
        QVERIFY(insertNumbered(m_c, QStringLiteral("T"), Columns{columnas, {QStringLiteral("a"), 9, QStringLiteral("libre")}},
                               QStringLiteral("N"), a, guardado));
        // The next number would be 5, yet 9 is kept: a number has to be free, not consecutive.
        QCOMPARE(guardado, 9);
        QVERIFY(!m_c.inTransaction());
    }

    // Two programs, each with its own connection, take the next number of one scope and store
    // their new row, over and over at the same time: every row is stored, each under a number of
    // its own.
    void twoConnectionsNumberingAtOnceBothStore()
    {
        // The primary key makes the engine refuse a repeated number, so a clash shows as an error
        // instead of two rows alike.
        QVERIFY(m_c.exec(QStringLiteral("CREATE TABLE P (K TEXT, N INTEGER, V TEXT, PRIMARY KEY (K, N))")));
        constexpr int kRondas = 150;
        const Columns scope{{QStringLiteral("K")}, {QStringLiteral("a")}};
        const QString path = m_c.path();
        // Runs in its own thread and hands back its count and last error through references, each
        // thread having its own pair; the checks are left to the test's thread.
        auto programa = [&](const QString &quien, int &guardadas, QString &fallo) {
            Connection c;
            Error e;
            if (!c.open(path, &e)) {
                fallo = e.text();
                return;
            }
            // A failed round does not stop the loop: it leaves its error in fallo and is missing
            // from the count.
            for (int i = 0; i < kRondas; ++i) {
                qint32 n = 0, guardado = 0;
                // Between these two calls the other thread may store the same n; insertNumbered
                // then has to find another number.
                if (nextNumber(c, QStringLiteral("P"), QStringLiteral("N"), scope, n, &e)
                    && insertNumbered(c, QStringLiteral("P"),
                                      Columns{{QStringLiteral("K"), QStringLiteral("N"), QStringLiteral("V")},
                                              {QStringLiteral("a"), n, quien}},
                                      QStringLiteral("N"), scope, guardado, &e))
                    ++guardadas;
                else
                    fallo = e.text();
            }
        };
        int uno = 0, otro = 0;
        QString falloUno, falloOtro;
        // std::thread copies its arguments, so the results need std::ref to reach these variables.
        std::thread a(programa, QStringLiteral("uno"), std::ref(uno), std::ref(falloUno));
        std::thread b(programa, QStringLiteral("otro"), std::ref(otro), std::ref(falloOtro));
        // Both threads are joined before the first check, since a failing QVERIFY returns from the
        // test and destroying a thread not yet joined ends the program.
        a.join();
        b.join();
        QVERIFY2(falloUno.isEmpty() && falloOtro.isEmpty(), qPrintable(falloUno + u' ' + falloOtro));
        QCOMPARE(uno, kRondas);
        QCOMPARE(otro, kRondas);
        // 300 different numbers with a highest of 300, counted from 1, leave no gap and no repeat.
        QCOMPARE(m_c.scalar(QStringLiteral("SELECT count(DISTINCT N) FROM P")).toInt(), 2 * kRondas);
        QCOMPARE(m_c.scalar(QStringLiteral("SELECT max(N) FROM P")).toInt(), 2 * kRondas);
    }
};

QX_TEST(KeyedRowsTest)
#include "tst_keyedrows.moc"
