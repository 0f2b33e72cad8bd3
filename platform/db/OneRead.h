#pragma once
#include "platform/db/Connection.h"

#include <QString>

namespace db {

// The reads of one file that a screen shows together (a list and the totals beside it, the record
// they belong to) made as one read: while a OneRead of the file lives, the data libraries' reads
// on the program's shared connection to it and the lists that read it (platform/ui's grid) see the
// file as it stood at one moment, so a store of another program never falls between them. It
// writes nothing, and nothing is meant to be written while it lives (a write would have to wait for
// the other programs that read the file meanwhile); one made all the same is kept as it ends. Inside a transaction already open on the shared
// connection (a user action) it adds nothing: those reads are one already. Belongs to the thread
// that made it.
class OneRead {
public:
    explicit OneRead(const QString &path);
    ~OneRead();
    OneRead(const OneRead &) = delete;
    OneRead &operator=(const OneRead &) = delete;

    // Whether a OneRead of the file `path` lives on the calling thread: a list of it reads on the
    // shared connection then, inside it.
    static bool covers(const QString &path);

private:
    Connection m_connection;
    QString m_path;
    bool m_begun = false;
};

} // namespace db
