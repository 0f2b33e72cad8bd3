#pragma once
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVector>

// Field lists of the training records. Each record header defines its fields once, as an X-macro
// of (kind, name) pairs; the same list gives the struct members, the column names and the
// conversion to and from a list of values, so that no field can be left out of a save or a read.
//   TEXT  text column              LONG   32-bit integer column    FLAG  yes/no column
//   DOUBLE double column           DATE   date column, "dd/mm/yyyy" in the record
//   MEMO  long text, one row of the record's long-text table
namespace kw {

enum class Tipo { TEXT, LONG, FLAG, DOUBLE, DATE, MEMO };

struct Campo {
    QString nombre;
    Tipo tipo;
};

} // namespace kw

#define QX_KW_TYPE_TEXT QString
#define QX_KW_TYPE_LONG qint32
#define QX_KW_TYPE_FLAG bool
#define QX_KW_TYPE_DOUBLE double
#define QX_KW_TYPE_DATE QString
#define QX_KW_TYPE_MEMO QString
#define QX_KW_INIT_TEXT {}
#define QX_KW_INIT_LONG = 0
#define QX_KW_INIT_FLAG = false
#define QX_KW_INIT_DOUBLE = 0.0
#define QX_KW_INIT_DATE {}
#define QX_KW_INIT_MEMO {}
#define QX_KW_MEMBER(kind, name) QX_KW_TYPE_##kind name QX_KW_INIT_##kind;

// Members every record declares after its fields.
#define QX_KW_RECORD_METHODS(Tipo) \
    bool operator==(const Tipo &) const = default; \
    /* Fields in record order, with their kinds. */ \
    static const QVector<kw::Campo> &Campos(); \
    /* One value per field, in record order. */ \
    QVariantList Valores() const; \
    /* Sets every field from a list as Valores() gives it. */ \
    void Asignar(const QVariantList &valores);

#define QX_KW_CAMPO(kind, name) kw::Campo{QStringLiteral(#name), kw::Tipo::kind},
#define QX_KW_VALOR(kind, name) QVariant::fromValue(name),
#define QX_KW_ASIGNA(kind, name) name = valores.value(i++).value<QX_KW_TYPE_##kind>();

// Definitions of the members above, for a record type and its field list.
#define QX_KW_DEFINE_RECORD(Tipo, LISTA) \
    const QVector<kw::Campo> &Tipo::Campos() \
    { \
        static const QVector<kw::Campo> campos = {LISTA(QX_KW_CAMPO)}; \
        return campos; \
    } \
    QVariantList Tipo::Valores() const { return {LISTA(QX_KW_VALOR)}; } \
    void Tipo::Asignar(const QVariantList &valores) \
    { \
        int i = 0; \
        LISTA(QX_KW_ASIGNA) \
    }
