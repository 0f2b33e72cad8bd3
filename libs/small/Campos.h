#pragma once
#include "libs/common/Registro.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

// The programme records declare their fields through the record layer (libs/common/Registro.h)
// with the kinds TEXT, DATE, YEAR, COUNT, AMOUNT and FLAG; every kind reads a Null back as empty
// text, 0 or false.
enum class Tipo_Campo : quint8 {
    TEXT = quint8(registro::Clase::Texto),
    DATE = quint8(registro::Clase::Fecha),
    YEAR = quint8(registro::Clase::Anio),
    COUNT = quint8(registro::Clase::Entero),
    AMOUNT = quint8(registro::Clase::Decimal),
    FLAG = quint8(registro::Clase::SiNo),
};

#define QX_SMALL_VISIT(kind, name) f(QStringLiteral(#name), Tipo_Campo::kind, name);

// Body of a record struct from its field list: the members in order, equality, a visitor that
// calls f(column name, kind, field) for every field, the column names and the field descriptors
// (defined in Registros.cpp).
#define QX_SMALL_RECORD(Type, FIELDS)                                                            \
    FIELDS(QX_REGISTRO_MIEMBRO)                                                                  \
    bool operator==(const Type &) const = default;                                               \
    template <class F> void Visita(F &&f) { FIELDS(QX_SMALL_VISIT) }                             \
    template <class F> void Visita(F &&f) const { FIELDS(QX_SMALL_VISIT) }                       \
    static QStringList Campos() { return registro::columnas(Lista()); }                          \
    QX_REGISTRO_DECLARA(Type, Tipo_Campo)

namespace CamposSql {

// Column values of a record, in field order, as they are stored.
template <class R> QVariantList valores(const R &registro)
{
    return registro::guardados(R::Lista(), registro, R::Campos()).values;
}

// Stored values of the named fields of a record, in the order of `nombres`.
template <class R> QVariantList valores(const R &registro, const QStringList &nombres)
{
    return registro::guardados(R::Lista(), registro, nombres).values;
}

} // namespace CamposSql
