// The validation rules of an application, the change comparisons and the two item queries.
#include "apps/infrastructure/Controles.h"
#include "apps/infrastructure/ModFunci.h"
#include "platform/testsupport/Escenario.h"
#include "platform/testsupport/TestMain.h"

#include <QtTest>

using namespace jz04;
using ModFunci::Fallo;
using qxtest::EntidadPrueba;

namespace {

// A project whose every field passes rules 1 to 21.
T_clsJZ Completo()
{
    // Fields left unset keep the defaults of T_clsJZ. Tests take a fresh copy and alter as little
    // as a row needs, so a failure points at one rule.
    T_clsJZ p;
    p.QXPRNIF = EntidadPrueba::NIF;
    p.QXPRDISCRIMI = EntidadPrueba::DISCRIMI;
    // Subtype 70 and project number 1 have to match the items that proyectoCompleto inserts,
    // because items are looked up by entity, subtype and number.
    p.QXPRSUBTIPO = QStringLiteral("70");
    p.QXPRIDPRO = 1;
    p.QXPRDESPRO = QStringLiteral("ALBERGUE");
    // 12345678 divided by 23 leaves 14, which gives Z. Number and letter have to change together,
    // or rule 4 fails in every test built on this record.
    p.QXPRDNIRESP = QStringLiteral("12345678");
    p.QXPRLETRARESP = QStringLiteral("Z");
    p.QXPRRESP = QStringLiteral("JON ARANA");
    p.QXPRDOMRES = QStringLiteral("PLAZA 1");
    p.QXPRMUNRES = QStringLiteral("48020");
    p.QXPRCPRES = QStringLiteral("48300");
    p.QXPRTFNORES = QStringLiteral("944000000");
    p.QXPRACTUA_TXT = QStringLiteral("REHABILITACIÓN");
    p.QXPRACTUA_DESC = QStringLiteral("OBRAS");
    p.QXPRACTUA_DOMI = QStringLiteral("CAMINO 2");
    p.QXPRACTUA_MUNI = QStringLiteral("48031");
    p.QXPRACTUA_CPOS = QStringLiteral("48310");
    // The quarter is held as text but compared by its number: sinCambios expects "03" to equal
    // "3", and an empty text to equal "0".
    p.QXPRFFIN = QStringLiteral("3");
    // 600 + 400 covers the items' total of 1000 exactly, so one cent less in either part leaves
    // the financing short.
    p.QXPRFINAN_MUNI = 600;
    p.QXPRFINAN_ORB = 400;
    p.QXPRIMPHS = 1000;
    p.QXPREPIGRAFE = QStringLiteral("673");
    return p;
}

using Cambio = std::function<void(T_clsJZ &)>;

} // namespace

// Lets Qt Test keep a Cambio in a data column and QFETCH take it out again. It has to stand at
// global scope, outside the unnamed namespace, because the macro specialises a Qt template.
Q_DECLARE_METATYPE(Cambio)

class TstReglas : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs slots by name: campos_data fills the table and campos then runs once for each
    // row. Renaming one without the other breaks the pair. A slot with no _data partner runs once.
    void campos_data();
    void campos();
    void primerFallo();
    void hechos_data();
    void hechos();
    void letra_data();
    void letra();
    void municipio_data();
    void municipio();
    void sinCambios_data();
    void sinCambios();
    void totalesSinCambios();
    void redondeo_data();
    void redondeo();
    void importeDejado_data();
    void importeDejado();
    void consultas();
    void proyectoCompleto_data();
    void proyectoCompleto();
};

// Each row gives a change to the complete project and the failure it should cause: rule number,
// title and text codes, page and the control to go to. Rule 0 means that no failure is expected,
// and the columns after it are then not looked at.
void TstReglas::campos_data()
{
    QTest::addColumn<Cambio>("cambio");
    QTest::addColumn<int>("regla");
    QTest::addColumn<int>("titulo");
    QTest::addColumn<int>("texto");
    QTest::addColumn<int>("pagina");
    QTest::addColumn<QString>("control");
    // Taking the change as a Cambio parameter converts each bare lambda to the column's exact
    // type. Streamed directly, a lambda would have its own type and not match the column.
    auto fila = [](const char *nombre, Cambio c, int regla, int titulo, int texto, int pagina, const char *control) {
        QTest::newRow(nombre) << c << regla << titulo << texto << pagina << QString::fromLatin1(control);
    };
    fila("complete", [](T_clsJZ &) {}, 0, 0, 0, 0, "");
    // One blank is enough for rule 1, while the empty text of the next row is not: the description
    // is not trimmed before the check.
    fila("a blank description is filled", [](T_clsJZ &p) { p.QXPRDESPRO = QStringLiteral(" "); }, 0, 0, 0, 0, "");
    fila("description", [](T_clsJZ &p) { p.QXPRDESPRO.clear(); }, 1, 6004, 5126, 1, "QXPRDESPRO");
    fila("dni", [](T_clsJZ &p) { p.QXPRDNIRESP.clear(); }, 2, 6004, 5101, 1, "QXPRDNIRESP");
    fila("letter", [](T_clsJZ &p) { p.QXPRLETRARESP.clear(); }, 3, 6004, 5102, 1, "QXPRLETRARESP");
    fila("wrong letter", [](T_clsJZ &p) { p.QXPRLETRARESP = QStringLiteral("A"); }, 4, 6005, 5103, 1,
         "QXPRLETRARESP");
    // The letter is compared with its case: "z" fails although Z is the letter of 12345678.
    fila("small letter", [](T_clsJZ &p) { p.QXPRLETRARESP = QStringLiteral("z"); }, 4, 6005, 5103, 1,
         "QXPRLETRARESP");
    // Letra_Esperada gives an empty text for a number that starts with A, so the stored Z cannot
    // match. The failure is rule 4 on the letter, not rule 2 on the number.
    fila("a number that carries no letter", [](T_clsJZ &p) { p.QXPRDNIRESP = QStringLiteral("A1234567"); }, 4, 6005,
         5103, 1, "QXPRLETRARESP");
    fila("name", [](T_clsJZ &p) { p.QXPRRESP.clear(); }, 5, 6004, 5104, 1, "QXPRRESP");
    fila("address", [](T_clsJZ &p) { p.QXPRDOMRES.clear(); }, 6, 6004, 5105, 1, "QXPRDOMRES");
    fila("municipality", [](T_clsJZ &p) { p.QXPRMUNRES.clear(); }, 7, 6004, 5106, 1, "QXPRMUNRES");
    fila("short municipality", [](T_clsJZ &p) { p.QXPRMUNRES = QStringLiteral("4802"); }, 8, 6005, 5107, 1,
         "QXPRMUNRES");
    fila("postal code", [](T_clsJZ &p) { p.QXPRCPRES.clear(); }, 9, 6004, 5108, 1, "QXPRCPRES");
    fila("short postal code", [](T_clsJZ &p) { p.QXPRCPRES = QStringLiteral("483"); }, 10, 6005, 5109, 1,
         "QXPRCPRES");
    fila("telephone", [](T_clsJZ &p) { p.QXPRTFNORES.clear(); }, 11, 6004, 5110, 1, "QXPRTFNORES");
    fila("action's name", [](T_clsJZ &p) { p.QXPRACTUA_TXT.clear(); }, 12, 6004, 5111, 1, "QXPRACTUA_TXT");
    fila("action's description", [](T_clsJZ &p) { p.QXPRACTUA_DESC.clear(); }, 13, 6004, 5112, 1,
         "QXPRACTUA_DESC");
    fila("action's address", [](T_clsJZ &p) { p.QXPRACTUA_DOMI.clear(); }, 14, 6004, 5113, 1, "QXPRACTUA_DOMI");
    fila("action's municipality", [](T_clsJZ &p) { p.QXPRACTUA_MUNI.clear(); }, 15, 6004, 5114, 1,
         "QXPRACTUA_MUNI");
    // The action's short codes are told under title 6004, while the responsible person's short
    // codes (rules 8 and 10) go under 6005. The texts 5107 and 5109 are shared by both.
    fila("short action's municipality", [](T_clsJZ &p) { p.QXPRACTUA_MUNI = QStringLiteral("4803"); }, 16, 6004,
         5107, 1, "QXPRACTUA_MUNI");
    fila("action's postal code", [](T_clsJZ &p) { p.QXPRACTUA_CPOS.clear(); }, 17, 6004, 5115, 1,
         "QXPRACTUA_CPOS");
    fila("short action's postal code", [](T_clsJZ &p) { p.QXPRACTUA_CPOS = QStringLiteral("4831"); }, 18, 6004,
         5109, 1, "QXPRACTUA_CPOS");
    // "0" and an empty text both count as no quarter chosen, so this row and the next expect the
    // same failure.
    fila("no quarter", [](T_clsJZ &p) { p.QXPRFFIN = QStringLiteral("0"); }, 19, 6004, 5121, 3, "QXPRFFIN");
    fila("quarter never chosen", [](T_clsJZ &p) { p.QXPRFFIN.clear(); }, 19, 6004, 5121, 3, "QXPRFFIN");
    fila("no subsidy", [](T_clsJZ &p) { p.QXPRFINAN_ORB = 0; }, 20, 6004, 5122, 3, "QXPRFINAN_ORB");
    fila("epigraph", [](T_clsJZ &p) { p.QXPREPIGRAFE.clear(); }, 21, 6004, 5123, 4, "QXPREPIGRAFE");
    // These fields are emptied explicitly, so the row holds whatever defaults T_clsJZ gives them.
    // Making one of them compulsory would turn this row red.
    fila("fax, e-mail, type, jobs and bonus take no part",
         [](T_clsJZ &p) {
             p.QXPRFAXRES.clear();
             p.QXPRMAILRES.clear();
             p.QXPRTIPOACTUACION.clear();
             p.QXPRCATEGORIA.clear();
             p.QXPREDIS_H = 0;
             p.QXPRBONI = false;
         },
         0, 0, 0, 0, "");
}

void TstReglas::campos()
{
    QFETCH(Cambio, cambio);
    QFETCH(int, regla);
    T_clsJZ p = Completo();
    cambio(p);
    const std::optional<Fallo> f = ModFunci::Regla_De_Campos(p);
    // Presence is compared first. A mismatch ends the test here, so the lines below only read a
    // failure that exists.
    QCOMPARE(f.has_value(), regla != 0);
    if (!f)
        return;
    QCOMPARE(f->regla, regla);
    QTEST(f->titulo, "titulo");
    QTEST(f->texto, "texto");
    QTEST(f->pagina, "pagina");
    QTEST(f->control, "control");
}

// Only the first failing rule is told: an empty description and epigraph report the description.
void TstReglas::primerFallo()
{
    T_clsJZ p = Completo();
    p.QXPRDESPRO.clear();
    p.QXPREPIGRAFE.clear();
    QCOMPARE(ModFunci::Regla_De_Campos(p)->texto, 5126);
    // With the description filled, the epigraph that was empty all along comes to light: rule 1
    // had hidden rule 21.
    p.QXPRDESPRO = QStringLiteral("X");
    QCOMPARE(ModFunci::Regla_De_Campos(p)->texto, 5123);
}

// The amounts are euros with cents, while the maximum is in whole euros, as Importe_Maximo returns
// it. The expected rule is 22 for no item, 23 for a request over the maximum, 24 for financing
// below the items' total, and 0 for none.
void TstReglas::hechos_data()
{
    QTest::addColumn<bool>("tieneHechos");
    QTest::addColumn<qint64>("maximo");
    QTest::addColumn<double>("orb");
    QTest::addColumn<double>("muni");
    QTest::addColumn<double>("otros");
    QTest::addColumn<double>("items");
    QTest::addColumn<int>("regla");
    QTest::newRow("all hold") << true << qint64(500) << 400.0 << 600.0 << 0.0 << 1000.0 << 0;
    // A request of 400 also exceeds the maximum of 0, so expecting 22 proves that the missing item
    // is told before the maximum.
    QTest::newRow("no item") << false << qint64(0) << 400.0 << 600.0 << 0.0 << 1000.0 << 22;
    QTest::newRow("request at the maximum") << true << qint64(500) << 500.0 << 500.0 << 0.0 << 1000.0 << 0;
    // 500.01 + 499.99 still reaches 1000, so only the maximum is broken here.
    QTest::newRow("a cent over the maximum") << true << qint64(500) << 500.01 << 499.99 << 0.0 << 1000.0 << 23;
    QTest::newRow("financing a cent short") << true << qint64(500) << 400.0 << 599.99 << 0.0 << 1000.0 << 24;
    // These amounts have no exact binary form. The row guards against a sum that comes out a hair
    // away from 1000.6 being taken as short.
    QTest::newRow("financing in three parts") << true << qint64(500) << 300.1 << 400.2 << 300.3 << 1000.6 << 0;
    // Both rules are broken: 400 is over 100, and 400 is short of 1000. The expected 23 fixes
    // their order.
    QTest::newRow("maximum checked before financing") << true << qint64(100) << 400.0 << 0.0 << 0.0 << 1000.0 << 23;
}

// The item flag and the maximum are handed in as arguments, so this test needs no database. The
// queries that supply them are tested in consultas.
void TstReglas::hechos()
{
    QFETCH(bool, tieneHechos);
    QFETCH(qint64, maximo);
    QFETCH(int, regla);
    T_clsJZ p = Completo();
    QFETCH(double, orb);
    QFETCH(double, muni);
    QFETCH(double, otros);
    QFETCH(double, items);
    p.QXPRFINAN_ORB = orb;
    p.QXPRFINAN_MUNI = muni;
    p.QXPRFINAN_OTROS = otros;
    p.QXPRIMPHS = items;
    const std::optional<Fallo> f = ModFunci::Regla_De_Hechos(p, tieneHechos, maximo);
    // No failure reads as rule 0. A mismatch returns from the test here, so the checks below can
    // use f whenever the expected rule is not 0.
    QCOMPARE(f ? f->regla : 0, regla);
    if (regla == 22)
        QCOMPARE(f->texto, 5203);
    // Rule 23 sends the user to the requested subsidy, and rule 24 below to the municipality's own
    // share.
    if (regla == 23)
        QCOMPARE(f->control, QStringLiteral("QXPRFINAN_ORB"));
    if (regla == 24)
        QCOMPARE(f->control, QStringLiteral("QXPRFINAN_MUNI"));
    if (f && regla != 22)
        QCOMPARE(f->pagina, 3);
}

// The letter follows from the number's remainder by 23. A leading X is left out of the number:
// 1234567 leaves 19, which is L. Another leading letter, or no text, gives an empty result instead
// of an error.
void TstReglas::letra_data()
{
    QTest::addColumn<QString>("dni");
    QTest::addColumn<QString>("letra");
    QTest::newRow("remainder 14 is Z") << "12345678" << "Z";
    QTest::newRow("remainder 0 is T") << "00000023" << "T";
    QTest::newRow("foreigner's X") << "X1234567" << "L";
    QTest::newRow("another letter first") << "A1234567" << "";
    QTest::newRow("empty") << "" << "";
}

void TstReglas::letra()
{
    QFETCH(QString, dni);
    QTEST(ModFunci::Letra_Esperada(dni), "letra");
}

// The result is 0 for a good code, -1 for an empty one, and otherwise a text code: 5033 for a
// wrong length, 5028 for a character that is no digit. No row breaks both conditions, so their
// order is not fixed here.
void TstReglas::municipio_data()
{
    QTest::addColumn<QString>("codigo");
    QTest::addColumn<int>("resultado");
    QTest::newRow("five digits") << "48020" << 0;
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("four digits") << "1234" << 5033;
    QTest::newRow("a letter") << "12a45" << 5028;
    // The trailing blank is not trimmed: it makes up the five characters and then fails as a
    // non-digit.
    QTest::newRow("a blank") << "4802 " << 5028;
    QTest::newRow("six digits") << "480201" << 5033;
}

void TstReglas::municipio()
{
    QFETCH(QString, codigo);
    QTEST(ModFunci::Codigo_Municipio(codigo), "resultado");
}

// Each row changes one field of a copy and says whether the project still counts as unchanged.
void TstReglas::sinCambios_data()
{
    QTest::addColumn<Cambio>("cambio");
    QTest::addColumn<bool>("igual");
    QTest::newRow("nothing") << Cambio([](T_clsJZ &) {}) << true;
    // A single trailing blank is already a change, as texts are compared untrimmed.
    QTest::newRow("description") << Cambio([](T_clsJZ &p) { p.QXPRDESPRO += u' '; }) << false;
    QTest::newRow("letter case") << Cambio([](T_clsJZ &p) { p.QXPRLETRARESP = QStringLiteral("z"); }) << false;
    QTest::newRow("category") << Cambio([](T_clsJZ &p) { p.QXPRCATEGORIA = QStringLiteral("12"); }) << false;
    QTest::newRow("a count") << Cambio([](T_clsJZ &p) { p.QXPRPIND_M = 1; }) << false;
    QTest::newRow("bonus") << Cambio([](T_clsJZ &p) { p.QXPRBONI = true; }) << false;
    QTest::newRow("another quarter") << Cambio([](T_clsJZ &p) { p.QXPRFFIN = QStringLiteral("4"); }) << false;
    QTest::newRow("the same quarter written otherwise") << Cambio([](T_clsJZ &p) { p.QXPRFFIN = QStringLiteral("03"); })
                                                        << true;
    QTest::newRow("an amount") << Cambio([](T_clsJZ &p) { p.QXPRFINAN_OTROS = 0.01; }) << false;
    QTest::newRow("epigraph") << Cambio([](T_clsJZ &p) { p.QXPREPIGRAFE = QStringLiteral("674"); }) << false;
    // This row and the two after it list fields left out of the comparison. Were they included, a
    // project could count as changed without any of the compared fields differing.
    QTest::newRow("a percentage does not count") << Cambio([](T_clsJZ &p) { p.QXPRFINAN_ORB_POR = 40; }) << true;
    QTest::newRow("the items' total does not count") << Cambio([](T_clsJZ &p) { p.QXPRIMPHS = 5; }) << true;
    QTest::newRow("the flag does not count") << Cambio([](T_clsJZ &p) { p.QXPRVALIDADO = true; }) << true;
}

void TstReglas::sinCambios()
{
    QFETCH(Cambio, cambio);
    const T_clsJZ guardado = Completo();
    T_clsJZ p = guardado;
    cambio(p);
    QTEST(ModFunci::Proyecto_Sin_Cambios(p, guardado), "igual");
    // A quarter never chosen compares as none.
    T_clsJZ a = guardado, b = guardado;
    // This part does not depend on the row, so it repeats with each one.
    a.QXPRFFIN.clear();
    b.QXPRFFIN = QStringLiteral("0");
    QVERIFY(ModFunci::Proyecto_Sin_Cambios(a, b));
}

void TstReglas::totalesSinCambios()
{
    T_clsHS a;
    a.QXPRIDHS = QStringLiteral("1101");
    a.QXPRIMP2004 = 10;
    T_clsHS b = a;
    // The code and the total now differ from those of a, and the items still have to compare as
    // unchanged.
    b.QXPRIDHS = QStringLiteral("1102");
    b.QXPRIMPTOTAL = 99;
    QVERIFY(ModFunci::Totales_Sin_Cambios(b, a));
    // Half a euro in one year's amount is enough to count as a change.
    b.QXPRIMP2005 = 0.5;
    QVERIFY(!ModFunci::Totales_Sin_Cambios(b, a));
}

// An exact half goes to the even neighbour: 500.5 gives 500 and 501.5 gives 502. Halves are exact
// in binary, so these rows really land on the tie.
void TstReglas::redondeo_data()
{
    QTest::addColumn<double>("euros");
    QTest::addColumn<qint64>("redondeado");
    QTest::newRow("500") << 500.0 << qint64(500);
    QTest::newRow("500,40") << 500.4 << qint64(500);
    QTest::newRow("500,5 to the even") << 500.5 << qint64(500);
    QTest::newRow("501,5 to the even") << 501.5 << qint64(502);
    QTest::newRow("500,51") << 500.51 << qint64(501);
}

void TstReglas::redondeo()
{
    QFETCH(double, euros);
    // The function takes ten-thousandths of a euro, hence the factor: 500.5 euros go in as 5005000
    // and come back as 500.
    QTEST(ModFunci::Euros_Redondeados(euros * 10000.0), "redondeado");
}

// The text uses a decimal comma. The result has exactly two decimals and no thousands separator.
void TstReglas::importeDejado_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("dejado");
    // Rounding would give 12,35; the third decimal is simply dropped.
    QTest::newRow("decimals cut, not rounded") << "12,349" << "12,34";
    QTest::newRow("empty") << "" << "0,00";
    QTest::newRow("one decimal") << "1234,5" << "1234,50";
    QTest::newRow("nine digits") << "123456789" << "123456789,00";
    QTest::newRow("leading zeros") << "007" << "7,00";
    // A comma without digits is read as zero, like the empty text.
    QTest::newRow("a lone comma") << "," << "0,00";
}

void TstReglas::importeDejado()
{
    QFETCH(QString, texto);
    QTEST(Controles::Importe_Dejado(texto), "dejado");
}

// The items of a project, counted and weighed by their code's percentage, only those of the
// project (its entity, subtype and number).
void TstReglas::consultas()
{
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    const QString base = e.carpeta().base(QStringLiteral("BASJZ"));
    const QString nif = EntidadPrueba::NIF, dis = EntidadPrueba::DISCRIMI;
    // Asked before any item is inserted: "no item" is a real answer, false, and the maximum is 0.
    // An optional without a value is kept for a database that could not be read.
    QCOMPARE(ModFunci::Tiene_Hechos(base, nif, dis, QStringLiteral("70"), 1), std::optional(false));
    QCOMPARE(ModFunci::Importe_Maximo(base, nif, dis, QStringLiteral("70"), 1), std::optional<qint64>(0));
    QVERIFY(e.sql(QStringLiteral("BASJZ"),
                  QStringLiteral("INSERT INTO Tabla_Clasificacion_Accion VALUES ('1199', '1', '1', '99', 'Sin porcentaje', 'Ehunekorik gabe', NULL);"
                                 "INSERT INTO DBQX70HS VALUES ('%1', '%2', '70', 1, '1101', 1000, 0, 1000);"
                                 "INSERT INTO DBQX70HS VALUES ('%1', '%2', '70', 1, '1199', 700, 0, 700);"
                                 "INSERT INTO DBQX70HS VALUES ('%1', '%2', '70', 2, '1102', 1001, 0, 1001);"
                                 "INSERT INTO DBQX70HS VALUES ('%1', '%2', '70', 3, '1101', 1001, 0, 1001);"
                                 "INSERT INTO DBQX70HS VALUES ('%1', '%2', '70', 4, '1101', 1000.8, 0, 1000.8);"
                                 "INSERT INTO DBQX70HS VALUES ('%1', 'XX', '70', 5, '1101', 1000, 0, 1000);")
                      .arg(nif, dis)));
    QCOMPARE(ModFunci::Tiene_Hechos(base, nif, dis, QStringLiteral("70"), 1), std::optional(true));
    // The same entity and number under another subtype find nothing, so the subtype takes part in
    // the search.
    QCOMPARE(ModFunci::Tiene_Hechos(base, nif, dis, QStringLiteral("71"), 1), std::optional(false));
    // The one item numbered 5 was stored under the discriminator XX, so it must not be found for
    // this entity.
    QCOMPARE(ModFunci::Tiene_Hechos(base, nif, dis, QStringLiteral("70"), 5), std::optional(false));
    // 1.000,00 at 50 % (the item without a percentage adds nothing); 1.001 at 40 % is 400,40;
    // 1.001 at 50 % is 500,5, to the even 500; 1.000,80 at 50 % is 500,40.
    QCOMPARE(ModFunci::Importe_Maximo(base, nif, dis, QStringLiteral("70"), 1), std::optional<qint64>(500));
    QCOMPARE(ModFunci::Importe_Maximo(base, nif, dis, QStringLiteral("70"), 2), std::optional<qint64>(400));
    QCOMPARE(ModFunci::Importe_Maximo(base, nif, dis, QStringLiteral("70"), 3), std::optional<qint64>(500));
    QCOMPARE(ModFunci::Importe_Maximo(base, nif, dis, QStringLiteral("70"), 4), std::optional<qint64>(500));
    // A database that cannot be read: no answer, neither "no item" nor a maximum, the error told.
    QVERIFY(!ModFunci::Tiene_Hechos(e.dir() + QStringLiteral("/no.sdb"), nif, dis, QStringLiteral("70"), 1).has_value());
    QVERIFY(!ModFunci::Importe_Maximo(e.dir() + QStringLiteral("/no.sdb"), nif, dis, QStringLiteral("70"), 1).has_value());
    // At least one error is expected from each of the two failed reads.
    QVERIFY(e.errores().count() >= 2);
}

// Each row pairs a change to the record with the SQL that stores its items. The verdict has three
// values, so the column is an int and not a bool.
void TstReglas::proyectoCompleto_data()
{
    QTest::addColumn<Cambio>("cambio");
    QTest::addColumn<QString>("hechos");
    QTest::addColumn<int>("completo"); // 1 complete, 0 not, -1 no answer
    // One item of 1000 with code 1101, which counts at 50 %, allows a maximum of 500. The markers
    // %1 and %2 are filled in by proyectoCompleto.
    const QString mil = QStringLiteral("INSERT INTO DBQX70HS VALUES ('%1', '%2', '70', 1, '1101', 1000, 0, 1000);");
    QTest::newRow("every rule holds") << Cambio([](T_clsJZ &) {}) << mil << 1;
    QTest::newRow("a description of one blank") << Cambio([](T_clsJZ &p) { p.QXPRDESPRO = QStringLiteral(" "); })
                                                 << mil << 1;
    QTest::newRow("no epigraph") << Cambio([](T_clsJZ &p) { p.QXPREPIGRAFE.clear(); }) << mil << 0;
    // With the items' total at 0 the financing is not short, yet a project without items is still
    // not complete.
    QTest::newRow("no item") << Cambio([](T_clsJZ &p) { p.QXPRIMPHS = 0; }) << QString() << 0;
    // 499.99 + 500.01 keeps the financing at 1000, so the only thing wrong is the cent over the
    // maximum of 500.
    QTest::newRow("subsidy over the maximum") << Cambio([](T_clsJZ &p) {
        p.QXPRFINAN_MUNI = 499.99;
        p.QXPRFINAN_ORB = 500.01;
    }) << mil << 0;
    QTest::newRow("financing a cent short") << Cambio([](T_clsJZ &p) { p.QXPRFINAN_MUNI = 499.99; }) << mil
                                            << 0;
    // The items' percentages cannot be read: no verdict, not "incomplete".
    QTest::newRow("classification unreadable")
        << Cambio([](T_clsJZ &) {}) << mil + QStringLiteral("ALTER TABLE Tabla_Clasificacion_Accion RENAME TO ILEGIBLE;")
        << -1;
}

// The silent check of a project row as it stands: the field rules, an item at least, the maximum
// and the financing against the items' total.
void TstReglas::proyectoCompleto()
{
    QFETCH(Cambio, cambio);
    QFETCH(QString, hechos);
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    // An empty script is skipped, which leaves the project with no item.
    if (!hechos.isEmpty())
        QVERIFY(e.sql(QStringLiteral("BASJZ"), hechos.arg(EntidadPrueba::NIF, EntidadPrueba::DISCRIMI)));
    // The record is not stored here: its fields reach Proyecto_Completo only as the argument,
    // while the items come from the database.
    T_clsJZ p = Completo();
    // Both shares sit on the limit: the subsidy equals the maximum of 500 and the sum equals the
    // total of 1000, so one cent is enough to break a rule. They are set before cambio, which may
    // overwrite them.
    p.QXPRFINAN_MUNI = 500;
    p.QXPRFINAN_ORB = 500;
    cambio(p);
    QFETCH(int, completo);
    // A negative expectation stands for an optional without a value, which differs from one
    // holding false.
    QCOMPARE(ModFunci::Proyecto_Completo(e.carpeta().base(QStringLiteral("BASJZ")), p),
             completo < 0 ? std::nullopt : std::optional(completo == 1));
    // An incomplete project raises no error; only the unreadable classification is reported, and
    // exactly once.
    QCOMPARE(e.errores().count(), completo < 0 ? 1 : 0);
}

// The class with Q_OBJECT is declared in this source file, so its moc output has to be included
// below, after the class. That name follows the file's name and changes with it.
QX_TEST(TstReglas)
#include "tst_reglas.moc"
