#pragma once
#include <QString>
#include <QStringList>

namespace db {

class Connection;
struct Error;

// Splits an SQL script into statements at the semicolons outside quotes and comments.
QStringList splitSqlScript(const QString &script);

// Applies a schema script to a connection: every table or view it creates that the database lacks
// is created, together with the script's INSERT rows for it; existing objects and their rows are
// left untouched. Names of what was created are added to `created`.
bool applySchema(Connection &connection, const QString &script, QStringList *created, Error *error);

} // namespace db
