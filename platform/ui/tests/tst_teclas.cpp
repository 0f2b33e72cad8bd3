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
#include <QTimer>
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

// A mouse event at a point of the screen, to the control of `ventana` that stands there, at the
// time given, as the window system sends it.
void Raton_En(QWidget *ventana, QPoint global, QEvent::Type tipo, ulong cuando, Qt::MouseButtons botones)
{
    QWidget *w = ventana->childAt(ventana->mapFromGlobal(global));
    if (!w)
        w = ventana;
    QMouseEvent e(tipo, w->mapFromGlobal(QPointF(global)), QPointF(global), Qt::LeftButton, botones, Qt::NoModifier);
    e.setTimestamp(cuando);
    QApplication::sendEvent(w, &e);
    QCoreApplication::processEvents();
}

// The click that follows another at once at the same point: a press, or the double click the
// system makes of it in the press's place, and the release.
void Clic_Seguido(QWidget *ventana, QPoint global, ulong cuando, bool doble)
{
    Raton_En(ventana, global, doble ? QEvent::MouseButtonDblClick : QEvent::MouseButtonPress, cuando, Qt::LeftButton);
    Raton_En(ventana, global, QEvent::MouseButtonRelease, cuando, Qt::NoButton);
}

QPoint Centro(QWidget *w)
{
    return w->mapToGlobal(w->rect().center());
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
    void clicTrasResponder_data();
    void clicTrasResponder();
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

void TstTeclas::clicTrasResponder_data()
{
    QTest::addColumn<QString>("que");     // what the click answers: a message or a dialog
    QTest::addColumn<bool>("doble");      // the next press as the system makes it of a quick one
    QTest::addColumn<QString>("despues"); // what the answer leaves under the pointer
    QTest::addColumn<ulong>("cuando");    // apart from other rows' clicks by far more than the interval
    QTest::newRow("message, then the window's button") << "mensaje" << true << "boton" << ulong(1300000);
    QTest::newRow("message, then a press on the window's button") << "mensaje" << false << "boton" << ulong(1400000);
    QTest::newRow("dialog, then the window's button") << "dialogo" << true << "boton" << ulong(1500000);
    QTest::newRow("message, then the next message's button") << "mensaje" << true << "mensaje" << ulong(1600000);
    QTest::newRow("message, then the button of the page it brought") << "mensaje" << true << "pagina" << ulong(1700000);
}

// A message answered (or a dialog left) with a click on a button that stood over a button of the
// window behind, where no place leaves the box's buttons clear: a click at once at the same point,
// within the double-click interval (the second click of a double click on the answer), presses
// nothing: not the window's button that stood behind all along, not the next message's, not the
// button of the page the answer brought.
void TstTeclas::clicTrasResponder()
{
    QFETCH(QString, que);
    QFETCH(bool, doble);
    QFETCH(QString, despues);
    QFETCH(ulong, cuando);
    MensajesPrueba mensajes;
    // The window is one button a page, so whatever stands over it stands over a button.
    QStackedWidget ventana;
    auto *boton = new QPushButton(QStringLiteral("Siguiente"));
    auto *otra = new QPushButton(QStringLiteral("Siguiente"));
    ventana.addWidget(boton);
    ventana.addWidget(otra);
    ventana.resize(600, 400);
    QSignalSpy clics(boton, &QPushButton::clicked);
    QSignalSpy otros(otra, &QPushButton::clicked);
    ventana.show();
    QVERIFY(QTest::qWaitForWindowActive(&ventana));
    const ulong seguido = cuando + QApplication::doubleClickInterval() / 3;

    QPoint donde; // where the answer was clicked
    bool abiertaTrasSeguido = false;
    int cajas = 0;
    MensajesPrueba::Reales reales([&](QAbstractButton *b) {
        if (++cajas == 1) {
            donde = Centro(b);
            Clic(b, cuando);
            return;
        }
        // The next message, as alike as the first, stands at the same place.
        QCOMPARE(Centro(b), donde);
        Clic_Seguido(b->window(), donde, seguido, doble);
        abiertaTrasSeguido = b->window()->isVisible();
        if (abiertaTrasSeguido)
            Clic(b, cuando + 10 * QApplication::doubleClickInterval());
    });
    if (que == u"dialogo") {
        QDialog dialogo(&ventana);
        auto *aceptar = new QPushButton(QStringLiteral("Aceptar"), &dialogo);
        QObject::connect(aceptar, &QPushButton::clicked, &dialogo, &QDialog::accept);
        QTimer::singleShot(0, &dialogo, [&] {
            QVERIFY(QTest::qWaitForWindowActive(&dialogo));
            donde = Centro(aceptar);
            Clic(aceptar, cuando);
        });
        dialogo.adjustSize();
        QCOMPARE(dialogo.exec(), int(QDialog::Accepted));
    } else {
        const bool otroMensaje = despues == u"mensaje";
        mensajes.responder({clsMensaje::No, clsMensaje::No});
        clsMensaje mensaje(&ventana);
        for (int i = 0; i < (otroMensaje ? 2 : 1); ++i)
            QCOMPARE(mensaje.Mostrar(QStringLiteral("Datos incorrectos."), QStringLiteral("¿Desea continuar?"),
                                     clsMensaje::Pregunta, clsMensaje::SiNo, QStringLiteral("C")),
                     int(clsMensaje::No));
        QCOMPARE(mensajes.cuenta(), otroMensaje ? 2 : 1);
        if (otroMensaje)
            QVERIFY(abiertaTrasSeguido);
    }
    QVERIFY(boton->rect().contains(boton->mapFromGlobal(donde)));
    if (despues == u"pagina")
        ventana.setCurrentWidget(otra);
    if (despues != u"mensaje")
        Clic_Seguido(&ventana, donde, seguido, doble);
    QCOMPARE(clics.count() + otros.count(), 0);
    QVERIFY(!boton->isDown() && !otra->isDown());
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
