#pragma once
#include "platform/db/KeyedRows.h"

#include <QStringList>

struct sqlite3;

// Which stored row a record is, beside its key (db::Identity). A database keeps the identities of
// the rows of its record tables (an action, a project, an entity) in a table of its own,
// QX_IDENTIDADES, outside the record tables, whose columns stay as their schemas give them. Two
// triggers on each record table give every row added, by whatever statement, an identity numbered
// by AUTOINCREMENT, so that no row ever takes one another row had, and drop it with the row. A
// row only changed keeps its identity. Rows stored before their table had its triggers have none
// and read as identity 0 while they stay. The identities follow the rows' rowids, which only a
// VACUUM renumbers (the suite never runs one).
//
// A database that has no identities table yet (made before it, and not writable, or held by
// another program, when its first start would have given it one) reads as before: every row of it
// has identity 0. Its identities are made at the first write that begins on it (identitiesPending).
//
// A record table may be named with the alias of the attached database that holds it ("a.T"): its
// identities are those of that database.
namespace db {

// The statements that make the identities table and the triggers of the record tables `tables`;
// each makes what is missing and leaves what exists.
QStringList identityStatements(const QStringList &tables);

// Gives a database what it lacks of the identities of `tables` (tables it holds): the identities
// table and each table's triggers, in one transaction, names added to `created`. Where nothing is
// missing nothing is written, so a complete database that cannot be written is no failure.
bool prepareIdentities(Connection &c, const QStringList &tables, QStringList *created, Error *error = nullptr);

// The table of a database that keeps the identities of its rows: the suite's own, no table of what
// the database holds.
inline constexpr QLatin1StringView kIdentitiesTable{"QX_IDENTIDADES"};

// The name of a list's column that holds each row's identity (identityColumn).
inline constexpr QLatin1StringView kIdentityColumn{"QX_IDENTIDAD"};

// Gives a connection's engine handle the function the identity column calls; every connection of
// the suite has it (Connection::open, the read-ahead's handle), and one that cannot be given it is
// not opened. False, with the engine's refusal told (handleFunctionRefused), when the engine
// refuses it (or a test makes it: HandleFunctionRefusedForTests).
bool registerIdentityFunction(sqlite3 *handle, Error *error = nullptr);

// The SQL of a list's column, named kIdentityColumn, with the identity of each row of `table` read
// under the name `row` (its own name when empty), for a delete or store from the list to tell a
// row another program deleted and replaced under the same key since (parentStored). It is read in
// the list's own statement, under its lock and with its wait: a row of a database without its
// identities table reads 0, as every read of it does, and a read that cannot tell fails the list's
// read. No file is asked as the statement is made.
QString identityColumn(const QString &table, const QString &row = {});

// The record tables `tables` of the database file `path`, whose identities its first start could
// not make (the file could not be written, or another program held it). They are made at the first
// write that begins on the file in this program (Connection::begin), inside that write's
// transaction: with it or not at all.
void identitiesPending(const QString &path, const QStringList &tables);
// Within the outermost begin of a write on `c`: makes what its file lacks of the identities noted
// pending for it. Where they still cannot be made, the transaction goes on without them (what it
// only reads reads as before) and its writes meet the same refusal, told as every failure on the
// file is (FileErrors.h): it cannot be written, the disk is full. False, with the failure, only
// where the engine ended the transaction with it (as on a full disk): then nothing may be written.
bool completePendingIdentities(Connection &c, Error *error = nullptr);

// The identity of the row of `table` that `key` names; `found` tells whether there is one.
bool readIdentity(Connection &c, const QString &table, const Columns &key, Identity &identity, bool &found,
                  Error *error = nullptr);
// The named columns of the first row that `key` names, as readRow gives them, and in the same
// statement that row's identity (none when there is no row).
bool readRowIdentity(Connection &c, const QString &table, const QStringList &columns, const Columns &key,
                     QVariantList &row, Identity &identity, bool &found, Error *error = nullptr);

} // namespace db
