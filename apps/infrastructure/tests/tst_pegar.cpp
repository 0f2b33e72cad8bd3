// Pasting into the boxes of a JZ04 project as a user does: page 1's code, letter and text boxes,
// page 3's counts and the other aid's year and amount; a paste is taken as it stands or refused
// whole, and what the project keeps is what was seen.
#include "apps/infrastructure/tests/Apoyo.h"
#include "libs/common/Textos.h"
#include "platform/ui/Campos.h"
#include "platform/testsupport/TestMain.h"

#include <QLineEdit>

using jz::Arranque;
using jz::EnDialogo;
using jz::SqlJZ;

namespace {

// A stored project, complete but for its items and financing.
const char *kProyecto =
    "INSERT INTO DBQX70PR (QXPRNIF, QXPRDISCRIMI, QXPRSERV, QXPRTIPO, QXPRSUBTIPO, QXPRANIO, QXPRNUMEXP, QXPRIDPRO,"
    " QXPRDESPRO, QXPRDNIRESP, QXPRLETRARESP, QXPRRESP, QXPRDOMRES, QXPRMUNRES, QXPRCPRES, QXPRTIPOACTUACION,"
    " QXPRCATEGORIA, QXPRACTUA_MUNI, QXPRACTUA_CPOS, QXPRFFIN, QXPREPIGRAFE, QXPRVALIDADO) VALUES ('%1', '%2', '4',"
    " '12', '70', '2004', 0, 1, 'REFUGIO', '12345678', 'Z', 'JON ARANA', 'PLAZA 1', '48020', '48300', '1', '11',"
    " '48031', '48310', '3', '673', 0);";

struct Proyecto {
    Proyecto() : e(true)
    {
        QVERIFY(e.ok && SqlJZ(e, kProyecto));
        a = std::make_unique<Arranque>(e);
        a->Proyectos();
        a->Abrir(1);
    }
    // On from page 1 to page n.
    void hasta(int n)
    {
        for (int k = a->pagina(); k < n; ++k) {
            a->u.click(k == 2 ? QStringLiteral("Boton(0)") : QStringLiteral("Boton(1)"));
            QTRY_COMPARE_WITH_TIMEOUT(a->pagina(), k + 1, 2000);
        }
    }
    const T_clsJZ &proyecto() const { return a->jz->estado().gtProyecto; }

    qxtest::Escenario e;
    std::unique_ptr<Arranque> a;
};

} // namespace

class TstPegar : public QObject {
    Q_OBJECT
private slots:
    void pagina1_data();
    void pagina1();
    void cantidades_data();
    void cantidades();
    void otraAyuda_data();
    void otraAyuda();
};

void TstPegar::pagina1_data()
{
    QTest::addColumn<QString>("caja");
    QTest::addColumn<QString>("pegado");
    QTest::addColumn<bool>("menu");
    QTest::addColumn<QString>("queda");
    QTest::newRow("municipality, a letter") << "QXPRACTUA_MUNI" << "48a01" << false << "48031";
    QTest::newRow("municipality, six digits") << "QXPRACTUA_MUNI" << "480201" << true << "48031";
    QTest::newRow("municipality, a code") << "QXPRACTUA_MUNI" << "48020" << false << "48020";
    QTest::newRow("letter, two") << "QXPRLETRARESP" << "zq" << false << "Z";
    QTest::newRow("letter, upper-cased") << "QXPRLETRARESP" << "z" << true << "Z";
    QTest::newRow("name, upper-cased") << "QXPRRESP" << "ane lasa" << false << "ANE LASA";
    QTest::newRow("name, too long") << "QXPRRESP" << QString(51, u'a') << true << "JON ARANA";
    QTest::newRow("telephone, letters kept") << "QXPRTFNORES" << "944 ext. 2" << false << "944 EXT. 2";
    QTest::newRow("telephone, tabs") << "QXPRTFNORES" << "1\t2\t3" << false << "";
    QTest::newRow("telephone, tabs by the menu") << "QXPRTFNORES" << "1\t2\t3" << true << "";
}

// Page 1 of the stored project: a paste into a box, the page left for page 2, and what the
// project then holds is what the box showed.
void TstPegar::pagina1()
{
    QFETCH(QString, caja);
    QFETCH(QString, pegado);
    QFETCH(bool, menu);
    QFETCH(QString, queda);
    Proyecto p;
    Campos::PitidosPrueba pitidos;
    p.a->u.pegarSobre(caja, pegado, menu);
    // A paste refused whole, with one beep, leaves a text other than the one pasted.
    QCOMPARE(pitidos.cuenta(), queda == pegado.toUpper() ? 0 : 1);
    p.a->u.enfocar(QStringLiteral("QXPRDOMRES"));
    QCOMPARE(p.a->u.texto(caja), queda);
    QCOMPARE(p.e.msg().cuenta(), 0);
    p.hasta(2);
    const T_clsJZ &t = p.proyecto();
    const QString guardado = caja == u"QXPRACTUA_MUNI" ? t.QXPRACTUA_MUNI
                             : caja == u"QXPRLETRARESP" ? t.QXPRLETRARESP
                             : caja == u"QXPRRESP"      ? t.QXPRRESP
                                                        : t.QXPRTFNORES;
    QCOMPARE(guardado, queda);
}

void TstPegar::cantidades_data()
{
    QTest::addColumn<QString>("pegado");
    QTest::addColumn<bool>("menu");
    QTest::addColumn<int>("cantidad");
    QTest::newRow("thousands dots") << "1.234" << false << 12;
    QTest::newRow("five digits") << "12345" << true << 12;
    QTest::newRow("a count") << "1234" << false << 1234;
}

// A count of page 3 (four digits), pasted over the one typed.
void TstPegar::cantidades()
{
    QFETCH(QString, pegado);
    QFETCH(bool, menu);
    QFETCH(int, cantidad);
    Proyecto p;
    p.hasta(3);
    p.a->u.escribir(QStringLiteral("QXPREDIS_H"), QStringLiteral("12"));
    Campos::PitidosPrueba pitidos;
    p.a->u.pegarSobre(QStringLiteral("QXPREDIS_H"), pegado, menu);
    QCOMPARE(pitidos.cuenta(), cantidad == 12 ? 1 : 0); // refused whole: the typed 12 stays
    p.a->u.enfocar(QStringLiteral("QXPREDIS_M"));
    QCOMPARE(p.a->u.texto(QStringLiteral("QXPREDIS_H")), QString::number(cantidad));
    p.a->u.click(QStringLiteral("Boton(1)"));
    QTRY_COMPARE(p.a->pagina(), 4);
    QCOMPARE(p.proyecto().QXPREDIS_H, cantidad);
}

void TstPegar::otraAyuda_data()
{
    QTest::addColumn<QString>("caja");
    QTest::addColumn<QString>("pegado");
    QTest::addColumn<bool>("menu");
    QTest::addColumn<QString>("guardada"); // year / amount asked for
    QTest::newRow("year, an amount") << "QXOAANIO" << "12.345," << false << "2003/1500.0";
    QTest::newRow("year, five digits") << "QXOAANIO" << "20021" << true << "2003/1500.0";
    QTest::newRow("year") << "QXOAANIO" << "2002" << false << "2002/1500.0";
    QTest::newRow("amount, a power of ten") << "QXOAIMP_SOL" << "1e5" << false << "2003/1500.0";
    QTest::newRow("amount, thousands dots") << "QXOAIMP_SOL" << "12.345,67" << true << "2003/1500.0";
    QTest::newRow("amount") << "QXOAIMP_SOL" << "12345,67" << false << "2003/12345.67";
}

// Another aid typed on page 4 with a paste into its year or its amount, and stored.
void TstPegar::otraAyuda()
{
    QFETCH(QString, caja);
    QFETCH(QString, pegado);
    QFETCH(bool, menu);
    QFETCH(QString, guardada);
    Proyecto p;
    p.hasta(4);
    EnDialogo([=](QWidget *d) {
        qxtest::Usuario du(d);
        du.escribir(QStringLiteral("QXOAANIO"), QStringLiteral("2003"));
        du.escribir(QStringLiteral("QXOAPROG"), QStringLiteral("PLAN RENOVE"));
        du.escribir(QStringLiteral("QXOAIMP_SOL"), QStringLiteral("1500"));
        du.escribir(QStringLiteral("QXOAIMP_CON"), QStringLiteral("1000"));
        du.pegarSobre(caja, pegado, menu);
        du.click(QStringLiteral("Boton(0)"));
    });
    p.a->u.click(QStringLiteral("Boton(15)"));
    QCOMPARE(p.e.msg().cuenta(), 0);
    QCOMPARE(p.e.valor("BASJZ", "SELECT QXOAANIO || '/' || QXOAIMP_SOL FROM DBQX70OA"), guardada);
}

QX_TEST(TstPegar)
#include "tst_pegar.moc"
