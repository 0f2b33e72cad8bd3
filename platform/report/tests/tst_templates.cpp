/*
 * Prints report templates to PDF through a ReportControl, reads the text back and checks which
 * names, amounts and captions appear in it and which stay out. Sample applications are written
 * once into a temporary-style program folder shared by the whole class, and each print then reads
 * from there. A test builds a Setup, may change its selection or formulas, passes it to one of the
 * print helpers and gets a result code, where 0 is success, and the text. Prints get a fresh
 * control unless a test passes its own, so the order of prints matters just where one control is
 * reused without reset.
 */
#include "TemplatePrints.h"
#include "platform/report/FormulaLanguage.h"
#include "platform/report/ReportControl.h"
#include "platform/testsupport/SampleApplications.h"

#include <QTest>
#include "platform/testsupport/TestMain.h"

using namespace report;

using namespace qxtest;

// Each larger group of templates has a _data slot that fills a table and a slot of the same name
// that Qt Test runs once per row. The names have to match, and the column names and types have to
// agree with the QFETCH lines of the test. To cover another template of a group, add a row; the
// test body stays as it is.
class TemplatesTest : public QObject {
    Q_OBJECT

    qxtest::ProgramFolder m_pf;
    // Built from a reference to the folder above, so m_pf has to stay declared first: members are
    // initialised in the order of their declaration and destroyed in reverse.
    qxtest::TemplatePrinter m_printer{m_pf};

    // Prints a template to a PDF file; answers the control's result, the text and the page count.
    int print(const Setup &s, const QString &pdfName, QString *text, int *pages = nullptr)
    {
        // The control lives for this one call and starts with a reset, so nothing from an earlier
        // print can reach this one. Tests about inherited state call the other overload with a
        // control of their own.
        ReportControl c;
        return print(c, true, s, pdfName, text, pages);
    }

    // The caller owns the control and decides about the reset, which lets several prints run in
    // sequence on the same one. The text pointer must be valid because it is written on success
    // and on failure alike; pages may be null and is handed on as it is.
    int print(ReportControl &c, bool reset, const Setup &s, const QString &pdfName, QString *text, int *pages = nullptr)
    {
        QString pdf;
        // The PDF is read back only after result 0. On failure the text becomes empty, so a
        // variable used for several prints cannot keep the text of the previous one and satisfy a
        // later check by accident.
        const int result = m_printer.print(c, reset, s, pdfName, &pdf, pages);
        *text = result == 0 ? layoutText(pdf) : QString();
        return result;
    }

    // Matching is by plain substring and respects case and accents. An expected string may run
    // over several cells of a printed line, separated by single spaces, which also checks that the
    // values stand next to each other and in that order.
    static void expectAll(const QString &text, const QStringList &expected)
    {
        // The first missing string fails the test and, in Qt Test's usual mode, returns from this
        // helper only. The caller carries on, so its own checks after this call still run and may
        // report further failures.
        for (const QString &e : expected)
            QVERIFY2(text.contains(e), qPrintable(QStringLiteral("missing '%1' in: %2").arg(e, text)));
    }

private slots:
    // Qt Test calls this slot before the other tests and runs none of them if it fails, so a
    // missing sample file shows up once here and not as a failure in each template.
    void initTestCase()
    {
        // Checked before the samples are written, since they need a usable folder to go into.
        QVERIFY(m_pf.ok());
        QVERIFY(qxtest::writeSampleApplications(m_pf));
    }

    void trainingApplicationPrintsEveryPart_data()
    {
        // Columns have to be declared before the first row, and each row streams its values in
        // this same order.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("action");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("cover") << QStringLiteral("Portada.RPT") << 0 << QStringList{
            QStringLiteral("KAWIRA"), QStringLiteral("SOLICITUD DE AYUDAS PARA ACCIONES DE FORMACIÓN"),
            QStringLiteral("BORRADOR")};
        // The questions are expected together with their answers, as in 'norma UNE 81900? SÍ' and
        // 'en esta materia? NO'. A lone SÍ or NO would match anywhere in the text and prove
        // nothing about the field it belongs to.
        QTest::newRow("authorisation") << QStringLiteral("Autoriza.RPT") << 0 << QStringList{
            QStringLiteral("TALLERES ARRIBE S.COOP."), QStringLiteral("F 20456781"), QStringLiteral("MIREN ARRIBE GOIKOETXEA"),
            QStringLiteral("16012345-T"), QStringLiteral("KOLDO ETXEBARRIA LANDA"), QStringLiteral("22334455-M"),
            QStringLiteral("944556677"), QStringLiteral("944556678"), QStringLiteral("koldo@arribe.example"),
            QStringLiteral("CALLE NAGUSIA 3, ZUBIETXE"),
            QStringLiteral("¿Dispone de una política de Prevención de Riesgos Laborales? SÍ"),
            QStringLiteral("norma UNE 81900? SÍ"), QStringLiteral("en esta materia? NO"),
            QStringLiteral("Entidad que dispone de la certificación según norma ISO 9001 o el Diploma PREMIE."),
            QStringLiteral("Página 7 de 14")};
        // Both answers occur among the criteria, so a template that printed the same word for
        // every yes/no field would fail this row.
        QTest::newRow("selected criteria") << QStringLiteral("CriSel.RPT") << 1 << QStringList{
            QStringLiteral("SOLDADURA TIG PARA DESEMPLEADOS"), QStringLiteral("Curso con prácticas para desempleados/as"),
            QStringLiteral("Tiene Formación Teórica SÍ"), QStringLiteral("Es otro tipo de curso"),
            QStringLiteral("Tiene prácticas de trabajo reales SÍ"), QStringLiteral("Diseño de sistemas innovadores NO"),
            QStringLiteral("MUJERES VÍCTIMAS DE VIOLENCIA"), QStringLiteral("Sin definir NO"),
            QStringLiteral("Graduado Escolar/Bachiller Elemental con reválida/EGB SÍ")};
        // The cost totals 10.275,00, 4.840,25 and 3.000,00 come back in the rows for staff,
        // premises, equipment and miscellaneous costs, so a change to the sample amounts has to be
        // carried through all of them. The grand total 57.340,50 less the 1.500,00 of Consumos
        // gives the 55.840,50 that is also expected.
        QTest::newRow("action data") << QStringLiteral("Datos.RPT") << 1 << QStringList{
            QStringLiteral("SOLDADURA TIG PARA DESEMPLEADOS"), QStringLiteral("CURSO PRÁCTICO DE SOLDADURA TIG."),
            QStringLiteral("INSERCIÓN LABORAL EN EL SECTOR DEL METAL."), QStringLiteral("PERSONAS DESEMPLEADAS DE LA COMARCA"),
            QStringLiteral("Módulo presencial"), QStringLiteral("AINHOA ZABALA URIBE"), QStringLiteral("30111222-K"),
            QStringLiteral("60.000,00"), QStringLiteral("13/09/2004"), QStringLiteral("17/12/2004"), QStringLiteral("09:00 A 14:00"),
            QStringLiteral("57.340,50"), QStringLiteral("9.800,25"), QStringLiteral("55.840,50"), QStringLiteral("F 20456781"),
            QStringLiteral("Consumos 1.500,00"), QStringLiteral("Varios a especificar 21.000,00"),
            // staff, premises, equipment and miscellaneous costs with their totals
            QStringLiteral("JON AGIRRE BEITIA"), QStringLiteral("X1234567-L"), QStringLiteral("LICENCIADA EN QUÍMICA"),
            QStringLiteral("2.275,00"), QStringLiteral("10.275,00"),
            QStringLiteral("POLÍGONO ZUBIETA, 7, PABELLÓN B"), QStringLiteral("01/06/1999"), QStringLiteral("150.000,00"),
            QStringLiteral("LIC-2001/7"), QStringLiteral("15/03/2001"), QStringLiteral("INMOBILIARIA LURGAIN S.L."),
            QStringLiteral("B48999111"), QStringLiteral("AULA SIN OBRA NI ACTIVIDAD CLASIFICADA"), QStringLiteral("4.840,25"),
            QStringLiteral("EQUIPO DE SOLDADURA TIG"), QStringLiteral("20/02/2002"), QStringLiteral("CAMPANA DE EXTRACCIÓN ALQUILADA"),
            QStringLiteral("3.000,00"), QStringLiteral("SEGURO DE ACCIDENTES"), QStringLiteral("ROPA DE TRABAJO"),
            QStringLiteral("IRATI LASA MUGIKA"), QStringLiteral("44556677-Z"), QStringLiteral("irati@arribe.example")};
        QTest::newRow("premises") << QStringLiteral("Locales.RPT") << 1 << QStringList{
            QStringLiteral("SOLDADURA TIG PARA DESEMPLEADOS"), QStringLiteral("POLÍGONO ZUBIETA, 7, PABELLÓN B"),
            QStringLiteral("INMOBILIARIA LURGAIN S.L."), QStringLiteral("Total imputado por locales 4.840,25")};
        // Each item is matched as a whole line, from its kind to its last amount. The last column
        // adds up to the total: 2.100,00 + 900,00 = 3.000,00.
        QTest::newRow("equipment") << QStringLiteral("Equipos.RPT") << 1 << QStringList{
            QStringLiteral("Propio EQUIPO DE SOLDADURA TIG 20/02/2002 9.000,00 3.000,00 2.100,00"),
            QStringLiteral("Otro CAMPANA DE EXTRACCIÓN ALQUILADA 0,00 0,00 900,00"), QStringLiteral("Total imputado por equipos 3.000,00")};
        // Hours times rate gives the cost of each person: 200 x 40,00 = 8.000,00 and 50 x 45,50 =
        // 2.275,00. The total line then holds 250 hours and 10.275,00, so one row covers the
        // products, both sums and the number format.
        QTest::newRow("staff") << QStringLiteral("Personal.RPT") << 1 << QStringList{
            QStringLiteral("Propio 15999888-J JON AGIRRE BEITIA 12 200 40,00 8.000,00"),
            QStringLiteral("Externo X1234567-L MARIE DUBOIS 5 50 45,50 2.275,00"), QStringLiteral("Total personal docente 250 10.275,00")};
        // The leading 1 and 2 are part of the expected lines, so the numbering of the items is
        // checked with their amounts, and 1.200,00 + 1.800,00 gives the total of 3.000,00.
        QTest::newRow("miscellaneous costs") << QStringLiteral("Varios.RPT") << 1 << QStringList{
            QStringLiteral("1 SEGURO DE ACCIDENTES 1.200,00"), QStringLiteral("2 ROPA DE TRABAJO 1.800,00"),
            QStringLiteral("Total gastos varios 3.000,00"), QStringLiteral("Página 7 de 14")};
        QTest::newRow("criteria A") << QStringLiteral("CriValA.rpt") << 1 << QStringList{
            QStringLiteral("SOLDADURA TIG PARA DESEMPLEADOS"), QStringLiteral("El mismo proyecto apoyado anteriormente por el Departamento"),
            QStringLiteral("SOLDADURA 2003"), QStringLiteral("EL 80% ENCONTRÓ EMPLEO."), QStringLiteral("Datos externos de fuentes estadísticas"),
            QStringLiteral("ESTADÍSTICA COMARCAL 2003"), QStringLiteral("Otros a especificar"), QStringLiteral("MAYORES DE 50 AÑOS"),
            QStringLiteral("Uso del ordenador > 25% horas de formación"), QStringLiteral("CALDERERÍA ONDARRETA S.A."),
            QStringLiteral("PELLO ARANA"), QStringLiteral("SERVICIO VASCO DE EMPLEO"), QStringLiteral("945111222"),
            QStringLiteral("TRES EMPRESAS DEL METAL COLABORAN."), QStringLiteral("Temas impartidos en euskera"), QStringLiteral("MANUAL DE SOLDADURA"),
            QStringLiteral("IGUALDAD EN EL TALLER"), QStringLiteral("37,50")};
        // Uses action 2, where the rows above that print an action use 1. Its title, 'Diseño de
        // sistemas innovadores', shows that the selection by action number took effect.
        QTest::newRow("criteria B") << QStringLiteral("CriValB.rpt") << 2 << QStringList{
            QStringLiteral("Diseño de sistemas innovadores"), QStringLiteral("Experiencia con el tema propuesto. SÍ"),
            QStringLiteral("DISEÑO DE TRES PLANES DE FORMACIÓN."), QStringLiteral("FORMACIÓN EN REALIDAD VIRTUAL."),
            QStringLiteral("100% discapacitados"), QStringLiteral("Asociación SÍ"), QStringLiteral("ASOCIACIÓN DE SOLDADORES"),
            QStringLiteral("Dadavaro Zezur NO"), QStringLiteral("29")};
    }

    void trainingApplicationPrintsEveryPart()
    {
        // QFETCH looks a column up by the variable's name, so renaming one of these means renaming
        // the column too.
        QFETCH(QString, name);
        QFETCH(int, action);
        QFETCH(QStringList, expected);
        QString text;
        // The template name serves as report name and as the stem of the PDF name, for example
        // Portada.RPT.pdf, so each row leaves a file of its own.
        QCOMPARE(print(trainingSetup(name, kNif, action, true), name + QStringLiteral(".pdf"), &text), 0);
        expectAll(text, expected);
        // A field without a value has to print as nothing; the word NULL in the text would mean
        // that a raw database value had reached the page. The whole text goes into the message, as
        // the word alone would not show which field it came from.
        QVERIFY2(!text.contains(QStringLiteral("NULL")), qPrintable(text));
    }

    void employmentApplicationPrintsEveryPart_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("project");
        QTest::addColumn<QStringList>("expected");

        // The applicant's details that several templates print in the same form. The + binds
        // tighter than <<, so each row below joins this list with its own before the result is
        // streamed into the column.
        const QStringList entity{QStringLiteral("TALLERES ARRIBE S.COOP."), QStringLiteral("F 20456781"),
                                 QStringLiteral("MIREN ARRIBE GOIKOETXEA (D.N.I. 16012345-T)"), QStringLiteral("48101 - ZUBIETXE")};
        // The three cost parts add up to the printed total: 17.500,00 + 2.916,66 + 4.189,74 =
        // 24.606,40. The heading is expected in both languages, and codes together with their
        // descriptions, so a lookup that finds no description fails here.
        QTest::newRow("line 80") << QStringLiteral("INFORME 80") << 0 << entity + QStringList{
            QStringLiteral("ESTABILIDAD EN EL EMPLEO"), QStringLiteral("ENPLEGUAREN EGONKORTASUNA"),
            QStringLiteral("NEREA"), QStringLiteral("OTXOA"), QStringLiteral("72555666-S"), QStringLiteral("Mujer"),
            QStringLiteral("02/04/1979"), QStringLiteral("48044 - MENDIKOSTA"), QStringLiteral("06 - FORMACIÓN PROFESIONAL DE GRADO MEDIO"),
            QStringLiteral("401 - OBRA O SERVICIO DETERMINADO"), QStringLiteral("07/01/2003"), QStringLiteral("06/01/2004"),
            QStringLiteral("761 - OXICORTADOR"), QStringLiteral("Completa"), QStringLiteral("CONVENIO DEL METAL DE VORLENA"),
            QStringLiteral("08 - OFICIALES DE PRIMERA Y SEGUNDA"), QStringLiteral("17.500,00"), QStringLiteral("2.916,66"),
            QStringLiteral("4.189,74"), QStringLiteral("24.606,40"), QStringLiteral("MUJER VÍCTIMA DE VIOLENCIA"),
            QStringLiteral("01/03/2004"), QStringLiteral("1.720"), QStringLiteral("1.736"),
            QStringLiteral("a 5 de AGOSTO de 2004"), QStringLiteral("Página 1 de")};
        QTest::newRow("social economy") << QStringLiteral("INFORME ES") << 0 << entity + QStringList{
            QStringLiteral("COOPERATIVA DE CALDERERÍA FINA"), QStringLiteral("48050 - NABARRIZ"), QStringLiteral("16/02/2004"),
            QStringLiteral("18.000,00"), QStringLiteral("12.000,00"),
            QStringLiteral("AMAIA ERRASTI ZELAIA"), QStringLiteral("30999111-Q"), QStringLiteral("30/11/1970"),
            QStringLiteral("7.000,00"), QStringLiteral("ANDONI GARAI"), QStringLiteral("12.000,00"),
            QStringLiteral("Total inversión 43.000,00"), QStringLiteral("Total financiación 20.000,00"),
            QStringLiteral("Total gastos 104.500,00"), QStringLiteral("Total ingresos 112.500,00")};
        QTest::newRow("contracting") << QStringLiteral("INFORME ILC") << 1 << entity + QStringList{
            QStringLiteral("TALLER DE INSERCIÓN ARRIBE 2003"), QStringLiteral("JOSU LARREA"), QStringLiteral("33444555-H"),
            QStringLiteral("48020 - ARRIGORRIA"), QStringLiteral("IKER"), QStringLiteral("78111222-B"), QStringLiteral("420"),
            QStringLiteral("960 - PEÓN DE LA CONSTRUCCIÓN"), QStringLiteral("Parcial"), QStringLiteral("10 - PEONES"),
            QStringLiteral("19.850,50"), QStringLiteral("INSERCIÓN DE JÓVENES 2003"), QStringLiteral("ASOCIACIÓN GAZTEAK"),
            QStringLiteral("G 48111222"), QStringLiteral("9 / 12 / IL / 2003 / 27"), QStringLiteral("502 - CAMARERO"),
            QStringLiteral("9 - OTROS"), QStringLiteral("EX RECLUSA"), QStringLiteral("48093 - SAN MARTÍN"),
            QStringLiteral("14.400,00")};
        QTest::newRow("insertion 1/4") << QStringLiteral("INFORME ILI_1_4") << 2 << entity + QStringList{
            QStringLiteral("ITINERARIOS DE INSERCIÓN EN EL METAL"), QStringLiteral("01/09/2004"), QStringLiteral("30/06/2005"),
            QStringLiteral("600"), QStringLiteral("Cuenta ajena"), QStringLiteral("6 - PERSONAS EN RIESGO DE EXCLUSIÓN SOCIAL"),
            QStringLiteral("SIN HOGAR"), QStringLiteral("50,00"), QStringLiteral("VISITAS A EMPRESAS DEL POLÍGONO"),
            QStringLiteral("TUTORÍAS INDIVIDUALES Y SEGUIMIENTO"), QStringLiteral("Página 3 de 9")};
        // The expected total line is the sum of the three group lines, column by column. The first
        // column gives 3 + 2 + 7 = 12 and the ninth 2 + 1 + 5 = 8, so a figure changed in one
        // group has to be changed in the total as well.
        QTest::newRow("insertion 2/4") << QStringLiteral("INFORME ILI_2_4") << 2 << QStringList{
            QStringLiteral("TALLERES ARRIBE S.COOP."), QStringLiteral("ITINERARIOS DE INSERCIÓN EN EL METAL"),
            QStringLiteral("Hombres Menores de 25 3 1 1 0 1 0 0 1 2 1 2 0 0"), QStringLiteral("Hombres Mayores de 45 2 0 0 1 1 0 1 0 1 0 1 1 0"),
            QStringLiteral("Mujeres De 25 a 45 7 2 2 1 1 1 0 2 5 0 3 3 1"),
            QStringLiteral("Total 12 3 3 2 3 1 1 3 8 1 6 4 1")};
        // The 27.300,75 is expected in the next part too, so both have to agree on this amount.
        QTest::newRow("insertion 3/4") << QStringLiteral("INFORME ILI_3_4") << 2 << QStringList{
            QStringLiteral("TUTORA DE INSERCIÓN"), QStringLiteral("1 - Personal docente o tutor"), QStringLiteral("20.000,00"),
            QStringLiteral("ALQUILER DE AULA"), QStringLiteral("2.500,75"), QStringLiteral("LEIRE MENDIZABAL"),
            QStringLiteral("TÉCNICA DE EMPLEO"), QStringLiteral("900"), QStringLiteral("29.800,00"), QStringLiteral("27.300,75")};
        // The amounts 5.000,00, 1.300,75 and 21.000,00 together make the 27.300,75. The page label
        // is the same as in part 1/4, although the two are printed as separate documents.
        QTest::newRow("insertion 4/4") << QStringLiteral("INFORME ILI_4_4") << 2 << QStringList{
            QStringLiteral("AYUNTAMIENTO DE ZUBIETXE"), QStringLiteral("FUNDACIÓN LAN BERRI"), QStringLiteral("5.000,00"),
            QStringLiteral("27.300,75"), QStringLiteral("1.300,75"), QStringLiteral("21.000,00"), QStringLiteral("Página 3 de 9")};
    }

    void employmentApplicationPrintsEveryPart()
    {
        QFETCH(QString, name);
        QFETCH(int, project);
        QFETCH(QStringList, expected);
        QString text;
        // The last argument asks for a draft, which is why BORRADOR has to appear below. The test
        // for submission prints passes false for the same kind of setup and expects the opposite.
        QCOMPARE(print(employmentSetup(name, kNif, project, true), name + QStringLiteral(".pdf"), &text), 0);
        expectAll(text, expected);
        QVERIFY2(text.contains(QStringLiteral("BORRADOR")), qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("NULL")), qPrintable(text));
    }

    // These setups take no project or draft argument, so the table needs just the template name
    // and the expected texts.
    void smallProgrammeApplicationsPrintEveryField_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("expected");
        const QStringList entity{QStringLiteral("TALLERES ARRIBE S.COOP."), QStringLiteral("F 20456781"),
                                 QStringLiteral("MIREN ARRIBE GOIKOETXEA (D.N.I. 16012345-T)"), QStringLiteral("48101 - ZUBIETXE")};
        // The purchase of 84.000,00 and the installation of 6.000,00 give the 90.000,00, and own
        // funds of 27.000,00 are the 30,00 per cent of it that the last string expects.
        QTest::newRow("vocational equipment") << QStringLiteral("XEKUNA") << entity + QStringList{
            QStringLiteral("TALLER DE SOLDADURA ROBOTIZADA"), QStringLiteral("E - Adquisición e instalación de equipamiento"),
            QStringLiteral("CICLO FORMATIVO DE GRADO MEDIO DE SOLDADURA Y CALDERERÍA"), QStringLiteral("09 - Fabricación mecánica"),
            QStringLiteral("99 - Otras familias SOLDADURA SUBACUÁTICA 6"), QStringLiteral("Total alumnos/as 30"),
            QStringLiteral("30/11/2004"), QStringLiteral("A - Adquisición CÉLULA ROBOTIZADA ARC-200 84.000,00"),
            QStringLiteral("I - Instalación MONTAJE Y PUESTA EN MARCHA 6.000,00"), QStringLiteral("90.000,00"),
            QStringLiteral("FONDO SOCIAL EUROPEO 12.000,00 9.000,00"), QStringLiteral("ROBÓTICA ONDARRETA S.A."),
            QStringLiteral("Fondos propios 27.000,00 30,00")};
        // Sums are checked in both directions: 60.000,00 + 20.000,00 = 80.000,00 along the line
        // for the works, and 75.000,00 + 25.000,00 = 100.000,00 in the total line, which the
        // financing total has to equal.
        QTest::newRow("infrastructure") << QStringLiteral("JZINFOR") << entity + QStringList{
            QStringLiteral("AULA TALLER DEL POLÍGONO"), QStringLiteral("JOSU LARREA"), QStringLiteral("33444555-H"),
            QStringLiteral("48020 - ARRIGORRIA"), QStringLiteral("josu@arribe.example"), QStringLiteral("504.1"),
            QStringLiteral("2 - Infraestructuras de formación y empleo"), QStringLiteral("21 - Centros de formación"),
            QStringLiteral("REFORMA DEL AULA TALLER"), QStringLiteral("ADECUACIÓN DE 300 M2 PARA FORMACIÓN OCUPACIONAL."),
            QStringLiteral("48101 - ZUBIETXE"), QStringLiteral("1er trimestre de 2005"),
            QStringLiteral("Trabajadores/as con discapacidad 1 2 3"), QStringLiteral("Empleos indirectos creados 5 6 11"),
            QStringLiteral("2101 - Obras de reforma 50,00 60.000,00 20.000,00 80.000,00"),
            QStringLiteral("Total 75.000,00 25.000,00 100.000,00"), QStringLiteral("Total financiación 100.000,00"),
            QStringLiteral("PLAN COMARCAL DE EMPLEO 12.000,00 10.000,00")};
        QTest::newRow("business centres") << QStringLiteral("WUQEN") << entity + QStringList{
            QStringLiteral("E - Empresa existente"), QStringLiteral("WUQEN DE ERLEIBIDE"), QStringLiteral("B-12"),
            QStringLiteral("85,50"), QStringLiteral("CALLE ERROTA 8"), QStringLiteral("48050 - NABARRIZ"),
            QStringLiteral("03/05/2004"), QStringLiteral("01/06/2004"), QStringLiteral("4.350,80"),
            QStringLiteral("PLANO DEL NUEVO PABELLÓN"), QStringLiteral("TRASLADO POR AMPLIACIÓN.")};
    }

    void smallProgrammeApplicationsPrintEveryField()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, expected);
        QString text;
        QCOMPARE(print(smallProgrammeSetup(name, kNif), name + QStringLiteral(".pdf"), &text), 0);
        expectAll(text, expected);
        // The setup of these programmes prints a draft by default; no argument asks for it here.
        QVERIFY2(text.contains(QStringLiteral("BORRADOR")), qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("NULL")), qPrintable(text));
    }

    // Only what applies to the application prints, under the captions of its screens: the sections
    // of the path or fact it takes, the fields some screen captures, a file number when it has one.
    void printsOnlyWhatApplies_data()
    {
        // The whole Setup is the column value, because some rows alter the selection after
        // building it and so cannot be described by a name and a number.
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        // Narrows a setup to one project by adding a condition to its selection; table DBQXWQPR
        // and number 2 add ' and {DBQXWQPR.QXPRIDPRO}=2'. The setup comes in by value, so several
        // rows can start from the same base without affecting each other.
        const auto project = [](Setup s, const QString &table, int n) {
            s.selection += QStringLiteral(" and {%1.QXPRIDPRO}=%2").arg(table).arg(n);
            return s;
        };
        const Setup xk = smallProgrammeSetup(QStringLiteral("XEKUNA"), kNif);
        QTest::newRow("equipment path") << xk << QStringList{QStringLiteral("2. PROYECTO CURRICULAR"), QStringLiteral("5. FINANCIACIÓN")}
                                        << QStringList{QStringLiteral("CURSOS"), QStringLiteral("INGRESOS Y GASTOS"), QStringLiteral("Superávit")};
        Setup management = xk;
        // The project condition is exchanged and not added, since a record cannot have project
        // number 1 and 2 at once and the report would find nothing. QString::replace leaves the
        // text alone when it finds no match, so this row depends on the setup spelling the
        // condition exactly like this.
        management.selection.replace(QStringLiteral("{DBQXXKPR.QXPRIDPRO}=1"), QStringLiteral("{DBQXXKPR.QXPRIDPRO}=2"));
        // The sections swap places with the row above: Superávit is expected here and forbidden
        // there, while the curricular project and the financing section are the other way round.
        // Together the two rows show that the path decides what prints.
        QTest::newRow("management-costs path") << management << QStringList{
            QStringLiteral("2. FAMILIAS PROFESIONALES Y CURSOS"), QStringLiteral("13 - Informática"), QStringLiteral("40,00"),
            QStringLiteral("Ingresos 150.000,00 165.000,00"), QStringLiteral("Superávit 10.000,00 15.000,00")}
                                               << QStringList{QStringLiteral("CURRICULAR"), QStringLiteral("ELEMENTOS A ADQUIRIR"),
                                                              QStringLiteral("alumnos"), QStringLiteral("FINANCIACIÓN")};
        const Setup wq = smallProgrammeSetup(QStringLiteral("WUQEN"), kNif);
        // This row and the next start from the same setup and differ in the project number alone.
        // 'Ubicación anterior' has to appear for project 1 and be missing for project 2, and the
        // caption about rent has to do the reverse.
        QTest::newRow("relocation") << project(wq, QStringLiteral("DBQXWQPR"), 1) << QStringList{
            QStringLiteral("Gastos de traslado por cambio de ubicación fuera de los Centros de Empresas-Wuquenak"),
            QStringLiteral("Ubicación anterior"), QStringLiteral("Contrato de alquiler o compraventa ( nueva ubicación). SÍ"),
            QStringLiteral("PLANO DEL NUEVO PABELLÓN")}
                                    << QStringList{QStringLiteral("Pequeña empresa"), QStringLiteral("Fecha firma contrato "),
                                                   QStringLiteral("Facturas justificativas de los gastos de alquiler"), QStringLiteral("Otro documento"),
                                                   QStringLiteral("Aportado"), QStringLiteral("Gastos de alquiler de los pabellones")};
        QTest::newRow("rent in a centre") << project(wq, QStringLiteral("DBQXWQPR"), 2) << QStringList{
            QStringLiteral("Gastos de alquiler de los pabellones industriales y módulos de oficinas ubicados en los Centros"),
            QStringLiteral("WUQEN DE NABARRIZ"), QStringLiteral("5.100,00"), QStringLiteral("ANEXO 01 DE LA MEMORIA")}
                                          << QStringList{QStringLiteral("Ubicación anterior"), QStringLiteral("traslado"),
                                                         QStringLiteral("Pequeña empresa nueva creación")};
        // 'SI ' has no accent, so it does not match the correct 'SÍ', and its trailing space keeps
        // words such as SIN from matching. The other forbidden strings are alternative captions
        // for amounts that do print, for example 'Gastos de gestión' where 'Gestión 3.000,00' is
        // expected.
        QTest::newRow("action data") << trainingSetup(QStringLiteral("Datos.RPT"), kNif, 1, true) << QStringList{
            QStringLiteral("Gestión 3.000,00"), QStringLiteral("TOTAL 57.340,50"), QStringLiteral("SÍ")}
                                     << QStringList{QStringLiteral("Consumibles"), QStringLiteral("Gastos de gestión"), QStringLiteral("SI ")};
        QTest::newRow("criteria A") << trainingSetup(QStringLiteral("CriValA.rpt"), kNif, 1, true) << QStringList{
            QStringLiteral("9. Idioma de Impartición")} << QStringList{QStringLiteral("Apartado 9")};
        QTest::newRow("social economy") << employmentSetup(QStringLiteral("INFORME ES"), kNif, 0, true)
                                        << QStringList{QStringLiteral("Escriturado a 14 de abril de 2004")}
                                        << QStringList{QStringLiteral("constitución (€)"), QStringLiteral("9.000,00")};
        // The caption Expediente stays even without a number. Both spellings of the slashes are
        // forbidden because separators printed around empty pieces could come out with or without
        // a space between them.
        QTest::newRow("no file number") << employmentSetup(QStringLiteral("INFORME 80"), kEmptyNif, 0, true)
                                        << QStringList{QStringLiteral("Expediente")} << QStringList{QStringLiteral("/ /"), QStringLiteral("//")};
    }

    void printsOnlyWhatApplies()
    {
        QFETCH(Setup, setup);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        QString text;
        // All rows share one file name. That does no harm, as print has already taken the text out
        // of the PDF when it returns.
        QCOMPARE(print(setup, QStringLiteral("aplica.pdf"), &text), 0);
        expectAll(text, present);
        // An empty text would pass this loop without a single complaint. The result check and the
        // list of present strings above are what give the absences a meaning.
        for (const QString &a : absent)
            QVERIFY2(!text.contains(a), qPrintable(QStringLiteral("'%1' printed in: %2").arg(a, text)));
    }

    // A print for the submission carries no draft mark: the training prints leave BORRADOR empty,
    // the other programmes set Borrador to '0'.
    void submissionPrintsCarryNoDraftMark()
    {
        // Covers both ways of leaving the mark out, with two training prints and two employment
        // prints; the false at the end of each call asks for the submission form.
        const QList<Setup> setups{trainingSetup(QStringLiteral("Portada.RPT"), kNif, 0, false),
                                  trainingSetup(QStringLiteral("Datos.RPT"), kNif, 1, false),
                                  employmentSetup(QStringLiteral("INFORME ILI_4_4"), kNif, 2, false),
                                  employmentSetup(QStringLiteral("INFORME 80"), kNif, 0, false)};
        for (const Setup &s : setups) {
            QString text;
            QCOMPARE(print(s, QStringLiteral("final.pdf"), &text), 0);
            // Proves that the page has real text before the next line looks for a missing word.
            // The report name is the message, because a plain loop has no row name to tell the
            // setups apart.
            QVERIFY2(text.contains(QStringLiteral("QUEXORA 2004")), qPrintable(s.report));
            QVERIFY2(!text.contains(QStringLiteral("BORRADOR")), qPrintable(s.report + u' ' + text));
        }
    }

    // Applications that hold little more than their keys: empty dates, amounts and texts print as
    // nothing, yes/no fields as NO, never as a raw value.
    void emptyFieldsPrintEmpty_data()
    {
        // An index into the three setups that the test body builds; a new row needs a new branch
        // there, since any value other than 0 and 1 ends in the last one.
        QTest::addColumn<int>("which");
        QTest::addColumn<QStringList>("expected");
        // Neighbouring captions are expected with nothing but a space between them. In 'Duración
        // de la acción Inicio y fin de la acción Participantes' a stray zero, date or placeholder
        // after one of the captions would break the match, so these strings prove that the fields
        // are empty. Lists without entries have to print their own sentence, such as 'Sin
        // locales'.
        QTest::newRow("action data") << 0 << QStringList{
            QStringLiteral("1. Formación teórica para grupos NO NO / NO"), QStringLiteral("Sin personal docente"),
            QStringLiteral("Sin locales"), QStringLiteral("Sin equipos"), QStringLiteral("Sin gastos varios"),
            QStringLiteral("Sin persona de contacto"), QStringLiteral("Módulo presencial"),
            QStringLiteral("Duración de la acción Inicio y fin de la acción Participantes"),
            QStringLiteral("Concepto Importe (€) Coste profesorado Propio")};
        QTest::newRow("insertion project") << 1 << QStringList{
            QStringLiteral("Fecha de inicio de las acciones Fecha de fin de las acciones Nº de horas de las acciones "
                           "Tipo de inserción Colectivo destinatario Tipo de exclusión Participantes hombres"),
            QStringLiteral("ENTIDAD VACÍA")};
        QTest::newRow("line 80") << 2 << QStringList{
            QStringLiteral("Sin contratos."), QStringLiteral("ENTIDAD VACÍA"),
            QStringLiteral("Persona responsable de la solicitud D.N.I. Solicitud validada NO Nº de contratos")};
    }

    void emptyFieldsPrintEmpty()
    {
        QFETCH(int, which);
        QFETCH(QStringList, expected);
        // All three use kEmptyNif, the applicant whose records hold hardly any values, so the same
        // templates that are filled elsewhere in this class now meet empty fields.
        const Setup s = which == 0 ? trainingSetup(QStringLiteral("Datos.RPT"), kEmptyNif, 1, true)
                      : which == 1 ? employmentSetup(QStringLiteral("INFORME ILI_1_4"), kEmptyNif, 1, true)
                                   : employmentSetup(QStringLiteral("INFORME 80"), kEmptyNif, 0, true);
        QString text;
        QCOMPARE(print(s, QStringLiteral("vacio.pdf"), &text), 0);
        expectAll(text, expected);
        // 1899 and 1970 are the years in which the zero dates of OLE Automation and Unix time
        // fall, so they betray an empty date printed as a number. The check suits these
        // applications only: the filled social-economy sample contains a real date in 1970.
        for (const QString &raw : {QStringLiteral("NULL"), QStringLiteral("1899"), QStringLiteral("1970"),
                                   QStringLiteral("true"), QStringLiteral("false")})
            QVERIFY2(!text.contains(raw), qPrintable(raw + u' ' + text));
    }

    // The social-economy print of the print run makes no reset, and the first insertion part of a
    // later application follows the last part of the one before without reset: what they inherit
    // (more data files of the main report, the data files of subreports) must not break them.
    void printsAfterAnotherReportWithoutReset()
    {
        // One control for all four prints; a fresh one for each would hide exactly the state this
        // test is about.
        ReportControl c;
        QString text;
        QCOMPARE(print(c, true, smallProgrammeSetup(QStringLiteral("JZINFOR"), kNif), QStringLiteral("antes.pdf"), &text), 0);
        // The false keeps what the JZINFOR print left in the control. Result 0 alone would not
        // show that the right records were read, so names from the entity, the project and its
        // people are checked as well.
        QCOMPARE(print(c, false, employmentSetup(QStringLiteral("INFORME ES"), kNif, 0, false), QStringLiteral("es.pdf"), &text), 0);
        expectAll(text, {QStringLiteral("COOPERATIVA DE CALDERERÍA FINA"), QStringLiteral("MIREN ARRIBE GOIKOETXEA (D.N.I. 16012345-T)"),
                         QStringLiteral("AMAIA ERRASTI ZELAIA")});
        // The reset separates the second pair from the first. The text of this print is not
        // examined; its purpose is to leave the state of the last insertion part behind for the
        // next call.
        QCOMPARE(print(c, true, employmentSetup(QStringLiteral("INFORME ILI_4_4"), kNif, 2, false), QStringLiteral("p4.pdf"), &text), 0);
        QCOMPARE(print(c, false, employmentSetup(QStringLiteral("INFORME ILI_1_4"), kNif, 2, false), QStringLiteral("p1.pdf"), &text), 0);
        expectAll(text, {QStringLiteral("ITINERARIOS DE INSERCIÓN EN EL METAL"), QStringLiteral("48020 - ARRIGORRIA")});
    }

    // The print run of the umbrella program selects by the project table and a list of numbers,
    // where the programs select by the entity's general data and one number.
    void printRunSelectsTheChosenProjects()
    {
        Setup s = smallProgrammeSetup(QStringLiteral("JZINFOR"), kNif);
        // Replaces the whole list of formulas that the setup came with, so this one alone is set,
        // and its '0' is what keeps BORRADOR out of the text further down.
        s.formulas = {QStringLiteral("Borrador = '0'")};
        // The parentheses hold the two project numbers together, so the conditions on applicant,
        // discriminator and subtype apply to both. Numbers 1 and 3 are chosen with a gap, which
        // shows that a list is followed and not a range.
        s.selection = QStringLiteral("{DBQX70PR.QXPRNIF}=") + quoted(kNif)
            + QStringLiteral(" and {DBQX70PR.QXPRDISCRIMI}='00' and {DBQX70PR.QXPRSUBTIPO}='70'  AND ({DBQX70PR.QXPRIDPRO}=1 OR {DBQX70PR.QXPRIDPRO}=3 )");
        QString text;
        int pages = 0;
        QCOMPARE(print(s, QStringLiteral("run.pdf"), &text, &pages), 0);
        expectAll(text, {QStringLiteral("AULA TALLER DEL POLÍGONO"), QStringLiteral("ALBERGUE DE PEREGRINOS")});
        QVERIFY(!text.contains(QStringLiteral("MIRADOR DEL PUERTO")));
        QVERIFY(!text.contains(QStringLiteral("BORRADOR")));
        // indexOf gives -1 for a missing text, and -1 would count as coming first; the presence
        // check above is what makes this comparison of positions valid.
        QVERIFY(text.indexOf(QStringLiteral("AULA TALLER")) < text.indexOf(QStringLiteral("ALBERGUE")));
        // Both places take the same number, so a run of 4 pages has to contain 'Página 4 de 4',
        // the label of its last page. This ties the printed numbering to the page count of the
        // whole run, across both projects.
        QVERIFY(text.contains(QStringLiteral("Página %1 de %1").arg(pages)));

        // The counterpart with the unchanged selection: the same template and applicant no longer
        // print the second project, so it appeared above because of the list and not because the
        // template prints everything.
        QCOMPARE(print(smallProgrammeSetup(QStringLiteral("JZINFOR"), kNif), QStringLiteral("draft.pdf"), &text), 0);
        QVERIFY(!text.contains(QStringLiteral("ALBERGUE DE PEREGRINOS")));

        // Repeats the run with a list of one number and another template. The applicant's name is
        // expected although the selection names the project table alone, so the general data have
        // to be reached from there.
        Setup xk = smallProgrammeSetup(QStringLiteral("XEKUNA"), kNif);
        xk.selection = QStringLiteral("{DBQXXKPR.QXPRNIF}=") + quoted(kNif)
            + QStringLiteral(" and {DBQXXKPR.QXPRDISCRIMI}='00' and {DBQXXKPR.QXPRSUBTIPO}='XK'  AND ({DBQXXKPR.QXPRIDPRO}=1 )");
        QCOMPARE(print(xk, QStringLiteral("run-xk.pdf"), &text), 0);
        expectAll(text, {QStringLiteral("TALLER DE SOLDADURA ROBOTIZADA"), QStringLiteral("MIREN ARRIBE GOIKOETXEA (D.N.I. 16012345-T)")});
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so the moc output
// has to be included after it; without that include the test slots have no meta-object and the
// program does not link.
QX_TEST(TemplatesTest)

#include "tst_templates.moc"
