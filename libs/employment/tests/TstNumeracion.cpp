/*
 * Checks how new records get their numbers: the next number is one past the highest stored in the
 * record's scope, and a number already taken by the time of the store is replaced by the next one.
 * Every numbered family is wrapped in the same three operations (ask for a number, make a record
 * to be stored later, delete by number), so four data-driven tests run unchanged over all of them.
 * Making and storing are kept apart so that two records can be made before either is stored. Two
 * further tests cover what is particular to projects: one sequence for both modalities, and
 * numbers still held by rows whose project is gone.
 */
#include "TstNumeracion.h"
#include "Familias.h"
#include "platform/testsupport/ErrorRecorder.h"
#include "platform/testsupport/TestMain.h"

#include <functional>

using zj::NUEVO;

using namespace prueba;

namespace {

const QString kNif = QStringLiteral("A48000001");

// The store of a new record made already: the number it was stored under, nothing when refused.
using Alta = std::function<std::optional<qint32>()>;

// A numbered family: a new record's number in a scope, a new record made to be stored, and the
// delete of a number.
struct Numerada {
    QString nombre;
    // Asks for the number without storing anything. The arguments are the database, the
    // discriminator, the subtype and the project; families not numbered by project ignore the
    // last.
    std::function<std::optional<qint32>(ClsIL &, const QString &, const QString &, const QString &, qint32)> nuevo;
    // Makes the record at once, with the number it gets at that moment, and leaves the store to
    // the returned call.
    std::function<Alta(ClsIL &, const QString &, const QString &, const QString &, qint32)> prepara;
    std::function<bool(ClsIL &, const QString &, qint32)> borra; // in scope "00", "IL", project 1
    // These two flags tell `ambitos` what to expect when that part of the scope changes: the
    // sequence starts at 1 again when true and goes on when false.
    bool porProyecto;      // the scope is a project
    bool porSubtipo;       // the scope includes the subtype

    // A new record made and stored at once.
    bool grabaNuevo(ClsIL &il, const QString &b, const QString &d, const QString &s, qint32 p) const
    {
        return prepara(il, b, d, s, p)().has_value();
    }
};

// Keeps a refused record apart from a numbered one: no record gives an empty optional, never a
// number such as 0 that a test could take for real.
template <class R>
std::optional<qint32> numero(const std::optional<R> &r, qint32 R::*campo)
{
    return r ? std::optional<qint32>((*r).*campo) : std::nullopt;
}

// The store of the record `r` as new through `graba`.
template <class R, class Graba>
Alta alta(ClsIL &il, const QString &b, std::optional<R> r, Graba graba, qint32 R::*campo)
{
    // The object and the database path are captured by reference and must outlive the returned
    // call. The record is a copy of its own, and the lambda is mutable because the store may write
    // another number into it.
    return [&il, b, r, graba, campo]() mutable -> std::optional<qint32> {
        if (!r || !std::invoke(graba, il, b, NUEVO, *r))
            return std::nullopt;
        // Read after the store, not before: a record made with number 2 may have been stored as 3.
        return (*r).*campo;
    };
}

// Project 1 of scope "00", "IL", as a row delete under it is given it (with its identity, when it is
// stored).
T_clsIL proyecto(ClsIL &il, const QString &b)
{
    // The row tests store no project beforehand, so this is often the record read for a project
    // that is not there; the row deletes are expected to work with it all the same.
    return il.Recupera_Proyecto(b, kNif, "00", "IL", 1);
}

// The program deletes contracts at date and expense lines itself.
bool borraConSql(const QString &base, const QString &tabla, const QString &columna, qint32 n)
{
    // A connection of its own for each call, closed when it goes out of scope. Table and column
    // names cannot be bound, so they are put into the text, while the values are bound. Deleting
    // no row still counts as success, which `secuencia` relies on when it deletes number 7.
    db::Connection c;
    return c.open(base)
           && c.exec(QStringLiteral("DELETE FROM %1 WHERE QXZJ_NIF = ? AND QXZJ_DISCRIMI = '00' AND QXZJ_IDPRO = 1 AND %2 = ?")
                         .arg(tabla, columna),
                     {kNif, n});
}

// The test rows refer to these entries by index and the list is built anew in each test, so its
// order must not depend on anything that changes between calls. An entry added here is run by all
// four data-driven tests.
QVector<Numerada> numeradas()
{
    return {
        {"proyecto",
         [](ClsIL &il, const QString &b, const QString &d, const QString &s, qint32) {
             // Asks with modality "I" while the records below are stored with "C". The numbers
             // expected by the tests therefore hold only if both modalities share one sequence.
             return numero(il.Inicializa_Proyecto(kNif, d, b, "9", "12", s, "I", "2004"), &T_clsIL::QXZJ_IDPRO);
         },
         [](ClsIL &il, const QString &b, const QString &d, const QString &s, qint32) {
             return alta(il, b, il.Inicializa_Proyecto(kNif, d, b, "9", "12", s, "C", "2004"),
                         [](ClsIL &l, const QString &base, zj::Modo_Grabar m, T_clsIL &r) {
                             return l.Graba_Proyecto(base, m, r);
                         },
                         &T_clsIL::QXZJ_IDPRO);
         },
         [](ClsIL &il, const QString &b, qint32 n) {
             // The identity is read just before the delete, so it is that of the row stored now.
             // For a number with no row, the delete gets whatever identity the empty read gives
             // and must still succeed.
             return il.Borrar_Proyecto(b, kNif, "00", "IL", n, il.Recupera_Proyecto(b, kNif, "00", "IL", n).Identidad);
         },
         false, false},
        {"contrato a la fecha",
         [](ClsIL &il, const QString &b, const QString &d, const QString &s, qint32 p) {
             return numero(il.Inicializa_ContratoFecha(kNif, d, b, s, p), &T_clsContratoFecha::QXZJ_IDCON);
         },
         [](ClsIL &il, const QString &b, const QString &d, const QString &s, qint32 p) {
             return alta(il, b, il.Inicializa_ContratoFecha(kNif, d, b, s, p), &ClsIL::Graba_ContratoFecha,
                         &T_clsContratoFecha::QXZJ_IDCON);
         },
         [](ClsIL &, const QString &b, qint32 n) { return borraConSql(b, "DBQXILDC", "QXZJ_IDCON", n); }, true,
         true},
        {"contrato posterior",
         [](ClsIL &il, const QString &b, const QString &d, const QString &s, qint32 p) {
             return numero(il.Inicializa_ContratoPosterior(kNif, d, b, s, p), &T_clsContratoPosterior::QXZJ_IDCON);
         },
         [](ClsIL &il, const QString &b, const QString &d, const QString &s, qint32 p) {
             return alta(il, b, il.Inicializa_ContratoPosterior(kNif, d, b, s, p), &ClsIL::Graba_ContratoPosterior,
                         &T_clsContratoPosterior::QXZJ_IDCON);
         },
         [](ClsIL &il, const QString &b, qint32 n) {
             return il.Borrar_ContratoPosterior(b, kNif, "00", "IL", 1, n,
                                                il.Recupera_ContratoPosterior(b, kNif, "00", "IL", 1, n).Identidad,
                                                proyecto(il, b));
         },
         true, true},
        {"gasto de personal",
         [](ClsIL &il, const QString &b, const QString &d, const QString &s, qint32 p) {
             return numero(il.Inicializa_Gasto1(kNif, d, b, s, p), &T_clsGasto1::QXZJ_IDGASTO);
         },
         [](ClsIL &il, const QString &b, const QString &d, const QString &s, qint32 p) {
             return alta(il, b, il.Inicializa_Gasto1(kNif, d, b, s, p), &ClsIL::Graba_Gasto1, &T_clsGasto1::QXZJ_IDGASTO);
         },
         [](ClsIL &il, const QString &b, qint32 n) {
             return il.Borrar_Gasto1(b, kNif, "00", "IL", 1, n,
                                     il.Recupera_Gasto1(b, kNif, "00", "IL", 1, n).Identidad, proyecto(il, b));
         },
         true, true},
        {"gasto de tipos 1 a 4",
         [](ClsIL &il, const QString &b, const QString &d, const QString &s, qint32 p) {
             // Asks under type 1 whatever types the stored lines have, so a sequence kept per type
             // would give too low a number.
             return numero(il.Inicializa_Gasto234(kNif, d, b, s, p, 1), &T_clsGasto234::QXZJ_IDGASTO);
         },
         [](ClsIL &il, const QString &b, const QString &d, const QString &s, qint32 p) {
             // Each line of another type: the four types share the sequence.
             static int tipo = 0;
             // Gives types 1, 2, 3, 4 and then 1 again. The counter is static and outlives the
             // rebuilt lists, so the type of a given line depends on the tests run before; no test
             // may count on it.
             return alta(il, b, il.Inicializa_Gasto234(kNif, d, b, s, p, 1 + tipo++ % 4), &ClsIL::Graba_Gasto234,
                         &T_clsGasto234::QXZJ_IDGASTO);
         },
         [](ClsIL &, const QString &b, qint32 n) { return borraConSql(b, "DBQXILGC", "QXZJ_IDGASTO", n); }, true,
         true},
        {"ingreso",
         [](ClsIL &il, const QString &b, const QString &d, const QString &s, qint32 p) {
             return numero(il.Inicializa_Ingreso(kNif, d, b, s, p), &T_clsIngreso::QXZJ_IDING);
         },
         [](ClsIL &il, const QString &b, const QString &d, const QString &s, qint32 p) {
             return alta(il, b, il.Inicializa_Ingreso(kNif, d, b, s, p), &ClsIL::Graba_Ingreso, &T_clsIngreso::QXZJ_IDING);
         },
         [](ClsIL &il, const QString &b, qint32 n) {
             return il.Borrar_Ingreso(b, kNif, "00", "IL", 1, n,
                                      il.Recupera_Ingreso(b, kNif, "00", "IL", 1, n).Identidad, proyecto(il, b));
         },
         true, true},
        {"socio",
         [](ClsIL &il, const QString &b, const QString &d, const QString &s, qint32) {
             return numero(il.Inicializa_SocioES(kNif, d, b, s), &T_clsSocioES::QXZJ_IDSO);
         },
         [](ClsIL &il, const QString &b, const QString &d, const QString &s, qint32) {
             return alta(il, b, il.Inicializa_SocioES(kNif, d, b, s), &ClsIL::Graba_SocioES, &T_clsSocioES::QXZJ_IDSO);
         },
         [](ClsIL &il, const QString &b, qint32 n) {
             // The partner's number is unique within entity, discriminator and subtype, with no
             // project in its key. The record it belongs to is read by its codes and year and
             // handed over as it stands now.
             return il.Borrar_Socio(b, kNif, "00", "IL", n, il.Recupera_SocioES(b, kNif, "00", "IL", n).Identidad,
                                    il.Recupera_ProyectoES(b, kNif, "00", "9", "12", "IL", "2004"));
         },
         false, true},
        {"contrato de la línea 80",
         [](ClsIL &il, const QString &b, const QString &d, const QString &s, qint32) {
             return numero(il.Inicializa_Contrato80(kNif, d, b, s), &T_clsContrato80::QXZJ_IDCON);
         },
         [](ClsIL &il, const QString &b, const QString &d, const QString &s, qint32) {
             return alta(il, b, il.Inicializa_Contrato80(kNif, d, b, s), &ClsIL::Graba_Contrato80,
                         &T_clsContrato80::QXZJ_IDCON);
         },
         [](ClsIL &il, const QString &b, qint32 n) {
             return il.Borrar_Contrato80(b, kNif, "00", "IL", n, il.Recupera_Contrato80(b, kNif, "00", "IL", n).Identidad,
                                         il.Recupera_Proyecto80(b, kNif, "00", "9", "12", "IL", "2004"));
         },
         false, true},
    };
}

// Shared by the four data-driven tests. A row carries just the index of the family, and the test
// looks up its operations in a fresh list.
void filasDeNumeradas()
{
    QTest::addColumn<int>("familia");
    const auto n = numeradas();
    for (int i = 0; i < n.size(); ++i)
        QTest::newRow(qPrintable(n.at(i).nombre)) << i;
}

} // namespace

void TstNumeracion::secuencia_data() { filasDeNumeradas(); }

// The numbers follow the highest one stored, not the count of rows. With 1 and 3 left, the next is
// 4, where a count would give 3 and clash.
void TstNumeracion::secuencia()
{
    QFETCH(int, familia);
    const Numerada f = numeradas().at(familia);
    qxtest::ProgramFolder carpeta;
    qxtest::ErrorRecorder errores;
    const QString b = base(carpeta);
    // A new object each time, so the answer has to come from the database and not from a record
    // the object kept from an earlier call.
    auto siguiente = [&] {
        ClsIL il;
        return f.nuevo(il, b, "00", "IL", 1);
    };
    QCOMPARE(siguiente(), std::optional<qint32>(1));
    {
        // A number is not reserved: two new records before a store carry the same one.
        ClsIL il;
        QCOMPARE(f.nuevo(il, b, "00", "IL", 1), std::optional<qint32>(1));
        QCOMPARE(f.nuevo(il, b, "00", "IL", 1), std::optional<qint32>(1));
    }
    for (int i = 1; i <= 3; ++i) {
        ClsIL il;
        QVERIFY(f.grabaNuevo(il, b, "00", "IL", 1));
    }
    QCOMPARE(siguiente(), std::optional<qint32>(4));
    ClsIL il;
    QVERIFY(f.borra(il, b, 2)); // in the middle: the gap stays
    QCOMPARE(siguiente(), std::optional<qint32>(4));
    QVERIFY(f.grabaNuevo(il, b, "00", "IL", 1));
    QVERIFY(f.borra(il, b, 4)); // at the end: the number is given again
    QCOMPARE(siguiente(), std::optional<qint32>(4));
    QVERIFY(f.borra(il, b, 3));
    // Only number 1 is left, so the next is 2: the old gap is given again once nothing above it is
    // stored.
    QCOMPARE(siguiente(), std::optional<qint32>(2));
    QVERIFY(f.borra(il, b, 1));
    QCOMPARE(siguiente(), std::optional<qint32>(1));
    QVERIFY(f.borra(il, b, 7)); // nothing to delete is no failure
    // On failure, the message shows the texts of the errors that were reported.
    QVERIFY2(errores.count() == 0, qPrintable(errores.texts().join(u'\n')));
}

void TstNumeracion::ambitos_data() { filasDeNumeradas(); }

// Three records are stored in one scope, then each question changes a single part of it. Asking
// stores nothing, so the questions do not affect one another. A partner, for example, starts at 1
// under subtype "IM" but goes on at 4 under project 2, while a project goes on at 4 in both cases.
void TstNumeracion::ambitos()
{
    QFETCH(int, familia);
    const Numerada f = numeradas().at(familia);
    qxtest::ProgramFolder carpeta;
    const QString b = base(carpeta);
    for (int i = 0; i < 3; ++i) {
        ClsIL il;
        QVERIFY(f.grabaNuevo(il, b, "00", "IL", 1));
    }
    ClsIL il;
    QCOMPARE(f.nuevo(il, b, "00", "IL", 1), std::optional<qint32>(4));
    QCOMPARE(f.nuevo(il, b, "01", "IL", 1), std::optional<qint32>(1)); // another discriminator
    QCOMPARE(f.nuevo(il, b, "00", "IM", 1), std::optional<qint32>(f.porSubtipo ? 1 : 4));
    QCOMPARE(f.nuevo(il, b, "00", "IL", 2), std::optional<qint32>(f.porProyecto ? 1 : 4));
}

void TstNumeracion::fallaSinNumeroCero_data() { filasDeNumeradas(); }

void TstNumeracion::fallaSinNumeroCero()
{
    QFETCH(int, familia);
    const Numerada f = numeradas().at(familia);
    qxtest::ProgramFolder carpeta;
    qxtest::ErrorRecorder errores;
    ClsIL il;
    QVERIFY(f.grabaNuevo(il, base(carpeta), "00", "IL", 1));
    QCOMPARE(f.nuevo(il, base(carpeta), "00", "IL", 1), std::optional<qint32>(2));
    // The object's working record holds number 2 now; a failed numbering must not hand it out.
    const QString falta = carpeta.dir() + QStringLiteral("/Bases/NOEXISTE.sdb");
    QCOMPARE(f.nuevo(il, falta, "00", "IL", 1), std::nullopt);
    // An object that has numbered nothing yet has no earlier number to repeat; here the slip would
    // be to give its initial value as if it were a number.
    ClsIL nuevo;
    QCOMPARE(f.nuevo(nuevo, falta, "00", "IL", 1), std::nullopt);
    // One report for each failed numbering, from the used object and from the new one.
    QCOMPARE(errores.count(), 2);
    QCOMPARE(errores.entries.at(0).title, QStringLiteral("ZJ04LIB"));
    QCOMPARE(errores.entries.at(0).icon, ErrorReporter::Icon::Critical);
}

void TstNumeracion::dosProgramasALaVez_data() { filasDeNumeradas(); }

void TstNumeracion::dosProgramasALaVez()
{
    // Two programs make a new record of one scope before either stores it: both carry the same
    // number, and both are stored, under consecutive numbers, each record told its own.
    QFETCH(int, familia);
    const Numerada f = numeradas().at(familia);
    qxtest::ProgramFolder carpeta;
    qxtest::ErrorRecorder errores;
    const QString b = base(carpeta);
    ClsIL uno, otro;
    // With number 1 taken, the two records made next both carry 2, so the clash happens on a
    // sequence already under way.
    QVERIFY(f.grabaNuevo(uno, b, "00", "IL", 1));
    Alta primera = f.prepara(uno, b, "00", "IL", 1);
    Alta segunda = f.prepara(otro, b, "00", "IL", 1);
    QCOMPARE(primera(), std::optional<qint32>(2));
    // Number 2 went to the first record, so this store must move to 3 and write it back into the
    // record, from which the returned number is read. Keeping the 2 would either fail or overwrite
    // the other program's record.
    QCOMPARE(segunda(), std::optional<qint32>(3));
    QVERIFY2(errores.count() == 0, qPrintable(errores.texts().join(u'\n')));
    QCOMPARE(f.nuevo(uno, b, "00", "IL", 1), std::optional<qint32>(4));
}

// Stores one project of each modality and then makes a third under another subtype without storing
// it: 1, 2 and 3 come from one sequence, since neither modality nor subtype is part of a project's
// scope.
void TstNumeracion::proyectosDeAmbasModalidadesCompartenSecuencia()
{
    qxtest::ProgramFolder carpeta;
    const QString b = base(carpeta);
    ClsIL il;
    auto insercion = il.Inicializa_Proyecto(kNif, "00", b, "9", "12", "IL", "I", "2004");
    QVERIFY(insercion && il.Graba_Proyecto(b, NUEVO, *insercion));
    auto contratacion = il.Inicializa_Proyecto(kNif, "00", b, "9", "12", "IL", "C", "2004");
    QVERIFY(contratacion && il.Graba_Proyecto(b, NUEVO, *contratacion));
    QCOMPARE(contratacion->QXZJ_IDPRO, 2);
    const auto otra = il.Inicializa_Proyecto(kNif, "00", b, "9", "12", "XX", "I", "2004");
    QCOMPARE(otra->QXZJ_IDPRO, 3);
    // The new record carries the given codes and modality and nothing else.
    T_clsIL esperado;
    // The whole record is compared, so a field left over from the two projects made earlier with
    // the same object would show up here.
    esperado.QXZJ_NIF = kNif;
    esperado.QXZJ_DISCRIMI = "00";
    esperado.QXZJ_IDPRO = 3;
    esperado.QXZJ_SERV = "9";
    esperado.QXZJ_TIPO = "12";
    esperado.QXZJ_SUBTIPO = "XX";
    esperado.QXZJ_ANIO = "2004";
    esperado.QXZJ_ACCI = "I";
    QVERIFY(*otra == esperado);
    QCOMPARE(il.Recupera_Proyecto(b, kNif, "00", "IL", 2).QXZJ_ACCI, QStringLiteral("C"));
}

void TstNumeracion::proyectoPasaLasFilasHuerfanas_data()
{
    // A row of the entity that a project no longer stored left under number 7 (of the other
    // modality's subtype: the sequence is the entity's): table and its own number column.
    QTest::addColumn<QString>("tabla");
    // The columns that tell the row apart within its project, with their values as SQL literals.
    // Both texts go into the INSERT as they are, so they must list the same number of items; the
    // statistics row needs two, sex and age band.
    QTest::addColumn<QString>("columnas");
    QTest::addColumn<QString>("valores");
    QTest::newRow("contrato a la fecha") << "DBQXILDC" << "QXZJ_IDCON" << "1";
    QTest::newRow("contrato posterior") << "DBQXILCP" << "QXZJ_IDCON" << "1";
    QTest::newRow("gasto de personal") << "DBQXILGP" << "QXZJ_IDGASTO" << "1";
    QTest::newRow("gasto") << "DBQXILGC" << "QXZJ_IDGASTO" << "1";
    QTest::newRow("ingreso") << "DBQXILIN" << "QXZJ_IDING" << "1";
    QTest::newRow("estadística") << "DBQXILCO" << "QXZJ_SEXO, QXZJ_EDAD" << "'M', '1'";
}

// A new project never takes a number that rows of a deleted project still hold: its lists would
// show them and its validated flag would count them.
void TstNumeracion::proyectoPasaLasFilasHuerfanas()
{
    QFETCH(QString, tabla);
    QFETCH(QString, columnas);
    QFETCH(QString, valores);
    qxtest::ProgramFolder carpeta;
    qxtest::ErrorRecorder errores;
    const QString b = base(carpeta);
    // No project is stored, only this row under project 7 and a subtype other than the one asked
    // for below. A numbering that looked at the project table alone, or at one subtype, would give
    // 1 instead of 8.
    QVERIFY(ejecuta(carpeta, QStringLiteral("INSERT INTO %1 (QXZJ_NIF, QXZJ_DISCRIMI, QXZJ_SUBTIPO, QXZJ_IDPRO, %2)"
                                            " VALUES (?, '00', 'ILC', 7, %3)")
                                 .arg(tabla, columnas, valores),
                    {kNif}));
    ClsIL il;
    auto p = il.Inicializa_Proyecto(kNif, "00", b, "9", "12", "IL", "I", "2004");
    QVERIFY(p);
    QCOMPARE(p->QXZJ_IDPRO, 8);
    // One whose number another program stored meanwhile takes the next past the row left.
    auto otro = *p;
    // Both copies are set back to 1 by hand, as if two programs had made them earlier. The first
    // finds 1 free and keeps it, although 7 is held further up. The second finds it taken and must
    // get 8: the next after the stored project would be 2, but the row left under 7 counts as
    // well.
    otro.QXZJ_IDPRO = p->QXZJ_IDPRO = 1;
    QVERIFY(ClsIL().Graba_Proyecto(b, NUEVO, otro));
    QCOMPARE(otro.QXZJ_IDPRO, 1);
    QVERIFY(il.Graba_Proyecto(b, NUEVO, *p));
    QCOMPARE(p->QXZJ_IDPRO, 8);
    // The row left behind belongs to discriminator "00", so the sequence of "01" is untouched and
    // starts at 1.
    QCOMPARE(il.Inicializa_Proyecto(kNif, "01", b, "9", "12", "IL", "I", "2004")->QXZJ_IDPRO, 1);
    QVERIFY2(errores.count() == 0, qPrintable(errores.texts().join(u'\n')));
}

QX_TEST(TstNumeracion)
