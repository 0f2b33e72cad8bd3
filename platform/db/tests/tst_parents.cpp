#include "platform/base/Textos.h"
#include "platform/db/KeyedRows.h"
#include "platform/db/RowIdentity.h"
#include "platform/db/RowTable.h"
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

    // A record table R whose rows 'a' and then 'b' (the last one) are read with their identities;
    // then another program works on it. The parent read counts as stored while the row its key
    // names is the row read, changed or not: not once it was deleted, whatever row was stored
    // since under its key (however it was stored, its rowid taken again or not). A row stored
    // before the table had identities reads as identity 0 and is told apart the same way.
    void aParentIsTheRowItsIdentityNames_data()
    {
        QTest::addColumn<bool>("antigua"); // the rows were stored before the table had identities
        QTest::addColumn<QString>("entidad");
        QTest::addColumn<QString>("despues"); // what the other program does, statements separated by ';'
        QTest::addColumn<bool>("guardado");
        for (const bool antigua : {false, true}) {
            const auto fila = [antigua](const char *nombre) -> QTestData & {
                const QString n = QLatin1String(nombre) + (antigua ? QStringLiteral(", old rows") : QString());
                return QTest::newRow(qPrintable(n)) << antigua;
            };
            fila("untouched") << QStringLiteral("a") << QString() << true;
            fila("changed") << QStringLiteral("a") << QStringLiteral("UPDATE R SET X = 'otro' WHERE E = 'a'") << true;
            fila("another row added and deleted")
                << QStringLiteral("b") << QStringLiteral("INSERT INTO R VALUES ('c', 1, '');DELETE FROM R WHERE E = 'c'")
                << true;
            fila("deleted") << QStringLiteral("a") << QStringLiteral("DELETE FROM R WHERE E = 'a'") << false;
            fila("deleted, stored again as it was")
                << QStringLiteral("a") << QStringLiteral("DELETE FROM R WHERE E = 'a';INSERT INTO R VALUES ('a', 1, 'uno')")
                << false;
            fila("the last deleted, its rowid taken again")
                << QStringLiteral("b") << QStringLiteral("DELETE FROM R WHERE E = 'b';INSERT INTO R VALUES ('b', 1, 'dos')")
                << false;
            fila("replaced") << QStringLiteral("b") << QStringLiteral("INSERT OR REPLACE INTO R VALUES ('b', 1, 'dos')")
                              << false;
            fila("deleted, stored again past a conflict clause")
                << QStringLiteral("b")
                << QStringLiteral("DELETE FROM R WHERE E = 'b';INSERT OR IGNORE INTO R VALUES ('b', 1, 'dos')") << false;
        }
    }
    void aParentIsTheRowItsIdentityNames()
    {
        QFETCH(bool, antigua);
        QFETCH(QString, entidad);
        QFETCH(QString, despues);
        QFETCH(bool, guardado);
        Connection c;
        QVERIFY(c.open(m_path));
        Error e;
        QVERIFY(c.exec(QStringLiteral("CREATE TABLE R (E TEXT, N INTEGER, X TEXT, PRIMARY KEY (E, N))")));
        const QString filas = QStringLiteral("INSERT INTO R VALUES ('a', 1, 'uno'), ('b', 1, 'dos')");
        QVERIFY(antigua ? c.exec(filas) : prepareIdentities(c, {QStringLiteral("R")}, nullptr, &e));
        QVERIFY2(antigua ? prepareIdentities(c, {QStringLiteral("R")}, nullptr, &e) : c.exec(filas), qPrintable(e.text()));
        Parent leido{QStringLiteral("R"), Columns{{QStringLiteral("E"), QStringLiteral("N")}, {entidad, 1}}};
        bool hallado = false;
        QVERIFY2(readIdentity(c, leido.table, leido.key, leido.identity, hallado, &e), qPrintable(e.text()));
        QVERIFY(hallado);
        QVERIFY(antigua ? leido.identity.value == 0 : leido.identity.value > 0);
        for (const QString &sql : despues.split(u';', Qt::SkipEmptyParts))
            QVERIFY2(otro(sql), qPrintable(sql));
        QCOMPARE(parentStored(c, leido, &e), guardado);
        QCOMPARE(e.number, guardado ? 0 : int(ParentMissing));
        // By its key alone, any row stored under it would do.
        const bool conClave = c.scalar(QStringLiteral("SELECT count(*) FROM R WHERE E = ?"), {entidad}).toInt() == 1;
        QCOMPARE(parentStored(c, {leido.table, leido.key}), conClave);
    }

    // A database whose identities were never made (an old one its first start could not change)
    // reads as before: every row has identity 0, the list column too, and a parent read so is
    // stored while its row is. An attached database's identities are its own: the rows of the main
    // database never take the identities of an attached one's rows, nor the other way round.
    void identitiesAreThoseOfTheRowsOwnDatabase_data()
    {
        QTest::addColumn<bool>("principal"); // the main database has its identities
        QTest::addColumn<bool>("adjunta");   // the attached one has its own
        QTest::newRow("neither") << false << false;
        QTest::newRow("only the attached one") << false << true;
        QTest::newRow("only the main one") << true << false;
        QTest::newRow("both") << true << true;
    }
    void identitiesAreThoseOfTheRowsOwnDatabase()
    {
        QFETCH(bool, principal);
        QFETCH(bool, adjunta);
        const QString otra = m_dir.filePath(QStringLiteral("adjunta.sdb"));
        QFile::remove(otra);
        const QString tabla = QStringLiteral("CREATE TABLE R (E TEXT PRIMARY KEY, X TEXT);");
        QVERIFY(testfiles::makeDatabase(otra, tabla));
        Connection c;
        QVERIFY(c.open(m_path));
        QVERIFY(c.exec(tabla));
        Error e;
        QVERIFY(c.exec(QStringLiteral("INSERT INTO R VALUES ('viejo', 'principal')")));
        if (principal)
            QVERIFY2(prepareIdentities(c, {QStringLiteral("R")}, nullptr, &e), qPrintable(e.text()));
        QVERIFY(c.exec(QStringLiteral("INSERT INTO R VALUES ('nuevo', 'principal')")));
        {
            Connection o;
            QVERIFY(o.open(otra));
            // Rows of the same rowids as the main database's, added after the identities.
            if (adjunta)
                QVERIFY2(prepareIdentities(o, {QStringLiteral("R")}, nullptr, &e), qPrintable(e.text()));
            QVERIFY(o.exec(QStringLiteral("INSERT INTO R VALUES ('relleno', ''), ('viejo', 'adjunta'),"
                                          " ('nuevo', 'adjunta')")));
            QVERIFY(o.exec(QStringLiteral("DELETE FROM R WHERE E = 'relleno'")));
        }
        QVERIFY(c.attach(otra, QStringLiteral("a")));
        const auto identidad = [&](const QString &t, const QString &clave) {
            QVariantList fila;
            Identity i;
            bool hallada = false;
            const bool leida = readRowIdentity(c, t, {QStringLiteral("X")}, Columns{{QStringLiteral("E")}, {clave}},
                                               fila, i, hallada, &e);
            return leida && hallada ? i.value : Identity::kNone - 1;
        };
        const qint64 nuevaPrincipal = identidad(QStringLiteral("R"), QStringLiteral("nuevo"));
        const qint64 nuevaAdjunta = identidad(QStringLiteral("a.R"), QStringLiteral("nuevo"));
        QCOMPARE(identidad(QStringLiteral("R"), QStringLiteral("viejo")), qint64(0));
        QCOMPARE(identidad(QStringLiteral("a.R"), QStringLiteral("viejo")), adjunta ? qint64(2) : qint64(0));
        QCOMPARE(nuevaPrincipal, principal ? qint64(1) : qint64(0));
        QCOMPARE(nuevaAdjunta, adjunta ? qint64(3) : qint64(0));
        // The list column gives each row the identity its own read gives.
        for (const QString &t : {QStringLiteral("R"), QStringLiteral("a.R")}) {
            RowTable lista;
            QVERIFY2(readTable(c, QStringLiteral("SELECT E, %1 FROM %2 ORDER BY E").arg(identityColumn(t), t), {},
                               lista, &e),
                     qPrintable(e.text()));
            QCOMPARE(lista.rowCount(), 2);
            QCOMPARE(lista.value(0, 1).toLongLong(), identidad(t, QStringLiteral("nuevo")));
            QCOMPARE(lista.value(1, 1).toLongLong(), identidad(t, QStringLiteral("viejo")));
        }
        // A parent read with its identity is stored while its row stays, deleted when it goes.
        const Parent viejo{QStringLiteral("R"), Columns{{QStringLiteral("E")}, {QStringLiteral("viejo")}}, Identity{0}};
        QVERIFY(parentStored(c, viejo, &e));
        QVERIFY(otro(QStringLiteral("DELETE FROM R WHERE E = 'viejo'")));
        QVERIFY(!parentStored(c, viejo, &e));
        QCOMPARE(e.number, int(ParentMissing));
    }

    // The keyed row writer keeps a row's identity wherever it only changes the row; a row added
    // takes a new one, never one a deleted row had; a key with no row has none.
    void theKeyedWritersGiveAndKeepIdentities()
    {
        Connection c;
        QVERIFY(c.open(m_path));
        Error e;
        QVERIFY(prepareIdentities(c, {QStringLiteral("P")}, nullptr, &e));
        const Columns clave{{QStringLiteral("E"), QStringLiteral("N")}, {QStringLiteral("c"), 1}};
        const auto identidad = [&] {
            Identity i;
            bool hallada = false;
            return readIdentity(c, QStringLiteral("P"), clave, i, hallada, &e) && hallada ? i.value : Identity::kNone;
        };
        QVERIFY(writeRow(c, QStringLiteral("P"), clave, clave, WriteMode::UpdateOrInsert, nullptr, &e));
        const qint64 primera = identidad();
        QVERIFY(primera > 0);
        QVERIFY(writeRow(c, QStringLiteral("P"), clave, clave, WriteMode::UpdateOrInsert, nullptr, &e));
        QVERIFY(writeRow(c, QStringLiteral("P"), clave, clave, WriteMode::Update, nullptr, &e));
        QCOMPARE(identidad(), primera);
        QVERIFY(deleteRows(c, QStringLiteral("P"), clave, nullptr, &e));
        QCOMPARE(identidad(), Identity::kNone);
        qint32 n = 0;
        QVERIFY(insertNumbered(c, QStringLiteral("P"), clave, QStringLiteral("N"),
                               Columns{{QStringLiteral("E")}, {QStringLiteral("c")}}, n, &e));
        QCOMPARE(n, 1);
        const qint64 segunda = identidad();
        QVERIFY(segunda > primera);
        QVERIFY(deleteRows(c, QStringLiteral("P"), clave, nullptr, &e));
        QVERIFY(writeRow(c, QStringLiteral("P"), clave, {}, WriteMode::Insert, nullptr, &e));
        QVERIFY(identidad() > segunda);
        // Made again, nothing is made twice.
        QStringList hecho;
        QVERIFY(prepareIdentities(c, {QStringLiteral("P")}, &hecho, &e));
        QVERIFY(hecho.isEmpty());
    }
};

QX_TEST(ParentsTest)

#include "tst_parents.moc"
