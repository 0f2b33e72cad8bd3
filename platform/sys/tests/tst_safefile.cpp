/*
 * Checks that a file written through SafeFile or writeWholeFile ends up complete, or that the
 * earlier one stays, with no temporary file left beside it. The helpers read, write and list
 * through plain QFile and QDir, so the results do not depend on the class being tested. Tests of a
 * full disk keep a Lleno object alive around the writes that must fail. Tests that change the
 * language set it back to 1 before comparing texts.
 */
#include "platform/base/Textos.h"
#include "platform/sys/SafeFile.h"
#include "platform/testsupport/DiscoLleno.h"
#include "platform/testsupport/TestMain.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <cstring>

namespace {

// A file that cannot be opened reads as empty, so a comparison with some content also proves that
// the file is there.
QByteArray leer(const QString &ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool escribir(const QString &ruta, const QByteArray &bytes)
{
    QFile f(ruta);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QStringList ficheros(const QString &carpeta)
{
    // Hidden is needed because the temporary names start with a dot; without it a leftover would
    // go unseen.
    return QDir(carpeta).entryList(QDir::Files | QDir::Hidden);
}

} // namespace

class TstSafeFile : public QObject {
    Q_OBJECT
private slots:
    void escribeEntero()
    {
        QTemporaryDir d;
        const QString ruta = d.filePath(QStringLiteral("a.txt"));
        QString error;
        QVERIFY(writeWholeFile(ruta, "contenido", &error));
        QCOMPARE(leer(ruta), QByteArray("contenido"));
        // The target must be alone in the folder: a temporary file not renamed or removed would
        // show as a second name.
        QCOMPARE(ficheros(d.path()), QStringList{QStringLiteral("a.txt")});
    }

    // An archive writer writes a header, the data, and goes back to complete the header.
    void vuelveAtras()
    {
        QTemporaryDir d;
        SafeFile f(d.filePath(QStringLiteral("z")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write("xxxxDATOS"), qint64(9));
        QVERIFY(f.seek(0));
        QCOMPARE(f.write("CABE"), qint64(4));
        QVERIFY(f.seek(9));
        QCOMPARE(f.write("!"), qint64(1));
        // The size is the furthest byte reached, not the sum of the writes: 9 bytes, then 4 over
        // the first ones, then 1 at position 9 give 10, not 14.
        QCOMPARE(f.size(), qint64(10));
        QVERIFY(f.commit());
        QCOMPARE(leer(d.filePath(QStringLiteral("z"))), QByteArray("CABEDATOS!"));
    }

    void cancelarDejaElDestino()
    {
        QTemporaryDir d;
        const QString ruta = d.filePath(QStringLiteral("a.txt"));
        QVERIFY(escribir(ruta, "antes"));
        {
            SafeFile f(ruta);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("después");
        } // never committed
        // Leaving the block runs the destructor, which cancels, so the old content must still be
        // there.
        QCOMPARE(leer(ruta), QByteArray("antes"));
        QCOMPARE(ficheros(d.path()), QStringList{QStringLiteral("a.txt")});
    }

    // With 4 KB left, a file of 64 KB cannot be written: the helper says so and leaves the old
    // file, where a buffered save answered success over a file cut short.
    void discoLlenoFalla()
    {
        qxtest::DiscoLleno disco(4096);
        QVERIFY(disco.ok());
        qInfo("disco lleno por %s", qPrintable(disco.forma()));
        const QString ruta = disco.dir() + QStringLiteral("/paquete.zip");
        QVERIFY(escribir(ruta, "antes"));
        const QByteArray grande(64 * 1024, 'x');
        QString error;
        {
            // Lleno lives just for the failing write; the old file is written before it and the
            // results are read after it.
            qxtest::DiscoLleno::Lleno lleno(disco);
            QVERIFY(!writeWholeFile(ruta, grande, &error));
        }
        QVERIFY2(error.contains(QStringLiteral("paquete.zip")), qPrintable(error));
        QCOMPARE(leer(ruta), QByteArray("antes"));
        QCOMPARE(ficheros(disco.dir()), QStringList{QStringLiteral("paquete.zip")});
    }

    // Small writes each fit a buffer; the failure shows when they reach the disk.
    void discoLlenoEnEscriturasPequenas()
    {
        qxtest::DiscoLleno disco(4096);
        const QString ruta = disco.dir() + QStringLiteral("/log.txt");
        qxtest::DiscoLleno::Lleno lleno(disco);
        SafeFile f(ruta);
        QVERIFY(f.open(QIODevice::WriteOnly));
        bool escrito = true;
        // 200 writes of 100 bytes make 20000, well over the 4096 left, so the space runs out
        // before the loop would end. It stops at the first write not taken whole.
        for (int i = 0; i < 200 && escrito; ++i)
            escrito = f.write(QByteArray(100, 'l')) == 100;
        // The failure may show in a write or as late as commit(); either is accepted, but success
        // in both is not.
        QVERIFY(!escrito || !f.commit());
        QVERIFY(f.failed());
        // This is the first commit when a write had failed and the second otherwise; it must be
        // refused in both cases.
        QVERIFY(!f.commit());
        QVERIFY(!QFile::exists(ruta));
    }

    void restosReconocidos_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<bool>("resto");
        QTest::newRow("temporal") << ".QXQX20040101.zip.part-a1B2c3" << true;
        QTest::newRow("paquete") << "QXQX20040101.zip" << false;
        // Five characters follow the last dash here, against six in the row that is recognised.
        QTest::newRow("otro sufijo") << ".QXQX.zip.part-12345" << false;
        QTest::newRow("sin punto inicial") << "QXQX.zip.part-a1B2c3" << false;
    }
    void restosReconocidos()
    {
        QFETCH(QString, nombre);
        QFETCH(bool, resto);
        QCOMPARE(SafeFile::isLeftover(nombre), resto);
    }

    void carpetaQueNoExiste()
    {
        QTemporaryDir d;
        QString error;
        // Neither folder of the path exists, and the write must fail with a text rather than
        // create them.
        QVERIFY(!writeWholeFile(d.filePath(QStringLiteral("no/hay/a.txt")), "x", &error));
        QVERIFY(!error.isEmpty());
    }

    // A full disk is told as one sentence in the user's language naming the file, the system's
    // reason after it.
    void discoLlenoUnaFrase_data()
    {
        QTest::addColumn<int>("idioma");
        QTest::newRow("Spanish") << 1;
        QTest::newRow("Basque") << 2;
    }
    void discoLlenoUnaFrase()
    {
        QFETCH(int, idioma);
        qxtest::DiscoLleno disco(4096);
        QVERIFY(disco.ok());
        const QString ruta = disco.dir() + QStringLiteral("/QXQX.LOG");
        Textos::Fijar_Idioma(idioma);
        QString error;
        {
            qxtest::DiscoLleno::Lleno lleno(disco);
            QVERIFY(!writeWholeFile(ruta, QByteArray(64 * 1024, 'x'), &error));
        }
        // Set back before the comparison, because a failed QCOMPARE returns at once and would
        // leave the later tests in the other language.
        Textos::Fijar_Idioma(1);
        // The system's reason depends on how the helper limits the space: ENOSPC when
        // soloLaCarpeta() is true, otherwise EFBIG, the error for a file over its size limit.
        const QString motivo = QString::fromLocal8Bit(std::strerror(disco.soloLaCarpeta() ? ENOSPC : EFBIG));
        // The language is already 1 again, so the expected text is asked for by letter: C for
        // language 1, E for 2.
        QCOMPARE(error, Textos::Texto_Comun(10, idioma == 1 ? QStringLiteral("C") : QStringLiteral("E")).arg(ruta)
                            + QStringLiteral(" (") + motivo + u')');
    }

    // An open for anything but one whole write (reading, appending, a second open) is refused
    // in the user's language naming the file, and the target is not touched.
    void aperturaNoValidaNombraElFichero_data()
    {
        QTest::addColumn<int>("idioma");
        QTest::addColumn<int>("modo");
        QTest::addColumn<bool>("segunda");
        // Two languages by three kinds of refused open give six rows; the language goes into the
        // row's name to keep the names distinct.
        for (int idioma : {1, 2}) {
            const char *l = idioma == 1 ? "Spanish" : "Basque";
            QTest::addRow("%s read", l) << idioma << int(QIODevice::ReadOnly) << false;
            QTest::addRow("%s append", l) << idioma << int(QIODevice::WriteOnly | QIODevice::Append) << false;
            QTest::addRow("%s opened twice", l) << idioma << int(QIODevice::WriteOnly) << true;
        }
    }
    void aperturaNoValidaNombraElFichero()
    {
        QFETCH(int, idioma);
        QFETCH(int, modo);
        QFETCH(bool, segunda);
        QTemporaryDir d;
        const QString ruta = d.filePath(QStringLiteral("QXQX.LOG"));
        QVERIFY(escribir(ruta, "antes"));
        SafeFile f(ruta);
        // In the "opened twice" rows this first open must succeed; the one refused is the second,
        // below, made with the same valid mode.
        if (segunda)
            QVERIFY(f.open(QIODevice::WriteOnly));
        Textos::Fijar_Idioma(idioma);
        const bool abierto = f.open(QIODevice::OpenMode(modo));
        Textos::Fijar_Idioma(1);
        QVERIFY(!abierto);
        const QString letra = idioma == 1 ? QStringLiteral("C") : QStringLiteral("E");
        QCOMPARE(f.errorString(), Textos::Texto_Comun(131, letra).arg(QDir::toNativeSeparators(ruta)));
        QVERIFY(f.errorString().contains(ruta));
        // In those rows the first open is still in force, so its temporary file is dropped before
        // the target is read.
        f.cancel();
        QCOMPARE(leer(ruta), QByteArray("antes"));
    }
};

QX_TEST(TstSafeFile)

#include "tst_safefile.moc"
