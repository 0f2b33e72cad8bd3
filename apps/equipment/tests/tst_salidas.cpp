// Every XK04 screen that stores, its store tried while another program holds the equipment
// database and the lock question answered Cancelar: the user is never trapped. The screen stays,
// its way out that stores nothing leaves it, and nothing is stored.
#include "apps/equipment/PaginaXK.h"
#include "apps/equipment/tests/PruebaXK.h"
#include "platform/base/Textos.h"
#include "platform/testsupport/Bloqueo.h"
#include "platform/testsupport/TestMain.h"
#include "platform/ui/clsMensaje.h"

using namespace pruebaxk;


class TstSalidas : public QObject {
    Q_OBJECT
private slots:
    void salirSinPoderGrabar_data();
    void salirSinPoderGrabar();
};

void TstSalidas::salirSinPoderGrabar_data()
{
    QTest::addColumn<int>("fila");        // the project's row in the list
    QTest::addColumn<int>("pagina");      // the page of its path; 0 the list
    QTest::addColumn<QString>("abrir");   // the button opening the dialog ("" none)
    QTest::addColumn<QString>("dialogo");
    QTest::addColumn<QString>("grabar");  // the button of the store tried
    QTest::addColumn<QString>("salir");   // the way out that stores nothing
    QTest::addColumn<QString>("queda");   // the screen left on
    QTest::newRow("page 1/5") << 1 << 1 << "" << "" << "Boton(3)" << "Boton(0)" << "FrmProy";
    QTest::newRow("page 5/5, validation") << 1 << 5 << "" << "" << "Boton(4)" << "Boton(0)" << "FrmProy";
    QTest::newRow("page 2/2, validation") << 2 << 2 << "" << "" << "Boton(4)" << "Boton(0)" << "FrmProy";
    QTest::newRow("family") << 1 << 2 << "Boton(5)" << "FrmF1" << "Boton(0)" << "Boton(1)" << "FrmPNE2";
    QTest::newRow("cost item") << 1 << 3 << "Boton(5)" << "FrmAI" << "Boton(0)" << "Boton(1)" << "FrmPNE3";
    QTest::newRow("other subsidy") << 1 << 4 << "Boton(5)" << "FrmSC" << "Boton(0)" << "Boton(1)" << "FrmPNE4";
    QTest::newRow("new project") << 0 << 0 << "Boton(0)" << "FrmNuPro" << "Boton(0)" << "Boton(1)" << "FrmProy";
    QTest::newRow("project deleted") << 1 << 0 << "Boton(2)" << "FrmNuPro" << "Boton(2)" << "Boton(1)" << "FrmProy";
}

// The store tried, every question answered Cancelar: the screen stays and nothing but the question
// is told; then its way out.
void TstSalidas::salirSinPoderGrabar()
{
    QFETCH(int, fila);
    QFETCH(int, pagina);
    QFETCH(QString, abrir);
    QFETCH(QString, dialogo);
    QFETCH(QString, grabar);
    QFETCH(QString, salir);
    QFETCH(QString, queda);
    ProgramaXK p(proyectosConFilas());
    const QStringList antes = guardado(p);
    if (pagina > 0) {
        abrirEnPagina(p, fila, pagina);
    } else {
        abrirLista(p);
        if (fila > 0)
            p.u.celda(QStringLiteral("GridPro"), fila, 2);
    }
    if (QTest::currentTestFailed())
        return;
    std::unique_ptr<qxtest::Bloqueo> bloqueo;
    // The store tried with the file held, every question answered Cancelar; then the way out.
    const auto intentar = [&](const qxtest::Usuario &u, QWidget *pantalla) {
        bloqueo = std::make_unique<qxtest::Bloqueo>(p.e.carpeta().base(QStringLiteral("BASXK")));
        QVERIFY(bloqueo->ok);
        p.e.msg().limpiar();
        p.e.msg().responder({clsMensaje::Si, clsMensaje::Si, clsMensaje::Cancelar, clsMensaje::Cancelar,
                             clsMensaje::Cancelar, clsMensaje::Cancelar});
        if (dialogo == u"FrmNuPro" && grabar == u"Boton(0)") {
            escribirVarias(pantalla, QStringLiteral("Dato"), QStringLiteral("Nuevo"));
            u.click(QStringLiteral("optDato(0)"));
        }
        u.click(grabar);
        QVERIFY(pantalla->isVisible());
        QVERIFY(p.e.msg().cuenta() > 0);
        for (const auto &m : p.e.msg().mostrados())
            if (m.titulo != Carga_Texto(1))
                QCOMPARE(m.titulo, Textos::Texto_Comun(6, QStringLiteral("C")));
        QCOMPARE(p.e.errores().count(), 0);
        u.click(salir);
    };
    if (dialogo.isEmpty()) {
        intentar(p.u, p.pantalla(p.v->findChildren<PaginaXK *>().value(0)->objectName()));
    } else {
        bool abierto = false;
        alAbrirse(dialogo, [&](QWidget *d) {
            abierto = true;
            intentar(en(d), d);
        });
        if (pagina > 0)
            p.u.celda(abrir == u"Boton(8)" ? QStringLiteral("GridEP") : p.v->findChild<GridEX *>()->objectName(), 1,
                      dialogo == u"FrmAI" ? 12 : 10);
        p.u.click(abrir);
        QVERIFY(sinDialogo());
        QVERIFY(abierto);
    }
    QVERIFY(p.pantalla(queda));
    bloqueo.reset();
    QCOMPARE(qxtest::Cambios(antes, guardado(p)), QStringList());
}

QX_TEST(TstSalidas)
#include "tst_salidas.moc"
