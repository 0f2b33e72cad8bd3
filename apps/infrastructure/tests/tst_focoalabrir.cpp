// The pages and dialogs that open with the focus in a box that selects its text on entry (a
// count, an amount, a year), on a new project and on a stored one: the box shows its text selected
// as the screen opens; what is typed replaces it, also after a first click anywhere in it; what
// is stored is what was typed, and the project reopened and stored again without typing changes
// nothing.
#include "apps/infrastructure/tests/Apoyo.h"
#include "platform/testsupport/IdaVuelta.h"

#include <QtTest>
#include "platform/testsupport/TestMain.h"

using jz::Arranque;
using jz::EnDialogo;
using Lugar = qxtest::Usuario::Lugar;

namespace {

// Project 1 complete but for its financing, its responsible person's count of women with
// disabilities at 1, an item of 1.000 in 2004 and an other aid of 2003: its validation tells that
// the financing does not match the items (a question answered no stores it all the same).
const char *const kGuardado =
    "INSERT INTO DBQX70HS VALUES ('%1', '%2', '70', 1, '1101', 1000, 0, 1000);"
    "INSERT INTO DBQX70OA (QXOANIF, QXOADISCRIMI, QXOASUBTIPO, QXOAIDPRO, QXOAIDOAY, QXOAANIO, QXOAPROG,"
    " QXOAIMP_SOL, QXOAIMP_CON) VALUES ('%1', '%2', '70', 1, 1, '2003', 'LEADER', 300, 200);"
    "UPDATE DBQX70PR SET QXPREDIS_H = 1, QXPRIMPHS = 1000, QXPRFINAN_ORB = 1234.5;";

const QStringList kTablas{QStringLiteral("DBQX70PR"), QStringLiteral("DBQX70HS"), QStringLiteral("DBQX70OA")};

using Pasos = std::function<void(Arranque &, const qxtest::Escenario &)>;

// A screen that opens with the focus in the box: how it is reached from the project's page 1, the
// box, what is typed, and where the value lands.
struct Pantalla {
    const char *nombre;
    Pasos llegar;
    const char *caja;
    const char *tecleado;
    const char *consulta; // what is stored, read back
    const char *guardado;
    const char *dialogo = nullptr; // the button of its list's page that opens it, stored by Boton(0)
    bool nueva = false;            // a new row: its program and amounts typed too, to be stored
};

Pasos hasta(int pagina)
{
    return [pagina](Arranque &a, const qxtest::Escenario &) { jz::Hasta(a, pagina); };
}

// Page 4 reached, then its Anterior back to page 3.
void Desde_Pagina4(Arranque &a, const qxtest::Escenario &)
{
    jz::Hasta(a, 4);
    a.u.click(QStringLiteral("Boton(2)"));
    QTRY_COMPARE(a.pagina(), 3);
}

// Validar, Grabar y Salir on page 5, the notice taken and the question to correct answered yes:
// page 3 with the amount asked for to correct (more than the items allow).
void A_Corregir(Arranque &a, const qxtest::Escenario &e)
{
    jz::Hasta(a, 5);
    e.msg().responder({clsMensaje::Aceptar, clsMensaje::Si});
    a.u.click(QStringLiteral("Boton(0)"));
    QTRY_COMPARE(a.pagina(), 3);
}

// A row of a list chosen with a click on its first shown cell; 0 its last row.
void Elegir(Arranque &a, const QString &lista, int fila)
{
    auto *g = a.grid(lista);
    int columna = 1;
    while (columna < g->columnas() && !g->columnaVisible(columna))
        ++columna;
    a.u.celda(lista, fila ? fila : g->filas(), columna);
}

// The first row of the list on the page, chosen.
Pasos fila(int pagina, const char *lista)
{
    return [pagina, lista](Arranque &a, const qxtest::Escenario &) {
        jz::Hasta(a, pagina);
        Elegir(a, QLatin1String(lista), 1);
    };
}

const QList<Pantalla> &pantallas()
{
    static const QList<Pantalla> p{
        {"page 3 from page 2", hasta(3), "QXPREDIS_H", "5", "SELECT QXPREDIS_H FROM DBQX70PR", "5"},
        {"page 3 back from page 4", Desde_Pagina4, "QXPREDIS_H", "5", "SELECT QXPREDIS_H FROM DBQX70PR", "5"},
        {"page 3 to correct the financing", A_Corregir, "QXPRFINAN_ORB", "5",
         "SELECT printf('%.2f', QXPRFINAN_ORB) FROM DBQX70PR", "5.00"},
        {"the item dialog", fila(2, "GridSO"), "QXPRIMP2004", "5",
         "SELECT printf('%.2f', QXPRIMP2004) || '|' || printf('%.2f', QXPRIMPTOTAL) FROM DBQX70HS", "5.00|5.00",
         "Boton(4)"},
        {"the other aid dialog", fila(4, "GridOA"), "QXOAANIO", "2004", "SELECT QXOAANIO FROM DBQX70OA", "2004",
         "Boton(16)"},
        {"the new other aid dialog", hasta(4), "QXOAANIO", "2004",
         "SELECT QXOAANIO || '|' || QXOAPROG FROM DBQX70OA ORDER BY QXOAIDOAY DESC LIMIT 1", "2004|LEADER",
         "Boton(15)", true},
    };
    return p;
}

// The project: the new one from the list's Nuevo with the type and category its page 1 asks for,
// or stored project 1 opened with Modificar.
void Abrir(Arranque &a, bool nuevo)
{
    if (nuevo) {
        a.Nuevo_Proyecto(QStringLiteral("REFUGIO"));
        a.u.elegir(QStringLiteral("TIPO"), QStringLiteral("Infraestructuras turísticas"));
        a.u.elegir(QStringLiteral("CATEGORIA"), QStringLiteral("Alojamientos y albergues"));
        return;
    }
    a.Proyectos();
    a.Abrir(1);
}

// The project stored from the page shown: on to page 5 and Validar, Grabar y Salir, its notices
// taken and the question to correct answered no.
void Grabar(Arranque &a)
{
    jz::Hasta(a, 5);
    a.u.click(QStringLiteral("Boton(0)"));
    QTRY_VERIFY(a.jz->lista());
}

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
    for (const Pantalla &p : pantallas())
        nombres << QLatin1String(p.nombre);
    // Only a stored project has an item, an other aid or a financing to correct.
    qxtest::Filas_Foco_Al_Abrir(nombres, QStringLiteral("stored project"), QStringLiteral("new project"), [](int i) {
        const Pantalla &p = pantallas().at(i);
        return QLatin1String(p.nombre).contains(u"correct") || (p.dialogo && !p.nueva);
    });
}

void TstFocoAlAbrir::cajaSeleccionada()
{
    QFETCH(int, pantalla);
    QFETCH(bool, nuevo);
    QFETCH(int, lugar);
    const Pantalla &p = pantallas().at(pantalla);
    const QString caja = QLatin1String(p.caja), tecleado = QLatin1String(p.tecleado);
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    if (!nuevo)
        QVERIFY(jz::SqlJZ(e, jz::kCompleto) && jz::SqlJZ(e, kGuardado));
    Arranque a(e);
    Abrir(a, nuevo);
    p.llegar(a, e);
    if (QTest::currentTestFailed())
        return;
    // As the screen opens its box has the focus, its text selected whole; what is typed then, after
    // a first click into it or without one, is all it holds.
    const auto teclear = [&](const qxtest::Usuario &u) {
        QCOMPARE(qxtest::Usuario::enfocado(), caja);
        auto *c = u.w<QLineEdit>(caja);
        QCOMPARE(c->selectedText(), c->text());
        if (lugar >= 0)
            u.clickEn(caja, Lugar(lugar));
        qxtest::Usuario::teclear(tecleado);
        QCOMPARE(u.texto(caja), tecleado);
    };
    e.msg().limpiar();
    if (p.dialogo) {
        EnDialogo([&](QWidget *d) {
            qxtest::Usuario du(d);
            teclear(du);
            if (p.nueva) {
                du.escribir(QStringLiteral("QXOAPROG"), QStringLiteral("LEADER"));
                du.escribir(QStringLiteral("QXOAIMP_SOL"), QStringLiteral("300"));
                du.escribir(QStringLiteral("QXOAIMP_CON"), QStringLiteral("200"));
            }
            du.click(QStringLiteral("Boton(0)"));
        });
        a.u.click(QLatin1String(p.dialogo));
    } else {
        teclear(a.u);
        if (QTest::currentTestFailed())
            return;
        Grabar(a);
    }
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(e.valor("BASJZ", QLatin1String(p.consulta)), QLatin1String(p.guardado));
    // Reopened and stored again without typing: nothing changes.
    const QStringList guardado = qxtest::Foto(e, QStringLiteral("BASJZ"), kTablas);
    if (p.dialogo) {
        // The new row is the list's last.
        if (p.nueva)
            Elegir(a, QStringLiteral("GridOA"), 0);
        EnDialogo([](QWidget *d) { qxtest::Usuario(d).click(QStringLiteral("Boton(0)")); });
        a.u.click(p.nueva ? QStringLiteral("Boton(16)") : QLatin1String(p.dialogo));
    } else {
        a.Abrir(1);
        Grabar(a);
    }
    QCOMPARE(qxtest::Cambios(guardado, qxtest::Foto(e, QStringLiteral("BASJZ"), kTablas)), QStringList());
    QCOMPARE(e.errores().count(), 0);
}

QX_TEST(TstFocoAlAbrir)
#include "tst_focoalabrir.moc"
