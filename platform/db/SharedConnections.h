#pragma once
#include "platform/db/Connection.h"
#include "platform/db/KeyedRows.h"

#include <memory>
#include <optional>

namespace db {

// The connections of the program's library calls: one for each database file however its path is
// written (a part "..", doubled separators, a symbolic link: SameFile.h; each caller's
// Connection::path() stays the path it gave), opened by the first call for the file and kept open
// for the program's life, so that a call costs no opening (the engine's handle, its text
// functions, the reading of the schema). A file found removed or
// replaced since (as a first-start repair replaces one) is opened anew; the connections of a
// thread are closed when the application ends, or when the thread ends. A few files are kept at
// once: the one unused the longest is closed to make room.
//
// Library code reaches them through Connection::openShared(). The connection of a file waits for
// another program's lock as every connection does; no transaction is left open on it between calls.
std::shared_ptr<Connection> sharedConnection(const QString &path, Error *error = nullptr);
// Closes the shared connection to a file, as soon as no one uses it; before a file is replaced.
void closeShared(const QString &path);
// Closes every shared connection of the calling thread that no one uses.
void closeAllShared();

// One user action's writes to a database file as one transaction: while a UserAction lives, every
// library call on the file writes inside it (their own transactions become parts of it); commit()
// keeps all of it, and whatever was not committed is undone when it ends.
class UserAction {
public:
    explicit UserAction(const QString &path, Error *error = nullptr);
    // The same for writes of rows that belong to the row `parent` (an action, a project): the
    // transaction begins, taking the file's write lock, and then the row is looked for. When it is
    // no longer stored (another program deleted it) or cannot be read, the action is not active and
    // `error` tells which (ParentMissing for the first): nothing may be written in it. While the
    // action lives, no other program can delete the row.
    UserAction(const QString &path, const Parent &parent, Error *error = nullptr);
    ~UserAction();
    UserAction(const UserAction &) = delete;
    UserAction &operator=(const UserAction &) = delete;

    bool active() const { return m_transaction && m_transaction->active(); }
    bool commit(Error *error = nullptr);
    Connection &connection() { return m_connection; }

private:
    Connection m_connection;
    std::optional<Transaction> m_transaction;
};

} // namespace db
