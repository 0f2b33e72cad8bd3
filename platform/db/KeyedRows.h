#pragma once
#include "platform/db/Connection.h"

#include <QStringList>
#include <QVariantList>
#include <QVector>

// Rows of a table named by a key: the one way the data libraries and the list grid read, write,
// delete and number rows. Table and column names come from the code; every value is bound. Key
// columns are compared with IS, so a Null in a key names the rows whose column is Null.
namespace db {

// Columns and their values; the key of a row, or the scope of a number.
struct Columns {
    QStringList names;
    QVariantList values;
    // "A IS ? AND B IS ?" over the names.
    QString condition() const;
};

enum class WriteMode {
    Insert,         // adds the row
    Update,         // writes every column given into the rows with the key; none when there is none
    UpdateOrInsert, // changes the row with the key, keeping its key as stored, or adds the row
};

// Writes the columns of a row: the values of `row` into the rows that `key` names. For Update the
// key's columns need not be among the row's (the row found by one key may be given another).
// Several statements run in one transaction (a part of the transaction already open on the
// connection). `written` receives the rows written.
bool writeRow(Connection &c, const QString &table, const Columns &row, const Columns &key, WriteMode mode,
              int *written = nullptr, Error *error = nullptr);

// Reads the named columns of the first row that `key` names (Null as an invalid QVariant);
// `found` tells whether there was one.
bool readRow(Connection &c, const QString &table, const QStringList &columns, const Columns &key,
             QVariantList &row, bool &found, Error *error = nullptr);

// Deletes the rows that `key` names; `deleted` receives how many.
bool deleteRows(Connection &c, const QString &table, const Columns &key, int *deleted = nullptr,
                Error *error = nullptr);

// Rows of another table that belong each to a numbered row of a table (an action's staff, a
// project's contracts): `columns` name, as that table calls them, the numbered table's scope
// columns and then its number column.
struct Dependent {
    QString table;
    QStringList columns;
};
using Dependents = QVector<Dependent>;

// The next number of `column` among the rows that `scope` names: the highest plus 1, 1 when there
// is none. With `dependents`, past every number their rows of the scope still use too, so that a
// row left behind by a record deleted long ago never belongs to a new one.
bool nextNumber(Connection &c, const QString &table, const QString &column, const Columns &scope, qint32 &next,
                Error *error = nullptr, const Dependents &dependents = {});

// Adds a row numbered by `numberColumn` (one of the row's columns) within `scope`, in one
// transaction that takes the write lock first: the row keeps the number it carries unless a row
// of the scope holds it already (stored by another program since the number was taken); then it
// takes the next number (nextNumber over the scope and `dependents`). Rows of `dependents` under
// the number it keeps are its own, stored before it (a new project's other aid). So two programs
// adding a row of one scope at once both store theirs, under consecutive numbers. `number`
// receives the number stored.
bool insertNumbered(Connection &c, const QString &table, Columns row, const QString &numberColumn,
                    const Columns &scope, qint32 &number, Error *error = nullptr, const Dependents &dependents = {});

// Which stored row of a record table a record is (RowIdentity.h): a row added takes an identity
// no other row ever had, and keeps it while it is changed; 0 is a row stored before its table had
// identities. A record read from its row, or stored, carries the row's; one never stored, none.
struct Identity {
    static constexpr qint64 kNone = -1;
    // The identity of a row whose list did not read it (a fault of that list, told where it is
    // asked for): no stored row has it, so nothing is written over such a row.
    static constexpr qint64 kUnread = -2;
    qint64 value = kNone;
    bool known() const { return value != kNone; }
    // Not part of what a record holds: records compare by their values alone, whichever row each
    // came from. Rows are told apart by `value`.
    bool operator==(const Identity &) const { return true; }
};

// The row other rows belong to (an action, a project), by its table and key, and, when known, the
// identity of the row the caller read or stored under that key.
struct Parent {
    QString table;
    Columns key;
    Identity identity = {};
};

// Whether the parent row is stored: true when it is; false with the error ParentMissing (one
// sentence in the user's language, text 41 of resources/texts/COMUN.txt) when it is not, or with
// the read's error. A parent whose identity is known is stored only while the row its key names
// is that same row: not when another program deleted it and stored another under the same key.
// Inside a transaction, which holds the file's write lock from its start, the answer holds until
// the transaction ends: no other program can delete the row meanwhile.
bool parentStored(Connection &c, const Parent &parent, Error *error = nullptr);

// Whether the row that `key` names in `table` is the row read or stored with `identity`: any row of
// the key where the identity is not known (a record never stored), otherwise as parentStored
// tells, the error ParentMissing when it is not. The one check of a row before it is changed or
// deleted by its key.
bool sameRow(Connection &c, const QString &table, const Columns &key, const Identity &identity, Error *error = nullptr);

// What was done by a key that found no single row: a row stored, or deleted.
enum class RowChange { Store, Delete };

// The error of a store or delete by a key that found no single row (another program deleted it, or
// deleted it and stored another under its key, since it was read): NoCurrentRecord, text 79 (a
// store) or 81 (a delete) of resources/texts/COMUN.txt in the user's language.
Error rowGone(RowChange change);

} // namespace db
