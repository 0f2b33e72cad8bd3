/*
 * Checks clsXml from outside, through the files it leaves and the error it reports. A test builds
 * small databases in a temporary folder, calls one operation and compares bytes, decoded text or
 * the folder's listing with what is expected. The failure tests also plant an earlier file or list
 * the folder beforehand, to prove that nothing was replaced or left behind. The folder is shared
 * by the whole run and emptied before each test, and the message language is a global setting that
 * tests put back to 1 themselves.
 */
#include "BasePrueba.h"
#include "libs/xmlpack/clsXml.h"
#include "platform/base/Textos.h"
#include "platform/sys/FallosFichero.h"
#include "platform/testsupport/DiscoLleno.h"
#include "platform/testsupport/ErrorRecorder.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>
#include <cstring>
#include "platform/testsupport/TestMain.h"

namespace {

const QString Ext = QStringLiteral("sdb");

// The default value for RAZON_SOCIAL holds an ampersand, so the ordinary descriptions exercise
// escaping too, and some values are empty to show that their elements are still written. Tests
// that need a special character pass their own text.
clsXml::Identificacion identificacion(const QString &razonSocial = QStringLiteral("TALLERES EJEMPLO & CIA S.L."))
{
    return {{"FJ", "B"}, {"NIF", "B00000000"}, {"DISCRIMINANTE", "00"},
            {"RAZON_SOCIAL", razonSocial}, {"DEPARTAMENTO", ""}, {"DIRE", "CALLE MAYOR 1"},
            {"MUNI", "00000"}, {"CP", "00000"}, {"EMAIL", ""}, {"TFIJO", "000000000"},
            {"FAX", ""}, {"RESP_DNI", "00000000"}, {"RESP_NOMBRE", "APELLIDO APELLIDO, NOMBRE"}};
}

// A file that cannot be opened reads as empty, just like an empty file, so a test that must tell
// them apart checks the folder's listing or QFile::exists.
QByteArray leeFichero(const QString &ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Opening with WriteOnly alone truncates, so an existing file is replaced. The destructor closes
// the file before the caller goes on.
bool escribeFichero(const QString &ruta, const QByteArray &bytes)
{
    QFile f(ruta);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Expected bytes of a description written line by line: byte-order mark, UTF-16LE, CRLF.
QByteArray enUtf16(const QStringList &lineas)
{
    // Built by hand and not with Qt's encoder, so that the expected bytes do not depend on the
    // class the writer itself uses. The low byte goes first: "<" gives 3C 00 and "Ñ" (U+00D1)
    // gives D1 00.
    QByteArray out("\xFF\xFE", 2);
    for (const QString &l : lineas) {
        for (QChar c : l + QStringLiteral("\r\n")) {
            out.append(char(c.unicode() & 0xFF));
            out.append(char(c.unicode() >> 8));
        }
    }
    return out;
}

// The description's text, after checking its byte-order mark.
QString leeXml(const QString &ruta)
{
    // A file without the mark, or one that is missing, gives an empty text, which makes the
    // comparisons that follow fail. The two bytes of the mark are cut off before decoding, so a
    // U+FEFF still found in the text belongs to a value.
    const QByteArray bytes = leeFichero(ruta);
    if (!bytes.startsWith("\xFF\xFE"))
        return {};
    QStringDecoder d(QStringConverter::Utf16LE);
    return d.decode(bytes.mid(2));
}

} // namespace

// Each slot with a _data companion runs once per row of it, and init empties the folder before
// every such run. A row can therefore not lean on files made by the one before it.
class TestXmlPack : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Ends with the separator, as the folder fields of T_Bases and T_XML ask, so file names can be
    // appended directly.
    QString dir() const { return m_dir.path() + u'/'; }

    // An empty folder means the test folder.
    T_Bases base(const QString &nombre, const QString &carpeta = {}) const
    {
        return {carpeta.isEmpty() ? dir() : carpeta, nombre, Ext, {}};
    }
    T_XML descripcion(const QString &nombre = QStringLiteral("QXQX.xml")) const
    {
        return {dir(), nombre, QStringLiteral("xmc")};
    }
    // BasePrueba::Crea replaces no file, so an earlier database of the same name is removed first.
    bool creaBase(const QString &nombre, const QString &script) const
    {
        QFile::remove(dir() + nombre + u'.' + Ext);
        return BasePrueba::Crea(dir() + nombre + u'.' + Ext, script);
    }
    // Describes one database holding one table T with one column V of the declared type and the
    // stored value; answers the text written for the field.
    QString campo(const QString &tipo, const QString &valorSql)
    {
        // valorSql is put into the statement as an SQL expression and not bound, so text rows
        // bring their own quotes and a row may compute its value, such as char(13, 10).
        if (!creaBase("VALORES", QStringLiteral("CREATE TABLE T (V %1); INSERT INTO T VALUES (%2);")
                                     .arg(tipo, valorSql)))
            return QStringLiteral("<no se pudo crear>");
        clsXml xml;
        // Failures come back as a text in angle brackets. No expected value looks like that, so
        // QCOMPARE fails and shows the reason.
        if (!xml.Generar_XML(identificacion(), {base("VALORES")}, descripcion()))
            return QStringLiteral("<fallo: %1>").arg(xml.Ultimo_Error().text());
        const QString texto = leeXml(dir() + "QXQX.xml");
        const QString abre = QStringLiteral("<CMP ID='V' IMP='S' PRC='S'>");
        const qsizetype i = texto.indexOf(abre);
        // The closing mark includes the </CAMPOS> line, which fits because the table has a single
        // column; a line break inside the value does not end the search early.
        const qsizetype j = texto.indexOf(QStringLiteral("</CMP>\r\n</CAMPOS>"), i);
        return i < 0 || j < 0 ? QStringLiteral("<sin campo>") : texto.mid(i + abre.size(), j - i - abre.size());
    }
    // Hidden files are not listed; discoLleno, which wants to see them, asks for them itself.
    QStringList ficheros() const { return QDir(dir()).entryList(QDir::Files, QDir::Name); }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void init()
    {
        // Runs before each test and each data row.
        for (const QString &f : ficheros())
            QFile::remove(dir() + f);
    }

    void ejemploCompletoByteAByte()
    {
        // Columns created out of order: the description lists them alphabetically.
        QVERIFY(creaBase("GENERAL0", "CREATE TABLE DBQXRELE (DG_NIF TEXT COLLATE NOCASE, DG_REPRESEN TEXT COLLATE NOCASE, "
            "DG_DISCRIMI TEXT COLLATE NOCASE, DG_LETREPRE TEXT COLLATE NOCASE, "
            "DG_DNIREPRE TEXT COLLATE NOCASE, PRIMARY KEY (DG_NIF, DG_DISCRIMI)); "
            "INSERT INTO DBQXRELE VALUES ('B00000000', 'APELLIDO APELLIDO, NOMBRE', '00', NULL, '00000000'); "));
        // An earlier description of the same name is replaced.
        QVERIFY(escribeFichero(dir() + "QXQX.xml", "anterior"));
        // The recorder has to exist before the call under test, so that its count covers it.
        qxtest::ErrorRecorder errores;
        clsXml xml;
        QVERIFY(xml.Generar_XML(identificacion(), {base("GENERAL0")}, descripcion()));

        QFile esperado(QStringLiteral(XMLPACK_FIXTURES "/descripcion_ejemplo.xml"));
        // Text mode turns CRLF into LF on reading, so the fixture may be stored with either line
        // ending; enUtf16 puts the CRLF back.
        QVERIFY(esperado.open(QIODevice::ReadOnly | QIODevice::Text));
        QStringList lineas = QString::fromUtf8(esperado.readAll()).split(u'\n');
        // The fixture ends with a line break, so the split yields one empty piece after it. It has
        // to go, or enUtf16 would add a line too many.
        QCOMPARE(lineas.takeLast(), QString());
        // The sum is 4 opening lines, 13 identification pairs and their closing tag, 7 opening
        // tags from BASES to CAMPOS, 5 fields and 8 closing tags: 38. It guards against a fixture
        // cut short.
        QCOMPARE(lineas.size(), 38);
        const QByteArray escrito = leeFichero(dir() + "QXQX.xml");
        QCOMPARE(escrito, enUtf16(lineas));
        // The raw bytes themselves: byte-order mark, "<?", and CRLF closing the last line.
        QCOMPARE(escrito.left(6), QByteArray("\xFF\xFE<\0?\0", 6));
        QCOMPARE(escrito.right(4), QByteArray("\r\0\n\0", 4));
        QCOMPARE(errores.count(), 0);
        // The whole listing is compared, so a temporary file left under a visible name would fail
        // here.
        QCOMPARE(ficheros(), QStringList({"GENERAL0.sdb", "QXQX.xml"}));
    }

    // Three databases cover the rules of seDescribe. In the first, MSYS on its own has the
    // excluded prefix and OBLIGA matches exactly, while names that merely contain OBLIGA or extend
    // it stay, which leaves 3 of 7 tables.
    void tablasQueSeDescriben()
    {
        // SQLite names are case-insensitive: OBLIGA and Obliga live in different databases.
        QVERIFY(creaBase("EXCLUSIONES", "CREATE TABLE MSysObjects (A TEXT); CREATE TABLE msysAccessObjects (A TEXT); "
            "CREATE TABLE MSYS (A TEXT); CREATE TABLE OBLIGA (A TEXT); "
            "CREATE TABLE XOBLIGA (A TEXT); CREATE TABLE OBLIGAS (A TEXT); CREATE TABLE Obliga2 (A TEXT); "
            "INSERT INTO OBLIGA VALUES ('no'); INSERT INTO MSYS VALUES ('no'); "));
        // Obliga differs from the excluded name in case alone and is therefore described.
        QVERIFY(creaBase("MINUSCULAS", "CREATE TABLE Obliga (A INTEGER PRIMARY KEY AUTOINCREMENT, B TEXT); "
            "INSERT INTO Obliga (B) VALUES ('si'); "));
        // No table remains here, and the database still gets its BASE element with a count of 0.
        QVERIFY(creaBase("SOLOSISTEMA", "CREATE TABLE MSysACEs (A TEXT); CREATE TABLE OBLIGA (A TEXT); "
            "CREATE TABLE qx_identidades (ID INTEGER, TABLA TEXT, FILA INTEGER); "
            "INSERT INTO qx_identidades VALUES (1, 'OBLIGA', 1);"));
        clsXml xml;
        // With no identification pairs the block is written empty, which keeps the expected text
        // short.
        QVERIFY(xml.Generar_XML({}, {base("EXCLUSIONES"), base("MINUSCULAS"), base("SOLOSISTEMA")},
                                descripcion()));
        const QString texto = leeXml(dir() + "QXQX.xml");
        // sqlite_sequence (made by AUTOINCREMENT), the system tables and the rows' identities are
        // left out; the order
        // is alphabetical whatever the letter case; empty tables carry no REGISTROS block.
        const QString esperado = QStringLiteral(
            "<IDENTIFICACION>\r\n</IDENTIFICACION>\r\n<BASES NUMERO='6'>\r\n"
            "<BASE NOMBRE=\"EXCLUSIONES\">\r\n<TABLAS NUMERO='3'>\r\n"
            "<TABLA NOMBRE=\"Obliga2\">\r\n</TABLA>\r\n"
            "<TABLA NOMBRE=\"OBLIGAS\">\r\n</TABLA>\r\n"
            "<TABLA NOMBRE=\"XOBLIGA\">\r\n</TABLA>\r\n"
            "</TABLAS>\r\n</BASE>\r\n"
            "<BASE NOMBRE=\"MINUSCULAS\">\r\n<TABLAS NUMERO='1'>\r\n"
            "<TABLA NOMBRE=\"Obliga\">\r\n<REGISTROS NUMERO='1'>\r\n<REGISTRO NOMBRE='1'>\r\n"
            "<CAMPOS NUMERO='2'>\r\n<CMP ID='A' IMP='S' PRC='S'>1</CMP>\r\n"
            "<CMP ID='B' IMP='S' PRC='S'>si</CMP>\r\n</CAMPOS>\r\n</REGISTRO>\r\n</REGISTROS>\r\n</TABLA>\r\n"
            "</TABLAS>\r\n</BASE>\r\n"
            "<BASE NOMBRE=\"SOLOSISTEMA\">\r\n<TABLAS NUMERO='0'>\r\n</TABLAS>\r\n</BASE>\r\n"
            "</BASES>\r\n</ENTIDAD>\r\n");
        // Only the end is compared; the three lines before the identification are covered by the
        // byte comparison of the full example. "Obliga2" comes before "OBLIGAS" because "2" sorts
        // before "S"; by exact characters OBLIGAS would come first.
        QVERIFY2(texto.endsWith(esperado), qPrintable(texto));
    }

    void registrosNumeradosPorTabla()
    {
        // B is created before A, so the order found in the text comes from the sort and not from
        // the database.
        QVERIFY(creaBase("UNA", "CREATE TABLE B (N INTEGER); CREATE TABLE A (N INTEGER); "
            "INSERT INTO A VALUES (10); INSERT INTO A VALUES (20); INSERT INTO A VALUES (30); "
            "INSERT INTO B VALUES (40); INSERT INTO B VALUES (50); "));
        clsXml xml;
        // The same database is listed seven times. Each entry is described again in full, while
        // the number in BASES is a fixed text that stays 6.
        QVERIFY(xml.Generar_XML(identificacion(), QVector<T_Bases>(7, base("UNA")), descripcion()));
        const QString texto = leeXml(dir() + "QXQX.xml");
        QCOMPARE(texto.count(QStringLiteral("<BASES NUMERO='6'>")), 1);
        QCOMPARE(texto.count(QStringLiteral("<BASE NOMBRE=\"UNA\">")), 7);
        // The expected text runs past the end of A into the first row of B, which shows that the
        // numbering starts again at 1 for each table.
        const QString tablaA = QStringLiteral(
            "<TABLA NOMBRE=\"A\">\r\n<REGISTROS NUMERO='3'>\r\n"
            "<REGISTRO NOMBRE='1'>\r\n<CAMPOS NUMERO='1'>\r\n<CMP ID='N' IMP='S' PRC='S'>10</CMP>\r\n</CAMPOS>\r\n</REGISTRO>\r\n"
            "<REGISTRO NOMBRE='2'>\r\n<CAMPOS NUMERO='1'>\r\n<CMP ID='N' IMP='S' PRC='S'>20</CMP>\r\n</CAMPOS>\r\n</REGISTRO>\r\n"
            "<REGISTRO NOMBRE='3'>\r\n<CAMPOS NUMERO='1'>\r\n<CMP ID='N' IMP='S' PRC='S'>30</CMP>\r\n</CAMPOS>\r\n</REGISTRO>\r\n"
            "</REGISTROS>\r\n</TABLA>\r\n<TABLA NOMBRE=\"B\">\r\n<REGISTROS NUMERO='2'>\r\n"
            "<REGISTRO NOMBRE='1'>\r\n");
        QCOMPARE(texto.count(tablaA), 7);
    }

    // Each row gives a declared column type, an SQL expression for the stored value and the text
    // expected in the field. Together they take the paths through TextoCampo::Texto.
    void valorDelCampo_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("valorSql");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("nulo") << "TEXT COLLATE NOCASE" << "NULL" << "";
        QTest::newRow("texto vacío") << "TEXT COLLATE NOCASE" << "''" << "";
        // Blanks at both ends survive; only a date column trims, and just for matching.
        QTest::newRow("texto con blancos") << "TEXT" << "'  a b  '" << "  a b  ";
        QTest::newRow("salto de línea") << "TEXT" << "'uno' || char(13, 10) || 'dos'" << "uno\r\ndos";
        // Quotes stay as they are in element content, since no delimiter is passed there, and a
        // ">" that does not close "]]>" is left alone.
        QTest::newRow("escapes") << "TEXT" << "'a<b & \"c\" ''d'' >'" << "a&lt;b &amp; \"c\" 'd' >";
        QTest::newRow("eñe") << "TEXT" << "'Ñandú'" << "Ñandú";
        QTest::newRow("entero") << "INTEGER" << "-42" << "-42";
        QTest::newRow("decimal") << "DOUBLE" << "1234567.5" << "1234567,5";
        QTest::newRow("decimal pequeño") << "DOUBLE" << "0.1" << "0,1";
        // The column's real affinity stores 300 as a floating-point number, and the general form
        // then drops the decimals.
        QTest::newRow("decimal entero") << "DOUBLE" << "300" << "300";
        QTest::newRow("decimal negativo") << "DOUBLE" << "-2.25" << "-2,25";
        QTest::newRow("decimal cero") << "DOUBLE" << "0" << "0";
        // The binary sum need not be exactly 1000.3; rounding to 15 significant digits gives the
        // clean figure.
        QTest::newRow("decimal céntimos") << "DOUBLE" << "1000.1 + 0.2" << "1000,3";
        QTest::newRow("fecha") << "DATE" << "'2004-03-09'" << "09/03/2004";
        // A time of midnight is dropped, so this reads the same as the row without a time.
        QTest::newRow("fecha medianoche") << "DATE" << "'2004-03-09 00:00:00'" << "09/03/2004";
        QTest::newRow("fecha y hora") << "DATE" << "'2004-12-31 14:05:07'" << "31/12/2004 14:05:07";
        // Text that does not match the date pattern comes back unchanged.
        QTest::newRow("fecha no válida") << "DATE" << "'mañana'" << "mañana";
        QTest::newRow("sí") << "BOOLEAN NOT NULL DEFAULT 0" << "1" << "Verdadero";
        // Every number other than 0 counts as yes, so -1 gives the same text as 1.
        QTest::newRow("sí -1") << "BOOLEAN" << "-1" << "Verdadero";
        QTest::newRow("no") << "BOOLEAN NOT NULL DEFAULT 0" << "0" << "Falso";
        // Null is settled before the type is looked at, so it is not written as "Falso".
        QTest::newRow("sí/no nulo") << "BOOLEAN" << "NULL" << "";
    }
    void valorDelCampo()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, valorSql);
        QFETCH(QString, esperado);
        QCOMPARE(campo(tipo, valorSql), esperado);
    }

    // Puts both quote marks into names, because the two attributes use different delimiters and
    // each must escape just its own.
    void nombresEscapados()
    {
        // Doubled quotes are SQL's way to write one quote inside a name: the table is called
        // A"&<'B and the second column x"y.
        QVERIFY(creaBase("NOMBRES", "CREATE TABLE \"A\"\"&<'B\" (\"it's\" TEXT, \"x\"\"y\" TEXT); "
            "INSERT INTO \"A\"\"&<'B\" VALUES ('1', '2'); "));
        clsXml xml;
        QVERIFY(xml.Generar_XML(identificacion(QStringLiteral("<S & 'Q' \"R\">")),
                                {base("NOMBRES")}, descripcion()));
        const QString texto = leeXml(dir() + "QXQX.xml");
        QVERIFY(texto.contains(QStringLiteral("<RAZON_SOCIAL>&lt;S &amp; 'Q' \"R\"></RAZON_SOCIAL>\r\n")));
        // Delimited by double quotes: the quote becomes &quot; and the apostrophe stays.
        QVERIFY(texto.contains(QStringLiteral("<TABLA NOMBRE=\"A&quot;&amp;&lt;'B\">\r\n")));
        // Delimited by apostrophes, the other way round: it's is escaped and the quote in x"y
        // stays.
        QVERIFY(texto.contains(QStringLiteral("<CMP ID='it&apos;s' IMP='S' PRC='S'>1</CMP>\r\n"
                                              "<CMP ID='x\"y' IMP='S' PRC='S'>2</CMP>\r\n")));
    }

    // The two folder columns are appended to the test folder, so an empty one means the test
    // folder itself. In each row one of them is wrong, either the second database's or the
    // description's.
    void fallosDejanLoQueHabia_data()
    {
        QTest::addColumn<QString>("carpetaBase");
        QTest::addColumn<QString>("carpetaXml");
        QTest::addColumn<int>("numero");
        // The number comes from the failed opening of the database and is passed on unchanged by
        // Falla(e); the other rows expect RutaNoEncontrada.
        QTest::newRow("base que no existe") << "falta/" << "" << 3024;
        QTest::newRow("carpeta que no existe") << "" << "no-existe/" << 76;
        // Here a database file stands where the path needs a folder.
        QTest::newRow("carpeta que es un fichero") << "" << "GENERAL0.sdb/" << 76;
    }
    void fallosDejanLoQueHabia()
    {
        QFETCH(QString, carpetaBase);
        QFETCH(QString, carpetaXml);
        QFETCH(int, numero);
        QVERIFY(creaBase("GENERAL0", "CREATE TABLE T (A TEXT); INSERT INTO T VALUES ('x');"));
        QVERIFY(escribeFichero(dir() + "QXQX.xml", "anterior"));
        // Taken after the databases and the earlier description exist, so it is the state that has
        // to be found again.
        const QStringList antes = ficheros();

        qxtest::ErrorRecorder errores;
        clsXml xml;
        T_XML destino = descripcion();
        destino.Ubica = dir() + carpetaXml;
        // The first database is good. In the row with the missing database the failure therefore
        // comes when part of the description has already been produced, and that part must be
        // dropped.
        QVERIFY(!xml.Generar_XML(identificacion(), {base("GENERAL0"), base("GENERAL0", dir() + carpetaBase)},
                                 destino));
        QCOMPARE(xml.Ultimo_Error().number, numero);
        QVERIFY(!xml.Ultimo_Error().description.isEmpty());
        QCOMPARE(leeFichero(dir() + "QXQX.xml"), QByteArray("anterior"));
        QCOMPARE(ficheros(), antes);
        QCOMPARE(errores.count(), 0);
    }

    // Tried first in an empty folder, where no file may appear, and then over an earlier
    // description, which must keep its bytes.
    void listaVaciaNoEscribeNada()
    {
        clsXml xml;
        QVERIFY(!xml.Generar_XML(identificacion(), {}, descripcion()));
        QVERIFY(ficheros().isEmpty());
        QVERIFY(escribeFichero(dir() + "QXQX.xml", "anterior"));
        QVERIFY(!xml.Generar_XML(identificacion(), {}, descripcion()));
        QCOMPARE(leeFichero(dir() + "QXQX.xml"), QByteArray("anterior"));
    }

    // The archive's name is the file's name less its last three characters plus the extension.
    void comprimeYConservaLosBytes_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("comprimido");
        QTest::newRow("descripción") << "QXQX20040101120000.xml" << "xmc" << "QXQX20040101120000.xmc";
        QTest::newRow("base de datos") << "GENERAL0.sdb" << "sdc" << "GENERAL0.sdc";
        // Three characters go, not the whole extension: "DATOS.xmlx" leaves "DATOS.x", and "abc"
        // makes it "DATOS.xabc".
        QTest::newRow("extensión de cuatro") << "DATOS.xmlx" << "abc" << "DATOS.xabc";
        QTest::newRow("extensión zip") << "DATOS.xml" << "ZIP" << "DATOS.ZIP";
    }
    void comprimeYConservaLosBytes()
    {
        QFETCH(QString, nombre);
        QFETCH(QString, extension);
        QFETCH(QString, comprimido);
        QVERIFY(creaBase("GENERAL0", "CREATE TABLE T (A TEXT); INSERT INTO T VALUES ('x');"));
        // The database row compresses the .sdb file just made; the others first need a description
        // under their own name.
        if (!nombre.endsWith(".sdb")) {
            clsXml xml;
            QVERIFY(xml.Generar_XML(identificacion(), {base("GENERAL0")}, descripcion(nombre)));
        }
        const QByteArray original = leeFichero(dir() + nombre);
        QVERIFY(!original.isEmpty());
        // Other archives of the folder and an earlier compressed copy.
        QVERIFY(escribeFichero(dir() + "OTRO.zip", "otro"));
        // This row runs with no archive of that name present; the others must replace an earlier
        // one.
        if (comprimido != "DATOS.ZIP")
            QVERIFY(escribeFichero(dir() + comprimido, "anterior"));
        // The current folder belongs to the whole process, so compressing must leave it as it was.
        const QString actual = QDir::currentPath();

        clsXml xml;
        QVERIFY2(xml.Comprime_XML({dir(), nombre, extension}), qPrintable(xml.Ultimo_Error().text()));
        QCOMPARE(QDir::currentPath(), actual);

        QProcess unzip;
        // The archive is judged by an independent program: -t checks its integrity, -Z1 lists its
        // entries one per line, and -p writes the entry's contents to the output.
        unzip.start("unzip", {"-tq", dir() + comprimido});
        QVERIFY(unzip.waitForFinished());
        QCOMPARE(unzip.exitCode(), 0);
        unzip.start("unzip", {"-Z1", dir() + comprimido});
        QVERIFY(unzip.waitForFinished());
        // Equality with the bare name proves two things at once: there is a single entry, and it
        // carries no folder.
        QCOMPARE(QString::fromUtf8(unzip.readAllStandardOutput()).trimmed(), nombre);
        unzip.start("unzip", {"-p", dir() + comprimido, nombre});
        QVERIFY(unzip.waitForFinished());
        QCOMPARE(unzip.readAllStandardOutput(), original);

        QStringList esperados{"GENERAL0.sdb", "OTRO.zip", nombre, comprimido};
        // In the database row nombre is GENERAL0.sdb again, and the listing shows a file once.
        esperados.removeDuplicates();
        esperados.sort();
        QStringList hay = ficheros();
        // Both lists go through the same sort, since the order entryList uses need not agree with
        // it.
        hay.sort();
        QCOMPARE(hay, esperados);
        QCOMPARE(leeFichero(dir() + "OTRO.zip"), QByteArray("otro"));
    }

    // A missing file and a missing folder give the same number, FicheroNoEncontrado.
    void compresionFallida_data()
    {
        QTest::addColumn<QString>("ubica");
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<int>("numero");
        QTest::newRow("fichero que no existe") << "" << "FALTA.xml" << 53;
        QTest::newRow("carpeta que no existe") << "no-existe/" << "QXQX.xml" << 53;
        // No file "ab" exists either, yet ArgumentoNoValido is expected: the length of the name
        // has to be judged before the file is looked for.
        QTest::newRow("nombre demasiado corto") << "" << "ab" << 5;
    }
    void compresionFallida()
    {
        QFETCH(QString, ubica);
        QFETCH(QString, nombre);
        QFETCH(int, numero);
        // This is the name the archive of FALTA.xml would take, so a failed compression must not
        // disturb it.
        QVERIFY(escribeFichero(dir() + "FALTA.xmc", "anterior"));
        const QStringList antes = ficheros();
        clsXml xml;
        QVERIFY(!xml.Comprime_XML({dir() + ubica, nombre, "xmc"}));
        QCOMPARE(xml.Ultimo_Error().number, numero);
        QCOMPARE(ficheros(), antes);
        QCOMPARE(leeFichero(dir() + "FALTA.xmc"), QByteArray("anterior"));
    }

    // The four combinations of target present or absent and the two modes. Only an existing target
    // with No_sobreescribir fails, and it keeps its bytes.
    void copiaDeFicheros_data()
    {
        QTest::addColumn<bool>("existeDestino");
        QTest::addColumn<int>("modo");
        QTest::addColumn<bool>("resultado");
        QTest::addColumn<QByteArray>("destinoFinal");
        QTest::newRow("nuevo, sobreescribir") << false << int(Sobreescribir) << true << QByteArray("origen");
        QTest::newRow("nuevo, no sobreescribir") << false << int(No_sobreescribir) << true << QByteArray("origen");
        QTest::newRow("existe, sobreescribir") << true << int(Sobreescribir) << true << QByteArray("origen");
        QTest::newRow("existe, no sobreescribir") << true << int(No_sobreescribir) << false << QByteArray("anterior");
    }
    void copiaDeFicheros()
    {
        QFETCH(bool, existeDestino);
        QFETCH(int, modo);
        QFETCH(bool, resultado);
        QFETCH(QByteArray, destinoFinal);
        QVERIFY(escribeFichero(dir() + "origen.bin", "origen"));
        if (existeDestino)
            QVERIFY(escribeFichero(dir() + "destino.bin", "anterior"));
        clsXml xml;
        QCOMPARE(xml.Copia_Fichero(dir() + "origen.bin", dir() + "destino.bin", Tipo_Copia(modo)), resultado);
        QCOMPARE(leeFichero(dir() + "destino.bin"), destinoFinal);
        // Just the two files remain, after a success and after a refusal alike.
        QCOMPARE(ficheros(), QStringList({"destino.bin", "origen.bin"}));
    }

    // A copy onto a file that must not be replaced, and a compression of a name too short to
    // take its extension, are told in the user's language naming the file.
    void avisosEnElIdioma_data()
    {
        QTest::addColumn<QString>("letra");
        QTest::addColumn<QString>("operacion");
        // Two languages by two operations give four rows, named like "C copia".
        for (const char *letra : {"C", "E"})
            for (const char *operacion : {"copia", "compresion"})
                QTest::addRow("%s %s", letra, operacion) << QString::fromLatin1(letra) << QString::fromLatin1(operacion);
    }
    void avisosEnElIdioma()
    {
        QFETCH(QString, letra);
        QFETCH(QString, operacion);
        QVERIFY(escribeFichero(dir() + "origen.bin", "origen"));
        QVERIFY(escribeFichero(dir() + "destino.bin", "anterior"));
        // Letter C goes with language number 1 and E with 2; the expected texts below are looked
        // up by the letter.
        Textos::Fijar_Idioma(letra == u"C" ? 1 : 2);
        clsXml xml;
        const bool copia = operacion == u"copia";
        const bool hecho = copia ? xml.Copia_Fichero(dir() + "origen.bin", dir() + "destino.bin", No_sobreescribir)
                                 : xml.Comprime_XML({dir(), "ab", "xmc"});
        // Put back before the first check, because a failing QVERIFY leaves the function at once
        // and the following tests would run in the other language.
        Textos::Fijar_Idioma(1);
        QVERIFY(!hecho);
        // The message names the path with the system's separators, so the expected text converts
        // it too.
        const QString esperado = copia ? Textos::Texto_Comun(61, letra).arg(QDir::toNativeSeparators(dir() + "destino.bin"))
                                       : Textos::Texto_Comun(60, letra).arg(QDir::toNativeSeparators(dir() + "ab"));
        QCOMPARE(xml.Ultimo_Error().description, esperado);
        QCOMPARE(leeFichero(dir() + "destino.bin"), QByteArray("anterior"));
    }

    // Each file of the package written into a folder with 4 KB left: the write fails and says
    // so, and the folder keeps what it held. The files are small enough to stay in a write
    // buffer until the end, where a buffered save once answered success over an empty file.
    void discoLleno_data()
    {
        QTest::addColumn<QString>("operacion");
        QTest::newRow("copia") << "copia";
        QTest::newRow("compresión") << "compresion";
        QTest::newRow("descripción") << "descripcion";
    }
    void discoLleno()
    {
        QFETCH(QString, operacion);
        qxtest::DiscoLleno disco(4096);
        QVERIFY(disco.ok());
        const QString lleno = disco.dir() + u'/';
        // Bytes that no compression makes smaller. The file compressed lies beside its archive:
        // on the small file system it takes the room left; under the size limit it is written
        // before the limit, and its archive must outgrow the limit.
        const int tamano = operacion == "compresion" && disco.soloLaCarpeta() ? 3000 : 6000;
        // In a folder with 4,096 bytes of room, 3,000 go to the file itself and an archive of the
        // same size no longer fits beside it. Otherwise 6,000 bytes exceed the limit on their own.
        QByteArray azar(tamano, 0);
        // A fixed seed gives the same bytes in every run.
        QRandomGenerator generador(7);
        for (char &c : azar)
            c = char(generador.bounded(256));
        QVERIFY(escribeFichero(dir() + "origen.bin", azar));
        QString filas;
        // A row of this table takes about 129 characters with its tags and line ends, 258 bytes in
        // UTF-16, so twenty rows pass 5,000 bytes and cannot fit in 4,096.
        for (int i = 0; i < 20; ++i)
            filas += QStringLiteral("INSERT INTO T VALUES ('fila número %1 de la tabla');").arg(i);
        QVERIFY(creaBase("GRANDE", QStringLiteral("CREATE TABLE T (A TEXT);") + filas));
        // Placed before the shortage begins, since the file to compress has to be complete.
        if (operacion == "compresion")
            QVERIFY(QFile::copy(dir() + "origen.bin", lleno + "DATOS.bin"));
        // Hidden files are included, so that a temporary file left behind would show under any
        // name.
        const QStringList antes = QDir(lleno).entryList(QDir::Files | QDir::Hidden);

        clsXml xml;
        bool hecho = true;
        {
            // The object lives for the one call, so the checks after the block run when it is
            // gone.
            qxtest::DiscoLleno::Lleno enCurso(disco);
            if (operacion == "copia")
                hecho = xml.Copia_Fichero(dir() + "origen.bin", lleno + "PAQUETE.xmc", Sobreescribir);
            else if (operacion == "compresion")
                hecho = xml.Comprime_XML({lleno, "DATOS.bin", "zip"});
            else
                hecho = xml.Generar_XML(identificacion(), {base("GRANDE")}, {lleno, "QXQX.xml", "xmc"});
        }
        QVERIFY(!hecho);
        // The opening must succeed and the writing fail: a description that could not even be
        // opened would report RutaNoEncontrada.
        QCOMPARE(xml.Ultimo_Error().number, int(clsXml::ErrorEscritura));
        QCOMPARE(QDir(lleno).entryList(QDir::Files | QDir::Hidden), antes);
        // One sentence naming the file, the system's reason after it.
        const QString fichero = lleno + (operacion == "copia" ? "PAQUETE.xmc" : operacion == "compresion" ? "DATOS.zip" : "QXQX.xml");
        // The message names the final file and not a temporary one. The reason depends on how the
        // shortage is made: ENOSPC on a small file system, EFBIG under a size limit.
        QCOMPARE(xml.Ultimo_Error().description,
                 FallosFichero::Texto(FallosFichero::Causa::DiscoLleno, fichero,
                                      QString::fromLocal8Bit(std::strerror(disco.soloLaCarpeta() ? ENOSPC : EFBIG))));
    }

    // A value holding "]]>" is written so that a parser reads it back as it was.
    void textoQueCierraUnaSeccion()
    {
        // "]]>" is the one sequence here that needs escaping; "]] >" and "]>" look alike but may
        // stand as they are.
        QVERIFY(creaBase("CDATA", "CREATE TABLE T (V TEXT); INSERT INTO T VALUES ('a]]>b ]] > c]>');"));
        clsXml xml;
        QVERIFY(xml.Generar_XML(identificacion(QStringLiteral("X]]>Y")), {base("CDATA")}, descripcion()));
        QXmlStreamReader lector(leeXml(dir() + "QXQX.xml"));
        QStringList valores;
        while (!lector.atEnd()) {
            // readElementText resolves the references and moves on to the closing tag, so the loop
            // continues with the next element.
            if (lector.readNext() == QXmlStreamReader::StartElement
                && (lector.name() == u"CMP" || lector.name() == u"RAZON_SOCIAL"))
                valores << lector.readElementText();
        }
        QVERIFY2(!lector.hasError(), qPrintable(lector.errorString()));
        // The identification is written before the databases, so its value is read first.
        QCOMPARE(valores, QStringList({"X]]>Y", "a]]>b ]] > c]>"}));
    }

    // A value no XML parser could read is refused with its table, row and column, and no
    // description is written.
    void valorQueNoSePuedeEscribir_data()
    {
        QTest::addColumn<QString>("valorSql");
        QTest::newRow("carácter de control") << "'a' || char(1) || 'b'";
        QTest::newRow("salto de página") << "char(12)";
        QTest::newRow("escape") << "char(27)";
    }
    void valorQueNoSePuedeEscribir()
    {
        QFETCH(QString, valorSql);
        // The first row is fine and the second is not, so the refusal comes after a complete row
        // has been written.
        QVERIFY(creaBase("CONTROL", QStringLiteral("CREATE TABLE DBQXDAGE (DG_NIF TEXT, DG_RAZSOCIAL TEXT);"
                                                   "INSERT INTO DBQXDAGE VALUES ('A1', 'bien');"
                                                   "INSERT INTO DBQXDAGE VALUES ('A2', %1);").arg(valorSql)));
        clsXml xml;
        QVERIFY(!xml.Generar_XML(identificacion(), {base("CONTROL")}, descripcion()));
        const QString error = xml.Ultimo_Error().description;
        // The blank before the 2 looks for the row number as a word of the sentence.
        QVERIFY2(error.contains("DBQXDAGE") && error.contains("DG_RAZSOCIAL") && error.contains(" 2"),
                 qPrintable(error));
        QVERIFY(!QFile::exists(dir() + "QXQX.xml"));
    }

    // Every noncharacter in a stored value is refused as a control character is, naming its code:
    // none is written as another character. The characters beside them are written as they are.
    void noCaracterEnUnValor_data()
    {
        // Takes both ends of the range U+FDD0 to U+FDEF and codes from the last two places of a
        // plane. The two above U+FFFF are stored as surrogate pairs in a QString, so they are
        // found only if the check works by whole characters and not by halves.
        QTest::addColumn<QString>("letra");
        QTest::addColumn<uint>("punto");
        QTest::newRow("U+FFFE") << "C" << 0xFFFEu;
        QTest::newRow("U+FFFF") << "C" << 0xFFFFu;
        QTest::newRow("U+FDD0") << "C" << 0xFDD0u;
        QTest::newRow("U+FDEF") << "E" << 0xFDEFu;
        QTest::newRow("U+1FFFE") << "C" << 0x1FFFEu;
        QTest::newRow("U+10FFFF") << "E" << 0x10FFFFu;
    }
    void noCaracterEnUnValor()
    {
        QFETCH(QString, letra);
        QFETCH(uint, punto);
        Textos::Fijar_Idioma(letra == u"C" ? 1 : 2);
        // The code goes into the statement in decimal, so 0xFFFE becomes char(65534), and the
        // engine itself makes the character.
        QVERIFY(creaBase("NOCAR", QStringLiteral("CREATE TABLE DBQXDAGE (DG_NIF TEXT, DG_RAZSOCIAL TEXT);"
                                                 "INSERT INTO DBQXDAGE VALUES ('A1', 'bien');"
                                                 "INSERT INTO DBQXDAGE VALUES ('A2', 'mal' || char(%1) || 'o');").arg(punto)));
        clsXml xml;
        const bool hecho = xml.Generar_XML(identificacion(), {base("NOCAR")}, descripcion());
        Textos::Fijar_Idioma(1);
        QVERIFY(!hecho);
        QCOMPARE(xml.Ultimo_Error().number, int(clsXml::ArgumentoNoValido));
        // Has to follow the form of codigo in clsXml.cpp: at least four digits, in capitals.
        const QString codigo = QStringLiteral("U+%1").arg(punto, 4, 16, QLatin1Char('0')).toUpper();
        // Placeholders are filled in the order Escribe_Tabla uses: table, row number, then column
        // and code together.
        QCOMPARE(xml.Ultimo_Error().description,
                 Textos::Texto_Comun(20, letra).arg(QStringLiteral("DBQXDAGE")).arg(2).arg(QStringLiteral("DG_RAZSOCIAL"), codigo));
        QVERIFY(!QFile::exists(dir() + "QXQX.xml"));
    }

    // The same refusal for a value that comes from the caller and not from a database; its message
    // names the element in place of table, row and column.
    void noCaracterEnLaIdentificacion_data()
    {
        QTest::addColumn<QString>("letra");
        QTest::addColumn<uint>("punto");
        QTest::newRow("U+FFFE") << "C" << 0xFFFEu;
        QTest::newRow("U+FDD0") << "E" << 0xFDD0u;
        QTest::newRow("U+2FFFF") << "C" << 0x2FFFFu;
    }
    void noCaracterEnLaIdentificacion()
    {
        QFETCH(QString, letra);
        QFETCH(uint, punto);
        Textos::Fijar_Idioma(letra == u"C" ? 1 : 2);
        const char32_t c = punto;
        QVERIFY(creaBase("BIEN", "CREATE TABLE T (V TEXT); INSERT INTO T VALUES ('a');"));
        clsXml xml;
        // fromUcs4 turns a code above U+FFFF into a surrogate pair, so U+2FFFF adds two units to
        // the text.
        const bool hecho = xml.Generar_XML(identificacion(QStringLiteral("TALLERES") + QString::fromUcs4(&c, 1)),
                                           {base("BIEN")}, descripcion());
        Textos::Fijar_Idioma(1);
        QVERIFY(!hecho);
        const QString codigo = QStringLiteral("U+%1").arg(punto, 4, 16, QLatin1Char('0')).toUpper();
        QCOMPARE(xml.Ultimo_Error().description, Textos::Texto_Comun(19, letra).arg(QStringLiteral("RAZON_SOCIAL"), codigo));
        // The database is good, so the missing file is due to the identification alone.
        QVERIFY(!QFile::exists(dir() + "QXQX.xml"));
    }

    // The characters beside the noncharacters, and a byte-order mark at a value's start, are
    // written and read back exactly as stored.
    void caracteresVecinosTalCual()
    {
        // In hexadecimal these are FEFF in row 1, FFFD and FDFF in row 2, and FDCF, FDF0, 1FFFD
        // and 10000 in row 3. FDCF and FDF0 lie just outside the refused range, and FFFD and 1FFFD
        // just below the refused ends of their planes.
        QVERIFY(creaBase("VECINOS", "CREATE TABLE T (N INTEGER, V TEXT);"
                                    "INSERT INTO T VALUES (1, char(65279) || '05/03/2004'), (2, 'a' || char(65533) || char(65023)),"
                                    " (3, char(64975) || char(65008) || char(131069) || char(65536));"));
        clsXml xml;
        QVERIFY2(xml.Generar_XML(identificacion(), {base("VECINOS")}, descripcion()), qPrintable(xml.Ultimo_Error().text()));
        QXmlStreamReader lector(leeXml(dir() + "QXQX.xml"));
        QStringList valores;
        while (!lector.atEnd()) {
            // The table also has column N, whose fields are CMP elements too, so the ID selects
            // those of V.
            if (lector.readNext() == QXmlStreamReader::StartElement && lector.name() == u"CMP"
                && lector.attributes().value(QStringLiteral("ID")) == u"V")
                valores << lector.readElementText();
        }
        QVERIFY2(!lector.hasError(), qPrintable(lector.errorString()));
        // The U+FEFF of the first value must still be there: leeXml removes the file's mark and no
        // other.
        QCOMPARE(valores, QStringList({QChar(0xFEFF) + QStringLiteral("05/03/2004"),
                                       QStringLiteral("a") + QChar(0xFFFD) + QChar(0xFDFF),
                                       QString::fromUcs4(U"\uFDCF\uFDF0\U0001FFFD\U00010000")}));
    }

    // Tried with an existing and with a missing target folder. The listing must stay empty, so no
    // target may be created before the source has been opened.
    void copiaSinOrigenNoCreaNada()
    {
        clsXml xml;
        QVERIFY(!xml.Copia_Fichero(dir() + "falta.bin", dir() + "destino.bin", Sobreescribir));
        QVERIFY(!xml.Copia_Fichero(dir() + "falta.bin", dir() + "no-existe/destino.bin", Sobreescribir));
        QVERIFY(ficheros().isEmpty());
    }
};

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// here, after the class.
QX_TEST(TestXmlPack)
#include "tst_xmlpack.moc"
