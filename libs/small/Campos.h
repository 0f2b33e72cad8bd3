#pragma once
#include "platform/db/Recordset.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

// Kinds of the fields of the programme records, and how each is stored:
// TEXT   text, written unchanged (empty stays empty);
// DATE   "dd/mm/yyyy" in the record, yyyy-mm-dd in the row, Null when empty; any other text is
//        refused;
// YEAR   text written unchanged, Null when empty;
// COUNT  32-bit whole number; AMOUNT double; FLAG yes/no stored 0/1.
// Every kind reads a Null back as empty text, 0 or false.
enum class Tipo_Campo { TEXT, DATE, YEAR, COUNT, AMOUNT, FLAG };

#define QX_SMALL_TYPE_TEXT QString
#define QX_SMALL_TYPE_DATE QString
#define QX_SMALL_TYPE_YEAR QString
#define QX_SMALL_TYPE_COUNT qint32
#define QX_SMALL_TYPE_AMOUNT double
#define QX_SMALL_TYPE_FLAG bool
#define QX_SMALL_INIT_TEXT {}
#define QX_SMALL_INIT_DATE {}
#define QX_SMALL_INIT_YEAR {}
#define QX_SMALL_INIT_COUNT = 0
#define QX_SMALL_INIT_AMOUNT = 0.0
#define QX_SMALL_INIT_FLAG = false
#define QX_SMALL_MEMBER(kind, name) QX_SMALL_TYPE_##kind name QX_SMALL_INIT_##kind;
#define QX_SMALL_VISIT(kind, name) f(QStringLiteral(#name), Tipo_Campo::kind, name);

// Body of a record struct from its field list: the members in order, equality, a visitor that
// calls f(column name, kind, field) for every field, and the column names.
#define QX_SMALL_RECORD(Type, FIELDS)                                                            \
    FIELDS(QX_SMALL_MEMBER)                                                                      \
    bool operator==(const Type &) const = default;                                               \
    template <class F> void Visita(F &&f) { FIELDS(QX_SMALL_VISIT) }                             \
    template <class F> void Visita(F &&f) const { FIELDS(QX_SMALL_VISIT) }                       \
    static QStringList Campos()                                                                  \
    {                                                                                            \
        QStringList nombres;                                                                     \
        Type().Visita([&](const QString &n, Tipo_Campo, const auto &) { nombres << n; });        \
        return nombres;                                                                          \
    }

namespace CamposSql {

QVariant aBase(Tipo_Campo tipo, const QString &valor);
QVariant aBase(Tipo_Campo tipo, qint32 valor);
QVariant aBase(Tipo_Campo tipo, double valor);
QVariant aBase(Tipo_Campo tipo, bool valor);

void deBase(Tipo_Campo tipo, const QVariant &valor, QString &campo);
void deBase(Tipo_Campo tipo, const QVariant &valor, qint32 &campo);
void deBase(Tipo_Campo tipo, const QVariant &valor, double &campo);
void deBase(Tipo_Campo tipo, const QVariant &valor, bool &campo);

// Column values of a record, in field order, as they are stored.
template <class R> QVariantList valores(const R &registro)
{
    QVariantList v;
    registro.Visita([&](const QString &, Tipo_Campo tipo, const auto &campo) { v << aBase(tipo, campo); });
    return v;
}

// Stored values of the named fields of a record, in the order of `nombres`.
template <class R> QVariantList valores(const R &registro, const QStringList &nombres)
{
    QVariantList v(nombres.size());
    registro.Visita([&](const QString &nombre, Tipo_Campo tipo, const auto &campo) {
        const qsizetype i = nombres.indexOf(nombre);
        if (i >= 0)
            v[i] = aBase(tipo, campo);
    });
    return v;
}

// The refusal of the first date field that is neither empty nor a calendar date; empty when there
// is none.
QString fechaNoValida(Tipo_Campo tipo, const QString &nombre, const QString &valor);
inline QString fechaNoValida(Tipo_Campo, const QString &, qint32) { return {}; }
inline QString fechaNoValida(Tipo_Campo, const QString &, double) { return {}; }
inline QString fechaNoValida(Tipo_Campo, const QString &, bool) { return {}; }
template <class R> QString fechaNoValida(const R &registro)
{
    QString mala;
    registro.Visita([&](const QString &nombre, Tipo_Campo tipo, const auto &campo) {
        if (mala.isEmpty())
            mala = fechaNoValida(tipo, nombre, campo);
    });
    return mala;
}

// Fills every field of a record from the current row of a record set.
template <class R> void lee(R &registro, const db::Recordset &rs)
{
    registro.Visita([&](const QString &nombre, Tipo_Campo tipo, auto &campo) {
        deBase(tipo, rs.field(nombre), campo);
    });
}

} // namespace CamposSql
