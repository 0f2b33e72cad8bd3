#include "platform/db/RowIdentity.h"
#include "platform/db/RowTable.h"

#include <QRegularExpression>
#include <QSet>

namespace db {

namespace {

const QString kTabla = QStringLiteral("QX_IDENTIDADES");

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
    selected << QStringLiteral("IFNULL((SELECT ID FROM %1 WHERE TABLA = ? AND FILA = r.rowid), 0)").arg(kTabla);
    QVariantList values{table};
    values << key.values;
    if (!c.firstRow(QStringLiteral("SELECT %1 FROM %2 r WHERE %3")
                        .arg(selected.join(QStringLiteral(", ")), table, key.condition()),
                    values, row, found, error))
        return false;
    identity.value = found ? row.takeLast().toLongLong() : Identity::kNone;
    return true;
}

} // namespace db
