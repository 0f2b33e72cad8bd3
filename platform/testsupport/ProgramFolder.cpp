/*
 * Prepares a program folder for a test through Bootstrap and gives the paths inside it. The
 * constructor does the whole setup and m_ok keeps whether Bootstrap managed it; sql then opens one
 * of the folder's databases by its settings key and runs statements on it.
 */
#include "platform/testsupport/ProgramFolder.h"
#include "platform/db/Bootstrap.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlScript.h"

#include <QDebug>
#include <QFile>

namespace qxtest {

ProgramFolder::ProgramFolder()
{
    if (!m_dir.isValid())
        return;
    const Bootstrap::Result r = Bootstrap::prepareProgramFolder(m_dir.path(), home());
    for (const QString &p : r.sentences())
        qWarning().noquote() << p;
    m_ok = r.ok();
    // The report templates of the source tree stand in the folder the settings name.
    const QString fuente = qEnvironmentVariable("QX_SOURCE_DIR");
    // A link, not a copy: the reports come from the source tree as it stands.
    if (!fuente.isEmpty())
        QFile::link(fuente + QStringLiteral("/resources/reports"), m_dir.path() + QStringLiteral("/Informes"));
}

QString ProgramFolder::home() const
{
    return m_dir.path() + QStringLiteral("/home");
}

QString ProgramFolder::ini() const
{
    return Bootstrap::settingsPath(m_dir.path());
}

QString ProgramFolder::base(const QString &iniKey) const
{
    return Bootstrap::databasePath(m_dir.path(), iniKey);
}

bool ProgramFolder::sql(const QString &iniKey, const QString &statements) const
{
    db::Connection c;
    db::Error e;
    if (!c.open(base(iniKey), &e)) {
        qWarning().noquote() << e.text();
        return false;
    }
    // Statements run in order, and the first that fails ends the run with a warning that shows it.
    for (const QString &s : db::splitSqlScript(statements)) {
        if (!c.exec(s, {}, &e)) {
            qWarning().noquote() << s << e.text();
            return false;
        }
    }
    return true;
}

} // namespace qxtest
