/*
 * Reads the whole result of a statement into memory and lets callers walk it, read fields by name
 * and write single rows back. open decides from the SQL whether the rows come from one table; if
 * so it also reads each row's rowid, which update and deleteCurrent use to address the stored row.
 * New and changed values gather in m_edit, with m_changed marking the columns set, until update
 * writes them or cancelUpdate drops them. For such a table m_rows and m_rowIds run in parallel,
 * and m_pos indexes both.
 */
#include "platform/db/Recordset.h"
#include "platform/db/Connection.h"
#include "platform/base/Textos.h"

#include <QDir>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace db {

namespace {

// Alias under which open reads the row id. The column is taken by its position, 0, and left out of
// m_fields.
const QString kRowId = QStringLiteral("__qx_rowid");

void setError(Error *error, int number, const QString &text)
{
    if (error)
        *error = Error{number, text};
}

// Texts of a record set's refusals among the texts of the platform parts (Textos::Texto_Comun).
constexpr int kSinCampo = 120;
constexpr int kSinRegistroLeer = 121;
constexpr int kSinRegistroCambiar = 122;
constexpr int kVariasTablasCambiar = 123;
constexpr int kVariasTablasAnadir = 124;
constexpr int kVariasTablasBorrar = 125;
constexpr int kSinRegistroBorrar = 126;
constexpr int kCerrado = 127;
constexpr int kNuncaLeido = 128;

// For "SELECT ... FROM <table> [WHERE|ORDER BY ...]" over one table, gives that table.
QString singleTable(const QString &sql)
{
    // After the table name only WHERE, ORDER BY or the end may follow, so an alias, a second table
    // after a comma or a LIMIT straight after the name gives no match and the set stays read-only.
    // "SELECT A FROM T WHERE B = 1" gives T.
    static const QRegularExpression re(
        QStringLiteral(R"re(^\s*SELECT\s+(?!DISTINCT\b)(.+?)\s+FROM\s+\[?([A-Za-z_][A-Za-z0-9_]*)\]?\s*(WHERE\b.*|ORDER\s+BY\b.*|)\s*;?\s*$)re"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    // The first pattern takes anything after WHERE, so a GROUP BY, HAVING or UNION there has to be
    // caught apart: a row of such a result is not one stored row.
    static const QRegularExpression forbidden(
        QStringLiteral(R"re(\b(JOIN|GROUP\s+BY|UNION|HAVING)\b)re"), QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(sql);
    if (!m.hasMatch() || forbidden.match(sql).hasMatch())
        return {};
    return m.captured(2);
}

} // namespace

// Closes first, so a failed open leaves the set closed and without the earlier rows. m_connection
// is set only after a complete read; it is a plain pointer, so the connection has to outlive the
// open set.
bool Recordset::open(Connection &connection, const QString &sql, const QVariantList &params, Error *error)
{
    close();
    // Set before the query, so that refusals after a failed open still name the file.
    m_file = connection.path();
    QString text = sql;
    const QString table = singleTable(sql);
    if (!table.isEmpty()) {
        static const QRegularExpression select(QStringLiteral(R"re(^\s*SELECT\s+)re"),
                                               QRegularExpression::CaseInsensitiveOption);
        // Anchored at the start, the pattern changes the first SELECT and no subquery: "SELECT A
        // FROM T" becomes "SELECT rowid AS __qx_rowid, A FROM T". No placeholder is added, so
        // params keep their order.
        text.replace(select, QStringLiteral("SELECT rowid AS %1, ").arg(kRowId));
    }
    QSqlQuery q;
    if (!connection.query(q, text, params, error))
        return false;
    const QSqlRecord rec = q.record();
    // With the row id in front, result column i + 1 is field i; without it the two numbers agree.
    const int first = table.isEmpty() ? 0 : 1;
    for (int i = first; i < rec.count(); ++i) {
        // Of two columns whose names differ at most in case, the later one wins the lookup, though
        // m_fields lists both.
        m_index.insert(rec.fieldName(i).toLower(), int(m_fields.size()));
        m_fields << rec.fieldName(i);
    }
    while (q.next()) {
        QVector<QVariant> row(m_fields.size());
        for (int i = 0; i < m_fields.size(); ++i) {
            const QVariant v = q.value(i + first);
            row[i] = v.isNull() ? QVariant() : v;
        }
        m_rows.append(row);
        if (first)
            m_rowIds.append(q.value(0).toLongLong());
    }
    if (q.lastError().isValid()) { // a read that failed half-way gives no rows at all
        if (error)
            *error = connection.rowsError(q);
        close();
        return false;
    }
    m_connection = &connection;
    m_table = table;
    m_pos = 0;
    return true;
}

void Recordset::close()
{
    m_connection = nullptr;
    m_table.clear();
    m_fields.clear();
    m_index.clear();
    m_rows.clear();
    m_rowIds.clear();
    m_pos = 0;
    cancelUpdate();
}

// Without a connection the asked sentence gives way to the closed or never-read one, but the error
// number stays the caller's: field() on a closed set, whose index is empty, reports ItemNotFound
// with the closed sentence.
QString Recordset::refusal(int text, const QString &name) const
{
    const QString letra = Textos::Letra_Idioma();
    if (!m_connection)
        return m_file.isEmpty() ? Textos::Texto_Comun(kNuncaLeido, letra)
                                : Textos::Texto_Comun(kCerrado, letra).arg(QDir::toNativeSeparators(m_file));
    const QString frase = Textos::Texto_Comun(text, letra);
    const QString file = QDir::toNativeSeparators(m_file);
    // Both values go in with one arg call, so a "%2" inside the file path is not taken for a place
    // marker.
    return name.isNull() ? frase.arg(file) : frase.arg(file, name);
}

int Recordset::fieldIndex(const QString &name) const
{
    return m_index.value(name.toLower(), -1);
}

bool Recordset::hasField(const QString &name) const
{
    return fieldIndex(name) >= 0;
}

QVariant Recordset::field(const QString &name, Error *error) const
{
    const int i = fieldIndex(name);
    if (i < 0) {
        setError(error, ItemNotFound, refusal(kSinCampo, name));
        return {};
    }
    // Pending values come first, even where there is no current row, so a caller reads back what
    // it has just set.
    if (m_adding || !m_edit.isEmpty())
        return m_edit.value(i);
    if (bof() || eof()) {
        setError(error, NoCurrentRecord, refusal(kSinRegistroLeer, name));
        return {};
    }
    return m_rows.at(m_pos).at(i);
}

bool Recordset::setField(const QString &name, const QVariant &value, Error *error)
{
    const int i = fieldIndex(name);
    if (i < 0) {
        setError(error, ItemNotFound, refusal(kSinCampo, name));
        return false;
    }
    if (!updatable()) {
        setError(error, NotUpdatable, refusal(kVariasTablasCambiar, name));
        return false;
    }
    // After addNew m_edit is already filled, so a new row needs no current one. Otherwise the
    // current row is copied here, and as update writes to the row m_pos names by then, the
    // position has to stay put until it is called.
    if (m_edit.isEmpty()) {
        if (bof() || eof()) {
            setError(error, NoCurrentRecord, refusal(kSinRegistroCambiar, name));
            return false;
        }
        m_edit = m_rows.at(m_pos);
        m_changed = QVector<bool>(m_fields.size(), false);
    }
    m_edit[i] = value;
    m_changed[i] = true;
    return true;
}

bool Recordset::addNew(Error *error)
{
    if (!updatable()) {
        setError(error, NotUpdatable, refusal(kVariasTablasAnadir));
        return false;
    }
    // Any pending edit is dropped. m_pos does not move until update, so cancelUpdate returns to
    // the earlier row.
    m_adding = true;
    m_edit = QVector<QVariant>(m_fields.size());
    m_changed = QVector<bool>(m_fields.size(), false);
    return true;
}

void Recordset::cancelUpdate()
{
    m_adding = false;
    m_edit.clear();
    m_changed.clear();
}

// A failed statement returns before cancelUpdate, so the pending values stay for another try or an
// explicit cancel.
bool Recordset::update(Error *error)
{
    if (!m_connection) {
        setError(error, NotOpen, refusal(kCerrado));
        return false;
    }
    if (m_edit.isEmpty())
        return true; // nothing changed
    QStringList cols;
    QVariantList values;
    for (int i = 0; i < m_fields.size(); ++i) {
        // Unmarked columns are left out: an insert lets the table's defaults fill them, and an
        // update leaves their stored values alone.
        if (m_changed.at(i)) {
            cols << QStringLiteral("\"%1\"").arg(m_fields.at(i));
            values << m_edit.at(i);
        }
    }
    if (m_adding) {
        const QString sql = cols.isEmpty()
            ? QStringLiteral("INSERT INTO \"%1\" DEFAULT VALUES").arg(m_table)
            : QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)")
                  .arg(m_table, cols.join(u','), QStringList(cols.size(), QStringLiteral("?")).join(u','));
        if (!m_connection->exec(sql, values, error))
            return false;
        // Asked on the same connection right after the insert, before another insert can change
        // the answer.
        const qint64 id = m_connection->scalar(QStringLiteral("SELECT last_insert_rowid()")).toLongLong();
        // Read the row back so defaults of the table show in the record set.
        QSqlQuery q;
        QVector<QVariant> row = m_edit;
        QStringList quoted;
        for (const QString &f : m_fields)
            quoted << QStringLiteral("\"%1\"").arg(f);
        // If this read gives no row the insert still stands, so the row is kept with the values
        // that were set and no error is told.
        if (m_connection->query(q, QStringLiteral("SELECT %1 FROM \"%2\" WHERE rowid = ?")
                                       .arg(quoted.join(u','), m_table), {id}) && q.next()) {
            for (int i = 0; i < m_fields.size(); ++i)
                row[i] = q.value(i).isNull() ? QVariant() : q.value(i);
        }
        m_rows.append(row);
        m_rowIds.append(id);
        m_pos = int(m_rows.size()) - 1;
    } else {
        if (!cols.isEmpty()) {
            QStringList sets;
            for (const QString &c : cols)
                sets << c + QStringLiteral(" = ?");
            // The row id binds to the last placeholder: with B alone set, the statement is UPDATE
            // "T" SET "B" = ? WHERE rowid = ? and takes B's value, then the id.
            values << m_rowIds.at(m_pos);
            if (!m_connection->exec(QStringLiteral("UPDATE \"%1\" SET %2 WHERE rowid = ?")
                                        .arg(m_table, sets.join(u',')), values, error))
                return false;
        }
        // Kept as set and not read back: a value that the table converts or a trigger changes
        // shows after the next open.
        m_rows[m_pos] = m_edit;
    }
    cancelUpdate();
    return true;
}

bool Recordset::deleteCurrent(Error *error)
{
    if (!updatable()) {
        setError(error, NotUpdatable, refusal(kVariasTablasBorrar));
        return false;
    }
    if (bof() || eof()) {
        setError(error, NoCurrentRecord, refusal(kSinRegistroBorrar, m_table));
        return false;
    }
    if (!m_connection->exec(QStringLiteral("DELETE FROM \"%1\" WHERE rowid = ?").arg(m_table),
                            {m_rowIds.at(m_pos)}, error))
        return false;
    // Both lists shrink together and m_pos stays, so it names the following row: deleting at
    // position 1 of 3 leaves the former third row current, and deleting the last row leaves eof. A
    // loop that deletes moves on only past the rows it keeps.
    m_rows.remove(m_pos);
    m_rowIds.remove(m_pos);
    cancelUpdate();
    return true;
}

} // namespace db
