// Keys and clicks as a hurried user gives them: Enter on a focused button of a dialog presses it,
// and a double click on a page's Siguiente moves one page on, not two.
#include "apps/equipment/tests/PruebaXK.h"
#include "platform/testsupport/TestMain.h"

using namespace pruebaxk;

class TstTeclas : public QObject {
    Q_OBJECT
private slots:
    void introEnSiguiente();
    void dobleClickEnSiguiente();
};

// "Hechos subvencionables": the description typed, the activity chosen, Tab to Siguiente and
// Enter open the project's first page, as Space does.
void TstTeclas::introEnSiguiente()
{
    ProgramaXK p;
    abrirLista(p);
    QString enfocado;
    alAbrirse(QStringLiteral("FrmNuPro"), [&](QWidget *d) {
        en(d).escribir(QStringLiteral("Dato"), QStringLiteral("Taller de soldadura"));
        en(d).click(QStringLiteral("optDato(0)"));
        qxtest::Usuario::tab();
        enfocado = qxtest::Usuario::enfocado();
        qxtest::Usuario::intro();
    });
    p.u.click(QStringLiteral("Boton(0)"));
    QVERIFY(sinDialogo());
    QCOMPARE(enfocado, QStringLiteral("Boton(0)"));
    QVERIFY(p.pantalla(QStringLiteral("FrmPNE1")));
    QCOMPARE(p.v->var().gtProyecto.QXPRDESPRO, QStringLiteral("Taller de soldadura"));
}

// The second click of a double click on page 1's Siguiente lands on page 2's Siguiente, in the
// same place, and does not press it.
void TstTeclas::dobleClickEnSiguiente()
{
    ProgramaXK p;
    nuevoProyecto(p, QStringLiteral("Taller de soldadura"), 0);
    QWidget *siguiente = p.pantalla(QStringLiteral("FrmPNE1"))->findChild<QWidget *>(QStringLiteral("Boton(1)"));
    const QPoint punto = siguiente->mapToGlobal(siguiente->rect().center());
    p.u.dobleClick(QStringLiteral("Boton(1)"));
    QVERIFY(p.pantalla(QStringLiteral("FrmPNE2")));
    QVERIFY(!p.pantalla(QStringLiteral("FrmPNE3")));
    QWidget *debajo = p.v->childAt(p.v->mapFromGlobal(punto));
    QVERIFY(debajo && p.pantalla(QStringLiteral("FrmPNE2"))->isAncestorOf(debajo));
    QCOMPARE(debajo->objectName(), QStringLiteral("Boton(1)"));
    QVERIFY2(p.e.textos().isEmpty(), qPrintable(p.e.textos().join(u'|')));
}

QX_TEST(TstTeclas)
#include "tst_teclas.moc"
