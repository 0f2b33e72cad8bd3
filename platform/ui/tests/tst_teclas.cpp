#include "platform/testsupport/ErrorRecorder.h"
#include "platform/ui/Botones.h"
#include "platform/ui/Clics.h"
#include "platform/ui/GridEX.h"
#include "platform/ui/clsMensaje.h"
#include "platform/ui/tests/Pruebas.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>
#include "platform/testsupport/TestMain.h"

namespace {

// A control that counts the double clicks it takes.
class Contador : public QWidget {
public:
    int dobles = 0;

protected:
    void mouseDoubleClickEvent(QMouseEvent *) override { ++dobles; }
};

// A mouse event at the centre of `w`, at the time given, as the window system sends it.
void Raton(QWidget *w, QEvent::Type tipo, ulong cuando, Qt::MouseButtons botones)
{
    const QPointF punto = QRectF(w->rect()).center();
    QMouseEvent e(tipo, punto, w->mapToGlobal(punto), Qt::LeftButton, botones, Qt::NoModifier);
    e.setTimestamp(cuando);
    QApplication::sendEvent(w, &e);
    QCoreApplication::processEvents();
}

// A click as the window system sends it: press and release at `cuando`; with `doble` the press
// is the second of a double click, followed by its double-click event.
void Clic(QWidget *w, ulong cuando, bool doble = false)
{
    Raton(w, QEvent::MouseButtonPress, cuando, Qt::LeftButton);
    if (doble)
        Raton(w, QEvent::MouseButtonDblClick, cuando, Qt::LeftButton);
    Raton(w, QEvent::MouseButtonRelease, cuando, Qt::NoButton);
}

} // namespace

class TstTeclas : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { Clics::Ignorar_Tras_Cambio_De_Pantalla(); }
    void introPulsaElBoton_data();
    void introPulsaElBoton();
    void dobleClicSobrePantallaNueva();
    void dobleClicSinCambio();
    void pantallaCambiadaDesdeFuera_data();
    void pantallaCambiadaDesdeFuera();
    void introGrabaLaFila();
};

void TstTeclas::introPulsaElBoton_data()
{
    QTest::addColumn<QString>("clase");
    QTest::addColumn<bool>("dialogo");
    QTest::addColumn<int>("pulsado");
    QTest::newRow("tool button in a dialog") << "QToolButton" << true << 1;
    QTest::newRow("push button on a page") << "QPushButton" << false << 1;
    QTest::newRow("dialog's own push button") << "QPushButton" << true << 1;
    QTest::newRow("tick box, not pressed") << "QCheckBox" << true << 0;
}

// Enter on a focused button presses it once, in a dialog or on a page; a tick box is left alone.
void TstTeclas::introPulsaElBoton()
{
    QFETCH(QString, clase);
    QFETCH(bool, dialogo);
    QFETCH(int, pulsado);
    std::unique_ptr<QWidget> ventana(dialogo ? new QDialog : new QWidget);
    auto *caja = new QVBoxLayout(ventana.get());
    caja->addWidget(new QLineEdit);
    QAbstractButton *b = clase == u"QToolButton" ? static_cast<QAbstractButton *>(new QToolButton)
                         : clase == u"QPushButton" ? static_cast<QAbstractButton *>(new QPushButton(QStringLiteral("Siguiente")))
                                                   : new QCheckBox(QStringLiteral("Sí"));
    b->setFocusPolicy(Qt::StrongFocus);
    caja->addWidget(b);
    Botones::Pulsar_Con_Intro(b);
    Botones::Pulsar_Con_Intro(b); // a second time does nothing more
    QSignalSpy clics(b, &QAbstractButton::clicked);
    ventana->show();
    QVERIFY(QTest::qWaitForWindowActive(ventana.get()));
    b->setFocus();
    QTest::keyClick(b, Qt::Key_Return);
    QCOMPARE(clics.count(), pulsado);
    if (auto *c = qobject_cast<QCheckBox *>(b))
        QVERIFY(!c->isChecked());
}

// The second click of a double click on a button that shows another page lands on the new page's
// button in the same place, and does not press it; a click of its own afterwards does.
void TstTeclas::dobleClicSobrePantallaNueva()
{
    QStackedWidget paginas;
    auto *uno = new QPushButton(QStringLiteral("Siguiente"));
    auto *dos = new QPushButton(QStringLiteral("Siguiente"));
    paginas.addWidget(uno);
    paginas.addWidget(dos);
    QObject::connect(uno, &QPushButton::clicked, &paginas, [&] { paginas.setCurrentIndex(1); });
    QSignalSpy segunda(dos, &QPushButton::clicked);
    paginas.resize(200, 100);
    paginas.show();
    QVERIFY(QTest::qWaitForWindowExposed(&paginas));
    Clic(uno, 100000);
    QCOMPARE(paginas.currentIndex(), 1);
    Clic(dos, 100000 + QApplication::doubleClickInterval() / 3, true);
    QCOMPARE(segunda.count(), 0);
    QVERIFY(!dos->isDown());
    Clic(dos, 100000 + 3 * QApplication::doubleClickInterval());
    QCOMPARE(segunda.count(), 1);
}

// A double click on one control that changes no screen reaches it.
void TstTeclas::dobleClicSinCambio()
{
    Contador c;
    c.resize(100, 100);
    c.show();
    QVERIFY(QTest::qWaitForWindowExposed(&c));
    Clic(&c, 500000);
    Clic(&c, 500000 + QApplication::doubleClickInterval() / 3, true);
    QCOMPARE(c.dobles, 1);
}

void TstTeclas::pantallaCambiadaDesdeFuera_data()
{
    QTest::addColumn<bool>("sostenida");
    QTest::addColumn<ulong>("cuando"); // apart from other rows' clicks by far more than the interval
    QTest::newRow("press after it") << false << ulong(700000);
    QTest::newRow("press held as it comes") << true << ulong(900000);
}

// Another program's window over the bar went: the press on its button that follows within the
// double-click interval, or the one held as it came, presses nothing and leaves the button up; a
// button outside the bar is pressed at once, and the bar's once the interval has passed.
void TstTeclas::pantallaCambiadaDesdeFuera()
{
    QFETCH(bool, sostenida);
    QFETCH(ulong, cuando);
    QWidget ventana;
    auto *barra = new QWidget(&ventana);
    auto *b = new QPushButton(QStringLiteral("Salir"), barra);
    auto *fuera = new QPushButton(QStringLiteral("Datos"), &ventana);
    barra->setGeometry(0, 0, 120, 40);
    b->setGeometry(0, 0, 120, 40);
    fuera->setGeometry(0, 60, 120, 40);
    QSignalSpy clics(b, &QPushButton::clicked);
    QSignalSpy otros(fuera, &QPushButton::clicked);
    ventana.resize(200, 120);
    ventana.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ventana));
    if (sostenida) {
        Raton(b, QEvent::MouseButtonPress, cuando, Qt::LeftButton);
        QVERIFY(b->isDown());
        Clics::Pantalla_Cambiada_Desde_Fuera(barra);
        Raton(b, QEvent::MouseButtonRelease, cuando + 50, Qt::NoButton);
    } else {
        Clics::Pantalla_Cambiada_Desde_Fuera(barra);
        Clic(b, cuando);
    }
    QCOMPARE(clics.count(), 0);
    QVERIFY(!b->isDown());
    Clic(fuera, cuando + 100);
    QCOMPARE(otros.count(), 1);
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    Clic(b, cuando + 10 * QApplication::doubleClickInterval());
    QCOMPARE(clics.count(), 1);
}

// Enter in a new row's last cell stores it; Enter in a cell before it takes the cell only.
void TstTeclas::introGrabaLaFila()
{
    MensajesPrueba mensajes;
    qxtest::ErrorRecorder errores;
    const QString ruta = pruebas::baseVacia(QStringLiteral("intro"));
    QVERIFY(pruebas::sql(ruta, {QStringLiteral("CREATE TABLE LINEA (ID INTEGER PRIMARY KEY, NOMBRE TEXT, IMPORTE DOUBLE)")}));
    GridEX g;
    g.setBaseDatos(ruta);
    g.setOrigen(QStringLiteral("SELECT NOMBRE, IMPORTE, ID FROM LINEA"));
    QVERIFY(g.Reenlazar());
    g.setColumnaVisible(3, false);
    g.setTablaEdicion(QStringLiteral("LINEA"), {QStringLiteral("ID")});
    g.setPermitirAnadir(true);
    g.setPermitirModificar(true);
    g.setEdicionEnLinea(true);
    QSignalSpy grabada(&g, &GridEX::filaGrabada);
    g.resize(400, 200);
    g.show();
    QVERIFY(QTest::qWaitForWindowActive(&g));
    auto celda = [&](int col, const QString &texto) {
        const QModelIndex i = g.indiceCelda(g.filas() + (g.filaPendiente() ? 0 : 1), col);
        g.setCurrentIndex(i);
        QTest::keyClick(&g, Qt::Key_F2);
        QWidget *editor = QApplication::focusWidget();
        QVERIFY(qobject_cast<QLineEdit *>(editor));
        QTest::keyClicks(editor, texto);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents(); // the editor commits once back in the loop
    };
    celda(1, QStringLiteral("Mesa"));
    QVERIFY(g.filaPendiente());
    QCOMPARE(grabada.count(), 0);
    celda(2, QStringLiteral("12"));
    QCOMPARE(grabada.count(), 1);
    QVERIFY(!g.filaPendiente());
    QCOMPARE(g.valor(1, 1).toString(), QStringLiteral("Mesa"));
    QCOMPARE(mensajes.cuenta(), 0);
}

QX_TEST(TstTeclas)
#include "tst_teclas.moc"
