/*
 * Turns a path into a device and inode pair through stat, which follows symbolic links.
 */
#include "platform/db/SameFile.h"

#include <QFile>
#include <sys/stat.h>

namespace db {

FileId fileId(const QString &path)
{
    struct stat st {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    return FileId{quint64(st.st_dev), quint64(st.st_ino), true};
}

} // namespace db
