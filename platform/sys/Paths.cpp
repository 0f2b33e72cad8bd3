/*
 * Builds paths with "/" separators from stored folder and file parts.
 */
#include "platform/sys/Paths.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace Paths {

QString normalise(const QString &path)
{
    QString p = path;
    // Must come before the collapse: "a\" joined to "\b" gives "a\/\b", then "a///b", then "a/b".
    p.replace(u'\\', u'/');
    static const QRegularExpression doubled(QStringLiteral("/{2,}"));
    p.replace(doubled, QStringLiteral("/"));
    return p;
}

QString join(const QString &folder, const QString &part)
{
    return normalise(folder + u'/' + part);
}

QString programFolder()
{
    return QCoreApplication::applicationDirPath();
}

} // namespace Paths
