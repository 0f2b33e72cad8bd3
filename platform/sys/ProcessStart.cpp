#include "platform/sys/ProcessStart.h"

#include <QProcess>
#include <QSocketNotifier>
#include <QTimer>

#ifdef __linux__
#include <cerrno>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace Procesos {

bool Iniciar(const QString &programa, const QStringList &argumentos, const QString &carpeta,
             QObject *contexto, std::function<void()> alTerminar)
{
    qint64 pid = 0;
    if (!QProcess::startDetached(programa, argumentos, carpeta, &pid))
        return false;
#if defined(__linux__) && defined(SYS_pidfd_open)
    if (!contexto || !alTerminar || pid <= 0)
        return true;
    // A started program is not a child of this one: a process descriptor follows it, and reads
    // ready once it has ended.
    const int fd = int(::syscall(SYS_pidfd_open, pid_t(pid), 0));
    if (fd < 0) {
        if (errno == ESRCH) // ended already
            QTimer::singleShot(0, contexto, std::move(alTerminar));
        return true;
    }
    auto *vigia = new QSocketNotifier(qintptr(fd), QSocketNotifier::Read, contexto);
    QObject::connect(vigia, &QObject::destroyed, [fd] { ::close(fd); });
    QObject::connect(vigia, &QSocketNotifier::activated, contexto, [vigia, alTerminar = std::move(alTerminar)] {
        vigia->setEnabled(false);
        vigia->deleteLater();
        alTerminar();
    });
#else
    Q_UNUSED(contexto);
    Q_UNUSED(alTerminar);
#endif
    return true;
}

} // namespace Procesos
