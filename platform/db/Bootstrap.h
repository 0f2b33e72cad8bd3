#pragma once
#include "platform/db/DbError.h"

#include <QString>
#include <QStringList>
#include <QVector>

// First start: creates the settings file and every missing database of a program folder from the
// schemas built into the programs. Existing files are never overwritten: an existing settings file
// only gains the keys it lacks, an existing database only the tables it lacks (and the identities
// of its record tables).
//
// Which settings file and which databases are the suite's own knowledge: the suite describes them
// in its resources (resources/suite.txt), and this code makes whatever that description lists.
namespace Bootstrap {

struct DatabaseKind {
    QString iniKey;  // key of [Parametros] holding the base name: BASGEN, BASAX, BASKW ...
    QString schema;  // schema script under :/bases/<schema>.sql
};

// The databases the suite's description lists, the general database first.
const QVector<DatabaseKind> &databases();
// Path of the settings file in a program folder.
QString settingsPath(const QString &programDir);

// One thing the preparation could not make. It is told in the language of the moment it is shown
// (a program reads its user's language from the general database, once prepared): text `text`
// of the common texts (resources/texts/COMUN.txt) with `args`, then in brackets the failure
// behind it, the engine's on `file` (told as every failure on that file is) or the system's words.
struct Problem {
    int text = 0;
    QStringList args;
    db::Error engine;
    QString file;
    QString system;
    QString sentence() const;
};

struct Result {
    QStringList created;      // files and tables made
    QVector<Problem> problems; // what could not be made
    QStringList locked;       // databases another program held locked when looked at (left as they are)
    bool ok() const { return problems.isEmpty(); }
    // The problems, one sentence each, in the language of the moment.
    QStringList sentences() const;
    // Adds the findings of a later part of the preparation after these.
    void append(const Result &later);
};

// Settings file, databases and submission templates of the program folder. Settings under the
// user's home folder ("~/" in the shipped file) are written with homeDir in its place.
Result prepareProgramFolder(const QString &programDir);
Result prepareProgramFolder(const QString &programDir, const QString &homeDir);

// The same preparation in two parts, whose findings joined are those of prepareProgramFolder().
// First the settings file and the general database, which a program's start needs at once; then,
// when the settings file exists, every other database and every template, which may be made while
// the program builds its windows.
Result prepareStart(const QString &programDir, const QString &homeDir);
Result prepareRest(const QString &programDir);

// The shipped settings file with "~/" at the start of a value replaced by homeDir.
QString defaultSettings(const QString &homeDir);

// Path of the database of an [Parametros] key as the settings of programDir give it.
QString databasePath(const QString &programDir, const QString &iniKey);
// Folder of the submission templates ([Disk] UBICA under the program folder).
QString templateFolder(const QString &programDir);
// Short name of a database in the submission: the first 8 characters of its file name.
QString shortName(const QString &programDir, const QString &iniKey);
// Path of the submission template of a database: template folder, short name, "." and extension.
QString templatePath(const QString &programDir, const QString &iniKey);

// Creates (or completes) one database from a schema script, with no identities (a copy such as a
// submission's, which holds what the script gives and nothing more). A new file is written under a
// temporary name and renamed when complete, so a failure leaves no half-made database. A database
// made or found complete is stamped in its header's user version with the script and its own
// schema version, so that the next call reads only the header until either changes. A database
// another program holds locked is left as it is, and noted in `locked`.
bool createDatabase(const QString &path, const QString &script, QStringList *created, QString *problem,
                    QStringList *locked = nullptr);

// The part of a schema script that builds the listed tables (and their indexes), without rows.
// Listed tables the script does not create are added to `missing`.
QString templateScript(const QString &script, const QStringList &tables, QStringList *missing = nullptr);

// Schema script of a database kind, the tables of its submission template, and its record tables,
// whose rows have identities (platform/db/RowIdentity.h; bases/<schema>.records lists them): a
// database made or completed gets their identities table and triggers, a template none.
QString schemaScript(const QString &schema);
QStringList templateTables(const QString &schema);
QStringList recordTables(const QString &schema);

} // namespace Bootstrap
