// A project is the very row the screens read: deleted, printed, or its rows read again, while
// another copy of the program deletes it and stores its own project under the same number, what is
// deleted, printed and shown is never that one's. And a database made before the rows had
// identities, opened where it cannot be written or held by another program as the program starts.
#include "apps/equipment/tests/PruebaXK.h"
#include "platform/base/Textos.h"
#include "platform/testsupport/AntiguaAlArrancar.h"
#include "platform/testsupport/Bloqueo.h"
#include "platform/testsupport/OtraCopia.h"
#include "platform/testsupport/TestMain.h"
#include "platform/ui/clsMensaje.h"

#include <QCheckBox>
#include <optional>

using namespace pruebaxk;

namespace {

// What another copy of the program does meanwhile: it deletes both projects with their rows and
// stores its own under the same numbers, with rows of the same numbers and codes.
const QString kOtraCopia =
    QStringLiteral("DELETE FROM DBQXXKF1; DELETE FROM DBQXXKF2; DELETE FROM DBQXXKAI; DELETE FROM DBQXXKSC;"
                   " DELETE FROM DBQXXKEP; DELETE FROM DBQXXKPR;")
    + proyectosConFilas()
          .replace(QStringLiteral("'Aula de robótica'"), QStringLiteral("'Aula de la otra copia'"))
          .replace(QStringLiteral("'Gestión'"), QStringLiteral("'Gestión de la otra copia'"));

// The test entity's key and codes, as the rows of proyectosConFilas() begin.
const QString kEntidad = QStringLiteral("' 12345674', 'ZZ', '4', '12', 'XK', '2004', 0");

// A list of a project's rows, on the page that holds it, with row 1 in it (proyectosConFilas()).
struct ListaXK {
    int proyecto;         // its project's row in the project list (1 equipment, 2 management costs)
    int pagina;           // the page of the project's path
    const char *grid;
    int columna;          // a cell clicked to make row 1 current
    const char *borrar;   // the list's Borrar
    const char *modificar; // its Modificar, which opens `dialogo`
    const char *dialogo;
    const char *caja;     // a box of the dialog the user types over
    const char *tabla;
    // What another copy does meanwhile: it deletes row 1 and stores another under its number or
    // code (the highest number is taken again), with the project's totals that one gives.
    const char *rehecha;
    int vista;            // a column of the list that tells that row from the one deleted,
    const char *deLaOtra; // and what it shows of it
    const char *total;    // the page's total box the rows give, or none,
    const char *totalOtra, *totalBorrada, *totalCambiada; // as it shows the other copy's, the user's
    const char *cambiada; // the rows holding what the user typed ("77")
    // What another copy does instead: it deletes row 1, with the totals left; or it changes every
    // value of row 1 in place (the same row, its identity kept), with the totals it gives,
    const char *borrada;
    const char *enSitio;
    // and what the dialog's boxes then show ("box=text", a tick box "1" or "0"), the list's column
    // `vista` and the page's total box, or none.
    const char *cajasEnSitio;
    const char *vistaEnSitio;
    const char *totalEnSitio;
};

const ListaXK kListas[] = {
    {1, 3, "GridAI", 12, "Boton(6)", "Boton(5)", "FrmAI", "QXPRDESC", "DBQXXKAI",
     "DELETE FROM DBQXXKAI WHERE QXPRIDPRO = 1; INSERT INTO DBQXXKAI VALUES (%1, 1, 1, 'A', 'Fresadora', 500);"
     " UPDATE DBQXXKPR SET QXPRTOAD = 500, QXPRTOAI = 500 WHERE QXPRIDPRO = 1",
     12, "Fresadora", "QXPRTOAI", "500", "0", "900", "SELECT count(*) FROM DBQXXKAI WHERE QXPRDESC = '77'",
     "DELETE FROM DBQXXKAI WHERE QXPRIDPRO = 1; UPDATE DBQXXKPR SET QXPRTOAD = 0, QXPRTOAI = 0 WHERE QXPRIDPRO = 1",
     "UPDATE DBQXXKAI SET QXPRADIN = 'I', QXPRDESC = 'Brazo grande', QXPRIMPO = 950 WHERE QXPRIDPRO = 1;"
     " UPDATE DBQXXKPR SET QXPRTOAD = 0, QXPRTOIN = 950, QXPRTOAI = 950 WHERE QXPRIDPRO = 1",
     "cmboQXPRADIN=I - Instalación|QXPRDESC=Brazo grande|QXPRIMPO=950", "Brazo grande", "950"},
    {1, 2, "GridFA", 10, "Boton(6)", "Boton(5)", "FrmF1", "QXPRNALU", "DBQXXKF1",
     "DELETE FROM DBQXXKF1 WHERE QXPRIDPRO = 1; INSERT INTO DBQXXKF1 VALUES (%1, 1, '02', 25, NULL)", 11, "25",
     nullptr, nullptr, nullptr, nullptr, "SELECT count(*) FROM DBQXXKF1 WHERE QXPRNALU = 77",
     "DELETE FROM DBQXXKF1 WHERE QXPRIDPRO = 1", "UPDATE DBQXXKF1 SET QXPRNALU = 12 WHERE QXPRIDPRO = 1",
     "cmboQXPRIDFA=02 - Actividades físicas y deportivas|QXPRNALU=12|QXPRDEOT=", "12", nullptr},
    {1, 4, "GridSC", 10, "Boton(6)", "Boton(5)", "FrmSC", "QXPRORGA", "DBQXXKSC",
     "DELETE FROM DBQXXKSC WHERE QXPRIDPRO = 1;"
     " INSERT INTO DBQXXKSC VALUES (%1, 1, 1, '2003', 'Diputación', 800, 500)",
     11, "Diputación", nullptr, nullptr, nullptr, nullptr, "SELECT count(*) FROM DBQXXKSC WHERE QXPRORGA = '77'",
     "DELETE FROM DBQXXKSC WHERE QXPRIDPRO = 1",
     "UPDATE DBQXXKSC SET QXPREJER = '2003', QXPRORGA = 'Gobierno Vasco', QXPRIMPS = 4500, QXPRIMPC = 1200"
     " WHERE QXPRIDPRO = 1",
     "QXPREJER=2003|QXPRORGA=Gobierno Vasco|QXPRIMPS=4.500|QXPRIMPC=1.200", "Gobierno Vasco", nullptr},
    {1, 4, "GridEP", 10, "Boton(9)", "Boton(8)", "FrmEP", "QXPRENOM", "DBQXXKEP",
     "DELETE FROM DBQXXKEP WHERE QXPRIDPRO = 1; INSERT INTO DBQXXKEP VALUES (%1, 1, 1, 'C3', 'Gamma', 'Ane', '943')",
     11, "Gamma", nullptr, nullptr, nullptr, nullptr, "SELECT count(*) FROM DBQXXKEP WHERE QXPRENOM = '77'",
     "DELETE FROM DBQXXKEP WHERE QXPRIDPRO = 1",
     "UPDATE DBQXXKEP SET QXPRECIF = 'B9', QXPRENOM = 'Alfa Beta', QXPRPNOM = 'Ane', QXPRTCON = '901'"
     " WHERE QXPRIDPRO = 1",
     "QXPRECIF=B9|QXPRENOM=Alfa Beta|QXPRPNOM=Ane|QXPRTCON=901", "Alfa Beta", nullptr},
    {2, 1, "GridFA", 10, "Boton(6)", "Boton(5)", "FrmF2", "QXPRNCUR", "DBQXXKF2",
     "DELETE FROM DBQXXKF2 WHERE QXPRIDPRO = 2; INSERT INTO DBQXXKF2 VALUES (%1, 2, '05', 7, NULL, 0);"
     " UPDATE DBQXXKPR SET QXPRTOCU = 7 WHERE QXPRIDPRO = 2",
     11, "7", "QXPRTOCU", "7", "0", "77", "SELECT count(*) FROM DBQXXKF2 WHERE QXPRNCUR = 77",
     "DELETE FROM DBQXXKF2 WHERE QXPRIDPRO = 2; UPDATE DBQXXKPR SET QXPRTOCU = 0 WHERE QXPRIDPRO = 2",
     "UPDATE DBQXXKF2 SET QXPRNCUR = 4, QXPRANX2 = 1 WHERE QXPRIDPRO = 2;"
     " UPDATE DBQXXKPR SET QXPRTOCU = 4, QXPRTCA2 = 4, QXPRPORC = 100 WHERE QXPRIDPRO = 2",
     "cmboQXPRIDFA=05 - Comercio y marketing|QXPRNCUR=4|QXPRANX2=1", "4", "4"},
};
const char *const kNombresListas[] = {"cost item", "family", "other subsidy", "company", "management family"};

const char *const kPaginas[] = {"FrmPNE1", "FrmPNE2", "FrmPNE3", "FrmPNE4", "FrmPNE5", "FrmPNG1", "FrmPNG2"};

// The list's page opened on its project, with its one row, row 1, made current by a click.
void enFila1(ProgramaXK &p, const ListaXK &l)
{
    abrirEnPagina(p, l.proyecto, l.pagina);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(p.grid(QLatin1String(l.grid))->filas(), 1);
    p.u.celda(QLatin1String(l.grid), 1, l.columna);
}

// Another copy deletes row 1 of the list and stores another in its place.
bool rehacerFila1(ProgramaXK &p, const ListaXK &l)
{
    return qxtest::En_Otra_Copia(
        [&] { return p.e.sql(QStringLiteral("BASXK"), QString::fromUtf8(l.rehecha).arg(kEntidad)); });
}

// The page of the path the program shows, or none.
QString paginaVisible(const ProgramaXK &p)
{
    for (const char *pagina : kPaginas)
        if (p.pantalla(QLatin1String(pagina)))
            return QLatin1String(pagina);
    return {};
}

} // namespace

class TstIdentidad : public QObject {
    Q_OBJECT
private slots:
    void otraCopia_data();
    void otraCopia();
    void filaRehecha_data();
    void filaRehecha();
    void aceptarOtraVez_data();
    void aceptarOtraVez();
    void abrirFila_data();
    void abrirFila();
    void baseAntigua_data();
    void baseAntigua();
};

void TstIdentidad::otraCopia_data()
{
    QTest::addColumn<bool>("otra");     // another copy deletes and stores again the projects meanwhile
    QTest::addColumn<int>("proyecto");  // list row of the project opened (1 equipment, 2 management); 0 the list
    QTest::addColumn<int>("pagina");    // the page of its path it stands on
    QTest::addColumn<QString>("lista"); // the list whose first row a click makes current, or none
    QTest::addColumn<int>("columna");   // the cell clicked
    QTest::addColumn<QString>("boton"); // then clicked
    QTest::addColumn<int>("si");        // the questions it asks, each answered yes
    // What the user does in the dialog the click opens, if one does: "borrar" the project's
    // deletion (yes twice), "grabar" a new row typed and accepted; otherwise it is left.
    QTest::addColumn<QString>("dialogo");
    QTest::addColumn<QString>("borrado"); // with no other copy: a count the click leaves at 0
    // The common notice that tells what was not done: 41 nothing stored, 42 nothing deleted, 43
    // nothing opened, 44 nothing printed, 45 the project's rows not shown.
    QTest::addColumn<int>("texto");

    QTest::newRow("the list, a project deleted") << true << 0 << 0 << "GridPro" << 2 << "Boton(2)" << 0 << "borrar"
                                                 << QString() << 42;
    QTest::newRow("the list, a project opened") << true << 0 << 0 << "GridPro" << 2 << "Boton(1)" << 0 << QString()
                                                << QString() << 43;
    QTest::newRow("the list, a project's draft printed")
        << true << 0 << 0 << "GridPro" << 2 << "Boton(4)" << 0 << QString() << QString() << 44;
    QTest::newRow("a family deleted") << true << 1 << 2 << "GridFA" << 10 << "Boton(6)" << 2 << QString() << QString()
                                      << 42;
    QTest::newRow("a cost item deleted") << true << 1 << 3 << "GridAI" << 12 << "Boton(6)" << 2 << QString()
                                         << QString() << 42;
    QTest::newRow("another subsidy deleted") << true << 1 << 4 << "GridSC" << 10 << "Boton(6)" << 2 << QString()
                                             << QString() << 42;
    QTest::newRow("a company deleted") << true << 1 << 4 << "GridEP" << 10 << "Boton(9)" << 2 << QString()
                                       << QString() << 42;
    QTest::newRow("a management family deleted") << true << 2 << 1 << "GridFA" << 10 << "Boton(6)" << 2 << QString()
                                                 << QString() << 42;
    QTest::newRow("the cost items read again after their dialog")
        << true << 1 << 3 << QString() << 0 << "Boton(4)" << 0 << QString() << QString() << 45;
    QTest::newRow("the companies read again after a refused store")
        << true << 1 << 4 << QString() << 0 << "Boton(7)" << 0 << "grabar" << QString() << 41;
    QTest::newRow("page 2/5 shown") << true << 1 << 1 << QString() << 0 << "Boton(1)" << 0 << QString() << QString()
                                    << 45;
    QTest::newRow("page 5/5 shown, its totals") << true << 1 << 4 << QString() << 0 << "Boton(1)" << 0 << QString()
                                                << QString() << 45;
    QTest::newRow("page 1/2 shown again") << true << 2 << 2 << QString() << 0 << "Boton(2)" << 0 << QString()
                                          << QString() << 45;
    QTest::newRow("the list, a project deleted, no other copy")
        << false << 0 << 0 << "GridPro" << 2 << "Boton(2)" << 0 << "borrar"
        << "SELECT (SELECT count(*) FROM DBQXXKPR WHERE QXPRIDPRO = 1) + (SELECT count(*) FROM DBQXXKF1)"
           " + (SELECT count(*) FROM DBQXXKAI) + (SELECT count(*) FROM DBQXXKSC) + (SELECT count(*) FROM DBQXXKEP)"
        << 0;
    QTest::newRow("a cost item deleted, no other copy")
        << false << 1 << 3 << "GridAI" << 12 << "Boton(6)" << 2 << QString()
        << "SELECT count(*) + (SELECT QXPRTOAI FROM DBQXXKPR WHERE QXPRIDPRO = 1) FROM DBQXXKAI" << 0;
}

// The user stands on the project list or on a page of a project with a row in each list while
// another copy of the program deletes the projects and stores its own under their numbers, with
// rows under the same numbers and codes; then the user deletes or prints a project, deletes a row,
// or a row list or a page is read again. Nothing of the other copy's projects changes, nothing is
// printed, the user is told once that the project was deleted and what was not done, with no error
// box, and the project list stands read anew, where the other copy's projects show. With no other
// copy the deletion is made as ever, with its rows and totals.
void TstIdentidad::otraCopia()
{
    QFETCH(bool, otra);
    QFETCH(int, proyecto);
    QFETCH(int, pagina);
    QFETCH(QString, lista);
    QFETCH(int, columna);
    QFETCH(QString, boton);
    QFETCH(int, si);
    QFETCH(QString, dialogo);
    QFETCH(QString, borrado);
    QFETCH(int, texto);
    ProgramaXK p(proyectosConFilas());
    if (proyecto == 0)
        abrirLista(p);
    else
        abrirEnPagina(p, proyecto, pagina);
    if (QTest::currentTestFailed())
        return;
    const QString enPagina = paginaVisible(p);
    if (otra)
        QVERIFY(qxtest::En_Otra_Copia([&] { return p.e.sql(QStringLiteral("BASXK"), kOtraCopia); }));
    const QStringList suyo = guardado(p);
    if (!borrado.isEmpty())
        QVERIFY(p.cuenta(borrado) > 0);
    if (!lista.isEmpty())
        p.u.celda(lista, 1, columna);
    p.e.msg().limpiar();
    for (int i = 0; i < si; ++i)
        p.e.msg().responder(clsMensaje::Si);
    qxtest::EnCadaDialogo([&] { p.u.click(boton); },
                          [&](QWidget *d) {
                              if (dialogo == u"borrar") {
                                  p.e.msg().responder({clsMensaje::Si, clsMensaje::Si});
                                  en(d).click(QStringLiteral("Boton(2)"));
                              } else if (dialogo == u"grabar") {
                                  rellenaFila(d);
                                  en(d).click(QStringLiteral("Boton(0)"));
                                  QVERIFY(d->isVisible());
                              }
                          },
                          QStringLiteral("Boton(1)"));
    QVERIFY(sinDialogo());
    if (!otra) {
        QCOMPARE(p.e.errores().count(), 0);
        for (int aviso = 41; aviso <= 45; ++aviso)
            QVERIFY(!p.e.textos().contains(Textos::Texto_Comun(aviso, QStringLiteral("C"))));
        QCOMPARE(p.cuenta(borrado), 0);
        QCOMPARE(paginaVisible(p), enPagina);
        return;
    }
    qxtest::Borrado_Avisado(p.e, 0, QStringLiteral("C"), texto);
    QCOMPARE(qxtest::Cambios(suyo, guardado(p)), QStringList());
    QCOMPARE(p.e.impresiones().jobs.size(), 0);
    QCOMPARE(paginaVisible(p), QString());
    QVERIFY(p.pantalla(QStringLiteral("FrmProy")));
    GridEX *g = p.grid(QStringLiteral("GridPro"));
    QCOMPARE(g->filas(), 2);
    QCOMPARE(g->valor(1, 2).toString(), QStringLiteral("Aula de la otra copia"));
}

void TstIdentidad::filaRehecha_data()
{
    QTest::addColumn<int>("lista");     // in kListas
    QTest::addColumn<bool>("cambiar");  // the row changed through its dialog, else deleted
    QTest::addColumn<bool>("otra");     // another copy deletes the row and stores another in its place
    // A row another copy replaced is not opened for a change at all (abrirFila).
    for (int l = 0; l < int(std::size(kListas)); ++l)
        for (const auto &[cambiar, otra] : {std::pair{false, true}, {false, false}, {true, false}})
            QTest::addRow("%s %s%s", kNombresListas[l], cambiar ? "changed" : "deleted",
                          otra ? ", another in its place" : ", nobody else") << l << cambiar << otra;
}

// The user stands on a page whose list shows row 1 of the project while another copy of the
// program deletes that row and stores another under its number or code. Deleted from the stale
// list (yes twice), nothing is deleted: the other copy's row stays whole with the project's totals
// it gave, the user is told once what was not done, with no error box, and the page stays with its
// list read anew, showing the other copy's row and totals. With nobody else the delete and the
// change through its dialog are made as ever, with the page's totals; stored, opened and stored
// again, nothing changes.
void TstIdentidad::filaRehecha()
{
    QFETCH(int, lista);
    QFETCH(bool, cambiar);
    QFETCH(bool, otra);
    const ListaXK &l = kListas[lista];
    const QString grid = QLatin1String(l.grid);
    const QString caja = QLatin1String(l.caja);
    ProgramaXK p(proyectosConFilas());
    enFila1(p, l);
    if (QTest::currentTestFailed())
        return;
    const QString pagina = paginaVisible(p);
    GridEX *g = p.grid(grid);
    if (otra)
        QVERIFY(rehacerFila1(p, l));
    const QStringList antes = guardado(p);
    p.e.msg().limpiar();
    if (cambiar) {
        alAbrirse(QLatin1String(l.dialogo), [&](QWidget *d) {
            en(d).escribir(caja, QStringLiteral("77"));
            en(d).click(QStringLiteral("Boton(0)"));
        });
        p.u.click(QLatin1String(l.modificar));
        QVERIFY(sinDialogo());
    } else {
        p.e.msg().responder({clsMensaje::Si, clsMensaje::Si});
        p.u.click(QLatin1String(l.borrar));
    }
    QCOMPARE(paginaVisible(p), pagina);
    if (otra) {
        qxtest::Borrado_Avisado(p.e, 0, QStringLiteral("C"), 42);
        QCOMPARE(qxtest::Cambios(antes, guardado(p)), QStringList());
        QCOMPARE(g->filas(), 1);
        QCOMPARE(g->valor(1, l.vista).toString(), QString::fromUtf8(l.deLaOtra));
        if (l.total)
            QCOMPARE(p.texto(QLatin1String(l.total)), QLatin1String(l.totalOtra));
        return;
    }
    QCOMPARE(p.e.errores().count(), 0);
    for (int aviso = 41; aviso <= 45; ++aviso)
        QVERIFY(!p.e.textos().contains(Textos::Texto_Comun(aviso, QStringLiteral("C"))));
    QCOMPARE(p.cuenta(QLatin1String(l.cambiada)), cambiar ? 1 : 0);
    QCOMPARE(p.cuenta(QStringLiteral("SELECT count(*) FROM %1 WHERE QXPRIDPRO = %2").arg(QLatin1String(l.tabla)).arg(l.proyecto)),
             cambiar ? 1 : 0);
    QCOMPARE(g->filas(), cambiar ? 1 : 0);
    QCOMPARE(g->filaActual(), cambiar ? 1 : 0);
    if (l.total)
        QCOMPARE(p.texto(QLatin1String(l.total)), QLatin1String(cambiar ? l.totalCambiada : l.totalBorrada));
    p.u.click(QStringLiteral("Boton(3)"));
    QVERIFY(p.pantalla(QStringLiteral("FrmProy")));
    const QStringList grabado = guardado(p);
    abrirEnPagina(p, l.proyecto, l.pagina);
    p.u.click(QStringLiteral("Boton(3)"));
    QVERIFY(p.pantalla(QStringLiteral("FrmProy")));
    QCOMPARE(qxtest::Cambios(grabado, guardado(p)), QStringList());
    QCOMPARE(p.e.errores().count(), 0);
}

void TstIdentidad::aceptarOtraVez_data()
{
    QTest::addColumn<int>("lista"); // in kListas
    for (int l = 0; l < int(std::size(kListas)); ++l)
        QTest::newRow(kNombresListas[l]) << l;
}

// A row dialog opened on row 1 of its list while another copy of the program deletes that row and
// stores another under its number or code. What the user typed is refused at every Aceptar, each
// time told once, with nothing stored: the other copy's row stays whole with the project's totals
// it gave, and the dialog keeps what was typed. Left, the page lists the other copy's row with its
// totals; that row, which nobody else touches, is then changed through the same dialog and stored
// as typed, with the totals it gives shown.
void TstIdentidad::aceptarOtraVez()
{
    QFETCH(int, lista);
    const ListaXK &l = kListas[lista];
    const QString grid = QLatin1String(l.grid);
    const QString caja = QLatin1String(l.caja);
    const QString dialogo = QLatin1String(l.dialogo);
    ProgramaXK p(proyectosConFilas());
    enFila1(p, l);
    if (QTest::currentTestFailed())
        return;
    const QString pagina = paginaVisible(p);
    GridEX *g = p.grid(grid);
    int rechazos = 0;
    alAbrirse(dialogo, [&](QWidget *d) {
        QVERIFY(rehacerFila1(p, l));
        const QStringList suyo = guardado(p);
        en(d).escribir(caja, QStringLiteral("77"));
        for (int vez = 0; vez < 2; ++vez) {
            p.e.msg().limpiar();
            en(d).click(QStringLiteral("Boton(0)"));
            if (!d->isVisible())
                return;
            qxtest::Borrado_Avisado(p.e, 0, QStringLiteral("C"), 41);
            QCOMPARE(qxtest::Cambios(suyo, guardado(p)), QStringList());
            QCOMPARE(p.texto(caja), QStringLiteral("77"));
            ++rechazos;
        }
        en(d).click(QStringLiteral("Boton(1)"));
    });
    p.u.click(QLatin1String(l.modificar));
    QVERIFY(sinDialogo());
    QCOMPARE(rechazos, 2);
    QCOMPARE(p.cuenta(QLatin1String(l.cambiada)), 0);
    QCOMPARE(paginaVisible(p), pagina);
    QCOMPARE(g->filas(), 1);
    QCOMPARE(g->valor(1, l.vista).toString(), QString::fromUtf8(l.deLaOtra));
    if (l.total)
        QCOMPARE(p.texto(QLatin1String(l.total)), QLatin1String(l.totalOtra));

    // The row listed now, nobody else touching it: stored as typed.
    p.e.msg().limpiar();
    p.u.celda(grid, 1, l.columna);
    alAbrirse(dialogo, [&](QWidget *d) {
        en(d).escribir(caja, QStringLiteral("77"));
        en(d).click(QStringLiteral("Boton(0)"));
    });
    p.u.click(QLatin1String(l.modificar));
    QVERIFY(sinDialogo());
    QCOMPARE(p.e.textos(), QStringList());
    QCOMPARE(p.e.errores().count(), 0);
    QCOMPARE(p.cuenta(QLatin1String(l.cambiada)), 1);
    QCOMPARE(g->filas(), 1);
    if (l.total)
        QCOMPARE(p.texto(QLatin1String(l.total)),
                 p.valor(QStringLiteral("SELECT %1 FROM DBQXXKPR WHERE QXPRIDPRO = ?").arg(QLatin1String(l.total)),
                         {l.proyecto}));
}

namespace {

// What happens to row 1 of a list before the user opens it from the list: another copy of the
// program deletes it, deletes it and stores another in its place, does so with the whole project,
// or changes it in place (then the user accepts the dialog untouched, or types over a box); or
// another program holds the file as it is opened, and the question is answered Cancelar, the file
// still held or let go of as the question shows.
enum class Antes { Borrada, Rehecha, ProyectoRehecho, EnSitio, EnSitioTecleada, Retenida, Soltada };

// The boxes of a row dialog as the user sees them, "box=text" each; a tick box "1" or "0".
QStringList cajas(QWidget *d, const QStringList &nombres)
{
    QStringList v;
    for (const QString &n : nombres) {
        QString t;
        if (auto *c = d->findChild<QCheckBox *>(n))
            t = c->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
        else
            t = en(d).texto(n);
        v << n + u'=' + t;
    }
    return v;
}

} // namespace

void TstIdentidad::abrirFila_data()
{
    QTest::addColumn<int>("lista"); // in kListas
    QTest::addColumn<int>("antes"); // Antes
    const struct { Antes antes; const char *nombre; } casos[] = {
        {Antes::Borrada, "deleted"},
        {Antes::Rehecha, "another in its place"},
        {Antes::ProyectoRehecho, "its project another in its place"},
        {Antes::EnSitio, "changed in place, accepted untouched"},
        {Antes::EnSitioTecleada, "changed in place"},
        {Antes::Retenida, "file held, Cancelar"},
        {Antes::Soltada, "file held, let go of before Cancelar"},
    };
    for (int l = 0; l < int(std::size(kListas)); ++l)
        for (const auto &c : casos)
            QTest::addRow("%s, %s", kNombresListas[l], c.nombre) << l << int(c.antes);
}

// The user stands on a page whose list shows row 1 of the project while another copy of the
// program deletes that row, or deletes it and stores another under its number or code, or does
// so with the whole project; then the user presses Modificar on the row the list still shows. No
// dialog opens and nothing is written: the user is told once what was not done (the row: nothing
// opened; the project: its rows not shown), with no error box, and the page stands with its list
// and the totals beside it read anew (the project: the project list, read anew). A row the other
// copy only changed in place is the same row: its dialog opens, with nothing told, every box
// showing the row as the other copy stored it and the list and totals behind it the same;
// accepted untouched, the other copy's row and totals stay as they are; typed over, what the user
// typed is stored. Another program holding the file, the question answered Cancelar: nothing
// opens, nothing but the question is told and the page stays, its list unread while the file is
// held.
void TstIdentidad::abrirFila()
{
    QFETCH(int, lista);
    QFETCH(int, antes);
    const ListaXK &l = kListas[lista];
    const Antes otra = Antes(antes);
    const bool enSitio = otra == Antes::EnSitio || otra == Antes::EnSitioTecleada;
    const bool retenida = otra == Antes::Retenida || otra == Antes::Soltada;
    ProgramaXK p(proyectosConFilas());
    enFila1(p, l);
    if (QTest::currentTestFailed())
        return;
    const QString pagina = paginaVisible(p);
    GridEX *g = p.grid(QLatin1String(l.grid));
    if (!retenida) {
        const QString sql = otra == Antes::Borrada ? QString::fromUtf8(l.borrada)
            : otra == Antes::Rehecha               ? QString::fromUtf8(l.rehecha).arg(kEntidad)
            : enSitio                              ? QString::fromUtf8(l.enSitio)
                                                   : kOtraCopia;
        QVERIFY(qxtest::En_Otra_Copia([&] { return p.e.sql(QStringLiteral("BASXK"), sql); }));
    }
    const QStringList suyo = guardado(p);
    p.e.msg().limpiar();
    std::optional<qxtest::Bloqueo> bloqueo;
    if (retenida) {
        bloqueo.emplace(p.e.carpeta().base(QStringLiteral("BASXK")));
        QVERIFY(bloqueo->ok);
        p.e.msg().responder(clsMensaje::Cancelar);
        if (otra == Antes::Soltada)
            MensajesPrueba::alMostrarse([&](const MensajesPrueba::Mostrado &) { bloqueo->soltar(); });
    }
    const QStringList esperadas = QString::fromUtf8(l.cajasEnSitio).split(u'|');
    QStringList nombres;
    for (const QString &e : esperadas)
        nombres << e.section(u'=', 0, 0);
    QStringList vistas;
    QString listada, totalDetras;
    const QStringList abiertos = qxtest::EnCadaDialogo([&] { p.u.click(QLatin1String(l.modificar)); },
                                                       [&](QWidget *d) {
                                                           vistas = cajas(d, nombres);
                                                           listada = g->valor(g->filaActual(), l.vista).toString();
                                                           if (l.total)
                                                               totalDetras = p.texto(QLatin1String(l.total));
                                                           if (otra == Antes::EnSitioTecleada)
                                                               en(d).escribir(QLatin1String(l.caja), QStringLiteral("77"));
                                                           en(d).click(QStringLiteral("Boton(0)"));
                                                       },
                                                       QStringLiteral("Boton(1)"));
    MensajesPrueba::alMostrarse({});
    bloqueo.reset();
    QVERIFY(sinDialogo());
    if (enSitio) {
        QCOMPARE(abiertos, QStringList{QLatin1String(l.dialogo)});
        QCOMPARE(vistas, esperadas);
        QCOMPARE(listada, QString::fromUtf8(l.vistaEnSitio));
        QCOMPARE(p.e.textos(), QStringList());
        QCOMPARE(p.e.errores().count(), 0);
        QCOMPARE(paginaVisible(p), pagina);
        QCOMPARE(g->filas(), 1);
        if (otra == Antes::EnSitio) {
            QCOMPARE(qxtest::Cambios(suyo, guardado(p)), QStringList());
            QCOMPARE(g->valor(1, l.vista).toString(), QString::fromUtf8(l.vistaEnSitio));
        } else {
            QCOMPARE(p.cuenta(QLatin1String(l.cambiada)), 1);
        }
        if (l.total) {
            QCOMPARE(totalDetras, QLatin1String(l.totalEnSitio));
            if (otra == Antes::EnSitio)
                QCOMPARE(p.texto(QLatin1String(l.total)), QLatin1String(l.totalEnSitio));
            QCOMPARE(p.texto(QLatin1String(l.total)),
                     p.valor(QStringLiteral("SELECT %1 FROM DBQXXKPR WHERE QXPRIDPRO = ?").arg(QLatin1String(l.total)),
                             {l.proyecto}));
        }
        return;
    }
    QCOMPARE(abiertos, QStringList());
    QCOMPARE(qxtest::Cambios(suyo, guardado(p)), QStringList());
    if (retenida) {
        QCOMPARE(p.e.msg().cuenta(), 1);
        QCOMPARE(p.e.msg().ultimo().titulo, Textos::Texto_Comun(6, QStringLiteral("C")));
        QCOMPARE(p.e.errores().count(), 0);
        QCOMPARE(paginaVisible(p), pagina);
        // Cancelar: the action leaves the file alone, let go of or not: the list says it was not
        // read, and no total stands beside it.
        QVERIFY(!g->leida());
        QCOMPARE(g->filas(), 0);
        if (l.total)
            QCOMPARE(p.texto(QLatin1String(l.total)), QString());
        return;
    }
    qxtest::Borrado_Avisado(p.e, 0, QStringLiteral("C"), otra == Antes::ProyectoRehecho ? 45 : 43);
    if (otra == Antes::ProyectoRehecho) {
        QCOMPARE(paginaVisible(p), QString());
        QVERIFY(p.pantalla(QStringLiteral("FrmProy")));
        QCOMPARE(p.grid(QStringLiteral("GridPro"))->valor(1, 2).toString(), QStringLiteral("Aula de la otra copia"));
        return;
    }
    QCOMPARE(paginaVisible(p), pagina);
    QVERIFY(g->leida());
    QCOMPARE(g->filas(), otra == Antes::Rehecha ? 1 : 0);
    if (otra == Antes::Rehecha)
        QCOMPARE(g->valor(1, l.vista).toString(), QString::fromUtf8(l.deLaOtra));
    if (l.total)
        QCOMPARE(p.texto(QLatin1String(l.total)), QLatin1String(otra == Antes::Rehecha ? l.totalOtra : l.totalBorrada));
}

void TstIdentidad::baseAntigua_data()
{
    qxtest::AntiguaAlArrancar::Casos();
}

// The equipment database as a program made it before the rows had identities. Read-only: the
// list, a draft and a project's pages read as ever, and a new project's store and a deletion are
// refused as on any read-only file, never told as a damaged one. Held by another program as the
// program starts, then free: the first store gives the database its identities with it, and the
// new project stored has one; a project of the list, stored before, is deleted with its rows.
void TstIdentidad::baseAntigua()
{
    QFETCH(bool, retenida);
    std::unique_ptr<qxtest::AntiguaAlArrancar> antigua;
    QString base;
    ProgramaXK p(proyectosConFilas(), {}, {}, [&](const qxtest::Escenario &e) {
        base = e.carpeta().base(QStringLiteral("BASXK"));
        antigua = std::make_unique<qxtest::AntiguaAlArrancar>(base);
    });
    if (QTest::currentTestFailed())
        return;
    if (antigua->Sin_Solo_Lectura())
        QSKIP("no way to make a file read-only here");
    antigua->Arrancado();
    const QString danado = qxtest::Frase_De_Fichero(12, QStringLiteral("C"), base);
    abrirLista(p);
    GridEX *g = p.grid(QStringLiteral("GridPro"));
    QVERIFY(g->leida());
    QCOMPARE(g->filas(), 2);
    p.u.celda(QStringLiteral("GridPro"), 1, 2);
    p.u.click(QStringLiteral("Boton(4)"));
    QCOMPARE(p.e.impresiones().jobs.size(), 1);
    QCOMPARE(p.e.impresiones().jobs.first().result, 0);
    abrirEnPagina(p, 1, 3);
    QCOMPARE(p.grid(QStringLiteral("GridAI"))->filas(), 1);
    QCOMPARE(p.texto(QStringLiteral("QXPRTOAI")), QStringLiteral("900"));
    p.u.click(QStringLiteral("Boton(0)"));
    QCOMPARE(p.e.errores().count(), 0);

    nuevoProyecto(p, QStringLiteral("Taller nuevo"), 0);
    QVERIFY(p.pantalla(QStringLiteral("FrmPNE1")));
    p.u.click(QStringLiteral("Boton(3)"));
    if (!retenida) {
        QVERIFY(p.pantalla(QStringLiteral("FrmPNE1")));
        QCOMPARE(p.e.errores().count(), 1);
        p.e.msg().responder(clsMensaje::Si);
        p.u.click(QStringLiteral("Boton(0)"));
        QVERIFY(p.pantalla(QStringLiteral("FrmProy")));
        p.u.celda(QStringLiteral("GridPro"), 1, 2);
        borrarProyecto(p);
        QCOMPARE(p.e.errores().count(), 2);
        for (const QString &texto : p.e.errores().texts()) {
            QVERIFY2(texto.contains(qxtest::Frase_De_Fichero(11, QStringLiteral("C"), base)), qPrintable(texto));
            QVERIFY2(!texto.contains(danado), qPrintable(texto));
        }
        QCOMPARE(p.cuenta("SELECT count(*) FROM DBQXXKPR"), 2);
        QCOMPARE(p.cuenta("SELECT count(*) FROM DBQXXKAI"), 1);
        return;
    }
    QCOMPARE(p.e.errores().count(), 0);
    QVERIFY(p.pantalla(QStringLiteral("FrmProy")));
    QCOMPARE(p.grid(QStringLiteral("GridPro"))->filas(), 3);
    QVERIFY(p.v->var().gtProyecto.Identidad.value > 0);
    QCOMPARE(p.cuenta("SELECT count(*) FROM QX_IDENTIDADES WHERE TABLA = 'DBQXXKPR' AND FILA ="
                      " (SELECT rowid FROM DBQXXKPR WHERE QXPRDESPRO = 'Taller nuevo')"),
             1);
    p.u.celda(QStringLiteral("GridPro"), 1, 2);
    borrarProyecto(p);
    QCOMPARE(p.e.errores().count(), 0);
    QCOMPARE(p.cuenta("SELECT count(*) FROM DBQXXKPR WHERE QXPRIDPRO = 1"), 0);
    QCOMPARE(p.cuenta("SELECT count(*) FROM DBQXXKAI"), 0);
    QCOMPARE(p.grid(QStringLiteral("GridPro"))->filas(), 2);
}

QX_TEST(TstIdentidad)
#include "tst_identidad.moc"
