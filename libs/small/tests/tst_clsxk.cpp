/*
 * Exercises the storage of projects and their detail rows through ClsXK, against SQLite databases
 * in a program folder built inside each test. The helpers store a project under one fixed entity
 * and discriminator, add rows to it and read back records, identities or whole-table snapshots.
 * Direct SQL plays the part of another program working on the same file, or leaves stored totals
 * out of step with the rows, so that a later call has something to detect or correct. The tests
 * then check three things together: what the call returned, what the file holds, and how many
 * errors were recorded. Numbers, computed totals, the validated flag and row identities are the
 * recurring subjects.
 */
#include "Apoyo.h"
#include "libs/small/ClsXK.h"
#include "libs/small/Proyectos.h"
#include "libs/small/TablasXK.h"
#include "platform/base/Textos.h"
#include "platform/testsupport/ErrorRecorder.h"
#include "platform/db/SharedConnections.h"
#include "platform/testsupport/ProgramFolder.h"

#include <QSqlRecord>
#include <QtTest>
#include "platform/testsupport/TestMain.h"

namespace {

// These two values are the first two parts of the key of every row the helpers write. Several
// tests repeat them as literals inside SQL text ('B12345678', '01'), so a change of value has to
// be made there as well, or those rows would belong to another entity.
const QString kNif = QStringLiteral("B12345678");
const QString kDis = QStringLiteral("01");

// Full path of the project database, as the ClsXK methods want it. Calls to pf.sql name the same
// database by its short name instead.
QString base(const qxtest::ProgramFolder &pf) { return pf.base(QStringLiteral("BASXK")); }

// A stored project of the test entity.
T_clsXK guarda(const QString &b, qint32 nro, bool validado = false)
{
    // Initialising proposes the next free number, but the caller's number replaces it below, so a
    // test decides which project it stores. The record returned is the one the store worked on, so
    // it also carries the identity of the new row. If the number were taken, the store would have
    // moved the record to another one.
    T_clsXK p = ClsXK().fgt_Inicializa_Proyecto(kNif, kDis, {}, b, QStringLiteral("5"), QStringLiteral("12"),
                                                QStringLiteral("XK"), QStringLiteral("2004"));
    p.QXPRIDPRO = nro;
    p.QXPRDESPRO = QStringLiteral("Proyecto %1").arg(nro);
    p.QXPRTISB = QStringLiteral("E");
    p.QXPRVALIDADO = validado;
    // QVERIFY returns from a void function and cannot be used in one that returns a value. A
    // failed store therefore leaves a warning in the log, and the test goes on to its own checks.
    if (!ClsXK().fgb_Graba_Proyecto(b, Modo_Grabar::Nuevo, p))
        qWarning("project not stored");
    return p;
}

// The stored project, with its row's identity.
T_clsXK leido(const QString &b, qint32 nro)
{
    // Tests call this just before a change or delete to hand over the project as it stands at that
    // moment, with the identity of the row now stored. Comparing it with a record read earlier
    // shows whether the row is still the same one.
    return ClsXK().fgt_Recupera_Proyecto(b, kNif, kDis, nro);
}

// The identity of the project's row of the detail table `tabla` whose `columna` (its number or
// code) holds `valor`, as its list reads it.
db::Identity fila(const QString &b, const QString &tabla, const QString &columna, const QVariant &valor,
                  qint32 nro = 1)
{
    // The row is looked up by its complete key: entity, discriminator, project number and its own
    // number or code. The identity found is what the change and delete methods take to tell this
    // row from a later one stored under the same key.
    return apoyo::identidad(b, tabla,
                            {{QStringLiteral("QXPRNIF"), QStringLiteral("QXPRDISCRIMI"), QStringLiteral("QXPRIDPRO"), columna},
                             {kNif, kDis, nro, valor}});
}

// Every stored row of the project tables and of the identities of their rows, one line each.
QStringList todo(const QString &b)
{
    // A snapshot to take before and after an operation that must be refused: equal lists mean that
    // no row was added, removed or altered. The identities table is part of it, so an identity
    // left behind by a refused call shows too.
    QStringList lineas;
    db::Connection c;
    // A failure gives a marker line instead of an empty list, so it cannot be mistaken for a
    // database without rows.
    if (!c.open(b))
        return {QStringLiteral("<no se abre>")};
    for (const char *t : {"DBQXXKPR", "DBQXXKF1", "DBQXXKF2", "DBQXXKAI", "DBQXXKSC", "DBQXXKEP", "QX_IDENTIDADES"}) {
        QSqlQuery q;
        // Ordering by rowid keeps the lines in the same sequence from one snapshot to the next as
        // long as the rows are untouched.
        if (!c.query(q, QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(QLatin1String(t))))
            return {QStringLiteral("<no se lee %1>").arg(QLatin1String(t))};
        while (q.next()) {
            QStringList valores;
            for (int i = 0; i < q.record().count(); ++i)
                valores << q.value(i).toString();
            lineas << QLatin1String(t) + u':' + valores.join(u'|');
        }
    }
    return lineas;
}

bool validado(const QString &b, qint32 nro)
{
    return ClsXK().fgt_Recupera_Proyecto(b, kNif, kDis, nro).QXPRVALIDADO;
}

// Adds a cost item the way the program does: number, insert, then fill.
qint32 anadeCoste(const QString &b, qint32 nro, const QString &tipo, double importe, const QString &desc = {})
{
    // The insert creates the row with its number and no amount, and the modification then fills
    // it, since modifying an item that is not stored is refused. The empty identity passed last
    // means that the item is found by its number alone. Both calls refresh the project's totals,
    // so adding an amount to a validated project clears its flag.
    ClsXK xk;
    const qint32 id = xk.fgl_Obten_Numero_AI(b, kNif, kDis, nro);
    xk.pg_Insertar_Coste(b, kNif, kDis, nro, id);
    xk.pg_Modificar_Coste(b, kNif, kDis, QStringLiteral("5"), QStringLiteral("12"), QStringLiteral("XK"),
                          QStringLiteral("2004"), 0, nro, id, tipo, desc, importe, db::Identity{});
    return id;
}

void anadeFamilia2(const QString &b, qint32 nro, const QString &fa, int cursos, bool anexo2)
{
    // Written straight into the table, past ClsXK, so the project's course totals stay as they
    // were. Tests use this gap: the stored total remains 0 until some call computes it again from
    // the rows.
    apoyo::ejecuta(b, QStringLiteral("INSERT INTO DBQXXKF2 (QXPRNIF, QXPRDISCRIMI, QXPRIDPRO, QXPRIDFA, QXPRNCUR, "
                                     "QXPRANX2) VALUES (?, ?, ?, ?, ?, ?)"),
                   {kNif, kDis, nro, fa, cursos, anexo2 ? 1 : 0});
}

} // namespace

// Each slot ending in _data supplies the rows for the slot of the same name without that ending.
// The class has no fields and every test builds its own program folder, so the slots share no
// state and can be run singly or in another order.
class TstClsXK : public QObject {
    Q_OBJECT
private slots:
    void numeroDeProyecto_data();
    void numeroDeProyecto();
    void inicializarNoGrabaNada();
    void numeroDeFilasDeDetalle_data();
    void numeroDeFilasDeDetalle();
    void idaYVueltaDeTodosLosCampos();
    void modosDeGrabar();
    void identidadDelProyecto();
    void nullSeLeeVacioOCero();
    void fechaVaciaSeGuardaNull();
    void proyectoQueNoExiste();
    void totalesParcialesSoloEnFilaExistente();
    void totalesQueCambianQuitanValidado();
    void calculadosDeLasFilas_data();
    void calculadosDeLasFilas();
    void juicioDeLoQueSeGraba();
    void filasConSusTotales();
    void filaQueNoEsta_data();
    void filaQueNoEsta();
    void totalDeCursos_data();
    void totalDeCursos();
    void costes();
    void cambioDeCosteQuitaValidado();
    void borrarFamilia();
    void borrarProyectoBorraSusDetalles();
    void borradoQueFallaNoBorraNada();
    void borrarProyectoRehecho();
    void grabaFallidaNoDaIdentidad();
    void filaRehecha_data();
    void filaRehecha();
    void numeracionFallidaRechazaAlta();
};

void TstClsXK::numeroDeProyecto_data()
{
    QTest::addColumn<QString>("filas");
    QTest::addColumn<int>("esperado");
    // The closing semicolon lets several of these be joined into one script, which the test runs
    // in a single call.
    const QString mio = QStringLiteral("INSERT INTO DBQXXKPR (QXPRNIF, QXPRDISCRIMI, QXPRIDPRO) VALUES ('B12345678', '01', %1);");
    QTest::newRow("sin proyectos") << QString() << 1;
    // Numbering runs per entity and discriminator. The 9 belongs to another entity and the 7 to
    // discriminator '02', so this project still gets 1.
    QTest::newRow("otra entidad y otro discriminante no cuentan")
        << QStringLiteral("INSERT INTO DBQXXKPR (QXPRNIF, QXPRDISCRIMI, QXPRIDPRO) VALUES ('A11111111', '01', 9);"
                          "INSERT INTO DBQXXKPR (QXPRNIF, QXPRDISCRIMI, QXPRIDPRO) VALUES ('B12345678', '02', 7);")
        << 1;
    QTest::newRow("1 y 3 dan 4, el hueco no se llena") << mio.arg(1) + mio.arg(3) << 4;
    // The detail tables count as well as the project table. Projects reach 2, but a subsidy row is
    // stored under 5, so the next number is 6. Giving out 3 would be harmless now, yet two
    // projects later number 5 would adopt that row.
    QTest::newRow("filas de un proyecto nunca grabado no se heredan")
        << mio.arg(2) + QStringLiteral("INSERT INTO DBQXXKSC (QXPRNIF, QXPRDISCRIMI, QXPRIDPRO, QXPRIDSC) "
                                       "VALUES ('B12345678', '01', 5, 1);")
        << 6;
}

void TstClsXK::numeroDeProyecto()
{
    QFETCH(QString, filas);
    QFETCH(int, esperado);
    qxtest::ProgramFolder pf;
    QVERIFY(pf.ok());
    if (!filas.isEmpty())
        QVERIFY(pf.sql(QStringLiteral("BASXK"), filas));
    // This test passes the general database too, while the others leave that argument empty. The
    // expected numbers follow from the rows of BASXK alone.
    const T_clsXK p = ClsXK().fgt_Inicializa_Proyecto(kNif, kDis, pf.general(), base(pf), QStringLiteral("5"),
                                                      QStringLiteral("12"), QStringLiteral("XK"),
                                                      QStringLiteral("2004"));
    QCOMPARE(p.QXPRIDPRO, esperado);
}

// Initialising reserves nothing: two records made one after the other, by different objects, both
// propose number 1. Which of them keeps it is settled when they are stored, as modosDeGrabar
// checks.
void TstClsXK::inicializarNoGrabaNada()
{
    qxtest::ProgramFolder pf;
    ClsXK xk;
    const T_clsXK a = xk.fgt_Inicializa_Proyecto(kNif, kDis, {}, base(pf), QStringLiteral("5"), QStringLiteral("12"),
                                                 QStringLiteral("XK"), QStringLiteral("2004"));
    const T_clsXK b = ClsXK().fgt_Inicializa_Proyecto(kNif, kDis, {}, base(pf), QStringLiteral("5"),
                                                      QStringLiteral("12"), QStringLiteral("XK"),
                                                      QStringLiteral("2004"));
    QCOMPARE(a.QXPRIDPRO, 1);
    QCOMPARE(b.QXPRIDPRO, 1);
    QCOMPARE(apoyo::cuenta(base(pf), QStringLiteral("DBQXXKPR")), 0);
    // Built from a default record with seven fields set, so the comparison also fails if
    // initialising fills in some other compared field.
    T_clsXK esperado;
    esperado.QXPRNIF = kNif;
    esperado.QXPRDISCRIMI = kDis;
    esperado.QXPRSERV = QStringLiteral("5");
    esperado.QXPRTIPO = QStringLiteral("12");
    esperado.QXPRSUBTIPO = QStringLiteral("XK");
    esperado.QXPRANIO = QStringLiteral("2004");
    esperado.QXPRIDPRO = 1;
    QVERIFY(a == esperado);
    // This method gives the last number stored, not the next one: 0 with no projects, and 3 once
    // project 3 is stored in idaYVueltaDeTodosLosCampos. It returns a qint16, and QCOMPARE needs
    // the same type on both sides.
    QCOMPARE(xk.fgi_ID_Proyecto(base(pf), kNif, kDis), qint16(0));
}

void TstClsXK::numeroDeFilasDeDetalle_data()
{
    // The table and column serve to insert the test rows, and the column also decides which
    // numbering method is called.
    QTest::addColumn<QString>("tabla");
    QTest::addColumn<QString>("columna");
    QTest::newRow("costes") << "DBQXXKAI" << "QXPRIDAI";
    QTest::newRow("subvenciones") << "DBQXXKSC" << "QXPRIDSC";
    QTest::newRow("empresas") << "DBQXXKEP" << "QXPRIDEP";
}

void TstClsXK::numeroDeFilasDeDetalle()
{
    QFETCH(QString, tabla);
    QFETCH(QString, columna);
    qxtest::ProgramFolder pf;
    const QString b = base(pf);
    // Makes a new ClsXK for each call, so the number has to come from the file and not from
    // anything an earlier object remembers.
    const auto siguiente = [&](qint32 nro) {
        ClsXK xk;
        if (columna == QLatin1String("QXPRIDAI"))
            return xk.fgl_Obten_Numero_AI(b, kNif, kDis, nro);
        if (columna == QLatin1String("QXPRIDSC"))
            return xk.fgl_Obten_Numero_SC(b, kNif, kDis, nro);
        return xk.fgl_Obten_Numero_EP(b, kNif, kDis, nro);
    };
    QCOMPARE(siguiente(1), 1);
    // Table and column names cannot be bound as parameters, so they are put into the text, while
    // the values are bound.
    const QString ins = QStringLiteral("INSERT INTO %1 (QXPRNIF, QXPRDISCRIMI, QXPRIDPRO, %2) VALUES (?, ?, ?, ?)")
                            .arg(tabla, columna);
    // The numbers leave a gap at 3 and 4. The next one is the highest plus one, 6, and neither the
    // gap nor the count of rows plus one, which would be 4.
    for (int n : {1, 2, 5})
        QVERIFY(apoyo::ejecuta(b, ins, {kNif, kDis, 1, n}));
    // Rows that must not affect project 1: item 40 of project 2 and item 50 of another entity's
    // project 1. Without the full key in the search, project 1 would get 41 or 51 instead of 6.
    QVERIFY(apoyo::ejecuta(b, ins, {kNif, kDis, 2, 40}));
    QVERIFY(apoyo::ejecuta(b, ins, {QStringLiteral("A11111111"), kDis, 1, 50}));
    QCOMPARE(siguiente(1), 6);
    QCOMPARE(siguiente(2), 41);
    // A project with no detail rows, and not even stored itself, starts at 1.
    QCOMPARE(siguiente(3), 1);
}

void TstClsXK::idaYVueltaDeTodosLosCampos()
{
    qxtest::ProgramFolder pf;
    // Every field starts with a filler value, so a column left out of the store or the read shows
    // as a difference. The key is then set to known values so that the record can be found again.
    T_clsXK p = apoyo::lleno<T_clsXK>();
    p.QXPRNIF = kNif;
    p.QXPRDISCRIMI = kDis;
    p.QXPRIDPRO = 3;
    // The columns the rows give come from the rows (none: 0), whatever the record held, and the
    // record receives them.
    QVERIFY(ClsXK().fgb_Graba_Proyecto(base(pf), Modo_Grabar::Nuevo, p));
    // The filler values in these columns must be gone from the caller's own record, not just from
    // the file: with no detail rows they all become 0. The two course counts are integers and are
    // compared apart because QCOMPARE does not mix types.
    for (double *total : {&p.QXPRTOAD, &p.QXPRTOIN, &p.QXPRTOAI, &p.QXPRPORC})
        QCOMPARE(*total, 0.0);
    QCOMPARE(p.QXPRTOCU, 0);
    QCOMPARE(p.QXPRTCA2, 0);
    const T_clsXK leido = ClsXK().fgt_Recupera_Proyecto(base(pf), kNif, kDis, 3);
    // Visits both records and pairs their fields by name, logging each one that differs before the
    // count is checked. The plain comparison further down would fail as well, but without saying
    // which field was lost.
    int distintos = 0;
    leido.Visita([&](const QString &nombre, Tipo_Campo, const auto &campo) {
        p.Visita([&](const QString &otro, Tipo_Campo, const auto &original) {
            // Wrapping both values in a QVariant lets one generic lambda compare fields of
            // different types. Without it, the pairs whose names differ would still have to
            // compile, text against number included.
            if (nombre == otro && !(QVariant::fromValue(campo) == QVariant::fromValue(original))) {
                qWarning().noquote() << nombre << QVariant::fromValue(campo) << QVariant::fromValue(original);
                ++distintos;
            }
        });
    });
    QCOMPARE(distintos, 0);
    QVERIFY(leido == p);
    // Pins how many columns the record declares. Adding or removing a field makes this fail until
    // the figure is changed with it.
    QCOMPARE(T_clsXK::Campos().size(), 38);
    QCOMPARE(ClsXK().fgi_ID_Proyecto(base(pf), kNif, kDis), qint16(3));
}

void TstClsXK::modosDeGrabar()
{
    qxtest::ProgramFolder pf;
    qxtest::ErrorRecorder errores;
    const QString b = base(pf);
    T_clsXK p = ClsXK().fgt_Inicializa_Proyecto(kNif, kDis, {}, b, QStringLiteral("5"), QStringLiteral("12"),
                                                QStringLiteral("XK"), QStringLiteral("2004"));
    p.QXPRDESPRO = QStringLiteral("Primera");
    QVERIFY(ClsXK().fgb_Graba_Proyecto(b, Modo_Grabar::Modificar, p)); // not stored yet: added
    QCOMPARE(apoyo::cuenta(b, QStringLiteral("DBQXXKPR")), 1);
    p.QXPRDESPRO = QStringLiteral("Segunda");
    QVERIFY(ClsXK().fgb_Graba_Proyecto(b, Modo_Grabar::Modificar, p));
    QCOMPARE(apoyo::cuenta(b, QStringLiteral("DBQXXKPR")), 1);
    QCOMPARE(ClsXK().fgt_Recupera_Proyecto(b, kNif, kDis, 1).QXPRDESPRO, QStringLiteral("Segunda"));
    QCOMPARE(errores.count(), 0);

    // A new project whose number another program stored since it was made is stored under the
    // entity's next number, past the rows of a project never stored (number 3), and the record
    // receives it; the stored one stays.
    QVERIFY(pf.sql(QStringLiteral("BASXK"), QStringLiteral("INSERT INTO DBQXXKAI (QXPRNIF, QXPRDISCRIMI, QXPRIDPRO, QXPRIDAI)"
                                                           " VALUES ('%1', '%2', 3, 1)").arg(kNif, kDis)));
    // Its computed columns are those of the rows of the number it took (none), not of project 1's.
    anadeCoste(b, 1, QStringLiteral("A"), 10);
    // The record still carries number 1, under which it was stored above, so storing it as new
    // collides. The highest number in use is 3, from the loose cost row, and the project therefore
    // moves to 4.
    p.QXPRDESPRO = QStringLiteral("Tercera");
    QVERIFY(ClsXK().fgb_Graba_Proyecto(b, Modo_Grabar::Nuevo, p));
    QCOMPARE(p.QXPRIDPRO, 4);
    QCOMPARE(p.QXPRTOAI, 0.0);
    QCOMPARE(ClsXK().fgt_Recupera_Proyecto(b, kNif, kDis, 4).QXPRTOAI, 0.0);
    QCOMPARE(ClsXK().fgt_Recupera_Proyecto(b, kNif, kDis, 1).QXPRTOAI, 10.0);
    QCOMPARE(errores.count(), 0);
    QCOMPARE(ClsXK().fgt_Recupera_Proyecto(b, kNif, kDis, 1).QXPRDESPRO, QStringLiteral("Segunda"));
    QCOMPARE(ClsXK().fgt_Recupera_Proyecto(b, kNif, kDis, 4).QXPRDESPRO, QStringLiteral("Tercera"));

    // A cost item's number is the caller's: a stored one is refused, in the sentence every
    // library uses.
    ClsXK xk;
    // Item 1 was taken by the helper above, so 2 is free the first time and occupied the second.
    // Unlike a project, an item is not moved to another number.
    QVERIFY(xk.pg_Insertar_Coste(b, kNif, kDis, 1, 2));
    QVERIFY(!xk.pg_Insertar_Coste(b, kNif, kDis, 1, 2));
    QCOMPARE(errores.count(), 1);
    QCOMPARE(errores.entries.first().title, QStringLiteral("XK04LIB"));
    // Just the closing sentence is compared, taken from the common texts. Whatever the library
    // puts before the dash may change without breaking this test.
    QVERIFY2(errores.entries.first().text.endsWith(QStringLiteral(" - ") + Textos::Texto_Comun(8, QStringLiteral("C"))),
             qPrintable(errores.entries.first().text));
}

// A project read or stored carries its row's identity, which its own stores keep; deleted and stored
// again under the same number by another program, it is another row: its detail rows are no
// longer written under the project as read.
void TstClsXK::identidadDelProyecto()
{
    qxtest::ProgramFolder pf;
    qxtest::ErrorRecorder errores;
    const QString b = base(pf);
    const T_clsXK nuevo = guarda(b, 1);
    // A positive value means that the store itself gave the record its identity, with no need to
    // read the project again.
    QVERIFY(nuevo.Identidad.value > 0);
    T_clsXK leido = ClsXK().fgt_Recupera_Proyecto(b, kNif, kDis, 1);
    QCOMPARE(leido.Identidad.value, nuevo.Identidad.value);
    leido.QXPRDESPRO = QStringLiteral("Cambiado");
    QVERIFY(ClsXK().fgb_Graba_Proyecto(b, Modo_Grabar::Modificar, leido));
    QCOMPARE(leido.Identidad.value, nuevo.Identidad.value);
    QCOMPARE(ClsXK().fgt_Recupera_Proyecto(b, kNif, kDis, 1).Identidad.value, nuevo.Identidad.value);
    // Opens a user action whose parent is the given project. It is active if the parent row is
    // still the one the record was read from. The action is a temporary that ends with the
    // expression, so nothing stays open between checks.
    const auto guardado = [&](const T_clsXK &p) { return db::UserAction(b, ClsXK().Padre_Proyecto(p)).active(); };
    QVERIFY(guardado(leido));

    // The record was modified and stored since it was read, and its identity still opens the
    // delete, because storing changes does not make it another row.
    QVERIFY(ClsXK().pg_Borrar_Proyecto(b, kNif, kDis, 1, leido.Identidad));
    const T_clsXK otro = guarda(b, 1);
    QCOMPARE(otro.QXPRIDPRO, 1);
    // The number 1 is used again but the identity is not: the new row gets a higher one. That is
    // what lets the older record be told apart from the project now stored.
    QVERIFY(otro.Identidad.value > nuevo.Identidad.value);
    QCOMPARE(ClsXK().fgt_Recupera_Proyecto(b, kNif, kDis, 1).Identidad.value, otro.Identidad.value);
    QVERIFY(!guardado(leido));
    QVERIFY(guardado(otro));
    QCOMPARE(errores.count(), 0);
}

void TstClsXK::nullSeLeeVacioOCero()
{
    qxtest::ProgramFolder pf;
    // The row gives the key and the flag and leaves every other column out. The flag is set to 1
    // so that at least one column outside the key is seen to be read and not simply defaulted.
    QVERIFY(pf.sql(QStringLiteral("BASXK"),
                   QStringLiteral("INSERT INTO DBQXXKPR (QXPRNIF, QXPRDISCRIMI, QXPRIDPRO, QXPRVALIDADO) "
                                  "VALUES ('B12345678', '01', 2, 1)")));
    const T_clsXK p = ClsXK().fgt_Recupera_Proyecto(base(pf), kNif, kDis, 2);
    T_clsXK esperado;
    esperado.QXPRNIF = kNif;
    esperado.QXPRDISCRIMI = kDis;
    esperado.QXPRIDPRO = 2;
    esperado.QXPRVALIDADO = true;
    // Missing values must read exactly like the fields of a default record: text empty and numbers
    // 0.
    QVERIFY(p == esperado);
    QVERIFY(p.QXPRDEAD.isEmpty());
    QCOMPARE(p.QXPRPORC, 0.0);
}

// An empty date and an empty text are stored differently: the date as NULL, the text as an empty
// string. A date that is present changes format on the way, from day/month/year in the record to
// year-month-day in the file.
void TstClsXK::fechaVaciaSeGuardaNull()
{
    qxtest::ProgramFolder pf;
    const QString b = base(pf);
    T_clsXK p = guarda(b, 1);
    // An invalid variant stands for NULL. The table holds the one row just stored, so it cannot
    // mean that no row was found.
    QVERIFY(!apoyo::valor(b, QStringLiteral("SELECT QXPRFEDI FROM DBQXXKPR")).isValid());
    QCOMPARE(apoyo::valor(b, QStringLiteral("SELECT QXPRDEAD FROM DBQXXKPR")), QVariant(QStringLiteral("")));
    QCOMPARE(ClsXK().fgt_Recupera_Proyecto(b, kNif, kDis, 1).QXPRFEDI, QString());
    // Day 15 cannot be a month, so a conversion that swapped the two would not pass. 15/06/2004 is
    // stored as 2004-06-15 and comes back as it was typed.
    p.QXPRFEDI = QStringLiteral("15/06/2004");
    QVERIFY(ClsXK().fgb_Graba_Proyecto(b, Modo_Grabar::Modificar, p));
    QCOMPARE(apoyo::valor(b, QStringLiteral("SELECT QXPRFEDI FROM DBQXXKPR")).toString(), QStringLiteral("2004-06-15"));
    QCOMPARE(ClsXK().fgt_Recupera_Proyecto(b, kNif, kDis, 1).QXPRFEDI, QStringLiteral("15/06/2004"));
}

// Asking for a number that is not stored is an ordinary answer and not an error: a default record
// comes back and nothing is reported. Callers have to look at the record to know whether a project
// was found.
void TstClsXK::proyectoQueNoExiste()
{
    qxtest::ProgramFolder pf;
    qxtest::ErrorRecorder errores;
    guarda(base(pf), 1);
    const T_clsXK p = ClsXK().fgt_Recupera_Proyecto(base(pf), kNif, kDis, 9);
    QVERIFY(p == T_clsXK{});
    QCOMPARE(errores.count(), 0);
}

void TstClsXK::totalesParcialesSoloEnFilaExistente()
{
    qxtest::ProgramFolder pf;
    const QString b = base(pf);
    T_clsXK p = apoyo::lleno<T_clsXK>();
    p.QXPRNIF = kNif;
    p.QXPRDISCRIMI = kDis;
    p.QXPRIDPRO = 1;
    // With no project stored, both partial stores refuse, whether asked to modify or to add. They
    // update a row and do not create one, unlike fgb_Graba_Proyecto, which adds a missing project
    // even when told to modify.
    QVERIFY(!ClsXK().fgb_Graba_Proyecto_Costes(b, Modo_Grabar::Modificar, p));
    QVERIFY(!ClsXK().fgb_Graba_Proyecto_Totales(b, Modo_Grabar::Nuevo, p));
    QCOMPARE(apoyo::cuenta(b, QStringLiteral("DBQXXKPR")), 0);

    // Stored: the totals written are the ones its rows give, not the record's; nothing else.
    const T_clsXK guardado = guarda(b, 1);
    anadeCoste(b, 1, QStringLiteral("I"), 12.5);
    anadeFamilia2(b, 1, QStringLiteral("09"), 3, true);
    // The item's amount had already reached the project when it was added. Setting the totals to a
    // wrong 1 makes visible which columns the next calls write.
    QVERIFY(apoyo::ejecuta(b, QStringLiteral("UPDATE DBQXXKPR SET QXPRTOIN = 1, QXPRTOAI = 1, QXPRTOCU = 1")));
    QVERIFY(ClsXK().fgb_Graba_Proyecto_Costes(b, Modo_Grabar::Modificar, p));
    // The costs store corrects the amounts to 12.5 and leaves the course total at the wrong 1,
    // since that one belongs to the other call. Starting from the record as stored also proves
    // that none of the filler values in p reached the file.
    T_clsXK esperado = guardado;
    esperado.QXPRTOIN = 12.5;
    esperado.QXPRTOAI = 12.5;
    esperado.QXPRTOCU = 1;
    QVERIFY(ClsXK().fgt_Recupera_Proyecto(b, kNif, kDis, 1) == esperado);
    QVERIFY(ClsXK().fgb_Graba_Proyecto_Totales(b, Modo_Grabar::Modificar, p));
    // The totals store now replaces the 1 with the 3 courses of the only family. All 3 are of
    // annex 2, so the share is 3 / 3 * 100 = 100.
    esperado.QXPRTOCU = 3;
    esperado.QXPRTCA2 = 3;
    esperado.QXPRPORC = 100;
    QVERIFY(ClsXK().fgt_Recupera_Proyecto(b, kNif, kDis, 1) == esperado);
}

void TstClsXK::totalesQueCambianQuitanValidado()
{
    qxtest::ProgramFolder pf;
    const QString b = base(pf);
    T_clsXK p = guarda(b, 1, true);
    // In binary, 0.1 + 0.2 gives slightly more than 0.3. The totals stored below are exactly 0.3,
    // so a comparison of the raw numbers would see a change where there is none in cents, and
    // would clear the flag for nothing.
    anadeCoste(b, 1, QStringLiteral("A"), 0.1);
    anadeCoste(b, 1, QStringLiteral("A"), 0.2);
    // Adding the items had cleared the flag, so it is set again together with the totals.
    QVERIFY(apoyo::ejecuta(b, QStringLiteral("UPDATE DBQXXKPR SET QXPRTOAD = 0.3, QXPRTOAI = 0.3, QXPRVALIDADO = 1")));
    QVERIFY(ClsXK().fgb_Graba_Proyecto_Costes(b, Modo_Grabar::Modificar, p)); // the same cents
    QVERIFY(validado(b, 1));
    QVERIFY(ClsXK().fgb_Graba_Proyecto_Totales(b, Modo_Grabar::Modificar, p)); // no courses, none stored
    QVERIFY(validado(b, 1));

    // Now the stored total is 10 above what the rows give. The store puts it back to 0.3 and
    // clears the flag, because what was validated is no longer what the project holds.
    QVERIFY(apoyo::ejecuta(b, QStringLiteral("UPDATE DBQXXKPR SET QXPRTOAI = 10.3")));
    QVERIFY(ClsXK().fgb_Graba_Proyecto_Costes(b, Modo_Grabar::Modificar, p));
    QVERIFY(!validado(b, 1));
    QCOMPARE(ClsXK().fgt_Recupera_Proyecto(b, kNif, kDis, 1).QXPRTOAI, 0.3);

    QVERIFY(apoyo::ejecuta(b, QStringLiteral("UPDATE DBQXXKPR SET QXPRVALIDADO = 1")));
    // The stored course total is still 0 while the rows give 8, a change that the costs store
    // would not look at but the totals store does.
    anadeFamilia2(b, 1, QStringLiteral("12"), 8, false);
    QVERIFY(ClsXK().fgb_Graba_Proyecto_Totales(b, Modo_Grabar::Modificar, p));
    QVERIFY(!validado(b, 1));

    // 16 of 24 courses: a share stored unrounded by an earlier version shows the same, 66,66, and
    // is no change; one that shows another hundredth is.
    anadeFamilia2(b, 1, QStringLiteral("09"), 16, true);
    // The 16.0 forces a real division, since 16 / 24 between integers is 0 in SQLite. The stored
    // share becomes 66.666..., which cut to hundredths equals the 66.66 computed from the rows.
    QVERIFY(apoyo::ejecuta(b, QStringLiteral("UPDATE DBQXXKPR SET QXPRTOCU = 24, QXPRTCA2 = 16,"
                                             " QXPRPORC = 16.0 / 24 * 100, QXPRVALIDADO = 1")));
    QVERIFY(ClsXK().fgb_Graba_Proyecto_Totales(b, Modo_Grabar::Modificar, p));
    QVERIFY(validado(b, 1));
    // 66.67 is the rounded share, one hundredth above the cut one. That counts as a change: the
    // flag is cleared and 66.66 is written back.
    QVERIFY(apoyo::ejecuta(b, QStringLiteral("UPDATE DBQXXKPR SET QXPRPORC = 66.67")));
    QVERIFY(ClsXK().fgb_Graba_Proyecto_Totales(b, Modo_Grabar::Modificar, p));
    QVERIFY(!validado(b, 1));
    QCOMPARE(ClsXK().fgt_Recupera_Proyecto(b, kNif, kDis, 1).QXPRPORC, 66.66);
}

void TstClsXK::calculadosDeLasFilas_data()
{
    QTest::addColumn<QString>("filas"); // statements on the rows of project 1 (and others)
    QTest::addColumn<QList<double>>("esperado"); // TOAD, TOIN, TOAI, TOCU, TCA2, PORC
    // The markers are project, item number, type and amount, filled in that order by successive
    // calls to arg.
    const QString ai = QStringLiteral("INSERT INTO DBQXXKAI (QXPRNIF, QXPRDISCRIMI, QXPRIDPRO, QXPRIDAI, QXPRADIN,"
                                      " QXPRIMPO) VALUES ('B12345678', '01', %1, %2, '%3', %4);");
    const QString f2 = QStringLiteral("INSERT INTO DBQXXKF2 (QXPRNIF, QXPRDISCRIMI, QXPRIDPRO, QXPRIDFA, QXPRNCUR,"
                                      " QXPRANX2) VALUES ('B12345678', '01', %1, '%2', %3, %4);");
    QTest::newRow("no rows") << QString() << QList<double>{0, 0, 0, 0, 0, 0};
    // Type 'a' counts as 'A', and 1000 + 250.505 gives 1250.51 to the cent. The item with an empty
    // type belongs to neither kind but does enter the grand total: 1250.51 + 300 + 0.1 = 1550.61.
    // The grand total is therefore not the sum of the two partial ones.
    QTest::newRow("items of both kinds, to the cent")
        << ai.arg(1).arg(1).arg("A").arg(1000) + ai.arg(1).arg(2).arg("a").arg(250.505)
               + ai.arg(1).arg(3).arg("I").arg(300) + ai.arg(1).arg(4).arg("").arg(0.1)
        << QList<double>{1250.51, 300, 1550.61, 0, 0, 0};
    // The share as its box shows it: cut to the hundredth, never rounded up, and never a hundredth
    // short for a binary fraction (29 / 50 * 100 is 57.99999...).
    QTest::newRow("two of three courses, cut")
        << f2.arg(1).arg("09").arg(2).arg(1) + f2.arg(1).arg("12").arg(1).arg(0)
        << QList<double>{0, 0, 0, 3, 2, 66.66};
    QTest::newRow("one of three courses") << f2.arg(1).arg("09").arg(1).arg(1) + f2.arg(1).arg("12").arg(2).arg(0)
                                          << QList<double>{0, 0, 0, 3, 1, 33.33};
    QTest::newRow("twenty-nine of fifty") << f2.arg(1).arg("09").arg(29).arg(1) + f2.arg(1).arg("12").arg(21).arg(0)
                                          << QList<double>{0, 0, 0, 50, 29, 58};
    QTest::newRow("all of annex 2") << f2.arg(1).arg("09").arg(4).arg(1) << QList<double>{0, 0, 0, 4, 4, 100};
    // 1 / 8 * 100 = 12.5 has a single decimal, so cutting must leave it untouched.
    QTest::newRow("one of eight") << f2.arg(1).arg("09").arg(1).arg(1) + f2.arg(1).arg("12").arg(7).arg(0)
                                  << QList<double>{0, 0, 0, 8, 1, 12.5};
    // The last row shares both the entity and the project number and differs just in the
    // discriminator, '02'. A sum that left the discriminator out would add its 7.
    QTest::newRow("rows of another project and entity do not count")
        << ai.arg(2).arg(1).arg("A").arg(999) + f2.arg(2).arg("09").arg(5).arg(1)
               + QStringLiteral("INSERT INTO DBQXXKAI (QXPRNIF, QXPRDISCRIMI, QXPRIDPRO, QXPRIDAI, QXPRADIN, QXPRIMPO)"
                                " VALUES ('B12345678', '02', 1, 1, 'A', 7);")
        << QList<double>{0, 0, 0, 0, 0, 0};
}

// Every store of the project writes the columns its rows give from the rows as stored, whatever
// the record brings, and hands them back; stored again unchanged, nothing changes.
void TstClsXK::calculadosDeLasFilas()
{
    QFETCH(QString, filas);
    QFETCH(QList<double>, esperado);
    qxtest::ProgramFolder pf;
    qxtest::ErrorRecorder errores;
    const QString b = base(pf);
    T_clsXK p = guarda(b, 1);
    if (!filas.isEmpty())
        QVERIFY(pf.sql(QStringLiteral("BASXK"), filas));
    // Values that no case expects all together, so a store that trusted the record would be
    // caught, including in the case without rows, where everything must return to 0.
    p.QXPRTOAD = p.QXPRTOIN = p.QXPRTOAI = 1000;
    p.QXPRTOCU = p.QXPRTCA2 = 9;
    p.QXPRPORC = 50;
    // The first pass starts from the wrong values above and corrects them. The second starts from
    // the values the first one handed back and must leave them alike, so computing them again does
    // not drift.
    for (Modo_Grabar modo : {Modo_Grabar::Modificar, Modo_Grabar::Modificar}) {
        QVERIFY(ClsXK().fgb_Graba_Proyecto(b, modo, p));
        // The same six figures are asked of the caller's record and of the one read from the file,
        // since the two could differ if the store forgot to hand them back.
        for (const T_clsXK &r : {p, ClsXK().fgt_Recupera_Proyecto(b, kNif, kDis, 1)}) {
            const QList<double> dados{r.QXPRTOAD, r.QXPRTOIN, r.QXPRTOAI, double(r.QXPRTOCU), double(r.QXPRTCA2),
                                      r.QXPRPORC};
            QCOMPARE(dados, esperado);
        }
    }
    // Read back: the stored computed columns alone.
    T_clsXK leidos;
    // Just the key is needed to find the row. The description is set to something not stored, to
    // show afterwards that reading the totals does not overwrite what the user is editing.
    leidos.QXPRNIF = kNif;
    leidos.QXPRDISCRIMI = kDis;
    leidos.QXPRIDPRO = 1;
    leidos.QXPRDESPRO = QStringLiteral("En pantalla");
    QVERIFY(ClsXK().fgb_Recupera_Totales(b, leidos));
    QCOMPARE(leidos.QXPRTOAI, esperado[2]);
    QCOMPARE(double(leidos.QXPRTOCU), esperado[3]);
    QCOMPARE(leidos.QXPRDESPRO, QStringLiteral("En pantalla"));
    leidos.QXPRIDPRO = 7; // not stored: as it was
    QVERIFY(!ClsXK().fgb_Recupera_Totales(b, leidos));
    QCOMPARE(leidos.QXPRTOAI, esperado[2]);
    QCOMPARE(errores.count(), 0);
}

// A store with a judgement judges the project with the columns its rows give; refused, nothing is
// written and nothing is told.
void TstClsXK::juicioDeLoQueSeGraba()
{
    qxtest::ProgramFolder pf;
    qxtest::ErrorRecorder errores;
    const QString b = base(pf);
    T_clsXK p = guarda(b, 1);
    anadeCoste(b, 1, QStringLiteral("A"), 1500);
    p.QXPRTOAI = 1000; // as a screen read it before the item
    p.QXPRVALIDADO = true;
    p.QXPRDESPRO = QStringLiteral("Otra");
    // Description and flag are joined into one text, "Proyecto 10" at this point: "Proyecto 1"
    // followed by the flag 0. One comparison then covers both columns.
    const QStringList antes{apoyo::valor(b, QStringLiteral("SELECT QXPRDESPRO || QXPRVALIDADO FROM DBQXXKPR")).toString()};
    double visto = 0;
    // The judgement sees 1500, computed from the item, while the caller's record still says 1000.
    // So what it receives is not the caller's record, and a refusal has nothing to undo in it.
    QVERIFY(!ClsXK().fgb_Graba_Proyecto(b, Modo_Grabar::Modificar, p, [&](const T_clsXK &r) {
        visto = r.QXPRTOAI;
        return false;
    }));
    QCOMPARE(visto, 1500.0);
    QCOMPARE(p.QXPRTOAI, 1000.0); // not stored: the record as it was
    QCOMPARE(QStringList{apoyo::valor(b, QStringLiteral("SELECT QXPRDESPRO || QXPRVALIDADO FROM DBQXXKPR")).toString()},
             antes);
    // The same store with a judgement that accepts: description and flag are written as the record
    // brings them, and the record receives the 1500 it lacked.
    QVERIFY(ClsXK().fgb_Graba_Proyecto(b, Modo_Grabar::Modificar, p, [](const T_clsXK &r) { return r.QXPRTOAI == 1500; }));
    QCOMPARE(apoyo::valor(b, QStringLiteral("SELECT QXPRDESPRO || QXPRVALIDADO || '/' || QXPRTOAI FROM DBQXXKPR")).toString(),
             QStringLiteral("Otra1/1500.0"));
    QCOMPARE(p.QXPRTOAI, 1500.0);
    QCOMPARE(errores.count(), 0);
}

// Every change of a detail row is stored with the project's columns its rows give; those that
// change them clear the validated flag, the others leave it.
void TstClsXK::filasConSusTotales()
{
    qxtest::ProgramFolder pf;
    qxtest::ErrorRecorder errores;
    const QString b = base(pf);
    const T_clsXK p = guarda(b, 1, true);
    // Seven values in a fixed order: additional, installation and overall cost, courses, annex 2
    // courses, share and validated flag. Amounts and share are real columns and print as "0.0",
    // while the counts and the flag print as "0".
    const auto totales = [&] {
        return apoyo::valor(b, QStringLiteral("SELECT QXPRTOAD || '/' || QXPRTOIN || '/' || QXPRTOAI || '/' || QXPRTOCU"
                                              " || '/' || QXPRTCA2 || '/' || QXPRPORC || '/' || QXPRVALIDADO"
                                              " FROM DBQXXKPR WHERE QXPRIDPRO = 1"))
            .toString();
    };
    const auto validar = [&] { QVERIFY(apoyo::ejecuta(b, QStringLiteral("UPDATE DBQXXKPR SET QXPRVALIDADO = 1"))); };
    ClsXK xk;
    // A new item has no amount, so no total moves and the flag stays at 1.
    QVERIFY(xk.pg_Insertar_Coste(b, kNif, kDis, 1, 1));
    QCOMPARE(totales(), QStringLiteral("0.0/0.0/0.0/0/0/0.0/1"));
    QVERIFY(xk.pg_Modificar_Coste(b, kNif, kDis, p.QXPRSERV, p.QXPRTIPO, p.QXPRSUBTIPO, p.QXPRANIO, 0, 1, 1,
                                  QStringLiteral("I"), QStringLiteral("Montaje"), 80.25,
                                  fila(b, QStringLiteral("DBQXXKAI"), QStringLiteral("QXPRIDAI"), 1)));
    QCOMPARE(totales(), QStringLiteral("0.0/80.25/80.25/0/0/0.0/0"));

    validar();
    // The first code, left empty, asks for a new row, and the second is the family to store. Its 3
    // courses are all of annex 2, hence 3/3/100.0.
    QVERIFY(xk.pg_Graba_Familia(b, p, QStringLiteral("G"), {}, QStringLiteral("09"), 3, {}, true, {}));
    QCOMPARE(totales(), QStringLiteral("0.0/80.25/80.25/3/3/100.0/0"));
    // One more course outside annex 2 makes 3 of 4, that is 75. The flag was already 0, so this
    // step shows the totals and not the clearing.
    QVERIFY(xk.pg_Graba_Familia(b, p, QStringLiteral("G"), {}, QStringLiteral("99"), 1, QStringLiteral("Otra"), false,
                                {}));
    QCOMPARE(totales(), QStringLiteral("0.0/80.25/80.25/4/3/75.0/0"));
    validar();
    // With both codes given the row changes from family 09 to 12. It also leaves annex 2, so the
    // courses are still 3 + 1 = 4 but none of them counts for the share.
    QVERIFY(xk.pg_Graba_Familia(b, p, QStringLiteral("G"), QStringLiteral("09"), QStringLiteral("12"), 3, {}, false,
                                fila(b, QStringLiteral("DBQXXKF2"), QStringLiteral("QXPRIDFA"), QStringLiteral("09"))));
    QCOMPARE(totales(), QStringLiteral("0.0/80.25/80.25/4/0/0.0/0"));
    // Family 12 was stored with an empty description, which goes to the file as NULL, while 99
    // keeps its text.
    QCOMPARE(apoyo::valor(b, QStringLiteral("SELECT group_concat(QXPRIDFA || ':' || QXPRNCUR || ':' || QXPRANX2 || ':'"
                                            " || coalesce(QXPRDEOT, 'null')) FROM (SELECT * FROM DBQXXKF2 ORDER BY 4)"))
                 .toString(),
             QStringLiteral("12:3:0:null,99:1:0:Otra"));
    validar();
    QVERIFY(xk.pg_Borrar_Familia(b, p, QStringLiteral("99"), QStringLiteral("G"),
                                 fila(b, QStringLiteral("DBQXXKF2"), QStringLiteral("QXPRIDFA"), QStringLiteral("99"))));
    QCOMPARE(totales(), QStringLiteral("0.0/80.25/80.25/3/0/0.0/0"));

    // Students, other subsidies and companies give no column: the flag stays.
    validar();
    // Type 'E' goes to the students table and 'G' to the courses table, so the same method touches
    // the totals or not depending on the type.
    QVERIFY(xk.pg_Graba_Familia(b, p, QStringLiteral("E"), {}, QStringLiteral("02"), 25, {}, false, {}));
    QVERIFY(xk.pg_Graba_Familia(b, p, QStringLiteral("E"), QStringLiteral("02"), QStringLiteral("05"), 30, {}, false,
                                fila(b, QStringLiteral("DBQXXKF1"), QStringLiteral("QXPRIDFA"), QStringLiteral("02"))));
    QVERIFY(xk.pg_Graba_Subvencion(b, p, true, 1, QStringLiteral("2003"), QStringLiteral("Diputación"), 1500.5, 1000,
                                   {}));
    QVERIFY(xk.pg_Graba_Subvencion(b, p, false, 1, QStringLiteral("2004"), QStringLiteral("Gobierno"), 10, 5,
                                   fila(b, QStringLiteral("DBQXXKSC"), QStringLiteral("QXPRIDSC"), 1)));
    QVERIFY(xk.pg_Graba_Empresa(b, p, true, 1, QStringLiteral("B2"), QStringLiteral("Alfa"), QStringLiteral("Iker"),
                                QStringLiteral("900"), {}));
    QVERIFY(xk.pg_Graba_Empresa(b, p, false, 1, QStringLiteral("B3"), QStringLiteral("Beta"), QStringLiteral("Ane"),
                                QStringLiteral("901"), fila(b, QStringLiteral("DBQXXKEP"), QStringLiteral("QXPRIDEP"), 1)));
    QCOMPARE(totales(), QStringLiteral("0.0/80.25/80.25/3/0/0.0/1"));
    // The first part, 512XK20040, is service 5, type 12, subtype XK, year 2004 and file number 0,
    // copied from the project record into the family row. The rest are the values of the second
    // call on each row, which proves that the changes replaced the first ones and added no rows.
    QCOMPARE(apoyo::valor(b, QStringLiteral("SELECT group_concat(c, '|') FROM ("
                                            "SELECT QXPRSERV || QXPRTIPO || QXPRSUBTIPO || QXPRANIO || QXPRNUMEXP || '/'"
                                            " || QXPRIDFA || '/' || QXPRNALU AS c FROM DBQXXKF1 UNION ALL"
                                            " SELECT QXPRIDSC || QXPREJER || QXPRORGA || QXPRIMPS || '/' || QXPRIMPC"
                                            " FROM DBQXXKSC UNION ALL"
                                            " SELECT QXPRIDEP || QXPRECIF || QXPRENOM || QXPRPNOM || QXPRTCON FROM DBQXXKEP)"))
                 .toString(),
             QStringLiteral("512XK20040/05/30|12004Gobierno10.0/5.0|1B3BetaAne901"));
    QVERIFY(xk.pg_Borrar_Subvencion(b, p, 1, fila(b, QStringLiteral("DBQXXKSC"), QStringLiteral("QXPRIDSC"), 1)));
    QVERIFY(xk.pg_Borrar_Empresa(b, p, 1, fila(b, QStringLiteral("DBQXXKEP"), QStringLiteral("QXPRIDEP"), 1)));
    // Counts are not negative, so a sum of 0 means that both tables are empty.
    QCOMPARE(apoyo::cuenta(b, QStringLiteral("DBQXXKSC")) + apoyo::cuenta(b, QStringLiteral("DBQXXKEP")), 0);
    QCOMPARE(totales(), QStringLiteral("0.0/80.25/80.25/3/0/0.0/1"));
    QCOMPARE(errores.count(), 0);
}

void TstClsXK::filaQueNoEsta_data()
{
    // Selects the branch of the switch in the test, so the order of the rows and that of the
    // branches go together.
    QTest::addColumn<int>("caso");
    QTest::addColumn<int>("texto"); // what was not done: a store (79) or a delete (81)
    QTest::newRow("equipment family") << 0 << 79;
    QTest::newRow("management family") << 1 << 79;
    QTest::newRow("other subsidy") << 2 << 79;
    QTest::newRow("other subsidy deleted") << 3 << 81;
    QTest::newRow("company") << 4 << 79;
    QTest::newRow("company deleted") << 5 << 81;
}

// A row changed or deleted by its number or code that is not stored (another program deleted it):
// nothing is written, the project's totals included, and it is told once as such.
void TstClsXK::filaQueNoEsta()
{
    QFETCH(int, caso);
    QFETCH(int, texto);
    qxtest::ProgramFolder pf;
    qxtest::ErrorRecorder errores;
    const QString b = base(pf);
    const T_clsXK p = guarda(b, 1, true);
    // Inserted behind the project's back, so the stored course total is still 0 although the rows
    // give 3. If a refused call computed the totals anyway, the text read below would change from
    // 0/1 to 3/0.
    anadeFamilia2(b, 1, QStringLiteral("09"), 3, true);
    const QString antes = apoyo::valor(b, QStringLiteral("SELECT QXPRTOCU || '/' || QXPRVALIDADO FROM DBQXXKPR")).toString();
    ClsXK xk;
    bool hecho = true;
    switch (caso) {
    // A code given as the old one means changing a stored row, and there is no family 02. The
    // identity is empty in all these cases, so the refusal rests on the missing row alone and not
    // on a mismatch.
    case 0: hecho = xk.pg_Graba_Familia(b, p, QStringLiteral("E"), QStringLiteral("02"), QStringLiteral("02"), 1, {}, false, {}); break;
    case 1: hecho = xk.pg_Graba_Familia(b, p, QStringLiteral("G"), QStringLiteral("12"), QStringLiteral("13"), 1, {}, true, {}); break;
    case 2: hecho = xk.pg_Graba_Subvencion(b, p, false, 1, QStringLiteral("2004"), QStringLiteral("X"), 1, 1, {}); break;
    case 3: hecho = xk.pg_Borrar_Subvencion(b, p, 1, {}); break;
    case 4: hecho = xk.pg_Graba_Empresa(b, p, false, 1, QStringLiteral("B"), QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("9"), {}); break;
    default: hecho = xk.pg_Borrar_Empresa(b, p, 1, {}); break;
    }
    QVERIFY(!hecho);
    QCOMPARE(errores.count(), 1);
    QCOMPARE(errores.entries.first().title, QStringLiteral("XK04LIB"));
    QVERIFY2(errores.entries.first().text.endsWith(Textos::Texto_Comun(texto, QStringLiteral("C"))),
             qPrintable(errores.entries.first().text));
    QCOMPARE(apoyo::valor(b, QStringLiteral("SELECT QXPRTOCU || '/' || QXPRVALIDADO FROM DBQXXKPR")).toString(), antes);
    for (const char *t : {"DBQXXKF1", "DBQXXKSC", "DBQXXKEP"})
        QCOMPARE(apoyo::cuenta(b, QLatin1String(t)), 0);
    // The family added at the start is still the only one: changing 12 to 13 neither touched it
    // nor created a 13.
    QCOMPARE(apoyo::cuenta(b, QStringLiteral("DBQXXKF2")), 1);
}

void TstClsXK::totalDeCursos_data()
{
    // The two lists run in parallel, one course count and one annex 2 mark per family. The
    // expected totals are double because that is what the method returns and QCOMPARE needs equal
    // types.
    QTest::addColumn<QList<int>>("cursos");
    QTest::addColumn<QList<bool>>("anexo2");
    QTest::addColumn<double>("todos");
    QTest::addColumn<double>("deAnexo2");
    QTest::newRow("sin filas") << QList<int>{} << QList<bool>{} << 0.0 << 0.0;
    QTest::newRow("3 de anexo 2 y 5 no") << QList<int>{3, 5} << QList<bool>{true, false} << 8.0 << 3.0;
    QTest::newRow("todas de anexo 2") << QList<int>{4, 6, 1} << QList<bool>{true, true, true} << 11.0 << 11.0;
}

void TstClsXK::totalDeCursos()
{
    QFETCH(QList<int>, cursos);
    QFETCH(QList<bool>, anexo2);
    QFETCH(double, todos);
    QFETCH(double, deAnexo2);
    qxtest::ProgramFolder pf;
    const QString b = base(pf);
    guarda(b, 1);
    // Each family needs its own code, so the position gives it: 01, 02, 03, padded to two digits.
    for (int i = 0; i < cursos.size(); ++i)
        anadeFamilia2(b, 1, QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0')), cursos[i], anexo2[i]);
    anadeFamilia2(b, 2, QStringLiteral("09"), 100, true); // another project
    // The name of the project's column selects the sum: QXPRTOCU adds every family and QXPRTCA2
    // those of annex 2. With 3 marked and 5 not, they give 8 and 3.
    QCOMPARE(ClsXK().fgl_Obten_Total(b, kNif, kDis, 1, QStringLiteral("QXPRTOCU")), todos);
    QCOMPARE(ClsXK().fgl_Obten_Total(b, kNif, kDis, 1, QStringLiteral("QXPRTCA2")), deAnexo2);
}

void TstClsXK::costes()
{
    qxtest::ProgramFolder pf;
    const QString b = base(pf);
    guarda(b, 1);
    ClsXK xk;
    QCOMPARE(xk.fgd_Obten_Coste(b, kNif, kDis, 1, QStringLiteral("AI")), 0.0);
    // The description holds both an apostrophe and double quotes, which would break a statement
    // built by pasting the text in. It must come back unchanged from the table below.
    QCOMPARE(anadeCoste(b, 1, QStringLiteral("A"), 100.50, QStringLiteral("Torno d'\"ocasión\"")), 1);
    QCOMPARE(anadeCoste(b, 1, QStringLiteral("I"), 20), 2);
    QCOMPARE(anadeCoste(b, 1, QStringLiteral("A"), 0.1), 3);
    QCOMPARE(anadeCoste(b, 1, QStringLiteral("A"), 0.2), 4);
    anadeCoste(b, 2, QStringLiteral("A"), 999); // project 2 numbers its own items
    // AD adds the 'A' items, IN the 'I' items and AI all of them: 100.5 + 0.1 + 0.2 = 100.8, then
    // 20, then 120.8. The 999 of project 2 enters none of the three.
    QCOMPARE(xk.fgd_Obten_Coste(b, kNif, kDis, 1, QStringLiteral("AD")), 100.8);
    QCOMPARE(xk.fgd_Obten_Coste(b, kNif, kDis, 1, QStringLiteral("IN")), 20.0);
    QCOMPARE(xk.fgd_Obten_Coste(b, kNif, kDis, 1, QStringLiteral("AI")), 120.8);

    // Every column of the item as written, the amount as a number.
    db::Connection c;
    QVERIFY(c.open(b));
    QSqlQuery q;
    QVERIFY(c.query(q, QStringLiteral("SELECT *, typeof(QXPRIMPO) FROM DBQXXKAI WHERE QXPRIDPRO = 1 AND QXPRIDAI = 1")));
    QVERIFY(q.next());
    // In the order of the table's columns, because the query asks for all of them, with the type
    // of the amount added at the end. A column inserted in the middle of the table would shift
    // this list.
    const QVariantList esperado{kNif, kDis, QStringLiteral("5"), QStringLiteral("12"), QStringLiteral("XK"),
                                QStringLiteral("2004"), 0, 1, 1, QStringLiteral("A"),
                                QStringLiteral("Torno d'\"ocasión\""), 100.5, QStringLiteral("real")};
    for (int i = 0; i < esperado.size(); ++i)
        QCOMPARE(q.value(i).toString(), esperado[i].toString());
    c.close();

    xk.pg_Borrar_Coste(b, leido(b, 1), 2, fila(b, QStringLiteral("DBQXXKAI"), QStringLiteral("QXPRIDAI"), 2));
    QCOMPARE(xk.fgd_Obten_Coste(b, kNif, kDis, 1, QStringLiteral("IN")), 0.0);
    QCOMPARE(apoyo::valor(b, QStringLiteral("SELECT group_concat(QXPRIDAI) FROM (SELECT QXPRIDAI FROM DBQXXKAI "
                                            "WHERE QXPRIDPRO = 1 ORDER BY QXPRIDAI)"))
                 .toString(),
             QStringLiteral("1,3,4"));
    // The highest remaining item is 4, so 5 follows. The number 2 just freed is not given out
    // again while later items exist.
    QCOMPARE(xk.fgl_Obten_Numero_AI(b, kNif, kDis, 1), 5);
}

void TstClsXK::cambioDeCosteQuitaValidado()
{
    qxtest::ProgramFolder pf;
    const QString b = base(pf);
    guarda(b, 1);
    anadeCoste(b, 1, QStringLiteral("A"), 50);
    QVERIFY(apoyo::ejecuta(b, QStringLiteral("UPDATE DBQXXKPR SET QXPRVALIDADO = 1")));
    ClsXK xk;
    // Works on item 1 of project 1 with an empty identity, so the item is matched by number and
    // just the type, the text and the amount vary between steps.
    const auto modifica = [&](const QString &tipo, const QString &desc, double importe) {
        return xk.pg_Modificar_Coste(b, kNif, kDis, QStringLiteral("5"), QStringLiteral("12"), QStringLiteral("XK"),
                                     QStringLiteral("2004"), 0, 1, 1, tipo, desc, importe, db::Identity{});
    };
    // 50.001 is still 50.00 in cents, and the description is part of no total, so the validation
    // holds.
    QVERIFY(modifica(QStringLiteral("A"), QStringLiteral("Otra descripción"), 50.001)); // same cents
    QVERIFY(validado(b, 1));
    // The overall cost remains 50, but that amount passes from the 'A' total to the 'I' total.
    // Comparing the overall figure alone would miss it.
    QVERIFY(modifica(QStringLiteral("I"), QStringLiteral("Otra descripción"), 50)); // moves to installation
    QVERIFY(!validado(b, 1));

    QVERIFY(apoyo::ejecuta(b, QStringLiteral("UPDATE DBQXXKPR SET QXPRVALIDADO = 1")));
    QVERIFY(xk.pg_Insertar_Coste(b, kNif, kDis, 1, 2)); // no amount yet: totals unchanged
    QVERIFY(validado(b, 1));
    // Removing the item takes its 50 out of the totals, so this delete clears the flag, while
    // adding the empty item 2 did not.
    QVERIFY(xk.pg_Borrar_Coste(b, leido(b, 1), 1, fila(b, QStringLiteral("DBQXXKAI"), QStringLiteral("QXPRIDAI"), 1)));
    QVERIFY(!validado(b, 1));

    QVERIFY(!modifica(QStringLiteral("A"), QString(), 1)); // item 1 is gone: nothing changes
    // What remains is item 2. The refused change did not bring item 1 back as a new row.
    QCOMPARE(apoyo::cuenta(b, QStringLiteral("DBQXXKAI")), 1);
}

void TstClsXK::borrarFamilia()
{
    qxtest::ProgramFolder pf;
    qxtest::ErrorRecorder errores;
    const QString b = base(pf);
    guarda(b, 1, true);
    // Family 01 will exist both here and in the courses table, so deleting it by one type must
    // leave the other table's row alone.
    const QString f1 = QStringLiteral("INSERT INTO DBQXXKF1 (QXPRNIF, QXPRDISCRIMI, QXPRIDPRO, QXPRIDFA, QXPRNALU) "
                                      "VALUES (?, ?, ?, ?, 10)");
    for (const QString &fa : {QStringLiteral("01"), QStringLiteral("02")})
        QVERIFY(apoyo::ejecuta(b, f1, {kNif, kDis, 1, fa}));
    QVERIFY(apoyo::ejecuta(b, f1, {kNif, kDis, 2, QStringLiteral("03")}));
    anadeFamilia2(b, 1, QStringLiteral("01"), 4, false);
    anadeFamilia2(b, 1, QStringLiteral("08"), 2, true);

    ClsXK xk;
    // Type 'E' removes one of the three student rows. Both course rows stay, the one with the same
    // code 01 included.
    QVERIFY(xk.pg_Borrar_Familia(b, leido(b, 1), QStringLiteral("01"), QStringLiteral("E"),
                                 fila(b, QStringLiteral("DBQXXKF1"), QStringLiteral("QXPRIDFA"), QStringLiteral("01"))));
    QCOMPARE(apoyo::cuenta(b, QStringLiteral("DBQXXKF1")), 2);
    QCOMPARE(apoyo::cuenta(b, QStringLiteral("DBQXXKF2")), 2);
    QCOMPARE(apoyo::valor(b, QStringLiteral("SELECT COUNT(*) FROM DBQXXKF1 WHERE QXPRIDFA = '01'")).toInt(), 0);
    QVERIFY(validado(b, 1)); // students are no total of the project

    // The course rows were inserted with SQL, so the stored total was still 0. After the delete,
    // family 01 leaves 4 courses, and that difference clears the flag.
    QVERIFY(xk.pg_Borrar_Familia(b, leido(b, 1), QStringLiteral("08"), QStringLiteral("G"),
                                 fila(b, QStringLiteral("DBQXXKF2"), QStringLiteral("QXPRIDFA"), QStringLiteral("08"))));
    QCOMPARE(apoyo::cuenta(b, QStringLiteral("DBQXXKF1")), 2);
    QCOMPARE(apoyo::cuenta(b, QStringLiteral("DBQXXKF2")), 1);
    QVERIFY(!validado(b, 1)); // the course totals changed
    QCOMPARE(errores.count(), 0);

    // A type that is neither deletes nothing, told in the user's language naming the type and
    // the family.
    for (int idioma : {1, 2}) {
        Textos::Fijar_Idioma(idioma);
        const bool borrado = xk.pg_Borrar_Familia(b, leido(b, 1), QStringLiteral("01"), QStringLiteral("X"), {});
        // The language is a setting shared by the whole process. It is put back before the checks
        // because a failed QVERIFY leaves the function at once, and later tests would then run in
        // the other language.
        Textos::Fijar_Idioma(1);
        QVERIFY(!borrado);
        // Each pass adds one error, so after the first there is 1 and after the second 2, the same
        // as the language number.
        QCOMPARE(errores.count(), idioma);
        QCOMPARE(errores.entries.last().text,
                 Textos::Texto_Comun(156, idioma == 1 ? QStringLiteral("C") : QStringLiteral("E"))
                     .arg(QStringLiteral("X"), QStringLiteral("01")));
    }
    QCOMPARE(apoyo::cuenta(b, QStringLiteral("DBQXXKF2")), 1);
}

void TstClsXK::borrarProyectoBorraSusDetalles()
{
    qxtest::ProgramFolder pf;
    const QString b = base(pf);
    // Two projects with one row in each detail table, so that deleting project 2 can be compared
    // with project 1, which has to keep its single row everywhere.
    for (qint32 nro : {1, 2}) {
        guarda(b, nro);
        anadeCoste(b, nro, QStringLiteral("A"), 10);
        anadeFamilia2(b, nro, QStringLiteral("0%1").arg(nro), 3, false);
        for (const char *t : {"DBQXXKF1 (QXPRNIF, QXPRDISCRIMI, QXPRIDPRO, QXPRIDFA) VALUES (?, ?, ?, '01')",
                              "DBQXXKSC (QXPRNIF, QXPRDISCRIMI, QXPRIDPRO, QXPRIDSC) VALUES (?, ?, ?, 1)",
                              "DBQXXKEP (QXPRNIF, QXPRDISCRIMI, QXPRIDPRO, QXPRIDEP) VALUES (?, ?, ?, 1)"})
            QVERIFY(apoyo::ejecuta(b, QStringLiteral("INSERT INTO ") + QLatin1String(t), {kNif, kDis, nro}));
    }
    QVERIFY(ClsXK().pg_Borrar_Proyecto(b, kNif, kDis, 2, leido(b, 2).Identidad));
    for (const char *t : {"DBQXXKPR", "DBQXXKAI", "DBQXXKF1", "DBQXXKF2", "DBQXXKSC", "DBQXXKEP"}) {
        const QString tabla = QLatin1String(t);
        QCOMPARE(apoyo::valor(b, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE QXPRIDPRO = 2").arg(tabla)).toInt(), 0);
        QCOMPARE(apoyo::valor(b, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE QXPRIDPRO = 1").arg(tabla)).toInt(), 1);
    }
    // The next project takes the freed number and inherits nothing.
    const T_clsXK nuevo = guarda(b, ClsXK().fgt_Inicializa_Proyecto(kNif, kDis, {}, b, {}, {}, {}, {}).QXPRIDPRO);
    // Numbering also counts detail rows without a project, so 2 comes free just because the delete
    // left none behind. A single forgotten row would have made this 3.
    QCOMPARE(nuevo.QXPRIDPRO, 2);
    ClsXK xk;
    QCOMPARE(xk.fgd_Obten_Coste(b, kNif, kDis, 2, QStringLiteral("AI")), 0.0);
    QCOMPARE(xk.fgl_Obten_Total(b, kNif, kDis, 2, QStringLiteral("QXPRTOCU")), 0.0);
    QCOMPARE(xk.fgl_Obten_Numero_SC(b, kNif, kDis, 2), 1);
    QCOMPARE(xk.fgl_Obten_Numero_EP(b, kNif, kDis, 2), 1);
}

void TstClsXK::borradoQueFallaNoBorraNada()
{
    qxtest::ProgramFolder pf;
    qxtest::ErrorRecorder errores;
    const QString b = base(pf);
    const T_clsXK p = guarda(b, 1);
    anadeCoste(b, 1, QStringLiteral("A"), 10);
    // By then the deletes that ran earlier have to be undone, so this checks that they all belong
    // to one transaction. The project and its cost item are both still there afterwards.
    QVERIFY(apoyo::ejecuta(b, QStringLiteral("DROP TABLE DBQXXKEP"))); // the last detail delete fails
    QVERIFY(!ClsXK().pg_Borrar_Proyecto(b, kNif, kDis, 1, p.Identidad));
    QCOMPARE(errores.count(), 1);
    QCOMPARE(apoyo::cuenta(b, QStringLiteral("DBQXXKPR")), 1);
    QCOMPARE(apoyo::cuenta(b, QStringLiteral("DBQXXKAI")), 1);
}

// A project another program deleted and stored again under its number, with a row of its own: the
// delete with the identity the project was read with is refused, told once, and deletes nothing;
// with the identity of the row now stored it deletes that project with its rows.
void TstClsXK::borrarProyectoRehecho()
{
    qxtest::ProgramFolder pf;
    qxtest::ErrorRecorder errores;
    const QString b = base(pf);
    const T_clsXK antes = guarda(b, 1);
    anadeCoste(b, 1, QStringLiteral("A"), 10);
    // Plain SQL, so the test itself must remove the detail rows as well as the project.
    QVERIFY(apoyo::ejecuta(b, QStringLiteral("DELETE FROM DBQXXKAI")));
    QVERIFY(apoyo::ejecuta(b, QStringLiteral("DELETE FROM DBQXXKPR")));
    QVERIFY(apoyo::ejecuta(b, QStringLiteral("INSERT INTO DBQXXKPR (QXPRNIF, QXPRDISCRIMI, QXPRIDPRO, QXPRDESPRO)"
                                             " VALUES (?, ?, 1, 'Del otro')"),
                           {kNif, kDis}));
    QVERIFY(apoyo::ejecuta(b, QStringLiteral("INSERT INTO DBQXXKAI (QXPRNIF, QXPRDISCRIMI, QXPRIDPRO, QXPRIDAI,"
                                             " QXPRIMPO) VALUES (?, ?, 1, 1, 75)"),
                           {kNif, kDis}));
    // Taken after the other program's work, so it describes the replacement project and its item
    // of 75. The refused delete must leave exactly this.
    const QStringList suyo = todo(b);
    QVERIFY(!ClsXK().pg_Borrar_Proyecto(b, kNif, kDis, 1, antes.Identidad));
    QCOMPARE(errores.count(), 1);
    QCOMPARE(errores.entries.first().title, QStringLiteral("XK04LIB"));
    QCOMPARE(todo(b), suyo);
    // The number is the same as in the refused call. What makes the difference is the identity,
    // read again from the row now stored.
    QVERIFY(ClsXK().pg_Borrar_Proyecto(b, kNif, kDis, 1, leido(b, 1).Identidad));
    QCOMPARE(apoyo::cuenta(b, QStringLiteral("DBQXXKPR")) + apoyo::cuenta(b, QStringLiteral("DBQXXKAI")), 0);
    // Still the one error from the refusal: the accepted delete reports nothing.
    QCOMPARE(errores.count(), 1);
}

// A new project's store whose commit fails (here a deferred constraint the store breaks) keeps
// nothing and leaves the record as it was: no identity, and the number it was given, not the one
// the store moved it to; the next store, once the file takes it, numbers and identifies it.
void TstClsXK::grabaFallidaNoDaIdentidad()
{
    qxtest::ProgramFolder pf;
    qxtest::ErrorRecorder errores;
    const QString b = base(pf);
    guarda(b, 1);
    QVERIFY(apoyo::ejecuta(b, QStringLiteral("CREATE TABLE PADRE (ID INTEGER PRIMARY KEY)")));
    // HIJA will refer to a row 1 that PADRE does not have. As the constraint is deferred, SQLite
    // accepts the insert and raises the violation at the commit, so the store gets through all its
    // steps before it fails.
    QVERIFY(apoyo::ejecuta(b, QStringLiteral("CREATE TABLE HIJA (ID INTEGER REFERENCES PADRE (ID)"
                                             " DEFERRABLE INITIALLY DEFERRED)")));
    QVERIFY(apoyo::ejecuta(b, QStringLiteral("CREATE TRIGGER falla AFTER INSERT ON DBQXXKPR BEGIN"
                                             " INSERT INTO HIJA VALUES (1); END")));
    // SQLite enforces foreign keys per connection and leaves them off by default. The setting must
    // therefore go to the shared connection for this file, the one the store works through, since
    // on a connection of the test's own it would have no effect.
    const std::shared_ptr<db::Connection> compartida = db::sharedConnection(b);
    QVERIFY(compartida && compartida->exec(QStringLiteral("PRAGMA foreign_keys = ON")));
    T_clsXK p = ClsXK().fgt_Inicializa_Proyecto(kNif, kDis, {}, b, QStringLiteral("5"), QStringLiteral("12"),
                                                QStringLiteral("XK"), QStringLiteral("2004"));
    p.QXPRIDPRO = 1; // another program stored that number: the store moves it to 2
    // A copy from before the attempt. The whole record is compared with it afterwards, because
    // number, identity and computed columns could all have been changed by then.
    const T_clsXK dado = p;
    QVERIFY(!Proyectos::graba(TablasXK::Programa_XK(), b, Modo_Grabar::Nuevo, p));
    QCOMPARE(errores.count(), 1);
    QCOMPARE(p.QXPRIDPRO, 1);
    QVERIFY(!p.Identidad.known());
    QVERIFY(p == dado);
    // The row inserted as number 2 was rolled back, leaving project 1 alone.
    QCOMPARE(apoyo::cuenta(b, QStringLiteral("DBQXXKPR")), 1);

    QVERIFY(compartida->exec(QStringLiteral("DROP TRIGGER falla")));
    // The same record is stored again without being prepared anew. It still says 1, so it moves to
    // 2, and this time it keeps both the number and the identity.
    QVERIFY(Proyectos::graba(TablasXK::Programa_XK(), b, Modo_Grabar::Nuevo, p));
    QCOMPARE(p.QXPRIDPRO, 2);
    QCOMPARE(p.Identidad.value, leido(b, 2).Identidad.value);
    QVERIFY(p.Identidad.value > 0);
}

void TstClsXK::filaRehecha_data()
{
    QTest::addColumn<QString>("cambio");
    // Another program deletes the project's row (and only it) and stores another under its number:
    // the row read is still there, and its own identity is passed.
    QTest::addColumn<bool>("proyectoRehecho");
    for (const char *cambio : {"cost item deleted", "cost item changed", "family deleted", "family changed",
                               "other subsidy deleted", "other subsidy changed", "company deleted",
                               "company changed"}) {
        QTest::addRow("%s, the row stored again", cambio) << QString::fromLatin1(cambio) << false;
        // The eight changes each run once with their own row replaced, and the four deletes once
        // more with the project replaced, which makes twelve cases.
        if (QByteArray(cambio).endsWith("deleted"))
            QTest::addRow("%s, its project stored again", cambio) << QString::fromLatin1(cambio) << true;
    }
}

// A detail row changed or deleted with the identity its list read it with, after another program
// deleted it and stored another under its number or code (or stored the project again under its
// number): refused and told once, nothing written, the project's totals included.
void TstClsXK::filaRehecha()
{
    QFETCH(QString, cambio);
    QFETCH(bool, proyectoRehecho);
    qxtest::ProgramFolder pf;
    qxtest::ErrorRecorder errores;
    const QString b = base(pf);
    // Validated, with one row in each of the tables the cases touch. It is read again once the
    // rows are in, so that the calls below receive the project as a screen would hold it.
    T_clsXK p = guarda(b, 1, true);
    anadeCoste(b, 1, QStringLiteral("A"), 100);
    anadeFamilia2(b, 1, QStringLiteral("09"), 3, true);
    ClsXK xk;
    QVERIFY(xk.pg_Graba_Subvencion(b, p, true, 1, QStringLiteral("2003"), QStringLiteral("Gobierno"), 10, 5, {}));
    QVERIFY(xk.pg_Graba_Empresa(b, p, true, 1, QStringLiteral("B2"), QStringLiteral("Alfa"), QStringLiteral("Iker"),
                                QStringLiteral("900"), {}));
    p = leido(b, 1);
    // Describes how to replace one row: the start of the case's name, the table, the key column
    // with its value, and the rest of an INSERT that stores a different row under the same key.
    struct Tabla { const char *nombre, *tabla, *columna; QVariant valor; const char *otra; };
    const Tabla tablas[] = {
        {"cost item", "DBQXXKAI", "QXPRIDAI", 1, "(QXPRNIF, QXPRDISCRIMI, QXPRIDPRO, QXPRIDAI, QXPRADIN, QXPRIMPO) VALUES (?, ?, 1, 1, 'I', 70)"},
        {"family", "DBQXXKF2", "QXPRIDFA", QStringLiteral("09"), "(QXPRNIF, QXPRDISCRIMI, QXPRIDPRO, QXPRIDFA, QXPRNCUR, QXPRANX2) VALUES (?, ?, 1, '09', 8, 0)"},
        {"other subsidy", "DBQXXKSC", "QXPRIDSC", 1, "(QXPRNIF, QXPRDISCRIMI, QXPRIDPRO, QXPRIDSC, QXPRORGA) VALUES (?, ?, 1, 1, 'Diputación')"},
        {"company", "DBQXXKEP", "QXPRIDEP", 1, "(QXPRNIF, QXPRDISCRIMI, QXPRIDPRO, QXPRIDEP, QXPRENOM) VALUES (?, ?, 1, 1, 'Gamma')"},
    };
    const Tabla *t = nullptr;
    // No name in the list is the beginning of another, so a case matches one entry at most. The
    // check that follows stops a misspelt case before the pointer is used.
    for (const Tabla &candidata : tablas)
        if (cambio.startsWith(QLatin1String(candidata.nombre)))
            t = &candidata;
    QVERIFY(t);
    const QString tabla = QLatin1String(t->tabla);
    // Taken before the replacement, like the one a list on screen keeps while another program
    // works. Read any later, it would be the identity of the new row and the call would rightly
    // succeed.
    db::Identity identidad = fila(b, tabla, QLatin1String(t->columna), t->valor);
    QVERIFY(identidad.value > 0);
    if (proyectoRehecho) {
        QVERIFY(apoyo::ejecuta(b, QStringLiteral("DELETE FROM DBQXXKPR")));
        // The replacement project brings the totals its rows give, 100 of cost and 3 courses all
        // of annex 2. It differs from the one read by its identity and not by figures out of step.
        QVERIFY(apoyo::ejecuta(b, QStringLiteral("INSERT INTO DBQXXKPR (QXPRNIF, QXPRDISCRIMI,"
                                                 " QXPRIDPRO, QXPRDESPRO, QXPRTOAD, QXPRTOAI, QXPRTOCU, QXPRTCA2,"
                                                 " QXPRPORC) VALUES (?, ?, 1, 'Del otro', 100, 100, 3, 3, 100)"),
                               {kNif, kDis}));
        // Replacing the project does not alter its detail rows. The row's identity still matches,
        // so the refusal has to come from the project's own, carried in p.
        QCOMPARE(fila(b, tabla, QLatin1String(t->columna), t->valor).value, identidad.value);
    } else {
        // The new row has other values, for instance an 'I' item of 70 where an 'A' item of 100
        // was, and the stored totals are left as they were. A call that computed them again would
        // alter the project and show in the snapshot.
        QVERIFY(apoyo::ejecuta(b,
                               QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(tabla, QLatin1String(t->columna)),
                               {t->valor}));
        QVERIFY(apoyo::ejecuta(b, QStringLiteral("INSERT INTO %1 ").arg(tabla) + QString::fromUtf8(t->otra),
                               {kNif, kDis}));
    }
    const QStringList suyo = todo(b);
    bool hecho = true;
    if (cambio == u"cost item deleted")
        hecho = xk.pg_Borrar_Coste(b, p, 1, identidad);
    else if (cambio == u"cost item changed")
        hecho = xk.pg_Modificar_Coste(b, kNif, kDis, p.QXPRSERV, p.QXPRTIPO, p.QXPRSUBTIPO, p.QXPRANIO, 0, 1, 1,
                                      QStringLiteral("A"), QStringLiteral("Torno"), 900, identidad);
    else if (cambio == u"family deleted")
        hecho = xk.pg_Borrar_Familia(b, p, QStringLiteral("09"), QStringLiteral("G"), identidad);
    else if (cambio == u"family changed")
        hecho = xk.pg_Graba_Familia(b, p, QStringLiteral("G"), QStringLiteral("09"), QStringLiteral("12"), 5, {}, false,
                                    identidad);
    else if (cambio == u"other subsidy deleted")
        hecho = xk.pg_Borrar_Subvencion(b, p, 1, identidad);
    else if (cambio == u"other subsidy changed")
        hecho = xk.pg_Graba_Subvencion(b, p, false, 1, QStringLiteral("2004"), QStringLiteral("X"), 1, 1, identidad);
    else if (cambio == u"company deleted")
        hecho = xk.pg_Borrar_Empresa(b, p, 1, identidad);
    else
        hecho = xk.pg_Graba_Empresa(b, p, false, 1, QStringLiteral("B"), QStringLiteral("X"), QStringLiteral("Y"),
                                    QStringLiteral("9"), identidad);
    QVERIFY(!hecho);
    QCOMPARE(errores.count(), 1);
    QCOMPARE(errores.entries.first().title, QStringLiteral("XK04LIB"));
    // Every row and every identity is as the other program left them, so the refusal came without
    // partial writes.
    QCOMPARE(todo(b), suyo);
}

void TstClsXK::numeracionFallidaRechazaAlta()
{
    qxtest::ProgramFolder pf;
    qxtest::ErrorRecorder errores;
    // The file does not exist, so no number can be worked out.
    const QString falta = pf.dir() + QStringLiteral("/Bases/NOEXISTE.sdb");
    ClsXK xk;
    T_clsXK p = xk.fgt_Inicializa_Proyecto(kNif, kDis, {}, falta, QStringLiteral("5"), QStringLiteral("12"),
                                           QStringLiteral("XK"), QStringLiteral("2004"));
    // 0 is the sign of a failed numbering, distinct from the 1 that an empty database gives.
    // Without that difference, a project could be stored under a number nobody had checked.
    QCOMPARE(p.QXPRIDPRO, 0);
    QCOMPARE(errores.count(), 1);
    QCOMPARE(errores.entries.first().title, QStringLiteral("XK04LIB"));
    // The other readers also answer with their empty value on a database that cannot be opened:
    // number 0, cost 0 and a default record.
    QCOMPARE(xk.fgl_Obten_Numero_AI(falta, kNif, kDis, 1), 0);
    QCOMPARE(xk.fgd_Obten_Coste(falta, kNif, kDis, 1, QStringLiteral("AI")), 0.0);
    QVERIFY(xk.fgt_Recupera_Proyecto(falta, kNif, kDis, 1) == T_clsXK{});

    // The unnumbered record and item are refused on the real database.
    errores.clear();
    // The record keeps the 0 it got from the missing file. Storing it in a database that works is
    // refused just the same, and so is an item numbered 0, with one error for each.
    QVERIFY(!xk.fgb_Graba_Proyecto(base(pf), Modo_Grabar::Nuevo, p));
    QVERIFY(!xk.pg_Insertar_Coste(base(pf), kNif, kDis, 1, 0));
    QCOMPARE(errores.count(), 2);
    QCOMPARE(apoyo::cuenta(base(pf), QStringLiteral("DBQXXKPR")), 0);
    QCOMPARE(apoyo::cuenta(base(pf), QStringLiteral("DBQXXKAI")), 0);
}

// Supplies the program's entry point for this class. The moc file included after it is needed
// because a class with Q_OBJECT is declared in this source file and not in a header.
QX_TEST(TstClsXK)
#include "tst_clsxk.moc"
