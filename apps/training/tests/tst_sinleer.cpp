// Every screen of the program that shows a list, opened while another program holds the training
// database and the wait answered Cancelar: it says so over the list, offers nothing that writes
// from it, shows no total and stores nothing; once the file is free a click on the list reads it.
// The budget takes no cost from an editor whose rows could not be read.
#include "apps/training/criteria/FrmCETR.h"
#include "apps/training/tests/Accion.h"
#include "libs/training/ClsKWVA.h"
#include "platform/base/Textos.h"
#include "platform/testsupport/Bloqueo.h"
#include "platform/testsupport/IdaVuelta.h"
#include "platform/ui/GridEX.h"
#include "platform/ui/clsMensaje.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>
#include "platform/testsupport/TestMain.h"

using namespace kwtest;

namespace {

// Action 1 of type 8 with a row in each of its lists, its cost lines as its rows give them.
const QString kFilas = QStringLiteral(
    "INSERT INTO DBQXKWAC (QXACNIF, QXACDISCRIMI, QXACNRO, QXACTIPOAC, QXACDENOM, QXACDESCRIP, QXACVAL, QXACCPP,"
    " QXACCPE, QXACCLOC, QXACCEQU, QXACCVAR, QXACCOSTE)"
    " VALUES (' 12345674', 'ZZ', 1, 8, 'SOLDADURA', 'CURSO', '1', 3000, 100, 200, 300, 500, 4100);"
    "INSERT INTO DBQXKWPE (QXPENIF, QXPEDISCRIMI, QXPENRO, QXPENPERS, QXPEDNI, QXPELETRA, QXPENOMB, QXPECOSHOR,"
    " QXPETIPE) VALUES (' 12345674', 'ZZ', 1, 1, '12345678', 'Z', 'ANE', 3000, 'P'),"
    " (' 12345674', 'ZZ', 1, 2, '87654321', 'X', 'PEIO', 100, 'E');"
    "INSERT INTO DBQXKWLO (QXLONIF, QXLODISCRIMI, QXLONRO, QXLOLOC, QXLOTIPLOC, QXLODIRLOC, QXLOAMIMP)"
    " VALUES (' 12345674', 'ZZ', 1, 1, 'A', 'KALE NAGUSIA 1', 200);"
    "INSERT INTO DBQXKWEQ (QXEQNIF, QXEQDISCRIMI, QXEQNRO, QXEQNEQUI, QXEQTIPEQ, QXEQEDESC, QXEQEFECADQU,"
    " QXEQEVALAMOR, QXEQEAMORACU, QXEQIMPIMP) VALUES (' 12345674', 'ZZ', 1, 1, 'P', 'TORNO', '2004-01-01', 1000,"
    " 100, 120), (' 12345674', 'ZZ', 1, 2, 'O', 'GRUA', NULL, NULL, NULL, 180);"
    "INSERT INTO DBQXKWGV (QXGVNIF, QXGVDISCRIMI, QXGVNRO, QXGVNGV, QXGVCONCEPTO, QXGVIMPORTE)"
    " VALUES (' 12345674', 'ZZ', 1, 1, 'SEGUROS', 500);"
    "INSERT INTO DBQXKWCT (QXCTNIF, QXCTDISCRIMI, QXCTNRO, QXCTNREN, QXCTRAZSOC)"
    " VALUES (' 12345674', 'ZZ', 1, 1, 'TALLER');");

const QStringList kTablas{QStringLiteral("DBQXKWAC"), QStringLiteral("DBQXKWPE"), QStringLiteral("DBQXKWLO"),
                          QStringLiteral("DBQXKWEQ"), QStringLiteral("DBQXKWGV"), QStringLiteral("DBQXKWCT"),
                          QStringLiteral("DBQXKWVA"), QStringLiteral("DBQXKWAX")};

const char *const kCostes = "SELECT QXACCPP || '|' || QXACCPE || '|' || QXACCLOC || '|' || QXACCEQU || '|'"
                            " || QXACCVAR || '|' || QXACCOSTE FROM DBQXKWAC WHERE QXACNRO = 1";

// How the user reaches a screen.
enum Camino {
    Barra,     // the toolbar button
    Desglose,  // the budget's button of the line, from page 3/3
    Criterios, // the detail button of the work centres on the criteria's second page
};

// The action as the list opens it, on page 3/3; `criterios` stores its criteria with the work
// centres ticked.
struct Plan : Accion {
    Plan() : Accion(8, kFilas)
    {
        ModVarCon &s = k.estado();
        s.gtAccion = ClsKW().Recupera_Accion(s.baseKW(), s.nif(), s.discrimi(), 1);
        s.giNroAccion = 1;
        s.gbAccionNueva = false;
        s.gbRespuestasPendientes = false;
        s.gbDesdeAcciones = true;
        ModNav::Graba_Configuracion(s, s.respuestas, 1);
    }
    // The budget screen, reached from page 3/3.
    bool Presupuesto()
    {
        if (!Abrir(QStringLiteral("FrmPN6"), QStringLiteral("FrmPN5")))
            return false;
        k.u.click(QStringLiteral("Boton(3)"));
        Pasar();
        return k.kw->Pantalla(QStringLiteral("FrmPN7"));
    }
    // The criteria's second page with the work centres ticked.
    bool Pagina_Centros()
    {
        ModVarCon &s = k.estado();
        T_clsValA v = ClsKWVA().Inicializa_Valoracion(s.nif(), s.discrimi(), 1);
        v.QXVA06IDE = true;
        if (!ClsKWVA().Graba_Valoracion(s.baseKW(), Modo_Grabar::Modificar, v))
            return false;
        for (const char *nombre : {"FrmRAc", "FrmAccion"})
            k.kw->Registrar_Pantalla(QString::fromLatin1(nombre), [](ModVarCon &, MDISoKaw &) { return new QWidget; });
        if (!Abrir(QStringLiteral("FrmCri"), QStringLiteral("FrmPN6")))
            return false;
        k.u.click(QStringLiteral("Boton(2)"));
        Pasar();
        return w(QStringLiteral("CmdDat(61)"))->isEnabled();
    }
    QString costes() { return e.valor("BASKW", kCostes); }
};

// What a screen that could not read its lists shows; a click on one while the file is still held
// asks again, in a dialog the refused action opened too; then, the file free and a list clicked
// (each list of the screen in turn), what it shows once read.
void Sin_Leer_Y_Leer(qxtest::Escenario &e, const qxtest::Usuario &u, qxtest::Bloqueo &bloqueo,
                     const QStringList &listas, const QStringList &botones, const QStringList &totales,
                     const QList<int> &filas, bool enLinea)
{
    const QString aviso = Textos::Texto_Comun(200, QStringLiteral("C")) + u'\n'
        + Textos::Texto_Comun(201, QStringLiteral("C"));
    for (const QString &l : listas) {
        auto *g = u.w<GridEX>(l);
        QVERIFY2(g, qPrintable(l));
        QCOMPARE(g->avisoSinLeer(), aviso);
        QVERIFY2(!g->permitirAnadir(), qPrintable(l));
    }
    for (const QString &b : botones)
        QVERIFY2(!u.w(b)->isEnabled(), qPrintable(b));
    for (const QString &t : totales)
        QCOMPARE(u.texto(t), QString());

    const int antes = e.msg().cuenta();
    e.msg().responder(clsMensaje::Cancelar);
    u.click(listas.first());
    QCOMPARE(e.msg().cuenta(), antes + 1);
    QCOMPARE(e.msg().ultimo().titulo, Textos::Texto_Comun(6, QStringLiteral("C")));
    QCOMPARE(u.w<GridEX>(listas.first())->avisoSinLeer(), aviso);
    for (const QString &b : botones)
        QVERIFY2(!u.w(b)->isEnabled(), qPrintable(b));

    bloqueo.soltar();
    for (int i = 0; i < listas.size(); ++i) {
        auto *g = u.w<GridEX>(listas[i]);
        u.click(listas[i]);
        QCOMPARE(g->avisoSinLeer(), QString());
        QCOMPARE(g->filas(), filas[i]);
        QCOMPARE(g->permitirAnadir(), enLinea);
    }
    for (const QString &b : botones)
        QVERIFY2(u.w(b)->isEnabled(), qPrintable(b));
    for (const QString &t : totales)
        QVERIFY2(!u.texto(t).isEmpty(), qPrintable(t));
}

} // namespace

class TstSinLeer : public QObject {
    Q_OBJECT
private slots:
    void listas_data();
    void listas();
    void costes_data();
    void costes();
};

void TstSinLeer::listas_data()
{
    QTest::addColumn<int>("camino");
    QTest::addColumn<QString>("boton"); // toolbar key, or the budget's button
    QTest::addColumn<QString>("pantalla");
    QTest::addColumn<QStringList>("listas");
    QTest::addColumn<QList<int>>("filas"); // rows of each list once read
    QTest::addColumn<QStringList>("botones");
    QTest::addColumn<QStringList>("totales");
    QTest::addColumn<bool>("enLinea"); // rows added and changed in the list itself
    const QStringList lista{QStringLiteral("Boton(4)"), QStringLiteral("Boton(5)"), QStringLiteral("Boton(6)")};
    QTest::newRow("action list") << int(Barra) << "ACCIO" << "FrmAccion" << QStringList{"GridAcc"} << QList<int>{1}
                                 << QStringList{"Boton(0)", "Boton(1)", "Boton(2)", "Boton(4)"}
                                 << QStringList{"Dato1(0)", "Dato1(3)", "Dato1(4)"} << false;
    QTest::newRow("own staff") << int(Desglose) << "Boton(2)" << "FrmPERSO" << QStringList{"GridPER"}
                               << QList<int>{1} << lista << QStringList{"Dato(0)"} << false;
    QTest::newRow("external staff") << int(Desglose) << "Boton(3)" << "FrmPERSO" << QStringList{"GridPER"}
                                    << QList<int>{1} << lista << QStringList{"Dato(0)"} << false;
    QTest::newRow("premises") << int(Desglose) << "Boton(4)" << "FrmLocG" << QStringList{"GridLoc"} << QList<int>{1}
                              << lista << QStringList{"Dato(0)"} << false;
    QTest::newRow("equipment") << int(Desglose) << "Boton(5)" << "FrmEqui" << QStringList{"GridPROP", "GridOTR"}
                               << QList<int>{1, 1} << QStringList{}
                               << QStringList{"Dato1(0)", "Dato1(1)", "Dato1(2)", "Dato1(3)"} << true;
    QTest::newRow("miscellaneous") << int(Desglose) << "Boton(6)" << "FrmVario" << QStringList{"GridGV"}
                                   << QList<int>{1} << lista << QStringList{"Dato(2)"} << false;
    QTest::newRow("work centres") << int(Criterios) << "CmdDat(61)" << "FrmCETR" << QStringList{"GridCEN"}
                                  << QList<int>{1} << lista << QStringList{} << false;
}

void TstSinLeer::listas()
{
    QFETCH(int, camino);
    QFETCH(QString, boton);
    QFETCH(QString, pantalla);
    QFETCH(QStringList, listas);
    QFETCH(QList<int>, filas);
    QFETCH(QStringList, botones);
    QFETCH(QStringList, totales);
    QFETCH(bool, enLinea);
    Plan p;
    if (camino == Barra)
        p.k.kw->Estado_Barra(true);
    else if (camino == Desglose)
        QVERIFY(p.Presupuesto());
    else
        QVERIFY(p.Pagina_Centros());
    const QStringList antes = qxtest::Foto(p.e, QStringLiteral("BASKW"), kTablas);
    p.e.msg().limpiar();
    qxtest::Bloqueo bloqueo(p.k.estado().baseKW());
    QVERIFY(bloqueo.ok);
    p.e.msg().responder(clsMensaje::Cancelar);
    const auto comprobar = [&](const qxtest::Usuario &u) {
        QCOMPARE(p.e.msg().cuenta(), 1);
        QCOMPARE(p.e.msg().ultimo().titulo, Textos::Texto_Comun(6, QStringLiteral("C")));
        Sin_Leer_Y_Leer(p.e, u, bloqueo, listas, botones, totales, filas, enLinea);
        QCOMPARE(p.e.msg().cuenta(), 2);
        QCOMPARE(p.e.errores().count(), 0);
    };
    if (camino == Criterios) {
        bool visto = false;
        qxtest::EnDialogo([&](QWidget *d) {
            visto = d->objectName() == pantalla;
            comprobar(qxtest::Usuario(d));
            qxtest::Usuario(d).click(QStringLiteral("Boton(1)"));
        });
        p.k.u.click(boton);
        QVERIFY(visto);
    } else {
        if (camino == Barra)
            p.k.u.click(p.k.kw->accion(boton));
        else
            p.k.u.click(boton);
        Accion::Pasar();
        QVERIFY2(p.k.kw->Pantalla(pantalla), qPrintable(p.e.textos().join(u'|')));
        comprobar(p.k.u);
    }
    QCOMPARE(qxtest::Foto(p.e, QStringLiteral("BASKW"), kTablas), antes);
}

void TstSinLeer::costes_data()
{
    QTest::addColumn<QString>("boton");
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QString>("linea"); // the budget's box of the editor's line
    QTest::newRow("own staff") << "Boton(2)" << "FrmPERSO" << "Dato(0)";
    QTest::newRow("external staff") << "Boton(3)" << "FrmPERSO" << "Dato(1)";
    QTest::newRow("premises") << "Boton(4)" << "FrmLocG" << "Dato(5)";
    QTest::newRow("equipment") << "Boton(5)" << "FrmEqui" << "Dato(6)";
    QTest::newRow("miscellaneous") << "Boton(6)" << "FrmVario" << "Dato(8)";
}

// A cost editor opened from the budget that could not read its rows hands nothing back: the line
// and the total stay empty, the budget stores nothing and sends the user to the line's editor;
// read there once the file is free, the line comes back and the budget stores the same costs.
void TstSinLeer::costes()
{
    QFETCH(QString, boton);
    QFETCH(QString, editor);
    QFETCH(QString, linea);
    Plan p;
    QVERIFY(p.Presupuesto());
    const QString costes = QStringLiteral("3000.0|100.0|200.0|300.0|500.0|4100.0");
    QCOMPARE(p.costes(), costes);
    const QString mostrada = p.texto(linea);
    {
        qxtest::Bloqueo bloqueo(p.k.estado().baseKW());
        QVERIFY(bloqueo.ok);
        p.e.msg().limpiar();
        p.e.msg().responder(clsMensaje::Cancelar);
        p.k.u.click(boton);
        Accion::Pasar();
        QVERIFY(p.k.kw->Pantalla(editor));
        QCOMPARE(p.e.msg().cuenta(), 1);
        p.k.u.click(QStringLiteral("Boton(1)"));
        Accion::Pasar();
        QVERIFY(p.k.kw->Pantalla(QStringLiteral("FrmPN7")));
        QCOMPARE(p.texto(linea), QString());
        QCOMPARE(p.texto(QStringLiteral("Dato(9)")), QString());
    }
    p.e.msg().limpiar();
    p.k.u.click(QStringLiteral("Boton(1)"));
    Accion::Pasar();
    QVERIFY(p.k.kw->Pantalla(QStringLiteral("FrmPN7")));
    QCOMPARE(p.e.msg().cuenta(), 0);
    QCOMPARE(p.costes(), costes);
    QCOMPARE(QApplication::focusWidget()->objectName(), boton);

    p.k.u.click(boton);
    Accion::Pasar();
    QVERIFY(p.k.kw->Pantalla(editor));
    p.k.u.click(QStringLiteral("Boton(1)"));
    Accion::Pasar();
    QCOMPARE(p.texto(linea), mostrada);
    QCOMPARE(p.texto(QStringLiteral("Dato(9)")), QStringLiteral("4.100,00"));
    p.k.u.click(QStringLiteral("Boton(1)"));
    Accion::Pasar();
    QVERIFY2(p.k.kw->Pantalla(QStringLiteral("FrmPN6")), qPrintable(p.e.textos().join(u'|')));
    QCOMPARE(p.costes(), costes);
}

QX_TEST(TstSinLeer)
#include "tst_sinleer.moc"
