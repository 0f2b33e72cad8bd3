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
    QTest::addColumn<int>("borrar");        // the other copy deletes: 0 the expense line, 1 the income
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
            return borrar == 0 ? il.Borrar_Gasto234(base, nif, discrimi, QStringLiteral("IL"), 1, 1)
                               : il.Borrar_Ingreso(base, nif, discrimi, QStringLiteral("IL"), 1, 1);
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

QX_TEST(TstOtraCopia)
#include "tst_otracopia.moc"
