// An item opened for a change that another copy of the program deletes while its dialog is open:
// its store is told by the common notice, stores nothing (the row never comes back), keeps what
// was typed, and the dialog's Salir still leaves to the list, read anew without it.
#include "Guardados.h"
#include "Zj.h"
#include "libs/employment/ClsIL.h"
#include "platform/testsupport/Escenario.h"
#include "platform/testsupport/OtraCopia.h"
#include "platform/testsupport/Usuario.h"
#include "platform/ui/GridEX.h"

#include <QtTest>
#include "platform/testsupport/TestMain.h"

using qxtest::EntidadPrueba;
using zjtest::Zj;

class TstOtraCopia : public QObject {
    Q_OBJECT
private slots:
    void filaBorrada_data();
    void filaBorrada();
    void listaTrasResponsable_data();
    void listaTrasResponsable();
};

void TstOtraCopia::filaBorrada_data()
{
    QTest::addColumn<int>("linea");
    QTest::addColumn<QStringList>("pasos"); // from the line's list to the item's dialog
    QTest::addColumn<QString>("dialogo");
    QTest::addColumn<QString>("caja");      // typed into before the store
    QTest::addColumn<QString>("lista");     // the screen shown again on leaving, and its list
    QTest::addColumn<QString>("grid");
    QTest::addColumn<QString>("tabla");
    QTest::addColumn<int>("borrar");        // the other copy deletes: 0 the expense line, 1 the income,
                                            // 2 the partner, 3 the contract at date, 4 the later
                                            // contract, 5 the line-80 contract
    const QString siguiente = QStringLiteral("Boton(0)");
    const QString modificar = QStringLiteral("Boton(1)");
    const QString item = QStringLiteral("Boton(4)");
    QTest::newRow("linea de gasto")
        << 4 << QStringList{modificar, siguiente, siguiente, siguiente, siguiente, QStringLiteral("Boton(3)"), item}
        << QStringLiteral("FrmPNILI53") << QStringLiteral("QXZJ_CONCEPTO") << QStringLiteral("FrmPNILI51")
        << QStringLiteral("GridGA") << QStringLiteral("DBQXILGC") << 0;
    QTest::newRow("ingreso")
        << 4 << QStringList{modificar, siguiente, siguiente, siguiente, siguiente, siguiente, item}
        << QStringLiteral("FrmPNILI61") << QStringLiteral("QXZJ_ENTIDAD") << QStringLiteral("FrmPNILI6")
        << QStringLiteral("GridIN") << QStringLiteral("DBQXILIN") << 1;
    QTest::newRow("socio") << 2 << QStringList{siguiente, item} << QStringLiteral("FrmPNES21")
                           << QStringLiteral("QXZJ_NOMBRE") << QStringLiteral("FrmPNES2") << QStringLiteral("GridSO")
                           << QStringLiteral("DBQXESSO") << 2;
    QTest::newRow("contrato a la fecha")
        << 3 << QStringList{modificar, siguiente, item, siguiente, siguiente} << QStringLiteral("FrmPN23")
        << QStringLiteral("QXZJ_NOMPRO") << QStringLiteral("FrmPN2") << QStringLiteral("GridCO")
        << QStringLiteral("DBQXILDC") << 3;
    QTest::newRow("contrato posterior")
        << 3 << QStringList{modificar, siguiente, siguiente, item, siguiente} << QStringLiteral("FrmPN32")
        << QStringLiteral("QXZJ_NOMPRO") << QStringLiteral("FrmPN2") << QStringLiteral("GridCO")
        << QStringLiteral("DBQXILCP") << 4;
    QTest::newRow("contrato de la linea 80")
        << 1 << QStringList{modificar, siguiente} << QStringLiteral("FrmPN803") << QStringLiteral("QXZJ_PUESTO")
        << QStringLiteral("FrmProy") << QStringLiteral("GridPro") << QStringLiteral("DBQX80DC") << 5;
}

void TstOtraCopia::filaBorrada()
{
    QFETCH(int, linea);
    QFETCH(QStringList, pasos);
    QFETCH(QString, dialogo);
    QFETCH(QString, caja);
    QFETCH(QString, lista);
    QFETCH(QString, grid);
    QFETCH(QString, tabla);
    QFETCH(int, borrar);
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Zj z(e);
    zjtest::Guardar_Todo(z);
    // The stability line opens on its responsible person, taken as it is.
    if (linea == 1)
        qxtest::EnDialogo([](QWidget *d) { qxtest::Usuario(d).click(QStringLiteral("Boton(0)")); });
    z.linea(linea);
    for (const QString &b : pasos)
        z.u.click(b);
    QVERIFY(z.pantalla(dialogo));
    z.u.escribir(caja, QStringLiteral("cambiado"));
    const QString base = z.base();
    const QString nif = EntidadPrueba::NIF, discrimi = EntidadPrueba::DISCRIMI;
    qxtest::Grabar_Lo_Borrado(
        e,
        [&] {
            ClsIL il;
            const QString il_ = QStringLiteral("IL");
            switch (borrar) {
            case 0: return il.Borrar_Gasto234(base, nif, discrimi, il_, 1, 1);
            case 1: return il.Borrar_Ingreso(base, nif, discrimi, il_, 1, 1);
            case 2: return il.Borrar_Socio(base, nif, discrimi, QStringLiteral("ES"), 1);
            case 3: return il.Borrar_ContratoFecha(base, nif, discrimi, il_, 2, 1);
            case 4: return il.Borrar_ContratoPosterior(base, nif, discrimi, il_, 2, 1);
            default: return il.Borrar_Contrato80(base, nif, discrimi, QStringLiteral("80"), 1);
            }
        },
        [&] {
            e.msg().responder({3, 3, 3, 3, 3, 3});
            z.u.click(QStringLiteral("Boton(0)"));
        });
    QCOMPARE(e.cuenta("BASZJ", QStringLiteral("SELECT count(*) FROM %1").arg(tabla)), 0);
    QVERIFY(z.pantalla(dialogo));
    QCOMPARE(z.u.texto(caja), QStringLiteral("CAMBIADO"));

    // A way back that stores nothing: Salir, what was typed given up, shows the list read anew.
    e.msg().responder({3});
    z.u.click(QStringLiteral("Boton(1)"));
    QWidget *w = z.pantalla(lista);
    QVERIFY(w);
    QCOMPARE(w->findChild<GridEX *>(grid)->filas(), 0);
    QCOMPARE(e.cuenta("BASZJ", QStringLiteral("SELECT count(*) FROM %1").arg(tabla)), 0);
    QCOMPARE(e.errores().count(), 0);
}

void TstOtraCopia::listaTrasResponsable_data()
{
    QTest::addColumn<bool>("solicitud"); // the other copy deletes the application with its contracts
    QTest::newRow("solicitud borrada") << true;
    QTest::newRow("contrato borrado") << false;
}

// The stability line chosen, and while its responsible person's dialog is open another copy
// deletes the application's contract, or the application with it: once the dialog closes, the
// screen shows what is stored, never the contract read before.
void TstOtraCopia::listaTrasResponsable()
{
    QFETCH(bool, solicitud);
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Zj z(e);
    zjtest::Guardar_Todo(z);
    const QString borrar = solicitud ? QStringLiteral("DELETE FROM DBQX80DC; DELETE FROM DBQX80PR;")
                                     : QStringLiteral("DELETE FROM DBQX80DC;");
    qxtest::EnDialogo([&](QWidget *d) {
        qxtest::Usuario u(d);
        if (!solicitud) {
            QVERIFY(qxtest::En_Otra_Copia([&] { return e.sql(QStringLiteral("BASZJ"), borrar); }));
            u.click(QStringLiteral("Boton(0)"));
            return;
        }
        u.escribir(QStringLiteral("QXZJ_RESP"), QStringLiteral("miren"));
        qxtest::Grabar_Lo_Borrado(
            e, [&] { return e.sql(QStringLiteral("BASZJ"), borrar); },
            [&] { u.click(QStringLiteral("Boton(0)")); });
        u.click(QStringLiteral("Boton(1)"));
    });
    z.linea(1);
    QWidget *lista = z.pantalla(QStringLiteral("FrmProy"));
    QVERIFY(lista);
    auto *grid = lista->findChild<GridEX *>(QStringLiteral("GridPro"));
    QVERIFY(grid);
    // Without an application there is no list; with it, the list holds no contract.
    QCOMPARE(grid->isVisible(), !solicitud);
    QCOMPARE(grid->filas(), 0);
    QCOMPARE(z.cuenta("DBQX80PR"), solicitud ? 0 : 1);
    QCOMPARE(e.errores().count(), 0);
}

QX_TEST(TstOtraCopia)
#include "tst_otracopia.moc"
