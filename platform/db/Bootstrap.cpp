#include "platform/db/Bootstrap.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlScript.h"
#include "platform/sys/IniFile.h"
#include "platform/sys/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <sqlite3.h>

namespace Bootstrap {

namespace {

QString readResource(const QString &name)
{
    QFile f(name);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

QString iniPath(const QString &programDir)
{
    return Paths::join(programDir, QStringLiteral("QX04.ini"));
}

bool makeEmptyDatabase(const QString &path, QString *problem)
{
    sqlite3 *h = nullptr;
    const QByteArray p = QFile::encodeName(path);
    int rc = sqlite3_open_v2(p.constData(), &h, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(h, "PRAGMA user_version = 1", nullptr, nullptr, nullptr); // writes the header
    sqlite3_close(h);
    if (rc != SQLITE_OK && problem)
        *problem = QStringLiteral("No se puede crear la base de datos '%1'.").arg(path);
    return rc == SQLITE_OK;
}

} // namespace

const QVector<DatabaseKind> &databases()
{
    static const QVector<DatabaseKind> kinds = {
        {QStringLiteral("BASGEN"), QStringLiteral("general")},
        {QStringLiteral("BASAX"), QStringLiteral("auxiliary")},
        {QStringLiteral("BASKW"), QStringLiteral("training")},
        {QStringLiteral("BASZJ"), QStringLiteral("employment")},
        {QStringLiteral("BASXK"), QStringLiteral("equipment")},
        {QStringLiteral("BASJZ"), QStringLiteral("infrastructure")},
        {QStringLiteral("BASWQ"), QStringLiteral("centres")},
    };
    return kinds;
}

QString schemaScript(const QString &schema)
{
    return readResource(QStringLiteral(":/bases/%1.sql").arg(schema));
}

QStringList templateTables(const QString &schema)
{
    QStringList tables;
    const QString text = readResource(QStringLiteral(":/bases/%1.tables").arg(schema));
    for (const QString &line : text.split(u'\n')) {
        const QString t = line.section(u'#', 0, 0).trimmed();
        if (!t.isEmpty())
            tables << t;
    }
    return tables;
}

QString databasePath(const QString &programDir, const QString &iniKey)
{
    const QString ini = iniPath(programDir);
    const QString folder = ModIni::Leer_Ini(QStringLiteral("Parametros"), QStringLiteral("UBICA"), ini);
    const QString ext = ModIni::Leer_Ini(QStringLiteral("Parametros"), QStringLiteral("EXTENBAS"), ini);
    const QString name = ModIni::Leer_Ini(QStringLiteral("Parametros"), iniKey, ini);
    return Paths::join(programDir, folder + u'/' + name + u'.' + ext);
}

QString templateFolder(const QString &programDir)
{
    return Paths::join(programDir, ModIni::Leer_Ini(QStringLiteral("Disk"), QStringLiteral("UBICA"),
                                                    iniPath(programDir)));
}

QString templateScript(const QString &script, const QStringList &tables)
{
    static const QRegularExpression createRe(
        QStringLiteral(R"re(^CREATE\s+(TABLE|(?:UNIQUE\s+)?INDEX)\s+(?:IF\s+NOT\s+EXISTS\s+)?"?([A-Za-z0-9_]+)"?(?:\s+ON\s+"?([A-Za-z0-9_]+)"?)?)re"),
        QRegularExpression::CaseInsensitiveOption);
    QSet<QString> wanted;
    for (const QString &t : tables)
        wanted.insert(t.toLower());
    QStringList kept;
    for (const QString &stmt : db::splitSqlScript(script)) {
        const auto m = createRe.match(stmt);
        if (!m.hasMatch())
            continue;
        const bool isIndex = m.captured(1).toUpper().endsWith(QStringLiteral("INDEX"));
        const QString table = (isIndex ? m.captured(3) : m.captured(2)).toLower();
        if (wanted.contains(table))
            kept << stmt;
    }
    return kept.join(QStringLiteral(";\n")) + u';';
}

bool createDatabase(const QString &path, const QString &script, QStringList *created, QString *problem)
{
    db::Error error;
    if (QFileInfo::exists(path)) {
        db::Connection c;
        if (!c.open(path, &error) || !db::applySchema(c, script, created, &error)) {
            if (problem)
                *problem = QStringLiteral("No se puede completar la base de datos '%1': %2")
                               .arg(path, error.text());
            return false;
        }
        return true;
    }
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        if (problem)
            *problem = QStringLiteral("No se puede crear la carpeta de '%1'.").arg(path);
        return false;
    }
    const QString temp = path + QStringLiteral(".nuevo");
    QFile::remove(temp);
    if (!makeEmptyDatabase(temp, problem))
        return false;
    bool ok = false;
    {
        db::Connection c;
        ok = c.open(temp, &error) && db::applySchema(c, script, nullptr, &error);
    }
    if (!ok || !QFile::rename(temp, path)) {
        QFile::remove(temp);
        if (problem)
            *problem = QStringLiteral("No se puede crear la base de datos '%1': %2").arg(path, error.text());
        return false;
    }
    if (created)
        *created << path;
    return true;
}

Result prepareProgramFolder(const QString &programDir)
{
    Result r;
    const QString ini = iniPath(programDir);
    if (!QFileInfo::exists(ini)) {
        if (QFile::copy(QStringLiteral(":/QX04.ini"), ini)) {
            QFile::setPermissions(ini, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
            r.created << ini;
        } else {
            r.problems << QStringLiteral("No se puede crear el fichero de configuración '%1'.").arg(ini);
            return r;
        }
    }
    for (const DatabaseKind &kind : databases()) {
        const QString script = schemaScript(kind.schema);
        if (script.isEmpty())
            continue;
        QString problem;
        if (!createDatabase(databasePath(programDir, kind.iniKey), script, &r.created, &problem))
            r.problems << problem;
        const QStringList tables = templateTables(kind.schema);
        if (tables.isEmpty())
            continue;
        const QString name = QFileInfo(databasePath(programDir, kind.iniKey)).fileName();
        problem.clear();
        if (!createDatabase(Paths::join(templateFolder(programDir), name), templateScript(script, tables),
                            &r.created, &problem))
            r.problems << problem;
    }
    return r;
}

} // namespace Bootstrap
