/*
 * Builds and runs the parameterised SQL that reads, writes, deletes and numbers table rows picked
 * out by named key columns. Table and column names are pasted into the statement text while values
 * travel as bound parameters, so names must come from the code and the two lists of a Columns must
 * keep the same order. Operations that look before they write do both inside one Transaction,
 * which nests as a savepoint when the caller already has one open. Numbering takes the highest
 * number in the table and its dependents, and the parent checks compare a row's stored identity
 * with the one remembered.
 */
#include "platform/db/KeyedRows.h"
#include "platform/base/Textos.h"
#include "platform/db/RowIdentity.h"

#include <algorithm>

namespace db {

namespace {

// The sentence of a row written under a parent another program deleted (resources/texts/COMUN.txt).
constexpr int kPadreBorrado = 41;
// The sentences of a row stored or deleted by a key that found no single row.
constexpr int kFilaSinGrabar = 79;
constexpr int kFilaSinBorrar = 81;

QString joined(const QStringList &names, const QString &pattern, const QString &separator)
{
    QStringList parts;
    parts.reserve(names.size());
    for (const QString &n : names)
        parts << pattern.arg(n);
    return parts.join(separator);
}

// A row without columns needs DEFAULT VALUES, since SQLite does not accept empty column and value
// lists. Otherwise there is one placeholder per name: three names give "?, ?, ?".
bool insert(Connection &c, const QString &table, const Columns &row, int *written, Error *error)
{
    const QString sql = row.names.isEmpty()
        ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table)
        : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
              .arg(table, row.names.join(QStringLiteral(", ")),
                   QStringList(row.names.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
    return c.exec(sql, row.values, error, written);
}

bool update(Connection &c, const QString &table, const Columns &row, const Columns &key, int *written, Error *error)
{
    const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                            .arg(table, joined(row.names, QStringLiteral("%1 = ?"), QStringLiteral(", ")),
                                 key.condition());
    // Placeholders are bound by position, so the SET values must come before those of the WHERE.
    return c.exec(sql, row.values + key.values, error, written);
}

} // namespace

QString Columns::condition() const
{
    // IS, unlike =, also matches when both sides are Null, so a key with a Null value still finds
    // its row.
    return joined(names, QStringLiteral("%1 IS ?"), QStringLiteral(" AND "));
}

bool writeRow(Connection &c, const QString &table, const Columns &row, const Columns &key, WriteMode mode,
              int *written, Error *error)
{
    int rows = 0;
    bool ok = false;
    switch (mode) {
    case WriteMode::Insert:
        ok = insert(c, table, row, &rows, error);
        break;
    case WriteMode::Update:
        ok = update(c, table, row, key, &rows, error);
        break;
    case WriteMode::UpdateOrInsert: {
        // The row found keeps its key as stored: only the other columns change.
        Columns rest;
        for (int i = 0; i < row.names.size(); ++i) {
            // Case is ignored because SQLite ignores it in column names; a key spelt otherwise in
            // the row would else be rewritten.
            if (!key.names.contains(row.names[i], Qt::CaseInsensitive)) {
                rest.names << row.names[i];
                rest.values << row.values.value(i);
            }
        }
        // The write lock is taken before the row is looked for: a second writer of the same new
        // row waits, then finds it.
        Transaction t(c, error);
        ok = t.active();
        // With nothing but key columns an UPDATE would have an empty SET, so the row is only
        // looked for; one found counts as 1 written.
        if (ok && rest.names.isEmpty()) {
            QVariantList found;
            bool exists = false;
            ok = readRow(c, table, key.names.mid(0, 1), key, found, exists, error);
            rows = exists ? 1 : 0;
        } else if (ok) {
            ok = update(c, table, rest, key, &rows, error);
        }
        // SQLite counts the rows an UPDATE matches even if their values stay the same, so 0 means
        // that no row has the key and the insert runs. Any failure skips the commit, and t rolls
        // back on leaving the block.
        ok = ok && (rows > 0 || insert(c, table, row, &rows, error)) && t.commit(error);
        break;
    }
    }
    if (written)
        *written = ok ? rows : 0;
    return ok;
}

bool readRow(Connection &c, const QString &table, const QStringList &columns, const Columns &key,
             QVariantList &row, bool &found, Error *error)
{
    return c.firstRow(QStringLiteral("SELECT %1 FROM %2 WHERE %3")
                          .arg(columns.join(QStringLiteral(", ")), table, key.condition()),
                      key.values, row, found, error);
}

bool deleteRows(Connection &c, const QString &table, const Columns &key, int *deleted, Error *error)
{
    return c.exec(QStringLiteral("DELETE FROM %1 WHERE %2").arg(table, key.condition()), key.values, error,
                  deleted);
}

namespace {

// The scope of a dependent table: its own names for the scope's columns, with the scope's values.
Columns scopeOf(const Dependent &d, const Columns &scope)
{
    // Names pair with values by position: under a scope of two columns, a dependent's first two
    // columns take the scope's two values.
    return {d.columns.mid(0, scope.names.size()), scope.values};
}

// The highest number of `column` among the rows that `scope` names, 0 for none.
bool highest(Connection &c, const QString &table, const QString &column, const Columns &scope, qint64 &top,
             Error *error)
{
    bool ok = false;
    const QString where = scope.names.isEmpty() ? QString() : QStringLiteral(" WHERE ") + scope.condition();
    const QVariant found =
        c.scalar(QStringLiteral("SELECT MAX(%1) FROM %2%3").arg(column, table, where), scope.values, error, &ok);
    // MAX over no rows gives Null, which scalar() returns as an invalid QVariant.
    if (ok)
        top = found.isValid() ? found.toLongLong() : 0;
    return ok;
}

} // namespace

bool nextNumber(Connection &c, const QString &table, const QString &column, const Columns &scope, qint32 &next,
                Error *error, const Dependents &dependents)
{
    qint64 top = 0;
    if (!highest(c, table, column, scope, top, error))
        return false;
    for (const Dependent &d : dependents) {
        qint64 theirs = 0;
        // The column right after the scope's holds the dependent's number: index 2 when the scope
        // has two columns.
        if (!highest(c, d.table, d.columns.value(scope.names.size()), scopeOf(d, scope), theirs, error))
            return false;
        // Numbers still used by dependents count too: with 7 highest in the table and 9 in a
        // dependent, the next is 10.
        top = std::max(top, theirs);
    }
    next = qint32(top + 1);
    return true;
}

// Keeps the number the row brings if it is free within the scope, and otherwise takes the next
// one. A row bringing 4 is stored as 4 even if 6 exists; if 4 is taken and 6 is the highest, it
// becomes 7. The transaction opens before the look-up, so no other connection can take the number
// before the insert.
bool insertNumbered(Connection &c, const QString &table, Columns row, const QString &numberColumn,
                    const Columns &scope, qint32 &number, Error *error, const Dependents &dependents)
{
    const qsizetype at = row.names.indexOf(numberColumn);
    Transaction t(c, error);
    if (at < 0 || !t.active())
        return false;
    Columns key = scope;
    key.names << numberColumn;
    key.values << row.values.value(at);
    QVariantList found;
    bool taken = false;
    qint32 n = row.values.value(at).toInt();
    if (!readRow(c, table, {numberColumn}, key, found, taken, error)
        || (taken && !nextNumber(c, table, numberColumn, scope, n, error, dependents)))
        return false;
    row.values[at] = n;
    if (!insert(c, table, row, nullptr, error) || !t.commit(error))
        return false;
    // Set only once the commit has succeeded, so on failure the caller's number is unchanged.
    number = n;
    return true;
}

bool parentStored(Connection &c, const Parent &parent, Error *error)
{
    bool stored = false;
    // A known identity must match as well as the key, so another row since stored under the same
    // key does not pass for the parent. Without one, finding the key is enough.
    if (parent.identity.known()) {
        Identity found;
        if (!readIdentity(c, parent.table, parent.key, found, stored, error))
            return false;
        stored = stored && found.value == parent.identity.value;
    } else {
        QVariantList found;
        if (!readRow(c, parent.table, parent.key.names.mid(0, 1), parent.key, found, stored, error))
            return false;
    }
    // Reached only when the reads worked; a failed read has already returned with its own error.
    if (!stored && error)
        *error = Error{ParentMissing, Textos::Texto_Comun(kPadreBorrado, Textos::Letra_Idioma())};
    return stored;
}

bool sameRow(Connection &c, const QString &table, const Columns &key, const Identity &identity, Error *error)
{
    // With no known identity there is nothing to compare, so the answer is true without reading
    // the table, even if the row is gone.
    return !identity.known() || parentStored(c, Parent{table, key, identity}, error);
}

Error rowGone(RowChange change)
{
    return Error{NoCurrentRecord, Textos::Texto_Comun(change == RowChange::Delete ? kFilaSinBorrar : kFilaSinGrabar,
                                                      Textos::Letra_Idioma())};
}

} // namespace db
