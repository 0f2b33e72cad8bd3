#pragma once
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
    // False, with the record untouched, when the database fails or no row matches (no box then).
    bool Recuperar_Datos_Entidad(const QString &psNif, const QString &psDiscriminante, const QString &psBase,
                                 T_clsDG &psEntidad, const QString &psContrasena = {},
                                 const QString &psDepartamento = {});
    bool Recuperar_Datos_Entidad_REA(const QString &psNif, const QString &psDiscriminante,
                                     const QString &psBase, T_clsDG &psEntidad,
                                     const QString &psContrasena = {});
    void Limpia_Datos_Entidad(T_clsDG &psEntidad);
    // Adds the row when the key has none, otherwise changes it; true when the row was written.
    bool Grabar_Datos_Entidad(const QString &psNif, const QString &psDiscriminante, const QString &psBase,
                              const T_clsDG &psEntidad, const QString &psContrasena = {},
                              const QString &psDepartamento = {});
    // The entity's row in DBQXDAGE, the row its representatives, activities and aid belong to.
    static db::Parent Padre_Entidad(const QString &psNif, const QString &psDiscriminante);
};
