#pragma once
#include "libs/small/Campos.h"

// The 42 fields of an infrastructure project, in the order of the columns of DBQX70PR.
#define QX_T_CLSJZ_FIELDS(X) \
    X(TEXT, QXPRNIF) X(TEXT, QXPRDISCRIMI) X(TEXT, QXPRSERV) X(TEXT, QXPRTIPO) \
    X(TEXT, QXPRSUBTIPO) X(TEXT, QXPRANIO) X(COUNT, QXPRNUMEXP) X(COUNT, QXPRIDPRO) \
    X(TEXT, QXPRDESPRO) X(TEXT, QXPRDNIRESP) X(TEXT, QXPRLETRARESP) X(TEXT, QXPRRESP) \
    X(TEXT, QXPRDOMRES) X(TEXT, QXPRMUNRES) X(TEXT, QXPRCPRES) X(TEXT, QXPRTFNORES) \
    X(TEXT, QXPRFAXRES) X(TEXT, QXPRMAILRES) X(TEXT, QXPRTIPOACTUACION) X(TEXT, QXPRCATEGORIA) \
    X(TEXT, QXPRACTUA_TXT) X(TEXT, QXPRACTUA_DESC) X(TEXT, QXPRACTUA_DOMI) \
    X(TEXT, QXPRACTUA_MUNI) X(TEXT, QXPRACTUA_CPOS) X(COUNT, QXPREDIS_H) X(COUNT, QXPREDIS_M) \
    X(COUNT, QXPRPDIR_H) X(COUNT, QXPRPDIR_M) X(COUNT, QXPRPIND_H) X(COUNT, QXPRPIND_M) \
    X(FLAG, QXPRBONI) X(TEXT, QXPRFFIN) X(AMOUNT, QXPRFINAN_MUNI) X(AMOUNT, QXPRFINAN_ORB) \
    X(AMOUNT, QXPRFINAN_OTROS) X(AMOUNT, QXPRFINAN_MUNI_POR) X(AMOUNT, QXPRFINAN_ORB_POR) \
    X(AMOUNT, QXPRFINAN_OTROS_POR) X(AMOUNT, QXPRIMPHS) X(TEXT, QXPREPIGRAFE) \
    X(FLAG, QXPRVALIDADO)

// The 8 fields of an eligible item, in the order of the columns of DBQX70HS.
#define QX_T_CLSHS_FIELDS(X) \
    X(TEXT, QXPRNIF) X(TEXT, QXPRDISCRIMI) X(TEXT, QXPRSUBTIPO) X(COUNT, QXPRIDPRO) X(TEXT, QXPRIDHS) \
    X(AMOUNT, QXPRIMP2004) X(AMOUNT, QXPRIMP2005) X(AMOUNT, QXPRIMPTOTAL)

// An infrastructure project (programme 70); amounts in euros.
struct T_clsJZ {
    QX_SMALL_RECORD(T_clsJZ, QX_T_CLSJZ_FIELDS)
    // The stored row's identity (db::Identity): given by every read of the project and every store.
    db::Identity Identidad;
};

// An eligible item of a project: a classification code with its amounts for 2004 and 2005.
struct T_clsHS {
    QX_SMALL_RECORD(T_clsHS, QX_T_CLSHS_FIELDS)
    // The stored row's identity (db::Identity): given by every read of the item; none for an item
    // never stored.
    db::Identity Identidad;
};

// Sums of the items of a project: Total1 for 2004, Total2 for 2005.
struct Totales {
    double Total1 = 0;
    double Total2 = 0;
};
