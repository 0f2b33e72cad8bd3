#pragma once
#include <QHashFunctions>
#include <QString>

namespace db {

// Which file a path names, however the path is written (a part "..", doubled separators, a
// symbolic link, another hard link): the device and the file's number on it, as the system keeps
// them. A path that names no file has no id (`valid()` false), and is no file a path with an id is.
struct FileId {
    quint64 device = 0;
    quint64 inode = 0;
    bool exists = false;
    bool valid() const { return exists; }
    friend bool operator==(const FileId &a, const FileId &b)
    {
        return a.exists == b.exists && a.device == b.device && a.inode == b.inode;
    }
};

FileId fileId(const QString &path);

inline size_t qHash(const FileId &f, size_t seed = 0)
{
    return qHashMulti(seed, f.device, f.inode);
}

} // namespace db
