// The rules on the application record and on the fact-data boxes, free of screens.
#include "apps/centres/ModProyecto.h"
#include "apps/centres/ReglasCampos.h"

#include <QtTest>
#include "platform/testsupport/TestMain.h"

using namespace wq04;
using ModProyecto::Fallo;

namespace {

// A complete application of the fact given.
T_clsWQ Completa(int hecho)
{
    // The data of all three facts is filled whatever the argument is, and only the QXPRHESUBV
    // flags depend on it. A failure reported after one change therefore comes from that change.
    // With 0 no flag is set, which gives the application without a fact.
    T_clsWQ p;
    p.QXPRHESUBV01 = hecho == 1;
    p.QXPRHESUBV02 = hecho == 2;
    p.QXPRHESUBV03 = hecho == 3;
    p.QXPR51WQN = p.QXPR52WQN = QStringLiteral("WUQUEN");
    p.QXPR51NMO = p.QXPR52NMO = QStringLiteral("M-1");
    p.QXPR51SUP = p.QXPR52SUP = 100;
    p.QXPR51TRA = 3;
    p.QXPR51VOL = p.QXPR53VOL = 50000;
    p.QXPR51FFC = p.QXPR52FFC = p.QXPR52FTR = p.QXPR53IAE = p.QXPR53FCA = QStringLiteral("01/02/2004");
    p.QXPR51IMF = p.QXPR52IMF = 1000;
    p.QXPR52DIR = p.QXPR53DIR = QStringLiteral("KALE NAGUSIA 1");
    p.QXPR52MUN = p.QXPR53MUN = QStringLiteral("48020");
    p.QXPR52TRA = p.QXPR53TRA = p.QXPR53SOC = 2;
    p.QXPR53FPA = QStringLiteral("2003");
    // Rent and works are both above 0, so a row can empty either one and still leave the pair with
    // an amount.
    p.QXPR53IFA = 500;
    p.QXPR53IFO = 100;
    return p;
}

// Empties one field by name.
void Vaciar(T_clsWQ &p, const QString &campo)
{
    // Visita hands over each field by reference, so the assignment changes the record itself. The
    // name has to match exactly: a name that matches no field leaves the application complete, and
    // no error is raised here.
    p.Visita([&](const QString &nombre, Tipo_Campo, auto &v) {
        // The generic parameter makes v a reference, so its type is stripped before a value is
        // built from it. The empty braces then give an empty text, a 0 or a false according to the
        // field.
        if (nombre == campo)
            v = std::remove_reference_t<decltype(v)>{};
    });
}

} // namespace

// Qt Test runs the private slots in the order declared and takes the rows for each from the slot
// of the same name ending in _data, so the two must be renamed together. Each QFETCH must also
// repeat the name and type of its column.
class TstReglas : public QObject {
    Q_OBJECT
private slots:
    void validacion_data();
    void validacion();
    void primerFalloPrimero();
    void inicializarGastos_data();
    void inicializarGastos();
    void limpiarOtrosHechos();
    void fecha_data();
    void fecha();
    void anioYCodigo();
    void total_data();
    void total();
};

// Titles are pinned row by row because they don't follow the kind of field: an empty date gives
// 6004 in 5.1 but 6005 for the tax date of 5.3, and workers at 0 give 6005 in 5.1 and 5.2 but 6004
// in 5.3.
void TstReglas::validacion_data()
{
    QTest::addColumn<int>("hecho");
    QTest::addColumn<QString>("vacio");   // field emptied; "" for none
    QTest::addColumn<QString>("campo");   // field reported; "" for a valid application
    QTest::addColumn<int>("titulo");
    QTest::addColumn<int>("texto");
    QTest::newRow("5.1 complete") << 1 << "" << "" << 0 << 0;
    QTest::newRow("5.1 centre") << 1 << "QXPR51WQN" << "QXPR51WQN" << 6004 << 5005;
    QTest::newRow("5.1 surface 0") << 1 << "QXPR51SUP" << "QXPR51SUP" << 6005 << 5005;
    QTest::newRow("5.1 workers 0") << 1 << "QXPR51TRA" << "QXPR51TRA" << 6005 << 5005;
    QTest::newRow("5.1 date") << 1 << "QXPR51FFC" << "QXPR51FFC" << 6004 << 5005;
    QTest::newRow("5.1 amount") << 1 << "QXPR51IMF" << "QXPR51IMF" << 6005 << 5005;
    QTest::newRow("5.2 complete") << 2 << "" << "" << 0 << 0;
    QTest::newRow("5.2 address is 6005") << 2 << "QXPR52DIR" << "QXPR52DIR" << 6005 << 5005;
    QTest::newRow("5.2 municipality is 6005") << 2 << "QXPR52MUN" << "QXPR52MUN" << 6005 << 5005;
    QTest::newRow("5.2 move date") << 2 << "QXPR52FTR" << "QXPR52FTR" << 6004 << 5005;
    QTest::newRow("5.2 workers") << 2 << "QXPR52TRA" << "QXPR52TRA" << 6005 << 5005;
    QTest::newRow("5.3 complete") << 3 << "" << "" << 0 << 0;
    QTest::newRow("5.3 municipality") << 3 << "QXPR53MUN" << "QXPR53MUN" << 6004 << 5005;
    QTest::newRow("5.3 year is 6005") << 3 << "QXPR53FPA" << "QXPR53FPA" << 6005 << 5005;
    QTest::newRow("5.3 tax date is 6005") << 3 << "QXPR53IAE" << "QXPR53IAE" << 6005 << 5005;
    QTest::newRow("5.3 workers 0 is 6004") << 3 << "QXPR53TRA" << "QXPR53TRA" << 6004 << 5005;
    QTest::newRow("5.3 partners") << 3 << "QXPR53SOC" << "QXPR53SOC" << 6005 << 5005;
    QTest::newRow("5.3 rent 0, works 100") << 3 << "QXPR53IFA" << "" << 0 << 0;
    QTest::newRow("5.3 works 0, rent 500") << 3 << "QXPR53IFO" << "" << 0 << 0;
    // Data of another fact is never examined.
    QTest::newRow("5.1 with 5.2 empty") << 1 << "QXPR52WQN" << "" << 0 << 0;
    QTest::newRow("5.3 with 5.1 empty") << 3 << "QXPR51IMF" << "" << 0 << 0;
    // Nothing is emptied here: Completa(0) sets no flag, and the missing choice is reported on the
    // first of the three flags.
    QTest::newRow("no fact") << 0 << "" << "QXPRHESUBV01" << 6004 << 5005;
}

void TstReglas::validacion()
{
    QFETCH(int, hecho);
    QFETCH(QString, vacio);
    QFETCH(QString, campo);
    QFETCH(int, titulo);
    QFETCH(int, texto);
    T_clsWQ p = Completa(hecho);
    if (!vacio.isEmpty())
        Vaciar(p, vacio);
    const std::optional<Fallo> f = ModProyecto::Valida_Proyecto(p);
    if (campo.isEmpty()) {
        // An empty optional means a valid application. The conditional reads the field name only
        // when there is a failure to show.
        QVERIFY2(!f, f ? qPrintable(f->campo) : "");
    } else {
        // QVERIFY leaves the test when the optional is empty, so the dereference below is reached
        // only with a value.
        QVERIFY(f);
        // The parentheses keep the commas inside the braces from being taken as separate arguments
        // of the macro.
        QCOMPARE(*f, (Fallo{campo, titulo, texto}));
    }
}

// Only the first failing field in order is reported; texts of blanks are data; both amounts of
// 5.3 at 0 is the last test, reported on the rent.
void TstReglas::primerFalloPrimero()
{
    // Three fields are altered at once. The name of blanks passes, so the surface is reported
    // while it is 0; once it is 1, the amount, still 0, comes up next.
    T_clsWQ p = Completa(2);
    p.QXPR52WQN = QStringLiteral("   ");
    p.QXPR52SUP = 0;
    p.QXPR52IMF = 0;
    QCOMPARE(ModProyecto::Valida_Proyecto(p)->campo, QStringLiteral("QXPR52SUP"));
    p.QXPR52SUP = 1;
    QCOMPARE(ModProyecto::Valida_Proyecto(p)->campo, QStringLiteral("QXPR52IMF"));
    T_clsWQ q = Completa(3);
    q.QXPR53IFA = q.QXPR53IFO = 0;
    QCOMPARE(*ModProyecto::Valida_Proyecto(q), (Fallo{QStringLiteral("QXPR53IFA"), 6005, 5014}));
    // Both amounts are still 0 here, yet the emptied date is reported, which shows that the test
    // on the pair comes after it.
    q.QXPR53FCA.clear();
    QCOMPARE(ModProyecto::Valida_Proyecto(q)->campo, QStringLiteral("QXPR53FCA"));
    // Two facts set: the first decides.
    T_clsWQ r = Completa(1);
    r.QXPRHESUBV03 = true;
    QVERIFY(!ModProyecto::Valida_Proyecto(r));
}

// The expected lists are the fields of the fact followed by its documents. They are compared as
// ordered lists, so this order has to agree with the order in which Visita goes through the
// record.
void TstReglas::inicializarGastos_data()
{
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<QStringList>("vaciados");
    const QStringList h1 = ModProyecto::Campos_Hecho(1) + ModProyecto::Documentos_Hecho(1);
    const QStringList h2 = ModProyecto::Campos_Hecho(2) + ModProyecto::Documentos_Hecho(2);
    const QStringList h3 = ModProyecto::Campos_Hecho(3) + ModProyecto::Documentos_Hecho(3);
    QTest::newRow("1") << "1" << h1;
    QTest::newRow("2") << "2" << h2;
    QTest::newRow("3") << "3" << h3;
    QTest::newRow("other text") << "4" << QStringList();
    QTest::newRow("empty") << "" << QStringList();
    // The type is compared as it stands, without trimming, so a leading blank matches no fact and
    // nothing is emptied.
    QTest::newRow("with blank") << " 1" << QStringList();
}

void TstReglas::inicializarGastos()
{
    QFETCH(QString, tipo);
    QFETCH(QStringList, vaciados);
    // Every field set to something.
    T_clsWQ lleno = Completa(1);
    // A field that started empty could not show that it was emptied. Each one gets a value that
    // counts as data, and the values need not be valid because nothing is validated here.
    lleno.Visita([](const QString &, Tipo_Campo, auto &v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, QString>)
            v = QStringLiteral("x");
        else if constexpr (std::is_same_v<T, bool>)
            v = true;
        else
            v = 7;
    });
    T_clsWQ p = lleno;
    ModProyecto::pg_Inicializar_Gastos(p, tipo);
    QStringList cambiados;
    const T_clsWQ &antes = lleno;
    // Emptiness is asked by name before and after, so any field whose state changed is listed,
    // including one that should have been left alone.
    p.Visita([&](const QString &nombre, Tipo_Campo, const auto &v) {
        if (ModProyecto::Sin_Dato(p, nombre) != ModProyecto::Sin_Dato(antes, nombre))
            cambiados << nombre;
        Q_UNUSED(v);
    });
    QCOMPARE(cambiados, vaciados);
    // The flags of the facts, the criteria, the other documents, the comments and the key stay.
    QVERIFY(p.QXPRHESUBV01 && p.QXPRHESUBV02 && p.QXPRHESUBV03 && p.QXPRCONS01 && p.QXPRDOC11 && p.QXPRDOC31);
    QCOMPARE(p.QXPRCOMEN, QStringLiteral("x"));
}

// A save keeps the data of the chosen fact only; with none chosen it keeps everything.
void TstReglas::limpiarOtrosHechos()
{
    for (int hecho = 0; hecho <= 3; ++hecho) {
        T_clsWQ p = Completa(1);
        p.QXPRHESUBV01 = hecho == 1;
        p.QXPRHESUBV02 = hecho == 2;
        p.QXPRHESUBV03 = hecho == 3;
        // Completa turns on no document flag, so three are set to give the cleaning some to deal
        // with.
        p.QXPRDOC21 = p.QXPRDOC24 = p.QXPRDOC28 = true;
        const T_clsWQ antes = p;
        ModProyecto::Limpiar_Otros_Hechos(p);
        for (int otro = 1; otro <= 3; ++otro) {
            for (const QString &c : ModProyecto::Campos_Hecho(otro) + ModProyecto::Documentos_Hecho(otro)) {
                // With fact 2 chosen, the data of 1 and 3 must be empty and that of 2 must be as
                // before. With 0 nothing is due to be emptied.
                const bool debeVaciarse = hecho != 0 && otro != hecho;
                // The equality works both ways: it fails if data of another fact survives and also
                // if data of the chosen fact is lost. Fields already empty beforehand are expected
                // to stay so.
                QVERIFY2(ModProyecto::Sin_Dato(p, c) == (debeVaciarse || ModProyecto::Sin_Dato(antes, c)),
                         qPrintable(QStringLiteral("%1 fact %2").arg(c).arg(hecho)));
            }
        }
    }
}

void TstReglas::fecha_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("fecha"); // "" when refused
    QTest::newRow("day before month") << "1/2/2004" << "01/02/2004";
    QTest::newRow("as shown") << "15/03/2004" << "15/03/2004";
    QTest::newRow("dashes") << "1-2-2004" << "01/02/2004";
    QTest::newRow("dots") << "1.2.2004" << "01/02/2004";
    QTest::newRow("two-digit year") << "1/2/04" << "01/02/2004";
    // Two-digit years fall in different centuries: 04 is read as 2004 and 98 as 1998.
    QTest::newRow("two-digit old year") << "1/2/98" << "01/02/1998";
    QTest::newRow("blanks around") << " 1/2/2004 " << "01/02/2004";
    QTest::newRow("29 February leap") << "29/02/2004" << "29/02/2004";
    QTest::newRow("31 February") << "31/02/2004" << "";
    QTest::newRow("29 February not leap") << "29/02/2003" << "";
    QTest::newRow("month 13") << "1/13/2004" << "";
    QTest::newRow("letters") << "1/feb/2004" << "";
    QTest::newRow("no year") << "1/2" << "";
    QTest::newRow("three-digit year") << "1/2/204" << "";
    // Four digits are not enough for a year to be taken: 0050 is refused, and is not read as a
    // short form of 1950 or 2050.
    QTest::newRow("year 0050") << "1/2/0050" << "";
    QTest::newRow("stored form") << "2004-02-01" << "";
    QTest::newRow("words") << "mañana" << "";
}

void TstReglas::fecha()
{
    QFETCH(QString, texto);
    QFETCH(QString, fecha);
    // A refusal comes back as an empty optional and is turned into the empty text that the rows
    // use for it.
    QCOMPARE(ReglasCampos::Fecha_Regional(texto).value_or(QString()), fecha);
}

void TstReglas::anioYCodigo()
{
    using C = ReglasCampos::Codigo;
    // Only the characters count, not the range: an empty text and a lone 0 are both accepted.
    for (const char *bien : {"", "2004", "1850", "2099", "0"})
        QVERIFY2(ReglasCampos::Anio_Correcto(QLatin1String(bien)), bien);
    for (const char *mal : {"20a4", "año", "20-4", " "})
        QVERIFY2(!ReglasCampos::Anio_Correcto(QLatin1String(mal)), mal);
    QCOMPARE(ReglasCampos::Comprobar_Codigo(QString()), C::Vacio);
    QCOMPARE(ReglasCampos::Comprobar_Codigo(QStringLiteral("48020")), C::Buscar);
    QCOMPARE(ReglasCampos::Comprobar_Codigo(QStringLiteral("4802")), C::Longitud);
    QCOMPARE(ReglasCampos::Comprobar_Codigo(QStringLiteral("480201")), C::Longitud);
    QCOMPARE(ReglasCampos::Comprobar_Codigo(QStringLiteral("48a20")), C::NoNumerico);
    // A single blank has the wrong length too, yet the answer is NoNumerico, so the check for
    // digits takes precedence over the one for length. Nor is the blank trimmed to an empty code.
    QCOMPARE(ReglasCampos::Comprobar_Codigo(QStringLiteral(" ")), C::NoNumerico);
}

// The boxes use a dot for thousands and a comma for decimals, while the total carries no grouping:
// 1.000 and 500,5 give 1500,5. An empty box counts as 0.
void TstReglas::total_data()
{
    QTest::addColumn<QString>("alquiler");
    QTest::addColumn<QString>("obras");
    QTest::addColumn<QString>("total");
    QTest::newRow("grouped rent") << "1.000" << "250" << "1250";
    QTest::newRow("decimals") << "1.000" << "500,5" << "1500,5";
    QTest::newRow("both zero") << "0" << "0" << "0";
    QTest::newRow("empty") << "" << "" << "0";
    QTest::newRow("large") << "999.999.999" << "1" << "1000000000";
    // Added as binary floating point and shown in full, these two would give 0,30000000000000004;
    // the total must read 0,3.
    QTest::newRow("cents") << "0,1" << "0,2" << "0,3";
}

void TstReglas::total()
{
    QFETCH(QString, alquiler);
    QFETCH(QString, obras);
    QFETCH(QString, total);
    QCOMPARE(ReglasCampos::Texto_Total(alquiler, obras), total);
}

// The class with Q_OBJECT is declared in this source file, so the moc output is included at the
// end, after the declaration it needs.
QX_TEST(TstReglas)
#include "tst_reglas.moc"
