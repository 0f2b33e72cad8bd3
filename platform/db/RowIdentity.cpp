#include "platform/db/RowIdentity.h"
#include "platform/db/HandleFunctions.h"
#include "platform/db/RowTable.h"

#include <QAtomicInt>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QRegularExpression>
#include <QSet>
#include <memory>
#include <sqlite3.h>

namespace db {

namespace {

const QString kTabla = kIdentitiesTable.toString();

// The table, and the two triggers of a record table, by name with the statement that makes each.
struct Objeto {
    QString nombre;
    QString sql;
};

Objeto tabla()
{
    return {kTabla, QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (\n"
                                   "  ID INTEGER PRIMARY KEY AUTOINCREMENT,\n"
                                   "  TABLA TEXT COLLATE NOCASE NOT NULL,\n"
                                   "  FILA INTEGER NOT NULL,\n"
                                   "  UNIQUE (TABLA, FILA))")
                        .arg(kTabla)};
}

// A row added takes a new identity: whatever identity its rowid had (left by a row replaced
// without its delete trigger) goes first, so it never inherits one.
Objeto alta(const QString &t)
{
    const QString nombre = QStringLiteral("QX_IDENTIDAD_ALTA_") + t;
    return {nombre, QStringLiteral("CREATE TRIGGER IF NOT EXISTS %1 AFTER INSERT ON %2 BEGIN\n"
                                   "  DELETE FROM %3 WHERE TABLA = '%2' AND FILA = NEW.rowid;\n"
                                   "  INSERT INTO %3 (TABLA, FILA) VALUES ('%2', NEW.rowid);\n"
                                   "END")
                        .arg(nombre, t, kTabla)};
}

Objeto baja(const QString &t)
{
    const QString nombre = QStringLiteral("QX_IDENTIDAD_BAJA_") + t;
    return {nombre, QStringLiteral("CREATE TRIGGER IF NOT EXISTS %1 AFTER DELETE ON %2 BEGIN\n"
                                   "  DELETE FROM %3 WHERE TABLA = '%2' AND FILA = OLD.rowid;\n"
                                   "END")
                        .arg(nombre, t, kTabla)};
}

// The table's names come from the suite's description; a name that is not a plain identifier
// makes nothing.
bool nombreValido(const QString &t)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return re.match(t).hasMatch();
}

QVector<Objeto> objetos(const QStringList &tables)
{
    QVector<Objeto> o;
    if (tables.isEmpty())
        return o;
    o << tabla();
    for (const QString &t : tables)
        if (nombreValido(t))
            o << alta(t) << baja(t);
    return o;
}

// A record table's database (its alias, "main" for none) and its own name.
struct Nombre {
    QString esquema;
    QString tabla;
};

Nombre partes(const QString &table)
{
    const qsizetype punto = table.indexOf(u'.');
    return punto < 0 ? Nombre{QStringLiteral("main"), table} : Nombre{table.left(punto), table.mid(punto + 1)};
}

// The identities still to be made, by database file (canonical path).
struct Pendientes {
    QMutex mutex;
    QHash<QString, QStringList> porFichero;
    QAtomicInt cuantos; // porFichero's size, read without the mutex by every begin
};

Pendientes &pendientes()
{
    static Pendientes p;
    return p;
}

QString fichero(const QString &path)
{
    const QFileInfo f(path);
    const QString canonico = f.canonicalFilePath();
    return canonico.isEmpty() ? f.absoluteFilePath() : canonico;
}

} // namespace

QStringList identityStatements(const QStringList &tables)
{
    QStringList s;
    for (const Objeto &o : objetos(tables))
        s << o.sql;
    return s;
}

bool prepareIdentities(Connection &c, const QStringList &tables, QStringList *created, Error *error)
{
    for (const QString &t : tables) {
        if (!nombreValido(t)) {
            if (error)
                *error = Error{1, QStringLiteral("no such table: ") + t}; // as the engine tells it
            return false;
        }
    }
    const QVector<Objeto> todos = objetos(tables);
    if (todos.isEmpty())
        return true;
    RowTable names;
    if (!readTable(c, QStringLiteral("SELECT lower(name) FROM sqlite_master WHERE type IN ('table', 'trigger')"), {},
                   names, error))
        return false;
    QSet<QString> present;
    for (int r = 0; r < names.rowCount(); ++r)
        present.insert(names.value(r, 0).toString());
    QVector<Objeto> faltan;
    for (const Objeto &o : todos)
        if (!present.contains(o.nombre.toLower()))
            faltan << o;
    if (faltan.isEmpty())
        return true;
    Transaction tx(c, error);
    if (!tx.active())
        return false;
    for (const Objeto &o : faltan)
        if (!c.exec(o.sql, {}, error))
            return false;
    if (!tx.commit(error))
        return false;
    if (created)
        for (const Objeto &o : faltan)
            *created << o.nombre;
    return true;
}

namespace {

// The identity function's statement for one database of the connection, kept for the rest of the
// statement that calls it: the identities table's lookup, or none when that database has no
// identities table (every row of it then has identity 0).
struct Busqueda {
    sqlite3_stmt *consulta = nullptr;
    ~Busqueda() { sqlite3_finalize(consulta); }
};

void liberar(void *busqueda)
{
    delete static_cast<Busqueda *>(busqueda);
}

void fallo(sqlite3_context *ctx, sqlite3 *h, int rc)
{
    sqlite3_result_error(ctx, sqlite3_errmsg(h), -1);
    sqlite3_result_error_code(ctx, rc);
}

// Prepares what the identities of the database `esquema` are read with; false with the engine's
// failure. The schema is read under the calling statement's own lock, so what it tells holds for
// the whole read.
bool preparar(sqlite3 *h, const QByteArray &esquema, Busqueda &b, int &rc)
{
    sqlite3_stmt *tabla = nullptr;
    rc = sqlite3_prepare_v2(h,
                            "SELECT 1 FROM \"" + esquema + "\".sqlite_master WHERE type = 'table' AND name = '"
                                + kTabla.toLatin1() + "' COLLATE NOCASE",
                            -1, &tabla, nullptr);
    if (rc != SQLITE_OK)
        return false;
    rc = sqlite3_step(tabla);
    sqlite3_finalize(tabla);
    if (rc == SQLITE_DONE)
        return true; // no identities table: every row reads as identity 0
    if (rc != SQLITE_ROW)
        return false;
    rc = sqlite3_prepare_v2(h, "SELECT ID FROM \"" + esquema + "\"." + kTabla.toLatin1() + " WHERE TABLA = ?1 AND FILA = ?2",
                            -1, &b.consulta, nullptr);
    return rc == SQLITE_OK;
}

// qx_identidad(schema, table, rowid): the identity of the row `rowid` of the record table `table`
// in the database `schema`; 0 for a row that has none (or a database without identities). Read in
// the statement that calls it, under its lock and with its wait for one: what cannot be read fails
// that statement.
void identidadDeFila(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    sqlite3 *h = sqlite3_context_db_handle(ctx);
    auto *b = static_cast<Busqueda *>(sqlite3_get_auxdata(ctx, 0));
    std::unique_ptr<Busqueda> nueva;
    int rc = SQLITE_OK;
    if (!b) {
        const char *esquema = reinterpret_cast<const char *>(sqlite3_value_text(argv[0]));
        if (!esquema || !nombreValido(QString::fromUtf8(esquema))) {
            sqlite3_result_error(ctx, "qx_identidad: no such database", -1);
            return;
        }
        nueva = std::make_unique<Busqueda>();
        if (!preparar(h, esquema, *nueva, rc))
            return fallo(ctx, h, rc);
        b = nueva.get();
    }
    qint64 identidad = 0;
    if (b->consulta && sqlite3_value_type(argv[2]) != SQLITE_NULL) {
        sqlite3_bind_value(b->consulta, 1, argv[1]);
        sqlite3_bind_value(b->consulta, 2, argv[2]);
        rc = sqlite3_step(b->consulta);
        if (rc == SQLITE_ROW)
            identidad = sqlite3_column_int64(b->consulta, 0);
        sqlite3_reset(b->consulta);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE)
            return fallo(ctx, h, rc);
    }
    sqlite3_result_int64(ctx, identidad);
    if (nueva) // kept while the schema argument stays the statement's constant
        sqlite3_set_auxdata(ctx, 0, nueva.release(), liberar);
}

// The call of the identity function for the rows of `table` read under the name `row`.
QString llamada(const QString &table, const QString &row)
{
    const Nombre n = partes(table);
    if (!nombreValido(n.esquema) || !nombreValido(n.tabla))
        return QStringLiteral("NULL"); // no row of a table the suite does not name has one
    return QStringLiteral("qx_identidad('%1', '%2', %3.rowid)").arg(n.esquema, n.tabla, row.isEmpty() ? table : row);
}

} // namespace

bool registerIdentityFunction(sqlite3 *handle, Error *error)
{
    int rc = refusedForTests(HandleFunction::Identity);
    if (rc == SQLITE_OK)
        rc = handle ? sqlite3_create_function_v2(handle, "qx_identidad", 3, SQLITE_UTF8, nullptr, identidadDeFila,
                                                 nullptr, nullptr, nullptr)
                    : SQLITE_MISUSE;
    if (rc != SQLITE_OK && error)
        *error = handleFunctionRefused(HandleFunction::Identity, rc);
    return rc == SQLITE_OK;
}

QString identityColumn(const QString &table, const QString &row)
{
    return llamada(table, row) + QStringLiteral(" AS ") + kIdentityColumn;
}

void identitiesPending(const QString &path, const QStringList &tables)
{
    if (tables.isEmpty())
        return;
    Pendientes &p = pendientes();
    const QMutexLocker lock(&p.mutex);
    p.porFichero.insert(fichero(path), tables);
    p.cuantos.storeRelaxed(int(p.porFichero.size()));
}

bool completePendingIdentities(Connection &c, Error *error)
{
    Pendientes &p = pendientes();
    if (p.cuantos.loadRelaxed() == 0)
        return true;
    const QString clave = fichero(c.path());
    QStringList tablas;
    {
        const QMutexLocker lock(&p.mutex);
        tablas = p.porFichero.value(clave);
    }
    if (tablas.isEmpty())
        return true;
    QStringList hechos;
    Error fallo;
    // What failed was undone with its own savepoint, and the transaction goes on, unless the
    // engine ended it.
    if (!prepareIdentities(c, tablas, &hechos, &fallo)) {
        sqlite3 *h = c.handle();
        const bool sigue = h && sqlite3_get_autocommit(h) == 0;
        if (!sigue && error)
            *error = fallo;
        return sigue;
    }
    // Found complete: nothing is pending any more. What was made now stays pending until the
    // write that made it is kept, so a write undone leaves it to the next.
    if (hechos.isEmpty()) {
        const QMutexLocker lock(&p.mutex);
        p.porFichero.remove(clave);
        p.cuantos.storeRelaxed(int(p.porFichero.size()));
    }
    return true;
}

bool readIdentity(Connection &c, const QString &table, const Columns &key, Identity &identity, bool &found,
                  Error *error)
{
    QVariantList row;
    return readRowIdentity(c, table, {}, key, row, identity, found, error);
}

bool readRowIdentity(Connection &c, const QString &table, const QStringList &columns, const Columns &key,
                     QVariantList &row, Identity &identity, bool &found, Error *error)
{
    QStringList selected;
    for (const QString &column : columns)
        selected << QStringLiteral("r.") + column;
    selected << llamada(table, QStringLiteral("r"));
    if (!c.firstRow(QStringLiteral("SELECT %1 FROM %2 r WHERE %3")
                        .arg(selected.join(QStringLiteral(", ")), table, key.condition()),
                    key.values, row, found, error))
        return false;
    identity.value = found ? row.takeLast().toLongLong() : Identity::kNone;
    return true;
}

} // namespace db
