// Pasting into the boxes of XK04's cost and subsidy dialogs, and a date typed over another on
// page 3, as a user does: a paste is taken as it stands or refused whole, and what is stored is
// what was seen.
#include "apps/equipment/tests/PruebaXK.h"
#include "platform/testsupport/TestMain.h"

using namespace pruebaxk;

namespace {

const QString kProyecto = QStringLiteral(
    "INSERT INTO DBQXXKPR (QXPRNIF, QXPRDISCRIMI, QXPRSERV, QXPRTIPO, QXPRSUBTIPO, QXPRANIO, QXPRNUMEXP,"
    " QXPRIDPRO, QXPRDESPRO, QXPRTISB, QXPRFEDI) VALUES (' 12345674', 'ZZ', '4', '12', 'XK', '2004', 0, 1,"
    " 'Aula de robótica', 'E', '2004-06-01');");

// The stored project opened on page `n` of its path.
void pagina(ProgramaXK &p, int n)
{
    abrirProyecto(p);
    for (int i = 1; i < n; ++i)
        p.u.click(QStringLiteral("Boton(1)"));
    QVERIFY(p.pantalla(QStringLiteral("FrmPNE%1").arg(n)));
}

// A paste into a box of a dialog after what was typed there, its text selected first; by the
// box's menu when `menu`.
void pegarEn(QWidget *d, const QString &caja, const QString &tecleado, const QString &pegado, bool menu)
{
    escribirVarias(d, caja, tecleado);
    en(d).pegarSobre(caja, pegado, menu);
}

} // namespace

class TstPegar : public QObject {
    Q_OBJECT
private slots:
    void coste_data();
    void coste();
    void ejercicio_data();
    void ejercicio();
    void fechaEncima_data();
    void fechaEncima();
};

void TstPegar::coste_data()
{
    QTest::addColumn<QString>("caja");
    QTest::addColumn<QString>("pegado");
    QTest::addColumn<bool>("menu");
    QTest::addColumn<QString>("guardado"); // description / amount as stored
    QTest::newRow("amount, a power of ten") << "QXPRIMPO" << "1e5" << false << "Brazo/1000.0";
    QTest::newRow("amount, thousands dots") << "QXPRIMPO" << "12.345,67" << true << "Brazo/1000.0";
    QTest::newRow("amount, ten digits") << "QXPRIMPO" << "1234567890" << false << "Brazo/1000.0";
    QTest::newRow("amount, plain") << "QXPRIMPO" << "12345,67" << false << "Brazo/12345.67";
    QTest::newRow("description, two lines") << "QXPRDESC" << "Brazo\nrobótico" << true << "Brazo\nrobótico/1000.0";
    QTest::newRow("description, too long") << "QXPRDESC" << QString(256, u'x') << false << "Brazo/1000.0";
}

// A cost item of page 3 typed, a paste into one of its boxes, and the item accepted.
void TstPegar::coste()
{
    QFETCH(QString, caja);
    QFETCH(QString, pegado);
    QFETCH(bool, menu);
    QFETCH(QString, guardado);
    ProgramaXK p(kProyecto);
    pagina(p, 3);
    alAbrirse(QStringLiteral("FrmAI"), [=](QWidget *d) {
        QVERIFY(elegir(d, QStringLiteral("cmboQXPRADIN"), QStringLiteral("A")));
        escribirVarias(d, QStringLiteral("QXPRDESC"), QStringLiteral("Brazo"));
        en(d).escribir(QStringLiteral("QXPRIMPO"), QStringLiteral("1000"));
        pegarEn(d, caja, caja == u"QXPRIMPO" ? QStringLiteral("1000") : QStringLiteral("Brazo"), pegado, menu);
        en(d).click(QStringLiteral("Boton(0)"));
    });
    p.u.click(QStringLiteral("Boton(4)"));
    QVERIFY(sinDialogo());
    QCOMPARE(p.e.msg().cuenta(), 0);
    QCOMPARE(p.valor("SELECT QXPRDESC || '/' || QXPRIMPO FROM DBQXXKAI"), guardado);
}

void TstPegar::ejercicio_data()
{
    QTest::addColumn<QString>("tecleado");
    QTest::addColumn<QString>("pegado");
    QTest::addColumn<bool>("menu");
    QTest::addColumn<QString>("guardado");
    QTest::newRow("a letter") << "20" << "2003a" << false << "20";
    QTest::newRow("five digits") << "20" << "20034" << true << "20";
    QTest::newRow("a year") << "20" << "2003" << false << "2003";
    QTest::newRow("a year, by the menu") << "20" << "2001" << true << "2001";
    // A full box takes only deletions, however much of it is selected, pasted or typed.
    QTest::newRow("over a full year") << "2002" << "2003" << false << "2002";
}

// The year of another subsidy on page 4 (four digits), pasted over what was typed.
void TstPegar::ejercicio()
{
    QFETCH(QString, tecleado);
    QFETCH(QString, pegado);
    QFETCH(bool, menu);
    QFETCH(QString, guardado);
    ProgramaXK p(kProyecto);
    pagina(p, 4);
    alAbrirse(QStringLiteral("FrmSC"), [=](QWidget *d) {
        pegarEn(d, QStringLiteral("QXPREJER"), tecleado, pegado, menu);
        escribirVarias(d, QStringLiteral("QXPRORGA"), QStringLiteral("Diputación"));
        en(d).escribir(QStringLiteral("QXPRIMPS"), QStringLiteral("500"));
        en(d).escribir(QStringLiteral("QXPRIMPC"), QStringLiteral("400"));
        en(d).click(QStringLiteral("Boton(0)"));
    });
    p.u.click(QStringLiteral("Boton(4)"));
    QVERIFY(sinDialogo());
    QCOMPARE(p.e.msg().cuenta(), 0);
    QCOMPARE(p.valor("SELECT QXPREJER FROM DBQXXKSC"), guardado);
}

void TstPegar::fechaEncima_data()
{
    // Keys after a click into the date box: digits and "/" as typed; H Home, E End, B Backspace,
    // A the whole text selected.
    QTest::addColumn<QString>("teclas");
    QTest::addColumn<int>("aviso");
    QTest::addColumn<QString>("guardada");
    QTest::newRow("from Home") << "H15/06/2004" << 5009 << "2004-06-01";
    QTest::newRow("from Home, digits") << "H15062004" << 5009 << "2004-06-01";
    QTest::newRow("over the selection") << "A15/06/2004" << 0 << "2004-06-15";
    QTest::newRow("after Backspace") << "EBBBB2005" << 0 << "2005-06-01";
}

// The delivery date of page 3, stored as 01/06/2004, typed over: a full box takes nothing more,
// so what its check reads and what is stored is the text the box shows.
void TstPegar::fechaEncima()
{
    QFETCH(QString, teclas);
    QFETCH(int, aviso);
    QFETCH(QString, guardada);
    ProgramaXK p(kProyecto);
    pagina(p, 3);
    QCOMPARE(p.texto(QStringLiteral("QXPRFEDI")), QStringLiteral("01/06/2004"));
    p.u.click(QStringLiteral("QXPRFEDI"));
    qxtest::Usuario::editar(teclas);
    const QString visto = p.texto(QStringLiteral("QXPRFEDI"));
    p.u.enfocar(QStringLiteral("QXPRDEEL"));
    QCOMPARE(p.e.textos(), aviso ? QStringList{Carga_Texto(aviso)} : QStringList{});
    if (aviso) {
        QCOMPARE(p.texto(QStringLiteral("QXPRFEDI")), visto);
        p.u.escribir(QStringLiteral("QXPRFEDI"), QStringLiteral("01/06/2004"));
        p.u.enfocar(QStringLiteral("QXPRDEEL"));
    }
    p.u.click(QStringLiteral("Boton(3)"));
    QVERIFY(p.pantalla(QStringLiteral("FrmProy")));
    QCOMPARE(p.valor("SELECT QXPRFEDI FROM DBQXXKPR"), guardada);
}

QX_TEST(TstPegar)
#include "tst_pegar.moc"
