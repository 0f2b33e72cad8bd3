#pragma once
#include "platform/db/DbError.h"

#include <QString>

namespace db {

// An error of the engine on the database file `path` as the user is told it. The failures the
// user can do something about (a full disk, a file that cannot be written, a damaged or missing
// file, one that cannot be opened or is not a database, one that lacks a table the program's
// statements name) become the suite's sentence for them in
// the user's language naming the file (platform/sys/FallosFichero.h), with the engine's own words
// after it as a detail; the number stays. A locked file is told by LockWait.h; any other error,
// and one told so already, is left as it is.
Error fileError(const Error &engine, const QString &path);

// Whether an engine's failure (as it came, or as fileError() told it) is a file, or the folder it
// is written into, that cannot be written.
bool readOnly(const Error &engine);

// The engine's own failure behind an error as fileError() told it on `path` (the sentence taken
// off, so that it can be told again later, in the language of that moment); any other error as
// it is.
Error engineError(const Error &told, const QString &path);

} // namespace db
