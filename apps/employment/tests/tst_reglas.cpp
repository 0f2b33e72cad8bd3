// The rules of the employment programme's lines, its change checks and the document letter, from
// tables of records.
#include "apps/employment/rules/ModFunci.h"
#include "libs/common/ModDNI.h"
#include "platform/testsupport/Escenario.h"

#include <QtTest>
#include <functional>
#include "platform/testsupport/TestMain.h"

using namespace zj04;
using namespace zj04::ModFunci;

namespace {

// "texto:screen/control,screen/control" per broken rule, "|" between rules, "no=screen/control"
// for the field shown after a no: a compact form to compare with.
QString describir(const Fallos &fallos)
{
    // Builds one text per broken rule and joins them, so a whole result compares with a single
    // string. A rule with texts 262 and 268 on TOTALP6(0) of FrmPNILI4 reads
    // "262+268:FrmPNILI4/TOTALP6(0)". No broken rule gives the empty string, which the tables use
    // to mean that the record passes.
    QStringList partes;
    for (const Fallo &f : fallos) {
        QStringList campos;
        for (const Campo &x : f.campos)
            campos << x.pantalla + u'/' + x.control;
        QString p = QString::number(f.texto);
        if (f.textoSegundo)
            p += u'+' + QString::number(f.textoSegundo);
        // The colon goes in even when the rule names no field, which is why the tables hold texts
        // such as "195:" and "324:" with nothing after it.
        p += u':' + campos.join(u',');
        // The field shown after a no is separate from the list before it: "329:
        // no=FrmPN22/QXZJ_FECINI" has no listed field but does have this one.
        if (!f.campoAlNo.vacio())
            p += QStringLiteral(" no=") + f.campoAlNo.pantalla + u'/' + f.campoAlNo.control;
        partes << p;
    }
    return partes.join(QStringLiteral(" | "));
}

// Rules that met a database check that could not be read answer nothing.
QString describir(const std::optional<Fallos> &fallos)
{
    // The unread case needs a text of its own, because an empty string already means that no rule
    // is broken. Dereferencing picks the overload above, so this does not call itself.
    return fallos ? describir(*fallos) : QStringLiteral("sin leer");
}

// An insertion project that meets every rule.
T_clsIL insercionValida()
{
    // Base record of the insertion and contracting tests; each row changes a copy of it. Its
    // figures leave room on both sides of the limits: 5 + 5 participants against a minimum of 8, 2
    // to insert out of 10 (exactly 20 %), and expenses 2 and 3 adding up to 1500 against 20 % of
    // expense 1, which is 2000. Altering a value here shifts the sums that many rows rely on.
    T_clsIL p;
    p.QXZJ_ACCI = QStringLiteral("I");
    p.QXZJ_DENCOR = QStringLiteral("PROYECTO DE INSERCION");
    p.QXZJ_DNIRESP = QStringLiteral("12345678");
    p.QXZJ_LETRARESP = QStringLiteral("Z");
    p.QXZJ_RESP = QStringLiteral("ANE LASA");
    p.QXZJ_DOMRES = QStringLiteral("KALE NAGUSIA 1");
    p.QXZJ_CPRES = QStringLiteral("48020");
    p.QXZJ_MUNRES = QStringLiteral("48020");
    p.QXZJ_IN_TIPO = QStringLiteral("CA");
    p.QXZJ_NUMPUES = 5;
    p.QXZJ_PROSPECCION = QStringLiteral("PROSPECCION");
    p.QXZJ_FINI = QStringLiteral("01/03/2004");
    p.QXZJ_FFIN = QStringLiteral("30/11/2004");
    p.QXZJ_HORAS = 300;
    p.QXZJ_INSE = QStringLiteral("PREPARACION");
    p.QXZJ_COLEC = QStringLiteral("2");
    p.QXZJ_NUMINS = 2;
    p.QXZJ_NPAR_M = 5;
    p.QXZJ_NPAR_H = 5;
    p.QXZJ_GASTO1 = 10000;
    p.QXZJ_GASTO2 = 1000;
    p.QXZJ_GASTO3 = 500;
    p.QXZJ_IMPPRE = 11500;
    p.QXZJ_TOTAL = 11500;
    return p;
}

// Dated contract that passes all its rules. Start 01/09/2003 lies inside the accepted window and
// before the end date. The origin has year 2004 with number "0", which that year allows, and
// carries a legal form but no letter, so a row that clears the form leaves neither of the two.
T_clsContratoFecha contratoFechaValido()
{
    T_clsContratoFecha c;
    c.QXZJ_DNI = QStringLiteral("12345678");
    c.QXZJ_DNILTR = QStringLiteral("Z");
    c.QXZJ_NOMBRE = QStringLiteral("ANE");
    c.QXZJ_APELLIDO1 = QStringLiteral("LASA");
    c.QXZJ_APELLIDO2 = QStringLiteral("ETXEBERRIA");
    c.QXZJ_FECNAC = QStringLiteral("02/02/1980");
    c.QXZJ_DOMICILIO = QStringLiteral("KALE NAGUSIA 1");
    c.QXZJ_CP = QStringLiteral("48020");
    c.QXZJ_MUNICIPIO = QStringLiteral("48020");
    c.QXZJ_PARENTESCO = QStringLiteral("NINGUNO");
    c.QXZJ_TIPCON = QStringLiteral("401");
    c.QXZJ_FECINI = QStringLiteral("01/09/2003");
    c.QXZJ_FECFIN = QStringLiteral("31/08/2004");
    c.QXZJ_CENTRO_DOMICILIO = QStringLiteral("POLIGONO 3");
    c.QXZJ_CENTRO_CP = QStringLiteral("48031");
    c.QXZJ_CENTRO_MUNICIPIO = QStringLiteral("48031");
    c.QXZJ_PUESTO = QStringLiteral("SOLDADOR");
    c.QXZJ_TITACA = QStringLiteral("06");
    c.QXZJ_TITESP = QStringLiteral("SOLDADURA");
    c.QXZJ_GRUCOT = QStringLiteral("08");
    c.QXZJ_SALARIO = 18000;
    c.QXZJ_COSTSS = 6000;
    c.QXZJ_NOMPRO = QStringLiteral("PROYECTO 2003");
    c.QXZJ_ANIO_EP = QStringLiteral("2004");
    c.QXZJ_NUMEXP_EP = QStringLiteral("0");
    c.QXZJ_NIFPRO = QStringLiteral("12345674");
    c.QXZJ_FJUPRO = QStringLiteral("A");
    c.QXZJ_RAZPRO = QStringLiteral("TALLERES");
    return c;
}

// Later contract that passes its rules. Group 2 goes with an empty QXZJ_DESC_RIESG, since only
// group 1 takes a text there. Unlike the dated contract, its origin carries the letter and no
// legal form, so the two records cover both ways of filling that pair.
T_clsContratoPosterior contratoPosteriorValido()
{
    T_clsContratoPosterior c;
    c.QXZJ_TIPCON = QStringLiteral("401");
    c.QXZJ_COLEC = QStringLiteral("2");
    c.QXZJ_CNO = QStringLiteral("761");
    c.QXZJ_MUNI = QStringLiteral("48020");
    c.QXZJ_NOMPRO = QStringLiteral("PROYECTO");
    c.QXZJ_ANIO_EP = QStringLiteral("2003");
    c.QXZJ_NUMEXP_EP = QStringLiteral("12");
    c.QXZJ_NIFPRO = QStringLiteral("12345674");
    c.QXZJ_LETPRO = QStringLiteral("Z");
    c.QXZJ_RAZPRO = QStringLiteral("TALLERES");
    return c;
}

// Company that passes with three partners in order. Own capital stands exactly at the 6000 minimum
// and equals the written capital, so one cent less breaks a rule. Constitution costs and sales are
// 1, just enough not to count as missing.
T_clsES empresaValida()
{
    T_clsES p;
    p.QXZJ_DNIRESP = QStringLiteral("12345678");
    p.QXZJ_LETRARESP = QStringLiteral("Z");
    p.QXZJ_RESP = QStringLiteral("ANE LASA");
    p.QXZJ_FECINSC = QStringLiteral("15/03/2004");
    p.QXZJ_DESCRIP = QStringLiteral("COOPERATIVA");
    p.QXZJ_DOMICILIO = QStringLiteral("KALE 1");
    p.QXZJ_CP = QStringLiteral("48020");
    p.QXZJ_MUNICIPIO = QStringLiteral("48020");
    p.QXZJ_IVCONSTITU = 1;
    p.QXZJ_FCAPITALPR = 6000;
    p.QXZJ_IMPESCRITU02 = 6000;
    p.QXZJ_IGVENTAS = 1;
    return p;
}

// Partner that passes with exactly the minimum of 2000 disbursed, with no risk flag and no risk
// description; those last two have to agree.
T_clsSocioES socioValido()
{
    T_clsSocioES s;
    s.QXZJ_DNI = QStringLiteral("12345678");
    s.QXZJ_DNILTR = QStringLiteral("Z");
    s.QXZJ_NOMBRE = QStringLiteral("ANE");
    s.QXZJ_APELLIDO1 = QStringLiteral("LASA");
    s.QXZJ_APELLIDO2 = QStringLiteral("ETXE");
    s.QXZJ_FECNAC = QStringLiteral("02/02/1980");
    s.QXZJ_DOMICILIO = QStringLiteral("KALE 1");
    s.QXZJ_CP = QStringLiteral("48020");
    s.QXZJ_MUNICIPIO = QStringLiteral("48020");
    s.QXZJ_DESEMBOL = 2000;
    return s;
}

T_clsContrato80 contrato80Valido()
{
    T_clsContrato80 c;
    c.QXZJ_DNI = QStringLiteral("12345678");
    c.QXZJ_DNILTR = QStringLiteral("Z");
    c.QXZJ_NOMBRE = QStringLiteral("ANE");
    c.QXZJ_APELLIDO1 = QStringLiteral("LASA");
    c.QXZJ_APELLIDO2 = QStringLiteral("ETXE");
    c.QXZJ_FECNAC = QStringLiteral("02/02/1980");
    c.QXZJ_DOMICILIO = QStringLiteral("KALE 1");
    c.QXZJ_CP = QStringLiteral("48020");
    c.QXZJ_MUNICIPIO = QStringLiteral("48020");
    c.QXZJ_PARENTESCO = QStringLiteral("NINGUNO");
    c.QXZJ_TIPCON = QStringLiteral("100");
    c.QXZJ_FECINI = QStringLiteral("01/01/2003");
    c.QXZJ_FECFIN = QStringLiteral("31/12/2003");
    c.QXZJ_FEC_CONV = QStringLiteral("06/05/2003");
    c.QXZJ_HORAS_CONT = 1700;
    c.QXZJ_HORAS_CONV = 1700;
    c.QXZJ_CENTRO_DOMICILIO = QStringLiteral("POLIGONO 3");
    c.QXZJ_CENTRO_CP = QStringLiteral("48031");
    c.QXZJ_CENTRO_MUNICIPIO = QStringLiteral("48031");
    c.QXZJ_PUESTO = QStringLiteral("SOLDADOR");
    c.QXZJ_TITACA = QStringLiteral("06");
    c.QXZJ_TITESP = QStringLiteral("SOLDADURA");
    c.QXZJ_GRUCOT = QStringLiteral("08");
    c.QXZJ_SALARIO = 18000;
    c.QXZJ_COSTSS = 6000;
    return c;
}

// A row of a table holds the edit to make on a valid record rather than a whole record, so what
// the row tests stays visible.
template <class R>
using Cambio = std::function<void(R &)>;

// A field changed by a little: texts get a letter, numbers a unit or a cent, flags turn.
void tocar(QString &v) { v += u'x'; }
// The field's type picks the overload. A non-const reference takes no conversions, so a record
// field of another type stops the build instead of being changed through a temporary.
void tocar(qint32 &v) { v += 1; }
// One cent is the smallest step that has to count as a change in an amount.
void tocar(double &v) { v += 0.01; }
// A flag has no small step, so it is reversed; whichever value it held, the result differs.
void tocar(bool &v) { v = !v; }

} // namespace

// Qt keeps the columns of a data table as variants, so every edit type used with addColumn and
// QFETCH needs a metatype. The macro has to stand at global scope, outside the namespaces.
Q_DECLARE_METATYPE(Cambio<T_clsIL>)
Q_DECLARE_METATYPE(Cambio<T_clsContratoFecha>)
Q_DECLARE_METATYPE(Cambio<T_clsContratoPosterior>)
Q_DECLARE_METATYPE(Cambio<T_clsES>)
Q_DECLARE_METATYPE(Cambio<T_clsSocioES>)
Q_DECLARE_METATYPE(Cambio<T_clsContrato80>)

class TstReglas : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs the slots by name: insercion_data fills the table and insercion then runs once
    // for each of its rows. A slot without a _data partner runs once.
    void insercion_data();
    void insercion();
    void contratacion();
    void contratoFecha_data();
    void contratoFecha();
    void contratoPosterior_data();
    void contratoPosterior();
    void economiaSocial_data();
    void economiaSocial();
    void socio_data();
    void socio();
    void contrato80_data();
    void contrato80();
    void proyecto80();
    void consultas();
    void codigoSinLeer_data();
    void codigoSinLeer();
    void baseIlegible();
    void letra_data();
    void letra();
    void cambios_data();
    void cambios();
    void eleccionSinHacer();
    void copiaProyecto();
};

void TstReglas::insercion_data()
{
    // Rows mostly come in pairs, one on the limit and one just past it, so moving a limit or
    // turning "at least" into "more than" fails one of the two.
    QTest::addColumn<Cambio<T_clsIL>>("cambio");
    QTest::addColumn<QString>("esperado");
    using P = T_clsIL;
    QTest::newRow("complete") << Cambio<P>([](P &) {}) << QString();
    // 5 + 2 makes 7, one short of the minimum of 8. The rule names the total box, not the box that
    // was changed.
    QTest::newRow("7 participants") << Cambio<P>([](P &p) { p.QXZJ_NPAR_H = 2; })
                                    << "262+268:FrmPNILI4/TOTALP6(0)";
    // Both limits at once: 5 + 3 gives the minimum of 8, and 1.6 is exactly 20 % of 8.
    QTest::newRow("8 participants") << Cambio<P>([](P &p) { p.QXZJ_NPAR_H = 3; p.QXZJ_NUMINS = 1.6; }) << QString();
    // 20 % of 9 is 1.8, so 1 to insert falls short although there are enough participants.
    QTest::newRow("9 participants, 1 to insert") << Cambio<P>([](P &p) { p.QXZJ_NPAR_H = 4; p.QXZJ_NUMINS = 1; })
                                                 << "263+268:FrmPNILI4/QXZJ_NUMINS";
    QTest::newRow("10 participants, 2 to insert") << Cambio<P>([](P &p) { p.QXZJ_NUMINS = 2; }) << QString();
    // 1000 + 1000 is 2000, exactly 20 % of the 10000 in expense 1. The share is taken on expense
    // 1, not on the sum of the three; the next row goes over by a cent.
    QTest::newRow("expenses 2 and 3 at 20 %") << Cambio<P>([](P &p) { p.QXZJ_GASTO3 = 1000; }) << QString();
    QTest::newRow("expenses 2 and 3 over 20 %") << Cambio<P>([](P &p) { p.QXZJ_GASTO3 = 1000.01; })
                                                << "264+268:FrmPNILI5/Boton(3)";
    // The ceiling depends on the group: 60000 for group 9 and 100000 for the group 2 of the base
    // record, both amounts included. Only QXZJ_TOTAL is raised here, so that field is what the
    // rule reads, not the sum of the expenses.
    QTest::newRow("group 9 at 60.000") << Cambio<P>([](P &p) { p.QXZJ_COLEC = "9"; p.QXZJ_TOTAL = 60000; })
                                       << QString();
    QTest::newRow("group 9 over 60.000") << Cambio<P>([](P &p) { p.QXZJ_COLEC = "9"; p.QXZJ_TOTAL = 60000.01; })
                                         << "265+268:";
    QTest::newRow("other group at 100.000") << Cambio<P>([](P &p) { p.QXZJ_TOTAL = 100000; }) << QString();
    QTest::newRow("other group over 100.000") << Cambio<P>([](P &p) { p.QXZJ_TOTAL = 100000.01; }) << "266+268:";
    // Three figures are wrong: 5 participants, expenses 2 and 3 at 5500 against 2000, and a total
    // of 200000. They belong to one phase, which stops at the first, so only the participants are
    // reported.
    QTest::newRow("several figures: the first") << Cambio<P>([](P &p) {
        p.QXZJ_NPAR_H = 0;
        p.QXZJ_GASTO2 = 5000;
        p.QXZJ_TOTAL = 200000;
    }) << "262+268:FrmPNILI4/TOTALP6(0)";
    // Account type "CP" needs no jobs. With the "CA" of the base record, as in the next row, 0
    // jobs counts as missing data.
    QTest::newRow("own account without jobs") << Cambio<P>([](P &p) { p.QXZJ_IN_TIPO = "CP"; p.QXZJ_NUMPUES = 0; })
                                              << QString();
    QTest::newRow("other account without jobs") << Cambio<P>([](P &p) { p.QXZJ_NUMPUES = 0; })
                                                << "194:FrmPNILI2/QXZJ_NUMPUES";
    // Blanks alone do not fill a required field.
    QTest::newRow("name of blanks") << Cambio<P>([](P &p) { p.QXZJ_DENCOR = "   "; }) << "194:FrmPN1/QXZJ_DENCOR";
    // Both fields belong to the missing data phase; QXZJ_CPRES comes earlier in the screens and
    // hides QXZJ_INSE. The next row shows that QXZJ_INSE is asked for when it is the one missing.
    QTest::newRow("first missing only") << Cambio<P>([](P &p) { p.QXZJ_CPRES.clear(); p.QXZJ_INSE.clear(); })
                                        << "194:FrmPN1/QXZJ_CPRES";
    QTest::newRow("no preparation text") << Cambio<P>([](P &p) { p.QXZJ_INSE.clear(); }) << "194:FrmPNILI3/QXZJ_INSE";
    // Expenses 2 and 3 go to 0 as well. Left at 1500 they would exceed 20 % of nothing and add the
    // 264 rule to the expected text.
    QTest::newRow("no expense 1") << Cambio<P>([](P &p) { p.QXZJ_GASTO1 = 0; p.QXZJ_GASTO2 = p.QXZJ_GASTO3 = 0; })
                                  << "194:FrmPNILI5/Boton(3)";
    // Both ends of the project window are accepted days: 01/01/2004 for the start and 28/02/2005
    // for the end. The two rows that follow step one day outside, and the rule names the date that
    // lies outside.
    QTest::newRow("window edges") << Cambio<P>([](P &p) { p.QXZJ_FINI = "01/01/2004"; p.QXZJ_FFIN = "28/02/2005"; })
                                  << QString();
    QTest::newRow("start before the window") << Cambio<P>([](P &p) { p.QXZJ_FINI = "31/12/2003"; })
                                             << "330:FrmPNILI3/QXZJ_FINI";
    QTest::newRow("end after the window") << Cambio<P>([](P &p) { p.QXZJ_FFIN = "01/03/2005"; })
                                          << "330:FrmPNILI3/QXZJ_FFIN";
    // 01/12/2004 is inside the window but one day after the end date of the base record,
    // 30/11/2004, so the order of the dates is what breaks.
    QTest::newRow("end before start") << Cambio<P>([](P &p) { p.QXZJ_FINI = "01/12/2004"; })
                                      << "193:FrmPNILI3/QXZJ_FINI";
    // Missing data does not stop the later phases. The empty date is reported once as missing and
    // again as outside the window.
    QTest::newRow("no start date, then the window") << Cambio<P>([](P &p) { p.QXZJ_FINI.clear(); })
                                                    << "194:FrmPNILI3/QXZJ_FINI | 330:FrmPNILI3/QXZJ_FINI";
    // One rule broken in each of three phases: a missing name, an end date past the window, and 1
    // + 5 = 6 participants. The result keeps the order of the phases.
    QTest::newRow("a phase each") << Cambio<P>([](P &p) {
        p.QXZJ_RESP.clear();
        p.QXZJ_FFIN = "01/01/2006";
        p.QXZJ_NPAR_M = 1;
    }) << "194:FrmPN1/QXZJ_RESP | 330:FrmPNILI3/QXZJ_FFIN | 262+268:FrmPNILI4/TOTALP6(0)";
}

// Each phase reports its first broken rule; the silent check fails exactly when one is asked.
void TstReglas::insercion()
{
    QFETCH(Cambio<T_clsIL>, cambio);
    QFETCH(QString, esperado);
    T_clsIL p = insercionValida();
    cambio(p);
    QCOMPARE(describir(Fallos_ProyectoI(p)), esperado);
    // Comparing with a filled optional also fails when the check gives no answer, so this asks for
    // a definite yes or no.
    QVERIFY(Es_Valido_ProyectoI(p) == std::optional(esperado.isEmpty()));
    // With Alcance::Primero the search ends at the first broken rule over all phases. The "a phase
    // each" row, with three in the full list, must give one here.
    const Fallos primero = Fallos_ProyectoI(p, Alcance::Primero);
    QCOMPARE(primero.size(), esperado.isEmpty() ? 0 : 1);
}

// The contracting project asks the contracts only when its stage is reached; the silent check
// stops at missing data without reading the database.
void TstReglas::contratacion()
{
    // The insertion record serves as a base because it fills the fields a contracting project
    // shares with it; only the action changes.
    T_clsIL p = insercionValida();
    p.QXZJ_ACCI = QStringLiteral("C");
    int consultas = 0;
    Cod_Retorno validados = Cod_Retorno::Existe;
    // The variables are captured by reference, so assigning `validados` changes what later checks
    // are told without building a new question, and `consultas` counts how often they ask.
    const Consulta contratos = [&] {
        ++consultas;
        return validados;
    };
    QCOMPARE(describir(Fallos_ProyectoC(p, contratos)), QString());
    QVERIFY(Es_Valido_ProyectoC(p, contratos) == std::optional(true));
    validados = Cod_Retorno::NoExiste;
    // The rule on contracts names no field, since no box of the project's screens can put it
    // right.
    QCOMPARE(describir(Fallos_ProyectoC(p, contratos)), QStringLiteral("195:"));
    QVERIFY(Es_Valido_ProyectoC(p, contratos) == std::optional(false));
    // Contracts that cannot be read judge nothing.
    validados = Cod_Retorno::Error;
    QCOMPARE(describir(Fallos_ProyectoC(p, contratos)), QStringLiteral("sin leer"));
    QVERIFY(Es_Valido_ProyectoC(p, contratos) == std::nullopt);
    validados = Cod_Retorno::NoExiste;
    p.QXZJ_DENCOR.clear();
    // The full list goes on after the missing name and still asks the contracts, so both rules
    // appear. Here the listing differs from the silent check tested next.
    QCOMPARE(describir(Fallos_ProyectoC(p, contratos)), QStringLiteral("194:FrmPNC1/QXZJ_DENCOR | 195:"));
    // The counter starts again from 0 and the question would now answer Error. Had the silent
    // check asked it, the result would be no answer; false together with a count of 0 shows that
    // the missing name settled it first.
    consultas = 0;
    validados = Cod_Retorno::Error;
    QVERIFY(Es_Valido_ProyectoC(p, contratos) == std::optional(false));
    QCOMPARE(consultas, 0);
    // Fields of the other screens do not count for a contracting project.
    p = insercionValida();
    // The fresh record also has QXZJ_ACCI back at "I", so the expected yes does not hang on "C".
    // An empty QXZJ_INSE and 0 jobs would each break the insertion rules.
    p.QXZJ_INSE.clear();
    p.QXZJ_NUMPUES = 0;
    validados = Cod_Retorno::Existe;
    QVERIFY(Es_Valido_ProyectoC(p, contratos) == std::optional(true));
}

void TstReglas::codigoSinLeer_data()
{
    QTest::addColumn<QString>("linea");
    QTest::addColumn<QString>("control"); // the code box whose check answers `rechazo`
    QTest::addColumn<int>("rechazo");     // 0 taken, a notice refusing it, -1 its table unread
    QTest::addColumn<int>("esperado");    // 1 valid, 0 not valid, -1 no answer
    // Boxes to test, each with the line it belongs to. Every pair gives three rows, so the four
    // pairs make twelve.
    const std::pair<const char *, const char *> cajas[] = {
        {"insercion", "QXZJ_MUNRES"}, {"insercion", "QXZJ_COLEC"}, {"contratacion", "QXZJ_MUNRES"},
        {"empresa", "QXZJ_MUNICIPIO"}};
    for (const auto &[linea, control] : cajas) {
        QTest::addRow("%s %s taken", linea, control) << linea << control << 0 << 1;
        // 132 stands in for a notice that refuses the code; any answer above 0 would do, since the
        // silent check gives back no text.
        QTest::addRow("%s %s refused", linea, control) << linea << control << 132 << 0;
        QTest::addRow("%s %s unread", linea, control) << linea << control << -1 << -1;
    }
}

// A code whose table could not be read judges no project or company at all: its silent flag
// answers nothing, where a refused code makes it not valid.
void TstReglas::codigoSinLeer()
{
    QFETCH(QString, linea);
    QFETCH(QString, control);
    QFETCH(int, rechazo);
    QFETCH(int, esperado);
    // Answers `rechazo` for the box under test and 0, taken, for the others, so the outcome can
    // come from that box alone. It matches by control name and ignores the screen.
    const Codigos codigos = [&](const Campo &c, const QString &) { return c.control == control ? rechazo : 0; };
    // Contracts and partners are reported in order, which leaves the code as the one thing that
    // can spoil the result.
    const Consulta enOrden = [] { return Cod_Retorno::Existe; };
    std::optional<bool> valido;
    if (linea == u"insercion") {
        valido = Es_Valido_ProyectoI(insercionValida(), codigos);
    } else if (linea == u"contratacion") {
        // Contracting needs the action changed and a question about its contracts; the insertion
        // check takes neither.
        T_clsIL p = insercionValida();
        p.QXZJ_ACCI = QStringLiteral("C");
        valido = Es_Valido_ProyectoC(p, enOrden, codigos);
    } else {
        valido = Es_Valido_ProyectoES(empresaValida(), enOrden, codigos);
    }
    // Turns the column into the three possible answers: -1 into no answer, 0 into false and 1 into
    // true. An unread table must not pass for a refusal.
    QVERIFY(valido == (esperado < 0 ? std::nullopt : std::optional(esperado == 1)));
}

void TstReglas::contratoFecha_data()
{
    QTest::addColumn<Cambio<T_clsContratoFecha>>("cambio");
    QTest::addColumn<QString>("esperado");
    using C = T_clsContratoFecha;
    QTest::newRow("complete") << Cambio<C>([](C &) {}) << QString();
    // The accepted start dates run from 01/08/2003 to 30/09/2004, both included.
    QTest::newRow("start on 1 August 2003") << Cambio<C>([](C &c) { c.QXZJ_FECINI = "01/08/2003"; }) << QString();
    // The end date moves too: the 31/08/2004 of the base record would fall before this start and
    // break the order of the dates.
    QTest::newRow("start on 30 September 2004")
        << Cambio<C>([](C &c) { c.QXZJ_FECINI = "30/09/2004"; c.QXZJ_FECFIN = "30/09/2005"; }) << QString();
    // One day too early. The rule lists no field but gives the one to show after a no, hence the
    // empty part before "no=".
    QTest::newRow("start on 31 July 2003") << Cambio<C>([](C &c) { c.QXZJ_FECINI = "31/07/2003"; })
                                           << "329: no=FrmPN22/QXZJ_FECINI";
    // The end, 01/08/2003, falls before the start of 01/09/2003; the start date is the field
    // named.
    QTest::newRow("start after end") << Cambio<C>([](C &c) { c.QXZJ_FECFIN = "01/08/2003"; })
                                     << "193:FrmPN22/QXZJ_FECINI";
    // The tick and the name of the agreement must go together. This row and the next break the
    // pair from either side, and both name the text box.
    QTest::newRow("agreement ticked without name") << Cambio<C>([](C &c) { c.QXZJ_CONV = true; })
                                                   << "194:FrmPN22/QXZJ_CONVENIO";
    QTest::newRow("agreement named, not ticked") << Cambio<C>([](C &c) { c.QXZJ_CONVENIO = "METAL"; })
                                                 << "194:FrmPN22/QXZJ_CONVENIO";
    // Two things are wrong, but the number comes earlier, so it is the one reported.
    QTest::newRow("no number and a risk text unticked")
        << Cambio<C>([](C &c) {
               c.QXZJ_DNI.clear();
               c.QXZJ_DESC_RIESG = " ";
           })
        << "194:FrmPN21/QXZJ_DNI";
    QTest::newRow("risk ticked without text") << Cambio<C>([](C &c) { c.QXZJ_RIESG = true; })
                                              << "194:FrmPN22/QXZJ_DESC_RIESG";
    // A salary of 0 is missing data too, yet the risk text comes first and hides it.
    QTest::newRow("risk text stops the later rows")
        << Cambio<C>([](C &c) {
               c.QXZJ_RIESG = true;
               c.QXZJ_SALARIO = 0;
           })
        << "194:FrmPN22/QXZJ_DESC_RIESG";
    QTest::newRow("origin 2004 without number") << Cambio<C>([](C &) {}) << QString();
    // Year and number are judged together. Number "0" passes for 2004 in the base record but not
    // for 2003, and the box named changes with the year: QXZJ_NUMEXP_EP_C for 2003, QXZJ_NUMEXP_EP
    // for 2001.
    QTest::newRow("origin 2003 with number 0") << Cambio<C>([](C &c) { c.QXZJ_ANIO_EP = "2003"; })
                                               << "194:FrmPN23/QXZJ_NUMEXP_EP_C";
    QTest::newRow("origin 2001 without number") << Cambio<C>([](C &c) { c.QXZJ_ANIO_EP = "2001"; })
                                                << "194:FrmPN23/QXZJ_NUMEXP_EP";
    // Either the letter or the legal form is enough. The base record has just the form, so
    // clearing it leaves neither, and the letter box is the one named.
    QTest::newRow("origin letter or legal form") << Cambio<C>([](C &c) { c.QXZJ_FJUPRO.clear(); })
                                                 << "194:FrmPN23/QXZJ_LETPRO";
    // The empty end date is reported as missing, and the date order is still checked afterwards;
    // against an empty end it fails too, naming the start date.
    QTest::newRow("incomplete with an empty end date")
        << Cambio<C>([](C &c) { c.QXZJ_FECFIN.clear(); })
        << "194:FrmPN22/QXZJ_FECFIN | 193:FrmPN22/QXZJ_FECINI";
}

void TstReglas::contratoFecha()
{
    QFETCH(Cambio<T_clsContratoFecha>, cambio);
    QFETCH(QString, esperado);
    T_clsContratoFecha c = contratoFechaValido();
    cambio(c);
    QCOMPARE(describir(Fallos_ContratoFecha(c)), esperado);
}

void TstReglas::contratoPosterior_data()
{
    QTest::addColumn<Cambio<T_clsContratoPosterior>>("cambio");
    QTest::addColumn<QString>("esperado");
    using C = T_clsContratoPosterior;
    QTest::newRow("complete") << Cambio<C>([](C &) {}) << QString();
    // QXZJ_DESC_RIESG is tied to the group: required for group 1 and refused for the others. The
    // three rows from here try the text missing, present and out of place.
    QTest::newRow("group 1 without kind") << Cambio<C>([](C &c) { c.QXZJ_COLEC = "1"; })
                                          << "194:FrmPN31/QXZJ_DESC_RIESG";
    QTest::newRow("group 1 with kind") << Cambio<C>([](C &c) { c.QXZJ_COLEC = "1"; c.QXZJ_DESC_RIESG = "X"; })
                                       << QString();
    QTest::newRow("other group with kind") << Cambio<C>([](C &c) { c.QXZJ_DESC_RIESG = "X"; })
                                           << "194:FrmPN31/QXZJ_DESC_RIESG";
    // The contract type comes before the text in the order of the checks, so the misplaced "X"
    // stays hidden.
    QTest::newRow("no type, kind of another group")
        << Cambio<C>([](C &c) {
               c.QXZJ_TIPCON.clear();
               c.QXZJ_DESC_RIESG = "X";
           })
        << "194:FrmPN31/QXZJ_TIPCON";
    // Year 2002 behaves as 2003 does in the dated contract: number "0" is refused at the _C box.
    QTest::newRow("origin 2002 with number 0") << Cambio<C>([](C &c) { c.QXZJ_ANIO_EP = "2002"; c.QXZJ_NUMEXP_EP = "0"; })
                                               << "194:FrmPN32/QXZJ_NUMEXP_EP_C";
    QTest::newRow("no company name") << Cambio<C>([](C &c) { c.QXZJ_RAZPRO = " "; }) << "194:FrmPN32/QXZJ_RAZPRO";
}

void TstReglas::contratoPosterior()
{
    QFETCH(Cambio<T_clsContratoPosterior>, cambio);
    QFETCH(QString, esperado);
    T_clsContratoPosterior c = contratoPosteriorValido();
    cambio(c);
    QCOMPARE(describir(Fallos_ContratoPosterior(c)), esperado);
}

void TstReglas::economiaSocial_data()
{
    QTest::addColumn<Cambio<T_clsES>>("cambio");
    // Says whether the question about partners answers that they are in order; the row names call
    // the other case "two partners".
    QTest::addColumn<bool>("socios");
    QTest::addColumn<QString>("esperado");
    using P = T_clsES;
    QTest::newRow("complete") << Cambio<P>([](P &) {}) << true << QString();
    // One cent under the 6000 minimum. The written capital goes to 0 because its 6000 would
    // otherwise be above the own capital, which is a rule of its own.
    QTest::newRow("own capital 5.999,99") << Cambio<P>([](P &p) { p.QXZJ_FCAPITALPR = 5999.99; p.QXZJ_IMPESCRITU02 = 0; })
                                          << true << "301:FrmPNES3/QXZJ_FCAPITALPR";
    // Without the partners in order, the 6000 minimum is not applied, so 4000 draws no 301.
    // Written capital is still compared: 5000 is more than 4000, which gives 303.
    QTest::newRow("two partners: no minimum, written capital still")
        << Cambio<P>([](P &p) { p.QXZJ_FCAPITALPR = 4000; p.QXZJ_IMPESCRITU02 = 5000; }) << false
        << "324: | 303:FrmPNES3/QXZJ_FCAPITALPR";
    // The same 4000, now with no written capital above it, leaves the partners' rule alone.
    QTest::newRow("two partners, capital under the minimum")
        << Cambio<P>([](P &p) { p.QXZJ_FCAPITALPR = 4000; p.QXZJ_IMPESCRITU02 = 0; }) << false << "324:";
    // Missing texts and missing figures are separate phases, so each reports its own first rule.
    QTest::newRow("no name, no constitution costs")
        << Cambio<P>([](P &p) { p.QXZJ_RESP.clear(); p.QXZJ_IVCONSTITU = 0; }) << true
        << "194:FrmPNES1/QXZJ_RESP | 300:FrmPNES3/QXZJ_IVCONSTITU";
    QTest::newRow("no entry date") << Cambio<P>([](P &p) { p.QXZJ_FECINSC.clear(); }) << true
                                   << "194:FrmPNES1/QXZJ_FECINSC";
    QTest::newRow("no income") << Cambio<P>([](P &p) { p.QXZJ_IGVENTAS = 0; }) << true
                               << "302:FrmPNES3/QXZJ_IGVENTAS";
    // Income is judged as a whole: 10 of other income makes up for having no sales.
    QTest::newRow("other income only") << Cambio<P>([](P &p) { p.QXZJ_IGVENTAS = 0; p.QXZJ_IGOTROSING = 10; }) << true
                                       << QString();
}

void TstReglas::economiaSocial()
{
    QFETCH(Cambio<T_clsES>, cambio);
    QFETCH(bool, socios);
    QFETCH(QString, esperado);
    T_clsES p = empresaValida();
    cambio(p);
    // The row's flag is captured by value, and the same question serves both the listing and the
    // silent check.
    const Consulta consulta = [socios] { return socios ? Cod_Retorno::Existe : Cod_Retorno::NoExiste; };
    QCOMPARE(describir(Fallos_ProyectoES(p, consulta)), esperado);
    QVERIFY(Es_Valido_ProyectoES(p, consulta) == std::optional(esperado.isEmpty()));
    // Partners that cannot be read judge nothing, once the company's own data are in order.
    const Consulta sinLeer = [] { return Cod_Retorno::Error; };
    // Rows whose text begins with "194:" lack company data. For those the silent check must answer
    // false without needing the partners; for all other rows, even ones with broken figures,
    // partners that cannot be read leave no answer.
    if (!esperado.startsWith(QStringLiteral("194:"))) {
        QCOMPARE(describir(Fallos_ProyectoES(p, sinLeer)), QStringLiteral("sin leer"));
        QVERIFY(Es_Valido_ProyectoES(p, sinLeer) == std::nullopt);
    } else {
        QVERIFY(Es_Valido_ProyectoES(p, sinLeer) == std::optional(false));
    }
}

void TstReglas::socio_data()
{
    QTest::addColumn<Cambio<T_clsSocioES>>("cambio");
    QTest::addColumn<QString>("esperado");
    using S = T_clsSocioES;
    QTest::newRow("complete, 2.000 disbursed") << Cambio<S>([](S &) {}) << QString();
    QTest::newRow("1.999,99 disbursed") << Cambio<S>([](S &s) { s.QXZJ_DESEMBOL = 1999.99; })
                                        << "298:FrmPNES21/QXZJ_DESEMBOL";
    QTest::newRow("risk without description") << Cambio<S>([](S &s) { s.QXZJ_COLEC6 = true; })
                                              << "194:FrmPNES21/QXZJ_DESC_RIESG";
    // A single blank counts as text here and clashes with the risk not being ticked, whereas the
    // blank name two rows below counts as missing.
    QTest::newRow("a blank description without risk") << Cambio<S>([](S &s) { s.QXZJ_DESC_RIESG = " "; })
                                                       << "194:FrmPNES21/QXZJ_DESC_RIESG";
    // The "X" without a risk is wrong as well, but the name is checked earlier and hides it.
    QTest::newRow("a blank name") << Cambio<S>([](S &s) { s.QXZJ_NOMBRE = " "; s.QXZJ_DESC_RIESG = "X"; })
                                  << "194:FrmPNES21/QXZJ_NOMBRE";
    // Missing data does not stop the check of the amount, so both are reported.
    QTest::newRow("both stages") << Cambio<S>([](S &s) { s.QXZJ_CP.clear(); s.QXZJ_DESEMBOL = 0; })
                                 << "194:FrmPNES21/QXZJ_CP | 298:FrmPNES21/QXZJ_DESEMBOL";
}

void TstReglas::socio()
{
    QFETCH(Cambio<T_clsSocioES>, cambio);
    QFETCH(QString, esperado);
    T_clsSocioES s = socioValido();
    cambio(s);
    QCOMPARE(describir(Fallos_SocioES(s)), esperado);
}

void TstReglas::contrato80_data()
{
    QTest::addColumn<Cambio<T_clsContrato80>>("cambio");
    QTest::addColumn<QString>("esperado");
    using C = T_clsContrato80;
    QTest::newRow("conversion 06/05/2003") << Cambio<C>([](C &) {}) << QString();
    // Last accepted conversion day; the window runs from 06/05/2003 to 05/05/2004. It is later
    // than the contract's own end of 31/12/2003, so the two dates are not tied to each other. The
    // next two rows step a day outside on either side.
    QTest::newRow("conversion 05/05/2004") << Cambio<C>([](C &c) { c.QXZJ_FEC_CONV = "05/05/2004"; }) << QString();
    QTest::newRow("conversion 05/05/2003") << Cambio<C>([](C &c) { c.QXZJ_FEC_CONV = "05/05/2003"; })
                                           << "327: no=FrmPN803/QXZJ_FEC_CONV";
    QTest::newRow("conversion 06/05/2004") << Cambio<C>([](C &c) { c.QXZJ_FEC_CONV = "06/05/2004"; })
                                           << "327: no=FrmPN803/QXZJ_FEC_CONV";
    // Unlike the partner's two stages, missing data here ends the check, and a conversion date far
    // outside the window goes unreported.
    QTest::newRow("no name: the conversion date is not looked at")
        << Cambio<C>([](C &c) {
               c.QXZJ_NOMBRE.clear();
               c.QXZJ_FEC_CONV = "01/01/2000";
           })
        << "194:FrmPN802/QXZJ_NOMBRE";
    QTest::newRow("agreement ticked without name") << Cambio<C>([](C &c) { c.QXZJ_CONV = true; })
                                                   << "194:FrmPN803/QXZJ_CONVENIO";
    // Blanks count as text when the risk is not ticked, so the pair does not match.
    QTest::newRow("blank risk text unticked") << Cambio<C>([](C &c) { c.QXZJ_DESC_RIESG = "  "; })
                                              << "194:FrmPN803/QXZJ_DESC_RIESG";
    QTest::newRow("salary 0") << Cambio<C>([](C &c) { c.QXZJ_SALARIO = 0; }) << "194:FrmPN803/QXZJ_SALARIO";
    QTest::newRow("no hours by agreement") << Cambio<C>([](C &c) { c.QXZJ_HORAS_CONV = 0; })
                                           << "194:FrmPN803/QXZJ_HORAS_CONV";
}

void TstReglas::contrato80()
{
    QFETCH(Cambio<T_clsContrato80>, cambio);
    QFETCH(QString, esperado);
    T_clsContrato80 c = contrato80Valido();
    cambio(c);
    QCOMPARE(describir(Fallos_Contrato80(c)), esperado);
}

void TstReglas::proyecto80()
{
    T_cls80 p;
    p.QXZJ_DNIRESP = QStringLiteral("12345678");
    p.QXZJ_LETRARESP = QStringLiteral("Z");
    p.QXZJ_RESP = QStringLiteral("ANE");
    int consultas = 0;
    // Makes a question with a fixed answer. `r` is copied because it is gone once this returns,
    // while the counter is shared by reference among all the questions made.
    auto contratos = [&](Cod_Retorno r) {
        return [&consultas, r] {
            ++consultas;
            return r;
        };
    };
    QVERIFY(Es_Valido_Proyecto80(p, contratos(Cod_Retorno::Existe)) == std::optional(true));
    QVERIFY(Es_Valido_Proyecto80(p, contratos(Cod_Retorno::NoExiste)) == std::optional(false));
    QVERIFY(Es_Valido_Proyecto80(p, contratos(Cod_Retorno::Error)) == std::nullopt);
    // One question for each of the three checks above: the data were complete, so the contracts
    // had to be asked.
    QCOMPARE(consultas, 3);
    // A blank letter is missing data. The question would answer Error, so false with the counter
    // still at 3 shows that it was not asked.
    p.QXZJ_LETRARESP = QStringLiteral(" ");
    QVERIFY(Es_Valido_Proyecto80(p, contratos(Cod_Retorno::Error)) == std::optional(false));
    QCOMPARE(consultas, 3);
}

// The database questions of the rules, on contracts and partners of one entity and line.
void TstReglas::consultas()
{
    qxtest::Escenario e;
    QVERIFY(e.ok);
    const QString base = e.carpeta().base(QStringLiteral("BASZJ"));
    // The leading blank is part of the stored tax number; the rows and the questions must carry
    // the same text to match.
    const QString nif = QStringLiteral(" 12345674"), d = QStringLiteral("ZZ");
    // QVERIFY inside a lambda returns from the lambda alone: a failed insert marks the test as
    // failed, but the lines after the call still run. The table goes in through arg() because SQL
    // parameters cannot stand for a table name.
    auto contrato = [&](const char *tabla, int proyecto, int id, bool validado) {
        QVERIFY(e.ejecutar(QStringLiteral("BASZJ"),
                           QStringLiteral("INSERT INTO %1 (QXZJ_NIF, QXZJ_DISCRIMI, QXZJ_SUBTIPO, QXZJ_IDPRO, QXZJ_IDCON,"
                                          " QXZJ_VALIDADO) VALUES (?, ?, 'IL', ?, ?, ?)")
                               .arg(QLatin1String(tabla)),
                           {nif, d, proyecto, id, validado}));
    };
    // Project 1: nothing. Project 2: two validated later contracts. Project 3: one of each.
    QVERIFY(!Tiene_Contratos(base, nif, d, QStringLiteral("IL"), 1));
    // A project with no contracts does not count as validated; there has to be at least one.
    QCOMPARE(Contratos_Validados(base, nif, d, QStringLiteral("IL"), 1), Cod_Retorno::NoExiste);
    // Both contracts sit in one table, which shows that the other may stay empty.
    contrato("DBQXILCP", 2, 1, true);
    contrato("DBQXILCP", 2, 2, true);
    QVERIFY(Tiene_Contratos(base, nif, d, QStringLiteral("IL"), 2));
    QCOMPARE(Contratos_Validados(base, nif, d, QStringLiteral("IL"), 2), Cod_Retorno::Existe);
    // The validated contract and the pending one are in different tables, so the answer is right
    // only if both tables are looked at.
    contrato("DBQXILDC", 3, 1, true);
    contrato("DBQXILCP", 3, 1, false);
    QCOMPARE(Contratos_Validados(base, nif, d, QStringLiteral("IL"), 3), Cod_Retorno::NoExiste);
    // Another entity's or another subtype's rows do not count.
    QVERIFY(!Tiene_Contratos(base, QStringLiteral(" 99999999"), d, QStringLiteral("IL"), 2));
    QVERIFY(!Tiene_Contratos(base, nif, d, QStringLiteral("XX"), 2));

    // Partners hang from the entity and line, with no project number. The rows add up from call to
    // call, so the order of the checks below matters.
    auto socio = [&](int id, bool validado) {
        QVERIFY(e.ejecutar(QStringLiteral("BASZJ"),
                           QStringLiteral("INSERT INTO DBQXESSO (QXZJ_NIF, QXZJ_DISCRIMI, QXZJ_SUBTIPO, QXZJ_IDSO,"
                                          " QXZJ_VALIDADO) VALUES (?, ?, 'ES', ?, ?)"),
                           {nif, d, id, validado}));
    };
    socio(1, true);
    socio(2, true);
    // Two validated partners are still too few; the third turns the answer. One pending partner
    // then turns it back, even with three validated.
    QCOMPARE(Socios_Validados(base, nif, d, QStringLiteral("ES")), Cod_Retorno::NoExiste);
    socio(3, true);
    QCOMPARE(Socios_Validados(base, nif, d, QStringLiteral("ES")), Cod_Retorno::Existe);
    socio(4, false);
    QCOMPARE(Socios_Validados(base, nif, d, QStringLiteral("ES")), Cod_Retorno::NoExiste);

    auto contrato80 = [&](int id, bool validado) {
        QVERIFY(e.ejecutar(QStringLiteral("BASZJ"),
                           QStringLiteral("INSERT INTO DBQX80DC (QXZJ_NIF, QXZJ_DISCRIMI, QXZJ_SUBTIPO, QXZJ_IDCON,"
                                          " QXZJ_VALIDADO) VALUES (?, ?, '80', ?, ?)"),
                           {nif, d, id, validado}));
    };
    QCOMPARE(Contratos80_Validados(base, nif, d, QStringLiteral("80")), Cod_Retorno::NoExiste);
    contrato80(1, true);
    QCOMPARE(Contratos80_Validados(base, nif, d, QStringLiteral("80")), Cod_Retorno::Existe);
    contrato80(2, false);
    QCOMPARE(Contratos80_Validados(base, nif, d, QStringLiteral("80")), Cod_Retorno::NoExiste);
    // Finding no rows is an ordinary answer, so none of the questions above may have raised an
    // error notice.
    QCOMPARE(e.errores().count(), 0);
}

// A database that cannot be read: the checks answer that they could not tell (each told once), and
// the delete still asks first.
void TstReglas::baseIlegible()
{
    qxtest::Escenario e;
    QVERIFY(e.ok);
    const QString base = e.dir() + QStringLiteral("/Bases/NOEXISTE.sdb");
    QCOMPARE(Contratos_Validados(base, QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("IL"), 1),
             Cod_Retorno::Error);
    // When it cannot tell, this one answers true, as if there were contracts; a false would let
    // the delete go ahead without asking.
    QVERIFY(Tiene_Contratos(base, QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("IL"), 1));
    QCOMPARE(Socios_Validados(base, QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("ES")), Cod_Retorno::Error);
    QCOMPARE(Contratos80_Validados(base, QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("80")),
             Cod_Retorno::Error);
    // Four questions were put to the missing database, so four notices: each tells its failure
    // once and none keeps quiet.
    QCOMPARE(e.errores().count(), 4);
    QCOMPARE(e.errores().entries.first().title, QStringLiteral("ZJ04"));
    // Opening a database can create the file. Asking questions must not leave an empty one behind.
    QVERIFY(!QFile::exists(base));
}

void TstReglas::letra_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("letra");
    // The text is a leading "0" followed by the number. 12345678 leaves remainder 14 when divided
    // by 23, which is the letter Z.
    QTest::newRow("eight digits") << "012345678" << "Z";
    // The letter in second place is dropped and the rest, 1234567, leaves remainder 19, hence L.
    // The rows with x, T and K keep the same digits and so the same answer.
    QTest::newRow("X and seven digits") << "0X1234567" << "L";
    QTest::newRow("small x") << "0x1234567" << "L";
    QTest::newRow("T, W, K, L") << "0T1234567" << "L";
    QTest::newRow("K") << "0K1234567" << "L";
    // After the leading "0" only the eight characters 12345678 are used; the final 9 would change
    // the remainder.
    QTest::newRow("a ninth character is not read") << "0123456789" << "Z";
    // From here the expected letter is worked out from the number that should be read: 123 leaves
    // remainder 8. The next row gives the same number with zeros in front.
    QTest::newRow("fewer digits") << "0123" << ModDNI::Letra_DNI(123 % 23);
    QTest::newRow("leading zeros") << "000000123" << ModDNI::Letra_DNI(123 % 23);
    QTest::newRow("blanks among the digits skipped") << "01234 567" << ModDNI::Letra_DNI(1234567 % 23);
    // Reading ends at the A, which leaves 12; the digits after it are lost, not joined on.
    QTest::newRow("stops at a letter") << "012A45678" << ModDNI::Letra_DNI(12 % 23);
    // 46 is twice 23, so the remainder is 0, and the next row gives 22: the two ends of the letter
    // table.
    QTest::newRow("divisible by 23") << "000000046" << "T";
    QTest::newRow("remainder 22") << "000000022" << "E";
    // The remaining rows have no letter to give: a second character that is neither a digit nor an
    // accepted letter, a first character other than "0", or no digits at all.
    QTest::newRow("another letter") << "0A1234567" << "";
    QTest::newRow("a sign") << "0-1234567" << "";
    QTest::newRow("not a person") << "112345678" << "";
    QTest::newRow("no number") << "0" << "";
}

void TstReglas::letra()
{
    QFETCH(QString, texto);
    QFETCH(QString, letra);
    QCOMPARE(ModDNI::Calcula_Letra(texto), letra);
}

// Each change check against every field of its record: a change of a field it compares is a
// change, a change of any other is not.
void TstReglas::cambios_data()
{
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<QString>("campo");
    // True when the check must notice a change of this field, false when it must let it pass.
    QTest::addColumn<bool>("cuenta");

    // The fields each check compares (the decision adds QXZJ_INSE, QXZJ_DISPRO and the income's
    // amount to the lists of the screens).
    const QStringList proyecto{"QXZJ_ACCI", "QXZJ_DENCOR", "QXZJ_IN_TIPO", "QXZJ_DNIRESP", "QXZJ_LETRARESP",
                               "QXZJ_RESP", "QXZJ_DOMRES", "QXZJ_MUNRES", "QXZJ_CPRES", "QXZJ_NUMPUES",
                               "QXZJ_NUMEMP", "QXZJ_PROSPECCION", "QXZJ_FINI", "QXZJ_FFIN", "QXZJ_HORAS",
                               "QXZJ_INSE", "QXZJ_COLEC", "QXZJ_DESC_RIESG", "QXZJ_NUMINS", "QXZJ_INGPRO"};
    // Statistics, expenses and income have checks of their own, so their figures are not in the
    // project's list.
    const QStringList estadistica{"QXZJ_DESE_6", "QXZJ_DESE_612", "QXZJ_DESE_1224", "QXZJ_DESE_24", "QXZJ_DESE_0",
                                  "QXZJ_DISCA", "QXZJ_EXCLU", "QXZJ_RESTO", "QXZJ_EST_I", "QXZJ_EST_II",
                                  "QXZJ_EST_III", "QXZJ_EST_IV"};
    const QStringList gasto{"QXZJ_CONCEPTO", "QXZJ_IMPORTE", "QXZJ_IMPIMP"};
    const QStringList ingreso{"QXZJ_ENTIDAD", "QXZJ_IMPORTE"};
    // Shared by the dated and the later contract, as `persona` and `contrato` are shared by other
    // records; a field added to one of these lists counts for every record built from it.
    const QStringList origen{"QXZJ_NOMPRO", "QXZJ_ANIO_EP", "QXZJ_NUMEXP_EP", "QXZJ_FJUPRO", "QXZJ_NIFPRO",
                             "QXZJ_LETPRO", "QXZJ_RAZPRO", "QXZJ_DISPRO"};
    const QStringList persona{"QXZJ_DNI", "QXZJ_DNILTR", "QXZJ_NOMBRE", "QXZJ_APELLIDO1", "QXZJ_APELLIDO2",
                              "QXZJ_FECNAC", "QXZJ_SEXO", "QXZJ_DOMICILIO", "QXZJ_CP", "QXZJ_MUNICIPIO"};
    const QStringList contrato{"QXZJ_PARENTESCO", "QXZJ_TIPCON", "QXZJ_FECINI", "QXZJ_FECFIN", "QXZJ_JORNADA",
                               "QXZJ_CONV", "QXZJ_CONVENIO", "QXZJ_CENTRO_DOMICILIO", "QXZJ_CENTRO_MUNICIPIO",
                               "QXZJ_CENTRO_CP", "QXZJ_PUESTO", "QXZJ_TITACA", "QXZJ_TITESP", "QXZJ_OCUPACION",
                               "QXZJ_MINUS", "QXZJ_RIESG", "QXZJ_DESC_RIESG", "QXZJ_GRUCOT", "QXZJ_SALARIO",
                               "QXZJ_PAGEXTRA", "QXZJ_COSTSS", "QXZJ_RETRIBUCION"};
    const QStringList fecha = persona + contrato + origen + QStringList{"QXZJ_TIEMDES"};
    const QStringList posterior = QStringList{"QXZJ_TIPCON", "QXZJ_SEXO", "QXZJ_COLEC", "QXZJ_DESC_RIESG", "QXZJ_CNO",
                                              "QXZJ_DURA", "QXZJ_IMPCON", "QXZJ_MUNI"}
        + origen;
    const QStringList c80 = persona + contrato + QStringList{"QXZJ_FEC_CONV", "QXZJ_HORAS_CONT", "QXZJ_HORAS_CONV"};
    const QStringList es{"QXZJ_DNIRESP", "QXZJ_LETRARESP", "QXZJ_RESP", "QXZJ_FECINSC", "QXZJ_IMPESCRITUCON",
                         "QXZJ_IMPESCRITU02", "QXZJ_IMPDESEMBCON", "QXZJ_IMPDESEMB02", "QXZJ_DESCRIP",
                         "QXZJ_DOMICILIO", "QXZJ_MUNICIPIO", "QXZJ_CP", "QXZJ_IVCONSTITU", "QXZJ_IVCONSTRUC",
                         "QXZJ_IVEQU_INST", "QXZJ_IVMOBILIA", "QXZJ_IVOTRASINV", "QXZJ_FCAPITALAJ",
                         "QXZJ_GCOMPRAS", "QXZJ_GSALARIOS", "QXZJ_GSEGSOCIAL", "QXZJ_GGENERALES",
                         "QXZJ_GAMORTIZA", "QXZJ_GOTROSGAS", "QXZJ_IGVENTAS", "QXZJ_IGOTROSING"};
    const QStringList socio = persona
        + QStringList{"QXZJ_FORMAC", "QXZJ_EXPERIEN", "QXZJ_DESEMBOL", "QXZJ_COLEC1", "QXZJ_COLEC2", "QXZJ_COLEC3",
                      "QXZJ_COLEC4", "QXZJ_COLEC5", "QXZJ_COLEC6", "QXZJ_DESC_RIESG"};

// Adds one row for a field: a field QXZJ_ACCI in "proyecto" gives the row "proyecto QXZJ_ACCI",
// expecting a change because the list holds that name. The rows come from the record's own field
// list, so a field added to a record gets a row at once, expecting no change until it is put in
// the list above.
#define FILA(tipo, lista, kind, name)                                                                        \
    QTest::newRow(tipo " " #name) << QStringLiteral(tipo) << QStringLiteral(#name)                           \
                                  << lista.contains(QStringLiteral(#name));
// The field lists call a macro with just a kind and a name, so each record needs a wrapper that
// supplies its type text and its list.
#define FILAS_IL(kind, name) FILA("proyecto", proyecto, kind, name)
#define FILAS_EST(kind, name) FILA("estadistica", estadistica, kind, name)
#define FILAS_GASTO(kind, name) FILA("gasto", gasto, kind, name)
#define FILAS_ING(kind, name) FILA("ingreso", ingreso, kind, name)
#define FILAS_CF(kind, name) FILA("contratoFecha", fecha, kind, name)
#define FILAS_CP(kind, name) FILA("contratoPosterior", posterior, kind, name)
#define FILAS_C80(kind, name) FILA("contrato80", c80, kind, name)
#define FILAS_ES(kind, name) FILA("proyectoES", es, kind, name)
#define FILAS_SOC(kind, name) FILA("socio", socio, kind, name)
    QX_T_CLSIL_FIELDS(FILAS_IL)
    QX_T_CLSESTADISTICA_FIELDS(FILAS_EST)
    QX_T_CLSGASTO234_FIELDS(FILAS_GASTO)
    QX_T_CLSINGRESO_FIELDS(FILAS_ING)
    QX_T_CLSCONTRATOFECHA_FIELDS(FILAS_CF)
    QX_T_CLSCONTRATOPOSTERIOR_FIELDS(FILAS_CP)
    QX_T_CLSCONTRATO80_FIELDS(FILAS_C80)
    QX_T_CLSES_FIELDS(FILAS_ES)
    QX_T_CLSSOCIOES_FIELDS(FILAS_SOC)
#undef FILA
}

namespace {

// Changes the field `campo` of a record and answers what the check says; the saved copy holds a
// value in every choice field, so a chosen sex or working time compares.
template <class R>
bool cambia(const QString &campo, bool (*sinCambios)(const R &, const R &), void (*poner)(R &, const QString &))
{
    // Starts from a default record and fills the choice fields it has, since a choice saved unset
    // does not count as a change and its row would fail. With 1 saved, touching the sex gives 2,
    // which does count.
    R guardado;
    if constexpr (requires { guardado.QXZJ_SEXO; }) {
        // Nested rather than joined to the test above: decltype on a field the record lacks would
        // not compile, and the outer `if constexpr` discards this part for such records.
        if constexpr (std::is_integral_v<decltype(guardado.QXZJ_SEXO)>)
            guardado.QXZJ_SEXO = 1;
    }
    if constexpr (requires { guardado.QXZJ_JORNADA; })
        guardado.QXZJ_JORNADA = 1;
    if constexpr (requires { guardado.QXZJ_IN_TIPO; })
        guardado.QXZJ_IN_TIPO = QStringLiteral("CA");
    // Copied after the choices are set, so both records start equal and the touched field is the
    // single difference.
    R actual = guardado;
    // If equal records already compared as changed, the result below would mean nothing. It is
    // checked in debug builds only; the call has no part in the result.
    Q_ASSERT(sinCambios(actual, guardado));
    poner(actual, campo);
    return !sinCambios(actual, guardado);
}

// Expands to one `if` per field, turning the field name held as text into the member itself. It
// relies on the parameters being called `r` and `campo`.
#define TOCAR(kind, name)                                                                                    \
    if (campo == QStringLiteral(#name))                                                                      \
        tocar(r.name);

// Declared without a body: each record needs its own specialisation, because the field list is a
// macro that cannot be chosen by type. A record without one fails to link.
template <class R>
void poner(R &r, const QString &campo);

// The specialisations differ just in the field list they expand; tocar then picks the step by the
// type of the field.
template <>
void poner(T_clsIL &r, const QString &campo) { QX_T_CLSIL_FIELDS(TOCAR) }
template <>
void poner(T_clsEstadistica &r, const QString &campo) { QX_T_CLSESTADISTICA_FIELDS(TOCAR) }
template <>
void poner(T_clsGasto234 &r, const QString &campo) { QX_T_CLSGASTO234_FIELDS(TOCAR) }
template <>
void poner(T_clsIngreso &r, const QString &campo) { QX_T_CLSINGRESO_FIELDS(TOCAR) }
template <>
void poner(T_clsContratoFecha &r, const QString &campo) { QX_T_CLSCONTRATOFECHA_FIELDS(TOCAR) }
template <>
void poner(T_clsContratoPosterior &r, const QString &campo) { QX_T_CLSCONTRATOPOSTERIOR_FIELDS(TOCAR) }
template <>
void poner(T_clsContrato80 &r, const QString &campo) { QX_T_CLSCONTRATO80_FIELDS(TOCAR) }
template <>
void poner(T_clsES &r, const QString &campo) { QX_T_CLSES_FIELDS(TOCAR) }
template <>
void poner(T_clsSocioES &r, const QString &campo) { QX_T_CLSSOCIOES_FIELDS(TOCAR) }
#undef TOCAR

} // namespace

void TstReglas::cambios()
{
    QFETCH(QString, tipo);
    QFETCH(QString, campo);
    QFETCH(bool, cuenta);
    bool cambio = false;
    // The texts must match the ones given in the FILAS macros. "socio" has no test of its own and
    // takes the last branch, as would any type not listed here.
    if (tipo == u"proyecto")
        cambio = cambia<T_clsIL>(campo, Sin_Cambios_Proyecto, poner<T_clsIL>);
    else if (tipo == u"estadistica")
        cambio = cambia<T_clsEstadistica>(campo, Sin_Cambios_Estadistica, poner<T_clsEstadistica>);
    else if (tipo == u"gasto")
        cambio = cambia<T_clsGasto234>(campo, Sin_Cambios_Gasto234, poner<T_clsGasto234>);
    else if (tipo == u"ingreso")
        cambio = cambia<T_clsIngreso>(campo, Sin_Cambios_Ingreso, poner<T_clsIngreso>);
    else if (tipo == u"contratoFecha")
        cambio = cambia<T_clsContratoFecha>(campo, Sin_Cambios_ContratoFecha, poner<T_clsContratoFecha>);
    else if (tipo == u"contratoPosterior")
        cambio = cambia<T_clsContratoPosterior>(campo, Sin_Cambios_ContratoPosterior, poner<T_clsContratoPosterior>);
    else if (tipo == u"contrato80")
        cambio = cambia<T_clsContrato80>(campo, Sin_Cambios_Contrato80, poner<T_clsContrato80>);
    else if (tipo == u"proyectoES")
        cambio = cambia<T_clsES>(campo, Sin_Cambios_ProyectoES, poner<T_clsES>);
    else
        cambio = cambia<T_clsSocioES>(campo, Sin_Cambios_SocioES, poner<T_clsSocioES>);
    // Works both ways: a compared field that goes unnoticed fails, and so does a field outside the
    // list that is reported.
    QCOMPARE(cambio, cuenta);
}

// A sex, working time or account type saved unset: choosing one alone is no change.
void TstReglas::eleccionSinHacer()
{
    // The second record of each pair is the saved one and is left at its defaults, so its choices
    // are unset.
    T_clsIL p, pg;
    p.QXZJ_IN_TIPO = QStringLiteral("CP");
    QVERIFY(Sin_Cambios_Proyecto(p, pg));
    T_clsContratoFecha f, fg;
    f.QXZJ_SEXO = 2;
    f.QXZJ_JORNADA = 1;
    QVERIFY(Sin_Cambios_ContratoFecha(f, fg));
    // The pending choices must not hide a real edit: with a name typed as well, the record has
    // changed.
    f.QXZJ_NOMBRE = QStringLiteral("ANE");
    QVERIFY(!Sin_Cambios_ContratoFecha(f, fg));
    T_clsContratoPosterior cp, cpg;
    cp.QXZJ_SEXO = 1;
    QVERIFY(Sin_Cambios_ContratoPosterior(cp, cpg));
    T_clsContrato80 c, cg;
    c.QXZJ_SEXO = 2;
    c.QXZJ_JORNADA = 2;
    QVERIFY(Sin_Cambios_Contrato80(c, cg));
    T_clsSocioES s, sg;
    s.QXZJ_SEXO = 1;
    QVERIFY(Sin_Cambios_SocioES(s, sg));
    // A case or a trailing blank is a change; an amount equal to the cent is not.
    T_clsGasto234 g, gg;
    g.QXZJ_CONCEPTO = gg.QXZJ_CONCEPTO = QStringLiteral("Material");
    g.QXZJ_IMPORTE = gg.QXZJ_IMPORTE = 12.5;
    g.QXZJ_IMPORTE = 12.50;
    QVERIFY(Sin_Cambios_Gasto234(g, gg));
    // Texts are compared exactly, so "MATERIAL" against "Material" counts, and so does the
    // trailing blank below.
    g.QXZJ_CONCEPTO = QStringLiteral("MATERIAL");
    QVERIFY(!Sin_Cambios_Gasto234(g, gg));
    g.QXZJ_CONCEPTO = QStringLiteral("Material ");
    QVERIFY(!Sin_Cambios_Gasto234(g, gg));
}

// After a save the saved copy takes the edited fields and the totals, and only those.
void TstReglas::copiaProyecto()
{
    T_clsIL actual = insercionValida();
    // These four are not edited project fields compared by the check. They are set to values a
    // default record does not have, so the lines below can tell which of them were copied.
    actual.QXZJ_IDPRO = 7;
    actual.QXZJ_PORINS = 20;
    actual.QXZJ_INGENT = 300;
    actual.QXZJ_VALIDADO = true;
    T_clsIL guardado;
    // A different identifier from the 7 above, so overwriting it would show.
    guardado.QXZJ_IDPRO = 9;
    QVERIFY(!Sin_Cambios_Proyecto(actual, guardado));
    // The source goes first and the saved copy second.
    Copia_Proyecto(actual, guardado);
    QVERIFY(Sin_Cambios_Proyecto(actual, guardado));
    QCOMPARE(guardado.QXZJ_INSE, actual.QXZJ_INSE);
    QCOMPARE(guardado.QXZJ_TOTAL, actual.QXZJ_TOTAL);
    // The income total travels with the save, although the change check does not compare it.
    QCOMPARE(guardado.QXZJ_INGENT, 300.0);
    // The saved copy keeps its own identifier, participants, percentage and validated flag; the 7,
    // 5, 20 and true of the edited record must not reach it.
    QCOMPARE(guardado.QXZJ_IDPRO, 9);
    QCOMPARE(guardado.QXZJ_NPAR_M, 0);
    QCOMPARE(guardado.QXZJ_PORINS, 0.0);
    QVERIFY(!guardado.QXZJ_VALIDADO);
    // A new edit after the copy is noticed again, so the saved record serves as the base for the
    // next comparison.
    actual.QXZJ_DENCOR = QStringLiteral("OTRO");
    QVERIFY(!Sin_Cambios_Proyecto(actual, guardado));
}

// The test class is declared in a .cpp file, so the code moc generates for it has to be included
// after it; without that the Q_OBJECT parts would not link.
QX_TEST(TstReglas)
#include "tst_reglas.moc"
