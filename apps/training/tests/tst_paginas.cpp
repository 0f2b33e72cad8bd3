// The three pages of an action: page 1/3 creating or reading it, the module rules of page 2/3, and
// page 3/3 with its modalities, dates, participants and the rules of each type.
#include "apps/training/screens/DibujoModulo.h"
#include "apps/training/screens/ReglasAccion.h"
#include "apps/training/tests/Accion.h"
#include "apps/training/tests/AccionConFilas.h"
#include "controls/date/UCFecha.h"
#include "libs/common/Numeros.h"
#include "libs/common/Textos.h"
#include "platform/testsupport/IdaVuelta.h"
#include "platform/ui/BarraQK2.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>
#include <optional>
#include "platform/testsupport/TestMain.h"
#include "platform/ui/Campos.h"

using ModUtil::Carga_Texto;
using kw04::ReglasAccion::DatosPN6;
using kw04::ReglasAccion::FalloPN6;
using namespace kwtest;

// The rule table below has a column of this struct, so Qt Test must carry it through its metatype
// system from addColumn to QFETCH. The macro stands at global scope with the fully qualified name,
// ahead of the first template use that needs it.
Q_DECLARE_METATYPE(kw04::ReglasAccion::DatosPN6)

namespace {

// Page 3/3 filled so that every rule of the type holds: each modality the type offers ticked with
// 500 hours, a schedule and the dates of March to June; 25 unemployed; a subsidy of 1.000,00.
DatosPN6 Completo(int tipo)
{
    // Fields not set here keep the struct's own defaults, and the rule rows rely on them: the
    // employed-only, mixed and compulsory-fee flags are switched on by the rows that need them,
    // and the date-correct flags are switched off by the rows that need that.
    DatosPN6 d;
    d.tipo = tipo;
    int horas = 0;
    for (int i = 0; i < 3; ++i) {
        // The rules number modalities from 1 while the arrays count from 0, hence i + 1. A
        // modality the type does not offer stays unticked and empty, so a complete page of such a
        // type must pass with those gaps.
        if (!ReglasAccion::Modalidad_Disponible(i + 1, tipo))
            continue;
        d.dh[i] = d.fi[i] = d.ff[i] = true;
        d.horas[i] = QStringLiteral("500");
        horas += 500;
        d.horario[i] = QStringLiteral("9 a 14");
        d.inicio[i] = QStringLiteral("01/03/2004");
        d.fin[i] = QStringLiteral("30/06/2004");
    }
    // The totals are plain text, computed here once. A row that later changes one hour box does
    // not move them: type 1 with its box set to 99 still carries a total of 500, so the rule on
    // the box is tested apart from the rule on the total.
    d.lblHoras = QString::number(horas);
    d.lblInicio = QStringLiteral("01/03/2004");
    d.lblFin = QStringLiteral("30/06/2004");
    d.desempleados = QStringLiteral("25");
    d.empleados = QStringLiteral("0");
    // This total is 25 + 0 and, like the hours, does not follow a later change of the two counts.
    // Rows that change a count leave it at 25 unless they set it themselves.
    d.lblParticipantes = QStringLiteral("25");
    d.ingresos = QStringLiteral("200,00");
    d.subvencion = QStringLiteral("1.000,00");
    return d;
}

// Starts from a page that passes and lets the row's lambda spoil it, so the message expected by
// the row comes from that change and not from something else left out. The lambda gets a reference
// to the local copy, which is then returned by value.
template <class F>
DatosPN6 Con(int tipo, F cambio)
{
    DatosPN6 d = Completo(tipo);
    cambio(d);
    return d;
}

} // namespace

// The first slots call the page rules directly with plain data and no window. The others build
// their own scenario and drive the real screens, so a slot leaves no database or action state to
// the next. The text language is process-wide and outlives a scenario, which is why cleanup
// exists.
class TstPaginas : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this after each data row, also when a check failed and left the test early.
    // The picture test switches the texts to Basque; without the reset, later tests that compare
    // literal Spanish labels would depend on the order of running.
    void cleanup() { ModUtil::Fijar_Idioma(1); }
    void reglas_data();
    void reglas();
    void reglasCambian();
    void fechasDeLaAccion();

    void pagina1Nueva();
    void pagina1Comprobaciones();
    void pagina1Existente();
    void pagina2Horas_data();
    void pagina2Horas();
    void pagina2ModuloCD();
    void pagina2ModuloSinTema_data();
    void pagina2ModuloSinTema();
    void pagina2Dibujo_data();
    void pagina2Dibujo();
    void pagina2ColorDelFoco();
    void pagina2SinColectivo();
    void pagina3Modalidades_data();
    void pagina3Modalidades();
    void pagina3Grupos();
    void pagina3Fechas();
    void pagina3Cajas();
    void pagina3CasillaDeAccionGuardada_data();
    void pagina3CasillaDeAccionGuardada();
    void pagina3Diferencia_data();
    void pagina3Diferencia();
    void pagina3Reglas();
    void pagina3Participantes_data();
    void pagina3Participantes();
    void pagina3AccionSinNumero_data();
    void pagina3AccionSinNumero();
    void pagina3ResumenDeFechasVacio();
    void financiacionColorDelFocoEnElTotal();
};

// A message of 0 means the page passes. The tab is the page a failure brings forward: in these
// rows 0 goes with hours, 1 with schedules, 2 with starts, 3 with ends and 4 with participants,
// while -1 means that the failure names no tab.
void TstPaginas::reglas_data()
{
    QTest::addColumn<DatosPN6>("d");
    QTest::addColumn<int>("mensaje");
    QTest::addColumn<int>("titulo");
    QTest::addColumn<int>("pestana");
    // The baseline for the rest of the table: if the complete page of some type did not pass, the
    // rows that spoil one thing in it would prove nothing.
    for (int t = 1; t <= 21; ++t)
        QTest::addRow("type %d complete", t) << Completo(t) << 0 << 0 << -1;
    // Two ways to miss the same minimum: the box one hour short of 100, and in the next row the
    // box holding 100 with its tick removed. Hours of an unticked modality do not count, whatever
    // its box says.
    QTest::newRow("1: 99 hours") << Con(1, [](DatosPN6 &d) { d.horas[0] = "99"; }) << 5212 << 6001 << 0;
    QTest::newRow("1: 100 hours unticked") << Con(1, [](DatosPN6 &d) { d.horas[0] = "100"; d.dh[0] = false; })
                                           << 5212 << 6001 << 0;
    // Two spaces count as no schedule, so the rule has to look at the trimmed text and not just at
    // its length.
    QTest::newRow("1: no schedule") << Con(1, [](DatosPN6 &d) { d.horario[0] = "  "; }) << 5200 << 6001 << 1;
    // The date control gives "//" when no date is typed, so this text, and not an empty string, is
    // what a missing date looks like to the rules.
    QTest::newRow("1: no start date") << Con(1, [](DatosPN6 &d) { d.inicio[0] = "//"; }) << 5033 << 6001 << 2;
    // The end date itself is still there; removing its tick is enough to make it missing.
    QTest::newRow("1: end not ticked") << Con(1, [](DatosPN6 &d) { d.ff[0] = false; }) << 5035 << 6001 << 3;
    // Theory stands at 200 and practice one hour under 360, so the practice message is the one
    // expected. The next row turns it round: theory at 199 with practice left at 500 gives the
    // theory message.
    QTest::newRow("7: 359 practice hours") << Con(7, [](DatosPN6 &d) { d.horas[0] = "200"; d.horas[2] = "359"; })
                                           << 5220 << 6001 << 0;
    QTest::newRow("7: 199 theory hours") << Con(7, [](DatosPN6 &d) { d.horas[0] = "199"; }) << 5213 << 6001 << 0;
    // Both minimums of type 8 are met exactly and accepted, so the limits are inclusive. Its
    // theory minimum is lower than that of type 7, which refuses 199.
    QTest::newRow("8: 100 theory, 360 practice")
        << Con(8, [](DatosPN6 &d) { d.horas[0] = "100"; d.horas[2] = "360"; }) << 0 << 0 << -1;
    // Type 8 offers three modalities but does not demand the second: unticked and without a
    // schedule it is passed over, although its dates are still filled in.
    QTest::newRow("8: modality 2 left empty") << Con(8, [](DatosPN6 &d) { d.dh[1] = false; d.horario[1].clear(); })
                                              << 0 << 0 << -1;
    // The pair 39 and 40 fixes the minimum of type 19 from both sides, with a message number of
    // its own.
    QTest::newRow("19: 39 hours") << Con(19, [](DatosPN6 &d) { d.horas[0] = "39"; }) << 5214 << 6001 << 0;
    QTest::newRow("19: 40 hours") << Con(19, [](DatosPN6 &d) { d.horas[0] = "40"; }) << 0 << 0 << -1;
    QTest::newRow("12: modality 2 never checked")
        << Con(12, [](DatosPN6 &d) { d.dh[1] = false; d.horario[1].clear(); d.fi[1] = false; }) << 0 << 0 << -1;
    // The three-figure boxes still hold their hours; only the total says 0. The rule therefore
    // reads the total shown on the page and does not add the boxes up again.
    QTest::newRow("16: no hours at all") << Con(16, [](DatosPN6 &d) { d.lblHoras = "0"; }) << 5032 << 6001 << 0;
    // Assigning a fresh struct also wipes the type and the subsidy, so both are set again
    // afterwards. What passes is a type 21 with no hours, dates or participants at all; the next
    // row shows that the subsidy is still asked for.
    QTest::newRow("21: every tab empty") << Con(21, [](DatosPN6 &d) { d = DatosPN6{}; d.tipo = 21; d.subvencion = "1,00"; })
                                         << 0 << 0 << -1;
    QTest::newRow("21: no subsidy") << Con(21, [](DatosPN6 &d) { d.subvencion = "0,00"; }) << 5039 << 6001 << -1;
    // The amount is judged after rounding to whole units: 0,40 becomes 0 and is told as no
    // subsidy, with the same message as 0,00.
    QTest::newRow("subsidy rounding to 0") << Con(1, [](DatosPN6 &d) { d.subvencion = "0,40"; }) << 5039 << 6001 << -1;
    // Equal dates are the limit that passes. The next row takes the end back one day, to
    // 29/02/2004, which exists because 2004 is a leap year, so the order of the dates is what
    // fails and not the date itself.
    QTest::newRow("start and end the same day") << Con(1, [](DatosPN6 &d) { d.lblFin = "01/03/2004"; }) << 0 << 0 << -1;
    QTest::newRow("end before start") << Con(1, [](DatosPN6 &d) { d.lblFin = "29/02/2004"; }) << 5037 << 6007 << 2;
    QTest::newRow("no start date of the action") << Con(1, [](DatosPN6 &d) { d.lblInicio = "//"; }) << 5033 << 6001 << 2;
    // The date text stays valid here. Correctness reaches the rules as a separate flag, and it
    // gives another message (5034) than a missing date (5033). Index 1 is used because type 3
    // offers just its second modality.
    QTest::newRow("3: modality 2 start not correct")
        << Con(3, [](DatosPN6 &d) { d.inicioCorrecto[1] = false; }) << 5034 << 6007 << 2;
    QTest::newRow("3: modality 2 end not correct")
        << Con(3, [](DatosPN6 &d) { d.finCorrecto[1] = false; }) << 5036 << 6007 << 3;
    // The count of unemployed is still 25, so this rule goes by the participants total and not by
    // the two boxes.
    QTest::newRow("no participants") << Con(1, [](DatosPN6 &d) { d.lblParticipantes = "0"; }) << 5038 << 6007 << 4;
    // The page holds 25 unemployed, yet an action for employed people alone must have some of
    // them. The mixed rows below need both groups: without unemployed they give 5301, without
    // employed 5300.
    QTest::newRow("1: employed only, none employed")
        << Con(1, [](DatosPN6 &d) { d.soloEmpleados = true; }) << 5300 << 514 << 4;
    QTest::newRow("1: mixed, no unemployed")
        << Con(1, [](DatosPN6 &d) { d.mixtos = true; d.desempleados = "0"; d.empleados = "3"; }) << 5301 << 514 << 4;
    QTest::newRow("1: mixed, no employed") << Con(1, [](DatosPN6 &d) { d.mixtos = true; }) << 5300 << 514 << 4;
    // With neither flag set the action is for the unemployed, and three employed people do not
    // make up for having none.
    QTest::newRow("1: unemployed, none") << Con(1, [](DatosPN6 &d) { d.desempleados = "0"; d.empleados = "3"; })
                                         << 5301 << 514 << 4;
    // One unemployed short of 20, a single employed person is already refused. With 20 unemployed
    // the group is admitted, and the next row then meets its upper limit of 10 with 11.
    QTest::newRow("9: 19 unemployed and 1 employed")
        << Con(9, [](DatosPN6 &d) { d.desempleados = "19"; d.empleados = "1"; }) << 5209 << 514 << -1;
    QTest::newRow("8: 20 unemployed and 11 employed")
        << Con(8, [](DatosPN6 &d) { d.desempleados = "20"; d.empleados = "11"; }) << 5210 << 514 << -1;
    // Two employed beside 20 unemployed respect the limits above, which leaves the missing income
    // as the reason. Types 7 and 8 apply the same rule but tell it with different messages, 5205
    // and 5206.
    QTest::newRow("7: employed without income")
        << Con(7, [](DatosPN6 &d) { d.desempleados = "20"; d.empleados = "2"; d.ingresos = "0,00"; }) << 5205 << 514 << -1;
    QTest::newRow("8: employed without income")
        << Con(8, [](DatosPN6 &d) { d.desempleados = "20"; d.empleados = "2"; d.ingresos = "0,00"; }) << 5206 << 514 << -1;
    // Ten employed need two unemployed: one is refused here, two pass in the next row, and with
    // four employed none is needed.
    QTest::newRow("17: 10 employed, 1 unemployed")
        << Con(17, [](DatosPN6 &d) { d.desempleados = "1"; d.empleados = "10"; }) << 5211 << 514 << 4;
    QTest::newRow("18: 10 employed, 2 unemployed")
        << Con(18, [](DatosPN6 &d) { d.desempleados = "2"; d.empleados = "10"; }) << 0 << 0 << -1;
    QTest::newRow("17: 4 employed, none unemployed")
        << Con(17, [](DatosPN6 &d) { d.desempleados = "0"; d.empleados = "4"; d.lblParticipantes = "4"; }) << 0 << 0 << -1;
    // Type 19 demands income for a compulsory fee even though nobody employed is entered. Type 17
    // demands it just when there are employed people: three of them fail in the next row and none
    // pass in the one after.
    QTest::newRow("19: compulsory fee without income")
        << Con(19, [](DatosPN6 &d) { d.matriculaObligatoria = true; d.ingresos = "0,00"; }) << 5208 << 6007 << -1;
    QTest::newRow("17: compulsory fee, employed, no income")
        << Con(17, [](DatosPN6 &d) { d.matriculaObligatoria = true; d.ingresos = "0,00"; d.empleados = "3"; })
        << 5207 << 514 << -1;
    QTest::newRow("17: compulsory fee, nobody employed")
        << Con(17, [](DatosPN6 &d) { d.matriculaObligatoria = true; d.ingresos = "0,00"; }) << 0 << 0 << -1;
    QTest::newRow("1: compulsory fee does not apply")
        << Con(1, [](DatosPN6 &d) { d.matriculaObligatoria = true; d.ingresos = "0,00"; }) << 0 << 0 << -1;
    // Letters can reach an hour box by pasting. They count as 0 hours and give the ordinary
    // message for too few hours, with no message of their own.
    QTest::newRow("pasted letters in hours") << Con(1, [](DatosPN6 &d) { d.horas[0] = "abc"; }) << 5212 << 6001 << 0;
}

void TstPaginas::reglas()
{
    QFETCH(DatosPN6, d);
    QFETCH(int, mensaje);
    QFETCH(int, titulo);
    QFETCH(int, pestana);
    const FalloPN6 f = ReglasAccion::Valida_PN6(d);
    QCOMPARE(f.mensaje, mensaje);
    // Title and tab have a meaning when a rule failed. For passing pages the 0 and -1 in the table
    // are fillers and are not compared.
    if (mensaje) {
        QCOMPARE(f.titulo, titulo);
        QCOMPARE(f.pestana, pestana);
    }
}

// What a failing rule changes on the page.
void TstPaginas::reglasCambian()
{
    // The rules work on data and do not touch the page; they return what the page must do. Here
    // that is to put 0 in the hour box with index 0, tick the modality and focus its hours.
    // pagina3Reglas checks the same effect on the screen.
    FalloPN6 f = ReglasAccion::Valida_PN6(Con(1, [](DatosPN6 &d) { d.horas[0].clear(); d.dh[0] = false; }));
    QCOMPARE(f.horasACero, QList<int>{0});
    QVERIFY(f.marcar);
    QCOMPARE(f.foco, ReglasAccion::Foco::Horas);
    // With 19 unemployed the employed group has to be closed altogether, so the result is a flag.
    // With 20 and 11 in the next case the group stays and the result carries the corrected count
    // as text, "10".
    f = ReglasAccion::Valida_PN6(Con(9, [](DatosPN6 &d) { d.desempleados = "19"; d.empleados = "1"; }));
    QVERIFY(f.cerrarEmpleados);
    f = ReglasAccion::Valida_PN6(Con(8, [](DatosPN6 &d) { d.desempleados = "20"; d.empleados = "11"; }));
    QCOMPARE(f.empleados, QStringLiteral("10"));
    // The message number alone does not say how many unemployed are needed, so the result adds a
    // suffix: for 14 employed it is 2.
    f = ReglasAccion::Valida_PN6(Con(17, [](DatosPN6 &d) { d.desempleados = "1"; d.empleados = "14"; }));
    // No screen is opened in this test, so the text set must be selected by hand before
    // Carga_Texto is asked for a message.
    QVERIFY(ModUtil::Usar_Textos(QStringLiteral("KW04")));
    QCOMPARE(Carga_Texto(f.mensaje) + f.sufijo, Carga_Texto(5211) + QStringLiteral(" ( 2)"));
    // The hour box of a modality the rules pass over keeps its text.
    f = ReglasAccion::Valida_PN6(Con(8, [](DatosPN6 &d) { d.horas[1].clear(); }));
    // Two things are checked together: an empty box in the optional second modality breaks no
    // rule, and it is not put on the list of boxes to be set to 0 either.
    QCOMPARE(f.mensaje, 0);
    QVERIFY(f.horasACero.isEmpty());
}

void TstPaginas::fechasDeLaAccion()
{
    // The results are indexes from 0. With all three ticked, modalities 2 and 3 share the earliest
    // start and the first of them wins, so 1. With the second unticked, its date is ignored and
    // the answer moves to 2.
    const std::array<bool, 3> todas{true, true, true};
    QCOMPARE(ReglasAccion::Modalidad_Inicio(todas, {"05/03/2004", "01/03/2004", "01/03/2004"}), 1);
    QCOMPARE(ReglasAccion::Modalidad_Inicio({true, false, true}, {"05/03/2004", "01/03/2004", "01/03/2004"}), 2);
    // With no date at all the answer is 0, which is also the index of the first modality. A caller
    // must look at that modality's date before showing it as the start of the action.
    QCOMPARE(ReglasAccion::Modalidad_Inicio(todas, {"//", "//", "//"}), 0);
    // The same tie rule for the end, where the latest date wins: 30/06/2004 appears twice and the
    // first holder, index 1, is returned.
    QCOMPARE(ReglasAccion::Modalidad_Fin(todas, {"05/03/2004", "30/06/2004", "30/06/2004"}), 1);
    QCOMPARE(ReglasAccion::Modalidad_Fin({false, false, false}, {"05/03/2004", "", ""}), 0);
}

// A new action gets the next number of the entity and the confirmed type.
void TstPaginas::pagina1Nueva()
{
    // Two entities are stored so that the numbering is seen to be counted per entity: the highest
    // number of this one is 4, giving 5. If the other entity's 9 were counted too, the result
    // would be 10.
    Accion a(8, "INSERT INTO DBQXKWAC (QXACNIF, QXACDISCRIMI, QXACNRO) VALUES (' 12345674', 'ZZ', 4);"
                "INSERT INTO DBQXKWAC (QXACNIF, QXACDISCRIMI, QXACNRO) VALUES (' 99999999', 'ZZ', 9);");
    a.k.estado().giTipoAccion = 8;
    QVERIFY(a.Abrir(QStringLiteral("FrmPN4"), QStringLiteral("FrmPN3")));
    const T_clsKW &t = a.k.estado().gtAccion;
    QCOMPARE(t.QXACNRO, 5);
    QCOMPARE(t.QXACTIPOAC, 8);
    QCOMPARE(t.QXACNIF, EntidadPrueba::NIF);
    QCOMPARE(t.QXACSUBTIPO, QStringLiteral("KW"));
    QVERIFY(a.k.estado().gbAccionNueva);
    QCOMPARE(a.w<QLabel>("LblDesc")->text(), QStringLiteral("ACCION DE PRUEBA"));
    QCOMPARE(a.w<BarraQK2>("BarraQK21")->Titulo(), Carga_Texto(251).toUpper() + QStringLiteral(" - 1 / 3"));
}

void TstPaginas::pagina1Comprobaciones()
{
    // Siguiente stops at the first missing field, so the test fills one field at a time and
    // expects the next message: 5023, then 5024, then 5025. A name made of spaces counts as
    // missing.
    Accion a(8);
    QVERIFY(a.Abrir(QStringLiteral("FrmPN4"), QStringLiteral("FrmPN3")));
    a.k.u.escribir(QStringLiteral("Dato1(0)"), QStringLiteral("   "));
    a.k.u.click(QStringLiteral("Boton(2)"));
    QCOMPARE(a.e.ultimo(), Carga_Texto(5023));
    a.k.u.escribir(QStringLiteral("Dato1(0)"), QStringLiteral("  Soldadura"));
    a.k.u.click(QStringLiteral("Boton(2)"));
    QCOMPARE(a.e.ultimo(), Carga_Texto(5024));
    a.k.u.escribir(QStringLiteral("Dato2"), QStringLiteral("Curso de soldadura"));
    a.k.u.click(QStringLiteral("Boton(2)"));
    QCOMPARE(a.e.ultimo(), Carga_Texto(5025));
    QCOMPARE(QApplication::focusWidget(), a.w("Dato1(1)"));
    // MURDEKO may leave the objectives empty.
    a.k.estado().gsEntidadEspecial = QStringLiteral("MURDEKO");
    // The special entity is set with the page already open and takes effect at once, so the rule
    // reads it when the button is pressed and not when the page is loaded.
    a.k.u.click(QStringLiteral("Boton(2)"));
    Accion::Pasar();
    QVERIFY(a.k.kw->Pantalla(QStringLiteral("FrmPN5")));
    // The check ignores surrounding spaces, but the text kept in the record is the one typed, with
    // its two leading spaces.
    QCOMPARE(a.k.estado().gtAccion.QXACDENOM, QStringLiteral("  Soldadura"));
    // Back from page 2/3, the texts typed come back.
    a.k.u.click(QStringLiteral("Boton(0)"));
    Accion::Pasar();
    QCOMPARE(a.texto(QStringLiteral("Dato1(0)")), QStringLiteral("  Soldadura"));
    QCOMPARE(a.w<QPlainTextEdit>("Dato2")->toPlainText(), QStringLiteral("Curso de soldadura"));
    // The name takes at most 100 characters typed.
    a.k.u.escribir(QStringLiteral("Dato1(0)"), QString(101, u'A'));
    QCOMPARE(a.texto(QStringLiteral("Dato1(0)")), QString(100, u'A'));
}

// From the action list: the stored action, its type and the type's description.
void TstPaginas::pagina1Existente()
{
    Accion a(0, "INSERT INTO DBQXKWAC (QXACNIF, QXACDISCRIMI, QXACNRO, QXACTIPOAC, QXACDENOM, QXACDESCRIP, QXACVAL)"
                " VALUES (' 12345674', 'ZZ', 3, 19, 'INGLES', 'Ingles para empleados', '0');");
    // Set to the wrong value on purpose: opening a stored action from the list must itself clear
    // the flag, otherwise the check below would pass by luck.
    a.k.estado().gbAccionNueva = true;
    QVERIFY(a.Abrir(QStringLiteral("FrmAccion")));
    // The row has to be current before the button is clicked, because the button acts on the
    // selected action. After that the number, type and description in the shared state must come
    // from that row and not from the scenario, which was built with type 0.
    a.k.u.celda(QStringLiteral("GridAcc"), 1, 1);
    a.k.u.click(QStringLiteral("Boton(1)"));
    Accion::Pasar();
    QVERIFY(a.k.kw->Pantalla(QStringLiteral("FrmPN4")));
    QCOMPARE(a.k.estado().giNroAccion, 3);
    QVERIFY(!a.k.estado().gbAccionNueva);
    QCOMPARE(a.k.estado().giTipoAccion, 19);
    QCOMPARE(a.k.estado().gsDescAccion, QStringLiteral("Curso para empleados/as"));
    QCOMPARE(a.w<QLabel>("LblDesc")->text(), QStringLiteral("Curso para empleados/as"));
    QCOMPARE(a.texto(QStringLiteral("Dato1(0)")), QStringLiteral("INGLES"));
}

// Values on both sides of a type's minimum where the limit matters: type 8 takes 9 hours and
// refuses 8. An empty box is told with a message of its own, 5059, before the type's minimum comes
// into it.
void TstPaginas::pagina2Horas_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("horas");
    QTest::addColumn<int>("mensaje");
    QTest::newRow("8: 9 hours") << 8 << "9" << 0;
    QTest::newRow("8: 8 hours") << 8 << "8" << 5224;
    QTest::newRow("7: 12 hours") << 7 << "12" << 5223;
    QTest::newRow("19: 3 hours") << 19 << "3" << 0;
    QTest::newRow("1: 5 hours") << 1 << "5" << 5221;
    QTest::newRow("1: empty") << 1 << "" << 5059;
}

// The classroom module with its teacher: the hours of the type, on the module's tab.
void TstPaginas::pagina2Horas()
{
    QFETCH(int, tipo);
    QFETCH(QString, horas);
    QFETCH(int, mensaje);
    Accion a(tipo);
    QVERIFY(a.Abrir(QStringLiteral("FrmPN5"), QStringLiteral("FrmPN4")));
    a.k.u.escribir(QStringLiteral("Dato1(0)"), QStringLiteral("Desempleados del sector"));
    a.k.u.escribir(QStringLiteral("Dato2(0)"), QStringLiteral("Soldadura MIG"));
    // Types that can do the module by CD must be switched to the classroom, or its tab may be
    // closed. The other types have no such choice to make, and for them the tab must be open
    // without it.
    if (ReglasAccion::Modulo_Con_CD(tipo))
        a.k.u.click(QStringLiteral("OptAcep(1)"));
    QCOMPARE(a.w<QTabWidget>("MMA")->isTabEnabled(1), true);
    a.k.u.pestana(QStringLiteral("MMA"), 1);
    a.k.u.escribir(QStringLiteral("Dato1(1)"), QStringLiteral("Residuos"));
    for (const char *n : {"Dato1(2)", "Dato1(3)", "Dato1(4)"})
        a.k.u.escribir(QString::fromLatin1(n), QStringLiteral("Ane"));
    // The boxes filter while typing: this one drops letters, so "12a34" becomes "1234", and the
    // next one drops digits, so "1z" becomes "z".
    a.k.u.escribir(QStringLiteral("Dato1(5)"), QStringLiteral("12a34"));
    QCOMPARE(a.texto(QStringLiteral("Dato1(5)")), QStringLiteral("1234"));
    a.k.u.escribir(QStringLiteral("Dato1(6)"), QStringLiteral("1z"));
    QCOMPARE(a.texto(QStringLiteral("Dato1(6)")), QStringLiteral("z"));
    a.k.u.escribir(QStringLiteral("Dato1(7)"), QStringLiteral("Diez años"));
    a.k.u.escribir(QStringLiteral("Dato1(8)"), horas);
    // The first tab is brought back before Siguiente is clicked. Otherwise the later check that
    // the module's tab is in front would hold without the page having done anything.
    a.k.u.pestana(QStringLiteral("MMA"), 0);
    a.k.u.click(QStringLiteral("Boton(2)"));
    Accion::Pasar();
    if (mensaje) {
        QCOMPARE(a.e.ultimo(), Carga_Texto(mensaje));
        QCOMPARE(a.w<QTabWidget>("MMA")->currentIndex(), 1);
        QVERIFY(a.k.kw->Pantalla(QStringLiteral("FrmPN5")));
    } else {
        // When the hours are accepted no message may appear, and the record in memory takes the
        // hours and is marked as not done by CD. Nothing is read from the database here.
        QCOMPARE(a.e.msg().cuenta(), 0);
        QVERIFY(a.k.kw->Pantalla(QStringLiteral("FrmPN6")));
        QCOMPARE(a.k.estado().gtAccion.QXACMAHOR, horas.toInt());
        QVERIFY(!a.k.estado().gtAccion.QXACMAACE);
    }
}

void TstPaginas::pagina2Dibujo_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("letra");
    QTest::addColumn<QString>("imagen");
    QTest::addColumn<QList<int>>("textos"); // heading, then lines
    // The first number is the heading and the rest are the lines. The six-hour and three-hour
    // pictures differ in their heading, 314 or 315, and share the three lines.
    const QList<int> cd{311, 312, 313}, seis{314, 316, 317, 318}, tres{315, 316, 317, 318};
    QTest::newRow("7, Spanish: by CD") << 7 << "C" << "MMAC" << cd;
    QTest::newRow("9, Basque: by CD") << 9 << "E" << "MMAE" << cd;
    QTest::newRow("1, Spanish: 6 hours") << 1 << "C" << "MMA6C" << seis;
    QTest::newRow("18, Basque: 6 hours") << 18 << "E" << "MMA6E" << seis;
    QTest::newRow("19, Spanish: 3 hours") << 19 << "C" << "MMA3C" << tres;
    QTest::newRow("20, Basque: 3 hours") << 20 << "E" << "MMA3E" << tres;
    QTest::newRow("12: no module") << 12 << "C" << "" << QList<int>{};
}

// The module's picture by the action type and the language, whole within its tab at the main
// window's size.
void TstPaginas::pagina2Dibujo()
{
    QFETCH(int, tipo);
    QFETCH(QString, letra);
    QFETCH(QString, imagen);
    QFETCH(QList<int>, textos);
    Accion a(tipo);
    // The language is set both in the session settings and in the text loader, and before the page
    // opens, so that the picture chosen by the page and the texts compared below are in the same
    // language.
    a.k.sesion.ajustes.fijarLetra(letra);
    ModUtil::Fijar_Idioma(a.k.sesion.ajustes.idioma);
    a.k.kw->resize(800, 600);
    QVERIFY(a.Abrir(QStringLiteral("FrmPN5"), QStringLiteral("FrmPN4")));
    // Sizes are reliable once the window is on screen and laid out, so the geometry checks below
    // wait for that.
    QVERIFY(QTest::qWaitForWindowExposed(a.k.kw));
    auto *d = a.w<kw04::DibujoModulo>(QStringLiteral("Modulo"));
    QCOMPARE(d->imagen(), imagen);
    if (textos.isEmpty())
        return;
    QCOMPARE(d->titulo(), Carga_Texto(textos[0]));
    QStringList lineas;
    for (int n : textos.mid(1))
        lineas << Carga_Texto(n);
    QCOMPARE(d->lineas(), lineas);
    QVERIFY(d->isVisible());
    // The picture's height depends on its width. If the layout gave it less than it needs for that
    // width, its lower part would be cut off; the numbers are printed on failure.
    QVERIFY2(d->height() >= d->heightForWidth(d->width()),
             qPrintable(QStringLiteral("%1 < %2").arg(d->height()).arg(d->heightForWidth(d->width()))));
    // The widget's geometry is expressed in its parent's coordinates, so it can be compared
    // directly with the parent's own rectangle.
    QVERIFY(d->parentWidget()->rect().contains(d->geometry()));
}

// Type 7 with the CD: nothing asked of the module; the classroom asks for it; back to the CD
// empties it.
void TstPaginas::pagina2ModuloCD()
{
    Accion a(7);
    QVERIFY(a.Abrir(QStringLiteral("FrmPN5"), QStringLiteral("FrmPN4")));
    // A numbered action shows the module as its record holds it: not the CD.
    QVERIFY(a.marcado(QStringLiteral("OptAcep(1)")));
    // Choosing the CD closes the module's tab, and choosing the classroom opens it and brings it
    // forward. The hours typed there must not survive a return to the CD, so 20 is typed first and
    // 0 expected afterwards.
    a.k.u.click(QStringLiteral("OptAcep(0)"));
    auto *mma = a.w<QTabWidget>("MMA");
    QVERIFY(!mma->isTabEnabled(1));
    QVERIFY(a.w<QLabel>("EtiquetaAcep(1)")->text().endsWith(QStringLiteral(" (mínimo 13 horas)")));
    a.k.u.click(QStringLiteral("OptAcep(1)"));
    QCOMPARE(mma->currentIndex(), 1);
    a.k.u.escribir(QStringLiteral("Dato1(8)"), QStringLiteral("20"));
    a.k.u.pestana(QStringLiteral("MMA"), 0);
    a.k.u.click(QStringLiteral("OptAcep(0)"));
    QCOMPARE(a.texto(QStringLiteral("Dato1(8)")), QStringLiteral("0"));
    QVERIFY(!mma->isTabEnabled(1));
    a.k.u.escribir(QStringLiteral("Dato1(0)"), QStringLiteral("Jovenes"));
    a.k.u.escribir(QStringLiteral("Dato2(0)"), QStringLiteral("Temario"));
    // With the CD chosen, Siguiente gets past the page although subject, teacher and hours of the
    // module are empty, and the record is marked as done by CD.
    a.k.u.click(QStringLiteral("Boton(2)"));
    Accion::Pasar();
    QCOMPARE(a.e.msg().cuenta(), 0);
    QVERIFY(a.k.estado().gtAccion.QXACMAACE);
}

void TstPaginas::pagina2ModuloSinTema_data()
{
    QTest::addColumn<bool>("real");
    QTest::newRow("message recorded") << false;
    // The window gets its activation back only after the message closed.
    QTest::newRow("message shown for real") << true;
}

// The module's tab left empty behind the tab shown, Siguiente: told the module's subject is
// missing, the module's tab comes forward with the focus in its first box.
void TstPaginas::pagina2ModuloSinTema()
{
    QFETCH(bool, real);
    Accion a(1);
    QVERIFY(a.Abrir(QStringLiteral("FrmPN5"), QStringLiteral("FrmPN4")));
    a.k.u.escribir(QStringLiteral("Dato1(0)"), QStringLiteral("Desempleados del sector"));
    a.k.u.escribir(QStringLiteral("Dato2(0)"), QStringLiteral("Soldadura MIG"));
    auto *mma = a.w<QTabWidget>("MMA");
    QCOMPARE(mma->currentIndex(), 0);
    // Clears what opening the page may have recorded, so that the later comparison with a
    // one-message list speaks for this click alone.
    a.e.msg().limpiar();
    // Held in an optional so that real message boxes can be turned on in one row and stay on until
    // the test ends, while the other row keeps recording them.
    std::optional<MensajesPrueba::Reales> reales;
    if (real)
        reales.emplace();
    a.k.u.click(QStringLiteral("Boton(2)"));
    QVERIFY(QTest::qWaitForWindowActive(mma->window()));
    QCOMPARE(a.e.textos(), QStringList{Carga_Texto(5044)});
    // The focus may arrive after the window has become active again, through the event loop, so
    // the check is repeated for a while instead of being made once.
    QTRY_COMPARE(qxtest::Usuario::enfocado(), QStringLiteral("Dato1(1)"));
    QCOMPARE(mma->currentIndex(), 1);
    QVERIFY(a.w(QStringLiteral("Dato1(1)"))->isVisible());
    QVERIFY(a.k.kw->Pantalla(QStringLiteral("FrmPN5")));
}

// Each box of the module's teacher is light yellow while it has the focus and white again once
// the focus moved on.
void TstPaginas::pagina2ColorDelFoco()
{
    Accion a(8);
    QVERIFY(a.Abrir(QStringLiteral("FrmPN5"), QStringLiteral("FrmPN4")));
    a.k.u.pestana(QStringLiteral("MMA"), 1);
    const QStringList cajas{"Dato1(2)", "Dato1(5)", "Dato1(6)", "Dato1(8)", "Dato1(1)"};
    // Clicking the next box is what moves the focus away, so the last box of the list serves just
    // as a destination and its own colour is not checked.
    for (int i = 0; i + 1 < cajas.size(); ++i) {
        a.k.u.click(cajas[i]);
        QCOMPARE(a.w(cajas[i])->palette().color(QPalette::Base), Campos::kColorFoco);
        a.k.u.click(cajas[i + 1]);
        QVERIFY2(a.w(cajas[i])->palette().color(QPalette::Base) != Campos::kColorFoco, qPrintable(cajas[i]));
    }
}

void TstPaginas::pagina2SinColectivo()
{
    Accion a(12);
    QVERIFY(a.Abrir(QStringLiteral("FrmPN5"), QStringLiteral("FrmPN4")));
    // Type 12 has neither a group to describe nor a module, so both parts of the page are
    // disabled. Siguiente must then not ask for them, or the user could not get past the page.
    QVERIFY(!a.w("Dato1(0)")->isEnabled());
    QVERIFY(!a.w("MMA")->isEnabled());
    a.k.u.click(QStringLiteral("Boton(2)"));
    Accion::Pasar();
    QCOMPARE(a.e.msg().cuenta(), 0);
    QVERIFY(a.k.kw->Pantalla(QStringLiteral("FrmPN6")));
}

void TstPaginas::pagina3Modalidades_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("modalidades");
    QTest::newRow("1") << 1 << "100";
    QTest::newRow("3") << 3 << "010";
    QTest::newRow("10") << 10 << "100";
    QTest::newRow("16") << 16 << "101";
    QTest::newRow("8") << 8 << "111";
    QTest::newRow("12") << 12 << "011";
    QTest::newRow("21") << 21 << "000";
}

void TstPaginas::pagina3Modalidades()
{
    QFETCH(int, tipo);
    QFETCH(QString, modalidades);
    Accion a(tipo);
    QVERIFY(a.Abrir(QStringLiteral("FrmPN6"), QStringLiteral("FrmPN5")));
    QString vistas;
    for (int i = 0; i < 3; ++i) {
        const bool d = a.w(QStringLiteral("DH(%1)").arg(i))->isEnabled();
        // The hours, start and end ticks of a modality open and close together. The string built
        // in the loop has one character per modality, so "011" means that the first is closed and
        // the other two are open.
        QCOMPARE(a.w(QStringLiteral("FI(%1)").arg(i))->isEnabled(), d);
        QCOMPARE(a.w(QStringLiteral("FF(%1)").arg(i))->isEnabled(), d);
        vistas += d ? u'1' : u'0';
    }
    QCOMPARE(vistas, modalidades);
    QCOMPARE(a.w("DATAC")->isEnabled(), tipo != 21);
}

// The groups of participants a type and the answers allow.
void TstPaginas::pagina3Grupos()
{
    {
        // The state is prepared before the page opens, since it is read on opening. The answers
        // rule the unemployed out here, so the 12 in the record are dropped to 0 and the group is
        // unticked and disabled.
        Accion a(1);
        a.k.estado().respuestas.gbOp21S = false;
        a.k.estado().respuestas.gbOp22S = true;
        a.k.estado().gtAccion.QXACPD = true;
        a.k.estado().gtAccion.QXACNPD = 12;
        QVERIFY(a.Abrir(QStringLiteral("FrmPN6"), QStringLiteral("FrmPN5")));
        QVERIFY(!a.marcado(QStringLiteral("NP(0)")));
        QVERIFY(!a.w("NP(0)")->isEnabled());
        QCOMPARE(a.texto(QStringLiteral("Dato(12)")), QStringLiteral("0"));
        QVERIFY(a.w("NP(1)")->isEnabled());
    }
    {
        Accion a(12);
        QVERIFY(a.Abrir(QStringLiteral("FrmPN6"), QStringLiteral("FrmPN5")));
        QVERIFY(!a.w("NP(1)")->isEnabled());
        QVERIFY(a.w("NP(0)")->isEnabled());
    }
    {
        // A stored action without answers: the answers in memory are another wizard's.
        Accion a(1);
        a.k.estado().respuestas.gbOp21S = false;
        a.k.estado().respuestas.gbOp22S = true;
        // The same answers and the same 12 as in the first case, but the action is neither new nor
        // waiting for its answers. The record now decides: the 12 stay and the employed group is
        // the closed one.
        a.k.estado().gbAccionNueva = false;
        a.k.estado().gbRespuestasPendientes = false;
        a.k.estado().gtAccion.QXACPD = true;
        a.k.estado().gtAccion.QXACNPD = 12;
        QVERIFY(a.Abrir(QStringLiteral("FrmPN6"), QStringLiteral("FrmPN5")));
        QVERIFY(a.w("NP(0)")->isEnabled());
        QCOMPARE(a.texto(QStringLiteral("Dato(12)")), QStringLiteral("12"));
        QVERIFY(!a.w("NP(1)")->isEnabled());
    }
}

// The start of the action is the earliest ticked start; unticking a modality empties its date.
void TstPaginas::pagina3Fechas()
{
    Accion a(8);
    QVERIFY(a.Abrir(QStringLiteral("FrmPN6"), QStringLiteral("FrmPN5")));
    a.k.u.pestana(QStringLiteral("DATAC"), 2);
    const QString fechas[] = {"05/03/2004", "01/03/2004", "01/03/2004"};
    for (int i = 0; i < 3; ++i) {
        a.k.u.click(QStringLiteral("FI(%1)").arg(i));
        Teclear_Fecha(a.k.u, a.w<UCFecha>(QStringLiteral("Fecha(%1)").arg(i)), fechas[i]);
        // Moving the focus out of the date control makes the page check the date and recompute the
        // start of the action; without it the last date typed would not yet count.
        a.k.u.enfocar(QStringLiteral("Dato(5)"));
    }
    QCOMPARE(a.w<QLineEdit>("LblFEIN")->text(), QStringLiteral("01/03/2004"));
    // The second and third modalities both start on 01/03/2004. After the second loses its date
    // the third still gives the same start, so the summary must not fall back to 05/03/2004.
    a.k.u.click(QStringLiteral("FI(1)"));
    QCOMPARE(a.w<UCFecha>("Fecha(1)")->Fecha(), QStringLiteral("//"));
    QCOMPARE(a.w<QLineEdit>("LblFEIN")->text(), QStringLiteral("01/03/2004"));
    // An impossible date is refused on leaving the control, and emptied.
    a.k.u.click(QStringLiteral("FI(1)"));
    // April has 30 days, so the text is complete but is not a date.
    Teclear_Fecha(a.k.u, a.w<UCFecha>("Fecha(1)"), QStringLiteral("31/04/2004"));
    a.k.u.enfocar(QStringLiteral("Dato(5)"));
    QCOMPARE(a.e.ultimo(), Carga_Texto(5031));
    QCOMPARE(a.w<UCFecha>("Fecha(1)")->Fecha(), QStringLiteral("//"));
}

// Digits only in hours and counts; a box left empty or holding pasted letters is told and becomes 0.
void TstPaginas::pagina3Cajas()
{
    Accion a(8);
    QVERIFY(a.Abrir(QStringLiteral("FrmPN6"), QStringLiteral("FrmPN5")));
    a.k.u.click(QStringLiteral("DH(0)"));
    a.k.u.escribir(QStringLiteral("Dato(6)"), QStringLiteral("12a"));
    QCOMPARE(a.texto(QStringLiteral("Dato(6)")), QStringLiteral("12"));
    a.k.u.click(QStringLiteral("DH(2)"));
    // The first box holds 12 and this one 9999. The second modality is unticked and adds nothing,
    // so the total is 10011, written without a thousands separator.
    a.k.u.escribir(QStringLiteral("Dato(8)"), QStringLiteral("9999"));
    a.k.u.enfocar(QStringLiteral("Dato(5)"));
    QCOMPARE(a.w<QLineEdit>("LblDUHO")->text(), QStringLiteral("10011"));
    // The message appears on leaving the empty box, not while it is being emptied. The box then
    // gets 0 and the focus comes back to it from the box the user was moving to.
    a.k.u.escribir(QStringLiteral("Dato(5)"), QString());
    a.k.u.enfocar(QStringLiteral("Dato(6)"));
    QCOMPARE(a.e.ultimo(), Carga_Texto(5030));
    QCOMPARE(a.e.msg().ultimo().titulo, Carga_Texto(6008));
    QCOMPARE(a.texto(QStringLiteral("Dato(5)")), QStringLiteral("0"));
    QCOMPARE(QApplication::focusWidget(), a.w("Dato(5)"));
    // Past 99.999.999,99 an amount cannot be typed.
    a.k.u.escribir(QStringLiteral("Dato(5)"), QStringLiteral("1234567890"));
    // Eight digits are the most that fit below the limit: a ninth would make 123.456.789, so it
    // and the tenth are not accepted.
    QCOMPARE(a.texto(QStringLiteral("Dato(5)")), QStringLiteral("12345678"));
}

void TstPaginas::pagina3CasillaDeAccionGuardada_data()
{
    QTest::addColumn<QString>("casilla");
    QTest::addColumn<QString>("caja");
    QTest::addColumn<int>("pestana");
    QTest::addColumn<QString>("guardado"); // the stored tick and number, "tick|number"
    // The action is stored without hours, so each modality's box opens empty. The participant
    // boxes open with the stored count (0 unticked), never empty, and need no row here.
    QTest::newRow("modality 1") << "DH(0)" << "Dato(6)" << 0 << "QXACDH1 || '|' || QXACNHD1";
    QTest::newRow("modality 2") << "DH(1)" << "Dato(7)" << 0 << "QXACDH2 || '|' || QXACNHD2";
    QTest::newRow("modality 3") << "DH(2)" << "Dato(8)" << 0 << "QXACDH3 || '|' || QXACNHD3";
}

// A stored action opened again, a modality or a group it was stored without ticked: its box shows
// "0" selected with the focus, and Tab moves on untold. Stored with it, reopened and stored again,
// nothing changes.
void TstPaginas::pagina3CasillaDeAccionGuardada()
{
    QFETCH(QString, casilla);
    QFETCH(QString, caja);
    QFETCH(int, pestana);
    QFETCH(QString, guardado);
    Plan p;
    ModVarCon &s = p.k.estado();
    QVERIFY(p.Pagina3());
    p.k.u.pestana(QStringLiteral("DATAC"), pestana);
    // Empties the message list, so that the checks below speak for the tick and the Tab key alone.
    p.e.msg().limpiar();
    p.k.u.click(casilla);
    auto *c = p.w<QLineEdit>(caja);
    QCOMPARE(QApplication::focusWidget(), c);
    QCOMPARE(c->text(), QStringLiteral("0"));
    QCOMPARE(c->selectedText(), QStringLiteral("0"));
    // Leaving an empty box is told and corrected, as pagina3Cajas shows. The tick has already put
    // a 0 in the box, so leaving it must stay silent, and the selected 0 is replaced by whatever
    // the user types first.
    p.k.u.tab();
    QCOMPARE(p.e.textos(), QStringList());
    QVERIFY(QApplication::focusWidget() != c);
    QCOMPARE(c->text(), QStringLiteral("0"));
    p.k.u.click(QStringLiteral("Boton(5)"));
    Accion::Pasar();
    QCOMPARE(p.e.textos(), QStringList());
    // The SQL joins tick and hours into one value: "1|0" is a ticked modality with no hours, a
    // state that is stored as it stands and not turned back into an unticked one.
    QCOMPARE(p.e.valor("BASKW", QStringLiteral("SELECT %1 FROM DBQXKWAC").arg(guardado)), QStringLiteral("1|0"));
    const QStringList guardada = qxtest::Foto(p.e, QStringLiteral("BASKW"), kTablasAccion);
    // The record is read again from the database, so that the page opened next shows what was
    // stored and not what was still in memory.
    s.gtAccion = ClsKW().Recupera_Accion(s.baseKW(), s.nif(), s.discrimi(), 1);
    QVERIFY(p.Pagina3());
    QVERIFY(p.marcado(casilla));
    p.k.u.pestana(QStringLiteral("DATAC"), pestana);
    QCOMPARE(p.texto(caja), QStringLiteral("0"));
    p.k.u.click(QStringLiteral("Boton(5)"));
    Accion::Pasar();
    QCOMPARE(p.e.textos(), QStringList());
    // Opening and storing without an edit must be neutral. The snapshot taken after the first
    // store is compared with the tables after the second, and the list of differences has to be
    // empty.
    QCOMPARE(qxtest::Cambios(guardada, qxtest::Foto(p.e, QStringLiteral("BASKW"), kTablasAccion)), QStringList());
}

void TstPaginas::pagina3Diferencia_data()
{
    QTest::addColumn<QString>("subvencion");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("color");
    // With a cost of 1000 and an income of 200 the limit is 800. Above it the hint is red, below
    // it blue, and at exactly 800 there is no hint and so no colour to check.
    QTest::newRow("900") << "900" << " <- 800 €" << "#FF0000";
    QTest::newRow("700") << "700" << " <- 800 €" << "#0000FF";
    QTest::newRow("800") << "800" << "" << "";
}

// Beside the subsidy, the largest subsidy cost and income allow.
void TstPaginas::pagina3Diferencia()
{
    QFETCH(QString, subvencion);
    QFETCH(QString, texto);
    QFETCH(QString, color);
    Accion a(21);
    // Cost and income are put in the record before the page opens, because the page loads its
    // amounts from there.
    a.k.estado().gtAccion.QXACCOSTE = 1000;
    a.k.estado().gtAccion.QXACINGMATSUBV = 200;
    QVERIFY(a.Abrir(QStringLiteral("FrmPN6"), QStringLiteral("FrmPN5")));
    a.k.u.escribir(QStringLiteral("Dato(5)"), subvencion);
    a.k.u.tab(); // leaves the box for the budget button beside it
    auto *dif = a.w<QLabel>("LblDIF");
    QCOMPARE(dif->text(), texto);
    if (!color.isEmpty())
        QVERIFY(dif->styleSheet().contains(color));
    // Leaving the box also rewrites the amount in the common format, so "900" becomes "900,00".
    QCOMPARE(a.texto(QStringLiteral("Dato(5)")), Numeros::Formato_Importe(subvencion.toDouble()));
}

// Next on the page: the first rule broken is told on its tab and field, and nothing is stored.
void TstPaginas::pagina3Reglas()
{
    Accion a(1);
    QVERIFY(a.Abrir(QStringLiteral("FrmPN6"), QStringLiteral("FrmPN5")));
    a.k.u.click(QStringLiteral("Boton(2)"));
    QCOMPARE(a.e.ultimo(), Carga_Texto(5212));
    // The user has ticked nothing; the failing rule ticked the modality, so that its hour box can
    // be filled at once. The second attempt relies on that tick when it types 99, which is still
    // one hour short.
    QVERIFY(a.marcado(QStringLiteral("DH(0)")));
    QCOMPARE(a.w<QTabWidget>("DATAC")->currentIndex(), 0);
    QCOMPARE(QApplication::focusWidget(), a.w("Dato(6)"));
    a.k.u.escribir(QStringLiteral("Dato(6)"), QStringLiteral("99"));
    a.k.u.click(QStringLiteral("Boton(2)"));
    QCOMPARE(a.e.ultimo(), Carga_Texto(5212));
    QCOMPARE(a.e.cuenta("BASKW", "SELECT count(*) FROM DBQXKWAC"), 0);
}

void TstPaginas::pagina3Participantes_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<int>("desempleados");
    QTest::addColumn<int>("empleados");
    QTest::addColumn<int>("practica"); // hours of modality 3
    QTest::addColumn<int>("mensaje");
    QTest::addColumn<int>("titulo");
    QTest::addColumn<QString>("quedan"); // employed left in Dato(13)
    // Types 7 to 9 with fewer than 20 unemployed take no employed: the group is closed at 0.
    QTest::newRow("9: 19 unemployed, 1 employed") << 9 << 19 << 1 << 360 << 5209 << 514 << "0";
    // With 20 unemployed, at most 10 employed: the box is set to 10.
    QTest::newRow("8: 20 unemployed, 11 employed") << 8 << 20 << 11 << 360 << 5210 << 514 << "10";
    // At least 360 hours of practice.
    QTest::newRow("7: 359 practice hours") << 7 << 25 << 0 << 359 << 5220 << 6001 << "0";
}

// The participant and practice rules of types 7 to 9 as the page's Next meets them.
void TstPaginas::pagina3Participantes()
{
    QFETCH(int, tipo);
    QFETCH(int, desempleados);
    QFETCH(int, empleados);
    QFETCH(int, practica);
    QFETCH(int, mensaje);
    QFETCH(int, titulo);
    QFETCH(QString, quedan);
    Accion b(tipo);
    // The page is filled through the record in memory and not by typing, and this has to be done
    // before it opens. The values respect the other rules checked up to that point, so the first
    // rule broken is the one named in the row.
    T_clsKW &t = b.k.estado().gtAccion;
    t.QXACPD = true;
    // The employed group is ticked when the row has employed people; in the practice row it stays
    // closed with a count of 0.
    t.QXACPE = empleados > 0;
    t.QXACNPD = desempleados;
    t.QXACNPE = empleados;
    t.QXACDH1 = t.QXACDH3 = true;
    t.QXACNHD1 = 200;
    t.QXACNHD3 = practica;
    t.QXACHOFU1 = t.QXACHOFU3 = QStringLiteral("mañanas");
    t.QXACFI1 = t.QXACFI3 = t.QXACFF1 = t.QXACFF3 = true;
    t.QXACFEIN1 = t.QXACFEIN3 = t.QXACFECINI = QStringLiteral("01/03/2004");
    t.QXACFEFI1 = t.QXACFEFI3 = t.QXACFECFIN = QStringLiteral("30/06/2004");
    // Some income is needed here: with employed people and an income of 0, types 7 and 8 have a
    // message of their own that could hide the one expected.
    t.QXACINGMATSUBV = 100;
    QVERIFY(b.Abrir(QStringLiteral("FrmPN6"), QStringLiteral("FrmPN5")));
    QCOMPARE(b.w<QLineEdit>("LblNUPA")->text(), QString::number(desempleados + empleados));
    QCOMPARE(b.w<QLineEdit>("LblDUHO")->text(), QString::number(200 + practica));
    b.k.u.click(QStringLiteral("Boton(2)"));
    // The whole list is compared, not just the last message, so a second message told for the same
    // click would fail the test.
    QCOMPARE(b.e.textos(), QStringList{Carga_Texto(mensaje)});
    QCOMPARE(b.e.msg().ultimo().titulo, Carga_Texto(titulo));
    QCOMPARE(b.marcado(QStringLiteral("NP(1)")), quedan != u"0");
    QCOMPARE(b.texto(QStringLiteral("Dato(13)")), quedan);
    // The total must follow the correction made by the rule: 20 unemployed with 11 employed cut to
    // 10 shows 30, and 19 with the group closed shows 19.
    QCOMPARE(b.w<QLineEdit>("LblNUPA")->text(), QString::number(desempleados + quedan.toInt()));
    // The hours failure names a tab and the two participant failures in the table name none, so
    // the tab is checked for this message alone.
    if (mensaje == 5220)
        QCOMPARE(b.w<QTabWidget>("DATAC")->currentIndex(), 0);
    QCOMPARE(b.e.cuenta("BASKW", "SELECT count(*) FROM DBQXKWAC"), 0);
}

void TstPaginas::pagina3AccionSinNumero_data()
{
    QTest::addColumn<int>("numero");
    QTest::newRow("numbered") << 1;
    QTest::newRow("number 0") << 0;
}

// An action whose number is 0 shows none of its record on page 3/3: zero amounts, 0 hours and
// participants, no dates; a numbered one shows what it holds.
void TstPaginas::pagina3AccionSinNumero()
{
    QFETCH(int, numero);
    Accion a(8);
    T_clsKW &r = a.k.estado().gtAccion;
    // Both rows fill the record with the same values and differ in the number alone, so any
    // difference on the page comes from it. With 0, amounts show as "0,00", counts as "0" and
    // dates as "//".
    r.QXACNRO = numero;
    r.QXACPRESUPUESTO = 1500;
    r.QXACCOSTE = 1500;
    r.QXACINGMATSUBV = 100;
    r.QXACSUBV = 900;
    r.QXACDH1 = true;
    r.QXACNHD1 = 40;
    r.QXACFI1 = true;
    r.QXACFEIN1 = QStringLiteral("01/03/2004");
    r.QXACFF1 = true;
    r.QXACFEFI1 = QStringLiteral("30/06/2004");
    r.QXACPD = true;
    r.QXACNPD = 12;
    QVERIFY(a.Abrir(QStringLiteral("FrmPN6"), QStringLiteral("FrmPN5")));
    const bool vacia = numero == 0;
    QCOMPARE(a.texto(QStringLiteral("Dato(0)")), vacia ? QStringLiteral("0,00") : QStringLiteral("1.500,00"));
    QCOMPARE(a.texto(QStringLiteral("Dato(3)")), vacia ? QStringLiteral("0,00") : QStringLiteral("1.500,00"));
    QCOMPARE(a.texto(QStringLiteral("Dato(4)")), vacia ? QStringLiteral("0,00") : QStringLiteral("100,00"));
    QCOMPARE(a.texto(QStringLiteral("Dato(5)")), vacia ? QStringLiteral("0,00") : QStringLiteral("900,00"));
    QCOMPARE(a.w<QLineEdit>("LblDUHO")->text(), vacia ? QStringLiteral("0") : QStringLiteral("40"));
    QCOMPARE(a.w<QLineEdit>("LblNUPA")->text(), vacia ? QStringLiteral("0") : QStringLiteral("12"));
    QCOMPARE(a.w<UCFecha>("Fecha(0)")->Fecha(), vacia ? QStringLiteral("//") : QStringLiteral("01/03/2004"));
    // The date controls are numbered through: 0 is the start of the first modality and 3 is its
    // end.
    QCOMPARE(a.w<UCFecha>("Fecha(3)")->Fecha(), vacia ? QStringLiteral("//") : QStringLiteral("30/06/2004"));
}

// The start and end of the action show no date, never "//", while no ticked modality has one.
void TstPaginas::pagina3ResumenDeFechasVacio()
{
    Accion a(8);
    QVERIFY(a.Abrir(QStringLiteral("FrmPN6"), QStringLiteral("FrmPN5")));
    a.k.u.pestana(QStringLiteral("DATAC"), 2);
    a.k.u.click(QStringLiteral("FI(0)"));
    // The start is now ticked but has no date. The control itself would give "//", and the summary
    // must turn that into an empty text instead of copying it.
    a.k.u.enfocar(QStringLiteral("Dato(5)"));
    QCOMPARE(a.w<QLineEdit>("LblFEIN")->text(), QString());
    Teclear_Fecha(a.k.u, a.w<UCFecha>(QStringLiteral("Fecha(0)")), QStringLiteral("05/03/2004"));
    a.k.u.enfocar(QStringLiteral("Dato(5)"));
    QCOMPARE(a.w<QLineEdit>("LblFEIN")->text(), QStringLiteral("05/03/2004"));
    // Removing the tick empties the date just typed, and as no other modality is ticked the
    // summary goes back from 05/03/2004 to empty.
    a.k.u.click(QStringLiteral("FI(0)"));
    QCOMPARE(a.w<QLineEdit>("LblFEIN")->text(), QString());
    a.k.u.pestana(QStringLiteral("DATAC"), 3);
    a.k.u.click(QStringLiteral("FF(0)"));
    a.k.u.enfocar(QStringLiteral("Dato(5)"));
    QCOMPARE(a.w<QLineEdit>("LblFEFI")->text(), QString());
}

// The financing breakdown's locked TOTAL, clicked, takes the focus colour like every box, and
// its grey again when the focus moves on.
void TstPaginas::financiacionColorDelFocoEnElTotal()
{
    Accion a(8);
    QVERIFY(a.Abrir(QStringLiteral("FrmPN11"), QStringLiteral("FrmPN6")));
    // The grey is taken from the page before the click and used as the reference later, so the
    // test does not depend on its exact shade. The check after it makes sure the two colours can
    // be told apart.
    const QColor gris = a.w("Dato(6)")->palette().color(QPalette::Base);
    QVERIFY(gris != Campos::kColorFoco);
    a.k.u.click(QStringLiteral("Dato(6)"));
    QCOMPARE(a.w("Dato(6)")->palette().color(QPalette::Base), Campos::kColorFoco);
    a.k.u.click(QStringLiteral("Dato(5)"));
    QCOMPARE(a.w("Dato(6)")->palette().color(QPalette::Base), gris);
    QCOMPARE(a.w("Dato(5)")->palette().color(QPalette::Base), Campos::kColorFoco);
}

QX_TEST(TstPaginas)
#include "tst_paginas.moc"
