// The computations and validations of XK04's pages, free of screens.
#include "apps/equipment/Calculos.h"
#include "apps/equipment/Validacion.h"
#include "platform/ui/CajaCifra.h"
#include "platform/testsupport/TestMain.h"

#include <QtTest>

using namespace xk04;

// Qt Test runs the private slots in this order and calls each one once per row of the slot with
// the same name plus _data. A pair is tied together by name alone, so both must be renamed
// together; anexo2 has no table and runs once.
class TstCalculos : public QObject {
    Q_OBJECT
private slots:
    void textoNumero_data();
    void textoNumero();
    void financiacion_data();
    void financiacion();
    void maximo_data();
    void maximo();
    void resultado_data();
    void resultado();
    void anexo2();
    void fecha_data();
    void fecha();
    void validaEquipamiento_data();
    void validaEquipamiento();
    void validaGestion_data();
    void validaGestion();
};

void TstCalculos::textoNumero_data()
{
    // Column names must match the QFETCH names, and each value streamed into a row must have its
    // column's type: 300.0 and not 300 for a double. String literals are accepted for a QString
    // column.
    QTest::addColumn<double>("valor");
    QTest::addColumn<QString>("texto");
    QTest::newRow("whole") << 300.0 << "300";
    QTest::newRow("decimals") << 1250.5 << "1250,5";
    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("two decimals") << 1234.56 << "1234,56";
    // The sum is held as 0.30000000000000004, so the text must be cut to fewer digits than a
    // double can print.
    QTest::newRow("float residue") << 0.1 + 0.2 << "0,3";
    // Fifteen significant digits are kept, the last one rounded: two before the comma and thirteen
    // after it.
    QTest::newRow("share") << 200.0 / 3.0 << "66,6666666666667";
    QTest::newRow("no binary residue") << 98765432.1 << "98765432,1";
    QTest::newRow("large with cents") << 222222221.22 << "222222221,22";
    // Guards against exponent notation, which a general number format would choose for a value
    // this small.
    QTest::newRow("small") << 0.00001 << "0,00001";
    QTest::newRow("negative") << -12.5 << "-12,5";
}

// A stored number as the pages write it into a box before its dots: every digit kept.
void TstCalculos::textoNumero()
{
    QFETCH(double, valor);
    QFETCH(QString, texto);
    QCOMPARE(CajaCifra::Texto_Plano(valor), texto);
    QCOMPARE(Calculos::Leer(texto), Calculos::Leer(CajaCifra::Texto_Plano(valor)));
}

void TstCalculos::financiacion_data()
{
    QTest::addColumn<double>("propios");
    QTest::addColumn<double>("subvencion");
    QTest::addColumn<double>("otras");
    QTest::addColumn<QStringList>("esperado"); // total, then the three shares
    // A total of zero must give zero shares instead of dividing by it.
    QTest::newRow("nothing") << 0.0 << 0.0 << 0.0 << QStringList{"0,00", "00,00", "00,00", "00,00"};
    QTest::newRow("halves") << 5000.0 << 5000.0 << 0.0 << QStringList{"10.000,00", "50,00", "50,00", "00,00"};
    // Each share is rounded on its own, so the three add up to 99,99 and nothing is adjusted to
    // reach 100.
    QTest::newRow("thirds") << 1.0 << 1.0 << 1.0 << QStringList{"3,00", "33,33", "33,33", "33,33"};
    QTest::newRow("two thirds rounded") << 1.0 << 2.0 << 0.0 << QStringList{"3,00", "33,33", "66,67", "00,00"};
    // Shares are padded to two digits before the comma: 5 of 100 reads "05,00".
    QTest::newRow("small share") << 95.0 << 5.0 << 0.0 << QStringList{"100,00", "95,00", "05,00", "00,00"};
    QTest::newRow("all of it") << 0.0 << 0.0 << 1234.5 << QStringList{"1.234,50", "00,00", "00,00", "100,00"};
}

void TstCalculos::financiacion()
{
    QFETCH(double, propios);
    QFETCH(double, subvencion);
    QFETCH(double, otras);
    QFETCH(QStringList, esperado);
    const Calculos::Financiacion f = Calculos::Calcula_Financiacion(propios, subvencion, otras);
    // The extra parentheses keep the commas inside the braces from being taken as separate macro
    // arguments.
    QCOMPARE((QStringList{f.total, f.porcentaje[0], f.porcentaje[1], f.porcentaje[2]}), esperado);
}

void TstCalculos::maximo_data()
{
    QTest::addColumn<double>("coste");
    QTest::addColumn<double>("subvencion");
    QTest::addColumn<QString>("maximo");
    QTest::addColumn<bool>("dentro");
    QTest::newRow("exactly half") << 10000.0 << 5000.0 << "5.000,00" << true;
    QTest::newRow("a cent above") << 10000.0 << 5000.01 << "5.000,00" << false;
    // Half of 0.03 is 0.015, shown as 0,02. A subsidy of 0.02 is accepted, so the limit applied is
    // the rounded figure the user sees, not the exact half.
    QTest::newRow("odd cent, shown rounded") << 0.03 << 0.02 << "0,02" << true;
    QTest::newRow("float sum") << 1550.5 << 775.25 << "775,25" << true;
    QTest::newRow("no cost") << 0.0 << 0.01 << "0,00" << false;
}

void TstCalculos::maximo()
{
    QFETCH(double, coste);
    QFETCH(double, subvencion);
    QFETCH(QString, maximo);
    QFETCH(bool, dentro);
    QCOMPARE(Calculos::Maximo_Subvencion(coste), maximo);
    // The subsidy goes first here, the reverse of the column order; both are doubles, so swapping
    // them would still compile.
    QCOMPARE(Calculos::Dentro_Del_Maximo(subvencion, coste), dentro);
}

void TstCalculos::resultado_data()
{
    QTest::addColumn<double>("ingresos");
    QTest::addColumn<double>("gastos");
    QTest::addColumn<QString>("deficit");
    QTest::addColumn<QString>("superavit");
    QTest::newRow("deficit") << 1000.0 << 1500.0 << "500,00" << "0,00";
    QTest::newRow("surplus") << 2500.5 << 1000.0 << "0,00" << "1.500,50";
    QTest::newRow("equal") << 1500.0 << 1500.0 << "0,00" << "0,00";
    // The income is a hair above the expenses as a double, yet neither side may show a figure.
    QTest::newRow("equal but for float residue") << 0.1 + 0.2 << 0.3 << "0,00" << "0,00";
    QTest::newRow("nothing") << 0.0 << 0.0 << "0,00" << "0,00";
}

void TstCalculos::resultado()
{
    QFETCH(double, ingresos);
    QFETCH(double, gastos);
    QFETCH(QString, deficit);
    QFETCH(QString, superavit);
    const Calculos::Resultado r = Calculos::Calcula_Resultado(ingresos, gastos);
    QCOMPARE(r.deficit, deficit);
    QCOMPARE(r.superavit, superavit);
}

void TstCalculos::anexo2()
{
    // The accepted codes are 02, 08 to 11 and 13 to 17.
    for (const char *c : {"02", "08", "09", "10", "11", "13", "14", "15", "16", "17"})
        QVERIFY(Calculos::Es_Anexo2(QString::fromLatin1(c)));
    // 01 and 12 border on accepted codes, and "9" shows that a code without its leading zero does
    // not match "09".
    for (const char *c : {"01", "12", "99", "", "9"})
        QVERIFY(!Calculos::Es_Anexo2(QString::fromLatin1(c)));
}

void TstCalculos::fecha_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("fecha");
    QTest::newRow("full") << "15/06/2004" << "15/06/2004";
    QTest::newRow("one-digit day and month") << "1/6/2004" << "01/06/2004";
    QTest::newRow("dashes") << "1-6-2004" << "01/06/2004";
    QTest::newRow("29 February of a leap year") << "29/2/2004" << "29/02/2004";
    // A date that does not exist gives an empty text; it is not rolled over into March.
    QTest::newRow("31 February") << "31/02/2004" << "";
    QTest::newRow("month 13") << "1/13/2004" << "";
    // The year needs four digits; no century is assumed.
    QTest::newRow("two-digit year") << "1/6/04" << "";
    QTest::newRow("letters") << "abc" << "";
}

void TstCalculos::fecha()
{
    QFETCH(QString, texto);
    QFETCH(QString, fecha);
    QCOMPARE(Calculos::Fecha(texto), fecha);
}

namespace {

// An equipment project that passes: cost 10.000, subsidy 5.000, own funds 5.000.
T_clsXK equipamiento()
{
    T_clsXK p;
    p.QXPRDEAD = QStringLiteral("Ciclo");
    p.QXPRFEDI = QStringLiteral("01/06/2004");
    p.QXPRDEEL = QStringLiteral("Robot");
    // The subsidy is exactly half of this cost, so one cent more breaks the ceiling.
    p.QXPRTOAI = 10000;
    p.QXPRFISD = 5000;
    // Equipamiento does not read this field: the financing total reaches it as a separate
    // argument.
    p.QXPRFIFP = 5000;
    return p;
}

} // namespace

void TstCalculos::validaEquipamiento_data()
{
    QTest::addColumn<T_clsXK>("proyecto");
    QTest::addColumn<double>("total");
    // 0 stands for no Fallo, as validaEquipamiento turns an empty optional into 0.
    QTest::addColumn<int>("mensaje");
    QTest::addColumn<QString>("control");
    const T_clsXK bien = equipamiento();
    QTest::newRow("passes") << bien << 10000.0 << 0 << "";
    T_clsXK vacio;
    QTest::newRow("everything missing: the curricular project first") << vacio << 1.0 << 5006 << "QXPRDEAD";
    // p is set back to bien before each new fault, so faults do not pile up from row to row. Here
    // two are left on purpose, to show that the date is reported before the description.
    T_clsXK p = bien;
    p.QXPRFEDI.clear();
    p.QXPRDEEL.clear();
    QTest::newRow("no date before no description") << p << 10000.0 << 5007 << "QXPRFEDI";
    p = bien;
    p.QXPRDEEL.clear();
    QTest::newRow("no description") << p << 10000.0 << 5008 << "QXPRDEEL";
    p = bien;
    p.QXPRFISD = 0.004;
    QTest::newRow("subsidy below a cent") << p << 10000.0 << 5011 << "Dato(2)";
    p = bien;
    p.QXPRFISD = 5000.01;
    // Both the ceiling and the total fail here, 10000.01 against a cost of 10000, and the ceiling
    // must be the one reported because it is checked first.
    QTest::newRow("subsidy above half the cost") << p << 10000.01 << 5012 << "Dato(2)";
    QTest::newRow("total a cent above") << bien << 10000.01 << 112 << "Dato(0)";
    QTest::newRow("total a cent below") << bien << 9999.99 << 112 << "Dato(0)";
    p = bien;
    p.QXPRTOAI = 1550.5;
    p.QXPRFISD = 775.25;
    QTest::newRow("sums of decimals") << p << 775.25 + 775.25 << 0 << "";
}

void TstCalculos::validaEquipamiento()
{
    QFETCH(T_clsXK, proyecto);
    QFETCH(double, total);
    QFETCH(int, mensaje);
    QFETCH(QString, control);
    const auto f = Validacion::Equipamiento(proyecto, total);
    // The optional is tested before it is dereferenced, since reading an empty one is undefined.
    QCOMPARE(f ? f->mensaje : 0, mensaje);
    QCOMPARE(f ? f->control : QString(), control);
}

void TstCalculos::validaGestion_data()
{
    // The type matches the qint32 that validaGestion fetches; QFETCH needs the same type as the
    // column.
    QTest::addColumn<qint32>("cursos");
    QTest::addColumn<double>("deficit2004");
    QTest::addColumn<double>("deficit2003");
    QTest::addColumn<int>("mensaje");
    QTest::newRow("passes") << 3 << 500.0 << 0.0 << 0;
    QTest::newRow("no courses, whatever the deficit") << 0 << 500.0 << 0.0 << 5014;
    QTest::newRow("no 2004 deficit") << 3 << 0.0 << 0.0 << 5015;
    // The 800 goes into QXPRDEAN, which Gestion ignores, so the result is the same as with no
    // deficit.
    QTest::newRow("a 2003 deficit alone") << 3 << 0.0 << 800.0 << 5015;
}

void TstCalculos::validaGestion()
{
    QFETCH(qint32, cursos);
    QFETCH(double, deficit2004);
    QFETCH(double, deficit2003);
    QFETCH(int, mensaje);
    T_clsXK p;
    p.QXPRTOCU = cursos;
    p.QXPRDEAC = deficit2004;
    p.QXPRDEAN = deficit2003;
    const auto f = Validacion::Gestion(p);
    QCOMPARE(f ? f->mensaje : 0, mensaje);
    // The page is compared only when there is a Fallo: 5014 belongs to the first page, and the
    // other message, 5015, to the second.
    if (f)
        QCOMPARE(f->pagina, mensaje == 5014 ? QStringLiteral("FrmPNG1") : QStringLiteral("FrmPNG2"));
}

// The moc include that follows is needed because a Q_OBJECT class is defined in this source file
// and not in a header.
QX_TEST(TstCalculos)
#include "tst_calculos.moc"
