#pragma once
#include "platform/db/DbError.h"
#include "platform/db/WriteTurn.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

struct sqlite3;

namespace db {

// One open SQLite database file. The file must exist and be a database: opening never creates
// one, and a connection whose handle the engine refuses the suite's functions (its text comparison,
// the identity function of RowIdentity.h) is not opened: the file is told as one that cannot be
// opened, with the engine's reason. Every connection waits for a lock held by another program as LockWait.h tells (up to 5 s
// for one user action, then the user may ask to try again), and compares text the suite's way
// (TextCollation.h). Values always travel as bound parameters.
//
// open() gives the object a connection of its own; openShared() makes it stand for the program's
// shared connection to the file (SharedConnections.h), which close() only lets go of, detaching
// what this object attached and rolling back a transaction it left open when no one else uses the
// connection. Transactions nest: begin() inside an open transaction starts a savepoint, and its
// commit() or rollback() keeps or undoes only what was written since.
//
// exec(), scalar() and firstRow() with values keep their statement prepared on the connection, so
// that the next call with the same text only binds and runs it; the statement is done with before
// they return, so it holds no lock.
class Connection {
public:
    // How long a user action (elsewhere, a statement) waits for a lock held by another program.
    static constexpr int kBusyTimeoutMs = 5000;

    Connection();
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    bool open(const QString &path, Error *error = nullptr);
    bool openShared(const QString &path, Error *error = nullptr);
    bool isShared() const { return m_shared != nullptr; }
    // Closes the connection; false (with the error) when it was not open.
    bool close(Error *error = nullptr);
    bool isOpen() const;
    QString path() const { return m_path; }
    QSqlDatabase database() const { return m_db; }
    // The engine's own handle, for what Qt SQL does not reach; null (with the error) when closed.
    sqlite3 *handle(Error *error = nullptr) const;

    // Runs a statement that returns no rows.
    bool exec(const QString &sql, const QVariantList &params = {}, Error *error = nullptr,
              int *rowsAffected = nullptr);
    // Prepares and runs a statement; the query is positioned before its first row.
    bool query(QSqlQuery &query, const QString &sql, const QVariantList &params = {},
               Error *error = nullptr);
    // First column of the first row (an invalid QVariant for none or Null).
    QVariant scalar(const QString &sql, const QVariantList &params = {}, Error *error = nullptr,
                    bool *ok = nullptr);
    // The first row of a statement (Null as an invalid QVariant); `found` tells whether it had one.
    bool firstRow(const QString &sql, const QVariantList &params, QVariantList &row, bool &found,
                  Error *error = nullptr);

    // Another database file on this connection under an alias chosen by the code.
    bool attach(const QString &path, const QString &alias, Error *error = nullptr);
    bool detach(const QString &alias, Error *error = nullptr);

    // The outermost begin takes the write lock, after giving way to a connection that waits for
    // it (WriteTurn.h). A begin while a read of beginRead() is the open transaction ends that read
    // first (its reads are done; it wrote nothing) and begins as outside it, waiting for another
    // program's lock and asking as every write does; the write is kept by its own commit. Once it
    // ends (kept, undone, or not begun) a new read begins in place of the one it ended.
    bool begin(Error *error = nullptr);
    // A transaction for reading: its reads see the file as it stood at its first read, whose read
    // lock it keeps until it ends. Nothing is written in it: a write begun meanwhile ends it
    // (begin()). Ended by endRead() (or commit()); inside an open transaction it is a savepoint.
    bool beginRead(Error *error = nullptr);
    // Ends the read of beginRead(). While a write that ended it is still open, the write goes on
    // alone and no read begins after it. False, with the error, when the read could not be ended,
    // or the read in place of one a write ended could not begin.
    bool endRead(Error *error = nullptr);
    bool commit(Error *error = nullptr);
    bool rollback();
    // True while a transaction is open on the connection.
    bool inTransaction() const;
    // Whether a statement refused for another program's lock may simply run again: outside a
    // transaction, or inside one that holds no lock on the file yet (a read begun by beginRead,
    // before its first read), where it had no effect.
    bool mayRepeat() const;

    static Error errorOf(const QSqlError &e);
    // The error of rows read after their statement ran (a damaged page met half-way through),
    // told for the connection's file as its statements' errors are (FileErrors.h).
    Error rowsError(const QSqlQuery &q) const;

private:
    // What is not a database, or a damaged one, shows itself at the first read of its schema.
    bool readSchema(const QString &schema, const QString &path, Error *error);
    // Runs one attempt of the statement `sql` until it is not refused for a lock (LockWait.h).
    bool whileLocked(const QString &sql, const std::function<bool(Error *)> &attempt, Error *error);
    bool execOnce(const QString &sql, const QVariantList &params, Error *error, int *rowsAffected);
    bool firstRowOnce(const QString &sql, const QVariantList &params, QVariantList &row, bool &found, Error *error);
    // The object that holds the engine's connection: this one, or the shared one it stands for.
    Connection &owner() { return m_shared ? *m_shared : *this; }
    // The statement prepared and bound, kept for the next call with the same text when it has
    // values; null (with the error) when the connection is not open or the statement could not
    // be prepared.
    QSqlQuery *prepared(const QString &sql, const QVariantList &params, QSqlQuery &own, Error *error);
    // The file once closed, kept to name it to a later use of the closed connection.
    void forgetPath() { if (!m_path.isEmpty()) m_closedPath = m_path; m_path.clear(); }
    QString lastPath() const { return m_path.isEmpty() ? m_closedPath : m_path; }
    // A statement kept prepared failed: it is prepared anew at its next use.
    void forget(const QString &sql) { owner().m_statements.erase(sql); }
    // The outermost transaction's begin, which takes the write lock.
    bool beginWrite(Error *error);
    bool savepoint(Error *error);
    // The read of beginRead() ended for a write, and begun again once that write has ended.
    void pauseRead();
    void resumeRead();

    struct Kept {
        QSqlQuery query;
        quint64 used = 0;
    };

    QSqlDatabase m_db;
    QString m_name;
    QString m_path;
    QString m_closedPath;
    std::shared_ptr<Connection> m_shared;
    QStringList m_attached;              // by this object on a shared connection
    std::vector<QString> m_savepoints;   // open transactions, outermost first ("" for BEGIN)
    // The read of beginRead(): none, the open transaction, or ended for a write still open.
    enum class Read { None, Open, Paused } m_read = Read::None;
    Error m_readError; // of a read that could not begin again after a write
    std::unordered_map<QString, Kept> m_statements; // prepared, by their text
    WriteTurn m_turn; // of the engine's connection, when this object holds it
    quint64 m_uses = 0;
};

// Rolls back unless committed: several rows that only make sense together are written in one.
class Transaction {
public:
    explicit Transaction(Connection &c, Error *error = nullptr) : m_c(c) { m_active = c.begin(error); }
    ~Transaction() { if (m_active) m_c.rollback(); }
    bool active() const { return m_active; }
    bool commit(Error *error = nullptr)
    {
        if (!m_active)
            return false;
        m_active = false;
        if (m_c.commit(error))
            return true;
        m_c.rollback();
        return false;
    }
private:
    Connection &m_c;
    bool m_active = false;
};

// An engine handle of the caller's own on an existing file, opened with the engine's flags
// (SQLITE_OPEN_READONLY, SQLITE_OPEN_READWRITE ...), each of whose statements waits up to
// Connection::kBusyTimeoutMs for another program's lock (work beside the user's actions: the
// first start's checks, lists read ahead); null when the file cannot be opened. The caller closes
// it.
sqlite3 *openHandle(const QString &path, int flags);

} // namespace db
