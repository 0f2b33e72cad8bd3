// Every form and dialog of KW04, as a person reaches it, tabbed through: it opens in the box that
// reads first, Tab goes through the boxes as they read on screen and stops on no button before
// the last box, unless the form has an order of its own.
#include "apps/training/shell/FrmImpr.h"
#include "apps/training/tests/Kawira.h"
#include "apps/training/tests/Largos.h"
#include "libs/training/ClsKWVA.h"
#include "libs/training/ClsKWVB.h"
#include "platform/testsupport/Escenario.h"
#include "platform/testsupport/OrdenTab.h"
#include "platform/testsupport/Usuario.h"
#include "platform/ui/GridEX.h"
#include "platform/ui/clsMensaje.h"

#include <QtTest>
#include "platform/testsupport/TestMain.h"

using namespace kw04;

namespace {

// The orders the forms give themselves: the budget's three typed lines, the financing boxes.
const QHash<QString, QStringList> kPropios{
    {QStringLiteral("FrmPN7"), {QStringLiteral("Dato(2)"), QStringLiteral("Dato(3)"), QStringLiteral("Dato(4)")}},
    {QStringLiteral("FrmPN11"),
     {QStringLiteral("Dato(1)"), QStringLiteral("Dato(2)"), QStringLiteral("Dato(3)"), QStringLiteral("Dato(4)"),
      QStringLiteral("Dato(0)"), QStringLiteral("Dato(5)"), QStringLiteral("Boton(1)")}},
};

const QString kNif = QStringLiteral("' 12345674', 'ZZ'");

// The entity's quality row and training manager; a type-A action 1 and a type-B action 2, whole,
// with a row of each detail list.
QString Datos()
{
    QStringList s;
    s << QStringLiteral("INSERT INTO DBQXKWRC (QXRCNIF, QXRCDISCRIMI, QXRCPRL, QXRCDO, QXRCNICA) VALUES (%1, 1, 1, 4);")
             .arg(kNif);
    s << QStringLiteral("INSERT INTO DBQXKWAU VALUES (%1, 'ANE GOIRI', '12345678', 'Z', '943123456', '943123457',"
                        " 'ane@goiri.example', 'CALLE MAYOR 1');")
             .arg(kNif);
    for (int n : {1, 2}) {
        // Budget lines summing 8.000.000 as the detail rows below give them, the subsidy what the income
        // leaves.
        s << QStringLiteral(
                 "INSERT INTO DBQXKWAC VALUES (%1, '5', '12', 'KW', '2004', 0, %3, %2, 'ACCION %2', 'DESCRIPCION',"
                 " 'DESCRIPCION', 'OBJETIVOS', 'DESCRIPCION', 0, 'MODULO', 'ANE', 'GOIRI', 'GOIRI', '12345678', 'Z',"
                 " 'OBJETIVOS', 9999, 99999999.99, 1, 0, 1, 100, 0, 360, 460, '09:00', '09:00', '09:00', 1, 0, 1,"
                 " '2004-03-01', NULL, '2004-05-01', '2004-03-01', 1, 0, 1, '2004-04-30', NULL, '2004-09-30',"
                 " '2004-09-30', 1, 0, 20, 0, 20, 8000000, 2000000, 2000000, 1000000, 0, 1000000, 1000000, 500000,"
                 " 500000, NULL, 1249795.45, 1234567.89, 99999999.99, 15227.56, 0.01, 99999999.99, 15227.56,"
                 " 6750204.55, '1');")
                 .arg(kNif)
                 .arg(n)
                 .arg(n == 1 ? 8 : 21);
        s << QStringLiteral("INSERT INTO DBQXKWCFG (QXCFGNIF, QXCFGDISCRIMI, QXCFGIDPRO, Op11S, OP11, Op14S, Op16S,"
                            " Op21S) VALUES (%1, %2, %3);")
                 .arg(kNif)
                 .arg(n)
                 .arg(n == 1 ? QStringLiteral("1, 3, 1, 0, 1") : QStringLiteral("0, 0, 0, 1, 0"));
        s << QStringLiteral("INSERT INTO DBQXKWRA VALUES (%1, %2, 'JON AGIRRE', '12345678', 'Z', '943123456',"
                            " '943123457', 'jon@agirre.example', 'CALLE MAYOR 2');")
                 .arg(kNif)
                 .arg(n);
    }
    for (int i = 1; i <= 2; ++i)
        s << QStringLiteral("INSERT INTO DBQXKWPE VALUES (%1, '5', '12', 'KW', '2004', 0, 1, %2, '1000000%2', '%4', 'JON',"
                            " 'AGIRRE', 'TITULO', 'EXPERIENCIA', 'EMPRESA', '99', 'CURSO', 9999, 200.02, 2000000, '%3');")
                 .arg(kNif)
                 .arg(i)
                 .arg(i == 1 ? QStringLiteral("P") : QStringLiteral("E"))
                 .arg(QStringLiteral("TRWAGMYFPDXBNJZSQVHLCKET").at((10000000 + i) % 23));
    for (int i = 1; i <= 2; ++i)
        s << QStringLiteral("INSERT INTO DBQXKWLO VALUES (%1, '5', '12', 'KW', '2004', 0, 1, %2, 1, '1234567890',"
                            " '2003-12-31', 'AYUNTAMIENTO', 'URBANISMO', 'TALLER', 'DESCRIPCION', '%3', 'CALLE %2', 99999999.99,"
                            " %4, '2000-01-01', 99999999.99, 99999999.99, 0, 'PROPIETARIO', 'B12345678');")
                 .arg(kNif)
                 .arg(i)
                 .arg(i == 1 ? QStringLiteral("P") : QStringLiteral("A"))
                 .arg(i == 1 ? 1000000 : 0);
    for (int i = 1; i <= 2; ++i)
        s << QStringLiteral("INSERT INTO DBQXKWEQ VALUES (%1, 1, %2, '%3', 'EQUIPO', '2003-12-31', %4, %5, 250000);")
                 .arg(kNif)
                 .arg(i)
                 .arg(i == 1 ? QStringLiteral("P") : QStringLiteral("O"))
                 .arg(i == 1 ? QStringLiteral("99999999.99") : QStringLiteral("0"))
                 .arg(i == 1 ? QStringLiteral("250000") : QStringLiteral("0"));
    s << QStringLiteral("INSERT INTO DBQXKWGV VALUES (%1, '5', '12', 'KW', '2004', 0, 1, 1, 'SEGURO', 500000);").arg(kNif);
    s << QStringLiteral("INSERT INTO DBQXKWCT VALUES (%1, '5', '12', 'KW', '2004', 0, 1, 1, 'CENTRO', '48020',"
                        " '943123456', 'CALLE MAYOR 3', '9999', '281', '999');")
             .arg(kNif);
    return s.join(u'\n');
}

// The criteria of actions 1 and 2 with every mark ticked and a text in every text.
void Criterios(const ModVarCon &s)
{
    T_clsValA a = ClsKWVA().Inicializa_Valoracion(s.nif(), s.discrimi(), 1);
    kwtest::Llenar(a, QStringLiteral("TEXTO"), {QStringLiteral("QXVANIF"), QStringLiteral("QXVADISCRIMI")});
    kwtest::Elegir_Criterios_A(a);
    ClsKWVA().Graba_Valoracion(s.baseKW(), Modo_Grabar::Modificar, a);
    T_clsValB b = ClsKWVB().Inicializa_Valoracion(s.nif(), s.discrimi(), 2);
    kwtest::Llenar(b, QStringLiteral("TEXTO"), {QStringLiteral("QXVBNIF"), QStringLiteral("QXVBDISCRIMI")});
    b.QXVB03PER = 1;
    ClsKWVB().Graba_Valoracion(s.baseKW(), Modo_Grabar::Modificar, b);
}

} // namespace

class TstOrdenTab : public QObject {
    Q_OBJECT
private slots:
    void pantallas();
};


void TstOrdenTab::pantallas()
{
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    QVERIFY(e.sql(QStringLiteral("BASKW"), Datos()));
    kwtest::Kawira k(e);
    MDISoKaw *kw = k.kw;
    Criterios(k.estado());
    qxtest::Usuario u(kw);
    qxtest::OrdenTab t(kPropios);
    auto barra = [&](const char *clave) { u.click(kw->accion(QString::fromLatin1(clave))); };
    auto abrir = [&](int numero) {
        GridEX *g = u.w<GridEX>(QStringLiteral("GridAcc"));
        u.celda(QStringLiteral("GridAcc"), g->buscarFila(5, numero), 1);
        u.click(QStringLiteral("Boton(1)"));
    };
    t.mirar(kw, QStringLiteral("MDISoKaw"));

    barra("CALID");
    t.mirar(kw, QStringLiteral("FrmRLC prevencion"));
    u.click(QStringLiteral("Boton(2)"));
    t.mirar(kw, QStringLiteral("FrmRLC calidad"));
    u.click(QStringLiteral("Boton(1)"));

    barra("AUTOR");
    t.mirar(kw, QStringLiteral("FrmAut"));
    qxtest::EnDialogo([&](QWidget *d) { t.mirarModal(d, QStringLiteral("FrmBuRes"), QStringLiteral("Boton(1)")); });
    u.click(QStringLiteral("Boton(3)"));
    u.click(QStringLiteral("Boton(1)"));

    qxtest::EnDialogo([&](QWidget *d) { t.mirarModal(d, QStringLiteral("FrmInfor"), QStringLiteral("Boton(0)")); });
    barra("INFOR");

    barra("ASIST");
    t.mirar(kw, QStringLiteral("FrmPN1"));
    u.click(QStringLiteral("V1_1"));
    u.click(QStringLiteral("OP1(2)"));
    u.click(QStringLiteral("V1_4"));
    u.click(QStringLiteral("Boton(1)"));
    t.mirar(kw, QStringLiteral("FrmPN2"));
    u.click(QStringLiteral("OP1(0)"));
    u.click(QStringLiteral("Boton(2)"));
    QVERIFY2(kw->Pantalla(QStringLiteral("FrmPN3")), qPrintable(e.textos().join(u'|')));
    t.mirar(kw, QStringLiteral("FrmPN3"));
    u.click(QStringLiteral("Boton(1)"));

    barra("ACCIO");
    t.mirar(kw, QStringLiteral("FrmAccion"));

    abrir(1);
    t.mirar(kw, QStringLiteral("FrmPN4"));
    u.click(QStringLiteral("Boton(2)"));
    t.mirar(kw, QStringLiteral("FrmPN5"));
    u.pestana(QStringLiteral("MMA"), 1);
    t.mirar(kw, QStringLiteral("FrmPN5 modulo"), false);
    u.click(QStringLiteral("Boton(2)"));
    for (int p = 0; p < 5; ++p) {
        u.pestana(QStringLiteral("DATAC"), p);
        t.mirar(kw, QStringLiteral("FrmPN6 %1").arg(p), p == 0);
    }
    u.click(QStringLiteral("Boton(3)"));
    t.mirar(kw, QStringLiteral("FrmPN7"));
    for (int boton : {2, 3}) {
        u.click(QStringLiteral("Boton(%1)").arg(boton));
        t.mirar(kw, QStringLiteral("FrmPERSO %1").arg(boton));
        u.celda(QStringLiteral("GridPER"), 1, 1);
        u.click(QStringLiteral("Boton(5)"));
        t.mirar(kw, QStringLiteral("FrmPERSO modificar %1").arg(boton));
        u.click(QStringLiteral("Boton(3)"));
        u.click(QStringLiteral("Boton(1)"));
    }
    u.click(QStringLiteral("Boton(4)"));
    t.mirar(kw, QStringLiteral("FrmLocG"));
    for (int fila : {1, 2}) {
        u.celda(QStringLiteral("GridLoc"), fila, 18);
        u.click(QStringLiteral("Boton(5)"));
        t.mirar(kw, QStringLiteral("FrmLocG modificar %1").arg(fila));
        u.click(QStringLiteral("Boton(3)"));
    }
    u.click(QStringLiteral("Boton(1)"));
    u.click(QStringLiteral("Boton(5)"));
    t.mirar(kw, QStringLiteral("FrmEqui"));
    u.click(QStringLiteral("Boton(1)"));
    u.click(QStringLiteral("Boton(6)"));
    t.mirar(kw, QStringLiteral("FrmVario"));
    u.celda(QStringLiteral("GridGV"), 1, 10);
    u.click(QStringLiteral("Boton(5)"));
    t.mirar(kw, QStringLiteral("FrmVario modificar"));
    u.click(QStringLiteral("Boton(3)"));
    u.click(QStringLiteral("Boton(1)"));
    u.click(QStringLiteral("Boton(1)"));
    u.click(QStringLiteral("Boton(4)"));
    t.mirar(kw, QStringLiteral("FrmPN11"));
    u.click(QStringLiteral("Boton(1)"));
    e.msg().responder(clsMensaje::Si);
    u.click(QStringLiteral("Boton(2)"));
    QVERIFY2(kw->Pantalla(QStringLiteral("FrmCri")), qPrintable(e.textos().join(u'|')));
    auto dialogo = [&](const QString &boton, const QString &nombre) {
        qxtest::EnDialogo([&](QWidget *d) { t.mirarModal(d, nombre, QStringLiteral("Boton(1)")); });
        u.click(boton);
    };
    t.mirar(kw, QStringLiteral("FrmCri 1"));
    for (int i : {1, 2, 4, 5})
        dialogo(QStringLiteral("CmdDat(%1)").arg(i), QStringLiteral("FrmCVA0%1").arg(i));
    u.click(QStringLiteral("Boton(2)"));
    t.mirar(kw, QStringLiteral("FrmCri 2"));
    qxtest::EnDialogo([&](QWidget *d) {
        qxtest::Usuario c(d);
        t.mirar(d, QStringLiteral("FrmCETR"));
        c.celda(QStringLiteral("GridCEN"), 1, 10);
        c.click(QStringLiteral("Boton(5)"));
        t.mirar(d, QStringLiteral("FrmCETR modificar"));
        qxtest::EnDialogo([&](QWidget *m) { t.mirarModal(m, QStringLiteral("FrmBuMun"), QStringLiteral("Boton(1)")); });
        c.click(QStringLiteral("Boton(7)"));
        qxtest::EnDialogo([&](QWidget *m) { t.mirarModal(m, QStringLiteral("FrmBuCNAE"), QStringLiteral("Boton(1)")); });
        c.click(QStringLiteral("Boton(8)"));
        c.click(QStringLiteral("Boton(3)"));
        t.mirarModal(d, QStringLiteral("FrmCETR"), QStringLiteral("Boton(1)"), false);
    });
    u.click(QStringLiteral("CmdDat(61)"));
    dialogo(QStringLiteral("CmdDat(62)"), QStringLiteral("FrmCVA06B"));
    for (int i = 71; i <= 74; ++i)
        dialogo(QStringLiteral("CmdDat(%1)").arg(i), QStringLiteral("FrmCVA07 %1").arg(i));
    dialogo(QStringLiteral("CmdDat(75)"), QStringLiteral("FrmCVA07C"));
    dialogo(QStringLiteral("CmdDat(76)"), QStringLiteral("FrmCVA07B"));
    u.click(QStringLiteral("Boton(2)"));
    t.mirar(kw, QStringLiteral("FrmCri 3"));
    for (int i = 81; i <= 85; ++i)
        dialogo(QStringLiteral("CmdDat(%1)").arg(i), QStringLiteral("FrmCVA08 %1").arg(i));
    dialogo(QStringLiteral("CmdDat(9)"), QStringLiteral("FrmCVA10"));
    dialogo(QStringLiteral("CmdDat(10)"), QStringLiteral("FrmCVA11"));
    u.click(QStringLiteral("Boton(2)"));
    QVERIFY2(kw->Pantalla(QStringLiteral("FrmRAc")), qPrintable(e.textos().join(u'|')));
    t.mirar(kw, QStringLiteral("FrmRAc"));
    e.msg().responder(clsMensaje::No);
    u.click(QStringLiteral("Boton(2)"));
    QVERIFY2(kw->Pantalla(QStringLiteral("FrmAccion")), qPrintable(e.textos().join(u'|')));

    abrir(2);
    u.click(QStringLiteral("Boton(2)"));
    u.click(QStringLiteral("Boton(2)"));
    e.msg().responder(clsMensaje::Si);
    u.click(QStringLiteral("Boton(2)"));
    QVERIFY2(kw->Pantalla(QStringLiteral("FrmCriB")), qPrintable(e.textos().join(u'|')));
    t.mirar(kw, QStringLiteral("FrmCriB"));
    dialogo(QStringLiteral("CmdDat(1)"), QStringLiteral("FrmCVB01"));
    for (int i : {21, 22})
        dialogo(QStringLiteral("CmdDat(%1)").arg(i), QStringLiteral("FrmCVB02 %1").arg(i));
    dialogo(QStringLiteral("CmdDat(3)"), QStringLiteral("FrmCVB03"));
    for (int i = 41; i <= 44; ++i)
        dialogo(QStringLiteral("CmdDat(%1)").arg(i), QStringLiteral("FrmCVB04 %1").arg(i));
    dialogo(QStringLiteral("CmdDat(45)"), QStringLiteral("FrmCVB04C"));
    dialogo(QStringLiteral("CmdDat(46)"), QStringLiteral("FrmCVB04B"));
    u.click(QStringLiteral("Boton(1)"));

    const QStringList faltan = t.sinMirar({QStringLiteral("apps/training")}, {QStringLiteral("FrmBuMun"), QStringLiteral("FrmBuCNAE")});
    QVERIFY2(faltan == QStringList{QStringLiteral("FrmImpr")}, qPrintable(faltan.join(u' ')));
    QVERIFY2(t.propiosSinMirar().isEmpty(), qPrintable(t.propiosSinMirar().join(u' ')));
    QVERIFY2(t.fallos().isEmpty(), qPrintable(t.informe()));
}

QX_TEST(TstOrdenTab)
#include "tst_ordentab.moc"
