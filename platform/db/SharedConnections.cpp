#include "platform/db/SharedConnections.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <sys/stat.h>

namespace db {

namespace {

// Files whose connections are kept open at once.
constexpr int kKept = 16;

struct Entry {
    std::shared_ptr<Connection> connection;
    dev_t device = 0;
    ino_t inode = 0;
    quint64 used = 0;
};

struct Pool {
    QHash<QString, Entry> entries;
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
    if (p.entries.size() < kKept)
        return;
    auto oldest = p.entries.end();
    for (auto it = p.entries.begin(); it != p.entries.end(); ++it)
        if (it->connection.use_count() == 1 && (oldest == p.entries.end() || it->used < oldest->used))
            oldest = it;
    if (oldest != p.entries.end())
        p.entries.erase(oldest);
}

} // namespace

std::shared_ptr<Connection> sharedConnection(const QString &path, Error *error)
{
    Pool &p = pool();
    struct stat st {};
    const bool exists = ::stat(QFile::encodeName(path).constData(), &st) == 0;
    auto it = p.entries.find(path);
    if (it != p.entries.end()) {
        if (exists && it->device == st.st_dev && it->inode == st.st_ino && it->connection->isOpen()) {
            it->used = ++p.clock;
            return it->connection;
        }
        p.entries.erase(it); // the file is gone or another one stands in its place
    }
    auto connection = std::make_shared<Connection>();
    if (!connection->open(path, error))
        return nullptr;
    static bool closedAtExit = false; // by the application, before the engine's driver goes
    if (!closedAtExit && QCoreApplication::instance()) {
        qAddPostRoutine(closeAtExit);
        closedAtExit = true;
    }
    makeRoom(p);
    p.entries.insert(path, Entry{connection, st.st_dev, st.st_ino, ++p.clock});
    return connection;
}

void closeShared(const QString &path)
{
    pool().entries.remove(path);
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
