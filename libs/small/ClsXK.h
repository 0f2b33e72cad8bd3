#pragma once
#include "libs/small/ClsProyecto.h"
#include "libs/small/T_clsXK.h"

#include <QString>

// XK04LIB: the vocational-equipment projects (DBQXXKPR) and their detail rows: cost items
// (DBQXXKAI), professional families (DBQXXKF1, DBQXXKF2), other subsidies (DBQXXKSC) and
// companies (DBQXXKEP). Every method works on the program's shared connection to psBase;
// failures of the database are reported under "XK04LIB" and give the neutral result.
class ClsXK : public ClsProyecto<T_clsXK> {
public:
    ClsXK();
    // fgt_Inicializa_Proyecto, fgb_Graba_Proyecto, fgt_Recupera_Proyecto, fgi_ID_Proyecto and
    // pg_Borrar_Proyecto (with the project's detail rows) come from ClsProyecto.

    // Write the cost totals (QXPRTOAD, QXPRTOIN, QXPRTOAI) or the course totals (QXPRTOCU, QXPRTCA2,
    // QXPRPORC) into the stored row only; totals that change clear QXPRVALIDADO. False when the
    // project is not stored. Modo has no effect.
    bool fgb_Graba_Proyecto_Costes(const QString &psBase, Modo_Grabar Modo, const T_clsXK &Proyecto);
    bool fgb_Graba_Proyecto_Totales(const QString &psBase, Modo_Grabar Modo, const T_clsXK &Proyecto);
    // Deletes a family row: psTipo "E" from DBQXXKF1, "G" from DBQXXKF2.
    bool pg_Borrar_Familia(const QString &psBase, const QString &psNIF, const QString &psDISCRIMI, qint32 plNRO,
                           const QString &psIDFA, const QString &psTipo);
    // Courses of the project's DBQXXKF2 rows; psTipo "QXPRTCA2" counts the annex-2 rows only.
    double fgl_Obten_Total(const QString &psBase, const QString &psNIF, const QString &psDISCRIMI, qint32 plNRO,
                           const QString &psTipo);
    // Next row number of the project's cost items, subsidies and companies; 0 when it cannot be read.
    qint32 fgl_Obten_Numero_AI(const QString &psBase, const QString &psNIF, const QString &psDISCRIMI, qint32 plNRO);
    bool pg_Borrar_Coste(const QString &psBase, const QString &psNIF, const QString &psDISCRIMI, qint32 plNRO,
                         qint32 plIDAI);
    // Adds a cost item holding its key only; pg_Modificar_Coste fills it.
    bool pg_Insertar_Coste(const QString &psBase, const QString &psNIF, const QString &psDISCRIMI, qint32 plNRO,
                           qint32 plIDAI);
    bool pg_Modificar_Coste(const QString &psBase, const QString &psNIF, const QString &psDISCRIMI,
                            const QString &psSERVICIO, const QString &psTipo, const QString &psSUBTIPO,
                            const QString &psANIO, qint32 plNUMEXP, qint32 plNRO, qint32 plIDAI,
                            const QString &psADIN, const QString &psDECS, double pdIMPO);
    // Sum of the project's cost items: "AD" acquisition, "IN" installation, anything else all.
    double fgd_Obten_Coste(const QString &psBase, const QString &psNIF, const QString &psDISCRIMI, qint32 plNRO,
                           const QString &psTipo);
    qint32 fgl_Obten_Numero_SC(const QString &psBase, const QString &psNIF, const QString &psDISCRIMI, qint32 plNRO);
    qint32 fgl_Obten_Numero_EP(const QString &psBase, const QString &psNIF, const QString &psDISCRIMI, qint32 plNRO);
};
