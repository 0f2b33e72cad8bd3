// A test program whose one class fails as many times as its argument says (256 by default):
// the runner must end it with a non-zero code however many failures there are.
#include "platform/testsupport/TestMain.h"

#include <QCoreApplication>
#include <QTest>
#include <cstdlib>

class TstFallos : public QObject {
    Q_OBJECT
private slots:
    void falla_data()
    {
        QTest::addColumn<int>("n");
        const char *pedidas = std::getenv("QX_FALLOS");
        const int n = pedidas ? std::atoi(pedidas) : 256;
        QTest::addRow("pasa") << -1;
        for (int i = 0; i < n; ++i)
            QTest::addRow("%d", i) << i;
    }
    void falla()
    {
        QFETCH(int, n);
        QVERIFY2(n < 0, "falla a propósito");
    }
    void pasa() { QVERIFY(true); }
};

QX_TEST(TstFallos)

#include "fallos.moc"
