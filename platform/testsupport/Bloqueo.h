#pragma once
#include "platform/db/Connection.h"
#include "platform/db/LockWait.h"

#include <QString>

namespace qxtest {

// Another program holding a database file locked (BEGIN EXCLUSIVE) while it lives, with the
// programs' question on a locked file installed, so that a test answers it through the message
// seam. Ending it lets the user action that met the lock end and releases the file.
class Bloqueo {
public:
    explicit Bloqueo(const QString &ruta);
    ~Bloqueo();
    Bloqueo(const Bloqueo &) = delete;
    Bloqueo &operator=(const Bloqueo &) = delete;

    bool ok = false;
    // The other program lets go of the file.
    void soltar();

private:
    db::Connection m_otro;
    db::LockWait::Ui m_antes;
};

} // namespace qxtest
