/*
 * Runs single-table reads and writes on a session the caller has already opened. Database errors
 * go through the session's resultado, and the functions that store a keyed row check the key first
 * with claveCompleta. No function here calls empieza or confirma, so grouping several changes into
 * one transaction is up to the caller.
 */
#include "libs/small/Filas.h"
#include "libs/common/Registro.h"

namespace Filas {

qint32 siguiente(SesionDatos &s, const QString &tabla, const QString &columna, const Condicion &donde)
{
    db::Error e;
    qint32 n = 0;
    // -1 marks a failure.
    return s.resultado(db::nextNumber(s.conexion(), tabla, columna, donde, n, &e), e) ? n : -1;
}

namespace {

// The key's columns with the row's values; false, told, for a key with an empty text or a number
// below 1 (a numbering that failed).
bool claveCompleta(SesionDatos &s, const QStringList &columnas, const QVariantList &valores, const QStringList &clave,
                   Condicion &donde)
{
    donde = Condicion{clave, {}};
    // A key column missing from `columnas` yields an invalid value, which converts to 0 and is
    // refused below.
    for (const QString &c : clave)
        donde.values << valores.value(columnas.indexOf(c));
    for (const QVariant &v : std::as_const(donde.values)) {
        // Text of blanks alone counts as empty; for numbers, 0 is refused and 1 passes.
        if (v.typeId() == QMetaType::QString ? v.toString().trimmed().isEmpty() : v.toLongLong() < 1) {
            s.avisa(registro::sinClave());
            return false;
        }
    }
    return true;
}

} // namespace

bool graba(SesionDatos &s, const QString &tabla, const QStringList &columnas, const QVariantList &valores,
           const QStringList &clave, Modo_Grabar modo)
{
    Condicion donde;
    if (!claveCompleta(s, columnas, valores, clave, donde))
        return false;
    db::Error e;
    // Nuevo only inserts; the other modes also add the row when it is not there.
    return s.resultado(db::writeRow(s.conexion(), tabla, Condicion{columnas, valores}, donde,
                                    modo == Modo_Grabar::Nuevo ? db::WriteMode::Insert : db::WriteMode::UpdateOrInsert,
                                    nullptr, &e),
                       e);
}

bool grabaNumerado(SesionDatos &s, const QString &tabla, const QStringList &columnas, const QVariantList &valores,
                   const QStringList &clave, qint32 &numero, const db::Dependents &dependientes)
{
    Condicion donde;
    if (!claveCompleta(s, columnas, valores, clave, donde))
        return false;
    // The numbered column must be last in `clave`: with a key of A, B, N, numbers run within each
    // pair of A and B.
    const Condicion ambito{donde.names.mid(0, donde.names.size() - 1), donde.values.mid(0, donde.values.size() - 1)};
    db::Error e;
    return s.resultado(db::insertNumbered(s.conexion(), tabla, Condicion{columnas, valores}, clave.last(), ambito,
                                          numero, &e, dependientes),
                       e);
}

bool cambia(SesionDatos &s, const QString &tabla, const QStringList &columnas, const QVariantList &valores,
            const Condicion &donde)
{
    db::Error e;
    int filas = 0;
    // Matching no row is not a database error, so the count is what turns it into false.
    return s.resultado(db::writeRow(s.conexion(), tabla, Condicion{columnas, valores}, donde, db::WriteMode::Update,
                                    &filas, &e),
                       e)
        && filas > 0;
}

bool borra(SesionDatos &s, const QString &tabla, const Condicion &donde)
{
    db::Error e;
    // No count is requested, so true does not tell whether a row was deleted.
    return s.resultado(db::deleteRows(s.conexion(), tabla, donde, nullptr, &e), e);
}

bool selecciona(SesionDatos &s, db::Recordset &rs, const QString &columnas, const QString &tabla,
                const Condicion &donde)
{
    // Names go into the text, values separately in the order of the condition.
    return s.consulta(rs, QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(columnas, tabla, donde.condition()),
                      donde.values);
}

} // namespace Filas
