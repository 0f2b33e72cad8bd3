// Every screen of the program that shows a list, opened while another program holds the training
// database and the wait answered Cancelar: it says so over the list, offers nothing that writes
// from it, shows no total and stores nothing; once the file is free a click on the list reads it.
// The budget takes no cost from an editor whose rows could not be read. A screen that shows one
// stored record is not shown unread, as if the record were empty: the user stays where they were;
// page 3/3, which the user is never held from, judges nothing on the wizard answers it could not
// read, and reads them again as its checks run.
#include "apps/training/criteria/FrmCETR.h"
#include "apps/training/tests/AccionConFilas.h"
#include "libs/common/Textos.h"
#include "libs/training/ClsKWVA.h"
#include "platform/base/Textos.h"
#include "platform/testsupport/Bloqueo.h"
#include "platform/testsupport/IdaVuelta.h"
#include "platform/ui/GridEX.h"
#include "platform/ui/clsMensaje.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QtTest>
#include <memory>
#include <optional>
#include "platform/testsupport/TestMain.h"

using namespace kwtest;

namespace {

// How the user reaches a screen.
enum Camino {
    Barra,     // the toolbar button
    Desglose,  // the budget's button of the line, from page 3/3
    Criterios, // the detail button of the work centres on the criteria's second page
};

// The action with a row in each list.
using Centros = Plan;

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

// Opens the line's editor from the budget while another program holds the file, the wait answered
// Cancelar (the one message): the editor shows, its list unread. The file is free again on return.
void Editor_Sin_Leer(Plan &p, const QString &boton, const QString &editor)
{
    qxtest::Bloqueo bloqueo(p.k.estado().baseKW());
    QVERIFY(bloqueo.ok);
    p.e.msg().limpiar();
    p.e.msg().responder(clsMensaje::Cancelar);
    p.k.u.click(boton);
    Accion::Pasar();
    QVERIFY(p.k.kw->Pantalla(editor));
    QCOMPARE(p.e.msg().cuenta(), 1);
}

// The same, then back with the editor's Aceptar: the line and the total stay empty.
void Linea_Sin_Leer(Plan &p, const QString &boton, const QString &editor, const QString &linea)
{
    Editor_Sin_Leer(p, boton, editor);
    p.k.u.click(QStringLiteral("Boton(1)"));
    Accion::Pasar();
    QVERIFY(p.k.kw->Pantalla(QStringLiteral("FrmPN7")));
    QCOMPARE(p.e.msg().cuenta(), 1);
    QCOMPARE(p.texto(linea), QString());
    QCOMPARE(p.texto(QStringLiteral("Dato(9)")), QString());
}

} // namespace

class TstSinLeer : public QObject {
    Q_OBJECT
private slots:
    void listas_data();
    void listas();
    void costes_data();
    void costes();
    void volver_data();
    void volver();
    void equipoSinGrabar();
    void editorSinGrabar_data();
    void editorSinGrabar();
    void pantallaBajoLaPregunta_data();
    void pantallaBajoLaPregunta();
    void presupuestoSinGrabar();
    void registros_data();
    void registros();
    void paginaTresSinRespuestas_data();
    void paginaTresSinRespuestas();
    void financiacionSinRespuestas();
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
    Centros p;
    if (camino == Barra)
        p.k.kw->Estado_Barra(true);
    else if (camino == Desglose)
        QVERIFY(p.Presupuesto());
    else
        QVERIFY(p.Pagina_Centros());
    const QStringList antes = qxtest::Foto(p.e, QStringLiteral("BASKW"), kTablasAccion);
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
    QCOMPARE(qxtest::Foto(p.e, QStringLiteral("BASKW"), kTablasAccion), antes);
}

void TstSinLeer::costes_data()
{
    QTest::addColumn<QString>("boton");
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QString>("linea"); // the budget's box of the editor's line
    QTest::addColumn<QString>("nombre"); // the line as the budget's notice names it
    QTest::newRow("own staff") << "Boton(2)" << "FrmPERSO" << "Dato(0)" << "Coste profesorado: Propio";
    QTest::newRow("external staff") << "Boton(3)" << "FrmPERSO" << "Dato(1)" << "Coste profesorado: Externo";
    QTest::newRow("premises") << "Boton(4)" << "FrmLocG" << "Dato(5)" << "Locales";
    QTest::newRow("equipment") << "Boton(5)" << "FrmEqui" << "Dato(6)" << "Equipos";
    QTest::newRow("miscellaneous") << "Boton(6)" << "FrmVario" << "Dato(8)" << "Varios a especificar";
}

// A cost editor opened from the budget that could not read its rows hands nothing back: the line
// and the total stay empty, the budget stores nothing: its Aceptar says why, naming the line, and
// offers the way back; declined, the focus goes to the line's editor button. Read there once the
// file is free, the line comes back and the budget stores the same costs.
void TstSinLeer::costes()
{
    QFETCH(QString, boton);
    QFETCH(QString, editor);
    QFETCH(QString, linea);
    QFETCH(QString, nombre);
    Plan p;
    QVERIFY(p.Presupuesto());
    const QString costes = QStringLiteral("3000.0|100.0|200.0|300.0|500.0|4100.0");
    QCOMPARE(p.costes(), costes);
    const QString mostrada = p.texto(linea);
    Linea_Sin_Leer(p, boton, editor, linea);
    p.e.msg().limpiar();
    p.e.msg().responder(clsMensaje::No);
    p.k.u.click(QStringLiteral("Boton(1)"));
    Accion::Pasar();
    QVERIFY(p.k.kw->Pantalla(QStringLiteral("FrmPN7")));
    QCOMPARE(p.e.msg().cuenta(), 1);
    QCOMPARE(p.e.msg().ultimo().titulo, ModUtil::Carga_Texto(6001));
    QCOMPARE(p.e.msg().ultimo().texto, ModUtil::Carga_Texto(5095).arg(nombre));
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

void TstSinLeer::volver_data()
{
    QTest::addColumn<QString>("letra");
    QTest::addColumn<QString>("boton");
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QString>("linea");
    QTest::addColumn<QString>("aviso"); // the notice as the user reads it
    QTest::newRow("own staff") << "C" << "Boton(2)" << "FrmPERSO" << "Dato(0)"
                               << "No se han podido leer los costes de la línea «Coste profesorado: Propio», y sin"
                                  " ellos no se puede grabar el desglose. ¿Desea volver a la página 3 / 3 sin grabar"
                                  " nada? Si no, pulse el botón de la línea para leerlos de nuevo.";
    QTest::newRow("own staff, Basque") << "E" << "Boton(2)" << "FrmPERSO" << "Dato(0)"
                                       << "Ezin izan dira «Irakasleen kostua: Berekoak» lerroko kostuak irakurri, eta"
                                          " haiek gabe ezin da xehapena gorde. 3 / 3 orrira itzuli nahi duzu ezer gorde"
                                          " gabe? Bestela, sakatu lerroaren botoia berriro irakurtzeko.";
    QTest::newRow("premises, Basque") << "E" << "Boton(4)" << "FrmLocG" << "Dato(5)"
                                      << "Ezin izan dira «Lokalak» lerroko kostuak irakurri, eta haiek gabe ezin da"
                                         " xehapena gorde. 3 / 3 orrira itzuli nahi duzu ezer gorde gabe? Bestela,"
                                         " sakatu lerroaren botoia berriro irakurtzeko.";
    QTest::newRow("miscellaneous") << "C" << "Boton(6)" << "FrmVario" << "Dato(8)"
                                   << "No se han podido leer los costes de la línea «Varios a especificar», y sin"
                                      " ellos no se puede grabar el desglose. ¿Desea volver a la página 3 / 3 sin"
                                      " grabar nada? Si no, pulse el botón de la línea para leerlos de nuevo.";
}

// The budget with a line unread, the file free again or not: its Aceptar tells why in the user's
// language and its way back, taken, shows page 3/3 with nothing stored, the amounts typed kept in
// the action (page 3/3's cost counts them); stored from there, they are stored with the lines as
// the rows give them.
void TstSinLeer::volver()
{
    QFETCH(QString, letra);
    QFETCH(QString, boton);
    QFETCH(QString, editor);
    QFETCH(QString, linea);
    QFETCH(QString, aviso);
    Plan p(letra);
    QVERIFY(p.Presupuesto());
    p.k.u.escribir(QStringLiteral("Dato(2)"), QStringLiteral("100"));
    Linea_Sin_Leer(p, boton, editor, linea);
    const QStringList antes = qxtest::Foto(p.e, QStringLiteral("BASKW"), kTablasAccion);
    p.e.msg().limpiar();
    p.e.msg().responder(clsMensaje::Si);
    p.k.u.click(QStringLiteral("Boton(1)"));
    Accion::Pasar();
    QCOMPARE(p.e.msg().cuenta(), 1);
    QCOMPARE(p.e.msg().ultimo().texto, aviso);
    QCOMPARE(p.e.msg().ultimo().titulo,
             letra == u"C" ? QStringLiteral("Datos incompletos.") : QStringLiteral("Datuak ez daude osorik."));
    QVERIFY2(p.k.kw->Pantalla(QStringLiteral("FrmPN6")), qPrintable(p.e.textos().join(u'|')));
    QVERIFY(!p.k.kw->Pantalla(QStringLiteral("FrmPN7")));
    QCOMPARE(qxtest::Foto(p.e, QStringLiteral("BASKW"), kTablasAccion), antes);
    QCOMPARE(p.texto(QStringLiteral("Dato(3)")), QStringLiteral("4.200,00"));
    QCOMPARE(p.e.errores().count(), 0);

    p.k.kw->Registrar_Pantalla(QStringLiteral("FrmAccion"), [](ModVarCon &, MDISoKaw &) { return new QWidget; });
    p.k.u.click(QStringLiteral("Boton(5)"));
    Accion::Pasar();
    QVERIFY(p.k.kw->Pantalla(QStringLiteral("FrmAccion")));
    QCOMPARE(p.costes(), QStringLiteral("3000.0|100.0|200.0|300.0|500.0|4200.0"));
    QCOMPARE(p.e.valor("BASKW", "SELECT QXACCGES FROM DBQXKWAC"), QStringLiteral("100"));
}

// The equipment editor left with a changed row while another program holds the file, the wait
// answered Cancelar: its Aceptar cannot store the row and offers the way back to the budget without
// it; declined, the editor stays with the row as typed; taken, the budget shows the line unknown
// and nothing is stored.
void TstSinLeer::equipoSinGrabar()
{
    Plan p;
    QVERIFY(p.Presupuesto());
    p.k.u.click(QStringLiteral("Boton(5)"));
    Accion::Pasar();
    QVERIFY(p.k.kw->Pantalla(QStringLiteral("FrmEqui")));
    p.k.u.editarCelda(QStringLiteral("GridOTR"), 1, 1, QStringLiteral("GRUA GRANDE"));
    const QStringList antes = qxtest::Foto(p.e, QStringLiteral("BASKW"), kTablasAccion);
    {
        qxtest::Bloqueo bloqueo(p.k.estado().baseKW());
        QVERIFY(bloqueo.ok);
        const auto aceptar = [&](int respuesta) {
            p.e.msg().limpiar();
            p.e.msg().responder({clsMensaje::Cancelar, respuesta});
            p.k.u.click(QStringLiteral("Boton(1)"));
            Accion::Pasar();
            QCOMPARE(p.e.msg().cuenta(), 2);
            QCOMPARE(p.e.msg().mostrados().first().titulo, Textos::Texto_Comun(6, QStringLiteral("C")));
            QCOMPARE(p.e.msg().ultimo().titulo, ModUtil::Carga_Texto(6002));
            QCOMPARE(p.e.msg().ultimo().texto, ModUtil::Carga_Texto(5096));
        };
        aceptar(clsMensaje::No);
        QVERIFY(p.k.kw->Pantalla(QStringLiteral("FrmEqui")));
        QCOMPARE(p.w<GridEX>(QStringLiteral("GridOTR"))->valor(1).toString(), QStringLiteral("GRUA GRANDE"));
        aceptar(clsMensaje::Si);
        QVERIFY(!p.k.kw->Pantalla(QStringLiteral("FrmEqui")));
        QVERIFY(p.k.kw->Pantalla(QStringLiteral("FrmPN7")));
        QCOMPARE(p.texto(QStringLiteral("Dato(6)")), QString());
        QCOMPARE(p.texto(QStringLiteral("Dato(9)")), QString());
    }
    QCOMPARE(qxtest::Foto(p.e, QStringLiteral("BASKW"), kTablasAccion), antes);
    QCOMPARE(p.e.errores().count(), 0);
}

void TstSinLeer::editorSinGrabar_data()
{
    QTest::addColumn<QString>("letra");
    QTest::addColumn<QString>("boton");  // the budget's button of the editor
    QTest::addColumn<QString>("linea");  // the budget's box of its line
    QTest::addColumn<int>("texto");      // the line's caption, as the budget's notice names it
    QTest::addColumn<bool>("alPreguntar"); // the file let go of as the wait's question shows
    QTest::newRow("equipment") << "C" << "Boton(5)" << "Dato(6)" << 410 << false;
    QTest::newRow("equipment, Basque") << "E" << "Boton(5)" << "Dato(6)" << 410 << false;
    QTest::newRow("equipment, let go of as asked") << "C" << "Boton(5)" << "Dato(6)" << 410 << true;
    QTest::newRow("premises") << "C" << "Boton(4)" << "Dato(5)" << 409 << false;
}

// A cost editor read as the file was free, left with its Aceptar while another program holds the
// file, the wait answered Cancelar (Utzi), also once the file was let go of as it was asked: that
// question is all that is told, nothing is stored, and the budget shows the line unknown beside no
// total, its frame explaining the box it stands on; its Aceptar then says why, naming the line.
void TstSinLeer::editorSinGrabar()
{
    QFETCH(QString, letra);
    QFETCH(QString, boton);
    QFETCH(QString, linea);
    QFETCH(int, texto);
    QFETCH(bool, alPreguntar);
    Plan p(letra);
    QVERIFY(p.Presupuesto());
    p.k.u.click(boton);
    Accion::Pasar();
    QVERIFY(!p.k.kw->Pantalla(QStringLiteral("FrmPN7")));
    const QStringList antes = qxtest::Foto(p.e, QStringLiteral("BASKW"), kTablasAccion);
    {
        std::optional<qxtest::Bloqueo> bloqueo(std::in_place, p.k.estado().baseKW());
        QVERIFY(bloqueo->ok);
        if (alPreguntar)
            MensajesPrueba::alMostrarse([&](const MensajesPrueba::Mostrado &) { bloqueo.reset(); });
        p.e.msg().limpiar();
        p.e.msg().responder(clsMensaje::Cancelar);
        p.k.u.click(QStringLiteral("Boton(1)"));
        Accion::Pasar();
        MensajesPrueba::alMostrarse({});
        QCOMPARE(p.e.msg().cuenta(), 1);
        QCOMPARE(p.e.msg().ultimo().titulo, Textos::Texto_Comun(6, letra));
    }
    QVERIFY(p.k.kw->Pantalla(QStringLiteral("FrmPN7")));
    QCOMPARE(p.texto(linea), QString());
    QCOMPARE(p.texto(QStringLiteral("Dato(9)")), QString());
    QVERIFY(p.w(QStringLiteral("INFORMA"))->isVisible());
    QCOMPARE(p.w<QLabel>(QStringLiteral("Mensaje"))->text(), ModUtil::Carga_Texto(515));
    QCOMPARE(qxtest::Foto(p.e, QStringLiteral("BASKW"), kTablasAccion), antes);
    p.e.msg().limpiar();
    p.e.msg().responder(clsMensaje::No);
    p.k.u.click(QStringLiteral("Boton(1)"));
    Accion::Pasar();
    QString nombre = ModUtil::Carga_Texto(texto);
    while (nombre.endsWith(u':'))
        nombre.chop(1);
    QCOMPARE(p.e.textos(), QStringList{ModUtil::Carga_Texto(5095).arg(nombre)});
    QCOMPARE(qxtest::Foto(p.e, QStringLiteral("BASKW"), kTablasAccion), antes);
    QCOMPARE(p.e.errores().count(), 0);
}

void TstSinLeer::pantallaBajoLaPregunta_data()
{
    QTest::addColumn<QString>("boton");  // the budget's button of the editor
    QTest::addColumn<QString>("editor");
    QTest::newRow("own staff") << "Boton(2)" << "FrmPERSO";
    QTest::newRow("premises") << "Boton(4)" << "FrmLocG";
    QTest::newRow("equipment") << "Boton(5)" << "FrmEqui";
    QTest::newRow("miscellaneous") << "Boton(6)" << "FrmVario";
}

// A cost editor opened from the budget while another program holds the file: while the wait's
// question waits for its answer, the budget the user was on is still shown behind it, never an
// empty window; answered Cancelar, the editor shows (its list unread) in its place.
void TstSinLeer::pantallaBajoLaPregunta()
{
    QFETCH(QString, boton);
    QFETCH(QString, editor);
    Plan p;
    QVERIFY(p.Presupuesto());
    QPointer<QWidget> presupuesto = p.k.kw->Pantalla(QStringLiteral("FrmPN7"));
    QVERIFY(presupuesto);
    QStringList detras;
    MensajesPrueba::alMostrarse([&](const MensajesPrueba::Mostrado &) {
        for (QMdiSubWindow *sub : p.k.kw->area()->subWindowList())
            if (sub->isVisible() && sub->widget())
                detras << sub->widget()->objectName();
    });
    Editor_Sin_Leer(p, boton, editor);
    MensajesPrueba::alMostrarse({});
    QCOMPARE(detras, QStringList{QStringLiteral("FrmPN7")});
    QVERIFY(!presupuesto || !presupuesto->isVisible());
    QCOMPARE(p.e.errores().count(), 0);
}

// The budget's Aceptar while another program holds the file, the wait answered Cancelar: the store
// fails, told by that question alone, and the budget goes back to page 3/3 all the same, nothing
// stored, the amount typed kept in the action (page 3/3's cost counts it).
void TstSinLeer::presupuestoSinGrabar()
{
    Plan p;
    QVERIFY(p.Presupuesto());
    p.k.u.escribir(QStringLiteral("Dato(2)"), QStringLiteral("100"));
    p.k.u.enfocar(QStringLiteral("Dato(4)"));
    const QStringList antes = qxtest::Foto(p.e, QStringLiteral("BASKW"), kTablasAccion);
    Con_Base_Bloqueada(p.e, p.k.estado().baseKW(), [&] {
        p.k.u.click(QStringLiteral("Boton(1)"));
        Accion::Pasar();
    });
    QVERIFY(!p.k.kw->Pantalla(QStringLiteral("FrmPN7")));
    QVERIFY(p.k.kw->Pantalla(QStringLiteral("FrmPN6")));
    QCOMPARE(qxtest::Foto(p.e, QStringLiteral("BASKW"), kTablasAccion), antes);
    QCOMPARE(p.texto(QStringLiteral("Dato(3)")), QStringLiteral("4.200,00"));
    QCOMPARE(p.e.errores().count(), 0);
}

void TstSinLeer::registros_data()
{
    QTest::addColumn<QString>("pantalla");
    QTest::addColumn<QString>("barra");  // its toolbar key; none: shown as the criteria leave for it
    QTest::addColumn<QString>("guardado"); // what the stored record holds, filled in before
    QTest::addColumn<QString>("opcion");   // the box, or option, that shows it
    QTest::addColumn<QString>("valor");
    QTest::newRow("training manager") << "FrmAut" << "AUTOR" << QString() << "Dato(0)" << "ANE GOIRI";
    QTest::newRow("questionnaire") << "FrmRLC" << "CALID"
                                   << "UPDATE DBQXKWRC SET QXRCPRL = 1, QXRCDO = 1, QXRCAF = 1, QXRCAE = 1,"
                                      " QXRCCE = 1, QXRCNICA = 3"
                                   << "GRL1(0)" << "";
    QTest::newRow("contact person") << "FrmRAc" << QString()
                                    << "INSERT INTO DBQXKWRA (QXRANIF, QXRADISCRIMI, QXRANRO, QXRANOMAPE, QXRADNI,"
                                       " QXRALETRA) VALUES (' 12345674', 'ZZ', 1, 'MIREN LASA', '012345678', 'Z')"
                                    << "Dato(0)" << "MIREN LASA";
}

// A screen of one stored record (the training manager, the questionnaire, the action's contact
// person) opened while another program holds the training database, the wait answered Cancelar:
// it is not shown with empty boxes over the record; the user stays where they were, with the
// toolbar, and nothing is written. With the file free it shows the record stored.
void TstSinLeer::registros()
{
    QFETCH(QString, pantalla);
    QFETCH(QString, barra);
    QFETCH(QString, guardado);
    QFETCH(QString, opcion);
    QFETCH(QString, valor);
    Plan p;
    if (!guardado.isEmpty())
        QVERIFY(p.e.sql("BASKW", guardado));
    for (const char *nombre : {"FrmCri", "FrmCriB"})
        p.k.kw->Registrar_Pantalla(QString::fromLatin1(nombre), [](ModVarCon &, MDISoKaw &) { return new QWidget; });
    if (!barra.isEmpty())
        p.k.kw->Estado_Barra(true);
    const auto abrir = [&] {
        if (barra.isEmpty()) {
            p.Abrir(pantalla, QStringLiteral("FrmCri"));
        } else {
            p.k.u.click(p.k.kw->accion(barra));
            Accion::Pasar();
        }
    };
    const QStringList antes = qxtest::Foto(p.e, QStringLiteral("BASKW"), kTablasAccion);
    Con_Base_Bloqueada(p.e, p.k.estado().baseKW(), abrir);
    QVERIFY2(!p.k.kw->Pantalla(pantalla), qPrintable(pantalla));
    if (!barra.isEmpty())
        QVERIFY(p.k.barraActiva(barra));
    QCOMPARE(qxtest::Foto(p.e, QStringLiteral("BASKW"), kTablasAccion), antes);
    QCOMPARE(p.e.errores().count(), 0);

    abrir();
    QVERIFY(p.k.kw->Pantalla(pantalla));
    if (valor.isEmpty())
        QVERIFY(p.marcado(opcion));
    else
        QCOMPARE(p.texto(opcion), valor);
}

void TstSinLeer::paginaTresSinRespuestas_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<int>("aviso"); // told by page 3/3's Siguiente once the file is free; 0: not asked
    // The answers of a course for employed participants only: the unemployed group is closed and
    // the employed one offered (type 1); with them the enrolment fee is compulsory (type 19), and
    // the action has no income.
    QTest::newRow("all employed") << 1 << 0;
    QTest::newRow("compulsory fee") << 19 << 5208;
}

// Page 2/3 of action 1 (whole) left with Siguiente while another program holds the training database, the
// wait answered Cancelar: page 3/3 opens (the user is never held on the page before) with the
// action as it was loaded, its participant groups as stored: none closed by answers it could not
// read. Its Siguiente, with the file free, reads them and judges by them.
void TstSinLeer::paginaTresSinRespuestas()
{
    QFETCH(int, tipo);
    QFETCH(int, aviso);
    Plan p;
    QVERIFY(p.e.sql("BASKW", QStringLiteral(
        "UPDATE DBQXKWAC SET QXACTIPOAC = %1, QXACPD = 0, QXACNPD = 0, QXACPE = 1, QXACNPE = 12,"
        " QXACNUMPAR = 12, QXACDH1 = 1, QXACNHD1 = 100, QXACDURHOR = 100, QXACHOFU1 = 'MAÑANAS', QXACFI1 = 1,"
        " QXACFF1 = 1, QXACFEIN1 = '2004-03-01', QXACFEFI1 = '2004-06-30', QXACFECINI = '2004-03-01',"
        " QXACFECFIN = '2004-06-30', QXACSUBV = 1000, QXACINGMATSUBV = 0, QXACTOTMAT = 0,"
        " QXACDESCCOL = 'PARADOS', QXACTEMARIO = 'SOLDADURA', QXACMATEM = 'SEGURIDAD', QXACMANOM = 'ANE',"
        " QXACMAAP1 = 'GOIRI', QXACMAAP2 = 'LASA', QXACMADNI = '12345678', QXACMALET = 'Z', QXACMAEXP = '5',"
        " QXACMAHOR = 100;"
        "UPDATE DBQXKWCFG SET Op11S = 1, OP11 = 3, Op22S = 1;")
                                 .arg(tipo)));
    ModVarCon &s = p.k.estado();
    s.gtAccion = ClsKW().Recupera_Accion(s.baseKW(), s.nif(), s.discrimi(), 1);
    QVERIFY(p.Abrir(QStringLiteral("FrmPN5"), QStringLiteral("FrmPN4")));
    const QStringList antes = qxtest::Foto(p.e, QStringLiteral("BASKW"), kTablasAccion);
    Con_Base_Bloqueada(p.e, s.baseKW(), [&] {
        p.k.u.click(QStringLiteral("Boton(2)"));
        Accion::Pasar();
    });
    QVERIFY(p.k.kw->Pantalla(QStringLiteral("FrmPN6")));
    // The employed participants as stored, their group offered.
    QVERIFY(p.marcado(QStringLiteral("NP(1)")));
    QVERIFY(p.w(QStringLiteral("NP(1)"))->isEnabled());
    QCOMPARE(p.texto(QStringLiteral("Dato(13)")), QStringLiteral("12"));
    QCOMPARE(qxtest::Foto(p.e, QStringLiteral("BASKW"), kTablasAccion), antes);
    if (!aviso)
        return;
    p.e.msg().limpiar();
    p.e.msg().responder(clsMensaje::Aceptar);
    p.k.u.click(QStringLiteral("Boton(2)"));
    Accion::Pasar();
    QVERIFY2(p.e.textos().contains(ModUtil::Carga_Texto(aviso)), qPrintable(p.e.textos().join(u'|')));
    QVERIFY(p.k.kw->Pantalla(QStringLiteral("FrmPN6")));
    QCOMPARE(qxtest::Foto(p.e, QStringLiteral("BASKW"), kTablasAccion), antes);
    QCOMPARE(p.e.errores().count(), 0);
}

// The financing breakdown of action 1, whose stored answers make the enrolment fee compulsory,
// opened while another program holds the training database, the wait answered Cancelar: shown
// with the action's amounts; its Aceptar, with the file free and no fee typed, reads the answers
// and refuses it (5040), nothing left for page 3/3.
void TstSinLeer::financiacionSinRespuestas()
{
    Plan p;
    QVERIFY(p.e.sql("BASKW", QStringLiteral("UPDATE DBQXKWCFG SET Op12S = 0, Op13S = 0, Op21S = 0;")));
    Con_Base_Bloqueada(p.e, p.k.estado().baseKW(),
                       [&] { QVERIFY(p.Abrir(QStringLiteral("FrmPN11"), QStringLiteral("FrmPN6"))); });
    p.e.msg().limpiar();
    p.e.msg().responder(clsMensaje::Aceptar);
    p.k.u.click(QStringLiteral("Boton(1)"));
    Accion::Pasar();
    QCOMPARE(p.e.textos(), QStringList{ModUtil::Carga_Texto(5040)});
    QVERIFY(p.k.kw->Pantalla(QStringLiteral("FrmPN11")));
    QCOMPARE(p.e.errores().count(), 0);
}

QX_TEST(TstSinLeer)
#include "tst_sinleer.moc"
