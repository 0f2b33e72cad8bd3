// Every list of the program's screens reached with the employment database held by another
// program, the lock question answered Cancelar: the list says it could not be read, nothing adds
// to it, changes, deletes or validates from it, no total taken from it is shown, nothing is
// stored; once the file is free a click on the list reads it and the buttons come back.
#include "Zj.h"
#include "libs/common/Textos.h"
#include "libs/employment/ClsIL.h"
#include "platform/base/Textos.h"
#include "platform/testsupport/Bloqueo.h"
#include "platform/testsupport/Escenario.h"
#include "platform/testsupport/IdaVuelta.h"
#include "platform/testsupport/Usuario.h"
#include "platform/ui/GridEX.h"
#include "platform/ui/clsMensaje.h"

#include <QDialog>
#include <QLineEdit>
#include <QTimer>
#include <QPushButton>
#include <QtTest>
#include "platform/testsupport/TestMain.h"

using qxtest::EntidadPrueba;
using zjtest::Zj;

namespace {

const QStringList kTablas = {"DBQXILPR", "DBQXILCO", "DBQXILGC", "DBQXILIN", "DBQXILDC", "DBQXILCP",
                             "DBQXESPR", "DBQXESSO", "DBQX80PR", "DBQX80DC"};

// An insertion project (1) with its statistics, an expense line of type 1 and an income line; a
// contracting project (2) with a contract at date and a later contract; the company with a partner.
void guardarTodo(const Zj &z)
{
    const QString base = z.base();
    const QString nif = EntidadPrueba::NIF, discrimi = EntidadPrueba::DISCRIMI;
    ClsIL il;
    T_clsIL i = zjtest::ProyectoIL(1, QStringLiteral("I"), QStringLiteral("INSERCION"));
    i.QXZJ_GASTO1 = i.QXZJ_IMPPRE = 1000;
    i.QXZJ_INGENT = 400;
    i.QXZJ_TOTAL = 600;
    QVERIFY(il.Graba_Proyecto(base, zj::NUEVO, i));
    QVERIFY(il.Graba_Estadistica_Inicio(base, i));
    QVERIFY(z.e.ejecutar("BASZJ", "UPDATE DBQXILCO SET QXZJ_DESE_6 = 3 WHERE QXZJ_SEXO = 'M' AND QXZJ_EDAD = '1'", {}));
    T_clsGasto234 g = *il.Inicializa_Gasto234(nif, discrimi, base, QStringLiteral("IL"), 1, 1);
    g.QXZJ_CONCEPTO = QStringLiteral("MATERIAL");
    g.QXZJ_IMPORTE = g.QXZJ_IMPIMP = 1000;
    QVERIFY(il.Graba_Gasto234(base, zj::NUEVO, g));
    T_clsIngreso n = *il.Inicializa_Ingreso(nif, discrimi, base, QStringLiteral("IL"), 1);
    n.QXZJ_ENTIDAD = QStringLiteral("DIPUTACION");
    n.QXZJ_IMPORTE = 400;
    QVERIFY(il.Graba_Ingreso(base, zj::NUEVO, n));

    T_clsIL c = zjtest::ProyectoIL(2, QStringLiteral("C"), QStringLiteral("CONTRATOS"));
    QVERIFY(il.Graba_Proyecto(base, zj::NUEVO, c));
    T_clsContratoFecha f = *il.Inicializa_ContratoFecha(nif, discrimi, base, QStringLiteral("IL"), 2);
    f.QXZJ_DNI = QStringLiteral("12345678");
    f.QXZJ_NOMBRE = QStringLiteral("MIREN");
    QVERIFY(il.Graba_ContratoFecha(base, zj::NUEVO, f));
    T_clsContratoPosterior p = *il.Inicializa_ContratoPosterior(nif, discrimi, base, QStringLiteral("IL"), 2);
    QVERIFY(il.Graba_ContratoPosterior(base, zj::NUEVO, p));

    T_clsES es = il.Recupera_ProyectoES(base, nif, discrimi, QStringLiteral("9"), QStringLiteral("12"),
                                        QStringLiteral("ES"), QStringLiteral("2004"));
    es.QXZJ_FCAPITALPR = 2000;
    QVERIFY(il.Graba_ProyectoES(base, zj::NUEVO, es));
    T_clsSocioES s = *il.Inicializa_SocioES(nif, discrimi, base, QStringLiteral("ES"));
    s.QXZJ_DNI = QStringLiteral("10000001");
    s.QXZJ_DESEMBOL = 2000;
    QVERIFY(il.Graba_SocioES(base, zj::NUEVO, s));

    T_cls80 a = il.Recupera_Proyecto80(base, nif, discrimi, QStringLiteral("9"), QStringLiteral("12"),
                                       QStringLiteral("80"), QStringLiteral("2004"));
    a.QXZJ_RESP = QStringLiteral("ANE");
    QVERIFY(il.Graba_Proyecto80(base, a));
    T_clsContrato80 o = *il.Inicializa_Contrato80(nif, discrimi, base, QStringLiteral("80"));
    o.QXZJ_DNI = QStringLiteral("22222222");
    QVERIFY(il.Graba_Contrato80(base, zj::NUEVO, o));
}

// The line's option on the chooser, its responsible-person dialog left as it came.
void elegirLinea(Zj &z, int linea)
{
    if (linea == 1)
        qxtest::EnDialogo([](QWidget *d) { QCOMPARE(qxtest::Dejar(d), QString()); });
    z.linea(linea);
}

// Runs `accion`, rejecting the responsible-person dialog should it open; answers whether it did.
bool Abre_Responsable(const std::function<void()> &accion)
{
    bool abierto = false;
    QTimer vigia;
    vigia.setInterval(20);
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        if (auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget()); d && d->objectName() == u"FrmPN801") {
            abierto = true;
            d->reject();
        }
    });
    vigia.start();
    accion();
    return abierto;
}

QStringList botones(int desde, int hasta)
{
    QStringList b;
    for (int i = desde; i <= hasta; ++i)
        b << QStringLiteral("Boton(%1)").arg(i);
    return b;
}

} // namespace

class TstSinLeer : public QObject {
    Q_OBJECT
private slots:
    void listaSinLeer_data();
    void listaSinLeer();
    void abrirSinPoderLeer_data();
    void abrirSinPoderLeer();
};

void TstSinLeer::listaSinLeer_data()
{
    QTest::addColumn<int>("linea");          // the line's option on the chooser; 0: the chooser alone
    QTest::addColumn<QStringList>("pasos");  // clicks before the file is held (the list's Modificar first)
    QTest::addColumn<QString>("ultimo");     // the click that shows the list
    QTest::addColumn<QString>("pantalla");
    QTest::addColumn<QString>("lista");
    QTest::addColumn<QStringList>("escritura"); // off until the list is read
    QTest::addColumn<QStringList>("totales");   // empty until the list is read
    const QString siguiente = QStringLiteral("Boton(0)");
    const QString modificar = QStringLiteral("Boton(1)");
    QTest::newRow("proyectos de contratacion")
        << 0 << QStringList{} << QStringLiteral("Barra(3)") << QStringLiteral("FrmProy") << QStringLiteral("GridPro")
        << botones(0, 3) << QStringList{};
    QTest::newRow("participantes")
        << 4 << QStringList{modificar, siguiente, siguiente} << siguiente << QStringLiteral("FrmPNILI4")
        << QStringLiteral("Grid1M(0)") << botones(4, 27)
        << QStringList{"TOTALMV1(0)", "TOTALMH1(0)", "TOTALMV5(0)", "TOTALHV5(0)", "TOTALP1(0)", "TOTALP6(0)"};
    QTest::newRow("gastos")
        << 4 << QStringList{modificar, siguiente, siguiente, siguiente, siguiente} << QStringLiteral("Boton(3)")
        << QStringLiteral("FrmPNILI51") << QStringLiteral("GridGA") << botones(3, 5)
        << QStringList{"TOTALHORAS", "TOTALTOTAL"};
    QTest::newRow("ingresos")
        << 4 << QStringList{modificar, siguiente, siguiente, siguiente, siguiente} << siguiente
        << QStringLiteral("FrmPNILI6") << QStringLiteral("GridIN") << (botones(3, 5) << QStringLiteral("Boton(0)"))
        << QStringList{"QXZJ_INGENT", "QXZJ_TOTAL"};
    QTest::newRow("contratos a la fecha")
        << 3 << QStringList{modificar} << siguiente << QStringLiteral("FrmPN2") << QStringLiteral("GridCO")
        << botones(3, 5) << QStringList{};
    QTest::newRow("contratos posteriores")
        << 3 << QStringList{modificar, siguiente} << siguiente << QStringLiteral("FrmPN2")
        << QStringLiteral("GridCO") << botones(3, 5) << QStringList{};
    QTest::newRow("socios")
        << 2 << QStringList{} << siguiente << QStringLiteral("FrmPNES2") << QStringLiteral("GridSO") << botones(3, 5)
        << QStringList{"QXZJ_FCAPITALPR"};
}

void TstSinLeer::listaSinLeer()
{
    QFETCH(int, linea);
    QFETCH(QStringList, pasos);
    QFETCH(QString, ultimo);
    QFETCH(QString, pantalla);
    QFETCH(QString, lista);
    QFETCH(QStringList, escritura);
    QFETCH(QStringList, totales);
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Zj z(e);
    guardarTodo(z);
    if (linea)
        elegirLinea(z, linea);
    else
        z.u.click(z.zj->accion(QStringLiteral("PROYECTOS")));
    for (const QString &b : pasos)
        z.u.click(b);
    const QStringList antes = qxtest::Foto(e, QStringLiteral("BASZJ"), kTablas);
    e.msg().limpiar();
    auto bloqueo = std::make_unique<qxtest::Bloqueo>(z.base());
    QVERIFY(bloqueo->ok);
    e.msg().responder(clsMensaje::Cancelar);
    z.u.click(ultimo);
    QWidget *w = z.pantalla(pantalla);
    QVERIFY(w);
    auto boton = [w](const QString &b) { return w->findChild<QPushButton *>(b); };
    auto texto = [w](const QString &t) { return w->findChild<QLineEdit *>(t)->text(); };
    QCOMPARE(e.msg().cuenta(), 1);
    QCOMPARE(e.msg().ultimo().titulo, Textos::Texto_Comun(6, QStringLiteral("C")));
    QCOMPARE(e.errores().count(), 0);
    auto *grid = w->findChild<GridEX *>(lista);
    QVERIFY(grid);
    QVERIFY(!grid->leida());
    QVERIFY(grid->avisoSinLeer().startsWith(Textos::Texto_Comun(200, QStringLiteral("C"))));
    QVERIFY(grid->avisoSinLeer().contains(Textos::Texto_Comun(201, QStringLiteral("C"))));
    for (const QString &b : escritura)
        QVERIFY2(!boton(b)->isEnabled(), qPrintable(b));
    for (const QString &t : totales)
        QVERIFY2(texto(t).isEmpty(), qPrintable(t + QStringLiteral(": ") + texto(t)));

    // Still held: a click asks again, and the list stays unread.
    e.msg().responder(clsMensaje::Cancelar);
    z.u.click(grid);
    QCOMPARE(e.msg().cuenta(), 2);
    QVERIFY(!grid->leida());
    for (const QString &b : escritura)
        QVERIFY2(!boton(b)->isEnabled(), qPrintable(b));

    bloqueo.reset();
    z.u.click(grid);
    QCOMPARE(e.msg().cuenta(), 2);
    QVERIFY(grid->leida());
    QVERIFY(grid->avisoSinLeer().isEmpty());
    QVERIFY(grid->filas() > 0);
    for (const QString &b : escritura)
        QVERIFY2(boton(b)->isEnabled(), qPrintable(b));
    for (const QString &t : totales)
        QVERIFY2(!texto(t).isEmpty(), qPrintable(t));
    QCOMPARE(qxtest::Foto(e, QStringLiteral("BASZJ"), kTablas), antes);
    QCOMPARE(e.errores().count(), 0);
}

void TstSinLeer::abrirSinPoderLeer_data()
{
    QTest::addColumn<int>("linea");         // the line's option on the chooser; 0: the chooser alone
    QTest::addColumn<QStringList>("pasos"); // clicks before the file is held
    QTest::addColumn<QString>("abrir");     // the click that opens the record
    QTest::addColumn<QString>("queda");     // the screen the user stays on
    QTest::addColumn<QString>("abierta");   // the record's screen, which does not open
    const QString siguiente = QStringLiteral("Boton(0)");
    const QString modificar = QStringLiteral("Boton(1)");
    const QString item = QStringLiteral("Boton(4)");
    QTest::newRow("empresa de economia social")
        << 0 << QStringList{} << QStringLiteral("Barra(2)") << QStringLiteral("FrmProy") << QStringLiteral("FrmPNES1");
    QTest::newRow("solicitud de la linea 80")
        << 0 << QStringList{} << QStringLiteral("Barra(1)") << QStringLiteral("FrmProy") << QStringLiteral("FrmPN801");
    QTest::newRow("proyecto de insercion")
        << 4 << QStringList{} << modificar << QStringLiteral("FrmProy") << QStringLiteral("FrmPN1");
    QTest::newRow("proyecto de contratacion")
        << 3 << QStringList{} << modificar << QStringLiteral("FrmProy") << QStringLiteral("FrmPNC1");
    QTest::newRow("contrato de la linea 80")
        << 1 << QStringList{} << modificar << QStringLiteral("FrmProy") << QStringLiteral("FrmPN802");
    QTest::newRow("contrato a la fecha")
        << 3 << QStringList{modificar, siguiente} << item << QStringLiteral("FrmPN2") << QStringLiteral("FrmPN21");
    QTest::newRow("contrato posterior")
        << 3 << QStringList{modificar, siguiente, siguiente} << item << QStringLiteral("FrmPN2")
        << QStringLiteral("FrmPN31");
    QTest::newRow("socio") << 2 << QStringList{siguiente} << item << QStringLiteral("FrmPNES2")
                           << QStringLiteral("FrmPNES21");
    QTest::newRow("participantes")
        << 4 << QStringList{modificar, siguiente, siguiente, siguiente} << item << QStringLiteral("FrmPNILI4")
        << QStringLiteral("FrmPNILI41");
    QTest::newRow("linea de gasto")
        << 4 << QStringList{modificar, siguiente, siguiente, siguiente, siguiente, QStringLiteral("Boton(3)")} << item
        << QStringLiteral("FrmPNILI51") << QStringLiteral("FrmPNILI53");
    QTest::newRow("ingreso")
        << 4 << QStringList{modificar, siguiente, siguiente, siguiente, siguiente, siguiente} << item
        << QStringLiteral("FrmPNILI6") << QStringLiteral("FrmPNILI61");
}

// A record opened with the employment database held by another program, Cancelar answered: the
// failure is told once (the lock question), nothing opens, the user stays where they were, and
// nothing is stored; once the file is free the same click opens the record.
void TstSinLeer::abrirSinPoderLeer()
{
    QFETCH(int, linea);
    QFETCH(QStringList, pasos);
    QFETCH(QString, abrir);
    QFETCH(QString, queda);
    QFETCH(QString, abierta);
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Zj z(e);
    guardarTodo(z);
    if (linea)
        elegirLinea(z, linea);
    else
        z.u.click(z.zj->accion(QStringLiteral("PROYECTOS")));
    for (const QString &b : pasos)
        z.u.click(b);
    QVERIFY(z.pantalla(queda));
    const QStringList antes = qxtest::Foto(e, QStringLiteral("BASZJ"), kTablas);
    e.msg().limpiar();
    auto bloqueo = std::make_unique<qxtest::Bloqueo>(z.base());
    QVERIFY(bloqueo->ok);
    e.msg().responder(clsMensaje::Cancelar);
    QVERIFY(!Abre_Responsable([&] { z.u.click(abrir); }));
    QCOMPARE(e.msg().cuenta(), 1);
    QCOMPARE(e.msg().ultimo().titulo, Textos::Texto_Comun(6, QStringLiteral("C")));
    QCOMPARE(e.errores().count(), 0);
    QVERIFY(z.pantalla(queda));
    QVERIFY(!z.pantalla(abierta));
    bloqueo.reset();
    QCOMPARE(qxtest::Foto(e, QStringLiteral("BASZJ"), kTablas), antes);

    if (abierta == u"FrmPN801") {
        QVERIFY(Abre_Responsable([&] { z.u.click(abrir); }));
    } else {
        z.u.click(abrir);
        QVERIFY(z.pantalla(abierta));
    }
    QCOMPARE(e.msg().cuenta(), 1);
    QCOMPARE(e.errores().count(), 0);
}

QX_TEST(TstSinLeer)
#include "tst_sinleer.moc"
