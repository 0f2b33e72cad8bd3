#include "libs/common/Fechas.h"
#include "libs/common/ModDNI.h"
#include "libs/common/ModUtil.h"
#include "libs/common/Numeros.h"
#include "libs/common/Textos.h"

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
    void mayusculas_data();
    void mayusculas();
    void textos();
    void formatoImporte_data();
    void formatoImporte();
    void leerNumero_data();
    void leerNumero();
    void centimos_data();
    void centimos();
    void fechas_data();
    void fechas();
    void fechasBase();
};

using Avisos = QList<QPair<int, int>>;

void TstCommon::validaNif_data()
{
    QTest::addColumn<bool>("extranjero");
    QTest::addColumn<QString>("forma");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("letra");
    QTest::addColumn<int>("codigo");
    QTest::addColumn<bool>("extranjeroDespues");
    QTest::addColumn<int>("mensaje");

    QTest::newRow("dni Z") << false << "" << "012345678" << "Z" << 0 << false << 0;
    QTest::newRow("dni z lower") << false << "" << "012345678" << "z" << 0 << false << 0;
    QTest::newRow("dni wrong letter") << false << "" << "012345678" << "T" << 6 << false << 5025;
    QTest::newRow("dni empty letter") << false << "" << "012345678" << "" << 6 << false << 5025;
    QTest::newRow("dni two letters") << false << "" << "012345678" << "ZZ" << 6 << false << 5025;
    QTest::newRow("nie X flag off turns on") << false << "" << "0X1234567" << "L" << 0 << true << 0;
    QTest::newRow("nie X flag on") << true << "" << "0X1234567" << "L" << 0 << true << 0;
    QTest::newRow("nie W is foreign") << false << "" << "0W1234567" << "A" << 3 << true << 5025;
    QTest::newRow("special K") << false << "" << "0K1234567" << "L" << 0 << false << 0;
    QTest::newRow("special K wrong") << false << "" << "0K1234567" << "A" << 5 << false << 5025;
    QTest::newRow("prefix A") << false << "" << "0A1234567" << "L" << 4 << false << 5047;
    QTest::newRow("flag on, digits") << true << "" << "012345678" << "Z" << 2 << true << 5046;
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
    ext = false;
    ModDNI::Valida_NIF(ext, "", "0A1234567", "Z", ModDNI::kMensajesKW, aviso);
    QCOMPARE(avisos, (Avisos{{6007, 5108}, {6007, 5109}, {6007, 5110}, {6007, 5111}}));
}

void TstCommon::letras()
{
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
    QTest::addColumn<double>("cuenta");
    QTest::addColumn<int>("digito");
    QTest::newRow("zeros") << 0.0 << 0;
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

void TstCommon::mayusculas_data()
{
    QTest::addColumn<int>("tecla");
    QTest::addColumn<int>("resultado");
    QTest::newRow("a") << 97 << 65;
    QTest::newRow("z") << 122 << 90;
    QTest::newRow("A stays") << 65 << 65;
    QTest::newRow("ñ") << 241 << 209;
    QTest::newRow("ç") << 231 << 199;
    QTest::newRow("ü") << 252 << 220;
    QTest::newRow("acute alone") << 180 << 32;
    QTest::newRow("diaeresis alone") << 168 << 32;
    QTest::newRow("à passes") << 224 << 224;
    QTest::newRow("digit") << 48 << 48;
    QTest::newRow("backspace") << 8 << 8;
}

void TstCommon::mayusculas()
{
    QFETCH(int, tecla);
    QFETCH(int, resultado);
    QCOMPARE(ModUtil::Mayusculas_Tecla(tecla), resultado);
    QCOMPARE(ModUtil::Mayusculas_Tecla(QChar(tecla)), QChar(resultado));
}

void TstCommon::textos()
{
    QVERIFY(!ModUtil::Usar_Textos(QStringLiteral("NOEXISTE")));
    if (!ModUtil::Usar_Textos(QStringLiteral("QX04")))
        QSKIP("the umbrella program's texts are not built in");
    ModUtil::Fijar_Idioma(1);
    QCOMPARE(ModUtil::Carga_Texto(101), QStringLiteral("Datos generales"));
    QCOMPARE(ModUtil::Carga_Texto(9001), QStringLiteral("ACEPTAR"));
    QCOMPARE(ModUtil::Carga_Texto(7004), QStringLiteral("Ayuda"));
    QCOMPARE(ModUtil::Carga_Texto(4999), QStringLiteral("???"));
    QCOMPARE(ModUtil::Carga_Texto(40000), QStringLiteral("???"));
    QCOMPARE(ModUtil::Letra_Idioma(), QStringLiteral("C"));
    ModUtil::Fijar_Idioma(2);
    QCOMPARE(ModUtil::Carga_Texto(101), QStringLiteral("Datu Orokorrak"));
    QCOMPARE(ModUtil::Carga_Texto(9001), QStringLiteral("ONARTU"));
    QCOMPARE(ModUtil::Letra_Idioma(), QStringLiteral("E"));
    ModUtil::Fijar_Idioma(1);
}

void TstCommon::formatoImporte_data()
{
    QTest::addColumn<double>("valor");
    QTest::addColumn<QString>("texto");
    QTest::newRow("zero") << 0.0 << "0,00";
    QTest::newRow("small") << 5.5 << "5,50";
    QTest::newRow("thousand") << 1234.0 << "1.234,00";
    QTest::newRow("million") << 1234567.891 << "1.234.567,89";
    QTest::newRow("half up") << 0.125 << "0,13";
    QTest::newRow("1.005") << 1.005 << "1,01";
    QTest::newRow("negative") << -1234.5 << "-1.234,50";
    QTest::newRow("hundreds") << 999999.999 << "1.000.000,00";
    // Half cents of large amounts round up as typed; a hair below half a cent does not.
    QTest::newRow("half cent, 11 digits") << 10001234567.005 << "10.001.234.567,01";
    QTest::newRow("half cent, 11 digits, .085") << 10001234567.085 << "10.001.234.567,09";
    QTest::newRow("negative half cent") << -10001234567.005 << "-10.001.234.567,01";
    QTest::newRow("just below half") << 1.0049999999 << "1,00";
    QTest::newRow("just below half, small") << 0.0049999999 << "0,00";
    QTest::newRow("minus nothing") << -0.001 << "0,00";
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << "";
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << "";
}

void TstCommon::formatoImporte()
{
    QFETCH(double, valor);
    QFETCH(QString, texto);
    QCOMPARE(Numeros::Formato_Importe(valor), texto);
}

void TstCommon::leerNumero_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("numerico");
    QTest::addColumn<double>("valor");
    QTest::newRow("plain") << "1234" << true << 1234.0;
    QTest::newRow("comma") << "1234,567" << true << 1234.567;
    QTest::newRow("grouped") << "1.234.567,89" << true << 1234567.89;
    QTest::newRow("blanks and sign") << "  -12,5 " << true << -12.5;
    QTest::newRow("leading comma") << ",5" << true << 0.5;
    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("blank") << "   " << false << 0.0;
    QTest::newRow("two commas") << "1,2,3" << false << 0.0;
    QTest::newRow("dot after comma") << "1,2.3" << false << 0.0;
    QTest::newRow("letters") << "12a" << false << 0.0;
    QTest::newRow("sign only") << "-" << false << 0.0;
    QTest::newRow("largest amount") << "9.999.999.999.999,99" << true << 9999999999999.99;
    QTest::newRow("beyond an amount") << "99.999.999.999.999" << false << 0.0;
    QTest::newRow("309 digits") << QString(309, u'9') << false << 0.0;
}

void TstCommon::centimos_data()
{
    QTest::addColumn<double>("valor");
    QTest::addColumn<bool>("dentro");
    QTest::addColumn<qint64>("centimos");
    QTest::newRow("1.005") << 1.005 << true << qint64(101);
    QTest::newRow("half cent, 11 digits") << 10001234567.005 << true << qint64(1000123456701);
    QTest::newRow("negative") << -2.675 << true << qint64(-268);
    QTest::newRow("just below half") << 1.0049999999 << true << qint64(100);
    QTest::newRow("largest amount") << 9999999999999.99 << true << qint64(999999999999999);
    QTest::newRow("twenty nines") << 99999999999999999999.0 << false << qint64(0);
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << false << qint64(0);
}

void TstCommon::centimos()
{
    QFETCH(double, valor);
    QFETCH(bool, dentro);
    QFETCH(qint64, centimos);
    bool ok = !dentro;
    QCOMPARE(Numeros::Centimos(valor, &ok), centimos);
    QCOMPARE(ok, dentro);
    if (dentro)
        QCOMPARE(Numeros::Redondea(valor), double(centimos) / 100);
}

void TstCommon::leerNumero()
{
    QFETCH(QString, texto);
    QFETCH(bool, numerico);
    QFETCH(double, valor);
    bool ok = false;
    const double v = Numeros::Leer_Numero(texto, &ok);
    QCOMPARE(ok, numerico);
    QCOMPARE(Numeros::Es_Numerico(texto), numerico);
    if (numerico)
        QCOMPARE(v, valor);
}

void TstCommon::fechas_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("valida");
    QTest::newRow("ok") << "05/08/2004" << true;
    QTest::newRow("leap day") << "29/02/2004" << true;
    QTest::newRow("no leap day") << "29/02/2003" << false;
    QTest::newRow("day 0") << "00/08/2004" << false;
    QTest::newRow("month 0") << "05/00/2004" << false;
    QTest::newRow("month 13") << "05/13/2004" << false;
    QTest::newRow("day 32") << "32/01/2004" << false;
    QTest::newRow("short year") << "05/08/04" << false;
    QTest::newRow("letters") << "aa/08/2004" << false;
    QTest::newRow("empty") << "//" << false;
    QTest::newRow("one-digit day") << "5/08/2004" << false;
    // The date control takes years of one to four digits: so do the date texts.
    QTest::newRow("year 4") << "05/03/0004" << true;
    QTest::newRow("year 999") << "31/12/0999" << true;
    QTest::newRow("year 0") << "05/03/0000" << false;
}

void TstCommon::fechas()
{
    QFETCH(QString, texto);
    QFETCH(bool, valida);
    QCOMPARE(Fechas::Valida(texto), valida);
}

void TstCommon::fechasBase()
{
    QCOMPARE(Fechas::A_Base("05/08/2004"), QVariant("2004-08-05"));
    QVERIFY(!Fechas::A_Base("//").isValid());
    QVERIFY(!Fechas::A_Base("").isValid());
    QVERIFY(!Fechas::A_Base("31/02/2004").isValid());
    QCOMPARE(Fechas::De_Base(QVariant("2004-08-05")), QStringLiteral("05/08/2004"));
    QCOMPARE(Fechas::De_Base(QVariant()), QString());
    QVERIFY(Fechas::Vacia(" / / "));
    QVERIFY(!Fechas::Vacia("01/01/2004"));
}

QX_TEST(TstCommon)
#include "tst_common.moc"
