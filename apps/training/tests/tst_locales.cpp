// The premises and equipment editors of an action's budget: the checks of owned and rented
// premises, the equipment lists' row checks, the numbering, and the totals handed to the budget.
#include "apps/training/screens/EditorCoste.h"
#include "apps/training/tests/Accion.h"
#include "libs/common/Textos.h"
#include "platform/ui/GridEX.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include "platform/testsupport/TestMain.h"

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
        Abrir(pantalla, QStringLiteral("FrmPN7"));
    }
    void escribir(int dato, const QString &texto) { k.u.escribir(QStringLiteral("Dato(%1)").arg(dato), texto); }
    QString dato(int i) { return texto(QStringLiteral("Dato(%1)").arg(i)); }
    QString valida() { return e.valor("BASKW", "SELECT QXACVAL FROM DBQXKWAC WHERE QXACNRO = 1"); }
    GridEX *grid(const char *nombre) { return w<GridEX>(QString::fromLatin1(nombre)); }
    // An owned, exempt premises with these surfaces and amounts.
    void propio(const QString &total, const QString &usada, const QString &valor, const QString &amortizacion,
                const QString &imputado)
    {
        k.u.click(QStringLiteral("Boton(4)"));
        w<QPlainTextEdit>(QStringLiteral("Dato(1)"))->setPlainText(QStringLiteral("SIN OBRAS"));
        escribir(7, QStringLiteral("calle mayor 1"));
        escribir(8, QStringLiteral("01/02/2000"));
        escribir(9, total);
        escribir(10, usada);
        escribir(11, valor);
        escribir(12, amortizacion);
        escribir(13, imputado);
        k.u.enfocar(QStringLiteral("Dato(7)"));
        Accion::Pasar();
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
    void equipoNumeracion();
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
    QVERIFY(l.w<QRadioButton>(QStringLiteral("TIPLOC(0)"))->isChecked());
    QVERIFY(l.w<QCheckBox>(QStringLiteral("ChkExen"))->isChecked());
    QVERIFY(!l.w<QLineEdit>(QStringLiteral("Dato(14)"))->isEnabled());
    QCOMPARE(l.e.textos(), QStringList());
    l.k.u.click(QStringLiteral("Boton(2)"));
    Accion::Pasar();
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
    Accion::Pasar();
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
    l.w<QRadioButton>(QStringLiteral("TIPLOC(1)"))->click();
    QCOMPARE(l.dato(9), QString());
    QVERIFY(!l.w<QLineEdit>(QStringLiteral("Dato(11)"))->isEnabled());
    l.k.u.click(QStringLiteral("Boton(2)"));
    Accion::Pasar();
    QCOMPARE(l.e.textos(), QStringList{Carga_Texto(5200)});
    l.escribir(14, QStringLiteral("alquileres sa"));
    l.escribir(15, QStringLiteral("A12345678"));
    l.e.msg().limpiar();
    l.k.u.click(QStringLiteral("Boton(2)"));
    Accion::Pasar();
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
    l.grid("GridLoc")->setFilaActual(l.grid("GridLoc")->buscarFila(9, 3));
    l.e.msg().responder(3);
    l.k.u.click(QStringLiteral("Boton(6)"));
    QCOMPARE(l.dato(0), QStringLiteral("30,00"));
    l.propio(QStringLiteral("10"), QStringLiteral("10"), QStringLiteral("100"), QStringLiteral("0"),
             QStringLiteral("5"));
    l.k.u.click(QStringLiteral("Boton(2)"));
    Accion::Pasar();
    QCOMPARE(l.e.valor("BASKW", "SELECT MAX(QXLOLOC) FROM DBQXKWLO"), QStringLiteral("3"));
    // Modified, a row keeps its number.
    l.grid("GridLoc")->setFilaActual(l.grid("GridLoc")->buscarFila(9, 1));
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
    l.grid("GridLoc")->setFilaActual(l.grid("GridLoc")->buscarFila(9, 4));
    l.k.u.click(QStringLiteral("Boton(5)"));
    QCOMPARE(l.dato(8), QString());
    l.escribir(13, QStringLiteral("400"));
    l.k.u.enfocar(QStringLiteral("Dato(7)"));
    Accion::Pasar();
    l.k.u.click(QStringLiteral("Boton(2)"));
    Accion::Pasar();
    QCOMPARE(l.e.textos(), QStringList());
    QCOMPARE(l.e.valor("BASKW", "SELECT COUNT(*) || '|' || QXLOLOC || '|' || QXLOSERV || '|' || QXLOFEADQP || '|'"
                                " || IFNULL(QXLOFECON, 'NULL') || '|' || QXLOAMIMP || '|' || QXLODIRLOC FROM DBQXKWLO"),
             QStringLiteral("1|4|S|2001-02-03|NULL|400.0|CALLE 4"));
    QCOMPARE(l.valida(), QStringLiteral("0"));
}

// An owned item of 1000 / 600 / 400 and another of 250 make 650 for the budget's equipment box.
void TstLocales::equipos()
{
    Editor q(QStringLiteral("FrmEqui"));
    GridEX *p = q.grid("GridPROP");
    QVERIFY(p->nuevaFila());
    p->setValor(1, QStringLiteral("ORDENADOR"));
    p->setValor(2, QStringLiteral("2003-05-01"));
    p->setValor(3, 1000.0);
    p->setValor(4, 600.0);
    p->setValor(5, 400.0);
    QVERIFY(p->grabar());
    GridEX *o = q.grid("GridOTR");
    QVERIFY(o->nuevaFila());
    o->setValor(1, QStringLiteral("PROYECTOR"));
    o->setValor(5, 250.0);
    QVERIFY(o->grabar());
    QCOMPARE(q.e.textos(), QStringList());
    QCOMPARE(q.e.valor("BASKW", "SELECT GROUP_CONCAT(QXEQNEQUI || QXEQTIPEQ || QXEQNRO, ',') FROM DBQXKWEQ"),
             QStringLiteral("1P1,2O1"));
    QCOMPARE(q.texto(QStringLiteral("Dato1(2)")), QStringLiteral("400,00"));
    QCOMPARE(q.texto(QStringLiteral("Dato1(3)")), QStringLiteral("250,00"));
    QCOMPARE(q.valida(), QStringLiteral("0"));
    q.k.u.click(QStringLiteral("Boton(1)"));
    Accion::Pasar();
    QCOMPARE(q.k.estado().gtAccion.QXACCEQU, 650.0);
    QVERIFY(q.k.kw->Pantalla(QStringLiteral("FrmPN7")));
    QCOMPARE(q.texto(QStringLiteral("Dato(6)")), QStringLiteral("650,00"));
}

void TstLocales::equipoComprobaciones_data()
{
    QTest::addColumn<double>("amortizacion");
    QTest::addColumn<double>("imputado");
    QTest::addColumn<QString>("fecha");
    QTest::addColumn<int>("mensaje");
    QTest::addColumn<int>("columna");
    QTest::newRow("un centimo de mas") << 600.0 << 400.01 << "2003-05-01" << 5084 << 5;
    QTest::newRow("sin amortizacion") << 0.0 << 400.0 << "2003-05-01" << 5083 << 4;
    QTest::newRow("sin fecha") << 600.0 << 400.0 << "" << 5080 << 2;
}

// A row that fails its check is not stored, and the cursor goes to the failing column; this holds
// for a changed row as for a new one.
void TstLocales::equipoComprobaciones()
{
    QFETCH(double, amortizacion);
    QFETCH(double, imputado);
    QFETCH(QString, fecha);
    QFETCH(int, mensaje);
    QFETCH(int, columna);
    for (bool nueva : {true, false}) {
        Editor q(QStringLiteral("FrmEqui"),
                 QStringLiteral("INSERT INTO DBQXKWEQ (QXEQNIF, QXEQDISCRIMI, QXEQNRO, QXEQNEQUI, QXEQTIPEQ,"
                                " QXEQEDESC, QXEQEFECADQU, QXEQEVALAMOR, QXEQEAMORACU, QXEQIMPIMP) VALUES"
                                " (' 12345674', 'ZZ', 1, 1, 'P', 'MESA', '2003-01-01', 100, 50, 50);"));
        GridEX *p = q.grid("GridPROP");
        if (nueva) {
            QVERIFY(p->nuevaFila());
            p->setValor(1, QStringLiteral("ORDENADOR"));
        } else {
            p->setFilaActual(1);
        }
        p->setValor(3, 1000.0);
        p->setValor(2, fecha.isEmpty() ? QVariant() : QVariant(fecha));
        p->setValor(4, amortizacion);
        p->setValor(5, imputado);
        QVERIFY(!p->grabar());
        QVERIFY(!q.e.textos().isEmpty());
        QVERIFY(q.e.textos().first().startsWith(Carga_Texto(mensaje)));
        QCOMPARE(p->columnaActual(), columna);
        QCOMPARE(q.e.valor("BASKW", "SELECT COUNT(*) || '|' || SUM(QXEQEVALAMOR) FROM DBQXKWEQ"),
                 QStringLiteral("1|100.0"));
        QCOMPARE(q.valida(), QStringLiteral("1"));
    }
}

void TstLocales::equipoNumeracion()
{
    Editor q(QStringLiteral("FrmEqui"),
             QStringLiteral("INSERT INTO DBQXKWEQ (QXEQNIF, QXEQDISCRIMI, QXEQNRO, QXEQNEQUI, QXEQTIPEQ, QXEQEDESC,"
                            " QXEQIMPIMP) VALUES (' 12345674', 'ZZ', 7, 4, 'O', 'OTRA ACCION', 10);"));
    GridEX *o = q.grid("GridOTR");
    QCOMPARE(o->filas(), 0);
    QCOMPARE(q.texto(QStringLiteral("Dato1(3)")), QStringLiteral("0,00"));
    QVERIFY(o->nuevaFila());
    o->setValor(1, QStringLiteral("PIZARRA"));
    o->setValor(5, 20.0);
    QVERIFY(o->grabar());
    QCOMPARE(q.e.valor("BASKW", "SELECT QXEQNEQUI FROM DBQXKWEQ WHERE QXEQNRO = 1"), QStringLiteral("5"));
}

QX_TEST(TstLocales)
#include "tst_locales.moc"
