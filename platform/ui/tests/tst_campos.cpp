#include "platform/ui/CajaCifra.h"
#include "platform/ui/Campos.h"
#include "platform/ui/ComprobacionSalida.h"
#include "platform/ui/clsMensaje.h"
#include "platform/ui/tests/Pruebas.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>
#include "platform/testsupport/TestMain.h"

namespace {

// A small form: three boxes and a button, shown and active.
struct Formulario {
    QWidget ventana;
    QLineEdit *a = new QLineEdit(&ventana);
    QLineEdit *b = new QLineEdit(&ventana);
    QLineEdit *c = new QLineEdit(&ventana);
    QPushButton *boton = new QPushButton(QStringLiteral("Siguiente"), &ventana);
    int pulsado = 0;

    Formulario()
    {
        auto *l = new QVBoxLayout(&ventana);
        for (QWidget *w : {static_cast<QWidget *>(a), static_cast<QWidget *>(b),
                           static_cast<QWidget *>(c), static_cast<QWidget *>(boton)})
            l->addWidget(w);
        a->setObjectName(QStringLiteral("Dato(0)"));
        b->setObjectName(QStringLiteral("Dato(1)"));
        c->setObjectName(QStringLiteral("Dato(2)"));
        boton->setObjectName(QStringLiteral("Boton(1)"));
        QObject::connect(boton, &QPushButton::clicked, [this] { ++pulsado; });
    }
    bool mostrar()
    {
        ventana.show();
        QApplication::setActiveWindow(&ventana);
        return QTest::qWaitForWindowActive(&ventana);
    }
};

QColor fondo(QWidget *w)
{
    return w->palette().color(QPalette::Base);
}

} // namespace

class TstCampos : public QObject {
    Q_OBJECT
private slots:
    void colorDeFocoYSeleccion();
    void filtros_data();
    void filtros();
    void pegadoFiltrado();
    void caracteresDeControl_data();
    void caracteresDeControl();
    void longitudLimitada();
    void cajaCifra_data();
    void cajaCifra();
    void textosDeCifras_data();
    void textosDeCifras();
    void cajaImporte_data();
    void cajaImporte();
    void enterComoTab();
    void salidaRechazadaRetieneFoco();
    void salidaPorTabulador();
    void salidaConMensajeReal_data();
    void salidaConMensajeReal();
    void salidaAceptadaDejaActuar();
    void salidaHaciaCancelarNoComprueba();
    void salidaSinComprobar();
    void comprobarAlSeguir();
    void comprobacionDirecta();
    void cancelarSinComprobar();
};

void TstCampos::colorDeFocoYSeleccion()
{
    Formulario f;
    f.a->setText(QStringLiteral("texto"));
    Campos::Resaltar(f.a, true);
    Campos::Resaltar(f.b);
    Campos::Colorear(f.b, Campos::kColorBloqueado);
    QVERIFY(f.mostrar());
    f.c->setFocus();
    const QColor propio = fondo(f.a);
    QTest::mouseClick(f.a, Qt::LeftButton, {}, QPoint(3, f.a->height() / 2));
    QVERIFY(f.a->hasFocus());
    QCOMPARE(fondo(f.a), Campos::kColorFoco);
    QTRY_COMPARE(f.a->selectedText(), QStringLiteral("texto")); // also after a mouse click
    f.b->setFocus();
    QCOMPARE(fondo(f.a), propio);
    QCOMPARE(fondo(f.b), Campos::kColorFoco);
    f.c->setFocus();
    QCOMPARE(fondo(f.b), Campos::kColorBloqueado); // its own colour back

    auto *lista = new QComboBox(&f.ventana);
    lista->addItems({QStringLiteral("A"), QStringLiteral("I")});
    Campos::Resaltar(lista);
    lista->show();
    lista->setFocus();
    QCOMPARE(lista->palette().color(QPalette::Button), Campos::kColorFoco);
    f.c->setFocus();
    QVERIFY(lista->palette().color(QPalette::Button) != Campos::kColorFoco);
}

void TstCampos::filtros_data()
{
    QTest::addColumn<int>("filtro");
    QTest::addColumn<QString>("tecleado");
    QTest::addColumn<QString>("queda");
    QTest::newRow("mayusculas") << int(Campos::Filtro::Mayusculas) << "añb çüà 1,´¨" << "AÑB ÇÜà 1,  ";
    QTest::newRow("mayusculas letras") << int(Campos::Filtro::MayusculasLetras) << "añb çüà 1,´¨"
                                       << "AÑB ÇÜà 1,´¨";
    QTest::newRow("digitos") << int(Campos::Filtro::Digitos) << "1a2.3,4 " << "1234";
    QTest::newRow("importe, una coma") << int(Campos::Filtro::Importe) << "1.234,5,6a" << "1234,56";
    QTest::newRow("cualquiera") << int(Campos::Filtro::Cualquiera) << "aÑ 1.,'" << "aÑ 1.,'";
}

void TstCampos::filtros()
{
    QFETCH(int, filtro);
    QFETCH(QString, tecleado);
    QFETCH(QString, queda);
    QLineEdit e;
    Campos::Filtrar(&e, Campos::Filtro(filtro));
    pruebas::teclear(&e, tecleado);
    QCOMPARE(e.text(), queda);
    // The filter on a text, as a paste goes through it.
    bool rechazado = false;
    QCOMPARE(Campos::Filtrar_Texto(Campos::Filtro(filtro), tecleado, QString(), &rechazado), queda);
    QCOMPARE(rechazado, queda.size() != tecleado.size());
}

void TstCampos::caracteresDeControl_data()
{
    QTest::addColumn<bool>("variasLineas");
    QTest::addColumn<QString>("pegado");
    QTest::addColumn<QString>("queda");
    QTest::newRow("una línea") << false << QStringLiteral("a\u0001b\u000Cc\td") << QString();
    QTest::newRow("una línea, escape") << false << QStringLiteral("uno\u001Bdos") << QString();
    QTest::newRow("una línea, salto en medio") << false << QStringLiteral("uno\ndos") << QString();
    QTest::newRow("una línea, tabulador") << false << QStringLiteral("a\tb") << QString();
    QTest::newRow("una línea, cifras entre tabuladores") << false << QStringLiteral("1\t2\t3") << QString();
    QTest::newRow("una línea, tabulador al final") << false << QStringLiteral("123\t") << QString();
    QTest::newRow("varias líneas, tabulador") << true << QStringLiteral("a\tb\nc") << QStringLiteral("a\tb\nc");
    QTest::newRow("varias líneas") << true << QStringLiteral("x\u0001y\nz\u0008") << QString();
    QTest::newRow("varias líneas, saltos") << true << QStringLiteral("x\ny\nz") << QStringLiteral("x\ny\nz");
    // The noncharacters are kept out as the control characters are (the submission's description
    // refuses both); the characters beside them stay.
    QTest::newRow("una línea, no caracteres") << false << QStringLiteral("a\uFDD0b\uFDEFc\uFFFEd\uFFFF") << QString();
    QTest::newRow("varias líneas, no caracteres") << true << QStringLiteral("x\uFDE0y\nz\uFFFE") << QString();
    QTest::newRow("vecinos de los no caracteres") << false << QStringLiteral("\uFDCF\uFDF0\uFFFD") << QStringLiteral("\uFDCF\uFDF0\uFFFD");
}

void TstCampos::caracteresDeControl()
{
    // A text box keeps control characters out of what is pasted into it, so that the
    // submission's description can hold every stored text: a paste holding one is refused whole.
    QFETCH(bool, variasLineas);
    QFETCH(QString, pegado);
    QFETCH(QString, queda);
    QWidget ventana;
    auto *l = new QVBoxLayout(&ventana);
    QLineEdit *linea = new QLineEdit(&ventana);
    QPlainTextEdit *texto = new QPlainTextEdit(&ventana);
    l->addWidget(linea);
    l->addWidget(texto);
    Campos::Sin_Caracteres_De_Control(linea);
    Campos::Sin_Caracteres_De_Control(texto);
    ventana.show();
    QApplication::setActiveWindow(&ventana);
    QVERIFY(QTest::qWaitForWindowActive(&ventana));
    QWidget *caja = variasLineas ? static_cast<QWidget *>(texto) : linea;
    caja->setFocus();
    QGuiApplication::clipboard()->setText(pegado);
    Campos::PitidosPrueba pitidos;
    QTest::keyClick(caja, Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::processEvents();
    QCOMPARE(variasLineas ? texto->toPlainText() : linea->text(), queda);
    QCOMPARE(pitidos.cuenta(), queda == pegado ? 0 : 1); // refused whole, with one beep
}

void TstCampos::pegadoFiltrado()
{
    QLineEdit importe, mayus;
    Campos::Filtrar(&importe, Campos::Filtro::Importe);
    Campos::Filtrar(&mayus, Campos::Filtro::Mayusculas);
    importe.setText(QStringLiteral("12,5"));
    QGuiApplication::clipboard()->setText(QStringLiteral("3,4x"));
    QTest::keyClick(&importe, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(importe.text(), QStringLiteral("12,5")); // the letter would be dropped: refused whole
    QGuiApplication::clipboard()->setText(QStringLiteral("3,4"));
    QTest::keyClick(&importe, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(importe.text(), QStringLiteral("12,5")); // a second comma: refused whole
    importe.selectAll();
    QTest::keyClick(&importe, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(importe.text(), QStringLiteral("3,4")); // a selection is replaced, its comma free
    QGuiApplication::clipboard()->setText(QStringLiteral("ibáñez"));
    QTest::keyClick(&mayus, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(mayus.text(), QStringLiteral("IBÁÑEZ"));
}

// A box at its length takes only deletions, even with its text selected (unless asked to replace
// it); a paste that does not fit the room left is refused whole; nothing can be dropped into it.
void TstCampos::longitudLimitada()
{
    QLineEdit e;
    QPlainTextEdit varias;
    Campos::Filtrar(&e, Campos::Filtro::Importe, 9);
    Campos::Filtrar(&varias, Campos::Filtro::Digitos, 4);
    pruebas::teclear(&e, QStringLiteral("1234567890"));
    QCOMPARE(e.text(), QStringLiteral("123456789"));
    e.selectAll();
    pruebas::teclear(&e, QStringLiteral("5"));
    QCOMPARE(e.text(), QStringLiteral("123456789"));
    e.setCursorPosition(9);
    QTest::keyClick(&e, Qt::Key_Backspace);
    QCOMPARE(e.text(), QStringLiteral("12345678"));
    e.setText(QStringLiteral("1234567"));
    e.setCursorPosition(7);
    QGuiApplication::clipboard()->setText(QStringLiteral("9,8"));
    QTest::keyClick(&e, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(e.text(), QStringLiteral("1234567")); // one character more than the room left
    QGuiApplication::clipboard()->setText(QStringLiteral("9,"));
    QTest::keyClick(&e, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(e.text(), QStringLiteral("12345679,"));
    QTest::keyClick(&e, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(e.text(), QStringLiteral("12345679,"));
    QGuiApplication::clipboard()->setText(QStringLiteral("123456"));
    QTest::keyClick(&varias, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(varias.toPlainText(), QString());
    QGuiApplication::clipboard()->setText(QStringLiteral("1234"));
    QTest::keyClick(&varias, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(varias.toPlainText(), QStringLiteral("1234"));
    QVERIFY(!e.acceptDrops());
    QVERIFY(!varias.viewport()->acceptDrops());
    // What the program puts in the box is shown whole: the limit is for typing.
    QLineEdit formateado;
    Campos::Filtrar(&formateado, Campos::Filtro::Cualquiera, 10);
    formateado.setText(QStringLiteral("1.234.567,89"));
    QCOMPARE(formateado.text(), QStringLiteral("1.234.567,89"));
    pruebas::teclear(&formateado, QStringLiteral("0"));
    QCOMPARE(formateado.text(), QStringLiteral("1.234.567,89"));
    // Limited in length only, a box at its length takes what is typed over a selection.
    QLineEdit codigo;
    Campos::Filtrar(&codigo, Campos::Filtro::Cualquiera, 5);
    pruebas::teclear(&codigo, QStringLiteral("480201"));
    QCOMPARE(codigo.text(), QStringLiteral("48020"));
    codigo.selectAll();
    pruebas::teclear(&codigo, QStringLiteral("01002"));
    QCOMPARE(codigo.text(), QStringLiteral("01002"));
    // A box whose selection is replaced: a full box with its text selected takes a new text,
    // still no longer than the limit.
    QLineEdit letra;
    Campos::Filtrar(&letra, Campos::Filtro::Mayusculas, 1, true);
    pruebas::teclear(&letra, QStringLiteral("zq"));
    QCOMPARE(letra.text(), QStringLiteral("Z"));
    letra.selectAll();
    pruebas::teclear(&letra, QStringLiteral("qw"));
    QCOMPARE(letra.text(), QStringLiteral("Q"));
    letra.selectAll();
    QGuiApplication::clipboard()->setText(QStringLiteral("xyz"));
    QTest::keyClick(&letra, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(letra.text(), QStringLiteral("Q"));
    QGuiApplication::clipboard()->setText(QStringLiteral("x"));
    QTest::keyClick(&letra, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(letra.text(), QStringLiteral("X"));
}

void TstCampos::cajaCifra_data()
{
    QTest::addColumn<bool>("importe");
    QTest::addColumn<QString>("tecleado");
    QTest::addColumn<QString>("alSalir");
    QTest::addColumn<QString>("alEntrar");
    QTest::newRow("decimals cut") << true << "1234,567" << "1.234,56" << "1234,56";
    QTest::newRow("zero decimals go") << true << "5,00" << "5" << "5";
    QTest::newRow("leading comma") << true << ",5" << "0,5" << "0,5";
    QTest::newRow("two decimals kept") << true << "0,50" << "0,50" << "0,50";
    QTest::newRow("empty") << true << "" << "0" << "0";
    QTest::newRow("leading zeros") << false << "0012" << "12" << "12";
    QTest::newRow("count grouped") << false << "1500" << "1.500" << "1500";
    QTest::newRow("nine digits") << true << "1234567890" << "123.456.789" << "123456789";
    QTest::newRow("letters refused") << false << "1a2b" << "12" << "12";
}

// Typed as a user types, left and entered again.
void TstCampos::cajaCifra()
{
    QFETCH(bool, importe);
    QFETCH(QString, tecleado);
    QFETCH(QString, alSalir);
    QFETCH(QString, alEntrar);
    Formulario f;
    CajaCifra::Instalar(f.a, importe ? CajaCifra::Clase::Importe : CajaCifra::Clase::Cuenta);
    QVERIFY(f.mostrar());
    f.a->setFocus();
    pruebas::teclear(f.a, tecleado);
    f.b->setFocus();
    QCOMPARE(f.a->text(), alSalir);
    QVERIFY(fondo(f.a) != Campos::kColorFoco);
    f.a->setFocus();
    QCOMPARE(f.a->text(), alEntrar);
    QCOMPARE(f.a->selectedText(), alEntrar);
    QCOMPARE(fondo(f.a), Campos::kColorFoco);
    // Text set by other means than the keys still leaves the box as a number.
    f.a->setText(QStringLiteral("7x,5,1"));
    f.b->setFocus();
    QCOMPARE(f.a->text(), importe ? QStringLiteral("7,51") : QStringLiteral("751"));
}

void TstCampos::textosDeCifras_data()
{
    QTest::addColumn<double>("valor");
    QTest::addColumn<QString>("plano");
    QTest::addColumn<QString>("mostrado");
    QTest::newRow("zero") << 0.0 << "0" << "0";
    QTest::newRow("whole") << 1500.0 << "1500" << "1.500";
    QTest::newRow("decimals") << 1234.5 << "1234,5" << "1.234,5";
    QTest::newRow("inexact") << 0.1 + 0.2 << "0,3" << "0,3";
    QTest::newRow("three decimals") << 1234.567 << "1234,567" << "1.234,56";
    QTest::newRow("millions") << 1234567.0 << "1234567" << "1.234.567";
    QTest::newRow("no binary residue") << 98765432.1 << "98765432,1" << "98.765.432,1";
    QTest::newRow("largest with cents") << 99999999.99 << "99999999,99" << "99.999.999,99";
    QTest::newRow("hundreds of millions") << 222222221.22 << "222222221,22" << "222.222.221,22";
    QTest::newRow("small") << 0.00001 << "0,00001" << "0";
    QTest::newRow("millions and cents") << 1234567.89 << "1234567,89" << "1.234.567,89";
    QTest::newRow("a cent") << 0.01 << "0,01" << "0,01";
    QTest::newRow("negative zero") << -0.0 << "0" << "0";
}

void TstCampos::textosDeCifras()
{
    QFETCH(double, valor);
    QFETCH(QString, plano);
    QFETCH(QString, mostrado);
    QCOMPARE(CajaCifra::Texto_Plano(valor), plano);
    QCOMPARE(CajaCifra::Texto(valor), mostrado);
    QCOMPARE(CajaCifra::Valor(plano), valor);
    QCOMPARE(CajaCifra::Valor(QStringLiteral("20a4")), 0.0);
    QCOMPARE(CajaCifra::Valor(QString()), 0.0);
}

void TstCampos::cajaImporte_data()
{
    QTest::addColumn<bool>("agrupar");
    QTest::addColumn<QString>("tecleado");
    QTest::addColumn<QString>("alSalir");
    QTest::newRow("agrupado") << true << "1234567,5" << "1.234.567,50";
    QTest::newRow("sin agrupar") << false << "1234567,5" << "1234567,50";
    QTest::newRow("vacío") << true << "" << "0,00";
    QTest::newRow("no es número") << true << "12,3,4" << "12,3,4";
}

void TstCampos::cajaImporte()
{
    QFETCH(bool, agrupar);
    QFETCH(QString, tecleado);
    QFETCH(QString, alSalir);
    Formulario f;
    Campos::Caja_Importe(f.a, agrupar);
    QVERIFY(f.mostrar());
    f.a->setText(tecleado);
    f.b->setFocus();
    QCOMPARE(f.a->text(), alSalir);
    f.a->setFocus(); // back in: the dots go, the text is selected
    QCOMPARE(f.a->text(), QString(alSalir).remove(u'.'));
    QCOMPARE(f.a->selectedText(), f.a->text());
}

void TstCampos::enterComoTab()
{
    Formulario f;
    Campos::Enter_Como_Tab(f.a);
    f.b->setEnabled(false);
    QVERIFY(f.mostrar());
    f.a->setFocus();
    QTest::keyClick(f.a, Qt::Key_Return);
    QVERIFY(f.c->hasFocus()); // the disabled box is passed over
}

// The first box refuses "MAL": its message comes once, the focus stays, the button does not act.
void TstCampos::salidaRechazadaRetieneFoco()
{
    MensajesPrueba mensajes;
    Formulario f;
    int comprobaciones = 0;
    ComprobacionSalida::Instalar(f.a, [&] {
        ++comprobaciones;
        if (f.a->text() != QStringLiteral("MAL"))
            return true;
        clsMensaje().Mostrar(QStringLiteral("Datos incorrectos."), QStringLiteral("Fecha incorrecta."),
                             0, 0, QStringLiteral("C"));
        // What a message box does: it takes the focus while it is open.
        f.b->setFocus();
        return false;
    });
    ComprobacionSalida::Instalar(f.b, [&] {
        clsMensaje().Mostrar(QStringLiteral("b"), QStringLiteral("b vacío"), 0, 0, QStringLiteral("C"));
        return !f.b->text().isEmpty(); // would refuse too, but must not run meanwhile
    });
    QVERIFY(f.mostrar());
    f.a->setFocus();
    f.a->setText(QStringLiteral("MAL"));
    QTest::mouseClick(f.boton, Qt::LeftButton);
    QCOMPARE(comprobaciones, 1);
    QCOMPARE(mensajes.cuenta(), 1);
    QCOMPARE(mensajes.ultimo().texto, QStringLiteral("Fecha incorrecta."));
    QTRY_VERIFY(f.a->hasFocus());
    QCOMPARE(f.pulsado, 0);
    QVERIFY(!ComprobacionSalida::ocupado());
    QVERIFY(!f.boton->isDown());

    // Corrected, the same click goes through.
    f.a->setText(QStringLiteral("BIEN"));
    QTest::mouseClick(f.boton, Qt::LeftButton);
    QCOMPARE(f.pulsado, 1);
    QCOMPARE(mensajes.cuenta(), 1);
}

void TstCampos::salidaPorTabulador()
{
    MensajesPrueba mensajes;
    Formulario f;
    ComprobacionSalida::Instalar(f.a, [&] {
        if (!f.a->text().isEmpty())
            return true;
        clsMensaje().Mostrar(QStringLiteral("t"), QStringLiteral("vacío"), 0, 0, QStringLiteral("C"));
        return false;
    });
    QVERIFY(f.mostrar());
    f.a->setFocus();
    QTest::keyClick(f.a, Qt::Key_Tab);
    QTRY_VERIFY(f.a->hasFocus());
    QCOMPARE(mensajes.cuenta(), 1);
    QTest::keyClicks(f.a, QStringLiteral("x"));
    QTest::keyClick(f.a, Qt::Key_Tab);
    QVERIFY(f.b->hasFocus());
    QCOMPARE(mensajes.cuenta(), 1);
}

void TstCampos::salidaConMensajeReal_data()
{
    QTest::addColumn<QString>("salida");
    QTest::newRow("Tab") << "tab";
    QTest::newRow("Shift+Tab") << "tabAtras";
    QTest::newRow("click on another box") << "caja";
    QTest::newRow("click on the button") << "boton";
}

// The refusal's message shown for real: the window is inactive behind it, and the focus it gives
// back once the window is active again is in the box left, whichever way the box was left.
void TstCampos::salidaConMensajeReal()
{
    QFETCH(QString, salida);
    MensajesPrueba mensajes;
    MensajesPrueba::Reales reales;
    Formulario f;
    int comprobaciones = 0;
    ComprobacionSalida::Instalar(f.b, [&] {
        ++comprobaciones;
        if (f.b->text() != QStringLiteral("MAL"))
            return true;
        clsMensaje().Mostrar(QStringLiteral("Datos incorrectos."), QStringLiteral("Importe incorrecto."), 0, 0,
                             QStringLiteral("C"));
        return false;
    });
    QVERIFY(f.mostrar());
    f.b->setFocus();
    f.b->setText(QStringLiteral("MAL"));
    if (salida == u"tab")
        QTest::keyClick(f.b, Qt::Key_Tab);
    else if (salida == u"tabAtras")
        QTest::keyClick(f.b, Qt::Key_Backtab, Qt::ShiftModifier);
    else
        QTest::mouseClick(salida == u"caja" ? static_cast<QWidget *>(f.c) : f.boton, Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowActive(&f.ventana));
    QTRY_VERIFY(f.b->hasFocus());
    QCOMPARE(mensajes.textos(), QStringList{QStringLiteral("Importe incorrecto.")});
    QCOMPARE(comprobaciones, 1);
    QCOMPARE(f.b->text(), QStringLiteral("MAL"));
    QCOMPARE(f.pulsado, 0);
    QVERIFY(!ComprobacionSalida::ocupado());
}

void TstCampos::salidaAceptadaDejaActuar()
{
    Formulario f;
    int veces = 0;
    ComprobacionSalida::Instalar(f.a, [&] { ++veces; return true; });
    QVERIFY(f.mostrar());
    f.a->setFocus();
    QTest::mouseClick(f.boton, Qt::LeftButton);
    QCOMPARE(veces, 1);
    QCOMPARE(f.pulsado, 1);
    QVERIFY(f.boton->hasFocus());
    // Leaving for another window (a message, another program) checks nothing.
    QWidget otra;
    otra.show();
    f.a->setFocus();
    QApplication::setActiveWindow(&otra);
    QCOMPARE(veces, 1);
}

// A cancel button acts whatever the box holds: moving onto it runs no check.
void TstCampos::salidaHaciaCancelarNoComprueba()
{
    MensajesPrueba mensajes;
    Formulario f;
    ComprobacionSalida::Instalar(f.a, [&] {
        clsMensaje().Mostrar(QStringLiteral("t"), QStringLiteral("mal"), 0, 0, QStringLiteral("C"));
        return false;
    });
    ComprobacionSalida::Sin_Comprobar(f.boton);
    QVERIFY(f.mostrar());
    f.a->setFocus();
    QTest::mouseClick(f.boton, Qt::LeftButton);
    QCOMPARE(f.pulsado, 1);
    QCOMPARE(mensajes.cuenta(), 0);
    // Any other control still runs it.
    f.a->setFocus();
    f.b->setFocus();
    QCOMPARE(mensajes.cuenta(), 1);
}

// A way out that drops what was typed is never held by the check of the box being left; the
// check still runs when the focus goes on from there to another box.
void TstCampos::salidaSinComprobar()
{
    MensajesPrueba mensajes;
    Formulario f;
    int veces = 0;
    ComprobacionSalida::Instalar(f.a, [&] { return ++veces > 1; });
    ComprobacionSalida::Sin_Comprobar(f.boton);
    QVERIFY(f.mostrar());
    f.a->setFocus();
    QTest::mouseClick(f.boton, Qt::LeftButton);
    QCOMPARE(veces, 0);
    QCOMPARE(f.pulsado, 1);
    f.a->setFocus();
    f.b->setFocus();
    QCOMPARE(veces, 1);
    QTRY_VERIFY(f.a->hasFocus());
}

// A search beside a box is reached whatever the box holds, and acts; the box's check runs as the
// focus goes on from the search, and not when it goes back into the box. Another box's check is
// not put off by it.
void TstCampos::comprobarAlSeguir()
{
    MensajesPrueba mensajes;
    Formulario f;
    int veces = 0;
    ComprobacionSalida::Instalar(f.a, [&] {
        ++veces;
        return f.a->text() == QStringLiteral("BIEN");
    });
    ComprobacionSalida::Comprobar_Al_Seguir(f.a, f.boton);
    int vecesB = 0;
    ComprobacionSalida::Instalar(f.b, [&] { return ++vecesB > 1; });
    QVERIFY(f.mostrar());
    f.a->setFocus();
    f.a->setText(QStringLiteral("MAL"));
    QTest::mouseClick(f.boton, Qt::LeftButton);
    QCOMPARE(f.pulsado, 1);
    QCOMPARE(veces, 0);
    QVERIFY(f.boton->hasFocus());
    // On from the search: checked, refused, the focus back in the box.
    f.c->setFocus();
    QCOMPARE(veces, 1);
    QTRY_VERIFY(f.a->hasFocus());
    // Back into the box from the search: nothing runs, and the next move from the box checks.
    QTest::mouseClick(f.boton, Qt::LeftButton);
    f.a->setFocus();
    QCOMPARE(veces, 1);
    f.a->setText(QStringLiteral("BIEN"));
    f.c->setFocus();
    QCOMPARE(veces, 2);
    QVERIFY(f.c->hasFocus());
    // Another box left for the search is checked as it is left.
    f.b->setFocus();
    QTest::mouseClick(f.boton, Qt::LeftButton);
    QCOMPARE(vecesB, 1);
    QTRY_VERIFY(f.b->hasFocus());
    QCOMPARE(f.pulsado, 2);
}

void TstCampos::comprobacionDirecta()
{
    MensajesPrueba mensajes;
    Formulario f;
    ComprobacionSalida *c = ComprobacionSalida::Instalar(f.b, [&] {
        if (f.b->text() == QStringLiteral("48001"))
            return true;
        clsMensaje().Mostrar(QStringLiteral("t"), QStringLiteral("El código no existe."), 0, 0,
                             QStringLiteral("C"));
        return false;
    });
    QCOMPARE(ComprobacionSalida::De(f.b), c);
    QCOMPARE(ComprobacionSalida::De(f.a), nullptr);
    QVERIFY(f.mostrar());
    f.a->setFocus();
    QVERIFY(!c->Comprobar());
    QVERIFY(f.b->hasFocus());
    QCOMPARE(mensajes.cuenta(), 1);
    f.b->setText(QStringLiteral("48001"));
    QVERIFY(c->Comprobar());
}

// A cancel button takes the focus and acts whatever the box left holds; another button does not.
void TstCampos::cancelarSinComprobar()
{
    MensajesPrueba mensajes;
    Formulario f;
    int veces = 0;
    ComprobacionSalida::Instalar(f.a, [&] {
        ++veces;
        clsMensaje().Mostrar(QStringLiteral("t"), QStringLiteral("mal"), 0, 0, QStringLiteral("C"));
        return false;
    });
    ComprobacionSalida::Sin_Comprobar(f.boton);
    QVERIFY(f.mostrar());
    f.a->setFocus();
    QTest::mouseClick(f.boton, Qt::LeftButton);
    QCOMPARE(f.pulsado, 1);
    QCOMPARE(veces, 0);
    QCOMPARE(mensajes.cuenta(), 0);
    f.a->setFocus();
    f.b->setFocus();
    QCOMPARE(veces, 1);
}

QX_TEST(TstCampos)
#include "tst_campos.moc"
