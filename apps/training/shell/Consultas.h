#pragma once
#include "libs/entity/Cod_Retorno.h"

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <functional>
#include <optional>

namespace db {
class Connection;
struct Error;
}

namespace kw04 {

// The program's own reads and writes of its databases, each on a connection of its own, with
// bound values. A database or statement that fails is reported once (an error box) and the
// answer says so.
namespace Consultas {

// Whether the query finds a row, its first row into `fila` when asked; a read that fails answers
// Error, told once (clsAdo::Busca), and decides nothing.
Cod_Retorno Busca(const QString &base, const QString &sql, const QVariantList &parametros,
                  QVariantList *fila = nullptr);
// The same as a yes/no: no answer when it could not be read.
std::optional<bool> Hay_Fila(const QString &base, const QString &sql, const QVariantList &parametros);
// The first row's columns; empty when there is none. `ok` false only after a reported failure.
QVariantList Fila(const QString &base, const QString &sql, const QVariantList &parametros, bool *ok = nullptr);
// Every row's first column.
QVariantList Columna(const QString &base, const QString &sql, const QVariantList &parametros, bool *ok = nullptr);
// Every row's columns.
QList<QVariantList> Filas(const QString &base, const QString &sql, const QVariantList &parametros, bool *ok = nullptr);
// One statement; true when it ran.
bool Ejecutar(const QString &base, const QString &sql, const QVariantList &parametros);
// Runs `escribir` on the database's connection (inside the user action open on the file, if any);
// the failure it answers, with the error it filled, is reported.
bool Con_Conexion(const QString &base, const std::function<bool(db::Connection &, db::Error &)> &escribir);

} // namespace Consultas

} // namespace kw04
