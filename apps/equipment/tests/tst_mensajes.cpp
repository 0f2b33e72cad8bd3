// The messages of page 2/2 of a management-costs project stand clear of the figures they are
// about, and the figures stay shown while they are up.
#include "apps/equipment/tests/PruebaXK.h"
#include "platform/testsupport/TestMain.h"
#include "platform/ui/clsMensaje.h"

#include <optional>

using namespace pruebaxk;

namespace {

// The incomes, expenses, deficit and surplus of 2003 and 2004.
const QStringList kCifras{QStringLiteral("QXPRINAN"), QStringLiteral("QXPRGAAN"), QStringLiteral("QXPRDEAN"),
                          QStringLiteral("QXPRSUAN"), QStringLiteral("QXPRINAC"), QStringLiteral("QXPRGAAC"),
                          QStringLiteral("QXPRDEAC"), QStringLiteral("QXPRSUAC")};

// What the boxes show, and the boxes themselves.
QStringList Cifras(const ProgramaXK &p)
{
    QStringList t;
    for (const QString &c : kCifras)
        t << p.texto(c);
    return t;
}

QList<QWidget *> Cajas(const ProgramaXK &p)
{
    QList<QWidget *> w;
    for (const QString &c : kCifras)
        w << p.u.w<QLineEdit>(c);
    return w;
}

} // namespace

class TstMensajes : public QObject {
    Q_OBJECT
private slots:
    void superavitRechazado_data();
    void superavitRechazado();
};

void TstMensajes::superavitRechazado_data()
{
    QTest::addColumn<QString>("letra");
    QTest::addColumn<bool>("real"); // the messages shown for real
    QTest::newRow("castellano") << "C" << false;
    QTest::newRow("euskera") << "E" << false;
    QTest::newRow("castellano, shown for real") << "C" << true;
}

// A surplus in 2004 validated: "El déficit del 2004 ha de ser mayor de 0", then the question
// whether to correct the values. While each is up it covers none of the eight figures, each of
// which shows what it showed before; answered yes, the 2004 expenses take the focus.
void TstMensajes::superavitRechazado()
{
    QFETCH(QString, letra);
    QFETCH(bool, real);
    ProgramaXK p(QStringLiteral("INSERT INTO DBQXXKPR (QXPRNIF, QXPRDISCRIMI, QXPRSERV, QXPRTIPO, QXPRSUBTIPO, QXPRANIO,"
                                " QXPRNUMEXP, QXPRIDPRO, QXPRDESPRO, QXPRTISB, QXPRTOCU) VALUES"
                                " (' 12345674', 'ZZ', '4', '12', 'XK', '2004', 0, 1, 'Gestión', 'G', 1);"
                                "INSERT INTO DBQXXKF2 VALUES (' 12345674', 'ZZ', '4', '12', 'XK', '2004', 0, 1, '09', 1, NULL, 1);"),
                 letra);
    abrirProyecto(p);
    QVERIFY(p.pantalla(QStringLiteral("FrmPNG1")));
    p.u.click(QStringLiteral("Boton(1)"));
    QVERIFY(p.pantalla(QStringLiteral("FrmPNG2")));
    p.u.escribir(QStringLiteral("QXPRINAN"), QStringLiteral("2500"));
    p.u.escribir(QStringLiteral("QXPRGAAN"), QStringLiteral("3000"));
    p.u.escribir(QStringLiteral("QXPRINAC"), QStringLiteral("1500"));
    p.u.escribir(QStringLiteral("QXPRGAAC"), QStringLiteral("1000"));
    p.u.enfocar(QStringLiteral("QXPRINAN"));
    // What the boxes show once the focus has left the 2003 incomes for the button.
    QStringList antes = Cifras(p);
    QCOMPARE(antes.at(0), QStringLiteral("2500"));
    antes[0] = QStringLiteral("2.500");
    QCOMPARE(antes.mid(1, 3), (QStringList{QStringLiteral("3.000"), QStringLiteral("500,00"), antes.at(3)}));
    QCOMPARE(antes.mid(4), (QStringList{QStringLiteral("1.500"), QStringLiteral("1.000"), antes.at(6), QStringLiteral("500,00")}));

    QStringList vistos;
    MensajesPrueba::alMostrarse([&](const MensajesPrueba::Mostrado &m) {
        vistos << m.texto;
        const QStringList tapadas = qxtest::Tapadas(m, Cajas(p));
        QVERIFY2(tapadas.isEmpty(), qPrintable(m.texto + QStringLiteral(" covers ") + tapadas.join(u' ')));
        QCOMPARE(Cifras(p), antes);
    });
    std::optional<MensajesPrueba::Reales> reales;
    if (real)
        reales.emplace();
    p.e.msg().responder({clsMensaje::Aceptar, clsMensaje::Si});
    p.u.click(QStringLiteral("Boton(4)"));
    reales.reset();
    QCOMPARE(vistos, (QStringList{Carga_Texto(5015), Carga_Texto(5200)}));
    QVERIFY(p.pantalla(QStringLiteral("FrmPNG2")));
    QTRY_COMPARE(qxtest::Usuario::enfocado(), QStringLiteral("QXPRGAAC"));
    // Afterwards too; the box the focus went to shows its digits to be typed over.
    antes[5] = QStringLiteral("1000");
    QCOMPARE(Cifras(p), antes);
    QCOMPARE(p.valor("SELECT QXPRVALIDADO FROM DBQXXKPR"), QStringLiteral("0"));
}

QX_TEST(TstMensajes)
#include "tst_mensajes.moc"
