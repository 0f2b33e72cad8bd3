// Every screen and dialog of ZJ04, as a person reaches it on the sample entity's applications,
// tabbed through: it opens in the box that reads first, Tab goes through the boxes as they read
// on screen and stops on no button between two boxes one types into.
#include "apps/employment/shell/MDISoZJ.h"
#include "apps/shared/Programa.h"
#include "platform/testsupport/Escenario.h"
#include "platform/testsupport/OrdenTab.h"
#include "platform/testsupport/SampleApplications.h"
#include "platform/testsupport/TestMain.h"
#include "platform/testsupport/Usuario.h"

#include <QtTest>

// Walks one MDISoZJ window through insertion, contracting, social economy and stability in a
// single run, so each step starts on the screen the step before it left. A simulated user does the
// clicking, and each screen or dialog reached is handed to one OrdenTab object, which gathers what
// it finds. Dialogs are announced before the click that opens them. The verdict comes only at the
// end, so a bad tab order on one screen doesn't hide those after it.
class TstOrdenTab : public QObject {
    Q_OBJECT
private slots:
    void pantallas();
};

// A failed QtTest check inside a helper returns from that helper alone, so the walk would go on
// clicking on the wrong screen. This ends the test function itself; its bare return fits only
// functions that return void.
#define SEGUIR                                                                                      \
    if (QTest::currentTestFailed())                                                                 \
        return;

void TstOrdenTab::pantallas()
{
    qxtest::Escenario e;
    QVERIFY(e.ok);
    QVERIFY(qxtest::writeSampleApplications(e.carpeta()));
    QVERIFY(qxtest::fixSampleDocumentLetters(e.carpeta()));
    // The stability line takes only municipalities of Vorlena, which some sample contracts lack.
    QVERIFY(e.sql(QStringLiteral("BASZJ"),
                  QStringLiteral("UPDATE DBQX80DC SET QXZJ_MUNICIPIO = '48044' WHERE QXZJ_MUNICIPIO NOT LIKE '48%';")));
    // Declared before the window, so it is destroyed after it.
    Sesion sesion;
    std::unique_ptr<VentanaPrograma> ventana = Programa::Abrir<MDISoZJ>(e.dir(), QStringLiteral(" 20456781,00"), sesion);
    // A plain view of the window that `ventana` still owns; the cast is unchecked and relies on
    // Abrir having been asked for an MDISoZJ.
    auto *zj = static_cast<MDISoZJ *>(ventana.get());
    QVERIFY(QTest::qWaitForWindowExposed(zj));
    qxtest::Usuario u(zj);
    qxtest::OrdenTab t;
    // Call it before the click that opens the dialog, as a modal dialog holds that click until it
    // closes. The inner lambda runs after this one has returned, hence its copies of both strings;
    // `t` is held by reference and must still be alive then.
    auto dialogo = [&t](const QString &nombre, const QString &cancelar = {}) {
        qxtest::EnDialogo([&t, nombre, cancelar](QWidget *d) { t.mirarModal(d, nombre, cancelar); });
    };
    auto mirar = [&](const QString &nombre) { t.mirar(zj, nombre); };

    mirar(QStringLiteral("MDISoZJ"));
    u.click(zj->accion(QStringLiteral("PROYECTOS")));
    SEGUIR;
    mirar(QStringLiteral("FrmProy chooser"));

    // Insertion: the list, the project's six screens and their dialogs.
    u.click(QStringLiteral("Barra(4)"));
    SEGUIR;
    mirar(QStringLiteral("FrmProy insertion"));
    // Rows and columns count from 1. The row is chosen first because the next button opens the
    // chosen one.
    u.celda(QStringLiteral("GridPro"), 1, 1);
    u.click(QStringLiteral("Boton(1)"));
    SEGUIR;
    mirar(QStringLiteral("FrmPN1"));
    dialogo(QStringLiteral("FrmBuMun"));
    u.click(QStringLiteral("Boton(3)"));
    SEGUIR;
    u.click(QStringLiteral("Boton(0)"));
    SEGUIR;
    mirar(QStringLiteral("FrmPNILI2"));
    u.click(QStringLiteral("Boton(0)"));
    SEGUIR;
    mirar(QStringLiteral("FrmPNILI3"));
    u.click(QStringLiteral("Boton(0)"));
    SEGUIR;
    for (int p = 0; p < 3; ++p) {
        u.pestana(QStringLiteral("TabEstadisticas"), p);
        SEGUIR;
        // The three tabs are reported apart, as "FrmPNILI4 tab 0" to "tab 2"; the last argument is
        // true for tab 0 alone.
        t.mirar(zj, QStringLiteral("FrmPNILI4 tab %1").arg(p), p == 0);
    }
    dialogo(QStringLiteral("FrmBuCO"));
    u.click(QStringLiteral("Boton(3)"));
    SEGUIR;
    u.click(QStringLiteral("Boton(20)"));
    SEGUIR;
    mirar(QStringLiteral("FrmPNILI41"));
    u.click(QStringLiteral("Boton(1)"));
    u.click(QStringLiteral("Boton(0)"));
    SEGUIR;
    mirar(QStringLiteral("FrmPNILI5"));
    u.click(QStringLiteral("Boton(3)"));
    SEGUIR;
    mirar(QStringLiteral("FrmPNILI51"));
    u.celda(QStringLiteral("GridGA"), 1, 1);
    u.click(QStringLiteral("Boton(4)"));
    SEGUIR;
    mirar(QStringLiteral("FrmPNILI53"));
    // Button names are resolved on the screen shown at that moment: this leaves FrmPNILI53 for its
    // list, Boton(2) goes back to FrmPNILI5 and Boton(0) goes on to FrmPNILI6.
    u.click(QStringLiteral("Boton(1)"));
    u.click(QStringLiteral("Boton(2)"));
    u.click(QStringLiteral("Boton(0)"));
    SEGUIR;
    mirar(QStringLiteral("FrmPNILI6"));
    u.celda(QStringLiteral("GridIN"), 1, 1);
    u.click(QStringLiteral("Boton(4)"));
    SEGUIR;
    mirar(QStringLiteral("FrmPNILI61"));
    u.click(QStringLiteral("Boton(1)"));
    u.click(QStringLiteral("Boton(1)"));
    SEGUIR;

    // Contracting: the project, its two contract lists and the two contract wizards.
    u.click(QStringLiteral("Barra(3)"));
    SEGUIR;
    mirar(QStringLiteral("FrmProy contracting"));
    u.celda(QStringLiteral("GridPro"), 1, 1);
    u.click(QStringLiteral("Boton(1)"));
    SEGUIR;
    mirar(QStringLiteral("FrmPNC1"));
    u.click(QStringLiteral("Boton(0)"));
    SEGUIR;
    mirar(QStringLiteral("FrmPN2 at date"));
    u.celda(QStringLiteral("GridCO"), 1, 1);
    u.click(QStringLiteral("Boton(4)"));
    SEGUIR;
    mirar(QStringLiteral("FrmPN21"));

    u.click(QStringLiteral("Boton(0)"));
    SEGUIR;
    mirar(QStringLiteral("FrmPN22"));
    // Each search button with the dialog it opens: the first round awaits FrmBuTC, then clicks
    // Boton(3).
    const QList<QPair<int, QString>> busquedas{{3, "FrmBuTC"}, {5, "FrmBuTA"}, {6, "FrmBuCNO"}, {7, "FrmBuSS"}};
    for (const auto &[boton, nombre] : busquedas) {
        dialogo(nombre);
        u.click(QStringLiteral("Boton(%1)").arg(boton));
        SEGUIR;
    }
    u.click(QStringLiteral("Boton(0)"));
    SEGUIR;
    mirar(QStringLiteral("FrmPN23"));
    // Back to the list of contracts at date, from which Boton(0) goes on to the later contracts.
    // Both lists are FrmPN2, so their labels tell them apart.
    u.click(QStringLiteral("Boton(1)"));
    u.click(QStringLiteral("Boton(0)"));
    SEGUIR;
    mirar(QStringLiteral("FrmPN2 later"));
    u.celda(QStringLiteral("GridCO"), 1, 1);
    u.click(QStringLiteral("Boton(4)"));
    SEGUIR;
    mirar(QStringLiteral("FrmPN31"));
    dialogo(QStringLiteral("FrmBuCodigo FrmBuCO"));
    u.click(QStringLiteral("Boton(3)"));
    SEGUIR;
    u.click(QStringLiteral("Boton(0)"));
    SEGUIR;
    mirar(QStringLiteral("FrmPN32"));
    u.click(QStringLiteral("Boton(1)"));
    u.click(QStringLiteral("Boton(1)"));
    SEGUIR;

    // Social economy: the company, its partners and its economic data.
    u.click(QStringLiteral("Barra(2)"));
    SEGUIR;
    mirar(QStringLiteral("FrmPNES1"));
    dialogo(QStringLiteral("FrmRELE"));
    u.click(QStringLiteral("Boton(3)"));
    SEGUIR;
    u.click(QStringLiteral("Boton(0)"));
    SEGUIR;
    mirar(QStringLiteral("FrmPNES2"));
    u.celda(QStringLiteral("GridSO"), 1, 1);
    u.click(QStringLiteral("Boton(4)"));
    SEGUIR;
    mirar(QStringLiteral("FrmPNES21"));
    u.click(QStringLiteral("Boton(1)"));
    u.click(QStringLiteral("Boton(0)"));
    SEGUIR;
    mirar(QStringLiteral("FrmPNES3"));
    u.click(QStringLiteral("Boton(1)"));
    SEGUIR;

    // Stability: the responsible person, the contract list and a contract's two screens.
    dialogo(QStringLiteral("FrmPN801"), QStringLiteral("Boton(1)"));
    u.click(QStringLiteral("Barra(1)"));
    SEGUIR;
    mirar(QStringLiteral("FrmProy stability"));
    u.celda(QStringLiteral("GridPro"), 1, 1);
    u.click(QStringLiteral("Boton(1)"));
    SEGUIR;
    mirar(QStringLiteral("FrmPN802"));
    u.click(QStringLiteral("Boton(0)"));
    SEGUIR;
    mirar(QStringLiteral("FrmPN803"));

    QCOMPARE(t.sinMirar({QStringLiteral("apps/employment")}, {QStringLiteral("FrmBuMun")}), QStringList());
    // No message may have come up during the walk; any that did are printed, joined by a bar.
    QVERIFY2(e.textos().isEmpty(), qPrintable(e.textos().join(u'|')));
    QVERIFY2(t.fallos().isEmpty(), qPrintable(t.informe()));
}

QX_TEST(TstOrdenTab)
#include "tst_ordentab.moc"
