/*
 * Whole-file reading and writing plus database creation for the tests, with failures given back as
 * an empty array or false, so the caller has to check.
 */
#include "platform/db/tests/TestFiles.h"
#include "platform/db/Bootstrap.h"

#include <QDebug>
#include <QFile>

namespace testfiles {

QByteArray read(const QString &path)
{
    QFile f(path);
    // A file that cannot be opened looks like an empty one.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool write(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

bool makeDatabase(const QString &path, const QString &script)
{
    QString problem;
    if (Bootstrap::createDatabase(path, script, nullptr, &problem))
        return true;
    qWarning().noquote() << problem;
    return false;
}

} // namespace testfiles
