#pragma once
#include "libs/employment/Campos.h"

// One cell of a project's participant statistics (a sex "M"/"H" and an age band "1", "2", "3",
// "9"), one row of DBQXILCO.
#define QX_T_CLSESTADISTICA_FIELDS(X) \
    X(TEXT, QXZJ_NIF) X(TEXT, QXZJ_DISCRIMI) X(TEXT, QXZJ_SUBTIPO) X(LONG, QXZJ_IDPRO) \
    X(TEXT, QXZJ_SEXO) X(TEXT, QXZJ_EDAD) X(LONG, QXZJ_PART) X(LONG, QXZJ_DESE_6) \
    X(LONG, QXZJ_DESE_612) X(LONG, QXZJ_DESE_1224) X(LONG, QXZJ_DESE_24) X(LONG, QXZJ_DESE_0) \
    X(LONG, QXZJ_DISCA) X(LONG, QXZJ_EXCLU) X(LONG, QXZJ_RESTO) X(LONG, QXZJ_EST_I) \
    X(LONG, QXZJ_EST_II) X(LONG, QXZJ_EST_III) X(LONG, QXZJ_EST_IV)

struct T_clsEstadistica {
    QX_T_CLSESTADISTICA_FIELDS(QX_ZJ_MEMBER)

    bool operator==(const T_clsEstadistica &) const = default;
    QX_ZJ_REGISTRO(T_clsEstadistica)
};
