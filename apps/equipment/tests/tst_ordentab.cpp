// Every screen and dialog of XK04, as a person reaches it on the sample entity's projects, tabbed
// through: it opens in the box that reads first, Tab goes through the boxes as they read on screen
// and stops on no button between two boxes one types into.
#include "apps/equipment/MDISoXK.h"
#include "apps/shared/Programa.h"
#include "platform/testsupport/Escenario.h"
#include "platform/testsupport/OrdenTab.h"
#include "platform/testsupport/SampleApplications.h"
#include "platform/testsupport/TestMain.h"
#include "platform/testsupport/Usuario.h"
#include "platform/ui/GridEX.h"

#include <QApplication>
#include <QtTest>

class TstOrdenTab : public QObject {
    Q_OBJECT
private slots:
    void pantallas();
};

namespace {

bool sinDialogo()
{
    return QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }, 5000);
}

} // namespace

void TstOrdenTab::pantallas()
{
    qxtest::Escenario e;
    QVERIFY(e.ok);
    QVERIFY(qxtest::writeSampleApplications(e.carpeta()));
    QVERIFY(qxtest::fixSampleDocumentLetters(e.carpeta()));
    // The subsidy asked within its limit, so its box may be left as it stands.
    QVERIFY(e.sql(QStringLiteral("BASXK"), QStringLiteral("UPDATE DBQXXKPR SET QXPRFISD = 0;")));
    Sesion sesion;
    std::unique_ptr<VentanaPrograma> ventana = Programa::Abrir<MDISoXK>(e.dir(), QStringLiteral(" 20456781,00"), sesion);
    QWidget *v = ventana.get();
    QVERIFY(QTest::qWaitForWindowExposed(v));
    qxtest::Usuario u(v);
    qxtest::OrdenTab t;
    auto dialogo = [&t](const QString &nombre, const QString &cancelar = QStringLiteral("Boton(1)")) {
        qxtest::EnDialogo([&t, nombre, cancelar](QWidget *d) { t.mirarModal(d, nombre, cancelar); });
    };
    // The dialog for a project of the list: looked at, then its Siguiente.
    auto proyecto = [&](int fila) {
        u.celda(QStringLiteral("GridPro"), fila, 2);
        qxtest::EnDialogo([&](QWidget *d) {
            t.mirar(d, QStringLiteral("FrmNuPro modificar"));
            qxtest::Usuario(d).click(QStringLiteral("Boton(0)"));
        });
        u.click(QStringLiteral("Boton(1)"));
        QVERIFY(sinDialogo());
    };
    // A page's list and the dialog of its rows: new, then the last row changed.
    auto lista = [&](const QString &grid, int nuevo, const QString &nombre, int columna = 10) {
        dialogo(nombre + QStringLiteral(" nueva"));
        u.click(QStringLiteral("Boton(%1)").arg(nuevo));
        QVERIFY(sinDialogo());
        u.celda(grid, u.w<GridEX>(grid)->filas(), columna);
        dialogo(nombre + QStringLiteral(" modificar"));
        u.click(QStringLiteral("Boton(%1)").arg(nuevo + 1));
        QVERIFY(sinDialogo());
    };
    t.mirar(v, QStringLiteral("MDISoXK"));
    u.click(static_cast<VentanaPrograma *>(v)->accion(QStringLiteral("PROYECTOS")));
    t.mirar(v, QStringLiteral("FrmProy"));
    dialogo(QStringLiteral("FrmNuPro nuevo"));
    u.click(QStringLiteral("Boton(0)"));
    QVERIFY(sinDialogo());

    // The equipment project: its five pages and their dialogs.
    proyecto(1);
    t.mirar(v, QStringLiteral("FrmPNE1"));
    u.click(QStringLiteral("Boton(1)"));
    t.mirar(v, QStringLiteral("FrmPNE2"));
    lista(QStringLiteral("GridFA"), 4, QStringLiteral("FrmF1"));
    u.click(QStringLiteral("Boton(1)"));
    t.mirar(v, QStringLiteral("FrmPNE3"));
    lista(QStringLiteral("GridAI"), 4, QStringLiteral("FrmAI"), 12);
    u.click(QStringLiteral("Boton(1)"));
    t.mirar(v, QStringLiteral("FrmPNE4"));
    lista(QStringLiteral("GridSC"), 4, QStringLiteral("FrmSC"));
    lista(QStringLiteral("GridEP"), 7, QStringLiteral("FrmEP"));
    u.click(QStringLiteral("Boton(1)"));
    t.mirar(v, QStringLiteral("FrmPNE5"));
    u.click(QStringLiteral("Boton(0)"));

    // The management-costs project: its two pages and the dialog of its families.
    proyecto(2);
    t.mirar(v, QStringLiteral("FrmPNG1"));
    lista(QStringLiteral("GridFA"), 4, QStringLiteral("FrmF2"));
    u.click(QStringLiteral("Boton(1)"));
    t.mirar(v, QStringLiteral("FrmPNG2"));

    QCOMPARE(t.sinMirar({QStringLiteral("apps/equipment")}), QStringList());
    QVERIFY2(e.textos().isEmpty(), qPrintable(e.textos().join(u'|')));
    QVERIFY2(t.fallos().isEmpty(), qPrintable(t.informe()));
}

QX_TEST(TstOrdenTab)
#include "tst_ordentab.moc"
