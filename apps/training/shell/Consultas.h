#pragma once
#include <QString>
#include <QVariant>
#include <QVariantList>

namespace db {
class Connection;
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

} // namespace Consultas

} // namespace kw04
