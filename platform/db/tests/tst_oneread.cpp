#include "platform/db/Connection.h"
#include "platform/db/LockWait.h"
#include "platform/db/OneRead.h"
#include "platform/db/SharedConnections.h"
#include "platform/db/tests/TestFiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <optional>
#include <sqlite3.h>
#include "platform/testsupport/TestMain.h"

using namespace db;

// Reads of one file made as one read: no other program's store falls between them.
class OneReadTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_path;

    // Another program's store of one more row, refused at once when it would have to wait for a
    // reader: whether it was stored.
    bool anotherProgramStores()
    {
        sqlite3 *h = nullptr;
        bool stored = sqlite3_open_v2(QFile::encodeName(m_path).constData(), &h, SQLITE_OPEN_READWRITE, nullptr)
                == SQLITE_OK
            && sqlite3_exec(h, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
        stored = stored && sqlite3_exec(h, "INSERT INTO T (V) VALUES ('otra')", nullptr, nullptr, nullptr) == SQLITE_OK
            && sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
        sqlite3_close(h);
        return stored;
    }

    // The rows the program's shared connection reads now.
    int sharedCount()
    {
        Connection c;
        bool ok = false;
        const int n = c.openShared(m_path) ? c.scalar(QStringLiteral("SELECT count(*) FROM T"), {}, nullptr, &ok).toInt() : -1;
        return ok ? n : -1;
    }

private slots:
    void init()
    {
        closeAllShared();
        m_path = m_dir.filePath(QStringLiteral("una.sdb"));
        QFile::remove(m_path);
        QVERIFY(testfiles::makeDatabase(m_path, QStringLiteral("CREATE TABLE T (K INTEGER PRIMARY KEY, V TEXT);"
                                                               "INSERT INTO T (V) VALUES ('uno');")));
    }

    void anotherProgramsStoreWaitsForTheReadToEnd_data()
    {
        QTest::addColumn<bool>("enUnaLectura");
        QTest::newRow("one read") << true;
        QTest::newRow("reads apart") << false;
    }

    void anotherProgramsStoreWaitsForTheReadToEnd()
    {
        QFETCH(bool, enUnaLectura);
        std::optional<OneRead> leyendo;
        if (enUnaLectura)
            leyendo.emplace(m_path);
        QCOMPARE(OneRead::covers(m_path), enUnaLectura);
        QCOMPARE(sharedCount(), 1);
        // Between two reads of one read no store of another program lands.
        QCOMPARE(anotherProgramStores(), !enUnaLectura);
        QCOMPARE(sharedCount(), enUnaLectura ? 1 : 2);
        leyendo.reset();
        QVERIFY(!OneRead::covers(m_path));
        // Once it ends the other program stores, and it is read.
        QVERIFY(anotherProgramStores());
        QCOMPARE(sharedCount(), enUnaLectura ? 2 : 3);
    }

    void aReadInsideAnotherEndsWithTheOuterOne()
    {
        OneRead fuera(m_path);
        {
            OneRead dentro(m_path);
            QCOMPARE(sharedCount(), 1);
        }
        QVERIFY(OneRead::covers(m_path));
        QVERIFY(!anotherProgramStores());
        QCOMPARE(sharedCount(), 1);
    }

    // A user action run while it lives (the event loop turned inside a screen's read) keeps what it
    // wrote once the read ends.
    void aWriteMadeInsideItIsKept()
    {
        {
            OneRead leyendo(m_path);
            QCOMPARE(sharedCount(), 1);
            UserAction accion(m_path);
            QVERIFY(accion.active());
            QVERIFY(accion.connection().exec(QStringLiteral("INSERT INTO T (V) VALUES ('dentro')")));
            QVERIFY(accion.commit());
        }
        QVERIFY(!OneRead::covers(m_path));
        closeAllShared();
        QCOMPARE(sharedCount(), 2);
    }

    void insideAUserActionItAddsNothing()
    {
        {
            UserAction accion(m_path);
            QVERIFY(accion.active());
            QVERIFY(accion.connection().exec(QStringLiteral("INSERT INTO T (V) VALUES ('propia')")));
            {
                OneRead leyendo(m_path);
                QCOMPARE(sharedCount(), 2);
            }
            // The action is still open, its row still in it, and kept by its commit.
            QVERIFY(accion.connection().inTransaction());
            QVERIFY(accion.commit());
        }
        QVERIFY(anotherProgramStores());
        QCOMPARE(sharedCount(), 3);
    }

    // A file another program holds locked as the read begins: its first read waits and asks
    // whether to try again, as a read of its own does, and reads once the other program let go.
    void aFileHeldLockedIsAskedAboutAtTheFirstRead()
    {
        QCoreApplication::processEvents(); // the test's earlier user action has ended
        QCOMPARE(sharedCount(), 1);        // the program's connection to the file is open already
        sqlite3 *otro = nullptr;
        QCOMPARE(sqlite3_open_v2(QFile::encodeName(m_path).constData(), &otro, SQLITE_OPEN_READWRITE, nullptr),
                 SQLITE_OK);
        QCOMPARE(sqlite3_exec(otro, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
        QStringList preguntas;
        const LockWait::Ui antes = LockWait::install({{}, {}, [&](const QString &ruta) {
                                                          preguntas << ruta;
                                                          sqlite3_exec(otro, "ROLLBACK", nullptr, nullptr, nullptr);
                                                          return true;
                                                      }});
        int leidas = -1;
        bool sola = true;
        {
            OneRead leyendo(m_path);
            leidas = sharedCount();
            sola = anotherProgramStores();
        }
        LockWait::install(antes);
        sqlite3_close(otro);
        QCOMPARE(preguntas, QStringList{m_path});
        QCOMPARE(leidas, 1);
        QVERIFY(!sola); // still one read
    }

    void aFileThatCannotBeOpenedIsLeftToTheReads()
    {
        const QString falta = m_dir.filePath(QStringLiteral("no-esta.sdb"));
        OneRead leyendo(falta);
        QVERIFY(!OneRead::covers(falta));
        QVERIFY(!QFile::exists(falta));
    }
};

QX_TEST(OneReadTest)
#include "tst_oneread.moc"
