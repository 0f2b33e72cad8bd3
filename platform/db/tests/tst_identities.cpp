#include "platform/base/Textos.h"
#include "platform/db/HandleFunctions.h"
#include "platform/db/RowIdentity.h"
#include "platform/db/RowTable.h"
#include "platform/db/SharedConnections.h"
#include "platform/db/TextCollation.h"
#include "platform/db/tests/TestFiles.h"
#include "platform/testsupport/FicherosAveriados.h"

#include <QFile>
#include <optional>
#include <QTemporaryDir>
#include <QTest>
#include <sqlite3.h>
#include "platform/testsupport/TestMain.h"

using namespace db;

// The text comparison and the identity function every connection has: a connection that cannot be
// given them is not opened, and a lookup of identities that cannot be read fails the read that
// calls it.
class IdentitiesTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_path;

    // A row of R with its identity, read as a list reads it.
    static QString lista() { return QStringLiteral("SELECT E, %1 FROM R ORDER BY E").arg(identityColumn(QStringLiteral("R"))); }

    // Overwrites the pages of the identities table and of its key's index, as a disk fault would:
    // the record table and the table of tables stay readable.
    bool danarIdentidades()
    {
        QVariantList raices;
        qint64 pagina = 0;
        {
            Connection c;
            if (!c.open(m_path))
                return false;
            RowTable t;
            if (!readTable(c, QStringLiteral("SELECT rootpage FROM sqlite_master WHERE tbl_name = ?"),
                           {kIdentitiesTable.toString()}, t))
                return false;
            for (int r = 0; r < t.rowCount(); ++r)
                raices << t.value(r, 0);
            pagina = c.scalar(QStringLiteral("PRAGMA page_size")).toLongLong();
        }
        QByteArray bytes = testfiles::read(m_path);
        if (raices.size() != 2 || pagina <= 0)
            return false;
        for (const QVariant &raiz : std::as_const(raices)) {
            const qint64 desde = (raiz.toLongLong() - 1) * pagina;
            if (desde <= 0 || desde + pagina > bytes.size())
                return false;
            bytes.replace(desde, pagina, QByteArray(pagina, '\x5a'));
        }
        return testfiles::write(m_path, bytes);
    }

private slots:
    void init()
    {
        closeAllShared();
        m_path = m_dir.filePath(QStringLiteral("identidades.sdb"));
        QFile::remove(m_path);
        QVERIFY(testfiles::makeDatabase(m_path, QStringLiteral("CREATE TABLE R (E TEXT PRIMARY KEY, X TEXT);")));
        Connection c;
        QVERIFY(c.open(m_path));
        QVERIFY(prepareIdentities(c, {QStringLiteral("R")}, nullptr));
        QVERIFY(c.exec(QStringLiteral("INSERT INTO R VALUES ('a', 'uno'), ('b', 'dos')")));
    }

    void cleanup()
    {
        closeAllShared();
    }

    // Whichever way a connection is opened (its own, the program's shared one, a user action's),
    // an engine that refuses it the text comparison or the identity function refuses the open,
    // saying why in the user's language and naming the file, and keeps nothing open; once the
    // engine gives them, the same file opens, its text compares the suite's way and its lists read
    // their identities.
    void anOpenWithoutTheHandleFunctionsFails_data()
    {
        QTest::addColumn<int>("funcion");
        QTest::addColumn<QString>("como");
        QTest::addColumn<QString>("porQue"); // after the sentence of text 14, in Spanish
        for (const char *como : {"own", "shared", "user action"}) {
            QTest::addRow("text comparison, %s", como)
                << int(HandleFunction::TextComparison) << QString::fromLatin1(como)
                << QStringLiteral(" (no se ha podido añadir la comparación de textos a la conexión: no queda memoria libre)");
            QTest::addRow("identity function, %s", como)
                << int(HandleFunction::Identity) << QString::fromLatin1(como)
                << QStringLiteral(" (no se ha podido añadir la función qx_identidad a la conexión: no queda memoria libre)");
        }
    }
    void anOpenWithoutTheHandleFunctionsFails()
    {
        QFETCH(int, funcion);
        QFETCH(QString, como);
        QFETCH(QString, porQue);
        const auto abre = [&](Connection &c, std::optional<UserAction> &accion, Error &e) {
            if (como == u"own")
                return c.open(m_path, &e);
            if (como == u"shared")
                return c.openShared(m_path, &e);
            accion.emplace(m_path, &e);
            return accion->active();
        };
        {
            const HandleFunctionRefusedForTests rechazo(HandleFunction(funcion), SQLITE_NOMEM);
            Connection c;
            std::optional<UserAction> accion;
            Error e;
            QVERIFY(!abre(c, accion, e));
            QVERIFY(!c.isOpen());
            QCOMPARE(e.number, int(CannotOpen));
            QCOMPARE(e.description, qxtest::Frase_De_Fichero(14, QStringLiteral("C"), m_path) + porQue);
        }
        Connection c;
        std::optional<UserAction> accion;
        Error e;
        QVERIFY2(abre(c, accion, e), qPrintable(e.text()));
        Connection &abierta = accion ? accion->connection() : c;
        QCOMPARE(abierta.scalar(QStringLiteral("SELECT E FROM R WHERE X LIKE ?"), {QStringLiteral("ÚNO")}),
                 QVariant(QStringLiteral("a")));
        RowTable t;
        QVERIFY2(readTable(abierta, lista(), {}, t, &e), qPrintable(e.text()));
        QCOMPARE(t.rowCount(), 2);
        QVERIFY(t.value(0, 1).toLongLong() > 0);
    }

    // The engine's refusal to give a function to a handle, in either language: what could not be
    // given and the engine's reason, never the engine's own English words; a result no reason is
    // written for by its number.
    void aRefusalIsToldInTheUsersLanguage_data()
    {
        QTest::addColumn<int>("funcion");
        QTest::addColumn<int>("rc");
        QTest::addColumn<QString>("castellano");
        QTest::addColumn<QString>("euskera");
        const int texto = int(HandleFunction::TextComparison), identidad = int(HandleFunction::Identity);
        QTest::newRow("out of memory") << identidad << SQLITE_NOMEM
                                       << "no se ha podido añadir la función qx_identidad a la conexión: no queda memoria libre"
                                       << "ezin izan zaio konexioari qx_identidad funtzioa gehitu: ez dago memoria librerik";
        QTest::newRow("statements running") << texto << SQLITE_BUSY
                                            << "no se ha podido añadir la comparación de textos a la conexión: la conexión está ocupada con otra consulta"
                                            << "ezin izan zaio konexioari testuen konparazioa gehitu: konexioa beste kontsulta batekin lanpetuta dago";
        QTest::newRow("no handle") << texto << SQLITE_MISUSE
                                   << "no se ha podido añadir la comparación de textos a la conexión: la conexión no es válida"
                                   << "ezin izan zaio konexioari testuen konparazioa gehitu: konexioa ez da baliozkoa";
        QTest::newRow("another result") << identidad << SQLITE_ERROR
                                        << "no se ha podido añadir la función qx_identidad a la conexión: el motor de la base de datos ha devuelto el error 1"
                                        << "ezin izan zaio konexioari qx_identidad funtzioa gehitu: datu-basearen motorrak 1 errorea itzuli du";
    }
    void aRefusalIsToldInTheUsersLanguage()
    {
        QFETCH(int, funcion);
        QFETCH(int, rc);
        QFETCH(QString, castellano);
        QFETCH(QString, euskera);
        for (int idioma : {1, 2}) {
            Textos::Fijar_Idioma(idioma);
            const Error e = handleFunctionRefused(HandleFunction(funcion), rc);
            Textos::Fijar_Idioma(1);
            QCOMPARE(e.number, rc);
            QCOMPARE(e.description, idioma == 1 ? castellano : euskera);
        }
        // A handle the engine does not have is refused so by the registration itself.
        Error e;
        QVERIFY(!(HandleFunction(funcion) == HandleFunction::TextComparison ? registerTextFunctions(nullptr, &e)
                                                                            : registerIdentityFunction(nullptr, &e)));
        QCOMPARE(e.number, int(SQLITE_MISUSE));
    }

    // A lookup of identities that cannot be read fails the statement that asked for it, with the
    // engine's failure: a list's read, and a row's identity read by its key. Never an identity 0,
    // which would take the row for one stored before its table had identities.
    void aLookupThatCannotBeReadFailsTheRead_data()
    {
        QTest::addColumn<QString>("averia");
        QTest::addColumn<int>("numero"); // the engine's primary result
        QTest::newRow("identities damaged") << QStringLiteral("damaged") << SQLITE_CORRUPT;
        QTest::newRow("identities table of another shape") << QStringLiteral("shape") << SQLITE_ERROR;
        QTest::newRow("database not attached") << QStringLiteral("detached") << SQLITE_ERROR;
    }
    void aLookupThatCannotBeReadFailsTheRead()
    {
        QFETCH(QString, averia);
        QFETCH(int, numero);
        QString sql = lista();
        if (averia == u"damaged") {
            QVERIFY(danarIdentidades());
        } else if (averia == u"shape") {
            Connection c;
            QVERIFY(c.open(m_path));
            QVERIFY(c.exec(QStringLiteral("DROP TABLE %1").arg(kIdentitiesTable)));
            QVERIFY(c.exec(QStringLiteral("CREATE TABLE %1 (TABLA TEXT, FILA INTEGER)").arg(kIdentitiesTable)));
        } else {
            // The call of a database attached once and detached since.
            const QString otra = m_dir.filePath(QStringLiteral("otra.sdb"));
            QFile::remove(otra);
            QVERIFY(testfiles::makeDatabase(otra, QStringLiteral("CREATE TABLE R (E TEXT PRIMARY KEY);")));
            Connection c;
            QVERIFY(c.open(m_path));
            QVERIFY(c.attach(otra, QStringLiteral("a")));
            sql = QStringLiteral("SELECT E, qx_identidad('a', 'R', R.rowid) FROM R ORDER BY E");
            RowTable t;
            QVERIFY(readTable(c, sql, {}, t));
            QVERIFY(c.detach(QStringLiteral("a")));
        }
        Connection c;
        QVERIFY(c.open(m_path));
        // The record table itself reads.
        RowTable t;
        QVERIFY(readTable(c, QStringLiteral("SELECT E, X FROM R ORDER BY E"), {}, t));
        QCOMPARE(t.rowCount(), 2);
        Error e;
        QVERIFY(!readTable(c, sql, {}, t, &e));
        QCOMPARE(e.number & 0xff, numero);
        QVERIFY(!e.description.isEmpty());
        QCOMPARE(t.rowCount(), 0);
        if (averia == u"detached")
            return; // no key of a record table names a database not attached
        Identity i;
        bool hallada = false;
        e = {};
        QVERIFY(!readIdentity(c, QStringLiteral("R"), Columns{{QStringLiteral("E")}, {QStringLiteral("a")}}, i, hallada, &e));
        QCOMPARE(e.number & 0xff, numero);
    }
};

QX_TEST(IdentitiesTest)

#include "tst_identities.moc"
