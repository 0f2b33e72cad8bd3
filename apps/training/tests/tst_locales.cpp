// The premises and equipment editors of an action's budget: the checks of owned and rented
// premises, the equipment lists' row checks, the numbering, and the totals handed to the budget.
#include "apps/training/screens/EditorCoste.h"
#include "apps/training/tests/Accion.h"
#include "libs/common/Textos.h"
#include "platform/testsupport/LayoutCheck.h"
#include "platform/ui/GridEX.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include "platform/testsupport/Presentacion.h"
#include "platform/testsupport/TestMain.h"
#include "platform/base/Textos.h"

using ModUtil::Carga_Texto;
using namespace kwtest;

namespace {

// Stored action 1, validated, and one of its editors open as the budget screen opens it.
struct Editor : Accion {
    explicit Editor(const QString &pantalla, const QString &sql = {})
        : Accion(8, QStringLiteral("INSERT INTO DBQXKWAC (QXACNIF, QXACDISCRIMI, QXACNRO, QXACTIPOAC, QXACDENOM,"
                                   " QXACVAL) VALUES (' 12345674', 'ZZ', 1, 8, 'ACCION 1', '1');")
                        + sql)
    {
        k.estado().gtAccion.QXACNRO = 1;
        Guardada();
        Abrir(pantalla, QStringLiteral("FrmPN7"));
    }
    void escribir(int dato, const QString &texto) { k.u.escribir(QStringLiteral("Dato(%1)").arg(dato), texto); }
    QString dato(int i) { return texto(QStringLiteral("Dato(%1)").arg(i)); }
    QString valida() { return e.valor("BASKW", "SELECT QXACVAL FROM DBQXKWAC WHERE QXACNRO = 1"); }
    GridEX *grid(const char *nombre) { return w<GridEX>(QString::fromLatin1(nombre)); }
    // An owned, exempt premises with these surfaces and amounts, its date typed without slashes.
    void propio(const QString &total, const QString &usada, const QString &valor, const QString &amortizacion,
                const QString &imputado)
    {
        k.u.click(QStringLiteral("Boton(4)"));
        escribir(1, QStringLiteral("sin obras"));
        escribir(7, QStringLiteral("calle mayor 1"));
        escribir(8, QStringLiteral("01022000"));
        escribir(9, total);
        escribir(10, usada);
        escribir(11, valor);
        escribir(12, amortizacion);
        escribir(13, imputado);
        k.u.enfocar(QStringLiteral("Dato(7)"));
    }
    // Clicks the list's row of that premises number.
    void elegirLocal(int numero)
    {
        GridEX *g = grid("GridLoc");
        k.u.celda(QStringLiteral("GridLoc"), g->buscarFila(9, numero), 18);
    }
    // Types a row of the owned equipment list cell by cell (an empty text leaves the cell), Tab
    // after each; the last Tab leaves the row.
    void equipo(int fila, const QStringList &celdas)
    {
        k.u.editarCelda(QStringLiteral("GridPROP"), fila, 1, celdas.value(0));
        for (int i = 1; i < celdas.size(); ++i) {
            if (!celdas[i].isEmpty())
                k.u.teclear(celdas[i]);
            k.u.tab();
        }
    }
};

QString Local(int n, const char *tipo, double importe)
{
    return QStringLiteral("INSERT INTO DBQXKWLO (QXLONIF, QXLODISCRIMI, QXLONRO, QXLOLOC, QXLOTIPLOC, QXLODIRLOC,"
                          " QXLOAMIMP) VALUES (' 12345674', 'ZZ', 1, %1, '%2', 'CALLE %1', %3);")
        .arg(n)
        .arg(QLatin1String(tipo))
        .arg(importe);
}

} // namespace

class TstLocales : public QObject {
    Q_OBJECT
private slots:
    void propio_data();
    void propio();
    void alquiler();
    void numeracion();
    void modificadoConservaFechas();

    void equipos();
    void equipoComprobaciones_data();
    void equipoComprobaciones();
    void equipoModificado();
    void equipoNumeracion();
    void equiposAnchos_data();
    void equiposAnchos();
    void localAccionBorrada();
    void equipoAccionBorrada();
    void escapeDejaElEditor_data();
    void escapeDejaElEditor();
};

void TstLocales::propio_data()
{
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("usada");
    QTest::addColumn<QString>("amortizacion");
    QTest::addColumn<QString>("imputado");
    QTest::addColumn<int>("mensaje"); // 0: stored
    QTest::newRow("imputado justo") << "120" << "120" << "400" << "600" << 0;
    QTest::newRow("superficie de mas") << "120" << "121" << "400" << "600" << 5204;
    QTest::newRow("un centimo de mas") << "120" << "100" << "400" << "600,01" << 5078;
    QTest::newRow("amortizacion de mas") << "120" << "100" << "1000,01" << "0" << 5077;
    QTest::newRow("superficie 0") << "120" << "0" << "400" << "600" << 5070;
}

// Owned premises: the surface and value checks in order; a stored one reaches the total, the
// budget and clears the action's validated mark.
void TstLocales::propio()
{
    QFETCH(QString, total);
    QFETCH(QString, usada);
    QFETCH(QString, amortizacion);
    QFETCH(QString, imputado);
    QFETCH(int, mensaje);
    Editor l(QStringLiteral("FrmLocG"));
    QCOMPARE(l.dato(0), QStringLiteral("0,00"));
    l.propio(total, usada, QStringLiteral("1000"), amortizacion, imputado);
    QCOMPARE(l.dato(8), QStringLiteral("01/02/2000"));
    QVERIFY(l.w<QRadioButton>(QStringLiteral("TIPLOC(0)"))->isChecked());
    QVERIFY(l.w<QCheckBox>(QStringLiteral("ChkExen"))->isChecked());
    QVERIFY(!l.w<QLineEdit>(QStringLiteral("Dato(14)"))->isEnabled());
    QCOMPARE(l.e.textos(), QStringList());
    l.k.u.click(QStringLiteral("Boton(2)"));
    if (mensaje) {
        QCOMPARE(l.e.textos(), QStringList{Carga_Texto(mensaje)});
        QCOMPARE(l.e.cuenta("BASKW", "SELECT COUNT(*) FROM DBQXKWLO"), 0);
        QVERIFY(l.w<QWidget>(QStringLiteral("FrameAM"))->isVisible());
        return;
    }
    QCOMPARE(l.e.textos(), QStringList());
    QCOMPARE(l.e.valor("BASKW", "SELECT QXLOLOC || '|' || QXLOTIPLOC || '|' || QXLOLIEXEN || '|' || QXLODIRLOC || '|'"
                                " || QXLOFEADQP || '|' || QXLOSUPT || '|' || QXLOAMIMP || '|' || QXLOSERV FROM DBQXKWLO"),
             QStringLiteral("1|P|1|CALLE MAYOR 1|2000-02-01|120.0|600.0|") + l.k.estado().gtAccion.QXACSERV);
    QCOMPARE(l.dato(0), QStringLiteral("600,00"));
    QCOMPARE(l.valida(), QStringLiteral("0"));
    l.k.u.click(QStringLiteral("Boton(1)"));
    QCOMPARE(l.k.estado().gtAccion.QXACCLOC, 600.0);
    QVERIFY(l.k.kw->Pantalla(QStringLiteral("FrmPN7")));
}

// Rented premises need only address, used surface, amount and the rental party; the owned fields
// are emptied and stored as zero.
void TstLocales::alquiler()
{
    Editor l(QStringLiteral("FrmLocG"));
    l.propio(QStringLiteral("120"), QStringLiteral("50"), QStringLiteral("1000"), QStringLiteral("400"),
             QStringLiteral("300"));
    l.k.u.click(QStringLiteral("TIPLOC(1)"));
    QCOMPARE(l.dato(9), QString());
    QVERIFY(!l.w<QLineEdit>(QStringLiteral("Dato(11)"))->isEnabled());
    l.k.u.click(QStringLiteral("Boton(2)"));
    QCOMPARE(l.e.textos(), QStringList{Carga_Texto(5200)});
    QCOMPARE(qxtest::Usuario::enfocado(), QStringLiteral("Dato(14)"));
    l.escribir(14, QStringLiteral("alquileres sa"));
    l.escribir(15, QStringLiteral("A12345678"));
    l.e.msg().limpiar();
    l.k.u.click(QStringLiteral("Boton(2)"));
    QCOMPARE(l.e.textos(), QStringList());
    QCOMPARE(l.e.valor("BASKW", "SELECT QXLOTIPLOC || '|' || QXLOSUPT || '|' || QXLOVALP || '|' || QXLORAZNOM || '|'"
                                " || IFNULL(QXLOFEADQP, 'NULL') FROM DBQXKWLO"),
             QStringLiteral("A|0.0|0.0|ALQUILERES SA|NULL"));
}

// The highest number plus one: after deleting 3 of 1, 2, 3 the next is 3 again.
void TstLocales::numeracion()
{
    Editor l(QStringLiteral("FrmLocG"), Local(1, "A", 10) + Local(2, "P", 20) + Local(3, "P", 30));
    QCOMPARE(l.dato(0), QStringLiteral("60,00"));
    // Owned before rented, each by address.
    QCOMPARE(l.grid("GridLoc")->valor(1, 9).toInt(), 2);
    QCOMPARE(l.grid("GridLoc")->colorFondo(3), QColor(0xC0, 0xFF, 0xFF));
    QCOMPARE(l.grid("GridLoc")->textoMostrado(1, 20), QStringLiteral("20,00"));
    l.elegirLocal(3);
    l.e.msg().responder(3);
    l.k.u.click(QStringLiteral("Boton(6)"));
    QCOMPARE(l.dato(0), QStringLiteral("30,00"));
    l.propio(QStringLiteral("10"), QStringLiteral("10"), QStringLiteral("100"), QStringLiteral("0"),
             QStringLiteral("5"));
    l.k.u.click(QStringLiteral("Boton(2)"));
    QCOMPARE(l.e.valor("BASKW", "SELECT MAX(QXLOLOC) FROM DBQXKWLO"), QStringLiteral("3"));
    // Modified, a row keeps its number.
    l.elegirLocal(1);
    l.k.u.click(QStringLiteral("Boton(5)"));
    QVERIFY(l.w<QRadioButton>(QStringLiteral("TIPLOC(1)"))->isChecked());
    QCOMPARE(l.dato(7), QStringLiteral("CALLE 1"));
}

// A changed row keeps its number and key, takes what was typed, and keeps a stored date whose box
// is left empty (a rented premises shows no acquisition date).
void TstLocales::modificadoConservaFechas()
{
    Editor l(QStringLiteral("FrmLocG"),
             QStringLiteral("INSERT INTO DBQXKWLO (QXLONIF, QXLODISCRIMI, QXLONRO, QXLOLOC, QXLOSERV, QXLOTIPLOC,"
                            " QXLOLIEXEN, QXLORAZEX, QXLODIRLOC, QXLOFEADQP, QXLOSUPAC, QXLOAMIMP, QXLORAZNOM,"
                            " QXLONIFALQ) VALUES (' 12345674', 'ZZ', 1, 4, 'S', 'A', 1, 'SIN OBRAS', 'CALLE 4',"
                            " '2001-02-03', 50, 300, 'ALQUILERES SA', 'A12345678');"));
    l.elegirLocal(4);
    l.k.u.click(QStringLiteral("Boton(5)"));
    QCOMPARE(l.dato(8), QString());
    l.escribir(13, QStringLiteral("400"));
    l.k.u.enfocar(QStringLiteral("Dato(7)"));
    l.k.u.click(QStringLiteral("Boton(2)"));
    QCOMPARE(l.e.textos(), QStringList());
    QCOMPARE(l.e.valor("BASKW", "SELECT COUNT(*) || '|' || QXLOLOC || '|' || QXLOSERV || '|' || QXLOFEADQP || '|'"
                                " || IFNULL(QXLOFECON, 'NULL') || '|' || QXLOAMIMP || '|' || QXLODIRLOC FROM DBQXKWLO"),
             QStringLiteral("1|4|S|2001-02-03|NULL|400.0|CALLE 4"));
    QCOMPARE(l.valida(), QStringLiteral("0"));
}

// The equipment lists worked as a person works them: a new owned item typed cell by cell with Tab,
// a wrong date told once and corrected, the row stored on leaving it; another item begun and taken
// back with Escape; one of the other list; a stored row deleted with Delete; the sum of both
// imputed totals handed to the budget.
void TstLocales::equipos()
{
    Editor q(QStringLiteral("FrmEqui"));
    qxtest::Usuario &u = q.k.u;
    GridEX *p = q.grid("GridPROP");
    u.editarCelda(QStringLiteral("GridPROP"), 1, 1, QStringLiteral("Ordenador portátil"));
    QCOMPARE(p->columnaActual(), 2);
    QVERIFY(p->editando());
    u.teclear(QStringLiteral("31/02/2003"));
    u.tab();
    QCOMPARE(q.e.textos(), QStringList{Carga_Texto(5080) + QStringLiteral("\r") + Carga_Texto(5081)});
    QCOMPARE(p->columnaActual(), 2);
    QCOMPARE(q.e.cuenta("BASKW", "SELECT COUNT(*) FROM DBQXKWEQ"), 0);
    u.teclear(QStringLiteral("01/05/2003"));
    for (const char *importe : {"1000", "600", "400"}) {
        u.tab();
        u.teclear(QString::fromLatin1(importe));
    }
    u.tab(); // past the last cell: the row is stored and the new-row line takes the cursor
    QCOMPARE(q.e.textos().size(), 1);
    QCOMPARE(q.e.valor("BASKW", "SELECT QXEQNEQUI || '|' || QXEQTIPEQ || '|' || QXEQNRO || '|' || QXEQEDESC || '|'"
                                " || QXEQEFECADQU || '|' || QXEQEVALAMOR || '|' || QXEQEAMORACU || '|' || QXEQIMPIMP"
                                " FROM DBQXKWEQ"),
             QStringLiteral("1|P|1|Ordenador portátil|2003-05-01|1000.0|600.0|400.0"));
    QCOMPARE(q.texto(QStringLiteral("Dato1(2)")), QStringLiteral("400,00"));
    QCOMPARE(q.valida(), QStringLiteral("0"));
    QCOMPARE(p->filaActual(), 0); // on the new-row line
    // A second item begun, then given up: Escape leaves the cell, a second Escape the row.
    u.teclear(QStringLiteral("mesa"));
    u.tab();
    QCOMPARE(p->filas(), 2);
    u.escape();
    u.escape();
    QCOMPARE(p->filas(), 1);

    u.editarCelda(QStringLiteral("GridOTR"), 1, 1, QStringLiteral("proyector"));
    QCOMPARE(q.grid("GridOTR")->columnaActual(), 5);
    u.teclear(QStringLiteral("abc"));
    u.intro();
    QCOMPARE(q.e.msg().ultimo().titulo, Carga_Texto(6008));
    QCOMPARE(q.e.msg().ultimo().texto, Carga_Texto(5079));
    u.teclear(QStringLiteral("250")); // no Enter: the row is left unstored
    // The owned item deleted: a click on it, Delete, yes.
    u.celda(QStringLiteral("GridPROP"), 1, 1);
    q.e.msg().responder(3);
    u.tecla(Qt::Key_Delete);
    QCOMPARE(p->filas(), 0);
    QCOMPARE(q.texto(QStringLiteral("Dato1(2)")), QStringLiteral("0,00"));
    // Aceptar stores the other item still being edited, and hands the sum back.
    u.click(QStringLiteral("Boton(1)"));
    QCOMPARE(q.e.valor("BASKW", "SELECT GROUP_CONCAT(QXEQNEQUI || QXEQTIPEQ || QXEQEDESC || QXEQIMPIMP, ',')"
                                " FROM DBQXKWEQ"),
             QStringLiteral("1Oproyector250.0")); // the deleted item's number is free again
    QCOMPARE(q.k.estado().gtAccion.QXACCEQU, 250.0);
    QVERIFY(q.k.kw->Pantalla(QStringLiteral("FrmPN7")));
    QCOMPARE(q.texto(QStringLiteral("Dato(6)")), QStringLiteral("250,00"));
}

void TstLocales::equipoComprobaciones_data()
{
    QTest::addColumn<QString>("amortizacion");
    QTest::addColumn<QString>("imputado");
    QTest::addColumn<QString>("fecha");
    QTest::addColumn<int>("mensaje");
    QTest::addColumn<int>("columna");
    QTest::newRow("un centimo de mas") << "600" << "400,01" << "01/05/2003" << 5084 << 5;
    QTest::newRow("sin amortizacion") << "0" << "400" << "01/05/2003" << 5083 << 4;
    QTest::newRow("sin fecha") << "600" << "400" << "" << 5080 << 2;
}

// A new row that fails its check on leaving is not stored, and the cursor goes to the failing
// column; Aceptar then refuses it too, until it is mended or taken back with Escape.
void TstLocales::equipoComprobaciones()
{
    QFETCH(QString, amortizacion);
    QFETCH(QString, imputado);
    QFETCH(QString, fecha);
    QFETCH(int, mensaje);
    QFETCH(int, columna);
    Editor q(QStringLiteral("FrmEqui"),
             QStringLiteral("INSERT INTO DBQXKWEQ (QXEQNIF, QXEQDISCRIMI, QXEQNRO, QXEQNEQUI, QXEQTIPEQ,"
                            " QXEQEDESC, QXEQEFECADQU, QXEQEVALAMOR, QXEQEAMORACU, QXEQIMPIMP) VALUES"
                            " (' 12345674', 'ZZ', 1, 1, 'P', 'MESA', '2003-01-01', 100, 50, 50);"));
    GridEX *p = q.grid("GridPROP");
    q.equipo(2, {QStringLiteral("ordenador"), fecha, QStringLiteral("1000"), amortizacion, imputado});
    QCOMPARE(q.e.textos().size(), 1);
    QVERIFY(q.e.textos().first().startsWith(Carga_Texto(mensaje)));
    QCOMPARE(p->filaActual(), 2);
    QCOMPARE(p->columnaActual(), columna);
    q.k.u.click(QStringLiteral("Boton(1)"));
    QCOMPARE(q.e.textos().size(), 2);
    QVERIFY(q.k.kw->Pantalla(QStringLiteral("FrmEqui")));
    QCOMPARE(q.e.valor("BASKW", "SELECT COUNT(*) || '|' || SUM(QXEQEVALAMOR) FROM DBQXKWEQ"), QStringLiteral("1|100.0"));
    QCOMPARE(q.valida(), QStringLiteral("1"));
    q.k.u.celda(QStringLiteral("GridPROP"), 2, 1);
    q.k.u.escape();
    q.k.u.click(QStringLiteral("Boton(1)"));
    QCOMPARE(q.k.estado().gtAccion.QXACCEQU, 50.0);
}

// A changed row is checked as a new one: one cent too much is refused on leaving it.
void TstLocales::equipoModificado()
{
    Editor q(QStringLiteral("FrmEqui"),
             QStringLiteral("INSERT INTO DBQXKWEQ (QXEQNIF, QXEQDISCRIMI, QXEQNRO, QXEQNEQUI, QXEQTIPEQ,"
                            " QXEQEDESC, QXEQEFECADQU, QXEQEVALAMOR, QXEQEAMORACU, QXEQIMPIMP) VALUES"
                            " (' 12345674', 'ZZ', 1, 1, 'P', 'MESA', '2003-01-01', 100, 50, 50);"));
    q.k.u.editarCelda(QStringLiteral("GridPROP"), 1, 5, QStringLiteral("50,01"));
    QCOMPARE(q.e.textos(), QStringList{Carga_Texto(5084)});
    QCOMPARE(q.grid("GridPROP")->columnaActual(), 5);
    QCOMPARE(q.e.valor("BASKW", "SELECT QXEQIMPIMP FROM DBQXKWEQ"), QStringLiteral("50"));
    q.k.u.editarCelda(QStringLiteral("GridPROP"), 1, 5, QStringLiteral("40"));
    QCOMPARE(q.e.valor("BASKW", "SELECT QXEQIMPIMP FROM DBQXKWEQ"), QStringLiteral("40"));
    QCOMPARE(q.texto(QStringLiteral("Dato1(2)")), QStringLiteral("40,00"));
}

// Item numbers run over the entity's items of every action.
void TstLocales::equipoNumeracion()
{
    Editor q(QStringLiteral("FrmEqui"),
             QStringLiteral("INSERT INTO DBQXKWEQ (QXEQNIF, QXEQDISCRIMI, QXEQNRO, QXEQNEQUI, QXEQTIPEQ, QXEQEDESC,"
                            " QXEQIMPIMP) VALUES (' 12345674', 'ZZ', 7, 4, 'O', 'OTRA ACCION', 10);"));
    GridEX *o = q.grid("GridOTR");
    QCOMPARE(o->filas(), 0);
    QCOMPARE(q.texto(QStringLiteral("Dato1(3)")), QStringLiteral("0,00"));
    q.k.u.editarCelda(QStringLiteral("GridOTR"), 1, 1, QStringLiteral("pizarra"));
    q.k.u.teclear(QStringLiteral("20"));
    q.k.u.tab();
    QCOMPARE(q.e.textos(), QStringList());
    QCOMPARE(q.e.valor("BASKW", "SELECT QXEQNEQUI || QXEQTIPEQ || QXEQEVALAMOR FROM DBQXKWEQ WHERE QXEQNRO = 1"),
             QStringLiteral("5O0.0"));
}

void TstLocales::equiposAnchos_data()
{
    qxtest::Idiomas();
}

// The owned items' list gives each column at least its designed width, the description 187 px,
// its titles on two lines where one does not fit, none of them cut.
void TstLocales::equiposAnchos()
{
    QFETCH(QString, letra);
    Accion a(8, QStringLiteral("INSERT INTO DBQXKWAC (QXACNIF, QXACDISCRIMI, QXACNRO, QXACTIPOAC, QXACVAL)"
                               " VALUES (' 12345674', 'ZZ', 1, 8, '1');"));
    a.k.estado().gtAccion.QXACNRO = 1;
    a.k.sesion.ajustes.fijarLetra(letra);
    ModUtil::Fijar_Idioma(a.k.sesion.ajustes.idioma);
    QWidget *editor = a.Abrir(QStringLiteral("FrmEqui"), QStringLiteral("FrmPN7"));
    QVERIFY(editor);
    const GridEX *propios = a.w<GridEX>("GridPROP");
    const int disenados[] = {187, 100, 120, 127, 126};
    for (int c = 0; c < 5; ++c)
        QVERIFY2(propios->columnWidth(c) >= disenados[c], qPrintable(QString::number(c)));
    QCOMPARE(a.w<GridEX>("GridOTR")->columnWidth(4), 127);
    const QStringList cortes = qxtest::clippedTexts(editor->window());
    ModUtil::Fijar_Idioma(1);
    QVERIFY2(cortes.isEmpty(), qPrintable(cortes.join(u'\n')));
}

// Premises of an action another program deleted meanwhile are not stored: told; the panel keeps
// what was typed, and its Cancelar gives way to the action list.
void TstLocales::localAccionBorrada()
{
    Editor l(QStringLiteral("FrmLocG"));
    l.propio(QStringLiteral("120"), QStringLiteral("120"), QStringLiteral("1000"), QStringLiteral("400"),
             QStringLiteral("600"));
    QVERIFY(l.e.sql("BASKW", QStringLiteral("DELETE FROM DBQXKWAC;")));
    l.e.msg().limpiar();
    l.k.u.click(QStringLiteral("Boton(2)"));
    QCOMPARE(l.e.textos(), QStringList{Textos::Texto_Comun(41, QStringLiteral("C"))});
    QCOMPARE(l.e.cuenta("BASKW", "SELECT COUNT(*) FROM DBQXKWLO"), 0);
    QCOMPARE(l.e.errores().count(), 0);
    Accion::Pasar();
    QVERIFY(l.k.kw->Pantalla(QStringLiteral("FrmLocG")));
    QVERIFY(l.w(QStringLiteral("FrameAM"))->isVisible());
    QCOMPARE(l.texto(QStringLiteral("Dato(13)")), QStringLiteral("600,00"));
    l.k.u.click(QStringLiteral("Boton(3)"));
    Accion::Pasar();
    QCOMPARE(l.e.textos(), QStringList{Textos::Texto_Comun(41, QStringLiteral("C"))});
    QVERIFY(!l.k.kw->Pantalla(QStringLiteral("FrmLocG")));
    QVERIFY(l.k.kw->Pantalla(QStringLiteral("FrmAccion")));
}

// An item of equipment of an action another program deleted meanwhile is not stored when its row
// is left: told, and the editor gives way to the action list at once, nothing more told.
void TstLocales::equipoAccionBorrada()
{
    Editor q(QStringLiteral("FrmEqui"));
    QVERIFY(q.e.sql("BASKW", QStringLiteral("DELETE FROM DBQXKWAC;")));
    q.equipo(1, {QStringLiteral("ordenador"), QStringLiteral("01/05/2003"), QStringLiteral("1000"), QStringLiteral("600"),
                 QStringLiteral("400")});
    QCOMPARE(q.e.textos(), QStringList{Textos::Texto_Comun(41, QStringLiteral("C"))});
    QCOMPARE(q.e.cuenta("BASKW", "SELECT COUNT(*) FROM DBQXKWEQ"), 0);
    Accion::Pasar();
    QCOMPARE(q.e.textos(), QStringList{Textos::Texto_Comun(41, QStringLiteral("C"))});
    QCOMPARE(q.e.cuenta("BASKW", "SELECT COUNT(*) FROM DBQXKWEQ"), 0);
    QVERIFY(!q.k.kw->Pantalla(QStringLiteral("FrmEqui")));
    QVERIFY(q.k.kw->Pantalla(QStringLiteral("FrmAccion")));
}

void TstLocales::escapeDejaElEditor_data()
{
    QTest::addColumn<QString>("foco");
    QTest::newRow("en una caja") << QStringLiteral("Dato(7)");
    QTest::newRow("en un botón") << QStringLiteral("Boton(2)");
}

// The premises editor left with Escape, wherever the focus stands, as with its Cancelar: the list
// shows again and the row keeps what it held.
void TstLocales::escapeDejaElEditor()
{
    QFETCH(QString, foco);
    Editor l(QStringLiteral("FrmLocG"), Local(1, "A", 500));
    l.elegirLocal(1);
    l.k.u.click(QStringLiteral("Boton(5)"));
    QVERIFY(l.w(QStringLiteral("FrameAM"))->isVisible());
    l.escribir(7, QStringLiteral("otra calle"));
    l.k.u.enfocar(foco);
    QCOMPARE(qxtest::Usuario::enfocado(), foco);
    qxtest::Usuario::escape();
    QVERIFY(!l.w(QStringLiteral("FrameAM"))->isVisible());
    QVERIFY(l.w(QStringLiteral("GridLoc"))->isVisible());
    QCOMPARE(l.e.valor("BASKW", "SELECT QXLODIRLOC FROM DBQXKWLO WHERE QXLOLOC = 1"), QStringLiteral("CALLE 1"));
    QCOMPARE(l.e.textos(), QStringList());
}

QX_TEST(TstLocales)
#include "tst_locales.moc"
