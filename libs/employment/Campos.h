#pragma once
#include <QString>
#include <QtGlobal>

// Kinds of the fields of the employment records, as the record field lists name them:
//   TEXT   text column; Null reads as the empty text
//   TEXT0  text column holding a file number; Null reads as "0"
//   DATE   "dd/mm/yyyy" in the record, a DATE column (Null when empty) in the table
//   LONG   32-bit integer column; Null reads as 0
//   DOUBLE amount column; Null reads as 0
//   FLAG   yes/no column, never Null
#define QX_ZJ_TYPE_TEXT QString
#define QX_ZJ_TYPE_TEXT0 QString
#define QX_ZJ_TYPE_DATE QString
#define QX_ZJ_TYPE_LONG qint32
#define QX_ZJ_TYPE_DOUBLE double
#define QX_ZJ_TYPE_FLAG bool
#define QX_ZJ_INIT_TEXT {}
#define QX_ZJ_INIT_TEXT0 {}
#define QX_ZJ_INIT_DATE {}
#define QX_ZJ_INIT_LONG = 0
#define QX_ZJ_INIT_DOUBLE = 0.0
#define QX_ZJ_INIT_FLAG = false

// Declares one record member from a field-list entry.
#define QX_ZJ_MEMBER(kind, name) QX_ZJ_TYPE_##kind name QX_ZJ_INIT_##kind;

// How a save treats a row with the record's key. The employment library spells its modes NUEVO and
// Modificar; they live in their own namespace so they never meet the other libraries' Modo_Grabar.
namespace zj {
enum Modo_Grabar : qint32 {
    NUEVO = 0,     // adds a row without looking for one with the key
    Modificar = 1, // changes the row with the record's key, adding it when missing
};
} // namespace zj
