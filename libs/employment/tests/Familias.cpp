/*
 * Supplies the employment tests with generated field values, direct access to the stored rows, and
 * one descriptor for each record type. A descriptor ties a record's table to the ClsIL calls that
 * store it and read it back, plus a function that adjusts a record's fields, so one generic test
 * can run over all the types. The row helpers go to the database through a connection of their own
 * instead of through ClsIL, which lets a test compare what the library says with what the table
 * holds.
 */
#include "Familias.h"
#include "platform/db/Connection.h"

using zj::Modo_Grabar;

namespace prueba {

// The value depends only on kind, field number and seed, so a test can compute it again instead of
// keeping it. Another seed changes the value of the same field, which makes an update visible.
QVariant valorDePrueba(zj::Tipo tipo, int campo, int semilla)
{
    switch (tipo) {
    case zj::Tipo::TEXT:
        // The apostrophe and the accented letters show up errors in quoting and in text encoding.
        // Field 3 with seed 1 ends in "3-1".
        return QStringLiteral("d'Ñá %1-%2").arg(campo).arg(semilla);
    case zj::Tipo::TEXT0:
        // Digits only, unlike the other texts: seed 2 and field 7 give "207".
        return QString::number(100 * semilla + campo);
    case zj::Tipo::DATE:
        // The day never passes 28, so the date exists in every month: field 13 with seed 1 gives
        // 2001-02-14.
        return QDate(2000 + semilla, 1 + campo % 12, 1 + campo % 28).toString(Qt::ISODate);
    case zj::Tipo::LONG:
        // The added 1 keeps field 0 with seed 0 from giving zero, which could pass for a field
        // never set.
        return 1000 * semilla + campo + 1;
    case zj::Tipo::DOUBLE:
        // A quarter is exact in binary, so the value can be compared for equality after being
        // stored and read.
        return 1000.0 * semilla + campo + 0.25;
    case zj::Tipo::FLAG:
        // Neighbouring fields get opposite flags, and so does one field under consecutive seeds.
        return (campo + semilla) % 2;
    }
    return {};
}

QString nombreFamilia(int i)
{
    QString n;
    // The lambda is generic because each family has its own record type. If conFamilia calls
    // nothing for the index, the name stays empty.
    conFamilia(i, [&](const auto &f) { n = f.nombre; });
    return n;
}

// An empty result means either no rows or a failure to open or query; the caller cannot tell which
// from the result alone.
QVector<QVariantList> filas(const qxtest::ProgramFolder &carpeta, const QString &sql, const QVariantList &valores)
{
    db::Connection c;
    QVector<QVariantList> r;
    if (!c.open(base(carpeta)))
        return r;
    // Declared after the connection, so it is destroyed before it.
    QSqlQuery q;
    if (!c.query(q, sql, valores))
        return r;
    while (q.next()) {
        QVariantList fila;
        // A NULL becomes an invalid QVariant whatever the column's type, so expected rows can
        // write it simply as QVariant().
        for (int i = 0; i < q.record().count(); ++i)
            fila << (q.value(i).isNull() ? QVariant() : q.value(i));
        r << fila;
    }
    return r;
}

int cuenta(const qxtest::ProgramFolder &carpeta, const QString &tabla)
{
    // The table name is put into the text because SQL cannot bind an identifier. A count always
    // yields one row, even 0 for an empty table, so an empty result can only be a failure and
    // becomes -1.
    const auto r = filas(carpeta, QStringLiteral("SELECT COUNT(*) FROM %1").arg(tabla));
    return r.isEmpty() ? -1 : r.first().first().toInt();
}

bool ejecuta(const qxtest::ProgramFolder &carpeta, const QString &sql, const QVariantList &valores)
{
    db::Connection c;
    db::Error e;
    // The statement runs only if the database opened, so the error printed below belongs to
    // whichever step failed first.
    const bool ok = c.open(base(carpeta), &e) && c.exec(sql, valores, &e);
    if (!ok)
        qWarning().noquote() << e.text();
    return ok;
}

Familia<T_clsIL> proyectos()
{
    // The table is given as a function pointer, so making the descriptor does not build it. The
    // closing list names the record's date fields; families without any leave it out.
    return {QStringLiteral("T_clsIL"), &zj::DBQXILPR,
            [](ClsIL &il, const QString &b, Modo_Grabar m, const T_clsIL &r) {
                // The store gets a copy, so whatever it writes into the record, such as a number
                // or an identity, does not reach the caller's.
                T_clsIL a = r;
                return il.Graba_Proyecto(b, m, a);
            },
            [](ClsIL &il, const QString &b, const T_clsIL &r) {
                return il.Recupera_Proyecto(b, r.QXZJ_NIF, r.QXZJ_DISCRIMI, r.QXZJ_SUBTIPO, r.QXZJ_IDPRO);
            },
            [](T_clsIL &) {},
            {&T_clsIL::QXZJ_FINI, &T_clsIL::QXZJ_FFIN}};
}

Familia<T_clsES> proyectosES()
{
    return {QStringLiteral("T_clsES"), &zj::DBQXESPR,
            [](ClsIL &il, const QString &b, Modo_Grabar m, const T_clsES &r) {
                T_clsES a = r;
                return il.Graba_ProyectoES(b, m, a);
            },
            [](ClsIL &il, const QString &b, const T_clsES &r) {
                // Only entity, discriminator and subtype come from the record, as they are the
                // whole key of DBQXESPR. The "x" arguments are fillers that match no generated
                // value.
                return il.Recupera_ProyectoES(b, r.QXZJ_NIF, r.QXZJ_DISCRIMI, QStringLiteral("x"), QStringLiteral("x"),
                                              r.QXZJ_SUBTIPO, QStringLiteral("x"));
            },
            // The own capital its partners give: none.
            [](T_clsES &r) { r.QXZJ_FCAPITALPR = 0; },
            {&T_clsES::QXZJ_FECINSC}};
}

Familia<T_clsSocioES> sociosES()
{
    return {QStringLiteral("T_clsSocioES"), &zj::DBQXESSO,
            [](ClsIL &il, const QString &b, Modo_Grabar m, const T_clsSocioES &r) {
                T_clsSocioES a = r;
                return il.Graba_SocioES(b, m, a);
            },
            [](ClsIL &il, const QString &b, const T_clsSocioES &r) {
                return il.Recupera_SocioES(b, r.QXZJ_NIF, r.QXZJ_DISCRIMI, r.QXZJ_SUBTIPO, r.QXZJ_IDSO);
            },
            [](T_clsSocioES &) {},
            {&T_clsSocioES::QXZJ_FECNAC}};
}

Familia<T_cls80> proyectos80()
{
    // The mode is ignored because Graba_Proyecto80 takes none, and the record is passed on without
    // a copy.
    return {QStringLiteral("T_cls80"), &zj::DBQX80PR,
            [](ClsIL &il, const QString &b, Modo_Grabar, const T_cls80 &r) { return il.Graba_Proyecto80(b, r); },
            [](ClsIL &il, const QString &b, const T_cls80 &r) {
                return il.Recupera_Proyecto80(b, r.QXZJ_NIF, r.QXZJ_DISCRIMI, QStringLiteral("x"), QStringLiteral("x"),
                                              r.QXZJ_SUBTIPO, QStringLiteral("x"));
            },
            [](T_cls80 &r) {
                // Both descriptions are replaced with fixed texts, whatever generated values the
                // record held.
                r.QXZJ_DESC_CAS = QStringLiteral("Fomento de la estabilidad y mejora de la calidad en el empleo");
                r.QXZJ_DESC_EUS = QStringLiteral("Enpleguan egonkortasuna sustatzea eta kalitatea hobetzea");
            }};
}

Familia<T_clsContrato80> contratos80()
{
    return {QStringLiteral("T_clsContrato80"), &zj::DBQX80DC,
            [](ClsIL &il, const QString &b, Modo_Grabar m, const T_clsContrato80 &r) {
                T_clsContrato80 a = r;
                return il.Graba_Contrato80(b, m, a);
            },
            [](ClsIL &il, const QString &b, const T_clsContrato80 &r) {
                // The contract number follows the subtype directly, as these contracts belong to
                // the entity and not to a project.
                return il.Recupera_Contrato80(b, r.QXZJ_NIF, r.QXZJ_DISCRIMI, r.QXZJ_SUBTIPO, r.QXZJ_IDCON);
            },
            [](T_clsContrato80 &) {},
            {&T_clsContrato80::QXZJ_FECNAC, &T_clsContrato80::QXZJ_FECINI, &T_clsContrato80::QXZJ_FECFIN,
             &T_clsContrato80::QXZJ_FEC_CONV}};
}

Familia<T_clsContratoFecha> contratosFecha()
{
    return {QStringLiteral("T_clsContratoFecha"), &zj::DBQXILDC,
            [](ClsIL &il, const QString &b, Modo_Grabar m, const T_clsContratoFecha &r) {
                T_clsContratoFecha a = r;
                return il.Graba_ContratoFecha(b, m, a);
            },
            [](ClsIL &il, const QString &b, const T_clsContratoFecha &r) {
                // Here the key also holds the project, so the same contract number can occur in
                // two projects.
                return il.Recupera_ContratoFecha(b, r.QXZJ_NIF, r.QXZJ_DISCRIMI, r.QXZJ_SUBTIPO, r.QXZJ_IDPRO,
                                                 r.QXZJ_IDCON);
            },
            [](T_clsContratoFecha &) {},
            {&T_clsContratoFecha::QXZJ_FECNAC, &T_clsContratoFecha::QXZJ_FECINI, &T_clsContratoFecha::QXZJ_FECFIN}};
}

Familia<T_clsContratoPosterior> contratosPosteriores()
{
    return {QStringLiteral("T_clsContratoPosterior"), &zj::DBQXILCP,
            [](ClsIL &il, const QString &b, Modo_Grabar m, const T_clsContratoPosterior &r) {
                T_clsContratoPosterior a = r;
                return il.Graba_ContratoPosterior(b, m, a);
            },
            [](ClsIL &il, const QString &b, const T_clsContratoPosterior &r) {
                return il.Recupera_ContratoPosterior(b, r.QXZJ_NIF, r.QXZJ_DISCRIMI, r.QXZJ_SUBTIPO, r.QXZJ_IDPRO,
                                                     r.QXZJ_IDCON);
            },
            [](T_clsContratoPosterior &) {}};
}

Familia<T_clsGasto1> gastos1()
{
    return {QStringLiteral("T_clsGasto1"), &zj::DBQXILGP,
            [](ClsIL &il, const QString &b, Modo_Grabar m, const T_clsGasto1 &r) {
                T_clsGasto1 a = r;
                return il.Graba_Gasto1(b, m, a);
            },
            [](ClsIL &il, const QString &b, const T_clsGasto1 &r) {
                // Takes no expense type, unlike the read of gastos234: these lines have a table of
                // their own.
                return il.Recupera_Gasto1(b, r.QXZJ_NIF, r.QXZJ_DISCRIMI, r.QXZJ_SUBTIPO, r.QXZJ_IDPRO, r.QXZJ_IDGASTO);
            },
            [](T_clsGasto1 &) {}};
}

Familia<T_clsGasto234> gastos234()
{
    return {QStringLiteral("T_clsGasto234"), &zj::DBQXILGC,
            [](ClsIL &il, const QString &b, Modo_Grabar m, const T_clsGasto234 &r) {
                T_clsGasto234 g = r;
                // A generated text is not one of the expense types "1" to "4", so type 3 is forced
                // here, in the read and in the adjusting function. The three must agree if another
                // type is chosen.
                g.QXZJ_TIPO = QStringLiteral("3");
                return il.Graba_Gasto234(b, m, g);
            },
            [](ClsIL &il, const QString &b, const T_clsGasto234 &r) {
                return il.Recupera_Gasto234(b, r.QXZJ_NIF, r.QXZJ_DISCRIMI, r.QXZJ_SUBTIPO, r.QXZJ_IDPRO, 3,
                                            r.QXZJ_IDGASTO);
            },
            [](T_clsGasto234 &r) { r.QXZJ_TIPO = QStringLiteral("3"); }};
}

Familia<T_clsIngreso> ingresos()
{
    return {QStringLiteral("T_clsIngreso"), &zj::DBQXILIN,
            [](ClsIL &il, const QString &b, Modo_Grabar m, const T_clsIngreso &r) {
                T_clsIngreso i = r;
                return il.Graba_Ingreso(b, m, i);
            },
            [](ClsIL &il, const QString &b, const T_clsIngreso &r) {
                return il.Recupera_Ingreso(b, r.QXZJ_NIF, r.QXZJ_DISCRIMI, r.QXZJ_SUBTIPO, r.QXZJ_IDPRO, r.QXZJ_IDING);
            },
            [](T_clsIngreso &) {}};
}

Familia<T_clsEstadistica> estadisticas()
{
    return {QStringLiteral("T_clsEstadistica"), &zj::DBQXILCO,
            [](ClsIL &il, const QString &b, Modo_Grabar m, const T_clsEstadistica &r) {
                // No copy is needed, as the call accepts the constant record. Sex and age band
                // close the key in place of a counted number, so the record must bring both.
                return il.Graba_Estadistica(b, m, r);
            },
            [](ClsIL &il, const QString &b, const T_clsEstadistica &r) {
                return il.Recupera_Estadistica(b, r.QXZJ_NIF, r.QXZJ_DISCRIMI, r.QXZJ_SUBTIPO, r.QXZJ_IDPRO, r.QXZJ_SEXO,
                                               r.QXZJ_EDAD);
            },
            [](T_clsEstadistica &) {}};
}

} // namespace prueba
