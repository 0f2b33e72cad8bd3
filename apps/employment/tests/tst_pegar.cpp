// Pasting into the boxes of a contract, and a date typed over another, as a user does: digit and
// code boxes take no paste (their menu's Pegar off) and no Enter; amount boxes take a paste only by
// their menu, judged by the amount filter and, left, by the amount check; text and letter boxes
// take a paste upper-cased when it fits; the date typed over gives the date typed; what is stored
// is what was seen. The insertion project's count and code boxes take a paste of digits and refuse
// any other whole.
#include "Zj.h"
#include "libs/common/Textos.h"
#include "platform/base/Textos.h"
#include "libs/employment/ClsIL.h"
#include "platform/ui/Campos.h"
#include "platform/testsupport/TextoCortado.h"

#include <QLineEdit>
#include <QtTest>
#include "platform/testsupport/TestMain.h"

using zjtest::Zj;
using namespace zj04;

namespace {

// The stored contracting project, its list of contracts at date, and a new contract's person
// (its number only) left for the contract's step 2/3.
void contratoNuevo(Zj &z)
{
    T_clsIL p = zjtest::ProyectoIL(1, QStringLiteral("C"), QStringLiteral("CONTRATOS"));
    ClsIL().Graba_Proyecto(z.base(), zj::NUEVO, p);
    z.abrir(3, false, QStringLiteral("FrmPNC1"));
    z.u.click(QStringLiteral("Boton(0)"));
    QVERIFY(z.pantalla(QStringLiteral("FrmPN2")));
    z.u.click(QStringLiteral("Boton(5)"));
    QVERIFY(z.pantalla(QStringLiteral("FrmPN21")));
}

// A new contract's person given its number, and the contract's step 2/3 shown.
void contratoPaso2(Zj &z)
{
    contratoNuevo(z);
    z.u.escribir(QStringLiteral("QXZJ_DNI"), QStringLiteral("12345678"));
    z.u.click(QStringLiteral("Boton(0)"));
    QVERIFY(z.pantalla(QStringLiteral("FrmPN22")));
}

// The contract of step 2/3 stored through its last step, incomplete, with the user's yes.
void guardar(Zj &z)
{
    z.u.click(QStringLiteral("Boton(0)"));
    QVERIFY(z.pantalla(QStringLiteral("FrmPN23")));
    z.e.msg().responder(3);
    z.u.click(QStringLiteral("Boton(0)"));
    QVERIFY(z.pantalla(QStringLiteral("FrmPN2")));
}

QString guardado(const Zj &z, const QString &columna)
{
    return z.e.valor("BASZJ", QStringLiteral("SELECT %1 FROM DBQXILDC").arg(columna));
}

// The screens that hold amount boxes, each reached as a person reaches it from the line chooser.
enum class Pantalla {
    Empresa,           // the company's 1/3
    DatosEconomicos,   // the company's 3/3
    Socio,             // a new partner
    ContratoALaFecha,  // a new contract at date, its step 2/3
    ContratoPosterior, // a new later contract, its step 1/2
    Ingresos,          // a new insertion project's 6/6
    LineaDeIngreso,    // a new income line of it
    LineaDeGasto,      // a new expense line of type 1 of it
};

void llegar(Zj &z, Pantalla pantalla)
{
    const QString s = QStringLiteral("Boton(0)"), nuevo = QStringLiteral("Boton(5)");
    switch (pantalla) {
    case Pantalla::Empresa:
    case Pantalla::DatosEconomicos:
    case Pantalla::Socio:
        z.linea(2);
        QVERIFY(z.pantalla(QStringLiteral("FrmPNES1")));
        z.e.msg().responder({3, 3, 3, 3});
        if (pantalla == Pantalla::DatosEconomicos)
            z.pasos({s, s});
        else if (pantalla == Pantalla::Socio)
            z.pasos({s, nuevo});
        break;
    case Pantalla::ContratoALaFecha:
        contratoPaso2(z);
        break;
    case Pantalla::ContratoPosterior: {
        T_clsIL p = zjtest::ProyectoIL(1, QStringLiteral("C"), QStringLiteral("CONTRATOS"));
        QVERIFY(ClsIL().Graba_Proyecto(z.base(), zj::NUEVO, p));
        z.abrir(3, false, QStringLiteral("FrmPNC1"));
        z.pasos({s, s, nuevo});
        break;
    }
    case Pantalla::Ingresos:
    case Pantalla::LineaDeIngreso:
    case Pantalla::LineaDeGasto:
        z.abrir(4, true, QStringLiteral("FrmPN1"));
        if (pantalla == Pantalla::LineaDeGasto)
            z.pasos({s, s, s, s, QStringLiteral("Boton(3)"), nuevo});
        else
            z.pasos({s, s, s, s, s});
        if (pantalla == Pantalla::LineaDeIngreso)
            z.pasos({nuevo});
        break;
    }
    z.e.msg().limpiar();
}

} // namespace

class TstPegar : public QObject {
    Q_OBJECT
private slots:
    void pegado_data();
    void pegado();
    void pegarDelMenu_data();
    void pegarDelMenu();
    void sinIntroEnLasCifras();
    void fechaEncima_data();
    void fechaEncima();
    void insercion_data();
    void insercion();
    void importes_data();
    void importes();
    void importeTecleado_data();
    void importeTecleado();
};

void TstPegar::pegado_data()
{
    QTest::addColumn<QString>("caja");
    QTest::addColumn<QString>("tecleado");
    QTest::addColumn<QString>("pegado");
    QTest::addColumn<bool>("menu");
    QTest::addColumn<QString>("mostrado"); // once left
    QTest::addColumn<QString>("columna");
    QTest::addColumn<QString>("guardado");
    QTest::newRow("postcode, a letter") << "QXZJ_CENTRO_CP" << "48020" << "48a01" << false << "48020"
                                        << "QXZJ_CENTRO_CP" << "48020";
    QTest::newRow("postcode, digits") << "QXZJ_CENTRO_CP" << "48020" << "48001" << false << "48020"
                                      << "QXZJ_CENTRO_CP" << "48020";
    QTest::newRow("code") << "QXZJ_TIPCON" << "401" << "402" << false << "401" << "QXZJ_TIPCON" << "401";
    QTest::newRow("amount") << "QXZJ_SALARIO" << "1000" << "12.345,67" << false << "1000,00" << "QXZJ_SALARIO"
                            << "1000";
    QTest::newRow("amount, its keys") << "QXZJ_SALARIO" << "1000" << "12,5" << false << "1000,00" << "QXZJ_SALARIO"
                                      << "1000";
    QTest::newRow("amount, by the menu") << "QXZJ_SALARIO" << "1000" << "12,5" << true << "12,50" << "QXZJ_SALARIO"
                                         << "12.5";
    QTest::newRow("amount as shown, by the menu") << "QXZJ_SALARIO" << "1000" << "12.345,67" << true << "12345,67"
                                                  << "QXZJ_SALARIO" << "12345.67";
    QTest::newRow("text, upper-cased") << "QXZJ_PUESTO" << "x" << "soldador de tubería" << false
                                       << "SOLDADOR DE TUBERÍA" << "QXZJ_PUESTO" << "SOLDADOR DE TUBERÍA";
    QTest::newRow("text, by the menu") << "QXZJ_PUESTO" << "x" << "soldador" << true << "SOLDADOR"
                                       << "QXZJ_PUESTO" << "SOLDADOR";
}

// Each kind of box of the contract's step 2/3: what a paste leaves in it, and what is stored.
void TstPegar::pegado()
{
    QFETCH(QString, caja);
    QFETCH(QString, tecleado);
    QFETCH(QString, pegado);
    QFETCH(bool, menu);
    QFETCH(QString, mostrado);
    QFETCH(QString, columna);
    QFETCH(QString, guardado);
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Zj z(e);
    contratoPaso2(z);
    z.u.escribir(caja, tecleado);
    Campos::PitidosPrueba pitidos;
    z.u.pegarSobre(caja, pegado, menu);
    // A paste refused whole leaves the typed text, with one beep.
    QCOMPARE(pitidos.cuenta(), guardado == tecleado ? 1 : 0);
    z.u.enfocar(QStringLiteral("QXZJ_CENTRO_DOMICILIO"));
    QCOMPARE(z.u.texto(caja), mostrado);
    guardar(z);
    QCOMPARE(::guardado(z, columna), guardado);
    QCOMPARE(::guardado(z, QStringLiteral("QXZJ_DNI")), QStringLiteral("12345678"));
}

void TstPegar::pegarDelMenu_data()
{
    QTest::addColumn<QString>("caja");
    QTest::addColumn<QString>("tecleado");
    QTest::addColumn<bool>("toma"); // the box takes a paste
    QTest::addColumn<QString>("guardado");
    QTest::newRow("postcode") << "QXZJ_CENTRO_CP" << "48020" << false << "48020";
    QTest::newRow("code") << "QXZJ_TIPCON" << "401" << false << "401";
    QTest::newRow("amount") << "QXZJ_SALARIO" << "1000" << true << "1000";
    QTest::newRow("text") << "QXZJ_PUESTO" << "soldador" << true << "SOLDADOR";
}

// The menu of each kind of box of the contract's step 2/3 offers a paste only where the box takes
// one: in a digit or code box its Pegar is shown off, and what was typed is what is stored.
void TstPegar::pegarDelMenu()
{
    QFETCH(QString, caja);
    QFETCH(QString, tecleado);
    QFETCH(bool, toma);
    QFETCH(QString, guardado);
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Zj z(e);
    contratoPaso2(z);
    z.u.escribir(caja, tecleado);
    // What was typed, copied: the clipboard holds a text to paste.
    qxtest::Usuario::tecla(Qt::Key_A, Qt::ControlModifier);
    qxtest::Usuario::tecla(Qt::Key_C, Qt::ControlModifier);
    const QString pegar = Textos::Letra_Idioma() == u"C" ? QStringLiteral("&Pegar") : QStringLiteral("&Itsatsi");
    QVERIFY(z.u.menu(caja).contains(pegar));
    QCOMPARE(z.u.menuActivo(caja).contains(pegar), toma);
    QCOMPARE(qxtest::Usuario::enfocado(), caja);
    z.u.enfocar(QStringLiteral("QXZJ_CENTRO_DOMICILIO"));
    guardar(z);
    QCOMPARE(::guardado(z, caja), guardado);
    QCOMPARE(e.msg().cuenta(), 1); // the question of the incomplete contract
}

// Enter in a digit box is dropped: the box keeps its text and the focus. A letter box takes a
// pasted letter upper-cased, and refuses two.
void TstPegar::sinIntroEnLasCifras()
{
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Zj z(e);
    contratoNuevo(z);
    z.u.escribir(QStringLiteral("QXZJ_CP"), QStringLiteral("48020"));
    qxtest::Usuario::intro();
    QCOMPARE(qxtest::Usuario::enfocado(), QStringLiteral("QXZJ_CP"));
    QCOMPARE(z.u.texto(QStringLiteral("QXZJ_CP")), QStringLiteral("48020"));
    z.u.escribir(QStringLiteral("QXZJ_DNI"), QStringLiteral("12345678"));
    z.u.click(QStringLiteral("QXZJ_DNILTR"));
    qxtest::Usuario::pegar(QStringLiteral("zq"), true);
    QCOMPARE(z.u.texto(QStringLiteral("QXZJ_DNILTR")), QString());
    qxtest::Usuario::pegar(QStringLiteral("z"), true);
    z.u.enfocar(QStringLiteral("QXZJ_NOMBRE"));
    QCOMPARE(z.u.texto(QStringLiteral("QXZJ_DNILTR")), QStringLiteral("Z"));
    QCOMPARE(e.msg().cuenta(), 0);
}

void TstPegar::fechaEncima_data()
{
    // Keys after the click into the end date (its day selected): digits, H Home, E End, B
    // Backspace, R Right, A Ctrl+A (the whole date selected).
    QTest::addColumn<QString>("teclas");
    QTest::addColumn<QString>("guardada");
    QTest::addColumn<bool>("empresa"); // the company's inscription date on its page 1, empty first
    QTest::newRow("from Home") << "H30092004" << "2004-09-30" << false;
    QTest::newRow("from the middle") << "HR0092004" << "2004-09-30" << false;
    QTest::newRow("over the selection") << "30092004" << "2004-09-30" << false;
    QTest::newRow("after Backspace") << "HRRB0092004" << "2004-09-30" << false;
    QTest::newRow("typed whole, then Home") << "31082004H30092004" << "2004-09-30" << false;
    QTest::newRow("typed whole, then Ctrl+A") << "31082004A30092004" << "2004-09-30" << false;
    QTest::newRow("Ctrl+A") << "A30092004" << "2004-09-30" << false;
    QTest::newRow("company, typed whole, then Ctrl+A") << "31052005A01022003" << "2003-02-01" << true;
}

// The end date stored as 31/08/2004, typed over on the contract's screen, or a new company's
// inscription date typed twice: what is stored is the date typed last, and the date's digits are
// drawn whole.
void TstPegar::fechaEncima()
{
    QFETCH(QString, teclas);
    QFETCH(QString, guardada);
    QFETCH(bool, empresa);
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Zj z(e);
    if (empresa) {
        z.linea(2);
        QVERIFY(z.pantalla(QStringLiteral("FrmPNES1")));
        auto *fecha = z.u.w<UCFecha>(QStringLiteral("QXZJ_FECINSC"));
        z.u.click(fecha->caja(0));
        qxtest::Usuario::editar(teclas);
        qxtest::Usuario::tab();
        QVERIFY(!fecha->isAncestorOf(QApplication::focusWidget()));
        QCOMPARE(fecha->Fecha(), QStringLiteral("01/02/2003"));
        // Stored through page 3/3, incomplete, with the user's yes to each question.
        e.msg().responder({3, 3, 3, 3, 3, 3});
        for (int i = 0; i < 3; ++i)
            z.u.click(QStringLiteral("Boton(0)"));
        QVERIFY(z.pantalla(QStringLiteral("FrmProy")));
        QCOMPARE(e.valor("BASZJ", "SELECT QXZJ_FECINSC FROM DBQXESPR"), guardada);
        return;
    }
    contratoPaso2(z);
    z.fecha(QStringLiteral("QXZJ_FECINI"), QStringLiteral("01/09/2003"));
    z.fecha(QStringLiteral("QXZJ_FECFIN"), QStringLiteral("31/08/2004"));
    z.u.enfocar(QStringLiteral("QXZJ_CENTRO_DOMICILIO"));
    guardar(z);
    QCOMPARE(guardado(z, QStringLiteral("QXZJ_FECFIN")), QStringLiteral("2004-08-31"));
    z.u.celda(QStringLiteral("GridCO"), 1, 1);
    z.u.click(QStringLiteral("Boton(4)"));
    QVERIFY(z.pantalla(QStringLiteral("FrmPN21")));
    z.u.click(QStringLiteral("Boton(0)"));
    QVERIFY(z.pantalla(QStringLiteral("FrmPN22")));
    auto *fin = z.u.w<UCFecha>(QStringLiteral("QXZJ_FECFIN"));
    for (int n = 0; n < 3; ++n)
        QVERIFY2(qxtest::textoCortado(fin->caja(n)).isEmpty(), qPrintable(qxtest::textoCortado(fin->caja(n))));
    z.u.click(fin->caja(0));
    qxtest::Usuario::editar(teclas);
    z.u.enfocar(QStringLiteral("QXZJ_CENTRO_DOMICILIO"));
    QCOMPARE(fin->Fecha(), QStringLiteral("30/09/2004"));
    guardar(z);
    QCOMPARE(guardado(z, QStringLiteral("QXZJ_FECFIN")), guardada);
}

void TstPegar::insercion_data()
{
    QTest::addColumn<int>("paso"); // the insertion step 2 to 4 that holds the box
    QTest::addColumn<QString>("caja");
    QTest::addColumn<QString>("pegado");
    QTest::addColumn<bool>("menu");
    QTest::addColumn<int>("pitidos");
    QTest::addColumn<int>("aviso");        // told on leaving (0: none)
    QTest::addColumn<QString>("mostrado"); // once left
    QTest::addColumn<QString>("guardado");
    QTest::newRow("places, digits") << 2 << "QXZJ_NUMPUES" << "25" << false << 0 << 0 << "25" << "25";
    QTest::newRow("places, digits by the menu") << 2 << "QXZJ_NUMPUES" << "25" << true << 0 << 0 << "25" << "25";
    QTest::newRow("places, a thousands dot") << 2 << "QXZJ_NUMPUES" << "1.234" << false << 1 << 0 << "7" << "7";
    QTest::newRow("places, a letter") << 2 << "QXZJ_NUMPUES" << "2a" << true << 1 << 0 << "7" << "7";
    QTest::newRow("places, longer than the box") << 2 << "QXZJ_NUMPUES" << "12345" << false << 1 << 0 << "7"
                                                 << "7";
    QTest::newRow("hours, leading zeros") << 3 << "QXZJ_HORAS" << "0012" << false << 0 << 0 << "12" << "12";
    QTest::newRow("hours, a blank") << 3 << "QXZJ_HORAS" << "12 " << false << 1 << 0 << "7" << "7";
    QTest::newRow("persons to insert") << 4 << "QXZJ_NUMINS" << "3" << false << 0 << 0 << "3" << "3";
    QTest::newRow("group, a code") << 4 << "QXZJ_COLEC" << "1" << false << 0 << 0 << "1" << "1";
    QTest::newRow("group, no code") << 4 << "QXZJ_COLEC" << "7" << false << 0 << 132 << "7" << "5";
    QTest::newRow("group, two characters") << 4 << "QXZJ_COLEC" << "12" << false << 1 << 0 << "5" << "5";
    QTest::newRow("group, a letter") << 4 << "QXZJ_COLEC" << "A" << false << 0 << 132 << "A" << "5";
    QTest::newRow("group, a letter by the menu") << 4 << "QXZJ_COLEC" << "a" << true << 0 << 132 << "a" << "5";
    QTest::newRow("group, a sign") << 4 << "QXZJ_COLEC" << "-" << false << 0 << 132 << "-" << "5";
    QTest::newRow("group, the others") << 4 << "QXZJ_COLEC" << "9" << false << 0 << 0 << "9" << "9";
    QTest::newRow("group, a tab") << 4 << "QXZJ_COLEC" << "\t" << false << 1 << 0 << "5" << "5";
}

// A stored insertion project: a box of steps 2/6 to 4/6 given a value by typing, then a paste over
// it, the box left, the steps walked back and the project stored from 1/6.
void TstPegar::insercion()
{
    QFETCH(int, paso);
    QFETCH(QString, caja);
    QFETCH(QString, pegado);
    QFETCH(bool, menu);
    QFETCH(int, pitidos);
    QFETCH(int, aviso);
    QFETCH(QString, mostrado);
    QFETCH(QString, guardado);
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Zj z(e);
    T_clsIL p = zjtest::ProyectoIL(1, QStringLiteral("I"), QStringLiteral("INSERCION"));
    p.QXZJ_DNIRESP = QStringLiteral("X1234567");
    p.QXZJ_LETRARESP = QStringLiteral("L");
    p.QXZJ_RESP = p.QXZJ_DOMRES = QStringLiteral("RESPONSABLE");
    p.QXZJ_CPRES = p.QXZJ_MUNRES = QStringLiteral("01002");
    p.QXZJ_COLEC = QStringLiteral("5");
    ClsIL il;
    QVERIFY(il.Graba_Proyecto(z.base(), zj::NUEVO, p));
    QVERIFY(il.Graba_Estadistica_Inicio(z.base(), p));
    z.abrir(4, false, QStringLiteral("FrmPN1"));
    for (int k = 2; k <= paso; ++k)
        z.u.click(QStringLiteral("Boton(0)"));
    QVERIFY(z.pantalla(QStringLiteral("FrmPNILI%1").arg(paso)));
    if (caja != u"QXZJ_COLEC")
        z.u.escribir(caja, QStringLiteral("7"));
    Campos::PitidosPrueba beeps;
    z.u.pegarSobre(caja, pegado, menu);
    QCOMPARE(beeps.cuenta(), pitidos);
    z.u.enfocar(QStringLiteral("Boton(2)"));
    QCOMPARE(z.u.texto(caja), mostrado);
    if (aviso) {
        // Not a code: told, and the box keeps the code and the focus until it is put right.
        QCOMPARE(e.textos(), QStringList{ModUtil::Carga_Texto(aviso)});
        QCOMPARE(e.msg().ultimo().titulo, ModUtil::Carga_Texto(131));
        QTRY_COMPARE(qxtest::Usuario::enfocado(), caja);
        z.u.escribir(caja, QStringLiteral("5"));
    }
    for (int k = paso; k >= 2; --k)
        z.u.click(QStringLiteral("Boton(2)"));
    QVERIFY(z.pantalla(QStringLiteral("FrmPN1")));
    z.u.click(QStringLiteral("Boton(2)"));
    QCOMPARE(e.valor("BASZJ", QStringLiteral("SELECT %1 FROM DBQXILPR").arg(caja)), guardado);
    QCOMPARE(e.msg().cuenta(), aviso ? 1 : 0);
}

void TstPegar::importes_data()
{
    QTest::addColumn<int>("pantalla");
    QTest::addColumn<QString>("caja");
    QTest::addColumn<QString>("pegado");
    QTest::addColumn<bool>("menu");        // by the box's menu; else by Ctrl+V
    QTest::addColumn<QString>("mostrado"); // once left; empty: the box as it was, the paste refused with a beep
    QTest::addColumn<bool>("aviso");       // notice 275 on leaving, the focus kept
    const struct {
        const char *nombre;
        Pantalla pantalla;
        const char *caja;
    } cajas[] = {
        {"company 1/3", Pantalla::Empresa, "QXZJ_IMPESCRITU02"},
        {"economic data 3/3", Pantalla::DatosEconomicos, "QXZJ_IVCONSTITU"},
        {"partner", Pantalla::Socio, "QXZJ_DESEMBOL"},
        {"contract at date", Pantalla::ContratoALaFecha, "QXZJ_COSTSS"},
        {"later contract", Pantalla::ContratoPosterior, "QXZJ_IMPCON"},
        {"own income on 6/6", Pantalla::Ingresos, "QXZJ_INGPRO"},
        {"income line", Pantalla::LineaDeIngreso, "QXZJ_IMPORTE"},
        {"expense line", Pantalla::LineaDeGasto, "QXZJ_IMPIMP"},
    };
    const auto fila = [](const auto &c, const char *caso, const char *pegado, bool menu, const char *mostrado,
                         bool aviso) {
        QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(c.nombre), QLatin1String(caso))))
            << int(c.pantalla) << QString::fromLatin1(c.caja) << QString::fromLatin1(pegado) << menu
            << QString::fromLatin1(mostrado) << aviso;
    };
    for (const auto &c : cajas) {
        fila(c, "5 over 0,00 by the menu", "5", true, "5,00", false);
        fila(c, "5 over 0,00 by Ctrl+V", "5", false, "", false);
    }
    // What the amount filter and the amount check make of a paste by the menu, on the two screens
    // the refusals were seen on.
    for (const auto &c : {cajas[0], cajas[3]}) {
        fila(c, "one decimal", "1234,5", true, "1234,50", false);
        fila(c, "a line end after it", "70\n", true, "70,00", false);
        fila(c, "as the programs show it", "12.345,67", true, "12345,67", false);
        fila(c, "as shown, filling the box but for its points", "123.456,78", true, "123456,78", false);
        fila(c, "as shown, no decimals", "1.000", true, "1000,00", false);
        fila(c, "points not between thousands", "1.2345,67", true, "", false);
        fila(c, "a point among the decimals", "12,34.5", true, "", false);
        fila(c, "as shown, longer than the box", "1.234.567,89", true, "", false);
        fila(c, "a word", "cinco", true, "", false);
        fila(c, "two commas", "1,2,3", true, "", false);
        fila(c, "a comma alone", ",", true, ",", true);
        fila(c, "longer than the box", "1234567890", true, "", false);
    }
}

// An amount box of every screen that holds one, entered with its "0,00" selected, a text pasted
// over it, then left with Tab: its menu's Pegar takes whole an amount as typed (digits and one
// comma) or as the programs show one (points between its thousands), that fits but for its
// points, which shows formatted once left, or what the amount check then refuses with notice 275,
// the focus kept; anything else is refused whole with a beep. Ctrl+V takes nothing.
void TstPegar::importes()
{
    QFETCH(int, pantalla);
    QFETCH(QString, caja);
    QFETCH(QString, pegado);
    QFETCH(bool, menu);
    QFETCH(QString, mostrado);
    QFETCH(bool, aviso);
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Zj z(e);
    llegar(z, Pantalla(pantalla));
    QVERIFY(!QTest::currentTestFailed());
    QVERIFY2(z.u.w<QLineEdit>(caja) && z.u.w<QLineEdit>(caja)->isVisible(), qPrintable(caja));
    const QString antes = z.u.texto(caja);
    QCOMPARE(antes, QStringLiteral("0,00"));
    Campos::PitidosPrueba pitidos;
    z.u.pegarSobre(caja, pegado, menu);
    QCOMPARE(pitidos.cuenta(), mostrado.isEmpty() ? 1 : 0);
    qxtest::Usuario::tab();
    if (aviso) {
        QCOMPARE(e.textos(), QStringList{ModUtil::Carga_Texto(275)});
        QCOMPARE(e.msg().ultimo().titulo, ModUtil::Carga_Texto(131));
        QTRY_COMPARE(qxtest::Usuario::enfocado(), caja);
    } else {
        QCOMPARE(e.msg().cuenta(), 0);
        QVERIFY(qxtest::Usuario::enfocado() != caja);
    }
    QCOMPARE(z.u.texto(caja), mostrado.isEmpty() ? antes : mostrado);
    QCOMPARE(e.errores().count(), 0);
}

void TstPegar::importeTecleado_data()
{
    QTest::addColumn<QString>("teclas"); // typed over the "0,00" selected
    QTest::addColumn<QString>("mostrado"); // once left
    QTest::addColumn<int>("pitidos");
    QTest::newRow("digits and a comma") << "1234,5" << "1234,50" << 0;
    QTest::newRow("a point") << "12.5" << "125,00" << 1;
    QTest::newRow("a second comma") << "1,2,3" << "1,23" << 1;
    QTest::newRow("a letter") << "1a" << "1,00" << 1;
    QTest::newRow("one more than the box") << "1234567890" << "123456789,00" << 1;
}

// What is typed into an amount box (the salary of a contract's step 2/3): digits and one comma, up
// to its length; any other key refused with a beep.
void TstPegar::importeTecleado()
{
    QFETCH(QString, teclas);
    QFETCH(QString, mostrado);
    QFETCH(int, pitidos);
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Zj z(e);
    llegar(z, Pantalla::ContratoALaFecha);
    const QString caja = QStringLiteral("QXZJ_SALARIO");
    z.u.click(caja);
    QCOMPARE(z.u.w<QLineEdit>(caja)->selectedText(), z.u.texto(caja));
    Campos::PitidosPrueba beeps;
    for (const QChar c : teclas)
        qxtest::Usuario::teclear(QString(c));
    QCOMPARE(beeps.cuenta(), pitidos);
    qxtest::Usuario::tab();
    QCOMPARE(z.u.texto(caja), mostrado);
    QCOMPARE(e.msg().cuenta(), 0);
}

QX_TEST(TstPegar)
#include "tst_pegar.moc"
