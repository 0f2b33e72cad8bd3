/*
 * Tests the base helpers, mostly from tables: key filters, numbered texts, amounts, dates and
 * noncharacters. A slot ending in _data fills the rows, and the slot of the same name without the
 * ending runs once per row, fetching the columns by name. The number tests guard the rounding on
 * decimal digits and the limit on the size of an amount. Only the texts keep state between slots,
 * so their test puts the language back at the end.
 */
#include "platform/base/Caracteres.h"
#include "platform/base/Fechas.h"
#include "platform/base/Numeros.h"
#include "platform/base/Teclas.h"
#include "platform/base/Textos.h"

#include <QtTest>
#include <limits>
#include "platform/testsupport/TestMain.h"
#include "platform/testsupport/TextoAusente.h"

// Qt Test finds a table by the slot's name plus "_data", so the two must be renamed together; a
// slot without a table runs once.
class TstBase : public QObject {
    Q_OBJECT
private slots:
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
    void noCaracteres_data();
    void noCaracteres();
};

void TstBase::mayusculas_data()
{
    // Column names and types must match the QFETCH lines of the test slot, or the fetch fails at
    // run time.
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
    // 224 is a letter with a capital in Latin-1, but the filter's table does not hold it, so it
    // must come back unchanged.
    QTest::newRow("à passes") << 224 << 224;
    QTest::newRow("digit") << 48 << 48;
    QTest::newRow("backspace") << 8 << 8;
}

void TstBase::mayusculas()
{
    QFETCH(int, tecla);
    QFETCH(int, resultado);
    QCOMPARE(Teclas::Mayusculas_Tecla(tecla), resultado);
    // Every code in the table is below 256, so the QChar overload takes the same path as the int
    // one and must agree with it.
    QCOMPARE(Teclas::Mayusculas_Tecla(QChar(tecla)), QChar(resultado));
}

void TstBase::textos()
{
    // Asked before anything is loaded: a name without a file must answer false.
    QVERIFY(!Textos::Usar_Textos(QStringLiteral("NOEXISTE")));
    if (!Textos::Usar_Textos(QStringLiteral("QX04")))
        QSKIP("the umbrella program's texts are not built in");
    Textos::Fijar_Idioma(1);
    QCOMPARE(Textos::Carga_Texto(101), QStringLiteral("Datos generales"));
    // Number 9001 is looked up as 19001 in Spanish and 29001 in Basque, both under the 32767
    // limit.
    QCOMPARE(Textos::Carga_Texto(9001), QStringLiteral("ACEPTAR"));
    QCOMPARE(Textos::Carga_Texto(7004), QStringLiteral("Ayuda"));
    {
        // Texts are missing on purpose in this block only; the object goes out of scope before the
        // lookups that must succeed.
        const qxtest::TextoAusente adrede;
        QCOMPARE(Textos::Carga_Texto(4999), QStringLiteral("???"));
        // 40000 becomes 50000, which is refused for its size before the table is searched, while
        // 4999 becomes 14999 and is searched for.
        QCOMPARE(Textos::Carga_Texto(40000), QStringLiteral("???"));
        QCOMPARE(Textos::Texto_Comun(4999, QStringLiteral("C")), QStringLiteral("???"));
    }
    QCOMPARE(Textos::Letra_Idioma(), QStringLiteral("C"));
    Textos::Fijar_Idioma(2);
    QCOMPARE(Textos::Carga_Texto(101), QStringLiteral("Datu Orokorrak"));
    QCOMPARE(Textos::Carga_Texto(9001), QStringLiteral("ONARTU"));
    QCOMPARE(Textos::Letra_Idioma(), QStringLiteral("E"));
    // The language outlives this slot, so Spanish is put back for whatever runs next.
    Textos::Fijar_Idioma(1);
}

void TstBase::formatoImporte_data()
{
    QTest::addColumn<double>("valor");
    QTest::addColumn<QString>("texto");
    QTest::newRow("zero") << 0.0 << "0,00";
    QTest::newRow("small") << 5.5 << "5,50";
    QTest::newRow("thousand") << 1234.0 << "1.234,00";
    QTest::newRow("million") << 1234567.891 << "1.234.567,89";
    // 0.125 is exact in binary, so this is a true tie, and it must go away from zero.
    QTest::newRow("half up") << 0.125 << "0,13";
    // The stored double lies slightly below 1.005, so rounding its binary value would give "1,00".
    QTest::newRow("1.005") << 1.005 << "1,01";
    QTest::newRow("negative") << -1234.5 << "-1.234,50";
    // The carry runs through every nine, adding a digit and with it a second dot.
    QTest::newRow("hundreds") << 999999.999 << "1.000.000,00";
    // Half cents of large amounts round up as typed; a hair below half a cent does not.
    QTest::newRow("half cent, 11 digits") << 10001234567.005 << "10.001.234.567,01";
    QTest::newRow("half cent, 11 digits, .085") << 10001234567.085 << "10.001.234.567,09";
    QTest::newRow("negative half cent") << -10001234567.005 << "-10.001.234.567,01";
    // The third decimal is a 4, and the nines after it must not push it up.
    QTest::newRow("just below half") << 1.0049999999 << "1,00";
    QTest::newRow("just below half, small") << 0.0049999999 << "0,00";
    // Rounds to zero, so the sign has to go as well.
    QTest::newRow("minus nothing") << -0.001 << "0,00";
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << "";
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << "";
}

void TstBase::formatoImporte()
{
    QFETCH(double, valor);
    QFETCH(QString, texto);
    QCOMPARE(Numeros::Formato_Importe(valor), texto);
}

void TstBase::leerNumero_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("numerico");
    QTest::addColumn<double>("valor");
    QTest::newRow("plain") << "1234" << true << 1234.0;
    // Three decimals are kept: reading does not round to cents.
    QTest::newRow("comma") << "1234,567" << true << 1234.567;
    QTest::newRow("grouped") << "1.234.567,89" << true << 1234567.89;
    QTest::newRow("blanks and sign") << "  -12,5 " << true << -12.5;
    // The integer part may be missing as long as there are decimals.
    QTest::newRow("leading comma") << ",5" << true << 0.5;
    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("blank") << "   " << false << 0.0;
    QTest::newRow("two commas") << "1,2,3" << false << 0.0;
    QTest::newRow("dot after comma") << "1,2.3" << false << 0.0;
    QTest::newRow("letters") << "12a" << false << 0.0;
    QTest::newRow("sign only") << "-" << false << 0.0;
    // The limit itself still counts as an amount.
    QTest::newRow("largest amount") << "9.999.999.999.999,99" << true << 9999999999999.99;
    // Fourteen integer digits, one more than an amount may have.
    QTest::newRow("beyond an amount") << "99.999.999.999.999" << false << 0.0;
    // More than a double can hold, so the conversion itself overflows and the size check must
    // still refuse it.
    QTest::newRow("309 digits") << QString(309, u'9') << false << 0.0;
}

void TstBase::centimos_data()
{
    QTest::addColumn<double>("valor");
    QTest::addColumn<bool>("dentro");
    QTest::addColumn<qint64>("centimos");
    QTest::newRow("1.005") << 1.005 << true << qint64(101);
    QTest::newRow("half cent, 11 digits") << 10001234567.005 << true << qint64(1000123456701);
    // The digits round from 2.675 to 268 cents and the sign is put on afterwards, so a negative
    // half cent also grows in size.
    QTest::newRow("negative") << -2.675 << true << qint64(-268);
    QTest::newRow("just below half") << 1.0049999999 << true << qint64(100);
    QTest::newRow("largest amount") << 9999999999999.99 << true << qint64(999999999999999);
    // Its digits would not fit in a qint64, so it must be refused before they are converted.
    QTest::newRow("twenty nines") << 99999999999999999999.0 << false << qint64(0);
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << false << qint64(0);
}

void TstBase::centimos()
{
    QFETCH(double, valor);
    QFETCH(bool, dentro);
    QFETCH(qint64, centimos);
    // Starts as the opposite of what is expected, so the comparison below also proves that
    // Centimos wrote to it.
    bool ok = !dentro;
    QCOMPARE(Numeros::Centimos(valor, &ok), centimos);
    QCOMPARE(ok, dentro);
    // Cents over 100 must equal the rounded value, as 101 / 100 does for 1.005. Beyond the limit
    // the two differ by design: Centimos answers 0, while Redondea still returns a number.
    if (dentro)
        QCOMPARE(Numeros::Redondea(valor), double(centimos) / 100);
}

void TstBase::leerNumero()
{
    QFETCH(QString, texto);
    QFETCH(bool, numerico);
    QFETCH(double, valor);
    bool ok = false;
    const double v = Numeros::Leer_Numero(texto, &ok);
    QCOMPARE(ok, numerico);
    QCOMPARE(Numeros::Es_Numerico(texto), numerico);
    // The value is compared only for texts that are numbers; for the others the flag is what
    // counts.
    if (numerico)
        QCOMPARE(v, valor);
}

void TstBase::fechas_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("valida");
    QTest::newRow("ok") << "05/08/2004" << true;
    QTest::newRow("leap day") << "29/02/2004" << true;
    // 2003 is not a leap year, so the day must be checked against month and year together, not
    // just against 31.
    QTest::newRow("no leap day") << "29/02/2003" << false;
    QTest::newRow("day 0") << "00/08/2004" << false;
    QTest::newRow("month 0") << "05/00/2004" << false;
    QTest::newRow("month 13") << "05/13/2004" << false;
    QTest::newRow("day 32") << "32/01/2004" << false;
    QTest::newRow("short year") << "05/08/04" << false;
    QTest::newRow("letters") << "aa/08/2004" << false;
    // Separators alone, with no digits, do not make a valid date.
    QTest::newRow("empty") << "//" << false;
    QTest::newRow("one-digit day") << "5/08/2004" << false;
    // The date control takes years of one to four digits: so do the date texts.
    QTest::newRow("year 4") << "05/03/0004" << true;
    QTest::newRow("year 999") << "31/12/0999" << true;
    QTest::newRow("year 0") << "05/03/0000" << false;
    // Strict: nothing around the date, no other digits than 0 to 9.
    QTest::newRow("blank before") << " 01/01/2004" << false;
    QTest::newRow("blank after") << "01/01/2004 " << false;
    QTest::newRow("line break after") << "01/01/2004\n" << false;
    QTest::newRow("tab before") << "\t01/01/2004" << false;
    // The slash ends the hex escape; a hex digit in its place would be read as part of it.
    QTest::newRow("control character inside") << QString::fromUtf8("01/01\x01/2004") << false;
    QTest::newRow("arabic-indic digits") << QString::fromUtf8("\u0660\u0661/01/2004") << false;
    // Format characters (invisible) around or inside the date. Built from UTF-16 code units:
    // QString::fromUtf8 would drop a leading byte-order mark before the check saw it.
    const auto con = [](char16_t c, qsizetype en) { return QString(QStringLiteral("05/03/2004")).insert(en, QChar(c)); };
    QTest::newRow("byte-order mark before") << con(0xFEFF, 0) << false;
    // The date has ten characters, so position 10 is its end. Positions 3 and 6 fall just after a
    // slash, and 1 splits the day.
    QTest::newRow("byte-order mark after") << con(0xFEFF, 10) << false;
    QTest::newRow("zero-width space inside") << con(0x200B, 3) << false;
    QTest::newRow("left-to-right mark after") << con(0x200E, 10) << false;
    QTest::newRow("soft hyphen inside") << con(0x00AD, 6) << false;
    QTest::newRow("word joiner inside") << con(0x2060, 1) << false;
    QTest::newRow("arabic letter mark before") << con(0x061C, 0) << false;
}

void TstBase::fechas()
{
    QFETCH(QString, texto);
    QFETCH(bool, valida);
    QCOMPARE(Fechas::Valida(texto), valida);
}

void TstBase::fechasBase()
{
    QCOMPARE(Fechas::A_Base("05/08/2004"), QVariant("2004-08-05"));
    // Empty, blank and impossible dates all give an invalid QVariant instead of a text.
    QVERIFY(!Fechas::A_Base("//").isValid());
    QVERIFY(!Fechas::A_Base("").isValid());
    QVERIFY(!Fechas::A_Base("31/02/2004").isValid());
    QCOMPARE(Fechas::De_Base(QVariant("2004-08-05")), QStringLiteral("05/08/2004"));
    QCOMPARE(Fechas::De_Base(QVariant()), QString());
    // Blanks between the separators still count as an empty date.
    QVERIFY(Fechas::Vacia(" / / "));
    QVERIFY(!Fechas::Vacia("01/01/2004"));
}

// The noncharacters, and the code points beside them that are characters.
void TstBase::noCaracteres_data()
{
    QTest::addColumn<uint>("punto");
    QTest::addColumn<bool>("no");
    // These four rows stand on both sides of each end of the block U+FDD0 to U+FDEF, so an end
    // moved by one fails.
    QTest::newRow("U+FDCF") << 0xFDCFu << false;
    QTest::newRow("U+FDD0") << 0xFDD0u << true;
    QTest::newRow("U+FDEF") << 0xFDEFu << true;
    QTest::newRow("U+FDF0") << 0xFDF0u << false;
    QTest::newRow("U+FEFF") << 0xFEFFu << false;
    QTest::newRow("U+FFFD") << 0xFFFDu << false;
    QTest::newRow("U+FFFE") << 0xFFFEu << true;
    QTest::newRow("U+FFFF") << 0xFFFFu << true;
    // From here on the rows check that the last two code points of a plane are caught beyond the
    // basic plane too, up to U+10FFFF.
    QTest::newRow("U+10000") << 0x10000u << false;
    QTest::newRow("U+1FFFD") << 0x1FFFDu << false;
    QTest::newRow("U+1FFFE") << 0x1FFFEu << true;
    QTest::newRow("U+1FFFF") << 0x1FFFFu << true;
    QTest::newRow("U+2FFFE") << 0x2FFFEu << true;
    QTest::newRow("U+EFFFF") << 0xEFFFFu << true;
    QTest::newRow("U+10FFFE") << 0x10FFFEu << true;
    QTest::newRow("U+10FFFF") << 0x10FFFFu << true;
    QTest::newRow("U+1FDD0") << 0x1FDD0u << false; // the U+FDD0 block is in the basic plane only
    // Ends in FFFE like a noncharacter but lies past the last code point, so testing the low 16
    // bits alone is not enough.
    QTest::newRow("past U+10FFFF") << 0x11FFFEu << false;
}

void TstBase::noCaracteres()
{
    QFETCH(uint, punto);
    QFETCH(bool, no);
    QCOMPARE(Caracteres::No_Caracter(char32_t(punto)), no);
}

// The moc include after this is needed because the Q_OBJECT class is defined in a .cpp file.
QX_TEST(TstBase)
#include "tst_base.moc"
