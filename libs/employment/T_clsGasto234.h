#pragma once
#include "libs/employment/Campos.h"

// An expense line of a project, of type "1" to "4", one row of DBQXILGC. The lines of the four
// types share one numbering per project.
#define QX_T_CLSGASTO234_FIELDS(X) \
    X(TEXT, QXZJ_NIF) X(TEXT, QXZJ_DISCRIMI) X(TEXT, QXZJ_SUBTIPO) X(LONG, QXZJ_IDPRO) \
    X(TEXT, QXZJ_TIPO) X(LONG, QXZJ_IDGASTO) X(TEXT, QXZJ_CONCEPTO) X(DOUBLE, QXZJ_IMPORTE) \
    X(DOUBLE, QXZJ_IMPIMP)

struct T_clsGasto234 {
    QX_T_CLSGASTO234_FIELDS(QX_ZJ_MEMBER)

    // The stored row's identity (db::Identity): given by every read of the record and every store,
    // so a change of the row opened goes only while it is that very row.
    db::Identity Identidad;

    bool operator==(const T_clsGasto234 &) const = default;
    QX_ZJ_REGISTRO(T_clsGasto234)
};
