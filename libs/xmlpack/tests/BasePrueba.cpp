/*
 * Builds a database file for a test in two steps: Bootstrap creates it, then a fresh connection
 * runs the script statement by statement. Statements that ran before a failing one are not undone
 * here, so the file may stay behind half filled.
 */
#include "BasePrueba.h"
#include "platform/db/Bootstrap.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlScript.h"

#include <QDebug>

namespace BasePrueba {

bool Crea(const QString &ruta, const QString &script)
{
    QString problema;
    if (!Bootstrap::createDatabase(ruta, QString(), nullptr, &problema)) {
        qWarning().noquote() << problema;
        return false;
    }
    db::Connection c;
    db::Error e;
    if (!c.open(ruta, &e)) {
        qWarning().noquote() << e.text();
        return false;
    }
    for (const QString &s : db::splitSqlScript(script)) {
        if (!c.exec(s, {}, &e)) {
            qWarning().noquote() << s << e.text();
            return false;
        }
    }
    return true;
}

} // namespace BasePrueba
