#include "platform/db/SqlScript.h"
#include "platform/db/Connection.h"
#include "platform/db/RowTable.h"

#include <QRegularExpression>
#include <QSet>

namespace db {

QStringList splitSqlScript(const QString &script)
{
    // Runs of plain text are copied whole; a comment becomes a line end.
    const QStringView text(script);
    const qsizetype n = text.size();
    QStringList out;
    QString cur;
    qsizetype from = 0; // start of the text not yet copied into cur
    QChar quote;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == u'\'' || c == u'"') {
            quote = c;
        } else if (c == u'-' && i + 1 < n && text[i + 1] == u'-') {
            cur += text.sliced(from, i - from);
            while (i < n && text[i] != u'\n')
                ++i;
            cur += u'\n';
            from = std::min(i + 1, n);
        } else if (c == u';') {
            cur += text.sliced(from, i - from);
            if (const QString s = cur.trimmed(); !s.isEmpty())
                out << s;
            cur.clear();
            from = i + 1;
        }
    }
    cur += text.sliced(from);
    if (const QString s = cur.trimmed(); !s.isEmpty())
        out << s;
    return out;
}

bool applySchema(Connection &connection, const QString &script, QStringList *created, Error *error)
{
    static const QRegularExpression createRe(
        QStringLiteral(R"re(^CREATE\s+(TABLE|VIEW|(?:UNIQUE\s+)?INDEX)\s+(?:IF\s+NOT\s+EXISTS\s+)?"?([A-Za-z0-9_]+)"?(?:\s+ON\s+"?([A-Za-z0-9_]+)"?)?)re"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression insertRe(
        QStringLiteral(R"re(^INSERT\s+(?:OR\s+\w+\s+)?INTO\s+"?([A-Za-z0-9_]+)"?)re"),
        QRegularExpression::CaseInsensitiveOption);

    // The names the database holds, read once: a program checks every database at each start.
    RowTable names;
    if (!readTable(connection, QStringLiteral("SELECT lower(name) FROM sqlite_master"), {}, names, error))
        return false;
    QSet<QString> present;
    for (int r = 0; r < names.rowCount(); ++r)
        present.insert(names.value(r, 0).toString());
    auto exists = [&present](const QString &name) { return present.contains(name.toLower()); };

    // A database that already holds every table and view of the script is left alone, so a
    // complete database that cannot be written (read-only file or medium) is no failure.
    const QStringList statements = splitSqlScript(script);
    bool creates = false, complete = true;
    for (const QString &stmt : statements) {
        const auto m = createRe.match(stmt);
        if (!m.hasMatch() || m.captured(1).toUpper().endsWith(QStringLiteral("INDEX")))
            continue;
        creates = true;
        if (!exists(m.captured(2))) {
            complete = false;
            break;
        }
    }
    if (creates && complete)
        return true;

    Transaction tx(connection, error);
    if (!tx.active())
        return false;
    QSet<QString> fresh; // lower-cased tables created by this run
    QStringList made;
    for (const QString &stmt : statements) {
        if (const auto m = createRe.match(stmt); m.hasMatch()) {
            const QString kind = m.captured(1).toUpper();
            const QString name = m.captured(2);
            const bool isIndex = kind.endsWith(QStringLiteral("INDEX"));
            if (exists(name))
                continue;
            if (isIndex && !fresh.contains(m.captured(3).toLower()))
                continue; // indexes of existing tables are left as they are
            if (!connection.exec(stmt, {}, error))
                return false;
            present.insert(name.toLower());
            if (!isIndex) {
                fresh.insert(name.toLower());
                made << name;
            }
        } else if (const auto m = insertRe.match(stmt); m.hasMatch()) {
            if (fresh.contains(m.captured(1).toLower()) && !connection.exec(stmt, {}, error))
                return false;
        } else if (!connection.exec(stmt, {}, error)) {
            return false;
        }
    }
    if (!tx.commit(error))
        return false;
    if (created)
        *created << made;
    return true;
}

} // namespace db
