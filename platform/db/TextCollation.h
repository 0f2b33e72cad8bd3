#pragma once
#include "platform/db/DbError.h"

#include <QString>
#include <QVector>

struct sqlite3;

namespace db {

// Text comparison of the suite: case- and accent-insensitive, with Ñ a letter of its own that
// sorts after N, as in Spanish. Used for "=", "LIKE" and "ORDER BY" on every connection.
int compareText(QStringView a, QStringView b);
// The sort key compareText compares: one entry per character.
QVector<uint> sortKey(QStringView text);
// LIKE with "%" and "_" on folded text; escape is an optional escape character (0 = none).
bool likeMatch(QStringView pattern, QStringView text, QChar escape = QChar());

// A LIKE pattern that finds `text` anywhere, matched literally: "%", "_" and the escape character
// typed by a user stand for themselves. Use with "LIKE ? ESCAPE '\'" (one backslash in the SQL).
QString likeContains(QStringView text);

// Registers the collation (replacing NOCASE, which every text column of the suite declares) and
// the LIKE function on a connection's handle. False, with the engine's refusal told
// (HandleFunctions.h), when the engine refuses them (or a test makes it).
bool registerTextFunctions(sqlite3 *handle, Error *error = nullptr);

} // namespace db
