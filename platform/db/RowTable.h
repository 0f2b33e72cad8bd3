#pragma once
#include "platform/db/Connection.h"

#include <QByteArray>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>

namespace db {

// Every row of a query, read at once straight from the engine into one compact block: the fast
// way to fill a long list. A value becomes a QVariant only when asked for, as a QSqlQuery gives
// it (integers as qlonglong, reals as double, text as QString, blobs as QByteArray) except Null,
// which is an invalid QVariant. Text is the stored text exactly: a byte-order mark at its start
// and the noncharacters stay (the engine's own conversion to UTF-16 would change U+FFFE and U+FFFF
// into U+FFFD).
class RowTable {
public:
    const QStringList &names() const { return m_names; }
    int columnCount() const { return int(m_names.size()); }
    int rowCount() const { return m_names.isEmpty() ? 0 : int(m_kinds.size() / m_names.size()); }
    QVariant value(int row, int col) const;
    QVector<QVariant> row(int row) const;
    void clear();

private:
    friend bool readTable(sqlite3 *, const QString &, const QVariantList &, RowTable &, Error *);
    enum class Kind : quint8 { Null, Integer, Real, Text, Blob };
    // A cell's value, read as its kind says; kinds are kept apart so that a cell takes 9 bytes.
    union Cell {
        quint64 none = 0;
        qint64 integer;
        double real;
        struct { quint32 offset, size; } bytes; // in m_bytes
    };
    QStringList m_names;
    QVector<Cell> m_cells; // row by row
    QVector<Kind> m_kinds; // one for each cell
    QByteArray m_bytes;    // text as UTF-8, and blobs
};

bool readTable(Connection &c, const QString &sql, const QVariantList &params, RowTable &out,
               Error *error = nullptr);

// The same on an engine handle of the caller's own.
bool readTable(sqlite3 *h, const QString &sql, const QVariantList &params, RowTable &out,
               Error *error = nullptr);

// Every row of a query, one at a time, straight from the engine, its values as RowTable gives
// them: the way through more rows than should be held at once. `row` answers false to stop early.
// Only the statement's start waits for a lock: from its first row on it holds its read lock.
bool forEachRow(Connection &c, const QString &sql, const QVariantList &params,
                const std::function<bool(const QVector<QVariant> &row)> &row, Error *error = nullptr);

} // namespace db
