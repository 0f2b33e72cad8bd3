// XK04's inventory: every screen and dialog of the program as the user reaches it, in Spanish and
// in Basque, with the longest data its boxes take (texts to their limits in accented capitals, the
// largest amounts, lists with more rows than they show): each caption, label, button text and
// column title whole in its space, no control drawn over another or outside the window, every
// dialog left again with Escape, every message inside the main window. Each screen is tabbed
// through: it opens in the box that reads first, Tab goes through the boxes as they read and stops
// on no button between two boxes one types into, and leaving its boxes raises no message. The run
// leaves a picture of each screen in the build folder.
#include "apps/equipment/tests/PruebaXK.h"
#include "platform/testsupport/Presentacion.h"
#include "platform/testsupport/TestMain.h"
#include "platform/ui/clsMensaje.h"

using namespace pruebaxk;
using qxtest::Orden;

namespace {

const QString kClave = QStringLiteral("' 12345674', 'ZZ', '4', '12', 'XK', '2004', 0");

// Project 1, equipment, and project 2, management costs, with every list full and every box at
// its longest; projects 3 to 30 so the project list holds more rows than it shows.
QString datos()
{
    const QString nueve = QStringLiteral("999999999");
    QString sql = QStringLiteral(
                      "INSERT INTO DBQXXKPR (QXPRNIF, QXPRDISCRIMI, QXPRSERV, QXPRTIPO, QXPRSUBTIPO, QXPRANIO, QXPRNUMEXP,"
                      " QXPRIDPRO, QXPRDESPRO, QXPRTISB, QXPRDEAD, QXPRDEEL, QXPRFEDI, QXPRTOAD, QXPRTOIN, QXPRTOAI,"
                      " QXPRFIFP, QXPRFISD, QXPRFIOS, QXPRTOCU, QXPRTCA2, QXPRPORC, QXPRINAN, QXPRINAC, QXPRGAAN,"
                      " QXPRGAAC, QXPRDEAN, QXPRDEAC, QXPRSUAN, QXPRSUAC, QXPRVALIDADO) VALUES"
                      " (%1, 1, %2, 'E', %3, %4, '2004-06-30', 9999999990, 9999999990, 19999999980, %5, %5, %5,"
                      "  0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1),"
                      " (%1, 2, %2, 'G', '', '', NULL, 0, 0, 0, 0, 0, 0, 209979, 99990, 47.6190476190476, 0, %5,"
                      "  %5, %5, %5, 0, 0, 0, 0);"
                      "WITH RECURSIVE n(i) AS (SELECT 3 UNION ALL SELECT i + 1 FROM n WHERE i < 30)"
                      " INSERT INTO DBQXXKPR (QXPRNIF, QXPRDISCRIMI, QXPRSERV, QXPRTIPO, QXPRSUBTIPO, QXPRANIO,"
                      " QXPRNUMEXP, QXPRIDPRO, QXPRDESPRO, QXPRTISB, QXPRVALIDADO) SELECT %1, i, %2, 'E', i % 2 FROM n;")
                      .arg(kClave, literal(textoLargo(150)), literal(textoLargo(2000)), literal(textoLargo(255)), nueve);
    // Every family on both family lists, the other family with its name at its longest.
    sql += QStringLiteral("INSERT INTO DBQXXKF1 SELECT %1, 1, CODIGO, %2, CASE WHEN CODIGO = '99' THEN %3 END"
                          " FROM Tabla_Familias;"
                          "INSERT INTO DBQXXKF2 SELECT %1, 2, CODIGO, 9999, CASE WHEN CODIGO = '99' THEN %3 END,"
                          " CODIGO IN ('02', '08', '09', '10', '11', '13', '14', '15', '16', '17') FROM Tabla_Familias;")
               .arg(kClave, nueve, literal(textoLargo(255)));
    sql += QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20)"
                          " INSERT INTO DBQXXKAI SELECT %1, 1, i, CASE WHEN i % 2 = 0 THEN 'A' ELSE 'I' END, %2, %3"
                          " FROM n;"
                          "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 12)"
                          " INSERT INTO DBQXXKSC SELECT %1, 1, i, '2004', %2, %3, %3 FROM n;"
                          "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 12)"
                          " INSERT INTO DBQXXKEP SELECT %1, 1, i, 'B12345678', %2, %2, '+34 943 123 456' FROM n;")
               .arg(kClave, literal(textoLargo(255)), nueve);
    return sql;
}

} // namespace

class TstPresentacion : public QObject {
    Q_OBJECT
private slots:
    void pantallas_data();
    void pantallas();
};

void TstPresentacion::pantallas_data()
{
    qxtest::Idiomas_Y_Textos();
}

void TstPresentacion::pantallas()
{
    QFETCH(QString, letra);
    ProgramaXK p(datos(), letra, qxtest::Entidad_Larga(textoLargo));
    QVERIFY(p.v);
    QCOMPARE(p.s.ajustes.idioma, letra == u"C" ? 1 : 2);
    qxtest::Revision r(QStringLiteral("xk04"), letra);
    QWidget *v = p.v.get();
    r.mirar(v, QStringLiteral("MDISoXK"));

    abrirLista(p);
    r.mirar(v, QStringLiteral("FrmProy"));
    // The project dialog for a new project, for a change and for a deletion, each left as it came.
    alAbrirse(QStringLiteral("FrmNuPro"), [&](QWidget *d) { r.mirarModal(d, QStringLiteral("FrmNuPro nuevo"), QStringLiteral("Boton(1)")); });
    p.u.click(QStringLiteral("Boton(0)"));
    QVERIFY(sinDialogo());
    p.u.celda(QStringLiteral("GridPro"), 1, 2);
    alAbrirse(QStringLiteral("FrmNuPro"), [&](QWidget *d) { r.mirarModal(d, QStringLiteral("FrmNuPro borrar"), QStringLiteral("Boton(1)")); });
    p.u.click(QStringLiteral("Boton(2)"));
    QVERIFY(sinDialogo());

    // The equipment project: its five pages and their dialogs, a new row and the last one.
    p.u.celda(QStringLiteral("GridPro"), 1, 2);
    alAbrirse(QStringLiteral("FrmNuPro"), [&](QWidget *d) {
        r.mirar(d, QStringLiteral("FrmNuPro modificar"));
        en(d).click(QStringLiteral("Boton(0)"));
    });
    p.u.click(QStringLiteral("Boton(1)"));
    QVERIFY(sinDialogo());
    r.mirar(v, QStringLiteral("FrmPNE1"));
    // A page's list and the dialog of its rows: new, then the last row changed.
    auto lista = [&](const QString &grid, int nuevo, const QString &dialogo, int columna = 10) {
        alAbrirse(dialogo, [&](QWidget *d) { r.mirarModal(d, dialogo + QStringLiteral(" nueva"), QStringLiteral("Boton(1)")); });
        p.u.click(QStringLiteral("Boton(%1)").arg(nuevo));
        QVERIFY(sinDialogo());
        p.u.celda(grid, p.grid(grid)->filas(), columna);
        alAbrirse(dialogo, [&](QWidget *d) { r.mirarModal(d, dialogo + QStringLiteral(" modificar"), QStringLiteral("Boton(1)")); });
        p.u.click(QStringLiteral("Boton(%1)").arg(nuevo + 1));
        QVERIFY(sinDialogo());
    };
    p.u.click(QStringLiteral("Boton(1)"));
    r.mirar(v, QStringLiteral("FrmPNE2"));
    lista(QStringLiteral("GridFA"), 4, QStringLiteral("FrmF1"));
    p.u.click(QStringLiteral("Boton(1)"));
    r.mirar(v, QStringLiteral("FrmPNE3"));
    lista(QStringLiteral("GridAI"), 4, QStringLiteral("FrmAI"), 12);
    p.u.click(QStringLiteral("Boton(1)"));
    r.mirar(v, QStringLiteral("FrmPNE4"));
    lista(QStringLiteral("GridSC"), 4, QStringLiteral("FrmSC"));
    lista(QStringLiteral("GridEP"), 7, QStringLiteral("FrmEP"));
    p.u.click(QStringLiteral("Boton(1)"));
    QVERIFY(p.pantalla(QStringLiteral("FrmPNE5")));
    r.orden(v, QStringLiteral("FrmPNE5"));
    // Every amount box left once, so each shows its amount grouped.
    for (const char *caja : {"Dato(0)", "Dato(2)", "Dato(4)"})
        p.u.enfocar(QString::fromLatin1(caja));
    p.u.enfocar(QStringLiteral("Dato(0)"));
    r.mirar(v, QStringLiteral("FrmPNE5"), Orden::No);
    // The validation's notice and question, answered "no".
    p.e.msg().responder({clsMensaje::Aceptar, clsMensaje::No});
    p.u.click(QStringLiteral("Boton(4)"));
    QCOMPARE(p.e.msg().cuenta(), 2);
    r.mirar(v, QStringLiteral("FrmPNE5 validacion"), Orden::Desde_El_Foco);
    p.u.click(QStringLiteral("Boton(0)"));
    QVERIFY(p.pantalla(QStringLiteral("FrmProy")));

    // The management-costs project: its two pages and the dialog of its families.
    p.u.celda(QStringLiteral("GridPro"), 2, 2);
    alAbrirse(QStringLiteral("FrmNuPro"), [](QWidget *d) { en(d).click(QStringLiteral("Boton(0)")); });
    p.u.click(QStringLiteral("Boton(1)"));
    QVERIFY(sinDialogo());
    r.mirar(v, QStringLiteral("FrmPNG1"));
    lista(QStringLiteral("GridFA"), 4, QStringLiteral("FrmF2"));
    p.u.click(QStringLiteral("Boton(1)"));
    QVERIFY(p.pantalla(QStringLiteral("FrmPNG2")));
    r.orden(v, QStringLiteral("FrmPNG2"));
    for (const char *caja : {"QXPRINAN", "QXPRINAC", "QXPRGAAN", "QXPRGAAC"})
        p.u.enfocar(QString::fromLatin1(caja));
    p.u.enfocar(QStringLiteral("QXPRINAN"));
    r.mirar(v, QStringLiteral("FrmPNG2"), Orden::No);
    p.e.msg().limpiar();
    p.e.msg().responder({clsMensaje::Aceptar, clsMensaje::No});
    p.u.click(QStringLiteral("Boton(4)"));
    QCOMPARE(p.e.msg().cuenta(), 2);
    r.mirar(v, QStringLiteral("FrmPNG2 validacion"), Orden::Desde_El_Foco);
    p.u.click(QStringLiteral("Boton(0)"));
    p.u.click(QStringLiteral("Boton(3)"));
    QVERIFY(!p.pantalla(QStringLiteral("FrmProy")));

    QCOMPARE(r.sinMirar({QStringLiteral("apps/equipment")}), QStringList());
    QVERIFY2(r.fallos().isEmpty(), qPrintable(r.informe()));
}

QX_TEST(TstPresentacion)
#include "tst_presentacion.moc"
