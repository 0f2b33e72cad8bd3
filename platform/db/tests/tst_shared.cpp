/*
 * Checks with Qt Test that openShared() keeps one connection per file, that transactions on it
 * nest, and that what its last user leaves open is undone. init() starts every test with no kept
 * connection and an empty table T at m_path, so no test leans on another's rows. Within a test
 * several Connection objects share a handle, while rows() looks from outside and so tells
 * committed rows from pending ones. The inner scopes matter: leaving one destroys its Connection,
 * Transaction or UserAction, and the checks after it look at the result.
 */
#include "platform/db/Connection.h"
#include "platform/db/SharedConnections.h"
#include "platform/db/tests/TestFiles.h"
#include "platform/testsupport/OtroNombre.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include "platform/testsupport/TestMain.h"

using namespace db;

// The connections kept for the library calls, and transactions that nest.
class SharedConnectionsTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_path;

    // Counts the rows that have reached the file. It opens with open(), not openShared(), so rows
    // pending in a shared transaction do not count. A failure gives -1, which no comparison here
    // can take for an empty table.
    int rows(const QString &path)
    {
        Connection c; // a connection of its own, as another program has
        bool ok = false;
        const int n = c.open(path) ? c.scalar(QStringLiteral("SELECT count(*) FROM T"), {}, nullptr, &ok).toInt() : -1;
        return ok ? n : -1;
    }

    // Made on first use and then reused: init() removes only the file at m_path, so this one lasts
    // as long as the temporary directory.
    QString otra()
    {
        const QString path = m_dir.filePath(QStringLiteral("adjunta.sdb"));
        if (!QFile::exists(path))
            testfiles::makeDatabase(path, QStringLiteral("CREATE TABLE A (X TEXT);"));
        return path;
    }

private slots:
    // Qt Test calls this before each test and before each data row of a test.
    void init()
    {
        // Goes first, since a connection kept from the previous test could still hold the file
        // that is about to be removed.
        closeAllShared();
        m_path = m_dir.filePath(QStringLiteral("compartida.sdb"));
        QFile::remove(m_path);
        QVERIFY(testfiles::makeDatabase(m_path, QStringLiteral("CREATE TABLE T (K TEXT PRIMARY KEY, V TEXT);")));
    }

    void oneConnectionForEachFileIsKept()
    {
        Connection a, b;
        QVERIFY(a.openShared(m_path));
        QVERIFY(b.openShared(m_path));
        QVERIFY(a.isShared());
        QCOMPARE(a.handle(), b.handle());
        // Noted while `a` is open, to be compared after both users have closed.
        sqlite3 *h = a.handle();
        QVERIFY(a.close());
        // `a` has closed already: one user leaving must not end the connection for the other.
        QVERIFY(b.exec(QStringLiteral("INSERT INTO T VALUES ('1', 'uno')")));
        QVERIFY(b.close());
        QVERIFY(!b.close()); // let go of once only
        Connection c;
        QVERIFY(c.openShared(m_path));
        // The same handle after a moment with no users: the connection was kept, not reopened.
        QCOMPARE(c.handle(), h);
        QCOMPARE(c.scalar(QStringLiteral("SELECT V FROM T")).toString(), QStringLiteral("uno"));
    }

    void oneConnectionHoweverTheFileIsNamed_data()
    {
        QTest::addColumn<QString>("forma");
        QTest::newRow("a part ..") << "..";
        QTest::newRow("a doubled separator") << "//";
        QTest::newRow("a symbolic link") << "enlace";
    }

    // The file named another way is the same file: the same connection, each caller's path as it
    // gave it; and closed by either name.
    void oneConnectionHoweverTheFileIsNamed()
    {
        QFETCH(QString, forma);
        const QString otro = qxtest::Otro_Nombre(m_path, forma);
        // Stops the row here when no other name could be made, before an empty path is opened.
        QVERIFY(!otro.isEmpty());
        Connection a, b;
        QVERIFY(a.openShared(m_path));
        QVERIFY(b.openShared(otro));
        QCOMPARE(b.handle(), a.handle());
        QCOMPARE(a.path(), m_path);
        QCOMPARE(b.path(), otro);
        QVERIFY(a.begin());
        // The transaction belongs to the connection, so `b` sees the one begun through `a`.
        QVERIFY(b.inTransaction());
        QVERIFY(a.commit());
        QVERIFY(a.close());
        closeShared(otro); // `b` keeps it while it uses it
        Connection c;
        QVERIFY(c.openShared(m_path));
        // `b` still holds its handle, so the new one cannot have the same address by chance: a
        // different handle means a second connection.
        QVERIFY(c.handle() != b.handle());
    }

    void aFileReplacedOrRemovedIsNotServedByTheOldConnection()
    {
        {
            Connection c;
            QVERIFY(c.openShared(m_path));
            // 'viejo' here and 'nuevo' in the replacement tell which file answers the later query.
            QVERIFY(c.exec(QStringLiteral("INSERT INTO T VALUES ('1', 'viejo')")));
        }
        // A first-start repair puts another file in its place.
        const QString otra = m_dir.filePath(QStringLiteral("otra.sdb"));
        QFile::remove(otra);
        QVERIFY(testfiles::makeDatabase(otra, QStringLiteral("CREATE TABLE T (K TEXT PRIMARY KEY, V TEXT);"
                                                             "INSERT INTO T VALUES ('1', 'nuevo');")));
        // QFile::rename() does not overwrite, so the old file has to go first.
        QVERIFY(QFile::remove(m_path));
        QVERIFY(QFile::rename(otra, m_path));
        Connection c;
        QVERIFY(c.openShared(m_path));
        QCOMPARE(c.scalar(QStringLiteral("SELECT V FROM T")).toString(), QStringLiteral("nuevo"));
        QVERIFY(c.close());
        QVERIFY(QFile::remove(m_path));
        Error e;
        QVERIFY(!c.openShared(m_path, &e));
        QCOMPARE(e.number, int(FileNotFound));
        // SQLite can create a missing file when opening it; the failed open must not have left an
        // empty database behind.
        QVERIFY(!QFile::exists(m_path));
    }

    void aConnectionClosedWhileInUseServesItsUserToTheEnd()
    {
        Connection c;
        QVERIFY(c.openShared(m_path));
        sqlite3 *h = c.handle();
        closeShared(m_path);
        QVERIFY(c.exec(QStringLiteral("INSERT INTO T VALUES ('1', 'uno')")));
        Connection d;
        QVERIFY(d.openShared(m_path));
        QVERIFY(d.handle() != h);
        // The row written through the closed connection after closeShared() is in the file.
        QCOMPARE(rows(m_path), 1);
    }

    void transactionsNest()
    {
        Connection c;
        QVERIFY(c.openShared(m_path));
        {
            Transaction outer(c);
            QVERIFY(outer.active());
            QVERIFY(c.exec(QStringLiteral("INSERT INTO T VALUES ('1', 'fuera')")));
            {
                Transaction inner(c);
                QVERIFY(inner.active());
                QVERIFY(c.exec(QStringLiteral("INSERT INTO T VALUES ('2', 'dentro')")));
            } // not committed: only its own row goes
            {
                Transaction inner(c);
                QVERIFY(c.exec(QStringLiteral("INSERT INTO T VALUES ('3', 'dentro')")));
                QVERIFY(inner.commit());
            }
            // The inner commit has kept row 3 on the connection, yet another connection still
            // counts none.
            QCOMPARE(rows(m_path), 0); // nothing reaches the file before the outer commit
            QVERIFY(outer.commit());
        }
        // The subquery fixes the order of the keys. Row 2 is missing because its Transaction ended
        // without commit().
        QCOMPARE(c.scalar(QStringLiteral("SELECT group_concat(K) FROM (SELECT K FROM T ORDER BY K)")).toString(),
                 QStringLiteral("1,3"));
        QVERIFY(!c.inTransaction());
    }

    void aUserActionHoldsTheWritesOfEveryCallOnTheFile_data()
    {
        QTest::addColumn<bool>("committed");
        QTest::newRow("committed") << true;
        QTest::newRow("not committed") << false;
    }
    void aUserActionHoldsTheWritesOfEveryCallOnTheFile()
    {
        QFETCH(bool, committed);
        {
            UserAction action(m_path);
            QVERIFY(action.active());
            for (int i = 0; i < 3; ++i) { // three library calls, each with its connection and transaction
                Connection call;
                QVERIFY(call.openShared(m_path));
                Transaction t(call);
                // The keys are 0, 1 and 2, distinct because K is the primary key.
                QVERIFY(call.exec(QStringLiteral("INSERT INTO T VALUES (?, 'x')"), {i}));
                QVERIFY(t.commit());
            }
            // Each call has committed its own Transaction, but the action around them still holds
            // the rows.
            QCOMPARE(rows(m_path), 0);
            if (committed)
                QVERIFY(action.commit());
        }
        // Read after the scope has destroyed the action: without its commit all three rows are
        // gone.
        QCOMPARE(rows(m_path), committed ? 3 : 0);
    }

    void whatALastUserLeavesOpenIsUndone()
    {
        {
            Connection c;
            QVERIFY(c.openShared(m_path));
            // Begun as plain SQL, with no Transaction object whose end would undo it; only the
            // release of the connection can.
            QVERIFY(c.exec(QStringLiteral("BEGIN IMMEDIATE")));
            QVERIFY(c.exec(QStringLiteral("INSERT INTO T VALUES ('1', 'a medias')")));
            QVERIFY(c.attach(otra(), QStringLiteral("otra")));
        }
        Connection c;
        QVERIFY(c.openShared(m_path));
        QVERIFY(!c.inTransaction());
        QCOMPARE(c.scalar(QStringLiteral("SELECT count(*) FROM T")).toInt(), 0);
        // SQLite refuses to attach under a name already in use, so success shows that the earlier
        // attachment did not survive.
        QVERIFY(c.attach(otra(), QStringLiteral("otra"))); // the alias is free again
        QCOMPARE(rows(m_path), 0);
    }
};

QX_TEST(SharedConnectionsTest)

#include "tst_shared.moc"
