/*
 * Installs the lock question before taking the lock; the destructor frees the file, lets events
 * run and only then restores the earlier question.
 */
#include "platform/testsupport/BaseBloqueada.h"
#include "platform/ui/Bloqueos.h"

#include <QCoreApplication>

namespace qxtest {

BaseBloqueada::BaseBloqueada(const QString &ruta) : m_antes(db::LockWait::install({}))
{
    Bloqueos::Instalar();
    m_ok = m_otro.open(ruta) && m_otro.exec(QStringLiteral("BEGIN EXCLUSIVE"));
}

BaseBloqueada::~BaseBloqueada()
{
    soltar();
    QCoreApplication::processEvents(); // the user action that waited ends
    db::LockWait::install(m_antes);
}

void BaseBloqueada::soltar()
{
    // Makes a second call, such as the destructor's, do nothing.
    if (m_otro.inTransaction())
        m_otro.rollback();
}

} // namespace qxtest
