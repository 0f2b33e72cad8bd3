#pragma once
#include "libs/small/Campos.h"
#include "platform/db/Connection.h"
#include "platform/db/RowIdentity.h"

#include <QString>
#include <QVariant>

// Helpers of the data-class tests: records with every field filled, and direct reads of a
// database file.
namespace apoyo {

inline void rellena(Tipo_Campo tipo, const QString &nombre, int i, QString &campo)
{
    if (tipo == Tipo_Campo::DATE)
        campo = QStringLiteral("%1/06/2004").arg(i % 28 + 1, 2, 10, QLatin1Char('0'));
    else if (tipo == Tipo_Campo::YEAR)
        campo = QString::number(2000 + i % 10);
    else
        campo = nombre + QStringLiteral(" l'") + QString::number(i) + QStringLiteral("\nñ");
}
inline void rellena(Tipo_Campo, const QString &, int i, qint32 &campo) { campo = 1000 + i; }
inline void rellena(Tipo_Campo, const QString &, int i, double &campo) { campo = i * 1000.0 + 0.25; }
inline void rellena(Tipo_Campo, const QString &, int, bool &campo) { campo = true; }

// A record whose every field holds a value of its own that differs from the empty record.
template <class R> R lleno(int semilla = 0)
{
    R r;
    int i = semilla;
    r.Visita([&](const QString &nombre, Tipo_Campo tipo, auto &campo) { rellena(tipo, nombre, ++i, campo); });
    return r;
}

// First column of the first row of a query on a database file (invalid for none or Null).
inline QVariant valor(const QString &base, const QString &sql, const QVariantList &parametros = {})
{
    db::Connection c;
    if (!c.open(base))
        return QStringLiteral("<no se abre>");
    return c.scalar(sql, parametros);
}

inline qint64 cuenta(const QString &base, const QString &tabla)
{
    return valor(base, QStringLiteral("SELECT COUNT(*) FROM %1").arg(tabla)).toLongLong();
}

// The identity of the row of `tabla` that `clave` names, as a list reads it with the row; one no
// stored row has when there is none.
inline db::Identity identidad(const QString &base, const QString &tabla, const db::Columns &clave)
{
    db::Connection c;
    db::Identity leida;
    bool hallada = false;
    if (!c.open(base) || !db::readIdentity(c, tabla, clave, leida, hallada) || !hallada)
        return db::Identity{db::Identity::kUnread};
    return leida;
}

inline bool ejecuta(const QString &base, const QString &sql, const QVariantList &parametros = {})
{
    db::Connection c;
    return c.open(base) && c.exec(sql, parametros);
}

} // namespace apoyo
