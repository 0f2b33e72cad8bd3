#pragma once
#include "libs/employment/Campos.h"

// An income line of a project, one row of DBQXILIN.
#define QX_T_CLSINGRESO_FIELDS(X) \
    X(TEXT, QXZJ_NIF) X(TEXT, QXZJ_DISCRIMI) X(TEXT, QXZJ_SUBTIPO) X(LONG, QXZJ_IDPRO) \
    X(LONG, QXZJ_IDING) X(TEXT, QXZJ_ENTIDAD) X(DOUBLE, QXZJ_IMPORTE)

struct T_clsIngreso {
    QX_T_CLSINGRESO_FIELDS(QX_ZJ_MEMBER)

    // The stored row's identity (db::Identity): given by every read of the record and every store,
    // so a change of the row opened goes only while it is that very row.
    db::Identity Identidad;

    bool operator==(const T_clsIngreso &) const = default;
    QX_ZJ_REGISTRO(T_clsIngreso)
};
