// Pasting into the boxes of the general-data screen as a user does: the staff counts, the
// municipality code, the address, the document letter and an aid's amount; a paste is taken as it
// stands or refused whole, and what is stored is what was seen.
#include "apps/umbrella/tests/Escenario.h"
#include "libs/common/ModUtil.h"
#include "platform/ui/Campos.h"
#include "platform/testsupport/TestMain.h"

#include <QtTest>

using ModUtil::Carga_Texto;

namespace {

const char *kEntidad = "INSERT INTO DBQXDAGE (DG_FJURIDICA, DG_NIF, DG_DISCRIMI, DG_RAZSOCIAL, DG_DEPARTAMENTO, DG_FJE,"
                       " DG_ESTADO) VALUES ('A', ' 12345674', 'ZZ', 'TALLERES ONDARRA', '', 'A', 'A');";

} // namespace

class TstPegar : public QObject {
    Q_OBJECT
private slots:
    void datos_data();
    void datos();
    void ayuda_data();
    void ayuda();
};

void TstPegar::datos_data()
{
    QTest::addColumn<int>("pagina");
    QTest::addColumn<QString>("caja");
    QTest::addColumn<QString>("tecleado");
    QTest::addColumn<QString>("pegado");
    QTest::addColumn<bool>("menu");
    QTest::addColumn<QString>("columna"); // none: the box is not stored
    QTest::addColumn<QString>("guardado"); // the box's text once left, and as stored
    QTest::newRow("staff, an amount") << 3 << "Dato(16)" << "10" << "12.345,67" << false << "DG_NUMHOMF" << "10";
    QTest::newRow("staff, a power of ten") << 3 << "Dato(16)" << "10" << "1e5" << true << "DG_NUMHOMF" << "10";
    QTest::newRow("staff, five digits") << 3 << "Dato(16)" << "10" << "12345" << false << "DG_NUMHOMF" << "10";
    QTest::newRow("staff, four digits") << 3 << "Dato(16)" << "10" << "1234" << false << "DG_NUMHOMF" << "1234";
    QTest::newRow("municipality, six digits") << 0 << "Dato(2)" << "48020" << "480201" << false << "DG_MUNSOCIAL"
                                              << "48020";
    QTest::newRow("municipality") << 0 << "Dato(2)" << "48020" << "48057" << true << "DG_MUNSOCIAL" << "48057";
    QTest::newRow("address, upper-cased") << 0 << "Dato(1)" << "x" << "calle nagusia, 4" << false << "DG_DOMSOCIAL"
                                          << "CALLE NAGUSIA, 4";
    // The letter of the responsible person's document 12345678.
    QTest::newRow("letter, two") << 1 << "Dato(38)" << "Z" << "zq" << false << "" << "Z";
    QTest::newRow("letter, one") << 1 << "Dato(38)" << "T" << "Z" << true << "" << "Z";
    QTest::newRow("telephone, tabs") << 0 << "Dato(8)" << "944123456" << "1\t2\t3" << false << "DG_TFNO"
                                     << "944123456";
    QTest::newRow("telephone, tabs by the menu") << 0 << "Dato(8)" << "944123456" << "1\t2\t3" << true
                                                 << "DG_TFNO" << "944123456";
    QTest::newRow("telephone") << 0 << "Dato(8)" << "944123456" << "943 000 111" << false << "DG_TFNO"
                               << "943 000 111";
}

// A box of the screen typed, then a paste over it; the screen ended with Terminar (its data
// incomplete, stored with the user's yes) and the column read back.
void TstPegar::datos()
{
    QFETCH(int, pagina);
    QFETCH(QString, caja);
    QFETCH(QString, tecleado);
    QFETCH(QString, pegado);
    QFETCH(bool, menu);
    QFETCH(QString, columna);
    QFETCH(QString, guardado);
    Escenario e(kEntidad);
    QVERIFY(e.ok);
    QVERIFY(e.abrirDatos());
    e.paginaDatos(pagina);
    if (caja == u"Dato(38)")
        e.escribir(QStringLiteral("Dato(30)"), QStringLiteral("12345678"));
    e.escribir(caja, tecleado);
    Campos::PitidosPrueba pitidos;
    e.pegarSobre(caja, pegado, menu);
    // A paste refused whole leaves the typed text, with one beep.
    QCOMPARE(pitidos.cuenta(), guardado == tecleado ? 1 : 0);
    e.enfocar(pagina == 3 ? QStringLiteral("Dato(20)") : pagina == 1 ? QStringLiteral("Dato(26)")
              : caja == u"Dato(8)"                    ? QStringLiteral("Dato(7)")
                                                      : QStringLiteral("Dato(8)"));
    QCOMPARE(e.textos(), QStringList{});
    QCOMPARE(e.texto(caja), guardado);
    if (columna.isEmpty())
        return;
    e.msg().responder({clsMensaje::Aceptar, clsMensaje::Si});
    e.click(QStringLiteral("Boton(2)"));
    QTRY_VERIFY(!e.w<FrmDatos>(QStringLiteral("FrmDatos")));
    QCOMPARE(e.valor(QStringLiteral("SELECT %1 FROM DBQXDAGE WHERE DG_DISCRIMI = 'ZZ'").arg(columna)), guardado);
}

void TstPegar::ayuda_data()
{
    QTest::addColumn<QString>("pegado");
    QTest::addColumn<bool>("menu");
    QTest::addColumn<int>("aviso");
    QTest::addColumn<QString>("guardado");
    QTest::addColumn<bool>("rehusado"); // refused whole, with a beep
    QTest::newRow("a power of ten") << "1e5" << false << 5035 << "" << false;
    QTest::newRow("thirteen characters") << "1.234.567,891" << true << 0 << "1500" << true;
    QTest::newRow("thousands dots") << "1.234,56" << false << 0 << "1234.56" << false;
}

// An aid of page 5 typed with 1500, its amount pasted over: taken as it stands (and then checked
// as a typed one is) or refused whole.
void TstPegar::ayuda()
{
    QFETCH(QString, pegado);
    QFETCH(bool, menu);
    QFETCH(int, aviso);
    QFETCH(QString, guardado);
    QFETCH(bool, rehusado);
    Escenario e(kEntidad);
    QVERIFY(e.ok);
    QVERIFY(e.abrirDatos());
    e.paginaDatos(4);
    e.click(QStringLiteral("BotMini(0)"));
    e.escribir(QStringLiteral("Dato(27)"), QStringLiteral("formación continua"));
    e.escribir(QStringLiteral("Dato(28)"), QStringLiteral("2002"));
    e.escribir(QStringLiteral("Dato(39)"), QStringLiteral("diputación"));
    e.escribir(QStringLiteral("Dato(40)"), QStringLiteral("1500"));
    Campos::PitidosPrueba pitidos;
    e.pegarSobre(QStringLiteral("Dato(40)"), pegado, menu);
    QCOMPARE(pitidos.cuenta(), rehusado ? 1 : 0);
    e.click(QStringLiteral("BotMini(3)"));
    QCOMPARE(e.textos(), aviso ? QStringList{Carga_Texto(aviso)} : QStringList{});
    QCOMPARE(e.valor("SELECT MI_IMPORTE FROM DBQXMINI"), guardado);
}

QX_TEST(TstPegar)
#include "tst_pegar.moc"
