// The cost editors of an action's budget: teaching staff, miscellaneous costs (and, with them, the
// premises and the equipment): rows stored as accepted, totals handed back, the action's validated
// mark cleared by every change; and the action's cost lines stored by the budget, by page 3/3 and
// by an editor's return as the rows give them when another copy of the program changed the rows.
#include "apps/training/screens/EditorCoste.h"
#include "apps/training/shell/Consultas.h"
#include "apps/training/tests/AccionConFilas.h"
#include "libs/common/Numeros.h"
#include "libs/common/Textos.h"
#include "platform/base/Textos.h"
#include "platform/testsupport/IdaVuelta.h"
#include "platform/testsupport/OtraCopia.h"
#include "platform/testsupport/SampleApplications.h"
#include "platform/ui/clsMensaje.h"
#include "platform/ui/GridEX.h"

#include <QPushButton>
#include <QLineEdit>
#include <QtTest>
#include "platform/testsupport/TestMain.h"

using ModUtil::Carga_Texto;
using namespace kwtest;

namespace {

// Stored action 1, validated, with its detail rows, and one of its editors open as the budget
// screen opens it.
struct Editor : Accion {
    Editor(const QString &pantalla, const QString &modo = {}, const QString &sql = {})
        : Accion(8, QStringLiteral("INSERT INTO DBQXKWAC (QXACNIF, QXACDISCRIMI, QXACNRO, QXACTIPOAC, QXACDENOM,"
                                   " QXACVAL) VALUES (' 12345674', 'ZZ', 1, 8, 'ACCION 1', '1');")
                        + sql)
    {
        k.estado().gtAccion.QXACNRO = 1;
        k.estado().gtAccion.QXACVAL = QStringLiteral("1");
        Guardada();
        k.estado().gsModo = modo;
        Abrir(pantalla, QStringLiteral("FrmPN7"));
    }
    void escribir(int dato, const QString &texto) { k.u.escribir(QStringLiteral("Dato(%1)").arg(dato), texto); }
    void salir(int dato) { k.u.enfocar(QStringLiteral("Dato(%1)").arg(dato)); }
    QString dato(int i) { return texto(QStringLiteral("Dato(%1)").arg(i)); }
    // An external person typed into the open panel: the document, X in every text, and the
    // number, hours and rate given.
    void externa(const QString &dni, const QString &letra, const QString &numero, const QString &horas,
                 const QString &importe)
    {
        escribir(1, dni);
        escribir(2, letra);
        for (int i : {3, 4, 5, 7})
            escribir(i, QStringLiteral("X"));
        escribir(8, numero);
        escribir(9, horas);
        escribir(10, importe);
        salir(3);
    }
    QString valida() { return e.valor("BASKW", "SELECT QXACVAL FROM DBQXKWAC WHERE QXACNRO = 1"); }
    GridEX *grid(const char *nombre) { return w<GridEX>(QString::fromLatin1(nombre)); }
    // Clicks the row of the list whose column `col` holds `valor`, on its shown column `vista`.
    void elegir(const char *lista, int col, const QVariant &valor, int vista)
    {
        k.u.celda(QString::fromLatin1(lista), grid(lista)->buscarFila(col, valor), vista);
    }
};

QString Persona(int n, const char *tipo, double coste, const char *dni = "12345678")
{
    return QStringLiteral("INSERT INTO DBQXKWPE (QXPENIF, QXPEDISCRIMI, QXPENRO, QXPENPERS, QXPEDNI, QXPELETRA,"
                          " QXPENOMB, QXPEAPELLS, QXPETITULA, QXPEENTIDAD, QXPEANIOSF, QXPECOSHOR, QXPETIPE)"
                          " VALUES (' 12345674', 'ZZ', 1, %1, '%4', 'Z', 'ANE', 'GOIRI', 'LIC', 'OTRA', '3', %2, '%3');")
        .arg(n)
        .arg(coste)
        .arg(QLatin1String(tipo), QLatin1String(dni));
}

// The stored action read again as the action list opens it, page 3/3 shown, and stored again
// untouched through the budget (page 3/3's button, then the budget's Aceptar): nothing changes.
void Grabar_De_Nuevo(Plan &p)
{
    const QStringList antes = qxtest::Foto(p.e, QStringLiteral("BASKW"), kTablasAccion);
    ModVarCon &s = p.k.estado();
    for (const char *pantalla : {"FrmPN6", "FrmPN7", "FrmAccion"})
        if (QWidget *w = p.k.kw->Pantalla(QString::fromLatin1(pantalla)))
            p.k.kw->Cerrar_Pantalla(w);
    Accion::Pasar();
    s.gtAccion = ClsKW().Recupera_Accion(s.baseKW(), s.nif(), s.discrimi(), 1);
    QVERIFY(p.Presupuesto());
    p.k.u.click(QStringLiteral("Boton(1)"));
    Accion::Pasar();
    QVERIFY2(p.k.kw->Pantalla(QStringLiteral("FrmPN6")), qPrintable(p.e.textos().join(u'|')));
    QCOMPARE(qxtest::Foto(p.e, QStringLiteral("BASKW"), kTablasAccion), antes);
}

} // namespace

class TstCostes : public QObject {
    Q_OBJECT
private slots:
    void personaCoste_data();
    void personaCoste();
    void personaNumeracion();
    void personaComprobaciones_data();
    void personaComprobaciones();
    void personaBorrar();
    void personaSugerida();
    void personaEntidadLarga_data();
    void personaEntidadLarga();

    void varios();
    void variosNumeroMalo_data();
    void variosNumeroMalo();
    void variosNumeracion();
    void variosAccionBorrada();
    void personaAccionBorrada();
    void variosBaseBloqueada();
    void filaBorradaPorOtraCopia_data();
    void filaBorradaPorOtraCopia();
    void filasDeOtraCopia_data();
    void filasDeOtraCopia();
    void gestionConLoGuardado();
    void focoTrasElPanel_data();
    void focoTrasElPanel();
    void accionBorradaYOtraConSuNumero_data();
    void accionBorradaYOtraConSuNumero();
    void filaAnadida_data();
    void filaAnadida();
};

void TstCostes::personaCoste_data()
{
    QTest::addColumn<QString>("horas");
    QTest::addColumn<QString>("importe");
    QTest::addColumn<QString>("coste");
    QTest::addColumn<int>("horasGuardadas");
    QTest::newRow("12 x 25,5") << "12" << "25,5" << "306,00" << 12;
    QTest::newRow("2,5 horas son 2") << "2,5" << "10" << "20,00" << 2;
    QTest::newRow("3,5 horas son 4") << "3,5" << "10" << "40,00" << 4;
}

// A new own person: hours times rate as its cost, stored with the entity's name and number 1; the
// own total reaches the budget and the action is no longer validated.
void TstCostes::personaCoste()
{
    QFETCH(QString, horas);
    QFETCH(QString, importe);
    QFETCH(QString, coste);
    QFETCH(int, horasGuardadas);
    Editor p(QStringLiteral("FrmPERSO"), QStringLiteral("Personal Propio"));
    QCOMPARE(p.dato(0), QStringLiteral("0,00"));
    p.k.u.click(QStringLiteral("Boton(4)"));
    QVERIFY(!p.w<QPushButton>(QStringLiteral("Boton(1)"))->isEnabled());
    QCOMPARE(p.dato(7), QStringLiteral("TALLERES ONDARRA"));
    QVERIFY(p.w<QLineEdit>(QStringLiteral("Dato(7)"))->isReadOnly());
    p.escribir(1, QStringLiteral("12345678"));
    p.escribir(2, QStringLiteral("z"));
    p.escribir(3, QStringLiteral("ane"));
    p.escribir(4, QStringLiteral("goiri"));
    p.escribir(5, QStringLiteral("ingeniera"));
    p.escribir(8, QStringLiteral("5"));
    p.escribir(9, horas);
    p.escribir(10, importe);
    p.salir(3);
    QCOMPARE(p.dato(11), coste);
    QCOMPARE(p.e.textos(), QStringList());
    p.k.u.click(QStringLiteral("Boton(2)"));
    QCOMPARE(p.e.textos(), QStringList());
    QCOMPARE(p.e.valor("BASKW", "SELECT QXPENPERS || '|' || QXPENOMB || '|' || QXPEENTIDAD || '|' || QXPENUMH || '|'"
                                " || printf('%.2f', QXPECOSHOR) || '|' || QXPETIPE || '|' || QXPELETRA || '|'"
                                " || QXPEACTIVI FROM DBQXKWPE"),
             QStringLiteral("1|ANE|TALLERES ONDARRA|%1|%2|P|Z|ACCION DE PRUEBA")
                 .arg(horasGuardadas)
                 .arg(QString(coste).replace(u',', u'.')));
    QCOMPARE(p.dato(0), coste);
    QCOMPARE(p.valida(), QStringLiteral("0"));
    p.k.u.click(QStringLiteral("Boton(1)"));
    Accion::Pasar();
    QCOMPARE(p.k.estado().gtAccion.QXACCPP, kw04::Numero(coste));
    QCOMPARE(p.k.estado().gtAccion.QXACCPE, 0.0);
    QCOMPARE(p.k.estado().gtAccion.QXACVAL, QStringLiteral("0"));
    QVERIFY(p.k.kw->Pantalla(QStringLiteral("FrmPN7")));
}

// Own and external staff share the numbers; each list and total shows its own kind.
void TstCostes::personaNumeracion()
{
    Editor p(QStringLiteral("FrmPERSO"), QStringLiteral("Personal Externo"),
             Persona(1, "P", 100) + Persona(2, "P", 50) + Persona(5, "E", 7) + Persona(4, "E", 3));
    QCOMPARE(p.grid("GridPER")->filas(), 2);
    QCOMPARE(p.dato(0), QStringLiteral("10,00"));
    p.k.u.click(QStringLiteral("Boton(4)"));
    QVERIFY(!p.w<QLineEdit>(QStringLiteral("Dato(7)"))->isReadOnly());
    QCOMPARE(p.dato(7), QString());
    p.externa(QStringLiteral("X1234567"), QStringLiteral("L"), QStringLiteral("1"), QStringLiteral("1"),
              QStringLiteral("1"));
    p.k.u.click(QStringLiteral("Boton(2)"));
    QCOMPARE(p.e.valor("BASKW", "SELECT MAX(QXPENPERS) FROM DBQXKWPE WHERE QXPETIPE = 'E'"), QStringLiteral("6"));
    QCOMPARE(p.dato(0), QStringLiteral("11,00"));
    p.k.u.click(QStringLiteral("Boton(1)"));
    QCOMPARE(p.k.estado().gtAccion.QXACCPE, 11.0);
}

void TstCostes::personaComprobaciones_data()
{
    QTest::addColumn<int>("caja");
    QTest::addColumn<QString>("valor");
    QTest::addColumn<int>("mensaje");
    QTest::addColumn<QString>("letra");
    QTest::newRow("letra mala") << 2 << "A" << 5108 << "";
    QTest::newRow("sin nombre") << 3 << "" << 5051 << "Z";
    QTest::newRow("sin titulacion") << 5 << "" << 5055 << "Z";
    QTest::newRow("horas 0") << 9 << "0" << 5032 << "Z";
    QTest::newRow("importe 0") << 10 << "0" << 5062 << "Z";
}

// The first check that fails is told, the editor stays open and nothing is stored.
void TstCostes::personaComprobaciones()
{
    QFETCH(int, caja);
    QFETCH(QString, valor);
    QFETCH(int, mensaje);
    QFETCH(QString, letra);
    Editor p(QStringLiteral("FrmPERSO"), QStringLiteral("Personal Propio"));
    p.k.u.click(QStringLiteral("Boton(4)"));
    p.escribir(1, QStringLiteral("12345678"));
    p.escribir(2, QStringLiteral("Z"));
    for (int i : {3, 4, 5})
        p.escribir(i, QStringLiteral("X"));
    for (int i : {8, 9, 10})
        p.escribir(i, QStringLiteral("3"));
    p.escribir(caja, valor);
    p.e.msg().limpiar();
    p.k.u.click(QStringLiteral("Boton(2)"));
    Accion::Pasar();
    QVERIFY(p.e.textos().contains(Carga_Texto(mensaje)));
    QVERIFY(p.w<QWidget>(QStringLiteral("FrameAM"))->isVisible());
    QCOMPARE(p.dato(2), letra);
    QCOMPARE(p.e.cuenta("BASKW", "SELECT COUNT(*) FROM DBQXKWPE"), 0);
    QCOMPARE(p.valida(), QStringLiteral("1"));
}

void TstCostes::personaBorrar()
{
    Editor p(QStringLiteral("FrmPERSO"), QStringLiteral("Personal Propio"), Persona(1, "P", 100) + Persona(2, "P", 50));
    p.k.u.celda(QStringLiteral("GridPER"), 1, 1);
    const QString dni = p.grid("GridPER")->valor(16).toString();
    p.e.msg().responder(4);
    p.k.u.click(QStringLiteral("Boton(6)"));
    QCOMPARE(p.e.cuenta("BASKW", "SELECT COUNT(*) FROM DBQXKWPE"), 2);
    p.e.msg().responder(3);
    p.k.u.click(QStringLiteral("Boton(6)"));
    QCOMPARE(p.e.textos().last(), Carga_Texto(5202));
    QCOMPARE(p.e.cuenta("BASKW", "SELECT COUNT(*) FROM DBQXKWPE"), 1);
    QCOMPARE(p.e.cuenta("BASKW", "SELECT COUNT(*) FROM DBQXKWPE WHERE QXPENPERS = ?", {dni}), 0);
    QCOMPARE(p.grid("GridPER")->filas(), 1);
    QCOMPARE(p.valida(), QStringLiteral("0"));
}

// A number already stored offers its data; yes copies all but hours, rate and cost.
void TstCostes::personaSugerida()
{
    Editor p(QStringLiteral("FrmPERSO"), QStringLiteral("Personal Externo"), Persona(1, "P", 100));
    p.k.u.click(QStringLiteral("Boton(4)"));
    p.escribir(1, QStringLiteral("12345678"));
    p.e.msg().responder(3);
    p.escribir(2, QStringLiteral("Z"));
    p.salir(3);
    QCOMPARE(p.e.textos(), QStringList{Carga_Texto(5050)});
    QCOMPARE(p.dato(3), QStringLiteral("ANE"));
    QCOMPARE(p.dato(7), QStringLiteral("OTRA"));
    QCOMPARE(p.dato(8), QStringLiteral("3"));
    QCOMPARE(p.dato(9), QStringLiteral("0"));
}

void TstCostes::personaEntidadLarga_data()
{
    QTest::addColumn<QString>("modo");
    QTest::newRow("own: the entity's name on Nuevo") << "Personal Propio";
    QTest::newRow("external: the suggested person's entity") << "Personal Externo";
}

// An entity's name longer than its box shows from its beginning, its first letter at the box's
// left edge.
void TstCostes::personaEntidadLarga()
{
    QFETCH(QString, modo);
    const QString nombre = QStringLiteral("PRINCIPIO ") + QString(90, u'W');
    Editor p(QStringLiteral("FrmPERSO"), modo,
             Persona(1, "E", 100).replace(QStringLiteral("'OTRA'"), u'\'' + nombre + u'\''));
    p.k.estado().sesion.entidad.DG_RAZSOCIAL = nombre;
    p.k.u.click(QStringLiteral("Boton(4)"));
    if (modo == u"Personal Externo") {
        p.escribir(1, QStringLiteral("12345678"));
        p.e.msg().responder(3);
        p.escribir(2, QStringLiteral("Z"));
        p.salir(3);
    }
    auto *entidad = p.w<QLineEdit>("Dato(7)");
    QCOMPARE(entidad->text(), nombre);
    const QRect r = entidad->contentsRect();
    QCOMPARE(entidad->cursorPositionAt(QPoint(r.left() + 4, r.center().y())), 0);
}

// Lines stored as accepted; an amount with thousands dot and decimal comma is its value; the sum
// reaches the budget.
void TstCostes::varios()
{
    Editor v(QStringLiteral("FrmVario"));
    QCOMPARE(v.dato(2), QStringLiteral("0,00"));
    QVERIFY(!v.w<QLineEdit>(QStringLiteral("Dato(0)"))->isEnabled());
    v.k.u.click(QStringLiteral("Boton(4)"));
    QVERIFY(!v.w<QPushButton>(QStringLiteral("Boton(1)"))->isEnabled());
    v.escribir(0, QStringLiteral("seguros"));
    v.escribir(1, QStringLiteral("1.234,56"));
    v.salir(0);
    QCOMPARE(v.dato(1), QStringLiteral("1.234,56"));
    v.k.u.click(QStringLiteral("Boton(2)"));
    QCOMPARE(v.e.valor("BASKW", "SELECT QXGVNGV || '|' || QXGVCONCEPTO || '|' || QXGVIMPORTE || '|' || QXGVNUMEXP"
                                " FROM DBQXKWGV"),
             QStringLiteral("1|SEGUROS|1234.56|0"));
    QCOMPARE(v.dato(2), QStringLiteral("1.234,56"));
    QCOMPARE(v.dato(0), QString());
    QCOMPARE(v.valida(), QStringLiteral("0"));
    // Modified, the line keeps its number.
    v.k.u.click(QStringLiteral("Boton(5)"));
    QCOMPARE(v.dato(1), QStringLiteral("1234,56"));
    v.escribir(1, QStringLiteral("10"));
    v.salir(0);
    v.k.u.click(QStringLiteral("Boton(2)"));
    QCOMPARE(v.e.valor("BASKW", "SELECT COUNT(*) || '|' || SUM(QXGVIMPORTE) FROM DBQXKWGV"), QStringLiteral("1|10.0"));
    v.k.u.click(QStringLiteral("Boton(1)"));
    QCOMPARE(v.k.estado().gtAccion.QXACCVAR, 10.0);
}

void TstCostes::variosNumeroMalo_data()
{
    QTest::addColumn<QString>("importe");
    QTest::addColumn<int>("titulo");
    QTest::addColumn<int>("mensaje");
    QTest::newRow("letras") << "abc" << 6008 << 5065;
    QTest::newRow("vacio") << "" << 6008 << 5065;
    QTest::newRow("negativo") << "-5" << 6007 << 5094;
}

// A wrong amount is told when left and reads zero; the editor's Aceptar then stores it as zero.
void TstCostes::variosNumeroMalo()
{
    QFETCH(QString, importe);
    QFETCH(int, titulo);
    QFETCH(int, mensaje);
    Editor v(QStringLiteral("FrmVario"));
    v.k.u.click(QStringLiteral("Boton(4)"));
    v.escribir(0, QStringLiteral("X"));
    v.escribir(1, importe);
    v.salir(0);
    Accion::Pasar();
    QCOMPARE(v.e.textos(), QStringList{Carga_Texto(mensaje)});
    QCOMPARE(v.e.msg().mostrados().first().titulo, Carga_Texto(titulo));
    QCOMPARE(v.dato(1), QStringLiteral("0,00"));
    QCOMPARE(qxtest::Usuario::enfocado(), QStringLiteral("Dato(1)"));
    v.salir(0);
    QCOMPARE(v.dato(1), QStringLiteral("0,00"));
}

// Numbers: the highest plus one, so a deleted last line's number comes again.
void TstCostes::variosNumeracion()
{
    Editor v(QStringLiteral("FrmVario"), {},
             QStringLiteral("INSERT INTO DBQXKWGV (QXGVNIF, QXGVDISCRIMI, QXGVNRO, QXGVNGV, QXGVCONCEPTO, QXGVIMPORTE)"
                            " VALUES (' 12345674', 'ZZ', 1, 1, 'A', 1), (' 12345674', 'ZZ', 1, 2, 'B', 2),"
                            " (' 12345674', 'ZZ', 2, 7, 'OTRA ACCION', 100);"));
    QCOMPARE(v.dato(2), QStringLiteral("3,00"));
    v.elegir("GridGV", 9, 2, 10);
    v.e.msg().responder(3);
    v.k.u.click(QStringLiteral("Boton(6)"));
    QCOMPARE(v.dato(2), QStringLiteral("1,00"));
    v.k.u.click(QStringLiteral("Boton(4)"));
    v.escribir(0, QStringLiteral("C"));
    v.escribir(1, QStringLiteral("4"));
    v.salir(0);
    v.k.u.click(QStringLiteral("Boton(2)"));
    QCOMPARE(v.e.valor("BASKW", "SELECT QXGVCONCEPTO FROM DBQXKWGV WHERE QXGVNRO = 1 AND QXGVNGV = 2"),
             QStringLiteral("C"));
}

// Another program deleted the action: the line is refused with a message and nothing is orphaned;
// the line stays typed for the user to copy, and its Cancelar gives way to the action list.
void TstCostes::variosAccionBorrada()
{
    Editor v(QStringLiteral("FrmVario"));
    v.k.u.click(QStringLiteral("Boton(4)"));
    v.escribir(0, QStringLiteral("X"));
    v.escribir(1, QStringLiteral("5"));
    v.salir(0);
    QVERIFY(v.e.sql("BASKW", QStringLiteral("DELETE FROM DBQXKWAC;")));
    v.k.u.click(QStringLiteral("Boton(2)"));
    QCOMPARE(v.e.textos(), QStringList{Textos::Texto_Comun(41, QStringLiteral("C"))});
    QCOMPARE(v.e.cuenta("BASKW", "SELECT COUNT(*) FROM DBQXKWGV"), 0);
    Accion::Pasar();
    QVERIFY(v.k.kw->Pantalla(QStringLiteral("FrmVario")));
    QCOMPARE(v.dato(0), QStringLiteral("X"));
    QCOMPARE(v.dato(1), QStringLiteral("5,00"));
    v.k.u.click(QStringLiteral("Boton(3)"));
    Accion::Pasar();
    QVERIFY(!v.k.kw->Pantalla(QStringLiteral("FrmVario")));
    QVERIFY(v.k.kw->Pantalla(QStringLiteral("FrmAccion")));
    QCOMPARE(v.e.textos(), QStringList{Textos::Texto_Comun(41, QStringLiteral("C"))});
}

// A person of an action another program deleted meanwhile is not stored: told in the user's
// language; the panel keeps what was typed for the user to copy, and once it is left (Escape) the
// editor gives way to the action list, where the action no longer is.
void TstCostes::personaAccionBorrada()
{
    Editor p(QStringLiteral("FrmPERSO"), QStringLiteral("Personal Externo"));
    p.k.u.click(QStringLiteral("Boton(4)"));
    p.externa(QStringLiteral("12345678"), QStringLiteral("z"), QStringLiteral("5"), QStringLiteral("10"),
              QStringLiteral("20"));
    QVERIFY(p.e.sql("BASKW", QStringLiteral("DELETE FROM DBQXKWAC;")));
    p.e.msg().limpiar();
    p.k.u.click(QStringLiteral("Boton(2)"));
    QCOMPARE(p.e.textos(), QStringList{Textos::Texto_Comun(41, QStringLiteral("C"))});
    QCOMPARE(p.e.cuenta("BASKW", "SELECT COUNT(*) FROM DBQXKWPE"), 0);
    QCOMPARE(p.e.errores().count(), 0);
    Accion::Pasar();
    QVERIFY(p.k.kw->Pantalla(QStringLiteral("FrmPERSO")));
    QVERIFY(p.w(QStringLiteral("FrameAM"))->isVisible());
    QCOMPARE(p.dato(1), QStringLiteral("12345678"));
    QCOMPARE(p.dato(10), QStringLiteral("20,00"));
    p.k.u.enfocar(QStringLiteral("Dato(3)"));
    qxtest::Usuario::escape();
    Accion::Pasar();
    QCOMPARE(p.e.textos(), QStringList{Textos::Texto_Comun(41, QStringLiteral("C"))});
    QVERIFY(!p.k.kw->Pantalla(QStringLiteral("FrmPERSO")));
    QVERIFY(p.k.kw->Pantalla(QStringLiteral("FrmAccion")));
    QCOMPARE(p.w<GridEX>(QStringLiteral("GridAcc"))->filas(), 0);
}

// A line stored while another program holds the training database locked: after the wait the
// user is asked, and on Cancelar nothing is stored, nothing more is told (the user chose) and the
// panel keeps what was typed.
void TstCostes::variosBaseBloqueada()
{
    Editor v(QStringLiteral("FrmVario"));
    v.k.u.click(QStringLiteral("Boton(4)"));
    v.escribir(0, QStringLiteral("X"));
    v.escribir(1, QStringLiteral("5"));
    v.salir(0);
    Con_Base_Bloqueada(v.e, v.k.estado().baseKW(), [&] { v.k.u.click(QStringLiteral("Boton(2)")); });
    QCOMPARE(v.e.cuenta("BASKW", "SELECT COUNT(*) FROM DBQXKWGV"), 0);
    QCOMPARE(v.dato(0), QStringLiteral("X"));
    QCOMPARE(v.e.errores().count(), 0);
}

void TstCostes::filaBorradaPorOtraCopia_data()
{
    QTest::addColumn<QString>("pantalla");
    QTest::addColumn<QString>("tabla");
    QTest::addColumn<int>("importe"); // the box of the amount typed
    QTest::newRow("person") << "FrmPERSO" << "DBQXKWPE" << 10;
    QTest::newRow("miscellaneous line") << "FrmVario" << "DBQXKWGV" << 1;
}

// A row opened with Modificar that another copy of the program deleted meanwhile: told once, not
// brought back, and the panel keeps what was typed; the list and its total behind it are read
// again, as stored.
void TstCostes::filaBorradaPorOtraCopia()
{
    QFETCH(QString, pantalla);
    QFETCH(QString, tabla);
    QFETCH(int, importe);
    const bool persona = pantalla == u"FrmPERSO";
    Editor p(pantalla, persona ? QStringLiteral("Personal Externo") : QString(),
             persona ? Persona(1, "E", 100)
                     : QStringLiteral("INSERT INTO DBQXKWGV (QXGVNIF, QXGVDISCRIMI, QXGVNRO, QXGVNGV, QXGVCONCEPTO,"
                                      " QXGVIMPORTE) VALUES (' 12345674', 'ZZ', 1, 1, 'SEGUROS', 500);"));
    if (persona)
        p.elegir("GridPER", 16, 1, 3);
    else
        p.elegir("GridGV", 9, 1, 10);
    p.k.u.click(QStringLiteral("Boton(5)"));
    if (persona)
        p.escribir(9, QStringLiteral("10"));
    p.escribir(importe, QStringLiteral("7"));
    p.salir(persona ? 3 : 0);
    const ModVarCon &s = p.k.estado();
    qxtest::Grabar_Lo_Borrado(
        p.e, [&] { return Consultas::Ejecutar(s.baseKW(), QStringLiteral("DELETE FROM ") + tabla, {}); },
        [&] { p.k.u.click(QStringLiteral("Boton(2)")); });
    QCOMPARE(p.e.cuenta("BASKW", QStringLiteral("SELECT COUNT(*) FROM ") + tabla), 0);
    QCOMPARE(p.dato(importe), QStringLiteral("7,00"));
    QVERIFY(p.w<QPushButton>(QStringLiteral("Boton(2)"))->isVisible());
    QCOMPARE(p.valida(), QStringLiteral("1"));
    QCOMPARE(p.grid(persona ? "GridPER" : "GridGV")->filas(), 0);
    QCOMPARE(p.dato(persona ? 0 : 2), QStringLiteral("0,00"));
}

namespace {
// Where the user stores the action after another copy changed its rows.
enum Guardar {
    En_Presupuesto, // the budget's Aceptar, untouched
    En_Pagina3,     // "Grabar y salir" of page 3/3
    En_Editor,      // an editor's Aceptar, opened from the budget by `boton`
};
} // namespace

void TstCostes::filasDeOtraCopia_data()
{
    QTest::addColumn<int>("guardar");
    QTest::addColumn<QString>("boton");
    QTest::addColumn<QString>("antes"); // the action's rows changed before its screens open
    QTest::addColumn<QString>("otra");  // what another copy does to the rows once they are open
    QTest::addColumn<bool>("guarda");   // that copy stores the action's cost lines too
    QTest::addColumn<QString>("costes"); // own|external|premises|equipment|misc.|cost as stored
    QTest::addColumn<QString>("caja");   // the box of the screen after the store that shows it
    QTest::addColumn<QString>("muestra");
    const QString sinPropio = QStringLiteral("DELETE FROM DBQXKWPE WHERE QXPETIPE = 'P'");
    const QString propio500 = QStringLiteral(
        "INSERT INTO DBQXKWPE (QXPENIF, QXPEDISCRIMI, QXPENRO, QXPENPERS, QXPEDNI, QXPELETRA, QXPENOMB, QXPENUMH,"
        " QXPEIMPH, QXPECOSHOR, QXPETIPE) VALUES (' 12345674', 'ZZ', 1, 3, '11111111', 'H', 'IKER', 10, 50, 500, 'P')");
    QTest::newRow("budget: another copy adds a 10 h x 50 own staff row")
        << int(En_Presupuesto) << QString()
        << sinPropio + QStringLiteral("; UPDATE DBQXKWAC SET QXACCPP = 0, QXACCOSTE = 1100") << propio500 << true
        << "500.0|100.0|200.0|300.0|500.0|1600.0" << "Dato(3)" << "1.600,00";
    QTest::newRow("budget: another copy deletes the own staff row")
        << int(En_Presupuesto) << QString() << QString() << sinPropio << true
        << "0.0|100.0|200.0|300.0|500.0|1100.0" << "Dato(3)" << "1.100,00";
    QTest::newRow("budget: another program changes the miscellaneous line alone")
        << int(En_Presupuesto) << QString() << QString() << "UPDATE DBQXKWGV SET QXGVIMPORTE = 50" << false
        << "3000.0|100.0|200.0|300.0|50.0|3650.0" << "Dato(3)" << "3.650,00";
    QTest::newRow("page 3/3: another copy deletes the premises")
        << int(En_Pagina3) << QString() << QString() << "DELETE FROM DBQXKWLO" << true
        << "3000.0|100.0|0.0|300.0|500.0|3900.0" << "Dato(3)" << "3.900,00";
    QTest::newRow("page 3/3: another program adds other equipment alone")
        << int(En_Pagina3) << QString() << QString()
        << "INSERT INTO DBQXKWEQ (QXEQNIF, QXEQDISCRIMI, QXEQNRO, QXEQNEQUI, QXEQTIPEQ, QXEQEDESC, QXEQIMPIMP)"
           " VALUES (' 12345674', 'ZZ', 1, 3, 'O', 'ANDAMIO', 20)"
        << false << "3000.0|100.0|200.0|320.0|500.0|4120.0" << "Dato(3)" << "4.120,00";
    QTest::newRow("own staff: another copy adds a row") << int(En_Editor) << "Boton(2)" << QString() << propio500 << true
                                                       << "3500.0|100.0|200.0|300.0|500.0|4600.0" << "Dato(0)"
                                                       << "3.500,00";
    QTest::newRow("external staff: another program deletes its row alone")
        << int(En_Editor) << "Boton(3)" << QString() << "DELETE FROM DBQXKWPE WHERE QXPETIPE = 'E'" << false
        << "3000.0|0.0|200.0|300.0|500.0|4000.0" << "Dato(1)" << "0,00";
    QTest::newRow("premises: another copy changes the amount")
        << int(En_Editor) << "Boton(4)" << QString() << "UPDATE DBQXKWLO SET QXLOAMIMP = 250" << true
        << "3000.0|100.0|250.0|300.0|500.0|4150.0" << "Dato(5)" << "250,00";
    QTest::newRow("equipment: another copy deletes the owned item")
        << int(En_Editor) << "Boton(5)" << QString() << "DELETE FROM DBQXKWEQ WHERE QXEQTIPEQ = 'P'" << true
        << "3000.0|100.0|200.0|180.0|500.0|3980.0" << "Dato(6)" << "180,00";
    QTest::newRow("miscellaneous: another program adds a line alone")
        << int(En_Editor) << "Boton(6)" << QString()
        << "INSERT INTO DBQXKWGV (QXGVNIF, QXGVDISCRIMI, QXGVNRO, QXGVNGV, QXGVCONCEPTO, QXGVIMPORTE)"
           " VALUES (' 12345674', 'ZZ', 1, 2, 'PUBLICIDAD', 25)"
        << false << "3000.0|100.0|200.0|300.0|525.0|4125.0" << "Dato(8)" << "525,00";
}

// A screen that stores the action's cost lines, open while another copy of the program (or another
// program that stores no cost) changes the action's rows: the user stores through it as a person
// does and the lines and the cost stored are what the stored rows give, whatever the screen read
// when it opened; the screen that follows shows them; stored again untouched, nothing changes.
void TstCostes::filasDeOtraCopia()
{
    QFETCH(int, guardar);
    QFETCH(QString, boton);
    QFETCH(QString, antes);
    QFETCH(QString, otra);
    QFETCH(bool, guarda);
    QFETCH(QString, costes);
    QFETCH(QString, caja);
    QFETCH(QString, muestra);
    Plan p;
    if (!antes.isEmpty()) {
        QVERIFY(p.e.sql("BASKW", antes));
        ModVarCon &s = p.k.estado();
        s.gtAccion = ClsKW().Recupera_Accion(s.baseKW(), s.nif(), s.discrimi(), 1);
    }
    p.k.kw->Registrar_Pantalla(QStringLiteral("FrmAccion"), [](ModVarCon &, MDISoKaw &) { return new QWidget; });
    if (guardar == En_Pagina3)
        QVERIFY(p.Pagina3());
    else
        QVERIFY(p.Presupuesto());
    if (guardar == En_Editor) {
        p.k.u.click(boton);
        Accion::Pasar();
    }
    QVERIFY(Otra_Copia_Cambia(p.k.estado(), otra, guarda));
    p.e.msg().limpiar();
    p.k.u.click(guardar == En_Pagina3 ? QStringLiteral("Boton(5)") : QStringLiteral("Boton(1)"));
    Accion::Pasar();
    QCOMPARE(p.e.textos(), QStringList());
    QCOMPARE(p.costes(), costes);
    if (guardar == En_Pagina3) {
        // The list shows; the action opened from it again shows its cost as stored.
        QVERIFY(p.k.kw->Pantalla(QStringLiteral("FrmAccion")));
        ModVarCon &s = p.k.estado();
        s.gtAccion = ClsKW().Recupera_Accion(s.baseKW(), s.nif(), s.discrimi(), 1);
        QVERIFY(p.Pagina3());
    } else {
        QVERIFY2(p.k.kw->Pantalla(guardar == En_Editor ? QStringLiteral("FrmPN7") : QStringLiteral("FrmPN6")),
                 qPrintable(p.e.textos().join(u'|')));
    }
    QCOMPARE(p.texto(caja), muestra);
    if (guardar == En_Editor)
        QCOMPARE(p.texto(QStringLiteral("Dato(9)")),
                 Numeros::Formato_Importe(costes.section(u'|', 5).toDouble()));
    Grabar_De_Nuevo(p);
    QCOMPARE(p.costes(), costes);
    QCOMPARE(p.texto(QStringLiteral("Dato(3)")), Numeros::Formato_Importe(costes.section(u'|', 5).toDouble()));
}

// The management limits hold for the cost as stored: a management amount within 20 % of the cost
// the budget shows, but beyond it of the cost another copy left meanwhile, is refused (5047),
// nothing is stored, and the budget shows the lines as the rows give them; a smaller one is stored.
void TstCostes::gestionConLoGuardado()
{
    Plan p;
    QVERIFY(p.Presupuesto());
    p.k.u.escribir(QStringLiteral("Dato(2)"), QStringLiteral("800"));
    p.k.u.enfocar(QStringLiteral("Dato(4)"));
    QCOMPARE(p.texto(QStringLiteral("Dato(9)")), QStringLiteral("4.900,00"));
    QVERIFY(Otra_Copia_Cambia(p.k.estado(), QStringLiteral("DELETE FROM DBQXKWPE WHERE QXPETIPE = 'P'"), true));
    const QString otra = QStringLiteral("0.0|100.0|200.0|300.0|500.0|1100.0");
    QCOMPARE(p.costes(), otra);
    p.e.msg().limpiar();
    p.k.u.click(QStringLiteral("Boton(1)"));
    Accion::Pasar();
    QCOMPARE(p.e.textos(), QStringList{Carga_Texto(5047)});
    QCOMPARE(p.e.msg().ultimo().titulo, Carga_Texto(6007));
    QVERIFY(p.k.kw->Pantalla(QStringLiteral("FrmPN7")));
    QCOMPARE(p.costes(), otra);
    QCOMPARE(p.e.valor("BASKW", "SELECT QXACCGES FROM DBQXKWAC"), QStringLiteral("0"));
    QCOMPARE(p.texto(QStringLiteral("Dato(0)")), QStringLiteral("0,00"));
    QCOMPARE(qxtest::Usuario::enfocado(), QStringLiteral("Dato(2)"));
    p.k.u.escribir(QStringLiteral("Dato(2)"), QStringLiteral("200"));
    p.k.u.enfocar(QStringLiteral("Dato(4)"));
    QCOMPARE(p.texto(QStringLiteral("Dato(9)")), QStringLiteral("1.300,00"));
    p.k.u.click(QStringLiteral("Boton(1)"));
    Accion::Pasar();
    QVERIFY2(p.k.kw->Pantalla(QStringLiteral("FrmPN6")), qPrintable(p.e.textos().join(u'|')));
    QCOMPARE(p.costes(), QStringLiteral("0.0|100.0|200.0|300.0|500.0|1300.0"));
    QCOMPARE(p.texto(QStringLiteral("Dato(3)")), QStringLiteral("1.300,00"));
}

void TstCostes::focoTrasElPanel_data()
{
    QTest::addColumn<QString>("pantalla");
    QTest::addColumn<QString>("modo");
    QTest::addColumn<QString>("lista");   // the list a row is chosen in before Modificar
    QTest::addColumn<int>("abre");        // Boton(4) new, Boton(5) change
    QTest::addColumn<QStringList>("cajas"); // box number, text typed
    QTest::addColumn<QString>("cierre");  // "aceptar", "escape" or "cancelar"
    QTest::addColumn<QString>("abierto"); // what shows the panel open
    const QString propio = QStringLiteral("Personal Propio");
    const QStringList persona{"1", "87654321", "2", "X", "3", "ANE", "4", "GOIRI", "5", "LIC", "8", "5", "9", "10", "10", "20"};
    QTest::newRow("own person, Aceptar") << "FrmPERSO" << propio << "" << 4 << persona << "aceptar" << "FrameAM";
    QTest::newRow("own person, Escape") << "FrmPERSO" << propio << "" << 4 << QStringList{"3", "ANE"} << "escape" << "FrameAM";
    // The panel closes whatever its box holds: the hours left empty are not checked.
    QTest::newRow("own person, Escape in empty hours") << "FrmPERSO" << propio << "" << 4 << QStringList{"9", ""}
                                                       << "escape" << "FrameAM";
    QTest::newRow("own person changed, Cancelar") << "FrmPERSO" << propio << "GridPER" << 5 << QStringList{"3", "MIREN"}
                                                  << "cancelar" << "FrameAM";
    QTest::newRow("premises, Escape") << "FrmLocG" << "" << "" << 4 << QStringList{} << "escape" << "FrameAM";
    QTest::newRow("miscellaneous line, Aceptar") << "FrmVario" << "" << "" << 4 << QStringList{"0", "SEGUROS", "1", "10"}
                                                 << "aceptar" << "Dato(0)";
    QTest::newRow("miscellaneous line, Escape") << "FrmVario" << "" << "" << 4 << QStringList{"0", "SEGUROS"} << "escape"
                                                << "Dato(0)";
    QTest::newRow("miscellaneous line changed, Cancelar") << "FrmVario" << "" << "GridGV" << 5 << QStringList{"1", "7"}
                                                          << "cancelar" << "Dato(0)";
}

// A cost editor's panel closed by its Aceptar, Escape or its Cancelar gives the focus back to the
// button it was opened from: the next key on it opens the panel again.
void TstCostes::focoTrasElPanel()
{
    QFETCH(QString, pantalla);
    QFETCH(QString, modo);
    QFETCH(QString, lista);
    QFETCH(int, abre);
    QFETCH(QStringList, cajas);
    QFETCH(QString, cierre);
    QFETCH(QString, abierto);
    Editor ed(pantalla, modo,
              Persona(1, "P", 100)
                  + QStringLiteral("INSERT INTO DBQXKWGV (QXGVNIF, QXGVDISCRIMI, QXGVNRO, QXGVNGV, QXGVCONCEPTO,"
                                   " QXGVIMPORTE) VALUES (' 12345674', 'ZZ', 1, 1, 'A', 1);"));
    if (!lista.isEmpty())
        ed.k.u.celda(lista, 1, lista == u"GridGV" ? 10 : 3);
    const QString boton = QStringLiteral("Boton(%1)").arg(abre);
    ed.k.u.click(boton);
    const auto abiertoAhora = [&] { return ed.w(abierto)->isVisible() && ed.w(abierto)->isEnabled(); };
    QVERIFY(abiertoAhora());
    for (qsizetype i = 0; i < cajas.size(); i += 2)
        ed.escribir(cajas[i].toInt(), cajas[i + 1]);
    if (cierre == u"aceptar")
        ed.k.u.click(QStringLiteral("Boton(2)"));
    else if (cierre == u"cancelar")
        ed.k.u.click(QStringLiteral("Boton(3)"));
    else
        qxtest::Usuario::escape();
    QCOMPARE(ed.e.textos(), QStringList());
    QVERIFY(!abiertoAhora());
    QCOMPARE(qxtest::Usuario::enfocado(), boton);
    qxtest::Usuario::tecla(Qt::Key_Space);
    QVERIFY(abiertoAhora());
    QCOMPARE(ed.e.textos(), QStringList());
}

void TstCostes::accionBorradaYOtraConSuNumero_data()
{
    QTest::addColumn<QString>("editor"); // the budget's button of the staff editor; none: the budget stores
    QTest::addColumn<int>("persona");    // the row changed (its number); 0 for a row added
    QTest::newRow("own staff row added") << "Boton(2)" << 0;
    QTest::newRow("own staff row changed") << "Boton(2)" << 1;
    QTest::newRow("external staff row added") << "Boton(3)" << 0;
    QTest::newRow("external staff row changed") << "Boton(3)" << 2;
    QTest::newRow("budget stored") << QString() << 0;
}

// Action 1 opened from the action list and on its budget, while another copy of the program
// deletes it with its rows and stores an action 1 of its own with staff rows under the same
// numbers. A staff row added or changed, or the budget stored, is refused with the common notice
// that another copy deleted the action, and nothing of the other copy's action and rows changes.
// The staff row stays typed in its panel for the user to copy; once the panel is left (Escape)
// the action list shows, with the other copy's action, which nothing this copy did changed.
void TstCostes::accionBorradaYOtraConSuNumero()
{
    QFETCH(QString, editor);
    QFETCH(int, persona);
    qxtest::Escenario e(true);
    QVERIFY(e.sql("BASKW", kFilasInicio + kAccionCompleta));
    Kawira k(e);
    const auto pasar = [&](const QString &boton) {
        k.u.click(boton);
        Accion::Pasar();
    };
    QVERIFY2(Ir_Hasta(k, QStringLiteral("FrmPN7")), qPrintable(e.textos().join(u'|')));
    const auto escribir = [&](int dato, const QString &texto) {
        k.u.escribir(QStringLiteral("Dato(%1)").arg(dato), texto);
    };
    if (!editor.isEmpty()) {
        pasar(editor);
        QVERIFY(k.kw->Pantalla(QStringLiteral("FrmPERSO")));
        if (persona) {
            GridEX *g = k.u.w<GridEX>(QStringLiteral("GridPER"));
            k.u.celda(QStringLiteral("GridPER"), g->buscarFila(16, persona), 3);
            k.u.click(QStringLiteral("Boton(5)"));
            escribir(9, QStringLiteral("10"));
            escribir(10, QStringLiteral("7"));
        } else {
            k.u.click(QStringLiteral("Boton(4)"));
            escribir(1, QStringLiteral("11111111"));
            escribir(2, QStringLiteral("h"));
            for (int i : {3, 4, 5, 7})
                escribir(i, QStringLiteral("X"));
            escribir(8, QStringLiteral("5"));
            escribir(9, QStringLiteral("10"));
            escribir(10, QStringLiteral("20"));
        }
        k.u.enfocar(QStringLiteral("Dato(3)"));
    }
    const ModVarCon &s = k.estado();
    QStringList delOtro;
    qxtest::Grabar_Lo_Borrado(
        e, [&] { return Recrear_Accion(e, s); },
        [&] {
            delOtro = qxtest::Foto(e, QStringLiteral("BASKW"), kTablasAccion);
            e.msg().responder({clsMensaje::Si, clsMensaje::Si});
            pasar(editor.isEmpty() ? QStringLiteral("Boton(1)") : QStringLiteral("Boton(2)"));
        });
    QVERIFY(!delOtro.isEmpty());
    QCOMPARE(qxtest::Cambios(delOtro, qxtest::Foto(e, QStringLiteral("BASKW"), kTablasAccion)), QStringList());
    QCOMPARE(e.errores().count(), 0);
    Accion::Pasar();
    if (!editor.isEmpty()) {
        QVERIFY(k.kw->Pantalla(QStringLiteral("FrmPERSO")));
        QVERIFY(k.u.w(QStringLiteral("FrameAM"))->isVisible());
        QCOMPARE(k.u.texto(QStringLiteral("Dato(9)")), QStringLiteral("10"));
        const char *const dni[3] = {"11111111", "12345678", "87654321"};
        QCOMPARE(k.u.texto(QStringLiteral("Dato(1)")), QString::fromLatin1(dni[persona]));
        k.u.enfocar(QStringLiteral("Dato(3)"));
        qxtest::Usuario::escape();
        Accion::Pasar();
        QVERIFY(!k.kw->Pantalla(QStringLiteral("FrmPERSO")));
    }
    QVERIFY(k.kw->Pantalla(QStringLiteral("FrmAccion")));
    QCOMPARE(k.u.w<GridEX>(QStringLiteral("GridAcc"))->valor(1, 1).toString(), QStringLiteral("DEL OTRO"));
    QCOMPARE(e.textos().count(Textos::Texto_Comun(41, QStringLiteral("C"))), 1);
    QCOMPARE(qxtest::Cambios(delOtro, qxtest::Foto(e, QStringLiteral("BASKW"), kTablasAccion)), QStringList());
}

void TstCostes::filaAnadida_data()
{
    QTest::addColumn<QString>("pantalla");
    QTest::addColumn<QString>("modo");
    QTest::addColumn<QString>("lista");
    QTest::addColumn<int>("numero");   // the list's column of a row's number
    QTest::addColumn<QStringList>("cajas"); // box number, text typed
    const QStringList persona{"1", "87654321", "2", "X", "3", "ANE", "4", "GOIRI", "5", "LIC", "7", "OTRA", "8", "5",
                              "9", "10", "10", "20"};
    QTest::newRow("own staff") << "FrmPERSO" << "Personal Propio" << "GridPER" << 16 << persona;
    QTest::newRow("external staff") << "FrmPERSO" << "Personal Externo" << "GridPER" << 16 << persona;
    QTest::newRow("miscellaneous") << "FrmVario" << "" << "GridGV" << 9 << QStringList{"0", "SEGUROS", "1", "10"};
}

// A row added beside the one the list held is the row the list stands on once it is read again;
// another added after it, that one.
void TstCostes::filaAnadida()
{
    QFETCH(QString, pantalla);
    QFETCH(QString, modo);
    QFETCH(QString, lista);
    QFETCH(int, numero);
    QFETCH(QStringList, cajas);
    Editor ed(pantalla, modo,
              Persona(1, "P", 100) + Persona(2, "E", 100, "11111111")
                  + QStringLiteral("INSERT INTO DBQXKWGV (QXGVNIF, QXGVDISCRIMI, QXGVNRO, QXGVNGV, QXGVCONCEPTO,"
                                   " QXGVIMPORTE) VALUES (' 12345674', 'ZZ', 1, 1, 'A', 1);"));
    GridEX *g = ed.grid(qPrintable(lista));
    QCOMPARE(g->filas(), 1);
    for (int nueva : {pantalla == u"FrmPERSO" ? 3 : 2, pantalla == u"FrmPERSO" ? 4 : 3}) {
        // Each person under a number of its own, so that none is offered the data of another.
        if (pantalla == u"FrmPERSO") {
            const QString dni = QString::number(nueva).repeated(8);
            cajas[1] = dni;
            cajas[3] = qxtest::letraDni(dni);
        }
        ed.k.u.click(QStringLiteral("Boton(4)"));
        for (qsizetype i = 0; i < cajas.size(); i += 2)
            ed.escribir(cajas[i].toInt(), cajas[i + 1]);
        ed.salir(cajas.first().toInt());
        ed.k.u.click(QStringLiteral("Boton(2)"));
        QVERIFY2(ed.e.textos().isEmpty(), qPrintable(ed.e.textos().join(u'|')));
        QCOMPARE(g->filas(), nueva - (pantalla == u"FrmPERSO" ? 1 : 0));
        QCOMPARE(g->valor(numero).toInt(), nueva);
    }
}

QX_TEST(TstCostes)
#include "tst_costes.moc"
