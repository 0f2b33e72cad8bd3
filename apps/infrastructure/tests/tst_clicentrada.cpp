// The boxes of the project's pages and dialogs that select their text as they are entered (codes,
// counts, amounts), entered with a click anywhere in them (or a press that drags a few pixels):
// the digits typed then replace their text, and what is kept or stored is the value typed. And
// every locked box of them (totals, shares, municipality names) clicked after typing into a box of
// its screen: the click takes the focus to it and leaves the box before as any click leaves it,
// what is typed then changes no box, and what is kept or stored is what was typed before.
#include "apps/infrastructure/tests/Apoyo.h"
#include "libs/small/Campos.h"
#include "platform/testsupport/Bloqueadas.h"

#include <QtTest>
#include "platform/testsupport/TestMain.h"

using jz::Arranque;
using jz::EnDialogo;
using Lugar = qxtest::Usuario::Lugar;

namespace {

// Project 1 complete (Apoyo.h) with an item of 1.000 in 2004, an other aid of 300 asked and 200
// granted, and 1.234,50 from other bodies in its financing plan.
const char *const kFilas =
    "INSERT INTO DBQX70HS VALUES ('%1', '%2', '70', 1, '1101', 1000, 0, 1000);"
    "INSERT INTO DBQX70OA (QXOANIF, QXOADISCRIMI, QXOASUBTIPO, QXOAIDPRO, QXOAIDOAY, QXOAANIO, QXOAPROG,"
    " QXOAIMP_SOL, QXOAIMP_CON) VALUES ('%1', '%2', '70', 1, 1, '2003', 'LEADER', 300, 200);"
    "UPDATE DBQX70PR SET QXPRIMPHS = 1000, QXPRFINAN_ORB = 1234.5;";

// Enters the box as the row says: a click at that place, or a press there dragged a few pixels.
void Entrar(const qxtest::Usuario &u, const QString &caja, int lugar, int pixeles)
{
    if (pixeles)
        u.arrastrarEn(caja, Lugar(lugar), pixeles);
    else
        u.clickEn(caja, Lugar(lugar));
}

// Project 1 opened on page `pagina`; the steps on the page, or in the dialog the button `dialogo`
// opens for the list's first row (then left with Aceptar, which stores its row); then the page
// left for the next one. What the project keeps of `guardado` (a field as the next page takes it,
// or what the dialog's store left, read back) must be `valor`.
void En_Pantalla(int pagina, const QString &dialogo, const QString &guardado, const QString &valor,
                 const std::function<void(const qxtest::Usuario &)> &pasos)
{
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    QVERIFY(jz::SqlJZ(e, jz::kCompleto) && jz::SqlJZ(e, kFilas));
    Arranque a(e);
    a.Proyectos();
    a.Abrir(1);
    jz::Hasta(a, pagina);
    if (QTest::currentTestFailed())
        return;
    if (dialogo.isEmpty()) {
        e.msg().limpiar();
        pasos(a.u);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(e.textos().isEmpty(), qPrintable(e.textos().join(u'|')));
        jz::Hasta(a, pagina + 1);
        QVERIFY2(e.textos().isEmpty(), qPrintable(e.textos().join(u'|')));
        const T_clsJZ &p = a.jz->estado().gtProyecto;
        QCOMPARE(CamposSql::valores(p, {guardado}).value(0).toString(), valor);
        return;
    }
    const QString lista = pagina == 2 ? QStringLiteral("GridSO") : QStringLiteral("GridOA");
    auto *g = a.grid(lista);
    int columna = 1;
    while (columna < g->columnas() && !g->columnaVisible(columna))
        ++columna;
    a.u.celda(lista, 1, columna);
    EnDialogo([&](QWidget *d) {
        qxtest::Usuario du(d);
        e.msg().limpiar();
        pasos(du);
        du.click(QStringLiteral("Boton(0)"));
    });
    a.u.click(dialogo);
    QVERIFY2(e.textos().isEmpty(), qPrintable(e.textos().join(u'|')));
    QCOMPARE(e.valor("BASJZ", guardado), valor);
}

} // namespace

class TstClicEntrada : public QObject {
    Q_OBJECT
private slots:
    void cajas_data();
    void cajas();
    void bloqueadas_data();
    void bloqueadas();
};

void TstClicEntrada::cajas_data()
{
    QTest::addColumn<int>("pagina");     // the page that holds the box, or whose list opens its dialog
    QTest::addColumn<QString>("dialogo"); // the button that opens the dialog for the list's first row
    QTest::addColumn<QString>("desde");  // the control clicked first, and again to leave the box
    QTest::addColumn<QString>("caja");
    QTest::addColumn<int>("lugar");
    QTest::addColumn<int>("pixeles");
    QTest::addColumn<QString>("entrado"); // the text selected once the box is entered
    QTest::addColumn<QString>("tecleado");
    QTest::addColumn<QString>("dejado"); // what the box shows once left
    QTest::addColumn<QString>("guardado"); // the field of the project as the next page takes it, or
                                           // the column the dialog stores
    QTest::addColumn<QString>("valor");
    QTest::addColumn<bool>("menu"); // `tecleado` is "typed|pasted": the rest pasted through the box's menu
    const auto filas = [&](int pagina, const char *dialogo, const char *desde, const char *caja, const char *entrado,
                           const char *tecleado, const char *dejado, const char *guardado, const char *valor) {
        for (const auto &l : qxtest::Usuario::kLugares) {
            // A press dragged a few pixels inwards.
            for (int pixeles : {0, l.lugar == Lugar::Derecha ? -4 : 4}) {
                QTest::addRow("page %d %s, %s at its %s", pagina, caja, pixeles ? "a press dragged" : "a click",
                              l.nombre)
                    << pagina << dialogo << desde << caja << int(l.lugar) << pixeles << entrado << tecleado << dejado
                    << guardado << valor << false;
            }
        }
    };
    // The box's own menu opening is no leaving: what the box writes as it is left (an amount with
    // its decimals) waits, and the paste goes where the caret stood.
    const auto menu = [&](int pagina, const char *dialogo, const char *desde, const char *caja, const char *entrado,
                          const char *pegado, const char *dejado, const char *guardado, const char *valor) {
        QTest::addRow("page %d %s, pasted through its menu", pagina, caja)
            << pagina << dialogo << desde << caja << int(Lugar::Centro) << 0 << entrado << pegado << dejado
            << guardado << valor << true;
    };
    // Page 1: the codes of the responsible person's address.
    filas(1, "", "QXPRDOMRES", "QXPRCPRES", "48300", "48710", "48710", "QXPRCPRES", "48710");
    filas(1, "", "QXPRDOMRES", "QXPRMUNRES", "48020", "48093", "48093", "QXPRMUNRES", "48093");
    // Page 3: a count of jobs and the financing plan's amounts.
    filas(3, "", "QXPREDIS_H", "QXPRPDIR_H", "2", "25", "25", "QXPRPDIR_H", "25");
    filas(3, "", "QXPREDIS_H", "QXPRFINAN_MUNI", "0,00", "55", "55,00", "QXPRFINAN_MUNI", "55");
    filas(3, "", "QXPREDIS_H", "QXPRFINAN_ORB", "1234,50", "55", "55,00", "QXPRFINAN_ORB", "55");
    // The item dialog of page 2 and the other-aid dialog of page 4, which store at once.
    filas(2, "Boton(4)", "QXPRIMP2005", "QXPRIMP2004", "1000,00", "55", "55,00",
          "SELECT printf('%.2f', QXPRIMP2004) || '|' || printf('%.2f', QXPRIMPTOTAL) FROM DBQX70HS", "55.00|55.00");
    filas(4, "Boton(16)", "QXOAPROG", "QXOAIMP_SOL", "300,00", "55", "55",
          "SELECT printf('%.2f', QXOAIMP_SOL) FROM DBQX70OA", "55.00");
    filas(4, "Boton(16)", "QXOAPROG", "QXOAANIO", "2003", "2004", "2004", "SELECT QXOAANIO FROM DBQX70OA", "2004");
    menu(3, "", "QXPREDIS_H", "QXPRFINAN_ORB", "1234,50", "12|5", "125,00", "QXPRFINAN_ORB", "125");
}

// Each box entered with a click at its left edge, its middle or its right edge, or a press there
// that drags a few pixels, shows its text selected whole; the digits typed replace it, the box
// left shows them, and the project (or the dialog's row) takes their value.
void TstClicEntrada::cajas()
{
    QFETCH(int, pagina);
    QFETCH(QString, dialogo);
    QFETCH(QString, desde);
    QFETCH(QString, caja);
    QFETCH(int, lugar);
    QFETCH(int, pixeles);
    QFETCH(QString, entrado);
    QFETCH(QString, tecleado);
    QFETCH(QString, dejado);
    QFETCH(QString, guardado);
    QFETCH(QString, valor);
    QFETCH(bool, menu);
    En_Pantalla(pagina, dialogo, guardado, valor, [&](const qxtest::Usuario &u) {
        u.enfocar(desde);
        Entrar(u, caja, lugar, pixeles);
        QCOMPARE(qxtest::Usuario::enfocado(), caja);
        QCOMPARE(u.w<QLineEdit>(caja)->selectedText(), entrado);
        qxtest::Usuario::teclear(tecleado.section(u'|', 0, 0));
        if (menu)
            u.pegarConMenu(caja, tecleado.section(u'|', 1));
        QCOMPARE(u.texto(caja), QString(tecleado).remove(u'|'));
        u.enfocar(desde);
        QCOMPARE(u.texto(caja), dejado);
    });
}

void TstClicEntrada::bloqueadas_data()
{
    QTest::addColumn<int>("pagina");
    QTest::addColumn<QString>("dialogo");
    QTest::addColumn<QString>("antes"); // the box typed into (or, a list, clicked) before each click
    QTest::addColumn<QString>("tecleado");
    QTest::addColumn<QString>("dejado"); // what it shows once left
    QTest::addColumn<QStringList>("bloqueadas");
    QTest::addColumn<QString>("guardado");
    QTest::addColumn<QString>("valor");
    using Vecinos = QHash<QString, QStringList>;
    QTest::addColumn<Vecinos>("vecinos"); // the stops Shift+Tab and Tab go to from a locked box
    // The responsible person's municipality: Shift+Tab to its code, Tab on to the phone.
    QTest::newRow("page 1, the municipalities' names")
        << 1 << "" << "QXPRDOMRES" << "CALLE MAYOR" << "CALLE MAYOR"
        << QStringList{"txtMUNIResponsable", "txtMuniNotif"} << "QXPRDOMRES" << "CALLE MAYOR"
        << Vecinos{{"txtMUNIResponsable", {"QXPRMUNRES", "QXPRTFNORES"}}};
    QTest::newRow("page 2, the items' totals")
        << 2 << "" << "GridSO" << "" << "" << QStringList{"TOTAL2004", "TOTAL2005", "QXPRIMPHS"} << "QXPRIMPHS"
        << "1000" << Vecinos{};
    QTest::newRow("the item dialog, its total")
        << 2 << "Boton(4)" << "QXPRIMP2004" << "1000" << "1000,00" << QStringList{"QXPRIMPTOTAL"}
        << "SELECT printf('%.2f', QXPRIMP2004) || '|' || printf('%.2f', QXPRIMPTOTAL) FROM DBQX70HS"
        << "1000.00|1000.00" << Vecinos{};
    // The maximum, on the line of the department's subsidy: Tab on to the other subsidies.
    QTest::newRow("page 3, the financing's shares and totals")
        << 3 << "" << "QXPRFINAN_MUNI" << "1000" << "1000,00"
        << QStringList{"QXPRFINAN_MUNI_POR", "QXPRFINAN_ORB_POR", "txtImporteValidacion", "QXPRFINAN_OTROS_POR",
                       "txtImporteFinanciacion", "QXPRIMPHS"}
        << "QXPRFINAN_MUNI" << "1000" << Vecinos{{"txtImporteValidacion", {"QXPRFINAN_ORB", "QXPRFINAN_OTROS"}}};
}

// The amount typed into the item dialog and clicked away from on its TOTAL stays the amount, as it
// is stored; on page 3 a click on a total does not select the amount again for what follows.
void TstClicEntrada::bloqueadas()
{
    QFETCH(int, pagina);
    QFETCH(QString, dialogo);
    QFETCH(QString, antes);
    QFETCH(QString, tecleado);
    QFETCH(QString, dejado);
    QFETCH(QStringList, bloqueadas);
    QFETCH(QString, guardado);
    QFETCH(QString, valor);
    using Vecinos = QHash<QString, QStringList>;
    QFETCH(Vecinos, vecinos);
    En_Pantalla(pagina, dialogo, guardado, valor, [&](const qxtest::Usuario &u) {
        const QStringList fallos = qxtest::Clics_En_Bloqueadas(u, antes, tecleado, dejado, bloqueadas, vecinos);
        QVERIFY2(fallos.isEmpty(), qPrintable(fallos.join(u'\n')));
    });
}

QX_TEST(TstClicEntrada)
#include "tst_clicentrada.moc"
