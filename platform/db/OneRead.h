#pragma once
#include "platform/db/Connection.h"
#include "platform/db/SameFile.h"

#include <QString>

namespace db {

// The reads of one file that a screen shows together (a list and the totals beside it, the record
// they belong to) made as one read: while a OneRead of the file lives, the data libraries' reads
// on the program's shared connection to it and the lists that read it (platform/ui's grid) see the
// file as it stood at one moment, so a store of another program never falls between them. It
// writes nothing. A write begun on the connection while it lives (a user action the event loop ran
// meanwhile) ends the read first and is a transaction of its own, kept at its own end as outside
// (Connection::begin); then a new read goes on in its place. Inside a transaction already open on
// the shared connection (a user action), or inside another OneRead of the same file, it adds
// nothing: those reads are one already. Its own failures (the read could not begin or end) are told
// as a failed read of the file is, through the error reporter. Belongs to the thread that made it.
class OneRead {
public:
    explicit OneRead(const QString &path);
    ~OneRead();
    OneRead(const OneRead &) = delete;
    OneRead &operator=(const OneRead &) = delete;

    // Whether a OneRead of the file `path` lives on the calling thread, however either path is
    // written (SameFile.h): a list of it reads on the shared connection then, inside it.
    static bool covers(const QString &path);

private:
    Connection m_connection;
    FileId m_file;
    bool m_begun = false;
};

} // namespace db
