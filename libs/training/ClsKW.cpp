/*
 * Keeps training actions, each keyed by NIF, discriminator and number, together with the costs
 * summed from their lines and the rows of the tables that depend on them. Work that writes rows
 * runs inside kw::En_Transaccion, while plain reads and the numbering use kw::Con_Conexion; in
 * both, a lambda returning false makes the step fail. Results are gathered in locals and copied to
 * the caller's record only after the database work has succeeded. m_accion is the object's working
 * copy: numbering, initialising, saving, validating and reading change it, whereas the cost-only
 * methods and the deletion leave it alone.
 */
#include "libs/training/ClsKW.h"
#include "libs/training/CostesKW.h"
#include "libs/training/TablaKW.h"
#include "libs/common/Registro.h"

#include "platform/db/KeyedRows.h"

namespace {

// Tables whose rows belong to one action: (table, NIF column, discriminator column, number column).
struct Dependiente {
    const char *tabla, *nif, *discrimi, *nro;
};
// This one list drives both the numbering, through Dependientes(), and the cascade in
// Elimina_Accion, so a table added here takes part in both. Column names are spelled out because
// they don't follow from the table name: DBQXKWCFG keeps the number in QXCFGIDPRO, and DBQXKWVAM
// shares its columns with DBQXKWVA.
constexpr Dependiente kDependientes[] = {
    {"DBQXKWCFG", "QXCFGNIF", "QXCFGDISCRIMI", "QXCFGIDPRO"},
    {"DBQXKWRA", "QXRANIF", "QXRADISCRIMI", "QXRANRO"},
    {"DBQXKWPE", "QXPENIF", "QXPEDISCRIMI", "QXPENRO"},
    {"DBQXKWLO", "QXLONIF", "QXLODISCRIMI", "QXLONRO"},
    {"DBQXKWEQ", "QXEQNIF", "QXEQDISCRIMI", "QXEQNRO"},
    {"DBQXKWGV", "QXGVNIF", "QXGVDISCRIMI", "QXGVNRO"},
    {"DBQXKWCT", "QXCTNIF", "QXCTDISCRIMI", "QXCTNRO"},
    {"DBQXKWVAM", "QXVANIF", "QXVADISCRIMI", "QXVANRO"},
    {"DBQXKWVA", "QXVANIF", "QXVADISCRIMI", "QXVANRO"},
    {"DBQXKWVBM", "QXVBNIF", "QXVBDISCRIMI", "QXVBNRO"},
    {"DBQXKWVB", "QXVBNIF", "QXVBDISCRIMI", "QXVBNRO"},
};

// Values pair with names by position, so they must come as NIF, discriminator, number. An empty
// list is fine when only the names are wanted, as in Dependientes().
db::Columns Columnas(const Dependiente &d, const QVariantList &valores)
{
    return {{QLatin1String(d.nif), QLatin1String(d.discrimi), QLatin1String(d.nro)}, valores};
}

// The dependent tables as the action numbering passes them by: a row an action deleted long ago
// left behind never belongs to a new one.
db::Dependents Dependientes()
{
    db::Dependents d;
    for (const Dependiente &t : kDependientes)
        d << db::Dependent{QLatin1String(t.tabla), Columnas(t, {}).names};
    return d;
}

// Built on the first call and shared from then on. It holds the address of the field list, which
// stays valid because Campos() returns a function-local static.
const kw::Tabla &tablaAcciones()
{
    static const kw::Tabla t{QStringLiteral("DBQXKWAC"), QStringLiteral("QXAC"), QString(), &T_clsKW::Campos(),
                             Dependientes()};
    return t;
}

// The placeholders are bound by position: the mark first, then the three key values.
const QString kMarca = QStringLiteral(
    "UPDATE DBQXKWAC SET QXACVAL = ? WHERE QXACNIF = ? AND QXACDISCRIMI = ? AND QXACNRO = ?");

// The key without the number, which is the scope an action number is counted in. Only the names
// are kept; Siguiente_Numero supplies values, and Padre_Accion appends the number column.
const db::Columns kEntidad{{QStringLiteral("QXACNIF"), QStringLiteral("QXACDISCRIMI")}, {}};

} // namespace

// The number goes straight into m_accion.QXACNRO and nothing is returned, so callers pick it up
// from there.
void ClsKW::Siguiente_Numero(const QString &psBase, const QString &psNif, const QString &psDISCRIMI)
{
    kw::Con_Conexion(psBase, [&](db::Connection &c, db::Error &error) {
        const kw::Tabla &t = tablaAcciones();
        return db::nextNumber(c, t.nombre, t.columna("NRO"), db::Columns{kEntidad.names, {psNif, psDISCRIMI}},
                              m_accion.QXACNRO, &error, t.dependientes);
    });
}

T_clsKW ClsKW::Inicializa_Accion(const QString &psNif, const QString &psDISCRIMI, const QString &,
                                 const QString &Base_Formacion)
{
    Siguiente_Numero(Base_Formacion, psNif, psDISCRIMI);
    T_clsKW nuevo;
    QVariantList valores = nuevo.Valores();
    kw::Codigos_Iniciales(tablaAcciones(), valores, {m_accion.QXACNIF, m_accion.QXACDISCRIMI, m_accion.QXACNRO});
    nuevo.Asignar(valores);
    // A new action starts unvalidated, with the same "0" that Valida_Accion stores when the check
    // isn't met.
    nuevo.QXACVAL = QStringLiteral("0");
    m_accion = nuevo;
    return m_accion;
}

// Only an existing row is checked against the identity the caller read; a new one has none to
// compare. The && chain stops at the first failure, and then Accion keeps its old number, identity
// and costs, though m_accion already holds the values that were to be saved.
bool ClsKW::Graba_Accion(const QString &psBase, Modo_Grabar Modo, T_clsKW &Accion)
{
    m_accion = Accion;
    const QVariantList valores = m_accion.Valores();
    // Escribir receives this by pointer and may change it. If an action sent as 5 were stored as
    // 6, the costs and the identity would both be looked up under 6, while valores still carries
    // 5.
    qint32 numero = m_accion.QXACNRO;
    kw::Costes costes;
    // The lines are summed under the number the row was stored with.
    db::Identity identidad;
    if (!kw::En_Transaccion(psBase, [&](db::Connection &c, db::Error &error) {
            bool hallada = false;
            const bool nueva = Modo == Modo_Grabar::Nuevo;
            return (nueva || registro::mismaFila(c, tablaAcciones().nombre, Padre_Accion(m_accion).key, m_accion, error))
                && kw::Escribir(c, tablaAcciones(), valores, nueva, error, &numero)
                && kw::Grabar_Costes(c, {m_accion.QXACNIF, m_accion.QXACDISCRIMI, numero}, costes, error)
                && db::readIdentity(c, tablaAcciones().nombre,
                                    Padre_Accion(m_accion.QXACNIF, m_accion.QXACDISCRIMI, numero).key, identidad,
                                    hallada, &error);
        }))
        return false;
    // The caller's record gets the stored number and the new identity, so that a later save or
    // deletion with it is checked against the row as just written.
    m_accion.QXACNRO = Accion.QXACNRO = numero;
    m_accion.Identidad = Accion.Identidad = identidad;
    kw::Poner_Costes(m_accion, costes);
    kw::Poner_Costes(Accion, costes);
    return true;
}

// Recomputes the costs of a stored action without writing its other fields. The identity check
// comes first, so nothing is summed for a row that no longer matches the one the caller read.
bool ClsKW::Graba_Costes(const QString &psBase, T_clsKW &Accion)
{
    kw::Costes costes;
    if (!kw::En_Transaccion(psBase, [&](db::Connection &c, db::Error &error) {
            return registro::mismaFila(c, tablaAcciones().nombre, Padre_Accion(Accion).key, Accion, error)
                && kw::Grabar_Costes(c, {Accion.QXACNIF, Accion.QXACDISCRIMI, Accion.QXACNRO}, costes, error);
        }))
        return false;
    kw::Poner_Costes(Accion, costes);
    return true;
}

// True means the read worked, not that there was a row: when none is found, Accion keeps the costs
// it had.
bool ClsKW::Lee_Costes(const QString &psBase, T_clsKW &Accion)
{
    kw::Costes costes;
    bool hallada = false;
    if (!kw::Con_Conexion(psBase, [&](db::Connection &c, db::Error &error) {
            return kw::Leer_Costes(c, {Accion.QXACNIF, Accion.QXACDISCRIMI, Accion.QXACNRO}, costes, hallada, error);
        }))
        return false;
    if (hallada)
        kw::Poner_Costes(Accion, costes);
    return true;
}

// conforme runs inside the transaction, on the stored row with its freshly summed costs rather
// than on what the caller has in memory. Its answer only chooses the mark, "1" or "0"; the method
// returns true in both cases once the mark is written.
bool ClsKW::Valida_Accion(const QString &psBase, const QString &psNif, const QString &psDISCRIMI, qint32 psNRO,
                          const std::function<bool(const T_clsKW &)> &conforme, T_clsKW &Accion)
{
    T_clsKW guardada;
    if (!kw::En_Transaccion(psBase, [&](db::Connection &c, db::Error &error) {
            const kw::Clave clave{psNif, psDISCRIMI, psNRO};
            kw::Costes costes;
            QVariantList valores;
            bool hallada = false;
            // The row is read once its lines are stored: it holds the cost they give.
            if (!kw::Grabar_Costes(c, clave, costes, error)
                || !kw::Leer(c, tablaAcciones(), clave, valores, hallada, error, &guardada.Identidad))
                return false;
            guardada.Asignar(valores);
            guardada.QXACVAL = conforme(guardada) ? QStringLiteral("1") : QStringLiteral("0");
            return c.exec(kMarca, {guardada.QXACVAL, psNif, psDISCRIMI, psNRO}, &error);
        }))
        return false;
    m_accion = Accion = guardada;
    return true;
}

// An absent row and a failed read both give an empty record and leave m_accion untouched. Only ok
// tells them apart: it is true for the absent row and false for the failure. It may be null.
T_clsKW ClsKW::Recupera_Accion(const QString &psBase, const QString &psNif, const QString &psDISCRIMI,
                               qint32 psNRO, bool *ok)
{
    QVariantList valores;
    bool hallado = false;
    db::Identity identidad;
    const bool leido = kw::Con_Conexion(psBase, [&](db::Connection &c, db::Error &error) {
        return kw::Leer(c, tablaAcciones(), {psNif, psDISCRIMI, psNRO}, valores, hallado, error, &identidad);
    });
    if (ok)
        *ok = leido;
    if (!leido || !hallado)
        return T_clsKW{};
    m_accion.Asignar(valores);
    m_accion.Identidad = identidad;
    return m_accion;
}

// The identity is checked before anything is deleted, then the dependent rows go, and the action's
// own row goes last. Any failure returns false from the lambda, which ends the whole transaction
// as failed.
bool ClsKW::Elimina_Accion(const QString &psBase, const QString &psNif, const QString &psDISCRIMI, qint32 psNRO,
                           const db::Identity &Identidad)
{
    return kw::En_Transaccion(psBase, [&](db::Connection &c, db::Error &error) {
        if (!registro::mismaFila(c, tablaAcciones().nombre, Padre_Accion(psNif, psDISCRIMI, psNRO).key, Identidad, error))
            return false;
        for (const Dependiente &d : kDependientes)
            if (!db::deleteRows(c, QLatin1String(d.tabla), Columnas(d, {psNif, psDISCRIMI, psNRO}), nullptr, &error))
                return false;
        return db::deleteRows(c, tablaAcciones().nombre, Padre_Accion(psNif, psDISCRIMI, psNRO).key, nullptr, &error);
    });
}

// The names and values must stay in the same order: NIF, discriminator, number. No identity is set
// here, so callers that only need the key use this form.
db::Parent ClsKW::Padre_Accion(const QString &psNif, const QString &psDISCRIMI, qint32 psNRO)
{
    return {tablaAcciones().nombre, db::Columns{kEntidad.names + QStringList{tablaAcciones().columna("NRO")},
                                                {psNif, psDISCRIMI, psNRO}}};
}

// Adds the identity the record was read or saved with, so the result refers to that particular row
// and not just to its key.
db::Parent ClsKW::Padre_Accion(const T_clsKW &Accion)
{
    db::Parent p = Padre_Accion(Accion.QXACNIF, Accion.QXACDISCRIMI, Accion.QXACNRO);
    p.identity = Accion.Identidad;
    return p;
}
