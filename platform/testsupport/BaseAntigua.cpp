/*
 * Undoes the identities in the database itself through a connection of its own, each step running
 * only if the one before it succeeded.
 */
#include "platform/testsupport/BaseAntigua.h"
#include "platform/db/Connection.h"
#include "platform/db/RowTable.h"
#include "platform/db/SharedConnections.h"

#include <QDebug>

namespace qxtest {

bool Sin_Identidades(const QString &ruta)
{
    db::closeShared(ruta);
    db::Connection c;
    db::Error e;
    // The names are gathered before any DROP, which changes the sqlite_master table they come
    // from.
    db::RowTable triggers;
    bool ok = c.open(ruta, &e)
        && db::readTable(c, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'trigger'"
                                           " AND name LIKE 'QX_IDENTIDAD_%'"),
                         {}, triggers, &e);
    for (int i = 0; ok && i < triggers.rowCount(); ++i)
        ok = c.exec(QStringLiteral("DROP TRIGGER %1").arg(triggers.value(i, 0).toString()), {}, &e);
    // The version goes back to 0 only once the triggers and the table are gone.
    ok = ok && c.exec(QStringLiteral("DROP TABLE IF EXISTS QX_IDENTIDADES"), {}, &e)
        && c.exec(QStringLiteral("PRAGMA user_version = 0"), {}, &e);
    if (!ok)
        qWarning().noquote() << ruta << e.text();
    return ok;
}

} // namespace qxtest
