#include "platform/db/SharedConnections.h"
#include "platform/db/SameFile.h"

#include <QCoreApplication>
#include <QStringList>
#include <vector>

namespace db {

namespace {

// Files whose connections are kept open at once.
constexpr int kKept = 16;

// The connection of one file, with the paths it was asked for by (one file may be named several
// ways: "..", doubled separators, a symbolic link).
struct Entry {
    std::shared_ptr<Connection> connection;
    FileId file;
    QStringList names;
    quint64 used = 0;
};

struct Pool {
    std::vector<Entry> entries;
    quint64 clock = 0;
    ~Pool() { entries.clear(); }
};

Pool &pool()
{
    thread_local Pool p;
    return p;
}

void closeAtExit()
{
    closeAllShared();
}

// Closes the connection the longest unused that no one uses, when the pool is full.
void makeRoom(Pool &p)
{
    if (int(p.entries.size()) < kKept)
        return;
    auto oldest = p.entries.end();
    for (auto it = p.entries.begin(); it != p.entries.end(); ++it)
        if (it->connection.use_count() == 1 && (oldest == p.entries.end() || it->used < oldest->used))
            oldest = it;
    if (oldest != p.entries.end())
        p.entries.erase(oldest);
}

// Lets go of the connections of the file `file` and of those asked for by `path`.
void forget(Pool &p, const QString &path, const FileId &file)
{
    std::erase_if(p.entries, [&](const Entry &e) { return e.names.contains(path) || (file.valid() && e.file == file); });
}

} // namespace

std::shared_ptr<Connection> sharedConnection(const QString &path, Error *error)
{
    Pool &p = pool();
    const FileId file = fileId(path);
    if (file.valid()) {
        for (Entry &e : p.entries) {
            if (e.file != file || !e.connection->isOpen())
                continue;
            if (!e.names.contains(path))
                e.names << path;
            e.used = ++p.clock;
            return e.connection;
        }
    }
    // The file is gone, or another one stands where it was asked for before.
    forget(p, path, file);
    auto connection = std::make_shared<Connection>();
    if (!connection->open(path, error))
        return nullptr;
    static bool closedAtExit = false; // by the application, before the engine's driver goes
    if (!closedAtExit && QCoreApplication::instance()) {
        qAddPostRoutine(closeAtExit);
        closedAtExit = true;
    }
    makeRoom(p);
    p.entries.push_back(Entry{connection, file, {path}, ++p.clock});
    return connection;
}

void closeShared(const QString &path)
{
    forget(pool(), path, fileId(path));
}

void closeAllShared()
{
    pool().entries.clear();
}

UserAction::UserAction(const QString &path, Error *error)
{
    if (m_connection.openShared(path, error))
        m_transaction.emplace(m_connection, error);
}

UserAction::UserAction(const QString &path, const Parent &parent, Error *error) : UserAction(path, error)
{
    if (active() && !parentStored(m_connection, parent, error))
        m_transaction.reset();
}

UserAction::~UserAction()
{
    m_transaction.reset();
}

bool UserAction::commit(Error *error)
{
    return m_transaction && m_transaction->commit(error);
}

} // namespace db
