// WQ04's list of other documents reached as a person reaches it while another program holds the
// database locked and the question answered Cancelar: the list says it could not be read, nothing
// that writes from it is offered and nothing is stored; once the file is free a click on the list
// reads it and its buttons come back. Every screen is left, with the file held, by its way out
// that stores nothing; a new other document or the draft asked for then opens or prints nothing,
// and nothing more than the question is told.
#include "apps/centres/tests/ProgramaWQ.h"
#include "platform/base/Textos.h"
#include "platform/testsupport/AvisoImpresos.h"
#include "platform/testsupport/Bloqueo.h"
#include "platform/testsupport/IdaVuelta.h"
#include "platform/testsupport/TestMain.h"
#include "platform/ui/GridEX.h"
#include "platform/ui/clsMensaje.h"

#include <QLineEdit>
#include <QPushButton>
#include <optional>

using namespace wqtest;

class TstSinLeer : public QObject {
    Q_OBJECT
private slots:
    void documentosSinLeer_data();
    void documentosSinLeer();
    void salidas_data();
    void salidas();
    void sinEsperar_data();
    void sinEsperar();
};

void TstSinLeer::documentosSinLeer_data()
{
    QTest::addColumn<QString>("letra");
    QTest::addColumn<int>("desde"); // the page the user comes from
    QTest::newRow("on from page 4") << "C" << 4;
    QTest::newRow("back from page 1, Basque") << "E" << 1;
}

void TstSinLeer::documentosSinLeer()
{
    QFETCH(QString, letra);
    QFETCH(int, desde);
    ProgramaWQ p(Solicitud(1) + QStringLiteral("INSERT INTO DBQXWQOD VALUES (' 12345674', 'ZZ', '4', '12', 'WQ',"
                                               " '2004', 0, 1, 1, 1, 'BALANCE 2003');"),
                 letra);
    QVERIFY(p.ok);
    const QStringList tablas{QStringLiteral("DBQXWQPR"), QStringLiteral("DBQXWQOD")};
    const QStringList antes = qxtest::Foto(p.e, QStringLiteral("BASWQ"), tablas);
    p.abrirEnPagina(desde == 4 ? 4 : 5);
    if (desde == 1) {
        // Page 5 once read, left back to page 1, then reached again.
        while (p.numeroPagina() > 1)
            p.u.click(QStringLiteral("Boton(2)"));
        p.hastaPagina(4);
    }
    QCOMPARE(p.numeroPagina(), 4);
    auto bloqueo = std::make_unique<qxtest::Bloqueo>(p.v->estado().baseWQ());
    QVERIFY(bloqueo->ok);
    p.e.msg().limpiar();
    p.e.msg().responder(clsMensaje::Cancelar);
    p.u.click(QStringLiteral("Boton(1)"));
    QCOMPARE(p.numeroPagina(), 5);
    QCOMPARE(p.e.msg().cuenta(), 1);
    QCOMPARE(p.e.msg().ultimo().titulo, Textos::Texto_Comun(6, letra));
    p.pestana(2);
    auto *grid = p.u.w<GridEX>(QStringLiteral("GridOD"));
    QVERIFY(!grid->leida());
    QCOMPARE(grid->avisoSinLeer(), Textos::Texto_Comun(200, letra) + u'\n' + Textos::Texto_Comun(201, letra));
    QCOMPARE(grid->filas(), 0);
    const QStringList botones{QStringLiteral("Boton(4)"), QStringLiteral("Boton(5)"), QStringLiteral("Boton(6)")};
    for (const QString &b : botones)
        QVERIFY2(!p.u.w<QPushButton>(b)->isEnabled(), qPrintable(b));

    // Clicked while the file is still held: asked again, still unread.
    p.e.msg().limpiar();
    p.e.msg().responder(clsMensaje::Cancelar);
    p.u.click(QStringLiteral("GridOD"));
    QCOMPARE(p.e.msg().cuenta(), 1);
    QVERIFY(!grid->leida());
    QVERIFY(!p.u.w<QPushButton>(QStringLiteral("Boton(4)"))->isEnabled());

    bloqueo.reset();
    QCOMPARE(qxtest::Cambios(antes, qxtest::Foto(p.e, QStringLiteral("BASWQ"), tablas)), QStringList());
    p.e.msg().limpiar();
    p.u.click(QStringLiteral("GridOD"));
    QVERIFY(grid->leida());
    QCOMPARE(grid->filas(), 1);
    QCOMPARE(grid->valor(1, 11).toString(), QStringLiteral("BALANCE 2003"));
    QCOMPARE(p.e.msg().cuenta(), 0);
    for (const QString &b : botones)
        QVERIFY2(p.u.w<QPushButton>(b)->isEnabled(), qPrintable(b));
    QCOMPARE(qxtest::Cambios(antes, qxtest::Foto(p.e, QStringLiteral("BASWQ"), tablas)), QStringList());
}

void TstSinLeer::salidas_data()
{
    QTest::addColumn<int>("pagina"); // 0: the application window
    QTest::addColumn<bool>("documento"); // page 5's other-document dialog open
    QTest::newRow("application window") << 0 << false;
    for (int k = 1; k <= 5; ++k)
        QTest::addRow("page %d", k) << k << false;
    QTest::newRow("other-document dialog") << 5 << true;
}

// No screen can only be left by a store: with the database held by another program and every
// question on it answered Cancelar, the application window, each page and the other-document
// dialog are left by their way out that stores nothing, and the main window's toolbar is on
// again; nothing is stored.
void TstSinLeer::salidas()
{
    QFETCH(int, pagina);
    QFETCH(bool, documento);
    ProgramaWQ p(Solicitud(1) + QStringLiteral("INSERT INTO DBQXWQOD VALUES (' 12345674', 'ZZ', '4', '12', 'WQ',"
                                               " '2004', 0, 1, 1, 1, 'BALANCE 2003');"));
    QVERIFY(p.ok);
    const QStringList tablas{QStringLiteral("DBQXWQPR"), QStringLiteral("DBQXWQOD")};
    const QStringList antes = qxtest::Foto(p.e, QStringLiteral("BASWQ"), tablas);
    std::unique_ptr<qxtest::Bloqueo> bloqueo;
    const auto retener = [&] {
        bloqueo = std::make_unique<qxtest::Bloqueo>(p.v->estado().baseWQ());
        QVERIFY(bloqueo->ok);
    };
    if (pagina == 0) {
        bool cerrada = false;
        p.proyectos([&](qxtest::Usuario &d) {
            retener();
            d.click(QStringLiteral("Boton(3)"));
            cerrada = !d.ventana()->isVisible();
        });
        QVERIFY(cerrada);
    } else {
        p.abrirEnPagina(pagina);
        QCOMPARE(p.numeroPagina(), pagina);
        if (documento) {
            p.pestana(2);
            p.u.celda(QStringLiteral("GridOD"), 1, 11);
            bool cerrado = false;
            p.conDialogo(QStringLiteral("Boton(5)"), [&](qxtest::Usuario &d) {
                retener();
                d.click(QStringLiteral("Boton(1)"));
                cerrado = !d.ventana()->isVisible();
            });
            QVERIFY(cerrado);
            QCOMPARE(p.numeroPagina(), 5);
        } else {
            retener();
        }
        p.u.click(QStringLiteral("Boton(0)"));
        QCOMPARE(p.numeroPagina(), 0);
    }
    QVERIFY(p.barraActiva());
    for (const auto &m : p.e.msg().mostrados())
        QCOMPARE(m.titulo, Textos::Texto_Comun(6, QStringLiteral("C")));
    bloqueo.reset();
    QCOMPARE(qxtest::Cambios(antes, qxtest::Foto(p.e, QStringLiteral("BASWQ"), tablas)), QStringList());
}

void TstSinLeer::sinEsperar_data()
{
    QTest::addColumn<bool>("documento"); // page 5's Nuevo; otherwise the draft printed from the toolbar
    QTest::addColumn<bool>("soltado");   // the other program lets go of the file as the question shows
    for (const bool documento : {true, false}) {
        const char *que = documento ? "a new other document" : "the draft";
        QTest::addRow("%s, the file held", que) << documento << false;
        QTest::addRow("%s, the file let go of before Cancelar", que) << documento << true;
    }
}

// A new other document begun, or the draft printed, while another program holds the database and
// the wait is answered Cancelar, also when the file was let go of as the question showed: the
// document's number, or the draft's data, was not read, so no dialog opens and nothing is printed
// or stored, and nothing but the question is told. With the file free the dialog opens with the
// next number, and the draft prints.
void TstSinLeer::sinEsperar()
{
    QFETCH(bool, documento);
    QFETCH(bool, soltado);
    ProgramaWQ p(Solicitud(1) + QStringLiteral("INSERT INTO DBQXWQOD VALUES (' 12345674', 'ZZ', '4', '12', 'WQ',"
                                               " '2004', 0, 1, 1, 1, 'BALANCE 2003');"));
    QVERIFY(p.ok);
    if (documento) {
        p.abrirEnPagina(5);
        QCOMPARE(p.numeroPagina(), 5);
        p.pestana(2);
    }
    const QStringList tablas{QStringLiteral("DBQXWQPR"), QStringLiteral("DBQXWQOD")};
    const QStringList antes = qxtest::Foto(p.e, QStringLiteral("BASWQ"), tablas);
    const QString bloqueado = Textos::Texto_Comun(6, QStringLiteral("C"));
    // The user's request; the number the dialog showed, when one opened.
    const auto pedir = [&](QString *numero) {
        if (!documento) {
            p.barra(QStringLiteral("IMPRIMIR"));
            return QStringList();
        }
        return qxtest::EnCadaDialogo(
            [&] { p.u.click(QStringLiteral("Boton(4)")); },
            [&](QWidget *d) { *numero = qxtest::Usuario(d).w<QLineEdit>(QStringLiteral("QXODIDDOC"))->text(); },
            QStringLiteral("Boton(1)"));
    };
    std::optional<qxtest::Bloqueo> bloqueo;
    QVERIFY(bloqueo.emplace(p.v->estado().baseWQ()).ok);
    MensajesPrueba::alMostrarse([&](const MensajesPrueba::Mostrado &m) {
        if (soltado && m.titulo == bloqueado)
            bloqueo->soltar();
    });
    p.e.msg().limpiar();
    p.e.msg().responder({clsMensaje::Cancelar, clsMensaje::Cancelar});
    QString numero;
    QCOMPARE(pedir(&numero), QStringList());
    MensajesPrueba::alMostrarse({});
    bloqueo.reset();
    QVERIFY(p.e.msg().cuenta() > 0);
    for (const auto &m : p.e.msg().mostrados())
        QCOMPARE(m.titulo, bloqueado);
    QCOMPARE(p.e.errores().count(), 0);
    for (const report::PrintJob &j : p.e.impresiones().jobs)
        QVERIFY(j.result != 0);
    QCOMPARE(qxtest::Cambios(antes, qxtest::Foto(p.e, QStringLiteral("BASWQ"), tablas)), QStringList());

    p.e.msg().limpiar();
    if (documento) {
        QCOMPARE(pedir(&numero), QStringList{QStringLiteral("FrmOD")});
        QCOMPARE(numero, QStringLiteral("2"));
        QCOMPARE(p.e.msg().cuenta(), 0);
    } else {
        pedir(&numero);
        QCOMPARE(p.e.impresiones().jobs.last().result, 0);
        QCOMPARE(qxtest::Avisos_De_Impresion(p.e.msg()).size(), 1);
        QCOMPARE(p.e.msg().cuenta(), 1);
    }
}

QX_TEST(TstSinLeer)
#include "tst_sinleer.moc"
