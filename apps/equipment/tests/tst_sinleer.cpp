// Every XK04 screen holding a list, reached as a person reaches it while another program holds the
// equipment database locked and the question answered Cancelar: the list says it could not be
// read, nothing that writes from it is offered, no total of the page is shown and nothing is
// stored; once the file is free a click on the list reads it and its buttons and totals come back,
// and a row of it nobody touched is deleted as ever. A row's dialog, page 5/5 or a page's store
// asked for while the file is held: nothing opens, the user stays where he was, with the totals
// as they stood.
#include "apps/equipment/PaginaXK.h"
#include "apps/equipment/tests/PruebaXK.h"
#include "platform/base/Textos.h"
#include "platform/testsupport/Bloqueo.h"
#include "platform/testsupport/IdaVuelta.h"
#include "platform/testsupport/TestMain.h"
#include "platform/ui/clsMensaje.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QToolButton>

using namespace pruebaxk;

namespace {

// The total boxes named in `totales` ("name=text" each) as they stand, each as "name=text";
// `vacias`: each as it stands empty.
QStringList vistas(const ProgramaXK &p, const QStringList &totales, bool vacias = false)
{
    QStringList v;
    for (const QString &t : totales) {
        const QString caja = t.section(u'=', 0, 0);
        v << caja + u'=' + (vacias ? QString() : p.texto(caja));
    }
    return v;
}

} // namespace

class TstSinLeer : public QObject {
    Q_OBJECT
private slots:
    void listaSinLeer_data();
    void listaSinLeer();
    void dialogoSinLeer_data();
    void dialogoSinLeer();
    void maximoSinLeer();
    void grabarSinLeer_data();
    void grabarSinLeer();
    void nuevoSinLeer_data();
    void nuevoSinLeer();
    void pantallaBajoLaPregunta_data();
    void pantallaBajoLaPregunta();
};

void TstSinLeer::listaSinLeer_data()
{
    QTest::addColumn<int>("fila");         // the project's row in the list; 0 the list itself
    QTest::addColumn<int>("pagina");       // the page of its path holding the list
    QTest::addColumn<QString>("pantalla");
    QTest::addColumn<QStringList>("listas");
    QTest::addColumn<QStringList>("botones"); // the writing buttons, list by list
    QTest::addColumn<QStringList>("totales"); // the page's total boxes with what they show once read
    QTest::addColumn<int>("celda");           // a cell of the first list's row 1, clicked to delete the row
    QTest::addColumn<QString>("tabla");       // where it is stored
    QTest::newRow("projects") << 0 << 0 << "FrmProy" << QStringList{"GridPro"}
                              << QStringList{"Boton(0)", "Boton(1)", "Boton(2)", "Boton(4)"} << QStringList() << 2
                              << "DBQXXKPR";
    QTest::newRow("families") << 1 << 2 << "FrmPNE2" << QStringList{"GridFA"}
                              << QStringList{"Boton(4)", "Boton(5)", "Boton(6)"} << QStringList() << 10 << "DBQXXKF1";
    QTest::newRow("cost items") << 1 << 3 << "FrmPNE3" << QStringList{"GridAI"}
                                << QStringList{"Boton(4)", "Boton(5)", "Boton(6)"}
                                << QStringList{"QXPRTOAD=900", "QXPRTOIN=0", "QXPRTOAI=900"} << 12 << "DBQXXKAI";
    QTest::newRow("subsidies and companies")
        << 1 << 4 << "FrmPNE4" << QStringList{"GridSC", "GridEP"}
        << QStringList{"Boton(4)", "Boton(5)", "Boton(6)", "Boton(7)", "Boton(8)", "Boton(9)"} << QStringList() << 10
        << "DBQXXKSC";
    QTest::newRow("families and courses") << 2 << 1 << "FrmPNG1" << QStringList{"GridFA"}
                                          << QStringList{"Boton(4)", "Boton(5)", "Boton(6)"}
                                          << QStringList{"QXPRTOCU=3", "QXPRTCA2=0", "QXPRPORC=0"} << 10 << "DBQXXKF2";
}

void TstSinLeer::listaSinLeer()
{
    QFETCH(int, fila);
    QFETCH(int, pagina);
    QFETCH(QString, pantalla);
    QFETCH(QStringList, listas);
    QFETCH(QStringList, botones);
    QFETCH(QStringList, totales);
    QFETCH(int, celda);
    QFETCH(QString, tabla);
    ProgramaXK p(proyectosConFilas());
    const QStringList antes = guardado(p);
    auto bloqueo = std::make_unique<qxtest::Bloqueo>(p.e.carpeta().base(QStringLiteral("BASXK")));
    auto cancelar = [&] {
        QVERIFY(bloqueo->ok);
        p.e.msg().limpiar();
        p.e.msg().responder(clsMensaje::Cancelar);
    };
    if (fila == 0) {
        cancelar();
        abrirLista(p);
    } else {
        bloqueo.reset();
        abrirLista(p);
        p.u.celda(QStringLiteral("GridPro"), fila, 2);
        // The project is read as it opens; the file is taken on the way to the page with the list.
        alAbrirse(QStringLiteral("FrmNuPro"), [&](QWidget *d) {
            if (pagina == 1) {
                bloqueo = std::make_unique<qxtest::Bloqueo>(p.e.carpeta().base(QStringLiteral("BASXK")));
                cancelar();
            }
            en(d).click(QStringLiteral("Boton(0)"));
        });
        p.u.click(QStringLiteral("Boton(1)"));
        QVERIFY(sinDialogo());
        for (int i = 1; i < pagina; ++i) {
            QVERIFY(p.pantalla(QStringLiteral("FrmPNE%1").arg(i)));
            if (i == pagina - 1) {
                bloqueo = std::make_unique<qxtest::Bloqueo>(p.e.carpeta().base(QStringLiteral("BASXK")));
                cancelar();
            }
            p.u.click(QStringLiteral("Boton(1)"));
        }
    }
    QVERIFY(p.pantalla(pantalla));
    // Asked once, and nothing else told.
    QCOMPARE(p.e.msg().cuenta(), 1);
    for (const auto &m : p.e.msg().mostrados())
        QCOMPARE(m.titulo, Textos::Texto_Comun(6, QStringLiteral("C")));
    const QString aviso = Textos::Texto_Comun(200, QStringLiteral("C")) + u'\n' + Textos::Texto_Comun(201, QStringLiteral("C"));
    for (const QString &l : std::as_const(listas)) {
        QVERIFY2(!p.grid(l)->leida(), qPrintable(l));
        QCOMPARE(p.grid(l)->avisoSinLeer(), aviso);
        QCOMPARE(p.grid(l)->filas(), 0);
    }
    for (const QString &b : std::as_const(botones))
        QVERIFY2(!p.u.w<QToolButton>(b)->isEnabled(), qPrintable(b));
    // Each total box empty while unread.
    const QStringList vacias = vistas(p, totales, true);
    QCOMPARE(vistas(p, totales), vacias);

    // Clicked while the file is still held: asked again, still unread.
    p.e.msg().limpiar();
    p.e.msg().responder(clsMensaje::Cancelar);
    p.u.click(listas.first());
    QCOMPARE(p.e.msg().cuenta(), 1);
    QVERIFY(!p.grid(listas.first())->leida());
    QVERIFY(!p.u.w<QToolButton>(botones.first())->isEnabled());
    QCOMPARE(vistas(p, totales), vacias);

    bloqueo.reset();
    QCOMPARE(qxtest::Cambios(antes, guardado(p)), QStringList());
    p.e.msg().limpiar();
    for (const QString &l : std::as_const(listas)) {
        p.u.click(l);
        QVERIFY2(p.grid(l)->leida(), qPrintable(l));
        QVERIFY2(p.grid(l)->filas() > 0, qPrintable(l));
    }
    QCOMPARE(p.e.msg().cuenta(), 0);
    for (const QString &b : std::as_const(botones))
        QVERIFY2(p.u.w<QToolButton>(b)->isEnabled(), qPrintable(b));
    QCOMPARE(vistas(p, totales), totales);
    QCOMPARE(qxtest::Cambios(antes, guardado(p)), QStringList());

    // Its first row, which nobody touched, is deleted as ever: the list read after the wait holds
    // the rows as they are stored, none taken for one another program deleted.
    const QString cuenta = QStringLiteral("SELECT count(*) FROM ") + tabla;
    const int filas = p.cuenta(cuenta);
    p.u.celda(listas.first(), 1, celda);
    if (fila == 0) {
        borrarProyecto(p);
    } else {
        p.e.msg().responder({clsMensaje::Si, clsMensaje::Si});
        p.u.click(botones.at(2));
    }
    QCOMPARE(p.cuenta(cuenta), filas - 1);
    QVERIFY(p.pantalla(pantalla));
    QCOMPARE(p.e.msg().cuenta(), 2);
    QCOMPARE(p.e.errores().count(), 0);
}

// A row's dialog asked for (a new family, or a change of a row of any list read before another
// program took the file) while the file is held and the question answered Cancelar: no dialog
// opens (none offers no families, nor shows the row without what could not be read), nothing else
// is told and the user stays on the page, its list as it stood for a new row; for a change, which
// reads the list again to open the row as it is stored now, the list says it could not be read.
// Once the file is free the same button (for a change, after a click on the list reads it and on
// its row) opens the dialog with the families or the row.
void TstSinLeer::dialogoSinLeer_data()
{
    QTest::addColumn<int>("fila");   // the project's row in the list
    QTest::addColumn<int>("pagina"); // the page of its path with the list
    QTest::addColumn<QString>("pantalla");
    QTest::addColumn<QString>("lista");
    QTest::addColumn<int>("columna"); // a cell of its row 1
    QTest::addColumn<QString>("boton");
    QTest::addColumn<QString>("dialogo");
    QTest::addColumn<QString>("entradas"); // a drop-down list of the dialog that offers its entries, or none
    QTest::addColumn<QString>("caja");     // a box of the dialog showing the row changed, or none,
    QTest::addColumn<QString>("valor");    // and how what it shows begins
    QTest::newRow("students, new") << 1 << 2 << "FrmPNE2" << "GridFA" << 10 << "Boton(4)" << "FrmF1"
                                   << "cmboQXPRIDFA" << QString() << QString();
    QTest::newRow("students, change") << 1 << 2 << "FrmPNE2" << "GridFA" << 10 << "Boton(5)" << "FrmF1"
                                      << "cmboQXPRIDFA" << "cmboQXPRIDFA" << "02 - ";
    QTest::newRow("courses, new") << 2 << 1 << "FrmPNG1" << "GridFA" << 10 << "Boton(4)" << "FrmF2"
                                  << "cmboQXPRIDFA" << QString() << QString();
    QTest::newRow("courses, change") << 2 << 1 << "FrmPNG1" << "GridFA" << 10 << "Boton(5)" << "FrmF2"
                                     << "cmboQXPRIDFA" << "cmboQXPRIDFA" << "05 - ";
    QTest::newRow("cost item, new") << 1 << 3 << "FrmPNE3" << "GridAI" << 12 << "Boton(4)" << "FrmAI"
                                    << "cmboQXPRADIN" << QString() << QString();
    QTest::newRow("cost item, change") << 1 << 3 << "FrmPNE3" << "GridAI" << 12 << "Boton(5)" << "FrmAI"
                                       << "cmboQXPRADIN" << "cmboQXPRADIN" << "A - ";
    QTest::newRow("other subsidy, new") << 1 << 4 << "FrmPNE4" << "GridSC" << 10 << "Boton(4)" << "FrmSC"
                                        << QString() << QString() << QString();
    QTest::newRow("company, new") << 1 << 4 << "FrmPNE4" << "GridEP" << 10 << "Boton(7)" << "FrmEP" << QString()
                                  << QString() << QString();
    QTest::newRow("other subsidy, change") << 1 << 4 << "FrmPNE4" << "GridSC" << 10 << "Boton(5)" << "FrmSC"
                                           << QString() << "QXPRORGA" << "Gobierno";
    QTest::newRow("company, change") << 1 << 4 << "FrmPNE4" << "GridEP" << 10 << "Boton(8)" << "FrmEP"
                                     << QString() << "QXPRENOM" << "Alfa";
}

void TstSinLeer::dialogoSinLeer()
{
    QFETCH(int, fila);
    QFETCH(int, pagina);
    QFETCH(QString, pantalla);
    QFETCH(QString, lista);
    QFETCH(int, columna);
    QFETCH(QString, boton);
    QFETCH(QString, dialogo);
    QFETCH(QString, entradas);
    QFETCH(QString, caja);
    QFETCH(QString, valor);
    ProgramaXK p(proyectosConFilas());
    abrirEnPagina(p, fila, pagina);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(p.pantalla(pantalla));
    p.u.celda(lista, 1, columna);
    const QStringList antes = guardado(p);

    auto bloqueo = std::make_unique<qxtest::Bloqueo>(p.e.carpeta().base(QStringLiteral("BASXK")));
    QVERIFY(bloqueo->ok);
    p.e.msg().limpiar();
    p.e.msg().responder(clsMensaje::Cancelar);
    QCOMPARE(dialogosAbiertos([&] { p.u.click(boton); }), QStringList());
    QCOMPARE(p.e.msg().cuenta(), 1);
    QCOMPARE(p.e.msg().ultimo().titulo, Textos::Texto_Comun(6, QStringLiteral("C")));
    QCOMPARE(p.e.errores().count(), 0);
    QVERIFY(p.pantalla(pantalla));
    const bool cambio = !caja.isEmpty();
    QCOMPARE(p.grid(lista)->leida(), !cambio);
    QCOMPARE(p.grid(lista)->filas(), cambio ? 0 : 1);

    bloqueo.reset();
    QCOMPARE(qxtest::Cambios(antes, guardado(p)), QStringList());
    p.e.msg().limpiar();
    if (cambio) {
        p.u.click(lista);
        QVERIFY(p.grid(lista)->leida());
        QCOMPARE(p.grid(lista)->filas(), 1);
        p.u.celda(lista, 1, columna);
    }
    QStringList ofrecidas;
    QString mostrado;
    alAbrirse(dialogo, [&](QWidget *d) {
        if (!entradas.isEmpty())
            ofrecidas = pruebaxk::entradas(d, entradas);
        if (!caja.isEmpty())
            mostrado = p.texto(caja);
        en(d).click(QStringLiteral("Boton(1)"));
    });
    p.u.click(boton);
    QVERIFY(sinDialogo());
    if (!entradas.isEmpty())
        QVERIFY(ofrecidas.size() > 1);
    QVERIFY2(mostrado.startsWith(valor), qPrintable(mostrado));
    QCOMPARE(p.e.msg().cuenta(), 0);
    QCOMPARE(qxtest::Cambios(antes, guardado(p)), QStringList());
}

// Page 5, which shows the maximum subsidy the stored cost items give and has no list to read them
// again with, asked for from page 4 while the file is held and the question answered Cancelar:
// the user stays on page 4, as the question said, with nothing else told and nothing stored. Once
// the file is free, "Siguiente" shows page 5 with its maximum.
void TstSinLeer::maximoSinLeer()
{
    ProgramaXK p(proyectosConFilas());
    abrirEnPagina(p, 1, 5);
    const QString maximo = p.texto(QStringLiteral("Dato(6)"));
    QVERIFY(!maximo.isEmpty());
    p.u.click(QStringLiteral("Boton(2)"));
    QVERIFY(p.pantalla(QStringLiteral("FrmPNE4")));
    const QStringList antes = guardado(p);

    auto bloqueo = std::make_unique<qxtest::Bloqueo>(p.e.carpeta().base(QStringLiteral("BASXK")));
    QVERIFY(bloqueo->ok);
    p.e.msg().limpiar();
    p.e.msg().responder(clsMensaje::Cancelar);
    p.u.click(QStringLiteral("Boton(1)"));
    QCOMPARE(p.e.msg().cuenta(), 1);
    QCOMPARE(p.e.msg().ultimo().titulo, Textos::Texto_Comun(6, QStringLiteral("C")));
    QCOMPARE(p.e.errores().count(), 0);
    QVERIFY(!p.pantalla(QStringLiteral("FrmPNE5")));
    QVERIFY(p.pantalla(QStringLiteral("FrmPNE4")));
    QVERIFY(p.grid(QStringLiteral("GridSC"))->leida());

    bloqueo.reset();
    p.u.click(QStringLiteral("Boton(1)"));
    QVERIFY(p.pantalla(QStringLiteral("FrmPNE5")));
    QCOMPARE(p.texto(QStringLiteral("Dato(6)")), maximo);
    QCOMPARE(p.e.msg().cuenta(), 1);
    QCOMPARE(qxtest::Cambios(antes, guardado(p)), QStringList());
}

void TstSinLeer::grabarSinLeer_data()
{
    QTest::addColumn<int>("fila");            // the project's row in the list
    QTest::addColumn<int>("pagina");          // the page of its path
    QTest::addColumn<QString>("grabar");      // the store tried
    QTest::addColumn<QStringList>("totales"); // the page's total boxes
    QTest::addColumn<bool>("soltado");        // the other program lets go of the file as the question shows
    const QStringList costes{"QXPRTOAD", "QXPRTOIN", "QXPRTOAI"};
    QTest::newRow("page 3/5, Grabar y Salir") << 1 << 3 << "Boton(3)" << costes << false;
    QTest::newRow("page 5/5, Grabar y Salir") << 1 << 5 << "Boton(3)" << QStringList{"Dato(6)"} << false;
    QTest::newRow("page 5/5, Validar, Grabar y Salir") << 1 << 5 << "Boton(4)" << QStringList{"Dato(6)"} << false;
    QTest::newRow("page 1/2, Grabar y Salir") << 2 << 1 << "Boton(3)" << QStringList{"QXPRTOCU", "QXPRTCA2", "QXPRPORC"}
                                              << false;
    QTest::newRow("page 3/5, Grabar y Salir, let go of before Cancelar") << 1 << 3 << "Boton(3)" << costes << true;
    QTest::newRow("page 5/5, Validar, Grabar y Salir, let go of before Cancelar")
        << 1 << 5 << "Boton(4)" << QStringList{"Dato(6)"} << true;
}

// A page showing the project's stored totals, its store tried while another program holds the
// file and the question answered Cancelar (also when the other program let go of the file as the
// question showed): nothing is stored, the page stays as it stood, its totals shown as they were
// read with its list (never emptied with nothing saying why), and nothing but the question is
// told. Once the file is free the same store is made.
void TstSinLeer::grabarSinLeer()
{
    QFETCH(int, fila);
    QFETCH(int, pagina);
    QFETCH(QString, grabar);
    QFETCH(QStringList, totales);
    QFETCH(bool, soltado);
    ProgramaXK p(proyectosConFilas());
    abrirEnPagina(p, fila, pagina);
    if (QTest::currentTestFailed())
        return;
    const QString pantalla = p.v->findChildren<PaginaXK *>().value(0)->objectName();
    const QStringList vistos = vistas(p, totales);
    for (const QString &v : vistos)
        QVERIFY2(!v.endsWith(u'='), qPrintable(v));
    const QStringList antes = guardado(p);

    auto bloqueo = std::make_unique<qxtest::Bloqueo>(p.e.carpeta().base(QStringLiteral("BASXK")));
    QVERIFY(bloqueo->ok);
    p.e.msg().limpiar();
    p.e.msg().responder({clsMensaje::Cancelar, clsMensaje::Cancelar});
    if (soltado)
        MensajesPrueba::alMostrarse([&](const MensajesPrueba::Mostrado &) { bloqueo->soltar(); });
    p.u.click(grabar);
    MensajesPrueba::alMostrarse({});
    QVERIFY(p.pantalla(pantalla));
    QCOMPARE(p.e.msg().cuenta(), 1);
    QCOMPARE(p.e.msg().ultimo().titulo, Textos::Texto_Comun(6, QStringLiteral("C")));
    QCOMPARE(p.e.errores().count(), 0);
    QCOMPARE(vistas(p, totales), vistos);

    bloqueo.reset();
    QCOMPARE(qxtest::Cambios(antes, guardado(p)), QStringList());
    p.e.msg().limpiar();
    p.u.click(QStringLiteral("Boton(3)"));
    QVERIFY(p.pantalla(QStringLiteral("FrmProy")));
    QCOMPARE(p.e.msg().cuenta(), 0);
    QCOMPARE(p.e.errores().count(), 0);
}

// A project never stored reaching its page with totals while the file is held and the question
// answered Cancelar (equipment: on from page 2; management costs: back from page 2): the list is
// unread and the totals empty. Once the file is free a click on the list reads it, none of the
// other projects' rows, and the totals show what the project has: nothing yet. Nothing is stored.
void TstSinLeer::nuevoSinLeer_data()
{
    QTest::addColumn<int>("actividad"); // 0 equipment, 1 management costs
    QTest::addColumn<QString>("pantalla");
    QTest::addColumn<QString>("lista");
    QTest::addColumn<QStringList>("totales"); // the page's total boxes with what they show once read
    QTest::newRow("cost items") << 0 << "FrmPNE3" << "GridAI"
                                << QStringList{"QXPRTOAD=0", "QXPRTOIN=0", "QXPRTOAI=0"};
    QTest::newRow("families and courses") << 1 << "FrmPNG1" << "GridFA"
                                          << QStringList{"QXPRTOCU=0", "QXPRTCA2=0", "QXPRPORC=0"};
}

void TstSinLeer::nuevoSinLeer()
{
    QFETCH(int, actividad);
    QFETCH(QString, pantalla);
    QFETCH(QString, lista);
    QFETCH(QStringList, totales);
    ProgramaXK p(proyectosConFilas());
    const QStringList antes = guardado(p);
    nuevoProyecto(p, QStringLiteral("Sin guardar"), actividad);
    const QString paginas = actividad == 0 ? QStringLiteral("FrmPNE%1") : QStringLiteral("FrmPNG%1");
    QVERIFY(p.pantalla(paginas.arg(1)));
    p.u.click(QStringLiteral("Boton(1)"));
    QVERIFY(p.pantalla(paginas.arg(2)));

    auto bloqueo = std::make_unique<qxtest::Bloqueo>(p.e.carpeta().base(QStringLiteral("BASXK")));
    QVERIFY(bloqueo->ok);
    p.e.msg().limpiar();
    p.e.msg().responder(clsMensaje::Cancelar);
    p.u.click(actividad == 0 ? QStringLiteral("Boton(1)") : QStringLiteral("Boton(2)"));
    QVERIFY(p.pantalla(pantalla));
    QCOMPARE(p.e.msg().cuenta(), 1);
    QVERIFY(!p.grid(lista)->leida());
    QCOMPARE(vistas(p, totales), vistas(p, totales, true));

    bloqueo.reset();
    p.e.msg().limpiar();
    p.u.click(lista);
    QVERIFY(p.grid(lista)->leida());
    QCOMPARE(p.grid(lista)->filas(), 0);
    QCOMPARE(p.e.msg().cuenta(), 0);
    QCOMPARE(vistas(p, totales), totales);
    QCOMPARE(qxtest::Cambios(antes, guardado(p)), QStringList());
}

void TstSinLeer::pantallaBajoLaPregunta_data()
{
    QTest::addColumn<int>("fila");        // the project's row in the list
    QTest::addColumn<int>("pagina");      // the page of its path the user stands on,
    QTest::addColumn<QString>("desde");
    QTest::addColumn<QString>("boton");   // the button pressed there,
    QTest::addColumn<QString>("hacia");   // the screen it shows once the question is answered,
    QTest::addColumn<QString>("lista");   // with its list
    QTest::addColumn<bool>("soltado");    // the other program lets go of the file as the question shows
    const struct { int fila, pagina; const char *desde, *boton, *hacia, *lista; } casos[] = {
        {1, 1, "FrmPNE1", "Boton(1)", "FrmPNE2", "GridFA"},
        {1, 2, "FrmPNE2", "Boton(1)", "FrmPNE3", "GridAI"},
        {1, 4, "FrmPNE4", "Boton(2)", "FrmPNE3", "GridAI"},
        {1, 4, "FrmPNE4", "Boton(1)", "FrmPNE4", "GridSC"},
        {1, 3, "FrmPNE3", "Boton(0)", "FrmProy", "GridPro"},
        {2, 2, "FrmPNG2", "Boton(2)", "FrmPNG1", "GridFA"},
    };
    for (const auto &c : casos)
        for (const bool soltado : {false, true}) {
            if (soltado && c.pagina != 2 && c.pagina != 4)
                continue;
            QTest::addRow("%s %s%s", c.desde, c.boton, soltado ? ", let go of before Cancelar" : "")
                << c.fila << c.pagina << c.desde << c.boton << c.hacia << c.lista << soltado;
        }
}

// The user on a page of a project goes on to another screen while another program holds the
// equipment database: while the question of the held file is up, the window shows the page the
// user left, whole and alone (never an empty frame), and nothing of the screen to come. Answered
// Cancelar, the screen to come shows, its list saying it could not be read where the file is still
// held (5/5, whose totals have no list to say so, is not shown: the user stays on 4/5); nothing but
// the question is told, nothing is stored.
void TstSinLeer::pantallaBajoLaPregunta()
{
    QFETCH(int, fila);
    QFETCH(int, pagina);
    QFETCH(QString, desde);
    QFETCH(QString, boton);
    QFETCH(QString, hacia);
    QFETCH(QString, lista);
    QFETCH(bool, soltado);
    ProgramaXK p(proyectosConFilas());
    abrirEnPagina(p, fila, pagina);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(p.pantalla(desde));
    const QStringList antes = guardado(p);
    // The screens the main window shows, as the user sees them.
    const auto vistas = [&] {
        QStringList v;
        for (QMdiSubWindow *sub : p.v->findChild<QMdiArea *>()->subWindowList())
            if (sub->isVisible() && sub->widget() && sub->widget()->isVisible())
                v << sub->widget()->objectName();
        return v;
    };
    QStringList bajoLaPregunta;
    {
        qxtest::Bloqueo bloqueo(p.e.carpeta().base(QStringLiteral("BASXK")));
        QVERIFY(bloqueo.ok);
        p.e.msg().limpiar();
        p.e.msg().responder(clsMensaje::Cancelar);
        MensajesPrueba::alMostrarse([&](const MensajesPrueba::Mostrado &) {
            bajoLaPregunta = vistas();
            if (soltado)
                bloqueo.soltar();
        });
        p.u.click(boton);
        MensajesPrueba::alMostrarse({});
    }
    QCOMPARE(bajoLaPregunta, QStringList{desde});
    QCOMPARE(p.e.msg().cuenta(), 1);
    QCOMPARE(p.e.msg().ultimo().titulo, Textos::Texto_Comun(6, QStringLiteral("C")));
    QCOMPARE(p.e.errores().count(), 0);
    QCOMPARE(vistas(), QStringList{hacia});
    QVERIFY(p.pantalla(hacia));
    // Cancelar: the action leaves the file alone, let go of or not; a page it opened says its list
    // was not read.
    QCOMPARE(p.grid(lista)->leida(), hacia == desde);
    QCOMPARE(qxtest::Cambios(antes, guardado(p)), QStringList());
}

QX_TEST(TstSinLeer)
#include "tst_sinleer.moc"
