#pragma once
#include "libs/small/ClsProyecto.h"
#include "libs/small/T_clsXK.h"

#include <QString>
#include <functional>

// XK04LIB: the vocational-equipment projects (DBQXXKPR) and their detail rows: cost items
// (DBQXXKAI), professional families (DBQXXKF1, DBQXXKF2), other subsidies (DBQXXKSC) and
// companies (DBQXXKEP). Every method works on the program's shared connection to psBase;
// failures of the database are reported under "XK04LIB" and give the neutral result.
//
// The columns of a project its rows give (QXPRTOAD, QXPRTOIN, QXPRTOAI from the cost items;
// QXPRTOCU, QXPRTCA2, QXPRPORC from the management-costs families) are written by this class
// alone, computed from the rows as stored inside the transaction of the store that writes them:
// the whole project's, and every change of those rows, which clears QXPRVALIDADO when it changes
// them. The values a record brings for them are never written.
class ClsXK : public ClsProyecto<T_clsXK> {
public:
    ClsXK();
    // fgt_Inicializa_Proyecto, fgt_Recupera_Proyecto, fgi_ID_Proyecto, Padre_Proyecto and
    // pg_Borrar_Proyecto (with the project's detail rows) come from ClsProyecto.

    // Writes every column, the computed ones as the project's rows give them; `Proyecto` receives
    // those, the number it was stored under (a new project whose number another program stored
    // meanwhile takes the entity's next one) and its row's identity. `admite`, when given, judges
    // the project as it is about to be written, with its computed columns: when it refuses, nothing
    // is written and the answer is false, with nothing told. True when the row was stored.
    using Admite = std::function<bool(const T_clsXK &)>;
    bool fgb_Graba_Proyecto(const QString &psBase, Modo_Grabar Modo, T_clsXK &Proyecto, const Admite &admite = {});
    // The computed columns of the stored project that `Proyecto`'s key names, into `Proyecto`;
    // false, with `Proyecto` as it was, when it is not stored or cannot be read (told). `leido`,
    // when given, says whether it was read.
    bool fgb_Recupera_Totales(const QString &psBase, T_clsXK &Proyecto, bool *leido = nullptr);
    // The computed columns of `de` put into `en`.
    static void Pon_Totales(const T_clsXK &de, T_clsXK &en);

    // The cost totals (QXPRTOAD, QXPRTOIN, QXPRTOAI) or the course totals (QXPRTOCU, QXPRTCA2,
    // QXPRPORC) of the stored project that `Proyecto`'s key names, computed from its rows and
    // written into its row alone (the values `Proyecto` holds are not); totals that change clear
    // QXPRVALIDADO. False when the project is not stored. Modo has no effect.
    bool fgb_Graba_Proyecto_Costes(const QString &psBase, Modo_Grabar Modo, const T_clsXK &Proyecto);
    bool fgb_Graba_Proyecto_Totales(const QString &psBase, Modo_Grabar Modo, const T_clsXK &Proyecto);

    // Courses of the project's DBQXXKF2 rows; psTipo "QXPRTCA2" counts the annex-2 rows only.
    double fgl_Obten_Total(const QString &psBase, const QString &psNIF, const QString &psDISCRIMI, qint32 plNRO,
                           const QString &psTipo);
    // Sum of the project's cost items: "AD" acquisition, "IN" installation, anything else all.
    double fgd_Obten_Coste(const QString &psBase, const QString &psNIF, const QString &psDISCRIMI, qint32 plNRO,
                           const QString &psTipo);

    // Next row number of the project's cost items, subsidies and companies; 0 when it cannot be read.
    qint32 fgl_Obten_Numero_AI(const QString &psBase, const QString &psNIF, const QString &psDISCRIMI, qint32 plNRO);
    qint32 fgl_Obten_Numero_SC(const QString &psBase, const QString &psNIF, const QString &psDISCRIMI, qint32 plNRO);
    qint32 fgl_Obten_Numero_EP(const QString &psBase, const QString &psNIF, const QString &psDISCRIMI, qint32 plNRO);

    // The detail rows. Each change is one transaction with the project's columns its rows give,
    // when its table gives any (cost items, management-costs families). Those given the project's
    // record (`Proyecto`) are made only while it is still the project's own row (its identity, as
    // for its stores). A change or delete of a stored row takes the identity its list read it with (`Identidad`) and is made only while the
    // row is still that row: not once another program deleted it, whether or not it stored another
    // under its number or code since (told as a parent gone, nothing written). A row added in the
    // same transaction, never read by a list, goes with no identity, by its key.

    // Cost items. An inserted item holds its key only, which counts nothing in the totals, and
    // pg_Modificar_Coste fills it; a change of an item not stored writes nothing and answers false,
    // untold.
    bool pg_Insertar_Coste(const QString &psBase, const QString &psNIF, const QString &psDISCRIMI, qint32 plNRO,
                           qint32 plIDAI);
    bool pg_Modificar_Coste(const QString &psBase, const QString &psNIF, const QString &psDISCRIMI,
                            const QString &psSERVICIO, const QString &psTipo, const QString &psSUBTIPO,
                            const QString &psANIO, qint32 plNUMEXP, qint32 plNRO, qint32 plIDAI,
                            const QString &psADIN, const QString &psDECS, double pdIMPO, const db::Identity &Identidad);
    bool pg_Borrar_Coste(const QString &psBase, const T_clsXK &Proyecto, qint32 plIDAI, const db::Identity &Identidad);
    // A family row with the project's key and codes: psTipo "E" in DBQXXKF1 (plNumero students),
    // "G" in DBQXXKF2 (plNumero courses, pbANX2 the annex-2 mark); psDEOT the other family's name
    // (Null when empty). A new row when psAnterior is empty, else the row of that family read with
    // `Identidad`, whose code becomes psIDFA: a row not stored is told as one another program deleted.
    bool pg_Graba_Familia(const QString &psBase, const T_clsXK &Proyecto, const QString &psTipo,
                          const QString &psAnterior, const QString &psIDFA, qint64 plNumero, const QString &psDEOT,
                          bool pbANX2, const db::Identity &Identidad);
    // Deletes a family row of `Proyecto`: psTipo "E" from DBQXXKF1, "G" from DBQXXKF2.
    bool pg_Borrar_Familia(const QString &psBase, const T_clsXK &Proyecto, const QString &psIDFA, const QString &psTipo,
                           const db::Identity &Identidad);
    // An other-subsidy row (year, body, amounts requested and granted) or a company row (CIF,
    // name, contact person, phone) with the project's key and codes: added when pbNueva, else the
    // row of that number, read with `Identidad`, changed or deleted: a row not stored is told as one
    // another program deleted.
    bool pg_Graba_Subvencion(const QString &psBase, const T_clsXK &Proyecto, bool pbNueva, qint32 plIDSC,
                             const QString &psEJER, const QString &psORGA, double pdIMPS, double pdIMPC,
                             const db::Identity &Identidad);
    bool pg_Graba_Empresa(const QString &psBase, const T_clsXK &Proyecto, bool pbNueva, qint32 plIDEP,
                          const QString &psECIF, const QString &psENOM, const QString &psPNOM, const QString &psTCON,
                          const db::Identity &Identidad);
    bool pg_Borrar_Subvencion(const QString &psBase, const T_clsXK &Proyecto, qint32 plIDSC,
                              const db::Identity &Identidad);
    bool pg_Borrar_Empresa(const QString &psBase, const T_clsXK &Proyecto, qint32 plIDEP, const db::Identity &Identidad);
};
