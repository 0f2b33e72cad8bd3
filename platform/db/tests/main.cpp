#include "platform/db/OneRead.h"
#include "platform/db/SharedConnections.h"
#include "platform/testsupport/TestMain.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QThread>
#include <cstdio>
#include <sqlite3.h>

// Another program's attempt to start writing to a database at once: exit code 0 when it is
// refused because the file is locked, 1 when it may write.
int tryToWrite(const char *path)
{
    sqlite3 *h = nullptr;
    int rc = sqlite3_open_v2(path, &h, SQLITE_OPEN_READWRITE, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(h, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    sqlite3_close(h);
    return rc == SQLITE_BUSY ? 0 : 1;
}

// A program that stores a row of table T in a user action begun inside a read of the file
// (db::OneRead), tells "hecho" once the action is done, and waits, its read still open, until it
// is killed. Exit code 1 when the action could not be done.
int writeInsideARead(int &argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString path = QString::fromLocal8Bit(argv[2]);
    db::OneRead leyendo(path);
    {
        db::UserAction accion(path);
        if (!accion.active() || !accion.connection().exec(QStringLiteral("INSERT INTO T (V) VALUES ('hijo')"))
            || !accion.commit())
            return 1;
    }
    std::fputs("hecho\n", stdout);
    std::fflush(stdout);
    for (;;)
        QThread::sleep(1);
}

// Runs the data-layer, first-start and schema tests, or stands in for the other program.
int main(int argc, char **argv)
{
    if (argc == 3 && QByteArray(argv[1]) == "--try-to-write")
        return tryToWrite(argv[2]);
    if (argc == 3 && QByteArray(argv[1]) == "--write-inside-a-read")
        return writeInsideARead(argc, argv);
    return qxtest::ejecutar(argc, argv);
}
