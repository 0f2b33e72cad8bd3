#pragma once
#include <QString>

namespace db {

// An error of the data layer: the engine's number and its description.
struct Error {
    int number = 0;
    QString description;
    // Already told to the user, who chose not to wait for a locked file: reporters stay silent.
    bool told = false;
    // The system's error number (errno) behind an engine's failed read or write, where known.
    int system = 0;
    bool isSet() const { return number != 0 || !description.isEmpty(); }
    // "number - description", the form every error box of the suite shows.
    QString text() const { return QString::number(number) + QStringLiteral(" - ") + description; }
};

// Numbers of the errors the layer raises itself, before the engine is reached.
enum ErrorNumber : int {
    FileNotFound = 3024,     // database file missing
    NotADatabase = 26,       // file is not a database (SQLITE_NOTADB)
    CannotOpen = 14,         // SQLITE_CANTOPEN
    NoCurrentRecord = 3021,  // BOF or EOF is true, or the current record was deleted
    NotUpdatable = 3027,     // the record set cannot be updated
    ItemNotFound = 3265,     // no field of that name in the record set
    NotOpen = 3420,          // object closed or no longer valid
    ParentMissing = 3201,    // the row a row belongs to is no longer stored
};

} // namespace db
