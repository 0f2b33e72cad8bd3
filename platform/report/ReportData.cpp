/*
 * Reads a template's data sets into rows held in memory, the main rows first and then the
 * subreport rows for each of them. DataSetConnection finds the file of every table, opens one and
 * attaches the rest, so the SQL can name tables without knowing where they lie. The main rows must
 * come first because their fields supply the named parameters of the subreport SQL. A step that
 * fails fills a Failure and returns false, and fetchReportData turns that into its number and
 * message.
 */
#include "platform/report/ReportData.h"
#include "platform/sys/FallosFichero.h"
#include "platform/db/Bootstrap.h"
#include "platform/db/Connection.h"
#include "platform/report/ReportErrors.h"
#include "platform/sys/Paths.h"

#include <QFileInfo>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <memory>

namespace report {

namespace {

// Texts of a data set that cannot be read or selected, naming the report: a table without its
// database, a database of the suite not found, and a selection naming a table or a field the
// report lacks.
constexpr int kTablaSinBase = 136;
constexpr int kBaseNoEncontrada = 137;
constexpr int kSeleccionSinTabla = 138;
constexpr int kSeleccionSinCampo = 139;

struct Failure {
    int number = 0;
    QString text;
};

// Engine errors that mean the file itself cannot be read, as opposed to a faulty statement.
bool isFileError(const db::Error &e)
{
    switch (e.number) {
    case 5: case 6: case 10: case 11: case 14: case 26:  // busy, locked, I/O, corrupt, cannot open, not a database
    case db::FileNotFound:
        return true;
    default:
        return false;
    }
}

// Does not double quotes inside the name; it relies on readDataSet refusing table names that
// contain one.
QString quoteName(const QString &name)
{
    return u'"' + name + u'"';
}

// Names of the ":NAME" parameters of a statement, outside quotes and comments.
QStringList parameterNames(const QString &sql)
{
    // For "a = :ID AND b = ':X'" the result is just ID, since the quoted part is skipped whole.
    QStringList names;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar c = sql.at(i);
        if (c == u'\'' || c == u'"') {
            // A doubled quote inside a literal reads as two literals side by side, so it needs no
            // case of its own. An unclosed quote ends the scan.
            const qsizetype close = sql.indexOf(c, i + 1);
            i = close < 0 ? sql.size() : close;
        } else if (c == u'-' && i + 1 < sql.size() && sql.at(i + 1) == u'-') {
            const qsizetype nl = sql.indexOf(u'\n', i);
            i = nl < 0 ? sql.size() : nl;
        } else if (c == u':' && i + 1 < sql.size() && (sql.at(i + 1).isLetter() || sql.at(i + 1) == u'_')) {
            qsizetype j = i + 1;
            while (j < sql.size() && (sql.at(j).isLetterOrNumber() || sql.at(j) == u'_'))
                ++j;
            const QString name = sql.mid(i + 1, j - i - 1);
            if (!names.contains(name, Qt::CaseInsensitive))
                names.append(name);
            // Steps back one because the loop's own increment moves on to the character after the
            // name.
            i = j - 1;
        }
    }
    return names;
}

// The database of a [Parametros] key as the settings of the program folder the template lies in
// give it: the first folder above the template whose settings name an existing file, else the
// running program's folder. Empty when there is none.
QString suiteDatabase(const QString &templateFolder, const QString &key)
{
    // Starts at the parent of the template's folder and climbs at most four levels: for
    // /app/rpt/gen/DatGen it asks /app/rpt/gen, /app/rpt, /app and /. Settings that name a file
    // which does not exist do not stop the climb.
    QString dir = templateFolder;
    for (int up = 0; up < 4 && !dir.isEmpty(); ++up) {
        dir = QFileInfo(dir).path();
        const QString path = Bootstrap::databasePath(dir, key);
        if (QFileInfo(path).isFile())
            return path;
    }
    const QString path = Bootstrap::databasePath(Paths::programFolder(), key);
    return QFileInfo(path).isFile() ? path : QString();
}

// One data set's connection: its tables resolved to their data files.
class DataSetConnection {
public:
    bool open(const ReportTemplate &t, const DataSetSpec &spec, const QStringList &ownFiles, const QStringList &mainFiles,
              Failure *f)
    {
        QVector<QPair<QString, QString>> tables;   // table and its file
        for (int i = 0; i < spec.tables.size(); ++i) {
            // A file given for this index comes first, then the main report's file number
            // defaultFile. With default_file 0, a subreport given no file reads from file 0 of the
            // main report; with -1 there is no fallback and the table fails.
            QString file = ownFiles.value(i).trimmed();
            if (file.isEmpty() && spec.defaultFile >= 0)
                file = mainFiles.value(spec.defaultFile).trimmed();
            if (file.isEmpty()) {
                *f = {DatabaseUnreadable, frase(kTablaSinBase).arg(t.name, spec.tables.at(i))};
                return false;
            }
            tables.append({spec.tables.at(i), Paths::normalise(file)});
        }
        for (const auto &[table, key] : spec.suiteTables) {
            const QString file = suiteDatabase(t.folder, key);
            if (file.isEmpty()) {
                *f = {DatabaseUnreadable, frase(kBaseNoEncontrada).arg(t.name, table, key)};
                return false;
            }
            tables.append({table, Paths::normalise(file)});
        }
        // Tables in the same file share one database: files a, b, a give distinct a, b and fileOf
        // 0, 1, 0.
        QStringList distinct;
        QVector<int> fileOf;
        for (const auto &[table, file] : tables) {
            if (!distinct.contains(file))
                distinct.append(file);
            fileOf.append(int(distinct.indexOf(file)));
        }
        db::Error e;
        // Needs at least one table, which readDataSet guarantees for a loaded template.
        if (!m_conn.open(distinct.first(), &e))
            return fail(f, e);
        for (int k = 1; k < distinct.size(); ++k) {
            if (!m_conn.attach(distinct.at(k), QStringLiteral("f%1").arg(k), &e))
                return fail(f, e);
        }
        for (int i = 0; i < tables.size(); ++i) {
            const QString &table = tables.at(i).first;
            const QString schema = fileOf.at(i) == 0 ? QStringLiteral("main") : QStringLiteral("f%1").arg(fileOf.at(i));
            bool ok = false;
            // Asked beforehand so that a missing table is reported against its file. Left to the
            // data set's SQL, it would surface as a statement error and count as BadTemplate.
            // Names compare without case, as SQLite itself resolves them.
            const QVariant n = m_conn.scalar(
                QStringLiteral("SELECT count(*) FROM %1.sqlite_master WHERE type IN ('table','view') AND name = ? COLLATE NOCASE")
                    .arg(quoteName(schema)),
                {table}, &e, &ok);
            if (!ok)
                return fail(f, e);
            if (n.toInt() == 0) {
                // A table missing from its file is a damaged file, as the data layer tells it.
                *f = {DatabaseUnreadable,
                      FallosFichero::Texto(FallosFichero::Causa::Danado, distinct.at(fileOf.at(i)),
                                           QStringLiteral("no such table: ") + table)};
                return false;
            }
            // SQLite looks for an unqualified name among temporary objects first, so the view wins
            // over a table of the same name in the main file. The view has to be temporary to
            // refer to an attached database. A table listed twice keeps its first view, since
            // creating it again would fail.
            if (fileOf.at(i) != 0 && !m_viewed.contains(table, Qt::CaseInsensitive)) {
                if (!m_conn.exec(QStringLiteral("CREATE TEMP VIEW %1 AS SELECT * FROM %2.%1")
                                     .arg(quoteName(table), quoteName(schema)), {}, &e))
                    return fail(f, e);
                m_viewed.append(table);
            }
        }
        return true;
    }

    db::Connection &connection() { return m_conn; }

    static bool fail(Failure *f, const db::Error &e)
    {
        *f = {isFileError(e) ? int(DatabaseUnreadable) : int(BadTemplate), e.text()};
        return false;
    }

private:
    db::Connection m_conn;
    QStringList m_viewed;
};

// For statements run directly on a QSqlQuery, whose error has to be fetched from the query itself.
bool runFailed(Failure *f, DataSetConnection &c, const QSqlQuery &q)
{
    return DataSetConnection::fail(f, c.connection().rowsError(q));
}

// Appends to rows without clearing them; the callers pass an empty list.
void readRows(QSqlQuery &q, QVector<DataRow> *rows)
{
    const QSqlRecord rec = q.record();
    QStringList names;
    QVector<bool> isBool;
    for (int i = 0; i < rec.count(); ++i) {
        names.append(rec.fieldName(i));
        // SQLite stores yes/no values as numbers, so the column's type is what tells them apart
        // from ordinary integers.
        isBool.append(rec.field(i).metaType().id() == QMetaType::Bool);
    }
    while (q.next()) {
        DataRow row;
        row.fields.reserve(names.size());
        for (int i = 0; i < names.size(); ++i) {
            QVariant v = q.value(i);
            // A typed Null becomes an invalid QVariant, giving later code a single form of Null.
            // In a yes/no column any number but 0 is true, -1 included.
            if (v.isNull())
                v = QVariant();
            else if (isBool.at(i))
                v = QVariant(v.toLongLong() != 0);
            row.fields.append({names.at(i), v});
        }
        rows->append(row);
    }
}

// Must follow open, which creates the views these queries go through. Checking here lets a wrong
// table or field answer FormulaError, where the main SQL would fail as BadTemplate. Tables from
// suite_tables are not in main.tables, so a selection cannot name them.
bool checkSelectionFields(const ReportTemplate &t, DataSetConnection &c, const SelectionSql &sel, Failure *f)
{
    for (const FieldRef &ref : sel.fields) {
        if (!t.main.tables.contains(ref.table, Qt::CaseInsensitive)) {
            *f = {FormulaError, frase(kSeleccionSinTabla).arg(t.name, ref.table)};
            return false;
        }
        // LIMIT 0 delivers the column names without reading a row.
        QSqlQuery q;
        db::Error e;
        if (!c.connection().query(q, QStringLiteral("SELECT * FROM %1 LIMIT 0").arg(quoteName(ref.table)), {}, &e))
            return DataSetConnection::fail(f, e);
        if (q.record().indexOf(ref.field) < 0) {
            *f = {FormulaError, frase(kSeleccionSinCampo).arg(t.name, ref.table, ref.field)};
            return false;
        }
    }
    return true;
}

bool fetchMain(const ReportTemplate &t, const DataFileSet &files, const SelectionSql &sel,
               QVector<DataRow> *rows, Failure *f)
{
    DataSetConnection c;
    if (!c.open(t, t.main, files.main, files.main, f) || !checkSelectionFields(t, c, sel, f))
        return false;
    // An empty selection becomes 1, which is true for every row. The parentheses keep an OR inside
    // the selection from mixing with an AND around the placeholder. The placeholder occurs once,
    // so sel.params serve a single copy of the condition.
    QString sql = t.main.sql;
    sql.replace(QStringLiteral("{selection}"),
                sel.condition.isEmpty() ? QStringLiteral("1") : u'(' + sel.condition + u')');
    QSqlQuery q;
    db::Error e;
    if (!c.connection().query(q, sql, sel.params, &e))
        return DataSetConnection::fail(f, e);
    readRows(q, rows);
    return true;
}

bool fetchSubreport(const ReportTemplate &t, int index, const DataFileSet &files, QVector<DataRow> *rows, Failure *f)
{
    const DataSetSpec &spec = t.subreports.at(index);
    DataSetConnection c;
    if (!c.open(t, spec, files.subreports.value(index), files.main, f))
        return false;
    const QStringList params = parameterNames(spec.sql);
    // The main rows share their columns, so the first one is enough to check. Field names are
    // scanned directly because DataRow::value answers the same for a Null field and a missing one.
    // Without main rows this check is skipped, yet the SQL is still prepared below and can fail.
    if (!rows->isEmpty()) {
        for (const QString &p : params) {
            bool found = false;
            for (const auto &field : rows->first().fields)
                found = found || field.first.compare(p, Qt::CaseInsensitive) == 0;
            if (!found) {
                *f = {BadTemplate,
                      FallosFichero::Texto(FallosFichero::Causa::Danado, t.folder,
                                           QStringLiteral("%1 :%2").arg(spec.name, p))};
                return false;
            }
        }
    }
    QSqlQuery q(c.connection().database());
    q.setForwardOnly(true);
    if (!q.prepare(spec.sql))
        return runFailed(f, c, q);
    // One prepared statement serves all main rows, with new values bound for each.
    for (DataRow &main : *rows) {
        for (const QString &p : params) {
            // A Null field binds as SQL NULL, so a subreport linked by = finds no rows for it.
            // Booleans made by readRows go back to 1 or 0.
            QVariant v = main.value(p);
            if (v.metaType().id() == QMetaType::Bool)
                v = v.toBool() ? 1 : 0;
            q.bindValue(u':' + p, v);
        }
        if (!q.exec())
            return runFailed(f, c, q);
        // Relies on fetchReportData having sized the list to the number of subreports.
        main.subreports[index].clear();
        readRows(q, &main.subreports[index]);
        // Releases the finished result before the statement is bound and run for the next main
        // row.
        q.finish();
    }
    return true;
}

} // namespace

QVariant DataRow::value(const QString &name) const
{
    for (const auto &f : fields) {
        if (f.first.compare(name, Qt::CaseInsensitive) == 0)
            return f.second;
    }
    return {};
}

int fetchReportData(const ReportTemplate &t, const DataFileSet &files, const SelectionSql &selection,
                    QVector<DataRow> *rows, QString *message)
{
    rows->clear();
    // A template without a main data set is a valid form with no rows, not a failure.
    if (!t.hasMain)
        return 0;
    Failure f;
    if (!fetchMain(t, files, selection, rows, &f)) {
        *message = f.text;
        return f.number;
    }
    // Done before any subreport is read, so each main row has a list per subreport even where
    // nothing matches.
    for (DataRow &r : *rows)
        r.subreports.resize(t.subreports.size());
    for (int i = 0; i < t.subreports.size(); ++i) {
        if (!fetchSubreport(t, i, files, rows, &f)) {
            *message = f.text;
            return f.number;
        }
    }
    return 0;
}

} // namespace report
