// Storing an action: the budget and financing breakdowns, the buttons of page 3/3 with their
// checks and routing, and a whole wizard run from the toolbar to the stored action.
#include "apps/training/screens/ReglasAccion.h"
#include "apps/training/shell/Consultas.h"
#include "apps/training/tests/Accion.h"
#include "controls/date/UCFecha.h"
#include "libs/common/Textos.h"
#include "platform/testsupport/LayoutCheck.h"
#include "platform/testsupport/OtraCopia.h"
#include "platform/ui/Campos.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>
#include "platform/testsupport/TestMain.h"

using ModUtil::Carga_Texto;
using namespace kwtest;

namespace {

// Stand-ins of the screens another part of the program provides, so that the routing shows.
void Pantallas_De_Prueba(MDISoKaw &v)
{
    for (const char *nombre : {"FrmCri", "FrmCriB", "FrmAccion", "FrmPERSO", "FrmEqui"})
        v.Registrar_Pantalla(QString::fromLatin1(nombre), [](ModVarCon &, MDISoKaw &) { return new QWidget; });
}

// Page 3/3 of a type-21 action (no modality asked) with cost (all of it teaching material) and
// income.
struct Pagina3 : Accion {
    Pagina3(double coste, double ingresos, int tipo = 21, const QString &letra = {}) : Accion(tipo, {}, letra)
    {
        Pantallas_De_Prueba(*k.kw);
        k.estado().gtAccion.QXACCMD = coste;
        k.estado().gtAccion.QXACCOSTE = coste;
        k.estado().gtAccion.QXACINGMATSUBV = ingresos;
        k.estado().gtAccion.QXACDENOM = QStringLiteral("DISEÑO");
        Abrir(QStringLiteral("FrmPN6"), QStringLiteral("FrmPN5"));
    }
    void subvencion(const QString &s)
    {
        k.u.escribir(QStringLiteral("Dato(5)"), s);
        k.u.tab(); // leaves the box for the budget button beside it
    }
    int acciones() { return e.cuenta("BASKW", "SELECT count(*) FROM DBQXKWAC"); }
    int respuestas() { return e.cuenta("BASKW", "SELECT count(*) FROM DBQXKWCFG"); }
};

} // namespace

class TstGrabar : public QObject {
    Q_OBJECT
private slots:
    void gestion_data();
    void gestion();
    void subvencion_data();
    void subvencion();

    void presupuesto();
    void presupuestoLimites();
    void presupuestoNoNumerico();
    void presupuestoGuia();
    void presupuestoBloqueadas_data();
    void presupuestoBloqueadas();
    void presupuestoEditores();
    void importesLargos_data();
    void importesLargos();
    void financiacion_data();
    void financiacion();
    void financiacionTotal();
    void financiacionTotalAntiguo();

    void siguienteGuarda();
    void siguienteRechazaSubvencion();
    void siguienteCosteGuardado();
    void siguienteCosteDeLasFilas_data();
    void siguienteCosteDeLasFilas();
    void siguienteFondosPropios();
    void subvencionNegativa();
    void anteriorSinComprobar();
    void siguienteDesvalida();
    void siguienteSinConfirmar();
    void rutaCriterios_data();
    void rutaCriterios();
    void desgloseDosVecesUnaFila();
    void grabarYSalirCodigos();
    void accionSinNumero();
    void numeroTomado_data();
    void numeroTomado();
    void grabacionFallida_data();
    void grabacionFallida();
    void accionBorradaPorOtraCopia_data();
    void accionBorradaPorOtraCopia();
    void asistenteCompleto();
    void presentacion_data();
    void presentacion();
};

void TstGrabar::gestion_data()
{
    QTest::addColumn<double>("gestion");
    QTest::addColumn<double>("consumos");
    QTest::addColumn<double>("total");
    QTest::addColumn<int>("mensaje");
    QTest::newRow("exactly 20 %") << 200.0 << 0.0 << 1000.0 << 0;
    QTest::newRow("201 of 1.001") << 201.0 << 0.0 << 1001.0 << 5047;
    QTest::newRow("with consumables") << 100.0 << 150.0 << 1000.0 << 5048;
    QTest::newRow("cents: 20,01 of 100,04") << 20.01 << 0.0 << 100.04 << 5047;
    QTest::newRow("cents: 0,2 of 1 (binary 0,2)") << 0.2 << 0.0 << 1.0 << 0;
    QTest::newRow("all zero") << 0.0 << 0.0 << 0.0 << 0;
}

void TstGrabar::gestion()
{
    QFETCH(double, gestion);
    QFETCH(double, consumos);
    QFETCH(double, total);
    QFETCH(int, mensaje);
    QCOMPARE(ReglasAccion::Valida_Gestion(gestion, consumos, total), mensaje);
}

void TstGrabar::subvencion_data()
{
    QTest::addColumn<double>("coste");
    QTest::addColumn<double>("ingresos");
    QTest::addColumn<double>("subvencion");
    QTest::addColumn<int>("mensaje");
    QTest::addColumn<double>("propios");
    QTest::newRow("800") << 1000.0 << 200.0 << 800.0 << 0 << 0.0;
    QTest::newRow("801") << 1000.0 << 200.0 << 801.0 << 5026 << -1.0;
    QTest::newRow("500") << 1000.0 << 200.0 << 500.0 << 0 << 300.0;
    QTest::newRow("cents: 0,3 - 0,1 against 0,2") << 0.3 << 0.1 << 0.2 << 0 << 0.0;
}

void TstGrabar::subvencion()
{
    QFETCH(double, coste);
    QFETCH(double, ingresos);
    QFETCH(double, subvencion);
    QFETCH(int, mensaje);
    QFETCH(double, propios);
    double p = 0;
    QCOMPARE(ReglasAccion::Valida_Subvencion(coste, ingresos, subvencion, &p), mensaje);
    QCOMPARE(p, propios);
}

// 200 of management and 800 of material: a total of 1.000,00, accepted and stored.
void TstGrabar::presupuesto()
{
    Accion a(8);
    Pantallas_De_Prueba(*a.k.kw);
    // The action stored, as page 3/3's budget button leaves it.
    QVERIFY(ClsKW().Graba_Accion(a.k.estado().baseKW(), Modo_Grabar::Nuevo, a.k.estado().gtAccion));
    a.k.estado().gbAccionNueva = false;
    QVERIFY(a.Abrir(QStringLiteral("FrmPN7"), QStringLiteral("FrmPN6")));
    a.k.u.escribir(QStringLiteral("Dato(2)"), QStringLiteral("200"));
    QVERIFY(a.w("INFORMA")->isVisible());
    QCOMPARE(a.w<QLabel>("Mensaje")->text(), Carga_Texto(515));
    a.k.u.escribir(QStringLiteral("Dato(4)"), QStringLiteral("800"));
    QCOMPARE(a.texto(QStringLiteral("Dato(2)")), QStringLiteral("200,00"));
    a.k.u.enfocar(QStringLiteral("Boton(1)"));
    QCOMPARE(a.texto(QStringLiteral("Dato(9)")), QStringLiteral("1.000,00"));
    QVERIFY(!a.w("INFORMA")->isVisible());
    a.k.u.click(QStringLiteral("Boton(1)"));
    Accion::Pasar();
    QCOMPARE(a.e.msg().cuenta(), 0);
    QVERIFY(a.k.kw->Pantalla(QStringLiteral("FrmPN6")));
    QCOMPARE(a.e.valor("BASKW", "SELECT QXACCGES || '|' || QXACCMD || '|' || QXACCOSTE FROM DBQXKWAC"),
             QStringLiteral("200.0|800.0|1000.0"));
    QCOMPARE(a.k.estado().gsFormAnterior, QStringLiteral("FrmPN7"));
    // Page 3/3 shows the new cost.
    QCOMPARE(a.texto(QStringLiteral("Dato(3)")), QStringLiteral("1.000,00"));
}

void TstGrabar::presupuestoLimites()
{
    Accion a(8);
    a.k.estado().gtAccion.QXACCCON = 150;
    QVERIFY(a.Abrir(QStringLiteral("FrmPN7"), QStringLiteral("FrmPN6")));
    QCOMPARE(a.texto(QStringLiteral("Dato(3)")), QStringLiteral("150,00"));
    a.k.u.escribir(QStringLiteral("Dato(2)"), QStringLiteral("100"));
    a.k.u.escribir(QStringLiteral("Dato(4)"), QStringLiteral("750"));
    a.k.u.click(QStringLiteral("Boton(1)"));
    QCOMPARE(a.e.ultimo(), Carga_Texto(5048));
    QCOMPARE(a.e.msg().ultimo().titulo, Carga_Texto(6007));
    // 300 of 1.150 breaks the first rule already.
    a.k.u.escribir(QStringLiteral("Dato(2)"), QStringLiteral("300"));
    a.k.u.escribir(QStringLiteral("Dato(4)"), QStringLiteral("700"));
    a.k.u.click(QStringLiteral("Boton(1)"));
    QCOMPARE(a.texto(QStringLiteral("Dato(9)")), QStringLiteral("1.150,00"));
    QCOMPARE(a.e.ultimo(), Carga_Texto(5047));
    QCOMPARE(QApplication::focusWidget(), a.w("Dato(2)"));
    QCOMPARE(a.e.cuenta("BASKW", "SELECT count(*) FROM DBQXKWAC"), 0);
    QVERIFY(a.k.kw->Pantalla(QStringLiteral("FrmPN7")));
}

// Letters in an amount: told on Enter, the box back to zero.
void TstGrabar::presupuestoNoNumerico()
{
    Accion a(8);
    QVERIFY(a.Abrir(QStringLiteral("FrmPN7"), QStringLiteral("FrmPN6")));
    a.k.u.escribir(QStringLiteral("Dato(2)"), QStringLiteral("12a"));
    a.k.u.intro();
    QCOMPARE(a.e.ultimo(), Carga_Texto(5030));
    QCOMPARE(a.e.msg().ultimo().titulo, Carga_Texto(6008));
    QCOMPARE(a.texto(QStringLiteral("Dato(2)")), QStringLiteral("0,00"));
    a.k.u.escribir(QStringLiteral("Dato(2)"), QStringLiteral("1500"));
    a.k.u.intro();
    QCOMPARE(a.texto(QStringLiteral("Dato(2)")), QStringLiteral("1.500,00"));
    QCOMPARE(a.texto(QStringLiteral("Dato(9)")), QStringLiteral("1.500,00"));
    QCOMPARE(QApplication::focusWidget(), a.w("Dato(3)"));
}

// An editor gets the lines as they stand; equipment names the action in the report context.
void TstGrabar::presupuestoEditores()
{
    Accion a(8);
    Pantallas_De_Prueba(*a.k.kw);
    QVERIFY(a.Abrir(QStringLiteral("FrmPN7"), QStringLiteral("FrmPN6")));
    a.k.u.escribir(QStringLiteral("Dato(2)"), QStringLiteral("50"));
    a.k.u.click(QStringLiteral("Boton(3)"));
    Accion::Pasar();
    QVERIFY(a.k.kw->Pantalla(QStringLiteral("FrmPERSO")));
    QCOMPARE(a.k.estado().gsModo, QStringLiteral("Personal Externo"));
    QCOMPARE(a.k.estado().gtAccion.QXACCGES, 50.0);
    // The staff editor puts its total in the record; the budget shows it on its return.
    a.k.estado().gtAccion.QXACCPE = 3000;
    a.k.kw->Ir_A(a.k.kw->Pantalla(QStringLiteral("FrmPERSO")), QStringLiteral("FrmPN7"));
    Accion::Pasar();
    QCOMPARE(a.texto(QStringLiteral("Dato(1)")), QStringLiteral("3.000,00"));
    QCOMPARE(a.texto(QStringLiteral("Dato(2)")), QStringLiteral("50")); // focused: its plain number
    QCOMPARE(a.texto(QStringLiteral("Dato(9)")), QStringLiteral("3.050,00"));
    a.k.u.click(QStringLiteral("Boton(5)"));
    Accion::Pasar();
    QVERIFY(a.k.kw->Pantalla(QStringLiteral("FrmEqui")));
    QCOMPARE(a.e.valor("BASKW", "SELECT Accion || '|' || REPRESEN FROM DBQXKWAX"), QStringLiteral("1|"));
}

void TstGrabar::importesLargos_data()
{
    QTest::addColumn<QString>("pantalla");
    QTest::addColumn<QString>("caja");
    QTest::addColumn<QString>("tecleado");
    QTest::addColumn<QString>("queda"); // the box's text after leaving it
    QTest::newRow("management: a ninth whole place") << "FrmPN7" << "Dato(2)" << "123456789" << "12.345.678,00";
    QTest::newRow("material: ten characters at most") << "FrmPN7" << "Dato(4)" << "1234567,891" << "1.234.567,89";
    QTest::newRow("material: the largest amount") << "FrmPN7" << "Dato(4)" << "99999999,9" << "99.999.999,90";
    QTest::newRow("fees: a third decimal") << "FrmPN11" << "Dato(0)" << "99999999,999" << "99.999.999,99";
    QTest::newRow("fees: a ninth whole place") << "FrmPN11" << "Dato(1)" << "999999999" << "99.999.999,00";
    QTest::newRow("other subsidies: a second comma") << "FrmPN11" << "Dato(5)" << "12,5,1" << "12,51";
}

// An amount box refuses what would go past 99.999.999,99 as it is typed.
void TstGrabar::importesLargos()
{
    QFETCH(QString, pantalla);
    QFETCH(QString, caja);
    QFETCH(QString, tecleado);
    QFETCH(QString, queda);
    Accion a(1);
    QVERIFY(a.Abrir(pantalla, QStringLiteral("FrmPN6")));
    a.k.u.escribir(caja, tecleado);
    a.k.u.enfocar(QStringLiteral("Boton(1)"));
    QCOMPARE(a.texto(caja), queda);
    QVERIFY2(a.e.textos().isEmpty(), qPrintable(a.e.textos().join(u'|')));
}

void TstGrabar::financiacion_data()
{
    QTest::addColumn<QString>("respuestas"); // the stored answers: Op12S Op13S Op21S, or "-" none
    QTest::addColumn<bool>("obligatoria");
    QTest::newRow("no advice, no grants, employed") << "000" << true;
    QTest::newRow("unemployed") << "001" << false;
    QTest::newRow("advice") << "100" << false;
    QTest::newRow("no stored answers") << "-" << false;
}

// The fee is compulsory by the stored answers: its total cannot stay at zero.
void TstGrabar::financiacion()
{
    QFETCH(QString, respuestas);
    QFETCH(bool, obligatoria);
    Accion a(19);
    if (respuestas != u"-") {
        ModNav::Respuestas r;
        r.gbOp12S = respuestas[0] == u'1';
        r.gbOp13S = respuestas[1] == u'1';
        r.gbOp21S = respuestas[2] == u'1';
        QVERIFY(ModNav::Graba_Configuracion(a.k.estado(), r, a.k.estado().gtAccion.QXACNRO));
    }
    QVERIFY(a.Abrir(QStringLiteral("FrmPN11"), QStringLiteral("FrmPN6")));
    a.k.u.click(QStringLiteral("Boton(1)"));
    Accion::Pasar();
    if (obligatoria) {
        QCOMPARE(a.e.ultimo(), Carga_Texto(5040));
        QCOMPARE(a.e.msg().ultimo().titulo, Carga_Texto(6007));
        QCOMPARE(QApplication::focusWidget(), a.w("Dato(0)"));
        a.k.u.escribir(QStringLiteral("Dato(0)"), QStringLiteral("150"));
        a.k.u.click(QStringLiteral("Boton(1)"));
        Accion::Pasar();
    }
    QVERIFY(a.k.kw->Pantalla(QStringLiteral("FrmPN6")));
    QCOMPARE(a.k.estado().gtAccion.QXACTOTMAT, obligatoria ? 150.0 : 0.0);
}

// The sum of fees and other subsidies; the fees per participant take no part in it.
void TstGrabar::financiacionTotal()
{
    Accion a(8);
    a.k.estado().gtAccion.QXACINGMATSUBV = 99;
    QVERIFY(a.Abrir(QStringLiteral("FrmPN11"), QStringLiteral("FrmPN6")));
    // The stored total shows until a box is left.
    QCOMPARE(a.texto(QStringLiteral("Dato(6)")), QStringLiteral("99,00"));
    a.k.u.escribir(QStringLiteral("Dato(1)"), QStringLiteral("35"));
    a.k.u.escribir(QStringLiteral("Dato(0)"), QStringLiteral("1200"));
    a.k.u.escribir(QStringLiteral("Dato(5)"), QStringLiteral("300"));
    a.k.u.intro();
    QCOMPARE(a.texto(QStringLiteral("Dato(6)")), QStringLiteral("1.500,00"));
    // Clicking another box while one holds no number brings the focus back to it, untold.
    a.k.u.escribir(QStringLiteral("Dato(3)"), QStringLiteral("12a"));
    a.k.u.enfocar(QStringLiteral("Dato(4)"));
    QVERIFY2(a.e.textos().isEmpty(), qPrintable(a.e.textos().join(u'|')));
    QCOMPARE(QApplication::focusWidget(), a.w("Dato(3)"));
    QCOMPARE(a.texto(QStringLiteral("Dato(3)")), QStringLiteral("12a"));
    a.k.u.click(QStringLiteral("Boton(1)"));
    Accion::Pasar();
    QVERIFY(a.e.textos().isEmpty());
    QCOMPARE(QApplication::focusWidget(), a.w("Dato(3)"));
    // Tab, forwards or backwards, works as Enter: told, and the box becomes zero.
    for (Qt::Key tecla : {Qt::Key_Tab, Qt::Key_Backtab}) {
        a.k.u.escribir(QStringLiteral("Dato(3)"), QStringLiteral("12a"));
        a.e.msg().limpiar();
        a.k.u.tecla(tecla, tecla == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        QCOMPARE(a.e.textos(), QStringList{Carga_Texto(5030)});
        QCOMPARE(a.e.msg().ultimo().titulo, Carga_Texto(6008));
        QCOMPARE(QApplication::focusWidget(), a.w("Dato(3)"));
        QCOMPARE(a.texto(QStringLiteral("Dato(3)")), QStringLiteral("0,00"));
    }
    a.k.u.tabAtras();
    QCOMPARE(QApplication::focusWidget(), a.w("Dato(2)"));
    a.k.u.click(QStringLiteral("Boton(1)"));
    Accion::Pasar();
    QCOMPARE(a.k.estado().gtAccion.QXACINGMATSUBV, 1500.0);
    QCOMPARE(a.k.estado().gtAccion.QXACMATPARDES, 35.0);
    // Page 3/3 shows the income.
    QCOMPARE(a.texto(QStringLiteral("Dato(4)")), QStringLiteral("1.500,00"));
}

// A stored total that differs from its parts is redone as soon as any box is left, without an
// edit, so Aceptar never stores it.
void TstGrabar::financiacionTotalAntiguo()
{
    Accion a(8);
    a.k.estado().gtAccion.QXACTOTMAT = 1200;
    a.k.estado().gtAccion.QXACINGOTSUBV = 300;
    a.k.estado().gtAccion.QXACINGMATSUBV = 99;
    QVERIFY(a.Abrir(QStringLiteral("FrmPN11"), QStringLiteral("FrmPN6")));
    QCOMPARE(a.texto(QStringLiteral("Dato(6)")), QStringLiteral("99,00"));
    a.k.u.tab();
    QCOMPARE(a.texto(QStringLiteral("Dato(6)")), QStringLiteral("1.500,00"));
    a.k.u.click(QStringLiteral("Boton(1)"));
    Accion::Pasar();
    QVERIFY(a.e.textos().isEmpty());
    QCOMPARE(a.k.estado().gtAccion.QXACINGMATSUBV, 1500.0);
}

// Cost 1000, income 200, subsidy 800: only the confirmation, then stored not validated, with its
// answers, and on to the criteria.
void TstGrabar::siguienteGuarda()
{
    Pagina3 p(1000, 200);
    p.subvencion(QStringLiteral("800"));
    p.e.msg().limpiar();
    p.e.msg().responder(clsMensaje::Si);
    p.k.u.click(QStringLiteral("Boton(2)"));
    Accion::Pasar();
    QCOMPARE(p.e.textos(), QStringList{Carga_Texto(5029)});
    QCOMPARE(p.e.msg().ultimo().titulo, Carga_Texto(6006));
    QCOMPARE(p.acciones(), 1);
    QCOMPARE(p.e.valor("BASKW", "SELECT QXACSUBV || '|' || QXACVAL || '|' || QXACDENOM FROM DBQXKWAC"),
             QStringLiteral("800.0|0|DISEÑO"));
    QCOMPARE(p.respuestas(), 1);
    QVERIFY(!p.k.estado().gbAccionNueva);
    QVERIFY(p.k.kw->Pantalla(QStringLiteral("FrmCriB")));
}

// The subsidy is held to the cost as stored: within cost minus income as page 3/3 shows them, but
// beyond them once another copy deleted a cost line meanwhile, Next refuses it (5026) after the
// confirmation, stores nothing and shows the cost as the action's lines give it; a subsidy within
// that cost is stored.
void TstGrabar::siguienteCosteGuardado()
{
    Pagina3 p(1000, 200);
    QVERIFY(p.e.sql("BASKW", "INSERT INTO DBQXKWAC (QXACNIF, QXACDISCRIMI, QXACNRO, QXACTIPOAC, QXACVAL, QXACCMD,"
                             " QXACCVAR, QXACCOSTE) VALUES (' 12345674', 'ZZ', 1, 21, '1', 700, 300, 1000);"
                             "INSERT INTO DBQXKWCFG (QXCFGNIF, QXCFGDISCRIMI, QXCFGIDPRO, Op16S)"
                             " VALUES (' 12345674', 'ZZ', 1, 1);"
                             "INSERT INTO DBQXKWGV (QXGVNIF, QXGVDISCRIMI, QXGVNRO, QXGVNGV, QXGVIMPORTE)"
                             " VALUES (' 12345674', 'ZZ', 1, 1, 300);"));
    ModVarCon &s = p.k.estado();
    s.gbAccionNueva = false;
    s.gbRespuestasPendientes = false;
    s.gtAccion.QXACCMD = 700;
    s.gtAccion.QXACCVAR = 300;
    QCOMPARE(p.texto(QStringLiteral("Dato(3)")), QStringLiteral("1.000,00"));
    p.subvencion(QStringLiteral("800"));
    QVERIFY(qxtest::En_Otra_Copia([&] {
        T_clsKW a = ClsKW().Recupera_Accion(s.baseKW(), s.nif(), s.discrimi(), 1);
        return Consultas::Ejecutar(s.baseKW(), QStringLiteral("DELETE FROM DBQXKWGV"), {})
            && ClsKW().Graba_Costes(s.baseKW(), a);
    }));
    const char *guardada = "SELECT QXACVAL || '|' || ifnull(QXACSUBV, '') || '|' || QXACCOSTE FROM DBQXKWAC";
    QCOMPARE(p.e.valor("BASKW", guardada), QStringLiteral("1||700.0"));
    p.e.msg().limpiar();
    p.e.msg().responder(clsMensaje::Si);
    p.k.u.click(QStringLiteral("Boton(2)"));
    Accion::Pasar();
    QCOMPARE(p.e.textos(), (QStringList{Carga_Texto(5029), Carga_Texto(5026)}));
    QVERIFY(p.k.kw->Pantalla(QStringLiteral("FrmPN6")));
    QCOMPARE(p.e.valor("BASKW", guardada), QStringLiteral("1||700.0"));
    QCOMPARE(p.texto(QStringLiteral("Dato(3)")), QStringLiteral("700,00"));
    QCOMPARE(qxtest::Usuario::enfocado(), QStringLiteral("Dato(5)"));
    p.subvencion(QStringLiteral("500"));
    p.e.msg().limpiar();
    p.e.msg().responder(clsMensaje::Si);
    p.k.u.click(QStringLiteral("Boton(2)"));
    Accion::Pasar();
    QCOMPARE(p.e.textos(), QStringList{Carga_Texto(5029)});
    QVERIFY(p.k.kw->Pantalla(QStringLiteral("FrmCriB")));
    QCOMPARE(p.e.valor("BASKW", guardada), QStringLiteral("0|500.0|700.0"));
}

void TstGrabar::siguienteCosteDeLasFilas_data()
{
    QTest::addColumn<double>("material"); // the typed teaching-material line stored
    QTest::addColumn<QString>("coste");   // the cost page 3/3 shows
    QTest::addColumn<QString>("diferencia");
    QTest::addColumn<QString>("propios"); // the own funds Next names; empty: the subsidy refused
    QTest::newRow("no line") << 0.0 << "0,00" << " <- -200 €" << "";
    QTest::newRow("teaching material 750") << 750.0 << "750,00" << " <- 550 €" << "50,00";
}

// An action stored with a cost of 1.000 that its lines do not give (income 200, subsidy 500):
// page 3/3 opens on the cost its lines give, and Next judges that one. No line: the subsidy is
// refused first, with no own-funds notice, and nothing is stored; 750 of teaching material: the
// own funds of that cost, then the confirmation, and that cost is stored.
void TstGrabar::siguienteCosteDeLasFilas()
{
    QFETCH(double, material);
    QFETCH(QString, coste);
    QFETCH(QString, diferencia);
    QFETCH(QString, propios);
    Accion a(21, QStringLiteral("INSERT INTO DBQXKWAC (QXACNIF, QXACDISCRIMI, QXACNRO, QXACTIPOAC, QXACDENOM, QXACVAL,"
                                " QXACCMD, QXACCOSTE, QXACINGMATSUBV, QXACSUBV)"
                                " VALUES (' 12345674', 'ZZ', 1, 21, 'DISEÑO', '1', %1, 1000, 200, 500);"
                                "INSERT INTO DBQXKWCFG (QXCFGNIF, QXCFGDISCRIMI, QXCFGIDPRO, Op16S)"
                                " VALUES (' 12345674', 'ZZ', 1, 1);")
                     .arg(material));
    Pantallas_De_Prueba(*a.k.kw);
    ModVarCon &s = a.k.estado();
    s.gtAccion = ClsKW().Recupera_Accion(s.baseKW(), s.nif(), s.discrimi(), 1);
    s.gbAccionNueva = false;
    s.gbRespuestasPendientes = false;
    QVERIFY(a.Abrir(QStringLiteral("FrmPN6"), QStringLiteral("FrmPN5")));
    QCOMPARE(a.texto(QStringLiteral("Dato(3)")), coste);
    QCOMPARE(a.texto(QStringLiteral("Dato(4)")), QStringLiteral("200,00"));
    QCOMPARE(a.w<QLabel>("LblDIF")->text(), diferencia);
    const char *guardada = "SELECT QXACVAL || '|' || QXACCOSTE FROM DBQXKWAC";
    QCOMPARE(a.e.valor("BASKW", guardada), QStringLiteral("1|1000.0"));
    a.e.msg().limpiar();
    a.e.msg().responder({clsMensaje::Aceptar, clsMensaje::Si});
    a.k.u.click(QStringLiteral("Boton(2)"));
    Accion::Pasar();
    if (propios.isEmpty()) {
        QCOMPARE(a.e.textos(), QStringList{Carga_Texto(5026)});
        QCOMPARE(a.e.msg().ultimo().titulo, Carga_Texto(6005));
        QCOMPARE(QApplication::focusWidget(), a.w("Dato(5)"));
        QCOMPARE(a.texto(QStringLiteral("Dato(3)")), coste);
        QVERIFY(a.k.kw->Pantalla(QStringLiteral("FrmPN6")));
        QCOMPARE(a.e.valor("BASKW", guardada), QStringLiteral("1|1000.0"));
        return;
    }
    QCOMPARE(a.e.textos(), (QStringList{Carga_Texto(5027) + propios + QStringLiteral(" €,") + Carga_Texto(5028),
                                        Carga_Texto(5029)}));
    QVERIFY(a.k.kw->Pantalla(QStringLiteral("FrmCriB")));
    QCOMPARE(a.e.valor("BASKW", guardada), QStringLiteral("0|%1").arg(material, 0, 'f', 1));
}

// A negative requested subsidy is refused when its box is left, as the cost editors refuse a
// negative amount: told, the box at zero with the focus, nothing stored.
void TstGrabar::subvencionNegativa()
{
    Pagina3 p(1000, 200);
    p.k.u.escribir(QStringLiteral("Dato(5)"), QStringLiteral("-100"));
    p.k.u.click(QStringLiteral("Boton(2)"));
    Accion::Pasar();
    QCOMPARE(p.e.textos(), QStringList{Carga_Texto(5094)});
    QCOMPARE(p.e.msg().ultimo().titulo, Carga_Texto(6007));
    QCOMPARE(QApplication::focusWidget(), p.w("Dato(5)"));
    QCOMPARE(p.texto(QStringLiteral("Dato(5)")), QStringLiteral("0"));
    QCOMPARE(p.acciones(), 0);
    QVERIFY(p.k.kw->Pantalla(QStringLiteral("FrmPN6")));
}

// Back checks nothing: a negative subsidy stored by an older version, in the box that has the
// focus as the page opens, goes back to page 2/3 with the action untold and unchanged.
void TstGrabar::anteriorSinComprobar()
{
    Pagina3 p(1000, 200);
    p.k.kw->Cerrar_Pantalla(p.k.kw->Pantalla(QStringLiteral("FrmPN6")));
    Accion::Pasar();
    p.k.estado().gtAccion.QXACSUBV = -100;
    QVERIFY(p.Abrir(QStringLiteral("FrmPN6"), QStringLiteral("FrmPN5")));
    QApplication::processEvents();
    QCOMPARE(QApplication::focusWidget(), p.w("Dato(5)"));
    p.e.msg().limpiar();
    p.k.u.click(QStringLiteral("Boton(0)"));
    Accion::Pasar();
    QCOMPARE(p.e.textos(), QStringList());
    QVERIFY(p.k.kw->Pantalla(QStringLiteral("FrmPN5")));
    QCOMPARE(p.k.estado().gtAccion.QXACSUBV, -100.0);
    QCOMPARE(p.acciones(), 0);
}

void TstGrabar::siguienteRechazaSubvencion()
{
    Pagina3 p(1000, 200);
    p.subvencion(QStringLiteral("801"));
    QCOMPARE(p.w<QLabel>("LblDIF")->text(), QStringLiteral(" <- 800 €"));
    p.k.u.click(QStringLiteral("Boton(2)"));
    QCOMPARE(p.e.ultimo(), Carga_Texto(5026));
    QCOMPARE(p.e.msg().ultimo().titulo, Carga_Texto(6005));
    QCOMPARE(QApplication::focusWidget(), p.w("Dato(5)"));
    QCOMPARE(p.acciones(), 0);
    QCOMPARE(p.respuestas(), 0);
    QVERIFY(p.k.kw->Pantalla(QStringLiteral("FrmPN6")));
}

void TstGrabar::siguienteFondosPropios()
{
    Pagina3 p(1000, 200);
    p.subvencion(QStringLiteral("500"));
    p.e.msg().responder({clsMensaje::Aceptar, clsMensaje::Si});
    p.k.u.click(QStringLiteral("Boton(2)"));
    Accion::Pasar();
    QCOMPARE(p.e.msg().mostrados().at(0).texto, Carga_Texto(5027) + QStringLiteral("300,00 €,") + Carga_Texto(5028));
    QCOMPARE(p.e.msg().mostrados().at(0).tipo, 2);
    QCOMPARE(p.acciones(), 1);
}

// A validated action left by Next is stored not validated.
void TstGrabar::siguienteDesvalida()
{
    Pagina3 p(1000, 0);
    p.k.estado().gtAccion.QXACVAL = QStringLiteral("1");
    p.k.estado().gbAccionNueva = false;
    p.k.estado().gbRespuestasPendientes = false;
    QVERIFY(p.e.sql("BASKW", "INSERT INTO DBQXKWAC (QXACNIF, QXACDISCRIMI, QXACNRO, QXACTIPOAC, QXACVAL)"
                             " VALUES (' 12345674', 'ZZ', 1, 21, '1')"));
    p.subvencion(QStringLiteral("1000"));
    p.e.msg().responder(clsMensaje::Si);
    p.k.u.click(QStringLiteral("Boton(2)"));
    Accion::Pasar();
    QCOMPARE(p.e.valor("BASKW", "SELECT QXACVAL FROM DBQXKWAC"), QStringLiteral("0"));
    QCOMPARE(p.k.estado().gtAccion.QXACVAL, QStringLiteral("1"));
    // The answers in memory belong to another wizard: this action has none and gets none.
    QCOMPARE(p.respuestas(), 0);
}

void TstGrabar::siguienteSinConfirmar()
{
    Pagina3 p(1000, 200);
    p.subvencion(QStringLiteral("800"));
    p.e.msg().responder(clsMensaje::No);
    p.k.u.click(QStringLiteral("Boton(2)"));
    QCOMPARE(p.acciones(), 0);
    QVERIFY(p.k.kw->Pantalla(QStringLiteral("FrmPN6")));
    QCOMPARE(p.k.estado().gtAccion.QXACSUBV, 800.0);
}

void TstGrabar::rutaCriterios_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("pantalla");
    QTest::newRow("innovative systems") << 21 << "FrmCriB";
    QTest::newRow("grants") << 16 << "FrmCri";
}

// Type-B criteria for an action whose stored answers are innovative systems; type A otherwise.
void TstGrabar::rutaCriterios()
{
    QFETCH(int, tipo);
    QFETCH(QString, pantalla);
    Pagina3 p(1000, 0, tipo);
    if (tipo == 16) {
        p.k.u.click(QStringLiteral("DH(0)"));
        p.k.u.escribir(QStringLiteral("Dato(6)"), QStringLiteral("50"));
        p.k.u.pestana(QStringLiteral("DATAC"), 2);
        p.k.u.click(QStringLiteral("FI(0)"));
        Teclear_Fecha(p.k.u, p.w<UCFecha>("Fecha(0)"), QStringLiteral("01/03/2004"));
        p.k.u.enfocar(QStringLiteral("Dato(5)"));
        p.k.u.pestana(QStringLiteral("DATAC"), 3);
        p.k.u.click(QStringLiteral("FF(0)"));
        Teclear_Fecha(p.k.u, p.w<UCFecha>("Fecha(3)"), QStringLiteral("01/04/2004"));
        p.k.u.enfocar(QStringLiteral("Dato(5)"));
        p.k.u.pestana(QStringLiteral("DATAC"), 1);
        p.k.u.escribir(QStringLiteral("Dato(9)"), QStringLiteral("tardes"));
        p.k.u.pestana(QStringLiteral("DATAC"), 4);
        p.k.u.click(QStringLiteral("NP(0)"));
        p.k.u.escribir(QStringLiteral("Dato(12)"), QStringLiteral("12"));
    }
    p.subvencion(QStringLiteral("900"));
    p.e.msg().limpiar();
    p.e.msg().responder({clsMensaje::Aceptar, clsMensaje::Si});
    p.k.u.click(QStringLiteral("Boton(2)"));
    Accion::Pasar();
    QVERIFY2(p.k.kw->Pantalla(pantalla), qPrintable(p.e.textos().join(u'|')));
}

// The first store by the budget button adds the action and its answers; a second adds nothing.
void TstGrabar::desgloseDosVecesUnaFila()
{
    Pagina3 p(0, 0, 8);
    p.k.u.click(QStringLiteral("Boton(3)"));
    Accion::Pasar();
    QVERIFY(p.k.kw->Pantalla(QStringLiteral("FrmPN7")));
    QCOMPARE(p.acciones(), 1);
    QCOMPARE(p.respuestas(), 1);
    QCOMPARE(p.e.valor("BASKW", "SELECT QXACSERV || QXACTIPO || QXACSUBTIPO || QXACANIO FROM DBQXKWAC"),
             QStringLiteral("512KW2004"));
    p.k.u.click(QStringLiteral("Boton(1)"));
    Accion::Pasar();
    p.k.u.click(QStringLiteral("Boton(3)"));
    Accion::Pasar();
    QCOMPARE(p.acciones(), 1);
    QCOMPARE(p.respuestas(), 1);
    QCOMPARE(p.e.valor("BASKW", "SELECT Op14S || Op21S || OP11 FROM DBQXKWCFG"), QStringLiteral("113"));
}

// Save and exit on a new action takes the codes of the settings and leaves it not validated.
void TstGrabar::grabarYSalirCodigos()
{
    Pagina3 p(0, 0);
    QVERIFY(Cambiar_Ajuste(p.e, QStringLiteral("TIPKW=12"), QStringLiteral("TIPKW=13")));
    p.k.sesion.ajustes = Ajustes::Leer(p.e.dir(), MDISoKaw::Descripcion().ajustes);
    p.k.u.click(QStringLiteral("Boton(5)"));
    Accion::Pasar();
    QCOMPARE(p.e.valor("BASKW", "SELECT QXACTIPO || QXACVAL FROM DBQXKWAC"), QStringLiteral("130"));
    QCOMPARE(p.respuestas(), 1);
    QVERIFY(p.k.kw->Pantalla(QStringLiteral("FrmAccion")));
}

// A new action whose numbering failed when it was made gets its number with its first store.
void TstGrabar::accionSinNumero()
{
    Pagina3 p(0, 0);
    QVERIFY(p.e.sql("BASKW", "INSERT INTO DBQXKWAC (QXACNIF, QXACDISCRIMI, QXACNRO, QXACTIPOAC)"
                             " VALUES (' 12345674', 'ZZ', 3, 21)"));
    p.k.estado().gtAccion.QXACNRO = 0;
    p.subvencion(QStringLiteral("800"));
    p.k.u.click(QStringLiteral("Boton(5)"));
    Accion::Pasar();
    QVERIFY(p.k.kw->Pantalla(QStringLiteral("FrmAccion")));
    QCOMPARE(p.k.estado().gtAccion.QXACNRO, 4);
    QCOMPARE(p.e.valor("BASKW", "SELECT group_concat(QXACNRO || '|' || ifnull(QXACSUBV, 0)) FROM DBQXKWAC"),
             QStringLiteral("3|0,4|800.0"));
    QCOMPARE(p.e.valor("BASKW", "SELECT group_concat(QXCFGIDPRO) FROM DBQXKWCFG"), QStringLiteral("4"));
}

void TstGrabar::numeroTomado_data()
{
    QTest::addColumn<QString>("boton");
    QTest::addColumn<QString>("pantalla");
    QTest::newRow("Next") << "Boton(2)" << "FrmCriB";
    QTest::newRow("budget") << "Boton(3)" << "FrmPN7";
    QTest::newRow("save and exit") << "Boton(5)" << "FrmAccion";
}

// Another program stores an action under the number a new one was given while the new one is
// typed: its first store, whatever the button, adds it under the next number, with its answers,
// and the other action and its answers stay as they were.
void TstGrabar::numeroTomado()
{
    QFETCH(QString, boton);
    QFETCH(QString, pantalla);
    Pagina3 p(1000, 200);
    QCOMPARE(p.k.estado().gtAccion.QXACNRO, 1);
    p.subvencion(QStringLiteral("800"));
    QVERIFY(p.e.sql("BASKW", "INSERT INTO DBQXKWAC (QXACNIF, QXACDISCRIMI, QXACNRO, QXACTIPOAC, QXACDENOM, QXACVAL)"
                             " VALUES (' 12345674', 'ZZ', 1, 8, 'DEL OTRO', '1');"
                             "INSERT INTO DBQXKWCFG (QXCFGNIF, QXCFGDISCRIMI, QXCFGIDPRO, Op11S, Op16S)"
                             " VALUES (' 12345674', 'ZZ', 1, 1, 0);"));
    p.e.msg().responder(clsMensaje::Si);
    p.k.u.click(boton);
    Accion::Pasar();
    QVERIFY2(p.k.kw->Pantalla(pantalla), qPrintable(p.e.textos().join(u'|')));
    QCOMPARE(p.e.valor("BASKW", "SELECT group_concat(QXACNRO || '|' || QXACTIPOAC || '|' || QXACDENOM || '|' || QXACVAL)"
                                " FROM (SELECT * FROM DBQXKWAC ORDER BY QXACNRO)"),
             QStringLiteral("1|8|DEL OTRO|1,2|21|DISEÑO|0"));
    QCOMPARE(p.e.valor("BASKW", "SELECT group_concat(QXCFGIDPRO || '|' || Op11S || Op16S)"
                                " FROM (SELECT * FROM DBQXKWCFG ORDER BY QXCFGIDPRO)"),
             QStringLiteral("1|10,2|01"));
    QCOMPARE(p.k.estado().gtAccion.QXACNRO, 2);
}

void TstGrabar::grabacionFallida_data()
{
    QTest::addColumn<QString>("disparador"); // what makes the store fail
    QTest::addColumn<bool>("existente");     // an action stored before, validated
    QTest::addColumn<QString>("boton");
    QTest::newRow("the action row, Next") << "BEFORE INSERT ON DBQXKWAC" << false << "Boton(2)";
    QTest::newRow("the answers row, budget") << "BEFORE INSERT ON DBQXKWCFG" << false << "Boton(3)";
    QTest::newRow("the answers row, save and exit") << "BEFORE INSERT ON DBQXKWCFG" << false << "Boton(5)";
    QTest::newRow("the not-validated mark, Next")
        << "BEFORE UPDATE ON DBQXKWAC WHEN NEW.QXACVAL = '0'" << true << "Boton(2)";
}

// Whatever part of the store fails, nothing of it stays: the page, what was typed and the new
// action's state are kept, and the failure is told once.
void TstGrabar::grabacionFallida()
{
    QFETCH(QString, disparador);
    QFETCH(bool, existente);
    QFETCH(QString, boton);
    Pagina3 p(1000, 200);
    if (existente) {
        p.k.estado().gtAccion.QXACVAL = QStringLiteral("1");
        p.k.estado().gbAccionNueva = false;
        p.k.estado().gbRespuestasPendientes = false;
        QVERIFY(p.e.sql("BASKW", "INSERT INTO DBQXKWAC (QXACNIF, QXACDISCRIMI, QXACNRO, QXACTIPOAC, QXACVAL)"
                                 " VALUES (' 12345674', 'ZZ', 1, 21, '1')"));
    }
    p.subvencion(QStringLiteral("800"));
    QVERIFY(p.e.ejecutar("BASKW",
                         QStringLiteral("CREATE TRIGGER no_grabar %1 BEGIN SELECT RAISE(ABORT, 'prueba'); END")
                             .arg(disparador),
                         {}));
    p.e.msg().responder(clsMensaje::Si);
    p.k.u.click(boton);
    Accion::Pasar();
    QCOMPARE(p.e.errores().count(), 1);
    QVERIFY(p.k.kw->Pantalla(QStringLiteral("FrmPN6")));
    QCOMPARE(p.texto(QStringLiteral("Dato(5)")), QStringLiteral("800,00"));
    QCOMPARE(p.k.estado().gbAccionNueva, !existente);
    QCOMPARE(p.k.estado().gbRespuestasPendientes, !existente);
    QCOMPARE(p.respuestas(), 0);
    QCOMPARE(p.e.valor("BASKW", "SELECT group_concat(QXACVAL || '|' || ifnull(QXACSUBV, 0)) FROM DBQXKWAC"),
             existente ? QStringLiteral("1|0") : QString());
}

void TstGrabar::accionBorradaPorOtraCopia_data()
{
    QTest::addColumn<QString>("boton");
    QTest::addColumn<QString>("letra");
    QTest::newRow("save and exit") << "Boton(5)" << "C";
    QTest::newRow("budget") << "Boton(3)" << "C";
    QTest::newRow("income") << "Boton(4)" << "E";
    QTest::newRow("Next") << "Boton(2)" << "C";
}

// An action opened from the list that another copy of the program deleted, with all its data,
// while its page 3/3 was open: no button of the page brings it back. The deletion is told once,
// nothing is stored and the page gives way to the action list.
void TstGrabar::accionBorradaPorOtraCopia()
{
    QFETCH(QString, boton);
    QFETCH(QString, letra);
    Pagina3 p(1000, 200, 21, letra);
    QVERIFY(p.e.sql("BASKW", "INSERT INTO DBQXKWAC (QXACNIF, QXACDISCRIMI, QXACNRO, QXACTIPOAC, QXACVAL)"
                             " VALUES (' 12345674', 'ZZ', 1, 21, '1');"
                             "INSERT INTO DBQXKWCFG (QXCFGNIF, QXCFGDISCRIMI, QXCFGIDPRO, Op16S)"
                             " VALUES (' 12345674', 'ZZ', 1, 1);"
                             "INSERT INTO DBQXKWLO (QXLONIF, QXLODISCRIMI, QXLONRO, QXLOLOC, QXLOAMIMP)"
                             " VALUES (' 12345674', 'ZZ', 1, 1, 200);"));
    p.k.estado().gbAccionNueva = false;
    p.k.estado().gbRespuestasPendientes = false;
    p.subvencion(QStringLiteral("800"));
    const ModVarCon &s = p.k.estado();
    qxtest::Grabar_Lo_Borrado(
        p.e, [&] { return Borra_Accion(s, 1); },
        [&] {
            p.e.msg().responder(clsMensaje::Si);
            p.k.u.click(boton);
            Accion::Pasar();
        },
        letra);
    Accion::Pasar();
    QVERIFY(!p.k.kw->Pantalla(QStringLiteral("FrmPN6")));
    QVERIFY(p.k.kw->Pantalla(QStringLiteral("FrmAccion")));
    QCOMPARE(p.acciones(), 0);
    QCOMPARE(p.respuestas(), 0);
    QCOMPARE(p.e.cuenta("BASKW", "SELECT count(*) FROM DBQXKWLO"), 0);
}

// From the toolbar to the stored action, as a user types and clicks.
void TstGrabar::asistenteCompleto()
{
    qxtest::Escenario e(true);
    QVERIFY(e.sql("BASKW", kFilasInicio));
    Kawira k(e, Pantallas_De_Prueba);
    qxtest::Usuario &u = k.u;
    auto pasar = [] { Accion::Pasar(); };
    k.u.click(k.kw->accion(QStringLiteral("ASIST")));
    pasar();
    // Screen 1: another course with real work practice.
    u.click(QStringLiteral("V1_1"));
    u.click(QStringLiteral("OP1(2)"));
    u.click(QStringLiteral("V1_4"));
    u.click(QStringLiteral("Boton(1)"));
    pasar();
    // Screen 2: unemployed, no group.
    QVERIFY(u.w<QRadioButton>(QStringLiteral("OP1(0)"))->isChecked());
    u.click(QStringLiteral("Boton(2)"));
    pasar();
    // Screen 3: graduates; the type is 8.
    u.click(QStringLiteral("OP1(8)"));
    e.msg().responder(clsMensaje::Si);
    u.click(QStringLiteral("Boton(2)"));
    pasar();
    QVERIFY(k.kw->Pantalla(QStringLiteral("FrmPN4")));
    // Page 1/3.
    u.escribir(QStringLiteral("Dato1(0)"), QStringLiteral("Soldadura"));
    u.escribir(QStringLiteral("Dato2"), QStringLiteral("Curso de soldadura con practicas"));
    u.escribir(QStringLiteral("Dato1(1)"), QStringLiteral("Insercion laboral"));
    u.click(QStringLiteral("Boton(2)"));
    pasar();
    // Page 2/3: the module with the CD.
    u.escribir(QStringLiteral("Dato1(0)"), QStringLiteral("Jovenes desempleados"));
    u.escribir(QStringLiteral("Dato2(0)"), QStringLiteral("MIG, TIG"));
    u.click(QStringLiteral("OptAcep(0)"));
    u.click(QStringLiteral("Boton(2)"));
    pasar();
    QVERIFY(k.kw->Pantalla(QStringLiteral("FrmPN6")));
    // Page 3/3: theory 100 hours and practice 360, schedules, dates, 20 unemployed.
    u.click(QStringLiteral("DH(0)"));
    u.escribir(QStringLiteral("Dato(6)"), QStringLiteral("100"));
    u.click(QStringLiteral("DH(2)"));
    u.escribir(QStringLiteral("Dato(8)"), QStringLiteral("360"));
    u.pestana(QStringLiteral("DATAC"), 1);
    u.escribir(QStringLiteral("Dato(9)"), QStringLiteral("9 a 14"));
    u.escribir(QStringLiteral("Dato(11)"), QStringLiteral("15 a 19"));
    u.pestana(QStringLiteral("DATAC"), 2);
    for (int i : {0, 2}) {
        u.click(QStringLiteral("FI(%1)").arg(i));
        Teclear_Fecha(u, u.w<UCFecha>(QStringLiteral("Fecha(%1)").arg(i)), i ? QStringLiteral("01/05/2004") : QStringLiteral("01/03/2004"));
        u.enfocar(QStringLiteral("Dato(5)"));
    }
    u.pestana(QStringLiteral("DATAC"), 3);
    for (int i : {0, 2}) {
        u.click(QStringLiteral("FF(%1)").arg(i));
        Teclear_Fecha(u, u.w<UCFecha>(QStringLiteral("Fecha(%1)").arg(3 + i)), i ? QStringLiteral("30/09/2004") : QStringLiteral("30/04/2004"));
        u.enfocar(QStringLiteral("Dato(5)"));
    }
    u.pestana(QStringLiteral("DATAC"), 4);
    u.click(QStringLiteral("NP(0)"));
    u.escribir(QStringLiteral("Dato(12)"), QStringLiteral("20"));
    // The budget: 2.000 of teaching material.
    u.click(QStringLiteral("Boton(3)"));
    pasar();
    u.escribir(QStringLiteral("Dato(4)"), QStringLiteral("2000"));
    u.click(QStringLiteral("Boton(1)"));
    pasar();
    QVERIFY(k.kw->Pantalla(QStringLiteral("FrmPN6")));
    QCOMPARE(u.texto(QStringLiteral("Dato(3)")), QStringLiteral("2.000,00"));
    u.escribir(QStringLiteral("Dato(5)"), QStringLiteral("1500"));
    e.msg().limpiar();
    e.msg().responder({clsMensaje::Aceptar, clsMensaje::Si});
    u.click(QStringLiteral("Boton(2)"));
    pasar();
    QVERIFY2(k.kw->Pantalla(QStringLiteral("FrmCri")), qPrintable(e.textos().join(u'|')));
    QCOMPARE(e.textos(), QStringList({Carga_Texto(5027) + QStringLiteral("500,00 €,") + Carga_Texto(5028),
                                      Carga_Texto(5029)}));
    QCOMPARE(e.valor("BASKW", "SELECT QXACNRO || '|' || QXACTIPOAC || '|' || QXACDENOM || '|' || QXACDESCCOL || '|'"
                              " || QXACMAACE || '|' || QXACNHD1 || '|' || QXACNHD3 || '|' || QXACDURHOR || '|'"
                              " || QXACFECINI || '|' || QXACFECFIN || '|' || QXACNUMPAR || '|' || QXACCOSTE || '|'"
                              " || QXACSUBV || '|' || QXACVAL FROM DBQXKWAC"),
             QStringLiteral("1|8|Soldadura|Jovenes desempleados|1|100|360|460|2004-03-01|2004-09-30|20|2000.0|1500.0|0"));
    QCOMPARE(e.valor("BASKW", "SELECT Op11S || OP11 || Op14S || Op21S || Op39S || ' ' || Colectivo23 || '|' FROM DBQXKWCFG"),
             QStringLiteral("13111  |"));
    QCOMPARE(e.errores().count(), 0);
}

void TstGrabar::presentacion_data()
{
    QTest::addColumn<QString>("letra");
    QTest::newRow("C") << "C";
    QTest::newRow("E") << "E";
}

// Every screen of the wizard and the pages keeps its texts whole in both languages.
void TstGrabar::presentacion()
{
    QFETCH(QString, letra);
    Accion a(8);
    a.k.sesion.ajustes.fijarLetra(letra);
    ModUtil::Fijar_Idioma(a.k.sesion.ajustes.idioma);
    a.k.kw->resize(800, 600);
    for (const char *p : {"FrmPN1", "FrmPN2", "FrmPN3", "FrmPN4", "FrmPN5", "FrmPN6", "FrmPN7", "FrmPN11"}) {
        QWidget *w = a.Abrir(QString::fromLatin1(p), QStringLiteral("FrmPN5"));
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(a.k.kw));
        QStringList fallos = qxtest::layoutFaults(a.k.kw);
        qxtest::saveScreenshot(a.k.kw, QString::fromLatin1(p) + u'_' + letra);
        QVERIFY2(fallos.isEmpty(), qPrintable(QString::fromLatin1(p) + u'\n' + fallos.join(u'\n')));
        a.k.kw->Cerrar_Pantalla(w);
        Accion::Pasar();
    }
    ModUtil::Fijar_Idioma(1);
}

// The information frame explains the typed line that has the focus, from the opening on the
// management line to every move between lines; a click elsewhere hides it.
void TstGrabar::presupuestoGuia()
{
    Accion a(8);
    QVERIFY(a.Abrir(QStringLiteral("FrmPN7"), QStringLiteral("FrmPN6")));
    auto *informa = a.w<QWidget>("INFORMA");
    auto guia = [&] { return informa->isVisible() ? a.w<QLabel>("Mensaje")->text() : QString(); };
    QCOMPARE(qxtest::Usuario::enfocado(), QStringLiteral("Dato(2)"));
    QCOMPARE(guia(), Carga_Texto(515));
    a.k.u.click(QStringLiteral("Dato(4)"));
    QCOMPARE(guia(), Carga_Texto(517));
    a.k.u.click(QStringLiteral("Dato(2)"));
    QCOMPARE(guia(), Carga_Texto(515));
    a.k.u.tab();
    QCOMPARE(guia(), Carga_Texto(516));
    a.k.u.click(QStringLiteral("Dato(8)"));
    QCOMPARE(guia(), Carga_Texto(518));
    a.k.u.click(QStringLiteral("Dato(9)"));
    QCOMPARE(guia(), QString());
}

void TstGrabar::presupuestoBloqueadas_data()
{
    QTest::addColumn<QString>("caja");
    QTest::addColumn<bool>("tab");   // reached by Tab from the management line, else clicked
    QTest::addColumn<bool>("entra"); // the line has entry handling: focus colour, plain number
    QTest::addColumn<int>("guia");   // the text the information frame shows then
    QTest::newRow("consumables, by Tab") << "Dato(3)" << true << true << 516;
    QTest::newRow("consumables, clicked") << "Dato(3)" << false << true << 516;
    QTest::newRow("miscellaneous, clicked") << "Dato(8)" << false << true << 518;
    QTest::newRow("own staff, clicked") << "Dato(0)" << false << false << 515;
}

// A locked line of the budget entered by Tab or a click: the consumables and miscellaneous lines
// take the focus colour and show their plain number selected, as the typed lines do, and the
// information frame explains them; the own staff's line has no entry handling (the management's
// explanation stays). A key changes none of them.
void TstGrabar::presupuestoBloqueadas()
{
    QFETCH(QString, caja);
    QFETCH(bool, tab);
    QFETCH(bool, entra);
    QFETCH(int, guia);
    Accion a(8);
    QVERIFY(a.Abrir(QStringLiteral("FrmPN7"), QStringLiteral("FrmPN6")));
    auto *c = a.w<QLineEdit>(caja);
    const QColor propio = c->palette().color(QPalette::Base);
    QVERIFY(propio != Campos::kColorFoco);
    const QString texto = c->text();
    QVERIFY(texto.contains(u','));
    if (tab) {
        QCOMPARE(qxtest::Usuario::enfocado(), QStringLiteral("Dato(2)"));
        a.k.u.tab();
    } else {
        a.k.u.click(caja);
    }
    QCOMPARE(qxtest::Usuario::enfocado(), caja);
    if (entra) {
        QCOMPARE(c->palette().color(QPalette::Base), Campos::kColorFoco);
        QVERIFY(!c->text().contains(u'.'));
        QCOMPARE(c->selectedText(), c->text());
    } else {
        QCOMPARE(c->palette().color(QPalette::Base), propio);
        QCOMPARE(c->text(), texto);
    }
    QCOMPARE(a.w<QLabel>("Mensaje")->text(), Carga_Texto(guia));
    const QString shown = c->text();
    qxtest::Usuario::teclear(QStringLiteral("5"));
    QCOMPARE(c->text(), shown);
}

QX_TEST(TstGrabar)
#include "tst_grabar.moc"
