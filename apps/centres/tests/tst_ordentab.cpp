// Every screen and dialog of WQ04, as a person reaches it on an application of each fact, tabbed
// through: it opens in the box that reads first, Tab goes through the boxes as they read on screen
// and stops on no button between two boxes one types into.
#include "apps/centres/tests/ProgramaWQ.h"
#include "platform/testsupport/OrdenTab.h"
#include "platform/testsupport/TestMain.h"

using namespace wqtest;

class TstOrdenTab : public QObject {
    Q_OBJECT
private slots:
    void pantallas();
};

void TstOrdenTab::pantallas()
{
    qxtest::OrdenTab t;
    {
        ProgramaWQ p;
        QVERIFY(p.ok);
        t.mirar(p.v, QStringLiteral("MDISoWQ"));
        p.proyectos([&](qxtest::Usuario &d) { t.mirarModal(d.ventana(), QStringLiteral("FrmProy sin-solicitud"), QStringLiteral("Boton(3)")); });
    }
    for (int hecho = 1; hecho <= 3; ++hecho) {
        ProgramaWQ p(Solicitud(hecho));
        QVERIFY(p.ok);
        const QString h = QStringLiteral(" hecho%1").arg(hecho);
        p.proyectos([&](qxtest::Usuario &d) {
            t.mirar(d.ventana(), QStringLiteral("FrmProy con-solicitud") + h);
            d.click("Boton(1)");
        });
        QCOMPARE(p.numeroPagina(), 1);
        t.mirar(p.v, QStringLiteral("FrmPN1") + h);
        p.u.click("Boton(1)");
        t.mirar(p.v, QStringLiteral("FrmPN2") + h);
        p.u.click("Boton(1)");
        QCOMPARE(p.numeroPagina(), 3);
        t.mirar(p.v, QStringLiteral("FrmPN3") + h);
        if (hecho > 1) {
            p.conDialogo(QStringLiteral("BotonBusc(%1)").arg(hecho - 2), [&](qxtest::Usuario &d) {
                t.mirarModal(d.ventana(), QStringLiteral("FrmBuMun") + h, QStringLiteral("Boton(1)"));
            });
        }
        p.u.click("Boton(1)");
        QCOMPARE(p.numeroPagina(), 4);
        t.mirar(p.v, QStringLiteral("FrmPN4") + h);
        p.u.click("Boton(1)");
        QCOMPARE(p.numeroPagina(), 5);
        for (int pestana = 0; pestana < 3; ++pestana) {
            p.pestana(pestana);
            t.mirar(p.v, QStringLiteral("FrmPN5 pestana%1").arg(pestana) + h, pestana == 0);
        }
        p.conDialogo("Boton(4)", [&](qxtest::Usuario &d) {
            t.mirarModal(d.ventana(), QStringLiteral("FrmOD nueva") + h, QStringLiteral("Boton(1)"));
        });
        QVERIFY2(p.textos().isEmpty(), qPrintable(p.textos().join(u'|')));
    }
    QCOMPARE(t.sinMirar({QStringLiteral("apps/centres")}, {QStringLiteral("FrmBuMun")}), QStringList());
    QVERIFY2(t.fallos().isEmpty(), qPrintable(t.informe()));
}

QX_TEST(TstOrdenTab)
#include "tst_ordentab.moc"
