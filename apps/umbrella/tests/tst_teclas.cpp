// A double click on a page's Siguiente moves one page on: the second click lands on the next
// page's Siguiente, the same button in the same place, and does not press it.
#include "apps/umbrella/Arranque.h"
#include "apps/umbrella/FrmDatos.h"
#include "apps/umbrella/MDIQX04.h"
#include "platform/testsupport/Escenario.h"
#include "platform/testsupport/SampleApplications.h"
#include "platform/testsupport/Usuario.h"
#include "platform/ui/GridEX.h"

#include <QtTest>
#include "platform/testsupport/TestMain.h"

class TstTeclas : public QObject {
    Q_OBJECT
private slots:
    void dobleClickEnSiguiente();
};

void TstTeclas::dobleClickEnSiguiente()
{
    qxtest::Escenario e;
    QVERIFY(e.ok);
    QVERIFY(qxtest::writeSampleApplications(e.carpeta()));
    QVERIFY(qxtest::fixSampleDocumentLetters(e.carpeta()));
    // The program started as its main() starts it.
    const std::unique_ptr<MDIQX04> mdi = Arranque::Abrir(e.dir());
    QVERIFY(QTest::qWaitForWindowExposed(mdi.get()));
    qxtest::Usuario u(mdi.get());
    auto *entidades = u.w<GridEX>(QStringLiteral("Entidades"));
    QVERIFY(entidades);
    u.celda(QStringLiteral("Entidades"), entidades->buscarFila(2, QStringLiteral(" 20456781")), 2);
    u.click(QStringLiteral("Boton(0)"));
    u.click(QStringLiteral("Barra(1,1)"));
    auto *datos = u.w<FrmDatos>(QStringLiteral("FrmDatos"));
    QVERIFY(datos);
    QCOMPARE(datos->Ventana(), 0);
    u.dobleClick(QStringLiteral("Boton(1)"));
    QCOMPARE(datos->Ventana(), 1);
    QVERIFY2(e.textos().isEmpty(), qPrintable(e.textos().join(u'|')));
}

QX_TEST(TstTeclas)
#include "tst_teclas.moc"
