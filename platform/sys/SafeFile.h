#pragma once
#include <QByteArray>
#include <QIODevice>
#include <QString>

// A file written whole or not at all. The bytes go straight to a temporary file beside the target
// (no buffer that could hide a failed write until later): every write is checked as it is made,
// and commit() syncs the file to the disk, closes it, checks both, and only then renames it over
// the target and syncs the folder. Any failure (a full disk, a file-size limit, a folder that
// cannot be written) removes the temporary file and leaves the target as it was; errorString()
// then says what failed, in the user's language and naming the target (FallosFichero.h). Writes may seek back, as an archive writer does.
class SafeFile : public QIODevice {
    Q_OBJECT
public:
    explicit SafeFile(const QString &target, QObject *parent = nullptr);
    ~SafeFile() override; // cancels unless committed

    QString target() const { return m_target; }

    // Only WriteOnly (with or without Truncate, Unbuffered); the target is not touched yet.
    bool open(OpenMode mode) override;
    // Ends writing through the device; the file is put in place only by commit().
    void close() override;
    // Puts the written file in place of the target. False, with nothing in place, when any
    // write failed or the file cannot be synced, closed or renamed.
    bool commit();
    // The same, only where nothing stands under the target's name: a file there is never
    // replaced, and then targetExisted() tells it.
    bool commitNew();
    bool targetExisted() const { return m_existed; }
    // Drops what was written; the target stays as it was.
    void cancel();
    // True once a write failed: commit() will refuse.
    bool failed() const { return m_failed; }

    bool isSequential() const override { return false; }
    bool seek(qint64 pos) override;
    qint64 size() const override { return m_size; }

    // True for the name of a temporary file that a SafeFile leaves only when its program ends
    // while writing, so that a later run may remove it.
    static bool isLeftover(const QString &fileName);

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 len) override;

private:
    bool fail(int error);
    void removeTemporary();
    bool putInPlace(bool replace);

    QString m_target;
    QString m_temporary;
    int m_fd = -1;
    qint64 m_size = 0;
    bool m_failed = false;
    bool m_existed = false;
};

// Writes bytes to a file whole or not at all through SafeFile; the error's text in `error`.
bool writeWholeFile(const QString &path, const QByteArray &bytes, QString *error = nullptr);
