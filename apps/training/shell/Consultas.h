#pragma once
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <functional>

namespace db {
class Connection;
struct Error;
}

namespace kw04 {

// The program's own reads and writes of its databases, each on a connection of its own, with
// bound values. A database or statement that fails is reported once (an error box) and the
// answer says so.
namespace Consultas {

// True when the query finds at least one row; false when it finds none or fails.
bool Hay_Fila(const QString &base, const QString &sql, const QVariantList &parametros);
// The first row's columns; empty when there is none. `ok` false only after a reported failure.
QVariantList Fila(const QString &base, const QString &sql, const QVariantList &parametros, bool *ok = nullptr);
// Every row's first column.
QVariantList Columna(const QString &base, const QString &sql, const QVariantList &parametros, bool *ok = nullptr);
// One statement; true when it ran.
bool Ejecutar(const QString &base, const QString &sql, const QVariantList &parametros);
// Runs `escribir` on the database's connection (inside the user action open on the file, if any);
// the failure it answers, with the error it filled, is reported.
bool Con_Conexion(const QString &base, const std::function<bool(db::Connection &, db::Error &)> &escribir);

} // namespace Consultas

} // namespace kw04
