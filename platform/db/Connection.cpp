#include "platform/db/Connection.h"
#include "platform/base/Textos.h"
#include "platform/db/FileErrors.h"
#include "platform/db/LockWait.h"
#include "platform/db/RowIdentity.h"
#include "platform/db/SharedConnections.h"
#include "platform/db/TextCollation.h"

#include <QAtomicInt>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>
#include <sqlite3.h>
#include <utility>

namespace db {

namespace {

QAtomicInt g_counter;
QAtomicInt g_savepoints;

void setError(Error *error, int number, const QString &text)
{
    if (error)
        *error = Error{number, text};
}

// Texts of a use of a connection that is not open among the texts of the platform parts: naming
// the file it had, and for one that never had any.
constexpr int kCerrada = 129;
constexpr int kSinAbrir = 130;

bool notOpen(Error *error, const QString &file)
{
    const QString letra = Textos::Letra_Idioma();
    setError(error, NotOpen, file.isEmpty() ? Textos::Texto_Comun(kSinAbrir, letra)
                                            : Textos::Texto_Comun(kCerrada, letra).arg(QDir::toNativeSeparators(file)));
    return false;
}

// Text of a refused second row of one key among the texts of the platform parts.
constexpr int kClaveRepetida = 8;

// Statements kept prepared on a connection; the one unused the longest goes to make room.
constexpr std::size_t kKeptStatements = 64;

bool failed(const QSqlQuery &q, Error *error)
{
    if (error) {
        *error = Connection::errorOf(q.lastError());
        if (const QSqlDriver *d = q.driver(); d && d->handle().isValid())
            error->system = sqlite3_system_errno(*static_cast<sqlite3 *const *>(d->handle().data()));
    }
    return false;
}

void bindAll(QSqlQuery &q, const QVariantList &params)
{
    for (int i = 0; i < params.size(); ++i)
        q.bindValue(i, params.at(i));
}

bool bindAndRun(QSqlQuery &q, const QString &sql, const QVariantList &params, Error *error)
{
    if (!q.prepare(sql))
        return failed(q, error);
    bindAll(q, params);
    return q.exec() || failed(q, error);
}

// What can be told of a database file without opening it. A second handle on a file the engine
// has open, once closed, would drop every lock the engine holds on it, so the rest is left to the
// engine's first read.
bool mayBeDatabaseFile(const QString &path, Error *error)
{
    QFileInfo info(path);
    if (!info.exists() || !info.isFile()) {
        if (error)
            *error = fileError(Error{FileNotFound, {}}, path);
        return false;
    }
    if (info.size() == 0) { // the engine would take it for a new, empty database
        if (error)
            *error = fileError(Error{NotADatabase, {}}, path);
        return false;
    }
    return true;
}

// Gives a new connection's handle the suite's text comparison and the identity function: a
// connection without them would compare text otherwise, and fail every list that reads identities,
// so it is not opened. The error names the file, as one that cannot be opened.
bool giveFunctions(sqlite3 *h, const QString &path, Error *error)
{
    Error e;
    if (registerTextFunctions(h, &e) && registerIdentityFunction(h, &e))
        return true;
    e.number = CannotOpen;
    if (error)
        *error = fileError(e, path);
    return false;
}

} // namespace

Error Connection::errorOf(const QSqlError &e)
{
    bool ok = false;
    int number = e.nativeErrorCode().toInt(&ok);
    if (!ok || number == 0)
        number = 1; // SQLITE_ERROR
    QString text = e.driverText();
    if (!e.databaseText().isEmpty())
        text = e.databaseText();
    // A key stored already (by another program since the record was made): one sentence for
    // every caller, in the user's language.
    if (number == SQLITE_CONSTRAINT_PRIMARYKEY || number == SQLITE_CONSTRAINT_UNIQUE)
        text = Textos::Texto_Comun(kClaveRepetida, Textos::Letra_Idioma());
    return Error{number, text};
}

Error Connection::rowsError(const QSqlQuery &q) const
{
    Error e;
    failed(q, &e);
    return fileError(e, m_path);
}

sqlite3 *openHandle(const QString &path, int flags)
{
    sqlite3 *h = nullptr;
    const QByteArray file = QFile::encodeName(path);
    if (sqlite3_open_v2(file.constData(), &h, flags, nullptr) == SQLITE_OK
        && sqlite3_busy_timeout(h, Connection::kBusyTimeoutMs) == SQLITE_OK)
        return h;
    sqlite3_close_v2(h);
    return nullptr;
}

Connection::Connection() = default;

Connection::~Connection()
{
    if (isOpen() || m_shared)
        close();
}

sqlite3 *Connection::handle(Error *error) const
{
    if (!isOpen()) {
        notOpen(error, lastPath());
        return nullptr;
    }
    return *static_cast<sqlite3 *const *>(m_db.driver()->handle().data());
}

bool Connection::isOpen() const
{
    return m_db.isValid() && m_db.isOpen();
}

bool Connection::openShared(const QString &path, Error *error)
{
    if (isOpen() || m_shared)
        close();
    std::shared_ptr<Connection> shared = sharedConnection(path, error);
    if (!shared)
        return false;
    m_shared = std::move(shared);
    m_db = m_shared->m_db;
    m_path = path;
    return true;
}

bool Connection::open(const QString &path, Error *error)
{
    if (isOpen() || m_shared)
        close();
    if (!mayBeDatabaseFile(path, error))
        return false;

    m_name = QStringLiteral("qxdb-%1").arg(g_counter.fetchAndAddRelaxed(1));
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    m_db.setDatabaseName(path);
    if (!m_db.open()) {
        const Error e = fileError(errorOf(m_db.lastError()), path);
        close();
        if (error)
            *error = e;
        return false;
    }
    m_path = path;
    if (!giveFunctions(handle(), path, error)) {
        close();
        return false;
    }
    m_turn.setDatabase(path);
    LockWait::waitOn(handle(), &m_turn);
    if (!readSchema(QStringLiteral("main"), path, error)) {
        close();
        return false;
    }
    return true;
}

bool Connection::readSchema(const QString &schema, const QString &path, Error *error)
{
    Error e;
    const QString sql = QStringLiteral("SELECT count(*) FROM \"%1\".sqlite_master").arg(schema);
    QVariantList row;
    bool found = false;
    const bool ok = LockWait::whileLocked(path, !inTransaction(),
                                          [&](Error *attempt) { return firstRowOnce(sql, {}, row, found, attempt); },
                                          &e);
    if (!ok && error)
        *error = e;
    return ok;
}

bool Connection::whileLocked(const QString &sql, const std::function<bool(Error *)> &attempt, Error *error)
{
    // A statement that failed in the middle of a transaction is not simply run again; the
    // transaction's own beginning and its end are, and so is the first read of a read transaction.
    const bool commit = sql.startsWith(QStringLiteral("COMMIT"), Qt::CaseInsensitive);
    const bool ends = commit || sql.startsWith(QStringLiteral("ROLLBACK"), Qt::CaseInsensitive)
        || sql.startsWith(QStringLiteral("RELEASE"), Qt::CaseInsensitive);
    return LockWait::whileLocked(m_path, mayRepeat() || commit, attempt, error, ends);
}

bool Connection::close(Error *error)
{
    if (m_shared) {
        // A transaction left open by the last user of the connection is undone, as closing a
        // connection of its own would undo it.
        if (m_shared.use_count() <= 2) {
            if (m_shared->inTransaction())
                m_shared->exec(QStringLiteral("ROLLBACK"));
            m_shared->m_savepoints.clear();
            m_shared->m_read = Read::None;
        }
        for (const QString &alias : QStringList(m_attached))
            detach(alias);
        m_attached.clear();
        m_db = QSqlDatabase();
        m_shared.reset();
        forgetPath();
        return true;
    }
    m_statements.clear(); // before the engine's connection goes
    m_savepoints.clear();
    m_read = Read::None;
    if (!m_db.isValid())
        return notOpen(error, lastPath());
    m_db.close();
    m_db = QSqlDatabase();
    m_turn.setDatabase({});
    QSqlDatabase::removeDatabase(m_name);
    m_name.clear();
    forgetPath();
    return true;
}

QSqlQuery *Connection::prepared(const QString &sql, const QVariantList &params, QSqlQuery &own, Error *error)
{
    if (!isOpen()) {
        notOpen(error, lastPath());
        return nullptr;
    }
    Connection &o = owner();
    if (!params.isEmpty()) {
        const auto it = o.m_statements.find(sql);
        if (it != o.m_statements.end()) {
            it->second.used = ++o.m_uses;
            bindAll(it->second.query, params);
            return &it->second.query;
        }
    }
    own = QSqlQuery(o.m_db);
    own.setForwardOnly(true);
    if (!own.prepare(sql)) {
        failed(own, error);
        return nullptr;
    }
    bindAll(own, params);
    if (params.isEmpty())
        return &own;
    if (o.m_statements.size() >= kKeptStatements) {
        auto oldest = o.m_statements.begin();
        for (auto it = o.m_statements.begin(); it != o.m_statements.end(); ++it)
            if (it->second.used < oldest->second.used)
                oldest = it;
        o.m_statements.erase(oldest);
    }
    Kept &kept = o.m_statements[sql];
    kept.query = std::move(own);
    kept.used = ++o.m_uses;
    return &kept.query;
}

bool Connection::exec(const QString &sql, const QVariantList &params, Error *error, int *rowsAffected)
{
    return whileLocked(sql, [&](Error *e) { return execOnce(sql, params, e, rowsAffected); }, error);
}

bool Connection::execOnce(const QString &sql, const QVariantList &params, Error *error, int *rowsAffected)
{
    QSqlQuery own;
    QSqlQuery *q = prepared(sql, params, own, error);
    if (!q)
        return false;
    if (!q->exec()) {
        failed(*q, error);
        forget(sql);
        return false;
    }
    if (rowsAffected)
        *rowsAffected = q->numRowsAffected();
    q->finish();
    return true;
}

bool Connection::query(QSqlQuery &query, const QString &sql, const QVariantList &params, Error *error)
{
    if (!isOpen())
        return notOpen(error, lastPath());
    return whileLocked(sql, [&](Error *e) {
        query = QSqlQuery(m_db);
        query.setForwardOnly(true);
        return bindAndRun(query, sql, params, e);
    }, error);
}

bool Connection::firstRow(const QString &sql, const QVariantList &params, QVariantList &row, bool &found,
                          Error *error)
{
    return whileLocked(sql, [&](Error *e) { return firstRowOnce(sql, params, row, found, e); }, error);
}

bool Connection::firstRowOnce(const QString &sql, const QVariantList &params, QVariantList &row, bool &found,
                              Error *error)
{
    found = false;
    QSqlQuery own;
    QSqlQuery *q = prepared(sql, params, own, error);
    if (!q)
        return false;
    bool ok = q->exec();
    if (ok && q->next()) {
        const int n = q->record().count();
        row.clear();
        row.reserve(n);
        for (int i = 0; i < n; ++i) {
            const QVariant v = q->value(i);
            row << (v.isNull() ? QVariant() : v);
        }
        found = true;
    } else if (!ok || q->lastError().isValid()) {
        ok = failed(*q, error);
    }
    q->finish();
    if (!ok)
        forget(sql);
    return ok;
}

QVariant Connection::scalar(const QString &sql, const QVariantList &params, Error *error, bool *ok)
{
    QVariantList row;
    bool found = false;
    const bool ran = firstRow(sql, params, row, found, error);
    if (ok)
        *ok = ran;
    return found ? row.value(0) : QVariant();
}

bool Connection::attach(const QString &path, const QString &alias, Error *error)
{
    if (!mayBeDatabaseFile(path, error))
        return false;
    // Attaching reads the file's schema: a lock on it is told under its own name.
    const QString sql = QStringLiteral("ATTACH DATABASE ? AS \"%1\"").arg(alias);
    if (!LockWait::whileLocked(path, !inTransaction(), [&](Error *e) { return execOnce(sql, {path}, e, nullptr); },
                               error))
        return false;
    if (!readSchema(alias, path, error)) {
        detach(alias);
        return false;
    }
    if (m_shared)
        m_attached << alias;
    return true;
}

bool Connection::detach(const QString &alias, Error *error)
{
    m_attached.removeAll(alias);
    return exec(QStringLiteral("DETACH DATABASE \"%1\"").arg(alias), {}, error);
}

bool Connection::inTransaction() const
{
    sqlite3 *h = handle();
    return h && sqlite3_get_autocommit(h) == 0;
}

bool Connection::mayRepeat() const
{
    sqlite3 *h = handle();
    return !h || sqlite3_get_autocommit(h) != 0 || sqlite3_txn_state(h, nullptr) == SQLITE_TXN_NONE;
}

bool Connection::begin(Error *error)
{
    if (!isOpen())
        return notOpen(error, lastPath());
    Connection &o = owner();
    if (o.m_read == Read::Open && o.m_savepoints.size() == 1)
        pauseRead();
    if (!inTransaction()) {
        const bool begun = beginWrite(error);
        if (!begun)
            resumeRead();
        return begun;
    }
    return savepoint(error);
}

bool Connection::beginWrite(Error *error)
{
    std::vector<QString> &open = owner().m_savepoints;
    open.clear();
    // A connection waiting for the file takes its turn before this write.
    owner().m_turn.giveWay();
    if (!exec(QStringLiteral("BEGIN IMMEDIATE"), {}, error))
        return false;
    open.push_back(QString());
    // A file whose first start could not give it its identities gets them with this write.
    if (!completePendingIdentities(*this, error)) {
        open.clear(); // the engine ended the transaction
        return false;
    }
    return true;
}

bool Connection::savepoint(Error *error)
{
    const QString name = QStringLiteral("qx_%1").arg(g_savepoints.fetchAndAddRelaxed(1));
    if (!exec(QStringLiteral("SAVEPOINT %1").arg(name), {}, error))
        return false;
    owner().m_savepoints.push_back(name);
    return true;
}

bool Connection::beginRead(Error *error)
{
    if (!isOpen())
        return notOpen(error, lastPath());
    if (inTransaction())
        return savepoint(error);
    Connection &o = owner();
    o.m_savepoints.clear();
    if (!exec(QStringLiteral("BEGIN DEFERRED"), {}, error))
        return false;
    o.m_savepoints.push_back(QString());
    o.m_read = Read::Open;
    o.m_readError = Error{};
    return true;
}

void Connection::pauseRead()
{
    // A write kept only as the read ends would be lost with a read that cannot end (another program
    // reading then), and would hold the write lock to its end: the read's reads are done, and
    // it wrote nothing, so it ends here.
    Connection &o = owner();
    o.m_savepoints.clear();
    if (!exec(QStringLiteral("COMMIT")))
        exec(QStringLiteral("ROLLBACK"));
    o.m_read = Read::Paused;
}

void Connection::resumeRead()
{
    Connection &o = owner();
    if (o.m_read != Read::Paused || inTransaction())
        return;
    Error e;
    o.m_read = Read::None;
    if (!exec(QStringLiteral("BEGIN DEFERRED"), {}, &e)) {
        o.m_readError = e;
        return;
    }
    o.m_savepoints = {QString()};
    o.m_read = Read::Open;
}

bool Connection::endRead(Error *error)
{
    Connection &o = owner();
    const Read read = std::exchange(o.m_read, Read::None);
    const Error failed = std::exchange(o.m_readError, Error{});
    if (read == Read::Open && isOpen()) {
        o.m_savepoints.clear();
        Error e;
        if (!exec(QStringLiteral("COMMIT"), {}, &e)) {
            exec(QStringLiteral("ROLLBACK"));
            if (error)
                *error = e;
            return false;
        }
    }
    if (failed.isSet() && error)
        *error = failed;
    return !failed.isSet();
}

bool Connection::commit(Error *error)
{
    Connection &o = owner();
    std::vector<QString> &open = o.m_savepoints;
    const QString name = open.empty() ? QString() : open.back();
    if (!open.empty())
        open.pop_back();
    if (!name.isEmpty())
        return exec(QStringLiteral("RELEASE %1").arg(name), {}, error);
    open.clear();
    if (o.m_read == Read::Open)
        o.m_read = Read::None; // the read itself ends
    const bool kept = exec(QStringLiteral("COMMIT"), {}, error);
    resumeRead();
    return kept;
}

bool Connection::rollback()
{
    Connection &o = owner();
    std::vector<QString> &open = o.m_savepoints;
    const QString name = open.empty() ? QString() : open.back();
    if (!open.empty())
        open.pop_back();
    if (!name.isEmpty())
        return exec(QStringLiteral("ROLLBACK TO %1").arg(name)) && exec(QStringLiteral("RELEASE %1").arg(name));
    open.clear();
    if (o.m_read == Read::Open)
        o.m_read = Read::None;
    const bool undone = exec(QStringLiteral("ROLLBACK"));
    resumeRead();
    return undone;
}

} // namespace db
