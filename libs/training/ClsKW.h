#pragma once
#include "libs/common/Modo_Grabar.h"
#include "libs/training/T_clsKW.h"
#include "platform/db/KeyedRows.h"

#include <QString>
#include <functional>

// The training actions of an entity in table DBQXKWAC of the training database. Every operation
// works on the program's shared connection to the database file it is given; a failure is reported once under "KW04LIB" (ErrorReporter) and the operation answers false or an
// empty record. The object keeps a working copy of the last action it numbered, stored or read;
// callers always get their own copy.
class ClsKW {
public:
    // A new action of the entity with the next free number (past the numbers the rows of every
    // table keyed to an action still use) and the defaults of the 2004 call; writes
    // nothing. QXACNIF and QXACDISCRIMI keep what the working record holds (empty on a new object):
    // the caller fills them. When the database cannot be read the number is the working record's.
    T_clsKW Inicializa_Accion(const QString &psNif, const QString &psDISCRIMI, const QString &Base_General,
                              const QString &Base_Formacion);
    // Stores the action under its key. Nuevo adds the row, numbered and stored in one transaction:
    // under its number while that is free, otherwise (another program stored an action of the
    // entity under it since it was made) under the next one, which `Accion` receives. Modificar
    // (any other mode) updates the row and adds it when it is missing; an action read or stored
    // before (its identity known) is written only over that same row, never over one another
    // program deleted or stored again under its number since (the error ParentMissing). The lines
    // its rows give and its cost (CostesKW.h) are not the record's: they are taken from the rows as
    // stored, in the same transaction, and `Accion` receives them, with its row's identity. True
    // only when the row was written.
    bool Graba_Accion(const QString &psBase, Modo_Grabar Modo, T_clsKW &Accion);
    // Stores in the stored action the lines its rows give and its cost, with the typed lines as
    // stored, in one transaction; `Accion` (the action of that key) receives the lines, and its
    // cost with the typed lines it holds. False when the action is not stored (not as the row it
    // was read from, when its identity is known) or the rows cannot be read (reported).
    bool Graba_Costes(const QString &psBase, T_clsKW &Accion);
    // The lines the rows of the stored action give, into `Accion` (the action of that key), and its
    // cost with the typed lines it holds: the figures a store of `Accion` would give it; writes
    // nothing. An action that is not stored keeps its own. False when the rows cannot be read
    // (reported): `Accion` is left as it was.
    bool Lee_Costes(const QString &psBase, T_clsKW &Accion);
    // Marks the stored action validated (QXACVAL "1") only while `conforme` holds on it as stored,
    // otherwise not validated ("0"), in one transaction: its lines and cost are first taken from
    // its rows (stored, as every store of the action does), so `conforme` judges the cost its rows
    // give. `Accion` receives the action as stored, its mark included. False when the action is
    // not stored or cannot be read or written (reported).
    bool Valida_Accion(const QString &psBase, const QString &psNif, const QString &psDISCRIMI, qint32 psNRO,
                       const std::function<bool(const T_clsKW &)> &conforme, T_clsKW &Accion);
    // The stored action, with its row's identity; the empty record with QXACNRO 0 when there is
    // none or the database cannot be read (`ok` tells the two apart: false only after a reported
    // failure).
    T_clsKW Recupera_Accion(const QString &psBase, const QString &psNif, const QString &psDISCRIMI, qint32 psNRO,
                            bool *ok = nullptr);
    // Deletes the action together with every row keyed to it (wizard answers, contact person, staff,
    // premises, equipment, miscellaneous costs, work centres, both kinds of criteria and their long
    // texts), in one transaction: all of it or nothing. With the `Identidad` of the row it was read
    // from, only while that row is stored: not once another program deleted it, whether or not it
    // stored another action under its number since (then nothing is deleted: ParentMissing). True
    // when the deletion was written.
    bool Elimina_Accion(const QString &psBase, const QString &psNif, const QString &psDISCRIMI, qint32 psNRO,
                        const db::Identity &Identidad);
    // The action's row as the row those rows belong to, which a user action writing them must find
    // stored: by its key, or the very row of an action read or stored (its identity), which another
    // action stored since under the same number is not.
    static db::Parent Padre_Accion(const QString &psNif, const QString &psDISCRIMI, qint32 psNRO);
    static db::Parent Padre_Accion(const T_clsKW &Accion);

private:
    void Siguiente_Numero(const QString &psBase, const QString &psNif, const QString &psDISCRIMI);

    T_clsKW m_accion;
};
