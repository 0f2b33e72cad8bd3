#include "platform/db/Connection.h"
#include "platform/db/TextCollation.h"

#include <QAtomicInt>
#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <sqlite3.h>

namespace db {

namespace {

QAtomicInt g_counter;

void setError(Error *error, int number, const QString &text)
{
    if (error)
        *error = Error{number, text};
}

bool notOpen(Error *error)
{
    setError(error, NotOpen, QStringLiteral("La conexión no está abierta."));
    return false;
}

bool bindAndRun(QSqlQuery &q, const QString &sql, const QVariantList &params, Error *error)
{
    if (!q.prepare(sql)) {
        if (error)
            *error = Connection::errorOf(q.lastError());
        return false;
    }
    for (int i = 0; i < params.size(); ++i)
        q.bindValue(i, params.at(i));
    if (!q.exec()) {
        if (error)
            *error = Connection::errorOf(q.lastError());
        return false;
    }
    return true;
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
    return Error{number, text};
}

bool isDatabaseFile(const QString &path, Error *error)
{
    QFileInfo info(path);
    if (!info.exists() || !info.isFile()) {
        setError(error, FileNotFound, QStringLiteral("No se encuentra el fichero '%1'.").arg(path));
        return false;
    }
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        setError(error, CannotOpen, QStringLiteral("No se puede abrir el fichero '%1'.").arg(path));
        return false;
    }
    if (f.read(16) != QByteArray("SQLite format 3\0", 16)) {
        setError(error, NotADatabase,
                 QStringLiteral("El fichero '%1' no es una base de datos.").arg(path));
        return false;
    }
    return true;
}

Connection::Connection() = default;

Connection::~Connection()
{
    if (isOpen())
        close();
}

sqlite3 *Connection::handle(Error *error) const
{
    if (!isOpen()) {
        notOpen(error);
        return nullptr;
    }
    return *static_cast<sqlite3 *const *>(m_db.driver()->handle().data());
}

bool Connection::isOpen() const
{
    return m_db.isValid() && m_db.isOpen();
}

bool Connection::open(const QString &path, Error *error)
{
    if (isOpen())
        close();
    if (!isDatabaseFile(path, error))
        return false;

    m_name = QStringLiteral("qxdb-%1").arg(g_counter.fetchAndAddRelaxed(1));
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    m_db.setDatabaseName(path);
    m_db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    if (!m_db.open()) {
        const Error e = errorOf(m_db.lastError());
        close();
        if (error)
            *error = e;
        return false;
    }
    m_path = path;
    registerTextFunctions(handle());
    // A damaged file shows itself at the first read of the schema.
    Error e;
    bool ok = false;
    scalar(QStringLiteral("SELECT count(*) FROM sqlite_master"), {}, &e, &ok);
    if (!ok) {
        close();
        if (error)
            *error = e;
        return false;
    }
    return true;
}

bool Connection::close(Error *error)
{
    if (!m_db.isValid())
        return notOpen(error);
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_name);
    m_name.clear();
    m_path.clear();
    return true;
}

bool Connection::exec(const QString &sql, const QVariantList &params, Error *error, int *rowsAffected)
{
    if (!isOpen())
        return notOpen(error);
    QSqlQuery q(m_db);
    if (!bindAndRun(q, sql, params, error))
        return false;
    if (rowsAffected)
        *rowsAffected = q.numRowsAffected();
    return true;
}

bool Connection::query(QSqlQuery &query, const QString &sql, const QVariantList &params, Error *error)
{
    if (!isOpen())
        return notOpen(error);
    query = QSqlQuery(m_db);
    query.setForwardOnly(true);
    return bindAndRun(query, sql, params, error);
}

QVariant Connection::scalar(const QString &sql, const QVariantList &params, Error *error, bool *ok)
{
    QSqlQuery q;
    const bool ran = query(q, sql, params, error);
    if (ok)
        *ok = ran;
    if (!ran || !q.next())
        return {};
    const QVariant v = q.value(0);
    return v.isNull() ? QVariant() : v;
}

bool Connection::attach(const QString &path, const QString &alias, Error *error)
{
    if (!isDatabaseFile(path, error))
        return false;
    return exec(QStringLiteral("ATTACH DATABASE ? AS \"%1\"").arg(alias), {path}, error);
}

bool Connection::detach(const QString &alias, Error *error)
{
    return exec(QStringLiteral("DETACH DATABASE \"%1\"").arg(alias), {}, error);
}

bool Connection::begin(Error *error)
{
    return exec(QStringLiteral("BEGIN IMMEDIATE"), {}, error);
}

bool Connection::commit(Error *error)
{
    return exec(QStringLiteral("COMMIT"), {}, error);
}

bool Connection::rollback()
{
    return exec(QStringLiteral("ROLLBACK"));
}

} // namespace db
