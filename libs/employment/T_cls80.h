#pragma once
#include "libs/employment/Campos.h"

// The entity's application of the stability line (line 80), one row of DBQX80PR.
#define QX_T_CLS80_FIELDS(X) \
    X(TEXT, QXZJ_NIF) X(TEXT, QXZJ_DISCRIMI) X(TEXT, QXZJ_SERV) X(TEXT, QXZJ_TIPO) \
    X(TEXT, QXZJ_SUBTIPO) X(TEXT, QXZJ_ANIO) X(LONG, QXZJ_NUMEXP) X(TEXT, QXZJ_DNIRESP) \
    X(TEXT, QXZJ_LETRARESP) X(TEXT, QXZJ_RESP) X(TEXT, QXZJ_DESC_CAS) X(TEXT, QXZJ_DESC_EUS) \
    X(FLAG, QXZJ_VALIDADO)

struct T_cls80 {
    QX_T_CLS80_FIELDS(QX_ZJ_MEMBER)
    // Not stored: true while the application has never been stored.
    bool NUEVO = false;
    // The stored row's identity (db::Identity): given by every read of the record and every store.
    db::Identity Identidad;

    bool operator==(const T_cls80 &) const = default;
    QX_ZJ_REGISTRO(T_cls80)
};
