#include "platform/db/OneRead.h"
#include "platform/sys/ErrorReporter.h"

#include <QCoreApplication>
#include <QHash>

namespace db {

namespace {

// The files a OneRead of the thread covers, with how many cover each.
QHash<FileId, int> &covered()
{
    thread_local QHash<FileId, int> files;
    return files;
}

// A read that failed, told as the program tells any (a lock the user chose not to wait for is
// told already).
void tell(const Error &e)
{
    if (!e.told)
        ErrorReporter::report(QCoreApplication::applicationName(), e.text());
}

} // namespace

OneRead::OneRead(const QString &path)
{
    const FileId file = fileId(path);
    if (file.valid() && covered().value(file) > 0) {
        m_file = file;
        ++covered()[m_file];
        return;
    }
    // A file that cannot be opened is told by the reads that follow, as without a OneRead.
    if (!m_connection.openShared(path))
        return;
    m_file = file;
    ++covered()[m_file];
    if (m_connection.inTransaction())
        return;
    Error e;
    m_begun = m_connection.beginRead(&e);
    if (!m_begun)
        tell(e);
}

OneRead::~OneRead()
{
    if (!m_file.valid())
        return;
    if (--covered()[m_file] == 0)
        covered().remove(m_file);
    if (!m_connection.isOpen())
        return;
    // Only the read ends: what a user action wrote meanwhile was kept, or undone, at its own end.
    Error e;
    if (m_begun && !m_connection.endRead(&e))
        tell(e);
    m_connection.close();
}

bool OneRead::covers(const QString &path)
{
    const FileId file = fileId(path);
    return file.valid() && covered().value(file) > 0;
}

} // namespace db
