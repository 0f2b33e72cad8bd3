// The stability line's screens as a user goes through them: the responsible person, and a
// contract's person and contract screens with the conversion-date rule.
#include "Zj.h"
#include "apps/employment/shell/FrmProy.h"
#include "libs/common/Textos.h"
#include "libs/employment/ClsIL.h"
#include "platform/base/Textos.h"
#include "platform/ui/GridEX.h"

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include "platform/testsupport/OtraCopia.h"
#include "platform/testsupport/TestMain.h"

using ModUtil::Carga_Texto;
using zjtest::Zj;
using namespace zj04;

namespace {

// Chooses the stability line, answering its responsible-person dialog with `dni`, `letra`,
// `nombre` and the button `boton` (0 Aceptar, 1 Cancelar).
void elegirLinea(Zj &z, const QString &dni, const QString &letra, const QString &nombre, int boton)
{
    bool visto = false;
    qxtest::EnDialogo([&](QWidget *d) {
        // A dialog of a fixed size: it cannot be made larger or smaller.
        visto = d->objectName() == u"FrmPN801" && d->minimumSize() == d->maximumSize()
            && d->size() == QSize(520, 269);
        qxtest::Usuario u(d);
        u.escribir(QStringLiteral("QXZJ_DNIRESP"), dni);
        u.escribir(QStringLiteral("QXZJ_LETRARESP"), letra);
        // A wrong letter is told and emptied when the box is left, and the box keeps the focus:
        // the person clicks on again.
        u.enfocar(QStringLiteral("QXZJ_RESP"));
        u.escribir(QStringLiteral("QXZJ_RESP"), nombre);
        u.click(QStringLiteral("Boton(%1)").arg(boton));
    });
    z.linea(1);
    QVERIFY(visto);
}

// A new contract typed through both screens, with its conversion date.
void contrato(Zj &z, const QString &conversion)
{
    z.u.click(QStringLiteral("Boton(0)"));
    QVERIFY(z.pantalla(QStringLiteral("FrmPN802")));
    z.u.escribir(QStringLiteral("QXZJ_DNI"), QStringLiteral("12345678"));
    z.u.escribir(QStringLiteral("QXZJ_DNILTR"), QStringLiteral("Z"));
    z.u.escribir(QStringLiteral("QXZJ_NOMBRE"), QStringLiteral("itziar"));
    z.u.escribir(QStringLiteral("QXZJ_APELLIDO1"), QStringLiteral("lasa"));
    z.u.escribir(QStringLiteral("QXZJ_APELLIDO2"), QStringLiteral("zubia"));
    z.fecha(QStringLiteral("QXZJ_FECNAC"), QStringLiteral("02/03/1975"));
    z.u.escribir(QStringLiteral("QXZJ_DOMICILIO"), QStringLiteral("kale 3"));
    z.u.escribir(QStringLiteral("QXZJ_CP"), QStringLiteral("48020"));
    z.u.escribir(QStringLiteral("QXZJ_MUNICIPIO"), QStringLiteral("48020"));
    z.u.escribir(QStringLiteral("QXZJ_PARENTESCO"), QStringLiteral("ninguno"));
    z.u.click(QStringLiteral("Boton(0)"));
    QVERIFY(z.pantalla(QStringLiteral("FrmPN803")));
    z.u.escribir(QStringLiteral("QXZJ_TIPCON"), QStringLiteral("410"));
    z.fecha(QStringLiteral("QXZJ_FECINI"), QStringLiteral("01/01/2003"));
    z.fecha(QStringLiteral("QXZJ_FECFIN"), QStringLiteral("31/12/2003"));
    z.fecha(QStringLiteral("QXZJ_FEC_CONV"), conversion);
    z.u.escribir(QStringLiteral("QXZJ_HORAS_CONT"), QStringLiteral("0040"));
    z.u.escribir(QStringLiteral("QXZJ_HORAS_CONV"), QStringLiteral("1700"));
    z.u.click(QStringLiteral("OpParcial"));
    z.u.escribir(QStringLiteral("QXZJ_CENTRO_DOMICILIO"), QStringLiteral("poligono 1"));
    z.u.escribir(QStringLiteral("QXZJ_CENTRO_CP"), QStringLiteral("48020"));
    z.u.escribir(QStringLiteral("QXZJ_CENTRO_MUNICIPIO"), QStringLiteral("48020"));
    z.u.escribir(QStringLiteral("QXZJ_PUESTO"), QStringLiteral("administrativa"));
    z.u.escribir(QStringLiteral("QXZJ_TITACA"), QStringLiteral("05"));
    z.u.escribir(QStringLiteral("QXZJ_TITESP"), QStringLiteral("letras"));
    z.u.escribir(QStringLiteral("QXZJ_GRUCOT"), QStringLiteral("05"));
    z.u.escribir(QStringLiteral("QXZJ_SALARIO"), QStringLiteral("18000"));
    z.u.escribir(QStringLiteral("QXZJ_COSTSS"), QStringLiteral("5400"));
    z.u.enfocar(QStringLiteral("QXZJ_PUESTO"));
}

} // namespace

class TstEstabilidad : public QObject {
    Q_OBJECT
private slots:
    void responsable();
    void fechaConversion_data();
    void fechaConversion();
    void salirSinCambios();
    void nombresEnElBorrador_data();
    void nombresEnElBorrador();
    void solicitudBorrada();
    void responsableSinPoderLeerLosContratos();
    void solicitudBorradaPorOtraCopia();
};

// The responsible person: Cancelar on a first use stores nothing and shows no list; Aceptar
// stores the application, not validated while it has no contract.
void TstEstabilidad::responsable()
{
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Zj z(e);
    elegirLinea(z, QStringLiteral("12345678"), QStringLiteral("Z"), QStringLiteral("ane"), 1);
    QCOMPARE(z.cuenta("DBQX80PR"), 0);
    elegirLinea(z, QStringLiteral("12345678"), QStringLiteral("a"), QStringLiteral("ane"), 0);
    // The wrong letter was told and emptied; stored all the same.
    QCOMPARE(e.ultimo(), Carga_Texto(192));
    QCOMPARE(e.valor("BASZJ", "SELECT QXZJ_DNIRESP || '/' || QXZJ_LETRARESP || '/' || QXZJ_RESP || '/' || QXZJ_VALIDADO"
                              " FROM DBQX80PR"),
             QStringLiteral("12345678//ANE/0"));
    auto *lista = z.zj->findChild<FrmProy *>(QStringLiteral("FrmProy"));
    QVERIFY(lista);
    QVERIFY(lista->findChild<QPushButton *>(QStringLiteral("Boton(0)"))->isEnabled());
}

void TstEstabilidad::fechaConversion_data()
{
    QTest::addColumn<QString>("conversion");
    QTest::addColumn<bool>("valida");
    QTest::newRow("05/05/2004") << "05/05/2004" << true;
    QTest::newRow("06/05/2003") << "06/05/2003" << true;
    QTest::newRow("06/05/2004") << "06/05/2004" << false;
    QTest::newRow("05/05/2003") << "05/05/2003" << false;
}

// The conversion date inside the call's window stores the contract validated, and the
// application with it; outside it is asked (327): no keeps the date, yes stores not validated.
void TstEstabilidad::fechaConversion()
{
    QFETCH(QString, conversion);
    QFETCH(bool, valida);
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Zj z(e);
    elegirLinea(z, QStringLiteral("12345678"), QStringLiteral("Z"), QStringLiteral("ane"), 0);
    e.msg().limpiar();
    contrato(z, conversion);
    QWidget *persona = z.zj->findChild<QWidget *>(QStringLiteral("FrmPN802"));
    QVERIFY(persona->findChild<QRadioButton *>(QStringLiteral("OpM"))->isChecked());
    QVERIFY(!persona->findChild<QGroupBox *>(QStringLiteral("fraTipo"))->isEnabled());
    QCOMPARE(z.u.texto(QStringLiteral("QXZJ_HORAS_CONT")), QStringLiteral("40"));
    QCOMPARE(z.u.texto(QStringLiteral("QXZJ_RETRIBUCION")), QStringLiteral("23.400,00"));
    QCOMPARE(z.u.w<QLabel>(QStringLiteral("LblProyecto"))->text(), Carga_Texto(273));
    if (!valida) {
        e.msg().responder(4);
        z.u.click(QStringLiteral("Boton(0)"));
        QCOMPARE(e.msg().textos(), QStringList{Carga_Texto(327)});
        QTRY_VERIFY(z.u.w(QStringLiteral("QXZJ_FEC_CONV"))->hasFocus());
        QCOMPARE(z.cuenta("DBQX80DC"), 0);
        e.msg().responder(3);
    }
    z.u.click(QStringLiteral("Boton(0)"));
    auto *lista = z.zj->findChild<FrmProy *>(QStringLiteral("FrmProy"));
    QVERIFY(lista);
    QCOMPARE(lista->grid()->filas(), 1);
    QCOMPARE(lista->grid()->filaActual(), 1);
    const QString v = valida ? QStringLiteral("1") : QStringLiteral("0");
    QCOMPARE(e.valor("BASZJ", "SELECT QXZJ_SEXO || ' ' || QXZJ_JORNADA || ' ' || QXZJ_HORAS_CONT || ' '"
                              " || QXZJ_VALIDADO FROM DBQX80DC"),
             QStringLiteral("2 2 40 ") + v);
    QCOMPARE(e.valor("BASZJ", "SELECT QXZJ_VALIDADO FROM DBQX80PR"), v);
    QCOMPARE(e.errores().count(), 0);
}

// A new contract left at once asks nothing; a stored one reopened and left unchanged neither.
void TstEstabilidad::salirSinCambios()
{
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Zj z(e);
    elegirLinea(z, QStringLiteral("12345678"), QStringLiteral("Z"), QStringLiteral("ane"), 0);
    e.msg().limpiar();
    z.u.click(QStringLiteral("Boton(0)"));
    QVERIFY(z.pantalla(QStringLiteral("FrmPN802")));
    z.u.click(QStringLiteral("Boton(0)"));
    z.u.click(QStringLiteral("Boton(1)"));
    QCOMPARE(e.msg().cuenta(), 0);
    QVERIFY(z.zj->findChild<FrmProy *>(QStringLiteral("FrmProy")));
    contrato(z, QStringLiteral("05/05/2004"));
    z.u.click(QStringLiteral("Boton(0)"));
    QCOMPARE(e.msg().cuenta(), 0);
    z.u.click(QStringLiteral("Boton(1)"));
    QVERIFY(z.pantalla(QStringLiteral("FrmPN802")));
    QCOMPARE(z.u.w<QLabel>(QStringLiteral("LblProyecto"))->text(), Carga_Texto(274));
    QCOMPARE(z.u.texto(QStringLiteral("MUNICIPIO")), QStringLiteral("ARRIGORRIA"));
    z.u.click(QStringLiteral("Boton(0)"));
    QVERIFY(z.u.w<QRadioButton>(QStringLiteral("OpParcial"))->isChecked());
    z.u.click(QStringLiteral("Boton(1)"));
    QCOMPARE(e.msg().cuenta(), 0);
    QVERIFY(z.zj->findChild<FrmProy *>(QStringLiteral("FrmProy")));
}

void TstEstabilidad::nombresEnElBorrador_data()
{
    QTest::addColumn<QString>("titulo"); // the title picked in the search; empty: the code's first row
    QTest::addColumn<QString>("ocupacion");
    QTest::newRow("chosen") << "" << "430 - AUXILIAR ADMINISTRATIVO";
    // A code of several titles picked on another of them: named by its first title.
    QTest::newRow("another title chosen") << "SOLDADOR" << "761 - OXICORTADOR";
}

// The occupation chosen in its search, and every other code beside its name, read the same on the
// contract screen, on that screen reopened and in the application's draft. The occupations' rows
// stand in another order than their titles.
void TstEstabilidad::nombresEnElBorrador()
{
    QFETCH(QString, titulo);
    QFETCH(QString, ocupacion);
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    QVERIFY(zjtest::Ocupaciones_En_Otro_Orden(e));
    Zj z(e);
    elegirLinea(z, QStringLiteral("12345678"), QStringLiteral("Z"), QStringLiteral("ane"), 0);
    e.msg().limpiar();
    contrato(z, QStringLiteral("05/05/2004"));
    z.elegirOcupacion(QStringLiteral("Boton(6)"), ocupacion.left(3), titulo);
    const QStringList cajas{"QXZJ_TIPCON/TIPOCONTRATO", "QXZJ_CENTRO_MUNICIPIO/MUNICIPIO", "QXZJ_TITACA/TITULACION",
                            "QXZJ_OCUPACION/OCUPACION", "QXZJ_GRUCOT/GRUPOCOTIZACION"};
    const QStringList nombres = z.nombres(QStringLiteral("FrmPN803"), cajas);
    QVERIFY2(nombres.contains(ocupacion), qPrintable(nombres.join(u'|')));
    z.u.click(QStringLiteral("Boton(0)"));
    auto *lista = z.zj->findChild<FrmProy *>(QStringLiteral("FrmProy"));
    QVERIFY(lista);
    QCOMPARE(lista->grid()->filas(), 1);

    // Reopened: its codes are looked up again and show the same names.
    z.u.click(QStringLiteral("Boton(1)"));
    QVERIFY(z.pantalla(QStringLiteral("FrmPN802")));
    z.u.click(QStringLiteral("Boton(0)"));
    QCOMPARE(z.nombres(QStringLiteral("FrmPN803"), cajas), nombres);
    z.u.click(QStringLiteral("Boton(1)"));
    QVERIFY(z.pantalla(QStringLiteral("FrmProy")));
    QCOMPARE(e.msg().cuenta(), 0);

    const QString borrador = z.borrador();
    for (const QString &n : nombres)
        QVERIFY2(borrador.contains(n), qPrintable(n + QStringLiteral(" / ") + borrador));
    QCOMPARE(e.errores().count(), 0);
}

// The application deleted meanwhile by another copy of the program: the contract is not stored,
// the user is told, and the screen keeps what was typed.
void TstEstabilidad::solicitudBorrada()
{
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Zj z(e);
    elegirLinea(z, QStringLiteral("12345678"), QStringLiteral("Z"), QStringLiteral("ane"), 0);
    contrato(z, QStringLiteral("05/05/2004"));
    QVERIFY(e.ejecutar("BASZJ", "DELETE FROM DBQX80PR", {}));
    e.msg().limpiar();
    z.u.click(QStringLiteral("Boton(0)"));
    QCOMPARE(e.textos(), QStringList{Textos::Texto_Comun(41, QStringLiteral("C"))});
    QCOMPARE(z.cuenta("DBQX80DC"), 0);
    QVERIFY(z.pantalla(QStringLiteral("FrmPN803")));
    QCOMPARE(z.u.texto(QStringLiteral("QXZJ_PUESTO")), QStringLiteral("ADMINISTRATIVA"));
}

// The responsible person changed while the contracts cannot be read: told once, the application
// is not stored, the dialog stays, and the stored application stays validated. The list read once
// the dialog closes tells its own failure.
void TstEstabilidad::responsableSinPoderLeerLosContratos()
{
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Zj z(e);
    elegirLinea(z, QStringLiteral("12345678"), QStringLiteral("Z"), QStringLiteral("ane"), 0);
    contrato(z, QStringLiteral("05/05/2004"));
    z.u.click(QStringLiteral("Boton(0)"));
    QCOMPARE(e.valor("BASZJ", "SELECT QXZJ_RESP || '/' || QXZJ_VALIDADO FROM DBQX80PR"), QStringLiteral("ANE/1"));
    e.msg().limpiar();
    bool abierto = false;
    qsizetype errores = 0;
    qxtest::EnDialogo([&](QWidget *d) {
        qxtest::Usuario u(d);
        u.escribir(QStringLiteral("QXZJ_RESP"), QStringLiteral("miren"));
        QVERIFY(e.ejecutar("BASZJ", "ALTER TABLE DBQX80DC RENAME TO ILEGIBLE", {}));
        u.click(QStringLiteral("Boton(0)"));
        abierto = d->isVisible();
        errores = e.errores().count();
        u.click(QStringLiteral("Boton(1)"));
    });
    z.linea(1);
    QCOMPARE(e.valor("BASZJ", "SELECT QXZJ_RESP || '/' || QXZJ_VALIDADO FROM DBQX80PR"), QStringLiteral("ANE/1"));
    QVERIFY(abierto);
    QCOMPARE(errores, 1);
    QCOMPARE(e.errores().count(), 2);
    QCOMPARE(e.msg().cuenta(), 0);
}

// The stored application deleted with its contracts by another program while its responsible
// person's dialog was open: Aceptar does not store it again; the user is told once and the dialog
// keeps what was typed.
void TstEstabilidad::solicitudBorradaPorOtraCopia()
{
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Zj z(e);
    elegirLinea(z, QStringLiteral("12345678"), QStringLiteral("Z"), QStringLiteral("ane"), 0);
    QCOMPARE(z.cuenta("DBQX80PR"), 1);
    bool visto = false;
    qxtest::EnDialogo([&](QWidget *d) {
        qxtest::Usuario u(d);
        u.escribir(QStringLiteral("QXZJ_RESP"), QStringLiteral("miren"));
        qxtest::Grabar_Lo_Borrado(
            e,
            [&] {
                return e.sql(QStringLiteral("BASZJ"), QStringLiteral("DELETE FROM DBQX80DC; DELETE FROM DBQX80PR;"));
            },
            [&] { u.click(QStringLiteral("Boton(0)")); });
        visto = d->isVisible() && u.texto(QStringLiteral("QXZJ_RESP")) == u"MIREN";
        u.click(QStringLiteral("Boton(1)"));
    });
    z.linea(1);
    QVERIFY(visto);
    QCOMPARE(z.cuenta("DBQX80PR"), 0);
}

QX_TEST(TstEstabilidad)
#include "tst_estabilidad.moc"
