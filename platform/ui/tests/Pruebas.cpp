/*
 * Helpers for the widget tests: throwaway SQLite files made and filled through short-lived named
 * connections, and typing simulated as key events.
 */
#include "platform/ui/tests/Pruebas.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

namespace pruebas {

QString baseVacia(const QString &nombre)
{
    static QTemporaryDir dir;
    const QString ruta = dir.filePath(nombre + QStringLiteral(".sdb"));
    // A name used twice in one run starts again from nothing.
    QFile::remove(ruta);
    {
        QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("crear"));
        d.setDatabaseName(ruta);
        d.open();
        // SQLite writes no header to a new file until something changes; this makes it a real
        // database.
        QSqlQuery(d).exec(QStringLiteral("PRAGMA user_version = 1"));
        d.close();
    }
    // The block above has destroyed its handle and query; Qt warns if a connection is removed
    // while in use.
    QSqlDatabase::removeDatabase(QStringLiteral("crear"));
    return ruta;
}

bool sql(const QString &ruta, const QStringList &sentencias)
{
    bool bien = true;
    {
        QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("sql"));
        d.setDatabaseName(ruta);
        bien = d.open();
        // A failure does not stop the later statements.
        for (const QString &s : sentencias) {
            QSqlQuery q(d);
            if (!q.exec(s)) {
                qWarning().noquote() << s << q.lastError().text();
                bien = false;
            }
        }
        d.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("sql"));
    return bien;
}

void teclear(QWidget *w, const QString &texto)
{
    for (QChar c : texto)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

} // namespace pruebas
