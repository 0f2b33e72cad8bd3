// Every screen and dialog of JZ04, as a person reaches it on the sample entity's projects, tabbed
// through: it opens in the box that reads first, Tab goes through the boxes as they read on screen
// and stops on no button between two boxes one types into.
#include "apps/infrastructure/FlujoProyecto.h"
#include "apps/infrastructure/MDISoJZ.h"
#include "apps/shared/Programa.h"
#include "platform/testsupport/Escenario.h"
#include "platform/testsupport/OrdenTab.h"
#include "platform/testsupport/SampleApplications.h"
#include "platform/testsupport/TestMain.h"
#include "platform/testsupport/Usuario.h"

#include <QtTest>



// One walk drives the real window over sample data from the project list through pages 1 to 5,
// opening dialogs on the way. Each stop is handed to one OrdenTab, which gathers the findings, so
// a bad tab order does not end the walk; they are judged at its end. A page that fails to appear
// does end it, since later steps click buttons of that page.
class TstOrdenTab : public QObject {
    Q_OBJECT
private slots:
    void pantallas();
};

void TstOrdenTab::pantallas()
{
    qxtest::Escenario e;
    QVERIFY(e.ok);
    QVERIFY(qxtest::writeSampleApplications(e.carpeta()));
    QVERIFY(qxtest::fixSampleDocumentLetters(e.carpeta()));
    Sesion sesion;
    std::unique_ptr<VentanaPrograma> ventana = Programa::Abrir<MDISoJZ>(e.dir(), QStringLiteral(" 20456781,00"), sesion);
    auto *v = static_cast<MDISoJZ *>(ventana.get());
    QVERIFY(QTest::qWaitForWindowExposed(v));
    qxtest::Usuario u(v);
    qxtest::OrdenTab t;
    // Call this before the click that opens the dialog: the modal dialog holds that click until it
    // closes. The names are captured by value because the handler runs after this call has
    // returned.
    auto dialogo = [&t](const QString &nombre, const QString &cancelar = {}) {
        qxtest::EnDialogo([&t, nombre, cancelar](QWidget *d) { t.mirarModal(d, nombre, cancelar); });
    };
    auto pagina = [v] { return v->flujo().Visible(); };
    t.mirar(v, QStringLiteral("MDISoJZ"));
    u.click(v->accion(QStringLiteral("PROYECTOS")));
    u.celda(QStringLiteral("GridPro"), 1, 1);
    t.mirar(v, QStringLiteral("FrmProy"));
    dialogo(QStringLiteral("FrmNuPr"));
    u.click(QStringLiteral("Boton(0)"));

    u.celda(QStringLiteral("GridPro"), 1, 1);
    u.click(QStringLiteral("Boton(1)"));
    // Wait for the page before clicking on: button names repeat between pages, and Boton(1) leads
    // onward here but Boton(0) does on page 2.
    QTRY_COMPARE(pagina(), 1);
    t.mirar(v, QStringLiteral("FrmPN1"));

    dialogo(QStringLiteral("FrmBuRes"));
    u.click(QStringLiteral("Boton(12)"));
    dialogo(QStringLiteral("FrmBuMun"));
    u.click(QStringLiteral("BotonBusc(1)"));
    u.click(QStringLiteral("Boton(1)"));
    QTRY_COMPARE(pagina(), 2);
    t.mirar(v, QStringLiteral("FrmPN2"));
    // Boton(4) changes the current item, so a row is chosen first; Boton(5) adds one and needs
    // none.
    u.celda(QStringLiteral("GridSO"), 1, 2);
    dialogo(QStringLiteral("FrmPN21 modificar"));
    u.click(QStringLiteral("Boton(4)"));
    dialogo(QStringLiteral("FrmPN21 nuevo"));
    u.click(QStringLiteral("Boton(5)"));
    u.click(QStringLiteral("Boton(0)"));
    QTRY_COMPARE(pagina(), 3);
    t.mirar(v, QStringLiteral("FrmPN3"));

    u.click(QStringLiteral("Boton(1)"));
    QTRY_COMPARE(pagina(), 4);
    t.mirar(v, QStringLiteral("FrmPN4"));
    u.celda(QStringLiteral("GridOA"), 1, 6);
    dialogo(QStringLiteral("FrmOA modificar"), QStringLiteral("Boton(1)"));
    u.click(QStringLiteral("Boton(16)"));
    dialogo(QStringLiteral("FrmOA nueva"), QStringLiteral("Boton(1)"));
    u.click(QStringLiteral("Boton(15)"));
    u.click(QStringLiteral("Boton(4)"));
    QTRY_COMPARE(pagina(), 5);
    t.mirar(v, QStringLiteral("FrmPN5"));

    QCOMPARE(t.sinMirar({QStringLiteral("apps/infrastructure")}, {QStringLiteral("FrmBuMun")}), QStringList());
    // No message may have appeared during the walk; any that did are printed joined by a bar.
    QVERIFY2(e.textos().isEmpty(), qPrintable(e.textos().join(u'|')));
    QVERIFY2(t.fallos().isEmpty(), qPrintable(t.informe()));
}

// The moc include must follow because the Q_OBJECT class is declared in a .cpp.
QX_TEST(TstOrdenTab)
#include "tst_ordentab.moc"
