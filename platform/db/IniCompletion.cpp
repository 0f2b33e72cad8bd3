#include "platform/db/IniCompletion.h"

#include <QHash>
#include <QMap>

namespace Bootstrap {

namespace {

// Section name of a header line ("[Name]"), or a null string for any other line.
QString sectionOf(QStringView line)
{
    line = line.trimmed();
    if (!line.startsWith(u'['))
        return {};
    const qsizetype close = line.indexOf(u']');
    return line.mid(1, close < 0 ? -1 : close - 1).trimmed().toString();
}

// Key of a "key=value" line, or a null string for comments, blanks and headers.
QString keyOf(QStringView line)
{
    line = line.trimmed();
    if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'['))
        return {};
    const qsizetype eq = line.indexOf(u'=');
    return eq < 0 ? QString() : line.left(eq).trimmed().toString();
}

} // namespace

QStringList addMissingKeys(QString &text, const QString &defaults)
{
    const QString eol = text.contains(QStringLiteral("\r\n")) ? QStringLiteral("\r") : QString();
    QStringList lines = text.split(u'\n');

    // What the text holds: per section (lower case) its keys and the line after which to add.
    QHash<QString, QStringList> keys;
    QHash<QString, int> lastLine;
    QString section;
    for (int i = 0; i < lines.size(); ++i) {
        const QString header = sectionOf(lines.at(i));
        if (!header.isNull()) {
            section = header.toLower();
            lastLine[section] = i;
            continue;
        }
        const QString key = keyOf(lines.at(i));
        if (!key.isNull() && !section.isNull()) {
            keys[section] << key.toLower();
            lastLine[section] = i;
        }
    }

    // The default lines the text lacks, by section in the order of the defaults.
    QStringList order;
    QHash<QString, QString> names;
    QHash<QString, QStringList> missing;
    QStringList added;
    section.clear();
    for (const QString &raw : defaults.split(u'\n')) {
        QString line = raw;
        if (line.endsWith(u'\r'))
            line.chop(1);
        const QString header = sectionOf(line);
        if (!header.isNull()) {
            section = header.toLower();
            names.insert(section, header);
            continue;
        }
        const QString key = keyOf(line);
        if (key.isNull() || section.isNull() || keys.value(section).contains(key.toLower()))
            continue;
        if (!missing.contains(section))
            order << section;
        missing[section] << line + eol;
        added << QStringLiteral("[%1] %2").arg(names.value(section), key);
    }

    // Sections the text has get their keys in place, from the last line up so indexes hold.
    QMap<int, QString> inPlace;
    for (const QString &s : order)
        if (lastLine.contains(s))
            inPlace.insert(lastLine.value(s), s);
    for (auto it = inPlace.end(); it != inPlace.begin();) {
        --it;
        int at = it.key() + 1;
        for (const QString &l : missing.value(it.value()))
            lines.insert(at++, l);
    }
    // The other sections go at the end, after one blank line.
    bool endsWithNewline = !lines.isEmpty() && lines.last().isEmpty();
    if (endsWithNewline)
        lines.removeLast();
    for (const QString &s : order) {
        if (lastLine.contains(s))
            continue;
        if (!lines.isEmpty() && !lines.last().trimmed().isEmpty())
            lines << eol;
        lines << QStringLiteral("[%1]").arg(names.value(s)) + eol;
        lines << missing.value(s);
    }
    if (endsWithNewline || lines.isEmpty())
        lines << QString();
    text = lines.join(u'\n');
    return added;
}

} // namespace Bootstrap
