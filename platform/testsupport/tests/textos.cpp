// A test program each of whose functions asks for a numbered text, present or missing, on the
// main thread or another, on purpose or not: the runner must fail those that ask for a missing one
// by mistake, naming the file and the number.
#include "platform/base/Textos.h"
#include "platform/testsupport/TestMain.h"
#include "platform/testsupport/TextoAusente.h"

#include <QCoreApplication>
#include <QTest>
#include <QThread>

class TstTextos : public QObject {
    Q_OBJECT
private slots:
    void existe() { QCOMPARE(Textos::Texto_Comun(1, QStringLiteral("C")), QStringLiteral("Borrar")); }
    void comunQueFalta() { Textos::Texto_Comun(9999, QStringLiteral("E")); }
    void delProgramaQueFalta()
    {
        QVERIFY(Textos::Usar_Textos(QStringLiteral("QX04")));
        Textos::Carga_Texto(4999);
    }
    void sinProgramaCargado() { Textos::Texto_Numero(10101); }
    void enOtroHilo()
    {
        QThread *hilo = QThread::create([] { Textos::Texto_Comun(9999, QStringLiteral("C")); });
        hilo->start();
        QVERIFY(hilo->wait(10000));
        delete hilo;
    }
    void adrede()
    {
        const qxtest::TextoAusente adrede;
        QCOMPARE(Textos::Texto_Comun(9999, QStringLiteral("C")), QStringLiteral("???"));
    }
};

QX_TEST(TstTextos)

#include "textos.moc"
