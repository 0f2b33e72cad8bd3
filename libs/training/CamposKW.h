#pragma once
#include "libs/common/Registro.h"

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVector>

// The training records declare their fields through the record layer (libs/common/Registro.h)
// with the kinds TEXT, LONG, FLAG, DOUBLE, DATE and MEMO (a long text, one row of the record's
// long-text table). Each record also offers its fields as a list of (name, kind) pairs and its
// values as a list in record order, which the library's table code works with.
namespace kw {

enum class Tipo : quint8 {
    TEXT = quint8(registro::Clase::Texto),
    LONG = quint8(registro::Clase::Entero),
    FLAG = quint8(registro::Clase::SiNo),
    DOUBLE = quint8(registro::Clase::Decimal),
    DATE = quint8(registro::Clase::Fecha),
    MEMO = quint8(registro::Clase::Memo),
};

struct Campo {
    QString nombre;
    Tipo tipo;
};

template <class R>
QVector<Campo> campos(const registro::Lista<R, Tipo> &lista)
{
    QVector<Campo> c;
    c.reserve(lista.size());
    for (const auto &f : lista)
        c.append({f.nombre, f.tipo});
    return c;
}

template <class R>
QVariantList valores(const registro::Lista<R, Tipo> &lista, const R &r)
{
    QVariantList v;
    v.reserve(lista.size());
    for (const auto &f : lista)
        v << f.lee(r);
    return v;
}

template <class R>
void asignar(const registro::Lista<R, Tipo> &lista, R &r, const QVariantList &valores)
{
    for (int i = 0; i < lista.size(); ++i)
        lista[i].pon(r, valores.value(i));
}

} // namespace kw

#define QX_KW_MEMBER(kind, name) QX_REGISTRO_MIEMBRO(kind, name)

// Members every record declares after its fields.
#define QX_KW_RECORD_METHODS(Registro_) \
    bool operator==(const Registro_ &) const = default; \
    /* Fields in record order, with their kinds. */ \
    static const QVector<kw::Campo> &Campos(); \
    /* One value per field, in record order. */ \
    QVariantList Valores() const; \
    /* Sets every field from a list as Valores() gives it. */ \
    void Asignar(const QVariantList &valores); \
    QX_REGISTRO_DECLARA(Registro_, kw::Tipo)

// Definitions of the members above, for a record type and its field list.
#define QX_KW_DEFINE_RECORD(Registro_, LISTA) \
    QX_REGISTRO_LISTA(Registro_, kw::Tipo, LISTA) \
    const QVector<kw::Campo> &Registro_::Campos() \
    { \
        static const QVector<kw::Campo> c = kw::campos(Lista()); \
        return c; \
    } \
    QVariantList Registro_::Valores() const { return kw::valores(Lista(), *this); } \
    void Registro_::Asignar(const QVariantList &valores) { kw::asignar(Lista(), *this, valores); }
