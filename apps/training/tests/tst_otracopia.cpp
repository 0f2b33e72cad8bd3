// Another copy of the program deletes the action this copy shows and stores an action of its own
// under the same number, with its rows: whatever this copy deletes, prints, stores or reads again
// from what it showed leaves the other copy's action whole, told once by the common notice, and the
// action list shows, its plan's figures read with it. And a training database made before its
// actions had identities, as an old program folder holds it: read as before where it cannot be
// written, upgraded by its first write where it could not be at the start.
#include "apps/training/tests/AccionConFilas.h"
#include "platform/base/Textos.h"
#include "platform/testsupport/BaseAntigua.h"
#include "platform/testsupport/FicherosAveriados.h"
#include "platform/testsupport/IdaVuelta.h"
#include "platform/testsupport/OtraCopia.h"
#include "platform/db/RowIdentity.h"
#include "platform/ui/GridEX.h"
#include "platform/ui/clsMensaje.h"

#include <QLineEdit>
#include <optional>
#include <QtTest>
#include "platform/testsupport/TestMain.h"

using namespace kwtest;

namespace {

// The screens of an action, none of which may stay open once it is told gone.
const QStringList kPantallasAccion{QStringLiteral("FrmPN4"),  QStringLiteral("FrmPN5"),  QStringLiteral("FrmPN6"),
                                   QStringLiteral("FrmPN7"),  QStringLiteral("FrmPERSO"), QStringLiteral("FrmLocG"),
                                   QStringLiteral("FrmEqui"), QStringLiteral("FrmVario")};

// The other copy's action and its rows: the tables the action's screens write but the entity's
// report-context row, which the budget refreshes before it opens the equipment or the
// miscellaneous costs.
QStringList Tablas_De_La_Accion()
{
    QStringList t = kTablasAccion;
    t.removeAll(QStringLiteral("DBQXKWAX"));
    return t;
}

QString Abiertas(const Kawira &k)
{
    QStringList abiertas;
    for (const QString &p : kPantallasAccion)
        if (k.kw->Pantalla(p))
            abiertas << p;
    return abiertas.join(u',');
}

// Another copy of the program stores action 1 again (Recrear_Accion) while this copy shows it,
// then this copy does `paso` (the delete's question answered yes): the common notice `aviso` (of
// what was asked) is told once, with no error box, and the other copy's action and rows are whole.
void Tras_Recrearla(const qxtest::Escenario &e, const Kawira &k, const std::function<void()> &paso, int aviso,
                    const QString &letra = QStringLiteral("C"))
{
    const ModVarCon &s = k.kw->estado();
    QVERIFY(qxtest::En_Otra_Copia([&] { return Recrear_Accion(e, s); }));
    const QStringList delOtro = qxtest::Foto(e, QStringLiteral("BASKW"), Tablas_De_La_Accion());
    const int antes = e.msg().cuenta();
    e.msg().responder({clsMensaje::Si});
    paso();
    Accion::Pasar();
    qxtest::Borrado_Avisado(e, antes, letra, aviso);
    QVERIFY(!delOtro.isEmpty());
    QCOMPARE(qxtest::Cambios(delOtro, qxtest::Foto(e, QStringLiteral("BASKW"), Tablas_De_La_Accion())), QStringList());
}

} // namespace

class TstOtraCopia : public QObject {
    Q_OBJECT
private slots:
    void accionDeOtraCopia_data();
    void accionDeOtraCopia();
    void totalesDeLaLista_data();
    void totalesDeLaLista();
    void baseAntigua_data();
    void baseAntigua();
};

void TstOtraCopia::accionDeOtraCopia_data()
{
    QTest::addColumn<QString>("hasta");  // the screen of the action's path this copy stands on
    QTest::addColumn<QString>("editor"); // the budget's button of the cost editor opened then
    QTest::addColumn<QString>("lista");  // the list whose row is clicked, on its column
    QTest::addColumn<int>("fila");
    QTest::addColumn<int>("columna");
    // Typed into that row from that column on, Tab between the cells (an empty one is passed by)
    // before the other copy's change; none: nothing typed.
    QTest::addColumn<QStringList>("celdas");
    QTest::addColumn<QString>("pulsa"); // the button clicked then, or the key pressed
    // The common notice of what was asked: 41 a store, 42 a delete, 43 an open, 44 a print, 45 the
    // action's rows read again.
    QTest::addColumn<int>("aviso");
    const QStringList nada;
    QTest::newRow("action list, Borrar") << "FrmAccion" << "" << "GridAcc" << 1 << 1 << nada << "Boton(2)" << 42;
    QTest::newRow("action list, Modificar")
        << "FrmAccion" << "" << "GridAcc" << 1 << 1 << nada << "Boton(1)" << 43;
    QTest::newRow("action list, Imprimir Borrador")
        << "FrmAccion" << "" << "GridAcc" << 1 << 1 << nada << "Boton(4)" << 44;
    QTest::newRow("equipment, Delete")
        << "FrmPN7" << "Boton(5)" << "GridPROP" << 1 << 1 << nada << "Delete" << 42;
    QTest::newRow("equipment, row typed, Enter")
        << "FrmPN7" << "Boton(5)" << "GridPROP" << 2 << 1
        << QStringList{"ORDENADOR", "01/05/2003", "1000", "600", "400"} << "Enter" << 41;
    QTest::newRow("other equipment, row typed, Tab")
        << "FrmPN7" << "Boton(5)" << "GridOTR" << 2 << 1 << QStringList{"PROYECTOR", "250"} << "Tab" << 41;
    QTest::newRow("equipment, row changed, Aceptar")
        << "FrmPN7" << "Boton(5)" << "GridPROP" << 1 << 1 << QStringList{"TORNO GRANDE", "", "", "", "150"}
        << "Boton(1)" << 41;
    QTest::newRow("budget, own staff read") << "FrmPN7" << "" << "" << 0 << 0 << nada << "Boton(2)" << 45;
    QTest::newRow("budget, premises read") << "FrmPN7" << "" << "" << 0 << 0 << nada << "Boton(4)" << 45;
    QTest::newRow("budget, equipment read") << "FrmPN7" << "" << "" << 0 << 0 << nada << "Boton(5)" << 45;
    QTest::newRow("budget, miscellaneous read") << "FrmPN7" << "" << "" << 0 << 0 << nada << "Boton(6)" << 45;
    QTest::newRow("page 2/3, page 3/3 read") << "FrmPN5" << "" << "" << 0 << 0 << nada << "Boton(2)" << 45;
}

// Action 1 opened from the action list as far as a screen of its path (or the list itself), while
// another copy of the program deletes it with its rows and stores an action 1 of its own with rows
// under the same numbers. This copy then deletes the action or a row it shows, opens or prints the
// action, stores a row typed in place, or opens a screen that reads the action's rows: nothing of
// the other copy's action and rows changes, nothing is printed, the common notice is shown once (no
// error box), and the action list shows, read anew (the other copy's action in it), with no screen
// of the action left open; a row typed in place is not kept waiting for the user to leave it.
void TstOtraCopia::accionDeOtraCopia()
{
    QFETCH(QString, hasta);
    QFETCH(QString, editor);
    QFETCH(QString, lista);
    QFETCH(int, fila);
    QFETCH(int, columna);
    QFETCH(QStringList, celdas);
    QFETCH(QString, pulsa);
    QFETCH(int, aviso);
    qxtest::Escenario e(true);
    QVERIFY(e.sql("BASKW", kFilasInicio + kAccionCompleta));
    Kawira k(e);
    QVERIFY2(Ir_Hasta(k, hasta), qPrintable(e.textos().join(u'|')));
    if (!editor.isEmpty()) {
        k.u.click(editor);
        Accion::Pasar();
        QVERIFY(!k.kw->Pantalla(QStringLiteral("FrmPN7")) && !Abiertas(k).isEmpty());
    }
    if (!celdas.isEmpty()) {
        k.u.editarCelda(lista, fila, columna, celdas.first(), Qt::Key_unknown);
        for (qsizetype i = 1; i < celdas.size(); ++i) {
            qxtest::Usuario::tab();
            if (!celdas[i].isEmpty())
                qxtest::Usuario::teclear(celdas[i]);
        }
    } else if (!lista.isEmpty()) {
        k.u.celda(lista, fila, columna);
    }
    Tras_Recrearla(e, k, [&] {
        if (pulsa == u"Delete")
            qxtest::Usuario::tecla(Qt::Key_Delete);
        else if (pulsa == u"Enter")
            qxtest::Usuario::intro();
        else if (pulsa == u"Tab")
            qxtest::Usuario::tab();
        else
            k.u.click(pulsa);
    }, aviso);
    const QStringList delOtro = qxtest::Foto(e, QStringLiteral("BASKW"), Tablas_De_La_Accion());
    QCOMPARE(Abiertas(k), QString());
    QVERIFY(k.kw->Pantalla(QStringLiteral("FrmAccion")));
    auto *acciones = k.u.w<GridEX>(QStringLiteral("GridAcc"));
    QCOMPARE(acciones->filas(), 1);
    QCOMPARE(acciones->valor(1, 1).toString(), QStringLiteral("DEL OTRO"));
    QCOMPARE(e.textos().count(Textos::Texto_Comun(aviso, QStringLiteral("C"))), 1);
    QCOMPARE(e.impresiones().jobs.size(), 0);
    QCOMPARE(e.errores().count(), 0);
    QCOMPARE(qxtest::Foto(e, QStringLiteral("BASKW"), Tablas_De_La_Accion()), delOtro);
}

void TstOtraCopia::totalesDeLaLista_data()
{
    QTest::addColumn<QString>("pulsa"); // the list's button clicked on action 1
    QTest::addColumn<int>("aviso");
    QTest::addColumn<bool>("recreada"); // the other copy stores an action 1 of its own; otherwise none
    // The plan's figures then shown: "subsidy|first start|last end|hours|participants".
    QTest::addColumn<QString>("totales");
    const struct {
        const char *nombre, *boton;
        int aviso;
    } pulsados[] = {{"Borrar", "Boton(2)", 42}, {"Modificar", "Boton(1)", 43}, {"Imprimir Borrador", "Boton(4)", 44}};
    for (const auto &b : pulsados) {
        QTest::addRow("%s, re-created", b.nombre)
            << QString::fromLatin1(b.boton) << b.aviso << true << "800,00|01/02/2004|01/05/2004|60|6";
        QTest::addRow("%s, deleted", b.nombre)
            << QString::fromLatin1(b.boton) << b.aviso << false << "300,00|01/03/2004|01/04/2004|20|2";
    }
}

// The action list with two actions and the plan's figures over them beside it. Another copy deletes
// action 1, and stores an action 1 of its own with other figures or none: this copy's delete, open
// or print of action 1 is refused (told), and the list read again shows the figures of the actions
// as stored now, read with it.
void TstOtraCopia::totalesDeLaLista()
{
    QFETCH(QString, pulsa);
    QFETCH(int, aviso);
    QFETCH(bool, recreada);
    QFETCH(QString, totales);
    qxtest::Escenario e(true);
    QVERIFY(e.sql("BASKW", kFilasInicio + kAccionCompleta
                               + QStringLiteral(
                                   "UPDATE DBQXKWAC SET QXACSUBV = 1000, QXACFECINI = '2004-01-10',"
                                   " QXACFECFIN = '2004-06-30', QXACDURHOR = 100, QXACNUMPAR = 10;"
                                   "INSERT INTO DBQXKWAC (QXACNIF, QXACDISCRIMI, QXACNRO, QXACTIPOAC, QXACDENOM,"
                                   " QXACVAL, QXACSUBV, QXACFECINI, QXACFECFIN, QXACDURHOR, QXACNUMPAR) VALUES"
                                   " (' 12345674', 'ZZ', 2, 8, 'FORJA', '0', 300, '2004-03-01', '2004-04-01', 20, 2);")));
    Kawira k(e);
    QVERIFY(Ir_Hasta(k, QStringLiteral("FrmAccion")));
    const auto figuras = [&] {
        QStringList f;
        for (int i = 0; i < 5; ++i)
            f << k.u.w<QLineEdit>(QStringLiteral("Dato1(%1)").arg(i))->text();
        return f.join(u'|');
    };
    QCOMPARE(figuras(), QStringLiteral("1.300,00|10/01/2004|30/06/2004|120|12"));
    k.u.celda(QStringLiteral("GridAcc"), 1, 1);
    const ModVarCon &s = k.kw->estado();
    QVERIFY(qxtest::En_Otra_Copia([&] {
        if (!recreada)
            return Borra_Accion(s, 1);
        return Recrear_Accion(e, s)
            && e.sql("BASKW", QStringLiteral("UPDATE DBQXKWAC SET QXACSUBV = 500, QXACFECINI = '2004-02-01',"
                                             " QXACFECFIN = '2004-05-01', QXACDURHOR = 40, QXACNUMPAR = 4"
                                             " WHERE QXACNRO = 1"));
    }));
    const int antes = e.msg().cuenta();
    e.msg().responder(clsMensaje::Si);
    k.u.click(pulsa);
    Accion::Pasar();
    qxtest::Borrado_Avisado(e, antes, QStringLiteral("C"), aviso);
    QVERIFY(k.kw->Pantalla(QStringLiteral("FrmAccion")));
    QCOMPARE(k.u.w<GridEX>(QStringLiteral("GridAcc"))->filas(), recreada ? 2 : 1);
    QCOMPARE(figuras(), totales);
    QCOMPARE(e.impresiones().jobs.size(), 0);
}

void TstOtraCopia::baseAntigua_data()
{
    QTest::addColumn<QString>("letra");
    QTest::addColumn<bool>("soloLectura"); // read-only; otherwise held by another program at the start
    for (const char *letra : {"C", "E"}) {
        QTest::addRow("read-only, %s", letra) << QString::fromLatin1(letra) << true;
        QTest::addRow("held at the start, %s", letra) << QString::fromLatin1(letra) << false;
    }
}

// A training database without the identities of its actions (made before them). Read-only: the
// action list shows it, a draft prints, the action opens on its page 1/3, and a delete is refused
// with the read-only message, nothing deleted: never told damaged. Held by another program while
// the program starts (its wait left with Cancelar), then let go: the action stored through its
// pages gives the database its identities in the same store, and from then on a delete from the
// list of what another copy stored again under its number is refused with the common notice.
void TstOtraCopia::baseAntigua()
{
    QFETCH(QString, letra);
    QFETCH(bool, soloLectura);
    qxtest::Escenario e(true);
    QVERIFY(e.sql("BASKW", kFilasInicio + kAccionCompleta));
    QVERIFY(e.idioma(letra));
    const QString base = e.carpeta().base(QStringLiteral("BASKW"));
    QVERIFY(qxtest::Sin_Identidades(base));
    const QString tabla = QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'QX_IDENTIDADES'");
    const QStringList antes = qxtest::Foto(e, QStringLiteral("BASKW"), Tablas_De_La_Accion());
    const QString danado = qxtest::Frase_De_Fichero(12, letra, base);
    const auto sinDanado = [&] {
        for (const QString &t : e.errores().texts() + e.textos())
            if (t.contains(danado) || t.contains(QStringLiteral("QX_IDENTIDADES")))
                return false;
        return true;
    };
    if (soloLectura) {
        qxtest::SoloLectura ro(base);
        if (!ro.ok())
            QSKIP("no way to make a file read-only here");
        Kawira k(e);
        QVERIFY2(Ir_Hasta(k, QStringLiteral("FrmAccion")), qPrintable(e.textos().join(u'|')));
        auto *acciones = k.u.w<GridEX>(QStringLiteral("GridAcc"));
        QCOMPARE(acciones->filas(), 1);
        QCOMPARE(acciones->valor(1, 1).toString(), QStringLiteral("SOLDADURA"));
        k.u.celda(QStringLiteral("GridAcc"), 1, 1);
        k.u.click(QStringLiteral("Boton(4)"));
        QVERIFY(!e.impresiones().jobs.isEmpty());
        // Only the start's store of the report-context row was refused.
        QCOMPARE(e.errores().count(), 1);
        QVERIFY2(e.errores().texts().first().contains(qxtest::Frase_De_Fichero(11, letra, base)),
                 qPrintable(e.errores().texts().first()));
        e.errores().clear();
        e.msg().limpiar();
        e.msg().responder({clsMensaje::Si});
        k.u.click(QStringLiteral("Boton(2)"));
        Accion::Pasar();
        QCOMPARE(e.errores().count(), 1);
        QVERIFY2(e.errores().texts().first().contains(qxtest::Frase_De_Fichero(11, letra, base)),
                 qPrintable(e.errores().texts().first()));
        QCOMPARE(acciones->filas(), 1);
        k.u.celda(QStringLiteral("GridAcc"), 1, 1);
        k.u.click(QStringLiteral("Boton(1)"));
        Accion::Pasar();
        QVERIFY2(k.kw->Pantalla(QStringLiteral("FrmPN4")), qPrintable(e.textos().join(u'|')));
        QCOMPARE(k.u.texto(QStringLiteral("Dato1(0)")), QStringLiteral("SOLDADURA"));
        QCOMPARE(e.errores().count(), 1);
        QVERIFY2(sinDanado(), qPrintable((e.errores().texts() + e.textos()).join(u'|')));
        QCOMPARE(qxtest::Foto(e, QStringLiteral("BASKW"), Tablas_De_La_Accion()), antes);
        QCOMPARE(e.cuenta("BASKW", tabla), 0);
        return;
    }
    std::optional<Kawira> k;
    {
        qxtest::Bloqueo otro(base);
        QVERIFY(otro.ok);
        e.msg().responder({clsMensaje::Cancelar, clsMensaje::Cancelar, clsMensaje::Cancelar});
        k.emplace(e);
    }
    QCOMPARE(e.cuenta("BASKW", tabla), 0);
    e.msg().limpiar();
    QVERIFY2(Ir_Hasta(*k, QStringLiteral("FrmPN6")), qPrintable(e.textos().join(u'|')));
    k->u.click(QStringLiteral("Boton(5)"));
    Accion::Pasar();
    QVERIFY2(k->kw->Pantalla(QStringLiteral("FrmAccion")), qPrintable(e.textos().join(u'|')));
    QCOMPARE(e.cuenta("BASKW", tabla), 1);
    QCOMPARE(e.errores().count(), 0);
    QVERIFY2(sinDanado(), qPrintable((e.errores().texts() + e.textos()).join(u'|')));
    QCOMPARE(e.valor("BASKW", "SELECT QXACVAL FROM DBQXKWAC WHERE QXACNRO = 1"), QStringLiteral("0"));
    // Upgraded, it keeps the checks of another copy's action.
    k->u.celda(QStringLiteral("GridAcc"), 1, 1);
    Tras_Recrearla(e, *k, [&] { k->u.click(QStringLiteral("Boton(2)")); }, 42, letra);
}

QX_TEST(TstOtraCopia)
#include "tst_otracopia.moc"
