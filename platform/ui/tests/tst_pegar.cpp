/*
 * Checks how text boxes answer a paste: by the keys, by their own menu and by the middle button.
 * Each test builds a Ventana of the kind its table row names, works it through the Usuario helper,
 * and compares the text left in the box, the beeps counted or the state of the menu. The filters
 * are set up once, in Ventana's constructor, so a new kind of box needs a branch there and rows
 * that name it. The program's language is shared by all tests, so those that read menu labels set
 * it before they build the window.
 */
#include "platform/base/Textos.h"
#include "platform/testsupport/Usuario.h"
#include "platform/ui/CajaCifra.h"
#include "platform/ui/Campos.h"

#include "platform/ui/ComprobacionSalida.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QScopeGuard>
#include <QStyleHints>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>
#include <QtTest>
#include "platform/testsupport/TestMain.h"

namespace {

// The table carries these as int, and pegado() casts them back. Menu goes through pegarConMenu();
// the other two share Usuario::pegar(), told apart by its flag.
enum class Via { Teclas, MayusInsertar, Menu };

// A window with the box under test ("Caja", of the kind named) and another box after it.
struct Ventana {
    // Declared before `u`, which is given its address; the boxes and the layout are its children
    // and go with it.
    QWidget ventana;
    QWidget *caja = nullptr;
    qxtest::Usuario u{&ventana};

    // A name that matches no branch, such as "linea" in the table, gives a QLineEdit with only the
    // control-character rule below.
    explicit Ventana(const QString &clase)
    {
        auto *l = new QVBoxLayout(&ventana);
        // Stays null for "varias", so no branch below that uses it may match that name; code meant
        // for both kinds of box goes through `caja`.
        QLineEdit *linea = nullptr;
        if (clase == u"varias") {
            auto *p = new QPlainTextEdit(&ventana);
            // The limit of 10 is what the "varias" rows count on: "12345678901" has eleven
            // characters and is refused.
            Campos::Filtrar(p, Campos::Filtro::Cualquiera, 10, true);
            caja = p;
        } else {
            linea = new QLineEdit(&ventana);
            caja = linea;
        }
        if (clase == u"digitos")
            Campos::Filtrar(linea, Campos::Filtro::Digitos);
        else if (clase == u"digitos4")
            Campos::Filtrar(linea, Campos::Filtro::Digitos, 4);
        else if (clase == u"importe9")
            Campos::Filtrar(linea, Campos::Filtro::Importe, 9);
        else if (clase == u"mayusculas")
            Campos::Filtrar(linea, Campos::Filtro::Mayusculas);
        else if (clase == u"letras5")
            Campos::Filtrar(linea, Campos::Filtro::MayusculasLetras, 5, true);
        else if (clase == u"texto5")
            Campos::Filtrar(linea, Campos::Filtro::Cualquiera, 5);
        else if (clase == u"maximo3")
            linea->setMaxLength(3);
        else if (clase == u"validador")
            linea->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Za-z]?")), linea));
        else if (clase == u"dnidigitos") { // a length and a digit filter on one box
            // Both filters are expected to hold together: nine digits please the digit filter but
            // break the length of 8, while "1e5" is short enough but has a letter.
            Campos::Filtrar(linea, Campos::Filtro::Cualquiera, 8, true);
            Campos::Filtrar(linea, Campos::Filtro::Digitos);
        } else if (clase == u"cifra4")
            CajaCifra::Instalar(linea, CajaCifra::Clase::Cuenta, 4);
        else if (clase == u"sinpegar") {
            // The filter alone would accept the "12" these rows paste, so a refusal can only come
            // from Sin_Pegar().
            Campos::Filtrar(linea, Campos::Filtro::Digitos, 5, true);
            Campos::Sin_Pegar(linea);
        } else if (clase == u"sinteclas") { // as ZJ04's amount boxes
            // "12,5" suits this filter, so the same paste can be refused by the keys and taken
            // from the menu.
            Campos::Filtrar(linea, Campos::Filtro::Importe, 9, true);
            Campos::Sin_Pegar_Con_Teclas(linea);
        }
        // What the programs' style gives every text box.
        Campos::Sin_Caracteres_De_Control(caja);
        caja->setObjectName(QStringLiteral("Caja"));
        // Created after `caja`, so Tab leads from the box under test to this one;
        // sinTeclasBotonCentralYSalida() relies on that.
        auto *otra = new QLineEdit(&ventana);
        otra->setObjectName(QStringLiteral("Otra"));
        l->addWidget(caja);
        l->addWidget(otra);
        ventana.show();
        QApplication::setActiveWindow(&ventana);
    }
};

} // namespace

// Qt Test pairs each X_data() with X() by name and runs X() once for each row, so every row gets a
// fresh window.
class TstPegar : public QObject {
    Q_OBJECT
private slots:
    // Runs after every row, even a failed one, so the Basque rows leave no language behind for the
    // next test.
    void cleanup() { Textos::Fijar_Idioma(1); }
    void pegado_data();
    void pegado();
    void menuEnElIdioma_data();
    void menuEnElIdioma();
    void pegarDelMenu_data();
    void pegarDelMenu();
    void sinTeclasBotonCentralYSalida_data();
    void sinTeclasBotonCentralYSalida();
    void teclaDelMenu_data();
    void teclaDelMenu();
};

void TstPegar::pegado_data()
{
    QTest::addColumn<QString>("clase");
    QTest::addColumn<QString>("antes");
    QTest::addColumn<bool>("todo"); // the box's text selected before the paste
    QTest::addColumn<QString>("pegado");
    QTest::addColumn<int>("via");
    QTest::addColumn<QString>("queda");
    const int teclas = int(Via::Teclas), insertar = int(Via::MayusInsertar), menu = int(Via::Menu);
    // Dropping the marks would leave 1234567, a hundred times the amount, which is why the paste
    // must be refused whole.
    QTest::newRow("digits: an amount") << "digitos" << "" << false << "12.345,67" << teclas << "";
    QTest::newRow("digits: a power of ten") << "digitos" << "" << false << "1e5" << teclas << "";
    QTest::newRow("digits: digits") << "digitos" << "" << false << "48001" << teclas << "48001";
    // A line break at the end, as a copied cell brings, is let go; the next row's break stands
    // between digits and refuses the paste.
    QTest::newRow("digits: a copied cell") << "digitos" << "" << false << "48001\r\n" << teclas << "48001";
    QTest::newRow("digits: two lines") << "digitos" << "" << false << "480\n01" << teclas << "";
    QTest::newRow("digits: after digits") << "digitos" << "12" << false << "34" << teclas << "1234";
    QTest::newRow("digits: Shift+Insert") << "digitos" << "" << false << "4a" << insertar << "";
    QTest::newRow("digits: menu, refused") << "digitos" << "" << false << "48a01" << menu << "";
    QTest::newRow("digits: menu, taken") << "digitos" << "" << false << "48001" << menu << "48001";
    QTest::newRow("4 digits: too long") << "digitos4" << "" << false << "12345" << teclas << "";
    // Two typed and three pasted make five, over the limit of 4. Cutting the paste to fit would
    // give 1234; the box must keep 12.
    QTest::newRow("4 digits: room for 2 of 3") << "digitos4" << "12" << false << "345" << teclas << "12";
    QTest::newRow("4 digits: fills it") << "digitos4" << "12" << false << "34" << insertar << "1234";
    QTest::newRow("amount: a power of ten") << "importe9" << "" << false << "1e5" << teclas << "";
    QTest::newRow("amount: thousands dots") << "importe9" << "" << false << "12.345,67" << teclas << "";
    QTest::newRow("amount: plain") << "importe9" << "" << false << "12345,67" << teclas << "12345,67";
    // Judged by the text it would make: "12,53,4" has two commas. In the next row the old text is
    // selected and gives way, so only "3,4" is judged.
    QTest::newRow("amount: a second comma") << "importe9" << "12,5" << false << "3,4" << teclas << "12,5";
    QTest::newRow("amount: over its text") << "importe9" << "12,5" << true << "3,4" << teclas << "3,4";
    QTest::newRow("amount: ten digits") << "importe9" << "" << false << "1234567890" << menu << "";
    QTest::newRow("upper case") << "mayusculas" << "" << false << "ibáñez" << teclas << "IBÁÑEZ";
    // Exactly five characters, so it just fits; the hyphen and the digit pass this filter too.
    QTest::newRow("letters: upper-cased") << "letras5" << "" << false << "abc-1" << teclas << "ABC-1";
    QTest::newRow("letters: too long") << "letras5" << "" << false << "abcdef" << teclas << "";
    // The selected XYZ gives up its room: five letters fit the limit of 5, where added to the
    // three they would not.
    QTest::newRow("letters: over its text") << "letras5" << "XYZ" << true << "abcde" << menu << "ABCDE";
    QTest::newRow("text: fits") << "texto5" << "ab" << false << "cde" << teclas << "abcde";
    QTest::newRow("text: one too many") << "texto5" << "ab" << false << "cdef" << teclas << "ab";
    // A QLineEdit left to itself would cut this to "abc"; the row expects a whole refusal though
    // Ventana puts no Filtrar() on this box.
    QTest::newRow("maximum length: over it") << "maximo3" << "" << false << "abcd" << teclas << "";
    QTest::newRow("maximum length: within") << "maximo3" << "" << false << "abc" << menu << "abc";
    // The validator's pattern takes one letter or none, so two are refused.
    QTest::newRow("validator: refuses") << "validador" << "" << false << "ab" << teclas << "";
    QTest::newRow("validator: takes") << "validador" << "" << false << "a" << teclas << "a";
    QTest::newRow("length and digits: nine") << "dnidigitos" << "" << false << "123456789" << teclas << "";
    QTest::newRow("length and digits: a letter") << "dnidigitos" << "" << false << "1e5" << teclas << "";
    QTest::newRow("length and digits: eight") << "dnidigitos" << "" << false << "12345678" << teclas << "12345678";
    QTest::newRow("count box: an amount") << "cifra4" << "" << false << "12.345,67" << teclas << "";
    QTest::newRow("count box: over its 0") << "cifra4" << "0" << true << "125" << teclas << "125";
    QTest::newRow("plain: tabs") << "linea" << "944" << false << "1\t2\t3" << teclas << "944";
    QTest::newRow("plain: tabs, menu") << "linea" << "944" << false << "1\t2\t3" << menu << "944";
    // The line end alone would be let go, as in the copied cell above, but the tab between the
    // cells still refuses the paste.
    QTest::newRow("plain: a copied row of cells") << "linea" << "" << false << "1\t2\r\n" << insertar << "";
    QTest::newRow("plain: a bell") << "linea" << "" << false << "94\a4" << teclas << "";
    // Blanks are not control characters, so they stay, the leading one included.
    QTest::newRow("plain: blanks") << "linea" << "944" << false << " 1 2" << teclas << "944 1 2";
    QTest::newRow("upper case: a tab") << "mayusculas" << "" << false << "a\tb" << menu << "";
    // In the box of several lines, tabs and line breaks are text and are kept.
    QTest::newRow("lines: a tab") << "varias" << "" << false << "uno\tdos" << teclas << "uno\tdos";
    QTest::newRow("lines: two lines") << "varias" << "" << false << "uno\ndos" << teclas << "uno\ndos";
    QTest::newRow("lines: too long") << "varias" << "" << false << "12345678901" << teclas << "";
    QTest::newRow("lines: menu, too long") << "varias" << "" << false << "12345678901" << menu << "";
    QTest::newRow("lines: menu, fits") << "varias" << "" << false << "uno\ndos" << menu << "uno\ndos";
    QTest::newRow("no paste: keys") << "sinpegar" << "" << false << "12" << teclas << "";
    QTest::newRow("no paste: Shift+Insert") << "sinpegar" << "" << false << "12" << insertar << "";
    QTest::newRow("no paste by the keys: keys") << "sinteclas" << "" << false << "12,5" << teclas << "";
    QTest::newRow("no paste by the keys: Shift+Insert") << "sinteclas" << "" << false << "12,5" << insertar << "";
    QTest::newRow("no paste by the keys: menu") << "sinteclas" << "" << false << "12,5" << menu << "12,5";
    QTest::newRow("no paste by the keys: menu, after digits") << "sinteclas" << "7" << false << "12" << menu << "712";
    QTest::newRow("no paste by the keys: menu, thousands dots") << "sinteclas" << "" << false << "1.234" << menu << "";
    QTest::newRow("no paste by the keys: menu, too long") << "sinteclas" << "" << false << "1234567890" << menu << "";
}

// A paste is taken as it stands or refused whole with one beep: no character dropped, nothing
// cut, by the keys and by the box's menu alike.
void TstPegar::pegado()
{
    QFETCH(QString, clase);
    QFETCH(QString, antes);
    QFETCH(bool, todo);
    QFETCH(QString, pegado);
    QFETCH(int, via);
    QFETCH(QString, queda);
    Ventana v(clase);
    QVERIFY(QTest::qWaitForWindowActive(&v.ventana));
    if (!antes.isEmpty())
        v.u.escribir(QStringLiteral("Caja"), antes);
    v.u.click(QStringLiteral("Caja"));
    // The click may put the cursor anywhere in the text. End makes the paste follow it, so 12 and
    // 34 give 1234; Ctrl+A makes the paste replace it.
    qxtest::Usuario::tecla(todo ? Qt::Key_A : Qt::Key_End, todo ? Qt::ControlModifier : Qt::NoModifier);
    // Made after the typing and the click, so that only the paste's beeps are compared.
    Campos::PitidosPrueba pitidos;
    if (Via(via) == Via::Menu)
        v.u.pegarConMenu(QStringLiteral("Caja"), pegado);
    else
        qxtest::Usuario::pegar(pegado, Via(via) == Via::MayusInsertar);
    QCOMPARE(v.u.texto(QStringLiteral("Caja")), queda);
    // An unchanged text is read as a refusal. A row whose paste is taken must therefore leave
    // something other than `antes`, or it would wrongly be expected to beep.
    QCOMPARE(pitidos.cuenta(), queda == antes ? 1 : 0);
}

void TstPegar::menuEnElIdioma_data()
{
    QTest::addColumn<int>("idioma");
    QTest::addColumn<QString>("clase");
    QTest::addColumn<QString>("rechazado");
    QTest::addColumn<QString>("tomado");
    // Rows alternate the languages, so each one shows the menu after a switch.
    QTest::newRow("Spanish, one line") << 1 << "digitos" << "4a" << "48";
    QTest::newRow("Basque, one line") << 2 << "digitos" << "4a" << "48";
    QTest::newRow("Spanish, several lines") << 1 << "varias" << "12345678901" << "uno";
    QTest::newRow("Basque, several lines") << 2 << "varias" << "12345678901" << "uno";
}

// The menu of a box speaks the program's language, and its paste is the box's own in each.
void TstPegar::menuEnElIdioma()
{
    QFETCH(int, idioma);
    QFETCH(QString, clase);
    QFETCH(QString, rechazado);
    QFETCH(QString, tomado);
    // Set before the window is built, so the box lives wholly in the row's language.
    Textos::Fijar_Idioma(idioma);
    Ventana v(clase);
    QVERIFY(QTest::qWaitForWindowActive(&v.ventana));
    // Compared as whole lists, so an item added, missing, moved or given another mnemonic fails
    // the test.
    const QStringList palabras = idioma == 1
        ? QStringList{"&Deshacer", "&Rehacer", "Cor&tar", "&Copiar", "&Pegar", "Borrar", "Seleccionar todo"}
        : QStringList{"&Desegin", "&Berregin", "&Ebaki", "&Kopiatu", "&Itsatsi", "Ezabatu", "Hautatu dena"};
    QCOMPARE(v.u.menu(QStringLiteral("Caja")), palabras);
    Campos::PitidosPrueba pitidos;
    v.u.pegarConMenu(QStringLiteral("Caja"), rechazado);
    QCOMPARE(v.u.texto(QStringLiteral("Caja")), QString());
    QCOMPARE(pitidos.cuenta(), 1);
    v.u.pegarConMenu(QStringLiteral("Caja"), tomado);
    QCOMPARE(v.u.texto(QStringLiteral("Caja")), tomado);
    // The count runs on from the refused paste: still 1 means the accepted one made no beep.
    QCOMPARE(pitidos.cuenta(), 1);
}

void TstPegar::pegarDelMenu_data()
{
    QTest::addColumn<QString>("clase");
    QTest::addColumn<bool>("toma");
    QTest::newRow("no paste") << "sinpegar" << false;
    QTest::newRow("digits") << "digitos" << true;
    QTest::newRow("count box") << "cifra4" << true;
    QTest::newRow("several lines") << "varias" << true;
}

// The paste item of a box's menu stands there in every box, and is on only where the box takes a
// paste: a box that takes none offers none.
void TstPegar::pegarDelMenu()
{
    QFETCH(QString, clase);
    QFETCH(bool, toma);
    Textos::Fijar_Idioma(1);
    Ventana v(clase);
    QVERIFY(QTest::qWaitForWindowActive(&v.ventana));
    v.u.click(QStringLiteral("Caja"));
    // Text that every box here would accept by its filter, so an item that is off is due to the
    // box and not to an empty clipboard.
    QGuiApplication::clipboard()->setText(QStringLiteral("12"));
    const QString pegar = QStringLiteral("&Pegar");
    QVERIFY(v.u.menu(QStringLiteral("Caja")).contains(pegar));
    const QStringList activos = v.u.menuActivo(QStringLiteral("Caja"));
    QCOMPARE(activos.contains(pegar), toma);
    // Opening the menu must neither move the focus nor paste anything.
    QCOMPARE(qxtest::Usuario::enfocado(), QStringLiteral("Caja"));
    QCOMPARE(v.u.texto(QStringLiteral("Caja")), QString());
}

void TstPegar::sinTeclasBotonCentralYSalida_data()
{
    QTest::addColumn<QString>("pegado");
    QTest::addColumn<QString>("queda");
    QTest::newRow("an amount") << "12,5" << "12,5";
    QTest::newRow("a letter") << "12a" << "";
}

// A box that takes no paste by the keys takes the middle button's as its filter judges it, and
// what it took is what its leave check finds as it is left.
void TstPegar::sinTeclasBotonCentralYSalida()
{
    QFETCH(QString, pegado);
    QFETCH(QString, queda);
    Ventana v(QStringLiteral("sinteclas"));
    QStringList comprobado;
    // Notes the text each time the check runs, so the list shows both how often it ran and what it
    // saw.
    ComprobacionSalida::Instalar(v.caja, [&] {
        comprobado << v.u.texto(QStringLiteral("Caja"));
        return true;
    });
    QVERIFY(QTest::qWaitForWindowActive(&v.ventana));
    Campos::SeleccionPrueba seleccion;
    Campos::PitidosPrueba pitidos;
    v.u.click(QStringLiteral("Caja"));
    v.u.pegarConBotonCentral(QStringLiteral("Caja"), pegado, qxtest::Usuario::Lugar::Centro);
    QCOMPARE(v.u.texto(QStringLiteral("Caja")), queda);
    QCOMPARE(pitidos.cuenta(), queda.isEmpty() ? 1 : 0);
    qxtest::Usuario::tab();
    QCOMPARE(qxtest::Usuario::enfocado(), QStringLiteral("Otra"));
    // Exactly one entry: the check ran on leaving and not on the paste as well. For "12a" that is
    // a list holding one empty text, which is not the same as an empty list.
    QCOMPARE(comprobado, QStringList{queda});
}

void TstPegar::teclaDelMenu_data()
{
    QTest::addColumn<QString>("clase");
    QTest::addColumn<bool>("conTecla");
    QTest::newRow("digits") << "digitos" << true;
    QTest::newRow("several lines") << "varias" << true;
    QTest::newRow("no paste by the keys") << "sinteclas" << false;
    QTest::newRow("no paste") << "sinpegar" << false;
}

// The paste item of a box's menu shows the paste key beside it where the key pastes, and none in
// a box that takes no paste by the keys (the item on) or none at all (the item off).
void TstPegar::teclaDelMenu()
{
    QFETCH(QString, clase);
    QFETCH(bool, conTecla);
    Textos::Fijar_Idioma(1);
    QStyleHints *estilo = QGuiApplication::styleHints();
    const bool mostraba = estilo->showShortcutsInContextMenus();
    estilo->setShowShortcutsInContextMenus(true);
    // QVERIFY and QCOMPARE return from the function when they fail, so a guard puts this
    // application-wide setting back on every way out.
    const auto restablecer = qScopeGuard([&] { estilo->setShowShortcutsInContextMenus(mostraba); });
    Ventana v(clase);
    QVERIFY(QTest::qWaitForWindowActive(&v.ventana));
    v.u.click(QStringLiteral("Caja"));
    QGuiApplication::clipboard()->setText(QStringLiteral("12"));
    QWidget *destino = v.caja;
    // A scroll area gets its mouse and context-menu events on its viewport, so the box of several
    // lines must be asked there.
    if (auto *a = qobject_cast<QAbstractScrollArea *>(destino))
        destino = a->viewport();
    const QPoint punto = destino->rect().center();
    QContextMenuEvent pedido(QContextMenuEvent::Mouse, punto, destino->mapToGlobal(punto));
    // Delivered at once, and the open menu is looked up on the next line: the box must show it
    // without blocking, since a menu run with exec() would hold the test here.
    QApplication::sendEvent(destino, &pedido);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu);
    // Found by object name, because the label is what is being tested.
    QAction *pegar = menu->findChild<QAction *>(QStringLiteral("edit-paste"));
    QVERIFY(pegar);
    const QString tecla = QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    // In a menu item, what follows the tab is drawn in the shortcut column; where paste is Ctrl+V
    // the whole text is "&Pegar\tCtrl+V".
    QCOMPARE(pegar->text(), conTecla ? QStringLiteral("&Pegar\t") + tecla : QStringLiteral("&Pegar"));
    // "sinteclas" is the case that tells the two apart: no key shown, yet the item is on.
    QCOMPARE(pegar->isEnabled(), clase != u"sinpegar");
    // Closes the popup, so that the next row's activePopupWidget() cannot find this one.
    QTest::keyClick(menu, Qt::Key_Escape);
}

QX_TEST(TstPegar)
#include "tst_pegar.moc"
