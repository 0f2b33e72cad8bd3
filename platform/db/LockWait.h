#pragma once
#include "platform/db/DbError.h"
#include "platform/db/WriteTurn.h"

#include <QString>
#include <functional>

struct sqlite3;

// Waiting for another program's lock on a database file.
//
// On the program's main thread the wait belongs to the user action, not to the statement: the
// first statement of an action that finds a file locked starts one wait of
// Connection::kBusyTimeoutMs, and every later statement of the same action waits only for what is
// left of it. The action ends when the event loop it began in has control again, or with the
// user's next gesture (a dialog the action opened runs its own loop meanwhile). A lock released
// within the wait is never seen by the user. When the wait runs out, the program (when it
// installed a Ui) names the file and asks whether to try again: yes gives the action a new wait;
// no makes every later statement of the action on a locked file fail at once, without asking
// again, with an error marked as told, and every later statement on that file too, also once the
// other program has let go of it (the user said the operation is not to be done). Elsewhere (other threads, a program without an event loop)
// each statement waits up to kBusyTimeoutMs on its own. A connection that waits looks again every
// few milliseconds and is announced meanwhile, so that another that writes back to back gives it
// its turn (WriteTurn.h).
namespace db::LockWait {

// What the program shows. Every member is optional.
struct Ui {
    // The action's wait begins: the hourglass, and the windows painted as they stand.
    std::function<void()> waiting;
    // The action ended (after a wait): the hourglass goes.
    std::function<void()> ended;
    // The wait for `path` ran out: true to wait once more.
    std::function<bool(const QString &path)> tryAgain;
};

// Installs what the program shows; answers what it replaces.
Ui install(Ui ui);

// Makes all the main thread does while it lives one user action, however often the event loop
// runs meanwhile: a program's start, which paints its window half-way, waits once and asks once.
class OneAction {
public:
    OneAction();
    ~OneAction();
    OneAction(const OneAction &) = delete;
    OneAction &operator=(const OneAction &) = delete;
};

// The user pressed a mouse button or a key on the main thread: what follows is a new user action,
// also when it is a click in a dialog that the previous action opened and whose event loop runs
// within it. A OneAction scope stays one action.
void gesture();

// True while the user action under way on the main thread met a locked file and the user chose
// not to wait for it: what the action then could not do was the user's choice, not a failure to
// tell.
bool declined();

// Makes an engine handle wait for locks this way; while it waits, its connection is announced on
// `turn` (WriteTurn.h), when given.
void waitOn(sqlite3 *handle, WriteTurn *turn = nullptr);

// True for the engine's refusal of a file that another program holds locked.
bool isLocked(const Error &e);

// The error of a file found locked, in the user's language: the file's path and the reason.
Error lockedError(const QString &path, bool told);

// Runs `attempt` until it does not fail for a lock on `path`, or the user gives up. `mayRepeat`:
// a failed attempt had no effect and may simply run again (not a statement in the middle of a
// transaction). Answers the last attempt's result, with its error in `error`, told for the file as
// FileErrors.h tells it.
// `ends`: the statement ends a transaction (COMMIT, ROLLBACK, RELEASE), which runs also on a file
// the user chose not to wait for, so that the transaction holds nothing of it.
bool whileLocked(const QString &path, bool mayRepeat, const std::function<bool(Error *)> &attempt, Error *error,
                 bool ends = false);

} // namespace db::LockWait
