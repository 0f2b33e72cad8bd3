#include "platform/testsupport/Usuario.h"
#include "platform/ui/Campos.h"
#include "platform/ui/ComprobacionSalida.h"
#include "platform/ui/Foco.h"
#include "platform/ui/clsMensaje.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>
#include <optional>
#include "platform/testsupport/TestMain.h"

using qxtest::Usuario;
using Lugar = qxtest::Usuario::Lugar;

namespace {

// Writes a box's text again each time the focus leaves it, for another window or a menu too, as a
// box that shows its value once left does (the caret goes to the end).
class Reescribe : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::FocusOut) {
            auto *c = static_cast<QLineEdit *>(o);
            c->setText(c->text());
        }
        return false;
    }
};

// A small window: a box before, an amount box and a box of several lines that select on entry
// (their dots go first, and each entry is counted), a plain box after them. The amount box writes
// its text again whenever the focus leaves it. Enter in the amount box tells something, as a box's
// own check does; Enter in the box after tells something and sends the focus back to the amount
// box. Three buttons that take no focus, as a toolbar's, do what a program does: "Abrir" gives the
// focus to the box `destino` and then writes `escrito` into it, as a page that opens on it loads
// its values; "Cargar" writes `escrito` into the box that has the focus; "Bloquear" locks the
// amount box (Campos::Bloquear), or unlocks it. An `escrito` of "=" writes the box's own text again.
struct Ventana {
    QWidget ventana;
    QLineEdit *antes = new QLineEdit(&ventana);
    QLineEdit *importe = new QLineEdit(&ventana);
    QPlainTextEdit *larga = new QPlainTextEdit(&ventana);
    QLineEdit *despues = new QLineEdit(&ventana);
    QToolButton *abrir = new QToolButton(&ventana);
    QToolButton *cargar = new QToolButton(&ventana);
    QToolButton *bloquear = new QToolButton(&ventana);
    int entradas = 0;
    bool activaAlDarFoco = false; // the window was active when Enter after gave the focus
    QString destino = QStringLiteral("Importe");
    QString escrito;

    // `pegado`: every box refuses control characters, its paste taken whole or refused, as the
    // programs' style gives every box; without it a box pastes as Qt's own does.
    explicit Ventana(bool pegado = true)
    {
        auto *l = new QVBoxLayout(&ventana);
        for (QWidget *w : std::initializer_list<QWidget *>{antes, importe, larga, despues, abrir, cargar, bloquear})
            l->addWidget(w);
        antes->setObjectName(QStringLiteral("Antes"));
        importe->setObjectName(QStringLiteral("Importe"));
        larga->setObjectName(QStringLiteral("Larga"));
        despues->setObjectName(QStringLiteral("Despues"));
        for (QToolButton *b : {abrir, cargar, bloquear}) {
            b->setFocusPolicy(Qt::NoFocus);
            b->setText(b == abrir ? QStringLiteral("Abrir") : b == cargar ? QStringLiteral("Cargar") : QStringLiteral("Bloquear"));
            b->setObjectName(b->text());
        }
        QObject::connect(abrir, &QToolButton::clicked, [this] {
            ventana.findChild<QWidget *>(destino)->setFocus(Qt::OtherFocusReason);
            escribir(destino);
        });
        QObject::connect(cargar, &QToolButton::clicked, [this] {
            if (QWidget *f = QApplication::focusWidget())
                escribir(f->objectName());
        });
        QObject::connect(bloquear, &QToolButton::clicked, [this] { Campos::Bloquear(importe, !importe->isReadOnly()); });
        for (QWidget *w : std::initializer_list<QWidget *>{antes, importe, larga, despues})
            if (pegado)
                Campos::Sin_Caracteres_De_Control(w);
        importe->setAlignment(Qt::AlignRight);
        larga->setTabChangesFocus(true);
        larga->setFixedHeight(60);
        Campos::Resaltar(importe);
        Campos::Seleccionar_Al_Entrar(importe, [this] {
            ++entradas;
            importe->setText(importe->text().remove(u'.'));
        });
        Campos::Seleccionar_Al_Entrar(larga, [this] { ++entradas; });
        importe->installEventFilter(new Reescribe(importe));
        QObject::connect(importe, &QLineEdit::returnPressed, [] { Avisar(); });
        QObject::connect(despues, &QLineEdit::returnPressed, [this] {
            Avisar();
            activaAlDarFoco = ventana.isActiveWindow();
            importe->setFocus();
        });
        importe->setText(QStringLiteral("1.234,50"));
        larga->setPlainText(QStringLiteral("PRIMERA LINEA\nSEGUNDA"));
    }
    void escribir(const QString &caja)
    {
        if (caja == u"Larga")
            larga->setPlainText(escrito == u"=" ? larga->toPlainText() : escrito);
        else if (auto *e = ventana.findChild<QLineEdit *>(caja))
            e->setText(escrito == u"=" ? e->text() : escrito);
    }
    static void Avisar()
    {
        clsMensaje().Mostrar(QStringLiteral("Aviso"), QStringLiteral("Importe revisado."), 0, 0, QStringLiteral("C"));
    }
    bool mostrar()
    {
        ventana.resize(300, 200);
        ventana.show();
        QApplication::setActiveWindow(&ventana);
        if (!QTest::qWaitForWindowActive(&ventana))
            return false;
        antes->setFocus();
        return antes->hasFocus();
    }
    QString texto(const QString &nombre) const
    {
        return nombre == u"Larga" ? larga->toPlainText() : ventana.findChild<QLineEdit *>(nombre)->text();
    }
    QString seleccion(const QString &nombre) const
    {
        if (nombre == u"Larga")
            return larga->textCursor().selectedText().replace(QChar::ParagraphSeparator, u'\n');
        return ventana.findChild<QLineEdit *>(nombre)->selectedText();
    }
};

// From the box before, Tab into the amount box or on into the box of several lines.
void Tab_Hasta(const QString &caja)
{
    Usuario::tab();
    if (caja == u"Larga")
        Usuario::tab();
}

} // namespace

class TstEntrada : public QObject {
    Q_OBJECT
private slots:
    void entrada_data();
    void entrada();
    void vueltaALaVentana_data();
    void vueltaALaVentana();
    void escritoPorElPrograma_data();
    void escritoPorElPrograma();
    void modificador_data();
    void modificador();
    void botonCentral_data();
    void botonCentral();
    void bloqueada_data();
    void bloqueada();
};

void TstEntrada::entrada_data()
{
    QTest::addColumn<QString>("caja");
    QTest::addColumn<QString>("como");  // "clic", "arrastre" (a few pixels right, or left when
                                        // `pixeles` is negative), "doble" a double click, "tab",
                                        // "tecla" Tab then End, "menu", "rechazo"
    QTest::addColumn<int>("lugar");     // where the pointer lands in the box
    QTest::addColumn<int>("pixeles");   // how far it moves with the button held
    QTest::addColumn<int>("luego");     // where a second click lands, -1 none
    QTest::addColumn<QString>("seleccion"); // the text selected then
    QTest::addColumn<QString>("queda");     // what the box holds once "55" is typed
    for (const char *caja : {"Importe", "Larga"}) {
        const QString visto = QString::fromLatin1(caja) == u"Importe" ? QStringLiteral("1234,50")
                                                                      : QStringLiteral("PRIMERA LINEA\nSEGUNDA");
        for (const auto &l : Usuario::kLugares) {
            QTest::addRow("%s, click at its %s", caja, l.nombre)
                << caja << "clic" << int(l.lugar) << 0 << -1 << visto << "55";
            for (int pixeles : {4, -4})
                QTest::addRow("%s, press at its %s, %d pixels dragged", caja, l.nombre, pixeles)
                    << caja << "arrastre" << int(l.lugar) << pixeles << -1 << visto << "55";
        }
        QTest::addRow("%s, Tab", caja) << caja << "tab" << 0 << 0 << -1 << visto << "55";
        // The right button opens the box's menu; closed, the box is as the click left it (its
        // text written again meanwhile, the amount box's selection too).
        QTest::addRow("%s, right click, its menu closed", caja) << caja << "menu" << 0 << 0 << -1 << visto << "55";
    }
    // A box whose leave check refused gets the focus back with its text selected whole.
    QTest::newRow("Importe, back after a refused leave") << "Importe" << "rechazo" << 0 << 0 << -1 << "ABC" << "55";
    // Entered by Tab, the box keeps its selection through the first click into it too; after a
    // key (End) a click places the caret.
    QTest::newRow("Importe, Tab, then a click at its left edge")
        << "Importe" << "tab" << 0 << 0 << int(Lugar::Izquierda) << "1234,50" << "55";
    QTest::newRow("Importe, Tab, End, then a click at its left edge")
        << "Importe" << "tecla" << 0 << 0 << int(Lugar::Izquierda) << "" << "551234,50";
    // Into the box that has the focus, a second click places the caret where it lands, and a
    // double click (its first click enters the box) selects a word, as in any box.
    QTest::newRow("Importe, a second click at its left edge")
        << "Importe" << "clic" << int(Lugar::Centro) << 0 << int(Lugar::Izquierda) << "" << "551234,50";
    QTest::newRow("Importe, a second click at its right edge")
        << "Importe" << "clic" << int(Lugar::Centro) << 0 << int(Lugar::Derecha) << "" << "1234,5055";
    QTest::newRow("Larga, a double click past the end of its second line")
        << "Larga" << "doble" << 0 << 0 << -1 << "SEGUNDA" << "PRIMERA LINEA\n55";
}

// However a box that selects on entry is entered (a click anywhere in it, a press that drags a
// few pixels, Tab, a right click that opens its menu, the focus given back after a refused leave),
// its text rewritten for the entry is selected whole, and the digits typed then are all it holds;
// a second click or a double click then works as in any box.
void TstEntrada::entrada()
{
    QFETCH(QString, caja);
    QFETCH(QString, como);
    QFETCH(int, lugar);
    QFETCH(int, pixeles);
    QFETCH(int, luego);
    QFETCH(QString, seleccion);
    QFETCH(QString, queda);
    MensajesPrueba mensajes;
    Ventana v;
    QVERIFY(v.mostrar());
    Usuario u(&v.ventana);
    int entradas = 1;
    if (como == u"clic") {
        u.clickEn(caja, Lugar(lugar));
    } else if (como == u"arrastre") {
        u.arrastrarEn(caja, Lugar(lugar), pixeles);
    } else if (como == u"doble") {
        u.dobleClick(caja);
    } else if (como == u"tab" || como == u"tecla") {
        Tab_Hasta(caja);
        entradas = caja == u"Larga" ? 2 : 1;
        if (como == u"tecla")
            Usuario::tecla(Qt::Key_End);
    } else if (como == u"menu") {
        QVERIFY(!u.menu(caja).isEmpty());
    } else {
        ComprobacionSalida::Instalar(v.importe, [&v] {
            if (v.importe->text() != u"ABC")
                return true;
            Ventana::Avisar();
            return false;
        });
        u.escribir(caja, QStringLiteral("ABC"));
        u.clickEn(QStringLiteral("Despues"), Lugar::Centro);
        QCOMPARE(mensajes.textos(), QStringList{QStringLiteral("Importe revisado.")});
        entradas = 2;
    }
    if (luego >= 0)
        u.clickEn(caja, Lugar(luego));
    QCOMPARE(Usuario::enfocado(), caja);
    QCOMPARE(v.seleccion(caja), seleccion);
    QCOMPARE(v.entradas, entradas);
    Usuario::teclear(QStringLiteral("55"));
    QCOMPARE(v.texto(caja), queda);
}

void TstEntrada::vueltaALaVentana_data()
{
    QTest::addColumn<QString>("fuera"); // "mensaje" the box tells something, "programa" another
                                        // window, "dado" the box after tells something and gives
                                        // the focus to the box
    QTest::addColumn<int>("entradas");
    QTest::addColumn<QString>("queda"); // the box's text once "5" is typed
    QTest::newRow("a message") << "mensaje" << 1 << "1.25";
    QTest::newRow("another program") << "programa" << 1 << "1.25";
    QTest::newRow("the focus given behind a message") << "dado" << 2 << "5";
}

// The focus coming back to the box as its window is active again, after a message or another
// program, is no entry: the text stays as typed, nothing selected, and typing goes on. The focus
// the program gives the box while its window is inactive behind a message is one: once the
// window is active again the box is entered, its text rewritten and selected.
void TstEntrada::vueltaALaVentana()
{
    QFETCH(QString, fuera);
    QFETCH(int, entradas);
    QFETCH(QString, queda);
    MensajesPrueba mensajes;
    MensajesPrueba::Reales reales;
    Ventana v;
    QVERIFY(v.mostrar());
    Usuario u(&v.ventana);
    u.clickEn(QStringLiteral("Importe"), Lugar::Centro);
    Usuario::teclear(QStringLiteral("1.2"));
    if (fuera == u"programa") {
        QWidget otra;
        otra.show();
        QApplication::setActiveWindow(&otra);
        QVERIFY(QTest::qWaitForWindowActive(&otra));
        u.activar();
    } else {
        if (fuera == u"dado")
            u.clickEn(QStringLiteral("Despues"), Lugar::Centro);
        Usuario::intro();
        QCOMPARE(mensajes.textos(), QStringList{QStringLiteral("Importe revisado.")});
        QTRY_VERIFY(v.ventana.isActiveWindow());
    }
    QVERIFY2(!v.activaAlDarFoco, "the focus was given with the window active");
    QTRY_COMPARE(Usuario::enfocado(), QStringLiteral("Importe"));
    QCOMPARE(v.entradas, entradas);
    QCOMPARE(v.importe->selectedText(), entradas > 1 ? QStringLiteral("12") : QString());
    Usuario::teclear(QStringLiteral("5"));
    QCOMPARE(v.importe->text(), queda);
}

void TstEntrada::escritoPorElPrograma_data()
{
    QTest::addColumn<QString>("caja");
    QTest::addColumn<QString>("como");      // "abrir" the program gives the box the focus and writes
                                            // it; then, once the box was entered: "tab" by Tab,
                                            // "clic" by a click at its middle, "tecla" by Tab and
                                            // "1" typed, "segundo" by a click and another at its left
                                            // edge, "menu" by Tab and "77" pasted through its menu,
                                            // "cargar" writes it
    QTest::addColumn<QString>("escrito");   // what the program writes ("=" its own text again)
    QTest::addColumn<int>("lugar");         // where a click lands before "5" is typed, -1 none
    QTest::addColumn<QString>("seleccion"); // the text selected once it is written
    QTest::addColumn<QString>("queda");     // what the box holds once "5" is typed
    const QString larga = QStringLiteral("UNA\nDOS");
    for (const char *escrito : {"9.876,50", "="}) {
        const QString visto = QString::fromLatin1(escrito) == u"=" ? QStringLiteral("1234,50") : QStringLiteral("9876,50");
        const QString visto2 = QString::fromLatin1(escrito) == u"=" ? QStringLiteral("PRIMERA LINEA\nSEGUNDA") : larga;
        const QString texto2 = QString::fromLatin1(escrito) == u"=" ? QStringLiteral("=") : larga;
        const char *que = QString::fromLatin1(escrito) == u"=" ? "its own text again" : "another text";
        QTest::addRow("Importe opened on, %s written, typed over", que)
            << "Importe" << "abrir" << escrito << -1 << visto << "5";
        QTest::addRow("Larga opened on, %s written, typed over", que)
            << "Larga" << "abrir" << texto2 << -1 << visto2 << "5";
        for (const auto &l : Usuario::kLugares) {
            QTest::addRow("Importe opened on, %s written, a click at its %s", que, l.nombre)
                << "Importe" << "abrir" << escrito << int(l.lugar) << visto << "5";
            QTest::addRow("Larga opened on, %s written, a click at its %s", que, l.nombre)
                << "Larga" << "abrir" << texto2 << int(l.lugar) << visto2 << "5";
            QTest::addRow("Importe entered by Tab, %s written, a click at its %s", que, l.nombre)
                << "Importe" << "tab" << escrito << int(l.lugar) << visto << "5";
        }
        QTest::addRow("Importe entered by a click, %s written", que) << "Importe" << "clic" << escrito << -1 << visto << "5";
    }
    QTest::newRow("Larga entered by Tab, written") << "Larga" << "tab" << larga << int(Lugar::Centro) << larga << "5";
    // What the user typed, pasted or clicked into the box since it was entered is theirs: the
    // program's write after it selects nothing.
    QTest::newRow("Importe typed into, then written") << "Importe" << "tecla" << "9.876,50" << -1 << "" << "9.876,505";
    QTest::newRow("Larga typed into, then written") << "Larga" << "tecla" << larga << -1 << "" << "5UNA\nDOS";
    QTest::newRow("Importe pasted into through its menu, then written")
        << "Importe" << "menu" << "9.876,50" << -1 << "" << "9.876,505";
    QTest::newRow("Importe clicked into twice, then written")
        << "Importe" << "segundo" << "9.876,50" << -1 << "" << "9.876,505";
}

// A box that holds the focus as it was entered shows its text selected whole whenever the program
// writes into it (another text, or its own again, which drops the selection), its dots gone as on
// entry: "5" typed replaces it, also after a first click anywhere in it.
void TstEntrada::escritoPorElPrograma()
{
    QFETCH(QString, caja);
    QFETCH(QString, como);
    QFETCH(QString, escrito);
    QFETCH(int, lugar);
    QFETCH(QString, seleccion);
    QFETCH(QString, queda);
    MensajesPrueba mensajes;
    Ventana v;
    QVERIFY(v.mostrar());
    Usuario u(&v.ventana);
    v.destino = caja;
    v.escrito = escrito;
    if (como == u"abrir") {
        u.click(QStringLiteral("Abrir"));
    } else {
        if (como == u"clic" || como == u"segundo") {
            u.clickEn(caja, Lugar::Centro);
            if (como == u"segundo")
                u.clickEn(caja, Lugar::Izquierda);
        } else {
            Tab_Hasta(caja);
        }
        if (como == u"tecla")
            Usuario::teclear(QStringLiteral("1"));
        else if (como == u"menu")
            u.pegarConMenu(caja, QStringLiteral("77"));
        u.click(QStringLiteral("Cargar"));
    }
    QCOMPARE(Usuario::enfocado(), caja);
    QCOMPARE(v.seleccion(caja), seleccion);
    if (lugar >= 0)
        u.clickEn(caja, Lugar(lugar));
    Usuario::teclear(QStringLiteral("5"));
    QCOMPARE(v.texto(caja), queda);
}

void TstEntrada::modificador_data()
{
    QTest::addColumn<QString>("caja");
    QTest::addColumn<int>("tecla");
    QTest::addColumn<int>("lugar");
    const struct {
        Qt::Key tecla;
        const char *nombre;
    } teclas[] = {{Qt::Key_Shift, "Shift"}, {Qt::Key_Control, "Ctrl"}, {Qt::Key_Alt, "Alt"},
                  {Qt::Key_AltGr, "AltGr"}, {Qt::Key_Meta, "Meta"}};
    for (const auto &t : teclas)
        for (const auto &l : Usuario::kLugares)
            QTest::addRow("Importe, %s alone, a click at its %s", t.nombre, l.nombre) << "Importe" << int(t.tecla) << int(l.lugar);
    QTest::newRow("Larga, Shift alone, a click at its middle") << "Larga" << int(Qt::Key_Shift) << int(Lugar::Centro);
}

// Shift, Ctrl, Alt, AltGr or Meta pressed alone in a box entered by Tab types nothing: the first
// click into it still keeps its text selected whole, and "5" replaces it.
void TstEntrada::modificador()
{
    QFETCH(QString, caja);
    QFETCH(int, tecla);
    QFETCH(int, lugar);
    Ventana v;
    QVERIFY(v.mostrar());
    Usuario u(&v.ventana);
    Tab_Hasta(caja);
    const auto modificador = Qt::Key(tecla) == Qt::Key_Shift     ? Qt::ShiftModifier
                             : Qt::Key(tecla) == Qt::Key_Control ? Qt::ControlModifier
                             : Qt::Key(tecla) == Qt::Key_Alt     ? Qt::AltModifier
                             : Qt::Key(tecla) == Qt::Key_Meta    ? Qt::MetaModifier
                                                                 : Qt::GroupSwitchModifier;
    Usuario::tecla(Qt::Key(tecla), modificador);
    u.clickEn(caja, Lugar(lugar));
    QCOMPARE(v.seleccion(caja), caja == u"Larga" ? QStringLiteral("PRIMERA LINEA\nSEGUNDA") : QStringLiteral("1234,50"));
    Usuario::teclear(QStringLiteral("5"));
    QCOMPARE(v.texto(caja), QStringLiteral("5"));
}

void TstEntrada::botonCentral_data()
{
    QTest::addColumn<QString>("caja");
    QTest::addColumn<bool>("tab"); // entered by Tab before the middle click
    QTest::addColumn<int>("lugar");
    QTest::addColumn<bool>("pegado"); // the box has the programs' paste rules, or Qt's own paste
    for (bool pegado : {true, false})
        for (const char *caja : {"Importe", "Larga"})
            for (const auto &l : Usuario::kLugares)
                for (bool tab : {false, true})
                    QTest::addRow("%s%s, %s, the middle button at its %s", caja, pegado ? "" : " (Qt's own paste)",
                                  tab ? "entered by Tab" : "entered by it", l.nombre)
                        << caja << tab << int(l.lugar) << pegado;
}

// The middle button's paste into a box just entered (the press that enters it, or the first after
// Tab) goes over its whole text, as typing does: "1.234,50" and "77" give "77".
void TstEntrada::botonCentral()
{
    QFETCH(QString, caja);
    QFETCH(bool, tab);
    QFETCH(int, lugar);
    QFETCH(bool, pegado);
    // A display without a selection of the system (offscreen) has the seam stand for it.
    std::optional<Campos::SeleccionPrueba> seleccion;
    if (!QGuiApplication::clipboard()->supportsSelection())
        seleccion.emplace();
    Ventana v(pegado);
    QVERIFY(v.mostrar());
    Usuario u(&v.ventana);
    if (tab) {
        Tab_Hasta(caja);
    }
    u.pegarConBotonCentral(caja, QStringLiteral("77"), Lugar(lugar));
    QCOMPARE(Usuario::enfocado(), caja);
    QCOMPARE(v.texto(caja), QStringLiteral("77"));
    Usuario::teclear(QStringLiteral("5"));
    QCOMPARE(v.texto(caja), QStringLiteral("775"));
}

void TstEntrada::bloqueada_data()
{
    QTest::addColumn<QString>("como"); // "clic" at its middle, "tab" from the control before
    QTest::addColumn<bool>("parada");  // kept a Tab stop, as a screen keeps a locked line of its own
    QTest::addColumn<bool>("antes");   // locked and kept a stop as the screen is made, then unlocked
    QTest::newRow("clic") << "clic" << true << false;
    QTest::newRow("tab") << "tab" << true << false;
    QTest::newRow("tab, kept a stop as it was made locked") << "tab" << true << true;
    QTest::newRow("clic, no Tab stop") << "clic" << false << false;
}

// A locked box entered takes the focus colour as every box does and shows its plain number
// selected, to be copied; a key changes nothing, in it or in the box the click left. Unless kept
// a Tab stop, Tab passes it by while it is locked. Unlocked again, what is typed replaces it.
void TstEntrada::bloqueada()
{
    QFETCH(QString, como);
    QFETCH(bool, parada);
    QFETCH(bool, antes);
    Ventana v;
    if (antes)
        Campos::Bloquear(v.importe);
    if (parada)
        Foco::Tab_En_Solo_Lectura(v.importe);
    if (antes)
        Campos::Bloquear(v.importe, false);
    QVERIFY(v.mostrar());
    Usuario u(&v.ventana);
    QVERIFY(v.importe->palette().color(QPalette::Base) != Campos::kColorFoco);
    u.click(QStringLiteral("Bloquear"));
    QVERIFY(v.importe->isReadOnly());
    Usuario::teclear(QStringLiteral("12"));
    u.tab();
    QCOMPARE(Usuario::enfocado(), parada ? QStringLiteral("Importe") : QStringLiteral("Larga"));
    if (como == u"clic") {
        u.escribir(QStringLiteral("Antes"), QStringLiteral("12"));
        u.clickEn(QStringLiteral("Importe"), Lugar::Centro);
    } else {
        u.click(QStringLiteral("Antes"));
        u.tab();
    }
    QCOMPARE(Usuario::enfocado(), QStringLiteral("Importe"));
    QCOMPARE(v.importe->palette().color(QPalette::Base), Campos::kColorFoco);
    QCOMPARE(v.importe->selectedText(), QStringLiteral("1234,50"));
    Usuario::teclear(QStringLiteral("5"));
    QCOMPARE(v.importe->text(), QStringLiteral("1234,50"));
    QCOMPARE(v.antes->text(), QStringLiteral("12"));
    u.click(QStringLiteral("Antes"));
    u.click(QStringLiteral("Bloquear"));
    QVERIFY(!v.importe->isReadOnly());
    u.tab();
    QCOMPARE(Usuario::enfocado(), QStringLiteral("Importe"));
    u.clickEn(QStringLiteral("Importe"), Lugar::Centro);
    QCOMPARE(v.importe->palette().color(QPalette::Base), Campos::kColorFoco);
    QCOMPARE(v.importe->selectedText(), QStringLiteral("1234,50"));
    Usuario::teclear(QStringLiteral("5"));
    QCOMPARE(v.importe->text(), QStringLiteral("5"));
}

QX_TEST(TstEntrada)
#include "tst_entrada.moc"
