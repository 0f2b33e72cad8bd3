// The pages that open with the focus in a box that selects its text on entry (the availability
// date of an equipment project, its financing's first amount, the first income of a
// management-costs one), on a new project and on a stored one: the box shows its text selected as
// the page opens; what is typed replaces it, also after a first click anywhere in it; what is
// stored is what was typed, and the project opened again and stored again without typing changes
// nothing.
#include "apps/equipment/tests/PruebaXK.h"

#include <QtTest>
#include "platform/testsupport/TestMain.h"

using namespace pruebaxk;
using Lugar = qxtest::Usuario::Lugar;

namespace {

// Project 1 (equipment) and 2 (management costs) with a row in each list, the first's date and
// their first amounts.
QString guardados()
{
    return proyectosConFilas()
        + QStringLiteral("UPDATE DBQXXKPR SET QXPRFEDI = '20/12/2004', QXPRFIFP = 300 WHERE QXPRIDPRO = 1;"
                         "UPDATE DBQXXKPR SET QXPRINAN = 1200 WHERE QXPRIDPRO = 2;");
}

// A page of a project's path, its box, what is typed into it and what is stored then.
struct Pagina {
    const char *nombre;
    int actividad; // of a new project: 0 equipment, 1 management costs; its stored project's row - 1
    int pagina;
    const char *caja;
    const char *tecleado;
    const char *columna; // read back as it is stored
    const char *guardado;
    bool sinNuevo;       // a new project's box is empty: only the stored one's is typed over
};

const Pagina kPaginas[] = {
    {"equipment, page 3/5", 0, 3, "QXPRFEDI", "15/06/2004", "QXPRFEDI", "2004-06-15", true},
    {"equipment, page 5/5", 0, 5, "Dato(0)", "5", "printf('%.2f', QXPRFIFP)", "5.00", false},
    {"management costs, page 2/2", 1, 2, "QXPRINAN", "5", "printf('%.2f', QXPRINAN)", "5.00", false},
};

} // namespace

class TstFocoAlAbrir : public QObject {
    Q_OBJECT
private slots:
    void cajaSeleccionada_data();
    void cajaSeleccionada();
};

void TstFocoAlAbrir::cajaSeleccionada_data()
{
    QStringList nombres;
    for (const Pagina &g : kPaginas)
        nombres << QLatin1String(g.nombre);
    qxtest::Filas_Foco_Al_Abrir(nombres, QStringLiteral("stored project"), QStringLiteral("new project"),
                                [](int i) { return kPaginas[i].sinNuevo; });
}

void TstFocoAlAbrir::cajaSeleccionada()
{
    QFETCH(int, pantalla);
    QFETCH(bool, nuevo);
    QFETCH(int, lugar);
    const Pagina &g = kPaginas[pantalla];
    const QString caja = QLatin1String(g.caja);
    const QString prefijo = g.actividad ? QStringLiteral("FrmPNG") : QStringLiteral("FrmPNE");
    // The stored projects are rows 1 and 2; a new equipment project is the list's only one (the
    // list's first row opens the equipment pages), a new management one comes after the stored.
    ProgramaXK p(nuevo && !g.actividad ? QString() : guardados());
    const int fila = nuevo ? (g.actividad ? 3 : 1) : g.actividad + 1;
    if (nuevo) {
        nuevoProyecto(p, QStringLiteral("TALLER"), g.actividad);
        for (int i = 1; i < g.pagina; ++i) {
            QVERIFY(p.pantalla(prefijo + QString::number(i)));
            p.u.click(QStringLiteral("Boton(1)"));
        }
        QVERIFY(p.pantalla(prefijo + QString::number(g.pagina)));
    } else {
        abrirEnPagina(p, fila, g.pagina);
    }
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(qxtest::Usuario::enfocado(), caja);
    auto *c = p.u.w<QLineEdit>(caja);
    QVERIFY(!c->text().isEmpty());
    QCOMPARE(c->selectedText(), c->text());
    if (lugar >= 0)
        p.u.clickEn(caja, Lugar(lugar));
    p.e.msg().limpiar();
    qxtest::Usuario::teclear(QLatin1String(g.tecleado));
    QCOMPARE(p.texto(caja), QLatin1String(g.tecleado));
    // "Grabar y salir" stores the project and leaves to the list.
    p.u.click(QStringLiteral("Boton(3)"));
    QVERIFY(p.pantalla(QStringLiteral("FrmProy")));
    QCOMPARE(p.e.textos(), QStringList());
    QCOMPARE(p.valor(QStringLiteral("SELECT %1 FROM DBQXXKPR WHERE QXPRIDPRO = ?").arg(QLatin1String(g.columna)),
                     {fila}),
             QLatin1String(g.guardado));
    // Opened again on its page, stored again untouched: nothing changes.
    const QStringList antes = guardado(p);
    abrirEnPagina(p, fila, g.pagina);
    QCOMPARE(qxtest::Usuario::enfocado(), caja);
    p.u.click(QStringLiteral("Boton(3)"));
    QVERIFY(p.pantalla(QStringLiteral("FrmProy")));
    QCOMPARE(qxtest::Cambios(antes, guardado(p)), QStringList());
    QCOMPARE(p.e.errores().count(), 0);
}

QX_TEST(TstFocoAlAbrir)
#include "tst_focoalabrir.moc"
