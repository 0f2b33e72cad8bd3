/*
 * Builds small SQLite databases in a temporary directory, breaks them in known ways, and compares
 * what each route through the db layer reports with the expected number and text. Every test
 * starts from a freshly made file, sets the message language where it checks a message, and then
 * works through a Connection, a Recordset, forEachRow or readTable. The language and the shared
 * connections outlive a single test, so cleanup resets both. The last test breaks nothing and
 * checks that unusual characters survive the round trip.
 */
#include "platform/base/Textos.h"
#include "platform/db/Connection.h"
#include "platform/db/KeyedRows.h"
#include "platform/db/Recordset.h"
#include "platform/db/RowTable.h"
#include "platform/db/SharedConnections.h"
#include "platform/db/tests/TestFiles.h"
#include "platform/testsupport/FicherosAveriados.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <sqlite3.h>
#include "platform/testsupport/TestMain.h"

using namespace db;

// A failure on a database file the user can act on reaches every caller as the suite's sentence
// in the user's language, naming the file, with the engine's words after it; the number stays.
class FileErrorsTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    // The old file is removed first because data rows reuse the same name in one directory. The
    // two rows, with keys 1 and 2, are relied on later: discoLleno counts them, and other inserts
    // use keys from 3 up.
    QString nueva(const QString &nombre)
    {
        const QString path = m_dir.filePath(nombre);
        QFile::remove(path);
        testfiles::makeDatabase(path, QStringLiteral("CREATE TABLE T (K INTEGER PRIMARY KEY, V TEXT);"
                                                     "INSERT INTO T VALUES (1, 'uno'), (2, 'dos');"));
        return path;
    }

    // The letter must agree with the language set through Fijar_Idioma: "C" goes with 1 and "E"
    // with 2. A mismatch would compare sentences in different languages.
    static QString frase(int n, const QString &letra, const QString &path)
    {
        return qxtest::Frase_De_Fichero(n, letra, path);
    }

private slots:
    // Qt Test calls this after each data row, even one that failed, so a row that set language 2
    // does not leak it into the next.
    void cleanup()
    {
        Textos::Fijar_Idioma(1);
        closeAllShared();
    }

    void idiomas_data()
    {
        QTest::addColumn<QString>("letra");
        QTest::newRow("Spanish") << "C";
        QTest::newRow("Basque") << "E";
    }

    // A write on a full disk: "13 - No queda espacio ... fichero <path>. (database or disk is full)".
    void discoLleno_data() { idiomas_data(); }
    void discoLleno()
    {
        QFETCH(QString, letra);
        Textos::Fijar_Idioma(letra == u"C" ? 1 : 2);
        const QString path = nueva(QStringLiteral("lleno.sdb"));
        qxtest::BaseEnDiscoLleno disco(path);
        QVERIFY(disco.ok());
        Connection c;
        QVERIFY(c.open(path));
        Error e;
        bool hecho;
        {
            // The block bounds the life of this object: the insert runs inside it, and the checks
            // and the final count run after it is destroyed.
            qxtest::DiscoLleno::Lleno lleno(disco.disco());
            // 20000 characters do not fit in one 4096-byte page, so the insert needs new pages and
            // cannot succeed by filling free space in an existing one.
            hecho = c.exec(QStringLiteral("INSERT INTO T (V) VALUES (?)"), {QString(20000, u'x')}, &e);
        }
        QVERIFY(!hecho);
        QVERIFY2(e.description.startsWith(frase(10, letra, path) + QStringLiteral(" (")), qPrintable(e.text()));
        // The full text, with number 13 and the engine's words, is compared only in this case;
        // otherwise the check above settles for the sentence and an opening parenthesis.
        if (disco.disco().soloLaCarpeta())
            QCOMPARE(e.text(), QStringLiteral("13 - ") + frase(10, letra, path) + QStringLiteral(" (database or disk is full)"));
        // The failed insert must leave nothing behind, so only the two original rows are counted.
        QCOMPARE(c.scalar(QStringLiteral("SELECT count(*) FROM T")).toInt(), 2);
    }

    // Each failure of the file, at the step where the user meets it.
    void fallosDelFichero_data()
    {
        QTest::addColumn<QString>("letra");
        QTest::addColumn<QString>("averia");
        QTest::addColumn<int>("numero");
        QTest::addColumn<int>("texto");
        QTest::addColumn<QString>("motor"); // the engine's words after the sentence; "" for none
        for (const char *letra : {"C", "E"}) {
            const QString l = QString::fromLatin1(letra);
            QTest::addRow("%s read-only", letra) << l << "soloLectura" << 8 << 11 << "attempt to write a readonly database";
            QTest::addRow("%s damaged", letra) << l << "danada" << 11 << 12 << "database disk image is malformed";
            QTest::addRow("%s not a database", letra) << l << "texto" << 26 << 13 << "file is not a database";
            // SQLite itself accepts a zero-length file as a new, empty database, so this refusal
            // carries number 26 but no engine words.
            QTest::addRow("%s empty file", letra) << l << "vacio" << 26 << 13 << "";
            QTest::addRow("%s missing", letra) << l << "falta" << int(FileNotFound) << 15 << "";
            QTest::addRow("%s table dropped", letra) << l << "sinTabla" << 1 << 12 << "no such table: T";
        }
    }
    void fallosDelFichero()
    {
        QFETCH(QString, letra);
        QFETCH(QString, averia);
        QFETCH(int, numero);
        QFETCH(int, texto);
        QFETCH(QString, motor);
        Textos::Fijar_Idioma(letra == u"C" ? 1 : 2);
        const QString path = nueva(QStringLiteral("averiada.sdb"));
        // Declared outside the branch so that it lives until the test ends and covers both the own
        // and the shared connection.
        std::unique_ptr<qxtest::SoloLectura> soloLectura;
        if (averia == u"soloLectura") {
            soloLectura = std::make_unique<qxtest::SoloLectura>(path);
            if (!soloLectura->ok())
                QSKIP("no way to make a file read-only here");
        } else if (averia == u"danada") {
            QVERIFY(qxtest::Danar_Base(path));
        } else if (averia == u"texto") {
            QVERIFY(testfiles::write(path, "[Parametros]\nUBICA=\\Bases\\\n"));
        } else if (averia == u"vacio") {
            QVERIFY(testfiles::write(path, {}));
        } else if (averia == u"sinTabla") {
            Connection d;
            QVERIFY(d.open(path));
            QVERIFY(d.exec(QStringLiteral("DROP TABLE T")));
        } else {
            QFile::remove(path);
        }
        // For "C damaged" this gives "11 - ", sentence 12 in Spanish, then " (database disk image
        // is malformed)". An empty motor leaves out the parentheses too.
        const QString esperado = QString::number(numero) + QStringLiteral(" - ") + frase(texto, letra, path)
                                 + (motor.isEmpty() ? QString() : QStringLiteral(" (") + motor + u')');
        // Through a connection of its own, the program's shared one, and a file attached to another.
        Error e;
        Connection c;
        // The failure may come from the open or from the statement, depending on the fault. The
        // statement is skipped after a failed open, so e keeps the first error.
        if (c.open(path, &e))
            c.exec(QStringLiteral("UPDATE T SET V = 'otro'"), {}, &e);
        QCOMPARE(e.text(), esperado);
        Connection compartida;
        // Cleared so that the error of the previous route cannot satisfy the next comparison.
        e = {};
        if (compartida.openShared(path, &e))
            writeRow(compartida, QStringLiteral("T"), {{QStringLiteral("K"), QStringLiteral("V")}, {3, QStringLiteral("tres")}},
                     {}, WriteMode::Insert, nullptr, &e);
        QCOMPARE(e.text(), esperado);
        if (averia != u"soloLectura" && averia != u"sinTabla") { // attaching only reads the file's header
            Connection otra;
            QVERIFY(otra.open(nueva(QStringLiteral("otra.sdb"))));
            e = {};
            QVERIFY(!otra.attach(path, QStringLiteral("averiada"), &e));
            // The local name hides the method, hence this->. Only the number and the sentence are
            // compared here, not the engine's words.
            const QString frase = QString::number(numero) + QStringLiteral(" - ") + this->frase(texto, letra, path);
            QVERIFY2(e.text().startsWith(frase), qPrintable(e.text()));
        }
    }

    // A damaged page met half-way through a table's rows: the read fails, told as the file's,
    // and no part of the rows is taken for all of them.
    void paginaDanadaAMitadDeLectura()
    {
        Textos::Fijar_Idioma(2);
        const QString path = m_dir.filePath(QStringLiteral("mitad.sdb"));
        QFile::remove(path);
        QString filas;
        // 400 rows of 300 characters come to about 120000 bytes, some 30 pages of 4096, which
        // leaves room for a damaged page with good rows before it.
        for (int i = 1; i <= 400; ++i)
            filas += QStringLiteral("INSERT INTO T VALUES (%1, '%2');").arg(i).arg(QString(300, QChar(u'a' + i % 26)));
        testfiles::makeDatabase(path, QStringLiteral("CREATE TABLE T (K INTEGER PRIMARY KEY, V TEXT);") + filas);
        // A leaf page in the middle of the table, overwritten.
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.size() > 20 * 4096);
        // Offset 61440 is the start of the sixteenth page. The first page, with the header and the
        // schema, stays whole, so the open below still succeeds.
        QVERIFY(f.seek(15 * 4096));
        QVERIFY(f.write(QByteArray(4096, '\x7f')) == 4096);
        f.close();
        const QString esperado = frase(12, QStringLiteral("E"), path);

        Connection c;
        QVERIFY(c.open(path));
        Recordset rs;
        Error e;
        QVERIFY(!rs.open(c, QStringLiteral("SELECT K, V FROM T ORDER BY K"), {}, &e));
        QVERIFY2(e.description.startsWith(esperado), qPrintable(e.text()));
        // The low byte holds the primary result; an extended code such as 267 (11 + 256) still
        // reduces to 11.
        QCOMPARE(e.number & 0xff, SQLITE_CORRUPT);
        e = {};
        int vistas = 0;
        // The callback always returns true, so it never stops the walk itself and the false result
        // comes from the read.
        QVERIFY(!forEachRow(c, QStringLiteral("SELECT K, V FROM T ORDER BY K"), {},
                            [&](const QVector<QVariant> &) { return ++vistas > 0; }, &e));
        // Rows were handed over before the failure, so a caller must check the result and not just
        // count what it received.
        QVERIFY(vistas > 0);
        QVERIFY2(e.description.startsWith(esperado), qPrintable(e.text()));
        RowTable t;
        e = {};
        QVERIFY(!readTable(c, QStringLiteral("SELECT K, V FROM T ORDER BY K"), {}, t, &e));
        QVERIFY2(e.description.startsWith(esperado), qPrintable(e.text()));
    }

    // Text comes back exactly as stored: a byte-order mark at its start and the noncharacters stay.
    void textoTalComoEsta()
    {
        const QString path = nueva(QStringLiteral("texto.sdb"));
        Connection c;
        QVERIFY(c.open(path));
        // The codes are U+FEFF, U+FFFE, U+FFFF, U+1FFFE and U+FDD0. Keys from 10 keep these rows
        // apart from the two that nueva inserts.
        QVERIFY(c.exec(QStringLiteral("INSERT INTO T VALUES (10, char(65279) || '05/03/2004'), (11, 'a' || char(65534) || char(65535)),"
                                      " (12, char(131070) || char(64976))")));
        // U+1FFFE needs two UTF-16 units and does not fit in one QChar, so the third string is
        // built from UCS-4.
        const QStringList esperados{QString(QChar(0xFEFF)) + QStringLiteral("05/03/2004"),
                                    QStringLiteral("a") + QChar(0xFFFE) + QChar(0xFFFF),
                                    QString::fromUcs4(U"\U0001FFFE\uFDD0")};
        QStringList vistos;
        QVERIFY(forEachRow(c, QStringLiteral("SELECT V FROM T WHERE K >= 10 ORDER BY K"), {},
                           [&](const QVector<QVariant> &fila) {
                               vistos << fila.at(0).toString();
                               return true;
                           }));
        QCOMPARE(vistos, esperados);
        RowTable t;
        QVERIFY(readTable(c, QStringLiteral("SELECT V FROM T WHERE K >= 10 ORDER BY K"), {}, t));
        // Checked before the loop, which reads rows 0 to 2 by index.
        QCOMPARE(t.rowCount(), 3);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(t.value(i, 0).toString(), esperados.at(i));
    }
};

QX_TEST(FileErrorsTest)
#include "tst_fileerrors.moc"
