#pragma once
#include "libs/common/Registro.h"
#include "libs/entity/Cod_Retorno.h"

#include <QString>
#include <QStringList>

// The 47 fields of an entity's general data, in their declared order: (kind, name) with kind
// TEXT, COUNT (32-bit integer) or FLAG (yes/no), as the record layer (libs/common/Registro.h)
// stores them. Columns of DBQXDAGE carry the same names.
#define QX_T_CLSDG_FIELDS(X) \
    X(TEXT, DG_FJURIDICA) X(TEXT, DG_NIF) X(TEXT, DG_DISCRIMI) X(TEXT, DG_RAZSOCIAL) \
    X(TEXT, DG_DEPARTAMENTO) X(TEXT, DG_DOMSOCIAL) X(TEXT, DG_MUNSOCIAL) X(TEXT, DG_CPOSSOCIAL) \
    X(TEXT, DG_WEB) X(TEXT, DG_EMAIL) X(TEXT, DG_TFNO) X(TEXT, DG_FAX) X(TEXT, DG_RESPONSA) \
    X(TEXT, DG_DNIRESPON) X(TEXT, DG_DOMNOTIF) X(TEXT, DG_MUNNOTIF) X(TEXT, DG_CPOSNOTIF) \
    X(TEXT, DG_EMAILNOTIF) X(TEXT, DG_TFNONOTIF) X(TEXT, DG_TFNONOTIF2) X(TEXT, DG_FAXNOTIF) \
    X(COUNT, DG_PLANTILLA) X(COUNT, DG_NUMHOMF) X(COUNT, DG_NUMHOMT) X(COUNT, DG_NUMMUJF) \
    X(COUNT, DG_NUMMUJT) X(COUNT, DG_NUMFIJOS) X(COUNT, DG_NUMTEMP) X(COUNT, DG_DISCAPA33) \
    X(COUNT, DG_DISCAPA64) X(COUNT, DG_DISCAPA100) X(TEXT, DG_DGA1) X(TEXT, DG_DGA2) \
    X(TEXT, DG_DEA1) X(TEXT, DG_DEA2) X(TEXT, DG_DGP1) X(TEXT, DG_DGP2) X(TEXT, DG_DEP1) \
    X(TEXT, DG_DEP2) X(TEXT, DG_DEP3) X(TEXT, DG_CEF) X(TEXT, DG_CS) X(TEXT, DG_DIGC) \
    X(TEXT, DG_NCB) X(FLAG, DG_DATOSCOR) X(TEXT, DG_ESTADO) X(TEXT, DG_FJE)

// The entity's general-data record.
struct T_clsDG {
    QX_T_CLSDG_FIELDS(QX_REGISTRO_MIEMBRO)
    // The stored row's identity (db::Identity): given by every read of the entity and every store.
    db::Identity Identidad;

    bool operator==(const T_clsDG &) const = default;
    // Column names in record order.
    static const QStringList &Campos();
    QX_REGISTRO_DECLARA(T_clsDG, registro::Clase)
};

