#include "platform/db/Connection.h"
#include "platform/db/LockWait.h"
#include "platform/db/OneRead.h"
#include "platform/db/SharedConnections.h"
#include "platform/db/tests/TestFiles.h"

#include "platform/testsupport/ErrorRecorder.h"
#include "platform/testsupport/OtroNombre.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <optional>
#include <sqlite3.h>
#include <thread>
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

    // The rows another program reads now.
    int anotherProgramCounts()
    {
        sqlite3 *h = nullptr;
        int n = -1;
        if (sqlite3_open_v2(QFile::encodeName(m_path).constData(), &h, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK)
            sqlite3_exec(h, "SELECT count(*) FROM T", [](void *n, int, char **v, char **) {
                *static_cast<int *>(n) = atoi(v[0]);
                return 0;
            }, &n, nullptr);
        sqlite3_close(h);
        return n;
    }

    // Another program's connection to the file, holding the lock that `begin` takes ("BEGIN;
    // SELECT ...": reading, "BEGIN IMMEDIATE": about to write) until it is closed.
    sqlite3 *anotherProgramHolds(const char *begin)
    {
        sqlite3 *h = nullptr;
        if (sqlite3_open_v2(QFile::encodeName(m_path).constData(), &h, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK
            || sqlite3_exec(h, begin, nullptr, nullptr, nullptr) != SQLITE_OK) {
            sqlite3_close(h);
            return nullptr;
        }
        return h;
    }

    // One more row stored by a user action of the program.
    bool userActionStores(Error *e = nullptr)
    {
        UserAction accion(m_path, e);
        return accion.active() && accion.connection().exec(QStringLiteral("INSERT INTO T (V) VALUES ('dentro')"), {}, e)
            && accion.commit(e);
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
        QCoreApplication::processEvents(); // the test's earlier user action has ended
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

    void aWriteMadeInsideItIsKept_data()
    {
        QTest::addColumn<bool>("dentroDeOtra"); // the read inside another of the same file
        QTest::newRow("one read") << false;
        QTest::newRow("a read inside another") << true;
    }

    // A user action run while it lives (the event loop turned inside a screen's read) keeps what it
    // wrote at its own end, as outside it: another program reads it at once. The read goes on as
    // one read after it, and ends.
    void aWriteMadeInsideItIsKept()
    {
        QFETCH(bool, dentroDeOtra);
        {
            OneRead leyendo(m_path);
            std::optional<OneRead> dentro;
            if (dentroDeOtra)
                dentro.emplace(m_path);
            QCOMPARE(sharedCount(), 1);
            UserAction accion(m_path);
            QVERIFY(accion.active());
            QVERIFY(accion.connection().exec(QStringLiteral("INSERT INTO T (V) VALUES ('dentro')")));
            QVERIFY(accion.commit());
            QCOMPARE(anotherProgramCounts(), 2);
            QCOMPARE(sharedCount(), 2);
            QVERIFY(!anotherProgramStores());
            QCOMPARE(sharedCount(), 2);
        }
        QVERIFY(!OneRead::covers(m_path));
        closeAllShared();
        QCOMPARE(sharedCount(), 2);
        QVERIFY(anotherProgramStores());
    }

    // Another program reading the file as the read ends: what a user action stored inside it is
    // kept, and nothing is told.
    void aWriteInsideItIsKeptWhileAnotherProgramReadsAsItEnds()
    {
        qxtest::ErrorRecorder errores;
        sqlite3 *lector = nullptr;
        {
            OneRead leyendo(m_path);
            QCOMPARE(sharedCount(), 1);
            QVERIFY(userActionStores());
            lector = anotherProgramHolds("BEGIN; SELECT count(*) FROM T;");
            QVERIFY(lector);
        }
        sqlite3_close(lector);
        closeAllShared();
        QCOMPARE(anotherProgramCounts(), 2);
        QCOMPARE(errores.count(), 0);
    }

    // A program killed once its user action inside a read is done, before the read ends, has
    // stored what the action wrote.
    void aWriteInsideItIsKeptWhenTheProgramIsKilledBeforeItEnds()
    {
        QProcess otro;
        otro.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--write-inside-a-read"), m_path});
        QVERIFY(otro.waitForStarted(10000));
        QByteArray dicho;
        while (!dicho.contains("hecho") && otro.waitForReadyRead(10000))
            dicho += otro.readAllStandardOutput();
        QVERIFY2(dicho.contains("hecho"), dicho.constData());
        otro.kill();
        QVERIFY(otro.waitForFinished(10000));
        QCOMPARE(anotherProgramCounts(), 2);
    }

    void aWriteInsideItMeetsAnotherProgramsLockAsOutside_data()
    {
        QTest::addColumn<bool>("sueltaAntes"); // the other program lets go within the wait
        QTest::addColumn<bool>("otraVez");     // the user's answer to trying again
        QTest::newRow("let go within the wait") << true << false;
        QTest::newRow("held: tried again") << false << true;
        QTest::newRow("held: not tried again") << false << false;
    }

    // A user action inside the read that finds another program about to write waits for it and
    // asks, as a user action outside it does; the read goes on as one read after it, stored or not,
    // unless the user chose not to wait: the action then leaves the file alone, its read included.
    void aWriteInsideItMeetsAnotherProgramsLockAsOutside()
    {
        QFETCH(bool, sueltaAntes);
        QFETCH(bool, otraVez);
        QStringList preguntas;
        sqlite3 *otro = nullptr;
        const LockWait::Ui antes = LockWait::install({{}, {}, [&](const QString &ruta) {
                                                          preguntas << ruta;
                                                          if (otraVez)
                                                              sqlite3_exec(otro, "ROLLBACK", nullptr, nullptr, nullptr);
                                                          return otraVez;
                                                      }});
        bool guardada = false;
        bool sola = true;
        int leidas = -1;
        {
            OneRead leyendo(m_path);
            QCOMPARE(sharedCount(), 1);
            otro = anotherProgramHolds("BEGIN IMMEDIATE");
            QVERIFY(otro);
            std::thread suelta;
            if (sueltaAntes)
                suelta = std::thread([otro] {
                    QThread::msleep(300);
                    sqlite3_exec(otro, "ROLLBACK", nullptr, nullptr, nullptr);
                });
            guardada = userActionStores();
            if (suelta.joinable())
                suelta.join();
            sqlite3_exec(otro, "ROLLBACK", nullptr, nullptr, nullptr);
            leidas = sharedCount();
            sola = anotherProgramStores();
        }
        LockWait::install(antes);
        sqlite3_close(otro);
        QCOMPARE(guardada, sueltaAntes || otraVez);
        QCOMPARE(preguntas, sueltaAntes ? QStringList{} : QStringList{m_path});
        const bool dejada = !sueltaAntes && !otraVez;
        QCOMPARE(leidas, dejada ? -1 : guardada ? 2 : 1);
        QCOMPARE(sola, dejada); // one read again, or none
        QCOMPARE(anotherProgramCounts(), 1 + int(guardada) + int(sola));
    }

    void itsOwnFailuresAreTold_data()
    {
        QTest::addColumn<QString>("negada"); // the statement the engine refuses
        QTest::newRow("its begin") << "BEGIN";
        QTest::newRow("its end") << "COMMIT";
    }

    // The read that cannot begin, or cannot end, is told as a failed read of the file is.
    void itsOwnFailuresAreTold()
    {
        QFETCH(QString, negada);
        Connection c;
        QVERIFY(c.openShared(m_path));
        static QByteArray refused;
        refused = negada.toLatin1();
        const auto authorizer = [](void *, int action, const char *what, const char *, const char *, const char *) {
            return action == SQLITE_TRANSACTION && what && refused == what ? SQLITE_DENY : SQLITE_OK;
        };
        qxtest::ErrorRecorder errores;
        {
            if (negada == u"BEGIN")
                sqlite3_set_authorizer(c.handle(), authorizer, nullptr);
            OneRead leyendo(m_path);
            QCOMPARE(sharedCount(), 1);
            if (negada == u"COMMIT")
                sqlite3_set_authorizer(c.handle(), authorizer, nullptr);
        }
        sqlite3_set_authorizer(c.handle(), nullptr, nullptr);
        QCOMPARE(errores.count(), 1);
        QCOMPARE(errores.entries.first().title, QCoreApplication::applicationName());
        QVERIFY2(errores.texts().first().startsWith(QStringLiteral("23 - ")), qPrintable(errores.texts().first()));
        QVERIFY(!c.inTransaction());
        QVERIFY(anotherProgramStores());
    }

    void theFileNamedAnotherWayIsCovered_data()
    {
        QTest::addColumn<QString>("forma");
        QTest::newRow("a part ..") << "..";
        QTest::newRow("a doubled separator") << "//";
        QTest::newRow("a symbolic link") << "enlace";
    }

    // The same file named two ways is one file: a read of it covers it by either name, and the
    // shared connection read by either name is the read's.
    void theFileNamedAnotherWayIsCovered()
    {
        QFETCH(QString, forma);
        const QString otra = qxtest::Otro_Nombre(m_path, forma);
        QVERIFY(!otra.isEmpty() && otra != m_path);
        for (const bool alReves : {false, true}) {
            OneRead leyendo(alReves ? otra : m_path);
            QVERIFY(OneRead::covers(m_path));
            QVERIFY(OneRead::covers(otra));
            Connection c;
            QVERIFY(c.openShared(alReves ? m_path : otra));
            QCOMPARE(c.path(), alReves ? m_path : otra);
            QCOMPARE(c.scalar(QStringLiteral("SELECT count(*) FROM T")).toInt(), 1);
            QVERIFY(!anotherProgramStores()); // inside the read
            QCOMPARE(c.scalar(QStringLiteral("SELECT count(*) FROM T")).toInt(), 1);
        }
        QVERIFY(!OneRead::covers(m_path) && !OneRead::covers(otra));
        QVERIFY(!OneRead::covers(m_dir.filePath(QStringLiteral("otra.sdb"))));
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
