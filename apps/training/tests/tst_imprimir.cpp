// The draft print: the page plan of the counting pass, the formulas of the printing pass, the
// criteria report by type, failures, and the printed PDF's running page numbers.
#include "apps/training/shell/ModImp.h"
#include "apps/training/tests/Kawira.h"
#include "libs/common/Textos.h"
#include "platform/base/Textos.h"
#include "platform/ui/clsMensaje.h"
#include "platform/testsupport/AvisoImpresos.h"
#include "platform/testsupport/PdfText.h"
#include "platform/testsupport/TextosLargos.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtTest>
#include "platform/testsupport/TestMain.h"

using ModUtil::Carga_Texto;
using namespace kwtest;

namespace {

// Both %1 markers take n and %2 takes tipo, so Accion(1, 8) stores action 1 of type 8 named
// 'ACCION 1'. The key keeps its leading space (' 12345674'); the selection formulas checked below
// carry the same space.
QString Accion(int n, int tipo)
{
    return QStringLiteral("INSERT INTO DBQXKWAC (QXACNIF, QXACDISCRIMI, QXACNRO, QXACTIPOAC, QXACDENOM, QXACVAL)"
                          " VALUES (' 12345674', 'ZZ', %1, %2, 'ACCION %1', '0');")
        .arg(n)
        .arg(tipo);
}

// Keeps the jobs sent to the printer, in the order they ran. The recorder holds the jobs of both
// passes, so this drops the counting ones and leaves the cover (Portada) at index 0 and the
// numbered reports after it.
QList<report::PrintJob> Impresora(const report::PrintJobRecorder &r)
{
    QList<report::PrintJob> j;
    for (const report::PrintJob &x : r.jobs)
        if (x.destination == report::ToPrinter)
            j << x;
    return j;
}

// Collects one formula's value from each job, in job order. formula() gives the bare value: a job
// whose list holds TOTPAG='11' yields 11 here, while the formulas list itself keeps the name and
// the quotes.
QStringList Formula(const QList<report::PrintJob> &jobs, const char *nombre)
{
    QStringList r;
    for (const report::PrintJob &j : jobs)
        r << j.formula(QString::fromLatin1(nombre));
    return r;
}

// Loads the starting rows into BASKW and runs the draft print over them. It keeps only a reference
// to the scenario, which must therefore be declared before it and outlive it. A test checks ok
// first, because a failed load would otherwise show up later as a puzzling difference in the jobs.
struct Impresion {
    explicit Impresion(qxtest::Escenario &e) : e(e)
    {
        ok = e.ok && e.sql("BASKW", kFilasInicio);
    }
    void imprimir(const QList<int> &acciones, bool borrador = true)
    {
        // Each call builds its own Kawira, so two prints in one test would share only what the
        // scenario holds: the databases, the recorded jobs and the messages.
        Kawira k(e);
        ModImp::Imprimir_Accion(k.estado(), k.kw->Informe(), acciones, borrador, k.kw);
    }
    qxtest::Escenario &e;
    bool ok = false;
};

// Action 1 of the type (8: the type-A criteria, 21: the type-B ones) with one row in each of its
// lists (two teachers, owned and rented premises, two items of equipment) and, with `filas`, every
// text that an action's screens, its entity's and its criteria's boxes take at its longest, as
// they store it: the boxes without a limit hold 4.000 characters. The type is stored with the
// action, the wizard's answers with it.
bool Accion_Larga(qxtest::Escenario &e, qxtest::TextosLargos &t, int tipo)
{
    // One marker fills two columns, the key's NIF and DISCRIMI, which is why the value lists below
    // look one shorter than their column lists.
    const QString clave = QStringLiteral("' 12345674', 'ZZ'");
    // The rows go in before any text, since the filling below works on columns of stored rows and
    // picks some of them by the type letters set here: 'P' and 'A' for premises.
    QString sql = QStringLiteral(
                      "INSERT INTO DBQXKWAC (QXACNIF, QXACDISCRIMI, QXACSERV, QXACTIPO, QXACSUBTIPO, QXACANIO, QXACNUMEXP,"
                      " QXACTIPOAC, QXACNRO, QXACVAL) VALUES (%1, '5', '12', 'KW', '2004', 0, %2, 1, '0');"
                      "INSERT INTO DBQXKWPE (QXPENIF, QXPEDISCRIMI, QXPENRO, QXPENPERS, QXPETIPE) VALUES (%1, 1, 1, 'P'),"
                      " (%1, 1, 2, 'E');"
                      "INSERT INTO DBQXKWLO (QXLONIF, QXLODISCRIMI, QXLONRO, QXLOLOC, QXLOTIPLOC, QXLOLIEXEN) VALUES"
                      " (%1, 1, 1, 'P', 0), (%1, 1, 2, 'A', 1);"
                      "INSERT INTO DBQXKWEQ (QXEQNIF, QXEQDISCRIMI, QXEQNRO, QXEQNEQUI, QXEQTIPEQ, QXEQIMPIMP) VALUES"
                      " (%1, 1, 1, 'P', 120), (%1, 1, 2, 'O', 180);"
                      "INSERT INTO DBQXKWGV (QXGVNIF, QXGVDISCRIMI, QXGVNRO, QXGVNGV, QXGVIMPORTE) VALUES (%1, 1, 1, 500);"
                      "INSERT INTO DBQXKWRA (QXRANIF, QXRADISCRIMI, QXRANRO) VALUES (%1, 1);"
                      "INSERT INTO DBQXKWCT (QXCTNIF, QXCTDISCRIMI, QXCTNRO, QXCTNREN) VALUES (%1, 1, 1);")
                      .arg(clave)
                      .arg(tipo);
    // The two letters build both the table and its column names: type 21 gives DBQXKWVB with
    // QXVBNIF, any other type DBQXKWVA with QXVANIF.
    const QString v = tipo == 21 ? QStringLiteral("VB") : QStringLiteral("VA");
    // Field names, not columns: each becomes a row of the criteria's M table, and membership of
    // this list is what gives a text its 4000 characters in the last loop.
    const QStringList memos = tipo == 21
        ? QStringList{"QXVB01ACT", "QXVB02CON", "QXVB02INC", "QXVB02VCC", "QXVB02PRC", "QXVB02MET", "QXVB02INM",
                      "QXVB02VCM", "QXVB02PRM", "QXVB03ENC", "QXVB04CRES", "QXVB04RES"}
        : QStringList{"QXVA01EVA", "QXVA02RES", "QXVA05DES", "QXVA06MCC", "QXVA075RES", "QXVA07RES", "QXVA08RES",
                      "QXVA08RDI", "QXVA08RSE", "QXVA08REN", "QXVA08RVA", "QXVA10TEM", "QXVA11TEM"};
    const QStringList agentes{"GV", "AY", "AS", "OD"};
    // Every field that gets a row in the M table. Type A adds four texts for each of the four
    // agents, so 13 + 16 = 29 rows; type B stays at its 12 memos, because its agent texts are
    // columns of the main criteria table and are filled there.
    QStringList textos = memos;
    if (tipo != 21)
        for (const QString &a : agentes)
            textos << "QXVA07TP" + a << "QXVA07NE" + a << "QXVA07DP" + a << "QXVA07PC" + a;
    sql += QStringLiteral("INSERT INTO DBQXKW%1 (QX%1NIF, QX%1DISCRIMI, QX%1NRO) VALUES (%2, 1);").arg(v, clave);
    // This insert names no columns, so its five values must match the M table's column order: the
    // two key parts, the action number, the field name and an empty value to be filled later. A
    // column added to that table would break it.
    for (const QString &c : textos)
        sql += QStringLiteral("INSERT INTO DBQXKW%1M VALUES (%2, 1, '%3', '');").arg(v, clave, c);
    // The representative's row lives in BASGEN and the rest in BASKW, hence two calls. If either
    // fails nothing is filled, and the caller's QVERIFY stops the test.
    if (!e.sql("BASGEN", "INSERT INTO DBQXRELE VALUES (' 12345674', 'ZZ', '', '12345678', 'Z');") || !e.sql("BASKW", sql))
        return false;

    const QString kw = QStringLiteral("BASKW");
    bool ok = t.llenarEntidad(QStringLiteral(" 12345674"));
    // Fills several columns of one table, optionally limited by a condition. It accumulates into
    // ok, so after the first failure the remaining calls are skipped and the function returns
    // false. Columns whose name ends in EMAIL are flagged to llenar by its last argument.
    const auto llenar = [&](const QString &tabla, const QList<std::pair<QString, int>> &columnas,
                            const QString &donde = {}) {
        for (const auto &[columna, largo] : columnas)
            ok = ok && t.llenar(kw, tabla, columna, largo, donde, columna.endsWith(QLatin1String("EMAIL")));
    };
    llenar("DBQXKWAU", {{"QXAUNOMAPE", 50}, {"QXAUTFNO", 15}, {"QXAUFAX", 15}, {"QXAUEMAIL", 50}, {"QXAUDIR", 100}});
    llenar("DBQXKWAC", {{"QXACDENOM", 100}, {"QXACDESCRIP", 4000}, {"QXACOBJETIVOS", 4000}, {"QXACDESCCOL", 255},
                        {"QXACTEMARIO", 4000}, {"QXACMATEM", 255}, {"QXACMANOM", 50}, {"QXACMAAP1", 50},
                        {"QXACMAAP2", 50}, {"QXACMAEXP", 255}, {"QXACHOFU1", 25}, {"QXACHOFU2", 25},
                        {"QXACHOFU3", 25}});
    llenar("DBQXKWRA", {{"QXRANOMAPE", 50}, {"QXRATFNO", 15}, {"QXRAFAX", 15}, {"QXRAEMAIL", 50}, {"QXRADIR", 100}});
    llenar("DBQXKWPE", {{"QXPENOMB", 50}, {"QXPEAPELLS", 100}, {"QXPETITULA", 100}, {"QXPEFORCOM", 100},
                        {"QXPEENTIDAD", 100}});
    // The address is common to both premises. The next two calls fill each kind's own columns
    // only, so the owned row carries no rental party and the rented row no owned-premises details.
    llenar("DBQXKWLO", {{"QXLODIRLOC", 255}});
    llenar("DBQXKWLO", {{"QXLOLINEXP", 10}, {"QXLOAYUNT", 50}, {"QXLOAREA", 50}, {"QXLODEST", 50}},
           QStringLiteral("QXLOTIPLOC = 'P'"));
    llenar("DBQXKWLO", {{"QXLORAZEX", 255}, {"QXLORAZNOM", 150}, {"QXLONIFALQ", 9}}, QStringLiteral("QXLOTIPLOC = 'A'"));
    llenar("DBQXKWEQ", {{"QXEQEDESC", 100}});
    llenar("DBQXKWGV", {{"QXGVCONCEPTO", 100}});
    llenar("DBQXKWCT", {{"QXCTRAZSOC", 60}, {"QXCTTFNO", 15}, {"QXCTPC", 50}});
    // The criteria: texts of one line, the agents' telephones, and the long texts of their own table.
    const QString tabla = QStringLiteral("DBQXKW") + v;
    // The one-line texts differ by type: type B keeps the agents' TP, NE, DP and PC texts as
    // columns here, while type A has them as rows of the M table and fills seven other columns
    // instead.
    if (tipo == 21) {
        for (const QString &a : agentes)
            llenar(tabla, {{"QXVB04TP" + a, 255}, {"QXVB04NE" + a, 100}, {"QXVB04DP" + a, 100}, {"QXVB04PC" + a, 100}});
    } else {
        llenar(tabla, {{"QXVA01DESPR", 255}, {"QXVA01COL", 255}, {"QXVA01ENT", 100}, {"QXVA02REF", 255},
                       {"QXVA04CAR", 255}, {"QXVA05TEM", 255}, {"QXVA10MAT", 255}});
    }
    // Three telephones for each of four agents, 12 columns in all. The names come out as
    // QXVA07T1GV for type A and QXVB04T1GV for type B, the section number being the only other
    // difference.
    for (const QString &a : agentes)
        for (int n = 1; n <= 3; ++n)
            llenar(tabla, {{QStringLiteral("QX%1%2T%3%4").arg(v, tipo == 21 ? "04" : "07").arg(n).arg(a), 15}});
    // The length follows from the field name: names containing TP take 255, those in memos 4000,
    // the rest 100. TP is tested first, so a memo whose name contained TP would be cut to 255;
    // none of the present ones does.
    for (const QString &c : textos) {
        const int largo = c.contains(QLatin1String("TP")) ? 255 : memos.contains(c) ? 4000 : 100;
        ok = ok && t.llenar(kw, tabla + u'M', QStringLiteral("QX%1VALOR").arg(v), largo,
                            QStringLiteral("QX%1CAMPO = '%2'").arg(v, c));
    }
    return ok;
}

} // namespace

// Each test builds its own scenario, so recorded jobs, messages and rows never pass from one to
// the next. Job indexes given to fakePages and failRun count from 0 over both passes: for one
// action, 0 to 6 are the counting pass, 7 is the cover and 8 to 14 the numbered reports.
class TstImprimir : public QObject {
    Q_OBJECT
private slots:
    void planDePaginas();
    void autorizacionSinPaginas();
    void sinAcciones();
    void errorAlContar();
    void canceladoAlImprimir();
    void otroErrorSeAvisaYSigue();
    void criteriosPorTipo();
    void sinBorrador();
    void pdfNumerado();
    void pdfDatosDeLaEntidadYLaAccion();
    void textosLargosEnteros_data();
    void textosLargosEnteros();
    void paginasSinFilasNombranEntidadYAccion_data();
    void paginasSinFilasNombranEntidadYAccion();
};

// Pages 2/3/1/0/2/1/2: 11 in all, the reports starting after 0, 2, 5, 6, 6, 8 and 9 pages.
void TstImprimir::planDePaginas()
{
    qxtest::Escenario e(true);
    Impresion p(e);
    QVERIFY(p.ok);
    QVERIFY(e.sql("BASKW", Accion(1, 8)));
    // Pages of the seven counted reports, in the order Autoriza, Datos, Locales, Equipos,
    // Personal, Varios, CriValA. The 0 for Equipos makes Personal start at the same offset, 6.
    const int paginas[] = {2, 3, 1, 0, 2, 1, 2};
    for (int i = 0; i < 7; ++i)
        e.impresiones().fakePages(i, paginas[i]);
    // The printing pass gets one page a report, unlike the counts above. The offsets and total
    // expected below can then come only from the counting pass.
    for (int i = 7; i < 15; ++i)
        e.impresiones().fakePages(i, 1);
    p.imprimir({1});
    QCOMPARE(e.impresiones().sequence(),
             QStringList({"Autoriza", "Datos", "Locales", "Equipos", "Personal", "Varios", "CriValA", "Portada",
                          "Autoriza", "Datos", "Locales", "Equipos", "Personal", "Varios", "CriValA"}));
    const QList<report::PrintJob> impresos = Impresora(e.impresiones());
    QCOMPARE(impresos.size(), 8);
    // The cover has only the draft formula.
    QCOMPARE(impresos.first().formulas.values(), QStringList{"BORRADOR= 'B'"});
    // Without the cover, index 0 is Autoriza, 1 is Datos and 5 is Varios; the selection formulas
    // below rely on these positions.
    const QList<report::PrintJob> contados = impresos.mid(1);
    QCOMPARE(Formula(contados, "PAGINI"), QStringList({"0", "2", "5", "6", "6", "8", "9"}));
    QCOMPARE(Formula(contados, "TOTPAG"), QStringList(7, QStringLiteral("11")));
    // The order of the formulas is checked as well as their text: PAGINI as a bare number, TOTPAG
    // as a quoted string, then the draft mark. The loop below reads that mark by its position, 2.
    QCOMPARE(contados.first().formulas.values(),
             QStringList({"PAGINI=0", "TOTPAG='11'", "BORRADOR= 'B'"}));
    for (const report::PrintJob &j : contados)
        QCOMPARE(j.formulas.value(2), QStringLiteral("BORRADOR= 'B'"));
    // Reports of an action select by entity and action number. The authorisation, at index 0,
    // belongs to the entity as a whole, so its formula stops at the discriminant.
    QCOMPARE(contados.at(1).selectionFormula,
             QStringLiteral("{CON_INFORME.QXACNIF}=' 12345674' AND {CON_INFORME.QXACDISCRIMI}='ZZ' AND {CON_INFORME.QXACNRO}=1"));
    QCOMPARE(contados.at(0).selectionFormula,
             QStringLiteral("{DBQXKWAX.NIF}=' 12345674' AND {DBQXKWAX.DISCRIMINANTE}='ZZ'"));
    QCOMPARE(contados.at(5).selectionFormula,
             QStringLiteral("{DBQXKWAX.NIF}=' 12345674' AND {DBQXKWAX.DISCRIMINANTE}='ZZ' AND {DBQXKWGV.QXGVNRO}=1"));
    QCOMPARE(e.msg().cuenta(), 0);
}

// An authorisation without pages counts one; an action report without pages counts none.
void TstImprimir::autorizacionSinPaginas()
{
    qxtest::Escenario e(true);
    Impresion p(e);
    QVERIFY(p.ok);
    QVERIFY(e.sql("BASKW", Accion(1, 8)));
    // Job 1 is Datos in the counting pass. With no pages it adds nothing, so Locales starts at 1
    // just as Datos does, and the total is 6 for seven reports.
    for (int i = 0; i < 15; ++i)
        e.impresiones().fakePages(i, i == 1 ? 0 : 1);
    p.imprimir({1});
    const QList<report::PrintJob> contados = Impresora(e.impresiones()).mid(1);
    QCOMPARE(Formula(contados, "PAGINI"), QStringList({"0", "1", "1", "2", "3", "4", "5"}));
    QCOMPARE(contados.first().formula(QStringLiteral("TOTPAG")), QStringLiteral("6"));
}

// With an empty action list only the entity's own papers remain: Autoriza is counted, then the
// cover and Autoriza are printed. The total, 3, is the page count given to job 0; the cover's page
// is not added.
void TstImprimir::sinAcciones()
{
    qxtest::Escenario e(true);
    Impresion p(e);
    QVERIFY(p.ok);
    e.impresiones().fakePages(0, 3);
    e.impresiones().fakePages(1, 1);
    e.impresiones().fakePages(2, 3);
    p.imprimir({});
    QCOMPARE(e.impresiones().sequence(), QStringList({"Autoriza", "Portada", "Autoriza"}));
    QCOMPARE(Impresora(e.impresiones()).last().formula(QStringLiteral("TOTPAG")), QStringLiteral("3"));
}

// A database that cannot be read while counting: one message and nothing printed.
void TstImprimir::errorAlContar()
{
    qxtest::Escenario e(true);
    Impresion p(e);
    QVERIFY(p.ok);
    QVERIFY(e.sql("BASKW", Accion(1, 8)));
    e.impresiones().fakePages(0, 1);
    // Job 1 is the second report counted, Datos. The failed run is itself recorded, so two jobs in
    // all means the counting stopped there and the cover was never started.
    e.impresiones().failRun(1, report::DatabaseUnreadable);
    p.imprimir({1});
    QCOMPARE(e.textos(), QStringList{Carga_Texto(5225)});
    QCOMPARE(e.msg().ultimo().titulo, Carga_Texto(5227));
    QCOMPARE(e.msg().ultimo().titulo, QStringLiteral("IMPRESION"));
    QVERIFY(Impresora(e.impresiones()).isEmpty());
    QCOMPARE(e.impresiones().jobs.size(), 2);
}

// Cancelled at the third report printed: message 5226 and no further report.
void TstImprimir::canceladoAlImprimir()
{
    qxtest::Escenario e(true);
    Impresion p(e);
    QVERIFY(p.ok);
    QVERIFY(e.sql("BASKW", Accion(1, 8)));
    // Jobs 0 to 8 are the seven counted reports, the cover and the printed Autoriza. Job 9, the
    // printed Datos, is the one cancelled; it is recorded too, which makes 10 jobs.
    for (int i = 0; i < 9; ++i)
        e.impresiones().fakePages(i, 1);
    e.impresiones().failRun(9, report::Cancelled);
    p.imprimir({1});
    QCOMPARE(e.textos(), QStringList{Carga_Texto(5226)});
    QCOMPARE(e.impresiones().jobs.size(), 10);
}

// Any other failing report is told once and the print goes on.
void TstImprimir::otroErrorSeAvisaYSigue()
{
    qxtest::Escenario e(true);
    Impresion p(e);
    QVERIFY(p.ok);
    QVERIFY(e.sql("BASKW", Accion(1, 8)));
    for (int i = 0; i < 15; ++i)
        e.impresiones().fakePages(i, 1);
    // Jobs 2 and 10 are the same report, Locales, first counted and then printed. Failing both
    // shows that the user hears of it once, not once in each pass. The printed run still counts
    // among the 8 jobs although it failed.
    e.impresiones().failRun(2, report::TemplateMissing);
    e.impresiones().failRun(10, report::TemplateMissing);
    p.imprimir({1});
    QCOMPARE(e.msg().cuenta(), 1);
    QVERIFY(e.ultimo().startsWith(Carga_Texto(5090)));
    QVERIFY(e.ultimo().contains(QStringLiteral("Locales.RPT")));
    QCOMPARE(Impresora(e.impresiones()).size(), 8);
    // The failed report counted no pages.
    QCOMPARE(Impresora(e.impresiones()).last().formula(QStringLiteral("TOTPAG")), QStringLiteral("6"));
}

// Type 21 prints the type-B criteria; any other type, a missing action or an empty type the
// type-A ones, in both passes.
void TstImprimir::criteriosPorTipo()
{
    qxtest::Escenario e(true);
    Impresion p(e);
    QVERIFY(p.ok);
    // Action 1 has type 21, action 2 type 7, action 3 is stored without a type, and action 4,
    // asked for below, is not stored at all. Only the first should get the type-B criteria.
    QVERIFY(e.sql("BASKW", Accion(1, 21) + Accion(2, 7)
                               + "INSERT INTO DBQXKWAC (QXACNIF, QXACDISCRIMI, QXACNRO) VALUES (' 12345674', 'ZZ', 3);"));
    for (int i = 0; i < 40; ++i)
        e.impresiones().fakePages(i, 1);
    p.imprimir({1, 2, 3, 4});
    QStringList criterios, selecciones;
    for (const report::PrintJob &j : e.impresiones().jobs) {
        if (j.reportName().startsWith(QStringLiteral("CriVal"))) {
            criterios << j.reportName();
            // Drops the first two conditions, the entity's key, and keeps the action's: what
            // remains reads {DBQXKWVB.QXVBNRO}=1.
            selecciones << j.selectionFormula.section(QStringLiteral(" AND "), 2);
        }
    }
    // The first four names come from the counting pass and the last four from the printing pass.
    // They must agree, or the page plan would be made for a different report from the one printed.
    QCOMPARE(criterios, QStringList({"CriValB", "CriValA", "CriValA", "CriValA", "CriValB", "CriValA", "CriValA",
                                     "CriValA"}));
    QCOMPARE(selecciones.mid(0, 4), QStringList({"{DBQXKWVB.QXVBNRO}=1", "{DBQXKWVA.QXVANRO}=2",
                                                 "{DBQXKWVA.QXVANRO}=3", "{DBQXKWVA.QXVANRO}=4"}));
}

// A final print still sends the BORRADOR formula, but with an empty string. It is the cover's only
// formula, at index 0, and Autoriza's third, after PAGINI and TOTPAG.
void TstImprimir::sinBorrador()
{
    qxtest::Escenario e(true);
    Impresion p(e);
    QVERIFY(p.ok);
    for (int i = 0; i < 3; ++i)
        e.impresiones().fakePages(i, 1);
    p.imprimir({}, false);
    const QList<report::PrintJob> impresos = Impresora(e.impresiones());
    QCOMPARE(impresos.size(), 2);
    QCOMPARE(impresos.at(0).formulas.value(0), QStringLiteral("BORRADOR= ''"));
    QCOMPARE(impresos.at(1).formulas.value(2), QStringLiteral("BORRADOR= ''"));
}

// Printed for real: the cover carries no page number; every other page its running number of the
// total, one after another across the reports.
void TstImprimir::pdfNumerado()
{
    qxtest::Escenario e(true);
    Impresion p(e);
    QVERIFY(p.ok);
    QVERIFY(e.sql("BASKW", Accion(1, 8)
                               + "INSERT INTO DBQXKWAX (NIF, DISCRIMINANTE, Accion, RAZSOCIAL)"
                                 " VALUES (' 12345674', 'ZZ', 1, 'Talleres Ondarra');"));
    // No fake page counts are set here, so the numbers read from the files must agree with the
    // page counts of the reports as laid out.
    p.imprimir({1});
    const QList<report::PrintJob> impresos = Impresora(e.impresiones());
    QCOMPARE(impresos.size(), 8);
    QVERIFY(!impresos.first().outputFile.isEmpty());
    QVERIFY(!qxtest::pdfText(impresos.first().outputFile).contains(QStringLiteral("Página")));
    const QRegularExpression pagina(QStringLiteral("Página (\\d+) de (\\d+)"));
    QList<int> numeros;
    int total = 0;
    for (const report::PrintJob &j : impresos.mid(1)) {
        // A report that came out with no pages has no numbers to read; it must not leave a gap in
        // the sequence either, which the last loop checks.
        if (j.pageCount == 0)
            continue;
        const QString texto = qxtest::pdfText(j.outputFile);
        auto it = pagina.globalMatch(texto);
        int vistas = 0;
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            numeros << m.captured(1).toInt();
            total = m.captured(2).toInt();
            ++vistas;
        }
        // One match for each page: a page lacking its number, or showing it twice, fails here and
        // names the report's count rather than a later position.
        QCOMPARE(vistas, j.pageCount);
    }
    QVERIFY(total > 0);
    // The running numbers must reach the total exactly, and the loop then wants 1, 2, 3 and so on
    // in print order. A wrong starting offset in any report would repeat or skip a number.
    QCOMPARE(numeros.size(), total);
    for (int i = 0; i < numeros.size(); ++i)
        QCOMPARE(numeros[i], i + 1);
}

// Printed for real from two whole actions (type 8 with the type-A criteria, type 21 with the
// type-B ones): every report of an action and the authorisation name the entity's legal
// representative with the number and letter of the identity document, the action's data give its
// budget, the sum of its cost lines; with no printer the user is told, once, where every file is.
void TstImprimir::pdfDatosDeLaEntidadYLaAccion()
{
    qxtest::Escenario e(true);
    Impresion p(e);
    QVERIFY(p.ok);
    QVERIFY(e.sql("BASGEN", "INSERT INTO DBQXRELE VALUES (' 12345674', 'ZZ', 'MARÍA JOSÉ IBÁÑEZ ORTÚZAR', '12345678',"
                            " 'Z');"));
    QString acciones;
    // The eight cost columns add up to 1000 + 2000 + 500 + 700 + 1000 + 3000 + 1500 + 500 = 10200,
    // the same as QXACCOSTE. QXACPRESUPUESTO is stored as 0, so a report printing that column as
    // stored would fail the budget check below.
    for (int n : {1, 2}) {
        acciones += QStringLiteral(
                        "INSERT INTO DBQXKWAC (QXACNIF, QXACDISCRIMI, QXACNRO, QXACTIPOAC, QXACDENOM, QXACVAL,"
                        " QXACPRESUPUESTO, QXACCOSTE, QXACCPP, QXACCPE, QXACCGES, QXACCCON, QXACCMD, QXACCLOC,"
                        " QXACCEQU, QXACCVAR) VALUES (' 12345674', 'ZZ', %1, %2, 'ACCION %1', '0', 0, 10200,"
                        " 1000, 2000, 500, 700, 1000, 3000, 1500, 500);"
                        "INSERT INTO DBQXKWGV VALUES (' 12345674', 'ZZ', '5', '12', 'KW', '2004', 0, %1, 1,"
                        " 'FOTOCOPIAS', 500);")
                        .arg(n)
                        .arg(n == 1 ? 8 : 21);
    }
    QVERIFY(e.sql("BASKW", acciones
                               + "INSERT INTO DBQXKWVA (QXVANIF, QXVADISCRIMI, QXVANRO) VALUES (' 12345674', 'ZZ', 1);"
                                 "INSERT INTO DBQXKWVB (QXVBNIF, QXVBDISCRIMI, QXVBNRO) VALUES (' 12345674', 'ZZ', 2);"
                                 "INSERT INTO DBQXKWAX (NIF, DISCRIMINANTE, Accion, RAZSOCIAL, REPRESEN, DNIREPRE)"
                                 " VALUES (' 12345674', 'ZZ', 1, 'Talleres Ondarra', '', '');"));
    p.imprimir({1, 2});
    const QList<report::PrintJob> impresos = Impresora(e.impresiones());
    // One cover, one authorisation and six reports for each of the two actions make 14. On a
    // mismatch the messages shown to the user are printed, as they are likely to tell which report
    // failed.
    QVERIFY2(impresos.size() == 14, qPrintable(e.textos().join(u'\n')));
    const QString representante = QStringLiteral("MARÍA JOSÉ IBÁÑEZ ORTÚZAR (D.N.I. 12345678-Z)");
    QStringList ficheros;
    for (const report::PrintJob &j : impresos) {
        QVERIFY2(!j.outputFile.isEmpty(), qPrintable(j.reportName()));
        // The cover's file is added before the cover is skipped, because the notice checked at the
        // end must list all the files, in print order.
        ficheros << j.outputFile;
        if (j.reportName() == u"Portada")
            continue;
        const QString texto = qxtest::pdfText(j.outputFile);
        QVERIFY2(texto.contains(representante), qPrintable(j.reportName() + QStringLiteral(": ") + texto.left(800)));
        if (j.reportName() == u"Datos") {
            // The budget's cell, read with the cells beside it up to the next row.
            static const QRegularExpression presupuesto(QStringLiteral("Presupuesto de la acción \\(€\\)(.*?)Descripción"));
            const QRegularExpressionMatch m = presupuesto.match(texto);
            // The space before the amount keeps a longer number such as 110.200,00 from matching.
            QVERIFY2(m.hasMatch() && m.captured(1).contains(QStringLiteral(" 10.200,00")), qPrintable(texto.left(1500)));
        }
    }
    QCOMPARE(e.msg().cuenta(), 1);
    QCOMPARE(e.msg().ultimo().titulo, Textos::Texto_Comun(3, QStringLiteral("C")));
    QCOMPARE(e.msg().ultimo().tipo, int(clsMensaje::Informacion));
    // One notice holding the whole list, not one notice for each file.
    QCOMPARE(qxtest::Avisos_De_Impresion(e.msg()), QList<QStringList>{ficheros});
    // Their folder is named once, and the notice stands within the main window.
    QCOMPARE(e.ultimo().count(QDir::toNativeSeparators(QFileInfo(ficheros.first()).path())), 1);
    QVERIFY2(e.msg().ultimo().lugar.fallo().isEmpty(), qPrintable(e.msg().ultimo().lugar.fallo()));
}

// Every text of an action at its longest, printed: each report of the draft shows whole (every
// word, in order) each text it prints, and the running header of each of its pages the entity's
// name whole and the action's number.
void TstImprimir::textosLargosEnteros_data()
{
    QTest::addColumn<QString>("informe");
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QStringList>("textos");
    // The entity's name (its other general data are not on these forms) and its representatives.
    const QStringList entidad{"DBQXDAGE.DG_RAZSOCIAL", "DBQXRELE"};
    // The reports headed by the action print its name as well as the entity's texts. Datos does
    // not use this list, as it is checked against every text of DBQXKWAC, and Autoriza shows no
    // action.
    const QStringList accion = entidad + QStringList{"DBQXKWAC.QXACDENOM"};
    QTest::newRow("authorisation") << "Autoriza" << 8 << entidad + QStringList{"DBQXKWAU"};
    QTest::newRow("action data") << "Datos" << 8
                                 << entidad + QStringList{"DBQXKWAC", "DBQXKWRA", "DBQXKWPE", "DBQXKWLO", "DBQXKWEQ",
                                                          "DBQXKWGV"};
    QTest::newRow("premises") << "Locales" << 8 << accion + QStringList{"DBQXKWLO"};
    QTest::newRow("equipment") << "Equipos" << 8 << accion + QStringList{"DBQXKWEQ"};
    QTest::newRow("staff") << "Personal" << 8 << accion + QStringList{"DBQXKWPE"};
    QTest::newRow("miscellaneous costs") << "Varios" << 8 << accion + QStringList{"DBQXKWGV"};
    QTest::newRow("type-A criteria") << "CriValA" << 8 << accion + QStringList{"DBQXKWVA", "DBQXKWVAM", "DBQXKWCT"};
    // The type decides which criteria report is printed, so this row needs an action of type 21;
    // with 8 no CriValB would be among the jobs.
    QTest::newRow("type-B criteria") << "CriValB" << 21 << accion + QStringList{"DBQXKWVB", "DBQXKWVBM"};
}

// Prints the whole draft for each row but examines only the report the row names, so a failure
// points to one form. The same filler that stored the texts looks for them in the PDF, so the two
// cannot disagree about what was written.
void TstImprimir::textosLargosEnteros()
{
    QFETCH(QString, informe);
    QFETCH(int, tipo);
    QFETCH(QStringList, textos);
    qxtest::Escenario e(true);
    Impresion p(e);
    QVERIFY(p.ok);
    qxtest::TextosLargos t(e.carpeta());
    QVERIFY(Accion_Larga(e, t, tipo));
    p.imprimir({1});
    const QString nombre = t.texto(QStringLiteral("DBQXDAGE.DG_RAZSOCIAL"));
    bool impreso = false;
    for (const report::PrintJob &j : Impresora(e.impresiones())) {
        if (j.reportName() != informe)
            continue;
        impreso = true;
        QVERIFY2(j.pageCount > 0, qPrintable(informe));
        // The header shows the key without its leading space. The authorisation covers the entity
        // and so carries no action number; the other reports end in the action's.
        const QString cabecera = QStringLiteral("12345674 ZZ · ") + nombre
            + (informe == u"Autoriza" ? QString() : QStringLiteral(" · Acción 1"));
        const QStringList faltas = t.faltas(j.outputFile, textos, cabecera);
        QVERIFY2(faltas.isEmpty(), qPrintable(faltas.join(u'\n')));
    }
    // Without this the test would pass if the named report were never printed, since the loop
    // would skip every job.
    QVERIFY(impreso);
}

// Each report of the draft of an action with no rows (no staff, premises, equipment,
// miscellaneous costs, contact person, criteria or work centres) heads its pages with the entity
// and the action: their running header names both, and the page the entity's and the action's
// blocks.
void TstImprimir::paginasSinFilasNombranEntidadYAccion_data()
{
    QTest::addColumn<QString>("informe");
    QTest::addColumn<int>("tipo");
    for (const char *informe : {"Datos", "Locales", "Equipos", "Personal", "Varios", "CriValA"})
        QTest::newRow(informe) << informe << 8;
    // Kept apart from the loop because this report is printed only for type 21.
    QTest::newRow("CriValB") << "CriValB" << 21;
}

void TstImprimir::paginasSinFilasNombranEntidadYAccion()
{
    QFETCH(QString, informe);
    QFETCH(int, tipo);
    qxtest::Escenario e(true);
    Impresion p(e);
    QVERIFY(p.ok);
    QVERIFY(e.sql("BASKW", Accion(1, tipo)));
    p.imprimir({1});
    const QString nombre = e.valor("BASGEN", "SELECT DG_RAZSOCIAL FROM DBQXDAGE WHERE DG_NIF = ' 12345674'");
    // Every string contains the empty one, so with no name the searches below would prove less
    // than they seem to.
    QVERIFY(!nombre.isEmpty());
    int impresos = 0;
    for (const report::PrintJob &j : Impresora(e.impresiones())) {
        if (j.reportName() != informe)
            continue;
        ++impresos;
        QVERIFY2(j.pageCount > 0, qPrintable(informe));
        const QString texto = qxtest::pdfText(j.outputFile);
        QVERIFY2(texto.contains(QStringLiteral("ENTIDAD SOLICITANTE Razón social N.I.F. Discriminante ") + nombre),
                 qPrintable(texto));
        QVERIFY2(texto.contains(QStringLiteral("12345674 ZZ")), qPrintable(texto));
        QVERIFY2(texto.contains(QStringLiteral("ACCIÓN FORMATIVA Nº de acción Denominación de la acción 1 ACCION 1")),
                 qPrintable(texto));
        // One header for each page, so that continuation pages are checked as well as the first.
        const QStringList cabeceras = qxtest::pdfCabeceras(j.outputFile);
        QCOMPARE(cabeceras.size(), j.pageCount);
        for (const QString &c : cabeceras)
            QVERIFY2(c.contains(QStringLiteral("12345674 ZZ · ") + nombre + QStringLiteral(" · Acción 1")), qPrintable(c));
    }
    // The report must be printed exactly once for the one action; zero would mean that nothing
    // above was checked.
    QCOMPARE(impresos, 1);
}

// The test class is declared in this source file with Q_OBJECT, so the moc output has to be
// included after it for its slots to be found and linked.
QX_TEST(TstImprimir)
#include "tst_imprimir.moc"
