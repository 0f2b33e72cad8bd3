#pragma once
#include "libs/small/ClsProyecto.h"
#include "libs/small/T_clsWQ.h"

#include <QString>

// WQ04LIB: the business-centre applications (DBQXWQPR) and the numbers of their further documents
// (DBQXWQOD). An entity has at most one application. Every method works on the program's shared
// connection to psBase; failures of the database are reported under "WQ04LIB" and give the
// neutral result.
class ClsWQ : public ClsProyecto<T_clsWQ> {
public:
    ClsWQ();
    // fgt_Inicializa_Proyecto, fgt_Recupera_Proyecto, fgi_ID_Proyecto and pg_Borrar_Proyecto (with
    // the application's further documents) come from ClsProyecto.

    // Writes every column; true when the row was stored. A new application (Nuevo) is stored only
    // while its entity has none: when another program stored the entity's application since this
    // one was made, nothing is stored, and `Ocupada` (when given) says so. It is never stored
    // under another number.
    bool fgb_Graba_Proyecto(const QString &psBase, Modo_Grabar Modo, T_clsWQ &Proyecto, bool *Ocupada = nullptr);

    // Next further-document number of the application; 0 when it cannot be read.
    qint32 fgl_Obten_Numero_OD(const QString &psBase, const QString &psNIF, const QString &psDISCRIMI, qint32 plNRO);
};
