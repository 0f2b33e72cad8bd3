#pragma once
#include "platform/db/RowTable.h"

namespace db {

// One query read on a worker thread ahead of need, so that a long list is read while the window
// that shows it is still being built. The rows are handed over only to the same query on the same
// file, and only when no change has been committed to the file since they were read; otherwise
// the caller reads as usual. These calls belong to the program's main thread; the read runs on a
// background thread of its own, which the application waits for when it ends.
namespace ReadAhead {

// Starts reading; a read started earlier and not taken is dropped.
void start(const QString &path, const QString &sql, const QVariantList &params = {});

// Waits until the read under way, if any, has ended.
void wait();

// Waits for the read started for this file and query and moves its rows into out, when no
// change has been committed to the file since they were read. False when nothing was started for
// them, the read failed or the file changed since: out is then untouched. The check is made on
// the read's own handle, kept open for it, so it reads no schema and leaves the caller's
// connections alone.
bool take(const QString &path, const QString &sql, const QVariantList &params, RowTable &out);

} // namespace ReadAhead

} // namespace db
