#include "platform/db/WriteTurn.h"

#include <QDeadlineTimer>
#include <QFile>

#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace db {

namespace {

// The turns announced on this thread.
std::vector<WriteTurn *> &announced()
{
    thread_local std::vector<WriteTurn *> a;
    return a;
}

// The first byte of the file, for the locks of the connection's own open file (not the program's).
struct flock firstByte(short type)
{
    struct flock l {};
    l.l_type = type;
    l.l_whence = SEEK_SET;
    l.l_start = 0;
    l.l_len = 1;
    return l;
}

bool setLock(int fd, short type)
{
    struct flock l = firstByte(type);
    return ::fcntl(fd, F_OFD_SETLK, &l) == 0;
}

// Whether another open file holds a lock there.
bool lockedElsewhere(int fd)
{
    struct flock l = firstByte(F_WRLCK);
    return ::fcntl(fd, F_OFD_GETLK, &l) == 0 && l.l_type != F_UNLCK;
}

} // namespace

WriteTurn::WriteTurn(const QString &databasePath)
{
    setDatabase(databasePath);
}

WriteTurn::~WriteTurn()
{
    closeFile();
}

void WriteTurn::setDatabase(const QString &databasePath)
{
    closeFile();
    m_path = databasePath.isEmpty() ? QString() : databasePath + QStringLiteral("-turn");
}

bool WriteTurn::openFile(bool create)
{
    if (m_fd >= 0)
        return true;
    if (m_path.isEmpty())
        return false;
    // Read access is enough for a shared lock, and for any user of the folder.
    m_fd = ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_CLOEXEC | (create ? O_CREAT : 0), 0666);
    return m_fd >= 0;
}

void WriteTurn::closeFile()
{
    withdraw();
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

void WriteTurn::announce()
{
    if (m_announced || !openFile(true) || !setLock(m_fd, F_RDLCK))
        return;
    m_announced = true;
    announced().push_back(this);
}

void WriteTurn::withdraw()
{
    if (!m_announced)
        return;
    setLock(m_fd, F_UNLCK);
    m_announced = false;
    auto &a = announced();
    a.erase(std::remove(a.begin(), a.end(), this), a.end());
}

void WriteTurn::withdrawAll()
{
    const std::vector<WriteTurn *> a = announced();
    for (WriteTurn *t : a)
        t->withdraw();
}

bool WriteTurn::waiterAnnounced()
{
    // The file appears with the first waiter: until then no one has waited.
    return openFile(false) && lockedElsewhere(m_fd);
}

void WriteTurn::giveWay()
{
    if (!waiterAnnounced())
        return;
    const QDeadlineTimer limit(kGiveWayMs);
    while (!limit.hasExpired() && waiterAnnounced())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

} // namespace db
