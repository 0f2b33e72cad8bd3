#pragma once
#include "platform/db/KeyedRows.h"

#include <QStringList>

// Which stored row a record is, beside its key (db::Identity). A database keeps the identities of
// the rows of its record tables (an action, a project, an entity) in a table of its own,
// QX_IDENTIDADES, outside the record tables, whose columns stay as their schemas give them. Two
// triggers on each record table give every row added, by whatever statement, an identity numbered
// by AUTOINCREMENT, so that no row ever takes one another row had, and drop it with the row. A
// row only changed keeps its identity. Rows stored before their table had its triggers have none
// and read as identity 0 while they stay. The identities follow the rows' rowids, which only a
// VACUUM renumbers (the suite never runs one).
namespace db {

// The statements that make the identities table and the triggers of the record tables `tables`;
// each makes what is missing and leaves what exists.
QStringList identityStatements(const QStringList &tables);

// Gives a database what it lacks of the identities of `tables` (tables it holds): the identities
// table and each table's triggers, in one transaction, names added to `created`. Where nothing is
// missing nothing is written, so a complete database that cannot be written is no failure.
bool prepareIdentities(Connection &c, const QStringList &tables, QStringList *created, Error *error = nullptr);

// The identity of the row of `table` that `key` names; `found` tells whether there is one.
bool readIdentity(Connection &c, const QString &table, const Columns &key, Identity &identity, bool &found,
                  Error *error = nullptr);
// The named columns of the first row that `key` names, as readRow gives them, and in the same
// statement that row's identity (none when there is no row).
bool readRowIdentity(Connection &c, const QString &table, const QStringList &columns, const Columns &key,
                     QVariantList &row, Identity &identity, bool &found, Error *error = nullptr);

} // namespace db
