// The training diskette: the order of its checks, the database of the entity's validated actions,
// the log, and nothing half-written when it fails.
#include "apps/training/shell/Moddisk.h"
#include "apps/training/tests/Kawira.h"
#include "libs/common/Textos.h"
#include "platform/base/Textos.h"
#include "platform/db/Connection.h"
#include "platform/testsupport/Bloqueo.h"
#include "platform/sys/SystemNames.h"

#include <QDir>
#include <QStringDecoder>
#include <QtTest>
#include "platform/testsupport/TestMain.h"

using ModUtil::Carga_Texto;
using namespace kwtest;

namespace {

// Actions 1 and 3 validated, 2 not; each with equipment, staff, contact and criteria rows; and the
// same numbers for another entity.
const char *kAcciones = R"(
INSERT INTO DBQXKWAC (QXACNIF, QXACDISCRIMI, QXACNRO, QXACTIPOAC, QXACVAL) VALUES (' 12345674', 'ZZ', 1, 8, '1');
INSERT INTO DBQXKWAC (QXACNIF, QXACDISCRIMI, QXACNRO, QXACTIPOAC, QXACVAL) VALUES (' 12345674', 'ZZ', 2, 8, '0');
INSERT INTO DBQXKWAC (QXACNIF, QXACDISCRIMI, QXACNRO, QXACTIPOAC, QXACVAL) VALUES (' 12345674', 'ZZ', 3, 21, '1');
INSERT INTO DBQXKWAC (QXACNIF, QXACDISCRIMI, QXACNRO, QXACTIPOAC, QXACVAL) VALUES (' 99999999', 'ZZ', 1, 8, '1');
INSERT INTO DBQXKWEQ (QXEQNIF, QXEQDISCRIMI, QXEQNRO, QXEQNEQUI) VALUES (' 12345674', 'ZZ', 1, 1);
INSERT INTO DBQXKWEQ (QXEQNIF, QXEQDISCRIMI, QXEQNRO, QXEQNEQUI) VALUES (' 12345674', 'ZZ', 2, 2);
INSERT INTO DBQXKWEQ (QXEQNIF, QXEQDISCRIMI, QXEQNRO, QXEQNEQUI) VALUES (' 99999999', 'ZZ', 1, 1);
INSERT INTO DBQXKWPE (QXPENIF, QXPEDISCRIMI, QXPENRO, QXPENPERS) VALUES (' 12345674', 'ZZ', 3, 1);
INSERT INTO DBQXKWPE (QXPENIF, QXPEDISCRIMI, QXPENRO, QXPENPERS) VALUES (' 12345674', 'ZZ', 2, 2);
INSERT INTO DBQXKWRA (QXRANIF, QXRADISCRIMI, QXRANRO) VALUES (' 12345674', 'ZZ', 1);
INSERT INTO DBQXKWRA (QXRANIF, QXRADISCRIMI, QXRANRO) VALUES (' 12345674', 'ZZ', 2);
INSERT INTO DBQXKWVA (QXVANIF, QXVADISCRIMI, QXVANRO) VALUES (' 12345674', 'ZZ', 1);
INSERT INTO DBQXKWVA (QXVANIF, QXVADISCRIMI, QXVANRO) VALUES (' 12345674', 'ZZ', 2);
INSERT INTO DBQXKWVA (QXVANIF, QXVADISCRIMI, QXVANRO) VALUES (' 99999999', 'ZZ', 1);
)";

// The path ends in a slash, so callers append a file name directly. Nothing is created here: a
// test that wants a diskette present makes the folder with mkpath, and sinDisquete leaves it out
// to stand for an empty drive.
QString Disquete(const qxtest::Escenario &e)
{
    return e.carpeta().home() + QStringLiteral("/QUEXORA/Disquete/");
}

// Gives the first column of each row as text. A database that does not open or a query that fails
// comes back as a one-item marker list instead of an empty one, so a comparison fails with a
// readable cause and cannot pass for a table without rows.
QStringList Filas(const QString &base, const QString &sql)
{
    db::Connection c;
    QStringList r;
    if (!c.open(base))
        return {QStringLiteral("<no database>")};
    // Declared after the connection, so it is destroyed before the connection it runs on.
    QSqlQuery q(c.database());
    if (!c.query(q, sql))
        return {QStringLiteral("<query>")};
    while (q.next())
        r << q.value(0).toString();
    return r;
}

} // namespace

// Each test builds its own Escenario, stores rows in BASKW, prepares the diskette folder (or
// leaves it missing), creates Kawira and calls Genera_Disquete. Answers to the message boxes must
// be queued before that call, because it runs through its questions before returning. The checks
// then compare the messages told and what the folder holds.
class TstDisquete : public QObject {
    Q_OBJECT
private slots:
    void generado();
    void ordenDeLasComprobaciones_data();
    void ordenDeLasComprobaciones();
    void sinValidarRespondeNo();
    void sinDisquete();
    void plantillaDistinta_data();
    void plantillaDistinta();
    void disqueteProtegido();
    void comprobacionesSinPoderLeer_data();
    void comprobacionesSinPoderLeer();
    void disqueteQueNoSeLee_data();
    void disqueteQueNoSeLee();
};

// Validated actions 1 and 3 and their rows reach the diskette, with the entity's other rows; the
// log holds its lines.
void TstDisquete::generado()
{
    // Help rows for two entities, so that the copy can be seen to keep only the session's own: A
    // is expected on the diskette and B is not.
    qxtest::Escenario e(true, "INSERT INTO DBQXMINI (MI_AYUDA, MI_NIFE, MI_DISCRIMI) VALUES ('A', ' 12345674', 'ZZ');"
                              "INSERT INTO DBQXMINI (MI_AYUDA, MI_NIFE, MI_DISCRIMI) VALUES ('B', ' 99999999', 'ZZ');");
    QVERIFY(e.ok);
    QVERIFY(e.sql("BASKW", kFilasInicio + QString::fromUtf8(kAcciones)));
    QVERIFY(QDir().mkpath(Disquete(e)));
    Kawira k(e);
    // The first message, 5006, is a question. Si lets the build go on to 5007;
    // sinValidarRespondeNo covers the other answer.
    e.msg().responder(clsMensaje::Si);
    k.kw->Genera_Disquete();
    QCOMPARE(e.textos(), QStringList({Carga_Texto(5006), Carga_Texto(5007)}));
    QCOMPARE(e.msg().ultimo().titulo, Carga_Texto(6012));
    const QString base = Disquete(e) + QStringLiteral("DBQXKWDS.sdb");
    QVERIFY(QFileInfo::exists(base));
    // The whole folder is listed, not just the two names looked up, so a leftover working file
    // would fail here. QDir sorts by name by default, which fixes the order expected.
    QCOMPARE(QDir(Disquete(e)).entryList(QDir::Files),
             QStringList({"DBQXKWDS.sdb", "Solicitudes_Kawira.log"}));
    // Four actions are stored. Number 2 drops out because its QXACVAL is '0', and number 1 of
    // entity 99999999 because it belongs to another; had that one travelled, the result would be
    // 1, 1, 3.
    QCOMPARE(Filas(base, "SELECT QXACNRO FROM DBQXKWAC ORDER BY QXACNRO"), QStringList({"1", "3"}));
    // Of the three equipment rows, one hangs from action 2 and one from the other entity, which
    // leaves a single 1.
    QCOMPARE(Filas(base, "SELECT QXEQNRO FROM DBQXKWEQ"), QStringList({"1"}));
    QCOMPARE(Filas(base, "SELECT QXPENRO FROM DBQXKWPE"), QStringList({"3"}));
    QCOMPARE(Filas(base, "SELECT QXRANRO FROM DBQXKWRA"), QStringList({"1"}));
    // The number alone could not tell whose row travelled, as both entities have one for action 1.
    // Joined to the NIF, which starts with a space, the entity's own row reads "1 12345674".
    QCOMPARE(Filas(base, "SELECT QXVANRO || QXVANIF FROM DBQXKWVA"), QStringList({"1 12345674"}));
    QCOMPARE(Filas(base, "SELECT DG_RAZSOCIAL FROM DBQXDAGE"), QStringList({"Talleres Ondarra"}));
    QCOMPARE(Filas(base, "SELECT MI_AYUDA FROM DBQXMINI"), QStringList({"A"}));
    QCOMPARE(Filas(base, "SELECT QXAUNOMAPE FROM DBQXKWAU"), QStringList({"ANE GOIRI"}));
    // Only the eight tables travel.
    QCOMPARE(Filas(base, "SELECT count(*) FROM sqlite_master WHERE type = 'table'"), QStringList({"8"}));

    QFile log(Disquete(e) + QStringLiteral("Solicitudes_Kawira.log"));
    QVERIFY(log.open(QIODevice::ReadOnly));
    // Decoded as Latin-1 explicitly because the expected lines carry accents: a log written in
    // UTF-8 would show two characters for each accented letter and fail the comparison.
    QStringDecoder latin1(QStringConverter::Latin1);
    const QStringList lineas = QString(latin1.decode(log.readAll())).split(QStringLiteral("\r\n"));
    // Twelve lines, each ended by CR LF. The split leaves an empty thirteenth piece after the last
    // line end, which is checked as lineas[12].
    QCOMPARE(lineas.size(), 13);
    QCOMPARE(lineas[0], QStringLiteral("Fichero Log de generación de disquete solicitudes de Kawira"));
    QCOMPARE(lineas[1], QString(63, u'='));
    QCOMPARE(lineas[2], QString());
    // Only the label is compared, since the date and the time on the next line change with each
    // run.
    QVERIFY(lineas[3].startsWith(QStringLiteral("Fecha de generación:   ")));
    QVERIFY(lineas[4].startsWith(QStringLiteral("Hora de generación:    ")));
    QCOMPARE(lineas[5], QStringLiteral("Bases de datos origen: C:\\ORB\\QUEXORA\\BASES\\DBQXDG03.MDE"));
    // The 23 spaces are the width of "Bases de datos origen: ", so the second path lines up under
    // the first.
    QCOMPARE(lineas[6], QString(23, u' ') + QStringLiteral("C:\\ORB\\QUEXORA\\BASES\\DBQXKW03.MDE"));
    QCOMPARE(lineas[7], QStringLiteral("ENTIDAD:               A 12345674 Talleres Ondarra"));
    QCOMPARE(lineas[8], QStringLiteral("Nombre Equipo:         ") + NombresSistema::Obtener_Equipo(QStringLiteral("Desconocido")));
    QCOMPARE(lineas[9], QStringLiteral("Nombre Usuario:        ") + k.sesion.ajustes.usuario);
    QCOMPARE(lineas[10], QString());
    QCOMPARE(lineas[11], QStringLiteral("Fin"));
    QCOMPARE(lineas[12], QString());
}

// The first row has all four faults at once and expects only 5002; the second has the last three
// and expects only 5003. That is what proves the order. The last two rows have a single fault
// each, so they show that the check exists, not its place relative to the other.
void TstDisquete::ordenDeLasComprobaciones_data()
{
    QTest::addColumn<bool>("vacio");
    QTest::addColumn<bool>("autorizacion");
    QTest::addColumn<bool>("generales");
    QTest::addColumn<bool>("validadas");
    QTest::addColumn<int>("mensaje");
    QTest::addColumn<int>("titulo");
    QTest::newRow("a diskette with files, before the authorisation") << false << false << false << false << 5002 << 6002;
    QTest::newRow("no authorisation, before the general data") << true << false << false << false << 5003 << 6001;
    QTest::newRow("general data incomplete") << true << true << false << true << 5004 << 6001;
    QTest::newRow("no validated action") << true << true << true << false << 5005 << 6001;
}

void TstDisquete::ordenDeLasComprobaciones()
{
    QFETCH(bool, vacio);
    QFETCH(bool, autorizacion);
    QFETCH(bool, generales);
    QFETCH(bool, validadas);
    QFETCH(int, mensaje);
    QFETCH(int, titulo);
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    QVERIFY(e.sql("BASKW", "INSERT INTO DBQXKWRC (QXRCNIF, QXRCDISCRIMI) VALUES (' 12345674', 'ZZ');"));
    if (autorizacion)
        QVERIFY(e.sql("BASKW", "INSERT INTO DBQXKWAU (QXAUNIF, QXAUDISCRIMI) VALUES (' 12345674', 'ZZ');"));
    // A zero in DG_DATOSCOR is what makes the general data count as incomplete.
    if (!generales)
        QVERIFY(e.sql("BASGEN", "UPDATE DBQXDAGE SET DG_DATOSCOR = 0"));
    // Without this the entity has no actions at all, so the 5005 case covers an empty table, not
    // actions stored but left unvalidated.
    if (validadas)
        QVERIFY(e.sql("BASKW", QString::fromUtf8(kAcciones)));
    QVERIFY(QDir().mkpath(Disquete(e)));
    // One file of any name is enough for the diskette to count as not empty. The file is closed at
    // the end of the block, before the checks run.
    if (!vacio) {
        QFile f(Disquete(e) + QStringLiteral("viejo.txt"));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    // A bare widget stands in for the authorisation screen, so its opening can be seen through
    // Pantalla without building the real one.
    Kawira k(e, [](MDISoKaw &v) {
        v.Registrar_Pantalla(QStringLiteral("FrmAut"), [](ModVarCon &, MDISoKaw &) { return new QWidget; });
    });
    // Drops whatever was told while Kawira was being built, so that the list compared below holds
    // the diskette's messages alone.
    e.msg().limpiar();
    k.kw->Genera_Disquete();
    // Exactly one message: the first check that fails ends the run, and the later ones add
    // nothing.
    QCOMPARE(e.textos(), QStringList{Carga_Texto(mensaje)});
    QCOMPARE(e.msg().ultimo().titulo, Carga_Texto(titulo));
    // The authorisation opens after the two notices that ask for it; the toolbar stays enabled.
    if (mensaje == 5003 || mensaje == 5004)
        QVERIFY(k.kw->Pantalla(QStringLiteral("FrmAut")));
    // Only the database is looked for, because in the first case viejo.txt is still in the folder.
    QVERIFY(!QFileInfo::exists(Disquete(e) + QStringLiteral("DBQXKWDS.sdb")));
}

void TstDisquete::sinValidarRespondeNo()
{
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    QVERIFY(e.sql("BASKW", kFilasInicio + QString::fromUtf8(kAcciones)));
    QVERIFY(QDir().mkpath(Disquete(e)));
    Kawira k(e);
    e.msg().responder(clsMensaje::No);
    k.kw->Genera_Disquete();
    QCOMPARE(e.textos(), QStringList{Carga_Texto(5006)});
    // Answering No leaves neither the database nor the log.
    QVERIFY(QDir(Disquete(e)).isEmpty());
}

// No diskette: asked to insert one; retry looks again, abort stops.
void TstDisquete::sinDisquete()
{
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    QVERIFY(e.sql("BASKW", kFilasInicio));
    Kawira k(e);
    // Used in order: the first answer makes it look again, the folder is still missing, and the
    // second ends the loop.
    e.msg().responder({clsMensaje::Reintentar, clsMensaje::Abortar});
    k.kw->Genera_Disquete();
    // The same text twice, once for each look. A retry that did not look again would give it only
    // once.
    QCOMPARE(e.textos(), QStringList(2, Carga_Texto(5106) + u'\r' + Carga_Texto(5107)));
    QCOMPARE(e.msg().ultimo().titulo, Carga_Texto(6013));
    QCOMPARE(e.msg().ultimo().botones, 2);
}

void TstDisquete::plantillaDistinta_data()
{
    QTest::addColumn<bool>("enLaViva"); // the extra column is in the live table, else in the template
    QTest::newRow("live table with a column its template lacks") << true;
    QTest::newRow("template with a column the live table lacks") << false;
}

// A live table with a column its template lacks: the copy is refused, its error shown, and nothing
// reaches the diskette. A column only the template has stays empty on the diskette.
void TstDisquete::plantillaDistinta()
{
    QFETCH(bool, enLaViva);
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    QVERIFY(e.sql("BASKW", kFilasInicio + QString::fromUtf8(kAcciones)));
    // The same statement serves both cases; only the database it runs on differs.
    const QString columna = QStringLiteral("ALTER TABLE DBQXKWRA ADD COLUMN QXRAOTRA TEXT");
    // Built before the column is added, because the template's path is worked out from its state.
    Kawira k(e);
    Moddisk::Rutas r = Moddisk::Rutas_De(k.estado());
    if (enLaViva) {
        QVERIFY(e.sql("BASKW", columna));
    } else {
        // Limited to this block, so the test no longer holds a connection to the template when the
        // diskette is built from it.
        db::Connection c;
        QVERIFY(c.open(r.plantillaKW));
        QVERIFY(c.exec(columna));
    }
    QVERIFY(QDir().mkpath(Disquete(e)));
    e.msg().responder(clsMensaje::Si);
    k.kw->Genera_Disquete();
    if (enLaViva) {
        // The question answered Si and then the error, so the refusal comes after the user has
        // agreed to go on.
        QCOMPARE(e.msg().cuenta(), 2);
        QVERIFY(e.msg().ultimo().sistema);
        QVERIFY2(e.ultimo().contains(QStringLiteral("QXRAOTRA")), qPrintable(e.ultimo()));
        QVERIFY(QDir(Disquete(e)).isEmpty());
    } else {
        QCOMPARE(e.textos(), QStringList({Carga_Texto(5006), Carga_Texto(5007)}));
        // A NULL joined with || makes the whole value NULL, so ifnull puts a dash in its place:
        // the row of action 1 reads "1|-". The row of action 2 is not there, as that action is not
        // validated.
        QCOMPARE(Filas(Disquete(e) + QStringLiteral("DBQXKWDS.sdb"), "SELECT QXRANRO || '|' || ifnull(QXRAOTRA, '-') FROM DBQXKWRA"),
                 QStringList({"1|-"}));
    }
}

// A diskette that cannot be written: told, and nothing left on it.
void TstDisquete::disqueteProtegido()
{
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    QVERIFY(e.sql("BASKW", kFilasInicio + QString::fromUtf8(kAcciones)));
    QVERIFY(QDir().mkpath(Disquete(e)));
    // Execute permission is kept so that the folder can still be entered; only writing into it is
    // taken away.
    QFile::setPermissions(Disquete(e), QFile::ReadOwner | QFile::ExeOwner);
    // Permissions do not bind every user or system, so a real file is tried as well. The probe
    // file is removed and the permissions are put back before QSKIP, which leaves the function at
    // once.
    if (QFileInfo(Disquete(e)).isWritable() || QFile(Disquete(e) + QStringLiteral("prueba")).open(QIODevice::WriteOnly)) {
        QFile::remove(Disquete(e) + QStringLiteral("prueba"));
        QFile::setPermissions(Disquete(e), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QSKIP("the system lets this user write into a read-only folder");
    }
    Kawira k(e);
    e.msg().responder(clsMensaje::Si);
    k.kw->Genera_Disquete();
    // Put back before the comparisons, because a failed QCOMPARE returns immediately and would
    // leave the folder read-only.
    QFile::setPermissions(Disquete(e), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(e.textos(), QStringList({Carga_Texto(5006), Carga_Texto(5091)}));
    QVERIFY(QDir(Disquete(e)).isEmpty());
}

void TstDisquete::comprobacionesSinPoderLeer_data()
{
    QTest::addColumn<bool>("bloqueada");
    QTest::newRow("training database locked, Cancelar") << true;
    QTest::newRow("general data unreadable") << false;
}

// The diskette's checks when the rows they read cannot be read: no "no authorisation" or
// "incomplete data", no screen opened to fill them, nothing built.
void TstDisquete::comprobacionesSinPoderLeer()
{
    QFETCH(bool, bloqueada);
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    QVERIFY(e.sql("BASKW", kFilasInicio + QString::fromUtf8(kAcciones)));
    QVERIFY(QDir().mkpath(Disquete(e)));
    Kawira k(e, [](MDISoKaw &v) {
        v.Registrar_Pantalla(QStringLiteral("FrmAut"), [](ModVarCon &, MDISoKaw &) { return new QWidget; });
    });
    // Messages and errors are both cleared, as the counts below must cover only what
    // Genera_Disquete tells.
    e.msg().limpiar();
    e.errores().clear();
    // Declared outside the branch so that the lock lasts through Genera_Disquete and is let go
    // only when the test ends.
    std::unique_ptr<qxtest::Bloqueo> bloqueo;
    if (bloqueada) {
        bloqueo = std::make_unique<qxtest::Bloqueo>(e.carpeta().base(QStringLiteral("BASKW")));
        QVERIFY(bloqueo->ok);
        e.msg().responder({clsMensaje::Cancelar, clsMensaje::Aceptar});
    } else {
        // The file still opens, but reading DBQXDAGE fails. Emptying the table would instead look
        // like data not filled in, which is a different case.
        QVERIFY(e.sql("BASGEN", "ALTER TABLE DBQXDAGE RENAME TO APARTE"));
    }
    k.kw->Genera_Disquete();
    // The two failures are told through different channels: the lock by a message box the user
    // answers, the unreadable table by the error box, with no message box at all.
    if (bloqueada) {
        QCOMPARE(e.msg().cuenta(), 1);
        QCOMPARE(e.msg().ultimo().titulo, Textos::Texto_Comun(6, QStringLiteral("C")));
    } else {
        QCOMPARE(e.msg().cuenta(), 0);
        QCOMPARE(e.errores().count(), 1);
        // Only the heading and the line break after it are compared; the detail that follows is
        // left free.
        QVERIFY(e.errores().entries.first().text.startsWith(Textos::Texto_Comun(30, QStringLiteral("C")) + u'\r'));
    }
    QVERIFY(!k.kw->Pantalla(QStringLiteral("FrmAut")));
    QVERIFY(QDir(Disquete(e)).isEmpty());
}

// Two languages by two situations, four rows. The number that must open the message depends on the
// situation and not on the language.
void TstDisquete::disqueteQueNoSeLee_data()
{
    QTest::addColumn<QString>("letra");
    QTest::addColumn<bool>("carpeta");
    QTest::addColumn<QString>("numero");
    for (const char *letra : {"C", "E"}) {
        const QString l = QString::fromLatin1(letra);
        QTest::addRow("%s a file in the folder's place", letra) << l << false << "75 - ";
        QTest::addRow("%s a folder that cannot be read", letra) << l << true << "70 - ";
    }
}

// A diskette folder that is there but cannot be read: no diskette put in would help, so the
// error is told with the critical icon, in the user's language naming the folder, without the
// question, and nothing is written.
void TstDisquete::disqueteQueNoSeLee()
{
    QFETCH(QString, letra);
    QFETCH(bool, carpeta);
    QFETCH(QString, numero);
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    QVERIFY(e.idioma(letra));
    QVERIFY(e.sql("BASKW", kFilasInicio + QString::fromUtf8(kAcciones)));
    // cleanPath drops the final slash, turning ".../QUEXORA/Disquete/" into
    // ".../QUEXORA/Disquete". The same text can then name a plain file and is the path expected in
    // the message.
    const QString ruta = QDir::cleanPath(Disquete(e));
    if (carpeta) {
        QVERIFY(QDir().mkpath(ruta));
        // With neither read nor execute permission the folder exists but can be neither listed nor
        // entered.
        QFile::setPermissions(ruta, QFile::WriteOwner);
        if (QFileInfo(ruta).isReadable()) {
            QFile::setPermissions(ruta, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QSKIP("the system lets this user read a folder without read permission");
        }
    } else {
        // Only the parent folder is made, so that the name Disquete is free for a plain file.
        QVERIFY(QDir().mkpath(e.carpeta().home() + QStringLiteral("/QUEXORA")));
        QFile fichero(ruta);
        QVERIFY(fichero.open(QIODevice::WriteOnly));
    }
    Kawira k(e);
    // No answer is queued, since this failure is expected to be told without a question.
    k.kw->Genera_Disquete();
    // Needed before the last check as well as for tidiness: while the folder cannot be entered,
    // exists() would answer false even with a database inside.
    QFile::setPermissions(ruta, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(e.msg().cuenta(), 1);
    QVERIFY(e.msg().ultimo().sistema);
    QVERIFY(e.msg().ultimo().critico);
    // Texts 73 and 74 are the sentences for the folder and for the file; arg fills the path into
    // the sentence alone, after which the number is put in front.
    QCOMPARE(e.ultimo(), numero + Textos::Texto_Comun(carpeta ? 73 : 74, letra).arg(QDir::toNativeSeparators(ruta)));
    QVERIFY(!QFileInfo::exists(ruta + QStringLiteral("/DBQXKWDS.sdb")));
}

QX_TEST(TstDisquete)
#include "tst_disquete.moc"
