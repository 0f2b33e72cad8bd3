/*
 * Checks how ClsJZ numbers, stores, reads and deletes projects (DBQX70PR), their items (DBQX70HS)
 * and the numbering of their aids (DBQX70OA), against a database file in a program folder that
 * each test makes for itself. Rows get there in two ways: through ClsJZ, with guarda and
 * guardaItem, or by direct SQL, which goes round the class and so can leave a project's items
 * total out of step on purpose. A test then makes one call on ClsJZ or several and looks at three
 * things: the rows, the record handed back and the errors recorded. The verdict set with
 * ClsJZ::Instalar_Veredicto belongs to the class and not to an object, so the test that installs
 * one also removes it.
 */
#include "Apoyo.h"
#include "libs/small/ClsJZ.h"
#include "libs/small/Proyectos.h"
#include "platform/testsupport/ErrorRecorder.h"
#include "platform/testsupport/ProgramFolder.h"

#include <QFile>
#include <QtTest>
#include "platform/testsupport/TestMain.h"

namespace {

// The same NIF and discriminator are written out as literals in the SQL of numeroDeProyecto_data
// and nullSeLeeVacioOCero; change them together, or those rows belong to another entity.
const QString kNif = QStringLiteral("P4800000J");
const QString kDis = QStringLiteral("00");

QString base(const qxtest::ProgramFolder &pf) { return pf.base(QStringLiteral("BASJZ")); }

// Stores a new project under the number given, in place of the one Inicializa_Proyecto proposes,
// and returns the record as the store left it. A refused store only warns here, so the caller's
// own checks have to show it.
T_clsJZ guarda(const QString &b, qint32 nro, bool validado = false)
{
    T_clsJZ p = ClsJZ().Inicializa_Proyecto(kNif, kDis, {}, b);
    p.QXPRIDPRO = nro;
    p.QXPRDESPRO = QStringLiteral("Actuación %1").arg(nro);
    p.QXPRVALIDADO = validado;
    // No verdict is installed when the tests call this, so `validado` reaches the row as given.
    if (!ClsJZ().Graba_Proyecto(b, Modo_Grabar::Nuevo, p))
        qWarning("project not stored");
    return p;
}

// An item as the program stores it: from Inicializa_HS, with no subtype of its own.
bool guardaItem(const QString &b, qint32 nro, const QString &clase, double a2004, double a2005,
                Modo_Grabar modo = Modo_Grabar::Nuevo)
{
    ClsJZ jz;
    // The subtype comes empty from Inicializa_HS and is left so, which lets the tests see that
    // Graba_HS fills it in.
    T_clsHS hs = jz.Inicializa_HS(kNif, kDis, nro, {}, b);
    hs.QXPRIDHS = clase;
    hs.QXPRIMP2004 = a2004;
    hs.QXPRIMP2005 = a2005;
    // Graba_HS stores the total it is given and does not add up the years:
    // idaYVueltaDeTodosLosCampos reads back a total that is not the sum of its parts.
    hs.QXPRIMPTOTAL = a2004 + a2005;
    return jz.Graba_HS(b, modo, hs);
}

// The identity of the stored item, as its list reads it.
db::Identity leido(const QString &b, qint32 nro, const char *clase)
{
    return ClsJZ().Recupera_HS(b, kNif, kDis, nro, QLatin1String(clase)).Identidad;
}

// Reads the flag from the row each time, so it shows what was stored and not what a record in
// memory says.
bool validado(const QString &b, qint32 nro) { return ClsJZ().Recupera_Proyecto(b, kNif, kDis, nro).QXPRVALIDADO; }

} // namespace

// Qt Test runs the private slots in the order declared, and a slot with a _data partner once for
// each row of it; the pair is matched by name, so rename both together.
class TstClsJZ : public QObject {
    Q_OBJECT
private slots:
    void codigosFijosSeaCualSeaLaConfiguracion();
    void numeroDeProyecto_data();
    void numeroDeProyecto();
    void numeroDeOtraAyuda();
    void idaYVueltaDeTodosLosCampos();
    void nullSeLeeVacioOCero();
    void itemsGuardanSubtipoYSuman();
    void importeDeLosItemsGuardados_data();
    void importeDeLosItemsGuardados();
    void validadoSegunElVeredicto_data();
    void validadoSegunElVeredicto();
    void actualizaImporteSoloEnFilaExistente();
    void filaDeOtraConexion_data();
    void filaDeOtraConexion();
    void borrarProyectoBorraItemsYAyudas();
    void nifConComilla();
    void baseQueNoSeAbre();
};

// Puts other codes in the program's ini and checks that a new project still carries 4, 12, 70 and
// 2004, and that making records stores nothing.
void TstClsJZ::codigosFijosSeaCualSeaLaConfiguracion()
{
    qxtest::ProgramFolder pf;
    QFile ini(pf.ini());
    QVERIFY(ini.open(QIODevice::Append));
    // Each value differs from the one expected below, so a code taken from the ini would fail its
    // comparison.
    ini.write("\n[CODIGOS]\nSERJZ=9\nTIPJZ=99\nSUBJZ=JZ\nSER70=8\nTIP70=88\nSUB70=77\nAÑO=1999\n");
    // Closed first so that the text is in the file before ClsJZ could read it.
    ini.close();
    ClsJZ jz;
    const T_clsJZ p = jz.Inicializa_Proyecto(kNif, kDis, pf.general(), base(pf));
    QCOMPARE(p.QXPRSERV, QStringLiteral("4"));
    QCOMPARE(p.QXPRTIPO, QStringLiteral("12"));
    QCOMPARE(p.QXPRSUBTIPO, QStringLiteral("70"));
    QCOMPARE(p.QXPRANIO, QStringLiteral("2004"));
    QCOMPARE(p.QXPRNUMEXP, 0);
    QCOMPARE(p.QXPRIDPRO, 1);
    T_clsJZ esperado = Proyectos::nuevo<T_clsJZ>(kNif, kDis, QStringLiteral("4"), QStringLiteral("12"),
                                                 QStringLiteral("70"), QStringLiteral("2004"), 1);
    // Compares the whole record, which also covers the fields not checked one by one above.
    QVERIFY(p == esperado);
    // Twice before anything is stored: the same number.
    QCOMPARE(ClsJZ().Inicializa_Proyecto(kNif, kDis, {}, base(pf)).QXPRIDPRO, 1);
    // Proposing a number does not reserve it: no row was written by the two calls above.
    QCOMPARE(apoyo::cuenta(base(pf), QStringLiteral("DBQX70PR")), 0);
    // An item starts without a subtype; it gets '70' when Graba_HS stores it.
    QCOMPARE(ClsJZ().Inicializa_HS(kNif, kDis, 1, {}, base(pf)).QXPRSUBTIPO, QString());
}

// Rows to insert beforehand and the number the next project must get. That number is one past the
// highest in use by the entity, so gaps are not filled.
void TstClsJZ::numeroDeProyecto_data()
{
    QTest::addColumn<QString>("filas");
    QTest::addColumn<int>("esperado");
    // %1 is the subtype and %2 the number. The closing semicolon lets several of these be joined
    // into one script.
    const QString pr = QStringLiteral("INSERT INTO DBQX70PR (QXPRNIF, QXPRDISCRIMI, QXPRSUBTIPO, QXPRIDPRO) "
                                      "VALUES ('P4800000J', '00', '%1', %2);");
    QTest::newRow("sin proyectos") << QString() << 1;
    // The highest is 5, so 6 comes next; the free 3 and 4 are passed over.
    QTest::newRow("1, 2 y 5 dan 6") << pr.arg("70").arg(1) + pr.arg("70").arg(2) + pr.arg("70").arg(5) << 6;
    // Subtype 71 is not the one ClsJZ writes, yet its number 3 counts and gives 4.
    QTest::newRow("cuentan todas las filas de la entidad, sean cuales sean sus códigos")
        << pr.arg("71").arg(3) << 4;
    // Same NIF but discriminator '01', so its 8 is ignored and numbering starts at 1.
    QTest::newRow("otra entidad no cuenta")
        << QStringLiteral("INSERT INTO DBQX70PR (QXPRNIF, QXPRDISCRIMI, QXPRIDPRO) VALUES ('P4800000J', '01', 8);")
        << 1;
    // The only project is 1, but an aid is stored under project 2. Handing out 2 would give the
    // new project that aid, so the answer is 3.
    QTest::newRow("ayudas de un proyecto nunca grabado no se heredan")
        << pr.arg("70").arg(1)
               + QStringLiteral("INSERT INTO DBQX70OA (QXOANIF, QXOADISCRIMI, QXOAIDPRO, QXOAIDOAY) "
                                "VALUES ('P4800000J', '00', 2, 1);")
        << 3;
}

void TstClsJZ::numeroDeProyecto()
{
    QFETCH(QString, filas);
    QFETCH(int, esperado);
    qxtest::ProgramFolder pf;
    if (!filas.isEmpty())
        QVERIFY(pf.sql(QStringLiteral("BASJZ"), filas));
    QCOMPARE(ClsJZ().Inicializa_Proyecto(kNif, kDis, {}, base(pf)).QXPRIDPRO, esperado);
}

// Aids are numbered within their project: one past the highest, whatever the subtype, starting at
// 1 where there are none.
void TstClsJZ::numeroDeOtraAyuda()
{
    qxtest::ProgramFolder pf;
    const QString b = base(pf);
    QCOMPARE(ClsJZ().Obten_Numero_OA(b, kNif, kDis, 1), std::optional<qint32>(1));
    const QString ins = QStringLiteral("INSERT INTO DBQX70OA (QXOANIF, QXOADISCRIMI, QXOASUBTIPO, QXOAIDPRO, "
                                       "QXOAIDOAY) VALUES (?, ?, ?, ?, ?)");
    for (int n : {1, 2, 5})
        QVERIFY(apoyo::ejecuta(b, ins, {kNif, kDis, QStringLiteral("70"), 1, n}));
    QVERIFY(apoyo::ejecuta(b, ins, {kNif, kDis, QStringLiteral("99"), 1, 7})); // any subtype counts
    // The 30 belongs to project 2 and must not affect the number asked for project 1.
    QVERIFY(apoyo::ejecuta(b, ins, {kNif, kDis, QStringLiteral("70"), 2, 30}));
    // Project 1 holds 1, 2, 5 and 7, so 8 is next; leaving out subtype 99 would give 6.
    QCOMPARE(ClsJZ().Obten_Numero_OA(b, kNif, kDis, 1), std::optional<qint32>(8));
    QCOMPARE(ClsJZ().Obten_Numero_OA(b, kNif, kDis, 3), std::optional<qint32>(1));
}

// Stores a project and an item with all their fields filled and reads them back equal. The filler
// text holds a quote, a line break and an ñ, so a value pasted into SQL or cut at the line end
// would show.
void TstClsJZ::idaYVueltaDeTodosLosCampos()
{
    qxtest::ProgramFolder pf;
    const QString b = base(pf);
    T_clsJZ p = apoyo::lleno<T_clsJZ>();
    // The filler values of the key are replaced by the ones used to read the record back.
    p.QXPRNIF = kNif;
    p.QXPRDISCRIMI = kDis;
    p.QXPRSUBTIPO = QStringLiteral("70");
    p.QXPRIDPRO = 4;
    p.QXPRIMPHS = 0; // the sum of its items, which it has none of
    QVERIFY(ClsJZ().Graba_Proyecto(b, Modo_Grabar::Nuevo, p));
    QVERIFY(ClsJZ().Recupera_Proyecto(b, kNif, kDis, 4) == p);
    // Pins the number of fields; a field added to the record or dropped from it must be matched
    // here.
    QCOMPARE(T_clsJZ::Campos().size(), 42);

    // The seed 7 starts the filler values further on, so the item's differ from those of the
    // project's first fields.
    T_clsHS hs = apoyo::lleno<T_clsHS>(7);
    hs.QXPRNIF = kNif;
    hs.QXPRDISCRIMI = kDis;
    hs.QXPRSUBTIPO = QStringLiteral("70");
    hs.QXPRIDPRO = 4;
    QVERIFY(ClsJZ().Graba_HS(b, Modo_Grabar::Modificar, hs)); // not stored yet: added
    QVERIFY(ClsJZ().Recupera_HS(b, kNif, kDis, 4, hs.QXPRIDHS) == hs);
    QCOMPARE(T_clsHS::Campos().size(), 8);

    // Modificar on a stored item rewrites its row: the count stays at 1 and the new amount is read
    // back.
    hs.QXPRIMP2004 = 1.5;
    QVERIFY(ClsJZ().Graba_HS(b, Modo_Grabar::Modificar, hs));
    QCOMPARE(apoyo::cuenta(b, QStringLiteral("DBQX70HS")), 1);
    QVERIFY(ClsJZ().Recupera_HS(b, kNif, kDis, 4, hs.QXPRIDHS) == hs);
    // A class that is not stored reads as an empty record.
    QVERIFY(ClsJZ().Recupera_HS(b, kNif, kDis, 4, QStringLiteral("9999")) == T_clsHS{});
}

// A row with just its key filled reads as empty text and zeros, and a project with no row at all
// reads as an empty record.
void TstClsJZ::nullSeLeeVacioOCero()
{
    qxtest::ProgramFolder pf;
    QVERIFY(pf.sql(QStringLiteral("BASJZ"), QStringLiteral("INSERT INTO DBQX70PR (QXPRNIF, QXPRDISCRIMI, QXPRIDPRO) "
                                                           "VALUES ('P4800000J', '00', 1)")));
    const T_clsJZ p = ClsJZ().Recupera_Proyecto(base(pf), kNif, kDis, 1);
    QCOMPARE(p.QXPRRESP, QString());
    QCOMPARE(p.QXPREDIS_H, 0);
    QCOMPARE(p.QXPRIMPHS, 0.0);
    QCOMPARE(p.QXPRIDPRO, 1);
    QVERIFY(ClsJZ().Recupera_Proyecto(base(pf), kNif, kDis, 2) == T_clsJZ{});
}

// Follows the items of one project through adding, refusal and deletion, checking the totals per
// year (Total1 for 2004, Total2 for 2005) and the overall amount after the changes.
void TstClsJZ::itemsGuardanSubtipoYSuman()
{
    qxtest::ProgramFolder pf;
    // Collects the errors reported while it is alive, so that the test can count them and check
    // their title.
    qxtest::ErrorRecorder errores;
    const QString b = base(pf);
    const T_clsJZ p = guarda(b, 1);
    // A project without items adds up to 0, not to a failure.
    Totales t = ClsJZ().Calcular_Totales_HS(b, p);
    QCOMPARE(t.Total1, 0.0);
    QCOMPARE(t.Total2, 0.0);
    QCOMPARE(ClsJZ().Calcular_ImporteHS_Proyecto(b, p), 0.0);

    QVERIFY(guardaItem(b, 1, QStringLiteral("1101"), 0.1, 1000));
    QVERIFY(guardaItem(b, 1, QStringLiteral("1102"), 0.2, 0.05));
    // Stored although project 2 has no row; its 500s must stay out of the totals of project 1.
    QVERIFY(guardaItem(b, 2, QStringLiteral("1101"), 500, 500)); // another project
    // All three rows carry '70' though guardaItem left the subtype empty.
    QCOMPARE(apoyo::valor(b, QStringLiteral("SELECT COUNT(*) FROM DBQX70HS WHERE QXPRSUBTIPO = '70'")).toInt(), 3);
    // 2004 gives 0.1 + 0.2 = 0.3 and 2005 gives 1000 + 0.05 = 1000.05, together 1000.35.
    t = ClsJZ().Calcular_Totales_HS(b, p);
    QCOMPARE(t.Total1, 0.3);
    QCOMPARE(t.Total2, 1000.05);
    QCOMPARE(ClsJZ().Calcular_ImporteHS_Proyecto(b, p), 1000.35);

    // Nuevo does not overwrite: the stored 1101 stays as it was and one error is reported.
    QVERIFY(!guardaItem(b, 1, QStringLiteral("1101"), 1, 1)); // Nuevo on a stored class
    QCOMPARE(errores.count(), 1);
    QCOMPARE(errores.entries.first().title, QStringLiteral("JZ04LIB"));
    QVERIFY(!guardaItem(b, 1, QString(), 1, 1)); // an item needs its class
    // Neither refused item left a row: still two of project 1 and one of project 2.
    QCOMPARE(apoyo::cuenta(b, QStringLiteral("DBQX70HS")), 3);

    errores.clear();
    QVERIFY(ClsJZ().Borrar_HS(b, kNif, kDis, QStringLiteral("70"), 1, QStringLiteral("1102"), leido(b, 1, "1102")));
    QVERIFY(ClsJZ().Borrar_HS(b, kNif, kDis, QStringLiteral("70"), 1, QStringLiteral("2101"), {})); // none: nothing
    QCOMPARE(errores.count(), 0);
    // Without 1102 (0.2 + 0.05) what is left is 1101: 0.1 + 1000.
    QCOMPARE(ClsJZ().Calcular_ImporteHS_Proyecto(b, p), 1000.1);
    QCOMPARE(apoyo::cuenta(b, QStringLiteral("DBQX70HS")), 2);
}

// The expected text is the stored total and the validated flag joined by a slash, in the form
// SQLite gives a real number: "30.0/0".
void TstClsJZ::importeDeLosItemsGuardados_data()
{
    QTest::addColumn<QString>("cambio"); // what the test does to the project 1 of items 10 + 20
    QTest::addColumn<QString>("guardado");
    // 10 + 20 from the items already there, plus 30.05.
    QTest::newRow("item added") << "add" << "60.05/0";
    // The item is stored again with its same 10, so the 30 can come only from adding the items up
    // again.
    QTest::newRow("item changed") << "change" << "30.0/0";
    // Both items are deleted, one after the other.
    QTest::newRow("item deleted") << "delete" << "0.0/0";
    // The record says 1234, which must not reach the row.
    QTest::newRow("project stored with another total") << "project" << "30.0/0";
    QTest::newRow("new project over items stored before it") << "new" << "30.0/0";
}

// The project's items total is the sum of its items as stored, whatever the record or the row
// held before: each store of an item, delete of one and store of the project writes it, and
// hands it back. Without a verdict the validated flag stays as it stands.
void TstClsJZ::importeDeLosItemsGuardados()
{
    QFETCH(QString, cambio);
    QFETCH(QString, guardado);
    qxtest::ProgramFolder pf;
    qxtest::ErrorRecorder errores;
    const QString b = base(pf);
    // The items go in by SQL before their project exists, so no total has been worked out for them
    // yet.
    QVERIFY(apoyo::ejecuta(b, QStringLiteral("INSERT INTO DBQX70HS VALUES (?, ?, '70', 1, '1101', 10, 0, 10),"
                                             " (?, ?, '70', 1, '1102', 0, 20, 20)"),
                           {kNif, kDis, kNif, kDis}));
    T_clsJZ p = ClsJZ().Inicializa_Proyecto(kNif, kDis, {}, b);
    QCOMPARE(p.QXPRIDPRO, 2); // past the items' number
    // Set back to 1 so that the project takes over the two items above.
    p.QXPRIDPRO = 1;
    // A wrong total in the record, which the store must replace with 30.
    p.QXPRIMPHS = 999;
    if (cambio == u"new") {
        QVERIFY(ClsJZ().Graba_Proyecto(b, Modo_Grabar::Nuevo, p));
        QCOMPARE(p.QXPRIDPRO, 1);
    } else {
        QVERIFY(ClsJZ().Graba_Proyecto(b, Modo_Grabar::Nuevo, p));
        // Spoils the total in the row, so that the step under test has to work it out and cannot
        // pass by leaving it alone.
        QVERIFY(apoyo::ejecuta(b, QStringLiteral("UPDATE DBQX70PR SET QXPRIMPHS = 5")));
    }
    T_clsJZ devuelto = p;
    // A value no sum here can give; if it is still there at the end, the call did not hand the
    // total back.
    devuelto.QXPRIMPHS = -1;
    if (cambio == u"add") {
        T_clsHS hs = ClsJZ().Inicializa_HS(kNif, kDis, 1, {}, b);
        hs.QXPRIDHS = QStringLiteral("1103");
        hs.QXPRIMP2004 = 30;
        hs.QXPRIMP2005 = 0.05;
        hs.QXPRIMPTOTAL = 30.05;
        QVERIFY(ClsJZ().Graba_HS(b, Modo_Grabar::Nuevo, hs, &devuelto));
    } else if (cambio == u"change") {
        T_clsHS hs = ClsJZ().Recupera_HS(b, kNif, kDis, 1, QStringLiteral("1101"));
        hs.QXPRIMP2004 = hs.QXPRIMPTOTAL = 10.0;
        QVERIFY(ClsJZ().Graba_HS(b, Modo_Grabar::Modificar, hs, &devuelto));
    } else if (cambio == u"delete") {
        // The second delete is given the record as the first one left it, so a record handed back
        // must be good for a further call.
        QVERIFY(ClsJZ().Borrar_HS(b, kNif, kDis, QStringLiteral("70"), 1, QStringLiteral("1101"), leido(b, 1, "1101"),
                                  &devuelto));
        QVERIFY(ClsJZ().Borrar_HS(b, kNif, kDis, QStringLiteral("70"), 1, QStringLiteral("1102"), leido(b, 1, "1102"),
                                  &devuelto));
    } else if (cambio == u"project") {
        devuelto.QXPRIMPHS = 1234;
        QVERIFY(ClsJZ().Graba_Proyecto(b, Modo_Grabar::Modificar, devuelto));
    } else {
        // Here the first store is itself the step, so the record it handed back is the one to
        // check.
        devuelto = p;
    }
    QCOMPARE(errores.count(), 0);
    QCOMPARE(apoyo::valor(b, QStringLiteral("SELECT QXPRIMPHS || '/' || QXPRVALIDADO FROM DBQX70PR")).toString(),
             guardado);
    // Compared as text with two decimals, so 60.05 has to match to the cent; the part before the
    // slash is the amount.
    QCOMPARE(QString::number(devuelto.QXPRIMPHS, 'f', 2), QString::number(guardado.section(u'/', 0, 0).toDouble(), 'f', 2));
    QCOMPARE(ClsJZ().Calcular_ImporteHS_Proyecto(b, p), guardado.section(u'/', 0, 0).toDouble());
    // An item of a project never stored is stored alone.
    QVERIFY(guardaItem(b, 7, QStringLiteral("1101"), 1, 2));
    QCOMPARE(apoyo::cuenta(b, QStringLiteral("DBQX70PR")), 1);
}

// The flag stored before, the verdict's answer and the flag expected after. In the rows where the
// verdict is asked the result equals its answer; in "given not validated" it answers true and the
// flag is still stored as false.
void TstClsJZ::validadoSegunElVeredicto_data()
{
    QTest::addColumn<QString>("paso");
    QTest::addColumn<bool>("antes");    // the flag stored before
    QTest::addColumn<bool>("completo"); // the verdict on the row as the step leaves it
    QTest::addColumn<bool>("despues");
    QTest::newRow("an item's change judges it: complete") << "item" << false << true << true;
    QTest::newRow("an item's change judges it: incomplete") << "item" << true << false << false;
    QTest::newRow("an item's delete judges it") << "delete" << true << false << false;
    QTest::newRow("given validated, borne out") << "validated" << false << true << true;
    QTest::newRow("given validated, the rows say no") << "validated" << true << false << false;
    QTest::newRow("given not validated, stays so") << "not validated" << true << true << false;
    QTest::newRow("brought in line by Actualiza") << "actualiza" << false << true << true;
}

// With the program's verdict installed, the stored flag follows it on the row and items as the
// step leaves them, inside the step: an item's change judges it anew; a project stored validated
// keeps the flag only while the verdict holds; one stored not validated is stored so.
void TstClsJZ::validadoSegunElVeredicto()
{
    QFETCH(QString, paso);
    QFETCH(bool, antes);
    QFETCH(bool, completo);
    QFETCH(bool, despues);
    qxtest::ProgramFolder pf;
    const QString b = base(pf);
    // Project and first item are stored before the verdict is installed, so the flag starts as
    // `antes` and `vistos` notes just the questions of the step under test.
    T_clsJZ p = guarda(b, 1, antes);
    QVERIFY(guardaItem(b, 1, QStringLiteral("1101"), 10, 20));
    QStringList vistos; // what the verdict was asked about: the row's items total as it then stands
    // Notes the total of the row it is asked about, which shows that the items were added up
    // before the question. It refers to locals of this test.
    ClsJZ::Instalar_Veredicto([&](const QString &, const T_clsJZ &fila) -> std::optional<bool> {
        vistos << QString::number(fila.QXPRIMPHS);
        return completo;
    });
    // A copy from before the item was stored, so its items total is out of date in the steps
    // below.
    T_clsJZ devuelto = p;
    if (paso == u"item") {
        QVERIFY(guardaItem(b, 1, QStringLiteral("1102"), 5, 0));
        // Asked once, with 10 + 20 + 5 already in the row.
        QCOMPARE(vistos, QStringList{"35"});
    } else if (paso == u"delete") {
        QVERIFY(ClsJZ().Borrar_HS(b, kNif, kDis, QStringLiteral("70"), 1, QStringLiteral("1101"), leido(b, 1, "1101"),
                                  &devuelto));
        // The only item is gone by the time the verdict is asked, so it sees 0 and not 30.
        QCOMPARE(vistos, QStringList{"0"});
        QCOMPARE(devuelto.QXPRVALIDADO, despues);
    } else if (paso == u"actualiza") {
        QVERIFY(ClsJZ().Actualiza_ImporteHS_Proyecto(b, devuelto));
        QCOMPARE(devuelto.QXPRVALIDADO, despues);
    } else {
        devuelto.QXPRVALIDADO = paso == u"validated";
        QVERIFY(ClsJZ().Graba_Proyecto(b, Modo_Grabar::Modificar, devuelto));
        // The verdict sees the 30 of the stored items, not the older total in the record. A
        // project given as not validated needs no verdict, so none is asked.
        QCOMPARE(vistos, paso == u"validated" ? QStringList{"30"} : QStringList());
        QCOMPARE(devuelto.QXPRVALIDADO, despues);
    }
    // Removed because it refers to locals of this test.
    ClsJZ::Instalar_Veredicto({});
    QCOMPARE(validado(b, 1), despues);
    // A verdict that cannot be given keeps nothing of the change.
    ClsJZ::Instalar_Veredicto([](const QString &, const T_clsJZ &) { return std::optional<bool>(); });
    QVERIFY(!guardaItem(b, 1, QStringLiteral("1104"), 1, 0));
    ClsJZ::Instalar_Veredicto({});
    // The item had to be undone together with the project's total and flag: the row of 1104 must
    // not remain.
    QCOMPARE(apoyo::valor(b, QStringLiteral("SELECT COUNT(*) FROM DBQX70HS WHERE QXPRIDHS = '1104'")).toInt(), 0);
    QCOMPARE(validado(b, 1), despues);
}

// Actualiza_ImporteHS_Proyecto writes the stored project's items total from its stored items, and
// nothing else of the record it is given; a project not stored is not added.
void TstClsJZ::actualizaImporteSoloEnFilaExistente()
{
    qxtest::ProgramFolder pf;
    const QString b = base(pf);
    T_clsJZ p = ClsJZ().Inicializa_Proyecto(kNif, kDis, {}, b);
    p.QXPRIMPHS = 30;
    p.QXPRVALIDADO = true;
    // With no row to update the call returns false and adds none, though the record is complete.
    QVERIFY(!ClsJZ().Actualiza_ImporteHS_Proyecto(b, p));
    QCOMPARE(apoyo::cuenta(b, QStringLiteral("DBQX70PR")), 0);

    T_clsJZ guardado = guarda(b, 1);
    // Inserted by SQL so that the project's total stays behind until Actualiza_ImporteHS_Proyecto
    // is called.
    QVERIFY(apoyo::ejecuta(b, QStringLiteral("INSERT INTO DBQX70HS VALUES (?, ?, '70', 1, '1101', 10, 20.5, 30.5)"),
                           {kNif, kDis}));
    // p was made before the row existed and now differs from it in text, flag and total; none of
    // the three may reach the row.
    p.QXPRDESPRO = QStringLiteral("No se escribe");
    QVERIFY(ClsJZ().Actualiza_ImporteHS_Proyecto(b, p));
    // p receives what the row holds: the total 30.5 in place of 30, and the flag false in place of
    // its own true.
    QCOMPARE(p.QXPRIMPHS, 30.5);
    QCOMPARE(p.QXPRVALIDADO, false);
    guardado.QXPRIMPHS = 30.5;
    // Apart from the total, the row is still as guarda stored it.
    QVERIFY(ClsJZ().Recupera_Proyecto(b, kNif, kDis, 1) == guardado);
}

// Ten cases: three calls, each with nobody else and with the project replaced, and the two calls
// on a stored item with the item replaced, with and without the project. A new item has no earlier
// row to be replaced, so it is not in the second loop.
void TstClsJZ::filaDeOtraConexion_data()
{
    QTest::addColumn<QString>("otra");     // what another connection deletes and inserts again meanwhile
    QTest::addColumn<QString>("llamada");  // an item added, an item read changed, an item read deleted
    QTest::addColumn<bool>("conProyecto"); // given the project as read, to receive its totals
    QTest::addColumn<bool>("hecho");
    for (const char *llamada : {"nuevo", "cambio", "borra"}) {
        QTest::addRow("%s, nobody else", llamada) << QString() << llamada << true << true;
        QTest::addRow("%s, the project stored again", llamada) << "proyecto" << llamada << true << false;
    }
    for (const char *llamada : {"cambio", "borra"}) {
        QTest::addRow("%s, the item stored again", llamada) << "item" << llamada << false << false;
        QTest::addRow("%s, the item stored again, with its project", llamada) << "item" << llamada << true << false;
    }
}

// An item stored, changed or deleted with the project and the item as they were read, while
// another connection deletes the project (or the item) and inserts it again under the same key:
// that is no longer the row read, so the call is refused and nothing is written, neither the item
// nor the project's totals. With nobody else it is done.
void TstClsJZ::filaDeOtraConexion()
{
    QFETCH(QString, otra);
    QFETCH(QString, llamada);
    QFETCH(bool, conProyecto);
    QFETCH(bool, hecho);
    qxtest::ProgramFolder pf;
    qxtest::ErrorRecorder errores;
    const QString b = base(pf);
    guarda(b, 1);
    QVERIFY(guardaItem(b, 1, QStringLiteral("1101"), 10, 20));
    // Both are read before the other connection acts, so they carry the identities of the rows
    // about to be replaced.
    T_clsJZ proyecto = ClsJZ().Recupera_Proyecto(b, kNif, kDis, 1);
    T_clsHS item = ClsJZ().Recupera_HS(b, kNif, kDis, 1, QStringLiteral("1101"));
    // Rows that were read have a positive identity; without one the cases below would not be
    // testing the comparison.
    QVERIFY(proyecto.Identidad.value > 0);
    QVERIFY(item.Identidad.value > 0);
    // The replaced project keeps its key and its total of 30, so neither can give the change away;
    // the identity has to.
    if (otra == u"proyecto")
        QVERIFY(apoyo::ejecuta(b, QStringLiteral("DELETE FROM DBQX70PR"))
                && apoyo::ejecuta(b, QStringLiteral("INSERT INTO DBQX70PR (QXPRNIF, QXPRDISCRIMI, QXPRSUBTIPO,"
                                                    " QXPRIDPRO, QXPRDESPRO, QXPRIMPHS) VALUES (?, ?, '70', 1,"
                                                    " 'DE LA OTRA', 30)"),
                                  {kNif, kDis}));
    else if (otra == u"item")
        QVERIFY(apoyo::ejecuta(b, QStringLiteral("DELETE FROM DBQX70HS"))
                && apoyo::ejecuta(b, QStringLiteral("INSERT INTO DBQX70HS VALUES (?, ?, '70', 1, '1101', 7, 0, 7)"),
                                  {kNif, kDis}));
    // Both tables as one text, for example "Actuación 1/30.0 | 1101/30.0". The coalesce is needed
    // because group_concat gives Null for no rows, and joining a Null would turn the whole text
    // Null.
    const auto foto = [&] {
        return apoyo::valor(b, QStringLiteral("SELECT (SELECT group_concat(QXPRDESPRO || '/' || QXPRIMPHS) FROM DBQX70PR)"
                                              " || ' | ' || coalesce((SELECT group_concat(QXPRIDHS || '/' || QXPRIMPTOTAL)"
                                              " FROM DBQX70HS), '')"))
            .toString();
    };
    const QString antes = foto();
    T_clsJZ *guardado = conProyecto ? &proyecto : nullptr;
    bool escrito = false;
    if (llamada == u"nuevo") {
        T_clsHS nuevo = ClsJZ().Inicializa_HS(kNif, kDis, 1, {}, b);
        nuevo.QXPRIDHS = QStringLiteral("1102");
        nuevo.QXPRIMP2004 = nuevo.QXPRIMPTOTAL = 5;
        escrito = ClsJZ().Graba_HS(b, Modo_Grabar::Nuevo, nuevo, guardado);
    } else if (llamada == u"cambio") {
        // 40 for 2004 plus the 20 stored for 2005 make the new total of 60.
        item.QXPRIMP2004 = 40;
        item.QXPRIMPTOTAL = 60;
        escrito = ClsJZ().Graba_HS(b, Modo_Grabar::Modificar, item, guardado);
    } else {
        escrito = ClsJZ().Borrar_HS(b, kNif, kDis, QStringLiteral("70"), 1, QStringLiteral("1101"), item.Identidad,
                                    guardado);
    }
    QCOMPARE(escrito, hecho);
    if (!hecho) {
        // The same text as before the call proves that neither the item nor the project's total
        // was written.
        QCOMPARE(foto(), antes);
        return;
    }
    QCOMPARE(errores.count(), 0);
    // From 30: the new item adds 5 and gives 35, the change gives 60, and the delete leaves 0 and
    // an empty item list.
    const QString esperado = llamada == u"nuevo" ? QStringLiteral("Actuación 1/35.0 | 1101/30.0,1102/5.0")
        : llamada == u"cambio"                  ? QStringLiteral("Actuación 1/60.0 | 1101/60.0")
                                                : QStringLiteral("Actuación 1/0.0 | ");
    QCOMPARE(foto(), esperado);
}

// Deleting a project takes its items and aids with it, leaves those of the other project, and
// frees its number for a new project that must inherit nothing.
void TstClsJZ::borrarProyectoBorraItemsYAyudas()
{
    qxtest::ProgramFolder pf;
    const QString b = base(pf);
    for (qint32 nro : {1, 2}) {
        guarda(b, nro);
        QVERIFY(guardaItem(b, nro, QStringLiteral("1101"), 1, 2));
        QVERIFY(apoyo::ejecuta(b, QStringLiteral("INSERT INTO DBQX70OA (QXOANIF, QXOADISCRIMI, QXOAIDPRO, QXOAIDOAY) "
                                                 "VALUES (?, ?, ?, 1)"),
                               {kNif, kDis, nro}));
    }
    // Borrar_Proyecto is given the identity of the row as just read.
    QVERIFY(ClsJZ().Borrar_Proyecto(b, kNif, kDis, 2, ClsJZ().Recupera_Proyecto(b, kNif, kDis, 2).Identidad));
    QCOMPARE(apoyo::valor(b, QStringLiteral("SELECT COUNT(*) FROM DBQX70PR WHERE QXPRIDPRO = 2")).toInt(), 0);
    QCOMPARE(apoyo::valor(b, QStringLiteral("SELECT COUNT(*) FROM DBQX70HS WHERE QXPRIDPRO = 2")).toInt(), 0);
    QCOMPARE(apoyo::valor(b, QStringLiteral("SELECT COUNT(*) FROM DBQX70OA WHERE QXOAIDPRO = 2")).toInt(), 0);
    QCOMPARE(apoyo::cuenta(b, QStringLiteral("DBQX70PR")), 1);
    QCOMPARE(apoyo::cuenta(b, QStringLiteral("DBQX70HS")), 1);
    QCOMPARE(apoyo::cuenta(b, QStringLiteral("DBQX70OA")), 1);
    const T_clsJZ nuevo = ClsJZ().Inicializa_Proyecto(kNif, kDis, {}, b);
    // 2 is free again because no project, item or aid is left under it; project 1 is still there.
    QCOMPARE(nuevo.QXPRIDPRO, 2);
    QCOMPARE(ClsJZ().Calcular_ImporteHS_Proyecto(b, nuevo), 0.0);
    QCOMPARE(ClsJZ().Obten_Numero_OA(b, kNif, kDis, 2), std::optional<qint32>(1));
}

// Quotes in the NIF, which is part of the key, and in a text field must go through storing,
// reading and numbering as plain characters.
void TstClsJZ::nifConComilla()
{
    qxtest::ProgramFolder pf;
    const QString b = base(pf);
    const QString raro = QStringLiteral("O'BRIEN'");
    T_clsJZ p = ClsJZ().Inicializa_Proyecto(raro, kDis, {}, b);
    p.QXPRRESP = QStringLiteral("D'Artagnan");
    QVERIFY(ClsJZ().Graba_Proyecto(b, Modo_Grabar::Nuevo, p));
    // Another entity's project with the same number 1, so reading by number alone could bring back
    // the wrong one.
    guarda(b, 1);
    QVERIFY(ClsJZ().Recupera_Proyecto(b, raro, kDis, 1) == p);
    QCOMPARE(ClsJZ().Inicializa_Proyecto(raro, kDis, {}, b).QXPRIDPRO, 2);
}

// With a database that cannot be opened the calls return an empty or zero result and report the
// error, and a record made that way cannot be stored later.
void TstClsJZ::baseQueNoSeAbre()
{
    qxtest::ProgramFolder pf;
    qxtest::ErrorRecorder errores;
    const QString falta = pf.dir() + QStringLiteral("/Bases/NOEXISTE.sdb");
    ClsJZ jz;
    // No value, and not 1, which would look like a valid first number.
    QCOMPARE(jz.Obten_Numero_OA(falta, kNif, kDis, 1), std::nullopt);
    // 0 marks a project that got no number; real ones start at 1.
    QCOMPARE(jz.Inicializa_Proyecto(kNif, kDis, {}, falta).QXPRIDPRO, 0);
    QCOMPARE(jz.Calcular_Totales_HS(falta, T_clsJZ{}).Total1, 0.0);
    QVERIFY(jz.Recupera_HS(falta, kNif, kDis, 1, QStringLiteral("1101")) == T_clsHS{});
    // One error for each of the four calls above.
    QCOMPARE(errores.count(), 4);
    for (const auto &e : errores.entries)
        QCOMPARE(e.title, QStringLiteral("JZ04LIB"));
    T_clsJZ sinNumero = jz.Inicializa_Proyecto(kNif, kDis, {}, falta);
    // This database does open, so the refusal is due to the number 0.
    QVERIFY(!jz.Graba_Proyecto(base(pf), Modo_Grabar::Nuevo, sinNumero));
    QCOMPARE(apoyo::cuenta(base(pf), QStringLiteral("DBQX70PR")), 0);
}

QX_TEST(TstClsJZ)
#include "tst_clsjz.moc"
