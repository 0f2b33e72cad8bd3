#pragma once
#include "libs/common/Registro.h"

// The employment records declare their fields through the record layer (libs/common/Registro.h)
// with the kinds TEXT, TEXT0 (a file number: Null reads as "0"), DATE, LONG, DOUBLE and FLAG.
#define QX_ZJ_MEMBER(kind, name) QX_REGISTRO_MIEMBRO(kind, name)

namespace zj {

// The kinds of the employment records' fields, as the record layer stores them.
enum class Tipo : quint8 {
    TEXT = quint8(registro::Clase::Texto),
    TEXT0 = quint8(registro::Clase::TextoCero),
    DATE = quint8(registro::Clase::Fecha),
    LONG = quint8(registro::Clase::Entero),
    DOUBLE = quint8(registro::Clase::Decimal),
    FLAG = quint8(registro::Clase::SiNo),
};

// The suite's save mode under the names the employment library spells it: NUEVO adds a row
// without looking for one with the key; Modificar changes the row with the record's key, adding
// it when missing.
using Modo_Grabar = ::Modo_Grabar;
inline constexpr Modo_Grabar NUEVO = Modo_Grabar::Nuevo;
inline constexpr Modo_Grabar Modificar = Modo_Grabar::Modificar;

} // namespace zj

// Declares the record's field descriptors (defined in Tablas.cpp).
#define QX_ZJ_REGISTRO(Tipo_Registro) QX_REGISTRO_DECLARA(Tipo_Registro, zj::Tipo)
