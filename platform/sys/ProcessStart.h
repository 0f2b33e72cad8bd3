#pragma once
#include <QString>
#include <QStringList>
#include <functional>

class QObject;

namespace Procesos {

// Starts a program in the folder `carpeta` without waiting for it, as the desktop starts one: it
// runs on by itself, also once the program that started it has ended. While `contexto` lives,
// `alTerminar` runs once in its thread when the started program has ended, however it ended
// (`Seguir`). False when the program could not be started.
bool Iniciar(const QString &programa, const QStringList &argumentos, const QString &carpeta,
             QObject *contexto, std::function<void()> alTerminar);

// Follows the process of that id (a program this one started detached, so not its child) to its
// end: while `contexto` lives, `alTerminar` runs once in its thread when the process has ended,
// also when it had ended already. A process descriptor follows it where the system gives one;
// where it refuses one (an older kernel, a sandbox), the process is looked at every
// `kSondeoMs`. Where the system has /proc, one that has ended but waits for its parent to collect
// it (a zombie) counts as ended, and so does the id once another process has taken it. Where it
// has none, only whether the id still names a process this user may signal is asked
// (kill(pid, 0)): the process counts as ended once it has been collected, or its id names another
// user's process; a zombie not yet collected, or the id taken meanwhile by another process of the
// same user, counts as still running. A program started by Iniciar is collected as it ends by
// the system process that adopted it, so a zombie there lasts only a moment.
void Seguir(qint64 pid, QObject *contexto, std::function<void()> alTerminar);
inline constexpr int kSondeoMs = 50;

// Test seam (RAII): while one lives, `Seguir` follows a process without a process descriptor, as
// where the system refuses one.
class SinDescriptor {
public:
    SinDescriptor();
    ~SinDescriptor();
    SinDescriptor(const SinDescriptor &) = delete;
    SinDescriptor &operator=(const SinDescriptor &) = delete;
};

} // namespace Procesos
