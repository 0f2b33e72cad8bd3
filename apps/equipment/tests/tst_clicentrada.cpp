// Every XK04 box whose text is rewritten and selected as it is entered (the amount and count
// boxes), entered with a mouse click just inside its left edge, at its centre or just inside its
// right edge (one box of each kind also with a press at its left edge that drags a few pixels
// into it), then digits typed: they replace the whole text, the box shows them once left, and they
// are what is stored. And every locked box of the pages (totals, shares, the maximum subsidy, the
// deficit and surplus) clicked after typing into a box of its page: the click takes the focus to
// it and leaves the box before as any click leaves it, what is typed then changes no box, and
// "Grabar y salir" stores what was typed before.
#include "apps/equipment/tests/PruebaXK.h"
#include "platform/testsupport/Bloqueadas.h"
#include "platform/testsupport/TestMain.h"

using namespace pruebaxk;

namespace {

using Lugar = qxtest::Usuario::Lugar;

// Project 1 (equipment) and 2 (management costs) with a row in each list, and a figure other than
// 0 in every amount box of pages 5/5 and 2/2, so a digit typed beside it would show.
QString conCifras()
{
    return proyectosConFilas()
        + QStringLiteral("UPDATE DBQXXKPR SET QXPRFIFP = 300, QXPRFISD = 200, QXPRFIOS = 100 WHERE QXPRIDPRO = 1;"
                         "UPDATE DBQXXKPR SET QXPRINAN = 1200, QXPRINAC = 1300, QXPRGAAN = 1400, QXPRGAAC = 1500"
                         " WHERE QXPRIDPRO = 2;");
}

const QString kTecleado = QStringLiteral("55");

// The box clicked at `lugar` from another control (or pressed there and dragged `pixeles` to the
// right), the digits typed and the box left with Tab: the box holds the digits as typed, and as
// it shows them once left.
void entrarYTeclear(const qxtest::Usuario &manos, const QString &caja, Lugar lugar, int pixeles)
{
    if (qxtest::Usuario::enfocado() == caja)
        qxtest::Usuario::tab();
    QVERIFY(qxtest::Usuario::enfocado() != caja);
    const QString antes = manos.texto(caja);
    QVERIFY2(!antes.isEmpty() && antes != u"0", qPrintable(antes));
    if (pixeles)
        manos.arrastrarEn(caja, lugar, pixeles);
    else
        manos.clickEn(caja, lugar);
    QCOMPARE(qxtest::Usuario::enfocado(), caja);
    qxtest::Usuario::teclear(kTecleado);
    QCOMPARE(manos.texto(caja), kTecleado);
    qxtest::Usuario::tab();
    QVERIFY(qxtest::Usuario::enfocado() != caja);
    QCOMPARE(manos.texto(caja), kTecleado);
}

} // namespace

class TstClicEntrada : public QObject {
    Q_OBJECT
private slots:
    void clicAlEntrar_data();
    void clicAlEntrar();
    void bloqueadas_data();
    void bloqueadas();
};

void TstClicEntrada::clicAlEntrar_data()
{
    QTest::addColumn<int>("fila");       // the project's row in the list
    QTest::addColumn<int>("pagina");     // the page of its path holding the box, or its list
    QTest::addColumn<QString>("lista");  // for a row dialog: the list, the column clicked on its first
                                         // row and the button "Modificar"; empty for a box of the page
    QTest::addColumn<QString>("dialogo");
    QTest::addColumn<QString>("caja");
    QTest::addColumn<int>("lugar");
    QTest::addColumn<int>("pixeles");      // moved with the button held, 0 a plain click
    QTest::addColumn<QString>("consulta"); // what is stored of the box
    // `arrastrar`: the box stands for its kind (a row's count, a row's amount, an amount of page
    // 5/5 shown as a plain number, an amount of page 2/2), also entered with a press at its left
    // edge dragged into it: the move with the button held keeps the whole text selected.
    const struct {
        int fila, pagina;
        const char *lista, *dialogo, *caja, *consulta;
        bool arrastrar;
    } cajas[] = {
        {1, 2, "GridFA 10 Boton(5)", "FrmF1", "QXPRNALU", "SELECT QXPRNALU FROM DBQXXKF1 WHERE QXPRIDPRO = 1", true},
        {1, 3, "GridAI 12 Boton(5)", "FrmAI", "QXPRIMPO", "SELECT QXPRIMPO FROM DBQXXKAI WHERE QXPRIDPRO = 1", true},
        {1, 4, "GridSC 10 Boton(5)", "FrmSC", "QXPRIMPS", "SELECT QXPRIMPS FROM DBQXXKSC WHERE QXPRIDPRO = 1", false},
        {1, 4, "GridSC 10 Boton(5)", "FrmSC", "QXPRIMPC", "SELECT QXPRIMPC FROM DBQXXKSC WHERE QXPRIDPRO = 1", false},
        {1, 5, "", "", "Dato(0)", "SELECT QXPRFIFP FROM DBQXXKPR WHERE QXPRIDPRO = 1", true},
        {1, 5, "", "", "Dato(2)", "SELECT QXPRFISD FROM DBQXXKPR WHERE QXPRIDPRO = 1", false},
        {1, 5, "", "", "Dato(4)", "SELECT QXPRFIOS FROM DBQXXKPR WHERE QXPRIDPRO = 1", false},
        {2, 1, "GridFA 10 Boton(5)", "FrmF2", "QXPRNCUR", "SELECT QXPRNCUR FROM DBQXXKF2 WHERE QXPRIDPRO = 2", false},
        {2, 2, "", "", "QXPRINAN", "SELECT QXPRINAN FROM DBQXXKPR WHERE QXPRIDPRO = 2", true},
        {2, 2, "", "", "QXPRINAC", "SELECT QXPRINAC FROM DBQXXKPR WHERE QXPRIDPRO = 2", false},
        {2, 2, "", "", "QXPRGAAN", "SELECT QXPRGAAN FROM DBQXXKPR WHERE QXPRIDPRO = 2", false},
        {2, 2, "", "", "QXPRGAAC", "SELECT QXPRGAAC FROM DBQXXKPR WHERE QXPRIDPRO = 2", false},
    };
    for (const auto &c : cajas) {
        const QString donde = *c.dialogo ? QString::fromLatin1(c.dialogo) : QStringLiteral("page %1").arg(c.pagina);
        for (const auto &l : qxtest::Usuario::kLugares)
            QTest::addRow("%s %s, %s", qPrintable(donde), c.caja, l.nombre)
                << c.fila << c.pagina << QString::fromLatin1(c.lista) << QString::fromLatin1(c.dialogo)
                << QString::fromLatin1(c.caja) << int(l.lugar) << 0 << QString::fromLatin1(c.consulta);
        if (c.arrastrar)
            QTest::addRow("%s %s, a press at its left edge dragged", qPrintable(donde), c.caja)
                << c.fila << c.pagina << QString::fromLatin1(c.lista) << QString::fromLatin1(c.dialogo)
                << QString::fromLatin1(c.caja) << int(Lugar::Izquierda) << 4 << QString::fromLatin1(c.consulta);
    }
}

void TstClicEntrada::clicAlEntrar()
{
    QFETCH(int, fila);
    QFETCH(int, pagina);
    QFETCH(QString, lista);
    QFETCH(QString, dialogo);
    QFETCH(QString, caja);
    QFETCH(int, lugar);
    QFETCH(int, pixeles);
    QFETCH(QString, consulta);
    ProgramaXK p(conCifras());
    abrirEnPagina(p, fila, pagina);
    if (QTest::currentTestFailed())
        return;
    p.e.msg().limpiar();
    if (dialogo.isEmpty()) {
        entrarYTeclear(p.u, caja, Lugar(lugar), pixeles);
        p.u.click(QStringLiteral("Boton(3)"));
        QVERIFY(p.pantalla(QStringLiteral("FrmProy")));
    } else {
        const QStringList l = lista.split(u' ');
        p.u.celda(l[0], 1, l[1].toInt());
        bool aceptado = false;
        alAbrirse(dialogo, [&](QWidget *d) {
            entrarYTeclear(en(d), caja, Lugar(lugar), pixeles);
            if (QTest::currentTestFailed())
                return;
            en(d).click(QStringLiteral("Boton(0)"));
            aceptado = true;
        });
        p.u.click(l[2]);
        QVERIFY(sinDialogo());
        QVERIFY(aceptado);
    }
    QCOMPARE(p.e.textos(), QStringList());
    QCOMPARE(p.valor(consulta).toDouble(), kTecleado.toDouble());
}

void TstClicEntrada::bloqueadas_data()
{
    QTest::addColumn<int>("fila");       // the project's row in the list: 1 equipment, 2 management costs
    QTest::addColumn<int>("pagina");     // the page of its path
    QTest::addColumn<QString>("antes");  // the control typed into (or, a list, clicked) before each click
    QTest::addColumn<QString>("tecleado");
    QTest::addColumn<QString>("dejado"); // what it shows once left
    QTest::addColumn<QStringList>("bloqueadas");
    QTest::addColumn<QString>("consulta"); // what is stored of it
    QTest::addColumn<QString>("valor");
    QTest::newRow("equipment, page 3/5, the cost totals")
        << 1 << 3 << "QXPRFEDI" << "15/06/2004" << "15/06/2004" << QStringList{"QXPRTOAD", "QXPRTOIN", "QXPRTOAI"}
        << "SELECT QXPRFEDI FROM DBQXXKPR WHERE QXPRIDPRO = 1" << "2004-06-15";
    QTest::newRow("equipment, page 5/5, the shares, the maximum subsidy and the total")
        << 1 << 5 << "Dato(0)" << "400" << "400"
        << QStringList{"Dato(1)", "Dato(3)", "Dato(6)", "Dato(5)", "Dato(7)"}
        << "SELECT printf('%.2f', QXPRFIFP) FROM DBQXXKPR WHERE QXPRIDPRO = 1" << "400.00";
    QTest::newRow("management costs, page 1/2, the courses' totals")
        << 2 << 1 << "GridFA" << "" << "" << QStringList{"QXPRTOCU", "QXPRTCA2", "QXPRPORC"}
        << "SELECT QXPRTOCU FROM DBQXXKPR WHERE QXPRIDPRO = 2" << "3";
    QTest::newRow("management costs, page 2/2, the deficit and the surplus")
        << 2 << 2 << "QXPRINAN" << "2000" << "2.000" << QStringList{"QXPRDEAN", "QXPRDEAC", "QXPRSUAN", "QXPRSUAC"}
        << "SELECT printf('%.2f', QXPRINAN) FROM DBQXXKPR WHERE QXPRIDPRO = 2" << "2000.00";
}

// Page 2/2's income typed and left by a click on the deficit stays as typed, as it is stored.
void TstClicEntrada::bloqueadas()
{
    QFETCH(int, fila);
    QFETCH(int, pagina);
    QFETCH(QString, antes);
    QFETCH(QString, tecleado);
    QFETCH(QString, dejado);
    QFETCH(QStringList, bloqueadas);
    QFETCH(QString, consulta);
    QFETCH(QString, valor);
    ProgramaXK p(conCifras());
    abrirEnPagina(p, fila, pagina);
    if (QTest::currentTestFailed())
        return;
    p.e.msg().limpiar();
    const QStringList fallos = qxtest::Clics_En_Bloqueadas(p.u, antes, tecleado, dejado, bloqueadas);
    QVERIFY2(fallos.isEmpty(), qPrintable(fallos.join(u'\n')));
    QCOMPARE(p.e.textos(), QStringList());
    p.u.click(QStringLiteral("Boton(3)"));
    QVERIFY(p.pantalla(QStringLiteral("FrmProy")));
    QCOMPARE(p.e.textos(), QStringList());
    QCOMPARE(p.valor(consulta), valor);
}

QX_TEST(TstClicEntrada)
#include "tst_clicentrada.moc"
