#pragma once
#include "libs/common/Modo_Grabar.h"
#include "libs/entity/Cod_Retorno.h"
#include "libs/small/T_clsJZ.h"
#include "platform/db/KeyedRows.h"

#include <QString>
#include <optional>

// JZ04LIB: the infrastructure projects (DBQX70PR), their eligible items (DBQX70HS) and the
// numbers of their other aid (DBQX70OA). The programme codes are fixed: service "4", type "12",
// subtype "70", year "2004". Every method works on the program's shared connection to psBase; failures
// of the database are reported under "JZ04LIB" and give the neutral result.
class ClsJZ {
public:
    // Next other-aid number of the project; no value when the database cannot be read.
    std::optional<qint32> Obten_Numero_OA(const QString &psBase, const QString &psNif, const QString &psDISCRIMI,
                                          qint32 psIDPRO);
    // A new project of the entity numbered from psBaseJZ (nothing is written). psBaseDG is unused.
    T_clsJZ Inicializa_Proyecto(const QString &psNif, const QString &psDISCRIMI, const QString &psBaseDG,
                                const QString &psBaseJZ);
    // A new item of the project; reads no database. Its subtype is the one the object holds.
    T_clsHS Inicializa_HS(const QString &psNif, const QString &psDISCRIMI, qint32 psIDPRO, const QString &psBaseDG,
                          const QString &psBaseJZ);
    // Stores the project; a new one whose number another program stored since it was made is
    // stored under the next number, which `PROYECTO` receives.
    bool Graba_Proyecto(const QString &psBase, Modo_Grabar Modo, T_clsJZ &PROYECTO);
    // Stores the item with its subtype ("70" when the record has none). The project's items total
    // and validated flag are the program's to refresh (Actualiza_ImporteHS_Proyecto).
    bool Graba_HS(const QString &psBase, Modo_Grabar Modo, const T_clsHS &HS);
    // The stored project, or an empty record; `estado`, when given, tells a project not stored
    // (NoExiste) from one that could not be read (Error, told).
    T_clsJZ Recupera_Proyecto(const QString &psBase, const QString &psNif, const QString &psDISCRIMI, qint32 psNRO,
                              Cod_Retorno *estado = nullptr);
    Totales Calcular_Totales_HS(const QString &psBase, const T_clsJZ &PROYECTO);
    // The stored item, or an empty record; `estado` as for Recupera_Proyecto.
    T_clsHS Recupera_HS(const QString &psBase, const QString &psNif, const QString &psDISCRIMI, qint32 psNRO,
                        const QString &psHS, Cod_Retorno *estado = nullptr);
    // Plain sum of the items' QXPRIMPTOTAL.
    double Calcular_ImporteHS_Proyecto(const QString &psBase, const T_clsJZ &PROYECTO);
    // Writes QXPRIMPHS and QXPRVALIDADO into the stored project; false when it is not stored.
    bool Actualiza_ImporteHS_Proyecto(const QString &psBase, const T_clsJZ &PROYECTO);
    bool Borrar_HS(const QString &psBase, const QString &NIF, const QString &DISCRIMI, const QString &SUBTIPO,
                   qint32 PROYECTO, const QString &HS);
    // Deletes the project with its items and other aid in one transaction.
    bool Borrar_Proyecto(const QString &psBase, const QString &psNif, const QString &psDISCRIMI, qint32 psNRO);
    // The project's row as the row its items and other aids belong to, which a user action
    // writing them must find stored.
    static db::Parent Padre_Proyecto(const QString &psNif, const QString &psDISCRIMI, qint32 psNRO);
    // A stored item's and a stored other aid's own row, which the store of its change must find
    // still stored (it went with its project, or alone).
    static db::Parent Padre_HS(const QString &psNif, const QString &psDISCRIMI, qint32 psNRO, const QString &psHS);
    static db::Parent Padre_OA(const QString &psNif, const QString &psDISCRIMI, qint32 psNRO, qint32 psOA);

private:
    void pm_Obten_Numero_Proyecto(const QString &psBase, const QString &psNif, const QString &psDISCRIMI);

    T_clsJZ m_proyecto;
    T_clsHS m_hs;
};
