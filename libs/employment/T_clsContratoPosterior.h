#pragma once
#include "libs/employment/Campos.h"

// A later contract of a contracting project, one row of DBQXILCP.
#define QX_T_CLSCONTRATOPOSTERIOR_FIELDS(X) \
    X(TEXT, QXZJ_NIF) X(TEXT, QXZJ_DISCRIMI) X(TEXT, QXZJ_SUBTIPO) X(LONG, QXZJ_IDPRO) \
    X(LONG, QXZJ_IDCON) X(TEXT, QXZJ_TIPCON) X(TEXT, QXZJ_CNO) X(LONG, QXZJ_SEXO) \
    X(TEXT, QXZJ_COLEC) X(TEXT, QXZJ_DESC_RIESG) X(LONG, QXZJ_DURA) X(TEXT, QXZJ_MUNI) \
    X(DOUBLE, QXZJ_IMPCON) X(TEXT, QXZJ_NOMPRO) X(TEXT, QXZJ_FJUPRO) X(TEXT, QXZJ_NIFPRO) \
    X(TEXT, QXZJ_LETPRO) X(TEXT, QXZJ_RAZPRO) X(TEXT, QXZJ_DISPRO) X(TEXT, QXZJ_SERV_EP) \
    X(TEXT, QXZJ_TIPO_EP) X(TEXT, QXZJ_SUBTIPO_EP) X(TEXT, QXZJ_ANIO_EP) X(TEXT0, QXZJ_NUMEXP_EP) \
    X(FLAG, QXZJ_VALIDADO)

struct T_clsContratoPosterior {
    QX_T_CLSCONTRATOPOSTERIOR_FIELDS(QX_ZJ_MEMBER)

    // The stored row's identity (db::Identity): given by every read of the record and every store,
    // so a change of the row opened goes only while it is that very row.
    db::Identity Identidad;

    bool operator==(const T_clsContratoPosterior &) const = default;
    QX_ZJ_REGISTRO(T_clsContratoPosterior)
};
