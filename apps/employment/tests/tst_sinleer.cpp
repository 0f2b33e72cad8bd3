// Every list of the program's screens reached with the employment database held by another
// program, the lock question answered Cancelar: the list says it could not be read, nothing adds
// to it, changes, deletes or validates from it, no total taken from it is shown, nothing is
// stored; once the file is free a click on the list reads it and the buttons come back.
#include "Guardados.h"
#include "Zj.h"
#include "apps/employment/shell/Cajas.h"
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

// The line's option on the chooser, its responsible-person dialog left as it came.
void elegirLinea(Zj &z, int linea)
{
    if (linea == 1)
        qxtest::EnDialogo([](QWidget *d) { QCOMPARE(qxtest::Dejar(d), QString()); });
    z.linea(linea);
}

// The line's option (0: the chooser alone), then the clicks that reach a screen.
void llegar(Zj &z, int linea, const QStringList &pasos)
{
    if (linea)
        elegirLinea(z, linea);
    else
        z.u.click(z.zj->accion(QStringLiteral("PROYECTOS")));
    for (const QString &b : pasos)
        z.u.click(b);
}

// Another program holds the employment database; the messages so far forgotten, the next lock
// question is answered Cancelar.
std::unique_ptr<qxtest::Bloqueo> bloquear(const Zj &z)
{
    z.e.msg().limpiar();
    z.e.msg().responder(clsMensaje::Cancelar);
    return std::make_unique<qxtest::Bloqueo>(z.base());
}

// Runs `accion`, leaving the responsible-person dialog should it open; answers whether it did.
bool Abre_Responsable(const std::function<void()> &accion)
{
    bool abierto = false;
    QTimer vigia;
    vigia.setInterval(20);
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        if (auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget()); d && d->objectName() == u"FrmPN801") {
            abierto = true;
            vigia.stop();
            qxtest::Dejar(d);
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
    void totalesSinPoderLeer_data();
    void totalesSinPoderLeer();
    void imprimirOGrabarSinPoderLeer_data();
    void imprimirOGrabarSinPoderLeer();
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
    zjtest::Guardar_Todo(z);
    llegar(z, linea, pasos);
    const QStringList antes = qxtest::Foto(e, QStringLiteral("BASZJ"), zjtest::kTablas);
    auto bloqueo = bloquear(z);
    QVERIFY(bloqueo->ok);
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
    QCOMPARE(qxtest::Foto(e, QStringLiteral("BASZJ"), zjtest::kTablas), antes);
    QCOMPARE(e.errores().count(), 0);
}

void TstSinLeer::abrirSinPoderLeer_data()
{
    QTest::addColumn<int>("linea");         // the line's option on the chooser; 0: the chooser alone
    QTest::addColumn<QStringList>("pasos"); // clicks before the file is held
    QTest::addColumn<QString>("abrir");     // the click that opens the record
    QTest::addColumn<QString>("queda");     // the screen the user stays on
    QTest::addColumn<QString>("abierta");   // the record's screen, which does not open
    QTest::addColumn<QString>("lista");     // a row's list, read again as it is opened; empty: a record
    QTest::addColumn<bool>("suelta");       // the other program lets go of the file as the question shows
    const QString siguiente = QStringLiteral("Boton(0)");
    const QString modificar = QStringLiteral("Boton(1)");
    const QString item = QStringLiteral("Boton(4)");
    struct Caso {
        const char *nombre;
        int linea;
        QStringList pasos;
        QString abrir;
        const char *queda, *abierta, *lista;
    };
    const Caso casos[] = {
        {"empresa de economia social", 0, {}, QStringLiteral("Barra(2)"), "FrmProy", "FrmPNES1", ""},
        {"solicitud de la linea 80", 0, {}, QStringLiteral("Barra(1)"), "FrmProy", "FrmPN801", ""},
        {"proyecto de insercion", 4, {}, modificar, "FrmProy", "FrmPN1", ""},
        {"proyecto de contratacion", 3, {}, modificar, "FrmProy", "FrmPNC1", ""},
        {"contrato de la linea 80", 1, {}, modificar, "FrmProy", "FrmPN802", "GridPro"},
        {"contrato a la fecha", 3, {modificar, siguiente}, item, "FrmPN2", "FrmPN21", "GridCO"},
        {"contrato posterior", 3, {modificar, siguiente, siguiente}, item, "FrmPN2", "FrmPN31", "GridCO"},
        {"socio", 2, {siguiente}, item, "FrmPNES2", "FrmPNES21", "GridSO"},
        {"participantes", 4, {modificar, siguiente, siguiente, siguiente}, item, "FrmPNILI4", "FrmPNILI41",
         "Grid1M(0)"},
        {"linea de gasto", 4, {modificar, siguiente, siguiente, siguiente, siguiente, QStringLiteral("Boton(3)")},
         item, "FrmPNILI51", "FrmPNILI53", "GridGA"},
        {"ingreso", 4, {modificar, siguiente, siguiente, siguiente, siguiente, siguiente}, item, "FrmPNILI6",
         "FrmPNILI61", "GridIN"},
    };
    // A row of a list the same, let go before Cancelar: TstOtraCopia::abrirDeLaLista.
    for (const bool suelta : {false, true}) {
        for (const Caso &c : casos) {
            if (suelta && *c.lista)
                continue;
            const QString nombre = QString::fromLatin1(c.nombre);
            QTest::newRow(qPrintable(suelta ? nombre + QStringLiteral(", soltado antes de Cancelar") : nombre))
                << c.linea << c.pasos << c.abrir << QString::fromLatin1(c.queda) << QString::fromLatin1(c.abierta)
                << QString::fromLatin1(c.lista) << suelta;
        }
    }
}

// A record, or a row of a list, opened with the employment database held by another program,
// Cancelar answered (also when the other program let go of the file as the question showed): the
// failure is told once (the lock question), nothing opens, the user stays where they were, and
// nothing is stored. A row's list, read again as the row is opened, says so when it could not be
// read, and a click reads it again once the file is free. Then the same click opens the record or
// the row.
void TstSinLeer::abrirSinPoderLeer()
{
    QFETCH(int, linea);
    QFETCH(QStringList, pasos);
    QFETCH(QString, abrir);
    QFETCH(QString, queda);
    QFETCH(QString, abierta);
    QFETCH(QString, lista);
    QFETCH(bool, suelta);
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Zj z(e);
    zjtest::Guardar_Todo(z);
    llegar(z, linea, pasos);
    QVERIFY(z.pantalla(queda));
    const QStringList antes = qxtest::Foto(e, QStringLiteral("BASZJ"), zjtest::kTablas);
    auto bloqueo = bloquear(z);
    QVERIFY(bloqueo->ok);
    if (suelta)
        e.msg().alMostrarse([&bloqueo](const MensajesPrueba::Mostrado &) { bloqueo->soltar(); });
    QVERIFY(!Abre_Responsable([&] { z.u.click(abrir); }));
    e.msg().alMostrarse({});
    QCOMPARE(e.msg().cuenta(), 1);
    QCOMPARE(e.msg().ultimo().titulo, Textos::Texto_Comun(6, QStringLiteral("C")));
    QCOMPARE(e.errores().count(), 0);
    QVERIFY(z.pantalla(queda));
    QVERIFY(!z.pantalla(abierta));
    bloqueo.reset();
    QCOMPARE(qxtest::Foto(e, QStringLiteral("BASZJ"), zjtest::kTablas), antes);

    if (!lista.isEmpty()) {
        auto *grid = z.u.w<GridEX>(lista);
        QVERIFY(grid);
        QCOMPARE(grid->leida(), suelta);
        if (!suelta)
            z.u.click(grid);
        QVERIFY(grid->leida());
    }
    if (abierta == u"FrmPN801") {
        QVERIFY(Abre_Responsable([&] { z.u.click(abrir); }));
    } else {
        z.u.click(abrir);
        QVERIFY(z.pantalla(abierta));
    }
    QCOMPARE(e.msg().cuenta(), 1);
    QCOMPARE(e.errores().count(), 0);
}

void TstSinLeer::totalesSinPoderLeer_data()
{
    QTest::addColumn<int>("linea");
    QTest::addColumn<QStringList>("pasos"); // clicks before the file is held, to the screen the user is on
    QTest::addColumn<QString>("ir");        // the click that goes to the page of totals
    QTest::addColumn<QString>("queda");
    QTest::addColumn<QString>("pagina");
    QTest::addColumn<QString>("caja");      // a total the page shows, and the query of its stored value
    QTest::addColumn<QString>("guardado");
    const QString s = QStringLiteral("Boton(0)"), modificar = QStringLiteral("Boton(1)");
    const QString anterior = QStringLiteral("Boton(2)");
    const QString gastos = QStringLiteral("SELECT TOTAL(QXZJ_IMPIMP) FROM DBQXILGC WHERE QXZJ_IDPRO = 1");
    QTest::newRow("expenses 5/6 from 4/6") << 4 << QStringList{modificar, s, s, s} << s << "FrmPNILI4" << "FrmPNILI5"
                                           << "QXZJ_IMPPRE" << gastos;
    QTest::newRow("expenses 5/6 back from 6/6") << 4 << QStringList{modificar, s, s, s, s, s} << anterior
                                                << "FrmPNILI6" << "FrmPNILI5" << "QXZJ_IMPPRE" << gastos;
    QTest::newRow("expenses 5/6 back from the expense lines")
        << 4 << QStringList{modificar, s, s, s, s, QStringLiteral("Boton(3)")} << anterior << "FrmPNILI51"
        << "FrmPNILI5" << "QXZJ_IMPPRE" << gastos;
    QTest::newRow("economic data 3/3 from the partners") << 2 << QStringList{s} << s << "FrmPNES2" << "FrmPNES3"
                                                         << "QXZJ_FCAPITALPR"
                                                         << "SELECT TOTAL(QXZJ_DESEMBOL) FROM DBQXESSO";
}

// A page that shows what its record's rows give, with no list of them (5/6's expense totals,
// 3/3's own capital), gone to while another program holds the employment database, the wait
// answered Cancelar: told once (the lock question), the page is not shown as if its figures were
// read (nor with them empty), the user stays where they were and nothing is stored; once the file
// is free the same click shows it with the figures as stored.
void TstSinLeer::totalesSinPoderLeer()
{
    QFETCH(int, linea);
    QFETCH(QStringList, pasos);
    QFETCH(QString, ir);
    QFETCH(QString, queda);
    QFETCH(QString, pagina);
    QFETCH(QString, caja);
    QFETCH(QString, guardado);
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Zj z(e);
    zjtest::Guardar_Todo(z);
    llegar(z, linea, pasos);
    QVERIFY(z.pantalla(queda));
    // Another copy changed the rows meanwhile: the figures the record held when it was read are
    // not the stored ones.
    QVERIFY(e.sql(QStringLiteral("BASZJ"), QStringLiteral("UPDATE DBQXILGC SET QXZJ_IMPORTE = 1500, QXZJ_IMPIMP = 1500;"
                                                          " UPDATE DBQXESSO SET QXZJ_DESEMBOL = 2500;")));
    const QStringList antes = qxtest::Foto(e, QStringLiteral("BASZJ"), zjtest::kTablas);
    auto bloqueo = bloquear(z);
    QVERIFY(bloqueo->ok);
    z.u.click(ir);
    QCOMPARE(e.msg().cuenta(), 1);
    QCOMPARE(e.msg().ultimo().titulo, Textos::Texto_Comun(6, QStringLiteral("C")));
    QVERIFY(z.pantalla(queda));
    QVERIFY(!z.pantalla(pagina));
    bloqueo.reset();
    QCOMPARE(qxtest::Foto(e, QStringLiteral("BASZJ"), zjtest::kTablas), antes);

    z.u.click(ir);
    QVERIFY(z.pantalla(pagina));
    QCOMPARE(z.u.texto(caja), zj04::Cajas::Texto_Importe(e.valor(QStringLiteral("BASZJ"), guardado).toDouble(), true));
    QCOMPARE(e.msg().cuenta(), 1);
    QCOMPARE(e.errores().count(), 0);
}

void TstSinLeer::imprimirOGrabarSinPoderLeer_data()
{
    QTest::addColumn<int>("linea");         // the line's option on the chooser
    QTest::addColumn<QStringList>("pasos"); // clicks before the file is held
    QTest::addColumn<QString>("hace");      // the click that prints or stores
    QTest::addColumn<QString>("queda");     // the screen the user stays on
    QTest::addColumn<bool>("imprime");      // a print; otherwise a store
    QTest::addColumn<bool>("suelta");       // the other program lets go of the file as the question shows
    const QString s = QStringLiteral("Boton(0)"), modificar = QStringLiteral("Boton(1)");
    const QString imprimir = QStringLiteral("Boton(3)");
    struct Caso {
        const char *nombre;
        int linea;
        QStringList pasos;
        QString hace;
        const char *queda;
        bool imprime;
    };
    const Caso casos[] = {
        {"borrador del proyecto de insercion", 4, {}, imprimir, "FrmProy", true},
        {"borrador del proyecto de contratacion", 3, {}, imprimir, "FrmProy", true},
        {"borrador de la solicitud de la linea 80", 1, {}, imprimir, "FrmProy", true},
        {"validacion final 6/6", 4, {modificar, s, s, s, s, s}, s, "FrmPNILI6", false},
        {"datos economicos 3/3", 2, {s, s}, s, "FrmPNES3", false},
    };
    for (const bool suelta : {false, true}) {
        for (const Caso &c : casos) {
            const QString nombre = QString::fromLatin1(c.nombre);
            QTest::newRow(qPrintable(suelta ? nombre + QStringLiteral(", soltado antes de Cancelar") : nombre))
                << c.linea << c.pasos << c.hace << QString::fromLatin1(c.queda) << c.imprime << suelta;
        }
    }
}

// A draft printed, or a record stored, while another program holds the employment database, the
// wait answered Cancelar (also once it let go of the file as the question showed): the check of
// the record could not be read, so nothing is printed or stored and nothing more is told than the
// lock's question; the user stays where they were, the list as it was. Once the file is free the
// same click prints or stores.
void TstSinLeer::imprimirOGrabarSinPoderLeer()
{
    QFETCH(int, linea);
    QFETCH(QStringList, pasos);
    QFETCH(QString, hace);
    QFETCH(QString, queda);
    QFETCH(bool, imprime);
    QFETCH(bool, suelta);
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Zj z(e);
    zjtest::Guardar_Todo(z);
    llegar(z, linea, pasos);
    QVERIFY(z.pantalla(queda));
    auto *lista = z.u.w<GridEX>(QStringLiteral("GridPro"));
    const QStringList antes = qxtest::Foto(e, QStringLiteral("BASZJ"), zjtest::kTablas);
    const qsizetype impresos = e.impresiones().jobs.size();
    auto bloqueo = bloquear(z);
    QVERIFY(bloqueo->ok);
    if (suelta)
        e.msg().alMostrarse([&bloqueo](const MensajesPrueba::Mostrado &) { bloqueo->soltar(); });
    z.u.click(hace);
    e.msg().alMostrarse({});
    QCOMPARE(e.msg().cuenta(), 1);
    QCOMPARE(e.msg().ultimo().titulo, Textos::Texto_Comun(6, QStringLiteral("C")));
    QCOMPARE(e.errores().count(), 0);
    QCOMPARE(e.impresiones().jobs.size(), impresos);
    QVERIFY(z.pantalla(queda));
    if (imprime)
        QVERIFY(lista && lista->isVisible() && lista->leida() && lista->filas() == 1);
    bloqueo.reset();
    QCOMPARE(qxtest::Foto(e, QStringLiteral("BASZJ"), zjtest::kTablas), antes);

    e.msg().limpiar();
    e.msg().responder({3, 3, 3, 3, 3, 3, 3, 3});
    z.u.click(hace);
    if (imprime)
        QVERIFY(e.impresiones().jobs.size() > impresos);
    else
        QVERIFY(!z.pantalla(queda));
    QCOMPARE(e.errores().count(), 0);
}

QX_TEST(TstSinLeer)
#include "tst_sinleer.moc"
