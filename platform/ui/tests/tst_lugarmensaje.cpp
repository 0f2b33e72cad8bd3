// Where a message box stands over the window it is shown over: centred across the program's main
// window, clear of the entry boxes of that window where a place inside the main window is, so
// the values a message is about stay in sight.
#include "platform/ui/Ventanas.h"
#include "platform/ui/clsMensaje.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QtTest>
#include "platform/testsupport/TestMain.h"

namespace {

enum Clase { Linea, Numero, Fecha, Lista, Varias, Texto, Rejilla };

// A control of the kind given at `r` of `padre`.
QWidget *Control(int clase, QWidget *padre, const QRect &r)
{
    QWidget *w = nullptr;
    switch (clase) {
    case Numero: w = new QSpinBox(padre); break;
    case Fecha: w = new QDateEdit(padre); break;
    case Lista: w = new QComboBox(padre); break;
    case Varias: w = new QPlainTextEdit(padre); break;
    case Texto: w = new QTextEdit(padre); break;
    case Rejilla: w = new QTableWidget(8, 3, padre); break;
    default: w = new QLineEdit(QStringLiteral("5.000,50"), padre); break;
    }
    w->setGeometry(r);
    w->show();
    return w;
}

// Rows of two boxes 22 pixels high, 30 apart, from `y` down.
QList<QRect> Filas(int y, int filas)
{
    QList<QRect> r;
    for (int i = 0; i < filas; ++i)
        r << QRect(200, y + 30 * i, 180, 22) << QRect(420, y + 30 * i, 180, 22);
    return r;
}

QString Texto_De(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

class TstLugarMensaje : public QObject {
    Q_OBJECT
private slots:
    void claraDeLasCajas_data();
    void claraDeLasCajas();
    void falloDelLugar_data();
    void falloDelLugar();
};

void TstLugarMensaje::claraDeLasCajas_data()
{
    QTest::addColumn<int>("clase");
    QTest::addColumn<QList<QRect>>("cajas"); // where they stand in the window
    QTest::addColumn<bool>("dialogo");       // on a dialog 760 x 250 centred on the main window
    QTest::addColumn<int>("propietario");    // the message owned by: 0 none, 1 the window with the boxes, 2 the main window
    QTest::addColumn<bool>("oculta");        // the boxes on a page not shown
    QTest::addColumn<bool>("sistema");       // the plain system box
    QTest::addColumn<bool>("real");          // shown for real
    QTest::addColumn<bool>("apartada");      // moved clear of them; otherwise centred

    // The main window is 800 x 600: its centre row is 300.
    const QList<QRect> arriba = Filas(240, 3); // the centre in their last row: below them is nearer
    const QList<QRect> abajo = Filas(290, 3);  // the centre in their first row: above them is nearer
    QTest::newRow("line edits, below nearer") << int(Linea) << arriba << false << 1 << false << false << false << true;
    QTest::newRow("line edits, above nearer") << int(Linea) << abajo << false << 1 << false << false << false << true;
    QTest::newRow("line edits, shown for real") << int(Linea) << arriba << false << 1 << false << false << true << true;
    QTest::newRow("line edits, system box") << int(Linea) << abajo << false << 1 << false << true << false << true;
    QTest::newRow("line edits, no owner") << int(Linea) << arriba << false << 0 << false << false << false << true;
    QTest::newRow("spin boxes") << int(Numero) << arriba << false << 1 << false << false << false << true;
    QTest::newRow("date boxes") << int(Fecha) << abajo << false << 1 << false << false << false << true;
    QTest::newRow("drop-down lists") << int(Lista) << arriba << false << 1 << false << false << false << true;
    QTest::newRow("box of several lines") << int(Varias) << QList<QRect>{QRect(150, 270, 500, 80)} << false << 1 << false
                                          << false << false << true;
    QTest::newRow("rich text box") << int(Texto) << QList<QRect>{QRect(150, 230, 500, 80)} << false << 1 << false << false
                                   << false << true;
    // JZ04's item dialog: a dialog smaller than the main window, its amounts in its centre rows.
    const QList<QRect> importes{QRect(246, 70, 502, 22), QRect(246, 100, 120, 22), QRect(246, 130, 120, 22),
                                QRect(246, 160, 120, 22)};
    QTest::newRow("a smaller dialog") << int(Linea) << importes << true << 1 << false << false << false << true;
    QTest::newRow("a smaller dialog, no owner") << int(Linea) << importes << true << 0 << false << false << false << true;
    QTest::newRow("a smaller dialog, the main window's message") << int(Linea) << importes << true << 2 << false << false
                                                                 << false << true;
    QTest::newRow("a smaller dialog, shown for real") << int(Linea) << importes << true << 1 << false << false << true << true;
    // No place inside the main window covers none: centred as ever.
    QTest::newRow("a window full of boxes") << int(Linea) << Filas(0, 20) << false << 1 << false << false << false << false;
    QTest::newRow("a window full of boxes, shown for real") << int(Linea) << Filas(0, 20) << false << 1 << false << false
                                                            << true << false;
    // What is no entry box, or is not seen, does not move it.
    QTest::newRow("a list") << int(Rejilla) << QList<QRect>{QRect(100, 200, 600, 200)} << false << 1 << false << false
                            << false << false;
    QTest::newRow("boxes on a page not shown") << int(Linea) << arriba << false << 1 << true << false << false << false;
}

// A message over a window with entry boxes where it would stand centred stands clear of them,
// still centred across the main window and inside it, against the edge of the boxes nearer the
// centre; with no such place, or no box seen there, it stands at the centre.
void TstLugarMensaje::claraDeLasCajas()
{
    QFETCH(int, clase);
    QFETCH(QList<QRect>, cajas);
    QFETCH(bool, dialogo);
    QFETCH(int, propietario);
    QFETCH(bool, oculta);
    QFETCH(bool, sistema);
    QFETCH(bool, real);
    QFETCH(bool, apartada);
    QWidget principal;
    principal.setFixedSize(800, 600);
    principal.move(40, 30);
    principal.show();
    QVERIFY(QTest::qWaitForWindowExposed(&principal));
    QDialog ventanilla(&principal);
    QWidget *fondo = &principal;
    if (dialogo) {
        ventanilla.setFixedSize(760, 250);
        ventanilla.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ventanilla));
        Ventanas::Centrar_En_Propietario(&ventanilla);
        QVERIFY(QTest::qWaitForWindowActive(&ventanilla));
        fondo = &ventanilla;
    }
    QStackedWidget paginas(fondo);
    paginas.setGeometry(fondo->rect());
    auto *pagina = new QWidget(&paginas);
    paginas.addWidget(new QWidget(&paginas));
    paginas.addWidget(pagina);
    paginas.setCurrentWidget(oculta ? paginas.widget(0) : pagina);
    paginas.show();
    QList<QWidget *> controles;
    for (const QRect &r : cajas)
        controles << Control(clase, pagina, r);
    QApplication::processEvents();
    const QRect area = principal.frameGeometry() & principal.screen()->availableGeometry();

    MensajesPrueba costura;
    std::optional<MensajesPrueba::Reales> reales;
    if (real)
        reales.emplace();
    QWidget *duena = propietario == 1 ? fondo : propietario == 2 ? &principal : nullptr;
    if (sistema)
        CajaSistema::Mostrar(QStringLiteral("ENT04LIB"), QStringLiteral("El importe ha de ser mayor de 0."),
                             CajaSistema::Icono::Ninguno, duena);
    else
        clsMensaje(duena).Mostrar(QStringLiteral("Datos incorrectos."), QStringLiteral("¿Desea corregir los valores ahora?"),
                                  clsMensaje::Pregunta, clsMensaje::SiNo, QStringLiteral("C"));
    QCOMPARE(costura.cuenta(), 1);
    const MensajesPrueba::Lugar lugar = costura.ultimo().lugar;
    const QRect caja = lugar.caja;
    QCOMPARE(lugar.principal, area);
    QVERIFY2(area.contains(caja), qPrintable(Texto_De(caja)));
    QVERIFY2(qAbs(caja.center().x() - area.center().x()) <= 1, qPrintable(Texto_De(caja)));
    QVERIFY2(lugar.fallo().isEmpty(), qPrintable(lugar.fallo()));
    QCOMPARE(MensajesPrueba::malColocados(), QStringList());
    if (!apartada) {
        QVERIFY2(qAbs(caja.center().y() - area.center().y()) <= 1, qPrintable(Texto_De(caja)));
        return;
    }
    // Clear of every box, as the boxes stand on the screen.
    QRect bloque;
    for (QWidget *c : std::as_const(controles)) {
        const QRect r(c->mapToGlobal(QPoint(0, 0)), c->size());
        QVERIFY2(!r.intersects(caja), qPrintable(Texto_De(caja) + QStringLiteral(" over ") + Texto_De(r)));
        bloque |= r;
    }
    // Against the edge of the block of boxes nearer the centre, where that stands inside.
    const int encima = bloque.top() - caja.height();
    const int debajo = bloque.bottom() + 1;
    const int centrada = area.center().y() - caja.height() / 2;
    const bool cabeEncima = encima >= area.top();
    const bool cabeDebajo = debajo + caja.height() - 1 <= area.bottom();
    QVERIFY(cabeEncima || cabeDebajo);
    const int esperada = !cabeDebajo || (cabeEncima && centrada - encima < debajo - centrada) ? encima : debajo;
    QVERIFY2(qAbs(caja.top() - esperada) <= 1,
             qPrintable(QStringLiteral("top %1, the nearest clear place is %2").arg(caja.top()).arg(esperada)));
}

void TstLugarMensaje::falloDelLugar_data()
{
    QTest::addColumn<QRect>("caja");
    QTest::addColumn<QList<QRect>>("cajas");
    QTest::addColumn<QString>("fallo"); // a word of the fault told; empty for none
    // A main window at 0,0 800 x 600: its centre is 399,299; a box 200 x 100 centred there stands
    // at 300,250.
    const QRect centrada(300, 250, 200, 100);
    const QList<QRect> centro{QRect(200, 280, 400, 40)};
    QTest::newRow("centred, nothing behind") << centrada << QList<QRect>{} << QString();
    QTest::newRow("centred, boxes elsewhere") << centrada << QList<QRect>{QRect(200, 10, 400, 40)} << QString();
    QTest::newRow("centred over boxes with a clear place") << centrada << centro << QStringLiteral("over 1 entry boxes");
    QTest::newRow("against the boxes, below") << centrada.translated(0, 70) << centro << QString();
    QTest::newRow("against the boxes, above") << centrada.translated(0, -70) << centro << QString();
    QTest::newRow("a pixel into the boxes") << centrada.translated(0, 69) << centro << QStringLiteral("over 1 entry boxes");
    QTest::newRow("further than it needs") << centrada.translated(0, 120) << centro << QStringLiteral("px from the centre");
    QTest::newRow("moved with nothing behind") << centrada.translated(0, 80) << QList<QRect>{} << QStringLiteral("px from the centre");
    QTest::newRow("centred, boxes everywhere") << centrada << QList<QRect>{QRect(0, 0, 800, 600)} << QString();
    QTest::newRow("moved, boxes everywhere") << centrada.translated(0, 50) << QList<QRect>{QRect(0, 0, 800, 600)}
                                             << QStringLiteral("no place covers no entry box");
    QTest::newRow("off the centre across") << centrada.translated(30, 0) << QList<QRect>{} << QStringLiteral("off the centre of");
    QTest::newRow("outside") << centrada.translated(0, 300) << QList<QRect>{} << QStringLiteral("outside");
    QTest::newRow("outside, clear of the boxes") << centrada.translated(0, 300) << centro << QStringLiteral("outside");
}

// What the test seam tells of a message's place, that every form test relies on: a box that stands
// over entry boxes while a place across the main window covers none, further from the centre than
// the nearest such place, off its centre across, or outside the main window, is told.
void TstLugarMensaje::falloDelLugar()
{
    QFETCH(QRect, caja);
    QFETCH(QList<QRect>, cajas);
    QFETCH(QString, fallo);
    const MensajesPrueba::Lugar lugar{caja, QRect(0, 0, 800, 600), cajas};
    if (fallo.isEmpty())
        QVERIFY2(lugar.fallo().isEmpty(), qPrintable(lugar.fallo()));
    else
        QVERIFY2(lugar.fallo().contains(fallo), qPrintable(lugar.fallo()));
}

QX_TEST(TstLugarMensaje)
#include "tst_lugarmensaje.moc"
