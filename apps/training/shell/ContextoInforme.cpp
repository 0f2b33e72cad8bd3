/*
 * Keeps one row per entity, keyed by NIF and DISCRIMINANTE, through a single insert that turns
 * into an update when the key exists. Without an action it first compares the stored row and
 * writes only on a difference; with one it writes at once.
 */
#include "apps/training/shell/ContextoInforme.h"
#include "apps/training/shell/Consultas.h"
#include "apps/training/shell/ModVarCon.h"

namespace kw04 {

namespace ContextoInforme {

bool Grabar(const ModVarCon &estado, std::optional<int> accion)
{
    const QVariantList clave{estado.nif(), estado.discrimi()};
    if (!accion) {
        // Every start refreshes the row: a row that already holds the entity as it stands is left
        // alone, so that a start writes nothing.
        bool leido = false;
        const QVariantList fila = Consultas::Fila(
            estado.baseKW(), QStringLiteral("SELECT NIF, DISCRIMINANTE, RAZSOCIAL FROM DBQXKWAX"
                                            " WHERE NIF = ? AND DISCRIMINANTE = ?"),
            clave, &leido);
        // The columns selected follow the order of this list, so the comparison covers key and
        // name together. A failed or empty read falls through to the write.
        if (leido && fila == clave + QVariantList{estado.entidad().DG_RAZSOCIAL})
            return true;
        return Consultas::Ejecutar(
            estado.baseKW(),
            QStringLiteral("INSERT INTO DBQXKWAX (NIF, DISCRIMINANTE, Accion, RAZSOCIAL) VALUES (?, ?, 1, ?)"
                           " ON CONFLICT (NIF, DISCRIMINANTE) DO UPDATE SET NIF = excluded.NIF,"
                           " DISCRIMINANTE = excluded.DISCRIMINANTE, RAZSOCIAL = excluded.RAZSOCIAL"),
            clave + QVariantList{estado.entidad().DG_RAZSOCIAL});
    }
    // Unlike the branch above, the conflict update also sets Accion and blanks the representative,
    // and the name comes from gsRazonSocial, not from the entity record.
    return Consultas::Ejecutar(
        estado.baseKW(),
        QStringLiteral("INSERT INTO DBQXKWAX (NIF, DISCRIMINANTE, Accion, RAZSOCIAL, REPRESEN, DNIREPRE)"
                       " VALUES (?, ?, ?, ?, '', '')"
                       " ON CONFLICT (NIF, DISCRIMINANTE) DO UPDATE SET NIF = excluded.NIF,"
                       " DISCRIMINANTE = excluded.DISCRIMINANTE, Accion = excluded.Accion,"
                       " RAZSOCIAL = excluded.RAZSOCIAL, REPRESEN = '', DNIREPRE = ''"),
        clave + QVariantList{*accion, estado.gsRazonSocial});
}

} // namespace ContextoInforme

} // namespace kw04
