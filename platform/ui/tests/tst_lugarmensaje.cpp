// Where a message box stands over the window it is shown over: centred across the program's main
// window, clear of the entry boxes of that window where a place inside the main window is, so
// the values a message is about stay in sight.
#include "platform/ui/Botones.h"
#include "platform/ui/Ventanas.h"
#include "platform/ui/clsMensaje.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabBar>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QtTest>
#include "platform/testsupport/TestMain.h"

namespace {

enum Clase {
    Linea, Numero, Fecha, Lista, Varias, Texto, Rejilla, Boton, Herramienta, Casilla, Opcion, Pestanas, Apagado,
    Rotulo, RotuloApagado, // the caption of a tick box, which a click ticks (that of a tick box turned off)
};

// A control of the kind given at `r` of `padre`.
QWidget *Control(int clase, QWidget *padre, const QRect &r)
{
    QWidget *w = nullptr;
    switch (clase) {
    case Boton: w = new QPushButton(QStringLiteral("Siguiente"), padre); break;
    case Apagado:
        w = new QPushButton(QStringLiteral("Imprimir"), padre);
        w->setEnabled(false);
        break;
    case Herramienta: w = new QToolButton(padre); break;
    case Rotulo:
    case RotuloApagado: {
        // The tick box stands at the window's left edge, its caption where the control goes.
        auto *casilla = new QCheckBox(padre);
        casilla->setGeometry(0, r.y(), 16, 16);
        casilla->setEnabled(clase == Rotulo);
        casilla->show();
        auto *rotulo = new QLabel(QStringLiteral("Mujeres"), padre);
        Botones::Etiqueta_Del_Boton(casilla, rotulo);
        w = rotulo;
        break;
    }
    case Casilla: w = new QCheckBox(QStringLiteral("Mujeres"), padre); break;
    case Opcion: w = new QRadioButton(QStringLiteral("Hombre"), padre); break;
    case Pestanas: {
        auto *t = new QTabBar(padre);
        for (const char *p : {"Datos", "Actividades", "Plantilla"})
            t->addTab(QString::fromLatin1(p));
        w = t;
        break;
    }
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

// A row of controls 30 pixels high across the window at `y`, 90 wide and 10 apart.
QList<QRect> Hilera(int y)
{
    QList<QRect> r;
    for (int x = 5; x + 90 <= 800; x += 100)
        r << QRect(x, y, 90, 30);
    return r;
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
    void botonesSobreNada_data();
    void botonesSobreNada();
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
    // What is no entry box, or is not seen, does not move it: a list beneath its text, clear of its
    // buttons, boxes on a page not shown.
    QTest::newRow("a list") << int(Rejilla) << QList<QRect>{QRect(100, 180, 600, 100)} << false << 1 << false << false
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

void TstLugarMensaje::botonesSobreNada_data()
{
    QTest::addColumn<int>("clase");            // of the controls (a click acts on them unless turned off)
    QTest::addColumn<QList<QRect>>("controles"); // where they stand in the main window
    QTest::addColumn<QList<QRect>>("cajas");   // the entry boxes beside them
    QTest::addColumn<bool>("oculta");          // the controls on a page not shown
    QTest::addColumn<bool>("sistema");         // the plain system box
    QTest::addColumn<bool>("real");            // shown for real
    QTest::addColumn<bool>("suelto");          // its buttons end over none of them
    QTest::addColumn<bool>("centrada");        // it stands at the centre

    // The main window is 800 x 600; a message centred on it stands about 257 to 342, its buttons
    // in its lower half: a row of controls across at 295 lies under them.
    const QList<QRect> hilera = Hilera(295);
    const QList<QRect> ninguna;
    QTest::newRow("push buttons") << int(Boton) << hilera << ninguna << false << false << false << true << false;
    QTest::newRow("push buttons, shown for real") << int(Boton) << hilera << ninguna << false << false << true << true
                                                  << false;
    QTest::newRow("push buttons, system box") << int(Boton) << hilera << ninguna << false << true << false << true
                                              << false;
    QTest::newRow("push buttons, system box shown for real") << int(Boton) << hilera << ninguna << false << true << true
                                                             << true << false;
    // A click on a button turned off does nothing: the message stays at the centre over it.
    QTest::newRow("a disabled button") << int(Apagado) << hilera << ninguna << false << false << false << false << true;
    QTest::newRow("tool buttons") << int(Herramienta) << hilera << ninguna << false << false << false << true << false;
    QTest::newRow("tick boxes") << int(Casilla) << hilera << ninguna << false << false << false << true << false;
    QTest::newRow("options") << int(Opcion) << hilera << ninguna << false << false << false << true << false;
    QTest::newRow("the captions of tick boxes") << int(Rotulo) << hilera << ninguna << false << false << false << true
                                                << false;
    QTest::newRow("the captions of tick boxes turned off")
        << int(RotuloApagado) << hilera << ninguna << false << false << false << false << true;
    QTest::newRow("a tab bar") << int(Pestanas) << QList<QRect>{QRect(0, 295, 800, 30)} << ninguna << false << false
                               << false << true << false;
    // A list may stand under the box's text, not under its buttons.
    QTest::newRow("a list") << int(Rejilla) << QList<QRect>{QRect(100, 260, 600, 120)} << ninguna << false << false
                            << false << true << false;
    QTest::newRow("a list, shown for real") << int(Rejilla) << QList<QRect>{QRect(100, 260, 600, 120)} << ninguna
                                            << false << false << true << true << false;
    // Entry boxes first: below the boxes the buttons would stand over the row of buttons there,
    // so the box goes on to a place that leaves both clear.
    QTest::newRow("entry boxes, then buttons below them") << int(Boton) << Hilera(355) << Filas(240, 3) << false
                                                          << false << false << true << false;
    QTest::newRow("entry boxes, then buttons below them, shown for real")
        << int(Boton) << Hilera(355) << Filas(240, 3) << false << false << true << true << false;
    // No place: centred as ever, over the list or the buttons.
    QTest::newRow("a list over the whole window") << int(Rejilla) << QList<QRect>{QRect(0, 0, 800, 600)} << ninguna
                                                  << false << false << false << false << true;
    QTest::newRow("a list over the whole window, shown for real")
        << int(Rejilla) << QList<QRect>{QRect(0, 0, 800, 600)} << ninguna << false << false << true << false << true;
    // Entry boxes everywhere but a band at the centre, buttons all over that band: the place clear
    // of the boxes is kept, with its buttons over theirs.
    QList<QRect> fuera = Filas(0, 8);
    fuera << Filas(360, 8);
    QList<QRect> banda;
    for (int y = 250; y < 360; y += 30)
        banda << Hilera(y);
    QTest::newRow("entry boxes first") << int(Boton) << banda << fuera << false << false << false << false << true;
    QTest::newRow("entry boxes first, shown for real") << int(Boton) << banda << fuera << false << false << true << false
                                                       << true;
    QTest::newRow("buttons on a page not shown") << int(Boton) << hilera << ninguna << true << false << false << true
                                                 << true;
}

// A message whose buttons, centred, would stand over a control of the window behind that a click
// acts on stands, where a place across the main window covers no entry box, at the nearest such
// place where its buttons cover none; where there is none, where the entry boxes alone put it. So
// a click at once where the answer was given, or the second click of a double click on the box's
// button, finds nothing behind it to press.
void TstLugarMensaje::botonesSobreNada()
{
    QFETCH(int, clase);
    QFETCH(QList<QRect>, controles);
    QFETCH(QList<QRect>, cajas);
    QFETCH(bool, oculta);
    QFETCH(bool, sistema);
    QFETCH(bool, real);
    QFETCH(bool, suelto);
    QFETCH(bool, centrada);
    QWidget principal;
    principal.setFixedSize(800, 600);
    principal.move(40, 30);
    QStackedWidget paginas(&principal);
    paginas.setGeometry(principal.rect());
    auto *pagina = new QWidget(&paginas);
    paginas.addWidget(new QWidget(&paginas));
    paginas.addWidget(pagina);
    QList<QWidget *> puestos, entradas;
    for (const QRect &r : controles)
        puestos << Control(clase, oculta ? paginas.widget(0) : pagina, r);
    for (const QRect &r : cajas)
        entradas << Control(Linea, pagina, r);
    paginas.setCurrentWidget(pagina);
    principal.show();
    QVERIFY(QTest::qWaitForWindowActive(&principal));
    const QRect area = principal.frameGeometry() & principal.screen()->availableGeometry();

    MensajesPrueba costura;
    std::optional<MensajesPrueba::Reales> reales;
    if (real)
        reales.emplace();
    QList<QRect> botones; // where the shown box's buttons stood, on the screen
    costura.alMostrarse([&botones](const MensajesPrueba::Mostrado &) {
        if (QWidget *caja = QApplication::activeModalWidget())
            for (QAbstractButton *b : caja->findChildren<QAbstractButton *>())
                if (b->isVisible())
                    botones << QRect(b->mapToGlobal(QPoint(0, 0)), b->size());
    });
    if (sistema)
        CajaSistema::Mostrar(QStringLiteral("ENT04LIB"), QStringLiteral("El importe ha de ser mayor de 0."),
                             CajaSistema::Icono::Ninguno, &principal);
    else
        clsMensaje(&principal).Mostrar(QStringLiteral("Datos incorrectos."), QStringLiteral("¿Desea continuar?"),
                                       clsMensaje::Pregunta, clsMensaje::SiNo, QStringLiteral("C"));
    QCOMPARE(costura.cuenta(), 1);
    const MensajesPrueba::Lugar lugar = costura.ultimo().lugar;
    QVERIFY2(lugar.fallo().isEmpty(), qPrintable(lugar.fallo()));
    QCOMPARE(MensajesPrueba::malColocados(), QStringList());
    QVERIFY2(qAbs(lugar.caja.center().x() - area.center().x()) <= 1, qPrintable(Texto_De(lugar.caja)));
    // The buttons recorded are the box's own, as it showed them.
    QCOMPARE(lugar.botones.size(), sistema ? 1 : 2);
    if (real) {
        QList<QRect> recorded;
        for (const QRect &b : lugar.botones)
            recorded << b.translated(lugar.caja.topLeft());
        std::sort(botones.begin(), botones.end(), [](const QRect &a, const QRect &b) { return a.x() < b.x(); });
        std::sort(recorded.begin(), recorded.end(), [](const QRect &a, const QRect &b) { return a.x() < b.x(); });
        QCOMPARE(recorded, botones);
    } else {
        for (const QRect &b : lugar.botones)
            botones << b.translated(lugar.caja.topLeft());
    }
    for (const QRect &b : std::as_const(botones))
        QVERIFY2(lugar.caja.contains(b), qPrintable(Texto_De(b)));
    // As the controls stand on the screen: no entry box under the box, and its buttons over none
    // of the others, or over some where no place is.
    for (QWidget *c : std::as_const(entradas)) {
        const QRect r(c->mapToGlobal(QPoint(0, 0)), c->size());
        QVERIFY2(!r.intersects(lugar.caja), qPrintable(Texto_De(lugar.caja) + QStringLiteral(" over ") + Texto_De(r)));
    }
    int bajo = 0;
    for (QWidget *c : std::as_const(puestos)) {
        const QRect r(c->mapToGlobal(QPoint(0, 0)), c->size());
        bajo += c->isVisible() && std::any_of(botones.begin(), botones.end(), [&](const QRect &b) { return b.intersects(r); });
    }
    QCOMPARE(bajo == 0, suelto);
    // Of them, those a click acts on.
    const bool pulsables = clase != Apagado && clase != RotuloApagado;
    QCOMPARE(lugar.pulsadas() == 0, suelto || !pulsables);
    QVERIFY2((qAbs(lugar.caja.center().y() - area.center().y()) <= 1) == centrada, qPrintable(Texto_De(lugar.caja)));
}

namespace {

// The buttons of the box of falloDelLugar, from its top left corner: two in its lower half.
const QList<QRect> kBotones{QRect(20, 60, 70, 25), QRect(110, 60, 70, 25)};

} // namespace

void TstLugarMensaje::falloDelLugar_data()
{
    QTest::addColumn<QRect>("caja");
    QTest::addColumn<QList<QRect>>("cajas");
    QTest::addColumn<QList<QRect>>("controles"); // a click acts on them
    QTest::addColumn<QString>("fallo"); // a word of the fault told; empty for none
    const auto fila = [](const char *nombre, const QRect &caja, const QList<QRect> &cajas,
                         const QList<QRect> &controles, const char *fallo) {
        QTest::newRow(nombre) << caja << cajas << controles << QString::fromLatin1(fallo);
    };
    // A main window at 0,0 800 x 600: its centre is 399,299; a box 200 x 100 centred there stands
    // at 300,250, its buttons at 320,310 and 410,310, 70 x 25 each.
    const QRect centrada(300, 250, 200, 100);
    const QList<QRect> centro{QRect(200, 280, 400, 40)};
    const QList<QRect> nada;
    fila("centred, nothing behind", centrada, nada, nada, "");
    fila("centred, boxes elsewhere", centrada, {QRect(200, 10, 400, 40)}, nada, "");
    fila("centred over boxes with a clear place", centrada, centro, nada, "over 1 entry boxes");
    fila("against the boxes, below", centrada.translated(0, 70), centro, nada, "");
    fila("against the boxes, above", centrada.translated(0, -70), centro, nada, "");
    fila("a pixel into the boxes", centrada.translated(0, 69), centro, nada, "over 1 entry boxes");
    fila("further than it needs", centrada.translated(0, 120), centro, nada, "px from the centre");
    fila("moved with nothing behind", centrada.translated(0, 80), nada, nada, "px from the centre");
    fila("centred, boxes everywhere", centrada, {QRect(0, 0, 800, 600)}, nada, "");
    fila("moved, boxes everywhere", centrada.translated(0, 50), {QRect(0, 0, 800, 600)}, nada,
         "no place covers no entry box");
    fila("off the centre across", centrada.translated(30, 0), nada, nada, "off the centre of");
    fila("outside", centrada.translated(0, 300), nada, nada, "outside");
    fila("outside, clear of the boxes", centrada.translated(0, 300), centro, nada, "outside");
    // A button at 330,300 60 x 30: under the first button of the centred box; the buttons clear it
    // 20 px down or 35 px up.
    const QList<QRect> boton{QRect(330, 300, 60, 30)};
    fila("buttons over a control, a clear place near", centrada, nada, boton, "with its buttons over 1 controls");
    fila("buttons against the control, below", centrada.translated(0, 20), nada, boton, "");
    fila("buttons a pixel into the control", centrada.translated(0, 19), nada, boton, "with its buttons over 1");
    fila("buttons clear above, further than below", centrada.translated(0, -35), nada, boton,
         "px from the centre, though at a place 20 px");
    fila("a control under the text only", centrada, nada, {QRect(300, 255, 200, 40)}, "");
    // A column under the first button from top to bottom: no place leaves the buttons clear.
    const QList<QRect> columna{QRect(320, 0, 70, 600)};
    fila("buttons over a control, no clear place", centrada, nada, columna, "");
    fila("moved, no clear place for the buttons", centrada.translated(0, 30), nada, columna, "px from the centre");
    // Below the boxes the buttons would cover a control; above they cover none.
    const QList<QRect> debajo{QRect(320, 380, 60, 20)};
    fila("against the boxes, buttons over a control", centrada.translated(0, 70), centro, debajo,
         "with its buttons over 1 controls");
    fila("against the boxes, buttons clear", centrada.translated(0, -70), centro, debajo, "");
    fila("buttons over a control, boxes everywhere", centrada, {QRect(0, 0, 800, 600)}, boton, "");
    fila("over boxes, buttons clear", centrada, centro, boton, "over 1 entry boxes");
}

// What the test seam tells of a message's place, that every form test relies on: a box that stands
// over entry boxes while a place across the main window covers none, with its buttons over a control
// a click acts on while such a place leaves them clear, further from the centre than the nearest
// such place, off its centre across, or outside the main window, is told.
void TstLugarMensaje::falloDelLugar()
{
    QFETCH(QRect, caja);
    QFETCH(QList<QRect>, cajas);
    QFETCH(QList<QRect>, controles);
    QFETCH(QString, fallo);
    const MensajesPrueba::Lugar lugar{caja, QRect(0, 0, 800, 600), cajas, kBotones, controles};
    if (fallo.isEmpty())
        QVERIFY2(lugar.fallo().isEmpty(), qPrintable(lugar.fallo()));
    else
        QVERIFY2(lugar.fallo().contains(fallo), qPrintable(lugar.fallo()));
}

QX_TEST(TstLugarMensaje)
#include "tst_lugarmensaje.moc"
