#include "platform/base/Textos.h"
#include "platform/db/Connection.h"
#include "platform/db/KeyedRows.h"
#include "platform/db/LockWait.h"
#include "platform/db/WriteTurn.h"
#include "platform/db/tests/TestFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <future>
#include <sqlite3.h>
#include <thread>
#include "platform/testsupport/TestMain.h"

using namespace db;

namespace {

// Another program: its own engine handle on the file, which it holds locked for writing from
// BEGIN EXCLUSIVE until it ends its transaction.
class OtroPrograma {
public:
    explicit OtroPrograma(const QString &path)
    {
        sqlite3_open_v2(QFile::encodeName(path).constData(), &m_h, SQLITE_OPEN_READWRITE, nullptr);
    }
    ~OtroPrograma()
    {
        terminar();
        sqlite3_close(m_h);
    }
    bool bloquear() { return sqlite3_exec(m_h, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK; }
    void terminar()
    {
        if (!sqlite3_get_autocommit(m_h))
            sqlite3_exec(m_h, "ROLLBACK", nullptr, nullptr, nullptr);
    }

private:
    sqlite3 *m_h = nullptr;
};

// What the program would show, recorded: the waits begun and ended, and the questions asked with
// the answers the test gives.
struct Pantalla {
    int esperas = 0;
    int terminadas = 0;
    QStringList preguntas;
    std::function<bool(const QString &)> responder = [](const QString &) { return false; };

    Pantalla()
    {
        m_antes = LockWait::install({[this] { ++esperas; }, [this] { ++terminadas; },
                                     [this](const QString &ruta) {
                                         preguntas << ruta;
                                         return responder(ruta);
                                     }});
    }
    ~Pantalla() { LockWait::install(m_antes); }

private:
    LockWait::Ui m_antes;
};

// The user action ends: its event loop has control again.
void finDeLaAccion()
{
    QCoreApplication::processEvents();
}

} // namespace

// A file another program holds locked: one wait for each user action, then the file named and the
// question whether to try again.
class LockWaitTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_path;
    QString m_otra;

    int filas(const QString &path)
    {
        Connection c;
        return c.open(path) ? c.scalar(QStringLiteral("SELECT count(*) FROM T")).toInt() : -1;
    }

private slots:
    void init()
    {
        finDeLaAccion();
        m_path = m_dir.filePath(QStringLiteral("bloqueada.sdb"));
        m_otra = m_dir.filePath(QStringLiteral("otra.sdb"));
        for (const QString &p : {m_path, m_otra}) {
            QFile::remove(p);
            QVERIFY(testfiles::makeDatabase(p, QStringLiteral("CREATE TABLE T (K INTEGER PRIMARY KEY, V TEXT);")));
        }
    }

    void aLockHeldForAMomentIsWaitedForWithoutAWord()
    {
        Pantalla pantalla;
        std::promise<void> bloqueada;
        std::thread otro([&] {
            OtroPrograma p(m_path);
            p.bloquear();
            bloqueada.set_value();
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
        });
        bloqueada.get_future().wait();
        Connection c;
        Error e;
        const bool escrita = c.open(m_path, &e) && c.exec(QStringLiteral("INSERT INTO T VALUES (1, 'uno')"), {}, &e);
        otro.join();
        QVERIFY2(escrita, qPrintable(e.text()));
        QCOMPARE(pantalla.preguntas, QStringList());
        QCOMPARE(pantalla.esperas, 1);
        finDeLaAccion();
        QCOMPARE(pantalla.terminadas, 1);
        QCOMPARE(filas(m_path), 1);
    }

    // One wait for the action, however many statements it runs; the user who does not want to
    // wait again is not asked again in the same action, and the next action waits anew.
    void oneWaitForEachUserAction()
    {
        Pantalla pantalla;
        OtroPrograma otro(m_path);
        QVERIFY(otro.bloquear());
        Connection c, d;
        QVERIFY(c.open(m_otra));
        Error e;
        QVERIFY(!LockWait::declined());
        QVERIFY(!c.attach(m_path, QStringLiteral("b"), &e));
        QCOMPARE(pantalla.preguntas, QStringList{m_path});
        QVERIFY(LockWait::declined());
        QCOMPARE(e.number, SQLITE_BUSY);
        QVERIFY(e.told);
        QVERIFY2(e.description.contains(QDir::toNativeSeparators(m_path)), qPrintable(e.description));
        QCOMPARE(e.description, LockWait::lockedError(m_path, true).description);

        // The same action: further statements on the file fail at once, told already.
        Error f;
        QVERIFY(!d.open(m_path, &f));
        QVERIFY(f.told);
        QCOMPARE(pantalla.preguntas.size(), 1);
        QCOMPARE(pantalla.esperas, 1);

        // The next action waits again and asks again; the lock is gone when the user tries again.
        finDeLaAccion();
        QCOMPARE(pantalla.terminadas, 1);
        QVERIFY(!LockWait::declined());
        pantalla.responder = [&](const QString &) {
            otro.terminar();
            return true;
        };
        Error g;
        QVERIFY2(d.open(m_path, &g) && d.exec(QStringLiteral("INSERT INTO T VALUES (2, 'dos')"), {}, &g),
                 qPrintable(g.text()));
        QCOMPARE(pantalla.preguntas, (QStringList{m_path, m_path}));
        QCOMPARE(filas(m_path), 1);
    }

    // The user chose not to wait for a file: the rest of the action leaves that file alone, also
    // once the other program lets go of it before or after the answer (what the action was to do
    // with it is not done), and only that file; the next action reads it again.
    void aFileNotWaitedForIsLeftAloneForTheRestOfTheAction_data()
    {
        QTest::addColumn<bool>("soltadoAlPreguntar");
        QTest::newRow("held to the end of the action") << false;
        QTest::newRow("let go of as the question is asked") << true;
    }
    void aFileNotWaitedForIsLeftAloneForTheRestOfTheAction()
    {
        QFETCH(bool, soltadoAlPreguntar);
        Pantalla pantalla;
        Connection c, r;
        QVERIFY(c.open(m_path));
        // A read begun before the other program took the file.
        QVERIFY(r.open(m_path) && r.beginRead());
        OtroPrograma otro(m_path);
        QVERIFY(otro.bloquear());
        pantalla.responder = [&](const QString &) {
            if (soltadoAlPreguntar)
                otro.terminar();
            return false;
        };
        Error e;
        QVERIFY(!c.exec(QStringLiteral("INSERT INTO T VALUES (1, 'uno')"), {}, &e));
        QVERIFY(e.told);
        otro.terminar();
        // The same action: its reads and writes of that file fail at once, told already.
        Error f;
        bool leida = true;
        c.scalar(QStringLiteral("SELECT count(*) FROM T"), {}, &f, &leida);
        QVERIFY(!leida);
        QVERIFY(f.told);
        QVERIFY(!c.exec(QStringLiteral("INSERT INTO T VALUES (2, 'dos')"), {}, &f));
        QVERIFY(f.told);
        QCOMPARE(pantalla.preguntas, QStringList{m_path});
        // A transaction still ends, holding nothing of the file.
        QVERIFY(r.inTransaction());
        QVERIFY(r.commit());
        QVERIFY(!r.inTransaction());
        // Another file is read and written as ever.
        Connection o;
        QVERIFY(o.open(m_otra) && o.exec(QStringLiteral("INSERT INTO T VALUES (1, 'uno')")));
        // The file named another way is the same file.
        Connection d;
        Error g;
        QVERIFY(!d.open(m_dir.path() + QStringLiteral("//bloqueada.sdb"), &g));
        QVERIFY(g.told);
        finDeLaAccion();
        QCOMPARE(filas(m_path), 0);
        QVERIFY(c.exec(QStringLiteral("INSERT INTO T VALUES (3, 'tres')")));
        QCOMPARE(filas(m_path), 1);
    }

    // A start paints its window half-way, running the event loop: it stays one action, waited
    // for once and asked once, a click on the half-painted window included; once it is over, the
    // next action waits anew.
    void aStartIsOneActionThoughItPaints()
    {
        Pantalla pantalla;
        OtroPrograma otro(m_path);
        QVERIFY(otro.bloquear());
        {
            LockWait::OneAction inicio;
            Connection c;
            QVERIFY(!c.open(m_path));
            finDeLaAccion(); // the window is painted
            LockWait::gesture(); // and clicked
            Connection d;
            Error e;
            QVERIFY(!d.open(m_path, &e));
            QVERIFY(e.told);
            QCOMPARE(pantalla.preguntas.size(), 1);
            QCOMPARE(pantalla.esperas, 1);
            QCOMPARE(pantalla.terminadas, 0);
        }
        QCOMPARE(pantalla.terminadas, 1); // the start is over
        Connection c;
        QVERIFY(!c.open(m_path));
        QCOMPARE(pantalla.preguntas.size(), 2);
    }

    // Without a program to ask (a library's own tests, another thread), the wait ends in the
    // error that names the file, for the library to report.
    void withNoOneToAskTheErrorNamesTheFile()
    {
        OtroPrograma otro(m_path);
        QVERIFY(otro.bloquear());
        Error e;
        std::thread([&] {
            Connection c;
            if (c.open(m_otra))
                c.attach(m_path, QStringLiteral("b"), &e);
        }).join();
        QCOMPARE(e.number, SQLITE_BUSY);
        QVERIFY(!e.told);
        QCOMPARE(e.description, LockWait::lockedError(m_path, false).description);
    }

    // A program that stores record after record lets one that waits for the file have it before
    // its next write: the waiter's row comes between the holder's two.
    void aWaiterIsServedBeforeTheHoldersNextWrite()
    {
        Connection titular;
        QVERIFY(titular.open(m_path));
        QVERIFY(titular.begin());
        QVERIFY(titular.exec(QStringLiteral("INSERT INTO T (V) VALUES ('primera')")));
        Error e;
        std::thread otro([&] {
            Connection c;
            if (c.open(m_path, &e) && c.begin(&e))
                c.exec(QStringLiteral("INSERT INTO T (V) VALUES ('otro')"), {}, &e) && c.commit(&e);
        });
        WriteTurn turno(m_path);
        QTRY_VERIFY(turno.waiterAnnounced());
        QVERIFY(titular.commit());
        QVERIFY(titular.begin());
        QVERIFY(titular.exec(QStringLiteral("INSERT INTO T (V) VALUES ('segunda')")));
        QVERIFY(titular.commit());
        otro.join();
        QVERIFY2(e.number == 0, qPrintable(e.text()));
        QCOMPARE(titular.scalar(QStringLiteral("SELECT group_concat(V, ' ') FROM (SELECT V FROM T ORDER BY K)")),
                 QVariant(QStringLiteral("primera otro segunda")));
        QVERIFY(!turno.waiterAnnounced());
    }

    // A waiter that is gone (its program ended) holds no one up; one that stays announced without
    // taking its turn (a program stopped) delays a write, never refuses it.
    void aWaiterThatDoesNotTakeItsTurnHoldsNoOneUp()
    {
        Connection c;
        QVERIFY(c.open(m_path));
        {
            WriteTurn ido(m_path);
            ido.announce();
            QVERIFY(WriteTurn(m_path).waiterAnnounced());
        }
        QVERIFY(!WriteTurn(m_path).waiterAnnounced());
        WriteTurn parado(m_path);
        parado.announce();
        Error e;
        QVERIFY2(c.begin(&e) && c.exec(QStringLiteral("INSERT INTO T VALUES (1, 'uno')"), {}, &e) && c.commit(&e),
                 qPrintable(e.text()));
        QCOMPARE(filas(m_path), 1);
    }

    void aKeyStoredTwiceIsToldInOneSentence_data()
    {
        QTest::addColumn<QString>("letra");
        QTest::newRow("es") << QStringLiteral("C");
        QTest::newRow("eu") << QStringLiteral("E");
    }

    void aKeyStoredTwiceIsToldInOneSentence()
    {
        QFETCH(QString, letra);
        Textos::Fijar_Idioma(letra == u"C" ? 1 : 2);
        Connection c;
        QVERIFY(c.open(m_path));
        QVERIFY(c.exec(QStringLiteral("INSERT INTO T VALUES (1, 'uno')")));
        Error e;
        QVERIFY(!writeRow(c, QStringLiteral("T"), Columns{{QStringLiteral("K"), QStringLiteral("V")}, {1, QStringLiteral("otro")}},
                          {}, WriteMode::Insert, nullptr, &e));
        Textos::Fijar_Idioma(1);
        QCOMPARE(e.number, SQLITE_CONSTRAINT_PRIMARYKEY);
        QCOMPARE(e.description, Textos::Texto_Comun(8, letra));
        QVERIFY(!e.description.contains(QStringLiteral("UNIQUE")));
    }
};

QX_TEST(LockWaitTest)

#include "tst_lockwait.moc"
