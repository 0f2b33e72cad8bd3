// Every screen and dialog of QX04, as a person reaches it on the sample entity, tabbed through: it
// opens in the box that reads first, Tab goes through the boxes as they read on screen and stops
// on no button between two boxes one types into.
#include "apps/umbrella/FrmDatos.h"
#include "apps/umbrella/FrmDept.h"
#include "apps/umbrella/FrmEntid.h"
#include "apps/umbrella/tests/Escenario.h"
#include "platform/testsupport/OrdenTab.h"
#include "platform/testsupport/SampleApplications.h"
#include "platform/ui/GridEX.h"

#include <QtTest>
#include "platform/testsupport/TestMain.h"

// Walks one user session through the application and collects tab-order faults on the way, judging
// them only at the end. A single OrdenTab object is handed each screen or dialog with a label,
// while Escenario supplies the databases, the main window and the clicks. The steps form a chain:
// each click starts from the screen the one before left, so moving or dropping one shifts those
// after it. Modal dialogs are handled by callbacks set up before the click that opens them.
class TstOrdenTab : public QObject {
    Q_OBJECT
private slots:
    void pantallas();
};

namespace {

// The leading space is part of the key: eight digits padded to nine characters.
const QString kNif = QStringLiteral(" 20456781");
const QString kDiscrimi = QStringLiteral("00");

} // namespace

// A failed QVERIFY or QCOMPARE returns from here at once, so the later screens are not visited and
// the collected report is not printed.
void TstOrdenTab::pantallas()
{
    Escenario e;
    QVERIFY(e.ok);
    // The rows must be there before the updates below: an UPDATE that matches no row still
    // succeeds, and would leave nothing validated.
    QVERIFY(qxtest::writeSampleApplications(e.carpeta()));
    QVERIFY(qxtest::fixSampleDocumentLetters(e.carpeta()));
    // Validated applications, which the submission offers.
    QVERIFY(e.sql(QStringLiteral("BASJZ"), QStringLiteral("UPDATE DBQX70PR SET QXPRVALIDADO = 1;")));
    QVERIFY(e.sql(QStringLiteral("BASXK"), QStringLiteral("UPDATE DBQXXKPR SET QXPRVALIDADO = 1;")));
    e.mdi()->Mostrar_Entidades();
    qxtest::OrdenTab t;
    // The texts are captured by copy because the callback runs after this lambda has returned; t
    // outlives both.
    auto dialogo = [&t](const QString &nombre, const QString &cancelar = QStringLiteral("Boton(1)")) {
        qxtest::EnDialogo([&t, nombre, cancelar](QWidget *d) { t.mirarModal(d, nombre, cancelar); });
    };

    t.mirar(e.mdi(), QStringLiteral("FrmEntid inicio"));
    QVERIFY(e.elegirEntidad(kNif, kDiscrimi));
    QTRY_VERIFY(e.w<FrmDept>(QStringLiteral("FrmDept")));
    t.mirar(e.mdi(), QStringLiteral("MDIQX04"));
    t.mirar(e.mdi(), QStringLiteral("FrmDept"));
    dialogo(QStringLiteral("FrmIdioma"));
    e.click(QStringLiteral("Barra(5)"));

    // The wizard's two steps.
    e.click(QStringLiteral("Barra(3)"));
    QTRY_VERIFY(e.w<FrmEntid>(QStringLiteral("FrmEntid")));
    e.click(QStringLiteral("Boton(1)"));
    QTRY_VERIFY(e.w(QStringLiteral("FrmIDen1")));
    t.mirar(e.mdi(), QStringLiteral("FrmIDen1"));
    e.click(QStringLiteral("TIPENT(0)"));
    e.click(QStringLiteral("Boton(1)"));
    QTRY_VERIFY(e.w(QStringLiteral("FrmIDen2")));
    t.mirar(e.mdi(), QStringLiteral("FrmIDen2"));
    e.click(QStringLiteral("Boton(0)"));
    QTRY_VERIFY(e.w(QStringLiteral("FrmIDen1")));
    e.click(QStringLiteral("Boton(0)"));
    QTRY_VERIFY(e.w<FrmEntid>(QStringLiteral("FrmEntid")));

    // The general data: its six pages, its editors and searches.
    QVERIFY(e.abrirDatos(kNif, kDiscrimi));
    auto *datos = e.w<FrmDatos>(QStringLiteral("FrmDatos"));
    // The screen opens on page 0, so five clicks cover six pages. Checking Ventana() keeps a click
    // that did not turn the page from passing the same page twice under two labels.
    for (int pagina = 0; pagina < 6; ++pagina) {
        if (pagina > 0)
            e.click(QStringLiteral("Boton(1)"));
        QCOMPARE(datos->Ventana(), pagina);
        t.mirar(e.mdi(), QStringLiteral("FrmDatos pagina-%1").arg(pagina + 1));
    }
    e.pestana(QStringLiteral("Docum"), 1);
    t.mirar(e.mdi(), QStringLiteral("FrmDatos documentos"), false);
    // Back to the first page, since the loop ended on the last and GridRele is on this one.
    e.paginaDatos(0);
    e.celda(QStringLiteral("GridRele"), 1, 3);
    e.click(QStringLiteral("BotRepr(1)"));
    t.mirar(e.mdi(), QStringLiteral("FrmDatos representante"));
    e.click(QStringLiteral("BotRepr(4)"));
    qxtest::EnDialogo([&t](QWidget *d) {
        qxtest::Usuario(d).click(QStringLiteral("Boton(2)"));
        t.mirarModal(d, QStringLiteral("FrmBuMun"), QStringLiteral("Boton(1)"), false);
    });
    e.click(QStringLiteral("Boton(3)"));
    // From here Boton(1) turns pages again: to 1 for FrmRELE, to 2 for the activities, then twice
    // to reach 4 for the aid.
    e.click(QStringLiteral("Boton(1)"));
    dialogo(QStringLiteral("FrmRELE"));
    e.click(QStringLiteral("Boton(6)"));
    e.click(QStringLiteral("Boton(1)"));
    e.click(QStringLiteral("BotCNAE(0)"));
    t.mirar(e.mdi(), QStringLiteral("FrmDatos actividad"));
    qxtest::EnDialogo([&t](QWidget *d) {
        qxtest::Usuario(d).click(QStringLiteral("Boton(2)"));
        t.mirarModal(d, QStringLiteral("FrmBuCNAE"), QStringLiteral("Boton(1)"), false);
    });
    e.click(QStringLiteral("Boton(4)"));
    e.click(QStringLiteral("BotCNAE(4)"));
    e.click(QStringLiteral("Boton(1)"));
    e.click(QStringLiteral("Boton(1)"));
    e.click(QStringLiteral("BotMini(0)"));
    t.mirar(e.mdi(), QStringLiteral("FrmDatos ayuda"));
    e.click(QStringLiteral("BotMini(4)"));
    // The answer is queued first, as the question comes up during the click.
    e.msg().responder(3);
    e.click(QStringLiteral("Boton(8)"));
    QTRY_VERIFY(!e.w<FrmDatos>(QStringLiteral("FrmDatos")));

    // The submission and its medium.
    qxtest::EnDialogo([&t](QWidget *d) {
        qxtest::Usuario(d).celda(QStringLiteral("Grid"), 1, 4);
        // Nested: the inner callback waits for the dialog that Boton(1) of the outer one opens.
        // The outer dialog is looked at last, once the inner is done.
        qxtest::EnDialogo([&t](QWidget *m) { t.mirarModal(m, QStringLiteral("FrmTiEnv"), QStringLiteral("Boton(1)")); });
        qxtest::Usuario(d).click(QStringLiteral("Boton(1)"));
        t.mirarModal(d, QStringLiteral("FrmGenDis"), QStringLiteral("Boton(0)"), false);
    });
    e.click(QStringLiteral("Barra(9)"));

    QCOMPARE(t.sinMirar({QStringLiteral("apps/umbrella")}, {QStringLiteral("FrmBuMun"), QStringLiteral("FrmBuCNAE")}),
             QStringList{});
    // Faults from all the screens are reported together, so one run shows them all.
    QVERIFY2(t.fallos().isEmpty(), qPrintable(t.informe()));
}

QX_TEST(TstOrdenTab)
#include "tst_ordentab.moc"
