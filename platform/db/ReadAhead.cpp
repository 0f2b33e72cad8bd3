#include "platform/db/ReadAhead.h"

#include "platform/db/RowIdentity.h"
#include "platform/db/TextCollation.h"
#include "platform/sys/BackgroundThread.h"

#include <QCoreApplication>
#include <future>
#include <memory>
#include <optional>
#include <utility>
#include <sqlite3.h>

namespace db::ReadAhead {

namespace {

// An engine handle closed with its owner.
struct Handle {
    sqlite3 *h = nullptr;
    Handle() = default;
    Handle(Handle &&o) noexcept : h(std::exchange(o.h, nullptr)) {}
    Handle &operator=(Handle &&o) noexcept
    {
        std::swap(h, o.h);
        return *this;
    }
    ~Handle() { sqlite3_close_v2(h); }
};

struct Read {
    RowTable rows;
    quint32 version = 0; // the file's change counter while the rows were read
    bool ok = false;
    Handle handle;       // kept open for the check that the rows are still current
};

struct Pending {
    QString path;
    QString sql;
    QVariantList params;
    std::future<Read> read;
    std::unique_ptr<BackgroundThread> thread;
};

std::optional<Pending> g_pending;

// A read not taken is waited for when the application ends, while the libraries it uses are
// still there for it.
void dropPending()
{
    g_pending.reset();
}

// Ends the read transaction, if one is open.
void endRead(sqlite3 *h)
{
    if (!sqlite3_get_autocommit(h))
        sqlite3_exec(h, "ROLLBACK", nullptr, nullptr, nullptr);
}

// Begins a read transaction and takes its lock at once, without reading the schema: no other
// connection can commit to the file until it ends.
bool beginRead(sqlite3 *h)
{
    if (sqlite3_exec(h, "BEGIN; PRAGMA schema_version", nullptr, nullptr, nullptr) == SQLITE_OK)
        return true;
    endRead(h);
    return false;
}

// The change counter in the file's header, which every commit to a file with a rollback journal
// raises. Read through the engine's own file handle: a second handle on the file, once closed,
// would drop the locks the engine holds on it. False for a write-ahead-log file, which does not
// keep the counter.
bool changeCounter(sqlite3 *h, quint32 *out)
{
    sqlite3_file *f = nullptr;
    if (sqlite3_file_control(h, "main", SQLITE_FCNTL_FILE_POINTER, &f) != SQLITE_OK || !f || !f->pMethods)
        return false;
    unsigned char b[12]; // header bytes 16 to 27
    if (f->pMethods->xRead(f, b, sizeof b, 16) != SQLITE_OK)
        return false;
    if (b[2] != 1 || b[3] != 1) // file format versions: 1 rollback journal, 2 write-ahead log
        return false;
    *out = quint32(b[8]) << 24 | quint32(b[9]) << 16 | quint32(b[10]) << 8 | quint32(b[11]);
    return true;
}

// A read-only handle on the file, used by one thread only: it needs neither a Qt SQL connection
// nor the engine's locking of the handle at every call, which is a good part of a long read.
sqlite3 *openReadOnly(const QString &path)
{
    return openHandle(path, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX);
}

Read readNow(const QString &path, const QString &sql, const QVariantList &params)
{
    Read r;
    r.handle.h = openReadOnly(path);
    sqlite3 *h = r.handle.h;
    // A list read visits most pages of the file once: a small cache is enough, and the read
    // then reuses its pages instead of taking fresh memory for every page of the file.
    if (h && sqlite3_exec(h, "PRAGMA cache_size = 64", nullptr, nullptr, nullptr) == SQLITE_OK
        && registerTextFunctions(h) && registerIdentityFunction(h) && beginRead(h)) {
        quint32 after = 0;
        r.ok = changeCounter(h, &r.version) && readTable(h, sql, params, r.rows) && changeCounter(h, &after)
               && after == r.version;
        endRead(h);
    }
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

bool take(const QString &path, const QString &sql, const QVariantList &params, RowTable &out)
{
    if (!g_pending || g_pending->path != path || g_pending->sql != sql || g_pending->params != params)
        return false;
    Read r = g_pending->read.get();
    g_pending.reset();
    if (!r.ok)
        return false;
    // The reading thread has ended: its handle serves this thread now.
    sqlite3 *h = r.handle.h;
    bool current = false;
    if (beginRead(h)) {
        quint32 now = 0;
        current = changeCounter(h, &now) && now == r.version;
        endRead(h);
    }
    if (current)
        out = std::move(r.rows);
    return current;
}

} // namespace db::ReadAhead
