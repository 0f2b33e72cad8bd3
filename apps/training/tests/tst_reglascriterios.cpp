// The rules of the assessment criteria without screens: score bands, both scores and the order of
// the completeness checks.
#include "apps/training/criteria/ReglasCriterios.h"

#include <QtTest>
#include "platform/testsupport/TestMain.h"

using namespace kw04::ReglasCriterios;

namespace {

// Every type-A answer at its best, with the texts the checks ask for.
RespuestasA Mejor_A()
{
    RespuestasA r;
    r.actividades = 0;
    r.estudio = 0;
    // The option numbers are positions, not points: option 0 earns 8 in case 4 of valoracionA,
    // while 2 and 5 score the same, as case 9 there swaps one for the other at no cost.
    r.perfil = 2;
    r.ordenador = 0;
    // 20 participants and 701 hours are the lowest figures that reach the top bands checked in
    // bandas, 6 and 4 points.
    r.participantes = QStringLiteral("20");
    r.horas = QStringLiteral("701");
    r.explicacion = QStringLiteral("Nuevo");
    r.novedoso = r.centros = r.modelo = r.euskera = r.igualdad = true;
    r.otras.fill(true);
    r.difusion.fill(true);
    return r;
}

// Texts that let Mejor_A pass each check, so a test can empty one field and know which failure to
// expect. Second and third phones stay unset, because the checks do not ask for them.
T_clsValA Textos_A()
{
    T_clsValA v;
    const QString t = QStringLiteral("X");
    v.QXVA01DESPR = v.QXVA01COL = v.QXVA01EVA = v.QXVA01ENT = t;
    // The year has to be a later one than 2000, which case 4 of validaA expects to be refused.
    v.QXVA01AEJ = QStringLiteral("2002");
    v.QXVA02REF = v.QXVA02RES = v.QXVA04CAR = v.QXVA05TEM = v.QXVA06MCC = t;
    v.QXVA05DUR = 10;
    // Taking the addresses of the members lets one loop fill them; a text that becomes compulsory
    // has to be added here, or the cases that expect a pass will fail.
    for (QString *s : {&v.QXVA07TPGV, &v.QXVA07NEGV, &v.QXVA07DPGV, &v.QXVA07PCGV, &v.QXVA07T1GV,
                       &v.QXVA07TPAY, &v.QXVA07NEAY, &v.QXVA07DPAY, &v.QXVA07PCAY, &v.QXVA07T1AY,
                       &v.QXVA07TPAS, &v.QXVA07NEAS, &v.QXVA07DPAS, &v.QXVA07PCAS, &v.QXVA07T1AS,
                       &v.QXVA07TPOD, &v.QXVA07NEOD, &v.QXVA07DPOD, &v.QXVA07PCOD, &v.QXVA07T1OD,
                       &v.QXVA075RES, &v.QXVA07RES, &v.QXVA08RES, &v.QXVA08RDI, &v.QXVA08RSE,
                       &v.QXVA08REN, &v.QXVA08RVA, &v.QXVA10TEM, &v.QXVA10MAT, &v.QXVA11TEM})
        *s = t;
    v.QXVA10DUR = 5;
    // Not only a filler: the hours of the equality module also count in the score, so the 59
    // points of the best answers depend on this 4.
    v.QXVA11DUR = 4;
    return v;
}

// Stands in for the two database questions with fixed answers; nullopt plays a query that could
// not be read. The lambdas capture by value, so they stay valid after this function returns.
ConsultasA Consultas(std::optional<bool> practicas, std::optional<bool> centros)
{
    return {[practicas] { return practicas; }, [centros] { return centros; }};
}

RespuestasB Mejor_B()
{
    RespuestasB r;
    r.experiencia = r.contenido = r.metodologia = true;
    r.perfil = 5;
    r.otras.fill(true);
    return r;
}

// The type-B counterpart of Textos_A: each text the checks may ask for holds one letter, and the
// second and third phones are again left unset.
T_clsValB Textos_B()
{
    T_clsValB v;
    for (QString *s : {&v.QXVB01ACT, &v.QXVB02CON, &v.QXVB02INC, &v.QXVB02VCC, &v.QXVB02PRC, &v.QXVB02MET,
                       &v.QXVB02INM, &v.QXVB02VCM, &v.QXVB02PRM, &v.QXVB03ENC, &v.QXVB04CRES, &v.QXVB04RES,
                       &v.QXVB04TPGV, &v.QXVB04NEGV, &v.QXVB04DPGV, &v.QXVB04PCGV, &v.QXVB04T1GV,
                       &v.QXVB04TPAY, &v.QXVB04NEAY, &v.QXVB04DPAY, &v.QXVB04PCAY, &v.QXVB04T1AY,
                       &v.QXVB04TPAS, &v.QXVB04NEAS, &v.QXVB04DPAS, &v.QXVB04PCAS, &v.QXVB04T1AS,
                       &v.QXVB04TPOD, &v.QXVB04NEOD, &v.QXVB04DPOD, &v.QXVB04PCOD, &v.QXVB04T1OD})
        *s = QStringLiteral("X");
    return v;
}

} // namespace

// Lets FalloA be a column of a QtTest data table. The macro has to stand at global scope and ahead
// of the first use of the type, so it cannot move into the namespace above.
Q_DECLARE_METATYPE(FalloA)

class TstReglasCriterios : public QObject {
    Q_OBJECT
private slots:
    void bandas();
    // QtTest pairs the slots by name: it runs the _data slot first, then the test once for each
    // row.
    void entero_data();
    void entero();
    void valoracionA_data();
    void valoracionA();
    void validaA_data();
    void validaA();
    void validaAConsultas();
    void valoracionB_data();
    void valoracionB();
    void validaB_data();
    void validaB();
    void validaASinLeer();
};

void TstReglasCriterios::bandas()
{
    // The two arrays are read in step, and the values sit on both sides of each limit: 12 still
    // gives 1 and 13 gives 2, 19 gives 4 and 20 jumps to 6, with no 5 between. A new value needs
    // its points at the same index and a higher loop bound.
    const int participantes[] = {9, 10, 12, 13, 14, 15, 17, 18, 19, 20, 0, 300};
    const int puntos[] = {0, 1, 1, 2, 2, 3, 3, 4, 4, 6, 0, 6};
    for (int i = 0; i < 12; ++i)
        QCOMPARE(Puntos_Participantes(participantes[i]), puntos[i]);
    // Here the limits belong to the lower band: 500 hours still give 1 point and 501 give 2, up to
    // 701 and beyond with 4.
    const int horas[] = {399, 400, 500, 501, 600, 601, 700, 701, 0, 5000};
    const int puntosHoras[] = {0, 1, 1, 2, 2, 3, 3, 4, 0, 4};
    for (int i = 0; i < 10; ++i)
        QCOMPARE(Puntos_Horas(horas[i]), puntosHoras[i]);
    // One hour earns nothing, 2 and 3 hours earn 3 points, and from 4 hours on it is 4.
    const int igualdad[] = {0, 1, 2, 3, 4, 40};
    const int puntosIgualdad[] = {0, 0, 3, 3, 4, 4};
    for (int i = 0; i < 6; ++i)
        QCOMPARE(Puntos_Igualdad(igualdad[i]), puntosIgualdad[i]);
}

void TstReglasCriterios::entero_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("valor");
    QTest::newRow("whole") << "450" << 450;
    // A half goes to the even neighbour: 400,5 gives 400 and 401,5 gives 402. Rounding halves up
    // would still pass the second row but turn this one into 401.
    QTest::newRow("half to even down") << "400,5" << 400;
    QTest::newRow("half to even up") << "401,5" << 402;
    QTest::newRow("above half") << "12,6" << 13;
    // Text without digits counts as 0 instead of failing; the row of validaA with a lone comma as
    // practice hours relies on this kind of input being refused later as missing.
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("lone comma") << "," << 0;
    QTest::newRow("blanks") << "  " << 0;
}

void TstReglasCriterios::entero()
{
    QFETCH(QString, texto);
    QFETCH(int, valor);
    QCOMPARE(Entero(texto), valor);
}

// The number in caso selects the branch of the switch in valoracionA, so a row and its branch have
// to be changed together. Points are double because some answers are worth half a point.
void TstReglasCriterios::valoracionA_data()
{
    QTest::addColumn<int>("caso");
    QTest::addColumn<double>("puntos");
    QTest::newRow("best answers") << 0 << 59.0;
    QTest::newRow("nothing") << 1 << 0.0;
    QTest::newRow("only 8.4") << 2 << 0.5;
    QTest::newRow("8.4 and 8.5") << 3 << 1.0;
    // The expected sum is kept in parts to show what each answer adds: 2 + 4 + 3 for the 15
    // participants + 8 + 0 + 1 for the 450 hours, 18 in all.
    QTest::newRow("654, 658, 15 part., 669, 677, 450 h") << 4 << 2.0 + 4 + 3 + 8 + 0 + 1;
    QTest::newRow("655, 659, 12 part., 672, 717, V62, V73, V83, V85") << 5 << 0 + 2 + 1 + 5 + 1 + 1 + 1 + 0.5;
    QTest::newRow("equality module of 1 hour") << 6 << 0.0;
    QTest::newRow("equality module of 2 hours") << 7 << 3.0;
    QTest::newRow("equality module of 3 hours") << 8 << 3.0;
    // 600 hours give 2 points instead of the 4 for 701, and the three ticks dropped from criterion
    // 7 cost 3, which leaves 54.
    QTest::newRow("best but 674, 600 hours, 3 of criterion 7") << 9 << 59.0 - 2 - 3;
    // The 4 hours would be worth 4 points, but without the tick they add nothing; the 6 come from
    // the 20 participants alone.
    QTest::newRow("20 part. unticked equality with 4 hours") << 10 << 6.0;
}

void TstReglasCriterios::valoracionA()
{
    QFETCH(int, caso);
    QFETCH(double, puntos);
    // Cases that do not assign Mejor_A start from the default answers, which score nothing, so the
    // total shows just what the case sets.
    RespuestasA r;
    T_clsValA v = Textos_A();
    switch (caso) {
    case 0: r = Mejor_A(); break;
    case 1: r.participantes = QStringLiteral("9"); r.horas = QStringLiteral("399"); break;
    case 2: r.difusion[3] = true; break;
    case 3: r.difusion[3] = r.difusion[4] = true; break;
    case 4:
        r.actividades = 1; r.estudio = 1; r.participantes = QStringLiteral("15"); r.perfil = 0; r.ordenador = 1;
        r.horas = QStringLiteral("450");
        break;
    case 5:
        r.actividades = 2; r.estudio = 2; r.participantes = QStringLiteral("12"); r.perfil = 3; r.ordenador = 2;
        r.modelo = r.otras[2] = r.difusion[2] = r.difusion[4] = true;
        break;
    case 6: case 7: case 8:
        r.igualdad = true;
        // Gives 1, 2 and 3 hours for cases 6, 7 and 8, either side of the 2-hour limit.
        v.QXVA11DUR = caso - 5;
        break;
    case 9:
        r = Mejor_A();
        r.perfil = 5;
        r.horas = QStringLiteral("600");
        r.otras = {true, false, true, false, true, false};
        break;
    case 10: r.participantes = QStringLiteral("20"); v.QXVA11DUR = 4; break;
    }
    QCOMPARE(Valoracion_A(r, v), puntos);
}

void TstReglasCriterios::validaA_data()
{
    QTest::addColumn<int>("caso");
    QTest::addColumn<FalloA>("fallo");
    // A failure is shown in one of two ways. This one leads to a criterion's detail dialog and the
    // position of the box to focus, so the control name stays empty.
    const auto dialogo = [](int prueba, int pagina, int criterio, int foco) {
        return FalloA{prueba, 5200, pagina, {}, criterio, foco};
    };
    // The other way points at a control of the page itself by name, with criterion and focus left
    // at 0.
    const auto control = [](int prueba, int texto, int pagina, const char *nombre) {
        return FalloA{prueba, texto, pagina, QString::fromLatin1(nombre), 0, 0};
    };
    QTest::newRow("criterion 1 without choice, several failures") << 1 << control(1, 5086, 0, "Valora(0)");
    // Option 0 of the first question does not need the financing entity, so the empty text is
    // passed over and the missing second answer is reported. The next row empties the same text
    // under option 1, which does need it.
    QTest::newRow("653 with empty financing entity passes to 2") << 2 << control(3, 5087, 0, "Valora(1)");
    QTest::newRow("654 with empty financing entity") << 3 << dialogo(2, 0, 1, 4);
    QTest::newRow("year 2000") << 4 << dialogo(2, 0, 1, 2);
    // An empty FalloA stands for no failure, to match the value_or in validaA.
    QTest::newRow("texts of blanks pass") << 5 << FalloA{};
    QTest::newRow("658 without summary") << 6 << dialogo(4, 0, 2, 1);
    QTest::newRow("no participants") << 7 << control(5, 5200, 0, "NUMPAR");
    QTest::newRow("669 without characteristics") << 8 << dialogo(7, 0, 4, 0);
    QTest::newRow("676 with 0 hours") << 9 << dialogo(9, 0, 5, 1);
    QTest::newRow("novel without description") << 10 << control(10, 5200, 0, "Explica");
    QTest::newRow("model of blanks") << 11 << dialogo(12, 1, 62, 0);
    // 359 is one hour short of the minimum; validaAConsultas shows 360 accepted for type 7.
    QTest::newRow("type 8, practice, 359 hours") << 12 << control(14, 5220, 1, "NUMHOR");
    QTest::newRow("practice hours no number") << 13 << control(13, 5200, 1, "NUMHOR");
    QTest::newRow("association without first phone") << 14 << dialogo(15, 1, 73, 4);
    QTest::newRow("interested companies") << 15 << dialogo(16, 1, 75, 0);
    QTest::newRow("8.4 without text") << 16 << dialogo(18, 2, 84, 0);
    QTest::newRow("Basque without materials") << 17 << dialogo(19, 2, 9, 2);
    QTest::newRow("equality module of 0 hours") << 18 << dialogo(20, 2, 10, 1);
    QTest::newRow("second and third phones empty pass") << 19 << FalloA{};
    QTest::newRow("659 and 671 need no texts") << 20 << FalloA{};
}

void TstReglasCriterios::validaA()
{
    QFETCH(int, caso);
    QFETCH(FalloA, fallo);
    // Each case starts complete and spoils as little as it can. Where it spoils two things, the
    // expected failure is the one checked first, which pins down the order of the checks.
    RespuestasA r = Mejor_A();
    T_clsValA v = Textos_A();
    int tipo = 8;
    switch (caso) {
    case 1: r.actividades = -1; r.estudio = -1; r.participantes.clear(); break;
    case 2: r.estudio = -1; v.QXVA01ENT.clear(); break;
    case 3: r.actividades = 1; v.QXVA01ENT.clear(); break;
    case 4: v.QXVA01AEJ = QStringLiteral("2000"); v.QXVA01EVA.clear(); break;
    case 5:
        // Blanks are enough for these texts, unlike the description in case 10 and the model in
        // case 11, where blanks count as empty.
        v.QXVA01DESPR = v.QXVA04CAR = v.QXVA075RES = v.QXVA08REN = v.QXVA10MAT = QStringLiteral("   ");
        v.QXVA07T1AS = QStringLiteral(" ");
        break;
    case 6: r.estudio = 1; v.QXVA02RES.clear(); break;
    case 7: r.participantes = QStringLiteral("0"); break;
    case 8: r.perfil = 0; v.QXVA04CAR.clear(); break;
    case 9: v.QXVA05DUR = 0; break;
    case 10: r.explicacion = QStringLiteral("  "); break;
    case 11: v.QXVA06MCC = QStringLiteral("  "); break;
    case 12: r.horas = QStringLiteral("359"); break;
    // Type 6 has no minimum of hours, so what is caught here is the missing number, check 13, and
    // not the minimum, check 14.
    case 13: r.horas = QStringLiteral(","); tipo = 6; break;
    case 14: v.QXVA07T1AS.clear(); v.QXVA075RES.clear(); break;
    case 15: v.QXVA075RES.clear(); v.QXVA08REN.clear(); break;
    case 16: v.QXVA08REN.clear(); break;
    case 17: v.QXVA10MAT.clear(); break;
    case 18: v.QXVA11DUR = 0; break;
    case 19: v.QXVA07T2GV.clear(); v.QXVA07T3OD.clear(); break;
    case 20:
        r.estudio = 2; r.perfil = 2;
        v.QXVA02REF.clear(); v.QXVA04CAR.clear();
        break;
    }
    const std::optional<FalloA> f = Valida_A(r, v, tipo, Consultas(true, true));
    // Both queries answer here, so the empty value means that nothing failed. An unread query
    // yields an empty FalloA too, which is why validaASinLeer compares the optionals themselves.
    QCOMPARE(f.value_or(FalloA{}), fallo);
}

void TstReglasCriterios::validaAConsultas()
{
    // The practice hours are neither required nor bounded without real work practice.
    RespuestasA r = Mejor_A();
    r.horas = QStringLiteral("100");
    QVERIFY(!Valida_A(r, Textos_A(), 7, Consultas(false, true)));
    QCOMPARE(Valida_A(r, Textos_A(), 7, Consultas(true, true))->prueba, 14);
    r.horas = QStringLiteral("360");
    QVERIFY(!Valida_A(r, Textos_A(), 7, Consultas(true, true)));
    r.horas = QStringLiteral("100");
    // The same 100 hours with practice pass for type 6, so the minimum depends on the action type
    // as well as on the practice.
    QVERIFY(!Valida_A(r, Textos_A(), 6, Consultas(true, true)));
    // Work centres ticked without any: the dialog of 6.1; the query is asked only then.
    QCOMPARE(Valida_A(r, Textos_A(), 6, Consultas(true, false))->criterio, 61);
    r.centros = false;
    int preguntas = 0;
    // The counter is captured by reference, so it records calls made through the copy held in c;
    // it has to stay at 0 while the work centres are unticked.
    ConsultasA c{[] { return false; }, [&preguntas] { ++preguntas; return false; }};
    QVERIFY(!Valida_A(r, Textos_A(), 6, c));
    QCOMPARE(preguntas, 0);
}

void TstReglasCriterios::valoracionB_data()
{
    QTest::addColumn<int>("perfil");
    QTest::addColumn<bool>("todo");
    QTest::addColumn<int>("puntos");
    QTest::newRow("everything, 674") << 5 << true << 50;
    QTest::newRow("everything, 671") << 2 << true << 50;
    // Option 0 of the profile is worth 2 points less than options 2 and 5, hence 48 instead of 50.
    QTest::newRow("everything, 669") << 0 << true << 48;
    QTest::newRow("only 672") << 3 << false << 5;
    QTest::newRow("only 670") << 1 << false << 6;
    QTest::newRow("nothing") << -1 << false << 0;
}

void TstReglasCriterios::valoracionB()
{
    QFETCH(int, perfil);
    QFETCH(bool, todo);
    QFETCH(int, puntos);
    RespuestasB r = todo ? Mejor_B() : RespuestasB{};
    // Replaces the profile of Mejor_B too, so the row decides it in both kinds of case.
    r.perfil = perfil;
    QCOMPARE(Valoracion_B(r), puntos);
}

void TstReglasCriterios::validaB_data()
{
    QTest::addColumn<int>("caso");
    QTest::addColumn<int>("criterio");
    QTest::addColumn<int>("foco");
    // Complete answers are marked with -1, because 0 is a real result: the row without a profile
    // expects criterion 0 and focus 0.
    QTest::newRow("complete") << 0 << -1 << -1;
    QTest::newRow("no profile") << 1 << 0 << 0;
    // The focus counts from 0, so the third text of the dialog is 2; likewise the first phone,
    // fifth in its dialog, is 4.
    QTest::newRow("21 third text empty") << 2 << 21 << 2;
    QTest::newRow("profile 0 without text") << 3 << 3 << 0;
    QTest::newRow("profile 2 without text passes") << 4 << -1 << -1;
    QTest::newRow("body without first phone") << 5 << 42 << 4;
    QTest::newRow("body without 2nd and 3rd phones passes") << 6 << -1 << -1;
    QTest::newRow("texts of blanks pass") << 7 << -1 << -1;
    QTest::newRow("experience first") << 8 << 1 << 0;
}

void TstReglasCriterios::validaB()
{
    QFETCH(int, caso);
    QFETCH(int, criterio);
    QFETCH(int, foco);
    RespuestasB r = Mejor_B();
    T_clsValB v = Textos_B();
    switch (caso) {
    // The text emptied as well belongs to a later check and must not hide the missing profile.
    // Case 8 tests the other side: the experience text is asked for before the profile.
    case 1: r.perfil = -1; v.QXVB04CRES.clear(); break;
    case 2: v.QXVB02VCC.clear(); break;
    case 3: r.perfil = 0; v.QXVB03ENC.clear(); break;
    case 4: r.perfil = 2; v.QXVB03ENC.clear(); break;
    case 5: v.QXVB04T1AY.clear(); break;
    case 6: v.QXVB04T2GV.clear(); v.QXVB04T3OD.clear(); break;
    case 7: v.QXVB04RES = v.QXVB01ACT = v.QXVB02VCC = v.QXVB04T1AY = QStringLiteral("  "); break;
    case 8: v.QXVB01ACT.clear(); r.perfil = -1; break;
    }
    const std::optional<FalloB> f = Valida_B(r, v);
    QCOMPARE(f ? f->criterio : -1, criterio);
    QCOMPARE(f ? f->foco : -1, foco);
}

void TstReglasCriterios::validaASinLeer()
{
    // A query that could not be read stops the checks: no message, nothing passed.
    RespuestasA r = Mejor_A();
    r.horas = QStringLiteral("100");
    // Compared with a filled optional on purpose: a plain nullopt would mean that the checks had
    // passed.
    QCOMPARE(Valida_A(r, Textos_A(), 7, Consultas(std::nullopt, true)), std::optional(FalloA{}));
    // Type 6 has no minimum of hours, so the 100 hours do not stop the checks before the work
    // centres query is reached.
    QCOMPARE(Valida_A(r, Textos_A(), 6, Consultas(true, std::nullopt)), std::optional(FalloA{}));
    r.centros = false;
    // With the centres unticked their unreadable query is not needed, and without practice the 100
    // hours are not bounded, so the checks pass.
    QVERIFY(!Valida_A(r, Textos_A(), 6, Consultas(false, std::nullopt)));
}

QX_TEST(TstReglasCriterios)
#include "tst_reglascriterios.moc"
