#pragma once
#include "libs/employment/Campos.h"

// A partner of the social-economy company, one row of DBQXESSO.
#define QX_T_CLSSOCIOES_FIELDS(X) \
    X(TEXT, QXZJ_NIF) X(TEXT, QXZJ_DISCRIMI) X(TEXT, QXZJ_SUBTIPO) X(LONG, QXZJ_IDSO) \
    X(TEXT, QXZJ_DNI) X(TEXT, QXZJ_DNILTR) X(TEXT, QXZJ_NOMBRE) X(TEXT, QXZJ_APELLIDO1) \
    X(TEXT, QXZJ_APELLIDO2) X(DATE, QXZJ_FECNAC) X(LONG, QXZJ_SEXO) X(TEXT, QXZJ_DOMICILIO) \
    X(TEXT, QXZJ_MUNICIPIO) X(TEXT, QXZJ_CP) X(TEXT, QXZJ_FORMAC) X(TEXT, QXZJ_EXPERIEN) \
    X(DOUBLE, QXZJ_DESEMBOL) X(FLAG, QXZJ_COLEC1) X(FLAG, QXZJ_COLEC2) X(FLAG, QXZJ_COLEC3) \
    X(FLAG, QXZJ_COLEC4) X(FLAG, QXZJ_COLEC5) X(FLAG, QXZJ_COLEC6) X(TEXT, QXZJ_DESC_RIESG) \
    X(FLAG, QXZJ_VALIDADO)

struct T_clsSocioES {
    QX_T_CLSSOCIOES_FIELDS(QX_ZJ_MEMBER)

    // The stored row's identity (db::Identity): given by every read of the record and every store,
    // so a change of the row opened goes only while it is that very row.
    db::Identity Identidad;

    bool operator==(const T_clsSocioES &) const = default;
    QX_ZJ_REGISTRO(T_clsSocioES)
};
