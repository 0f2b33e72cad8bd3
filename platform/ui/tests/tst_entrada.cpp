#include "platform/testsupport/Usuario.h"
#include "platform/ui/Campos.h"
#include "platform/ui/ComprobacionSalida.h"
#include "platform/ui/clsMensaje.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <QtTest>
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
// box.
struct Ventana {
    QWidget ventana;
    QLineEdit *antes = new QLineEdit(&ventana);
    QLineEdit *importe = new QLineEdit(&ventana);
    QPlainTextEdit *larga = new QPlainTextEdit(&ventana);
    QLineEdit *despues = new QLineEdit(&ventana);
    int entradas = 0;
    bool activaAlDarFoco = false; // the window was active when Enter after gave the focus

    Ventana()
    {
        auto *l = new QVBoxLayout(&ventana);
        for (QWidget *w : std::initializer_list<QWidget *>{antes, importe, larga, despues})
            l->addWidget(w);
        antes->setObjectName(QStringLiteral("Antes"));
        importe->setObjectName(QStringLiteral("Importe"));
        larga->setObjectName(QStringLiteral("Larga"));
        despues->setObjectName(QStringLiteral("Despues"));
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

} // namespace

class TstEntrada : public QObject {
    Q_OBJECT
private slots:
    void entrada_data();
    void entrada();
    void vueltaALaVentana_data();
    void vueltaALaVentana();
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
        u.tab();
        if (caja == u"Larga")
            u.tab();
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

QX_TEST(TstEntrada)
#include "tst_entrada.moc"
