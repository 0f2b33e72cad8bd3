#include "platform/base/Textos.h"
#include "platform/db/KeyedRows.h"
#include "platform/db/SharedConnections.h"
#include "platform/db/tests/TestFiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include "platform/testsupport/TestMain.h"

using namespace db;

// Rows that belong to another: a user action writes them only while their parent is stored, and
// a new parent is numbered past the numbers its dependents' rows still use.
class ParentsTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_path;

    // Projects P (entity E, number N) and their items D (entity DE, project DN, item DI).
    static Parent proyecto(const QString &entidad, int n)
    {
        return {QStringLiteral("P"), Columns{{QStringLiteral("E"), QStringLiteral("N")}, {entidad, n}}};
    }
    static Dependents items()
    {
        return {Dependent{QStringLiteral("D"), {QStringLiteral("DE"), QStringLiteral("DN")}}};
    }
    // Another program's statement on the file, on a connection of its own.
    bool otro(const QString &sql)
    {
        Connection c;
        return c.open(m_path) && c.exec(sql);
    }
    int filasDe(const QString &entidad)
    {
        Connection c;
        bool ok = false;
        const int n = c.open(m_path) ? c.scalar(QStringLiteral("SELECT count(*) FROM D WHERE DE = ?"), {entidad},
                                                nullptr, &ok)
                                           .toInt()
                                     : -1;
        return ok ? n : -1;
    }

private slots:
    void init()
    {
        closeAllShared();
        m_path = m_dir.filePath(QStringLiteral("padres.sdb"));
        QFile::remove(m_path);
        QVERIFY(testfiles::makeDatabase(m_path, QStringLiteral("CREATE TABLE P (E TEXT, N INTEGER, PRIMARY KEY (E, N));"
                                                               "CREATE TABLE D (DE TEXT, DN INTEGER, DI INTEGER);"
                                                               "INSERT INTO P VALUES ('a', 1);"
                                                               "INSERT INTO P VALUES ('b', 1);"
                                                               "INSERT INTO D VALUES ('a', 1, 1);")));
    }

    // The highest number among the entity's parents and the rows its dependents still hold.
    void aNewParentIsNumberedPastItsDependentsRows_data()
    {
        QTest::addColumn<QString>("huerfanas"); // items left by parents no longer stored
        QTest::addColumn<int>("siguiente");
        QTest::newRow("none left") << QString() << 2;
        QTest::newRow("one left above") << QStringLiteral("INSERT INTO D VALUES ('a', 4, 1);") << 5;
        QTest::newRow("below the parents") << QStringLiteral("INSERT INTO D VALUES ('a', 1, 2);") << 2;
        QTest::newRow("of another entity") << QStringLiteral("INSERT INTO D VALUES ('b', 9, 1);") << 2;
        QTest::newRow("of a Null entity") << QStringLiteral("INSERT INTO D VALUES (NULL, 9, 1);") << 2;
    }
    void aNewParentIsNumberedPastItsDependentsRows()
    {
        QFETCH(QString, huerfanas);
        QFETCH(int, siguiente);
        Connection c;
        QVERIFY(c.open(m_path));
        if (!huerfanas.isEmpty())
            QVERIFY(c.exec(huerfanas));
        const Columns a{{QStringLiteral("E")}, {QStringLiteral("a")}};
        qint32 n = 0;
        QVERIFY(nextNumber(c, QStringLiteral("P"), QStringLiteral("N"), a, n, nullptr, items()));
        QCOMPARE(n, siguiente);
        QVERIFY(nextNumber(c, QStringLiteral("P"), QStringLiteral("N"), a, n));
        QCOMPARE(n, 2); // its own rows alone
        const Columns nadie{{QStringLiteral("E")}, {QStringLiteral("z")}};
        QVERIFY(nextNumber(c, QStringLiteral("P"), QStringLiteral("N"), nadie, n, nullptr, items()));
        QCOMPARE(n, 1);
    }

    // A new parent whose number another program stored meanwhile takes the next one past the
    // rows left behind; a free number stays, with the rows stored under it before it.
    void aNewParentTakenMeanwhileGoesPastTheRowsLeft()
    {
        Connection c;
        QVERIFY(c.open(m_path));
        QVERIFY(c.exec(QStringLiteral("INSERT INTO D VALUES ('a', 2, 1), ('a', 5, 1)")));
        const Columns a{{QStringLiteral("E")}, {QStringLiteral("a")}};
        const QStringList columnas{QStringLiteral("E"), QStringLiteral("N")};
        qint32 guardado = 0;
        QVERIFY(insertNumbered(c, QStringLiteral("P"), Columns{columnas, {QStringLiteral("a"), 1}}, QStringLiteral("N"),
                               a, guardado, nullptr, items()));
        QCOMPARE(guardado, 6);
        QVERIFY(insertNumbered(c, QStringLiteral("P"), Columns{columnas, {QStringLiteral("a"), 2}}, QStringLiteral("N"),
                               a, guardado, nullptr, items()));
        QCOMPARE(guardado, 2);
    }

    void aParentGoneIsToldInOneSentence_data()
    {
        QTest::addColumn<QString>("letra");
        QTest::newRow("es") << QStringLiteral("C");
        QTest::newRow("eu") << QStringLiteral("E");
    }
    void aParentGoneIsToldInOneSentence()
    {
        QFETCH(QString, letra);
        Connection c;
        QVERIFY(c.open(m_path));
        Error e;
        QVERIFY(parentStored(c, proyecto(QStringLiteral("a"), 1), &e));
        QVERIFY(!e.isSet());
        Textos::Fijar_Idioma(letra == u"C" ? 1 : 2);
        const bool guardado = parentStored(c, proyecto(QStringLiteral("a"), 2), &e);
        Textos::Fijar_Idioma(1);
        QVERIFY(!guardado);
        QCOMPARE(e.number, int(ParentMissing));
        QCOMPARE(e.description, Textos::Texto_Comun(41, letra));
        QVERIFY(!e.description.isEmpty());
    }

    // A parent that cannot be read is a failure, never a parent gone.
    void aParentThatCannotBeReadIsAFailure()
    {
        Connection c;
        QVERIFY(c.open(m_path));
        Error e;
        QVERIFY(!parentStored(c, {QStringLiteral("NO_HAY"), Columns{{QStringLiteral("E")}, {QStringLiteral("a")}}}, &e));
        QVERIFY(e.isSet());
        QVERIFY(e.number != ParentMissing);
    }

    // Another program deletes the parent before the action begins: nothing can be written in it.
    void aUserActionUnderAParentGoneWritesNothing()
    {
        QVERIFY(otro(QStringLiteral("DELETE FROM P WHERE E = 'a'")));
        Error e;
        {
            UserAction accion(m_path, proyecto(QStringLiteral("a"), 1), &e);
            QVERIFY(!accion.active());
            QVERIFY(!accion.commit());
        }
        QCOMPARE(e.number, int(ParentMissing));
        Connection c;
        QVERIFY(c.openShared(m_path));
        QVERIFY(!c.inTransaction());
    }

    // With its parent stored, the action writes and keeps its rows; while it lives no other
    // program can start writing, so none can delete the parent under it.
    void aUserActionHoldsItsParentUntilItEnds()
    {
        Error e;
        {
            UserAction accion(m_path, proyecto(QStringLiteral("a"), 1), &e);
            QVERIFY2(accion.active(), qPrintable(e.text()));
            Connection llamada; // a library call on the file
            QVERIFY(llamada.openShared(m_path));
            QVERIFY(llamada.exec(QStringLiteral("INSERT INTO D VALUES ('a', 1, 2)")));
            QProcess otroPrograma;
            otroPrograma.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--try-to-write"), m_path});
            QVERIFY(otroPrograma.waitForFinished(10000));
            QCOMPARE(otroPrograma.exitCode(), 0); // refused: the file is held
            QVERIFY2(accion.commit(&e), qPrintable(e.text()));
        }
        QCOMPARE(filasDe(QStringLiteral("a")), 2);
    }
};

QX_TEST(ParentsTest)

#include "tst_parents.moc"
