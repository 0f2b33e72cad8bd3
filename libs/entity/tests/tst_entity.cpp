/*
 * Checks the entity library against database files: storing, reading, finding and deleting
 * entities, the mark for complete data, the user's language, file paths and lookups. A test that
 * needs a database makes its own ProgramFolder, prepares it by SQL or through clsDG, calls the
 * library, and then looks at the result through a separate db::Connection or through the library
 * again. An ErrorRecorder made before the calls collects what the library tells, so a test can
 * require silence, a number of messages or a leading text. Records come from lleno(), their
 * companion rows from Filas_Completas(), and Marca() and Foto_Entidades() read back what is
 * stored.
 */
#include "libs/entity/ModIdioma.h"
#include "libs/entity/clsAdo.h"
#include "libs/entity/clsDG.h"
#include "platform/base/Textos.h"
#include "platform/db/SharedConnections.h"
#include "platform/testsupport/ErrorRecorder.h"
#include "platform/testsupport/FicherosAveriados.h"
#include "platform/testsupport/ProgramFolder.h"

#include <QFile>
#include <QProcess>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>
#include "platform/testsupport/TestMain.h"

namespace {

// Fills every field with a value derived from its name, so a lost or swapped field shows.
T_clsDG lleno(const QString &nif, const QString &discri)
{
    T_clsDG e;
    // Shared by texts and counts, so no two of them get the same number; flags do not advance it.
    int n = 0;
// Skips the "DG_" prefix and takes up to four letters: DG_RAZSOCIAL becomes "RAZS" followed by its
// number. The short result also keeps the texts small.
#define QX_FILL_TEXT(name) e.name = QStringLiteral(#name).mid(3, 4) + QString::number(++n);
#define QX_FILL_COUNT(name) e.name = 100 + (++n);
// Flags are all true, DG_DATOSCOR among them: a record from here asks to be stored as complete
// unless the test changes that.
#define QX_FILL_FLAG(name) e.name = true;
// Pastes the kind given by the field list (TEXT, COUNT or FLAG) onto the macro name, so a new kind
// of field needs a macro of its own here.
#define QX_FILL(kind, name) QX_FILL_##kind(name)
    QX_T_CLSDG_FIELDS(QX_FILL)
#undef QX_FILL
    e.DG_NIF = nif;
    // The key is set after the fill, which would otherwise overwrite it with made-up values.
    e.DG_DISCRIMI = discri;
    return e;
}

// The rows a complete entity has in other tables: a representative and a principal activity.
QString Filas_Completas(const QString &nif, const QString &discri)
{
    // The values go into the SQL text as they are, so neither may hold an apostrophe. Each
    // statement ends in a semicolon, which lets callers join the results for several entities into
    // one script.
    return QStringLiteral("INSERT INTO DBQXRELE VALUES ('%1', '%2', 'JON ARANA', '12345678', 'Z');"
                          "INSERT INTO DBQXCNAE VALUES ('%1', '%2', '281', 'ESTRUCTURAS', 1);")
        .arg(nif, discri);
}

// Every row of the four tables that hold an entity's general data, each as its values' texts.
QStringList Foto_Entidades(const qxtest::ProgramFolder &pf)
{
    // A row reads like "DBQXRELE| 12345674|ZZ|JON ARANA|12345678|Z|", and a Null gives an empty
    // text. Any failure gives the single entry "?" in place of the rows.
    QStringList filas;
    db::Connection c;
    if (!c.open(pf.general()))
        return {QStringLiteral("?")};
    for (const char *tabla : {"DBQXDAGE", "DBQXMINI", "DBQXRELE", "DBQXCNAE"}) {
        QSqlQuery q(c.database());
        // A fixed order by rowid lets two snapshots be compared as plain lists.
        if (!c.query(q, QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(QLatin1String(tabla))))
            return {QStringLiteral("?")};
        while (q.next()) {
            QStringList valores{QLatin1String(tabla)};
            for (int i = 0; i < q.record().count(); ++i)
                valores << q.value(i).toString();
            // The closing bar encloses the last value too, so a search for "|ZZ|" also finds the
            // discriminator in DBQXMINI, where it is the last column.
            filas << valores.join(u'|') + u'|';
        }
    }
    return filas;
}

// The stored completeness flag of the entity " 12345674" / "ZZ", as "1" or "0"; tests that use it
// must store under that key. It reads through a connection of its own, so it sees committed data
// and not a user action still under way.
QString Marca(const qxtest::ProgramFolder &pf)
{
    db::Connection c;
    return c.open(pf.general()) ? c.scalar(QStringLiteral("SELECT DG_DATOSCOR FROM DBQXDAGE WHERE DG_NIF = ' 12345674'"
                                                          " AND DG_DISCRIMI = 'ZZ'")).toString()
                                : QStringLiteral("?");
}

} // namespace

// Qt Test runs the private slots in the order declared and calls a slot ending in _data first to
// supply the rows of the test it is named after. The tests leave nothing for one another in files;
// state that belongs to the whole program, such as the language of the texts, must be put back by
// the test that changes it.
class TstEntity : public QObject {
    Q_OBJECT
private slots:
    void campos();
    void grabarYRecuperar();
    void grabarDosVecesUnaFila();
    void identidadDeLaEntidad();
    void primerGrabadoALaVez();
    void grabadoDentroDeUnaAccion();
    void apostrofes();
    void nulos();
    void noExiste();
    void existe_data();
    void existe();
    void registro();
    void limpia();
    void cambiaClave();
    void baseAusente_data();
    void baseAusente();
    void baseCorrupta();
    void soloLectura();
    void idioma();
    void idiomaSinPoderGrabarLaFila();
    void rutas_data();
    void rutas();
    void conectaDosVeces();
    void busca_data();
    void busca();
    void marcaSegunLasFilas_data();
    void marcaSegunLasFilas();
    void revisarTrasLasFilas();
    void filasSinPoderLeer();
    void borrarEntidad_data();
    void borrarEntidad();
};

void TstEntity::campos()
{
    // Adding or removing a field of the record changes this count, and moving the first or last
    // one breaks the checks after it.
    QCOMPARE(T_clsDG::Campos().size(), 47);
    QCOMPARE(T_clsDG::Campos().first(), QStringLiteral("DG_FJURIDICA"));
    QCOMPARE(T_clsDG::Campos().last(), QStringLiteral("DG_FJE"));
}

// A full round trip: what is read back must equal the whole record stored, field by field.
void TstEntity::grabarYRecuperar()
{
    qxtest::ProgramFolder pf;
    QVERIFY(pf.ok());
    qxtest::ErrorRecorder errors;
    // These rows must be there before the store. Without a representative and a principal activity
    // the flag DG_DATOSCOR would be stored false, and the check on it after the store would fail.
    QVERIFY(pf.sql("BASGEN", Filas_Completas(" 12345674", "ZZ")));
    clsDG dg;
    T_clsDG e = lleno(" 12345674", "ZZ");
    QVERIFY(dg.Grabar_Datos_Entidad(e.DG_NIF, e.DG_DISCRIMI, pf.general(), e));
    QVERIFY(e.DG_DATOSCOR);
    T_clsDG r;
    QVERIFY(dg.Recuperar_Datos_Entidad(e.DG_NIF, e.DG_DISCRIMI, pf.general(), r));
    QCOMPARE(r, e);
    QCOMPARE(errors.count(), 0);
}

// The second store must change the row and not add another: the count stays 1 and the new name is
// the one found.
void TstEntity::grabarDosVecesUnaFila()
{
    qxtest::ProgramFolder pf;
    clsDG dg;
    T_clsDG e = lleno(" 12345674", "ZZ");
    QVERIFY(dg.Grabar_Datos_Entidad(e.DG_NIF, e.DG_DISCRIMI, pf.general(), e));
    e.DG_RAZSOCIAL = QStringLiteral("Otra");
    QVERIFY(dg.Grabar_Datos_Entidad(e.DG_NIF, e.DG_DISCRIMI, pf.general(), e));
    db::Connection c;
    QVERIFY(c.open(pf.general()));
    QCOMPARE(c.scalar("SELECT count(*) FROM DBQXDAGE").toInt(), 1);
    QCOMPARE(c.scalar("SELECT DG_RAZSOCIAL FROM DBQXDAGE").toString(), QStringLiteral("Otra"));
}

// The entity read or stored carries its row's identity, which its stores keep; deleted and stored
// again under the same number and discriminator, it is another row, and the rows written under
// the entity as read find it gone.
void TstEntity::identidadDeLaEntidad()
{
    qxtest::ProgramFolder pf;
    qxtest::ErrorRecorder errors;
    clsDG dg;
    T_clsDG e = lleno(" 12345674", "ZZ");
    QVERIFY(dg.Grabar_Datos_Entidad(e.DG_NIF, e.DG_DISCRIMI, pf.general(), e));
    // Kept as a number because `e` itself is not used to compare later; the read and the second
    // store must both give this same value.
    const qint64 primera = e.Identidad.value;
    QVERIFY(primera > 0);
    T_clsDG leida;
    QVERIFY(dg.Recuperar_Datos_Entidad(e.DG_NIF, e.DG_DISCRIMI, pf.general(), leida));
    QCOMPARE(leida.Identidad.value, primera);
    leida.DG_RAZSOCIAL = QStringLiteral("Otra");
    QVERIFY(dg.Grabar_Datos_Entidad(e.DG_NIF, e.DG_DISCRIMI, pf.general(), leida));
    QCOMPARE(leida.Identidad.value, primera);
    // Tries to begin a user action that depends on the entity's row. The action is a temporary,
    // gone at the end of the expression without a commit, so asking changes nothing in the file.
    const auto guardada = [&](const T_clsDG &x) { return db::UserAction(pf.general(), clsDG::Padre_Entidad(x)).active(); };
    QVERIFY(guardada(leida));

    // Deletes behind the library's back, as another program would, so `leida` goes on holding the
    // identity of a row that is gone.
    QVERIFY(pf.sql("BASGEN", "DELETE FROM DBQXDAGE"));
    T_clsDG otra = lleno(" 12345674", "ZZ");
    QVERIFY(dg.Grabar_Datos_Entidad(otra.DG_NIF, otra.DG_DISCRIMI, pf.general(), otra));
    // An identity must not be used again after a delete. A plain SQLite rowid would start again at
    // 1 in the emptied table, and the new entity would then pass for the old one.
    QVERIFY(otra.Identidad.value > primera);
    // The key is the same for both records, so only the identity can tell them apart. The refusal
    // itself tells nothing: the error count is still 0 at the end.
    QVERIFY(!guardada(leida));
    QVERIFY(guardada(otra));
    QCOMPARE(errors.count(), 0);
}

void TstEntity::primerGrabadoALaVez()
{
    // Several programs store the same new entities at the same moment: every save is written, one
    // row each.
    qxtest::ProgramFolder pf;
    QVERIFY(pf.ok());
    // The file the helper programs wait for. It must not exist until all of them are running.
    const QString salida = pf.dir() + QStringLiteral("/salida");
    QList<QProcess *> otros;
    for (int i = 0; i < 8; ++i) {
        // Owned by the test object, so a check that fails and leaves the function early does not
        // lose the process; on the normal path each one is deleted after it ends.
        auto *p = new QProcess(this);
        // The order is the one the helper reads: database, number of entities, file to wait for.
        // Each of the 8 processes stores "B0000001" to "B0000020".
        p->start(QStringLiteral(QX_GUARDAR), {pf.general(), QStringLiteral("20"), salida});
        QVERIFY(p->waitForStarted());
        otros << p;
    }
    // Time for the helpers to start up and reach their waiting loop, so that their first stores
    // coincide.
    QTest::qWait(300);
    // Creating the empty file is the starting signal; the helpers test for its existence and do
    // not read it.
    QFile(salida).open(QIODevice::WriteOnly);
    for (QProcess *p : std::as_const(otros)) {
        QVERIFY(p->waitForFinished(60000));
        // Exit code 0 means that every one of the 20 stores answered true, so a store that lost
        // the race and was reported as failed shows here.
        QVERIFY2(p->exitCode() == 0, p->readAllStandardError().constData());
        delete p;
    }
    db::Connection c;
    QVERIFY(c.open(pf.general()));
    // 8 processes times 20 stores are 160 writes, but they share 20 keys: more than 20 rows would
    // mean that two programs both added the same entity.
    QCOMPARE(c.scalar(QStringLiteral("SELECT count(*) FROM DBQXDAGE WHERE DG_NIF LIKE 'B%'")).toInt(), 20);
}

void TstEntity::grabadoDentroDeUnaAccion()
{
    // The library's calls write on the program's connection to the file, inside the transaction
    // of the user action under way: kept when it is committed, undone when it is not.
    qxtest::ProgramFolder pf;
    clsDG dg;
    // The undone pass comes first, so the committed one starts from a file without the row; in the
    // other order the first count would not be 0.
    for (const bool confirmada : {false, true}) {
        {
            // The inner block matters: leaving it destroys the action, and that is what undoes a
            // store not committed. The count below has to come after that.
            db::UserAction accion(pf.general());
            QVERIFY(accion.active());
            T_clsDG e = lleno(" 12345674", "ZZ");
            QVERIFY(dg.Grabar_Datos_Entidad(" 12345674", "ZZ", pf.general(), e));
            // Found before any commit, which shows that the library reads on the same connection
            // as the action.
            QCOMPARE(dg.Existe_Entidad(" 12345674", "ZZ", pf.general()), Cod_Retorno::Existe);
            if (confirmada)
                QVERIFY(accion.commit());
        }
        // A separate connection sees committed rows only, so it tells a store that was kept from
        // one that was undone.
        db::Connection otra;
        QVERIFY(otra.open(pf.general()));
        QCOMPARE(otra.scalar(QStringLiteral("SELECT count(*) FROM DBQXDAGE WHERE DG_DISCRIMI = 'ZZ'")).toInt(),
                 confirmada ? 1 : 0);
    }
}

void TstEntity::apostrofes()
{
    qxtest::ProgramFolder pf;
    clsDG dg;
    // Apostrophes inside and at the end of both key values, and below in the name and department:
    // each must reach the database as data and not end a text in the SQL.
    T_clsDG e = lleno("0O'NEILL'", "0'");
    e.DG_RAZSOCIAL = QStringLiteral("O'Neill & Hijos");
    e.DG_DEPARTAMENTO = QStringLiteral("Dpto. d'Eusko");
    // The department is an extra condition on the row. If the store with it answers false, the
    // store by key alone must succeed, so one of the two has written the row when the test goes
    // on.
    QVERIFY(dg.Grabar_Datos_Entidad(e.DG_NIF, e.DG_DISCRIMI, pf.general(), e, {}, e.DG_DEPARTAMENTO) ||
            dg.Grabar_Datos_Entidad(e.DG_NIF, e.DG_DISCRIMI, pf.general(), e));
    T_clsDG r;
    // The department with its apostrophe is part of the search here, not just a value read back.
    QVERIFY(dg.Recuperar_Datos_Entidad(e.DG_NIF, e.DG_DISCRIMI, pf.general(), r, {}, e.DG_DEPARTAMENTO));
    QCOMPARE(r.DG_RAZSOCIAL, e.DG_RAZSOCIAL);
    QCOMPARE(dg.Existe_Entidad(e.DG_NIF, e.DG_DISCRIMI, pf.general(), {}, {}, e.DG_DEPARTAMENTO),
             Cod_Retorno::Existe);
}

void TstEntity::nulos()
{
    qxtest::ProgramFolder pf;
    // Columns not named here take the table's defaults, so the read meets a row with almost
    // nothing in it.
    QVERIFY(pf.sql("BASGEN", "INSERT INTO DBQXDAGE (DG_NIF, DG_DISCRIMI) VALUES (' 12345674', 'ZZ')"));
    clsDG dg;
    // Filled beforehand: a column without a value must reset its field, and a field left as it was
    // would keep its made-up value and fail the comparison.
    T_clsDG r = lleno("x", "y");
    QVERIFY(dg.Recuperar_Datos_Entidad(" 12345674", "ZZ", pf.general(), r));
    T_clsDG esperado;
    esperado.DG_NIF = " 12345674";
    esperado.DG_DISCRIMI = "ZZ";
    // The record read also carries the identity of its row, while the expected one was given none,
    // so this comparison must not depend on the identity.
    QCOMPARE(r, esperado);
    // Empty optional texts are stored as empty texts, not Null.
    QVERIFY(dg.Grabar_Datos_Entidad(" 12345674", "ZZ", pf.general(), esperado));
    db::Connection c;
    QVERIFY(c.open(pf.general()));
    // This is the check that tells Null from empty: a null QString compares equal to "", so the
    // comparison of DG_WEB after it would pass for both.
    QCOMPARE(c.scalar("SELECT count(*) FROM DBQXDAGE WHERE DG_WEB IS NULL").toInt(), 0);
    QCOMPARE(c.scalar("SELECT DG_WEB FROM DBQXDAGE").toString(), QString(""));
}

void TstEntity::noExiste()
{
    qxtest::ProgramFolder pf;
    qxtest::ErrorRecorder errors;
    clsDG dg;
    T_clsDG r = lleno("x", "y");
    // Both reads, from the general data and from the register, must leave the record exactly as it
    // was. No match is an ordinary answer, so nothing is told either.
    const T_clsDG antes = r;
    QVERIFY(!dg.Recuperar_Datos_Entidad(" 99999999", "ZZ", pf.general(), r));
    QCOMPARE(r, antes);
    QVERIFY(!dg.Recuperar_Datos_Entidad_REA(" 99999999", "ZZ", pf.general(), r));
    QCOMPARE(r, antes);
    QCOMPARE(errors.count(), 0);
}

void TstEntity::existe_data()
{
    QTest::addColumn<QString>("forma");
    QTest::addColumn<QString>("departamento");
    // The enum travels as an int, cast here and again where it is compared.
    QTest::addColumn<int>("respuesta");
    // An empty form or department sets no condition: the key alone decides.
    QTest::newRow("key alone") << "" << "" << int(Cod_Retorno::Existe);
    QTest::newRow("same form") << "A" << "" << int(Cod_Retorno::Existe);
    QTest::newRow("other form") << "B" << "" << int(Cod_Retorno::NoExiste);
    QTest::newRow("same department") << "" << "Compras" << int(Cod_Retorno::Existe);
    // Must match the stored "Compras": the department is compared without regard to case or
    // accents.
    QTest::newRow("department case and accents") << "" << "COMPRÁS" << int(Cod_Retorno::Existe);
    QTest::newRow("other department") << "" << "Ventas" << int(Cod_Retorno::NoExiste);
}

void TstEntity::existe()
{
    QFETCH(QString, forma);
    QFETCH(QString, departamento);
    QFETCH(int, respuesta);
    qxtest::ProgramFolder pf;
    clsDG dg;
    T_clsDG e = lleno(" 12345674", "ZZ");
    // Set after the fill so that the stored values are the ones the data rows ask about.
    e.DG_FJURIDICA = "A";
    e.DG_DEPARTAMENTO = "Compras";
    QVERIFY(dg.Grabar_Datos_Entidad(e.DG_NIF, e.DG_DISCRIMI, pf.general(), e));
    QCOMPARE(int(dg.Existe_Entidad(" 12345674", "ZZ", pf.general(), {}, forma, departamento)), respuesta);
}

void TstEntity::registro()
{
    qxtest::ProgramFolder pf;
    // Longer than the 50 characters that the record receives, to show the cut.
    const QString nombre(60, u'N');
    // Rows already there for this number are removed first, so the reads below can meet just the
    // one inserted. "COD-INE" needs its quotes because of the hyphen.
    QVERIFY(pf.sql("BASGEN", QStringLiteral(
        "DELETE FROM DBVNREAP WHERE ReaNifDni = ' 11111111';"
        "INSERT INTO DBVNREAP (ReaForJur, ReaNifDni, ReaDiscri, ReaRazSocNom, DIRECCION, \"COD-INE\", CP,"
        " TELEFONO, FAX, EMAIL, CONTACTO, DEPARTAMENTO) VALUES ('A', ' 11111111', '01', '%1', 'Calle 1',"
        " '48001', '48001', '12345678901234567890', '944000000', 'a@b.c', NULL, 'Dpto')").arg(nombre)));
    clsDG dg;
    QCOMPARE(dg.Existe_Entidad_REA(" 11111111", "01", pf.general()), Cod_Retorno::Existe);
    // The same key with another legal form counts as absent, as it does for the general data.
    QCOMPARE(dg.Existe_Entidad_REA(" 11111111", "01", pf.general(), {}, "B"), Cod_Retorno::NoExiste);
    T_clsDG r = lleno("x", "y");
    QVERIFY(dg.Recuperar_Datos_Entidad_REA(" 11111111", "01", pf.general(), r));
    QCOMPARE(r.DG_FJURIDICA, QStringLiteral("A"));
    // Register texts are cut to length: 60 characters of name become 50, and the 20 digits of the
    // telephone become the first 15.
    QCOMPARE(r.DG_RAZSOCIAL, QString(50, u'N'));
    QCOMPARE(r.DG_TFNO, QStringLiteral("123456789012345"));
    QCOMPARE(r.DG_MUNSOCIAL, QStringLiteral("48001"));
    QCOMPARE(r.DG_RESPONSA, QString());
    // Empty although the register row has "Dpto" as its department: the value is not carried over.
    QCOMPARE(r.DG_DEPARTAMENTO, QString());
    QCOMPARE(r.DG_WEB, QString());
    // The record came in filled, so a count of 0, a false flag and an empty web text show that
    // fields without a register value are reset and do not keep what an earlier entity left.
    QCOMPARE(r.DG_PLANTILLA, 0);
    QCOMPARE(r.DG_DATOSCOR, false);
}

void TstEntity::limpia()
{
    clsDG dg;
    // Starts from a record with every field filled, so a field that the clearing forgets differs
    // from a new record.
    T_clsDG e = lleno("a", "b");
    dg.Limpia_Datos_Entidad(e);
    QCOMPARE(e, T_clsDG{});
}

// The key in the arguments finds the row and the key inside the record is what gets written.
// Looking for "ZZ" with a record that says "ZB" therefore moves the entity to the new key, and the
// old one is free.
void TstEntity::cambiaClave()
{
    qxtest::ProgramFolder pf;
    clsDG dg;
    T_clsDG e = lleno(" 12345674", "ZZ");
    QVERIFY(dg.Grabar_Datos_Entidad(e.DG_NIF, e.DG_DISCRIMI, pf.general(), e));
    e.DG_DISCRIMI = "ZB";
    QVERIFY(dg.Grabar_Datos_Entidad(" 12345674", "ZZ", pf.general(), e));
    QCOMPARE(dg.Existe_Entidad(" 12345674", "ZZ", pf.general()), Cod_Retorno::NoExiste);
    QCOMPARE(dg.Existe_Entidad(" 12345674", "ZB", pf.general()), Cod_Retorno::Existe);
}

void TstEntity::baseAusente_data()
{
    // 1 is Spanish, whose common texts have the letter "C", and 2 is Basque, with the letter "E".
    QTest::addColumn<int>("idioma");
    QTest::newRow("Spanish") << 1;
    QTest::newRow("Basque") << 2;
}

// A database that cannot be opened: the read and the store are each told once, in the program's
// language, the library's sentence first and the failure after it; nothing is created.
void TstEntity::baseAusente()
{
    QFETCH(int, idioma);
    qxtest::ProgramFolder pf;
    const QString ausente = pf.dir() + "/Bases/NOHAY.sdb";
    qxtest::ErrorRecorder errors;
    clsDG dg;
    T_clsDG e = lleno(" 12345674", "ZZ");
    Textos::Fijar_Idioma(idioma);
    const QString letra = idioma == 1 ? QStringLiteral("C") : QStringLiteral("E");
    QCOMPARE(dg.Existe_Entidad(" 12345674", "ZZ", ausente), Cod_Retorno::Error);
    T_clsDG leida;
    QVERIFY(!dg.Recuperar_Datos_Entidad(" 12345674", "ZZ", ausente, leida));
    QVERIFY(!dg.Grabar_Datos_Entidad(" 12345674", "ZZ", ausente, e));
    // Put back before the first check on the messages: a failed check leaves the function at once,
    // and the language would stay changed for the tests that follow.
    Textos::Fijar_Idioma(1);
    QCOMPARE(errors.count(), 3);
    for (int i = 0; i < 3; ++i) {
        const QString &texto = errors.entries.at(i).text;
        QCOMPARE(errors.entries.at(i).title, QStringLiteral("ENT04LIB"));
        // Messages 0 and 1 come from the existence check and the read, led by text 220; message 2
        // comes from the store, led by text 221. The carriage return ends the library's sentence,
        // and the failure follows.
        QVERIFY2(texto.startsWith(Textos::Texto_Comun(i < 2 ? 220 : 221, letra) + u'\r'), qPrintable(texto));
        QVERIFY2(texto.contains(" - "), qPrintable(texto));
    }
    QVERIFY(!QFile::exists(ausente)); // nothing created by accident
}

void TstEntity::baseCorrupta()
{
    qxtest::ProgramFolder pf;
    const QString path = pf.dir() + "/corrupta.sdb";
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The 16 bytes SQLite expects at the start of a file, with an explicit length so that the
    // final zero byte is kept, then 4000 bytes of rubbish. The file passes for a database by its
    // first bytes and fails on what follows.
    f.write(QByteArray("SQLite format 3\0", 16) + QByteArray(4000, '\x7f'));
    // Closing writes out the buffered bytes; the library must find the whole file when it opens
    // it.
    f.close();
    qxtest::ErrorRecorder errors;
    clsDG dg;
    T_clsDG r;
    QVERIFY(!dg.Recuperar_Datos_Entidad(" 1", "ZZ", path, r));
    // At least one message is required, but not an exact number, unlike the plain text file below,
    // which must give exactly one.
    QVERIFY(errors.count() >= 1);
    const QString texto = pf.dir() + "/texto.sdb";
    QFile t(texto);
    QVERIFY(t.open(QIODevice::WriteOnly));
    // No SQLite header at all: the existence check must answer Error and not NoExiste, since
    // nothing could be looked up.
    t.write("just text");
    t.close();
    errors.clear();
    QCOMPARE(dg.Existe_Entidad(" 1", "ZZ", texto), Cod_Retorno::Error);
    QCOMPARE(errors.count(), 1);
    QVERIFY(errors.entries.at(0).text.startsWith(Textos::Texto_Comun(220, QStringLiteral("C")) + u'\r'));
}

void TstEntity::soloLectura()
{
    qxtest::ProgramFolder pf;
    QFile::setPermissions(pf.general(), QFile::ReadOwner | QFile::ReadUser);
    // An administrator account can write in spite of the permissions; the store would then succeed
    // and the test would prove nothing.
    if (QFileInfo(pf.general()).isWritable())
        QSKIP("running as a user that can write read-only files");
    qxtest::ErrorRecorder errors;
    clsDG dg;
    T_clsDG e = lleno(" 12345674", "ZZ");
    QVERIFY(!dg.Grabar_Datos_Entidad(e.DG_NIF, e.DG_DISCRIMI, pf.general(), e));
    QCOMPARE(errors.count(), 1);
    // The failed store is told once and without an icon.
    QCOMPARE(errors.entries.at(0).icon, ErrorReporter::Icon::None);
}

void TstEntity::idioma()
{
    qxtest::ProgramFolder pf;
    // The apostrophe checks the user's name as a search value and as a stored one.
    const QString usuario = QStringLiteral("o'brien");
    // The first call finds no row, adds one and answers Spanish; the second finds that row. The
    // count of 1 below shows that it was not added twice.
    QCOMPARE(ModIdioma::Obtener_Idioma(usuario, pf.general()), QStringLiteral("1"));
    QCOMPARE(ModIdioma::Obtener_Idioma(usuario, pf.general()), QStringLiteral("1"));
    db::Connection c;
    QVERIFY(c.open(pf.general()));
    QCOMPARE(c.scalar("SELECT count(*) FROM CONFIGURA WHERE USUARIO = ?", {usuario}).toInt(), 1);
    QCOMPARE(c.scalar("SELECT NEGRITA FROM CONFIGURA WHERE USUARIO = ?", {usuario}).toInt(), 1);
    ModIdioma::Grabar_Idioma(usuario, 2, pf.general());
    // The language is stored as a letter and answered as a number: 2 is written as "E" and read
    // back as "2".
    QCOMPARE(c.scalar("SELECT IDIOMA FROM CONFIGURA WHERE USUARIO = ?", {usuario}).toString(), QStringLiteral("E"));
    QCOMPARE(ModIdioma::Obtener_Idioma("O'BRIEN", pf.general()), QStringLiteral("2")); // user compared case-insensitively
    QVERIFY(c.exec("UPDATE CONFIGURA SET IDIOMA = 'X'"));
    // An unknown letter, here "X", reads as 2, not as the 1 given to a user without a row.
    QCOMPARE(ModIdioma::Obtener_Idioma(usuario, pf.general()), QStringLiteral("2"));
    ModIdioma::Grabar_Idioma(usuario, 1, pf.general());
    QCOMPARE(ModIdioma::Obtener_Idioma(usuario, pf.general()), QStringLiteral("1"));
    // Still one row after all the calls, including the one with the name in capitals, which must
    // have found the same user.
    QCOMPARE(c.scalar("SELECT count(*) FROM CONFIGURA").toInt(), 1);

    qxtest::ErrorRecorder errors;
    // With no database to read, the answer falls back to Spanish, and this time the failure is
    // told.
    QCOMPARE(ModIdioma::Obtener_Idioma(usuario, pf.dir() + "/none.sdb"), QStringLiteral("1"));
    QCOMPARE(errors.count(), 1);
}

// A user without a language row, on a general database that cannot be written (an old program
// folder on a CD): the language reads as Spanish, again and again, with nothing stored and nothing
// told; at a later start, where the file can be written, the first read stores the user's row.
void TstEntity::idiomaSinPoderGrabarLaFila()
{
    qxtest::ProgramFolder pf;
    // Opened while the file can still be written, and used both during and after the read-only
    // block to count the rows.
    db::Connection c;
    QVERIFY(c.open(pf.general()));
    const QString usuario = QStringLiteral("o'brien");
    const QString otro = QStringLiteral("DEFAULT");
    {
        // Holds the file read-only for this block; the stores after it need the file writable
        // again.
        qxtest::SoloLectura fijo(pf.general());
        if (!fijo.ok())
            QSKIP("no way to make a file read-only here");
        qxtest::ErrorRecorder errors;
        for (int i = 0; i < 3; ++i) {
            // Reset in every round, so the true checked below must come from that call: the
            // language counts as read even though its row could not be stored.
            bool leido = false;
            QCOMPARE(ModIdioma::Obtener_Idioma(usuario, pf.general(), &leido), QStringLiteral("1"));
            QVERIFY(leido);
            QCOMPARE(ModIdioma::Obtener_Letra(otro, pf.general()), QStringLiteral("C"));
        }
        QCOMPARE(errors.texts(), QStringList{});
        // An empty table confirms that the silent calls really stored nothing.
        QCOMPARE(c.scalar("SELECT count(*) FROM CONFIGURA").toInt(), 0);
    }
    // The engine keeps a file it opened read-only so until it is opened again, as a new start does.
    db::closeAllShared();
    qxtest::ErrorRecorder errors;
    QCOMPARE(ModIdioma::Obtener_Idioma(usuario, pf.general()), QStringLiteral("1"));
    QCOMPARE(ModIdioma::Obtener_Letra(otro, pf.general()), QStringLiteral("C"));
    QCOMPARE(errors.texts(), QStringList{});
    // Letter and NEGRITA joined in one text: "C1" for an ordinary user, while the user "DEFAULT"
    // gets "C0" below.
    QCOMPARE(c.scalar("SELECT IDIOMA || NEGRITA FROM CONFIGURA WHERE USUARIO = ?", {usuario}).toString(),
             QStringLiteral("C1"));
    QCOMPARE(c.scalar("SELECT IDIOMA || NEGRITA FROM CONFIGURA WHERE USUARIO = ?", {otro}).toString(),
             QStringLiteral("C0"));
    QCOMPARE(c.scalar("SELECT count(*) FROM CONFIGURA").toInt(), 2);
}

void TstEntity::rutas_data()
{
    QTest::addColumn<QString>("ruta");
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("carpeta");
    // The folder keeps its last separator, so folder and name joined give the path again. Both
    // kinds of separator are expected to work on every platform.
    QTest::newRow("windows") << "D:\\App\\Bases\\Gen.mdb" << "Gen.mdb" << "D:\\App\\Bases\\";
    QTest::newRow("no separator") << "Gen.mdb" << "Gen.mdb" << "";
    // The file's name also occurs as a folder. The cut must be made at the last separator:
    // searching for the first "Gen.mdb" would give "D:\" as the folder.
    QTest::newRow("folder named as file") << "D:\\Gen.mdb\\Gen.mdb" << "Gen.mdb" << "D:\\Gen.mdb\\";
    QTest::newRow("unix") << "/opt/qx/Bases/Gen.sdb" << "Gen.sdb" << "/opt/qx/Bases/";
}

void TstEntity::rutas()
{
    QFETCH(QString, ruta);
    QFETCH(QString, nombre);
    QFETCH(QString, carpeta);
    QCOMPARE(clsAdo::Nombre_Fichero(ruta), nombre);
    QCOMPARE(clsAdo::Ruta_Fichero(ruta), carpeta);
}

void TstEntity::conectaDosVeces()
{
    qxtest::ProgramFolder pf;
    qxtest::ErrorRecorder errors;
    // The name given here becomes the title of the messages this object tells.
    clsAdo ado(QStringLiteral("KW04LIB"));
    db::Connection c;
    QVERIFY(ado.ConectaADO(c, pf.general()));
    db::Recordset vacio;
    // A query without rows succeeds; the empty result shows as being at its beginning and its end
    // at once.
    QVERIFY(ado.RsADO(vacio, c, "SELECT * FROM DBQXDAGE WHERE DG_NIF = ?", {"nada"}));
    QVERIFY(vacio.bof() && vacio.eof());
    db::Recordset malo;
    // Misspelled on purpose: a statement the engine rejects answers false and is told once.
    QVERIFY(!ado.RsADO(malo, c, "SELEC nada"));
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.entries.at(0).title, QStringLiteral("KW04LIB"));
    QVERIFY(ado.DesConectaADO(c));
    // Closing a connection already closed is an error and is told, which brings the count to 2.
    QVERIFY(!ado.DesConectaADO(c));
    QCOMPARE(errors.count(), 2);
}

void TstEntity::busca_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("codigo");
    QTest::addColumn<int>("respuesta");
    QTest::addColumn<QVariantList>("fila");
    // The third column is a constant Null, to check that it arrives in the row as an empty
    // QVariant and is not dropped.
    const QString municipio = QStringLiteral("SELECT RNCECMUN, MUTANMUN, NULL FROM Tabla_Municipios WHERE RNCECMUN = ?");
    QTest::newRow("found") << municipio << "48020" << int(Cod_Retorno::Existe)
                           << QVariantList{QStringLiteral("48020"), QStringLiteral("ARRIGORRIA"), QVariant()};
    QTest::newRow("not found") << municipio << "48999" << int(Cod_Retorno::NoExiste) << QVariantList{};
    // The table does not exist, so the statement fails: this must be Error and not a code that was
    // not found.
    QTest::newRow("table unreadable") << "SELECT 1 FROM Tabla_Ausente WHERE C = ?" << "48020"
                                      << int(Cod_Retorno::Error) << QVariantList{};
    QTest::newRow("file missing") << municipio << "48020" << int(Cod_Retorno::Error) << QVariantList{};
}

// A lookup answers found, not found or failed; a failure is reported once as a check that could
// not be made, and a not-found is no failure.
void TstEntity::busca()
{
    QFETCH(QString, sql);
    QFETCH(QString, codigo);
    QFETCH(int, respuesta);
    QFETCH(QVariantList, fila);
    qxtest::ProgramFolder pf;
    qxtest::ErrorRecorder errors;
    // The row "file missing" differs from "found" by its name alone, which selects the path here.
    // Renaming it in the data function would turn it into a lookup that succeeds.
    const QString base = QString::fromLatin1(QTest::currentDataTag()) == u"file missing" ? pf.dir() + "/ausente.sdb"
                                                                                      : pf.general();
    // Starts with an old value: a lookup that finds nothing or fails must empty the list, not
    // leave the previous row in it.
    QVariantList leida{QStringLiteral("anterior")};
    QCOMPARE(int(clsAdo(QStringLiteral("KW04LIB")).Busca(base, sql, {codigo}, &leida)), respuesta);
    QCOMPARE(leida, fila);
    if (respuesta != int(Cod_Retorno::Error)) {
        QCOMPARE(errors.count(), 0);
        return;
    }
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.entries.at(0).title, QStringLiteral("KW04LIB"));
    QVERIFY(errors.entries.at(0).text.startsWith(Textos::Texto_Comun(30, Textos::Letra_Idioma()) + u'\r'));
}

void TstEntity::marcaSegunLasFilas_data()
{
    QTest::addColumn<QString>("filas");
    QTest::addColumn<bool>("representante");
    QTest::addColumn<bool>("actividad");
    QTest::addColumn<bool>("principal");
    QTest::addColumn<bool>("conocidas");
    const QString rele = QStringLiteral("INSERT INTO DBQXRELE VALUES (' 12345674', 'ZZ', 'JON ARANA', '12345678', 'Z');");
    // %1 is the activity code and %2 the principal flag, 1 or 0.
    const QString cnae = QStringLiteral("INSERT INTO DBQXCNAE VALUES (' 12345674', 'ZZ', '%1', 'X', %2);");
    // Without activities there is no unknown code, so `conocidas` is true and the record is
    // incomplete for lack of rows alone.
    QTest::newRow("no rows") << QString() << false << false << false << true;
    QTest::newRow("a representative alone") << rele << true << false << false << true;
    QTest::newRow("an activity not principal") << rele + cnae.arg("281", "0") << true << true << false << true;
    QTest::newRow("a principal activity") << rele + cnae.arg("281", "1") << true << true << true << true;
    QTest::newRow("a principal activity, no representative") << cnae.arg("281", "1") << false << true << true << true;
    QTest::newRow("two activities, one principal")
        << rele + cnae.arg("281", "0") + cnae.arg("452", "1") << true << true << true << true;
    // Representative and principal activity are both present, but "000" is not a known code: one
    // such activity, even a secondary one, is enough to make the data incomplete.
    QTest::newRow("an activity of no known code")
        << rele + cnae.arg("281", "1") + cnae.arg("000", "0") << true << true << true << false;
    // Complete rows under "ZB" must not count for "ZZ", although the number is the same.
    QTest::newRow("rows of another discriminator") << Filas_Completas(" 12345674", "ZB") << false << false << false
                                                   << true;
}

// The rows decide whether general data marked complete are stored so: the record marked complete is
// stored complete only with a representative and a principal activity of known codes, and the
// record learns the flag stored; marked incomplete, it is stored incomplete whatever the rows.
void TstEntity::marcaSegunLasFilas()
{
    QFETCH(QString, filas);
    QFETCH(bool, representante);
    QFETCH(bool, actividad);
    QFETCH(bool, principal);
    QFETCH(bool, conocidas);
    qxtest::ProgramFolder pf;
    QVERIFY(filas.isEmpty() || pf.sql("BASGEN", filas));
    qxtest::ErrorRecorder errors;
    clsDG dg;
    T_FilasDG leidas;
    // Set to the opposite of the expected value, so the check passes only if the call really
    // writes it.
    leidas.codigosConocidos = !conocidas;
    QVERIFY(dg.Recuperar_Filas_Entidad(" 12345674", "ZZ", pf.general(), leidas));
    QCOMPARE(leidas.representante, representante);
    QCOMPARE(leidas.actividad, actividad);
    QCOMPARE(leidas.principal, principal);
    QCOMPARE(leidas.codigosConocidos, conocidas);
    // The entity is not stored yet: its rows in other tables are read and judged without it, and
    // the same check gives true after the loop.
    QVERIFY(!leidas.entidad);
    const bool completas = representante && actividad && principal && conocidas;
    QCOMPARE(leidas.Completas(), completas);
    // The first pass adds the row and the later ones change it. With complete rows the flag goes
    // 1, 0, 1, so a store can set the mark again after clearing it; with incomplete rows it stays
    // 0.
    for (const bool marcada : {true, false, true}) {
        T_clsDG e = lleno(" 12345674", "ZZ");
        e.DG_DATOSCOR = marcada;
        QVERIFY(dg.Grabar_Datos_Entidad(e.DG_NIF, e.DG_DISCRIMI, pf.general(), e));
        QCOMPARE(e.DG_DATOSCOR, marcada && completas);
        QCOMPARE(Marca(pf), QString::number(int(marcada && completas)));
        T_clsDG r;
        QVERIFY(dg.Recuperar_Datos_Entidad(e.DG_NIF, e.DG_DISCRIMI, pf.general(), r));
        // `e` was corrected by the store, so it must equal the row read even when the flag was
        // refused.
        QCOMPARE(r, e);
    }
    QVERIFY(dg.Recuperar_Filas_Entidad(" 12345674", "ZZ", pf.general(), leidas));
    QVERIFY(leidas.entidad);
    // Now that the entity is stored, the judgement is the same: whether it exists is reported but
    // does not decide completeness.
    QCOMPARE(leidas.Completas(), completas);
    QCOMPARE(errors.count(), 0);
}

// Rows written or deleted after the record was stored: a record marked complete whose rows no
// longer are is marked incomplete in the same user action, undone with it; rows complete again
// never mark it complete, only a store of the record does.
void TstEntity::revisarTrasLasFilas()
{
    qxtest::ProgramFolder pf;
    QVERIFY(pf.sql("BASGEN", Filas_Completas(" 12345674", "ZZ")));
    qxtest::ErrorRecorder errors;
    clsDG dg;
    T_clsDG e = lleno(" 12345674", "ZZ");
    QVERIFY(dg.Grabar_Datos_Entidad(e.DG_NIF, e.DG_DISCRIMI, pf.general(), e));
    // False beforehand, so the true checked next must come from the call.
    bool correctos = false;
    QVERIFY(dg.Revisar_Datos_Correctos(" 12345674", "ZZ", pf.general(), correctos));
    QVERIFY(correctos);
    QCOMPARE(Marca(pf), QStringLiteral("1"));
    // The pass without a commit must leave everything as it was, since the second one needs the
    // representative back and the flag still at 1.
    for (const bool confirmada : {false, true}) {
        {
            db::UserAction accion(pf.general());
            QVERIFY(accion.active());
            // Deleted on the action's own connection, so the review sees the missing
            // representative before any commit and answers false in both passes.
            QVERIFY(accion.connection().exec(QStringLiteral("DELETE FROM DBQXRELE WHERE DG_DISCRIMI = 'ZZ'")));
            QVERIFY(dg.Revisar_Datos_Correctos(" 12345674", "ZZ", pf.general(), correctos));
            QVERIFY(!correctos);
            if (confirmada)
                QVERIFY(accion.commit());
        }
        // Read after the action has ended: the flag goes back to 1 together with the undone
        // delete, or stays 0 with the committed one.
        QCOMPARE(Marca(pf), confirmada ? QStringLiteral("0") : QStringLiteral("1"));
    }
    // The representative back: still incomplete until the record is stored again.
    QVERIFY(pf.sql("BASGEN", QStringLiteral("INSERT INTO DBQXRELE VALUES (' 12345674', 'ZZ', 'A', '1', 'R')")));
    QVERIFY(dg.Revisar_Datos_Correctos(" 12345674", "ZZ", pf.general(), correctos));
    QVERIFY(!correctos);
    QCOMPARE(Marca(pf), QStringLiteral("0"));
    e.DG_DATOSCOR = true;
    QVERIFY(dg.Grabar_Datos_Entidad(e.DG_NIF, e.DG_DISCRIMI, pf.general(), e));
    QCOMPARE(Marca(pf), QStringLiteral("1"));
    // An entity not stored has no flag to keep.
    QVERIFY(dg.Revisar_Datos_Correctos(" 99999999", "ZZ", pf.general(), correctos));
    QVERIFY(!correctos);
    QCOMPARE(errors.count(), 0);
}

// The activity codes cannot be read: the rows are not judged, the failure is told once, and a
// record marked complete is not stored; one marked incomplete asks nothing of the rows.
void TstEntity::filasSinPoderLeer()
{
    qxtest::ProgramFolder pf;
    QVERIFY(pf.sql("BASGEN", Filas_Completas(" 12345674", "ZZ")));
    clsDG dg;
    T_clsDG e = lleno(" 12345674", "ZZ");
    QVERIFY(dg.Grabar_Datos_Entidad(e.DG_NIF, e.DG_DISCRIMI, pf.general(), e));
    // Renaming the table of activity codes makes the check of the codes fail while the entity's
    // own rows stay readable.
    QVERIFY(pf.sql("BASGEN", "ALTER TABLE CNAE93_DG RENAME TO APARTE"));
    qxtest::ErrorRecorder errors;
    T_FilasDG filas;
    QVERIFY(!dg.Recuperar_Filas_Entidad(" 12345674", "ZZ", pf.general(), filas));
    QCOMPARE(errors.count(), 1);
    QVERIFY(errors.entries.at(0).text.startsWith(Textos::Texto_Comun(30, QStringLiteral("C")) + u'\r'));
    errors.clear();
    // A copy of the stored record, identity included, so its store would change the existing row.
    T_clsDG otra = e;
    otra.DG_RAZSOCIAL = QStringLiteral("No se guarda");
    QVERIFY(!dg.Grabar_Datos_Entidad(otra.DG_NIF, otra.DG_DISCRIMI, pf.general(), otra));
    QCOMPARE(errors.count(), 1);
    // A store that fails must leave the flag in the record as it was: it learns a new value only
    // from a row written.
    QVERIFY(otra.DG_DATOSCOR);
    bool correctos = false;
    QVERIFY(!dg.Revisar_Datos_Correctos(" 12345674", "ZZ", pf.general(), correctos));
    QCOMPARE(errors.count(), 2);
    // The review leads its message with text 221, the one for a failed store, while the direct
    // read of the rows above leads with text 30.
    QVERIFY(errors.entries.at(1).text.startsWith(Textos::Texto_Comun(221, QStringLiteral("C")) + u'\r'));
    T_clsDG r;
    QVERIFY(dg.Recuperar_Datos_Entidad(e.DG_NIF, e.DG_DISCRIMI, pf.general(), r));
    // The failed calls changed nothing: name and flag are those of the first store.
    QCOMPARE(r, e);
    otra.DG_DATOSCOR = false;
    // A record marked incomplete needs no judgement of its rows, so it is stored with the codes
    // still unreadable, and the message count stays at 2.
    QVERIFY(dg.Grabar_Datos_Entidad(otra.DG_NIF, otra.DG_DISCRIMI, pf.general(), otra));
    QCOMPARE(Marca(pf), QStringLiteral("0"));
    QCOMPARE(errors.count(), 2);
}

// The entity deleted with its rows of the three other tables, as its list read it: all of them in
// one transaction, only while its row is the one read. A later statement refused (a trigger that
// raises on the last table's delete) leaves the four tables as before; an entity another
// connection deleted, and perhaps stored again under its key with rows of its own, is refused:
// nothing is deleted and the refusal is told once. Another entity's rows are never touched.
void TstEntity::borrarEntidad_data()
{
    QTest::addColumn<QStringList>("antes"); // run by another connection after the entity was read
    QTest::addColumn<bool>("borrada");
    QTest::addColumn<int>("error"); // the error told after text 222 (0: none told)
    // Removes the entity from all four tables. DBQXMINI names its discriminator MI_DISCRIMI,
    // unlike the other three.
    const QStringList deOtraConexion{QStringLiteral("DELETE FROM DBQXDAGE WHERE DG_DISCRIMI = 'ZZ'"),
                                     QStringLiteral("DELETE FROM DBQXMINI WHERE MI_DISCRIMI = 'ZZ'"),
                                     QStringLiteral("DELETE FROM DBQXRELE WHERE DG_DISCRIMI = 'ZZ'"),
                                     QStringLiteral("DELETE FROM DBQXCNAE WHERE DG_DISCRIMI = 'ZZ'")};
    QTest::newRow("untouched") << QStringList() << true << 0;
    // The trigger stops the delete in DBQXCNAE after the statements before it have run, so the
    // snapshot shows whether those were undone. The -1 stands for any error other than
    // ParentMissing: title and leading text are checked, but not the reason.
    QTest::newRow("the last table's delete refused")
        << QStringList{QStringLiteral("CREATE TRIGGER NO_BORRAR BEFORE DELETE ON DBQXCNAE"
                                      " BEGIN SELECT RAISE(ABORT, 'no se borra'); END")}
        << false << -1;
    // The new entity has the same key and rows of its own in every table, so a delete by key alone
    // would destroy it. Its identity is different, and that is the ground for the refusal.
    QTest::newRow("deleted and stored again by another connection")
        << deOtraConexion
               + QStringList{QStringLiteral("INSERT INTO DBQXDAGE (DG_FJURIDICA, DG_NIF, DG_DISCRIMI, DG_RAZSOCIAL)"
                                            " VALUES ('A', ' 12345674', 'ZZ', 'DE OTRA CONEXION')"),
                             QStringLiteral("INSERT INTO DBQXRELE VALUES (' 12345674', 'ZZ', 'DE OTRA', '22222222', 'J')"),
                             QStringLiteral("INSERT INTO DBQXCNAE VALUES (' 12345674', 'ZZ', '722', 'PROGRAMAS', 1)"),
                             QStringLiteral("INSERT INTO DBQXMINI VALUES ('OTRA', 2002, 'DIPUTACION', 70, 'A',"
                                            " ' 12345674', 'ZZ')")}
        << false << int(db::ParentMissing);
    QTest::newRow("deleted by another connection") << deOtraConexion << false << int(db::ParentMissing);
}

void TstEntity::borrarEntidad()
{
    QFETCH(QStringList, antes);
    QFETCH(bool, borrada);
    QFETCH(int, error);
    qxtest::ProgramFolder pf;
    QVERIFY(pf.ok());
    clsDG dg;
    T_clsDG e = lleno(" 12345674", "ZZ");
    // Same number, other discriminator: this entity and its rows must survive in every case.
    T_clsDG otra = lleno(" 12345674", "ZB");
    QVERIFY(dg.Grabar_Datos_Entidad(e.DG_NIF, e.DG_DISCRIMI, pf.general(), e));
    QVERIFY(dg.Grabar_Datos_Entidad(otra.DG_NIF, otra.DG_DISCRIMI, pf.general(), otra));
    QVERIFY(pf.sql("BASGEN", Filas_Completas(" 12345674", "ZZ") + Filas_Completas(" 12345674", "ZB")
                                 + "INSERT INTO DBQXMINI VALUES ('OBRAS', 2001, 'AYUNTAMIENTO', 50, 'A', ' 12345674', 'ZZ');"
                                   "INSERT INTO DBQXMINI VALUES ('OBRAS', 2001, 'AYUNTAMIENTO', 50, 'A', ' 12345674', 'ZB');"));
    T_clsDG leida;
    // Read before the other connection works, so `leida` holds the identity as a list on screen
    // would, perhaps out of date by the time of the delete.
    QVERIFY(dg.Recuperar_Datos_Entidad(e.DG_NIF, e.DG_DISCRIMI, pf.general(), leida));
    {
        db::Connection c; // another connection, as another program's
        QVERIFY(c.open(pf.general()));
        for (const QString &s : antes)
            QVERIFY(c.exec(s));
    }
    // Taken after the other connection's changes: a refused delete must leave the file as that
    // connection left it, not as it was at first.
    const QStringList foto = Foto_Entidades(pf);
    qxtest::ErrorRecorder errors;
    QCOMPARE(dg.Borrar_Entidad(e.DG_NIF, e.DG_DISCRIMI, pf.general(), leida.Identidad), borrada);
    QStringList esperadas;
    for (const QString &fila : foto) {
        // After a successful delete the four rows holding "|ZZ|" are taken out of the expected
        // list and those of "ZB" remain; after a refusal the whole snapshot is expected.
        if (!borrada || !fila.contains(QStringLiteral("|ZZ|")))
            esperadas << fila;
    }
    QCOMPARE(Foto_Entidades(pf), esperadas);
    QVERIFY(borrada || esperadas.size() == foto.size());
    QCOMPARE(errors.count(), error ? 1 : 0);
    if (error) {
        QCOMPARE(errors.entries.at(0).title, QStringLiteral("ENT04LIB"));
        QVERIFY(errors.entries.at(0).text.startsWith(Textos::Texto_Comun(222, QStringLiteral("C")) + u'\r'));
        // An entity gone or replaced is explained to the user with common text 41 after the
        // leading sentence.
        if (error == db::ParentMissing)
            QVERIFY(errors.entries.at(0).text.contains(Textos::Texto_Comun(41, QStringLiteral("C"))));
    }
}

// The class with Q_OBJECT is defined in a .cpp file, so the code moc generates for it has to be
// included at the end, after the class is complete.
QX_TEST(TstEntity)
#include "tst_entity.moc"
