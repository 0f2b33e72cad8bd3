// A project is the very row the screens read: deleted, printed, or its items and other aid read
// again, while another copy of the program deletes it and stores its own project under the same
// number, what is deleted, printed and shown is never that one's. And a database made before the
// rows had identities, opened where it cannot be written or held by another program as the program
// starts.
#include "apps/infrastructure/tests/Apoyo.h"
#include "platform/base/Textos.h"
#include "platform/testsupport/AntiguaAlArrancar.h"
#include "platform/testsupport/IdaVuelta.h"
#include "platform/testsupport/OtraCopia.h"
#include "platform/testsupport/TestMain.h"
#include "platform/ui/clsMensaje.h"

using jz::Arranque;
using jz::SqlJZ;

namespace {

// Projects 1 and 2 of the test entity, complete but for their items and financing, each with an
// item and another aid; `descripcion` the first one's.
QString Proyectos(const QString &descripcion = QStringLiteral("REFUGIO"))
{
    const QString completo = QString::fromLatin1(jz::kCompleto);
    return QString(completo).replace(QStringLiteral("'REFUGIO',"), u'\'' + descripcion + QStringLiteral("',"))
        + QString(completo).replace(QStringLiteral("0, 1, 'REFUGIO',"), QStringLiteral("0, 2, 'REFUGIO 2',"))
        + QStringLiteral("INSERT INTO DBQX70HS VALUES ('%1', '%2', '70', 1, '1101', 1000, 0, 1000),"
                         " ('%1', '%2', '70', 2, '1101', 500, 0, 500);"
                         "INSERT INTO DBQX70OA (QXOANIF, QXOADISCRIMI, QXOASUBTIPO, QXOAIDPRO, QXOAIDOAY, QXOAANIO,"
                         " QXOAPROG, QXOAIMP_SOL, QXOAIMP_CON) VALUES ('%1', '%2', '70', 1, 1, '2003', 'LEADER', 300, 200),"
                         " ('%1', '%2', '70', 2, 1, '2003', 'LEADER', 100, 50);"
                         "UPDATE DBQX70PR SET QXPRIMPHS = 1000 WHERE QXPRIDPRO = 1;"
                         "UPDATE DBQX70PR SET QXPRIMPHS = 500 WHERE QXPRIDPRO = 2;");
}

// What another copy of the program does meanwhile: it deletes both projects with their rows and
// stores its own under the same numbers, with an item and another aid of the same codes.
QString Otra_Copia()
{
    return QStringLiteral("DELETE FROM DBQX70HS; DELETE FROM DBQX70OA; DELETE FROM DBQX70PR;")
        + Proyectos(QStringLiteral("DE LA OTRA COPIA"));
}

// Every stored row of the project tables, one line each.
QStringList Guardado(const qxtest::Escenario &e)
{
    return qxtest::Foto(e, QStringLiteral("BASJZ"),
                        {QStringLiteral("DBQX70PR"), QStringLiteral("DBQX70HS"), QStringLiteral("DBQX70OA")});
}

} // namespace

class TstIdentidad : public QObject {
    Q_OBJECT
private slots:
    void otraCopia_data();
    void otraCopia();
    void validarTrasOtraCopia();
    void baseAntigua_data();
    void baseAntigua();
};

void TstIdentidad::otraCopia_data()
{
    QTest::addColumn<bool>("otra");     // another copy deletes and stores again the projects meanwhile
    QTest::addColumn<int>("pagina");    // of project 1, opened from the list; 0 the list
    QTest::addColumn<QString>("lista"); // the list whose first row a click makes current, or none
    QTest::addColumn<int>("columna");   // the cell clicked
    QTest::addColumn<QString>("boton"); // then clicked
    QTest::addColumn<int>("si");        // the questions it asks, each answered yes
    QTest::addColumn<bool>("grabar");   // a dialog it opens gets a new other aid, accepted; otherwise it is left
    QTest::addColumn<QString>("borrado"); // with no other copy: a count the click leaves at 0

    QTest::newRow("the list, a project deleted") << true << 0 << "GridPro" << 1 << "Boton(2)" << 2 << false
                                                 << QString();
    QTest::newRow("the list, a project opened") << true << 0 << "GridPro" << 1 << "Boton(1)" << 0 << false
                                                << QString();
    QTest::newRow("the list, a project's draft printed")
        << true << 0 << "GridPro" << 1 << "Boton(4)" << 0 << false << QString();
    QTest::newRow("an item deleted") << true << 2 << "GridSO" << 2 << "Boton(3)" << 1 << false << QString();
    QTest::newRow("another aid deleted") << true << 4 << "GridOA" << 6 << "Boton(17)" << 1 << false << QString();
    QTest::newRow("an item opened") << true << 2 << "GridSO" << 2 << "Boton(4)" << 0 << false << QString();
    QTest::newRow("the items read again after their dialog")
        << true << 2 << QString() << 0 << "Boton(5)" << 0 << false << QString();
    QTest::newRow("the other aid read again after a refused store")
        << true << 4 << QString() << 0 << "Boton(15)" << 0 << true << QString();
    QTest::newRow("page 2 shown") << true << 1 << QString() << 0 << "Boton(1)" << 0 << false << QString();
    QTest::newRow("page 3 shown, the items total") << true << 2 << QString() << 0 << "Boton(0)" << 0 << false
                                                   << QString();
    QTest::newRow("page 4 shown again") << true << 5 << QString() << 0 << "Boton(2)" << 0 << false << QString();
    QTest::newRow("the list, a project deleted, no other copy")
        << false << 0 << "GridPro" << 1 << "Boton(2)" << 2 << false
        << "SELECT (SELECT count(*) FROM DBQX70PR WHERE QXPRIDPRO = 1)"
           " + (SELECT count(*) FROM DBQX70HS WHERE QXPRIDPRO = 1) + (SELECT count(*) FROM DBQX70OA WHERE QXOAIDPRO = 1)";
    QTest::newRow("an item deleted, no other copy")
        << false << 2 << "GridSO" << 2 << "Boton(3)" << 1 << false
        << "SELECT count(*) + (SELECT QXPRIMPHS FROM DBQX70PR WHERE QXPRIDPRO = 1) FROM DBQX70HS WHERE QXPRIDPRO = 1";
}

// The user stands on the project list or on a page of project 1 while another copy of the program
// deletes the projects and stores its own under their numbers, with an item and another aid of the
// same codes; then the user deletes or prints a project, deletes a row, or a list or a page is read
// again. Nothing of the other copy's projects changes, nothing is printed, the user is told once
// that the project was deleted, with no error box, and the project list stands read anew, where
// the other copy's projects show. With no other copy the deletion is made as ever, with its rows
// and totals.
void TstIdentidad::otraCopia()
{
    QFETCH(bool, otra);
    QFETCH(int, pagina);
    QFETCH(QString, lista);
    QFETCH(int, columna);
    QFETCH(QString, boton);
    QFETCH(int, si);
    QFETCH(bool, grabar);
    QFETCH(QString, borrado);
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    QVERIFY(SqlJZ(e, Proyectos()));
    Arranque a(e);
    QVERIFY(a.Proyectos());
    if (pagina > 0) {
        a.Abrir(1);
        jz::Hasta(a, pagina);
        if (QTest::currentTestFailed())
            return;
    }
    if (otra)
        QVERIFY(qxtest::En_Otra_Copia([&] { return SqlJZ(e, Otra_Copia()); }));
    const QStringList suyo = Guardado(e);
    if (!borrado.isEmpty())
        QVERIFY(e.cuenta("BASJZ", borrado) > 0);
    if (!lista.isEmpty())
        a.u.celda(lista, 1, columna);
    e.msg().limpiar();
    for (int i = 0; i < si; ++i)
        e.msg().responder(clsMensaje::Si);
    qxtest::EnCadaDialogo([&] { a.u.click(boton); },
                          [&](QWidget *d) {
                              if (!grabar)
                                  return;
                              qxtest::Usuario du(d);
                              du.escribir(QStringLiteral("QXOAANIO"), QStringLiteral("2004"));
                              du.escribir(QStringLiteral("QXOAPROG"), QStringLiteral("FEDER"));
                              du.escribir(QStringLiteral("QXOAIMP_SOL"), QStringLiteral("300"));
                              du.escribir(QStringLiteral("QXOAIMP_CON"), QStringLiteral("200"));
                              du.click(QStringLiteral("Boton(0)"));
                              QVERIFY(d->isVisible());
                          },
                          QStringLiteral("Boton(1)"));
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
    if (!otra) {
        QCOMPARE(e.errores().count(), 0);
        QVERIFY(!e.textos().contains(Textos::Texto_Comun(41, QStringLiteral("C"))));
        QCOMPARE(e.cuenta("BASJZ", borrado), 0);
        QCOMPARE(a.pagina(), pagina);
        return;
    }
    qxtest::Borrado_Avisado(e);
    QCOMPARE(qxtest::Cambios(suyo, Guardado(e)), QStringList());
    QCOMPARE(e.impresiones().jobs.size(), 0);
    QTRY_VERIFY(a.jz->lista());
    QCOMPARE(a.pagina(), 0);
    GridEX *g = a.grid(QStringLiteral("GridPro"));
    QCOMPARE(g->filas(), 2);
    QCOMPARE(g->valor(1, 2).toString(), QStringLiteral("DE LA OTRA COPIA"));
}

// Page 5's "Validar, Grabar y Salir" on project 1 after another copy deleted it and stored its own
// project 1 without items: the project is not judged on that one's (no question of a project
// without items), its store is refused, told once, and the page stays with what was typed.
void TstIdentidad::validarTrasOtraCopia()
{
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    QVERIFY(SqlJZ(e, Proyectos() + "UPDATE DBQX70PR SET QXPRFINAN_MUNI = 500, QXPRFINAN_ORB = 500 WHERE QXPRIDPRO = 1;"));
    Arranque a(e);
    QVERIFY(a.Proyectos());
    a.Abrir(1);
    jz::Hasta(a, 5);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(qxtest::En_Otra_Copia([&] {
        return SqlJZ(e, QStringLiteral("DELETE FROM DBQX70HS; DELETE FROM DBQX70OA; DELETE FROM DBQX70PR;")
                            + QString::fromLatin1(jz::kCompleto)
                                  .replace(QStringLiteral("'REFUGIO',"), QStringLiteral("'DE LA OTRA COPIA',")));
    }));
    const QStringList suyo = Guardado(e);
    e.msg().limpiar();
    e.msg().responder(clsMensaje::Si);
    a.u.click(QStringLiteral("Boton(0)"));
    QCOMPARE(e.textos(), QStringList{Textos::Texto_Comun(41, QStringLiteral("C"))});
    qxtest::Borrado_Avisado(e);
    QCOMPARE(qxtest::Cambios(suyo, Guardado(e)), QStringList());
    QCOMPARE(a.pagina(), 5);
}

void TstIdentidad::baseAntigua_data()
{
    qxtest::AntiguaAlArrancar::Casos();
}

// An infrastructure database older than the row identities. Where it cannot be written, the list,
// the draft and the items of page 2 read as they always did; storing a new project and deleting one
// are refused with the read-only file's message, not the damaged file's. Where another program held
// it through the start, the first store upgrades it (the new project gets its identity) and an
// older project is then deleted with its items and other aid.
void TstIdentidad::baseAntigua()
{
    QFETCH(bool, retenida);
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    QVERIFY(SqlJZ(e, Proyectos()));
    const QString base = e.carpeta().base(QStringLiteral("BASJZ"));
    qxtest::AntiguaAlArrancar antigua(base);
    if (QTest::currentTestFailed())
        return;
    if (antigua.Sin_Solo_Lectura())
        QSKIP("no way to make a file read-only here");
    Arranque a(e);
    antigua.Arrancado();
    const QString danado = qxtest::Frase_De_Fichero(12, QStringLiteral("C"), base);
    QVERIFY(a.Proyectos());
    QVERIFY(a.grid(QStringLiteral("GridPro"))->leida());
    QCOMPARE(a.grid(QStringLiteral("GridPro"))->filas(), 2);
    a.u.celda(QStringLiteral("GridPro"), 1, 1);
    a.u.click(QStringLiteral("Boton(4)"));
    QCOMPARE(e.impresiones().jobs.size(), 1);
    QCOMPARE(e.impresiones().jobs.first().result, 0);
    a.Abrir(1);
    jz::Hasta(a, 2);
    QCOMPARE(a.grid(QStringLiteral("GridSO"))->filas(), 1);
    QCOMPARE(a.u.texto(QStringLiteral("QXPRIMPHS")), QStringLiteral("1.000,00"));
    a.u.click(QStringLiteral("Boton(1)"));
    QTRY_VERIFY(a.jz->lista());
    QCOMPARE(e.errores().count(), 0);

    a.Nuevo(QStringLiteral("TALLER NUEVO"));
    QTRY_COMPARE(a.pagina(), 1);
    a.u.elegir(QStringLiteral("TIPO"), QStringLiteral("Infraestructuras turísticas"));
    a.u.elegir(QStringLiteral("CATEGORIA"), QStringLiteral("Alojamientos y albergues"));
    jz::Hasta(a, 5);
    // Stored without validation: its first failure is told and not put right now.
    e.msg().responder({clsMensaje::Aceptar, clsMensaje::No});
    a.u.click(QStringLiteral("Boton(0)"));
    if (!retenida) {
        QCOMPARE(a.pagina(), 5);
        QCOMPARE(e.errores().count(), 1);
        e.msg().responder(clsMensaje::Si);
        a.u.click(QStringLiteral("Boton(1)"));
        QTRY_VERIFY(a.jz->lista());
        a.u.celda(QStringLiteral("GridPro"), 1, 1);
        e.msg().responder({clsMensaje::Si, clsMensaje::Si});
        a.u.click(QStringLiteral("Boton(2)"));
        QCOMPARE(e.errores().count(), 2);
        for (const QString &texto : e.errores().texts()) {
            QVERIFY2(texto.contains(qxtest::Frase_De_Fichero(11, QStringLiteral("C"), base)), qPrintable(texto));
            QVERIFY2(!texto.contains(danado), qPrintable(texto));
        }
        QCOMPARE(e.cuenta("BASJZ", "SELECT count(*) FROM DBQX70PR"), 2);
        QCOMPARE(e.cuenta("BASJZ", "SELECT count(*) FROM DBQX70HS"), 2);
        return;
    }
    QTRY_VERIFY(a.jz->lista());
    QCOMPARE(e.errores().count(), 0);
    QCOMPARE(a.grid(QStringLiteral("GridPro"))->filas(), 3);
    QVERIFY(a.jz->estado().gtProyecto.Identidad.value > 0);
    QCOMPARE(e.cuenta("BASJZ", "SELECT count(*) FROM QX_IDENTIDADES WHERE TABLA = 'DBQX70PR' AND FILA ="
                               " (SELECT rowid FROM DBQX70PR WHERE QXPRDESPRO = 'TALLER NUEVO')"),
             1);
    a.u.celda(QStringLiteral("GridPro"), 1, 1);
    e.msg().responder({clsMensaje::Si, clsMensaje::Si});
    a.u.click(QStringLiteral("Boton(2)"));
    QCOMPARE(e.errores().count(), 0);
    QCOMPARE(e.cuenta("BASJZ", "SELECT count(*) FROM DBQX70PR WHERE QXPRIDPRO = 1"), 0);
    QCOMPARE(e.cuenta("BASJZ", "SELECT count(*) FROM DBQX70HS WHERE QXPRIDPRO = 1"), 0);
    QCOMPARE(a.grid(QStringLiteral("GridPro"))->filas(), 2);
}

QX_TEST(TstIdentidad)
#include "tst_identidad.moc"
