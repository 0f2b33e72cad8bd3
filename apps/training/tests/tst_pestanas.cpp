// A check that sends the user to a box of a tab not shown brings that tab forward, so the box the
// message names is the one the user sees with the caret in it.
#include "apps/training/tests/Accion.h"
#include "libs/common/Textos.h"

#include <QTabWidget>
#include <QtTest>
#include "platform/testsupport/TestMain.h"

using ModUtil::Carga_Texto;
using namespace kwtest;

class TstPestanas : public QObject {
    Q_OBJECT
private slots:
    void moduloOculto_data();
    void moduloOculto();
};

void TstPestanas::moduloOculto_data()
{
    // The boxes filled on the module's tab before it is left for the first tab again; the box the
    // check names, on the module's tab, and its message.
    QTest::addColumn<QStringList>("llenas");
    QTest::addColumn<QString>("falta");
    QTest::addColumn<int>("aviso");
    QTest::newRow("the module's subject") << QStringList{} << "Dato1(1)" << 5044;
    QTest::newRow("the teacher's first surname")
        << QStringList{"Dato1(1)", "Dato1(2)"} << "Dato1(3)" << 5052;
    QTest::newRow("the teacher's experience")
        << QStringList{"Dato1(1)", "Dato1(2)", "Dato1(3)", "Dato1(4)", "Dato1(5)", "Dato1(6)"} << "Dato1(7)" << 5042;
}

// Page 2/3 with the visible boxes filled and the module's tab hidden: Siguiente tells what is
// missing, shows the module's tab and leaves the caret in the box it names; the page stays.
void TstPestanas::moduloOculto()
{
    QFETCH(QStringList, llenas);
    QFETCH(QString, falta);
    QFETCH(int, aviso);
    Accion a(8);
    QVERIFY(a.Abrir(QStringLiteral("FrmPN5"), QStringLiteral("FrmPN4")));
    a.k.u.escribir(QStringLiteral("Dato1(0)"), QStringLiteral("Desempleados del sector"));
    a.k.u.escribir(QStringLiteral("Dato2(0)"), QStringLiteral("Soldadura MIG"));
    auto *mma = a.w<QTabWidget>(QStringLiteral("MMA"));
    if (!llenas.isEmpty()) {
        a.k.u.pestana(QStringLiteral("MMA"), 1);
        for (const QString &n : llenas)
            a.k.u.escribir(n, n == u"Dato1(5)" ? QStringLiteral("12345678") : n == u"Dato1(6)" ? QStringLiteral("z") : QStringLiteral("Ane"));
        a.k.u.pestana(QStringLiteral("MMA"), 0);
    }
    QCOMPARE(mma->currentIndex(), 0);
    a.k.u.click(QStringLiteral("Boton(2)"));
    Accion::Pasar();
    QCOMPARE(a.e.msg().cuenta(), 1);
    QCOMPARE(a.e.ultimo(), Carga_Texto(aviso));
    QVERIFY(a.k.kw->Pantalla(QStringLiteral("FrmPN5")));
    QCOMPARE(mma->currentIndex(), 1);
    QVERIFY(a.w(falta)->isVisible());
    QCOMPARE(qxtest::Usuario::enfocado(), falta);
}

QX_TEST(TstPestanas)
#include "tst_pestanas.moc"
