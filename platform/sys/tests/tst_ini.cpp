/*
 * Checks how ini values are read, how a system name falls back and how paths are joined. One
 * shared ini file is written before the tests run, and each row of leer looks up a section and key
 * in it; latin1 writes a file of its own. The rows rely on the exact bytes of the shared file, so
 * the two must change together.
 */
#include "platform/sys/IniFile.h"
#include "platform/sys/Paths.h"
#include "platform/sys/SystemNames.h"

#include <QTemporaryDir>
#include <QtTest>
#include "platform/testsupport/TestMain.h"

class TstIni : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void leer_data();
    void leer();
    void ficheroAusente();
    void latin1();
    void nombres();
    void rutas_data();
    void rutas();

private:
    QString write(const QByteArray &bytes);
    QTemporaryDir m_dir;
    QString m_ini;
    int m_count = 0;
};

// Takes raw bytes, so a test chooses its own line ends and encoding. The counter gives each call a
// new name (f1.ini, f2.ini), and the file is closed on return, which flushes it before the caller
// reads it.
QString TstIni::write(const QByteArray &bytes)
{
    const QString path = m_dir.filePath(QStringLiteral("f%1.ini").arg(++m_count));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}

void TstIni::initTestCase()
{
    const QByteArray longValue(300, 'x');
    // UBICA and EXTENBAS each stand in two sections with different values, so a reader that
    // ignored sections would fail. The last two sections end their lines with LF alone, the others
    // with CR LF.
    m_ini = write("; comment\r\n"
                  "[Parametros]\r\n"
                  "UBICA=\\Bases\\\r\n"
                  "  EXTENBAS =  sdb   \r\n"
                  "VACIO=\r\n"
                  "BLANCOS=     \r\n"
                  "LARGO=" + longValue + "\r\n"
                  "IGUAL=a=b\r\n"
                  // A character of two code units, and a letter with its accent as a second
                  // character, each standing across the 254th position.
                  "CARA=" + QByteArray(253, 'c') + "\xF0\x9F\x98\x80z\r\n"
                  "ACENTO=" + QByteArray(253, 'c') + "e\xCC\x81z\r\n"
                  "[RPT]\r\n"
                  "UBICA=\\Informes\\\r\n"
                  "[CODIGOS]\n"
                  "A\xC3\x91O=2004\n"
                  "[Otra]\n"
                  "EXTENBAS=no\n");
}

void TstIni::leer_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::newRow("plain") << "Parametros" << "UBICA" << "\\Bases\\";
    QTest::newRow("trimmed") << "Parametros" << "EXTENBAS" << "sdb";
    QTest::newRow("case-insensitive") << "parametros" << "extenbas" << "sdb";
    QTest::newRow("same key other section") << "RPT" << "UBICA" << "\\Informes\\";
    QTest::newRow("empty value") << "Parametros" << "VACIO" << "";
    QTest::newRow("blank value") << "Parametros" << "BLANCOS" << "";
    QTest::newRow("missing key") << "Parametros" << "NADA" << "";
    QTest::newRow("missing section") << "Nada" << "UBICA" << "";
    QTest::newRow("equals in value") << "Parametros" << "IGUAL" << "a=b";
    QTest::newRow("non-ascii key") << "CODIGOS" << "AÑO" << "2004";
    QTest::newRow("cut to 254") << "Parametros" << "LARGO" << QString(254, u'x');
    // The character takes units 254 and 255, so a plain cut at 254 would keep half of it; the
    // value stops at 253.
    QTest::newRow("cut before a character of two units") << "Parametros" << "CARA" << QString(253, u'c');
    // The letter alone would fit as unit 254, but its accent is unit 255, so both go rather than
    // leave a bare e.
    QTest::newRow("cut before a letter and its accent") << "Parametros" << "ACENTO" << QString(253, u'c');
}

void TstIni::leer()
{
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QCOMPARE(ModIni::Leer_Ini(section, key, m_ini), value);
    // The same row goes through both ways of reading, which must agree.
    QCOMPARE(ModIni::Perfil(m_ini).leer(section, key), value);
}

void TstIni::ficheroAusente()
{
    // An empty and a null QString compare equal, so this asks for no text, not for a null string.
    QCOMPARE(ModIni::Leer_Ini("Parametros", "UBICA", m_dir.filePath("none.ini")), QString());
    QCOMPARE(ModIni::Leer_Ini("Parametros", "UBICA", m_dir.path()), QString()); // a folder
}

void TstIni::latin1()
{
    // A file saved in the Western code page still finds its keys and values.
    const QString path = write("[CODIGOS]\r\nA\xD1O=2004\r\nNOMBRE=Bilbao \xF1\r\n");
    // The byte D1 followed by O is not valid UTF-8, so the key is found only if the reader falls
    // back to the Western code page.
    QCOMPARE(ModIni::Leer_Ini("CODIGOS", "AÑO", path), QStringLiteral("2004"));
    QCOMPARE(ModIni::Leer_Ini("CODIGOS", "NOMBRE", path), QStringLiteral("Bilbao ñ"));
}

void TstIni::nombres()
{
    // The real names differ between machines, so only their presence is checked.
    QVERIFY(!NombresSistema::Obtener_Usuario().isEmpty());
    QVERIFY(!NombresSistema::Obtener_Equipo().isEmpty());
    QCOMPARE(NombresSistema::Nombre_O(QStringLiteral("  "), QStringLiteral("Desconocido")), QStringLiteral("Desconocido"));
    QCOMPARE(NombresSistema::Nombre_O(QString(), QStringLiteral("DEFAULT")), QStringLiteral("DEFAULT"));
    QCOMPARE(NombresSistema::Nombre_O(QStringLiteral(" PC-01 "), QStringLiteral("Desconocido")), QStringLiteral("PC-01"));
}

void TstIni::rutas_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("part");
    QTest::addColumn<QString>("joined");
    // The part's leading backslash must neither double the slash nor make the part replace the
    // folder.
    QTest::newRow("backslashes") << "/opt/qx" << "\\Bases\\" << "/opt/qx/Bases/";
    QTest::newRow("slash folder") << "/opt/qx/" << "\\Bases\\x.sdb" << "/opt/qx/Bases/x.sdb";
    QTest::newRow("empty part") << "/opt/qx" << "" << "/opt/qx/";
}

void TstIni::rutas()
{
    QFETCH(QString, folder);
    QFETCH(QString, part);
    QFETCH(QString, joined);
    QCOMPARE(Paths::join(folder, part), joined);
}

QX_TEST(TstIni)
#include "tst_ini.moc"
