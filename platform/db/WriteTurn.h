#pragma once
#include <QString>

// Turns at a database file's lock among connections (of other programs, or of other threads) that
// write it back to back. The engine's lock keeps no queue: a connection that finds the file locked
// looks again after a pause, and another that stores record after record may take the lock again
// within each pause, so the first could wait in vain. So a connection that waits announces itself,
// and one that is about to begin a write while holding no lock on the file first gives way to an
// announced waiter, until the waiter has the lock.
//
// A waiter announces itself by a shared lock on the first byte of a file beside the database
// (the database's name and "-turn"), made the first time a connection waits for it. The lock
// belongs to the connection's own open file and the system releases it when the program ends, killed
// or not, so a waiter that is gone holds no one up; one that stays announced without taking its
// turn (a stopped program) holds up another's write by kGiveWayMs at most. Where the file beside
// the database cannot be made, connections wait as the engine lets them.
namespace db {

class WriteTurn {
public:
    // The longest a write gives way to an announced waiter.
    static constexpr int kGiveWayMs = 500;

    explicit WriteTurn(const QString &databasePath = {});
    ~WriteTurn();
    WriteTurn(const WriteTurn &) = delete;
    WriteTurn &operator=(const WriteTurn &) = delete;

    // The database whose turns these are; an empty path takes none.
    void setDatabase(const QString &databasePath);

    // This connection waits for the file's lock: it is announced until withdraw(), or until
    // withdrawAll() on the thread that announced it.
    void announce();
    void withdraw();
    // Withdraws every announcement made on the calling thread: its statement is done waiting.
    static void withdrawAll();

    // True while another connection is announced waiting for the file.
    bool waiterAnnounced();
    // Before this connection begins a write holding no lock on the file: waits while another
    // connection is announced, for kGiveWayMs at most.
    void giveWay();

private:
    bool openFile(bool create);
    void closeFile();

    QString m_path; // the file beside the database
    int m_fd = -1;
    bool m_announced = false;
};

} // namespace db
