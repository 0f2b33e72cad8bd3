#pragma once
#include "libs/employment/Campos.h"

// The entity's social-economy company of one line subtype, one row of DBQXESPR.
#define QX_T_CLSES_FIELDS(X) \
    X(TEXT, QXZJ_NIF) X(TEXT, QXZJ_DISCRIMI) X(TEXT, QXZJ_SERV) X(TEXT, QXZJ_TIPO) \
    X(TEXT, QXZJ_SUBTIPO) X(TEXT, QXZJ_ANIO) X(LONG, QXZJ_NUMEXP) X(TEXT, QXZJ_DNIRESP) \
    X(TEXT, QXZJ_LETRARESP) X(TEXT, QXZJ_RESP) X(DATE, QXZJ_FECINSC) \
    X(DOUBLE, QXZJ_IMPESCRITUCON) X(DOUBLE, QXZJ_IMPDESEMBCON) X(DOUBLE, QXZJ_IMPESCRITU02) \
    X(DOUBLE, QXZJ_IMPDESEMB02) X(TEXT, QXZJ_DESCRIP) X(TEXT, QXZJ_DOMICILIO) \
    X(TEXT, QXZJ_MUNICIPIO) X(TEXT, QXZJ_CP) X(DOUBLE, QXZJ_IVCONSTITU) X(DOUBLE, QXZJ_IVCONSTRUC) \
    X(DOUBLE, QXZJ_IVEQU_INST) X(DOUBLE, QXZJ_IVMOBILIA) X(DOUBLE, QXZJ_IVOTRASINV) \
    X(DOUBLE, QXZJ_FCAPITALPR) X(DOUBLE, QXZJ_FCAPITALAJ) X(DOUBLE, QXZJ_GCOMPRAS) \
    X(DOUBLE, QXZJ_GSALARIOS) X(DOUBLE, QXZJ_GSEGSOCIAL) X(DOUBLE, QXZJ_GGENERALES) \
    X(DOUBLE, QXZJ_GAMORTIZA) X(DOUBLE, QXZJ_GOTROSGAS) X(DOUBLE, QXZJ_IGVENTAS) \
    X(DOUBLE, QXZJ_IGOTROSING) X(FLAG, QXZJ_VALIDADO)

struct T_clsES {
    QX_T_CLSES_FIELDS(QX_ZJ_MEMBER)
    // Not stored: true in a record made up because the entity had no row.
    bool NUEVO = false;
    // The stored row's identity (db::Identity): given by every read of the record and every store.
    db::Identity Identidad;

    bool operator==(const T_clsES &) const = default;
    QX_ZJ_REGISTRO(T_clsES)
};
