#pragma once
#include <QString>
#include <QTemporaryDir>
#include <sys/resource.h>

namespace qxtest {

// A folder on a file system with only `libre` bytes left, for the tests of what a full disk does.
// Where the test may mount a file system (root with the right to mount), the folder is on a small
// memory file system (tmpfs) with that room (in whole pages of 4 KB), full for every file written
// into it; elsewhere the
// same refusal comes from a limit on the size of the files the process writes (RLIMIT_FSIZE),
// in force only while a Lleno object lives, and then for every file of the process. Tests that
// must tell the two apart read forma(); QX_DISCO_LLENO=RLIMIT_FSIZE in the environment chooses the
// limit where a mount would be allowed.
class DiscoLleno {
public:
    explicit DiscoLleno(qint64 libre = 4096);
    ~DiscoLleno();
    DiscoLleno(const DiscoLleno &) = delete;
    DiscoLleno &operator=(const DiscoLleno &) = delete;

    bool ok() const { return m_ok; }
    QString dir() const;
    // "tmpfs" or "RLIMIT_FSIZE".
    QString forma() const { return m_montado ? QStringLiteral("tmpfs") : QStringLiteral("RLIMIT_FSIZE"); }
    // True when only the folder is full (the other files of the test can still grow).
    bool soloLaCarpeta() const { return m_montado; }

    // While it lives the disk is full (under the limit, for every file the process writes).
    class Lleno {
    public:
        explicit Lleno(const DiscoLleno &disco);
        ~Lleno();
        Lleno(const Lleno &) = delete;
        Lleno &operator=(const Lleno &) = delete;

    private:
        bool m_limitado = false;
        rlimit m_antes{};
        bool m_senalCambiada = false;
        void (*m_senal)(int) = nullptr;
    };

private:
    QTemporaryDir m_base;
    qint64 m_libre;
    bool m_montado = false;
    bool m_ok = false;
};

} // namespace qxtest
