#include "platform/db/LockWait.h"
#include "platform/base/Textos.h"
#include "platform/db/Connection.h"
#include "platform/db/FileErrors.h"
#include "platform/db/SameFile.h"
#include "platform/db/WriteTurn.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>
#include <sqlite3.h>

namespace db::LockWait {

namespace {

// Text of a locked file among the texts of the platform parts (Textos::Texto_Comun).
constexpr int kBloqueado = 7;

// The wait of the current user action on the main thread.
struct Action {
    bool waiting = false;  // a wait began; `deadline` is when it runs out
    QDeadlineTimer deadline;
    bool declined = false; // the user chose not to wait again
    QList<FileId> refused; // the files the user chose not to wait for
    bool endPending = false;
    int level = 0;         // event loops running when the action waited first
};

int g_oneAction = 0; // OneAction scopes open on the main thread

Action &action()
{
    static Action a;
    return a;
}

Ui &ui()
{
    static Ui u;
    return u;
}

bool onMainThread()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

void endAction()
{
    action() = Action{};
    WriteTurn::withdrawAll(); // a statement run past whileLocked() waits no more
    if (ui().ended)
        ui().ended();
}

// The action is over once the event loop it waited in has control again; a dialog's loop opened
// inside the action is part of it until the user's next gesture (gesture()).
void checkEnd()
{
    Action &a = action();
    if (!a.endPending)
        return; // ended already
    if (QThread::currentThread()->loopLevel() > a.level || g_oneAction > 0) {
        QTimer::singleShot(20, QCoreApplication::instance(), checkEnd);
        return;
    }
    endAction();
}

void watchForEnd()
{
    Action &a = action();
    if (a.endPending)
        return;
    a.endPending = true;
    a.level = QThread::currentThread()->loopLevel();
    QTimer::singleShot(0, QCoreApplication::instance(), checkEnd);
}

void startWaiting()
{
    Action &a = action();
    a.waiting = true;
    a.deadline = QDeadlineTimer(Connection::kBusyTimeoutMs);
    watchForEnd();
    if (ui().waiting)
        ui().waiting();
}

// Pauses between looks at a locked file. They stay short: a program that stores record after
// record gives way to a waiter only until the waiter has looked again (WriteTurn.h).
int pause(int count)
{
    static constexpr int kPauses[] = {1, 2, 2, 5};
    constexpr int n = int(sizeof kPauses / sizeof kPauses[0]);
    return kPauses[count < n ? count : n - 1];
}

// The engine's busy handler: 1 to look again after a pause, 0 to give up. While it looks again,
// the connection is announced as waiting for its turn (WriteTurn.h).
int busy(void *turn, int count)
{
    auto *t = static_cast<WriteTurn *>(turn);
    qint64 left = 0;
    if (onMainThread()) {
        Action &a = action();
        if (a.declined)
            return 0;
        if (!a.waiting)
            startWaiting();
        left = a.deadline.remainingTime();
    } else {
        thread_local QElapsedTimer statement;
        if (count == 0)
            statement.start();
        left = Connection::kBusyTimeoutMs - statement.elapsed();
    }
    if (left <= 0) {
        if (t)
            t->withdraw();
        return 0;
    }
    if (t)
        t->announce();
    QThread::msleep(qMin<qint64>(pause(count), left));
    return 1;
}

} // namespace

Ui install(Ui u)
{
    return std::exchange(ui(), std::move(u));
}

OneAction::OneAction()
{
    ++g_oneAction;
}

OneAction::~OneAction()
{
    if (--g_oneAction == 0)
        checkEnd();
}

void gesture()
{
    if (onMainThread() && g_oneAction == 0 && action().endPending)
        endAction();
}

bool declined()
{
    return onMainThread() && action().declined;
}

void waitOn(sqlite3 *handle, WriteTurn *turn)
{
    sqlite3_busy_handler(handle, busy, turn);
}

bool isLocked(const Error &e)
{
    return (e.number & 0xff) == SQLITE_BUSY;
}

Error lockedError(const QString &path, bool told)
{
    return Error{SQLITE_BUSY, Textos::Texto_Comun(kBloqueado, Textos::Letra_Idioma()).arg(QDir::toNativeSeparators(path)),
                 told};
}

bool whileLocked(const QString &path, bool mayRepeat, const std::function<bool(Error *)> &attempt, Error *error,
                 bool ends)
{
    Error e;
    // A file the user chose not to wait for is left alone for the rest of the action, also once the
    // other program has let go of it: what the action was to do with it is not done. A transaction
    // still ends, so that it holds nothing of the file.
    if (!ends && onMainThread() && action().declined && action().refused.contains(fileId(path))) {
        if (error)
            *error = fileError(lockedError(path, true), path);
        return false;
    }
    for (;;) {
        const bool done = attempt(&e);
        WriteTurn::withdrawAll(); // the attempt waits no more
        if (done)
            return true;
        if (!isLocked(e))
            break;
        const bool main = onMainThread();
        Action &a = action();
        if (main && a.declined) {
            e = lockedError(path, true);
            break;
        }
        if (!main || !mayRepeat || !ui().tryAgain) {
            e = lockedError(path, false);
            break;
        }
        if (!ui().tryAgain(path)) {
            a.declined = true;
            a.refused << fileId(path);
            watchForEnd();
            e = lockedError(path, true);
            break;
        }
        a.waiting = false; // a new wait
    }
    if (error)
        *error = fileError(e, path);
    return false;
}

} // namespace db::LockWait
