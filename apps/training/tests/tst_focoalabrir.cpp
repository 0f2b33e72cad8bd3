// The screens that open with the focus in a box that selects its text on entry (the budget's
// management, the financing's fee per participant), on a new action and on a stored one: the box
// shows its text selected as the screen opens; what is typed replaces it, also after a first click
// anywhere in it; what is stored is what was typed, and the action opened again from the list and
// stored again without typing changes nothing.
#include "apps/training/tests/AccionConFilas.h"
#include "platform/testsupport/IdaVuelta.h"
#include "platform/testsupport/Presentacion.h"

#include <QtTest>
#include "platform/testsupport/TestMain.h"

using namespace kwtest;
using Lugar = qxtest::Usuario::Lugar;

namespace {

// A screen reached from page 3/3 by its button, its box, what else it needs typed to be stored,
// and the column that stores the box.
struct Pantalla {
    const char *nombre;
    const char *pantalla;
    const char *boton;
    const char *caja;
    QStringList despues;
    const char *columna;
};

const QList<Pantalla> &pantallas()
{
    static const QList<Pantalla> p{
        // A management of 5 within a fifth of the cost: the material makes the cost.
        {"the budget", "FrmPN7", "Boton(3)", "Dato(2)", {"Dato(4)", "100"}, "printf('%.2f', QXACCGES)"},
        {"the financing", "FrmPN11", "Boton(4)", "Dato(1)", {}, "printf('%.2f', QXACMATPARDES)"},
    };
    return p;
}

// From page 3/3, the screen by its button, then back to page 3/3 with its Aceptar and the action
// stored with "Grabar y salir"; the steps run on the screen before its Aceptar.
void Por_La_Pantalla(Accion &a, const Pantalla &p, const std::function<void()> &pasos)
{
    qxtest::Usuario &u = a.k.u;
    u.click(QLatin1String(p.boton));
    Accion::Pasar();
    QVERIFY2(a.k.kw->Pantalla(QLatin1String(p.pantalla)), qPrintable(a.e.textos().join(u'|')));
    pasos();
    if (QTest::currentTestFailed())
        return;
    u.click(QStringLiteral("Boton(1)"));
    Accion::Pasar();
    QVERIFY2(a.k.kw->Pantalla(QStringLiteral("FrmPN6")), qPrintable(a.e.textos().join(u'|')));
    u.click(QStringLiteral("Boton(5)"));
    Accion::Pasar();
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
    qxtest::Filas_Foco_Al_Abrir(nombres, QStringLiteral("stored action"), QStringLiteral("new action"));
}

void TstFocoAlAbrir::cajaSeleccionada()
{
    QFETCH(int, pantalla);
    QFETCH(bool, nuevo);
    const bool nueva = nuevo;
    QFETCH(int, lugar);
    const Pantalla &p = pantallas().at(pantalla);
    const QString caja = QLatin1String(p.caja);
    // A new action as the wizard leaves it, or stored action 1 with its rows as the list opens it.
    std::unique_ptr<Accion> a;
    if (nueva) {
        a = std::make_unique<Accion>(8);
        QVERIFY(a->Abrir(QStringLiteral("FrmPN6"), QStringLiteral("FrmPN5")));
    } else {
        auto plan = std::make_unique<Plan>();
        QVERIFY(plan->Pagina3());
        a = std::move(plan);
    }
    qxtest::Usuario &u = a->k.u;
    Por_La_Pantalla(*a, p, [&] {
        QCOMPARE(qxtest::Usuario::enfocado(), caja);
        auto *c = a->w<QLineEdit>(caja);
        QVERIFY(!c->text().isEmpty());
        QCOMPARE(c->selectedText(), c->text());
        if (lugar >= 0)
            u.clickEn(caja, Lugar(lugar));
        qxtest::Usuario::teclear(QStringLiteral("5"));
        QCOMPARE(a->texto(caja), QStringLiteral("5"));
        for (int i = 0; i + 1 < p.despues.size(); i += 2)
            u.escribir(p.despues.at(i), p.despues.at(i + 1));
        a->e.msg().limpiar();
    });
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(a->e.textos().isEmpty(), qPrintable(a->e.textos().join(u'|')));
    QCOMPARE(a->e.valor("BASKW", QStringLiteral("SELECT %1 FROM DBQXKWAC WHERE QXACNRO = 1").arg(QLatin1String(p.columna))),
             QStringLiteral("5.00"));
    // Opened again from the list with Modificar and shown on page 3/3 as page 2/3 leaves to it, the
    // screen accepted untouched and the action stored again: nothing changes.
    const QStringList guardado = qxtest::Foto(a->e, QStringLiteral("BASKW"), kTablasAccion);
    QVERIFY(a->k.kw->Pantalla(QStringLiteral("FrmAccion")));
    u.celda(QStringLiteral("GridAcc"), 1, 1);
    u.click(QStringLiteral("Boton(1)"));
    Accion::Pasar();
    QWidget *pagina1 = a->k.kw->Pantalla(QStringLiteral("FrmPN4"));
    QVERIFY2(pagina1, qPrintable(a->e.textos().join(u'|')));
    a->k.estado().gsFormAnterior = QStringLiteral("FrmPN5");
    a->k.kw->Ir_A(pagina1, QStringLiteral("FrmPN6"));
    Accion::Pasar();
    QVERIFY(a->k.kw->Pantalla(QStringLiteral("FrmPN6")));
    Por_La_Pantalla(*a, p, [&] { QCOMPARE(qxtest::Usuario::enfocado(), caja); });
    QCOMPARE(qxtest::Cambios(guardado, qxtest::Foto(a->e, QStringLiteral("BASKW"), kTablasAccion)), QStringList());
    QCOMPARE(a->e.errores().count(), 0);
}

QX_TEST(TstFocoAlAbrir)
#include "tst_focoalabrir.moc"
