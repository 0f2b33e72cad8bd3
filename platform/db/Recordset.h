#pragma once
#include "platform/db/DbError.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

namespace db {

class Connection;

// The rows of a statement, read at once, with a current position (BOF/EOF), field access by name
// (Null = invalid QVariant) and, for a single-table SELECT, AddNew / Update / Delete written back
// to that table by row id. Several record sets may be open on one connection. A refusal (no such
// field, no current row, not one table, closed) is told in the user's language naming the
// database file, and the field or table where there is one.
class Recordset {
public:
    bool open(Connection &connection, const QString &sql, const QVariantList &params = {},
              Error *error = nullptr);
    void close();
    bool isOpen() const { return m_connection != nullptr; }

    bool bof() const { return m_pos < 0 || m_rows.isEmpty(); }
    bool eof() const { return m_pos >= m_rows.size() || m_rows.isEmpty(); }
    void moveFirst() { m_pos = m_rows.isEmpty() ? 0 : 0; }
    void moveLast() { m_pos = m_rows.isEmpty() ? 0 : int(m_rows.size()) - 1; }
    void moveNext() { if (m_pos < m_rows.size()) ++m_pos; }
    void movePrevious() { if (m_pos >= 0) --m_pos; }
    int recordCount() const { return int(m_rows.size()); }
    int position() const { return m_pos; }

    const QStringList &fieldNames() const { return m_fields; }
    bool hasField(const QString &name) const;
    // Value of a field of the current row; error NoCurrentRecord / ItemNotFound when it cannot be read.
    QVariant field(const QString &name, Error *error = nullptr) const;
    bool setField(const QString &name, const QVariant &value, Error *error = nullptr);

    // Starts a new row; Update inserts it and makes it the current row.
    bool addNew(Error *error = nullptr);
    bool update(Error *error = nullptr);
    void cancelUpdate();
    bool deleteCurrent(Error *error = nullptr);

    bool updatable() const { return !m_table.isEmpty(); }
    QString table() const { return m_table; }

private:
    int fieldIndex(const QString &name) const;
    // The sentence `text` of a refusal naming the file and `name`; the closed set's sentence
    // when the set is not open.
    QString refusal(int text, const QString &name = QString()) const;

    Connection *m_connection = nullptr;
    QString m_file; // of the last open, kept once closed to name it
    QString m_table;
    QStringList m_fields;
    QHash<QString, int> m_index; // lower-cased name -> column
    QVector<QVector<QVariant>> m_rows;
    QVector<qint64> m_rowIds;
    int m_pos = 0;

    bool m_adding = false;
    QVector<QVariant> m_edit;
    QVector<bool> m_changed;
};

} // namespace db
