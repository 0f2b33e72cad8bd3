// The boxes of the action's screens that show their plain number or select their text as they are
// entered, entered with a click anywhere in them (or a press that drags a few pixels): the digits
// typed then replace their text, and what is stored is the value typed. And every locked box of
// the program's screens (the action list's totals, the cost and income of page 3/3, the budget's
// lines and total, the financing's total, the cost editors' totals, a person's entity and cost, the
// criteria's participants) clicked after typing into a box of its screen, or clicking its list:
// the click takes the focus to it and leaves the box before as any click leaves it, what is typed
// then changes no box, and what the screen stores then is what was typed before.
#include "apps/training/tests/AccionConFilas.h"
#include "apps/training/tests/Criterios.h"
#include "platform/testsupport/Bloqueadas.h"
#include "platform/testsupport/IdaVuelta.h"

#include "platform/ui/GridEX.h"

#include <QtTest>
#include "platform/testsupport/TestMain.h"

using namespace kwtest;
using Lugar = qxtest::Usuario::Lugar;

namespace {

// Where a box stands and how what it holds is stored: the screen opened from the action's pages
// (with its list's row opened for a change in a cost editor), what must be done before the box
// shows, the control clicked first so that the box is entered from another one, the box, and the
// columns of its row that the screen's store writes.
struct Caja {
    const char *pantalla;
    const char *preparar; // a tick box or tab that shows the box: "DH(0)", "NP(0)" (on its tab)
    const char *desde;
    const char *caja;
    const char *consulta;
};

// Action 1 with its rows (AccionConFilas.h), the own staff person with 10 hours at 300 an hour and
// 3 years, the rented premises with their licence and a tenant: each row as its editor stores it.
const QString kFilas = QStringLiteral(
    "UPDATE DBQXKWPE SET QXPENUMH = 10, QXPEIMPH = 300, QXPEANIOSF = '3', QXPEAPELLS = 'GOIRI', QXPETITULA = 'LIC',"
    " QXPEENTIDAD = 'TALLER' WHERE QXPETIPE = 'P';"
    "UPDATE DBQXKWLO SET QXLOLINEXP = 'L-1', QXLOFECON = '2003-01-15', QXLOAYUNT = 'BILBAO', QXLOAREA = 'OBRAS',"
    " QXLODEST = 'AULA', QXLOSUPAC = 50, QXLORAZNOM = 'ETXEA', QXLONIFALQ = 'B48000000';");

// The screen opened from action 1's pages as a user opens it: the action list, page 3/3, the
// financing breakdown (from page 3/3), the budget (from page 3/3) or a cost editor from the budget
// ("FrmPERSO" its own staff, "FrmPERSO externo"), with its list's first row opened for a change
// when `fila`. False when it did not open.
bool Abrir_Pantalla(Plan &p, const QString &pantalla, bool fila)
{
    qxtest::Usuario &u = p.k.u;
    if (pantalla == u"FrmAccion")
        return p.Abrir(pantalla);
    if (pantalla == u"FrmPN6" || pantalla == u"FrmPN11") {
        if (!p.Pagina3())
            return false;
        if (pantalla == u"FrmPN11") {
            u.click(QStringLiteral("Boton(4)"));
            Accion::Pasar();
        }
        return p.k.kw->Pantalla(pantalla);
    }
    if (!p.Presupuesto())
        return false;
    const struct {
        const char *pantalla, *boton, *lista;
    } editores[] = {{"FrmPERSO", "Boton(2)", "GridPER"}, {"FrmPERSO externo", "Boton(3)", "GridPER"},
                    {"FrmLocG", "Boton(4)", "GridLoc"},  {"FrmEqui", "Boton(5)", "GridPROP"},
                    {"FrmVario", "Boton(6)", "GridGV"}};
    for (const auto &ed : editores) {
        if (pantalla != QLatin1String(ed.pantalla))
            continue;
        // The budget's button of the line opens the editor.
        u.click(QLatin1String(ed.boton));
        Accion::Pasar();
        if (!p.k.kw->Pantalla(pantalla.section(u' ', 0, 0)))
            return false;
        if (fila) {
            // Its list's row, on its first shown column, opened for a change.
            const QString lista = QLatin1String(ed.lista);
            auto *grid = p.w<GridEX>(lista);
            int columna = 1;
            while (columna < grid->columnas() && !grid->columnaVisible(columna))
                ++columna;
            u.celda(lista, 1, columna);
            u.click(QStringLiteral("Boton(5)"));
        }
        return true;
    }
    return p.k.kw->Pantalla(pantalla);
}

} // namespace

class TstClicEntrada : public QObject {
    Q_OBJECT
private slots:
    void cajas_data();
    void cajas();
    void horasDeLaPractica_data();
    void horasDeLaPractica();
    void bloqueadas_data();
    void bloqueadas();
};

void TstClicEntrada::cajas_data()
{
    QTest::addColumn<QString>("letra");
    QTest::addColumn<QString>("pantalla");
    QTest::addColumn<QString>("preparar");
    QTest::addColumn<QString>("desde");
    QTest::addColumn<QString>("caja");
    QTest::addColumn<int>("lugar");
    QTest::addColumn<int>("pixeles"); // moved with the button held, 0 a plain click
    QTest::addColumn<QString>("entrado"); // the text selected once the box is entered
    QTest::addColumn<QString>("tecleado");
    QTest::addColumn<QString>("dejado"); // what the box shows once left
    QTest::addColumn<QString>("consulta");
    QTest::addColumn<QString>("guardado");
    const auto filas = [&](const char *letra, const Caja &c, const char *entrado, const char *tecleado,
                           const char *dejado, const char *guardado) {
        for (const auto &l : qxtest::Usuario::kLugares) {
            // A press dragged a few pixels inwards.
            for (int pixeles : {0, l.lugar == Lugar::Derecha ? -4 : 4}) {
                QTest::addRow("%s %s %s, %s at its %s", letra, c.pantalla, c.caja,
                              pixeles ? "a press dragged" : "a click", l.nombre)
                    << letra << c.pantalla << c.preparar << c.desde << c.caja << int(l.lugar) << pixeles << entrado
                    << tecleado << dejado << c.consulta << guardado;
            }
        }
    };
    // The budget: the teaching material showing 0,00 and the management, in both languages; the
    // cost is the rows' 4.100 and the lines typed.
    for (const char *letra : {"C", "E"}) {
        filas(letra, {"FrmPN7", "", "Dato(2)", "Dato(4)", "printf('%.2f', QXACCMD)"}, "0", "55", "55,00",
              "55.00|4155.00");
        filas(letra, {"FrmPN7", "", "Dato(4)", "Dato(2)", "printf('%.2f', QXACCGES)"}, "0", "12", "12,00",
              "12.00|4112.00");
    }
    // Page 3/3: the subsidy, the hours of a modality, the unemployed.
    filas("C", {"FrmPN6", "", "Boton(3)", "Dato(5)", "printf('%.2f', QXACSUBV)"}, "0", "55", "55,00", "55.00");
    filas("C", {"FrmPN6", "DH(0)", "Dato(5)", "Dato(6)", "QXACDH1 || '|' || QXACNHD1"}, "0", "55", "55", "1|55");
    filas("C", {"FrmPN6", "NP(0)", "Dato(5)", "Dato(12)", "QXACPD || '|' || QXACNPD"}, "0", "25", "25", "1|25");
    // The financing breakdown: the enrolment fees, a fee per participant, the other subsidies.
    filas("C", {"FrmPN11", "", "Dato(5)", "Dato(0)", "printf('%.2f', QXACTOTMAT)"}, "0", "55", "55,00", "55.00");
    filas("C", {"FrmPN11", "", "Dato(5)", "Dato(1)", "printf('%.2f', QXACMATPARDES)"}, "0", "55", "55,00", "55.00");
    filas("C", {"FrmPN11", "", "Dato(0)", "Dato(5)", "printf('%.2f', QXACINGOTSUBV)"}, "0", "55", "55,00", "55.00");
    // The cost editors, a row of each changed: the own staff's years, hours and rate, the
    // premises' licence date and imputed amount, a miscellaneous line's amount.
    filas("C", {"FrmPERSO", "", "Dato(3)", "Dato(8)", "QXPEANIOSF"}, "3", "12", "12", "12");
    filas("C", {"FrmPERSO", "", "Dato(3)", "Dato(9)", "QXPENUMH || '|' || printf('%.2f', QXPECOSHOR)"}, "10", "55",
          "55", "55|16500.00");
    filas("C", {"FrmPERSO", "", "Dato(3)", "Dato(10)", "printf('%.2f', QXPEIMPH) || '|' || printf('%.2f', QXPECOSHOR)"},
          "300", "55", "55,00", "55.00|550.00");
    filas("C", {"FrmLocG", "", "Dato(7)", "Dato(3)", "QXLOFECON"}, "15/01/2003", "01032004", "01/03/2004",
          "2004-03-01");
    filas("C", {"FrmLocG", "", "Dato(7)", "Dato(13)", "printf('%.2f', QXLOAMIMP)"}, "200", "55", "55,00", "55.00");
    filas("C", {"FrmVario", "", "Dato(0)", "Dato(1)", "printf('%.2f', QXGVIMPORTE)"}, "500", "55", "55,00", "55.00");
}

// Each box entered with a click at its left edge, its middle or its right edge, or a press there
// that drags a few pixels, shows its text selected whole; the digits typed replace it, the box
// left shows them, and its screen stores their value.
void TstClicEntrada::cajas()
{
    QFETCH(QString, letra);
    QFETCH(QString, pantalla);
    QFETCH(QString, preparar);
    QFETCH(QString, desde);
    QFETCH(QString, caja);
    QFETCH(int, lugar);
    QFETCH(int, pixeles);
    QFETCH(QString, entrado);
    QFETCH(QString, tecleado);
    QFETCH(QString, dejado);
    QFETCH(QString, consulta);
    QFETCH(QString, guardado);
    Plan p(letra);
    QVERIFY(p.e.sql("BASKW", kFilas));
    qxtest::Usuario &u = p.k.u;
    const bool editor = pantalla == u"FrmPERSO" || pantalla == u"FrmLocG" || pantalla == u"FrmVario";
    QVERIFY(Abrir_Pantalla(p, pantalla, editor));
    QVERIFY2(p.k.kw->Pantalla(pantalla), qPrintable(p.e.textos().join(u'|')));
    if (preparar == u"NP(0)")
        u.pestana(QStringLiteral("DATAC"), 4);
    if (!preparar.isEmpty())
        u.click(preparar);
    u.enfocar(desde);
    p.e.msg().limpiar();
    if (pixeles)
        u.arrastrarEn(caja, Lugar(lugar), pixeles);
    else
        u.clickEn(caja, Lugar(lugar));
    QCOMPARE(qxtest::Usuario::enfocado(), caja);
    QCOMPARE(p.w<QLineEdit>(caja)->selectedText(), entrado);
    qxtest::Usuario::teclear(tecleado);
    QCOMPARE(p.texto(caja), tecleado);
    u.enfocar(desde);
    QCOMPARE(p.texto(caja), dejado);
    // The screen stores: the editor's row by its Aceptar, the budget by its own, the financing
    // breakdown back on page 3/3, which stores the action by "Grabar y salir".
    if (editor) {
        u.click(QStringLiteral("Boton(2)"));
    } else if (pantalla == u"FrmPN7") {
        u.click(QStringLiteral("Boton(1)"));
    } else {
        if (pantalla == u"FrmPN11") {
            u.click(QStringLiteral("Boton(1)"));
            Accion::Pasar();
            QVERIFY(p.k.kw->Pantalla(QStringLiteral("FrmPN6")));
        }
        u.click(QStringLiteral("Boton(5)"));
    }
    Accion::Pasar();
    QVERIFY2(p.e.textos().isEmpty(), qPrintable(p.e.textos().join(u'|')));
    const QString tabla = editor ? (pantalla == u"FrmPERSO" ? QStringLiteral("DBQXKWPE WHERE QXPETIPE = 'P'")
                                    : pantalla == u"FrmLocG" ? QStringLiteral("DBQXKWLO")
                                                              : QStringLiteral("DBQXKWGV"))
                                 : QStringLiteral("DBQXKWAC WHERE QXACNRO = 1");
    const QString coste = pantalla == u"FrmPN7" ? QStringLiteral(" || '|' || printf('%.2f', QXACCOSTE)") : QString();
    QCOMPARE(p.e.valor("BASKW", QStringLiteral("SELECT %1%2 FROM %3").arg(consulta, coste, tabla)), guardado);
}

void TstClicEntrada::horasDeLaPractica_data()
{
    QTest::addColumn<int>("lugar");
    QTest::addColumn<int>("pixeles");
    for (Lugar l : {Lugar::Izquierda, Lugar::Centro, Lugar::Derecha})
        for (int pixeles : {0, l == Lugar::Derecha ? -4 : 4})
            QTest::addRow("%s, %s", l == Lugar::Izquierda ? "left edge" : l == Lugar::Centro ? "middle" : "right edge",
                          pixeles ? "a press dragged" : "a click")
                << int(l) << pixeles;
}

// The criteria's practice hours, showing the 450 of page 3/3, entered with a click anywhere: the
// hours typed replace them and are stored with the criteria.
void TstClicEntrada::horasDeLaPractica()
{
    QFETCH(int, lugar);
    QFETCH(int, pixeles);
    Criterios c;
    QVERIFY(c.A());
    qxtest::Usuario &u = c.k.u;
    c.siguiente();
    if (pixeles)
        u.arrastrarEn(QStringLiteral("NUMHOR"), Lugar(lugar), pixeles);
    else
        u.clickEn(QStringLiteral("NUMHOR"), Lugar(lugar));
    QCOMPARE(c.w<QLineEdit>(QStringLiteral("NUMHOR"))->selectedText(), QStringLiteral("450"));
    qxtest::Usuario::teclear(QStringLiteral("380"));
    u.tab();
    QCOMPARE(c.texto(QStringLiteral("NUMHOR")), QStringLiteral("380"));
    // Back to the first page, and back to page 3/3: the criteria are stored unscored.
    u.click(QStringLiteral("Boton(0)"));
    u.click(QStringLiteral("Boton(0)"));
    Accion::Pasar();
    QCOMPARE(c.e.valor("BASKW", "SELECT QXVA06DUR FROM DBQXKWVA WHERE QXVANRO = 1"), QStringLiteral("380"));
}

void TstClicEntrada::bloqueadas_data()
{
    QTest::addColumn<QString>("pantalla"); // as Abrir_Pantalla opens it; "FrmCri" the criteria's first page
    QTest::addColumn<bool>("fila");        // an editor's row opened for a change
    QTest::addColumn<QString>("antes");    // the control typed into (or, a list, clicked) before each click
    QTest::addColumn<QString>("tecleado");
    QTest::addColumn<QString>("dejado");   // what it shows once left
    QTest::addColumn<QStringList>("bloqueadas");
    QTest::addColumn<QString>("guardar");  // the button that stores (or hands on) what was typed; none: nothing
    QTest::addColumn<QString>("consulta"); // what is stored then, read back
    QTest::addColumn<QString>("valor");
    using Vecinos = QHash<QString, QStringList>;
    QTest::addColumn<Vecinos>("vecinos"); // the stops Shift+Tab and Tab go to from a locked box
    QTest::addColumn<QString>("seguido");  // typed once the clicks are over, where the focus stands
    QTest::newRow("the action list, its totals")
        << "FrmAccion" << false << "GridAcc" << "" << ""
        << QStringList{"Dato1(1)", "Dato1(2)", "Dato1(3)", "Dato1(4)", "Dato1(0)"} << "" << "" << "" << Vecinos{}
        << "";
    // The cost, read after the tabs and before the subsidy: Shift+Tab to the hours tab's last tick
    // box, Tab on to the subsidy.
    QTest::newRow("page 3/3, the cost and the income")
        << "FrmPN6" << false << "Dato(5)" << "1000" << "1.000,00" << QStringList{"LblDUHO", "Dato(3)", "Dato(4)"}
        << "Boton(3)" << "SELECT QXACSUBV FROM DBQXKWAC WHERE QXACNRO = 1" << "1000"
        << Vecinos{{"Dato(3)", {"DH(2)", "Dato(5)"}}} << "";
    // The hours of the second modality typed, the total of the hours clicked, what is typed then goes
    // nowhere: the hours stay those typed.
    QTest::newRow("page 3/3, the hours' total")
        << "FrmPN6" << false << "Dato(7)" << "250" << "250" << QStringList{"LblDUHO", "Dato(3)", "Dato(4)"}
        << "Boton(3)" << "SELECT QXACNHD2 || '|' || QXACDURHOR FROM DBQXKWAC WHERE QXACNRO = 1" << "250|370"
        << Vecinos{{"LblDUHO", {"DH(2)", "Dato(5)"}}} << "";
    QTest::newRow("the budget, its locked lines and total")
        << "FrmPN7" << false << "Dato(2)" << "200" << "200,00"
        << QStringList{"Dato(0)", "Dato(1)", "Dato(3)", "Dato(5)", "Dato(6)", "Dato(8)", "Dato(9)"} << "Boton(1)"
        << "SELECT QXACCGES FROM DBQXKWAC WHERE QXACNRO = 1" << "200" << Vecinos{} << "";
    QTest::newRow("the financing, its total")
        << "FrmPN11" << false << "Dato(5)" << "100" << "100,00" << QStringList{"Dato(6)"} << "Boton(1)" << "" << ""
        << Vecinos{} << "";
    QTest::newRow("own staff, its total")
        << "FrmPERSO" << false << "GridPER" << "" << "" << QStringList{"Dato(0)"} << "" << "" << "" << Vecinos{} << "";
    QTest::newRow("own staff's row, its entity and cost")
        << "FrmPERSO" << true << "Dato(3)" << "MIREN" << "MIREN" << QStringList{"Dato(7)", "Dato(11)"} << "Boton(2)"
        << "SELECT QXPENOMB FROM DBQXKWPE WHERE QXPETIPE = 'P'" << "MIREN" << Vecinos{} << "";
    QTest::newRow("external staff's row, its cost")
        << "FrmPERSO externo" << true << "Dato(3)" << "MIREN" << "MIREN" << QStringList{"Dato(11)"} << "Boton(2)"
        << "SELECT QXPENOMB FROM DBQXKWPE WHERE QXPETIPE = 'E'" << "MIREN" << Vecinos{} << "";
    QTest::newRow("premises, their total")
        << "FrmLocG" << false << "GridLoc" << "" << "" << QStringList{"Dato(0)"} << "" << "" << "" << Vecinos{} << "";
    QTest::newRow("equipment, its totals")
        << "FrmEqui" << false << "GridPROP" << "" << "" << QStringList{"Dato1(0)", "Dato1(1)", "Dato1(2)", "Dato1(3)"}
        << "" << "" << "" << Vecinos{} << "";
    QTest::newRow("miscellaneous costs, their total")
        << "FrmVario" << false << "GridGV" << "" << "" << QStringList{"Dato(2)"} << "" << "" << "" << Vecinos{} << "";
    // A line being changed, its amount typed: a click on the blank space of its panel, on the list
    // and the total turned off meanwhile, leaves the typing where it was, so what is typed next
    // follows it.
    QTest::newRow("miscellaneous costs' line, the list and total turned off")
        << "FrmVario" << true << "Dato(1)" << "5" << "" << QStringList{} << "Boton(2)"
        << "SELECT printf('%.2f', QXGVIMPORTE) FROM DBQXKWGV" << "577.00" << Vecinos{} << "77";
    QTest::newRow("the criteria, the participants")
        << "FrmCri" << false << "V5" << "" << "" << QStringList{"NUMPAR"} << "" << "" << "" << Vecinos{} << "";
}

void TstClicEntrada::bloqueadas()
{
    QFETCH(QString, pantalla);
    QFETCH(bool, fila);
    QFETCH(QString, antes);
    QFETCH(QString, tecleado);
    QFETCH(QString, dejado);
    QFETCH(QStringList, bloqueadas);
    QFETCH(QString, guardar);
    QFETCH(QString, consulta);
    QFETCH(QString, valor);
    using Vecinos = QHash<QString, QStringList>;
    QFETCH(Vecinos, vecinos);
    QFETCH(QString, seguido);
    std::unique_ptr<Accion> a;
    if (pantalla == u"FrmCri") {
        auto c = std::make_unique<Criterios>();
        QVERIFY(c->A());
        a = std::move(c);
    } else {
        auto p = std::make_unique<Plan>();
        // The persons whole, so that their rows are stored again as they stand; the action taught in
        // two modalities, of 120 and 250 hours.
        QVERIFY(p->e.sql("BASKW", kFilas + QStringLiteral("UPDATE DBQXKWPE SET QXPEAPELLS = 'GOIRI', QXPETITULA ="
                                                          " 'LIC', QXPEENTIDAD = 'TALLER', QXPEANIOSF = '3', QXPENUMH"
                                                          " = 10, QXPEIMPH = QXPECOSHOR / 10;"
                                                          "UPDATE DBQXKWAC SET QXACDH1 = 1, QXACNHD1 = 120,"
                                                          " QXACDH2 = 1, QXACNHD2 = 250, QXACDURHOR = 370;")));
        ModVarCon &s = p->k.estado();
        s.gtAccion = ClsKW().Recupera_Accion(s.baseKW(), s.nif(), s.discrimi(), 1);
        QVERIFY(Abrir_Pantalla(*p, pantalla, fila));
        a = std::move(p);
    }
    if (QTest::currentTestFailed())
        return;
    a->e.msg().limpiar();
    const QStringList guardado = qxtest::Foto(a->e, QStringLiteral("BASKW"), kTablasAccion);
    const QStringList fallos = qxtest::Clics_En_Bloqueadas(a->k.u, antes, tecleado, dejado, bloqueadas, vecinos);
    QVERIFY2(fallos.isEmpty(), qPrintable(fallos.join(u'\n')));
    qxtest::Usuario::teclear(seguido);
    QCOMPARE(a->e.textos(), QStringList());
    QCOMPARE(qxtest::Cambios(guardado, qxtest::Foto(a->e, QStringLiteral("BASKW"), kTablasAccion)), QStringList());
    if (guardar.isEmpty())
        return;
    a->k.u.click(guardar);
    Accion::Pasar();
    QVERIFY2(a->e.textos().isEmpty(), qPrintable(a->e.textos().join(u'|')));
    if (consulta.isEmpty()) // the financing hands its amounts on to page 3/3
        QCOMPARE(a->k.estado().gtAccion.QXACINGOTSUBV, tecleado.toDouble());
    else
        QCOMPARE(a->e.valor("BASKW", consulta), valor);
}

QX_TEST(TstClicEntrada)
#include "tst_clicentrada.moc"
