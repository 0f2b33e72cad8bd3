/*
 * Runs two helper test programs as child processes and checks how they end, since a failure
 * provoked in this process would count against this program itself. The data rows give what to ask
 * of the child and the exit code expected, and for text lookups the message too. Each test
 * function then starts the child, waits for it and compares.
 */
#include "platform/testsupport/TestMain.h"

#include <QProcess>
#include <QTest>

// The exit code of a test program under the shared runner.
class TstTestMain : public QObject {
    Q_OBJECT
private slots:
    void codigoDeSalida_data()
    {
        QTest::addColumn<int>("fallos");
        QTest::addColumn<int>("codigo");
        QTest::newRow("ninguno") << 0 << 0;
        QTest::newRow("uno") << 1 << 1;
        // On Unix a parent sees only the low eight bits of an exit code, so 256 returned as it is
        // would arrive as 0, a success.
        QTest::newRow("256, que una cuenta de fallos daría por 0") << 256 << 1;
    }
    void codigoDeSalida()
    {
        QFETCH(int, fallos);
        QFETCH(int, codigo);
        QProcess p;
        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        // The child makes this many failing rows besides one that passes, so 0 still runs a row.
        // The variable goes into a copy of the environment, leaving this process's own unchanged.
        entorno.insert(QStringLiteral("QX_FALLOS"), QString::number(fallos));
        p.setProcessEnvironment(entorno);
        p.start(QStringLiteral(QX_FALLOS_PRUEBA), {QStringLiteral("-silent")});
        QVERIFY(p.waitForFinished(60000));
        // An exit code means something only after a normal exit, so a crash is ruled out first.
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), codigo);
    }

    // A lookup of a text its file lacks fails the test that made it, naming the file and the number,
    // on the main thread inside the function and on another thread (its class then); on purpose,
    // and a text that is there, it passes.
    void textoQueFalta_data()
    {
        QTest::addColumn<QString>("funcion");
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("dice"); // what the failure says
        QTest::newRow("present") << "existe" << 0 << QString();
        // The number reported includes its language block: 9999 asked in "E" gives 20000 + 9999 =
        // 29999, while in "C" it gives 19999.
        QTest::newRow("common text missing") << "comunQueFalta" << 1
                                             << "FAIL!  : TstTextos::comunQueFalta() the code asks for text 29999 (9999 of the "
                                                "Basque block), which resources/texts/COMUN.txt lacks";
        QTest::newRow("program's text missing") << "delProgramaQueFalta" << 1
                                                << "TstTextos::delProgramaQueFalta() the code asks for text 14999 (4999 of "
                                                   "the Spanish block), which resources/texts/QX04.txt lacks";
        QTest::newRow("no program's texts loaded") << "sinProgramaCargado" << 1
                                                   << "TstTextos::sinProgramaCargado() the code asks for text 10101 (101 of "
                                                      "the Spanish block) with no program's texts loaded";
        QTest::newRow("on another thread") << "enOtroHilo" << 1
                                           << "FAIL!  : TstTextos: the code asks for text 19999 (9999 of the Spanish "
                                              "block), which resources/texts/COMUN.txt lacks";
        QTest::newRow("on purpose") << "adrede" << 0 << QString();
    }
    void textoQueFalta()
    {
        QFETCH(QString, funcion);
        QFETCH(int, codigo);
        QFETCH(QString, dice);
        QProcess p;
        // With both channels merged, the message is found whichever one the child writes it to.
        p.setProcessChannelMode(QProcess::MergedChannels);
        // A function name as argument makes QtTest run that function alone, so the exit code
        // speaks for it only.
        p.start(QStringLiteral(QX_TEXTOS_PRUEBA), {funcion});
        QVERIFY(p.waitForFinished(60000));
        const QString salida = QString::fromUtf8(p.readAll());
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QVERIFY2(p.exitCode() == codigo, qPrintable(salida));
        QVERIFY2(salida.contains(dice), qPrintable(salida));
    }
};

QX_TEST(TstTestMain)

#include "tst_testmain.moc"
