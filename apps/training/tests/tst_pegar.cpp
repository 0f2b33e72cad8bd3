// Pasting into the boxes of an action's pages, and a date typed over another, as a user does: a
// paste is taken as it stands or refused whole, so what the action keeps is what was seen.
#include "apps/training/tests/Accion.h"
#include "controls/date/UCFecha.h"
#include "libs/common/Textos.h"
#include "platform/ui/Campos.h"
#include "platform/testsupport/TextoCortado.h"

#include <QLabel>
#include <QTabWidget>
#include <QtTest>
#include "platform/testsupport/TestMain.h"

using ModUtil::Carga_Texto;
using namespace kwtest;

namespace {

// Page 2/3 of a type-8 action with its module's teacher filled in; its module tab shown.
void Modulo(Accion &a)
{
    QVERIFY(a.Abrir(QStringLiteral("FrmPN5"), QStringLiteral("FrmPN4")));
    a.k.u.escribir(QStringLiteral("Dato1(0)"), QStringLiteral("Desempleados del sector"));
    a.k.u.escribir(QStringLiteral("Dato2(0)"), QStringLiteral("Soldadura MIG"));
    a.k.u.pestana(QStringLiteral("MMA"), 1);
    a.k.u.escribir(QStringLiteral("Dato1(1)"), QStringLiteral("Residuos"));
    for (const char *n : {"Dato1(2)", "Dato1(3)", "Dato1(4)"})
        a.k.u.escribir(QString::fromLatin1(n), QStringLiteral("Ane"));
    a.k.u.escribir(QStringLiteral("Dato1(5)"), QStringLiteral("12345678"));
    a.k.u.escribir(QStringLiteral("Dato1(6)"), QStringLiteral("z"));
    a.k.u.escribir(QStringLiteral("Dato1(7)"), QStringLiteral("Diez años"));
    a.k.u.escribir(QStringLiteral("Dato1(8)"), QStringLiteral("20"));
}

} // namespace

class TstPegar : public QObject {
    Q_OBJECT
private slots:
    void modulo_data();
    void modulo();
    void importe_data();
    void importe();
    void fechaEncima_data();
    void fechaEncima();
    void telefonoAutorizacion_data();
    void telefonoAutorizacion();
};

void TstPegar::modulo_data()
{
    QTest::addColumn<QString>("caja");
    QTest::addColumn<QString>("pegado");
    QTest::addColumn<bool>("menu");
    QTest::addColumn<QString>("queda");
    QTest::addColumn<int>("horas"); // the module's hours kept by the action
    QTest::newRow("hours, an amount") << "Dato1(8)" << "12.345,67" << false << "20" << 20;
    QTest::newRow("hours, five digits") << "Dato1(8)" << "12345" << false << "20" << 20;
    QTest::newRow("hours, by the menu") << "Dato1(8)" << "1e5" << true << "20" << 20;
    QTest::newRow("hours, four digits") << "Dato1(8)" << "1200" << false << "1200" << 1200;
    QTest::newRow("DNI, a power of ten") << "Dato1(5)" << "1e5" << false << "12345678" << 20;
    QTest::newRow("DNI, nine digits") << "Dato1(5)" << "123456789" << true << "12345678" << 20;
    QTest::newRow("DNI, eight digits") << "Dato1(5)" << "87654321" << false << "87654321" << 20;
    QTest::newRow("letter, two") << "Dato1(6)" << "zq" << false << "z" << 20;
    QTest::newRow("letter, a digit") << "Dato1(6)" << "1" << true << "z" << 20;
    QTest::newRow("letter, one") << "Dato1(6)" << "q" << false << "q" << 20;
    QTest::newRow("name") << "Dato1(2)" << "Miren Itziar" << true << "Miren Itziar" << 20;
    QTest::newRow("name, too long") << "Dato1(2)" << QString(51, u'a') << false << "Ane" << 20;
}

// The module's teacher and hours on page 2/3: each paste taken as it stands or refused whole;
// Siguiente keeps the hours shown.
void TstPegar::modulo()
{
    QFETCH(QString, caja);
    QFETCH(QString, pegado);
    QFETCH(bool, menu);
    QFETCH(QString, queda);
    QFETCH(int, horas);
    Accion a(8);
    Modulo(a);
    Campos::PitidosPrueba pitidos;
    a.k.u.pegarSobre(caja, pegado, menu);
    // A paste refused whole, with one beep, leaves a text other than the one pasted.
    QCOMPARE(pitidos.cuenta(), queda == pegado ? 0 : 1);
    a.k.u.enfocar(QStringLiteral("Dato1(7)"));
    QCOMPARE(a.texto(caja), queda);
    a.k.u.pestana(QStringLiteral("MMA"), 0);
    a.k.u.click(QStringLiteral("Boton(2)"));
    Accion::Pasar();
    QCOMPARE(a.e.msg().cuenta(), 0);
    QVERIFY(a.k.kw->Pantalla(QStringLiteral("FrmPN6")));
    QCOMPARE(a.k.estado().gtAccion.QXACMAHOR, horas);
}

void TstPegar::importe_data()
{
    QTest::addColumn<QString>("pegado");
    QTest::addColumn<QString>("queda");
    QTest::addColumn<int>("aviso");
    QTest::newRow("thousands dots") << "12.345,67" << "12.345,67" << 0;
    QTest::newRow("plain") << "2500" << "2.500,00" << 0;
    QTest::newRow("a power of ten") << "1e5" << "0" << 5030;
    QTest::newRow("three decimals") << "12,345" << "1.234,00" << 0; // refused: the box keeps what it had
    QTest::newRow("eleven characters") << "12345678,90" << "1.234,00" << 0;
}

// The subsidy of page 3/3: a pasted amount its box can hold is taken and shown; one that is no
// number is told (5030) as a typed one is; one the box cannot hold is refused whole.
void TstPegar::importe()
{
    QFETCH(QString, pegado);
    QFETCH(QString, queda);
    QFETCH(int, aviso);
    Accion a(8);
    QVERIFY(a.Abrir(QStringLiteral("FrmPN6"), QStringLiteral("FrmPN5")));
    a.k.u.click(QStringLiteral("DH(0)"));
    a.k.u.escribir(QStringLiteral("Dato(6)"), QStringLiteral("12"));
    a.k.u.escribir(QStringLiteral("Dato(5)"), QStringLiteral("1234"));
    a.k.u.enfocar(QStringLiteral("Dato(6)"));
    a.k.u.click(QStringLiteral("Dato(5)"));
    qxtest::Usuario::tecla(Qt::Key_A, Qt::ControlModifier);
    Campos::PitidosPrueba pitidos;
    qxtest::Usuario::pegar(pegado);
    // Refused whole, with one beep, the box keeps what it had.
    QCOMPARE(pitidos.cuenta(), queda == QStringLiteral("1.234,00") ? 1 : 0);
    a.k.u.enfocar(QStringLiteral("Dato(6)"));
    QCOMPARE(a.e.ultimo(), aviso ? Carga_Texto(aviso) : QString());
    QCOMPARE(a.texto(QStringLiteral("Dato(5)")), queda);
}

void TstPegar::fechaEncima_data()
{
    // Keys after the click into a part (its digits selected): digits, H Home, E End, B Backspace,
    // R Right, A Ctrl+A (the whole date selected).
    QTest::addColumn<bool>("vacia"); // the date is empty when clicked (else it holds 11/03/2004)
    QTest::addColumn<int>("parte");  // the part clicked: 0 day, 1 month, 2 year
    QTest::addColumn<QString>("teclas");
    QTest::addColumn<QString>("fecha");
    QTest::newRow("from Home") << false << 0 << "H15042004" << "15/04/2004";
    QTest::newRow("from the middle") << false << 0 << "HR5042004" << "15/04/2004";
    QTest::newRow("over the selection") << false << 0 << "15042004" << "15/04/2004";
    QTest::newRow("after Backspace") << false << 0 << "HRRB5042004" << "15/04/2004";
    QTest::newRow("typed whole, then Home") << false << 0 << "11032004H15042004" << "15/04/2004";
    QTest::newRow("typed whole, then Ctrl+A") << false << 0 << "11032004A15042004" << "15/04/2004";
    QTest::newRow("Ctrl+A") << false << 0 << "A15042004" << "15/04/2004";
    // A click anywhere into an empty date is typed from the day; into a part of a full one, that
    // part is typed over.
    QTest::newRow("empty, a click into the month") << true << 1 << "15042004" << "15/04/2004";
    QTest::newRow("empty, a click into the year") << true << 2 << "15042004" << "15/04/2004";
    QTest::newRow("a click into the month") << false << 1 << "04" << "11/04/2004";
    QTest::newRow("a click into the year") << false << 2 << "2005" << "11/03/2005";
}

// The first classroom start date of page 3/3, empty or 11/03/2004, clicked and typed (over): the
// date typed is the one the page takes and the action stores, no message on leaving it, and the
// control draws its digits whole.
void TstPegar::fechaEncima()
{
    QFETCH(bool, vacia);
    QFETCH(int, parte);
    QFETCH(QString, teclas);
    QFETCH(QString, fecha);
    Accion a(8);
    QVERIFY(a.Abrir(QStringLiteral("FrmPN6"), QStringLiteral("FrmPN5")));
    a.k.u.pestana(QStringLiteral("DATAC"), 2);
    a.k.u.click(QStringLiteral("FI(0)"));
    auto *f = a.w<UCFecha>(QStringLiteral("Fecha(0)"));
    if (!vacia) {
        Teclear_Fecha(a.k.u, f, QStringLiteral("11/03/2004"));
        a.k.u.enfocar(QStringLiteral("Dato(5)"));
        QCOMPARE(a.w<QLineEdit>("LblFEIN")->text(), QStringLiteral("11/03/2004"));
        for (int n = 0; n < 3; ++n)
            QVERIFY2(qxtest::textoCortado(f->caja(n)).isEmpty(), qPrintable(qxtest::textoCortado(f->caja(n))));
    }
    QCOMPARE(f->Fecha() == u"//", vacia);
    a.k.u.click(f->caja(parte));
    qxtest::Usuario::editar(teclas);
    a.k.u.enfocar(QStringLiteral("Dato(5)"));
    QCOMPARE(a.e.textos(), QStringList());
    QCOMPARE(f->Fecha(), fecha);
    QCOMPARE(a.w<QLineEdit>("LblFEIN")->text(), fecha);
    a.k.u.click(QStringLiteral("Boton(5)"));
    Accion::Pasar();
    const QString guardada = QDate::fromString(fecha, QStringLiteral("dd/MM/yyyy")).toString(Qt::ISODate);
    QCOMPARE(a.e.valor("BASKW", "SELECT QXACFEIN1 || '|' || QXACFECINI FROM DBQXKWAC"), guardada + u'|' + guardada);
}

void TstPegar::telefonoAutorizacion_data()
{
    QTest::addColumn<QString>("pegado");
    QTest::addColumn<bool>("menu");
    QTest::addColumn<QString>("guardado");
    QTest::newRow("tabs") << "1\t2\t3" << false << "943111111";
    QTest::newRow("tabs, by the menu") << "1\t2\t3" << true << "943111111";
    QTest::newRow("a form feed") << "944\f000" << false << "943111111";
    QTest::newRow("a number with blanks") << "944 000 111" << true << "944 000 111";
}

// The authorised person's telephone, typed and then pasted over: a paste holding a tab or another
// control character is refused whole with one beep, and the number stored is the one typed.
void TstPegar::telefonoAutorizacion()
{
    QFETCH(QString, pegado);
    QFETCH(bool, menu);
    QFETCH(QString, guardado);
    qxtest::Escenario e(true);
    QVERIFY(e.sql("BASKW", kFilasInicio));
    Kawira k(e);
    k.u.click(k.kw->accion(QStringLiteral("AUTOR")));
    QVERIFY(k.kw->Pantalla(QStringLiteral("FrmAut")));
    k.u.escribir(QStringLiteral("Dato(1)"), QStringLiteral("12345678"));
    k.u.escribir(QStringLiteral("Dato(2)"), QStringLiteral("Z"));
    k.u.escribir(QStringLiteral("Dato(3)"), QStringLiteral("943111111"));
    Campos::PitidosPrueba pitidos;
    k.u.pegarSobre(QStringLiteral("Dato(3)"), pegado, menu);
    QCOMPARE(pitidos.cuenta(), guardado == pegado ? 0 : 1);
    QCOMPARE(k.u.texto(QStringLiteral("Dato(3)")), guardado);
    k.u.click(QStringLiteral("Boton(2)"));
    Accion::Pasar();
    QCOMPARE(e.textos(), QStringList());
    QCOMPARE(e.valor("BASKW", "SELECT QXAUTFNO FROM DBQXKWAU"), guardado);
}

QX_TEST(TstPegar)
#include "tst_pegar.moc"
