// A double click on a page's Siguiente moves one page on: the second click lands on the next
// page's Siguiente, in the same place, and does not press it.
#include "Zj.h"
#include "platform/testsupport/TestMain.h"

#include <QtTest>

using zjtest::Zj;

class TstTeclas : public QObject {
    Q_OBJECT
private slots:
    void dobleClickEnSiguiente();
};

void TstTeclas::dobleClickEnSiguiente()
{
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Zj z(e);
    z.abrir(4, true, QStringLiteral("FrmPN1"));
    z.u.dobleClick(QStringLiteral("Boton(0)"));
    QVERIFY(z.pantalla(QStringLiteral("FrmPNILI2")));
    QVERIFY(!z.pantalla(QStringLiteral("FrmPNILI3")));
}

QX_TEST(TstTeclas)
#include "tst_teclas.moc"
