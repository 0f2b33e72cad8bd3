/*
 * Exercises the first-start preparation of a program folder: its settings file, databases and
 * templates, the tables and record identities added later, and what is told when something cannot
 * be made. A typical test calls prepare to get a complete folder, alters or locks part of it,
 * calls prepare again and compares the created, problems and locked lists of the result with the
 * files on disk. The free helpers use a connection local to the call, so they do not share one
 * with the test. Paths made read-only go through m_readOnly, which cleanup undoes before it
 * deletes the folder.
 */
#include "platform/db/Bootstrap.h"
#include "platform/db/Connection.h"
#include "platform/db/ReadAhead.h"
#include "platform/db/RowIdentity.h"
#include "platform/db/tests/TestFiles.h"
#include "platform/base/Textos.h"
#include "platform/sys/IniFile.h"
#include "platform/testsupport/DiscoLleno.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include "platform/testsupport/TestMain.h"

using namespace db;

namespace {

// Every database kind that has a schema script, with its database path.
QStringList kindsWithScript()
{
    // A kind whose script is empty is left out, so the tests neither look for its file nor count a
    // problem for it. The keys keep the order of Bootstrap::databases().
    QStringList keys;
    for (const Bootstrap::DatabaseKind &k : Bootstrap::databases())
        if (!Bootstrap::schemaScript(k.schema).isEmpty())
            keys << k.iniKey;
    return keys;
}

// The kinds that get a template: it takes both a schema script to cut from and a list of tables to
// keep, so a kind lacking either gives no key here.
QStringList kindsWithTemplate()
{
    QStringList keys;
    for (const Bootstrap::DatabaseKind &k : Bootstrap::databases())
        if (!Bootstrap::schemaScript(k.schema).isEmpty() && !Bootstrap::templateTables(k.schema).isEmpty())
            keys << k.iniKey;
    return keys;
}

int countRows(const QString &path, const QString &sql, const QVariantList &params = {})
{
    Connection c;
    Error e;
    if (!c.open(path, &e)) {
        qWarning().noquote() << e.text();
        return -1;
    }
    // Needed because toInt gives 0 for an invalid value too: without the flag a failed query would
    // look like an empty table.
    bool ok = false;
    const int n = c.scalar(sql, params, &e, &ok).toInt();
    if (!ok)
        qWarning().noquote() << sql << e.text();
    return ok ? n : -1;
}

// Executes one statement without a transaction around it, so its change is in the file when the
// call returns and the next prepare finds it. A failure is printed with the statement, as the
// QVERIFY around the call shows just the expression.
bool run(const QString &path, const QString &sql)
{
    Connection c;
    Error e;
    if (c.open(path, &e) && c.exec(sql, {}, &e))
        return true;
    qWarning().noquote() << sql << e.text();
    return false;
}

// Finds out by trying, since permission bits say nothing about an administrator or an immutable
// attribute.
bool writable(const QString &path)
{
    if (QFileInfo(path).isDir()) {
        // A folder counts as writable when a file can be made in it. The probe is deleted at once,
        // because tests check afterwards what the folder holds.
        const QString probe = path + QStringLiteral("/.prueba");
        const bool ok = testfiles::write(probe, "x");
        QFile::remove(probe);
        return ok;
    }
    // Nothing is written and neither mode truncates, so the contents survive the check. The path
    // has to exist already: opening for reading and writing would otherwise create it.
    QFile f(path);
    return f.open(QIODevice::ReadWrite | QIODevice::Append);
}

// Makes a folder or file read-only; an administrator, whom permissions do not stop, gets the
// immutable attribute instead. False when neither works here.
bool makeReadOnly(const QString &path)
{
    // Asked before the permissions change, because a folder needs the execute bit kept: without it
    // the files inside could not be reached even for reading.
    const bool dir = QFileInfo(path).isDir();
    QFile::setPermissions(path, dir ? QFile::ReadOwner | QFile::ExeOwner : QFile::ReadOwner);
    if (!writable(path))
        return true;
    // The exit code is ignored on purpose of the check below: whether chattr is absent, refused or
    // has no effect on this file system, a path that can still be written gives false and the test
    // is skipped.
    QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), path});
    return !writable(path);
}

// Undoes makeReadOnly without knowing which of its two ways took effect. The immutable attribute
// has to go first, since the permissions of an immutable file cannot be changed. Whatever chattr
// complains about goes to the null device, as it is run even for paths that did not need the
// attribute.
void makeWritable(const QString &path)
{
    QProcess p;
    p.setStandardErrorFile(QProcess::nullDevice());
    p.start(QStringLiteral("chattr"), {QStringLiteral("-i"), path});
    p.waitForFinished();
    // A folder gets its execute bit back along with read and write; for a file the empty
    // Permissions() adds nothing.
    const bool dir = QFileInfo(path).isDir();
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | (dir ? QFile::ExeOwner : QFile::Permissions()));
}

// Files ending in .nuevo anywhere below dir. The tests want none both after a preparation that
// worked and after one that failed, so a creation has to tidy up on either path.
QStringList leftovers(const QString &dir)
{
    QStringList found;
    QDirIterator it(dir, {QStringLiteral("*.nuevo")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        found << it.next();
    return found;
}

} // namespace

// Qt Test calls init before and cleanup after a test function, and does so again for each row of a
// data-driven one. The object itself lives through all of them, so whatever a test leaves in the
// members would be seen by the next.
class BootstrapTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    // The program folder of the running test, a subfolder of m_tmp named after the test function.
    QString m_dir;
    // The home folder that stands for "~" in the settings. It lies beside m_dir, not inside it, so
    // it does not show up when a test checks what the program folder holds.
    QString home() const { return m_tmp.filePath(QStringLiteral("casa")); }

    QStringList m_readOnly; // made read-only by the test, undone in cleanup

    Bootstrap::Result prepare() { return Bootstrap::prepareProgramFolder(m_dir, home()); }

    // The path is noted before the attempt, because makeReadOnly may already have changed the
    // permissions when it returns false; cleanup then restores them after a skipped test too.
    bool readOnly(const QString &path)
    {
        m_readOnly << path;
        return makeReadOnly(path);
    }

private slots:
    // The rows of a data-driven test share one function name and so one folder, which is why it is
    // removed first and then made anew: a row must not find the databases of the row before.
    void init()
    {
        m_dir = m_tmp.filePath(QString::fromLatin1(QTest::currentTestFunction()));
        QDir(m_dir).removeRecursively();
        QVERIFY(QDir().mkpath(m_dir));
    }

    // Runs after a failed or skipped test as well, so the restoring cannot be left to the end of
    // the test functions.
    void cleanup()
    {
        // Last locked, first released: the tests lock a file and then its folder, so the folder is
        // opened up before the file in it. This has to come before the removal below, which cannot
        // delete entries from a read-only folder.
        for (auto it = m_readOnly.crbegin(); it != m_readOnly.crend(); ++it)
            makeWritable(*it);
        m_readOnly.clear();
        QDir(m_dir).removeRecursively();
    }


    // The basic case, from nothing to a complete folder, followed by a second start over it.
    void anEmptyFolderGetsSettingsDatabasesAndTemplates()
    {
        const Bootstrap::Result r = prepare();
        QVERIFY2(r.ok(), qPrintable(r.sentences().join(u'\n')));
        const QString ini = m_dir + QStringLiteral("/QX04.ini");
        QVERIFY(r.created.contains(ini));
        QVERIFY(QFileInfo::exists(Bootstrap::databasePath(m_dir, QStringLiteral("BASGEN"))));
        QVERIFY(QFileInfo::exists(Bootstrap::databasePath(m_dir, QStringLiteral("BASAX"))));
        // Being listed in created is not enough: the file is opened too, so a path reported
        // without a usable database behind it fails here.
        for (const QString &key : kindsWithScript()) {
            const QString path = Bootstrap::databasePath(m_dir, key);
            QVERIFY2(r.created.contains(path), qPrintable(path));
            Connection c;
            Error e;
            QVERIFY2(c.open(path, &e), qPrintable(e.text()));
        }
        for (const QString &key : kindsWithTemplate()) {
            const QString path = Bootstrap::templatePath(m_dir, key);
            QVERIFY2(r.created.contains(path), qPrintable(path));
            QVERIFY(Connection().open(path));
        }
        QVERIFY(leftovers(m_dir).isEmpty());

        // A second start finds everything in place and touches nothing.
        const QByteArray general = testfiles::read(Bootstrap::databasePath(m_dir, QStringLiteral("BASGEN")));
        const Bootstrap::Result again = prepare();
        QVERIFY2(again.ok(), qPrintable(again.sentences().join(u'\n')));
        QVERIFY2(again.created.isEmpty(), qPrintable(again.created.join(u'\n')));
        // Compared byte by byte, so rewriting the file with the same tables and rows, or just a
        // new stamp, would fail as well.
        QCOMPARE(testfiles::read(Bootstrap::databasePath(m_dir, QStringLiteral("BASGEN"))), general);
    }

    // A start makes the settings and the general database first and the rest after; the two parts
    // make and tell what the whole preparation does, in the same order.
    void theTwoPartsMakeWhatTheWholeMakes()
    {
        QVERIFY(Bootstrap::prepareRest(m_dir).created.isEmpty()); // no settings yet: nothing to go by
        const Bootstrap::Result start = Bootstrap::prepareStart(m_dir, home());
        QVERIFY2(start.ok(), qPrintable(start.sentences().join(u'\n')));
        // An exact list in order: a template or another database made this early would fail the
        // test, not just a missing entry.
        QCOMPARE(start.created, QStringList({m_dir + QStringLiteral("/QX04.ini"),
                                             Bootstrap::databasePath(m_dir, QStringLiteral("BASGEN"))}));
        QVERIFY(!QFileInfo::exists(Bootstrap::databasePath(m_dir, QStringLiteral("BASAX"))));
        // Copied before appending, so that the entries of the first part stay ahead of the rest,
        // which is the order of the whole preparation compared below.
        Bootstrap::Result parts = start;
        parts.append(Bootstrap::prepareRest(m_dir));

        // A second folder beside m_dir, where cleanup does not reach; the test removes it at the
        // end, and after a failed check it goes with m_tmp.
        const QString whole = m_tmp.filePath(QStringLiteral("entera"));
        QVERIFY(QDir().mkpath(whole));
        const Bootstrap::Result all = Bootstrap::prepareProgramFolder(whole, home());
        QVERIFY2(all.ok(), qPrintable(all.sentences().join(u'\n')));
        QStringList expected = all.created;
        // The lists differ just in the folder their paths begin with. With this,
        // "<tmp>/entera/QX04.ini" becomes "<tmp>/theTwoPartsMakeWhatTheWholeMakes/QX04.ini", and
        // entries can be compared as text.
        expected.replaceInStrings(whole, m_dir);
        QCOMPARE(parts.created, expected);
        QDir(whole).removeRecursively();
    }

    void theSettingsPointUnderTheHomeFolder()
    {
        QVERIFY(prepare().ok());
        const QString ini = m_dir + QStringLiteral("/QX04.ini");
        // cleanPath drops any slash at the end, so the one added here is single and the expected
        // paths have no doubled slash where the home folder meets the rest.
        const QString homeSlash = QDir::cleanPath(home()) + u'/';
        QCOMPARE(ModIni::Leer_Ini(QStringLiteral("Disk"), QStringLiteral("ENVIOS"), ini),
                 homeSlash + QStringLiteral("ORB/QUEXORA/2004/SOLIC/ENVIOS/"));
        QCOMPARE(ModIni::Leer_Ini(QStringLiteral("Disk"), QStringLiteral("UBICATMP"), ini),
                 homeSlash + QStringLiteral("ORB/QUEXORA/2004/SOLIC/TEMP/"));
        // Just the beginning is fixed here; the comparison with the whole shipped text below
        // covers what follows the home folder.
        QVERIFY(ModIni::Leer_Ini(QStringLiteral("Disk"), QStringLiteral("DISQUETERA"), ini).startsWith(homeSlash));
        // Keys with letters beyond ASCII are read like any other.
        QCOMPARE(ModIni::Leer_Ini(QStringLiteral("CODIGOS"), QStringLiteral("AÑO"), ini), QStringLiteral("2004"));
        QCOMPARE(ModIni::Leer_Ini(QStringLiteral("RPT"), QStringLiteral("UBICA"), ini), QStringLiteral("\\Informes\\"));
        // Nothing else of the file changes: the shipped text with the home folder in place of "~".
        QString shipped = QString::fromUtf8(testfiles::read(QStringLiteral(":/QX04.ini")));
        // With a home of /tmp/x/casa, a shipped value "=~/ORB/" is expected as
        // "=/tmp/x/casa/ORB/". A "~" that does not follow "=" directly, or has no slash after it,
        // is expected to stay as shipped.
        QCOMPARE(QString::fromUtf8(testfiles::read(ini)),
                 shipped.replace(QStringLiteral("=~/"), u'=' + homeSlash));
    }

    void anOldSettingsFileGainsTheKeysItLacks()
    {
        const QString ini = m_dir + QStringLiteral("/QX04.ini");
        // Three things are unusual in this file: BASGEN has a name of its own, the section
        // [codigos] is in lower case but is read as CODIGOS below, and SERKW is present without a
        // value. The sections RPT and Disk are missing altogether.
        const QByteArray old = "; mis ajustes\n[Parametros]\nUBICA=\\Bases\\\nEXTENBAS=sdb\nBASGEN=MIGEN\n"
                               "BASJZ=DBQXJZ\nBASKW=DBQXKW\nBASZJ=DBQXZJ\nBASXK=DBQXXK\nBASWQ=DBQXWQ\nBASAX=DBQXAUX\n\n"
                               "[codigos]\nSERKW=\n";
        QVERIFY(testfiles::write(ini, old));
        const Bootstrap::Result r = prepare();
        QVERIFY2(r.ok(), qPrintable(r.sentences().join(u'\n')));
        // Values already there, even an empty one, stay as they are.
        QCOMPARE(ModIni::Leer_Ini(QStringLiteral("Parametros"), QStringLiteral("BASGEN"), ini), QStringLiteral("MIGEN"));
        QCOMPARE(ModIni::Leer_Ini(QStringLiteral("CODIGOS"), QStringLiteral("SERKW"), ini), QString());
        QCOMPARE(ModIni::Leer_Ini(QStringLiteral("CODIGOS"), QStringLiteral("AÑO"), ini), QStringLiteral("2004"));
        QCOMPARE(ModIni::Leer_Ini(QStringLiteral("RPT"), QStringLiteral("UBICA"), ini), QStringLiteral("\\Informes\\"));
        QCOMPARE(ModIni::Leer_Ini(QStringLiteral("Disk"), QStringLiteral("ENVIOS"), ini),
                 QDir::cleanPath(home()) + QStringLiteral("/ORB/QUEXORA/2004/SOLIC/ENVIOS/"));
        // The path is put together from the old file's own values: folder \Bases\, name MIGEN and
        // extension sdb.
        QVERIFY(QFileInfo::exists(m_dir + QStringLiteral("/Bases/MIGEN.sdb")));
        // The expected name agrees with taking the first eight characters of the file name:
        // MIGEN.sdb gives MIGEN.sd, and the extension is added to that. DBQXGENE.sdb gives
        // DBQXGENE in the same way.
        QVERIFY(QFileInfo::exists(m_dir + QStringLiteral("/Plantillas/MIGEN.sd.sdb")));
        // Every line of the old file is still there, in its order.
        QStringList oldLines = QString::fromUtf8(old).split(u'\n');
        // Walks the new file once and strikes off the next old line when it comes by; added lines
        // are passed over. What remains was lost or moved: old lines a, b against new lines a, x,
        // b leave nothing, while b, a leave b.
        for (const QString &line : QString::fromUtf8(testfiles::read(ini)).split(u'\n'))
            if (!oldLines.isEmpty() && line == oldLines.first())
                oldLines.removeFirst();
        QVERIFY2(oldLines.isEmpty(), qPrintable(oldLines.join(u'|')));
        // Keys added by the first pass must count as present in the second; otherwise the file
        // would grow at each start.
        const Bootstrap::Result again = prepare();
        QVERIFY(again.ok() && again.created.isEmpty());
    }

    void aLatin1SettingsFileKeepsItsEncodingAndLineEnds()
    {
        const QString ini = m_dir + QStringLiteral("/QX04.ini");
        // The hexadecimal escape ends before the n, which is no hexadecimal digit. The byte F3
        // followed by a plain letter is not valid UTF-8, so this file cannot pass for a UTF-8 one.
        QVERIFY(testfiles::write(ini, "; configuraci\xf3n\r\n[CODIGOS]\r\nSERKW=5\r\n"));
        QVERIFY(prepare().ok());
        const QByteArray bytes = testfiles::read(ini);
        // The old text has to remain as the first bytes of the file, with the additions after it.
        // A conversion to UTF-8 would turn F3 into two bytes and fail here.
        QVERIFY(bytes.startsWith("; configuraci\xf3n\r\n[CODIGOS]\r\nSERKW=5\r\n"));
        // A "\r\n" contains one "\n", so equal counts mean that no line, old or added, ends in a
        // bare "\n".
        QCOMPARE(bytes.count("\n"), bytes.count("\r\n"));
        QCOMPARE(ModIni::Leer_Ini(QStringLiteral("CODIGOS"), QStringLiteral("AÑO"), ini), QStringLiteral("2004"));
        QCOMPARE(ModIni::Leer_Ini(QStringLiteral("Parametros"), QStringLiteral("BASGEN"), ini), QStringLiteral("DBQXGENE"));
    }

    void aSettingsFileThatCannotBeCompletedIsReported()
    {
        const QString ini = m_dir + QStringLiteral("/QX04.ini");
        QString settings = Bootstrap::defaultSettings(home());
        // Takes one key out of otherwise complete settings, so there is a single thing to add and
        // its name can be looked for in the message.
        settings.replace(QStringLiteral("AÑO=2004\n"), QString());
        QVERIFY(testfiles::write(ini, settings.toUtf8()));
        // Both are locked: the file against being written in place, the folder against a new file
        // being put in its place.
        if (!readOnly(ini) || !readOnly(m_dir))
            QSKIP("no way to make a file read-only here");
        const Bootstrap::Result r = prepare();
        QVERIFY(!r.ok());
        // The message must give the file and the missing key with its section, so that a user can
        // add it by hand.
        QVERIFY2(r.sentences().first().contains(ini) && r.sentences().first().contains(QStringLiteral("[CODIGOS] AÑO")),
                 qPrintable(r.sentences().join(u'\n')));
        // The failed attempt must not have touched the text, not even in part.
        QCOMPARE(QString::fromUtf8(testfiles::read(ini)), settings);
    }

    void templatesAreNamedByTheirShortName()
    {
        QVERIFY(prepare().ok());
        // The shipped base names are eight characters, so short names are the base names.
        QCOMPARE(Bootstrap::shortName(m_dir, QStringLiteral("BASGEN")), QStringLiteral("DBQXGENE"));
        QCOMPARE(Bootstrap::shortName(m_dir, QStringLiteral("BASJZ")), QStringLiteral("DBQXJZ04"));
        // The template folder holds the short name, not the key: BASGEN leads to DBQXGENE and that
        // to Plantillas/DBQXGENE.sdb.
        QCOMPARE(Bootstrap::templatePath(m_dir, QStringLiteral("BASGEN")),
                 m_dir + QStringLiteral("/Plantillas/DBQXGENE.sdb"));
        QVERIFY(QFileInfo::exists(m_dir + QStringLiteral("/Plantillas/DBQXGENE.sdb")));
    }

    // The general database stays while the auxiliary one, the general template and the settings
    // are deleted; just these three may be made again.
    void aHalfCreatedFolderIsCompletedWithoutLosingData()
    {
        QVERIFY(prepare().ok());
        const QString general = Bootstrap::databasePath(m_dir, QStringLiteral("BASGEN"));
        const QString aux = Bootstrap::databasePath(m_dir, QStringLiteral("BASAX"));
        const QString generalTemplate = Bootstrap::templatePath(m_dir, QStringLiteral("BASGEN"));
        // A row that the script does not bring, to show afterwards that the file is still the same
        // one and was not made anew.
        QVERIFY(run(general, QStringLiteral("INSERT INTO DBQXDAGE (DG_NIF, DG_DISCRIMI, DG_RAZSOCIAL) "
                                            "VALUES (' 48102313', '00', 'MIA')")));
        // Leaves a single municipality, so that running the script's inserts again would show as
        // more than one row.
        QVERIFY(run(general, QStringLiteral("DELETE FROM Tabla_Municipios WHERE RNCECMUN <> '48101'")));
        QVERIFY(QFile::remove(aux));
        QVERIFY(QFile::remove(generalTemplate));
        // The default settings that replace this file bring the same base names, so the paths
        // worked out above remain valid.
        QVERIFY(QFile::remove(m_dir + QStringLiteral("/QX04.ini")));

        const Bootstrap::Result r = prepare();
        QVERIFY2(r.ok(), qPrintable(r.sentences().join(u'\n')));
        // Compared as sets, because the order of creation does not matter to this test.
        QCOMPARE(QSet<QString>(r.created.begin(), r.created.end()),
                 QSet<QString>({m_dir + QStringLiteral("/QX04.ini"), aux, generalTemplate}));
        QCOMPARE(countRows(general, QStringLiteral("SELECT count(*) FROM DBQXDAGE WHERE DG_RAZSOCIAL = 'MIA'")), 1);
        // An existing table keeps its rows as they are: no sample rows are put back.
        QCOMPARE(countRows(general, QStringLiteral("SELECT count(*) FROM Tabla_Municipios")), 1);
        QVERIFY(countRows(aux, QStringLiteral("SELECT count(*) FROM DBQXMUNI")) > 0);
    }

    void aMissingTableIsAddedWithItsRows()
    {
        QVERIFY(prepare().ok());
        const QString general = Bootstrap::databasePath(m_dir, QStringLiteral("BASGEN"));
        const QString generalTemplate = Bootstrap::templatePath(m_dir, QStringLiteral("BASGEN"));
        // Counted before the table is dropped, so the test does not depend on how many rows the
        // script ships.
        const int municipalities = countRows(general, QStringLiteral("SELECT count(*) FROM Tabla_Municipios"));
        QVERIFY(municipalities > 0);
        // DBQXRELE is dropped from the template further down but kept in the general database.
        // This row shows that adding the table to one file leaves its namesake in the other alone.
        QVERIFY(run(general, QStringLiteral("INSERT INTO DBQXRELE VALUES (' 48102313', '00', 'ANE', '16087422', 'A')")));
        QVERIFY(run(general, QStringLiteral("DROP TABLE Tabla_Municipios")));
        QVERIFY(run(general, QStringLiteral("DROP TABLE CONFIGURA")));
        QVERIFY(run(generalTemplate, QStringLiteral("DROP TABLE DBQXRELE")));

        const Bootstrap::Result r = prepare();
        QVERIFY2(r.ok(), qPrintable(r.sentences().join(u'\n')));
        // A table added to an existing file is listed by its bare name, while a new file is listed
        // by its path. The entry DBQXRELE comes from the template, the other two from the general
        // database.
        QCOMPARE(QSet<QString>(r.created.begin(), r.created.end()),
                 QSet<QString>({QStringLiteral("Tabla_Municipios"), QStringLiteral("CONFIGURA"), QStringLiteral("DBQXRELE")}));
        QCOMPARE(countRows(general, QStringLiteral("SELECT count(*) FROM Tabla_Municipios")), municipalities);
        QCOMPARE(countRows(general, QStringLiteral("SELECT count(*) FROM CONFIGURA")), 0);
        QCOMPARE(countRows(general, QStringLiteral("SELECT count(*) FROM DBQXRELE WHERE DG_REPRESEN = 'ANE'")), 1);
        // A template gets the table alone, without rows.
        QCOMPARE(countRows(generalTemplate, QStringLiteral("SELECT count(*) FROM DBQXRELE")), 0);
    }

    void aFileThatIsNotADatabaseIsReportedAndKept()
    {
        QVERIFY(prepare().ok());
        const QString aux = Bootstrap::databasePath(m_dir, QStringLiteral("BASAX"));
        const QByteArray mine("notas del usuario\n");
        // Writing truncates the file first, so nothing of the former database is left behind the
        // text.
        QVERIFY(testfiles::write(aux, mine));
        const Bootstrap::Result r = prepare();
        // One problem in all: the auxiliary file. The other databases are complete and must not be
        // drawn in.
        QCOMPARE(r.problems.size(), 1);
        QVERIFY2(r.sentences().first().contains(aux), qPrintable(r.sentences().first()));
        QCOMPARE(testfiles::read(aux), mine);
    }

    // What could not be made is told in the language of the moment it is shown (a program knows
    // its user's language only once the general database is prepared), the engine's failure on
    // the file after it as every failure on that file is told.
    void problemsAreToldInTheLanguageShown_data()
    {
        QTest::addColumn<QString>("letra");
        QTest::addColumn<QString>("caso");
        // Two languages by two cases make four rows, named "C folder", "C not a database", "E
        // folder" and "E not a database".
        for (const char *letra : {"C", "E"})
            for (const char *caso : {"folder", "not a database"})
                QTest::addRow("%s %s", letra, caso) << QString::fromLatin1(letra) << QString::fromLatin1(caso);
    }
    void problemsAreToldInTheLanguageShown()
    {
        QFETCH(QString, letra);
        QFETCH(QString, caso);
        // The settings have to be in place before databasePath is asked below, since the folder
        // and the base name come from them, and in the first case prepare has not run yet at that
        // point.
        QVERIFY(testfiles::write(m_dir + QStringLiteral("/QX04.ini"), QString(Bootstrap::defaultSettings(home())).toUtf8()));
        const QString general = Bootstrap::databasePath(m_dir, QStringLiteral("BASGEN"));
        QString esperado;
        if (caso == u"folder") {
            // A file that takes the name of the database folder, so the folder cannot be made.
            QVERIFY(testfiles::write(m_dir + QStringLiteral("/Bases"), "no soy una carpeta"));
            esperado = Textos::Texto_Comun(68, letra).arg(general);
        } else {
            QVERIFY(prepare().ok());
            QVERIFY(testfiles::write(general, "notas del usuario\n"));
            // The expected sentence is nested: the text on the database, then in parentheses the
            // engine's number and the text on the file, and within that, in parentheses again, the
            // engine's own message, which is not translated.
            esperado = Textos::Texto_Comun(67, letra).arg(general) + QStringLiteral(" (26 - ")
                       + Textos::Texto_Comun(13, letra).arg(general) + QStringLiteral(" (file is not a database))");
        }
        // The preparation runs in the language that is not wanted, and the sentences are asked for
        // in the wanted one: for "C" that is 2 here and 1 two lines below. A result that kept
        // finished sentences instead of wording them on request would come out in the wrong
        // language.
        Textos::Fijar_Idioma(letra == u"C" ? 2 : 1);
        const Bootstrap::Result r = prepare();
        Textos::Fijar_Idioma(letra == u"C" ? 1 : 2);
        const QStringList frases = r.sentences();
        // Set back before the check and not after it: a failed QVERIFY2 leaves the function at
        // once, and the language would stay changed for the tests that follow.
        Textos::Fijar_Idioma(1);
        QVERIFY2(frases.contains(esperado), qPrintable(frases.join(u'\n')));
    }

    void aFolderThatCannotBeMadeIsNamed()
    {
        // The database folder is taken by a file: every database is reported, templates still made.
        QVERIFY(testfiles::write(m_dir + QStringLiteral("/QX04.ini"),
                                 QString(Bootstrap::defaultSettings(home())).toUtf8()));
        QVERIFY(testfiles::write(m_dir + QStringLiteral("/Bases"), "no soy una carpeta"));
        const Bootstrap::Result r = prepare();
        // The databases share one cause, yet each is told on its own, so the count equals the
        // number of kinds with a script.
        QCOMPARE(r.problems.size(), kindsWithScript().size());
        for (const QString &key : kindsWithScript()) {
            const QString path = Bootstrap::databasePath(m_dir, key);
            // filter keeps the sentences that contain the path; exactly one means the database is
            // neither passed over nor told twice.
            QVERIFY2(r.sentences().filter(path).size() == 1, qPrintable(r.sentences().join(u'\n')));
            QVERIFY(!QFileInfo::exists(path));
        }
        for (const QString &key : kindsWithTemplate())
            QVERIFY(QFileInfo::exists(Bootstrap::templatePath(m_dir, key)));
        // The file in the way belongs to the user: it is neither deleted nor replaced to make room
        // for the folder.
        QCOMPARE(testfiles::read(m_dir + QStringLiteral("/Bases")), QByteArray("no soy una carpeta"));
        QVERIFY(leftovers(m_dir).isEmpty());
    }

    void aReadOnlyProgramFolderIsReported()
    {
        if (!readOnly(m_dir))
            QSKIP("no way to make a folder read-only here");
        const Bootstrap::Result r = prepare();
        // One problem and not one for each database: without settings there are no base names to
        // go by, so the preparation ends at the first step.
        QCOMPARE(r.problems.size(), 1);
        QVERIFY(r.sentences().first().contains(m_dir + QStringLiteral("/QX04.ini")));
        QVERIFY(r.created.isEmpty());
        QVERIFY(QDir(m_dir).isEmpty());
    }

    void readOnlyDatabasesAreReportedAndKept()
    {
        QVERIFY(prepare().ok());
        const QString general = Bootstrap::databasePath(m_dir, QStringLiteral("BASGEN"));
        const QString aux = Bootstrap::databasePath(m_dir, QStringLiteral("BASAX"));
        QVERIFY(run(general, QStringLiteral("INSERT INTO DBQXDAGE (DG_NIF, DG_DISCRIMI, DG_RAZSOCIAL) "
                                            "VALUES (' 48102313', '00', 'MIA')")));
        // Gives the general database something to be added, which it cannot take once it is
        // read-only. Together with the missing auxiliary file this makes the two problems expected
        // below.
        QVERIFY(run(general, QStringLiteral("DROP TABLE RELACPR")));
        QVERIFY(QFile::remove(aux));
        // Taken after the changes above and before the lock, so it is the state the failed
        // preparation has to leave.
        const QByteArray before = testfiles::read(general);
        // Locking the folder also keeps the auxiliary database from being created, as it belongs
        // in the same one.
        if (!readOnly(general) || !readOnly(QFileInfo(general).absolutePath()))
            QSKIP("no way to make a file read-only here");

        const Bootstrap::Result r = prepare();
        QCOMPARE(r.problems.size(), 2);
        QVERIFY2(r.sentences().filter(general).size() == 1, qPrintable(r.sentences().join(u'\n')));
        QVERIFY2(r.sentences().filter(aux).size() == 1, qPrintable(r.sentences().join(u'\n')));
        QVERIFY(!QFileInfo::exists(aux));
        QCOMPARE(testfiles::read(general), before);
        // Reading must still work on the locked file, so the user's row can be found while the
        // problem lasts.
        QCOMPARE(countRows(general, QStringLiteral("SELECT count(*) FROM DBQXDAGE WHERE DG_RAZSOCIAL = 'MIA'")), 1);
        QVERIFY(leftovers(m_dir).isEmpty());
    }

    // The same lock as in the test before, but with nothing to add: checking a complete database
    // must get by without writing, or a read-only installation would complain at each start.
    void aCompleteReadOnlyDatabaseIsNoProblem()
    {
        QVERIFY(prepare().ok());
        const QString general = Bootstrap::databasePath(m_dir, QStringLiteral("BASGEN"));
        if (!readOnly(general) || !readOnly(QFileInfo(general).absolutePath()))
            QSKIP("no way to make a file read-only here");
        const Bootstrap::Result r = prepare();
        QVERIFY2(r.ok(), qPrintable(r.sentences().join(u'\n')));
        QVERIFY(r.created.isEmpty());
    }

    void settingsWithoutABaseNameAreReported()
    {
        QString settings = Bootstrap::defaultSettings(home());
        // The key stays but has no value. As an empty value counts as present, the preparation
        // does not fill in the default and has to report it instead.
        settings.replace(QStringLiteral("BASAX=DBQXAUXI"), QStringLiteral("BASAX="));
        QVERIFY(testfiles::write(m_dir + QStringLiteral("/QX04.ini"), settings.toUtf8()));
        const Bootstrap::Result r = prepare();
        QCOMPARE(r.problems.size(), 1);
        QVERIFY2(r.sentences().first().contains(QStringLiteral("BASAX")), qPrintable(r.sentences().first()));
        // An empty base name joined to folder and extension would give this path.
        QVERIFY(!QFileInfo::exists(m_dir + QStringLiteral("/Bases/.sdb")));
        QVERIFY(QFileInfo::exists(Bootstrap::databasePath(m_dir, QStringLiteral("BASGEN"))));
    }

    void aTemplateListingAnUnknownTableIsReported()
    {
        QStringList missing;
        // The list asks for "a" in lower case, which has to find table A, and for NADA, which the
        // script does not have. A comes with its index; B is left out because it is not listed,
        // and the insert because templates hold no rows.
        const QString script = Bootstrap::templateScript(
            QStringLiteral("CREATE TABLE A (X TEXT);\nCREATE INDEX A_X ON A (X);\nCREATE TABLE B (Y TEXT);\n"
                           "INSERT INTO A VALUES ('fila');"),
            {QStringLiteral("a"), QStringLiteral("NADA")}, &missing);
        QCOMPARE(missing, QStringList({QStringLiteral("NADA")}));
        QVERIFY(script.contains(QStringLiteral("CREATE TABLE A")));
        QVERIFY(script.contains(QStringLiteral("CREATE INDEX A_X")));
        QVERIFY(!script.contains(QStringLiteral("CREATE TABLE B")));
        QVERIFY(!script.contains(QStringLiteral("INSERT")));
    }

    void aCheckedFolderIsLeftAsItIsAtTheNextStart()
    {
        // A start that finds everything complete writes nothing, so a list read ahead of it stays
        // good; rows added meanwhile do not make it check again.
        QVERIFY(prepare().ok());
        const QString general = Bootstrap::databasePath(m_dir, QStringLiteral("BASGEN"));
        const QString generalTemplate = Bootstrap::templatePath(m_dir, QStringLiteral("BASGEN"));
        // A second start before the bytes are taken, so that the comparison is between starts over
        // a folder that has already been checked once.
        QVERIFY(prepare().ok());
        // Added after the check on purpose: a change of rows alone must not make the database
        // count as unchecked.
        QVERIFY(run(general, QStringLiteral("INSERT INTO DBQXDAGE (DG_NIF, DG_DISCRIMI, DG_RAZSOCIAL) "
                                            "VALUES (' 48102313', '00', 'MIA')")));
        const QByteArray before = testfiles::read(general);
        const QByteArray templateBefore = testfiles::read(generalTemplate);
        const Bootstrap::Result r = prepare();
        QVERIFY2(r.ok(), qPrintable(r.sentences().join(u'\n')));
        QVERIFY(r.created.isEmpty());
        QCOMPARE(testfiles::read(general), before);
        QCOMPARE(testfiles::read(generalTemplate), templateBefore);
    }

    void theGeneralDatabaseIsCheckedOnceEvenWhileItsListIsReadAhead()
    {
        // A database from an earlier version, checked while a long list is read from it on
        // another thread, as at a program's start: the next start writes nothing to it.
        QVERIFY(prepare().ok());
        const QString general = Bootstrap::databasePath(m_dir, QStringLiteral("BASGEN"));
        {
            db::Connection c;
            QVERIFY(c.open(general));
            // One transaction for all the rows; otherwise each insert would be committed to disk
            // by itself and the test would take far longer.
            db::Transaction tx(c);
            // The number is padded to eight digits behind a space, so i = 42 gives the key "
            // 00000042" and the name "Entidad 42", and no two rows share a key.
            for (int i = 0; i < 20000; ++i)
                QVERIFY(c.exec(QStringLiteral("INSERT INTO DBQXDAGE (DG_NIF, DG_DISCRIMI, DG_RAZSOCIAL) VALUES (?, '00', ?)"),
                               {QStringLiteral(" %1").arg(i, 8, 10, QLatin1Char('0')), QStringLiteral("Entidad %1").arg(i)}));
            QVERIFY(tx.commit());
        }
        // Changes the stamp, so the database no longer counts as complete for the present script
        // and the next prepare has to check and stamp it while the list is being read.
        QVERIFY(run(general, QStringLiteral("PRAGMA user_version = 1")));
        db::ReadAhead::start(general, QStringLiteral("SELECT * FROM DBQXDAGE"));
        QVERIFY(prepare().ok());
        // The reader has to finish before the bytes are taken, so that the last prepare is
        // compared without another thread on the file. If the stamp had been given up because of
        // the reader, that prepare would write it and the comparison would fail.
        db::ReadAhead::wait();
        const QByteArray before = testfiles::read(general);
        QVERIFY(prepare().ok());
        QCOMPARE(testfiles::read(general), before);
    }

    void aDatabaseGainsTheTablesOfANewerScript()
    {
        // A database complete for one script, met by a program whose script has one table more.
        const QString path = m_dir + QStringLiteral("/base.sdb");
        const QString older = QStringLiteral("CREATE TABLE A (X TEXT);\nINSERT INTO A VALUES ('a');");
        QStringList created;
        QString problem;
        QVERIFY2(Bootstrap::createDatabase(path, older, &created, &problem), qPrintable(problem));
        // The same script a second time adds no entry: the list still holds the single path
        // checked below.
        QVERIFY(Bootstrap::createDatabase(path, older, &created, &problem));
        QCOMPARE(created, QStringList{path});
        const QString newer = older + QStringLiteral("\nCREATE TABLE B (Y TEXT);\nINSERT INTO B VALUES ('b');");
        QVERIFY2(Bootstrap::createDatabase(path, newer, &created, &problem), qPrintable(problem));
        // The list gathers over the calls and is not cleared by them: the path is from the first
        // call, the B from this one.
        QCOMPARE(created, QStringList({path, QStringLiteral("B")}));
        QCOMPARE(countRows(path, QStringLiteral("SELECT count(*) FROM A")), 1);
        QCOMPARE(countRows(path, QStringLiteral("SELECT count(*) FROM B WHERE Y = 'b'")), 1);
        QVERIFY(run(path, QStringLiteral("DROP TABLE B")));
        QVERIFY(Bootstrap::createDatabase(path, newer, &created, &problem));
        // B was dropped while the script stayed the same, so a missing table has to be noticed
        // even when the script is not newer. The second B in the list is that repair.
        QCOMPARE(created, QStringList({path, QStringLiteral("B"), QStringLiteral("B")}));
    }

    // Every database with record tables holds their identities table and two triggers for each;
    // no template, nor any other database, holds any of them.
    void theRecordTablesOfEveryDatabaseHaveIdentitiesAndTheTemplatesNone()
    {
        QVERIFY(prepare().ok());
        // Collects the names of the triggers and, if present, of the identities table. Taking all
        // triggers, whatever their names, means that a stray one also breaks the comparison.
        const auto objetos = [](const QString &path) {
            Connection c;
            QStringList nombres;
            QSqlQuery q;
            if (c.open(path)
                && c.query(q, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'trigger'"
                                             " OR name = 'QX_IDENTIDADES' ORDER BY name")))
                while (q.next())
                    nombres << q.value(0).toString();
            return nombres;
        };
        int conRegistros = 0;
        for (const Bootstrap::DatabaseKind &k : Bootstrap::databases()) {
            QStringList esperados;
            const QStringList registros = Bootstrap::recordTables(k.schema);
            if (!registros.isEmpty())
                esperados << QStringLiteral("QX_IDENTIDADES");
            for (const QString &t : registros)
                esperados << QStringLiteral("QX_IDENTIDAD_ALTA_") + t << QStringLiteral("QX_IDENTIDAD_BAJA_") + t;
            // Sorts by character code, as SQLite does by default in the ORDER BY above, so the two
            // lists can be compared entry by entry.
            esperados.sort();
            conRegistros += registros.isEmpty() ? 0 : 1;
            QCOMPARE(objetos(Bootstrap::databasePath(m_dir, k.iniKey)), esperados);
            // The template is made from the same schema, so the identities have to be added to the
            // database itself and not by way of the script.
            if (!Bootstrap::templateTables(k.schema).isEmpty())
                QCOMPARE(objetos(Bootstrap::templatePath(m_dir, k.iniKey)), QStringList());
        }
        QCOMPARE(conRegistros, 6); // the entities, and each programme's actions or projects
    }

    // A database made before its record tables had identities (by the script alone, stamped as
    // complete for it) gets them at the next start, its rows and tables otherwise as they were: a
    // row stored before has identity 0, each row added a new one.
    void anOldDatabaseGetsItsIdentitiesAtTheNextStart()
    {
        QVERIFY(prepare().ok());
        const QString path = Bootstrap::databasePath(m_dir, QStringLiteral("BASZJ"));
        QVERIFY(QFile::remove(path));
        QString problem;
        // createDatabase works from the script alone and adds no identities; that is done by the
        // preparation of the folder. The count of triggers further down confirms this starting
        // point.
        QVERIFY2(Bootstrap::createDatabase(path, Bootstrap::schemaScript(QStringLiteral("employment")), nullptr, &problem),
                 qPrintable(problem));
        const QString proyecto = QStringLiteral("INSERT INTO DBQXILPR (QXZJ_NIF, QXZJ_DISCRIMI, QXZJ_SUBTIPO, QXZJ_IDPRO)"
                                                " VALUES (' 48102313', '00', 'IL', %1)");
        QVERIFY(run(path, proyecto.arg(1)));
        QCOMPARE(countRows(path, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'trigger'")), 0);

        const Bootstrap::Result r = prepare();
        QVERIFY2(r.ok(), qPrintable(r.sentences().join(u'\n')));
        QVERIFY2(r.created.contains(QStringLiteral("QX_IDENTIDADES")), qPrintable(r.created.join(u' ')));
        QVERIFY(r.created.contains(QStringLiteral("QX_IDENTIDAD_ALTA_DBQXILPR")));
        // Two triggers for a record table: one for rows added, one for rows removed.
        QCOMPARE(countRows(path, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'trigger'")),
                 2 * Bootstrap::recordTables(QStringLiteral("employment")).size());
        QCOMPARE(countRows(path, QStringLiteral("SELECT count(*) FROM DBQXILPR")), 1);
        // Looks a project up by its number. A file that does not open, a read that fails and a row
        // that is not there all give Identity::kNone.
        const auto identidad = [&](int n) {
            Connection c;
            Identity i;
            bool hallada = false;
            const bool leida = c.open(path)
                && readIdentity(c, QStringLiteral("DBQXILPR"),
                                Columns{{QStringLiteral("QXZJ_IDPRO")}, {n}}, i, hallada) && hallada;
            return leida ? i.value : Identity::kNone;
        };
        QCOMPARE(identidad(1), qint64(0));
        // Inserted once the triggers exist, so this row gets a new identity, unlike row 1, which
        // was there before them.
        QVERIFY(run(path, proyecto.arg(2)));
        QVERIFY(identidad(2) > 0);
        // Stamped: the start after finds it complete and writes nothing.
        const QByteArray antes = testfiles::read(path);
        const Bootstrap::Result again = prepare();
        QVERIFY2(again.ok() && again.created.isEmpty(), qPrintable(again.created.join(u' ')));
        QCOMPARE(testfiles::read(path), antes);
    }

    // A database made while only its records had identities (its rows' tables without triggers, its
    // stamp of then) gets the triggers of the rows' tables at the next start; a row stored before
    // has identity 0, each row added a new one, and its records keep theirs.
    void aDatabaseWithIdentitiesOfItsRecordsOnlyGetsThoseOfItsRows()
    {
        QVERIFY(prepare().ok());
        const QString path = Bootstrap::databasePath(m_dir, QStringLiteral("BASXK"));
        const QString fila = QStringLiteral("INSERT INTO DBQXXKAI (QXPRNIF, QXPRDISCRIMI, QXPRIDPRO, QXPRIDAI)"
                                            " VALUES ('N', 'D', 1, %1)");
        // Stored while the triggers are still in place, so this record has an identity that the
        // next start must not take away.
        QVERIFY(run(path, QStringLiteral("INSERT INTO DBQXXKPR (QXPRNIF, QXPRDISCRIMI, QXPRIDPRO) VALUES ('N', 'D', 1)")));
        // Dropping both triggers and changing the stamp brings the file to the earlier state; the
        // identities table itself stays.
        QVERIFY(run(path, QStringLiteral("DROP TRIGGER QX_IDENTIDAD_ALTA_DBQXXKAI")));
        QVERIFY(run(path, QStringLiteral("DROP TRIGGER QX_IDENTIDAD_BAJA_DBQXXKAI")));
        QVERIFY(run(path, QStringLiteral("PRAGMA user_version = 7")));
        // Has to come between the drop and the next start: stored without a trigger, this is the
        // row expected to have identity 0.
        QVERIFY(run(path, fila.arg(1)));
        const Bootstrap::Result r = prepare();
        QVERIFY2(r.ok(), qPrintable(r.sentences().join(u'\n')));
        // Just the two triggers are new; the identities table was there and is not listed. The
        // extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(r.created, (QStringList{QStringLiteral("QX_IDENTIDAD_ALTA_DBQXXKAI"), QStringLiteral("QX_IDENTIDAD_BAJA_DBQXXKAI")}));
        QVERIFY(run(path, fila.arg(2)));
        Connection c;
        QVERIFY(c.open(path));
        const auto identidad = [&](const QString &tabla, const Columns &clave) {
            Identity i;
            bool hallada = false;
            return readIdentity(c, tabla, clave, i, hallada) && hallada ? i.value : Identity::kNone;
        };
        QVERIFY(identidad(QStringLiteral("DBQXXKPR"), Columns{{QStringLiteral("QXPRIDPRO")}, {1}}) > 0);
        QCOMPARE(identidad(QStringLiteral("DBQXXKAI"), Columns{{QStringLiteral("QXPRIDAI")}, {1}}), qint64(0));
        QVERIFY(identidad(QStringLiteral("DBQXXKAI"), Columns{{QStringLiteral("QXPRIDAI")}, {2}}) > 0);
    }

    // An old database (made before its record tables had identities, with an action stored) that
    // its first start cannot change, because it cannot be written or because another program
    // writes to it. The start tells nothing and the database reads as before, its rows with
    // identity 0; the identities are made by this program's first write to it, with that write:
    // a write undone makes none, the next makes them, and the rows it adds have identities.
    void anOldDatabaseTheStartCannotChangeGetsItsIdentitiesWithTheFirstWrite_data()
    {
        QTest::addColumn<bool>("soloLectura"); // else held by another program at the start
        QTest::newRow("read-only") << true;
        QTest::newRow("held by another program") << false;
    }
    void anOldDatabaseTheStartCannotChangeGetsItsIdentitiesWithTheFirstWrite()
    {
        QFETCH(bool, soloLectura);
        QVERIFY(prepare().ok());
        const QString path = Bootstrap::databasePath(m_dir, QStringLiteral("BASKW"));
        QVERIFY(QFile::remove(path));
        QString problem;
        // Made from the script alone, so the file has the tables but no identities, and the action
        // stored next goes in without one.
        QVERIFY2(Bootstrap::createDatabase(path, Bootstrap::schemaScript(QStringLiteral("training")), nullptr, &problem),
                 qPrintable(problem));
        const QString accion = QStringLiteral("INSERT INTO DBQXKWAC (QXACNIF, QXACDISCRIMI, QXACNRO) VALUES ('N', 'D', %1)");
        QVERIFY(run(path, accion.arg(1)));
        const QString tablaIdentidades =
            QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'QX_IDENTIDADES'");
        // Takes the caller's connection so that it can also read inside a transaction the caller
        // has open. A failed read or a missing row gives a value one below kNone, which keeps it
        // apart from an answer of kNone itself.
        const auto identidad = [&](Connection &c, int n) {
            Identity i;
            bool hallada = false;
            Error e;
            const bool leida =
                readIdentity(c, QStringLiteral("DBQXKWAC"), Columns{{QStringLiteral("QXACNRO")}, {n}}, i, hallada, &e);
            if (!leida)
                qWarning().noquote() << e.text();
            return leida && hallada ? i.value : Identity::kNone - 1;
        };
        // The identities a list of the actions reads with its rows, by number.
        const auto listadas = [&](Connection &c) {
            RowTable lista;
            Error e;
            // The identity is asked for as a column of the list itself, put in place of %1, so it
            // is read from column 1 of the result. This must work before the identities table
            // exists, too.
            if (!readTable(c, QStringLiteral("SELECT QXACNRO, %1 FROM DBQXKWAC ORDER BY QXACNRO")
                                  .arg(identityColumn(QStringLiteral("DBQXKWAC"))),
                           {}, lista, &e))
                qWarning().noquote() << e.text();
            QList<qint64> i;
            for (int f = 0; f < lista.rowCount(); ++f)
                i << lista.value(f, 1).toLongLong();
            return i;
        };

        Bootstrap::Result r;
        if (soloLectura) {
            if (!readOnly(path) || !readOnly(QFileInfo(path).absolutePath()))
                QSKIP("no way to make a file read-only here");
            r = prepare();
        } else {
            // A second connection plays the other program. It holds the file just during prepare
            // and lets go before the checks, which open the file themselves.
            Connection otro;
            QVERIFY(otro.open(path));
            QVERIFY(otro.exec(QStringLiteral("BEGIN EXCLUSIVE")));
            r = prepare();
            QVERIFY(otro.exec(QStringLiteral("ROLLBACK")));
            // A file in use is noted here and not among the problems, so r.ok() below holds for
            // both rows.
            QCOMPARE(r.locked, QStringList{path});
        }
        QVERIFY2(r.ok(), qPrintable(r.sentences().join(u'\n')));
        QVERIFY(!r.created.contains(QStringLiteral("QX_IDENTIDADES")));
        QCOMPARE(countRows(path, tablaIdentidades), 0);
        {
            Connection c;
            QVERIFY(c.open(path));
            QCOMPARE(identidad(c, 1), qint64(0));
            QCOMPARE(listadas(c), QList<qint64>{0});
            if (soloLectura) {
                // A write is refused as on any file that cannot be written; what it reads, it reads.
                Error e;
                // The transaction itself must start on a read-only file, and reading inside it
                // must work; the refusal comes with the insert.
                Transaction t(c, &e);
                QVERIFY2(t.active(), qPrintable(e.text()));
                QCOMPARE(identidad(c, 1), qint64(0));
                QVERIFY(!c.exec(accion.arg(2), {}, &e));
                QVERIFY2(e.description.startsWith(Textos::Texto_Comun(11, QStringLiteral("C")).arg(QDir::toNativeSeparators(path))),
                         qPrintable(e.description));
            }
        }
        // Undone here because the rest of the test writes; cleanup does it once more without harm.
        // In the row held by another program it changes nothing that matters.
        for (const QString &p : {path, QFileInfo(path).absolutePath()})
            makeWritable(p);
        QCOMPARE(countRows(path, tablaIdentidades), 0);
        Connection c;
        QVERIFY(c.open(path));
        {
            // Left without a commit, so the end of the block undoes the insert together with the
            // identities made for it.
            Transaction deshecha(c);
            QVERIFY(deshecha.active());
            QVERIFY(c.exec(accion.arg(2)));
        }
        // Counted over a connection of its own, which sees what has reached the file.
        QCOMPARE(countRows(path, tablaIdentidades), 0);
        {
            Error e;
            Transaction t(c, &e);
            QVERIFY2(t.active(), qPrintable(e.text()));
            // Number 2 can be used again because the first attempt was undone.
            QVERIFY(c.exec(accion.arg(2)));
            QVERIFY2(t.commit(&e), qPrintable(e.text()));
        }
        QCOMPARE(countRows(path, tablaIdentidades), 1);
        QCOMPARE(identidad(c, 1), qint64(0));
        QVERIFY(identidad(c, 2) > 0);
        // In the order of the actions: number 1, older than the identities, with 0, and number 2
        // with the one it was given.
        QCOMPARE(listadas(c), (QList<qint64>{0, identidad(c, 2)}));
        // Added over another connection: from here on the triggers stored in the file do the work,
        // whoever writes.
        QVERIFY(run(path, accion.arg(3)));
        // A later row has a higher identity than an earlier one.
        QVERIFY(identidad(c, 3) > identidad(c, 2));
    }

    void aSettingsFileOnAFullDiskIsReportedNotLeftEmpty()
    {
        qxtest::DiscoLleno disk(0);
        QVERIFY(disk.ok());
        Bootstrap::Result r;
        {
            // The disk is full while this object lives, so the block spans the preparation alone
            // and r is declared outside it for the checks.
            qxtest::DiscoLleno::Lleno full(disk);
            r = Bootstrap::prepareStart(disk.dir(), home());
        }
        QVERIFY(!r.ok());
        const QString ini = disk.dir() + QStringLiteral("/QX04.ini");
        QVERIFY2(r.sentences().first().contains(ini), qPrintable(r.sentences().join(u'\n')));
        QVERIFY(!r.created.contains(ini));
        // A file created and then not filled must not stay: the next start would take it for the
        // user's settings.
        QVERIFY(!QFileInfo::exists(ini));
    }

    void aLockedDatabaseIsLeftToTheProgramThatHoldsIt()
    {
        // Another program writes to the employment database while a program starts: the file is
        // in use, so it exists and that program checked it; the start neither waits for it nor
        // tells it, and prepares the rest; it notes the file found locked.
        QVERIFY(prepare().ok());
        const QString employment = Bootstrap::databasePath(m_dir, QStringLiteral("BASZJ"));
        const QString training = Bootstrap::databasePath(m_dir, QStringLiteral("BASKW"));
        QVERIFY(run(employment, QStringLiteral("PRAGMA user_version = 1"))); // to be checked again
        QVERIFY(run(training, QStringLiteral("PRAGMA user_version = 1")));
        // Gives the preparation work on a second database, so that r.created shows it went on past
        // the locked one.
        QVERIFY(run(training, QStringLiteral("DROP TABLE DBQXKWAC")));
        db::Connection other;
        QVERIFY(other.open(employment));
        QVERIFY(other.exec(QStringLiteral("BEGIN EXCLUSIVE")));
        const Bootstrap::Result r = prepare();
        QVERIFY(other.exec(QStringLiteral("ROLLBACK")));
        QVERIFY2(r.ok(), qPrintable(r.sentences().join(u'\n')));
        QVERIFY(r.created.contains(QStringLiteral("DBQXKWAC")));
        QCOMPARE(r.locked, QStringList{employment});
        // Checked at the next start.
        const Bootstrap::Result later = prepare();
        QVERIFY(later.ok());
        QVERIFY(later.locked.isEmpty());
        // The stamp set above has been replaced, so the check put off by the lock was done at this
        // start.
        QVERIFY(countRows(employment, QStringLiteral("PRAGMA user_version")) != 1);
    }

    void aFailedCreationLeavesNoFile()
    {
        const QString path = m_dir + QStringLiteral("/mala.sdb");
        QString problem;
        QStringList created;
        // The first statement is good and the second is not, so the failure comes when table A has
        // already been made; a database with just that table must not be left behind.
        QVERIFY(!Bootstrap::createDatabase(path, QStringLiteral("CREATE TABLE A (X TEXT);\nCREATE TABL roto;"),
                                           &created, &problem));
        QVERIFY(problem.contains(path));
        QVERIFY(created.isEmpty());
        QVERIFY(!QFileInfo::exists(path));
        QVERIFY(leftovers(m_dir).isEmpty());
    }
};

QX_TEST(BootstrapTest)

#include "tst_bootstrap.moc"
