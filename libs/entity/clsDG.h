#pragma once
#include "libs/entity/T_FilasDG.h"
#include "libs/entity/T_clsDG.h"
#include "platform/db/KeyedRows.h"

#include <QString>

// The entity's general data in DBQXDAGE and the register of known entities DBVNREAP.
// Each call works on the program's shared connection to the database file it is given
// (platform/db/SharedConnections.h).
class clsDG {
public:
    Cod_Retorno Existe_Entidad_REA(const QString &psNif, const QString &psDiscriminante, const QString &psBase,
                                   const QString &psContrasena = {}, const QString &psFormaJuridica = {});
    Cod_Retorno Existe_Entidad(const QString &psNif, const QString &psDiscriminante, const QString &psBase,
                               const QString &psContrasena = {}, const QString &psFormaJuridica = {},
                               const QString &psDepartamento = {});
    // The entity's row with its identity. False, with the record untouched, when the database fails
    // or no row matches (no box then).
    bool Recuperar_Datos_Entidad(const QString &psNif, const QString &psDiscriminante, const QString &psBase,
                                 T_clsDG &psEntidad, const QString &psContrasena = {},
                                 const QString &psDepartamento = {});
    bool Recuperar_Datos_Entidad_REA(const QString &psNif, const QString &psDiscriminante,
                                     const QString &psBase, T_clsDG &psEntidad,
                                     const QString &psContrasena = {});
    void Limpia_Datos_Entidad(T_clsDG &psEntidad);
    // Adds the row when the key has none, otherwise changes it; true when the row was written.
    // DG_DATOSCOR is stored true only while the entity's rows in other tables are complete too
    // (T_FilasDG), read in the same transaction: general data marked complete by a screen that read
    // those rows earlier are never stored complete without them. `psEntidad.DG_DATOSCOR` then holds
    // the flag stored, and `psEntidad.Identidad` the identity of the row. An entity read or stored
    // before (its identity known) is written only over that same row: not over one another program
    // deleted since, nor over another stored under its key (registro::mismaFila).
    bool Grabar_Datos_Entidad(const QString &psNif, const QString &psDiscriminante, const QString &psBase,
                              T_clsDG &psEntidad, const QString &psContrasena = {},
                              const QString &psDepartamento = {});
    // What the entity's rows in other tables give for the completeness of its general data, as
    // stored. False when they could not be read: told once, as a check that could not be made
    // (clsAdo::Busca).
    bool Recuperar_Filas_Entidad(const QString &psNif, const QString &psDiscriminante, const QString &psBase,
                                 T_FilasDG &psFilas);
    // After rows of the entity in other tables were written or deleted, in the same user action:
    // general data marked complete whose rows no longer are complete are marked incomplete (only a
    // store of the record marks them complete). `psCorrectos` receives the flag as stored. False,
    // told, when the read or the write failed.
    bool Revisar_Datos_Correctos(const QString &psNif, const QString &psDiscriminante, const QString &psBase,
                                 bool &psCorrectos);
    // Deletes the entity with its representatives, activities and de-minimis aid, in one
    // transaction, only while its row is the one read with `Identidad` (as its list read it): one
    // another program deleted, perhaps storing another entity under the same key since, is refused
    // (ParentMissing, registro::mismaFila) and nothing is deleted. A refusal or failure is told once,
    // led by common text 222; true when the entity was deleted.
    bool Borrar_Entidad(const QString &psNif, const QString &psDiscriminante, const QString &psBase,
                        const db::Identity &Identidad);
    // The entity's row in DBQXDAGE, the row its representatives, activities and aid belong to: by
    // its key, or the very row of an entity read or stored (its identity), which another entity
    // stored since under the same key is not.
    static db::Parent Padre_Entidad(const QString &psNif, const QString &psDiscriminante);
    static db::Parent Padre_Entidad(const T_clsDG &psEntidad);
};
