#pragma once
#include "libs/employment/Campos.h"

// A staff-cost line of a project, one row of DBQXILGP.
#define QX_T_CLSGASTO1_FIELDS(X) \
    X(TEXT, QXZJ_NIF) X(TEXT, QXZJ_DISCRIMI) X(TEXT, QXZJ_SUBTIPO) X(LONG, QXZJ_IDPRO) \
    X(LONG, QXZJ_IDGASTO) X(TEXT, QXZJ_NOMBRE) X(TEXT, QXZJ_CATEGORIA) X(LONG, QXZJ_HORAS) \
    X(DOUBLE, QXZJ_IMPHORA) X(DOUBLE, QXZJ_IMPORTE)

struct T_clsGasto1 {
    QX_T_CLSGASTO1_FIELDS(QX_ZJ_MEMBER)

    // The stored row's identity (db::Identity): given by every read of the record and every store,
    // so a change of the row opened goes only while it is that very row.
    db::Identity Identidad;

    bool operator==(const T_clsGasto1 &) const = default;
    QX_ZJ_REGISTRO(T_clsGasto1)
};
