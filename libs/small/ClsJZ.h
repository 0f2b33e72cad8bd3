#pragma once
#include "libs/common/Modo_Grabar.h"
#include "libs/entity/Cod_Retorno.h"
#include "libs/small/T_clsJZ.h"
#include "platform/db/KeyedRows.h"

#include <QString>
#include <functional>
#include <optional>

// JZ04LIB: the infrastructure projects (DBQX70PR), their eligible items (DBQX70HS) and the
// numbers of their other aid (DBQX70OA). The programme codes are fixed: service "4", type "12",
// subtype "70", year "2004". Every method works on the program's shared connection to psBase; failures
// of the database are reported under "JZ04LIB" and give the neutral result.
//
// The project's columns that follow from its items are the library's own: every store of the
// project and every store or delete of an item brings them in line with the rows as stored, inside
// its own transaction (so inside the user action that stores them): QXPRIMPHS is the sum of the
// items' QXPRIMPTOTAL, whatever the record carried; QXPRVALIDADO follows the program's verdict
// (Instalar_Veredicto) on the project row and its items as they then stand.
class ClsJZ {
public:
    // The program's silent verdict on a project row as stored, judged with its stored items: true
    // when the project is complete, false when not, no answer when it cannot be judged (told).
    using Veredicto = std::function<std::optional<bool>(const QString &base, const T_clsJZ &fila)>;
    // Installed once by the program. Without one the validated flag is stored as the program gives
    // it and an item's change leaves it as it stands.
    static void Instalar_Veredicto(Veredicto veredicto);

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
    // stored under the next number. Its items total is the sum of its stored items; a project given
    // validated stays so only while the verdict on it as stored holds. `PROYECTO` receives the
    // number, the identity of its row, the items total and the flag stored.
    bool Graba_Proyecto(const QString &psBase, Modo_Grabar Modo, T_clsJZ &PROYECTO);
    // Stores the item with its subtype ("70" when the record has none), and with it its stored
    // project's items total and validated flag (the verdict on the project as it then stands);
    // `Guardado`, when given, receives both. An item read from its row (it carries the row's
    // identity) is written only over that same row, and with `Guardado` only while the project is
    // still the row it names: one another program deleted, perhaps storing another under its key
    // since, is refused (ParentMissing) and nothing is written.
    bool Graba_HS(const QString &psBase, Modo_Grabar Modo, const T_clsHS &HS, T_clsJZ *Guardado = nullptr);
    // The stored project, or an empty record; `estado`, when given, tells a project not stored
    // (NoExiste) from one that could not be read (Error, told).
    T_clsJZ Recupera_Proyecto(const QString &psBase, const QString &psNif, const QString &psDISCRIMI, qint32 psNRO,
                              Cod_Retorno *estado = nullptr);
    // The sums of the project's items for 2004 and 2005; 0 when they cannot be read, which `leido`
    // (when given) tells apart.
    Totales Calcular_Totales_HS(const QString &psBase, const T_clsJZ &PROYECTO, bool *leido = nullptr);
    // The stored item with the identity of its row, or an empty record; `estado` as for
    // Recupera_Proyecto.
    T_clsHS Recupera_HS(const QString &psBase, const QString &psNif, const QString &psDISCRIMI, qint32 psNRO,
                        const QString &psHS, Cod_Retorno *estado = nullptr);
    // Plain sum of the items' QXPRIMPTOTAL, as the project's items total is stored; 0 when it
    // cannot be read, which `leido` (when given) tells apart.
    double Calcular_ImporteHS_Proyecto(const QString &psBase, const T_clsJZ &PROYECTO, bool *leido = nullptr);
    // Brings the stored project's items total and validated flag in line with its stored items,
    // as an item's change does; `PROYECTO` names it and receives both. False when it is not stored.
    bool Actualiza_ImporteHS_Proyecto(const QString &psBase, T_clsJZ &PROYECTO);
    // Deletes the item read with `Identidad` (its list's), only while it is that same row, and
    // brings its stored project's items total and validated flag in line as Graba_HS does, only
    // while the project is the row `Guardado` (when given) names; `Guardado` receives both. Refused
    // as Graba_HS refuses, nothing deleted.
    bool Borrar_HS(const QString &psBase, const QString &NIF, const QString &DISCRIMI, const QString &SUBTIPO,
                   qint32 PROYECTO, const QString &HS, const db::Identity &Identidad, T_clsJZ *Guardado = nullptr);
    // Deletes the project with its items and other aid in one transaction, only while it is the row
    // read with `Identidad` (Proyectos::borra).
    bool Borrar_Proyecto(const QString &psBase, const QString &psNif, const QString &psDISCRIMI, qint32 psNRO,
                         const db::Identity &Identidad);
    // The project's row as the row its items and other aids belong to, which a user action
    // writing them must find stored: by its key, or the very row of a project read or stored (its
    // identity), which another project stored since under the same number is not.
    static db::Parent Padre_Proyecto(const QString &psNif, const QString &psDISCRIMI, qint32 psNRO);
    static db::Parent Padre_Proyecto(const T_clsJZ &PROYECTO);
    // A stored item's own row, the very one read with `Identidad`, which the store of its change or
    // its delete must find still stored (it went with its project, or alone, or another was stored
    // under its class since).
    static db::Parent Padre_HS(const QString &psNif, const QString &psDISCRIMI, qint32 psNRO, const QString &psHS,
                               const db::Identity &Identidad);

private:
    void pm_Obten_Numero_Proyecto(const QString &psBase, const QString &psNif, const QString &psDISCRIMI);

    T_clsJZ m_proyecto;
    T_clsHS m_hs;
};
