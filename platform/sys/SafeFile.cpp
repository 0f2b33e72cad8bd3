/*
 * Writes a file so that its target changes only once the new contents are complete. Data goes to a
 * randomly named temporary file beside the target; a commit syncs it, closes it and renames it
 * into place, then syncs the folder. A failed write is remembered, so later writes and the commit
 * fail too. Cancelling or destroying the object before a commit removes the temporary file and
 * leaves the target alone.
 */
#include "platform/sys/SafeFile.h"
#include "platform/sys/FallosFichero.h"
#include "platform/base/Textos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Text of an open for anything but one whole write, among the texts of the platform parts.
constexpr int kModoNoValido = 131;

// ".<target name>.part-<six letters or digits>", beside the target.
const QString kLeftover = QStringLiteral(R"(^\..+\.part-[A-Za-z0-9]{6}$)");

QString randomSuffix()
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString s;
    // sizeof counts the closing zero byte, so bounded(62) draws an index from 0 to 61. The
    // characters and the length must agree with kLeftover, or isLeftover misses these files.
    for (int i = 0; i < 6; ++i)
        s += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)]);
    return s;
}

// Syncs a folder, so that a rename in it survives a crash; file systems that cannot sync a
// folder are left as they are.
void syncFolder(const QString &folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

SafeFile::SafeFile(const QString &target, QObject *parent) : QIODevice(parent), m_target(target) {}

SafeFile::~SafeFile()
{
    cancel();
}

bool SafeFile::fail(int error)
{
    m_failed = true;
    setErrorString(FallosFichero::Texto_Errno(error, m_target, FallosFichero::Causa::NoSeGraba));
    return false;
}

bool SafeFile::open(OpenMode mode)
{
    // m_fd stays open after close(), so the object cannot be opened again until a commit or cancel
    // has released it.
    if (isOpen() || m_fd >= 0 || (mode & ~(WriteOnly | Truncate | Unbuffered)) || !(mode & WriteOnly)) {
        setErrorString(Textos::Texto_Comun(kModoNoValido, Textos::Letra_Idioma()).arg(QDir::toNativeSeparators(m_target)));
        return false;
    }
    m_failed = false;
    m_size = 0;
    const QFileInfo info(m_target);
    for (int intento = 0; intento < 100 && m_fd < 0; ++intento) {
        // The temporary file shares the target's folder because rename() cannot cross file
        // systems.
        m_temporary = info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".part-")
                      + randomSuffix();
        // O_EXCL makes a name already in use fail with EEXIST, which draws another suffix; any
        // other error ends the loop.
        m_fd = ::open(QFile::encodeName(m_temporary).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (m_fd < 0 && errno != EEXIST)
            break;
    }
    if (m_fd < 0) {
        const int e = errno;
        m_temporary.clear();
        return fail(e);
    }
    return QIODevice::open(WriteOnly | Unbuffered);
}

qint64 SafeFile::writeData(const char *data, qint64 len)
{
    if (m_failed || m_fd < 0)
        return -1;
    // QIODevice moves its position only after this returns, so pos() is still where the block
    // starts. pwrite takes the offset explicitly, so seek() need not touch the descriptor.
    qint64 at = pos();
    qint64 done = 0;
    while (done < len) {
        const ssize_t n = ::pwrite(m_fd, data + done, size_t(len - done), off_t(at));
        if (n < 0 && errno == EINTR)
            continue;
        // A write of zero bytes sets no errno and would loop for ever, so it is reported as a full
        // disk.
        if (n <= 0) {
            fail(n < 0 ? errno : ENOSPC);
            return -1;
        }
        done += n;
        at += n;
    }
    m_size = std::max(m_size, at);
    return len;
}

bool SafeFile::seek(qint64 pos)
{
    if (pos < 0 || m_fd < 0)
        return false;
    return QIODevice::seek(pos);
}

void SafeFile::close()
{
    // Ends writing but publishes nothing: the descriptor and the temporary file stay for a later
    // commit or cancel.
    QIODevice::close();
}

bool SafeFile::commit()
{
    return putInPlace(true);
}

bool SafeFile::commitNew()
{
    return putInPlace(false);
}

namespace {

// Renames a file to a name that nothing stands under, atomically; where the file system cannot
// rename so, a second link made and the first removed does the same.
int renameNew(const QByteArray &from, const QByteArray &to)
{
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return -1;
    // link() fails with EEXIST when the name is taken, so this way does not replace a file either.
    if (::link(from.constData(), to.constData()) != 0)
        return -1;
    ::unlink(from.constData());
    return 0;
}

} // namespace

bool SafeFile::putInPlace(bool replace)
{
    m_existed = false;
    QIODevice::close();
    if (m_fd < 0)
        return false;
    if (m_failed) {
        removeTemporary();
        return false;
    }
    // The data must reach the disk before the rename; otherwise a crash could leave the target's
    // name on an incomplete file.
    if (::fsync(m_fd) != 0) {
        fail(errno);
        removeTemporary();
        return false;
    }
    const int closed = ::close(m_fd);
    const int closeError = errno;
    // Cleared even when close() failed, so removeTemporary() does not close a number that may by
    // then belong to another file.
    m_fd = -1;
    if (closed != 0) {
        fail(closeError);
        removeTemporary();
        return false;
    }
    const QByteArray from = QFile::encodeName(m_temporary), to = QFile::encodeName(m_target);
    if ((replace ? ::rename(from.constData(), to.constData()) : renameNew(from, to)) != 0) {
        // Read before fail(), whose text building may change errno.
        m_existed = errno == EEXIST;
        fail(errno);
        removeTemporary();
        return false;
    }
    // The name is gone after the rename; forgetting it keeps the destructor from unlinking it.
    m_temporary.clear();
    syncFolder(QFileInfo(m_target).absolutePath());
    return true;
}

void SafeFile::cancel()
{
    QIODevice::close();
    removeTemporary();
}

void SafeFile::removeTemporary()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_temporary.isEmpty()) {
        ::unlink(QFile::encodeName(m_temporary).constData());
        m_temporary.clear();
    }
}

bool SafeFile::isLeftover(const QString &fileName)
{
    static const QRegularExpression re(kLeftover);
    return re.match(fileName).hasMatch();
}

bool writeWholeFile(const QString &path, const QByteArray &bytes, QString *error)
{
    SafeFile f(path);
    // The first failing step skips the rest, and f's destructor then removes the temporary file.
    const bool ok = f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.commit();
    if (!ok && error)
        *error = f.errorString();
    return ok;
}
