/*
 * Puts databases and template folders on disk under the temporary folder, where they last as long
 * as the fixture does.
 */
#include "ReportFixture.h"
#include "platform/db/Bootstrap.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace qxtest {

QString ReportFixture::database(const QString &name, const QString &script) const
{
    const QString p = path(name);
    QStringList created;
    QString problem;
    // A failure is only logged and the path is returned all the same, so a test notices it when it
    // uses the database.
    if (!Bootstrap::createDatabase(p, script, &created, &problem))
        qWarning().noquote() << problem;
    return p;
}

void ReportFixture::writeFile(const QString &p, const QString &text) const
{
    QDir().mkpath(QFileInfo(p).absolutePath());
    QFile f(p);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(text.toUtf8());
}

QString ReportFixture::reportTemplate(const QString &code, const QString &name,
                                      const QMap<QString, QString> &files) const
{
    // Only the folder is written; the ".rpt" path returned names no file.
    const QString folder = path(QStringLiteral("Informes/%1/%2").arg(code, name));
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        writeFile(folder + u'/' + it.key(), it.value());
    return path(QStringLiteral("Informes/%1/%2.rpt").arg(code, name));
}

} // namespace qxtest
