/*
 * Runs statements straight on the SQLite handle and gives their rows either as a RowTable filled
 * in one go or one at a time to a callback. Both ways prepare and bind through the same helper,
 * and on a Connection both hand the read to LockWait::whileLocked as a callable. A RowTable keeps
 * its cells row after row in one array, a parallel array of kinds, and all text and blob bytes in
 * one shared block; QVariants are built only when value or row asks for them.
 */
#include "platform/db/RowTable.h"
#include "platform/db/LockWait.h"

#include <QDate>
#include <QDateTime>
#include <QStringDecoder>
#include <algorithm>
#include <cstring>
#include <sqlite3.h>

namespace db {

namespace {

// SQLITE_TRANSIENT makes SQLite take its own copy, needed because the UTF-8 buffer is gone when
// this returns.
int bindText(sqlite3_stmt *st, int i, const QString &s)
{
    const QByteArray t = s.toUtf8();
    return sqlite3_bind_text(st, i, t.constData(), int(t.size()), SQLITE_TRANSIENT);
}

// Parameters bound the way the Qt driver binds them.
int bind(sqlite3_stmt *st, int i, const QVariant &v)
{
    // An invalid variant and a typed one that holds no value both bind as NULL, so the type switch
    // below sees real values.
    if (!v.isValid() || v.isNull())
        return sqlite3_bind_null(st, i);
    switch (v.metaType().id()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return sqlite3_bind_int64(st, i, v.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return sqlite3_bind_double(st, i, v.toDouble());
    case QMetaType::QByteArray: {
        const QByteArray b = v.toByteArray();
        return sqlite3_bind_blob(st, i, b.constData(), int(b.size()), SQLITE_TRANSIENT);
    }
    case QMetaType::QDate:
        return bindText(st, i, v.toDate().toString(Qt::ISODate));
    case QMetaType::QDateTime:
        // Milliseconds are kept, so a stored time compares as text with others written in the same
        // form.
        return bindText(st, i, v.toDateTime().toString(Qt::ISODateWithMs));
    default:
        return bindText(st, i, v.toString());
    }
}

// Stored UTF-8 text as it stands: QString::fromUtf8 would drop a byte-order mark at its start.
QString utf8Text(const char *p, qsizetype size)
{
    if (size >= 3 && std::memcmp(p, "\xEF\xBB\xBF", 3) == 0)
        return QStringDecoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom)(QByteArrayView(p, size));
    return QString::fromUtf8(p, size);
}

// Turns one SQLite value into a variant by its storage class, not by the column's declared type;
// NULL becomes an invalid QVariant, as in RowTable::value.
QVariant valueOf(sqlite3_value *v)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_value_int64(v)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_value_double(v));
    case SQLITE_TEXT:
        return QVariant(utf8Text(reinterpret_cast<const char *>(sqlite3_value_text(v)), sqlite3_value_bytes(v)));
    case SQLITE_BLOB: {
        const char *p = static_cast<const char *>(sqlite3_value_blob(v));
        return QVariant(QByteArray(p, sqlite3_value_bytes(v)));
    }
    default:
        return QVariant();
    }
}

// Reads the handle's latest failure, which a later call on the same handle may overwrite, so
// callers ask for it before they finalize the statement.
Error engineError(sqlite3 *h)
{
    Error e{sqlite3_errcode(h), QString::fromUtf8(sqlite3_errmsg(h))};
    e.system = sqlite3_system_errno(h);
    return e;
}

// A statement prepared on the handle with its values bound; null, with the error, when it cannot be.
sqlite3_stmt *prepare(sqlite3 *h, const QString &sql, const QVariantList &params, Error *error)
{
    const QByteArray texto = sql.toUtf8();
    sqlite3_stmt *st = nullptr;
    int rc = sqlite3_prepare_v2(h, texto.constData(), int(texto.size()), &st, nullptr);
    // SQLite counts parameters from 1. A value too many fails the bind and so the whole prepare; a
    // placeholder left without a value stays NULL, so "A = ?" then matches no row.
    for (int i = 0; i < params.size() && rc == SQLITE_OK; ++i)
        rc = bind(st, i + 1, params.at(i));
    if (rc == SQLITE_OK)
        return st;
    if (error)
        *error = engineError(h);
    // Also reached when the prepare itself failed and st is null, which sqlite3_finalize accepts.
    // On success the caller owns the statement and has to finalize it.
    sqlite3_finalize(st);
    return nullptr;
}

} // namespace

QVariant RowTable::value(int row, int col) const
{
    // Cells lie row by row: with 3 columns, row 2, column 1 is cell 2 * 3 + 1 = 7. The position is
    // not checked here, so row and col have to be within the table.
    const qsizetype i = qsizetype(row) * m_names.size() + col;
    const Cell &c = m_cells[i];
    switch (m_kinds[i]) {
    case Kind::Integer:
        return QVariant(qlonglong(c.integer));
    case Kind::Real:
        return QVariant(c.real);
    case Kind::Text:
        return QVariant(utf8Text(m_bytes.constData() + c.bytes.offset, c.bytes.size));
    case Kind::Blob:
        // mid copies the bytes out, so the variant stays valid after the table is cleared or read
        // again.
        return QVariant(m_bytes.mid(c.bytes.offset, c.bytes.size));
    case Kind::Null:
        break;
    }
    return QVariant();
}

QVector<QVariant> RowTable::row(int row) const
{
    QVector<QVariant> v;
    v.reserve(m_names.size());
    for (int c = 0; c < m_names.size(); ++c)
        v.append(value(row, c));
    return v;
}

void RowTable::clear()
{
    m_names.clear();
    m_cells.clear();
    m_kinds.clear();
    m_bytes.clear();
}

bool readTable(Connection &c, const QString &sql, const QVariantList &params, RowTable &out, Error *error)
{
    sqlite3 *h = c.handle(error);
    if (!h) {
        // The overload below clears the table itself, but it is not reached without a handle; this
        // keeps an earlier read's rows from passing for the new ones.
        out.clear();
        return false;
    }
    // The overload called here starts by clearing the table, so a repeated run does not add its
    // rows to those of a broken one.
    return LockWait::whileLocked(c.path(), c.mayRepeat(),
                                 [&](Error *e) { return readTable(h, sql, params, out, e); }, error);
}

// Fills the table completely or leaves it empty: the names are stored only after the last row has
// been read, and any failure on the way clears what was gathered.
bool readTable(sqlite3 *h, const QString &sql, const QVariantList &params, RowTable &out, Error *error)
{
    out.clear();
    sqlite3_stmt *st = prepare(h, sql, params, error);
    if (!st)
        return false;
    int rc = SQLITE_OK;
    const int n = sqlite3_column_count(st);
    QStringList names;
    // Copied at once, because SQLite may drop the name's memory when the statement is stepped for
    // the first time.
    for (int i = 0; i < n; ++i)
        names << QString::fromUtf8(sqlite3_column_name(st, i));
    using Kind = RowTable::Kind;
    QVector<RowTable::Cell> &cells = out.m_cells;
    QVector<Kind> &kinds = out.m_kinds;
    QByteArray &bytes = out.m_bytes;
    // Cells, kinds and bytes are written in place into blocks that grow by doubling and are cut
    // to size at the end: a long read costs one copy per value and no call per cell.
    qsizetype nCells = 0;
    qsizetype nBytes = 0;
    // Each cell is read through its value object: one lookup in the row instead of one per
    // call. Holding the connection's mutex, where it has one, keeps those values valid between
    // the calls.
    sqlite3_mutex *mutex = sqlite3_db_mutex(h);
    sqlite3_mutex_enter(mutex);
    // rc goes back to SQLITE_OK after each row, so the loop ends with SQLITE_DONE after the last
    // one or with the code of a failure.
    while (rc == SQLITE_OK && (rc = sqlite3_step(st)) == SQLITE_ROW) {
        rc = SQLITE_OK;
        if (nCells + n > cells.size()) {
            // With 4 columns the array grows to 4, 8, 16, 32 cells; the maximum matters for the
            // first row, when doubling zero gives nothing.
            const qsizetype size = std::max<qsizetype>(nCells + n, 2 * cells.size());
            cells.resize(size);
            kinds.resize(size);
        }
        // Taken anew for each row, after the resize, which may have moved the blocks.
        RowTable::Cell *cell = cells.data() + nCells;
        Kind *kind = kinds.data() + nCells;
        nCells += n;
        for (int i = 0; i < n; ++i, ++cell, ++kind) {
            sqlite3_value *v = sqlite3_column_value(st, i);
            const int type = sqlite3_value_type(v);
            switch (type) {
            case SQLITE_INTEGER:
                *kind = Kind::Integer;
                cell->integer = sqlite3_value_int64(v);
                break;
            case SQLITE_FLOAT:
                *kind = Kind::Real;
                cell->real = sqlite3_value_double(v);
                break;
            case SQLITE_TEXT:
            case SQLITE_BLOB: {
                const bool text = type == SQLITE_TEXT;
                // The pointer is asked for before the size: sqlite3_value_text may first convert
                // the value to UTF-8, and the size has to be that of the converted bytes.
                const char *p = text ? reinterpret_cast<const char *>(sqlite3_value_text(v))
                                     : static_cast<const char *>(sqlite3_value_blob(v));
                const qsizetype size = sqlite3_value_bytes(v);
                // One value can exceed the doubled block: with 90 of 100 bytes used, a value of
                // 300 asks for max(390, 200) = 390.
                if (nBytes + size > bytes.size())
                    bytes.resize(std::max<qsizetype>(nBytes + size, 2 * bytes.size()));
                // SQLite gives a null pointer for an empty blob, which must not reach memcpy; the
                // cell is still recorded, with size 0, and so stays distinct from NULL.
                if (size > 0)
                    std::memcpy(bytes.data() + nBytes, p, size_t(size));
                *kind = text ? Kind::Text : Kind::Blob;
                // An offset and not a pointer, since the byte block may move whenever it grows.
                cell->bytes = {quint32(nBytes), quint32(size)};
                nBytes += size;
                break;
            }
            // Only the kind is set; value does not look at the cell of a NULL.
            default:
                *kind = Kind::Null;
                break;
            }
        }
    }
    sqlite3_mutex_leave(mutex);
    // Drops the spare room left by the doubling, so the arrays hold exactly the cells and bytes
    // read.
    cells.resize(nCells);
    kinds.resize(nCells);
    bytes.resize(nBytes);
    const bool ok = rc == SQLITE_DONE;
    // Told before the finalize below, while the handle still holds the failure of the step.
    if (!ok && error)
        *error = engineError(h);
    sqlite3_finalize(st);
    if (ok)
        out.m_names = names;
    else
        out.clear();
    return ok;
}

// Gives each row to the callback as it is read, without keeping the result. The callback returns
// false to stop early, which counts as success. Rows already given are not taken back when a later
// step fails, so a caller that gathers them has to discard them on false.
bool forEachRow(Connection &c, const QString &sql, const QVariantList &params,
                const std::function<bool(const QVector<QVariant> &row)> &row, Error *error)
{
    sqlite3 *h = c.handle(error);
    if (!h)
        return false;
    return LockWait::whileLocked(c.path(), c.mayRepeat(), [&](Error *e) {
        sqlite3_stmt *st = prepare(h, sql, params, e);
        if (!st)
            return false;
        const int n = sqlite3_column_count(st);
        // One vector serves for all rows and is overwritten by the next, so the callback has to
        // copy what it wants to keep.
        QVector<QVariant> valores(n);
        int rc;
        bool seguir = true;
        while (seguir && (rc = sqlite3_step(st)) == SQLITE_ROW) {
            for (int i = 0; i < n; ++i)
                valores[i] = valueOf(sqlite3_column_value(st, i));
            seguir = row(valores);
        }
        // After an early stop rc is still SQLITE_ROW, so seguir has to be asked first; otherwise
        // only SQLITE_DONE means that every row was seen.
        const bool ok = !seguir || rc == SQLITE_DONE;
        if (!ok && e)
            *e = engineError(h);
        sqlite3_finalize(st);
        return ok;
    }, error);
}

} // namespace db
