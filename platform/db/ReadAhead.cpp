#include "platform/db/ReadAhead.h"

#include "platform/sys/BackgroundThread.h"

#include <QCoreApplication>
#include <future>
#include <memory>
#include <optional>
#include <sqlite3.h>

namespace db::ReadAhead {

namespace {

struct Read {
    RowTable rows;
    quint32 version = 0; // the file's change counter while the rows were read
    bool ok = false;
};

struct Pending {
    QString path;
    QString sql;
    QVariantList params;
    std::future<Read> read;
    std::unique_ptr<BackgroundThread> thread;
};

std::optional<Pending> g_pending;

// A read not taken is waited for when the application ends, while the database layer is still
// there for it.
void dropPending()
{
    g_pending.reset();
}

// Begins a read transaction and takes its lock at once: no other connection can commit to the
// file until it ends.
bool beginRead(Connection &c)
{
    if (!c.exec(QStringLiteral("BEGIN")))
        return false;
    bool ok = false;
    c.scalar(QStringLiteral("SELECT count(*) FROM sqlite_master"), {}, nullptr, &ok);
    if (!ok)
        c.rollback();
    return ok;
}

// The change counter in the file's header, which every commit to a file with a rollback journal
// raises. Read through the engine's own file handle: a second handle on the file, once closed,
// would drop the locks the engine holds on it. False for a write-ahead-log file, which does not
// keep the counter.
bool changeCounter(Connection &c, quint32 *out)
{
    sqlite3_file *f = nullptr;
    if (sqlite3_file_control(c.handle(), "main", SQLITE_FCNTL_FILE_POINTER, &f) != SQLITE_OK || !f
        || !f->pMethods)
        return false;
    unsigned char h[12]; // header bytes 16 to 27
    if (f->pMethods->xRead(f, h, sizeof h, 16) != SQLITE_OK)
        return false;
    if (h[2] != 1 || h[3] != 1) // file format versions: 1 rollback journal, 2 write-ahead log
        return false;
    *out = quint32(h[8]) << 24 | quint32(h[9]) << 16 | quint32(h[10]) << 8 | quint32(h[11]);
    return true;
}

Read readNow(const QString &path, const QString &sql, const QVariantList &params)
{
    Read r;
    Connection c;
    if (!c.open(path) || !beginRead(c))
        return r;
    quint32 after = 0;
    r.ok = changeCounter(c, &r.version) && readTable(c, sql, params, r.rows)
           && changeCounter(c, &after) && after == r.version;
    c.rollback();
    return r;
}

} // namespace

void start(const QString &path, const QString &sql, const QVariantList &params)
{
    static bool waitedForAtEnd = false;
    if (!waitedForAtEnd && QCoreApplication::instance()) {
        qAddPostRoutine(dropPending);
        waitedForAtEnd = true;
    }
    g_pending.reset();
    auto promise = std::make_shared<std::promise<Read>>();
    g_pending.emplace(Pending{path, sql, params, promise->get_future(), nullptr});
    g_pending->thread = std::make_unique<BackgroundThread>([promise, path, sql, params] {
        promise->set_value(readNow(path, sql, params));
    });
}

void wait()
{
    if (g_pending)
        g_pending->read.wait();
}

bool take(Connection &c, const QString &path, const QString &sql, const QVariantList &params,
          RowTable &out)
{
    if (!g_pending || g_pending->path != path || g_pending->sql != sql || g_pending->params != params)
        return false;
    Read r = g_pending->read.get();
    g_pending.reset();
    if (!r.ok || !beginRead(c))
        return false;
    quint32 now = 0;
    const bool current = changeCounter(c, &now) && now == r.version;
    c.rollback();
    if (current)
        out = std::move(r.rows);
    return current;
}

} // namespace db::ReadAhead
