#include "platform/testsupport/TestMain.h"

#include <QByteArray>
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

// Runs the data-layer, first-start and schema tests, or stands in for the other program.
int main(int argc, char **argv)
{
    if (argc == 3 && QByteArray(argv[1]) == "--try-to-write")
        return tryToWrite(argv[2]);
    return qxtest::ejecutar(argc, argv);
}
