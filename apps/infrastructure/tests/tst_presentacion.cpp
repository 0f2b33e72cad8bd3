// JZ04's inventory: every form and dialog of the program reached as a person reaches it, in Spanish
// and in Basque, at the main window's fixed size and with the longest data its boxes take (texts
// to their lengths with accented capitals, nine-digit amounts, lists with more rows than they
// show). Every caption, label, button text and column title whole in its space, no control drawn
// over another or outside the visible area, every message box inside the main window, every
// computed amount shown whole, and a picture of each screen in the build folder. Each screen is
// tabbed through: it opens in the box that reads first, Tab goes through the boxes as they read and
// stops on no button between two boxes one types into, and leaving its boxes raises no message.
#include "apps/infrastructure/tests/Apoyo.h"
#include "libs/common/Textos.h"
#include "libs/small/ClsJZ.h"
#include "platform/testsupport/Presentacion.h"
#include "platform/testsupport/TestMain.h"
#include "platform/ui/clsMensaje.h"

#include <QLineEdit>

using jz::Arranque;
using jz::EnDialogo;
using jz::Largo;
using jz::SqlJZ;
using qxtest::EntidadPrueba;
using qxtest::Orden;

namespace {

constexpr int kProyectos = 25; // the list shows fewer
constexpr int kHechos = 20;    // so does the items' list
constexpr int kAyudas = 12;    // and the other aid's

// The program's data at its longest: project 1 with every box full, more projects, items, other
// aid and representatives than the lists show.
bool Datos(const qxtest::Escenario &e)
{
    const QString base = e.carpeta().base(QStringLiteral("BASJZ"));
    T_clsJZ largo = jz::Proyecto_Largo(1);
    if (!ClsJZ().Graba_Proyecto(base, Modo_Grabar::Nuevo, largo))
        return false;
    for (int n = 2; n <= kProyectos; ++n) {
        if (!e.ejecutar(QStringLiteral("BASJZ"),
                        QStringLiteral("INSERT INTO DBQX70PR (QXPRNIF, QXPRDISCRIMI, QXPRSUBTIPO, QXPRIDPRO, QXPRDESPRO,"
                                       " QXPRVALIDADO) VALUES (?, ?, '70', ?, ?, ?)"),
                        {EntidadPrueba::NIF, EntidadPrueba::DISCRIMI, n, Largo(40 + n), n % 2}))
            return false;
    }
    // The category of project 1 holds more classes than the list shows, each with a long name.
    for (int k = 3; k <= kHechos; ++k) {
        const QString codigo = QStringLiteral("21%1").arg(k, 2, 10, QLatin1Char('0'));
        if (!e.ejecutar(QStringLiteral("BASJZ"),
                        QStringLiteral("INSERT INTO Tabla_Clasificacion_Accion VALUES (?, '2', '1', ?, ?, ?, 50)"),
                        {codigo, codigo.right(2), Largo(60), Largo(60)}))
            return false;
    }
    for (int k = 1; k <= kHechos; ++k) {
        if (!e.ejecutar(QStringLiteral("BASJZ"),
                        QStringLiteral("INSERT INTO DBQX70HS VALUES (?, ?, '70', 1, ?, 999999999, 999999999, 1999999998)"),
                        {EntidadPrueba::NIF, EntidadPrueba::DISCRIMI, QStringLiteral("21%1").arg(k, 2, 10, QLatin1Char('0'))}))
            return false;
    }
    if (!e.sql(QStringLiteral("BASJZ"), QStringLiteral("UPDATE DBQX70PR SET QXPRIMPHS = (SELECT sum(QXPRIMPTOTAL) FROM DBQX70HS)"
                                 " WHERE QXPRIDPRO = 1;")))
        return false;
    for (int k = 1; k <= kAyudas; ++k) {
        if (!e.ejecutar(QStringLiteral("BASJZ"),
                        QStringLiteral("INSERT INTO DBQX70OA VALUES (?, ?, '70', 1, ?, '2003', ?, 999999999, 999999999)"),
                        {EntidadPrueba::NIF, EntidadPrueba::DISCRIMI, k, Largo(100)}))
            return false;
    }
    for (int k = 1; k <= 12; ++k) {
        if (!e.ejecutar(QStringLiteral("BASGEN"), QStringLiteral("INSERT INTO DBQXRELE VALUES (?, ?, ?, ?, 'Z')"),
                        {EntidadPrueba::NIF, EntidadPrueba::DISCRIMI, Largo(50), QString::number(12345600 + k)}))
            return false;
    }
    return true;
}

// The computed amounts a screen shows (locked boxes), each whole in its box.
QStringList Importes_Cortados(QWidget *ventana, const QString &pantalla)
{
    QStringList cortados;
    for (QLineEdit *c : ventana->findChildren<QLineEdit *>()) {
        if (!c->isVisible() || !c->isReadOnly() || c->window() != ventana->window())
            continue;
        const int sitio = c->contentsRect().width() - 2 * 2 - c->textMargins().left() - c->textMargins().right();
        if (c->fontMetrics().horizontalAdvance(c->text()) > sitio)
            cortados << QStringLiteral("%1: %2 shows \"%3\" cut").arg(pantalla, c->objectName(), c->text());
    }
    return cortados;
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
    qxtest::Revision r(QStringLiteral("jz04"), letra);
    QStringList cortados;
    auto mirar = [&](QWidget *ventana, const QString &pantalla, Orden orden = Orden::Al_Abrir) {
        r.mirar(ventana, pantalla, orden);
        cortados << Importes_Cortados(ventana, pantalla);
    };
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    QVERIFY(Datos(e));
    QVERIFY(e.sql(QStringLiteral("BASGEN"), qxtest::Entidad_Larga(Largo)));
    QVERIFY(e.idioma(letra));
    Arranque a(e);
    QVERIFY(QTest::qWaitForWindowExposed(a.jz));
    mirar(a.jz, QStringLiteral("MDISoJZ"));

    // The list, with more projects than it shows, and the question of Borrar answered no.
    a.Proyectos();
    a.u.celda(QStringLiteral("GridPro"), kProyectos, 1);
    e.msg().responder(clsMensaje::No);
    a.u.click(QStringLiteral("Boton(2)"));
    QCOMPARE(e.msg().cuenta(), 1);
    a.u.celda(QStringLiteral("GridPro"), 1, 1);
    mirar(a.jz, QStringLiteral("FrmProy"));

    // The new project's description: refused blank, then at its longest; left with Escape.
    EnDialogo([&](QWidget *d) {
        r.orden(d, QStringLiteral("FrmNuPr"));
        qxtest::Usuario du(d);
        du.click(QStringLiteral("Boton(0)"));
        QCOMPARE(e.ultimo(), ModUtil::Carga_Texto(5126));
        du.escribir(QStringLiteral("txtDescrip"), Largo(255));
        r.mirarModal(d, QStringLiteral("FrmNuPr"), {}, Orden::No);
    });
    a.u.click(QStringLiteral("Boton(0)"));
    QVERIFY(a.jz->lista());

    // Page 1 of the longest project, its responsible-person picker and municipality search.
    a.Abrir(1);
    mirar(a.jz, QStringLiteral("FrmPN1"));
    EnDialogo([&](QWidget *d) { r.mirarModal(d, QStringLiteral("FrmBuRes")); });
    a.u.click(QStringLiteral("Boton(12)"));
    EnDialogo([&](QWidget *d) { r.mirarModal(d, QStringLiteral("FrmBuMun")); });
    a.u.click(QStringLiteral("BotonBusc(1)"));
    a.u.click(QStringLiteral("Boton(1)"));
    QTRY_COMPARE(a.pagina(), 2);

    // Page 2 with more items than the list shows, and the item dialog on a stored item and on a
    // new one.
    mirar(a.jz, QStringLiteral("FrmPN2"));
    a.u.celda(QStringLiteral("GridSO"), 1, 2);
    EnDialogo([&](QWidget *d) { r.mirarModal(d, QStringLiteral("FrmPN21 modificar")); });
    a.u.click(QStringLiteral("Boton(4)"));
    EnDialogo([&](QWidget *d) { r.mirarModal(d, QStringLiteral("FrmPN21 nuevo")); });
    a.u.click(QStringLiteral("Boton(5)"));
    a.u.click(QStringLiteral("Boton(0)"));
    QTRY_COMPARE(a.pagina(), 3);

    mirar(a.jz, QStringLiteral("FrmPN3"));
    a.u.click(QStringLiteral("Boton(1)"));
    QTRY_COMPARE(a.pagina(), 4);

    // Page 4 with more other aid than the list shows, and the other-aid dialog on a stored aid and
    // on a new one.
    mirar(a.jz, QStringLiteral("FrmPN4"));
    a.u.celda(QStringLiteral("GridOA"), 1, 6);
    EnDialogo([&](QWidget *d) { r.mirarModal(d, QStringLiteral("FrmOA modificar"), QStringLiteral("Boton(1)")); });
    a.u.click(QStringLiteral("Boton(16)"));
    EnDialogo([&](QWidget *d) { r.mirarModal(d, QStringLiteral("FrmOA nueva"), QStringLiteral("Boton(1)")); });
    a.u.click(QStringLiteral("Boton(15)"));
    a.u.click(QStringLiteral("Boton(4)"));
    QTRY_COMPARE(a.pagina(), 5);

    // Page 5, and the validation's notice and question (the financing short of the items' total)
    // answered yes: page 3 shows with the amount to correct.
    mirar(a.jz, QStringLiteral("FrmPN5"));
    e.msg().responder({clsMensaje::Aceptar, clsMensaje::Si});
    a.u.click(QStringLiteral("Boton(0)"));
    QTRY_COMPARE(a.pagina(), 3);
    mirar(a.jz, QStringLiteral("FrmPN3 corregir"), Orden::Desde_El_Foco);

    QCOMPARE(r.sinMirar({QStringLiteral("apps/infrastructure")}, {QStringLiteral("FrmBuMun")}), QStringList());
    for (const QString &c : std::as_const(cortados))
        qWarning().noquote() << c;
    QVERIFY2(r.fallos().isEmpty() && cortados.isEmpty(), qPrintable(r.informe()));
}

QX_TEST(TstPresentacion)
#include "tst_presentacion.moc"
