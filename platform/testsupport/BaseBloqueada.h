#pragma once
#include "platform/db/Connection.h"
#include "platform/db/LockWait.h"

#include <QString>

namespace qxtest {

// Another program holding a database file locked (BEGIN EXCLUSIVE) while it lives, and the
// program's question for a locked file installed as a program's main() installs it: a user action
// on the file waits, then asks, and MensajesPrueba answers.
class BaseBloqueada {
public:
    explicit BaseBloqueada(const QString &ruta);
    ~BaseBloqueada();
    BaseBloqueada(const BaseBloqueada &) = delete;
    BaseBloqueada &operator=(const BaseBloqueada &) = delete;

    bool ok() const { return m_ok; }
    // The other program lets go of the file.
    void soltar();

private:
    db::Connection m_otro;
    db::LockWait::Ui m_antes;
    bool m_ok = false;
};

} // namespace qxtest
