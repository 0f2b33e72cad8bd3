#pragma once
#include "libs/employment/Acceso.h"
#include "libs/employment/Tablas.h"

#include <optional>

using zj::Modo_Grabar;
using zj::NUEVO;
using zj::Modificar;

// The employment library's rows through the record layer: one row of a table read or written by
// its key, numbers and sums taken over a set of rows. Every value travels as a bound parameter;
// every failure is reported through the operation's Acceso.
namespace zj {

// "A = ? AND B = ?" over the columns given.
QString condicion(const QStringList &columnas);

enum class Lectura { Error, NoHay, Hallada };

// Fills `r` from the first row whose columns equal the values; fields are read with the Null rule
// of their kind. `r` is left as it was when there is no row.
template <class R>
Lectura lee(Acceso &a, const Tabla<R> &t, const QStringList &columnas, const QVariantList &valores, R &r)
{
    if (!a.ok())
        return Lectura::Error;
    db::Error e;
    bool hallada = false;
    if (!a.resultado(registro::lee(*a.conexion(), t.nombre, t.campos, db::Columns{columnas, valores}, r, hallada, e),
                     e))
        return Lectura::Error;
    return hallada ? Lectura::Hallada : Lectura::NoHay;
}

// A key is complete when its texts are not blank and its numbers are above 0.
template <class R>
bool claveCompleta(const Tabla<R> &t, const R &r)
{
    for (const QString &c : t.clave) {
        const QVariant v = t.valor(r, c);
        if (v.typeId() == QMetaType::QString ? v.toString().trimmed().isEmpty() : v.toLongLong() <= 0)
            return false;
    }
    return true;
}

// Stores the record: `nuevo` adds a row (a numbered one under its number while that is free,
// otherwise under the next, which the record receives); otherwise the row with the record's key
// is changed, or added when missing. A record without a complete key, or with a value its column
// cannot hold, is refused.
template <class R>
bool graba(Acceso &a, const Tabla<R> &t, R &r, bool nuevo)
{
    if (!a.ok())
        return false;
    if (!claveCompleta(t, r)) {
        a.informa(registro::sinClave());
        return false;
    }
    db::Error e;
    if (nuevo && t.ambito >= 0)
        return a.resultado(registro::grabaNumerado(*a.conexion(), t.nombre, t.campos, r, t.clave.last(),
                                                   t.clave.mid(0, t.ambito), e, t.dependientes),
                           e);
    return a.resultado(registro::graba(*a.conexion(), t.nombre, t.campos, r, t.claveDe(r),
                                       nuevo ? Modo_Grabar::Nuevo : Modo_Grabar::Modificar, e),
                       e);
}

// Writes the named columns of the record into the row with its key; false when there is no row.
template <class R>
bool actualiza(Acceso &a, const Tabla<R> &t, const R &r, const QStringList &columnas)
{
    if (!a.ok())
        return false;
    db::Error e;
    int escritas = 0;
    return a.resultado(registro::cambia(*a.conexion(), t.nombre, t.campos, r, t.claveDe(r), columnas, escritas, e), e)
           && escritas > 0;
}

// Deletes the rows whose columns equal the values; true when the statement ran.
bool borra(Acceso &a, const QString &tabla, const QStringList &columnas, const QVariantList &valores);

// Deletes the one row of `t` whose key is `valores`, in one transaction, only while the record it
// belongs to (`registro`: the project, company or application, with the identity of its row as
// read or stored) and the row itself (as its list read it, `identidad`) are both still those very
// rows (registro::mismaFila): one another program deleted, whether or not it stored another under
// its key since, deletes nothing and fails with ParentMissing. A row read with no identity (never
// listed) goes by its key alone.
template <class R>
bool borraFila(Acceso &a, const Tabla<R> &t, const QVariantList &valores, const db::Identity &identidad,
               const db::Parent &registro)
{
    if (!a.empieza())
        return false;
    const db::Columns clave{t.clave, valores};
    db::Error e;
    return a.resultado(registro::mismaFila(*a.conexion(), registro.table, registro.key, registro.identity, e)
                           && registro::mismaFila(*a.conexion(), t.nombre, clave, identidad, e),
                       e)
        && borra(a, t.nombre, t.clave, valores) && a.confirma();
}

// Sums of the columns over the rows whose columns equal the values; 0 for an empty sum.
std::optional<QVector<double>> sumas(Acceso &a, const QString &tabla, const QStringList &sumadas,
                                     const QStringList &columnas, const QVariantList &valores);

// Reads the row into a copy of the working record, so that fields without a column keep what the
// working record holds; the working record takes the row. An empty record when there is no row
// or the read failed (`fallida` tells the two apart).
template <class R>
R recupera(Acceso &a, const Tabla<R> &t, const QStringList &columnas, const QVariantList &valores, R &trabajo,
           bool &fallida)
{
    R r = trabajo;
    const Lectura l = lee(a, t, columnas, valores, r);
    fallida = l == Lectura::Error;
    if (l != Lectura::Hallada)
        return R{};
    trabajo = r;
    return r;
}

// Next number of `columna` over the rows whose first key columns equal `ambito` (and over the rows
// of the table's dependents); into `destino`.
template <class R>
bool numera(Acceso &a, const Tabla<R> &t, const QString &columna, const QVariantList &ambito, qint32 &destino)
{
    if (!a.ok())
        return false;
    db::Error e;
    return a.resultado(db::nextNumber(*a.conexion(), t.nombre, columna, db::Columns{t.clave.mid(0, ambito.size()), ambito},
                                      destino, &e, t.dependientes),
                       e);
}

// Sums over the rows of a project's detail table, optionally narrowed by one more column.
inline std::optional<QVector<double>> sumasProyecto(Acceso &a, const QString &tabla, const QStringList &sumadas,
                                                    const T_clsIL &proyecto, const QString &columna = {},
                                                    const QVariant &valor = {})
{
    const Tabla<T_clsIL> &p = DBQXILPR();
    QStringList columnas = p.clave;
    QVariantList valores = p.valores(proyecto, p.clave);
    if (!columna.isEmpty()) {
        columnas << columna;
        valores << valor;
    }
    return sumas(a, tabla, sumadas, columnas, valores);
}

// A new record of an entity's line: the key texts set, everything else empty.
template <class R>
R conClave(const QString &nif, const QString &discrimi, const QString &subtipo)
{
    R r;
    r.QXZJ_NIF = nif;
    r.QXZJ_DISCRIMI = discrimi;
    r.QXZJ_SUBTIPO = subtipo;
    return r;
}

// A new detail record of a project.
template <class R>
R conClave(const QString &nif, const QString &discrimi, const QString &subtipo, qint32 proyecto)
{
    R r = conClave<R>(nif, discrimi, subtipo);
    r.QXZJ_IDPRO = proyecto;
    return r;
}

// The one record of an entity's line (social-economy company, line-80 application): the stored
// row, or a new keyed record with NUEVO true when there is none; an empty record when the read
// failed (`fallida`).
template <class R>
R recuperaONuevo(Acceso &a, const Tabla<R> &t, const QString &nif, const QString &discrimi,
                 const QString &servicio, const QString &tipo, const QString &subtipo, const QString &anio,
                 bool &fallida)
{
    R r;
    const Lectura l = lee(a, t, t.clave, {nif, discrimi, subtipo}, r);
    fallida = l == Lectura::Error;
    switch (l) {
    case Lectura::Error:
        return R{};
    case Lectura::NoHay:
        r = conClave<R>(nif, discrimi, subtipo);
        r.QXZJ_SERV = servicio;
        r.QXZJ_TIPO = tipo;
        r.QXZJ_ANIO = anio;
        r.NUEVO = true;
        break;
    case Lectura::Hallada:
        r.NUEVO = false;
        break;
    }
    return r;
}

} // namespace zj
