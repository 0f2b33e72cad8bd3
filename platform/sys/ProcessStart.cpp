#include "platform/sys/ProcessStart.h"

#include <QFile>
#include <QProcess>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <sys/types.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/syscall.h>
#endif

namespace Procesos {

namespace {

int g_sinDescriptor = 0;

// What tells a process from a later one given the same id: its start time after boot, in clock
// ticks, as /proc gives it; and whether it has ended and waits for its parent (a zombie).
struct Huella {
    bool leida = false;
    bool terminada = false;
    QByteArray inicio;
};

Huella Leer_Huella(qint64 pid)
{
    Huella h;
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return h;
    const QByteArray linea = f.readAll();
    // The program's name, in brackets, may hold blanks and brackets: the fields follow the last
    // bracket, the state first and the start time twentieth.
    const qsizetype fin = linea.lastIndexOf(')');
    if (fin < 0)
        return h;
    const QList<QByteArray> campos = linea.mid(fin + 2).split(' ');
    if (campos.size() < 20)
        return h;
    h.leida = true;
    h.terminada = campos[0] == "Z" || campos[0] == "X";
    h.inicio = campos[19];
    return h;
}

// True while the process that left `antes` still runs. Without /proc only the id is asked.
bool Sigue(qint64 pid, const Huella &antes, bool conProc)
{
    if (::kill(pid_t(pid), 0) != 0)
        return false; // gone, or the id is another user's process now
    if (!conProc)
        return true;
    const Huella ahora = Leer_Huella(pid);
    return ahora.leida && !ahora.terminada && ahora.inicio == antes.inicio;
}

void Sondear(qint64 pid, QObject *contexto, std::function<void()> alTerminar)
{
    const bool conProc = QFile::exists(QStringLiteral("/proc/self/stat"));
    const Huella inicial = conProc ? Leer_Huella(pid) : Huella{};
    if (!Sigue(pid, inicial, conProc)) {
        QTimer::singleShot(0, contexto, std::move(alTerminar));
        return;
    }
    auto *reloj = new QTimer(contexto);
    QObject::connect(reloj, &QTimer::timeout, contexto,
                     [reloj, pid, inicial, conProc, alTerminar = std::move(alTerminar)] {
                         if (Sigue(pid, inicial, conProc))
                             return;
                         reloj->stop();
                         reloj->deleteLater();
                         alTerminar();
                     });
    reloj->start(kSondeoMs);
}

// Follows the process with a descriptor that reads ready once it has ended. False, with
// `alTerminar` untouched, when the system gives none.
bool Con_Descriptor(qint64 pid, QObject *contexto, std::function<void()> &alTerminar)
{
#if defined(__linux__) && defined(SYS_pidfd_open)
    if (g_sinDescriptor > 0)
        return false;
    const int fd = int(::syscall(SYS_pidfd_open, pid_t(pid), 0));
    if (fd < 0) {
        if (errno != ESRCH) // ENOSYS, EPERM ...
            return false;
        QTimer::singleShot(0, contexto, std::move(alTerminar)); // ended already
        return true;
    }
    auto *vigia = new QSocketNotifier(qintptr(fd), QSocketNotifier::Read, contexto);
    QObject::connect(vigia, &QObject::destroyed, [fd] { ::close(fd); });
    QObject::connect(vigia, &QSocketNotifier::activated, contexto, [vigia, alTerminar = std::move(alTerminar)] {
        vigia->setEnabled(false);
        vigia->deleteLater();
        alTerminar();
    });
    return true;
#else
    Q_UNUSED(pid);
    Q_UNUSED(contexto);
    Q_UNUSED(alTerminar);
    return false;
#endif
}

} // namespace

bool Iniciar(const QString &programa, const QStringList &argumentos, const QString &carpeta,
             QObject *contexto, std::function<void()> alTerminar)
{
    qint64 pid = 0;
    if (!QProcess::startDetached(programa, argumentos, carpeta, &pid))
        return false;
    Seguir(pid, contexto, std::move(alTerminar));
    return true;
}

void Seguir(qint64 pid, QObject *contexto, std::function<void()> alTerminar)
{
    if (!contexto || !alTerminar || pid <= 0)
        return;
    if (!Con_Descriptor(pid, contexto, alTerminar))
        Sondear(pid, contexto, std::move(alTerminar));
}

SinDescriptor::SinDescriptor()
{
    ++g_sinDescriptor;
}

SinDescriptor::~SinDescriptor()
{
    --g_sinDescriptor;
}

} // namespace Procesos
