/*
 * Checks identity-number letters and bank-account check digits against tables of worked cases. Qt
 * Test runs each private slot as a test; where a slot with the same name plus _data exists, it is
 * called first and the test then runs once per row, so the columns added there must match the
 * QFETCH names and types. The validation tests pass Valida_NIF a callback that collects title and
 * message numbers in a list, so that the returned code, the foreign flag and the messages can be
 * compared together.
 */
#include "libs/common/ModDNI.h"
#include "libs/common/ModUtil.h"

#include <QtTest>
#include <limits>
#include "platform/testsupport/TestMain.h"

class TstCommon : public QObject {
    Q_OBJECT
private slots:
    void validaNif_data();
    void validaNif();
    void calculaLetra_data();
    void calculaLetra();
    void mensajesDelPrograma();
    void letras();
    void dcEntidadSucursal_data();
    void dcEntidadSucursal();
    void dcCuenta_data();
    void dcCuenta();
};

using Avisos = QList<QPair<int, int>>;

// The first character of id is a marker: "0" leads to the rules for persons, and a space to those
// for legal persons, whose control character is the last of id, so letra stays empty. A mensaje of
// 0 means that no message may be shown.
void TstCommon::validaNif_data()
{
    QTest::addColumn<bool>("extranjero");
    QTest::addColumn<QString>("forma");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("letra");
    QTest::addColumn<int>("codigo");
    QTest::addColumn<bool>("extranjeroDespues");
    QTest::addColumn<int>("mensaje");

    // 12345678 mod 23 is 14, and letter 14 is Z, as letras() checks. Case is ignored, so z passes
    // too.
    QTest::newRow("dni Z") << false << "" << "012345678" << "Z" << 0 << false << 0;
    QTest::newRow("dni z lower") << false << "" << "012345678" << "z" << 0 << false << 0;
    QTest::newRow("dni wrong letter") << false << "" << "012345678" << "T" << 6 << false << 5025;
    QTest::newRow("dni empty letter") << false << "" << "012345678" << "" << 6 << false << 5025;
    QTest::newRow("dni two letters") << false << "" << "012345678" << "ZZ" << 6 << false << 5025;
    // An X after the marker turns the flag on by itself. The letter comes from the digits that
    // follow: 1234567 mod 23 is 19, which gives L.
    QTest::newRow("nie X flag off turns on") << false << "" << "0X1234567" << "L" << 0 << true << 0;
    QTest::newRow("nie X flag on") << true << "" << "0X1234567" << "L" << 0 << true << 0;
    // The flag ends up on even though the letter is refused, so a caller cannot count on it being
    // unchanged after a failure.
    QTest::newRow("nie W is foreign") << false << "" << "0W1234567" << "A" << 3 << true << 5025;
    QTest::newRow("special K") << false << "" << "0K1234567" << "L" << 0 << false << 0;
    QTest::newRow("special K wrong") << false << "" << "0K1234567" << "A" << 5 << false << 5025;
    QTest::newRow("prefix A") << false << "" << "0A1234567" << "L" << 4 << false << 5047;
    // Z is the right letter for these digits, but with the flag on a number without a prefix
    // letter is refused, and the flag stays on.
    QTest::newRow("flag on, digits") << true << "" << "012345678" << "Z" << 2 << true << 5046;
    // In 1234567 the digits in odd places are doubled and their figures added, 2+6+1+5 = 14, and
    // the even places add 2+4+6 = 12. The total 26 needs 4 to reach 30, so the control is the
    // digit 4 or its letter D; form A takes only the digit, form P only the letter.
    QTest::newRow("cif A digit") << false << "A" << " 12345674" << "" << 0 << false << 0;
    QTest::newRow("cif P letter") << false << "P" << " 1234567D" << "" << 0 << false << 0;
    QTest::newRow("cif p lower") << false << "p" << " 1234567d" << "" << 0 << false << 0;
    QTest::newRow("cif A with letter") << false << "A" << " 1234567D" << "" << 9 << false << 5026;
    QTest::newRow("cif P with digit") << false << "P" << " 12345674" << "" << 8 << false << 5026;
    QTest::newRow("cif B zeros") << false << "B" << " 00000000" << "" << 0 << false << 0;
    QTest::newRow("cif Q zeros J") << false << "Q" << " 0000000J" << "" << 0 << false << 0;
    QTest::newRow("cif empty form") << false << "" << " 12345674" << "" << 0 << false << 0;
    QTest::newRow("other marker") << false << "" << "X12345678" << "" << 0 << false << 0;
    QTest::newRow("empty text") << false << "" << "" << "" << 0 << false << 0;
    QTest::newRow("short person") << false << "" << "0" << "T" << 4 << false << 5047;
    QTest::newRow("short cif") << false << "A" << " 1" << "" << 9 << false << 5026;
    // The eight digits after the marker are 12345678, hence Z; what follows them has no effect.
    QTest::newRow("long text uses its first 8") << false << "" << "0123456789012345678ÑÑ" << "Z" << 0 << false << 0;
}

void TstCommon::validaNif()
{
    QFETCH(bool, extranjero);
    QFETCH(QString, forma);
    QFETCH(QString, id);
    QFETCH(QString, letra);
    QFETCH(int, codigo);
    QFETCH(bool, extranjeroDespues);
    QFETCH(int, mensaje);

    Avisos avisos;
    // extranjero is both input and output: the call may change this local copy of the row's value,
    // which is then compared with extranjeroDespues.
    const int r = ModDNI::Valida_NIF(extranjero, forma, id, letra, ModDNI::kMensajesQX,
                                     [&](int t, int x) { avisos.append({t, x}); });
    QCOMPARE(r, codigo);
    QCOMPARE(extranjero, extranjeroDespues);
    if (mensaje == 0) {
        QVERIFY(avisos.isEmpty());
    } else {
        QCOMPARE(avisos.size(), 1);
        QCOMPARE(avisos.first(), qMakePair(6005, mensaje));
    }
}

void TstCommon::calculaLetra_data()
{
    QTest::addColumn<bool>("extranjero");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("letra");
    QTest::newRow("dni") << false << "012345678" << "Z";
    QTest::newRow("X flag off") << false << "0X1234567" << "";
    QTest::newRow("X flag on") << true << "0X1234567" << "L";
    // With the flag off, W gets a letter just as K does, while X gets none. Valida_NIF differs
    // here, since it turns the flag on for W.
    QTest::newRow("W flag off reads special") << false << "0W1234567" << "L";
    QTest::newRow("K") << false << "0K1234567" << "L";
    QTest::newRow("flag on digits") << true << "012345678" << "";
    QTest::newRow("legal person") << false << " 12345674" << "";
    QTest::newRow("other marker") << false << "112345678" << "";
}

void TstCommon::calculaLetra()
{
    QFETCH(bool, extranjero);
    QFETCH(QString, id);
    QFETCH(QString, letra);
    QCOMPARE(ModDNI::Calcula_Letra(extranjero, QString(), id), letra);
}

void TstCommon::mensajesDelPrograma()
{
    // The training program shows its own numbers under its own title.
    Avisos avisos;
    bool ext = false;
    auto aviso = [&](int t, int x) { avisos.append({t, x}); };
    ModDNI::Valida_NIF(ext, "", "012345678", "T", ModDNI::kMensajesKW, aviso);
    ModDNI::Valida_NIF(ext, "A", " 1234567D", "", ModDNI::kMensajesKW, aviso);
    ext = true;
    ModDNI::Valida_NIF(ext, "", "012345678", "Z", ModDNI::kMensajesKW, aviso);
    // The call before leaves the flag on, so it must be put back for the prefix case to start from
    // the same state as its row in validaNif_data().
    ext = false;
    ModDNI::Valida_NIF(ext, "", "0A1234567", "Z", ModDNI::kMensajesKW, aviso);
    QCOMPARE(avisos, (Avisos{{6007, 5108}, {6007, 5109}, {6007, 5110}, {6007, 5111}}));
}

void TstCommon::letras()
{
    // Remainders of 23 run from 0 to 22 and CIF controls from 0 to 9; an index outside its table
    // gives an empty text.
    QCOMPARE(ModDNI::Letra_DNI(0), QStringLiteral("T"));
    QCOMPARE(ModDNI::Letra_DNI(14), QStringLiteral("Z"));
    QCOMPARE(ModDNI::Letra_DNI(22), QStringLiteral("E"));
    QCOMPARE(ModDNI::Letra_CIF(0), QStringLiteral("J"));
    QCOMPARE(ModDNI::Letra_CIF(9), QStringLiteral("I"));
    QCOMPARE(ModDNI::Letra_CIF(10), QString());
    QCOMPARE(ModDNI::Letra_DNI(-1), QString());
}

void TstCommon::dcEntidadSucursal_data()
{
    QTest::addColumn<int>("banco");
    QTest::addColumn<int>("sucursal");
    QTest::addColumn<int>("digito");
    // The eight digits are weighted 4, 8, 5, 10, 9, 7, 3, 6, and the result is 11 minus the sum
    // mod 11, with 10 turned into 1 and 11 into 0. So 2100/0418 sums 95, remainder 7, digit 4;
    // 1234/0010 sums 78 and reaches 10, hence 1; 1234/5678 sums 231 and reaches 11, hence 0.
    QTest::newRow("1000/0001") << 1000 << 1 << 1;
    QTest::newRow("1234/5678") << 1234 << 5678 << 0;
    QTest::newRow("1234/0010") << 1234 << 10 << 1;
    QTest::newRow("2100/0418") << 2100 << 418 << 4;
    // Out of range: no digit at all, so that no typed digit passes the check.
    QTest::newRow("bank -1") << -1 << 418 << -1;
    QTest::newRow("branch -1") << 2100 << -1 << -1;
    QTest::newRow("bank 10000") << 10000 << 1 << -1;
    QTest::newRow("branch 12345") << 1 << 12345 << -1;
}

void TstCommon::dcEntidadSucursal()
{
    QFETCH(int, banco);
    QFETCH(int, sucursal);
    QFETCH(int, digito);
    QCOMPARE(ModUtil::DC_Entidad_Sucursal(banco, sucursal), digito);
}

void TstCommon::dcCuenta_data()
{
    // Ten digits do not fit a 32-bit int, while a double holds whole numbers of this size exactly.
    // That type also admits fractions and infinity, which must give -1.
    QTest::addColumn<double>("cuenta");
    QTest::addColumn<int>("digito");
    QTest::newRow("zeros") << 0.0 << 0;
    // Leading zeros count as digits, so the weights 1, 2, 4, 8, 5, 10, 9, 7, 3, 6 keep their
    // places: 0123456789 sums 285, remainder 10, digit 1.
    QTest::newRow("0123456789") << 123456789.0 << 1;
    QTest::newRow("1234567890") << 1234567890.0 << 6;
    QTest::newRow("9999999999") << 9999999999.0 << 0;
    QTest::newRow("0000000001") << 1.0 << 5;
    QTest::newRow("negative") << -1.0 << -1;
    QTest::newRow("eleven digits") << 10000000000.0 << -1;
    QTest::newRow("not whole") << 12.5 << -1;
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << -1;
}

void TstCommon::dcCuenta()
{
    QFETCH(double, cuenta);
    QFETCH(int, digito);
    QCOMPARE(ModUtil::DC_Cuenta(cuenta), digito);
}

QX_TEST(TstCommon)
#include "tst_common.moc"
