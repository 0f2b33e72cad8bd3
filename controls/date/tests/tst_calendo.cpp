#include "controls/date/UCFecha.h"
#include "platform/base/Fechas.h"
#include "platform/testsupport/TextoCortado.h"
#include "platform/testsupport/Usuario.h"
#include "platform/ui/Campos.h"
#include "platform/ui/ComprobacionSalida.h"
#include "platform/ui/clsMensaje.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>
#include "platform/testsupport/TestMain.h"

namespace {

// A host form: a box before the date, the date, a box after it and a button.
struct Anfitrion {
    QWidget ventana;
    QLineEdit *antes = new QLineEdit(&ventana);
    UCFecha *fecha = new UCFecha(&ventana);
    QLineEdit *despues = new QLineEdit(&ventana);
    QPushButton *boton = new QPushButton(QStringLiteral("Aceptar"), &ventana);
    int pulsado = 0;

    Anfitrion()
    {
        auto *l = new QVBoxLayout(&ventana);
        l->addWidget(antes);
        l->addWidget(fecha);
        l->addWidget(despues);
        l->addWidget(boton);
        fecha->setObjectName(QStringLiteral("Fecha(0)"));
        QObject::connect(boton, &QPushButton::clicked, [this] { ++pulsado; });
        ventana.show();
        QApplication::setActiveWindow(&ventana);
    }
    // The parts as given ("15//"), the focus on the box before the date.
    void partes(const QString &antes)
    {
        const QStringList p = antes.split(u'/');
        for (int n = 0; n < 3; ++n)
            fecha->caja(n)->setText(p.value(n));
        this->antes->setFocus();
    }
    QLineEdit *dd() const { return fecha->caja(0); }
    QLineEdit *mm() const { return fecha->caja(1); }
    QLineEdit *aa() const { return fecha->caja(2); }
    void teclear(const QString &texto)
    {
        for (QChar c : texto)
            QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, QString(c),
                                Qt::NoModifier);
    }
    void tecla(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), k, m);
    }
    // Keys and clicks written as letters: digits as typed; H Home, E End, h Ctrl+Home, e Ctrl+End,
    // < Shift+Home, > Shift+End, R Right, L Left, B Backspace, D Delete, S Shift+Right (one digit
    // selected), T Tab, A Shift+Tab, a Ctrl+A, m the menu's select all in the box with the caret,
    // K and Y a click into the month and into the year, ^ % & $ @ Shift, Ctrl, Alt, AltGr and Meta
    // pressed alone; any other character typed.
    void pulsar(const QString &teclas)
    {
        qxtest::Usuario u(&ventana);
        for (QChar c : teclas) {
            switch (c.unicode()) {
            case u'H': tecla(Qt::Key_Home); break;
            case u'E': tecla(Qt::Key_End); break;
            case u'h': tecla(Qt::Key_Home, Qt::ControlModifier); break;
            case u'e': tecla(Qt::Key_End, Qt::ControlModifier); break;
            case u'<': tecla(Qt::Key_Home, Qt::ShiftModifier); break;
            case u'>': tecla(Qt::Key_End, Qt::ShiftModifier); break;
            case u'R': tecla(Qt::Key_Right); break;
            case u'L': tecla(Qt::Key_Left); break;
            case u'B': tecla(Qt::Key_Backspace); break;
            case u'D': tecla(Qt::Key_Delete); break;
            case u'T': tecla(Qt::Key_Tab); break;
            case u'A': tecla(Qt::Key_Backtab, Qt::ShiftModifier); break;
            case u'S': tecla(Qt::Key_Right, Qt::ShiftModifier); break;
            case u'a': tecla(Qt::Key_A, Qt::ControlModifier); break;
            case u'^': qxtest::Usuario::tecla(Qt::Key_Shift, Qt::ShiftModifier); break;
            case u'%': qxtest::Usuario::tecla(Qt::Key_Control, Qt::ControlModifier); break;
            case u'&': qxtest::Usuario::tecla(Qt::Key_Alt, Qt::AltModifier); break;
            case u'$': qxtest::Usuario::tecla(Qt::Key_AltGr, Qt::GroupSwitchModifier); break;
            case u'@': qxtest::Usuario::tecla(Qt::Key_Meta, Qt::MetaModifier); break;
            case u'm': u.elegirEnMenu(QApplication::focusWidget(), QCoreApplication::translate("QLineEdit", "Select All")); break;
            case u'K': u.click(mm()); break;
            case u'Y': u.click(aa()); break;
            default: teclear(QString(c)); break;
            }
            QCoreApplication::processEvents();
        }
    }
};

} // namespace

class TstCalendo : public QObject {
    Q_OBJECT
private slots:
    void tecleoConEnter();
    void anioDeUnaCifra();
    void avanceAutomatico();
    void retrocesoConBorrar();
    void soloDigitos();
    void fechaCorrecta_data();
    void fechaCorrecta();
    void propiedadFecha_data();
    void propiedadFecha();
    void limpiaFecha();
    void eventosDeFoco();
    void clicSinFocoPrevio();
    void comprobacionDelAnfitrion();
    void tecleoEncima_data();
    void tecleoEncima();
    void pegadoEnUnaParte();
    void cifrasEnteras();
    void seleccionarTodo_data();
    void seleccionarTodo();
    void clicEnUnaParte_data();
    void clicEnUnaParte();
    void segundoClicEnUnaParte_data();
    void segundoClicEnUnaParte();
    void escritoAlAbrir_data();
    void escritoAlAbrir();
};

void TstCalendo::tecleoConEnter()
{
    Anfitrion a;
    QVERIFY(QTest::qWaitForWindowActive(&a.ventana));
    a.fecha->setFocus();
    QVERIFY(a.dd()->hasFocus());
    a.teclear(QStringLiteral("5"));
    a.tecla(Qt::Key_Return);
    QVERIFY(a.mm()->hasFocus());
    a.teclear(QStringLiteral("3"));
    a.tecla(Qt::Key_Enter);
    QVERIFY(a.aa()->hasFocus());
    a.teclear(QStringLiteral("2004"));
    a.tecla(Qt::Key_Return);
    QVERIFY(a.despues->hasFocus()); // Enter in the year leaves the control
    QCOMPARE(a.dd()->text(), QStringLiteral("05"));
    QCOMPARE(a.mm()->text(), QStringLiteral("03"));
    QCOMPARE(a.fecha->Fecha(), QStringLiteral("05/03/2004"));
    QCOMPARE(a.fecha->property("Fecha").toString(), QStringLiteral("05/03/2004"));
    QVERIFY(a.fecha->Fecha_Correcta());
}

void TstCalendo::anioDeUnaCifra()
{
    Anfitrion a;
    QVERIFY(QTest::qWaitForWindowActive(&a.ventana));
    a.fecha->setFecha(QStringLiteral("01/02/2004"));
    a.aa()->clear();
    a.fecha->setFocus();
    a.tecla(Qt::Key_Tab);
    a.tecla(Qt::Key_Tab);
    QVERIFY(a.aa()->hasFocus());
    a.teclear(QStringLiteral("4"));
    a.tecla(Qt::Key_Return);
    QCOMPARE(a.aa()->text(), QStringLiteral("04"));
    QCOMPARE(a.fecha->Fecha(), QStringLiteral("01/02/0004"));
    QVERIFY(a.fecha->Fecha_Correcta());
}

void TstCalendo::avanceAutomatico()
{
    Anfitrion a;
    QVERIFY(QTest::qWaitForWindowActive(&a.ventana));
    a.mm()->setText(QStringLiteral("07"));
    a.fecha->setFocus();
    a.teclear(QStringLiteral("12"));
    QVERIFY(a.mm()->hasFocus());
    QCOMPARE(a.mm()->selectedText(), QStringLiteral("07")); // typing replaces it
    a.teclear(QStringLiteral("1"));
    QCOMPARE(a.mm()->text(), QStringLiteral("1"));
    // A digit typed into a full day box moves on without being entered.
    a.dd()->setFocus();
    a.dd()->deselect();
    a.dd()->end(false);
    a.teclear(QStringLiteral("3"));
    QCOMPARE(a.dd()->text(), QStringLiteral("12"));
    QVERIFY(a.mm()->hasFocus());
    QCOMPARE(a.mm()->text(), QStringLiteral("1"));
    // The year never moves on by itself.
    a.aa()->setFocus();
    a.teclear(QStringLiteral("20045"));
    QCOMPARE(a.aa()->text(), QStringLiteral("2004"));
    QVERIFY(a.aa()->hasFocus());
}

void TstCalendo::retrocesoConBorrar()
{
    Anfitrion a;
    QVERIFY(QTest::qWaitForWindowActive(&a.ventana));
    a.fecha->setFocus();
    a.teclear(QStringLiteral("1"));
    a.tecla(Qt::Key_Tab);
    QVERIFY(a.mm()->hasFocus());
    a.teclear(QStringLiteral("12"));
    QVERIFY(a.aa()->hasFocus());
    a.tecla(Qt::Key_Backspace); // empty year: back to the month, its text selected
    QVERIFY(a.mm()->hasFocus());
    QCOMPARE(a.mm()->selectedText(), QStringLiteral("12"));
    a.tecla(Qt::Key_Backspace);
    QCOMPARE(a.mm()->text(), QString());
    a.tecla(Qt::Key_Backspace);
    QVERIFY(a.dd()->hasFocus());
    QCOMPARE(a.dd()->selectedText(), QStringLiteral("1"));
    // After going back, the day filling up does not move on once...
    a.tecla(Qt::Key_Right);
    a.teclear(QStringLiteral("5"));
    QCOMPARE(a.dd()->text(), QStringLiteral("15"));
    QVERIFY(a.dd()->hasFocus());
    // ...the next digit in the full box does.
    a.teclear(QStringLiteral("9"));
    QVERIFY(a.mm()->hasFocus());
    QCOMPARE(a.dd()->text(), QStringLiteral("15"));
}

void TstCalendo::soloDigitos()
{
    Anfitrion a;
    QVERIFY(QTest::qWaitForWindowActive(&a.ventana));
    a.fecha->setFocus();
    a.teclear(QStringLiteral("a/-"));
    QCOMPARE(a.dd()->text(), QString());
    QGuiApplication::clipboard()->setText(QStringLiteral("1a"));
    QTest::keyClick(a.dd(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(a.dd()->text(), QString()); // a paste the filter would change is refused whole
    // Text that is no number (set from outside) is emptied by Enter and keeps the focus.
    a.dd()->setText(QStringLiteral("x1"));
    QVERIFY(!a.fecha->Fecha_Correcta());
    a.tecla(Qt::Key_Return);
    QCOMPARE(a.dd()->text(), QString());
    QVERIFY(a.dd()->hasFocus());
}

void TstCalendo::fechaCorrecta_data()
{
    QTest::addColumn<QString>("dia");
    QTest::addColumn<QString>("mes");
    QTest::addColumn<QString>("anio");
    QTest::addColumn<bool>("correcta");
    QTest::newRow("vacía") << "" << "" << "" << true;
    QTest::newRow("29/02/2004") << "29" << "02" << "2004" << true;
    QTest::newRow("29/02/2000") << "29" << "02" << "2000" << true;
    QTest::newRow("29/02/2003") << "29" << "02" << "2003" << false;
    QTest::newRow("29/02/1900") << "29" << "02" << "1900" << false;
    QTest::newRow("29/02/2100") << "29" << "02" << "2100" << false;
    QTest::newRow("31/04/2004") << "31" << "04" << "2004" << false;
    QTest::newRow("31/05/2004") << "31" << "05" << "2004" << true;
    QTest::newRow("mes 13") << "01" << "13" << "2004" << false;
    QTest::newRow("día 32") << "32" << "01" << "2004" << false;
    QTest::newRow("día 0") << "00" << "01" << "2004" << false;
    QTest::newRow("mes 0") << "05" << "00" << "2004" << false;
    QTest::newRow("00/00/2004") << "00" << "00" << "2004" << false;
    QTest::newRow("sin año") << "05" << "03" << "" << false;
    QTest::newRow("solo año") << "" << "" << "2004" << false;
    QTest::newRow("letras") << "1a" << "03" << "2004" << false;
    QTest::newRow("año 4") << "05" << "03" << "4" << true;
    QTest::newRow("año 0") << "05" << "03" << "0" << false;
    QTest::newRow("29/02/0000") << "29" << "02" << "0000" << false;
}

void TstCalendo::fechaCorrecta()
{
    QFETCH(QString, dia);
    QFETCH(QString, mes);
    QFETCH(QString, anio);
    QFETCH(bool, correcta);
    UCFecha f;
    f.caja(0)->setText(dia);
    f.caja(1)->setText(mes);
    f.caja(2)->setText(anio);
    QCOMPARE(f.Fecha_Correcta(), correcta);
    // One rule with the date texts: what the control takes, the libraries can store.
    if (!dia.isEmpty() && !mes.isEmpty() && !anio.isEmpty())
        QCOMPARE(Fechas::Valida(f.Fecha()), correcta);
}

void TstCalendo::propiedadFecha_data()
{
    QTest::addColumn<QString>("puesta");
    QTest::addColumn<QString>("leida");
    QTest::newRow("guardada con barras") << "2004/03/15" << "15/03/2004";
    QTest::newRow("guardada con guiones") << "2004-03-15" << "15/03/2004";
    QTest::newRow("de formulario") << "05/03/2004" << "05/03/2004";
    QTest::newRow("sin ceros") << "5/3/2004" << "05/03/2004";
    QTest::newRow("vacía") << "" << "//";
    QTest::newRow("de diseño") << "//" << "//";
    QTest::newRow("imposible, tal cual") << "31/02/2004" << "31/02/2004";
}

void TstCalendo::propiedadFecha()
{
    QFETCH(QString, puesta);
    QFETCH(QString, leida);
    UCFecha f;
    f.caja(0)->setText(QStringLiteral("9"));
    QSignalSpy cambio(&f, &UCFecha::FechaCambiada);
    f.setFecha(puesta);
    QCOMPARE(cambio.count(), 1);
    QCOMPARE(f.fechaGuardada(), puesta);
    QCOMPARE(f.Fecha(), leida);
    QCOMPARE(f.fechaGuardada(), leida);
}

void TstCalendo::limpiaFecha()
{
    UCFecha f;
    f.setFecha(QStringLiteral("2004/03/15"));
    f.Limpia_Fecha();
    QCOMPARE(f.fechaGuardada(), QStringLiteral("2004/03/15"));
    QCOMPARE(f.caja(0)->text(), QString());
    QCOMPARE(f.Fecha(), QStringLiteral("//"));
    QVERIFY(f.Fecha_Correcta());
    QCOMPARE(f.size(), QSize(83, 21));
}

void TstCalendo::eventosDeFoco()
{
    Anfitrion a;
    QVERIFY(QTest::qWaitForWindowActive(&a.ventana));
    QSignalSpy entra(a.fecha, &UCFecha::GotFocusUC);
    QSignalSpy sale(a.fecha, &UCFecha::LostFocusUC);
    a.antes->setFocus();
    // Tab into the control starts at the day box.
    a.tecla(Qt::Key_Tab);
    QVERIFY(a.dd()->hasFocus());
    QCOMPARE(entra.count(), 1);
    QCOMPARE(a.dd()->palette().color(QPalette::Base), QColor(255, 255, 192));
    a.tecla(Qt::Key_Tab);
    a.tecla(Qt::Key_Tab);
    QVERIFY(a.aa()->hasFocus());
    QCOMPARE(a.dd()->palette().color(QPalette::Base), QColor(Qt::white));
    QCOMPARE(sale.count(), 0); // moves inside the control are not a leave
    a.tecla(Qt::Key_Tab);
    QVERIFY(a.despues->hasFocus());
    QCOMPARE(sale.count(), 1);
    QCOMPARE(entra.count(), 1);
    // Shift+Tab back into it starts at the day box too; a click into the month from outside puts
    // the caret in the month.
    a.tecla(Qt::Key_Backtab, Qt::ShiftModifier);
    QVERIFY(a.dd()->hasFocus());
    QCOMPARE(entra.count(), 2);
    a.antes->setFocus();
    QTest::mouseClick(a.mm(), Qt::LeftButton);
    QCOMPARE(entra.count(), 3);
    // The date is empty: the caret goes to the day, which takes the colour of the focus.
    QVERIFY(a.dd()->hasFocus());
    QCOMPARE(a.dd()->palette().color(QPalette::Base), QColor(255, 255, 192));
    QCOMPARE(a.mm()->palette().color(QPalette::Base), QColor(Qt::white));
    // A click into the month of a full date selects it from another control: four digits then
    // give the month and the year, as from the day they give the day and month.
    a.fecha->setFecha(QStringLiteral("15/03/2004"));
    a.antes->setFocus();
    QTest::mouseClick(a.mm(), Qt::LeftButton);
    QVERIFY(a.mm()->hasFocus());
    QCOMPARE(entra.count(), 4);
    QCOMPARE(a.mm()->selectedText(), QStringLiteral("03"));
    QCOMPARE(a.mm()->palette().color(QPalette::Base), QColor(255, 255, 192));
    a.teclear(QStringLiteral("0620"));
    QCOMPARE(a.fecha->Fecha(), QStringLiteral("15/06/0020"));
}

// A click into the middle of an empty control while nothing has the focus starts at the day too;
// a window that comes back gives the focus back where it was.
void TstCalendo::clicSinFocoPrevio()
{
    Anfitrion a;
    QVERIFY(QTest::qWaitForWindowActive(&a.ventana));
    if (QWidget *f = QApplication::focusWidget())
        f->clearFocus();
    QTest::mouseClick(a.mm(), Qt::LeftButton);
    QVERIFY(a.dd()->hasFocus());
    a.teclear(QStringLiteral("15022004"));
    QCOMPARE(a.fecha->Fecha(), QStringLiteral("15/02/2004"));
    a.tecla(Qt::Key_Backspace);
    a.tecla(Qt::Key_Backspace);
    a.tecla(Qt::Key_Backspace);
    a.tecla(Qt::Key_Backspace);
    a.tecla(Qt::Key_Backspace);
    QVERIFY(a.mm()->hasFocus());
    QWidget otra;
    otra.show();
    QApplication::setActiveWindow(&otra);
    QVERIFY(QTest::qWaitForWindowActive(&otra));
    QApplication::setActiveWindow(&a.ventana);
    QVERIFY(QTest::qWaitForWindowActive(&a.ventana));
    QVERIFY(a.mm()->hasFocus());
}

// The hosts' pattern: on leaving, a wrong date gives the host's message, is cleared and keeps the
// focus; the button that was clicked does not act.
void TstCalendo::comprobacionDelAnfitrion()
{
    MensajesPrueba mensajes;
    Anfitrion a;
    QVERIFY(QTest::qWaitForWindowActive(&a.ventana));
    ComprobacionSalida::Instalar(a.fecha, [&] {
        if (a.fecha->Fecha_Correcta())
            return true;
        clsMensaje().Mostrar(QStringLiteral("Datos incorrectos."), QStringLiteral("Fecha incorrecta."), 0,
                             0, QStringLiteral("C"));
        a.fecha->Limpia_Fecha();
        return false;
    });
    a.fecha->setFocus();
    a.teclear(QStringLiteral("3104"));
    a.teclear(QStringLiteral("2004"));
    QTest::mouseClick(a.boton, Qt::LeftButton);
    QCOMPARE(mensajes.cuenta(), 1);
    QCOMPARE(a.pulsado, 0);
    QTRY_VERIFY(a.dd()->hasFocus());
    QCOMPARE(a.fecha->Fecha(), QStringLiteral("//"));
    a.teclear(QStringLiteral("3005"));
    a.teclear(QStringLiteral("2004"));
    QTest::mouseClick(a.boton, Qt::LeftButton);
    QCOMPARE(a.pulsado, 1);
    QCOMPARE(mensajes.cuenta(), 1);
    QCOMPARE(a.fecha->Fecha(), QStringLiteral("30/05/2004"));
}

void TstCalendo::tecleoEncima_data()
{
    // Keys as the host's pulsar() writes them. A row that begins with a whole date types it over the day selected by the click, and so
    // leaves the control as typing leaves it: the caret at the end of the year.
    QTest::addColumn<QString>("teclas");
    QTest::addColumn<QString>("fecha");
    QTest::addColumn<QString>("foco"); // the box that has the focus at the end
    QTest::newRow("from Home") << "H31052006" << "31/05/2006" << "AA";
    QTest::newRow("from Home, all new") << "H15032004" << "15/03/2004" << "AA";
    QTest::newRow("from Home, the day only") << "H30" << "30/05/2005" << "MM";
    QTest::newRow("middle of the day") << "HR0062006" << "30/06/2006" << "AA";
    QTest::newRow("middle of the month") << "TRL6" << "31/06/2005" << "AA";
    QTest::newRow("middle of the year") << "TTELL06" << "31/05/2006" << "AA";
    QTest::newRow("Home in the year goes to the day") << "TTH2006" << "20/06/2005" << "AA";
    QTest::newRow("over a selected digit") << "HS206" << "21/06/2005" << "AA";
    QTest::newRow("over the whole day") << "1506" << "15/06/2005" << "AA";
    QTest::newRow("after Backspace") << "HRRB0062006" << "30/06/2006" << "AA";
    QTest::newRow("after Backspace in the middle") << "HRB2052006" << "21/05/2006" << "AA";
    QTest::newRow("full day, at its end") << "HRR306" << "31/06/2005" << "AA";
    QTest::newRow("full year, at its end") << "TTE7" << "31/05/2005" << "AA";
    QTest::newRow("typed, Home") << "15032004H31052006" << "31/05/2006" << "AA";
    QTest::newRow("typed, Ctrl+Home") << "15032004h31052006" << "31/05/2006" << "AA";
    QTest::newRow("typed, Home, the day only") << "15032004H28" << "28/03/2004" << "MM";
    QTest::newRow("typed, Home at the day's first digit") << "15032004HR6" << "16/03/2004" << "MM";
    QTest::newRow("typed, Home from the year's middle") << "15032004LLH31052006" << "31/05/2006" << "AA";
    QTest::newRow("typed, Home from the month") << "150H2804" << "28/04/2005" << "AA";
    QTest::newRow("typed, Shift+Tab to the day") << "15032004AA31052006" << "31/05/2006" << "AA";
    QTest::newRow("typed, Home, End") << "15032004HEB5" << "15/03/2005" << "AA";
    QTest::newRow("typed, Home, Ctrl+End") << "15032004HeB5" << "15/03/2005" << "AA";
    QTest::newRow("typed, End from the month") << "15032004AEB6" << "15/03/2006" << "AA";
    QTest::newRow("typed, Shift+Home selects the year") << "15032004<2006" << "15/03/2006" << "AA";
    QTest::newRow("typed, Shift+End selects the day") << "15032004H>28" << "28/03/2004" << "MM";
}

// A date typed over another, from any point of it, gives the digits typed: in a full box a digit
// takes the place of the one after the caret, and the day or month moves on once the caret
// reaches its end.
void TstCalendo::tecleoEncima()
{
    QFETCH(QString, teclas);
    QFETCH(QString, fecha);
    QFETCH(QString, foco);
    Anfitrion a;
    QVERIFY(QTest::qWaitForWindowActive(&a.ventana));
    a.fecha->setFecha(QStringLiteral("31/05/2005"));
    a.antes->setFocus();
    QTest::mouseClick(a.dd(), Qt::LeftButton);
    QVERIFY(a.dd()->hasFocus());
    // Selected as the click is over: a row whose click left no selection fails at once.
    QCOMPARE(a.dd()->selectedText(), QStringLiteral("31"));
    a.pulsar(teclas);
    QCOMPARE(a.fecha->Fecha(), fecha);
    QCOMPARE(QApplication::focusWidget()->objectName(), foco);
}

// A part takes a pasted number that fits it, and refuses whole a date or more digits than it holds.
void TstCalendo::pegadoEnUnaParte()
{
    Anfitrion a;
    QVERIFY(QTest::qWaitForWindowActive(&a.ventana));
    a.fecha->setFocus();
    QGuiApplication::clipboard()->setText(QStringLiteral("31/05/2006"));
    QTest::keyClick(a.dd(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(a.fecha->Fecha(), QStringLiteral("//"));
    QGuiApplication::clipboard()->setText(QStringLiteral("310"));
    QTest::keyClick(a.dd(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(a.dd()->text(), QString());
    Campos::PitidosPrueba pitidos;
    QGuiApplication::clipboard()->setText(QStringLiteral("3\t1"));
    QTest::keyClick(a.dd(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(a.dd()->text(), QString()); // a tab: refused whole, with a beep
    QCOMPARE(pitidos.cuenta(), 1);
    QGuiApplication::clipboard()->setText(QStringLiteral("31"));
    QTest::keyClick(a.dd(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(a.dd()->text(), QStringLiteral("31"));
    QVERIFY(a.mm()->hasFocus()); // a full day moves on
}

// The marks stand beside the boxes, never over them, and every box shows its digits whole.
void TstCalendo::cifrasEnteras()
{
    Anfitrion a;
    QVERIFY(QTest::qWaitForWindowActive(&a.ventana));
    a.fecha->setFecha(QStringLiteral("28/08/2008"));
    a.despues->setFocus();
    for (const QString &marca : {QStringLiteral("Text1"), QStringLiteral("Text2")}) {
        auto *m = a.fecha->findChild<QLabel *>(marca);
        QVERIFY(m);
        for (int n = 0; n < 3; ++n)
            QVERIFY2(!m->geometry().intersects(a.fecha->caja(n)->geometry()), qPrintable(marca));
    }
    for (int n = 0; n < 3; ++n)
        QVERIFY2(qxtest::textoCortado(a.fecha->caja(n)).isEmpty(), qPrintable(qxtest::textoCortado(a.fecha->caja(n))));
}

void TstCalendo::seleccionarTodo_data()
{
    // Keys as the host's pulsar() writes them, after a click into the day of 31/05/2005.
    QTest::addColumn<QString>("teclas");
    QTest::addColumn<QString>("fecha");
    QTest::addColumn<QString>("foco"); // the box that has the focus at the end
    QTest::addColumn<int>("pitidos");
    QTest::newRow("typed, Ctrl+A in the year, typed over") << "31052005a01022003" << "01/02/2003" << "AA" << 0;
    QTest::newRow("Ctrl+A in the day") << "a01022003" << "01/02/2003" << "AA" << 0;
    QTest::newRow("Ctrl+A in the month") << "Ta01022003" << "01/02/2003" << "AA" << 0;
    QTest::newRow("the menu in the year") << "TTm01022003" << "01/02/2003" << "AA" << 0;
    QTest::newRow("the menu in the day") << "m15032004" << "15/03/2004" << "AA" << 0;
    QTest::newRow("Ctrl+A, the day only") << "a15" << "15//" << "MM" << 0;
    QTest::newRow("Ctrl+A, Backspace") << "TTaB" << "//" << "DD" << 0;
    QTest::newRow("Ctrl+A, Delete") << "aD" << "//" << "DD" << 0;
    QTest::newRow("Ctrl+A, a letter refused") << "ax01022003" << "01/02/2003" << "AA" << 1;
    QTest::newRow("Ctrl+A, Home ends it") << "aH1" << "11/05/2005" << "DD" << 0;
    QTest::newRow("Ctrl+A, a click ends it") << "aK06" << "31/06/2005" << "AA" << 0;
    QTest::newRow("past the end of a typed date") << "310520059" << "31/05/2005" << "AA" << 1;
    QTest::newRow("Ctrl+A, past the end") << "a0102200399" << "01/02/2003" << "AA" << 2;
    QTest::newRow("past the end of the year") << "TTE7" << "31/05/2005" << "AA" << 1;
    QTest::newRow("a click into the month, four digits") << "31052005K0620" << "31/06/0020" << "AA" << 0;
    QTest::newRow("a click into the month, six digits") << "31052005K062006" << "31/06/2006" << "AA" << 0;
    QTest::newRow("a click into the year") << "Y2006" << "31/05/2006" << "AA" << 0;
    // A modifier pressed alone types nothing: the whole date stays selected.
    const struct {
        const char *tecla, *nombre;
    } modificadores[] = {{"^", "Shift"}, {"%", "Ctrl"}, {"&", "Alt"}, {"$", "AltGr"}, {"@", "Meta"}};
    for (const auto &m : modificadores) {
        const QString a = QStringLiteral("a") + QLatin1String(m.tecla);
        QTest::addRow("Ctrl+A, %s alone, the day typed", m.nombre) << a + QStringLiteral("15") << "15//" << "MM" << 0;
        QTest::addRow("Ctrl+A, %s alone, Delete", m.nombre) << a + QStringLiteral("D") << "//" << "DD" << 0;
    }
}

// Select all (Ctrl+A, or the menu of the box with the caret) selects the whole date, and what is
// typed then replaces it from the day; digits typed past the end of a full date are refused with
// a beep; a click into a box puts the caret there, its digits selected, and typing goes on from
// there as it goes on from the day.
void TstCalendo::seleccionarTodo()
{
    QFETCH(QString, teclas);
    QFETCH(QString, fecha);
    QFETCH(QString, foco);
    QFETCH(int, pitidos);
    Anfitrion a;
    QVERIFY(QTest::qWaitForWindowActive(&a.ventana));
    a.fecha->setFecha(QStringLiteral("31/05/2005"));
    a.antes->setFocus();
    QTest::mouseClick(a.dd(), Qt::LeftButton);
    QCOMPARE(a.dd()->selectedText(), QStringLiteral("31"));
    Campos::PitidosPrueba pitidosPrueba;
    a.pulsar(teclas);
    QCOMPARE(a.fecha->Fecha(), fecha);
    QCOMPARE(QApplication::focusWidget()->objectName(), foco);
    QCOMPARE(pitidosPrueba.cuenta(), pitidos);
}

void TstCalendo::clicEnUnaParte_data()
{
    QTest::addColumn<QString>("antes");  // the parts before the click, "/" between them
    QTest::addColumn<int>("parte");      // the place clicked: 0 day, 1 month, 2 year, 3 and 4 the marks
    QTest::addColumn<bool>("derecha");   // in the right half of that place (else its left half)
    QTest::addColumn<int>("desde");      // where the focus was: -1 the box before the date, 0 to 2 a part
    QTest::addColumn<QString>("teclas"); // typed after the click
    QTest::addColumn<QString>("fecha");
    const char *partes[5] = {"day", "month", "year", "first mark", "second mark"};
    const auto filas = [&](const QString &antes, int parte, const QString &teclas, const QString &fecha) {
        for (bool derecha : {false, true}) {
            for (int desde : {-1, 0, 2}) {
                const QString donde = desde < 0 ? QStringLiteral("from another control")
                                                : QStringLiteral("from the ") + QString::fromLatin1(partes[desde]);
                QTest::addRow("%s, %s, %s half, %s, %s", antes.isEmpty() ? "empty" : qPrintable(antes),
                              partes[parte], derecha ? "right" : "left", qPrintable(donde), qPrintable(teclas))
                    << antes << parte << derecha << desde << teclas << fecha;
            }
        }
    };
    // An empty date clicked anywhere is typed from the day.
    for (int parte = 0; parte < 5; ++parte)
        filas(QString(), parte, QStringLiteral("15031970"), QStringLiteral("15/03/1970"));
    // A part of a full date is selected by the click: what is typed takes its place.
    filas(QStringLiteral("31/05/2005"), 0, QStringLiteral("15031970"), QStringLiteral("15/03/1970"));
    filas(QStringLiteral("31/05/2005"), 1, QStringLiteral("03"), QStringLiteral("31/03/2005"));
    filas(QStringLiteral("31/05/2005"), 1, QStringLiteral("031970"), QStringLiteral("31/03/1970"));
    filas(QStringLiteral("31/05/2005"), 2, QStringLiteral("1970"), QStringLiteral("31/05/1970"));
    // A date partly typed: a part holding digits is selected, an empty one sends the caret to the
    // first empty part, where the date goes on.
    filas(QStringLiteral("15//"), 0, QStringLiteral("20"), QStringLiteral("20//"));
    filas(QStringLiteral("15//"), 1, QStringLiteral("031970"), QStringLiteral("15/03/1970"));
    filas(QStringLiteral("15//"), 2, QStringLiteral("031970"), QStringLiteral("15/03/1970"));
    filas(QStringLiteral("15/03/"), 2, QStringLiteral("1970"), QStringLiteral("15/03/1970"));
    filas(QStringLiteral("/03/1970"), 0, QStringLiteral("15"), QStringLiteral("15/03/1970"));
    filas(QStringLiteral("/03/1970"), 2, QStringLiteral("2004"), QStringLiteral("/03/2004"));
}

// Where a click into the date puts the caret, wherever the focus was before it, and the date that
// the digits typed then give, without a beep.
void TstCalendo::clicEnUnaParte()
{
    QFETCH(QString, antes);
    QFETCH(int, parte);
    QFETCH(bool, derecha);
    QFETCH(int, desde);
    QFETCH(QString, teclas);
    QFETCH(QString, fecha);
    Anfitrion a;
    QVERIFY(QTest::qWaitForWindowActive(&a.ventana));
    a.partes(antes);
    // Into the date by the keyboard, then to the part the focus is in before the click.
    for (int n = 0; n <= desde; ++n)
        a.tecla(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), desde < 0 ? a.antes : a.fecha->caja(desde));
    QWidget *sitio = parte < 3 ? static_cast<QWidget *>(a.fecha->caja(parte))
                               : a.fecha->findChild<QLabel *>(QStringLiteral("Text%1").arg(parte - 2));
    QVERIFY(sitio);
    const QPoint punto(derecha ? sitio->width() * 3 / 4 : sitio->width() / 4, sitio->height() / 2);
    QTest::mouseClick(sitio, Qt::LeftButton, Qt::NoModifier, punto);
    QVERIFY(a.fecha->isAncestorOf(QApplication::focusWidget()));
    Campos::PitidosPrueba pitidos;
    a.teclear(teclas);
    QCOMPARE(a.fecha->Fecha(), fecha);
    QCOMPARE(pitidos.cuenta(), 0);
}

void TstCalendo::segundoClicEnUnaParte_data()
{
    QTest::addColumn<QString>("antes");  // the parts before the clicks, "/" between them
    QTest::addColumn<QString>("parte");  // the box clicked
    QTest::addColumn<int>("lugar");      // where the click that enters it lands
    QTest::addColumn<int>("pixeles");    // how far the pointer moves then with the button held
    QTest::addColumn<int>("segundo");    // where a second click lands, -1 none
    QTest::addColumn<QString>("teclas"); // typed after the clicks
    QTest::addColumn<QString>("fecha");
    QTest::addColumn<QString>("foco");   // the box that has the focus at the end
    QTest::addColumn<int>("pitidos");
    using L = qxtest::Usuario::Lugar;
    // Entered with a press that drags a few pixels, wherever it lands, a part holding digits is
    // selected whole and an empty date is typed from the day.
    for (const auto &l : qxtest::Usuario::kLugares) {
        for (int pixeles : {3, -3}) {
            QTest::addRow("full, the month entered at its %s, %d pixels dragged", l.nombre, pixeles)
                << "31/05/2005" << "MM" << int(l.lugar) << pixeles << -1 << "03" << "31/03/2005" << "AA" << 0;
            QTest::addRow("full, the year entered at its %s, %d pixels dragged", l.nombre, pixeles)
                << "31/05/2005" << "AA" << int(l.lugar) << pixeles << -1 << "1970" << "31/05/1970" << "AA" << 0;
            QTest::addRow("empty, the year entered at its %s, %d pixels dragged", l.nombre, pixeles)
                << "//" << "AA" << int(l.lugar) << pixeles << -1 << "15031970" << "15/03/1970" << "AA" << 0;
        }
    }
    // A second click into the part that has the focus places the caret where it lands: a digit
    // typed takes the place of the one after it, at the end of a full day it moves on without
    // being entered, and past the end of a full year it is refused with a beep.
    QTest::newRow("the day clicked again at its left edge")
        << "31/05/2005" << "DD" << int(L::Centro) << 0 << int(L::Izquierda) << "2" << "21/05/2005" << "DD" << 0;
    QTest::newRow("the day clicked again at its right edge")
        << "31/05/2005" << "DD" << int(L::Centro) << 0 << int(L::Derecha) << "406" << "31/06/2005" << "AA" << 0;
    QTest::newRow("the year clicked again at its left edge")
        << "31/05/2005" << "AA" << int(L::Centro) << 0 << int(L::Izquierda) << "1" << "31/05/1005" << "AA" << 0;
    QTest::newRow("the year clicked again at its right edge")
        << "31/05/2005" << "AA" << int(L::Centro) << 0 << int(L::Derecha) << "7" << "31/05/2005" << "AA" << 1;
}

// A part entered by a click that drags a few pixels is selected whole all the same; clicked
// again, the caret goes where the click lands, so one digit can be typed over.
void TstCalendo::segundoClicEnUnaParte()
{
    QFETCH(QString, antes);
    QFETCH(QString, parte);
    QFETCH(int, lugar);
    QFETCH(int, pixeles);
    QFETCH(int, segundo);
    QFETCH(QString, teclas);
    QFETCH(QString, fecha);
    QFETCH(QString, foco);
    QFETCH(int, pitidos);
    Anfitrion a;
    QVERIFY(QTest::qWaitForWindowActive(&a.ventana));
    a.partes(antes);
    qxtest::Usuario u(&a.ventana);
    u.arrastrarEn(parte, qxtest::Usuario::Lugar(lugar), pixeles);
    QVERIFY(a.fecha->isAncestorOf(QApplication::focusWidget()));
    if (segundo >= 0) {
        QCOMPARE(qxtest::Usuario::enfocado(), parte);
        QCOMPARE(u.w<QLineEdit>(parte)->selectedText(), u.texto(parte));
        u.clickEn(parte, qxtest::Usuario::Lugar(segundo));
        QVERIFY(!u.w<QLineEdit>(parte)->hasSelectedText());
    }
    Campos::PitidosPrueba pitidosPrueba;
    a.teclear(teclas);
    QCOMPARE(a.fecha->Fecha(), fecha);
    QCOMPARE(qxtest::Usuario::enfocado(), foco);
    QCOMPARE(pitidosPrueba.cuenta(), pitidos);
}

void TstCalendo::escritoAlAbrir_data()
{
    QTest::addColumn<QString>("antes"); // the parts before the date is written, "/" between them
    QTest::addColumn<bool>("tab");      // the day entered by Tab from the box before, else the program
                                        // gives the date the focus as it writes it
    QTest::addColumn<int>("lugar");     // where a click lands before the digits are typed, -1 none
    for (const char *antes : {"//", "31/05/2005"})
        for (bool tab : {false, true}) {
            QTest::addRow("%s, %s, typed over", antes, tab ? "entered by Tab" : "given the focus") << antes << tab << -1;
            for (const auto &l : qxtest::Usuario::kLugares)
                QTest::addRow("%s, %s, a click at the day's %s", antes, tab ? "entered by Tab" : "given the focus",
                              l.nombre)
                    << antes << tab << int(l.lugar);
        }
}

// The program writes the date (another, or the same again) while its day holds the focus as it
// was entered, as a screen loads its values after giving the focus: the day shows its digits
// selected, and the date typed then, after a first click into the day or without one, replaces
// the date.
void TstCalendo::escritoAlAbrir()
{
    QFETCH(QString, antes);
    QFETCH(bool, tab);
    QFETCH(int, lugar);
    Anfitrion a;
    auto *cargar = new QToolButton(&a.ventana);
    cargar->setObjectName(QStringLiteral("Cargar"));
    cargar->setFocusPolicy(Qt::NoFocus);
    a.ventana.layout()->addWidget(cargar);
    QObject::connect(cargar, &QToolButton::clicked, [&a, tab] {
        if (!tab)
            a.fecha->setFocus(Qt::OtherFocusReason);
        a.fecha->setFecha(QStringLiteral("31/05/2005"));
    });
    QVERIFY(QTest::qWaitForWindowActive(&a.ventana));
    a.partes(antes);
    qxtest::Usuario u(&a.ventana);
    if (tab)
        a.tecla(Qt::Key_Tab);
    u.click(QStringLiteral("Cargar"));
    QCOMPARE(qxtest::Usuario::enfocado(), QStringLiteral("DD"));
    QCOMPARE(a.dd()->selectedText(), QStringLiteral("31"));
    if (lugar >= 0)
        u.clickEn(QStringLiteral("DD"), qxtest::Usuario::Lugar(lugar));
    Campos::PitidosPrueba pitidos;
    a.teclear(QStringLiteral("15031970"));
    QCOMPARE(a.fecha->Fecha(), QStringLiteral("15/03/1970"));
    QCOMPARE(pitidos.cuenta(), 0);
}

QX_TEST(TstCalendo)
#include "tst_calendo.moc"
