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
        QTest::newRow("256, que una cuenta de fallos daría por 0") << 256 << 1;
    }
    void codigoDeSalida()
    {
        QFETCH(int, fallos);
        QFETCH(int, codigo);
        QProcess p;
        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        entorno.insert(QStringLiteral("QX_FALLOS"), QString::number(fallos));
        p.setProcessEnvironment(entorno);
        p.start(QStringLiteral(QX_FALLOS_PRUEBA), {QStringLiteral("-silent")});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), codigo);
    }
};

QX_TEST(TstTestMain)

#include "tst_testmain.moc"
