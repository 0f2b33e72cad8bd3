#include "platform/db/Bootstrap.h"
#include "platform/base/Textos.h"
#include "platform/db/Connection.h"
#include "platform/db/FileErrors.h"
#include "platform/db/IniCompletion.h"
#include "platform/db/RowIdentity.h"
#include "platform/db/SharedConnections.h"
#include "platform/db/SqlScript.h"
#include "platform/sys/IniFile.h"
#include "platform/sys/Paths.h"
#include "platform/sys/SafeFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QtEndian>
#include <sqlite3.h>

namespace Bootstrap {

namespace {

// Numbers of the problems among the texts of the platform parts (Textos::Texto_Comun).
constexpr int kNoSeLee = 18;
constexpr int kFaltanClaves = 64;
constexpr int kBaseNoCreada = 65;
constexpr int kSinNombreDeBase = 66;
constexpr int kBaseIncompleta = 67;
constexpr int kCarpetaNoCreada = 68;
constexpr int kSinAjustes = 69;
constexpr int kAjustesNoCreados = 70;
constexpr int kPlantillaIncompleta = 71;

QString nativo(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// The engine's failure on `file`, kept so that it is told in the language of the moment shown.
Problem engineProblem(int text, const QString &file, const db::Error &error)
{
    return Problem{text, {nativo(file)}, db::engineError(error, file), file, {}};
}

QString readResource(const QString &name)
{
    QFile f(name);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

// What the suite keeps in its program folder, as its description in the resources lists it.
struct Suite {
    QString settings;                 // name of the settings file, shipped under the same name
    QVector<DatabaseKind> databases;  // the general database first
};

const Suite &suite()
{
    static const Suite s = [] {
        Suite r;
        for (const QString &line : readResource(QStringLiteral(":/suite.txt")).split(u'\n')) {
            const QStringList w = line.section(u'#', 0, 0).simplified().split(u' ', Qt::SkipEmptyParts);
            if (w.size() == 2 && w[0] == QLatin1String("settings"))
                r.settings = w[1];
            else if (w.size() == 3 && w[0] == QLatin1String("database"))
                r.databases.append({w[1], w[2]});
        }
        return r;
    }();
    return s;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    return writeWholeFile(path, bytes);
}

// Adds the keys an existing settings file lacks, in the file's own encoding (UTF-8, or Latin-1
// when it is not valid UTF-8, as the settings reader takes it).
void completeSettings(const QString &path, const QString &homeDir, Result &r)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        r.problems << Problem{kNoSeLee, {nativo(path)}, {}, {}, f.errorString()};
        return;
    }
    const QByteArray bytes = f.readAll();
    f.close();
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    const bool isUtf8 = !utf8.hasError();
    if (!isUtf8)
        text = QString::fromLatin1(bytes);
    const QStringList added = addMissingKeys(text, defaultSettings(homeDir));
    if (added.isEmpty())
        return;
    if (writeFile(path, isUtf8 ? text.toUtf8() : text.toLatin1()))
        r.created << QStringLiteral("%1: %2").arg(path, added.join(QStringLiteral(", ")));
    else
        r.problems << Problem{kFaltanClaves, {nativo(path), added.join(QStringLiteral(", "))}, {}, {}, {}};
}

bool makeEmptyDatabase(const QString &path, Problem *problem)
{
    sqlite3 *h = nullptr;
    const QByteArray p = QFile::encodeName(path);
    int rc = sqlite3_open_v2(p.constData(), &h, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(h, "PRAGMA user_version = 1", nullptr, nullptr, nullptr); // writes the header
    sqlite3_close(h);
    if (rc != SQLITE_OK && problem)
        *problem = engineProblem(kBaseNoCreada, path, db::Error{rc, QString::fromUtf8(sqlite3_errstr(rc))});
    return rc == SQLITE_OK;
}

// A database found or made complete against a schema script carries a stamp of that script in
// its header's user version, so that the next start can tell from the header alone that it lacks
// nothing. The stamp also holds the file's schema version, which any change to its tables raises:
// a table dropped since is found and added again.
quint32 scriptStamp(const QString &script)
{
    const QByteArray h = QCryptographicHash::hash(script.toUtf8(), QCryptographicHash::Sha1);
    return qFromBigEndian<quint32>(h.constData());
}

qint32 headerStamp(quint32 script, qint64 schemaVersion)
{
    const quint32 mixed = script ^ (quint32(schemaVersion) * 0x9E3779B1u);
    return qint32((mixed & 0x3FFFFFFFu) | 0x40000000u); // never 0, nor the 1 of a new file
}

qint64 pragmaValue(sqlite3 *h, const char *pragma, bool *ok)
{
    sqlite3_stmt *st = nullptr;
    *ok = sqlite3_prepare_v2(h, pragma, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW;
    const qint64 v = *ok ? sqlite3_column_int64(st, 0) : 0;
    sqlite3_finalize(st);
    return v;
}

enum class Found { Complete, ToCheck, Locked };

// Whether the header carries the script's stamp. A file another program holds locked is found
// locked at once, without waiting.
Found stampOf(const QString &path, quint32 script)
{
    sqlite3 *h = db::openHandle(path, SQLITE_OPEN_READONLY);
    if (!h)
        return Found::ToCheck;
    sqlite3_busy_timeout(h, 0);
    bool okVersion = false, okStamp = false;
    const qint64 version = pragmaValue(h, "PRAGMA schema_version", &okVersion);
    const bool locked = !okVersion && (sqlite3_errcode(h) == SQLITE_BUSY || sqlite3_errcode(h) == SQLITE_LOCKED);
    const qint64 stamp = okVersion ? pragmaValue(h, "PRAGMA user_version", &okStamp) : 0;
    sqlite3_close(h);
    if (locked)
        return Found::Locked;
    return okVersion && okStamp && stamp == headerStamp(script, version) ? Found::Complete : Found::ToCheck;
}

// Stamps a database just found or made complete, waiting for other readers and writers as the
// program's connections do. A file that cannot be written (read-only) is left as it is and
// checked in full at the next start.
void stamp(const QString &path, quint32 script)
{
    if (sqlite3 *h = db::openHandle(path, SQLITE_OPEN_READWRITE)) {
        bool ok = false;
        const qint64 version = pragmaValue(h, "PRAGMA schema_version", &ok);
        if (ok) {
            const QByteArray set = "PRAGMA user_version = " + QByteArray::number(headerStamp(script, version));
            sqlite3_exec(h, set.constData(), nullptr, nullptr, nullptr);
        }
        sqlite3_close(h);
    }
}

} // namespace

const QVector<DatabaseKind> &databases()
{
    return suite().databases;
}

QString settingsPath(const QString &programDir)
{
    return Paths::join(programDir, suite().settings);
}

QString schemaScript(const QString &schema)
{
    return readResource(QStringLiteral(":/bases/%1.sql").arg(schema));
}

namespace {

// The tables a list beside a schema script names, one a line, '#' starting a comment.
QStringList listedTables(const QString &schema, const QString &list)
{
    QStringList tables;
    const QString text = readResource(QStringLiteral(":/bases/%1.%2").arg(schema, list));
    for (const QString &line : text.split(u'\n')) {
        const QString t = line.section(u'#', 0, 0).trimmed();
        if (!t.isEmpty())
            tables << t;
    }
    return tables;
}

} // namespace

QStringList templateTables(const QString &schema)
{
    return listedTables(schema, QStringLiteral("tables"));
}

QStringList recordTables(const QString &schema)
{
    return listedTables(schema, QStringLiteral("records"));
}

QString defaultSettings(const QString &homeDir)
{
    // "key=~/rest": the key, the equals sign and any blanks, then the home-relative rest.
    static const QRegularExpression homeValue(QStringLiteral(R"re(^([^;\[][^=]*=[ \t]*)~/(.*)$)re"));
    QString home = QDir::cleanPath(homeDir);
    if (!home.endsWith(u'/'))
        home += u'/';
    QStringList lines = readResource(QStringLiteral(":/") + suite().settings).split(u'\n');
    for (QString &line : lines) {
        const auto m = homeValue.match(line);
        if (m.hasMatch())
            line = m.captured(1) + home + m.captured(2);
    }
    return lines.join(u'\n');
}

namespace {

// The settings of a program folder, read once for all the values a task needs.
class Settings {
public:
    explicit Settings(const QString &programDir) : dir(programDir), m_profile(settingsPath(programDir)) {}
    QString value(const QString &section, const QString &key) const { return m_profile.leer(section, key); }
    QString parameter(const QString &key) const { return value(QStringLiteral("Parametros"), key); }

    const QString dir;

private:
    ModIni::Perfil m_profile;
};

// Base name and extension of a database; a problem sentence when the settings lack either.
bool databaseName(const Settings &s, const QString &iniKey, QString *name, Problem *problem)
{
    const QString base = s.parameter(iniKey);
    const QString ext = s.parameter(QStringLiteral("EXTENBAS"));
    if (base.isEmpty() || ext.isEmpty()) {
        *problem = Problem{kSinNombreDeBase, {nativo(settingsPath(s.dir)), iniKey}, {}, {}, {}};
        return false;
    }
    *name = base + u'.' + ext;
    return true;
}

QString databasePathIn(const Settings &s, const QString &iniKey)
{
    return Paths::join(s.dir, s.parameter(QStringLiteral("UBICA")) + u'/' + s.parameter(iniKey) + u'.'
                                  + s.parameter(QStringLiteral("EXTENBAS")));
}

QString templatePathIn(const Settings &s, const QString &iniKey)
{
    const QString folder = Paths::join(s.dir, s.value(QStringLiteral("Disk"), QStringLiteral("UBICA")));
    const QString shortName = QFileInfo(databasePathIn(s, iniKey)).fileName().left(8);
    return Paths::join(folder, shortName + u'.' + s.parameter(QStringLiteral("EXTENBAS")));
}

} // namespace

QString databasePath(const QString &programDir, const QString &iniKey)
{
    return databasePathIn(Settings(programDir), iniKey);
}

QString templateFolder(const QString &programDir)
{
    return Paths::join(programDir, Settings(programDir).value(QStringLiteral("Disk"), QStringLiteral("UBICA")));
}

QString shortName(const QString &programDir, const QString &iniKey)
{
    return QFileInfo(databasePath(programDir, iniKey)).fileName().left(8);
}

QString templatePath(const QString &programDir, const QString &iniKey)
{
    return templatePathIn(Settings(programDir), iniKey);
}

QString templateScript(const QString &script, const QStringList &tables, QStringList *missing)
{
    static const QRegularExpression createRe(
        QStringLiteral(R"re(^CREATE\s+(TABLE|(?:UNIQUE\s+)?INDEX)\s+(?:IF\s+NOT\s+EXISTS\s+)?"?([A-Za-z0-9_]+)"?(?:\s+ON\s+"?([A-Za-z0-9_]+)"?)?)re"),
        QRegularExpression::CaseInsensitiveOption);
    QSet<QString> wanted;
    for (const QString &t : tables)
        wanted.insert(t.toLower());
    QSet<QString> found;
    QStringList kept;
    for (const QString &stmt : db::splitSqlScript(script)) {
        const auto m = createRe.match(stmt);
        if (!m.hasMatch())
            continue;
        const bool isIndex = m.captured(1).toUpper().endsWith(QStringLiteral("INDEX"));
        const QString table = (isIndex ? m.captured(3) : m.captured(2)).toLower();
        if (wanted.contains(table)) {
            kept << stmt;
            if (!isIndex)
                found.insert(table);
        }
    }
    if (missing) {
        for (const QString &t : tables)
            if (!found.contains(t.toLower()))
                *missing << t;
    }
    return kept.join(QStringLiteral(";\n")) + u';';
}

namespace {

// The schema of a database: its script, and the identities of its record tables (`records`).
bool applyAll(db::Connection &c, const QString &script, const QStringList &records, QStringList *created,
              db::Error *error)
{
    return db::applySchema(c, script, created, error) && db::prepareIdentities(c, records, created, error);
}

bool create(const QString &path, const QString &script, const QStringList &records, QStringList *created,
            Problem *problem, QStringList *locked)
{
    db::Error error;
    // The stamp covers the identities too: a database made before they were has them added.
    const quint32 script32 =
        scriptStamp(records.isEmpty() ? script : script + db::identityStatements(records).join(u'\n'));
    if (QFileInfo::exists(path)) {
        switch (stampOf(path, script32)) {
        case Found::Complete:
            return true;
        case Found::Locked: // in use by another program of the suite: checked at a later start
            if (locked)
                *locked << path;
            db::identitiesPending(path, records); // and given what it lacks at this program's first write
            return true;
        case Found::ToCheck:
            break;
        }
        {
            db::Connection c;
            if (!c.open(path, &error) || !db::applySchema(c, script, created, &error)) {
                if (problem)
                    *problem = engineProblem(kBaseIncompleta, path, error);
                return false;
            }
            // Identities that cannot be made now (a file that cannot be written, or another
            // program's write under way) leave the database as it was, read as before: they are
            // made at the first write, and the file is checked again at the next start.
            if (!db::prepareIdentities(c, records, created, &error)) {
                db::identitiesPending(path, records);
                return true;
            }
        }
        stamp(path, script32);
        return true;
    }
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        if (problem)
            *problem = Problem{kCarpetaNoCreada, {nativo(path)}, {}, {}, {}};
        return false;
    }
    const QString temp = path + QStringLiteral(".nuevo");
    QFile::remove(temp);
    if (!makeEmptyDatabase(temp, problem)) {
        if (problem)
            problem->args = QStringList{nativo(path)};
        return false;
    }
    bool ok = false;
    {
        db::Connection c;
        ok = c.open(temp, &error) && applyAll(c, script, records, nullptr, &error);
    }
    if (ok)
        stamp(temp, script32);
    db::closeShared(path); // a connection kept to a file that stood here lets go of it
    if (!ok || !QFile::rename(temp, path)) {
        QFile::remove(temp);
        if (problem) {
            *problem = engineProblem(kBaseNoCreada, temp, error);
            problem->args = QStringList{nativo(path)};
        }
        return false;
    }
    if (created)
        *created << path;
    return true;
}

// The settings file, made or completed. False when it cannot be made: nothing else can be.
bool prepareSettings(const QString &programDir, const QString &homeDir, Result &r)
{
    const QString ini = settingsPath(programDir);
    if (suite().settings.isEmpty()) {
        r.problems << Problem{kSinAjustes, {}, {}, {}, {}};
        return false;
    }
    if (QFileInfo::exists(ini)) {
        completeSettings(ini, homeDir, r);
        return true;
    }
    if (!writeFile(ini, defaultSettings(homeDir).toUtf8())) {
        r.problems << Problem{kAjustesNoCreados, {nativo(ini)}, {}, {}, {}};
        return false;
    }
    r.created << ini;
    return true;
}

enum class Part { General, Rest };

// The general database (Part::General), or every other database and every template (Part::Rest).
void prepareDatabases(const QString &programDir, Part part, Result &r)
{
    const Settings settings(programDir);
    for (const DatabaseKind &kind : databases()) {
        const bool general = &kind == &databases().constFirst();
        const bool makesDatabase = general == (part == Part::General);
        const bool makesTemplate = part == Part::Rest;
        if (!makesDatabase && !makesTemplate)
            continue;
        const QString script = schemaScript(kind.schema);
        if (script.isEmpty())
            continue;
        QString name;
        Problem problem;
        if (!databaseName(settings, kind.iniKey, &name, &problem)) {
            if (makesDatabase) // told once, by the part that makes the database
                r.problems << problem;
            continue;
        }
        if (makesDatabase
            && !create(databasePathIn(settings, kind.iniKey), script, recordTables(kind.schema), &r.created, &problem,
                       &r.locked))
            r.problems << problem;
        const QStringList tables = templateTables(kind.schema);
        if (!makesTemplate || tables.isEmpty())
            continue;
        const QString path = templatePathIn(settings, kind.iniKey);
        QStringList missing;
        const QString templ = templateScript(script, tables, &missing);
        if (!missing.isEmpty())
            r.problems << Problem{kPlantillaIncompleta, {nativo(path), missing.join(QStringLiteral(", "))}, {}, {}, {}};
        problem = {};
        if (!create(path, templ, {}, &r.created, &problem, &r.locked)) // a template has no identities
            r.problems << problem;
    }
}

} // namespace

bool createDatabase(const QString &path, const QString &script, QStringList *created, QString *problem,
                    QStringList *locked)
{
    Problem p;
    const bool ok = create(path, script, {}, created, &p, locked);
    if (!ok && problem)
        *problem = p.sentence();
    return ok;
}

QString Problem::sentence() const
{
    QString s = Textos::Texto_Comun(text, Textos::Letra_Idioma());
    switch (args.size()) { // in one pass, so that an argument's own "%1" stays as it is
    case 0:
        break;
    case 1:
        s = s.arg(args[0]);
        break;
    default:
        s = s.arg(args[0], args[1]);
        break;
    }
    const QString why = engine.isSet() ? db::fileError(engine, file).text() : system;
    if (!why.isEmpty())
        s += QStringLiteral(" (") + why + u')';
    return s;
}

QStringList Result::sentences() const
{
    QStringList l;
    for (const Problem &p : problems)
        l << p.sentence();
    return l;
}

void Result::append(const Result &later)
{
    created << later.created;
    problems << later.problems;
    locked << later.locked;
}

Result prepareProgramFolder(const QString &programDir)
{
    return prepareProgramFolder(programDir, QDir::homePath());
}

Result prepareProgramFolder(const QString &programDir, const QString &homeDir)
{
    Result r = prepareStart(programDir, homeDir);
    r.append(prepareRest(programDir));
    return r;
}

Result prepareStart(const QString &programDir, const QString &homeDir)
{
    Result r;
    if (prepareSettings(programDir, homeDir, r))
        prepareDatabases(programDir, Part::General, r);
    return r;
}

Result prepareRest(const QString &programDir)
{
    Result r;
    if (QFileInfo::exists(settingsPath(programDir)))
        prepareDatabases(programDir, Part::Rest, r);
    return r;
}

} // namespace Bootstrap
