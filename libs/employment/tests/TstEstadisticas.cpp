/*
 * Checks the statistics rows that ClsIL keeps per project, sex and age band, down to the sum of
 * participants built on them. Each test works on a program folder of its own, stores through ClsIL
 * and then looks at the result either with plain SQL on DBQXILCO or by reading the cell back. The
 * starting set of rows comes first in most tests, and single cells are then changed over it. Two
 * small builders make the project and the cell, so stored and expected values come from the same
 * place.
 */
#include "TstEstadisticas.h"
#include "Familias.h"
#include "platform/testsupport/ErrorRecorder.h"
#include "platform/testsupport/TestMain.h"

using zj::NUEVO;
using zj::Modificar;

using namespace prueba;

namespace {

T_clsIL proyecto(qint32 n)
{
    T_clsIL p;
    p.QXZJ_NIF = QStringLiteral("A48000001");
    p.QXZJ_DISCRIMI = QStringLiteral("00");
    p.QXZJ_SUBTIPO = QStringLiteral("IL");
    p.QXZJ_IDPRO = n;
    return p;
}

// The counts follow from `part`, so a cell can be told from its neighbours: 7 gives QXZJ_PART 7,
// QXZJ_DESE_6 7 and QXZJ_EST_IV 14. The other counts keep their defaults. The same call serves as
// the record to store and as the one expected back.
T_clsEstadistica celda(qint32 proyecto, const QString &sexo, const QString &edad, qint32 part)
{
    T_clsEstadistica c;
    c.QXZJ_NIF = QStringLiteral("A48000001");
    c.QXZJ_DISCRIMI = QStringLiteral("00");
    c.QXZJ_SUBTIPO = QStringLiteral("IL");
    c.QXZJ_IDPRO = proyecto;
    c.QXZJ_SEXO = sexo;
    c.QXZJ_EDAD = edad;
    c.QXZJ_PART = part;
    c.QXZJ_DESE_6 = part; // breakdowns are stored as they come
    c.QXZJ_EST_IV = 2 * part;
    return c;
}

} // namespace

void TstEstadisticas::ochoFilasEnOrden()
{
    qxtest::ProgramFolder carpeta;
    qxtest::ErrorRecorder errores;
    ClsIL il;
    QVERIFY(il.Graba_Estadistica_Inicio(base(carpeta), proyecto(1)));
    QVERIFY(il.Graba_Estadistica_Inicio(base(carpeta), proyecto(1))); // a second call adds nothing
    QStringList orden;
    // In SQL a sum is NULL as soon as one term is NULL, so a result of 0 also shows that no count
    // was left unset. Ordering by rowid gives the order of insertion.
    for (const QVariantList &f : filas(carpeta, "SELECT QXZJ_SEXO || QXZJ_EDAD, QXZJ_PART + QXZJ_DESE_6 + QXZJ_DESE_612 + "
                                                "QXZJ_DESE_1224 + QXZJ_DESE_24 + QXZJ_DESE_0 + QXZJ_DISCA + QXZJ_EXCLU + "
                                                "QXZJ_RESTO + QXZJ_EST_I + QXZJ_EST_II + QXZJ_EST_III + QXZJ_EST_IV, "
                                                "QXZJ_NIF, QXZJ_IDPRO FROM DBQXILCO ORDER BY rowid")) {
        orden << f.at(0).toString();
        QCOMPARE(f.at(1), QVariant(0)); // every count present and 0
        QCOMPARE(f.at(2).toString(), QStringLiteral("A48000001"));
        QCOMPARE(f.at(3).toInt(), 1);
    }
    QCOMPARE(orden, QStringList({"M1", "M2", "M3", "M9", "H1", "H2", "H3", "H9"}));
    QVERIFY(il.Graba_Estadistica_Inicio(base(carpeta), proyecto(2)));
    QCOMPARE(cuenta(carpeta, "DBQXILCO"), 16);
    QCOMPARE(errores.count(), 0);
}

void TstEstadisticas::proyectoConFilasNoRecibeMas()
{
    qxtest::ProgramFolder carpeta;
    ClsIL il;
    // Modificar on an empty table adds this one row; the starting set must then leave it alone
    // instead of adding the seven missing cells.
    QVERIFY(il.Graba_Estadistica(base(carpeta), Modificar, celda(1, "H", "2", 4)));
    QVERIFY(il.Graba_Estadistica_Inicio(base(carpeta), proyecto(1)));
    QCOMPARE(cuenta(carpeta, "DBQXILCO"), 1);
    QCOMPARE(il.Recupera_Estadistica(base(carpeta), "A48000001", "00", "IL", 1, "H", "2").QXZJ_PART, 4);
}

void TstEstadisticas::fallaAMitadNoDejaFilas()
{
    qxtest::ProgramFolder carpeta;
    qxtest::ErrorRecorder errores;
    // The M rows go in first, so the trigger stops the fifth insert, H1. The four rows before it
    // must go too, or a later call would find rows and never complete the set.
    QVERIFY(ejecuta(carpeta, "CREATE TRIGGER falla BEFORE INSERT ON DBQXILCO WHEN NEW.QXZJ_SEXO = 'H' "
                                 "BEGIN SELECT RAISE(ABORT, 'sin sitio'); END"));
    ClsIL il;
    QVERIFY(!il.Graba_Estadistica_Inicio(base(carpeta), proyecto(1)));
    QCOMPARE(cuenta(carpeta, "DBQXILCO"), 0);
    QCOMPARE(errores.count(), 1);
    QVERIFY(errores.entries.first().text.contains(QStringLiteral("sin sitio")));
}

void TstEstadisticas::celdaGrabadaYLeida()
{
    qxtest::ProgramFolder carpeta;
    const QString b = base(carpeta);
    ClsIL il;
    QVERIFY(il.Graba_Estadistica_Inicio(b, proyecto(1)));
    QVERIFY(il.Graba_Estadistica(b, Modificar, celda(1, "M", "3", 7)));
    // Still 8: the cell was changed in place, not added beside the old one.
    QCOMPARE(cuenta(carpeta, "DBQXILCO"), 8);
    const T_clsEstadistica leida = il.Recupera_Estadistica(b, "A48000001", "00", "IL", 1, "M", "3");
    QVERIFY(leida == celda(1, "M", "3", 7));
    QCOMPARE(il.Recupera_Estadistica(b, "A48000001", "00", "IL", 1, "H", "3").QXZJ_PART, 0);
    // A cell that has no row reads as the empty record, its sex and age band empty too.
    QVERIFY(il.Recupera_Estadistica(b, "A48000001", "00", "IL", 1, "M", "4") == T_clsEstadistica{});
    QVERIFY(il.Recupera_Estadistica(b, "A48000001", "00", "IL", 2, "M", "3") == T_clsEstadistica{});
    // Modificar of a cell without a row adds it.
    QVERIFY(il.Graba_Estadistica(b, Modificar, celda(2, "H", "9", 1)));
    // The eight rows of project 1 plus the new one of project 2.
    QCOMPARE(cuenta(carpeta, "DBQXILCO"), 9);
}

void TstEstadisticas::participantesDeUnSexo_data()
{
    QTest::addColumn<QString>("sexo");
    QTest::addColumn<double>("total");
    // 3 + 0 + 2 + 1 over the four age bands; the 50 of project 2 would make it 56.
    QTest::newRow("mujeres") << "M" << 6.0;
    QTest::newRow("hombres") << "H" << 5.0;
    QTest::newRow("otro código") << "X" << 0.0;
}

void TstEstadisticas::participantesDeUnSexo()
{
    QFETCH(QString, sexo);
    QFETCH(double, total);
    qxtest::ProgramFolder carpeta;
    const QString b = base(carpeta);
    ClsIL il;
    QVERIFY(il.Graba_Estadistica_Inicio(b, proyecto(1)));
    const QStringList edades{"1", "2", "3", "9"};
    const QList<int> mujeres{3, 0, 2, 1};
    for (int i = 0; i < 4; ++i)
        QVERIFY(il.Graba_Estadistica(b, Modificar, celda(1, "M", edades.at(i), mujeres.at(i))));
    QVERIFY(il.Graba_Estadistica(b, Modificar, celda(1, "H", "2", 5)));
    QVERIFY(il.Graba_Estadistica(b, NUEVO, celda(2, "M", "1", 50)));
    QCOMPARE(il.Calcular_Participantes_Proyecto(b, proyecto(1), sexo), std::optional<double>(total));
    // A project without rows gives a total of 0, not an empty optional.
    QCOMPARE(il.Calcular_Participantes_Proyecto(b, proyecto(3), sexo), std::optional<double>(0));
}

QX_TEST(TstEstadisticas)
