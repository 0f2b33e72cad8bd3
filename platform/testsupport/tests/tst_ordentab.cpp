// The tab-order check finds what a person meets: a box reached out of its reading order, a
// button or a read-only box between two boxes one types into, a window opening elsewhere than in
// its first box, Tab turning back along the buttons after the last box; and it lets a sound
// order, a row's button after a tick and two frames side by side read one after the other go. An inventory's Revision tabs through each screen it looks
// at: their faults, and a message leaving a box shows, are its faults, and a screen never tabbed
// through is named.
#include "platform/testsupport/OrdenTab.h"
#include "platform/testsupport/Presentacion.h"
#include "platform/ui/ComprobacionSalida.h"
#include "platform/ui/clsMensaje.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include "platform/testsupport/TestMain.h"

namespace {

// A window of boxes placed by hand, each named, made in the order given.
struct Ventana {
    QWidget w;
    Ventana() { w.resize(400, 300); }
    template <class T>
    T *poner(const QString &nombre, QRect sitio, QWidget *padre = nullptr)
    {
        auto *c = new T(padre ? padre : &w);
        c->setObjectName(nombre);
        c->setGeometry(sitio);
        return c;
    }
    QStringList fallos()
    {
        w.show();
        if (!QTest::qWaitForWindowActive(&w))
            return {QStringLiteral("not active")};
        QWidget *primero = w.nextInFocusChain();
        while (primero && !(primero->focusPolicy() & Qt::TabFocus))
            primero = primero->nextInFocusChain();
        primero->setFocus();
        return qxtest::OrdenTab::Fallos(&w);
    }
};

} // namespace

class TstOrdenTab : public QObject {
    Q_OBJECT
private slots:
    void ordenSano();
    void fueraDeOrden();
    void botonEntreCajas();
    void soloLecturaEntreCajas();
    void botonTrasCasilla();
    void botonesFueraDeOrden();
    void marcosLadoALado();
    void ordenPropio();
    void revisionTabula_data();
    void revisionTabula();
};

void TstOrdenTab::ordenSano()
{
    Ventana v;
    v.poner<QLineEdit>(QStringLiteral("A"), {10, 10, 100, 22});
    v.poner<QLineEdit>(QStringLiteral("B"), {120, 10, 100, 22});
    v.poner<QLineEdit>(QStringLiteral("C"), {10, 40, 100, 22});
    v.poner<QPushButton>(QStringLiteral("Aceptar"), {300, 250, 80, 30});
    v.poner<QPushButton>(QStringLiteral("Cancelar"), {10, 250, 80, 30});
    QCOMPARE(v.fallos(), QStringList());
}

void TstOrdenTab::fueraDeOrden()
{
    Ventana v;
    v.poner<QLineEdit>(QStringLiteral("A"), {10, 10, 100, 22});
    v.poner<QLineEdit>(QStringLiteral("C"), {10, 40, 100, 22});
    v.poner<QLineEdit>(QStringLiteral("B"), {120, 10, 100, 22});
    const QStringList f = v.fallos();
    QCOMPARE(f.size(), 1);
    QVERIFY2(f.first().startsWith(QStringLiteral("Tab goes from C to B")), qPrintable(f.first()));
}

void TstOrdenTab::botonEntreCajas()
{
    Ventana v;
    v.poner<QLineEdit>(QStringLiteral("Municipio"), {10, 10, 100, 22});
    v.poner<QPushButton>(QStringLiteral("Buscar"), {120, 10, 30, 22});
    v.poner<QLineEdit>(QStringLiteral("Web"), {10, 40, 100, 22});
    const QStringList f = v.fallos();
    QCOMPARE(f.size(), 1);
    QVERIFY2(f.first().startsWith(QStringLiteral("Tab stops on Buscar")), qPrintable(f.first()));
}

void TstOrdenTab::soloLecturaEntreCajas()
{
    Ventana v;
    v.poner<QLineEdit>(QStringLiteral("Codigo"), {10, 10, 60, 22});
    v.poner<QLineEdit>(QStringLiteral("Nombre"), {80, 10, 200, 22})->setReadOnly(true);
    v.poner<QLineEdit>(QStringLiteral("Siguiente"), {10, 40, 100, 22});
    const QStringList f = v.fallos();
    QCOMPARE(f.size(), 1);
    QVERIFY2(f.first().startsWith(QStringLiteral("Tab stops on Nombre")), qPrintable(f.first()));
}

void TstOrdenTab::botonTrasCasilla()
{
    Ventana v;
    v.poner<QCheckBox>(QStringLiteral("V1"), {10, 10, 100, 22});
    v.poner<QPushButton>(QStringLiteral("Detalle1"), {120, 10, 30, 22});
    v.poner<QCheckBox>(QStringLiteral("V2"), {10, 40, 100, 22});
    QCOMPARE(v.fallos(), QStringList());
}

// The buttons after the last box, the way on, are met along their row one way: left to right or
// from the right, never turning back.
void TstOrdenTab::botonesFueraDeOrden()
{
    Ventana v;
    v.poner<QLineEdit>(QStringLiteral("A"), {10, 10, 100, 22});
    v.poner<QPushButton>(QStringLiteral("Salir"), {10, 250, 80, 30});
    v.poner<QPushButton>(QStringLiteral("Anterior"), {200, 250, 80, 30});
    v.poner<QPushButton>(QStringLiteral("Grabar"), {100, 250, 80, 30});
    const QStringList f = v.fallos();
    QCOMPARE(f.size(), 1);
    QVERIFY2(f.first().startsWith(QStringLiteral("Tab turns back along the buttons from Anterior to Grabar")), qPrintable(f.first()));
}

// Two frames side by side, each with two rows: Tab goes down the first, then the second.
void TstOrdenTab::marcosLadoALado()
{
    Ventana v;
    auto *izquierda = v.poner<QGroupBox>(QStringLiteral("Izquierda"), {0, 0, 180, 120});
    auto *derecha = v.poner<QGroupBox>(QStringLiteral("Derecha"), {200, 0, 180, 120});
    v.poner<QLineEdit>(QStringLiteral("I1"), {10, 20, 100, 22}, izquierda);
    v.poner<QLineEdit>(QStringLiteral("I2"), {10, 60, 100, 22}, izquierda);
    v.poner<QLineEdit>(QStringLiteral("D1"), {10, 20, 100, 22}, derecha);
    v.poner<QLineEdit>(QStringLiteral("D2"), {10, 60, 100, 22}, derecha);
    QCOMPARE(v.fallos(), QStringList());
}

void TstOrdenTab::ordenPropio()
{
    Ventana v;
    v.poner<QLineEdit>(QStringLiteral("Gestion"), {10, 40, 100, 22});
    v.poner<QLineEdit>(QStringLiteral("Consumos"), {10, 70, 100, 22});
    v.poner<QLineEdit>(QStringLiteral("Personal"), {10, 10, 100, 22});
    v.w.show();
    QVERIFY(QTest::qWaitForWindowActive(&v.w));
    v.w.findChild<QWidget *>(QStringLiteral("Gestion"))->setFocus();
    // Reading order would begin with Personal; the form's own order begins with Gestion.
    QVERIFY(!qxtest::OrdenTab::Fallos(&v.w).isEmpty());
    QCOMPARE(qxtest::OrdenTab::Fallos(&v.w, {QStringLiteral("Gestion"), QStringLiteral("Consumos"), QStringLiteral("Personal")}),
             QStringList());
}

void TstOrdenTab::revisionTabula_data()
{
    QTest::addColumn<QString>("segunda"); // the box made second: B reads second, C third
    QTest::addColumn<bool>("aviso");      // leaving A shows a message
    QTest::addColumn<QString>("foco");    // where the focus stands when the screen is looked at
    QTest::addColumn<int>("orden");
    QTest::addColumn<QString>("fallo");   // the start of the one fault, or none
    QTest::addColumn<QStringList>("sinMirar");
    const int abrir = int(qxtest::Orden::Al_Abrir), foco = int(qxtest::Orden::Desde_El_Foco), no = int(qxtest::Orden::No);
    QTest::newRow("en orden") << "B" << false << "A" << abrir << "" << QStringList();
    QTest::newRow("fuera de orden") << "C" << false << "A" << abrir << "Ventana: Tab goes from C to B" << QStringList();
    QTest::newRow("abierta fuera de su primera caja")
        << "B" << false << "B" << abrir << "Ventana: it opens with the focus on B" << QStringList();
    QTest::newRow("desde donde el usuario dejo el foco") << "B" << false << "B" << foco << "" << QStringList();
    QTest::newRow("un aviso al dejar una caja")
        << "B" << true << "A" << abrir << "Ventana: tabbing through it shows the message \"Aviso\"" << QStringList();
    QTest::newRow("sin tabular") << "C" << false << "A" << no << "" << QStringList{QStringLiteral("Ventana not tabbed")};
}

// A screen looked at through a Revision is tabbed through as it stands.
void TstOrdenTab::revisionTabula()
{
    QFETCH(QString, segunda);
    QFETCH(bool, aviso);
    QFETCH(QString, foco);
    QFETCH(int, orden);
    QFETCH(QString, fallo);
    QFETCH(QStringList, sinMirar);
    MensajesPrueba mensajes;
    Ventana v;
    v.w.setObjectName(QStringLiteral("Ventana"));
    auto *a = v.poner<QLineEdit>(QStringLiteral("A"), {10, 10, 100, 22});
    const QRect segundo{120, 10, 100, 22}, tercero{10, 40, 100, 22};
    v.poner<QLineEdit>(segunda, segunda == u"B" ? segundo : tercero);
    v.poner<QLineEdit>(segunda == u"B" ? QStringLiteral("C") : QStringLiteral("B"), segunda == u"B" ? tercero : segundo);
    if (aviso)
        ComprobacionSalida::Instalar(a, [a] {
            clsMensaje(a->window()).Mostrar(QStringLiteral("Aviso"), QStringLiteral("Aviso"), clsMensaje::Exclamacion,
                                            clsMensaje::BotonAceptar, QStringLiteral("C"));
            return true;
        });
    v.w.show();
    QVERIFY(QTest::qWaitForWindowActive(&v.w));
    v.w.findChild<QWidget *>(foco)->setFocus();
    qxtest::Revision r({}, QStringLiteral("C"), {{QStringLiteral("Otra"), {QStringLiteral("A")}}});
    r.mirar(&v.w, QStringLiteral("Ventana"), qxtest::Orden(orden));
    const QStringList &fallos = r.fallos();
    if (fallo.isEmpty())
        QCOMPARE(fallos, QStringList());
    else
        QVERIFY2(fallos.size() == 1 && fallos.first().startsWith(fallo), qPrintable(fallos.join(u'\n')));
    // The screen given an order of its own was never looked at.
    sinMirar << QStringLiteral("Otra own order not tabbed");
    sinMirar.sort();
    QCOMPARE(r.sinMirar({}), sinMirar);
}

QX_TEST(TstOrdenTab)
#include "tst_ordentab.moc"
