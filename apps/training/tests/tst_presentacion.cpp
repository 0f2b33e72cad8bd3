// Every form and dialog of KW04 as a person reaches it, in Spanish and in Basque, at the main
// window's fixed size and with the longest data its boxes and lists hold: each caption, label,
// button text and column title whole in its space, no control drawn over another or outside the
// window, every dialog left again with Escape or its cancel button. Each screen is tabbed through:
// it opens in the box that reads first, Tab goes through the boxes as they read and stops on no
// button before the last box, unless the form has an order of its own, and leaving its boxes
// raises no message. The run leaves a picture of each screen in the build folder.
#include "apps/training/shell/FrmImpr.h"
#include "apps/training/tests/Kawira.h"
#include "apps/training/tests/Largos.h"
#include "libs/training/ClsKWVA.h"
#include "libs/training/ClsKWVB.h"
#include "platform/testsupport/Presentacion.h"
#include "platform/testsupport/SampleApplications.h"
#include "platform/ui/GridEX.h"

#include <QComboBox>
#include "platform/ui/clsMensaje.h"
#include <QtTest>
#include "platform/testsupport/TestMain.h"

using namespace kwtest;
using qxtest::Orden;

namespace {

// The orders the forms give themselves: the budget's three typed lines, the financing boxes.
const QHash<QString, QStringList> kPropios{
    {QStringLiteral("FrmPN7"), {QStringLiteral("Dato(2)"), QStringLiteral("Dato(3)"), QStringLiteral("Dato(4)")}},
    {QStringLiteral("FrmPN11"),
     {QStringLiteral("Dato(1)"), QStringLiteral("Dato(2)"), QStringLiteral("Dato(3)"), QStringLiteral("Dato(4)"),
      QStringLiteral("Dato(0)"), QStringLiteral("Dato(5)"), QStringLiteral("Boton(1)")}},
};

const QString kNif = QStringLiteral("' 12345674', 'ZZ'");

// The entity's quality row and training manager, a type-A action 1 and a type-B action 2 with
// every text and amount at its longest and every detail list longer than it shows, and more
// actions than the action list shows.
QString Datos()
{
    QStringList s;
    s << QStringLiteral("INSERT INTO DBQXKWRC (QXRCNIF, QXRCDISCRIMI, QXRCPRL, QXRCDO, QXRCNICA) VALUES (%1, 1, 1, 4);")
             .arg(kNif);
    s << QStringLiteral("INSERT INTO DBQXKWAU VALUES (%1, %2, '12345678', 'Z', '943123456789012', '943123456789012',"
                        " %3, %4);")
             .arg(kNif, Sql(Largo(50)), Sql(Largo(50, QStringLiteral("ÑANDÚ@"))), Sql(Largo(100)));
    for (int n = 3; n <= 30; ++n)
        s << QStringLiteral("INSERT INTO DBQXKWAC (QXACNIF, QXACDISCRIMI, QXACNRO, QXACTIPOAC, QXACDENOM, QXACSUBV,"
                            " QXACVAL) VALUES (%1, %2, %3, %4, 99999999.99, '%5');")
                 .arg(kNif)
                 .arg(n)
                 .arg((n % 20) + 1)
                 .arg(Sql(Largo(100, QStringLiteral("%1 ").arg(n))))
                 .arg(n % 2);
    // Actions 1 (type 8, criteria A) and 2 (type 21, criteria B), whole: budget lines summing
    // 99.999.999,99, income 1.249.795,45, the subsidy the difference.
    for (int n : {1, 2}) {
        s << QStringLiteral(
                 "INSERT INTO DBQXKWAC VALUES (%1, '5', '12', 'KW', '2004', 0, %3, %2, %4, %5, %5, %6, %5, 0, %7,"
                 " %8, %8, %8, '12345678', 'Z', %6, 9999, 99999999.99, 1, 0, 1, 100, 0, 360, 460, %9, %9, %9,"
                 " 1, 0, 1, '2004-03-01', NULL, '2004-05-01', '2004-03-01', 1, 0, 1, '2004-04-30', NULL,"
                 " '2004-09-30', '2004-09-30', 1, 0, 20, 0, 20, 99999999.99, 20000000, 20000000, 19999999.99, 0,"
                 " 20000000, 10000000, 5000000, 5000000, NULL, 1249795.45, 1234567.89, 99999999.99, 15227.56,"
                 " 0.01, 99999999.99, 15227.56, 98750204.54, '1');")
                 .arg(kNif)
                 .arg(n)
                 .arg(n == 1 ? 8 : 21)
                 .arg(Sql(Largo(100, QStringLiteral("%1 ").arg(n))), Sql(Largo(600)), Sql(Largo(255)),
                      Sql(Largo(255, QStringLiteral("MÓDULO "))), Sql(Largo(50)), Sql(Largo(25)));
        s << QStringLiteral("INSERT INTO DBQXKWCFG (QXCFGNIF, QXCFGDISCRIMI, QXCFGIDPRO, Op11S, OP11, Op14S, Op16S,"
                            " Op21S) VALUES (%1, %2, %3);")
                 .arg(kNif)
                 .arg(n)
                 .arg(n == 1 ? QStringLiteral("1, 3, 1, 0, 1") : QStringLiteral("0, 0, 0, 1, 0"));
        s << QStringLiteral("INSERT INTO DBQXKWRA VALUES (%1, %2, %3, '12345678', 'Z', '943123456789012',"
                            " '943123456789012', %4, %5);")
                 .arg(kNif)
                 .arg(n)
                 .arg(Sql(Largo(50)), Sql(Largo(50, QStringLiteral("ÑANDÚ@"))), Sql(Largo(100)));
    }
    // The details of actions 1 and 2, whose budget lines they give: 10 own and 10 external
    // teachers of 2.000.000, 10 owned premises of 1.000.000 and 5 rented of nothing, 10 owned and
    // 10 other items of 250.000, 10 lines of 500.000; action 1's 15 work centres.
    for (int n : {1, 2}) {
        // The action's key: its entity and number.
        const QString accion = kNif + QStringLiteral(", %1").arg(n);
        for (int i = 1; i <= 20; ++i)
            s << QStringLiteral("INSERT INTO DBQXKWPE VALUES (%1, '5', '12', 'KW', '2004', 0, %9, %2, '%3', '%8', %4,"
                                " %5, %6, %6, %6, '99', %6, 9999, 200.02, 2000000, '%7');")
                     .arg(kNif)
                     .arg(i)
                     .arg(10000000 + i)
                     .arg(Sql(Largo(50)), Sql(Largo(100)), Sql(Largo(100)))
                     .arg(i <= 10 ? QStringLiteral("P") : QStringLiteral("E"))
                     .arg(qxtest::letraDni(QString::number(10000000 + i)))
                     .arg(n);
        for (int i = 1; i <= 15; ++i)
            s << QStringLiteral("INSERT INTO DBQXKWLO VALUES (%1, '5', '12', 'KW', '2004', 0, %2, %3, '1234567890',"
                                " '2003-12-31', %4, %4, %4, %5, '%6', %7, 99999999.99, %8, '2000-01-01', 99999999.99,"
                                " 99999999.99, 0, %9, 'B12345678');")
                     .arg(kNif)
                     .arg(QStringLiteral("%1, %2").arg(n).arg(i))
                     .arg(i % 2)
                     .arg(Sql(Largo(50)), Sql(Largo(255)))
                     .arg(i <= 10 ? QStringLiteral("P") : QStringLiteral("A"))
                     .arg(Sql(Largo(255, QStringLiteral("%1 CALLE ").arg(i))))
                     .arg(i <= 10 ? 1000000 : 0)
                     .arg(Sql(Largo(150)));
        for (int i = 1; i <= 20; ++i)
            s << QStringLiteral("INSERT INTO DBQXKWEQ VALUES (%1, %2, '%3', %4, '2003-12-31', %5, %6, 250000);")
                     .arg(accion)
                     .arg(20 * (n - 1) + i)
                     .arg(i <= 10 ? QStringLiteral("P") : QStringLiteral("O"))
                     .arg(Sql(Largo(100)))
                     .arg(i <= 10 ? QStringLiteral("99999999.99") : QStringLiteral("0"))
                     .arg(i <= 10 ? QStringLiteral("250000") : QStringLiteral("0"));
        for (int i = 1; i <= 10; ++i)
            s << QStringLiteral("INSERT INTO DBQXKWGV VALUES (%1, '5', '12', 'KW', '2004', 0, %2, %3, %4, 500000);")
                     .arg(kNif)
                     .arg(n)
                     .arg(i)
                     .arg(Sql(Largo(100)));
    }
    for (int i = 1; i <= 15; ++i)
        s << QStringLiteral("INSERT INTO DBQXKWCT VALUES (%1, '5', '12', 'KW', '2004', 0, 1, %2, %3, '48020',"
                            " '943123456789012', %4, '9999', '281', '999');")
                 .arg(kNif)
                 .arg(i)
                 .arg(Sql(Largo(60)), Sql(Largo(50)));
    return s.join(u'\n');
}

// The criteria of actions 1 and 2 with every mark ticked and every text at its longest.
void Criterios(const ModVarCon &s)
{
    T_clsValA a = ClsKWVA().Inicializa_Valoracion(s.nif(), s.discrimi(), 1);
    Llenar(a, Largo(255), {QStringLiteral("QXVANIF"), QStringLiteral("QXVADISCRIMI")});
    for (const char *g : {"GV", "AY", "AS", "OD"}) {
        const QString grupo = QString::fromLatin1(g);
        QVariantList v = a.Valores();
        const auto &campos = T_clsValA::Campos();
        for (int i = 0; i < campos.size(); ++i) {
            const QString &c = campos[i].nombre;
            if (!c.endsWith(grupo) || !c.startsWith(QLatin1String("QXVA07")))
                continue;
            if (c.startsWith(QLatin1String("QXVA07T")))
                v[i] = QStringLiteral("943123456789012");
            else if (!c.startsWith(QLatin1String("QXVA07TP")))
                v[i] = Largo(100);
        }
        a.Asignar(v);
    }
    Elegir_Criterios_A(a);
    ClsKWVA().Graba_Valoracion(s.baseKW(), Modo_Grabar::Modificar, a);
    T_clsValB b = ClsKWVB().Inicializa_Valoracion(s.nif(), s.discrimi(), 2);
    Llenar(b, Largo(255), {QStringLiteral("QXVBNIF"), QStringLiteral("QXVBDISCRIMI")});
    {
        QVariantList v = b.Valores();
        const auto &campos = T_clsValB::Campos();
        for (int i = 0; i < campos.size(); ++i) {
            const QString &c = campos[i].nombre;
            if (!c.startsWith(QLatin1String("QXVB04")) || c.size() != 10)
                continue;
            if (c.startsWith(QLatin1String("QXVB04T")) && !c.startsWith(QLatin1String("QXVB04TP")))
                v[i] = QStringLiteral("943123456789012");
            else if (!c.startsWith(QLatin1String("QXVB04TP")))
                v[i] = Largo(100);
        }
        b.Asignar(v);
    }
    b.QXVB03PER = 1;
    ClsKWVB().Graba_Valoracion(s.baseKW(), Modo_Grabar::Modificar, b);
}

} // namespace

class TstPresentacion : public QObject {
    Q_OBJECT
private slots:
    void pantallas_data() { qxtest::Idiomas_Y_Textos(); }
    void pantallas();
};

void TstPresentacion::pantallas()
{
    QFETCH(QString, letra);
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    QVERIFY(e.idioma(letra));
    QVERIFY(e.sql(QStringLiteral("BASKW"), Datos()));
    QVERIFY(e.sql(QStringLiteral("BASGEN"), qxtest::Entidad_Larga([](int n) { return Largo(n); })));
    // Two legal representatives with the longest names (one word each in the one-word rows),
    // shown together on the manager's and the contact person's screens.
    for (const char *dni : {"12345678", "87654321"})
        QVERIFY(e.sql(QStringLiteral("BASGEN"),
                      QStringLiteral("INSERT INTO DBQXRELE VALUES (%1, %2, '%3', 'Z');")
                          .arg(kNif, Sql(Largo(50)), QLatin1String(dni))));
    Kawira k(e);
    qxtest::Usuario &u = k.u;
    qxtest::Revision r(QStringLiteral("kw04"), letra, kPropios);
    auto barra = [&](const char *clave) { u.click(k.kw->accion(QString::fromLatin1(clave))); };
    // An action of the list opened with Modificar.
    auto abrir = [&](int numero) {
        GridEX *g = u.w<GridEX>(QStringLiteral("GridAcc"));
        u.celda(QStringLiteral("GridAcc"), g->buscarFila(5, numero), 1);
        u.click(QStringLiteral("Boton(1)"));
    };
    Criterios(k.estado());
    r.mirar(k.kw, QStringLiteral("MDISoKaw"));

    // The questionnaire's two pages, left with Cancelar.
    barra("CALID");
    r.mirar(k.kw, QStringLiteral("FrmRLC prevencion"));
    u.click(QStringLiteral("Boton(2)"));
    r.mirar(k.kw, QStringLiteral("FrmRLC calidad"));
    u.click(QStringLiteral("Boton(1)"));

    // The training manager and the person search.
    barra("AUTOR");
    r.mirar(k.kw, QStringLiteral("FrmAut"));
    qxtest::EnDialogo([&](QWidget *d) { r.mirarModal(d, QStringLiteral("FrmBuRes"), QStringLiteral("Boton(1)")); });
    u.click(QStringLiteral("Boton(3)"));
    u.click(QStringLiteral("Boton(1)"));

    // The regulation documents.
    qxtest::EnDialogo([&](QWidget *d) { r.mirarModal(d, QStringLiteral("FrmInfor"), QStringLiteral("Boton(0)")); });
    barra("INFOR");

    // The wizard's three screens, left with Cancelar: another course with work practice, for the
    // unemployed, which has an action type, so Siguiente goes on to the third.
    barra("ASIST");
    r.mirar(k.kw, QStringLiteral("FrmPN1"));
    u.click(QStringLiteral("V1_1"));
    u.click(QStringLiteral("OP1(2)"));
    u.click(QStringLiteral("V1_4"));
    u.click(QStringLiteral("Boton(1)"));
    r.mirar(k.kw, QStringLiteral("FrmPN2"));
    u.click(QStringLiteral("OP1(0)"));
    u.click(QStringLiteral("Boton(2)"));
    QVERIFY2(k.kw->Pantalla(QStringLiteral("FrmPN3")), qPrintable(e.textos().join(u'|')));
    r.mirar(k.kw, QStringLiteral("FrmPN3"));
    u.click(QStringLiteral("Boton(1)"));

    // The action list, longer than it shows.
    barra("ACCIO");
    r.mirar(k.kw, QStringLiteral("FrmAccion"));

    // Action 1, of type A, through its pages and every screen they open.
    abrir(1);
    r.mirar(k.kw, QStringLiteral("FrmPN4"));
    u.click(QStringLiteral("Boton(2)"));
    r.mirar(k.kw, QStringLiteral("FrmPN5"));
    u.pestana(QStringLiteral("MMA"), 1);
    r.mirar(k.kw, QStringLiteral("FrmPN5 modulo"), Orden::Desde_El_Foco);
    u.click(QStringLiteral("Boton(2)"));
    for (int t = 0; t < 5; ++t) {
        u.pestana(QStringLiteral("DATAC"), t);
        r.mirar(k.kw, QStringLiteral("FrmPN6 %1").arg(t), t == 0 ? Orden::Al_Abrir : Orden::Desde_El_Foco);
    }
    u.click(QStringLiteral("Boton(3)"));
    r.mirar(k.kw, QStringLiteral("FrmPN7"));
    // The cost editors, each with its list and its row panel, left with their Aceptar.
    for (int boton : {2, 3}) {
        u.click(QStringLiteral("Boton(%1)").arg(boton));
        r.mirar(k.kw, QStringLiteral("FrmPERSO %1").arg(boton == 2 ? QStringLiteral("propio") : QStringLiteral("externo")));
        u.celda(QStringLiteral("GridPER"), 1, 1);
        u.click(QStringLiteral("Boton(5)"));
        r.mirarPanel(k.kw, QStringLiteral("FrameAM"), QStringLiteral("FrmPERSO modificar %1").arg(boton), QStringLiteral("Boton(3)"));
        u.click(QStringLiteral("Boton(1)"));
    }
    u.click(QStringLiteral("Boton(4)"));
    r.mirar(k.kw, QStringLiteral("FrmLocG"));
    for (int fila : {1, 15}) {
        u.celda(QStringLiteral("GridLoc"), fila, 18);
        u.click(QStringLiteral("Boton(5)"));
        r.mirarPanel(k.kw, QStringLiteral("FrameAM"), QStringLiteral("FrmLocG modificar %1").arg(fila), QStringLiteral("Boton(3)"));
    }
    u.click(QStringLiteral("Boton(1)"));
    u.click(QStringLiteral("Boton(5)"));
    r.mirar(k.kw, QStringLiteral("FrmEqui"));
    u.click(QStringLiteral("Boton(1)"));
    u.click(QStringLiteral("Boton(6)"));
    r.mirar(k.kw, QStringLiteral("FrmVario"));
    u.celda(QStringLiteral("GridGV"), 1, 10);
    u.click(QStringLiteral("Boton(5)"));
    r.mirarPanel(k.kw, QStringLiteral("AltaModifica"), QStringLiteral("FrmVario modificar"), QStringLiteral("Boton(3)"));
    u.click(QStringLiteral("Boton(1)"));
    u.click(QStringLiteral("Boton(1)"));
    u.click(QStringLiteral("Boton(4)"));
    r.mirar(k.kw, QStringLiteral("FrmPN11"));
    u.click(QStringLiteral("Boton(1)"));
    // On to the type-A criteria, their three pages and every detail dialog.
    e.msg().responder(clsMensaje::Si);
    u.click(QStringLiteral("Boton(2)"));
    QVERIFY2(k.kw->Pantalla(QStringLiteral("FrmCri")), qPrintable(e.textos().join(u'|')));
    auto dialogo = [&](const QString &boton, const QString &nombre) {
        qxtest::EnDialogo([&](QWidget *d) { r.mirarModal(d, nombre, QStringLiteral("Boton(1)")); });
        u.click(boton);
    };
    r.mirar(k.kw, QStringLiteral("FrmCri 1"));
    for (int i : {1, 2, 4, 5})
        dialogo(QStringLiteral("CmdDat(%1)").arg(i), QStringLiteral("FrmCVA0%1").arg(i));
    u.click(QStringLiteral("Boton(2)"));
    r.mirar(k.kw, QStringLiteral("FrmCri 2"));
    qxtest::EnDialogo([&](QWidget *d) {
        qxtest::Usuario c(d);
        r.mirar(d, QStringLiteral("FrmCETR"));
        c.celda(QStringLiteral("GridCEN"), 1, 10);
        c.click(QStringLiteral("Boton(5)"));
        r.mirar(d, QStringLiteral("FrmCETR modificar"));
        qxtest::EnDialogo([&](QWidget *m) { r.mirarModal(m, QStringLiteral("FrmBuMun"), QStringLiteral("Boton(1)")); });
        c.click(QStringLiteral("Boton(7)"));
        qxtest::EnDialogo([&](QWidget *m) { r.mirarModal(m, QStringLiteral("FrmBuCNAE"), QStringLiteral("Boton(1)")); });
        c.click(QStringLiteral("Boton(8)"));
        c.click(QStringLiteral("Boton(3)"));
        r.mirarModal(d, QStringLiteral("FrmCETR"), QStringLiteral("Boton(1)"), Orden::Desde_El_Foco);
    });
    u.click(QStringLiteral("CmdDat(61)"));
    dialogo(QStringLiteral("CmdDat(62)"), QStringLiteral("FrmCVA06B"));
    for (int i = 71; i <= 74; ++i)
        dialogo(QStringLiteral("CmdDat(%1)").arg(i), QStringLiteral("FrmCVA07 %1").arg(i));
    dialogo(QStringLiteral("CmdDat(75)"), QStringLiteral("FrmCVA07C"));
    dialogo(QStringLiteral("CmdDat(76)"), QStringLiteral("FrmCVA07B"));
    u.click(QStringLiteral("Boton(2)"));
    r.mirar(k.kw, QStringLiteral("FrmCri 3"));
    for (int i = 81; i <= 85; ++i)
        dialogo(QStringLiteral("CmdDat(%1)").arg(i), QStringLiteral("FrmCVA08 %1").arg(i));
    dialogo(QStringLiteral("CmdDat(9)"), QStringLiteral("FrmCVA10"));
    dialogo(QStringLiteral("CmdDat(10)"), QStringLiteral("FrmCVA11"));
    // The contact person of the action and its validation; then back to the list.
    u.click(QStringLiteral("Boton(2)"));
    QVERIFY2(k.kw->Pantalla(QStringLiteral("FrmRAc")), qPrintable(e.textos().join(u'|')));
    r.mirar(k.kw, QStringLiteral("FrmRAc"));
    e.msg().responder(clsMensaje::No);
    u.click(QStringLiteral("Boton(2)"));
    QVERIFY2(k.kw->Pantalla(QStringLiteral("FrmAccion")), qPrintable(e.textos().join(u'|')));

    // Action 2, of type B: its criteria and their detail dialogs.
    abrir(2);
    u.click(QStringLiteral("Boton(2)"));
    u.click(QStringLiteral("Boton(2)"));
    e.msg().responder(clsMensaje::Si);
    u.click(QStringLiteral("Boton(2)"));
    QVERIFY2(k.kw->Pantalla(QStringLiteral("FrmCriB")), qPrintable(e.textos().join(u'|')));
    r.mirar(k.kw, QStringLiteral("FrmCriB"));
    dialogo(QStringLiteral("CmdDat(1)"), QStringLiteral("FrmCVB01"));
    for (int i : {21, 22})
        dialogo(QStringLiteral("CmdDat(%1)").arg(i), QStringLiteral("FrmCVB02 %1").arg(i));
    dialogo(QStringLiteral("CmdDat(3)"), QStringLiteral("FrmCVB03"));
    for (int i = 41; i <= 44; ++i)
        dialogo(QStringLiteral("CmdDat(%1)").arg(i), QStringLiteral("FrmCVB04 %1").arg(i));
    dialogo(QStringLiteral("CmdDat(45)"), QStringLiteral("FrmCVB04C"));
    dialogo(QStringLiteral("CmdDat(46)"), QStringLiteral("FrmCVB04B"));
    u.click(QStringLiteral("Boton(1)"));

    {
        FrmImpr impr(k.kw);
        r.mirarDialogo(&impr, QStringLiteral("FrmImpr"));
    }

    const QStringList faltan = r.sinMirar({QStringLiteral("apps/training")}, {QStringLiteral("FrmBuMun"), QStringLiteral("FrmBuCNAE")});
    QVERIFY2(faltan.isEmpty(), qPrintable(faltan.join(u' ')));
    QVERIFY2(r.fallos().isEmpty(), qPrintable(r.informe()));
}

QX_TEST(TstPresentacion)
#include "tst_presentacion.moc"
