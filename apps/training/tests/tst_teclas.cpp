// Keys and clicks as a hurried user gives them: Enter in the equipment lists stores the row, a
// refused new row names its way out, and a double click on "Grabar y salir" presses nothing on the
// action list that replaces page 3/3.
#include "apps/training/tests/Accion.h"
#include "libs/common/Textos.h"
#include "platform/base/Textos.h"
#include "platform/ui/GridEX.h"

#include <QtTest>
#include "platform/testsupport/TestMain.h"

using ModUtil::Carga_Texto;
using namespace kwtest;

namespace {

// Stored action 1 and the equipment editor open on it, as the budget screen opens it.
struct Equipos : Accion {
    Equipos()
        : Accion(8, QStringLiteral("INSERT INTO DBQXKWAC (QXACNIF, QXACDISCRIMI, QXACNRO, QXACTIPOAC, QXACDENOM,"
                                   " QXACVAL) VALUES (' 12345674', 'ZZ', 1, 8, 'ACCION 1', '1');"))
    {
        k.estado().gtAccion.QXACNRO = 1;
        Abrir(QStringLiteral("FrmEqui"), QStringLiteral("FrmPN7"));
    }
    GridEX *grid(const QString &nombre) { return w<GridEX>(nombre); }
    QString filas() { return e.valor("BASKW", "SELECT GROUP_CONCAT(QXEQTIPEQ || QXEQEDESC || QXEQIMPIMP, ',') FROM DBQXKWEQ"); }
    // Types the cells of a new row from its first, Tab between them; the last is not left.
    void nueva(const QString &lista, const QStringList &celdas)
    {
        k.u.editarCelda(lista, grid(lista)->filas() + 1, 1, celdas.first(), Qt::Key_unknown);
        for (int i = 1; i < celdas.size(); ++i) {
            k.u.tab();
            if (!celdas[i].isEmpty())
                k.u.teclear(celdas[i]);
        }
    }
};

} // namespace

class TstTeclas : public QObject {
    Q_OBJECT
private slots:
    void equipoIntro_data();
    void equipoIntro();
    void equipoIntroEnMedio();
    void equipoRechazadoSalida();
    void grabarYSalirDobleClick();
    void autorizacionConTab();
    void paginaUnoAbreEnDenominacion();
};

void TstTeclas::equipoIntro_data()
{
    QTest::addColumn<QString>("lista");
    QTest::addColumn<QStringList>("celdas");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("importe");
    QTest::addColumn<QString>("fila");
    QTest::newRow("owned") << "GridPROP" << QStringList{"ordenador", "01/05/2003", "1000", "600", "400"}
                           << "Dato1(2)" << "400,00" << "Pordenador400.0";
    QTest::newRow("other") << "GridOTR" << QStringList{"proyector", "250"} << "Dato1(3)" << "250,00"
                           << "Oproyector250.0";
}

// Enter in the last cell of a new row stores it, and the totals follow at once.
void TstTeclas::equipoIntro()
{
    QFETCH(QString, lista);
    QFETCH(QStringList, celdas);
    QFETCH(QString, total);
    QFETCH(QString, importe);
    QFETCH(QString, fila);
    Equipos q;
    q.nueva(lista, celdas);
    q.k.u.intro();
    QVERIFY2(q.e.textos().isEmpty(), qPrintable(q.e.textos().join(u'|')));
    QCOMPARE(q.filas(), fila);
    QCOMPARE(q.texto(total), importe);
    QVERIFY(!q.grid(lista)->filaPendiente());
    // A second Enter has nothing left to store.
    q.k.u.intro();
    QCOMPARE(q.e.cuenta("BASKW", "SELECT COUNT(*) FROM DBQXKWEQ"), 1);
    QVERIFY(q.e.textos().isEmpty());
}

// Enter in a cell before the last takes the cell only: the row is not checked before it is complete.
void TstTeclas::equipoIntroEnMedio()
{
    Equipos q;
    q.nueva(QStringLiteral("GridPROP"), {QStringLiteral("ordenador"), QStringLiteral("01/05/2003")});
    q.k.u.intro();
    QVERIFY2(q.e.textos().isEmpty(), qPrintable(q.e.textos().join(u'|')));
    QVERIFY(q.grid(QStringLiteral("GridPROP"))->filaPendiente());
    QCOMPARE(q.e.cuenta("BASKW", "SELECT COUNT(*) FROM DBQXKWEQ"), 0);
    // With no editor open Enter stores the row, which is checked.
    q.k.u.intro();
    QCOMPARE(q.e.textos().size(), 1);
    QCOMPARE(q.e.ultimo(), Carga_Texto(5083) + u'\r' + Textos::Texto_Comun(55, QStringLiteral("C")));
}

// A new row that cannot be stored says so once per try and names Escape, which gives it up; the
// list keeps the focus for it, and the screen is left with nothing stored.
void TstTeclas::equipoRechazadoSalida()
{
    Equipos q;
    GridEX *g = q.grid(QStringLiteral("GridOTR"));
    q.nueva(QStringLiteral("GridOTR"), {QStringLiteral("proyector"), QStringLiteral("0")});
    q.k.u.intro();
    QCOMPARE(q.e.textos(), QStringList{Carga_Texto(5083) + u'\r' + Textos::Texto_Comun(55, QStringLiteral("C"))});
    QCOMPARE(q.e.msg().ultimo().titulo, Carga_Texto(6007));
    QCOMPARE(qxtest::Usuario::enfocado(), QStringLiteral("GridOTR"));
    // Aceptar tries again and tells again, once.
    q.k.u.click(QStringLiteral("Boton(1)"));
    QCOMPARE(q.e.textos().size(), 2);
    QVERIFY(q.k.kw->Pantalla(QStringLiteral("FrmEqui")));
    QCOMPARE(qxtest::Usuario::enfocado(), QStringLiteral("GridOTR"));
    q.k.u.escape();
    QCOMPARE(g->filas(), 0);
    q.k.u.click(QStringLiteral("Boton(1)"));
    QCOMPARE(q.e.textos().size(), 2);
    QVERIFY(q.k.kw->Pantalla(QStringLiteral("FrmPN7")));
    QCOMPARE(q.e.cuenta("BASKW", "SELECT COUNT(*) FROM DBQXKWEQ"), 0);
    QCOMPARE(q.k.estado().gtAccion.QXACCEQU, 0.0);
}

// A double click on "Grabar y salir" stores the action once and leaves the action list, which
// shows "Imprimir Borrador" under the pointer, as it came: nothing printed, nothing asked.
void TstTeclas::grabarYSalirDobleClick()
{
    Accion a(21);
    a.k.estado().gtAccion.QXACDENOM = QStringLiteral("DISEÑO");
    QVERIFY(a.Abrir(QStringLiteral("FrmPN6"), QStringLiteral("FrmPN5")));
    QWidget *grabar = a.w(QStringLiteral("Boton(5)"));
    const QPoint punto = grabar->mapToGlobal(grabar->rect().center());
    a.k.u.dobleClick(QStringLiteral("Boton(5)"));
    Accion::Pasar();
    QVERIFY(a.k.kw->Pantalla(QStringLiteral("FrmAccion")));
    QCOMPARE(a.e.cuenta("BASKW", "SELECT COUNT(*) FROM DBQXKWAC"), 1);
    // What the second click reached: the list's print button.
    QWidget *lista = a.k.kw->Pantalla(QStringLiteral("FrmAccion"));
    QWidget *debajo = lista->window()->childAt(lista->window()->mapFromGlobal(punto));
    QVERIFY(debajo);
    QCOMPARE(debajo->objectName(), QStringLiteral("Boton(4)"));
    QCOMPARE(a.e.impresiones().jobs.size(), 0);
    QVERIFY2(a.e.textos().isEmpty(), qPrintable(a.e.textos().join(u'|')));
    // A click of its own prints.
    a.k.u.click(QStringLiteral("Boton(4)"));
    QVERIFY(!a.e.impresiones().jobs.isEmpty());
}

// The training manager typed box after box with Tab, as the screen reads: each text lands in its
// own box and is stored so.
void TstTeclas::autorizacionConTab()
{
    qxtest::Escenario e(true);
    QVERIFY(e.sql(QStringLiteral("BASKW"),
                  QStringLiteral("INSERT INTO DBQXKWRC (QXRCNIF, QXRCDISCRIMI) VALUES (' 12345674', 'ZZ');")));
    Kawira k(e); // no manager yet: the screen opens at the start
    QVERIFY(k.kw->Pantalla(QStringLiteral("FrmAut")));
    QCOMPARE(qxtest::Usuario::enfocado(), QStringLiteral("Dato(1)"));
    const QStringList tecleado{QStringLiteral("12345678"), QStringLiteral("Z"), QStringLiteral("JON AGIRRE"),
                               QStringLiteral("CALLE MAYOR 2"), QStringLiteral("943000001"),
                               QStringLiteral("943000002"), QStringLiteral("jon@agirre.example")};
    for (const QString &t : tecleado) {
        k.u.teclear(t);
        k.u.tab();
    }
    k.u.click(QStringLiteral("Boton(2)"));
    QVERIFY2(e.textos().isEmpty(), qPrintable(e.textos().join(u'|')));
    QCOMPARE(e.valor(QStringLiteral("BASKW"),
                     QStringLiteral("SELECT QXAUDNI || '|' || QXAULETRA || '|' || QXAUNOMAPE || '|' || QXAUDIR || '|'"
                                    " || QXAUTFNO || '|' || QXAUFAX || '|' || QXAUEMAIL FROM DBQXKWAU")),
             QStringLiteral("012345678|Z|JON AGIRRE|CALLE MAYOR 2|943000001|943000002|jon@agirre.example"));
}

// Page 1/3 of an action opens with the focus in its first box, the action's name.
void TstTeclas::paginaUnoAbreEnDenominacion()
{
    Accion a(8);
    QVERIFY(a.Abrir(QStringLiteral("FrmPN4")));
    Accion::Pasar();
    QCOMPARE(qxtest::Usuario::enfocado(), QStringLiteral("Dato1(0)"));
}

QX_TEST(TstTeclas)
#include "tst_teclas.moc"
