#include "platform/testsupport/Bloqueo.h"
#include "platform/ui/Bloqueos.h"

#include <QCoreApplication>

namespace qxtest {

Bloqueo::Bloqueo(const QString &ruta)
{
    // Must precede Instalar: the value returned here is what the destructor puts back, and
    // afterwards it would be the test's own question.
    m_antes = db::LockWait::install({});
    Bloqueos::Instalar();
    ok = m_otro.open(ruta) && m_otro.exec(QStringLiteral("BEGIN EXCLUSIVE"));
}

Bloqueo::~Bloqueo()
{
    soltar();
    QCoreApplication::processEvents(); // the user action ends
    db::LockWait::install(m_antes);
}

void Bloqueo::soltar()
{
    // Already closed when the test let go earlier.
    if (!m_otro.isOpen())
        return;
    m_otro.exec(QStringLiteral("ROLLBACK"));
    m_otro.close();
}

} // namespace qxtest
