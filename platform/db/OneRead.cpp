#include "platform/db/OneRead.h"

#include <QHash>

namespace db {

namespace {

// The files a OneRead of the thread covers, with how many cover each.
QHash<QString, int> &covered()
{
    thread_local QHash<QString, int> files;
    return files;
}

} // namespace

OneRead::OneRead(const QString &path) : m_path(path)
{
    // A file that cannot be opened is told by the reads that follow, as without a OneRead.
    if (!m_connection.openShared(path))
        return;
    ++covered()[m_path];
    m_begun = m_connection.beginRead();
}

OneRead::~OneRead()
{
    if (!m_connection.isOpen())
        return;
    // Ended as a transaction that read only ends, its read lock let go; what a user action the
    // event loop ran meanwhile wrote inside it is kept, as it would be outside it.
    if (m_begun && !m_connection.commit())
        m_connection.rollback();
    if (--covered()[m_path] == 0)
        covered().remove(m_path);
    m_connection.close();
}

bool OneRead::covers(const QString &path)
{
    return covered().value(path) > 0;
}

} // namespace db
