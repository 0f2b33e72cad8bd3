/*
 * Runs ClsIL's project, company and line-80 operations against a real database and checks both the
 * records they answer and the rows left in the tables. Every test makes its own program folder, so
 * the first project number given is 1, and base() turns that folder into the path the calls take.
 * A record is obtained from Inicializa_ or Recupera_, changed in memory and then stored. Where a
 * test reads through a second ClsIL, the values cannot come from the first object's memory.
 * ErrorRecorder counts the errors told meanwhile.
 */
#include "TstProyectos.h"
#include "Familias.h"
#include "platform/db/SharedConnections.h"
#include "platform/testsupport/ErrorRecorder.h"
#include "platform/testsupport/TestMain.h"

using zj::NUEVO;

using namespace prueba;

namespace {

const QString kNif = QStringLiteral("A48000001");
// This name and the Basque one below are what a stored line-80 application reads back with,
// whatever names the caller put in the record.
const QString kCastellano = QStringLiteral("Fomento de la estabilidad y mejora de la calidad en el empleo");
const QString kEuskera = QStringLiteral("Enpleguan egonkortasuna sustatzea eta kalitatea hobetzea");
// proyectoCompleto must leave a row in each of these tables: the delete tests loop over the list
// and require rows before or after, so a table added here needs a store there.
const QStringList kTablasDelProyecto{"DBQXILPR", "DBQXILDC", "DBQXILCP", "DBQXILGP",
                                     "DBQXILGC", "DBQXILIN", "DBQXILCO"};

// A project with a row in every table keyed to it.
void proyectoCompleto(ClsIL &il, const QString &b, const QString &subtipo)
{
    auto p = il.Inicializa_Proyecto(kNif, "00", b, "9", "12", subtipo, "I", "2004");
    QVERIFY(p);
    QVERIFY(il.Graba_Proyecto(b, NUEVO, *p));
    QVERIFY(il.Graba_Estadistica_Inicio(b, *p));
    // Taken after the store, because a new numbered record whose number is already in use is
    // stored under the next one; the rows below must carry the number really given.
    const qint32 n = p->QXZJ_IDPRO;
    auto contratoFecha = il.Inicializa_ContratoFecha(kNif, "00", b, subtipo, n);
    auto posterior = il.Inicializa_ContratoPosterior(kNif, "00", b, subtipo, n);
    auto personal = il.Inicializa_Gasto1(kNif, "00", b, subtipo, n);
    auto gasto = il.Inicializa_Gasto234(kNif, "00", b, subtipo, n, 2);
    QVERIFY(contratoFecha && posterior && personal && gasto);
    QVERIFY(il.Graba_ContratoFecha(b, NUEVO, *contratoFecha));
    QVERIFY(il.Graba_ContratoPosterior(b, NUEVO, *posterior));
    QVERIFY(il.Graba_Gasto1(b, NUEVO, *personal));
    QVERIFY(il.Graba_Gasto234(b, NUEVO, *gasto));
    auto ingreso = il.Inicializa_Ingreso(kNif, "00", b, subtipo, n);
    QVERIFY(ingreso && il.Graba_Ingreso(b, NUEVO, *ingreso));
}

// Counts by project number alone, so projects compared in one test need different numbers. The
// table name goes into the text because a placeholder can stand only for a value; the number is
// bound.
int filasDelProyecto(const qxtest::ProgramFolder &carpeta, const QString &tabla, qint32 n)
{
    return filas(carpeta, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE QXZJ_IDPRO = ?").arg(tabla), {n})
        .first()
        .first()
        .toInt();
}

} // namespace

void TstProyectos::identidadDeLosRegistros_data()
{
    QTest::addColumn<int>("registro"); // 0 an insertion project, 1 the company, 2 the line-80 application
    QTest::newRow("insertion project") << 0;
    QTest::newRow("company") << 1;
    QTest::newRow("line-80 application") << 2;
}

// Each record of a record table read or stored carries its row's identity, which its own stores
// keep; deleted and stored again under the same key, it is another row, and the rows written under
// the record as read find it gone.
void TstProyectos::identidadDeLosRegistros()
{
    QFETCH(int, registro);
    qxtest::ProgramFolder carpeta;
    qxtest::ErrorRecorder errores;
    const QString b = base(carpeta);
    ClsIL il;
    // Stored new, read, stored again: the identity of that one row, and the parent it names.
    const auto guardar = [&]() -> db::Parent {
        switch (registro) {
        case 0: {
            auto p = il.Inicializa_Proyecto(kNif, "00", b, "9", "12", "IL", "I", "2004");
            if (!p || !il.Graba_Proyecto(b, NUEVO, *p))
                return {};
            // The store has put the new row's identity into p. The record read next must still
            // hold this value after its own store, or the change replaced the row instead of
            // updating it.
            const qint64 guardada = p->Identidad.value;
            T_clsIL leido = il.Recupera_Proyecto(b, kNif, "00", "IL", p->QXZJ_IDPRO);
            if (!il.Graba_Proyecto(b, zj::Modificar, leido) || leido.Identidad.value != guardada)
                return {};
            return ClsIL::Padre_Proyecto(leido);
        }
        case 1: {
            T_clsES e = il.Recupera_ProyectoES(b, kNif, "00", "9", "12", "ES", "2004");
            // NUEVO false would mean that a row of this key is still there. Each call of guardar
            // needs the key free, hence the DELETE between the two calls below.
            if (!e.NUEVO || !il.Graba_ProyectoES(b, NUEVO, e))
                return {};
            const qint64 guardada = e.Identidad.value;
            T_clsES leida = il.Recupera_ProyectoES(b, kNif, "00", "9", "12", "ES", "2004");
            if (!il.Graba_ProyectoES(b, zj::Modificar, leida) || leida.Identidad.value != guardada)
                return {};
            return ClsIL::Padre_ProyectoES(leida);
        }
        default: {
            T_cls80 a = il.Recupera_Proyecto80(b, kNif, "00", "9", "12", "80", "2004");
            if (!a.NUEVO || !il.Graba_Proyecto80(b, a))
                return {};
            // This store leaves its argument as it was, so the identity has to come from a read; a
            // further read after storing again must show the same one.
            const T_cls80 leida = il.Recupera_Proyecto80(b, kNif, "00", "9", "12", "80", "2004");
            return il.Graba_Proyecto80(b, leida)
                    && il.Recupera_Proyecto80(b, kNif, "00", "9", "12", "80", "2004").Identidad.value
                        == leida.Identidad.value
                ? ClsIL::Padre_Proyecto80(leida)
                : db::Parent{};
        }
        }
    };
    // Asks whether an action can be opened under the parent as it was read. The temporary is
    // destroyed at the end of the expression, so no check holds an action for the next.
    const auto guardado = [&](const db::Parent &p) { return db::UserAction(b, p).active(); };
    const db::Parent primero = guardar();
    QVERIFY(primero.identity.value > 0);
    QVERIFY(guardado(primero));
    QVERIFY(ejecuta(carpeta, QStringLiteral("DELETE FROM %1").arg(primero.table)));
    const db::Parent segundo = guardar();
    // Greater, not merely present: if the identity of the deleted row were given again, the first
    // parent would match the second row, as their keys are equal.
    QVERIFY(segundo.identity.value > primero.identity.value);
    QCOMPARE(segundo.key.values, primero.key.values);
    QVERIFY(!guardado(primero));
    QVERIFY(guardado(segundo));
    QCOMPARE(errores.count(), 0);
}

void TstProyectos::linea80NombresFijos()
{
    qxtest::ProgramFolder carpeta;
    qxtest::ErrorRecorder errores;
    const QString b = base(carpeta);
    ClsIL il;
    // With no row stored, the read builds a record from its arguments and marks it NUEVO; it
    // writes nothing, as the count of 0 below shows.
    T_cls80 nuevo = il.Recupera_Proyecto80(b, kNif, "00", "9", "12", "80", "2004");
    QVERIFY(nuevo.NUEVO);
    QCOMPARE(nuevo.QXZJ_SUBTIPO, QStringLiteral("80"));
    QCOMPARE(nuevo.QXZJ_ANIO, QStringLiteral("2004"));
    QVERIFY(nuevo.QXZJ_DESC_CAS.isEmpty());
    QVERIFY(il.Recupera_Proyecto80(b, kNif, "00", "9", "12", "80", "2004") == nuevo);
    QCOMPARE(cuenta(carpeta, "DBQX80PR"), 0);

    nuevo.QXZJ_RESP = "Miren Etxeberria";
    nuevo.QXZJ_DESC_CAS = "otro nombre";
    QVERIFY(il.Graba_Proyecto80(b, nuevo));
    QVERIFY(il.Graba_Proyecto80(b, nuevo)); // NUEVO still true: the row is changed, never doubled
    QCOMPARE(cuenta(carpeta, "DBQX80PR"), 1);
    QVERIFY(nuevo.QXZJ_DESC_CAS == "otro nombre"); // the record passed in is not changed

    ClsIL otro;
    // Only the NIF, "00" and "80" match the stored row. The 7, 77 and 2005 differ on purpose: if
    // they took part in the search, this would answer a new record.
    const T_cls80 leido = otro.Recupera_Proyecto80(b, kNif, "00", "7", "77", "80", "2005");
    QVERIFY(!leido.NUEVO);
    QCOMPARE(leido.QXZJ_DESC_CAS, kCastellano);
    QCOMPARE(leido.QXZJ_DESC_EUS, kEuskera);
    QCOMPARE(leido.QXZJ_SERV, QStringLiteral("9")); // the stored codes win over the arguments
    QCOMPARE(leido.QXZJ_ANIO, QStringLiteral("2004"));
    QCOMPARE(leido.QXZJ_RESP, QStringLiteral("Miren Etxeberria"));
    QVERIFY(otro.Recupera_Proyecto80(b, kNif, "00", "9", "12", "81", "2004").NUEVO); // another subtype
    QCOMPARE(errores.count(), 0);
}

// The store of the flag changes an existing row and never adds one: it answers false while the
// table is empty, and true once Graba_Proyecto80 has made the row. The last read passes empty
// codes and year, which the search does not use.
void TstProyectos::linea80ValidarSinFila()
{
    qxtest::ProgramFolder carpeta;
    ClsIL il;
    T_cls80 r = il.Recupera_Proyecto80(base(carpeta), kNif, "00", "9", "12", "80", "2004");
    r.QXZJ_VALIDADO = true;
    QVERIFY(!il.Validar_Proyecto80(base(carpeta), r));
    QCOMPARE(cuenta(carpeta, "DBQX80PR"), 0);
    QVERIFY(il.Graba_Proyecto80(base(carpeta), r));
    r.QXZJ_VALIDADO = false;
    QVERIFY(il.Validar_Proyecto80(base(carpeta), r));
    QVERIFY(!il.Recupera_Proyecto80(base(carpeta), kNif, "00", "", "", "80", "").QXZJ_VALIDADO);
}

void TstProyectos::proyectoESNuevoHastaGrabarse()
{
    qxtest::ProgramFolder carpeta;
    const QString b = base(carpeta);
    ClsIL il;
    T_clsES es = il.Recupera_ProyectoES(b, kNif, "00", "9", "12", "ES", "2004");
    QVERIFY(es.NUEVO);
    QCOMPARE(es.QXZJ_SERV, QStringLiteral("9"));
    QCOMPARE(es.QXZJ_TIPO, QStringLiteral("12"));
    QCOMPARE(es.QXZJ_NUMEXP, 0);
    QCOMPARE(cuenta(carpeta, "DBQXESPR"), 0);
    es.QXZJ_FECINSC = "14/04/2004";
    QVERIFY(il.Graba_ProyectoES(b, NUEVO, es));
    // The "x" arguments would fill a new record, but a stored row is found without them. Its date
    // is 14/04/2004 in the record and 2004-04-14 in the column.
    const T_clsES leido = il.Recupera_ProyectoES(b, kNif, "00", "x", "x", "ES", "x");
    QVERIFY(!leido.NUEVO);
    QCOMPARE(leido.QXZJ_FECINSC, QStringLiteral("14/04/2004"));
    QCOMPARE(filas(carpeta, "SELECT QXZJ_FECINSC FROM DBQXESPR").first().first().toString(),
             QStringLiteral("2004-04-14"));
    QVERIFY(il.Recupera_ProyectoES(b, kNif, "00", "9", "12", "EX", "2004").NUEVO);
}

// Total1 and Total2 live only in memory: set to 5 and 6 before the store, they read back as 0
// through another object, while the project number is kept.
void TstProyectos::totalesDelRegistroNoSeGuardan()
{
    qxtest::ProgramFolder carpeta;
    const QString b = base(carpeta);
    ClsIL il;
    auto p = il.Inicializa_Proyecto(kNif, "00", b, "9", "12", "IL", "I", "2004");
    p->Total1 = 5;
    p->Total2 = 6;
    QVERIFY(il.Graba_Proyecto(b, NUEVO, *p));
    ClsIL otro;
    const T_clsIL leido = otro.Recupera_Proyecto(b, kNif, "00", "IL", 1);
    QCOMPARE(leido.Total1, 0.0);
    QCOMPARE(leido.Total2, 0.0);
    QCOMPARE(leido.QXZJ_IDPRO, 1);
}

void TstProyectos::borrarProyectoConSusFilas()
{
    qxtest::ProgramFolder carpeta;
    qxtest::ErrorRecorder errores;
    const QString b = base(carpeta);
    ClsIL il;
    // Both subtypes draw on one sequence, so "IL" becomes project 1 and "IM" project 2.
    proyectoCompleto(il, b, "IL");
    proyectoCompleto(il, b, "IM");
    for (const QString &t : kTablasDelProyecto)
        QVERIFY2(filasDelProyecto(carpeta, t, 1) > 0 && filasDelProyecto(carpeta, t, 2) > 0, qPrintable(t));
    // The configured subtype decides: project 1 is "IL".
    QVERIFY(il.Borrar_Proyecto(b, kNif, "00", "IM", 1, il.Recupera_Proyecto(b, kNif, "00", "IM", 1).Identidad));
    // Deleting under the wrong subtype matches no row and still answers true, so the caller cannot
    // take that answer as proof that a project was removed.
    QCOMPARE(filasDelProyecto(carpeta, "DBQXILPR", 1), 1);
    QVERIFY(il.Borrar_Proyecto(b, kNif, "00", "IL", 1, il.Recupera_Proyecto(b, kNif, "00", "IL", 1).Identidad));
    for (const QString &t : kTablasDelProyecto) {
        QVERIFY2(filasDelProyecto(carpeta, t, 1) == 0, qPrintable(t));
        QVERIFY2(filasDelProyecto(carpeta, t, 2) > 0, qPrintable(t));
    }
    QCOMPARE(errores.count(), 0);
}

// The trigger stops only the delete of the project row; nothing prevents the other six tables from
// being emptied. Their rows are still there at the end because the failure undoes the whole
// delete, and it is told once.
void TstProyectos::borrarProyectoFallidoNoBorraNada()
{
    qxtest::ProgramFolder carpeta;
    qxtest::ErrorRecorder errores;
    const QString b = base(carpeta);
    ClsIL il;
    proyectoCompleto(il, b, "IL");
    QVERIFY(ejecuta(carpeta, "CREATE TRIGGER protege BEFORE DELETE ON DBQXILPR "
                                 "BEGIN SELECT RAISE(ABORT, 'protegido'); END"));
    QVERIFY(!il.Borrar_Proyecto(b, kNif, "00", "IL", 1, il.Recupera_Proyecto(b, kNif, "00", "IL", 1).Identidad));
    QCOMPARE(errores.count(), 1);
    for (const QString &t : kTablasDelProyecto)
        QVERIFY2(filasDelProyecto(carpeta, t, 1) > 0, qPrintable(t));
}

void TstProyectos::lineaYTotalesEnUnaTransaccion()
{
    qxtest::ProgramFolder carpeta;
    qxtest::ErrorRecorder errores;
    const QString b = base(carpeta);
    ClsIL il;
    auto p = il.Inicializa_Proyecto(kNif, "00", b, "9", "12", "IL", "I", "2004");
    p->QXZJ_INGPRO = 20;
    QVERIFY(il.Graba_Proyecto(b, NUEVO, *p));
    T_clsIL proyecto = *p;
    auto linea = il.Inicializa_Gasto234(kNif, "00", b, "IL", 1, 2);
    linea->QXZJ_IMPORTE = 120;
    linea->QXZJ_IMPIMP = 100;
    // The work must use the object it is handed, t, and not il: the sum has to see the line just
    // stored, and both have to be kept or undone together.
    const bool hecho = il.En_Transaccion(b, [&](ClsIL &t) {
        if (!t.Graba_Gasto234(b, NUEVO, *linea))
            return false;
        const auto sumas = t.Calcular_Gasto_Proyecto(b, 2, proyecto);
        if (!sumas)
            return false;
        // The sum takes QXZJ_IMPIMP, not QXZJ_IMPORTE: the line of 120 with 100 charged gives
        // GASTO2 = 100. IMPPRE is then 0 + 100 + 0 + 0 = 100, and TOTAL is 100 - (0 + 20) = 80.
        proyecto.QXZJ_GASTO2 = sumas->Total2;
        proyecto.QXZJ_IMPPRE = proyecto.QXZJ_GASTO1 + proyecto.QXZJ_GASTO2 + proyecto.QXZJ_GASTO3 + proyecto.QXZJ_GASTO4;
        proyecto.QXZJ_TOTAL = proyecto.QXZJ_IMPPRE - (proyecto.QXZJ_INGENT + proyecto.QXZJ_INGPRO);
        return t.Actualiza_Gasto_Proyecto(b, 2, proyecto);
    });
    QVERIFY(hecho);
    const T_clsIL leido = il.Recupera_Proyecto(b, kNif, "00", "IL", 1);
    QCOMPARE(leido.QXZJ_GASTO2, 100.0);
    QCOMPARE(leido.QXZJ_TOTAL, 80.0);
    QCOMPARE(cuenta(carpeta, "DBQXILGC"), 1);
    QCOMPARE(errores.count(), 0);
}

void TstProyectos::transaccionDeshechaNoDejaNada()
{
    qxtest::ProgramFolder carpeta;
    qxtest::ErrorRecorder errores;
    const QString b = base(carpeta);
    ClsIL il;
    auto linea = il.Inicializa_Ingreso(kNif, "00", b, "IL", 1);
    // The project row is missing: its totals cannot be stored, so the line is not kept either.
    T_clsIL sinFila;
    sinFila.QXZJ_NIF = kNif;
    sinFila.QXZJ_DISCRIMI = "00";
    sinFila.QXZJ_SUBTIPO = "IL";
    sinFila.QXZJ_IDPRO = 1;
    QVERIFY(!il.En_Transaccion(b, [&](ClsIL &t) {
        return t.Graba_Ingreso(b, NUEVO, *linea) && t.Actualiza_Ingreso_Proyecto(b, sinFila);
    }));
    QCOMPARE(cuenta(carpeta, "DBQXILIN"), 0);
    // A failed call inside the group rolls it back even when the work answers true.
    QVERIFY(!il.En_Transaccion(b, [&](ClsIL &t) {
        // The record without a key is refused, which is the one error counted below; the missing
        // project row in the first group answered false without telling any. Both answers are
        // dropped here, so only the group itself can notice the failure.
        T_clsIngreso sinClave;
        t.Graba_Ingreso(b, NUEVO, *linea);
        t.Graba_Ingreso(b, NUEVO, sinClave);
        return true;
    }));
    QCOMPARE(cuenta(carpeta, "DBQXILIN"), 0);
    QCOMPARE(errores.count(), 1);
    // After a group the object opens its own connections again.
    QVERIFY(il.Graba_Ingreso(b, NUEVO, *linea));
    QCOMPARE(cuenta(carpeta, "DBQXILIN"), 1);
}

QX_TEST(TstProyectos)
