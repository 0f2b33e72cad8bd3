#include "platform/db/SqlScript.h"
#include "platform/db/Connection.h"

#include <QRegularExpression>
#include <QSet>

namespace db {

QStringList splitSqlScript(const QString &script)
{
    QStringList out;
    QString cur;
    QChar quote;
    for (qsizetype i = 0; i < script.size(); ++i) {
        const QChar c = script.at(i);
        if (!quote.isNull()) {
            cur += c;
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == u'-' && i + 1 < script.size() && script.at(i + 1) == u'-') {
            while (i < script.size() && script.at(i) != u'\n')
                ++i;
            cur += u'\n';
            continue;
        }
        if (c == u'\'' || c == u'"') {
            quote = c;
            cur += c;
            continue;
        }
        if (c == u';') {
            if (!cur.trimmed().isEmpty())
                out << cur.trimmed();
            cur.clear();
            continue;
        }
        cur += c;
    }
    if (!cur.trimmed().isEmpty())
        out << cur.trimmed();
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

    auto exists = [&](const QString &name) {
        return connection
            .scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE lower(name) = lower(?)"), {name})
            .toInt() > 0;
    };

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
