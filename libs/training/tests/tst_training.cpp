/*
 * Checks the training library against a real SQLite database that is made afresh for each run of a
 * test. A test puts rows in with raw SQL or through the library's own classes, calls the method
 * under test, and then looks at the tables through `valor`, `filas` or `foto`, which open a
 * connection of their own and so see what was really stored. Failures are judged by two things
 * together: the result of the call and the number of reports an ErrorRecorder caught. Where a
 * recorder is created after the preparation, it counts just the reports of the step that follows.
 */
#include "libs/training/ClsKW.h"
#include "libs/training/ClsKWVA.h"
#include "libs/training/ClsKWVB.h"
#include "libs/training/CostesKW.h"
#include "libs/training/TablaKW.h"
#include "libs/common/Fechas.h"
#include "platform/db/Bootstrap.h"
#include "platform/db/Connection.h"
#include "platform/db/RowTable.h"
#include "platform/db/SharedConnections.h"
#include "platform/base/Textos.h"
#include "platform/testsupport/ErrorRecorder.h"
#include "platform/testsupport/ProgramFolder.h"

#include <QDate>
#include <QFileInfo>
#include <QtTest>
#include <thread>
#include "platform/testsupport/TestMain.h"

namespace {

// Both parts of the key hold an apostrophe, so a statement that pasted the key into its text
// without quoting it would break. Tests that use this pair check the handling of the key along
// with their own subject.
const QString kNif = QStringLiteral("O'NEILL01");
const QString kDis = QStringLiteral("'1");

// The record with the given key.
template <class R>
R conClave(R r, const QString &prefijo, const QString &nif, const QString &dis, qint32 nro)
{
    const QVector<kw::Campo> &campos = R::Campos();
    QVariantList v = r.Valores();
    // The position in the field list is also the position in the list of values, so the key can be
    // set by column name for any record type. The prefix has to be that of R (QXAC for T_clsKW,
    // QXVA for T_clsValA), as the index found is used directly.
    v[kw::Indice(campos, prefijo + QStringLiteral("NIF"))] = nif;
    v[kw::Indice(campos, prefijo + QStringLiteral("DISCRIMI"))] = dis;
    v[kw::Indice(campos, prefijo + QStringLiteral("NRO"))] = nro;
    r.Asignar(v);
    return r;
}

// A record whose every field holds a value of its kind that differs from field to field and from
// one `semilla` to the next (flags alternate), with the given key.
template <class R>
R relleno(const QString &prefijo, const QString &nif, const QString &dis, qint32 nro, int semilla)
{
    const QVector<kw::Campo> &campos = R::Campos();
    QVariantList v;
    // Values are appended in the order of the field list, which is the order Asignar reads them
    // in. A kind that appended nothing would shift every value after it by one field.
    for (int i = 0; i < campos.size(); ++i) {
        const QString &n = campos[i].nombre;
        switch (campos[i].tipo) {
        // The apostrophe and the accented letters test quoting and encoding on the way to the
        // database and back.
        case kw::Tipo::TEXT: v << QStringLiteral("%1 d'Añó %2").arg(n).arg(semilla); break;
        // Field 3 holds 1003 with seed 1 and 2003 with seed 2, so a value stored in the wrong
        // column, or left from the first save, shows up.
        case kw::Tipo::LONG: v << qint32(1000 * semilla + i); break;
        // Field 4 is true with seed 1 (5 is odd) and false with seed 2 (6 is even), so an update
        // has to change each flag.
        case kw::Tipo::FLAG: v << bool((i + semilla) % 2); break;
        // The .25 is exact in binary, so the value read back can be compared for equality.
        case kw::Tipo::DOUBLE: v << 1000.0 * semilla + i + 0.25; break;
        case kw::Tipo::DATE:
            // The remainders keep the month in 1 to 12 and the day in 1 to 28, so each date is
            // real in any month. Field 13 with seed 1 gives year 2005, month 2 and day 15:
            // "15/02/2005".
            v << QDate(2004 + semilla, 1 + i % 12, 1 + (i + semilla) % 28).toString(QStringLiteral("dd/MM/yyyy"));
            break;
        // The line break and the quotation marks check that a long text comes back whole, not cut
        // at its first line.
        case kw::Tipo::MEMO: v << QStringLiteral("Texto de %1\nsegunda línea, «'%2'»").arg(n).arg(semilla); break;
        }
    }
    R r;
    r.Asignar(v);
    // The key goes in last, over the filler values that the loop also gave to the key fields.
    return conClave(r, prefijo, nif, dis, nro);
}

// Names of the fields whose values differ, so a failing comparison names them.
template <class R>
QStringList diferencias(const R &a, const R &b)
{
    // Both records are of type R, so their lists have the same fields at the same positions and
    // one index serves for both and for the field's name.
    QStringList out;
    const QVariantList va = a.Valores(), vb = b.Valores();
    for (int i = 0; i < va.size(); ++i)
        if (va[i] != vb[i])
            out << QStringLiteral("%1: '%2' != '%3'").arg(R::Campos()[i].nombre, va[i].toString(), vb[i].toString());
    return out;
}

// Equal records; otherwise the fields that differ are named.
#define QCOMPARE_REGISTRO(a, b) QVERIFY2((a) == (b), qPrintable(diferencias((a), (b)).join(u'\n')))

// An action as it is stored without cost rows: the five lines the rows give are 0 and its cost is
// that of its typed lines.
T_clsKW sinFilasDeCoste(T_clsKW a)
{
    // The record is passed by value, so the caller's own stays as it was filled and can still be
    // compared.
    kw::Poner_Costes(a, {});
    return a;
}

// Runs one query on a connection of its own and gives its single value. If the base does not open,
// the text returned in place of a value names the cause in a failed text comparison.
QVariant valor(const QString &base, const QString &sql, const QVariantList &params = {})
{
    db::Connection c;
    if (!c.open(base))
        return QStringLiteral("no se abre");
    return c.scalar(sql, params);
}

// Counts the rows of one key. The table and the prefix are pasted into the statement because SQL
// cannot bind names; the key is bound, so its apostrophes do no harm. It fits tables whose number
// column is the prefix plus NRO, so not DBQXKWCFG, whose column is QXCFGIDPRO.
int filas(const QString &base, const QString &tabla, const QString &prefijo, const QString &nif,
          const QString &dis, qint32 nro)
{
    return valor(base, QStringLiteral("SELECT count(*) FROM %1 WHERE %2NIF = ? AND %2DISCRIMI = ? AND %2NRO = ?")
                           .arg(tabla, prefijo),
                 {nif, dis, nro})
        .toInt();
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot ending in _data gives the
// rows with which the slot of the same name is run, and `init` comes before each of those runs, so
// no row sees what another one stored. A new test has to be declared here as a slot to be run at
// all.
class TstTraining : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void numeroSiguiente_data();
    void numeroSiguiente();
    void inicializaAccion();
    void inicializaValoraciones();

    void idaYVuelta_data();
    void idaYVuelta();

    void nuevoNoDuplica();
    void costesDeLasFilas_data();
    void costesDeLasFilas();
    void costesSinAccion();
    void costesLeidos();
    void costesDelNumeroGrabado();
    void validaConLoGuardado_data();
    void validaConLoGuardado();
    void validaSinAccion();
    void fechasVacias();
    void fechaImposible();
    void nulosSeLeenVacios();
    void valoracionVacia();
    void valoracionDosVeces();
    void campoMemoB();
    void memoIlegibleEsError();
    void memoNoEscritoNoGrabaNada();
    void eliminaAccion();
    void identidadDeLaAccion();
    void eliminaAccionTodoONada();
    void accionRecreadaPorOtraConexion_data();
    void accionRecreadaPorOtraConexion();
    void baseAusente_data();
    void baseAusente();
    void tablasDeCodigoYPlantilla();
    void numeroPasaLasFilasHuerfanas_data();
    void numeroPasaLasFilasHuerfanas();

private:
    // Held by pointer so that `init` can put a new folder in place of the last one.
    std::unique_ptr<qxtest::ProgramFolder> m_carpeta;
    // Path of the training database in the current folder. It changes with each `init`, so a test
    // must not keep it beyond its own run.
    QString m_base;
};

// The schema has to be linked into the program as a resource. If this check fails, Qt Test runs
// none of the tests, which tells a build problem apart from dozens of failed ones.
void TstTraining::initTestCase()
{
    QVERIFY(QFileInfo::exists(QStringLiteral(":/bases/training.sql")));
}

// A failed check here keeps the test that follows from running, so tests can use the folder and
// the base without looking at them again.
void TstTraining::init()
{
    m_carpeta = std::make_unique<qxtest::ProgramFolder>();
    QVERIFY(m_carpeta->ok());
    m_base = m_carpeta->base(QStringLiteral("BASKW"));
}

void TstTraining::numeroSiguiente_data()
{
    QTest::addColumn<QString>("filas");  // (NIF, discriminator, number) of stored actions
    QTest::addColumn<QString>("nif");
    QTest::addColumn<int>("esperado");
    // The numbers leave a gap at 3 and 4 on purpose: the next number follows the highest one, 5,
    // and does not fill the gap.
    const QString tres = QStringLiteral("('A1','01',1),('A1','01',2),('A1','01',5)");
    QTest::newRow("1, 2, 5 -> 6") << tres << "A1" << 6;
    QTest::newRow("none -> 1") << QString() << "A1" << 1;
    // If the entity were left out of the search, the 40 of the other one would give 41.
    QTest::newRow("other entity ignored") << tres + QStringLiteral(",('B2','01',40)") << "A1" << 6;
    QTest::newRow("entity without actions among others") << tres << "B2" << 1;
    // The doubled apostrophe is SQL quoting, so the stored key is O'N1, the same text the test
    // passes as a plain value. Finding the 3 and giving 4 shows that the two were compared as
    // equal.
    QTest::newRow("key compared as a value") << QStringLiteral("('O''N1','01',3)") << "O'N1" << 4;
}

void TstTraining::numeroSiguiente()
{
    QFETCH(QString, filas);
    QFETCH(QString, nif);
    QFETCH(int, esperado);
    // With no tuples the statement would end at VALUES, which is not valid SQL, so the empty case
    // leaves the table as it was made.
    if (!filas.isEmpty())
        QVERIFY(m_carpeta->sql(QStringLiteral("BASKW"),
                               QStringLiteral("INSERT INTO DBQXKWAC (QXACNIF, QXACDISCRIMI, QXACNRO) VALUES ") + filas));
    qxtest::ErrorRecorder errores;
    ClsKW kw;
    QCOMPARE(kw.Inicializa_Accion(nif, QStringLiteral("01"), m_carpeta->general(), m_base).QXACNRO, esperado);
    QCOMPARE(errores.count(), 0);
}

void TstTraining::inicializaAccion()
{
    ClsKW kw;
    // The expected record starts from a default one, so the comparison also shows that no field
    // outside these six was given a value.
    T_clsKW esperado;
    esperado.QXACSERV = QStringLiteral("5");
    esperado.QXACTIPO = QStringLiteral("12");
    esperado.QXACSUBTIPO = QStringLiteral("KW");
    esperado.QXACANIO = QStringLiteral("2004");
    esperado.QXACVAL = QStringLiteral("0");
    esperado.QXACNRO = 1;
    const T_clsKW nuevo = kw.Inicializa_Accion(kNif, kDis, m_carpeta->general(), m_base);
    QCOMPARE_REGISTRO(nuevo, esperado);
    QVERIFY(nuevo.QXACNIF.isEmpty() && nuevo.QXACDISCRIMI.isEmpty()); // the caller fills them

    // After a save the object keeps the stored key; the next number follows it.
    T_clsKW guardada = nuevo;
    guardada.QXACNIF = kNif;
    guardada.QXACDISCRIMI = kDis;
    QVERIFY(kw.Graba_Accion(m_base, Modo_Grabar::Nuevo, guardada));
    // This call has to go through the same `kw` that stored the action: the key in the result
    // comes from what that object keeps. The first call above, on an object that had stored
    // nothing, returned the key fields empty.
    const T_clsKW otra = kw.Inicializa_Accion(kNif, kDis, m_carpeta->general(), m_base);
    QCOMPARE(otra.QXACNIF, kNif);
    QCOMPARE(otra.QXACDISCRIMI, kDis);
    QCOMPARE(otra.QXACNRO, 2);
}

void TstTraining::inicializaValoraciones()
{
    ClsKWVA va;
    // Unlike a new action, new criteria receive the whole key from the caller, number included,
    // and no database is passed. The number 7 therefore comes back as given, with no search for a
    // free one.
    const T_clsValA a = va.Inicializa_Valoracion(kNif, kDis, 7);
    T_clsValA ea;
    ea.QXVANIF = kNif;
    ea.QXVADISCRIMI = kDis;
    ea.QXVANRO = 7;
    ea.QXVASERV = QStringLiteral("5");
    ea.QXVATIPO = QStringLiteral("12");
    ea.QXVASUBTIPO = QStringLiteral("KW");
    ea.QXVAANIO = QStringLiteral("2004");
    QCOMPARE_REGISTRO(a, ea);

    ClsKWVB vb;
    const T_clsValB b = vb.Inicializa_Valoracion(kNif, kDis, 7);
    T_clsValB eb;
    eb.QXVBNIF = kNif;
    eb.QXVBDISCRIMI = kDis;
    eb.QXVBNRO = 7;
    eb.QXVBSERV = QStringLiteral("5");
    eb.QXVBTIPO = QStringLiteral("12");
    eb.QXVBSUBTIPO = QStringLiteral("KW");
    eb.QXVBANIO = QStringLiteral("2004");
    QCOMPARE_REGISTRO(b, eb);
}

// Every field of R saved twice under one key, first with `modo` (the row is missing, so Modificar
// inserts it), then with Modificar and other values over the row; each save read back.
// `guardado` gives the record as it is stored, when the store takes some fields from elsewhere.
template <class R, class Graba, class Lee>
static void idaYVueltaDe(const QString &prefijo, int modo, Graba graba, Lee lee,
                         R (*guardado)(R) = [](R r) { return r; })
{
    // The first pass may find no row and has to add it; the second finds the row of the first. As
    // the two seeds give different values, a field that the update forgot would still hold the
    // value of seed 1 and be named by the comparison.
    for (int semilla : {1, 2}) {
        const R r = relleno<R>(prefijo, kNif, kDis, 3, semilla);
        // A failed QVERIFY leaves just this helper, not the test that called it. The test goes on
        // to its last checks, but it is already marked as failed.
        QVERIFY(graba(semilla == 1 ? Modo_Grabar(modo) : Modo_Grabar::Modificar, r));
        bool ok = false;
        const R leido = lee(&ok);
        QVERIFY(ok);
        QCOMPARE_REGISTRO(leido, guardado(r));
    }
}

void TstTraining::idaYVuelta_data()
{
    QTest::addColumn<QString>("registro");
    QTest::addColumn<int>("modo");
    // Three record types with three modes each give nine runs, every one on a new database.
    for (const char *registro : {"T_clsKW", "T_clsValA", "T_clsValB"}) {
        QTest::addRow("%s Nuevo", registro) << registro << int(Modo_Grabar::Nuevo);
        QTest::addRow("%s Modificar on a missing row", registro) << registro << int(Modo_Grabar::Modificar);
        // The number 7 is neither Nuevo nor Modificar. The round trip expects such a mode to store
        // the record all the same.
        QTest::addRow("%s any other mode", registro) << registro << 7;
    }
}

void TstTraining::idaYVuelta()
{
    QFETCH(QString, registro);
    QFETCH(int, modo);
    qxtest::ErrorRecorder errores;
    if (registro == QStringLiteral("T_clsKW")) {
        ClsKW kw;
        idaYVueltaDe<T_clsKW>(QStringLiteral("QXAC"), modo,
            [&](Modo_Grabar m, const T_clsKW &r) {
                // Graba_Accion writes the cost lines back into the record it is given, so it gets
                // a copy. No cost rows exist for this action, so the copy must come out with the
                // five lines at 0 and the cost of its typed lines, which is what `sinFilasDeCoste`
                // builds.
                T_clsKW a = r;
                return kw.Graba_Accion(m_base, m, a) && a == sinFilasDeCoste(r);
            },
            [&](bool *ok) { return ClsKW().Recupera_Accion(m_base, kNif, kDis, 3, ok); },
            sinFilasDeCoste);
        // Two saves under one key have to leave one row: the second one updated it.
        QCOMPARE(filas(m_base, QStringLiteral("DBQXKWAC"), QStringLiteral("QXAC"), kNif, kDis, 3), 1);
    } else if (registro == QStringLiteral("T_clsValA")) {
        ClsKWVA va;
        idaYVueltaDe<T_clsValA>(QStringLiteral("QXVA"), modo,
            [&](Modo_Grabar m, const T_clsValA &r) { return va.Graba_Valoracion(m_base, m, r); },
            [&](bool *ok) { return ClsKWVA().Recupera_Valoracion(m_base, kNif, kDis, 3, ok); });
    } else {
        ClsKWVB vb;
        idaYVueltaDe<T_clsValB>(QStringLiteral("QXVB"), modo,
            [&](Modo_Grabar m, const T_clsValB &r) { return vb.Graba_Valoracion(m_base, m, r); },
            [&](bool *ok) { return ClsKWVB().Recupera_Valoracion(m_base, kNif, kDis, 3, ok); });
    }
    QCOMPARE(errores.count(), 0);
}

void TstTraining::nuevoNoDuplica()
{
    // A new action whose number another program stored since it was made (the key in another
    // case is the same key) is stored under the next number, which the record receives; the
    // action stored first stays as it was.
    ClsKW kw;
    const T_clsKW primera = relleno<T_clsKW>(QStringLiteral("QXAC"), kNif, kDis, 1, 1);
    T_clsKW a = primera;
    QVERIFY(kw.Graba_Accion(m_base, Modo_Grabar::Nuevo, a));
    QCOMPARE(a.QXACNRO, 1);
    qxtest::ErrorRecorder errores;
    // Same entity in lower case, same number, other values. Were the two spellings taken for
    // different entities, the action would keep number 1 and the table would hold two.
    T_clsKW otra = relleno<T_clsKW>(QStringLiteral("QXAC"), kNif.toLower(), kDis, 1, 2);
    QVERIFY(kw.Graba_Accion(m_base, Modo_Grabar::Nuevo, otra));
    QCOMPARE(otra.QXACNRO, 2);
    QCOMPARE(errores.count(), 0);
    // The first action is compared whole, since the second save could have overwritten it; for the
    // second one its denomination is enough to show which record lies under number 2.
    QVERIFY(ClsKW().Recupera_Accion(m_base, kNif, kDis, 1) == sinFilasDeCoste(primera));
    QCOMPARE(ClsKW().Recupera_Accion(m_base, kNif, kDis, 2).QXACDENOM, otra.QXACDENOM);
    // Modificar with the key in another case changes that row and keeps its stored key.
    T_clsKW cambiada = relleno<T_clsKW>(QStringLiteral("QXAC"), kNif.toLower(), kDis, 1, 3);
    QVERIFY(kw.Graba_Accion(m_base, Modo_Grabar::Modificar, cambiada));
    QCOMPARE(filas(m_base, QStringLiteral("DBQXKWAC"), QStringLiteral("QXAC"), kNif, kDis, 1), 1);
    // The two columns are joined into one text: the key must still be in upper case while the
    // denomination is already that of the lower-case record.
    QCOMPARE(valor(m_base, QStringLiteral("SELECT QXACNIF || QXACDENOM FROM DBQXKWAC WHERE QXACNRO = 1")).toString(),
             kNif + cambiada.QXACDENOM);

    // An action's criteria are one record: a second new one is refused, told in the sentence
    // every library uses.
    ClsKWVA va;
    // Criteria do not move to another number as an action does, because their number is that of
    // the action they belong to. So the first store succeeds, and the two that follow, by either
    // method, are refused with one report each.
    QVERIFY(va.Graba_Valoracion_Vacia(m_base, kNif, kDis, 1));
    QVERIFY(!va.Graba_Valoracion_Vacia(m_base, kNif, kDis, 1));
    QVERIFY(!va.Graba_Valoracion(m_base, Modo_Grabar::Nuevo, va.Inicializa_Valoracion(kNif, kDis, 1)));
    QCOMPARE(errores.count(), 2);
    for (const auto &e : std::as_const(errores.entries))
        QVERIFY2(e.text.endsWith(QStringLiteral(" - ") + Textos::Texto_Comun(8, QStringLiteral("C"))), qPrintable(e.text));
    QCOMPARE(filas(m_base, QStringLiteral("DBQXKWVA"), QStringLiteral("QXVA"), kNif, kDis, 1), 1);
    // The empty store writes the main row alone, without long-text rows, and the refused store
    // under Nuevo must not have left its own behind.
    QCOMPARE(filas(m_base, QStringLiteral("DBQXKWVAM"), QStringLiteral("QXVA"), kNif, kDis, 1), 0);
}

// Cost rows of action 3 of entity E1 (staff of both kinds, premises, equipment of both kinds,
// miscellaneous costs), and rows of its neighbour action 4 and of another entity's action 3 that
// are not its own.
static QString filasDeCoste()
{
    QString sql = QStringLiteral(
        "INSERT INTO DBQXKWAC (QXACNIF, QXACDISCRIMI, QXACNRO, QXACCPP, QXACCGES, QXACCCON, QXACCMD, QXACCOSTE)"
        " VALUES ('E1', '01', 3, 9999, 10, 5, 2.5, 99999);");
    for (const QString &k : {QStringLiteral("'E1', '01', 3"), QStringLiteral("'E1', '01', 4"),
                             QStringLiteral("'E2', '01', 3")}) {
        // The rows of the two neighbours are a thousand times larger. A sum that forgot the number
        // or the entity in its condition would be wrong by thousands, not by cents.
        const int veces = k == u"'E1', '01', 3" ? 1 : 1000;
        // The %1 stands for three values at once, the whole key. The equipment rows take their
        // number from the length of the text built so far, which grows with each pass, so the
        // numbers differ from action to action; the + 1 sets the second row of a pass apart from
        // the first. The last miscellaneous row has a Null amount, which has to count as nothing
        // in the sum.
        sql += QStringLiteral(
                   "INSERT INTO DBQXKWPE (QXPENIF, QXPEDISCRIMI, QXPENRO, QXPENPERS, QXPECOSHOR, QXPETIPE)"
                   " VALUES (%1, 1, %2, 'P'), (%1, 2, %3, 'P'), (%1, 3, %4, 'E');"
                   "INSERT INTO DBQXKWLO (QXLONIF, QXLODISCRIMI, QXLONRO, QXLOLOC, QXLOAMIMP) VALUES (%1, 1, %5);"
                   "INSERT INTO DBQXKWEQ (QXEQNIF, QXEQDISCRIMI, QXEQNRO, QXEQNEQUI, QXEQTIPEQ, QXEQIMPIMP)"
                   " VALUES (%1, %6, 'P', %7), (%1, %8, 'O', %9);"
                   "INSERT INTO DBQXKWGV (QXGVNIF, QXGVDISCRIMI, QXGVNRO, QXGVNGV, QXGVIMPORTE)"
                   " VALUES (%1, 1, %10), (%1, 2, NULL);")
                   .arg(k)
                   .arg(1000.004 * veces)
                   .arg(2000 * veces)
                   .arg(50.5 * veces)
                   .arg(20.255 * veces)
                   .arg(sql.size())
                   .arg(120 * veces)
                   .arg(sql.size() + 1)
                   .arg(180.5 * veces)
                   .arg(7 * veces);
    }
    return sql;
}

void TstTraining::costesDeLasFilas_data()
{
    QTest::addColumn<bool>("accion"); // stored by Graba_Accion, or its lines by Graba_Costes
    QTest::newRow("Graba_Accion") << true;
    QTest::newRow("Graba_Costes") << false;
}

// The five lines are the sums of the action's own rows, each to the cent, whatever the record held;
// the cost adds the typed lines (Graba_Costes: as stored; the record's cost with its own). The
// record receives what was stored, and storing it again changes nothing.
void TstTraining::costesDeLasFilas()
{
    QFETCH(bool, accion);
    QVERIFY(m_carpeta->sql(QStringLiteral("BASKW"), filasDeCoste()));
    qxtest::ErrorRecorder errores;
    ClsKW kw;
    T_clsKW a = kw.Recupera_Accion(m_base, QStringLiteral("E1"), QStringLiteral("01"), 3);
    // These two figures are wrong on purpose and have to give way to the sums of the rows, 50.5
    // and 20.26.
    a.QXACCPE = 77;
    a.QXACCLOC = 88;
    a.QXACCGES = accion ? 10 : 1000; // typed and not stored, for Graba_Costes
    QVERIFY(accion ? kw.Graba_Accion(m_base, Modo_Grabar::Modificar, a) : kw.Graba_Costes(m_base, a));
    QCOMPARE(errores.count(), 0);
    const QString guardado = QStringLiteral("3000.0|50.5|20.26|300.5|7.0|10.0|3395.76");
    // SQLite writes a real number with its decimal part when it joins it to a text, hence 3000.0
    // and 7.0 in the expected strings.
    const char *consulta = "SELECT QXACCPP || '|' || QXACCPE || '|' || QXACCLOC || '|' || QXACCEQU || '|' || QXACCVAR"
                           " || '|' || QXACCGES || '|' || QXACCOSTE FROM DBQXKWAC WHERE QXACNIF = 'E1' AND QXACNRO = 3";
    QCOMPARE(valor(m_base, QString::fromLatin1(consulta)).toString(), guardado);
    QCOMPARE(a.QXACCPP, 3000.0);
    QCOMPARE(a.QXACCPE, 50.5);
    QCOMPARE(a.QXACCLOC, 20.26);
    QCOMPARE(a.QXACCEQU, 300.5);
    QCOMPARE(a.QXACCVAR, 7.0);
    // Graba_Costes leaves the stored typed line at 10, but the record in memory holds 1000, so its
    // own cost is 3378.26 + 1000 + 5 + 2.5 = 4385.76 while the stored one is 3395.76.
    QCOMPARE(a.QXACCOSTE, accion ? 3395.76 : 4385.76);
    if (accion)
        QCOMPARE_REGISTRO(ClsKW().Recupera_Accion(m_base, QStringLiteral("E1"), QStringLiteral("01"), 3), a);
    // Each pass reads the action afresh and stores it again. A store that added the sums to the
    // lines already there would drift away from the first result.
    for (int vez = 0; vez < 2; ++vez) {
        T_clsKW otra = ClsKW().Recupera_Accion(m_base, QStringLiteral("E1"), QStringLiteral("01"), 3);
        QVERIFY(accion ? kw.Graba_Accion(m_base, Modo_Grabar::Modificar, otra) : kw.Graba_Costes(m_base, otra));
        QCOMPARE(valor(m_base, QString::fromLatin1(consulta)).toString(), guardado);
    }
    // The rows change: the next store follows them.
    QVERIFY(m_carpeta->sql(QStringLiteral("BASKW"),
                           QStringLiteral("DELETE FROM DBQXKWPE WHERE QXPENIF = 'E1' AND QXPENRO = 3 AND QXPETIPE = 'P';"
                                          "UPDATE DBQXKWGV SET QXGVIMPORTE = 1 WHERE QXGVNIF = 'E1' AND QXGVNRO = 3;")));
    // `a` still holds the old 3000 for the deleted staff rows, and that figure must not survive
    // the store.
    QVERIFY(accion ? kw.Graba_Accion(m_base, Modo_Grabar::Modificar, a) : kw.Graba_Costes(m_base, a));
    // With no P rows left and both miscellaneous rows at 1, the sums are 0, 50.5, 20.26, 300.5 and
    // 2, that is 373.26; the typed 17.5 brings the cost to 390.76. The row that had a Null amount
    // now counts too.
    QCOMPARE(valor(m_base, QString::fromLatin1(consulta)).toString(),
             QStringLiteral("0.0|50.5|20.26|300.5|2.0|10.0|390.76"));
    QCOMPARE(a.QXACCPP, 0.0);
    QCOMPARE(errores.count(), 0);
}

// An action that is not stored has no lines to store: reported once, nothing written.
void TstTraining::costesSinAccion()
{
    qxtest::ErrorRecorder errores;
    T_clsKW a = sinFilasDeCoste(relleno<T_clsKW>(QStringLiteral("QXAC"), kNif, kDis, 3, 1));
    // The copy is compared after the refused call: the record is passed by reference and has to
    // come back unchanged.
    const T_clsKW antes = a;
    QVERIFY(!ClsKW().Graba_Costes(m_base, a));
    QCOMPARE(errores.count(), 1);
    QCOMPARE(errores.entries.first().title, QStringLiteral("KW04LIB"));
    QCOMPARE_REGISTRO(a, antes);
    QCOMPARE(filas(m_base, QStringLiteral("DBQXKWAC"), QStringLiteral("QXAC"), kNif, kDis, 3), 0);
}

// Reading the lines gives the record what a store of it gives (the sums of its rows, the cost with
// the typed lines it holds) and writes nothing; an action that is not stored keeps its own, untold.
void TstTraining::costesLeidos()
{
    QVERIFY(m_carpeta->sql(QStringLiteral("BASKW"), filasDeCoste()));
    qxtest::ErrorRecorder errores;
    T_clsKW a = ClsKW().Recupera_Accion(m_base, QStringLiteral("E1"), QStringLiteral("01"), 3);
    a.QXACCGES = 1000; // typed and not stored
    // Copied before the lines are read, so that `a` goes through Lee_Costes and `grabada` through
    // Graba_Accion from the same start. They are compared at the end, which fails if the two ways
    // of working out the costs ever part.
    T_clsKW grabada = a;
    QVERIFY(ClsKW().Lee_Costes(m_base, a));
    QCOMPARE(a.QXACCOSTE, 4385.76);
    const QString consulta = QStringLiteral("SELECT QXACCPP || '|' || QXACCGES || '|' || QXACCOSTE FROM DBQXKWAC"
                                            " WHERE QXACNIF = 'E1' AND QXACNRO = 3");
    // The figures stored before are still there, wrong as they are, so reading changed just the
    // record in memory.
    QCOMPARE(valor(m_base, consulta).toString(), QStringLiteral("9999.0|10.0|99999.0"));
    QVERIFY(ClsKW().Graba_Accion(m_base, Modo_Grabar::Modificar, grabada));
    QCOMPARE_REGISTRO(a, grabada);

    T_clsKW nueva = sinFilasDeCoste(relleno<T_clsKW>(QStringLiteral("QXAC"), kNif, kDis, 3, 1));
    const T_clsKW antes = nueva;
    // True although the action is not stored: for Lee_Costes that is no error, whereas
    // Graba_Costes refuses the same record.
    QVERIFY(ClsKW().Lee_Costes(m_base, nueva));
    QCOMPARE_REGISTRO(nueva, antes);
    QCOMPARE(errores.count(), 0);
}

// A new action whose number another program took meanwhile, with rows: stored under the next
// number, it takes none of that action's rows.
void TstTraining::costesDelNumeroGrabado()
{
    ClsKW kw;
    T_clsKW nueva = kw.Inicializa_Accion(QStringLiteral("E1"), QStringLiteral("01"), {}, m_base);
    nueva.QXACNIF = QStringLiteral("E1");
    nueva.QXACDISCRIMI = QStringLiteral("01");
    nueva.QXACCMD = 40;
    // The number is given while the table is still empty, and nothing reserves it until the action
    // is stored. The insert below uses that interval to take it.
    QCOMPARE(nueva.QXACNRO, 1);
    QVERIFY(m_carpeta->sql(QStringLiteral("BASKW"),
                           QStringLiteral("INSERT INTO DBQXKWAC (QXACNIF, QXACDISCRIMI, QXACNRO) VALUES ('E1', '01', 1);"
                                          "INSERT INTO DBQXKWGV (QXGVNIF, QXGVDISCRIMI, QXGVNRO, QXGVNGV, QXGVIMPORTE)"
                                          " VALUES ('E1', '01', 1, 1, 500);")));
    QVERIFY(kw.Graba_Accion(m_base, Modo_Grabar::Nuevo, nueva));
    QCOMPARE(nueva.QXACNRO, 2);
    // The sums have to be taken under the number finally stored, 2. Taken under the 1 the record
    // came with, they would bring in the other action's 500 and make the cost 540.
    QCOMPARE(nueva.QXACCVAR, 0.0);
    QCOMPARE(nueva.QXACCOSTE, 40.0);
    QCOMPARE(valor(m_base, QStringLiteral("SELECT QXACCVAR || '|' || QXACCOSTE FROM DBQXKWAC WHERE QXACNRO = 2"))
                 .toString(),
             QStringLiteral("0.0|40.0"));
}

void TstTraining::validaConLoGuardado_data()
{
    QTest::addColumn<QString>("antes"); // the mark stored before
    QTest::addColumn<bool>("conforme");
    QTest::newRow("rules hold") << "0" << true;
    QTest::newRow("a rule fails on a validated action") << "1" << false;
}

// The validation judges the action as stored with the cost its rows give (not the cost stored
// before them), stores those lines with the mark the judgement gives, and hands back the action
// as stored; judged again unchanged, nothing changes.
void TstTraining::validaConLoGuardado()
{
    QFETCH(QString, antes);
    QFETCH(bool, conforme);
    // The update needs no condition, because `filasDeCoste` stores a single action; the neighbours
    // exist just as cost rows.
    QVERIFY(m_carpeta->sql(QStringLiteral("BASKW"), filasDeCoste()
                                                        + QStringLiteral("UPDATE DBQXKWAC SET QXACVAL = '%1';").arg(antes)));
    qxtest::ErrorRecorder errores;
    ClsKW kw;
    double visto = 0;
    // Stands in for the rules: it notes the cost it is shown and answers what the data row asks
    // for. The noted cost is the evidence that the lines were worked out before the judgement,
    // since the stored 99999 would otherwise turn up here.
    const auto juzgar = [&](const T_clsKW &a) {
        visto = a.QXACCOSTE;
        return conforme;
    };
    T_clsKW a;
    QVERIFY(kw.Valida_Accion(m_base, QStringLiteral("E1"), QStringLiteral("01"), 3, juzgar, a));
    QCOMPARE(errores.count(), 0);
    QCOMPARE(visto, 3395.76);
    const char *consulta = "SELECT QXACCPP || '|' || QXACCOSTE || '|' || QXACVAL FROM DBQXKWAC"
                           " WHERE QXACNIF = 'E1' AND QXACNRO = 3";
    // The mark follows the judgement in both directions: "0" becomes "1" when the rules hold, and
    // a "1" stored before goes back to "0" when one fails.
    const QString guardado = QStringLiteral("3000.0|3395.76|") + (conforme ? u'1' : u'0');
    QCOMPARE(valor(m_base, QString::fromLatin1(consulta)).toString(), guardado);
    QCOMPARE_REGISTRO(a, ClsKW().Recupera_Accion(m_base, QStringLiteral("E1"), QStringLiteral("01"), 3));
    // The second run starts from what the first one stored. Equal figures show that neither the
    // costs nor the mark depend on how often an action is validated.
    QVERIFY(kw.Valida_Accion(m_base, QStringLiteral("E1"), QStringLiteral("01"), 3, juzgar, a));
    QCOMPARE(valor(m_base, QString::fromLatin1(consulta)).toString(), guardado);
    QCOMPARE(valor(m_base, QStringLiteral("SELECT count(*) FROM DBQXKWAC WHERE QXACVAL = '1'")).toInt(),
             conforme ? 1 : 0);
}

// An action that is not stored is not judged: reported once, nothing written.
void TstTraining::validaSinAccion()
{
    qxtest::ErrorRecorder errores;
    bool juzgada = false;
    T_clsKW a;
    // The lambda both sets the flag and answers true, so if it were called at all the check below
    // would notice.
    QVERIFY(!ClsKW().Valida_Accion(m_base, kNif, kDis, 3, [&](const T_clsKW &) { return juzgada = true; }, a));
    QVERIFY(!juzgada);
    QCOMPARE(errores.count(), 1);
    QCOMPARE(errores.entries.first().title, QStringLiteral("KW04LIB"));
    QCOMPARE(filas(m_base, QStringLiteral("DBQXKWAC"), QStringLiteral("QXAC"), kNif, kDis, 3), 0);
}

void TstTraining::fechasVacias()
{
    ClsKW kw;
    T_clsKW a = relleno<T_clsKW>(QStringLiteral("QXAC"), kNif, kDis, 1, 1);
    QVERIFY(kw.Graba_Accion(m_base, Modo_Grabar::Nuevo, a));
    QCOMPARE(valor(m_base, QStringLiteral("SELECT QXACFEIN1 FROM DBQXKWAC")).toString(),
             Fechas::Leer(a.QXACFEIN1).toString(Qt::ISODate)); // stored as yyyy-mm-dd

    // Three spellings of an empty date: the bare slashes, a null string and slashes with spaces
    // between them. Each has to be stored as Null, and all three read back as one and the same
    // empty text.
    a.QXACFEIN1 = QStringLiteral("//");
    a.QXACFECFIN = QString();
    a.QXACFEFI2 = QStringLiteral(" / / ");
    QVERIFY(kw.Graba_Accion(m_base, Modo_Grabar::Modificar, a));
    QCOMPARE(valor(m_base, QStringLiteral("SELECT count(*) FROM DBQXKWAC WHERE QXACFEIN1 IS NULL"
                                          " AND QXACFECFIN IS NULL AND QXACFEFI2 IS NULL")).toInt(), 1);
    const T_clsKW leida = kw.Recupera_Accion(m_base, kNif, kDis, 1);
    QCOMPARE(leida.QXACFEIN1, QString());
    QCOMPARE(leida.QXACFECFIN, QString());
    QCOMPARE(leida.QXACFEFI2, QString());
    // A date that was not emptied stays, so the Nulls did not spread to the neighbouring columns.
    QCOMPARE(leida.QXACFEIN2, a.QXACFEIN2);
}

void TstTraining::fechaImposible()
{
    ClsKW kw;
    T_clsKW a = relleno<T_clsKW>(QStringLiteral("QXAC"), kNif, kDis, 1, 1);
    QVERIFY(kw.Graba_Accion(m_base, Modo_Grabar::Nuevo, a));
    // Created after the good save, so that the count below belongs to the refused one.
    qxtest::ErrorRecorder errores;
    T_clsKW mala = relleno<T_clsKW>(QStringLiteral("QXAC"), kNif, kDis, 1, 2);
    // The text has the right form, but February has no day 31, so a check of the pattern alone
    // would let it through. The other fields come from seed 2 and differ from the stored ones,
    // which would betray a save that wrote part of the record.
    mala.QXACFECINI = QStringLiteral("31/02/2004");
    QVERIFY(!kw.Graba_Accion(m_base, Modo_Grabar::Modificar, mala));
    QCOMPARE(errores.count(), 1);
    QVERIFY(errores.texts().first().contains(QStringLiteral("31/02/2004")));
    QVERIFY(kw.Recupera_Accion(m_base, kNif, kDis, 1) == a); // nothing of the refused save was written
}

void TstTraining::nulosSeLeenVacios()
{
    // Every column that may hold Null set to Null, every long text row with a Null text.
    QVERIFY(m_carpeta->sql(QStringLiteral("BASKW"), QStringLiteral(
        "INSERT INTO DBQXKWAC (QXACNIF, QXACDISCRIMI, QXACNRO) VALUES ('N1', '01', 1);"
        "INSERT INTO DBQXKWVA (QXVANIF, QXVADISCRIMI, QXVANRO, QXVA10DUR, QXVA11DUR, QXVAVAL)"
        " VALUES ('N1', '01', 1, NULL, NULL, NULL);"
        "INSERT INTO DBQXKWVAM VALUES ('N1', '01', 1, 'QXVA01EVA', NULL);"
        "INSERT INTO DBQXKWVB (QXVBNIF, QXVBDISCRIMI, QXVBNRO, QXVBNUMEXP, QXVB03PER, QXVBVAL)"
        " VALUES ('N1', '01', 1, NULL, NULL, NULL);"
        "INSERT INTO DBQXKWVBM VALUES ('N1', '01', 1, 'QXVB01ACT', NULL);")));
    qxtest::ErrorRecorder errores;
    const QString n1 = QStringLiteral("N1"), d1 = QStringLiteral("01");
    bool ok = false;
    const T_clsKW a = ClsKW().Recupera_Accion(m_base, n1, d1, 1, &ok);
    QVERIFY(ok);
    // The expected record is a default one with just the key filled in, so any column that read as
    // something other than empty, 0 or False is named.
    QCOMPARE_REGISTRO(a, conClave(T_clsKW{}, QStringLiteral("QXAC"), n1, d1, 1));
    const T_clsValA va = ClsKWVA().Recupera_Valoracion(m_base, n1, d1, 1, &ok);
    QVERIFY(ok);
    // One long text has a row with a Null and the others have no row at all. Both cases have to
    // read as empty text.
    QCOMPARE_REGISTRO(va, conClave(T_clsValA{}, QStringLiteral("QXVA"), n1, d1, 1));
    const T_clsValB vb = ClsKWVB().Recupera_Valoracion(m_base, n1, d1, 1, &ok);
    QVERIFY(ok);
    QCOMPARE_REGISTRO(vb, conClave(T_clsValB{}, QStringLiteral("QXVB"), n1, d1, 1));
    QCOMPARE(errores.count(), 0);
}

void TstTraining::valoracionVacia()
{
    qxtest::ErrorRecorder errores;
    ClsKWVA va;
    QVERIFY(!va.Existe_Valoracion(m_base, kNif, kDis, 4));
    bool ok = false;
    const T_clsValA ninguna = va.Recupera_Valoracion(m_base, kNif, kDis, 4, &ok);
    // A missing row is not a failure: `ok` is true and the record is a default one. A caller who
    // needs to know whether criteria are stored has to ask Existe_Valoracion.
    QVERIFY(ok);
    QVERIFY(ninguna == T_clsValA{});
    QVERIFY(va.Graba_Valoracion_Vacia(m_base, kNif, kDis, 4));
    QVERIFY(va.Existe_Valoracion(m_base, kNif, kDis, 4));
    const T_clsValA a = va.Recupera_Valoracion(m_base, kNif, kDis, 4);
    // The empty store and a new record made in memory must agree field by field, codes included,
    // although the empty store wrote no long-text rows.
    QCOMPARE_REGISTRO(a, va.Inicializa_Valoracion(kNif, kDis, 4));

    ClsKWVB vb;
    QVERIFY(!vb.Existe_Valoracion(m_base, kNif, kDis, 4));
    QVERIFY(vb.Graba_Valoracion_Vacia(m_base, kNif, kDis, 4));
    QVERIFY(vb.Existe_Valoracion(m_base, kNif, kDis, 4));
    QCOMPARE_REGISTRO(vb.Recupera_Valoracion(m_base, kNif, kDis, 4), vb.Inicializa_Valoracion(kNif, kDis, 4));
    QCOMPARE(errores.count(), 0);
}

void TstTraining::valoracionDosVeces()
{
    ClsKWVA va;
    ClsKWVB vb;
    T_clsValA a = va.Inicializa_Valoracion(kNif, kDis, 2); // empty long texts are rows too
    T_clsValB b = vb.Inicializa_Valoracion(kNif, kDis, 2);
    QVERIFY(va.Graba_Valoracion(m_base, Modo_Grabar::Modificar, a));
    QVERIFY(vb.Graba_Valoracion(m_base, Modo_Grabar::Modificar, b));
    a.QXVA01EVA = QStringLiteral("Evaluación");
    b.QXVB04RES = QStringLiteral("Resumen");
    QVERIFY(va.Graba_Valoracion(m_base, Modo_Grabar::Modificar, a));
    QVERIFY(vb.Graba_Valoracion(m_base, Modo_Grabar::Modificar, b));
    QCOMPARE(filas(m_base, QStringLiteral("DBQXKWVA"), QStringLiteral("QXVA"), kNif, kDis, 2), 1);
    // One row for each long-text field, 29 for type A and 12 for type B. After two saves the
    // counts would be 58 and 24 if the second had added rows instead of updating them.
    QCOMPARE(filas(m_base, QStringLiteral("DBQXKWVAM"), QStringLiteral("QXVA"), kNif, kDis, 2), 29);
    QCOMPARE(filas(m_base, QStringLiteral("DBQXKWVB"), QStringLiteral("QXVB"), kNif, kDis, 2), 1);
    QCOMPARE(filas(m_base, QStringLiteral("DBQXKWVBM"), QStringLiteral("QXVB"), kNif, kDis, 2), 12);
    // An empty text is stored as empty text and not as Null.
    QCOMPARE(valor(m_base, QStringLiteral("SELECT count(*) FROM DBQXKWVAM WHERE QXVAVALOR IS NULL")).toInt(), 0);
    QCOMPARE(va.Recupera_Valoracion(m_base, kNif, kDis, 2).QXVA01EVA, a.QXVA01EVA);
    QCOMPARE(vb.Recupera_Valoracion(m_base, kNif, kDis, 2).QXVB04RES, b.QXVB04RES);
}

void TstTraining::campoMemoB()
{
    ClsKWVB vb;
    const T_clsValB b = relleno<T_clsValB>(QStringLiteral("QXVB"), kNif, kDis, 5, 1);
    QVERIFY(vb.Graba_Valoracion(m_base, Modo_Grabar::Modificar, b));
    qxtest::ErrorRecorder errores;
    bool ok = false;
    QCOMPARE(ClsKWVB().Recupera_Campo_Memo(m_base, kNif, kDis, 5, QStringLiteral("QXVB02INM"), &ok), b.QXVB02INM);
    QVERIFY(ok);
    QCOMPARE(vb.Recupera_Campo_Memo(m_base, kNif, kDis, 5, QStringLiteral("QXVB04NEGV"), &ok), QString());
    QVERIFY(ok); // a column field has no long-text row
    QCOMPARE(errores.count(), 0);
}

void TstTraining::memoIlegibleEsError()
{
    ClsKWVA va;
    QVERIFY(va.Graba_Valoracion(m_base, Modo_Grabar::Modificar,
                                relleno<T_clsValA>(QStringLiteral("QXVA"), kNif, kDis, 1, 1)));
    // The main row stays readable and the long texts do not, so the read fails halfway, after part
    // of the record could already be filled.
    QVERIFY(m_carpeta->sql(QStringLiteral("BASKW"), QStringLiteral("DROP TABLE DBQXKWVAM")));
    qxtest::ErrorRecorder errores;
    // Starts as true, so the false expected below can come just from the call.
    bool ok = true;
    const T_clsValA a = va.Recupera_Valoracion(m_base, kNif, kDis, 1, &ok);
    QVERIFY(!ok);
    QCOMPARE(a.QXVANRO, 0); // never a record with empty long texts that a later save would store
    QCOMPARE(errores.count(), 1);
    QCOMPARE(errores.entries.first().title, QStringLiteral("KW04LIB"));
}

void TstTraining::memoNoEscritoNoGrabaNada()
{
    // The main table is whole, so its row could be written by itself. Finding none afterwards
    // shows that the row and its long texts are stored together or not at all.
    QVERIFY(m_carpeta->sql(QStringLiteral("BASKW"), QStringLiteral("DROP TABLE DBQXKWVBM")));
    qxtest::ErrorRecorder errores;
    ClsKWVB vb;
    QVERIFY(!vb.Graba_Valoracion(m_base, Modo_Grabar::Modificar,
                                 relleno<T_clsValB>(QStringLiteral("QXVB"), kNif, kDis, 1, 1)));
    QCOMPARE(errores.count(), 1);
    QCOMPARE(filas(m_base, QStringLiteral("DBQXKWVB"), QStringLiteral("QXVB"), kNif, kDis, 1), 0);
}

// An action with a row in every table keyed to it, its neighbour action and another entity's action
// of the same number.
static QString accionesConTodo()
{
    QString sql;
    const QStringList acciones{QStringLiteral("'E1', '01', 3"), QStringLiteral("'E1', '01', 4"),
                               QStringLiteral("'E2', '01', 3")};
    for (int i = 0; i < acciones.size(); ++i) {
        const QString &k = acciones[i];
        // The key stands for three values in each statement, so twelve statements give each of the
        // three actions one row in each of the twelve tables. The tests that count rows rely on
        // this: three per table before a delete, two after it.
        sql += QStringLiteral(
                   "INSERT INTO DBQXKWAC (QXACNIF, QXACDISCRIMI, QXACNRO) VALUES (%1);"
                   "INSERT INTO DBQXKWCFG (QXCFGNIF, QXCFGDISCRIMI, QXCFGIDPRO) VALUES (%1);"
                   "INSERT INTO DBQXKWRA (QXRANIF, QXRADISCRIMI, QXRANRO) VALUES (%1);"
                   "INSERT INTO DBQXKWPE (QXPENIF, QXPEDISCRIMI, QXPENRO, QXPENPERS) VALUES (%1, 1);"
                   "INSERT INTO DBQXKWLO (QXLONIF, QXLODISCRIMI, QXLONRO, QXLOLOC) VALUES (%1, 1);"
                   "INSERT INTO DBQXKWEQ (QXEQNIF, QXEQDISCRIMI, QXEQNRO, QXEQNEQUI) VALUES (%1, %2);"
                   "INSERT INTO DBQXKWGV (QXGVNIF, QXGVDISCRIMI, QXGVNRO, QXGVNGV) VALUES (%1, 1);"
                   "INSERT INTO DBQXKWCT (QXCTNIF, QXCTDISCRIMI, QXCTNRO, QXCTNREN) VALUES (%1, 1);"
                   "INSERT INTO DBQXKWVA (QXVANIF, QXVADISCRIMI, QXVANRO) VALUES (%1);"
                   "INSERT INTO DBQXKWVAM VALUES (%1, 'QXVA01EVA', 'x');"
                   "INSERT INTO DBQXKWVB (QXVBNIF, QXVBDISCRIMI, QXVBNRO) VALUES (%1);"
                   "INSERT INTO DBQXKWVBM VALUES (%1, 'QXVB01ACT', 'x');")
                   .arg(k)
                   .arg(i + 1);
    }
    return sql;
}

static const QStringList &tablasDeAccion()
{
    // A table added for the actions has to be entered here and in `accionesConTodo` together,
    // because the tests expect one row per action in each table of this list.
    static const QStringList t{QStringLiteral("DBQXKWAC"), QStringLiteral("DBQXKWCFG"), QStringLiteral("DBQXKWRA"),
                               QStringLiteral("DBQXKWPE"), QStringLiteral("DBQXKWLO"), QStringLiteral("DBQXKWEQ"),
                               QStringLiteral("DBQXKWGV"), QStringLiteral("DBQXKWCT"), QStringLiteral("DBQXKWVA"),
                               QStringLiteral("DBQXKWVAM"), QStringLiteral("DBQXKWVB"), QStringLiteral("DBQXKWVBM")};
    return t;
}

// The identity of entity E1's action `numero` as it is read now.
static db::Identity identidad(const QString &base, qint32 numero)
{
    return ClsKW().Recupera_Accion(base, QStringLiteral("E1"), QStringLiteral("01"), numero).Identidad;
}

// Every row of the tables of the actions, each as "TABLE: value|value ...", in the tables' order.
static QStringList foto(const QString &base)
{
    QStringList filas;
    db::Connection c;
    if (!c.open(base))
        return {QStringLiteral("no se abre")};
    for (const QString &t : tablasDeAccion()) {
        db::RowTable leidas;
        // A table that cannot be read gives one line with its name instead of rows, so a
        // comparison with a complete list fails. The order by rowid makes two pictures of
        // unchanged tables equal line by line.
        if (!db::readTable(c, QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(t), {}, leidas))
            return {t + QStringLiteral(": no se lee")};
        for (int f = 0; f < leidas.rowCount(); ++f) {
            QStringList valores;
            for (int col = 0; col < leidas.columnCount(); ++col)
                valores << leidas.value(f, col).toString();
            filas << t + QStringLiteral(": ") + valores.join(u'|');
        }
    }
    return filas;
}

void TstTraining::eliminaAccion()
{
    QVERIFY(m_carpeta->sql(QStringLiteral("BASKW"), accionesConTodo()));
    qxtest::ErrorRecorder errores;
    // The entity is given in lower case and its rows are stored in upper case, so the delete has
    // to match the key without regard to case in every table. The identity is read just before, as
    // a caller would hold it.
    QVERIFY(ClsKW().Elimina_Accion(m_base, QStringLiteral("e1"), QStringLiteral("01"), 3, identidad(m_base, 3)));
    QCOMPARE(errores.count(), 0);
    for (const QString &t : tablasDeAccion()) {
        const int total = valor(m_base, QStringLiteral("SELECT count(*) FROM %1").arg(t)).toInt();
        QVERIFY2(total == 2, qPrintable(t)); // the neighbour action and the other entity's remain
    }
    // The number 0 is that of a default record: the read found no action.
    QCOMPARE(ClsKW().Recupera_Accion(m_base, QStringLiteral("E1"), QStringLiteral("01"), 3).QXACNRO, 0);
    QCOMPARE(ClsKW().Recupera_Accion(m_base, QStringLiteral("E1"), QStringLiteral("01"), 4).QXACNRO, 4);
    // With its highest action gone, the entity's next number is 5 again only after 4 goes too.
    QCOMPARE(ClsKW().Inicializa_Accion(QStringLiteral("E1"), QStringLiteral("01"), {}, m_base).QXACNRO, 5);
}

// An action read or stored carries its row's identity, which its stores, its cost lines' store and
// its validation keep; deleted and stored again under its number, it is another row, and the rows
// written under the action as read find it gone.
void TstTraining::identidadDeLaAccion()
{
    qxtest::ErrorRecorder errores;
    ClsKW kw;
    T_clsKW a = kw.Inicializa_Accion(kNif, kDis, m_carpeta->general(), m_base);
    a.QXACNIF = kNif;
    a.QXACDISCRIMI = kDis;
    QVERIFY(kw.Graba_Accion(m_base, Modo_Grabar::Nuevo, a));
    const qint64 primera = a.Identidad.value;
    QVERIFY(primera > 0);
    T_clsKW leida = kw.Recupera_Accion(m_base, kNif, kDis, a.QXACNRO);
    QCOMPARE(leida.Identidad.value, primera);
    QVERIFY(kw.Graba_Accion(m_base, Modo_Grabar::Modificar, leida) && kw.Graba_Costes(m_base, leida));
    T_clsKW validada;
    QVERIFY(kw.Valida_Accion(m_base, kNif, kDis, a.QXACNRO, [](const T_clsKW &) { return true; }, validada));
    QCOMPARE(leida.Identidad.value, primera);
    QCOMPARE(validada.Identidad.value, primera);
    // Begins a user action whose parent is the row of the record and tells whether it became
    // active. That is the check which rows written under an action go through, so it shows whether
    // the record still stands for a stored row.
    const auto guardada = [&](const T_clsKW &x) { return db::UserAction(m_base, ClsKW::Padre_Accion(x)).active(); };
    QVERIFY(guardada(leida));

    QVERIFY(kw.Elimina_Accion(m_base, kNif, kDis, a.QXACNRO, leida.Identidad));
    T_clsKW otra = kw.Inicializa_Accion(kNif, kDis, m_carpeta->general(), m_base);
    otra.QXACNIF = kNif;
    otra.QXACDISCRIMI = kDis;
    QVERIFY(kw.Graba_Accion(m_base, Modo_Grabar::Nuevo, otra));
    // The delete left no rows under the number, so it is given out again. The key alone therefore
    // cannot tell the old action from the new one; the larger identity can.
    QCOMPARE(otra.QXACNRO, a.QXACNRO);
    QVERIFY(otra.Identidad.value > primera);
    QCOMPARE(kw.Recupera_Accion(m_base, kNif, kDis, a.QXACNRO).Identidad.value, otra.Identidad.value);
    // `leida` has the same key as the action now stored, but the identity of the deleted row, so
    // it is refused as a parent.
    QVERIFY(!guardada(leida));
    QVERIFY(guardada(otra));
    QCOMPARE(errores.count(), 0);
}

void TstTraining::eliminaAccionTodoONada()
{
    // With one of the action's tables missing, a statement of the delete is bound to fail. The
    // other eleven tables must then keep their three rows each, including any from which rows had
    // already gone.
    QVERIFY(m_carpeta->sql(QStringLiteral("BASKW"), accionesConTodo() + QStringLiteral("DROP TABLE DBQXKWVBM;")));
    qxtest::ErrorRecorder errores;
    QVERIFY(!ClsKW().Elimina_Accion(m_base, QStringLiteral("E1"), QStringLiteral("01"), 3, identidad(m_base, 3)));
    QCOMPARE(errores.count(), 1);
    for (const QString &t : tablasDeAccion()) {
        if (t == QStringLiteral("DBQXKWVBM"))
            continue;
        const int total = valor(m_base, QStringLiteral("SELECT count(*) FROM %1").arg(t)).toInt();
        QVERIFY2(total == 3, qPrintable(t));
    }
}

void TstTraining::accionRecreadaPorOtraConexion_data()
{
    QTest::addColumn<bool>("borrar"); // Elimina_Accion; otherwise Graba_Accion of the action read
    QTest::newRow("Elimina_Accion") << true;
    QTest::newRow("Graba_Accion") << false;
}

// Entity E1's action 3 read, then deleted on another connection and stored again under its number
// with a row of its own: the delete or the store of the action read, under the identity it was read
// with, is refused (told once) and writes nothing, the other action and its rows whole.
void TstTraining::accionRecreadaPorOtraConexion()
{
    QFETCH(bool, borrar);
    QVERIFY(m_carpeta->sql(QStringLiteral("BASKW"), accionesConTodo()));
    ClsKW kw;
    T_clsKW leida = kw.Recupera_Accion(m_base, QStringLiteral("E1"), QStringLiteral("01"), 3);
    QVERIFY(leida.Identidad.value > 0);
    // The other connection is another thread's: the library's shared connections are each thread's own.
    bool recreada = false;
    std::thread otraConexion([&] {
        T_clsKW otra = leida;
        otra.QXACDENOM = QStringLiteral("DE LA OTRA");
        // The copy drops the identity it was read with, because it is to be stored as a new row.
        otra.Identidad = {};
        db::Connection c;
        // The steps run from left to right and stop at the first that fails, so `recreada` is true
        // just when all of them worked. The check for number 3 matters: action 4 is still stored,
        // so a save that took the next number would give 5 and the test would no longer be about a
        // reused number.
        recreada = ClsKW().Elimina_Accion(m_base, QStringLiteral("E1"), QStringLiteral("01"), 3, leida.Identidad)
            && ClsKW().Graba_Accion(m_base, Modo_Grabar::Nuevo, otra) && otra.QXACNRO == 3 && c.open(m_base)
            && c.exec(QStringLiteral("INSERT INTO DBQXKWGV (QXGVNIF, QXGVDISCRIMI, QXGVNRO, QXGVNGV, QXGVIMPORTE)"
                                     " VALUES ('E1', '01', 3, 1, 75)"));
    });
    // The thread writes to `recreada` and reads `leida` by reference, so neither may be touched
    // here before it has ended.
    otraConexion.join();
    QVERIFY(recreada);
    QCOMPARE(valor(m_base, QStringLiteral("SELECT QXGVIMPORTE FROM DBQXKWGV WHERE QXGVNIF = 'E1' AND QXGVNRO = 3")),
             QVariant(75.0));
    // Taken after the other connection has finished and before the refused call, so any row that
    // call removed, added or changed makes the two pictures differ.
    const QStringList antes = foto(m_base);
    qxtest::ErrorRecorder errores;
    leida.QXACDENOM = QStringLiteral("LA LEIDA");
    QVERIFY(borrar ? !kw.Elimina_Accion(m_base, QStringLiteral("E1"), QStringLiteral("01"), 3, leida.Identidad)
                   : !kw.Graba_Accion(m_base, Modo_Grabar::Modificar, leida));
    QCOMPARE(errores.count(), 1);
    QCOMPARE(foto(m_base), antes);
    QCOMPARE(valor(m_base, QStringLiteral("SELECT QXACDENOM FROM DBQXKWAC WHERE QXACNIF = 'E1' AND QXACNRO = 3")),
             QVariant(QStringLiteral("DE LA OTRA")));
}

void TstTraining::baseAusente_data()
{
    QTest::addColumn<int>("operacion");
    const char *nombres[] = {"Inicializa_Accion", "Graba_Accion", "Recupera_Accion", "Elimina_Accion",
                             "Existe_Valoracion A", "Graba_Valoracion_Vacia A", "Graba_Valoracion A",
                             "Recupera_Valoracion A", "Existe_Valoracion B", "Graba_Valoracion_Vacia B",
                             "Graba_Valoracion B", "Recupera_Valoracion B", "Recupera_Campo_Memo B"};
    // The position of a name is the case number in the switch of `baseAusente`, so a new operation
    // has to be added at the same place in both.
    for (int i = 0; i < int(std::size(nombres)); ++i)
        QTest::newRow(nombres[i]) << i;
}

void TstTraining::baseAusente()
{
    QFETCH(int, operacion);
    // The folder exists and the file does not, so opening it fails because the database is missing
    // and not because of a wrong path.
    const QString base = m_carpeta->dir() + QStringLiteral("/Bases/NOESTA.sdb");
    qxtest::ErrorRecorder errores;
    ClsKW kw;
    ClsKWVA va;
    ClsKWVB vb;
    // Both start as true, so an operation passes the test just by setting or returning a failure.
    bool ok = true;
    bool respuesta = true;
    switch (operacion) {
    case 0: {
        const T_clsKW a = kw.Inicializa_Accion(kNif, kDis, {}, base);
        // A number of 0 tells the caller that none could be given.
        respuesta = a.QXACNRO != 0;
        QCOMPARE(a.QXACSERV, QStringLiteral("5")); // the defaults still come back
        QCOMPARE(a.QXACVAL, QStringLiteral("0"));
        break;
    }
    case 1: {
        T_clsKW vacia;
        respuesta = kw.Graba_Accion(base, Modo_Grabar::Modificar, vacia);
        break;
    }
    // False just when both signs of failure are there: a default record and `ok` set to false. The
    // other reading cases use the same form.
    case 2: respuesta = kw.Recupera_Accion(base, kNif, kDis, 1, &ok) != T_clsKW{} || ok; break;
    case 3: respuesta = kw.Elimina_Accion(base, kNif, kDis, 1, db::Identity{}); break;
    case 4: respuesta = va.Existe_Valoracion(base, kNif, kDis, 1); break;
    case 5: respuesta = va.Graba_Valoracion_Vacia(base, kNif, kDis, 1); break;
    case 6: respuesta = va.Graba_Valoracion(base, Modo_Grabar::Modificar, va.Inicializa_Valoracion(kNif, kDis, 1)); break;
    case 7: respuesta = va.Recupera_Valoracion(base, kNif, kDis, 1, &ok) != T_clsValA{} || ok; break;
    case 8: respuesta = vb.Existe_Valoracion(base, kNif, kDis, 1); break;
    case 9: respuesta = vb.Graba_Valoracion_Vacia(base, kNif, kDis, 1); break;
    case 10: respuesta = vb.Graba_Valoracion(base, Modo_Grabar::Modificar, vb.Inicializa_Valoracion(kNif, kDis, 1)); break;
    case 11: respuesta = vb.Recupera_Valoracion(base, kNif, kDis, 1, &ok) != T_clsValB{} || ok; break;
    case 12: respuesta = !vb.Recupera_Campo_Memo(base, kNif, kDis, 1, QStringLiteral("QXVB01ACT"), &ok).isEmpty() || ok; break;
    }
    QVERIFY(!respuesta);
    // One report for each operation: a second one from an inner step would make the user see the
    // same failure twice.
    QCOMPARE(errores.count(), 1);
    QCOMPARE(errores.entries.first().title, QStringLiteral("KW04LIB"));
    QVERIFY(!QFileInfo::exists(base)); // no empty database made by accident
}

void TstTraining::tablasDeCodigoYPlantilla()
{
    QCOMPARE(valor(m_base, QStringLiteral("SELECT count(*) FROM Tabla_Acciones WHERE CODACC BETWEEN 1 AND 21"
                                          " AND DESCCAS <> '' AND DESCEUS <> ''")).toInt(), 21);
    // The two languages are joined without a space, SI with BAI and NO with EZ, so one comparison
    // checks both texts.
    QCOMPARE(valor(m_base, QStringLiteral("SELECT LITCAS || LITEUS FROM Tabla_Valida WHERE COD = '1'")).toString(),
             QStringLiteral("SIBAI"));
    QCOMPARE(valor(m_base, QStringLiteral("SELECT LITCAS || LITEUS FROM Tabla_Valida WHERE COD = '0'")).toString(),
             QStringLiteral("NOEZ"));

    // The report view numbers an entity's actions in order.
    QVERIFY(m_carpeta->sql(QStringLiteral("BASKW"), QStringLiteral(
        "INSERT INTO DBQXKWAC (QXACNIF, QXACDISCRIMI, QXACNRO, QXACTIPOAC) VALUES"
        " ('E1', '01', 2, 21), ('E1', '01', 7, 3), ('E2', '01', 1, 1)")));
    // Entity E1 has the actions 2 and 7, so 7 is the second in order, whatever its number. The
    // text is that of its type, 3, and the action of E2 does not count.
    QCOMPARE(valor(m_base, QStringLiteral("SELECT QXACORD || ' ' || DESCCAS FROM CON_INFORME"
                                          " WHERE QXACNIF = 'E1' AND QXACNRO = 7")).toString(),
             QStringLiteral("2 Asesoramiento para la creación de empresas"));

    // The submission template holds exactly the listed tables, with the columns of the live ones.
    const QString plantilla = Bootstrap::templatePath(m_carpeta->dir(), QStringLiteral("BASKW"));
    QVERIFY2(QFileInfo::exists(plantilla), qPrintable(plantilla));
    const QStringList listadas = Bootstrap::templateTables(QStringLiteral("training"));
    QCOMPARE(listadas.size(), 14);
    // Together with the loop below, this count rules out extra tables: fourteen names are listed,
    // fourteen tables and views exist, and each listed one is compared.
    QCOMPARE(valor(plantilla, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type IN ('table', 'view')")).toInt(),
             14);
    for (const QString &t : listadas) {
        // Puts the names and types of a table's columns into one text, so a column that is
        // missing, renamed or of another type makes the two databases differ.
        const QString columnas = QStringLiteral("SELECT group_concat(name || ':' || type, ' ') FROM pragma_table_info(?)");
        QCOMPARE(valor(plantilla, columnas, {t}).toString(), valor(m_base, columnas, {t}).toString());
    }
}

void TstTraining::numeroPasaLasFilasHuerfanas_data()
{
    // A row of entity A1 that an action no longer stored left under number 7: (table, number
    // column, the other key column and its value).
    QTest::addColumn<QString>("huerfana");
    // The last two arguments are for tables whose key has a further column; each brings its own
    // comma, and when empty leaves nothing behind. For DBQXKWPE the statement ends "QXPENRO,
    // QXPENPERS) VALUES ('A1', '01', 7, 1)", for DBQXKWRA "QXRANRO) VALUES ('A1', '01', 7)".
    const auto de = [](const char *tabla, const char *prefijo, const char *nro, const char *otra, const char *valor) {
        QTest::newRow(tabla) << QStringLiteral("INSERT INTO %1 (%2NIF, %2DISCRIMI, %3%4) VALUES ('A1', '01', 7%5)")
                                    .arg(QLatin1String(tabla), QLatin1String(prefijo), QLatin1String(nro),
                                         *otra ? QStringLiteral(", ") + QLatin1String(otra) : QString(),
                                         *valor ? QStringLiteral(", ") + QLatin1String(valor) : QString());
    };
    // One run for each of the eleven tables besides DBQXKWAC that hold rows of an action, so a
    // table left out of the search for the next number is named by its failed row.
    de("DBQXKWCFG", "QXCFG", "QXCFGIDPRO", "", "");
    de("DBQXKWRA", "QXRA", "QXRANRO", "", "");
    de("DBQXKWPE", "QXPE", "QXPENRO", "QXPENPERS", "1");
    de("DBQXKWLO", "QXLO", "QXLONRO", "QXLOLOC", "1");
    de("DBQXKWEQ", "QXEQ", "QXEQNRO", "QXEQNEQUI", "1");
    de("DBQXKWGV", "QXGV", "QXGVNRO", "QXGVNGV", "1");
    de("DBQXKWCT", "QXCT", "QXCTNRO", "QXCTNREN", "1");
    de("DBQXKWVA", "QXVA", "QXVANRO", "", "");
    de("DBQXKWVAM", "QXVA", "QXVANRO", "QXVACAMPO", "'X'");
    de("DBQXKWVB", "QXVB", "QXVBNRO", "", "");
    de("DBQXKWVBM", "QXVB", "QXVBNRO", "QXVBCAMPO", "'X'");
}

// A new action never takes a number that rows of a deleted action still hold: it would show them
// as its own.
void TstTraining::numeroPasaLasFilasHuerfanas()
{
    QFETCH(QString, huerfana);
    QVERIFY(m_carpeta->sql(QStringLiteral("BASKW"),
                           QStringLiteral("INSERT INTO DBQXKWAC (QXACNIF, QXACDISCRIMI, QXACNRO) VALUES ('A1', '01', 2);")
                               + huerfana));
    qxtest::ErrorRecorder errores;
    ClsKW kw;
    T_clsKW a = kw.Inicializa_Accion(QStringLiteral("A1"), QStringLiteral("01"), m_carpeta->general(), m_base);
    // The highest stored action is 2, which alone would give 3. The row left under 7 raises it to
    // 8.
    QCOMPARE(a.QXACNRO, 8);
    // One whose number another program stored meanwhile takes the next past the row left.
    a.QXACNIF = QStringLiteral("A1");
    a.QXACDISCRIMI = QStringLiteral("01");
    // Puts the record back to a number that is taken, so that the store itself has to look for
    // another. It must skip the left row as well and reach 8, not 3.
    a.QXACNRO = 2;
    QVERIFY(kw.Graba_Accion(m_base, Modo_Grabar::Nuevo, a));
    QCOMPARE(a.QXACNRO, 8);
    // The left row counts for its own entity alone, so an entity with nothing stored starts at 1.
    QCOMPARE(ClsKW().Inicializa_Accion(QStringLiteral("B2"), QStringLiteral("01"), m_carpeta->general(), m_base).QXACNRO,
             1);
    QCOMPARE(errores.count(), 0);
}

// The Q_OBJECT class is declared in this .cpp and not in a header, so the .moc include that
// follows has to stay for its slots to be found.
QX_TEST(TstTraining)
#include "tst_training.moc"
