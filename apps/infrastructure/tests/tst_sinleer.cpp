// Every screen of the program that holds a list, opened as a person reaches it while another
// program holds the list's database and the lock question is answered Cancelar: the list says it
// could not be read, nothing that writes or chooses from it is offered, no total is shown and no
// stored row changes; a click on it while the file is still held asks again, and once the file is
// free a click reads it and everything is offered again. Every page and dialog is left, with the
// file held, by its way out that stores nothing.
#include "apps/infrastructure/tests/Apoyo.h"
#include "libs/common/Textos.h"
#include "platform/base/Textos.h"
#include "platform/testsupport/Bloqueo.h"
#include "platform/testsupport/IdaVuelta.h"
#include "platform/testsupport/TestMain.h"
#include "platform/ui/clsMensaje.h"

using jz::Arranque;
using jz::EnDialogo;

namespace {

const char *kDetalle = "INSERT INTO DBQX70HS VALUES ('%1', '%2', '70', 1, '1101', 1000, 0, 1000);"
                       "INSERT INTO DBQX70OA (QXOANIF, QXOADISCRIMI, QXOASUBTIPO, QXOAIDPRO, QXOAIDOAY, QXOAANIO,"
                       " QXOAPROG, QXOAIMP_SOL, QXOAIMP_CON) VALUES ('%1', '%2', '70', 1, 1, '2003', 'LEADER', 300, 200);"
                       "UPDATE DBQX70PR SET QXPRIMPHS = 1000;";

const char *kRepresentante = "INSERT INTO DBQXRELE VALUES (' 12345674', 'ZZ', 'MIREN ARRIBE', '16012345', 'T');";

// What the screen's list is to show once read, and what stays off or empty until then.
struct Pantalla {
    GridEX *grid;
    QList<QWidget *> escritura;
    QList<QWidget *> totales;
};

Pantalla Buscar(const qxtest::Usuario &u, const QString &grid, const QStringList &escritura, const QStringList &totales)
{
    Pantalla p{u.w<GridEX>(grid), {}, {}};
    for (const QString &n : escritura)
        p.escritura << u.w(n);
    for (const QString &n : totales)
        p.totales << u.w(n);
    return p;
}

QString Estado(const Pantalla &p)
{
    QStringList partes;
    for (QWidget *w : p.escritura)
        partes << w->objectName() + (w->isEnabled() ? QStringLiteral(" on") : QStringLiteral(" off"));
    for (QWidget *w : p.totales)
        partes << w->objectName() + u'=' + w->property("text").toString();
    return partes.join(QStringLiteral(", "));
}

} // namespace

class TstSinLeer : public QObject {
    Q_OBJECT
private slots:
    void lista_data();
    void lista();
    void salidas_data();
    void salidas();
};

void TstSinLeer::lista_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<int>("pagina");      // 0: the project list
    QTest::addColumn<QString>("dialogo"); // the page-1 button that opens the dialog holding the list
    QTest::addColumn<QString>("grid");
    QTest::addColumn<QStringList>("escritura");
    QTest::addColumn<QStringList>("totales");
    QTest::addColumn<QStringList>("leidos"); // the totals once read
    QTest::addColumn<int>("filas");
    QTest::newRow("proyectos") << "BASJZ" << 0 << "" << "GridPro"
                               << QStringList{"Boton(0)", "Boton(1)", "Boton(2)", "Boton(4)"} << QStringList{}
                               << QStringList{} << 1;
    QTest::newRow("items") << "BASJZ" << 2 << "" << "GridSO" << QStringList{"Boton(3)", "Boton(4)", "Boton(5)"}
                           << QStringList{"TOTAL2004", "TOTAL2005", "QXPRIMPHS"}
                           << QStringList{"1.000,00", "0,00", "1.000,00"} << 1;
    QTest::newRow("otras ayudas") << "BASJZ" << 4 << "" << "GridOA"
                                  << QStringList{"Boton(15)", "Boton(16)", "Boton(17)"} << QStringList{}
                                  << QStringList{} << 1;
    QTest::newRow("responsable") << "BASGEN" << 1 << "Boton(12)" << "GridDNI" << QStringList{"Boton(0)"}
                                 << QStringList{} << QStringList{} << 1;
    QTest::newRow("municipio") << "BASAX" << 1 << "BotonBusc(0)" << "GridMun" << QStringList{"Boton(0)"}
                               << QStringList{} << QStringList{} << 14;
}

void TstSinLeer::lista()
{
    QFETCH(QString, base);
    QFETCH(int, pagina);
    QFETCH(QString, dialogo);
    QFETCH(QString, grid);
    QFETCH(QStringList, escritura);
    QFETCH(QStringList, totales);
    QFETCH(QStringList, leidos);
    QFETCH(int, filas);
    qxtest::Escenario e(true, QString::fromLatin1(kRepresentante));
    QVERIFY(e.ok);
    QVERIFY(jz::SqlJZ(e, QString::fromLatin1(jz::kCompleto) + QString::fromLatin1(kDetalle)));
    Arranque a(e);
    if (pagina > 0) {
        a.Proyectos();
        a.Abrir(1);
        jz::Hasta(a, pagina - 1);
        if (QTest::currentTestFailed())
            return;
    }
    const QStringList tablas{QStringLiteral("DBQX70PR"), QStringLiteral("DBQX70HS"), QStringLiteral("DBQX70OA")};
    const QStringList antes = qxtest::Foto(e, QStringLiteral("BASJZ"), tablas);
    const QString responsable = a.u.texto(QStringLiteral("QXPRDNIRESP"));
    e.msg().limpiar();
    auto bloqueo = std::make_unique<qxtest::Bloqueo>(e.carpeta().base(base));
    QVERIFY(bloqueo->ok);
    const QString bloqueado = Textos::Texto_Comun(6, QStringLiteral("C"));

    // The screen as it opens unread, a click on it while the file is still held, then the file
    // free and a click again.
    auto comprobar = [&](const qxtest::Usuario &u) {
        QCOMPARE(e.msg().cuenta(), 1);
        QCOMPARE(e.msg().ultimo().titulo, bloqueado);
        const Pantalla p = Buscar(u, grid, escritura, totales);
        QVERIFY(p.grid);
        QVERIFY(!p.grid->leida());
        QVERIFY(p.grid->avisoSinLeer().startsWith(Textos::Texto_Comun(200, QStringLiteral("C"))));
        QVERIFY(p.grid->avisoSinLeer().contains(Textos::Texto_Comun(201, QStringLiteral("C"))));
        for (QWidget *w : p.escritura)
            QVERIFY2(!w->isEnabled(), qPrintable(Estado(p)));
        for (QWidget *w : p.totales)
            QVERIFY2(w->property("text").toString().isEmpty(), qPrintable(Estado(p)));

        e.msg().responder(clsMensaje::Cancelar);
        u.click(grid);
        QCOMPARE(e.msg().cuenta(), 2);
        QCOMPARE(e.msg().ultimo().titulo, bloqueado);
        QVERIFY(!p.grid->leida());
        for (QWidget *w : p.escritura)
            QVERIFY2(!w->isEnabled(), qPrintable(Estado(p)));

        bloqueo.reset();
        const int antes = e.msg().cuenta();
        u.click(grid);
        QCOMPARE(e.msg().cuenta(), antes);
        QVERIFY(p.grid->leida());
        QCOMPARE(p.grid->avisoSinLeer(), QString());
        QCOMPARE(p.grid->filas(), filas);
        for (QWidget *w : p.escritura)
            QVERIFY2(w->isEnabled(), qPrintable(Estado(p)));
        for (int i = 0; i < p.totales.size(); ++i)
            QCOMPARE(p.totales[i]->property("text").toString(), leidos.value(i));
    };

    e.msg().responder(clsMensaje::Cancelar);
    if (!dialogo.isEmpty()) {
        bool visto = false;
        EnDialogo([&](QWidget *d) {
            comprobar(qxtest::Usuario(d));
            visto = !QTest::currentTestFailed();
            qxtest::Usuario(d).click(QStringLiteral("Boton(1)"));
        });
        a.u.click(dialogo);
        QVERIFY(visto);
        QCOMPARE(a.u.texto(QStringLiteral("QXPRDNIRESP")), responsable);
    } else if (pagina == 0) {
        a.Proyectos();
        comprobar(a.u);
    } else {
        jz::Hasta(a, pagina);
        QCOMPARE(a.pagina(), pagina);
        comprobar(a.u);
    }
    bloqueo.reset();
    QCOMPARE(qxtest::Foto(e, QStringLiteral("BASJZ"), tablas), antes);
}

void TstSinLeer::salidas_data()
{
    QTest::addColumn<int>("pagina");      // 0: the project list
    QTest::addColumn<QString>("dialogo"); // the button of the page that opens the dialog, on the list's first row
    QTest::addColumn<QString>("cerrar");  // the dialog's way out that stores nothing
    QTest::addColumn<QString>("salir");   // the page's
    QTest::newRow("page 1") << 1 << "" << "" << "Boton(0)";
    QTest::newRow("page 2") << 2 << "" << "" << "Boton(1)";
    QTest::newRow("page 3") << 3 << "" << "" << "Boton(0)";
    QTest::newRow("page 4") << 4 << "" << "" << "Boton(0)";
    QTest::newRow("page 5") << 5 << "" << "" << "Boton(1)";
    QTest::newRow("item dialog") << 2 << "Boton(4)" << "Boton(1)" << "Boton(1)";
    QTest::newRow("other-aid dialog") << 4 << "Boton(16)" << "Boton(1)" << "Boton(0)";
    QTest::newRow("new-project dialog") << 0 << "Boton(0)" << "Boton(1)" << "";
}

// No screen can only be left by a store: with the database held by another program and every
// question on it answered Cancelar, each page and dialog is left by its way out that stores
// nothing, then the list by its own, and the main window's toolbar is on again; nothing is stored.
void TstSinLeer::salidas()
{
    QFETCH(int, pagina);
    QFETCH(QString, dialogo);
    QFETCH(QString, cerrar);
    QFETCH(QString, salir);
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    QVERIFY(jz::SqlJZ(e, QString::fromLatin1(jz::kCompleto) + QString::fromLatin1(kDetalle)));
    Arranque a(e);
    a.Proyectos();
    if (pagina > 0) {
        a.Abrir(1);
        jz::Hasta(a, pagina);
        if (QTest::currentTestFailed())
            return;
    }
    const QStringList tablas{QStringLiteral("DBQX70PR"), QStringLiteral("DBQX70HS"), QStringLiteral("DBQX70OA")};
    const QStringList antes = qxtest::Foto(e, QStringLiteral("BASJZ"), tablas);
    std::unique_ptr<qxtest::Bloqueo> bloqueo;
    const auto retener = [&] {
        bloqueo = std::make_unique<qxtest::Bloqueo>(e.carpeta().base(QStringLiteral("BASJZ")));
        QVERIFY(bloqueo->ok);
    };
    if (!dialogo.isEmpty()) {
        bool cerrado = false;
        EnDialogo([&](QWidget *d) {
            retener();
            qxtest::Usuario(d).click(cerrar);
            cerrado = !d->isVisible();
        });
        if (pagina > 0)
            a.u.celda(pagina == 2 ? QStringLiteral("GridSO") : QStringLiteral("GridOA"), 1, pagina == 2 ? 2 : 6);
        a.u.click(dialogo);
        QVERIFY(cerrado);
        QCOMPARE(a.pagina(), pagina);
    } else {
        retener();
    }
    if (!salir.isEmpty()) {
        a.u.click(salir);
        QTRY_VERIFY(a.jz->lista());
        QCOMPARE(a.pagina(), 0);
    }
    QVERIFY(!a.grid(QStringLiteral("GridPro"))->leida() || dialogo == u"Boton(0)");
    a.u.click(QStringLiteral("Boton(3)"));
    QVERIFY(!a.jz->lista());
    QVERIFY(a.jz->accion(QStringLiteral("SALIR"))->isEnabled());
    QVERIFY(a.jz->accion(QStringLiteral("PROYECTOS"))->isEnabled());
    for (const auto &m : e.msg().mostrados())
        QCOMPARE(m.titulo, Textos::Texto_Comun(6, QStringLiteral("C")));
    bloqueo.reset();
    QCOMPARE(qxtest::Foto(e, QStringLiteral("BASJZ"), tablas), antes);
}

QX_TEST(TstSinLeer)
#include "tst_sinleer.moc"
