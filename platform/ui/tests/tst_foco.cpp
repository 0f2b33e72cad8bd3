// Where the focus goes once a panel that edits a row, a dialog or a message box closes: back to the
// control the user opened it from. Where Tab goes from a locked box, and a click that reaches no
// control leaving the focus and the typing where they were.
#include "platform/testsupport/Usuario.h"
#include "platform/ui/Campos.h"
#include "platform/ui/ComprobacionSalida.h"
#include "platform/ui/Estilo.h"
#include "platform/ui/Foco.h"
#include "platform/ui/Ventanas.h"
#include "platform/ui/clsMensaje.h"

#include <QApplication>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>
#include "platform/testsupport/TestMain.h"

namespace {

// A screen with a list's button "Nuevo" that opens a panel of two boxes with its Aceptar, made
// over the screen's own Cancelar, which comes next in the window's order. The panel is a frame
// shown over the screen, a page of a stack, or boxes turned on in place, as `clase` says.
struct Pantalla {
    QWidget ventana;
    QStackedWidget *pila = new QStackedWidget(&ventana);
    QWidget *lista = new QWidget;
    QPushButton *nuevo = new QPushButton(QStringLiteral("Nuevo"), lista);
    QGroupBox *panel = new QGroupBox;
    QLineEdit *caja = new QLineEdit(panel);
    QLineEdit *otra = new QLineEdit(panel);
    QPushButton *aceptar = new QPushButton(QStringLiteral("Aceptar"), panel);
    QPushButton *cerrar = new QPushButton(QStringLiteral("Cerrar"), panel); // Escape's
    QPushButton *cancelar = new QPushButton(QStringLiteral("Cancelar"), &ventana);
    QString clase;
    int comprobaciones = 0; // of `otra` as it is left

    explicit Pantalla(const QString &c) : clase(c)
    {
        nuevo->setObjectName(QStringLiteral("Nuevo"));
        caja->setObjectName(QStringLiteral("Caja"));
        otra->setObjectName(QStringLiteral("Otra"));
        aceptar->setObjectName(QStringLiteral("Aceptar"));
        cancelar->setObjectName(QStringLiteral("Cancelar"));
        (new QVBoxLayout(lista))->addWidget(nuevo);
        auto *l = new QVBoxLayout(panel);
        l->addWidget(caja);
        l->addWidget(otra);
        l->addWidget(aceptar);
        l->addWidget(cerrar);
        auto *todo = new QVBoxLayout(&ventana);
        if (clase == u"pila") {
            pila->addWidget(lista);
            pila->addWidget(panel);
            todo->addWidget(pila);
        } else {
            pila->hide();
            todo->addWidget(lista);
            todo->addWidget(panel);
        }
        todo->addWidget(cancelar);
        ComprobacionSalida::Instalar(otra, [this] {
            ++comprobaciones;
            return true;
        });
        QObject::connect(nuevo, &QPushButton::clicked, [this] { Abrir(true); });
        QObject::connect(aceptar, &QPushButton::clicked, [this] { Abrir(false); });
        QObject::connect(cerrar, &QPushButton::clicked, [this] { Abrir(false); });
        ComprobacionSalida::Sin_Comprobar(cerrar);
        Ventanas::Escape_Pulsa(panel, cerrar);
        Cerrado();
        ventana.resize(300, 300);
        ventana.show();
        QApplication::setActiveWindow(&ventana);
    }
    void Cerrado()
    {
        if (clase == u"pila")
            pila->setCurrentIndex(0);
        else if (clase == u"marco")
            panel->hide();
        else
            Cajas(false);
    }
    void Cajas(bool activas)
    {
        for (QWidget *w : panel->findChildren<QWidget *>())
            w->setEnabled(activas);
    }
    void Abrir(bool abrir)
    {
        if (abrir) {
            Foco::Recordar_Origen(panel);
            nuevo->setEnabled(clase != u"cajas");
            if (clase == u"pila")
                pila->setCurrentIndex(1);
            else if (clase == u"marco")
                panel->show();
            else
                Cajas(true);
            caja->setFocus();
            return;
        }
        nuevo->setEnabled(true);
        if (clase == u"pila") {
            Foco::Dejar_Panel(panel);
            Cerrado();
            Foco::Volver_Al_Origen(panel);
        } else {
            Foco::Volver_Al_Origen(panel);
            Cerrado();
        }
    }
};

} // namespace

class TstFoco : public QObject {
    Q_OBJECT
private slots:
    void panelCerrado_data();
    void panelCerrado();
    void origenQueYaNoPuede();
    void dialogoCerrado_data();
    void dialogoCerrado();
    void tabDesdeBloqueada_data();
    void tabDesdeBloqueada();
    void clicQueNoEnfoca_data();
    void clicQueNoEnfoca();
    void clicEnVentanaNoActual_data();
    void clicEnVentanaNoActual();
    void botonSinFocoEnVentanaNoActual_data();
    void botonSinFocoEnVentanaNoActual();
    void botonSinFocoEnVentanaInactiva();
    void botonQueNoComprueba_data();
    void botonQueNoComprueba();
};

void TstFoco::panelCerrado_data()
{
    QTest::addColumn<QString>("clase");
    QTest::addColumn<bool>("desdeLaCaja"); // closed by Escape in its second box, else by Aceptar
    for (const char *clase : {"marco", "pila", "cajas"}) {
        QTest::newRow(qPrintable(QStringLiteral("%1, Aceptar").arg(QLatin1String(clase)))) << clase << false;
        QTest::newRow(qPrintable(QStringLiteral("%1, from a box").arg(QLatin1String(clase)))) << clase << true;
    }
}

// Closed, the panel gives the focus back to the button it was opened from, not to the screen's
// Cancelar that follows it; a box left for its Aceptar is checked, a box the panel closes on (by
// Escape) is not.
void TstFoco::panelCerrado()
{
    QFETCH(QString, clase);
    QFETCH(bool, desdeLaCaja);
    Pantalla p(clase);
    qxtest::Usuario u(&p.ventana);
    u.click(QStringLiteral("Nuevo"));
    QCOMPARE(qxtest::Usuario::enfocado(), QStringLiteral("Caja"));
    u.enfocar(QStringLiteral("Otra"));
    if (desdeLaCaja)
        qxtest::Usuario::escape();
    else
        u.click(QStringLiteral("Aceptar"));
    QCOMPARE(qxtest::Usuario::enfocado(), QStringLiteral("Nuevo"));
    QCOMPARE(p.comprobaciones, desdeLaCaja ? 0 : 1);
}

// A control that can no longer take the focus (gone, turned off) is not given it: the caller
// leaves the focus where it would.
void TstFoco::origenQueYaNoPuede()
{
    Pantalla p(QStringLiteral("marco"));
    qxtest::Usuario u(&p.ventana);
    u.click(QStringLiteral("Nuevo"));
    p.nuevo->setEnabled(false);
    QVERIFY(!Foco::Volver_Al_Origen(p.panel));
    QCOMPARE(qxtest::Usuario::enfocado(), QStringLiteral("Caja"));
    // Kept for a later call: on again, it takes the focus.
    p.nuevo->setEnabled(true);
    QVERIFY(Foco::Volver_Al_Origen(p.panel));
    QCOMPARE(qxtest::Usuario::enfocado(), QStringLiteral("Nuevo"));
    // Given once: nothing more.
    QVERIFY(!Foco::Volver_Al_Origen(p.panel));
}

void TstFoco::dialogoCerrado_data()
{
    QTest::addColumn<QString>("clase"); // "dialogo" or "mensaje"
    QTest::addColumn<bool>("escape");
    QTest::newRow("dialog, accepted") << "dialogo" << false;
    QTest::newRow("dialog, Escape") << "dialogo" << true;
    QTest::newRow("message box shown for real, answered") << "mensaje" << false;
    QTest::newRow("message box shown for real, Escape") << "mensaje" << true;
}

// A modal dialog or message box opened from a button and closed: once the window is active again,
// as a window manager makes it, the focus is on that button.
void TstFoco::dialogoCerrado()
{
    QFETCH(QString, clase);
    QFETCH(bool, escape);
    Pantalla p(QStringLiteral("marco"));
    auto *abre = new QPushButton(QStringLiteral("Buscar"), &p.ventana);
    abre->setObjectName(QStringLiteral("Buscar"));
    p.ventana.layout()->addWidget(abre);
    MensajesPrueba costura;
    std::optional<MensajesPrueba::Reales> reales;
    if (clase == u"mensaje") {
        reales.emplace();
        costura.responder(escape ? clsMensaje::No : clsMensaje::Si);
    }
    QObject::connect(abre, &QPushButton::clicked, [&] {
        if (clase == u"mensaje") {
            clsMensaje(&p.ventana).Mostrar(QStringLiteral("Borrar"), QStringLiteral("¿Desea borrar?"), 3, 4,
                                           QStringLiteral("C"));
            return;
        }
        QDialog d(&p.ventana);
        auto *l = new QVBoxLayout(&d);
        l->addWidget(new QLineEdit(&d));
        auto *b = new QPushButton(QStringLiteral("Aceptar"), &d);
        b->setObjectName(QStringLiteral("Aceptar"));
        l->addWidget(b);
        QObject::connect(b, &QPushButton::clicked, &d, &QDialog::accept);
        d.exec();
    });
    qxtest::Usuario u(&p.ventana);
    const QString foco = clase == u"mensaje" ? [&] {
        u.click(QStringLiteral("Buscar"));
        QTest::qWait(50);
        u.activar();
        return qxtest::Usuario::enfocado();
    }()
                                             : qxtest::Foco_Tras_Dialogo(u, QStringLiteral("Buscar"), [&](QWidget *d) {
                                                   if (escape)
                                                       QCOMPARE(qxtest::Dejar(d), QString());
                                                   else
                                                       qxtest::Usuario(d).click(QStringLiteral("Aceptar"));
                                               });
    QCOMPARE(foco, QStringLiteral("Buscar"));
    if (clase == u"mensaje")
        QCOMPARE(costura.cuenta(), 1);
}

void TstFoco::tabDesdeBloqueada_data()
{
    QTest::addColumn<int>("tecla");
    QTest::addColumn<bool>("bloqueada");
    QTest::addColumn<QString>("foco");
    QTest::newRow("Tab") << int(Qt::Key_Tab) << true << "Segunda";
    QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab) << true << "Primera";
    QTest::newRow("Enter, as Tab") << int(Qt::Key_Return) << true << "Segunda";
    // Unlocked, it is a stop where the window's order has it: its last, before the first again.
    QTest::newRow("Tab, unlocked") << int(Qt::Key_Tab) << false << "Primera";
}

// A total on the first line beside its box, made after every other control: Tab, Shift+Tab and
// Enter (moving on as Tab) from it, clicked, go to the stops after and before the place where it
// reads, not to those around its place in the window's order, its last.
void TstFoco::tabDesdeBloqueada()
{
    QFETCH(int, tecla);
    QFETCH(bool, bloqueada);
    QFETCH(QString, foco);
    QWidget ventana;
    auto *rejilla = new QGridLayout(&ventana);
    const auto caja = [&](const char *nombre, int fila, int columna) {
        auto *c = new QLineEdit(&ventana);
        c->setObjectName(QLatin1String(nombre));
        rejilla->addWidget(c, fila, columna);
        return c;
    };
    caja("Primera", 0, 0);
    caja("Segunda", 1, 0);
    auto *aceptar = new QPushButton(QStringLiteral("Aceptar"), &ventana);
    aceptar->setObjectName(QStringLiteral("Aceptar"));
    rejilla->addWidget(aceptar, 2, 1);
    QLineEdit *total = caja("Total", 0, 1);
    total->setText(QStringLiteral("1.000,00"));
    Campos::Bloquear(total);
    Campos::Enter_Como_Tab(total);
    if (!bloqueada)
        Campos::Bloquear(total, false);
    ventana.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ventana));
    qxtest::Usuario u(&ventana);
    u.clickEn(QStringLiteral("Total"), qxtest::Usuario::Lugar::Centro);
    QCOMPARE(qxtest::Usuario::enfocado(), QStringLiteral("Total"));
    qxtest::Usuario::tecla(Qt::Key(tecla), tecla == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
    QCOMPARE(qxtest::Usuario::enfocado(), foco);
    QCOMPARE(total->text(), QStringLiteral("1.000,00"));
}

void TstFoco::clicQueNoEnfoca_data()
{
    QTest::addColumn<QString>("marco"); // the page in a window inside the main window, or in a scroll area
    QTest::addColumn<bool>("apagada");  // the click on a box turned off, else on the page's blank space
    QTest::newRow("window inside the main window, blank space") << "ventana" << false;
    QTest::newRow("window inside the main window, a box turned off") << "ventana" << true;
    QTest::newRow("scroll area, blank space") << "desplazable" << false;
    QTest::newRow("scroll area, a box turned off") << "desplazable" << true;
}

// An amount box that selects its text on entry, typed into: a click on the page's blank space or
// on a box turned off takes the focus nowhere, so the box is neither left nor entered again and
// what is typed next follows what was typed.
void TstFoco::clicQueNoEnfoca()
{
    QFETCH(QString, marco);
    QFETCH(bool, apagada);
    Estilo::Instalar();
    QMainWindow principal;
    auto *pagina = new QWidget;
    pagina->setObjectName(QStringLiteral("Pagina"));
    auto *l = new QVBoxLayout(pagina);
    auto *importe = new QLineEdit(QStringLiteral("500"), pagina);
    importe->setObjectName(QStringLiteral("Importe"));
    Campos::Seleccionar_Al_Entrar(importe);
    auto *total = new QLineEdit(QStringLiteral("500,00"), pagina);
    total->setObjectName(QStringLiteral("Total"));
    Campos::Bloquear(total);
    total->setEnabled(false);
    l->addWidget(importe);
    l->addWidget(total);
    l->addStretch();
    if (marco == u"ventana") {
        auto *area = new QMdiArea;
        principal.setCentralWidget(area);
        area->addSubWindow(pagina, Qt::FramelessWindowHint)->showMaximized();
    } else {
        auto *area = new QScrollArea;
        area->setWidgetResizable(true);
        area->setWidget(pagina);
        principal.setCentralWidget(area);
    }
    principal.resize(400, 300);
    principal.show();
    QVERIFY(QTest::qWaitForWindowActive(&principal));
    qxtest::Usuario u(&principal);
    u.escribir(QStringLiteral("Importe"), QStringLiteral("5"));
    if (apagada)
        u.clickApagado(total);
    else
        u.clickEnBlanco(importe);
    QCOMPARE(qxtest::Usuario::enfocado(), QStringLiteral("Importe"));
    QCOMPARE(importe->selectedText(), QString());
    qxtest::Usuario::teclear(QStringLiteral("77"));
    QCOMPARE(importe->text(), QStringLiteral("577"));
}

namespace {

// The focus entering and leaving a control, counted.
struct Entradas : QObject {
    int entradas = 0, salidas = 0;
    explicit Entradas(QWidget *w) : QObject(w) { w->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *e) override
    {
        entradas += e->type() == QEvent::FocusIn;
        salidas += e->type() == QEvent::FocusOut;
        return false;
    }
};

// Two windows side by side inside a main window, the first with an amount box whose check, run as
// it is left, is counted and refuses when asked to (with its message).
struct DosVentanas {
    QMainWindow principal;
    QMdiArea *area = new QMdiArea;
    QWidget *primera = nullptr;
    QWidget *segunda = nullptr;
    QLineEdit *importe = nullptr;
    int comprobaciones = 0;
    bool rechaza = false;

    DosVentanas()
    {
        // The windows made inside the main window, as a program makes them.
        principal.setCentralWidget(area);
        primera = ventana(QStringLiteral("Primera"), 0);
        importe = new QLineEdit(QStringLiteral("500"), primera);
        importe->setObjectName(QStringLiteral("Importe"));
        Campos::Seleccionar_Al_Entrar(importe);
        ComprobacionSalida::Instalar(importe, [this] {
            ++comprobaciones;
            if (rechaza)
                clsMensaje(importe).Mostrar(QStringLiteral("Importe"), QStringLiteral("No"), clsMensaje::Exclamacion,
                                             clsMensaje::BotonAceptar, QStringLiteral("C"));
            return !rechaza;
        });
        primera->layout()->addWidget(importe);
        static_cast<QVBoxLayout *>(primera->layout())->addStretch();
        segunda = ventana(QStringLiteral("Segunda"), 200);
    }
    QWidget *ventana(const QString &nombre, int x)
    {
        auto *pagina = new QWidget;
        pagina->setObjectName(nombre);
        new QVBoxLayout(pagina);
        QMdiSubWindow *sub = area->addSubWindow(pagina, Qt::FramelessWindowHint);
        sub->setGeometry(x, 0, 190, 250);
        sub->show();
        return pagina;
    }
    // Shown, the controls of the second window added.
    bool Mostrar()
    {
        static_cast<QVBoxLayout *>(segunda->layout())->addStretch();
        principal.resize(420, 300);
        principal.show();
        return QTest::qWaitForWindowActive(&principal);
    }
    QWidget *actual() const { return area->activeSubWindow() ? area->activeSubWindow()->widget() : nullptr; }
};

} // namespace

void TstFoco::clicEnVentanaNoActual_data()
{
    QTest::addColumn<QString>("donde");  // the blank space of the other window, a box turned off in it
    QTest::addColumn<bool>("estuvo");    // the other window's box had the focus before
    QTest::addColumn<bool>("cajas");     // the other window has a box that takes the focus
    QTest::addColumn<bool>("rechaza");   // the check of the box left refuses
    QTest::newRow("blank space, the window's first box") << "blanco" << false << true << false;
    QTest::newRow("blank space, the box it had") << "blanco" << true << true << false;
    QTest::newRow("a box turned off") << "apagada" << false << true << false;
    QTest::newRow("blank space, no box") << "blanco" << false << false << false;
    QTest::newRow("a box turned off, no box") << "apagada" << false << false << false;
    QTest::newRow("blank space, the box left refuses") << "blanco" << false << true << true;
}

// Two windows side by side inside the main window, an amount box of the first typed into: a click on
// the blank space of the second, or on a control of it that takes no focus, makes the second the
// current window. The focus goes to the box it had last, else to its first, leaving the amount box
// once, as a click into that box would, with what was typed kept and its check run once; a refusal
// keeps the first window current with the focus where it was. A window with no box to take the
// focus (a side bar whose buttons are off) leaves the focus and the current window as they were.
// The first window's blank space then takes the user back, to the box left.
void TstFoco::clicEnVentanaNoActual()
{
    QFETCH(QString, donde);
    QFETCH(bool, estuvo);
    QFETCH(bool, cajas);
    QFETCH(bool, rechaza);
    Estilo::Instalar();
    DosVentanas v;
    v.rechaza = rechaza;
    QLineEdit *importe = v.importe;
    QWidget *primera = v.primera, *segunda = v.segunda;
    auto *nombre = new QLineEdit(QStringLiteral("ANE"), segunda);
    nombre->setObjectName(QStringLiteral("Nombre"));
    auto *otra = new QLineEdit(QStringLiteral("URIARTE"), segunda);
    otra->setObjectName(QStringLiteral("Otra"));
    auto *apagada = new QLineEdit(QStringLiteral("1"), segunda);
    apagada->setEnabled(false);
    auto *rotulo = new QLabel(QStringLiteral("Persona"), segunda);
    for (QWidget *w : {static_cast<QWidget *>(rotulo), static_cast<QWidget *>(nombre), static_cast<QWidget *>(otra),
                       static_cast<QWidget *>(apagada)})
        segunda->layout()->addWidget(w);
    if (!cajas) {
        nombre->hide();
        otra->hide();
    }
    QVERIFY(v.Mostrar());
    qxtest::Usuario u(&v.principal);
    MensajesPrueba mensajes;
    if (estuvo)
        u.click(QStringLiteral("Otra"));
    u.escribir(QStringLiteral("Importe"), QStringLiteral("5"));
    QCOMPARE(v.actual(), primera);
    v.comprobaciones = 0;
    auto *enImporte = new Entradas(importe);
    auto *enNombre = new Entradas(nombre);
    auto *enOtra = new Entradas(otra);
    if (donde == u"apagada")
        u.clickApagado(apagada);
    else
        u.clickEnBlanco(cajas ? static_cast<QWidget *>(nombre) : rotulo);
    QTest::qWait(50); // a refusal gives the focus back once the click is over
    // Left for no control (a window with none that takes the focus), the box is not checked, as
    // when another program takes the focus.
    QCOMPARE(v.comprobaciones, cajas ? 1 : 0);
    QCOMPARE(importe->text(), QStringLiteral("5"));
    QCOMPARE(enImporte->entradas, rechaza ? 1 : 0);
    if (rechaza) {
        QCOMPARE(mensajes.cuenta(), 1);
        QCOMPARE(v.actual(), primera);
        QCOMPARE(qxtest::Usuario::enfocado(), QStringLiteral("Importe"));
        return;
    }
    QCOMPARE(mensajes.cuenta(), 0);
    if (!cajas) {
        // Nothing there takes the focus: the press leaves it, and the window in use, where they
        // were, and what is typed next goes on after what was typed.
        QCOMPARE(v.actual(), primera);
        QCOMPARE(enImporte->salidas, 0);
        QCOMPARE(qxtest::Usuario::enfocado(), QStringLiteral("Importe"));
        qxtest::Usuario::teclear(QStringLiteral("7"));
        QCOMPARE(importe->text(), QStringLiteral("57"));
        return;
    }
    QCOMPARE(v.actual(), segunda);
    QCOMPARE(enImporte->salidas, 1);
    QWidget *destino = estuvo ? otra : nombre;
    QCOMPARE(QApplication::focusWidget(), destino);
    QCOMPARE((estuvo ? enOtra : enNombre)->entradas, 1);
    QCOMPARE((estuvo ? enNombre : enOtra)->entradas, 0);
    qxtest::Usuario::teclear(QStringLiteral("X"));
    QVERIFY(static_cast<QLineEdit *>(destino)->text().endsWith(u'X'));
    // Back to the first window by its blank space: the box left, with what was typed, entered once.
    u.clickEnBlanco(importe);
    QCOMPARE(v.actual(), primera);
    QCOMPARE(qxtest::Usuario::enfocado(), QStringLiteral("Importe"));
    QCOMPARE(enImporte->entradas, 1);
    QCOMPARE(importe->text(), QStringLiteral("5"));
    QCOMPARE(v.comprobaciones, 1);
}

void TstFoco::botonSinFocoEnVentanaNoActual_data()
{
    QTest::addColumn<bool>("actual");  // the button's window is the current one already
    QTest::addColumn<bool>("estuvo");  // its other box had the focus before
    QTest::addColumn<bool>("rechaza"); // the check of the box left refuses
    QTest::newRow("the window's first box") << false << false << false;
    QTest::newRow("the box it had") << false << true << false;
    QTest::newRow("the box left refuses") << false << false << true;
    QTest::newRow("the window in use") << true << false << false;
}

// Two windows side by side inside the main window: a click on the second's search button, which
// takes no focus, makes the second current first, as a click on its blank space does (the focus
// to the box it had last, else its first; the amount box of the first left once, its check run),
// and the search then runs in it. A refusal keeps the first window and the focus, and the search
// does not run. In the window in use the button leaves the focus where it is.
void TstFoco::botonSinFocoEnVentanaNoActual()
{
    QFETCH(bool, actual);
    QFETCH(bool, estuvo);
    QFETCH(bool, rechaza);
    Estilo::Instalar();
    DosVentanas v;
    v.rechaza = rechaza;
    QWidget *segunda = v.segunda;
    const auto caja = [](QWidget *pagina, const QString &nombre) {
        auto *c = new QLineEdit(pagina);
        c->setObjectName(nombre);
        pagina->layout()->addWidget(c);
        return c;
    };
    QLineEdit *codigo = caja(segunda, QStringLiteral("Codigo"));
    auto *buscar = new QPushButton(QStringLiteral("..."), segunda);
    buscar->setObjectName(QStringLiteral("Buscar"));
    buscar->setFocusPolicy(Qt::NoFocus);
    segunda->layout()->addWidget(buscar);
    QLineEdit *otra = caja(segunda, QStringLiteral("Otra"));
    struct Busqueda {
        int veces = 0;
        QWidget *ventana = nullptr; // the current window, and the control with the focus, as it runs
        QWidget *foco = nullptr;
    } busqueda;
    QObject::connect(buscar, &QPushButton::clicked, [&] {
        ++busqueda.veces;
        busqueda.ventana = v.actual();
        busqueda.foco = QApplication::focusWidget();
    });
    QVERIFY(v.Mostrar());
    qxtest::Usuario u(&v.principal);
    MensajesPrueba mensajes;
    if (estuvo)
        u.click(QStringLiteral("Otra"));
    if (actual)
        u.escribir(QStringLiteral("Codigo"), QStringLiteral("5"));
    else
        u.escribir(QStringLiteral("Importe"), QStringLiteral("5"));
    QCOMPARE(v.actual(), actual ? segunda : v.primera);
    v.comprobaciones = 0;
    u.click(buscar);
    QTest::qWait(50); // a refusal gives the focus back once the click is over
    QCOMPARE(v.comprobaciones, actual ? 0 : 1);
    if (rechaza) {
        QCOMPARE(mensajes.cuenta(), 1);
        QCOMPARE(busqueda.veces, 0);
        QCOMPARE(v.actual(), v.primera);
        QCOMPARE(qxtest::Usuario::enfocado(), QStringLiteral("Importe"));
        return;
    }
    QCOMPARE(mensajes.cuenta(), 0);
    QWidget *destino = actual ? codigo : estuvo ? otra : codigo;
    QCOMPARE(busqueda.veces, 1);
    QCOMPARE(busqueda.ventana, segunda);
    QCOMPARE(busqueda.foco, destino);
    QCOMPARE(v.actual(), segunda);
    QCOMPARE(QApplication::focusWidget(), destino);
    QCOMPARE(v.importe->text(), actual ? QStringLiteral("500") : QStringLiteral("5"));
}

// A window of its own that is not the active one (another is), its search button taking no focus:
// a press on the button activates the window first, and the search runs in the active window. The
// press comes from a window system that left the activation to the program (the hands activate the
// window they click, as most window managers do).
void TstFoco::botonSinFocoEnVentanaInactiva()
{
    Estilo::Instalar();
    QWidget propia;
    auto *l = new QVBoxLayout(&propia);
    auto *codigo = new QLineEdit(&propia);
    auto *buscar = new QPushButton(QStringLiteral("..."), &propia);
    buscar->setFocusPolicy(Qt::NoFocus);
    l->addWidget(codigo);
    l->addWidget(buscar);
    propia.setGeometry(20, 20, 200, 100);
    QWidget otra;
    otra.setGeometry(300, 20, 200, 100);
    int veces = 0;
    QWidget *activa = nullptr;
    QObject::connect(buscar, &QPushButton::clicked, [&] {
        ++veces;
        activa = QApplication::activeWindow();
    });
    propia.show();
    otra.show();
    QVERIFY(QTest::qWaitForWindowExposed(&propia) && QTest::qWaitForWindowExposed(&otra));
    otra.activateWindow();
    QApplication::setActiveWindow(&otra);
    QVERIFY(QTest::qWaitForWindowActive(&otra));
    QTest::mouseClick(buscar, Qt::LeftButton);
    QCOMPARE(veces, 1);
    QCOMPARE(activa, &propia);
    QCOMPARE(QApplication::activeWindow(), &propia);
}

void TstFoco::botonQueNoComprueba_data()
{
    QTest::addColumn<QString>("clase");
    QTest::addColumn<bool>("comprueba"); // its press makes its window current, the box left checked
    QTest::newRow("a tool button of a bar") << "barra" << true;
    QTest::newRow("a tool button that Tab reaches, no click") << "herramienta" << false;
    QTest::newRow("a push button that Tab reaches, no click") << "tab" << false;
    QTest::newRow("a push button left onto without the check") << "sincomprobar" << false;
}

// Two windows side by side inside the main window, the amount box of the first refusing what it
// holds. A press on a button of the second that takes no focus at all (a tool button of a bar)
// makes the second current first, the amount box left and checked: the refusal keeps the first
// window and the button does not act. A button made so that its press leaves the box being typed
// in unchecked (Tab reaches it, a click gives it no focus: "Salir sin Grabar"; or one marked so)
// runs no check: it acts, and the focus stays in the box.
void TstFoco::botonQueNoComprueba()
{
    QFETCH(QString, clase);
    QFETCH(bool, comprueba);
    Estilo::Instalar();
    DosVentanas v;
    v.rechaza = true;
    QAbstractButton *boton = nullptr;
    if (clase == u"barra") {
        auto *barra = new QToolBar(v.segunda);
        v.segunda->layout()->addWidget(barra);
        boton = qobject_cast<QAbstractButton *>(barra->widgetForAction(barra->addAction(QStringLiteral("Salir"))));
        QCOMPARE(boton->focusPolicy(), Qt::NoFocus);
    } else {
        boton = clase == u"herramienta" ? static_cast<QAbstractButton *>(new QToolButton(v.segunda))
                                        : new QPushButton(v.segunda);
        boton->setText(QStringLiteral("Salir"));
        boton->setFocusPolicy(clase == u"sincomprobar" ? Qt::NoFocus : Qt::TabFocus);
        if (clase == u"sincomprobar")
            ComprobacionSalida::Sin_Comprobar(boton);
        v.segunda->layout()->addWidget(boton);
    }
    int veces = 0;
    QObject::connect(boton, &QAbstractButton::clicked, [&] { ++veces; });
    QVERIFY(v.Mostrar());
    qxtest::Usuario u(&v.principal);
    MensajesPrueba mensajes;
    u.escribir(QStringLiteral("Importe"), QStringLiteral("5"));
    QCOMPARE(v.actual(), v.primera);
    v.comprobaciones = 0;
    u.click(boton);
    QTest::qWait(50); // a refusal gives the focus back once the click is over
    QCOMPARE(v.comprobaciones, comprueba ? 1 : 0);
    QCOMPARE(mensajes.cuenta(), comprueba ? 1 : 0);
    QCOMPARE(veces, comprueba ? 0 : 1);
    QCOMPARE(v.actual(), v.primera);
    QCOMPARE(qxtest::Usuario::enfocado(), QStringLiteral("Importe"));
    QCOMPARE(v.importe->text(), QStringLiteral("5"));
}

QX_TEST(TstFoco)
#include "tst_foco.moc"
