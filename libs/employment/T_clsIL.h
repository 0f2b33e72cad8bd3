#pragma once
#include "libs/employment/Campos.h"

// Project of the IL line (insertion "I" or contracting "C"), one row of DBQXILPR.
#define QX_T_CLSIL_FIELDS(X) \
    X(TEXT, QXZJ_NIF) X(TEXT, QXZJ_DISCRIMI) X(LONG, QXZJ_IDPRO) X(TEXT, QXZJ_SERV) \
    X(TEXT, QXZJ_TIPO) X(TEXT, QXZJ_SUBTIPO) X(TEXT, QXZJ_ANIO) X(LONG, QXZJ_NUMEXP) \
    X(TEXT, QXZJ_ACCI) X(TEXT, QXZJ_DENCOR) X(LONG, QXZJ_NPAR_H) X(LONG, QXZJ_NPAR_M) \
    X(DATE, QXZJ_FINI) X(DATE, QXZJ_FFIN) X(LONG, QXZJ_HORAS) X(TEXT, QXZJ_IN_TIPO) \
    X(TEXT, QXZJ_DNIRESP) X(TEXT, QXZJ_LETRARESP) X(TEXT, QXZJ_RESP) X(TEXT, QXZJ_DOMRES) \
    X(TEXT, QXZJ_MUNRES) X(TEXT, QXZJ_CPRES) X(LONG, QXZJ_NUMPUES) X(LONG, QXZJ_NUMEMP) \
    X(TEXT, QXZJ_PROSPECCION) X(TEXT, QXZJ_INSE) X(TEXT, QXZJ_COLEC) X(TEXT, QXZJ_DESC_RIESG) \
    X(DOUBLE, QXZJ_NUMINS) X(DOUBLE, QXZJ_PORINS) X(DOUBLE, QXZJ_GASTO1) X(DOUBLE, QXZJ_GASTO2) \
    X(DOUBLE, QXZJ_GASTO3) X(DOUBLE, QXZJ_GASTO4) X(DOUBLE, QXZJ_IMPPRE) X(DOUBLE, QXZJ_INGENT) \
    X(DOUBLE, QXZJ_INGPRO) X(DOUBLE, QXZJ_TOTAL) X(LONG, QXZJ_PROYECTO) X(FLAG, QXZJ_VALIDADO)

struct T_clsIL {
    QX_T_CLSIL_FIELDS(QX_ZJ_MEMBER)
    // Not stored: no operation reads, sets or stores them.
    double Total1 = 0.0;
    double Total2 = 0.0;
    // The stored row's identity (db::Identity): given by every read of the record and every store.
    db::Identity Identidad;

    bool operator==(const T_clsIL &) const = default;
    QX_ZJ_REGISTRO(T_clsIL)
};
