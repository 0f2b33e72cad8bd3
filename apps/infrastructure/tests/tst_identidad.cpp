// A project is the very row the screens read: deleted, printed, or its items and other aid read
// again, while another copy of the program deletes it and stores its own project under the same
// number, what is deleted, printed and shown is never that one's. And a database made before the
// rows had identities, opened where it cannot be written or held by another program as the program
// starts. A row of a project (an item, another aid) is the very row its list read: deleted,
// opened or changed from a list another copy has made stale, it is never the row that copy stored
// in its place. And a list read again after a lock wait answered Cancelar reads every row as it is.
#include "apps/infrastructure/tests/Apoyo.h"
#include "libs/small/ClsJZ.h"
#include "platform/base/Textos.h"
#include "platform/testsupport/AntiguaAlArrancar.h"
#include "platform/testsupport/Bloqueo.h"
#include "platform/testsupport/IdaVuelta.h"
#include "platform/testsupport/OtraCopia.h"
#include "platform/testsupport/TestMain.h"
#include "platform/ui/clsMensaje.h"

#include <optional>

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

// What another copy of the program does meanwhile to project 1's item 1101 (through its data
// class, which keeps the project's items total) or to its other aid 1: deletes it, and with
// `recrear` stores one of its own under the same key (the class; the number, as the highest number
// is taken again); or, with `enSuSitio`, changes it where it stands (the item to 700, the aid to
// "DE LA OTRA COPIA" of 900 and 800).
bool Fila_De_La_Otra_Copia(const qxtest::Escenario &e, bool item, bool recrear, bool enSuSitio = false)
{
    const QString base = e.carpeta().base(QStringLiteral("BASJZ"));
    const QString &nif = qxtest::EntidadPrueba::NIF;
    const QString &dis = qxtest::EntidadPrueba::DISCRIMI;
    return qxtest::En_Otra_Copia([&] {
        if (enSuSitio && !item)
            return e.sql(QStringLiteral("BASJZ"),
                         QStringLiteral("UPDATE DBQX70OA SET QXOAANIO = '2004', QXOAPROG = 'DE LA OTRA COPIA',"
                                        " QXOAIMP_SOL = 900, QXOAIMP_CON = 800 WHERE QXOAIDPRO = 1 AND QXOAIDOAY = 1"));
        if (enSuSitio) {
            ClsJZ jz;
            T_clsHS suyo = jz.Recupera_HS(base, nif, dis, 1, QStringLiteral("1101"));
            suyo.QXPRIMP2004 = suyo.QXPRIMPTOTAL = 700;
            return jz.Graba_HS(base, Modo_Grabar::Modificar, suyo);
        }
        if (!item)
            return e.sql(QStringLiteral("BASJZ"),
                         QStringLiteral("DELETE FROM DBQX70OA WHERE QXOAIDPRO = 1 AND QXOAIDOAY = 1"))
                && (!recrear
                    || SqlJZ(e, QStringLiteral("INSERT INTO DBQX70OA (QXOANIF, QXOADISCRIMI, QXOASUBTIPO, QXOAIDPRO,"
                                               " QXOAIDOAY, QXOAANIO, QXOAPROG, QXOAIMP_SOL, QXOAIMP_CON) VALUES ('%1',"
                                               " '%2', '70', 1, 1, '2004', 'DE LA OTRA COPIA', 900, 800);")));
        ClsJZ jz;
        const T_clsHS leido = jz.Recupera_HS(base, nif, dis, 1, QStringLiteral("1101"));
        if (!jz.Borrar_HS(base, nif, dis, QStringLiteral("70"), 1, QStringLiteral("1101"), leido.Identidad))
            return false;
        if (!recrear)
            return true;
        T_clsHS suyo = jz.Inicializa_HS(nif, dis, 1, {}, base);
        suyo.QXPRIDHS = QStringLiteral("1101");
        suyo.QXPRIMP2004 = suyo.QXPRIMPTOTAL = 700;
        return jz.Graba_HS(base, Modo_Grabar::Nuevo, suyo);
    });
}

// Projects 1 and 2 (Proyectos, and what `mas` adds) stored, the program started and project 1
// opened from its list, then taken on to page `pagina`.
struct ProyectoAbierto {
    explicit ProyectoAbierto(int pagina = 1, const QString &mas = {}) : e(true)
    {
        ok = e.ok && SqlJZ(e, Proyectos() + mas);
        if (!ok)
            return;
        a = std::make_unique<Arranque>(e);
        ok = a->Proyectos() != nullptr;
        if (ok)
            a->Abrir(1);
        if (ok && a->pagina() == 1)
            jz::Hasta(*a, pagina);
        ok = ok && a->pagina() == pagina;
    }
    qxtest::Escenario e;
    std::unique_ptr<Arranque> a;
    bool ok = false;
};

// Project 1's second item (1102, 500 in 2005, its items total then 1.500) and second other aid
// (2, FEDER), for ProyectoAbierto.
const char *const kSegundasFilas =
    "INSERT INTO DBQX70HS VALUES ('%1', '%2', '70', 1, '1102', 0, 500, 500);"
    "UPDATE DBQX70PR SET QXPRIMPHS = 1500 WHERE QXPRIDPRO = 1;"
    "INSERT INTO DBQX70OA (QXOANIF, QXOADISCRIMI, QXOASUBTIPO, QXOAIDPRO, QXOAIDOAY, QXOAANIO, QXOAPROG,"
    " QXOAIMP_SOL, QXOAIMP_CON) VALUES ('%1', '%2', '70', 1, 2, '2004', 'FEDER', 400, 300);";

// The common notices of a record or row found gone (texts 41 to 45) shown among the messages.
int Avisos_De_Borrado(const qxtest::Escenario &e)
{
    int n = 0;
    for (int texto = 41; texto <= 45; ++texto)
        n += int(e.textos().count(Textos::Texto_Comun(texto, QStringLiteral("C"))));
    return n;
}

// The sums page 2 shows under its items: 2004, 2005 and the items total.
QString Sumas(const Arranque &a)
{
    return QStringList{a.u.texto(QStringLiteral("TOTAL2004")), a.u.texto(QStringLiteral("TOTAL2005")),
                       a.u.texto(QStringLiteral("QXPRIMPHS"))}
        .join(u'/');
}

} // namespace

class TstIdentidad : public QObject {
    Q_OBJECT
private slots:
    void otraCopia_data();
    void otraCopia();
    void validarTrasOtraCopia();
    void filaDeOtraCopia_data();
    void filaDeOtraCopia();
    void rehusadoCadaVez_data();
    void rehusadoCadaVez();
    void trasEsperaCancelada_data();
    void trasEsperaCancelada();
    void abrirTrasEsperaCancelada_data();
    void abrirTrasEsperaCancelada();
    void abrirFila_data();
    void abrirFila();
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
    QTest::addColumn<int>("aviso");       // the common text of what was not done

    QTest::newRow("the list, a project deleted") << true << 0 << "GridPro" << 1 << "Boton(2)" << 2 << false
                                                 << QString() << 42;
    QTest::newRow("the list, a project opened") << true << 0 << "GridPro" << 1 << "Boton(1)" << 0 << false
                                                << QString() << 43;
    QTest::newRow("the list, a project's draft printed")
        << true << 0 << "GridPro" << 1 << "Boton(4)" << 0 << false << QString() << 44;
    QTest::newRow("an item deleted") << true << 2 << "GridSO" << 2 << "Boton(3)" << 1 << false << QString() << 42;
    QTest::newRow("another aid deleted") << true << 4 << "GridOA" << 6 << "Boton(17)" << 1 << false << QString()
                                         << 42;
    QTest::newRow("an item opened") << true << 2 << "GridSO" << 2 << "Boton(4)" << 0 << false << QString() << 45;
    QTest::newRow("another aid opened") << true << 4 << "GridOA" << 6 << "Boton(16)" << 0 << false << QString()
                                        << 45;
    QTest::newRow("the items read again after their dialog")
        << true << 2 << QString() << 0 << "Boton(5)" << 0 << false << QString() << 45;
    QTest::newRow("the other aid read again after a refused store")
        << true << 4 << QString() << 0 << "Boton(15)" << 0 << true << QString() << 41;
    QTest::newRow("page 2 shown") << true << 1 << QString() << 0 << "Boton(1)" << 0 << false << QString() << 45;
    QTest::newRow("page 3 shown, the items total") << true << 2 << QString() << 0 << "Boton(0)" << 0 << false
                                                   << QString() << 45;
    QTest::newRow("page 4 shown again") << true << 5 << QString() << 0 << "Boton(2)" << 0 << false << QString()
                                        << 45;
    QTest::newRow("the list, a project deleted, no other copy")
        << false << 0 << "GridPro" << 1 << "Boton(2)" << 2 << false
        << "SELECT (SELECT count(*) FROM DBQX70PR WHERE QXPRIDPRO = 1)"
           " + (SELECT count(*) FROM DBQX70HS WHERE QXPRIDPRO = 1) + (SELECT count(*) FROM DBQX70OA WHERE QXOAIDPRO = 1)"
        << 0;
    QTest::newRow("an item deleted, no other copy")
        << false << 2 << "GridSO" << 2 << "Boton(3)" << 1 << false
        << "SELECT count(*) + (SELECT QXPRIMPHS FROM DBQX70PR WHERE QXPRIDPRO = 1) FROM DBQX70HS WHERE QXPRIDPRO = 1"
        << 0;
    QTest::newRow("another aid deleted, no other copy")
        << false << 4 << "GridOA" << 6 << "Boton(17)" << 1 << false
        << "SELECT count(*) FROM DBQX70OA WHERE QXOAIDPRO = 1" << 0;
}

// The user stands on the project list or on a page of project 1 while another copy of the program
// deletes the projects and stores its own under their numbers, with an item and another aid of the
// same codes; then the user deletes or prints a project, deletes a row, or a list or a page is read
// again. Nothing of the other copy's projects changes, nothing is printed, the user is told once
// what was not done, with no error box, and the project list stands read anew, where the other
// copy's projects show. With no other copy the deletion is made as ever, with its rows and totals.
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
    QFETCH(int, aviso);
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
        for (int texto = 41; texto <= 45; ++texto)
            QVERIFY(!e.textos().contains(Textos::Texto_Comun(texto, QStringLiteral("C"))));
        QCOMPARE(e.cuenta("BASJZ", borrado), 0);
        QCOMPARE(a.pagina(), pagina);
        return;
    }
    qxtest::Borrado_Avisado(e, 0, QStringLiteral("C"), aviso);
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

void TstIdentidad::filaDeOtraCopia_data()
{
    QTest::addColumn<bool>("item");     // page 2's item 1101, or page 4's other aid 1, of project 1
    QTest::addColumn<QString>("otra");  // what another copy does to it meanwhile: "recrea", "borra", "cambia" or nothing
    QTest::addColumn<QString>("accion"); // what the user does from the list: "borrar", "abrir" or "cambiar"
    QTest::addColumn<int>("aviso");      // the common text of what was not done
    for (const bool item : {true, false}) {
        const char *fila = item ? "item" : "other aid";
        QTest::addRow("%s deleted, stored again by another copy", fila) << item << "recrea" << "borrar" << 42;
        QTest::addRow("%s opened, stored again by another copy", fila) << item << "recrea" << "abrir" << 43;
        QTest::addRow("%s changed, stored again by another copy", fila) << item << "recrea" << "cambiar" << 41;
        QTest::addRow("%s deleted, deleted by another copy", fila) << item << "borra" << "borrar" << 42;
        QTest::addRow("%s opened, deleted by another copy", fila) << item << "borra" << "abrir" << 43;
        QTest::addRow("%s opened, changed where it stands by another copy", fila) << item << "cambia" << "abrir" << 0;
        QTest::addRow("%s changed, changed where it stands by another copy", fila)
            << item << "cambia" << "cambiar" << 0;
        QTest::addRow("%s deleted", fila) << item << QString() << "borrar" << 0;
        QTest::addRow("%s opened", fila) << item << QString() << "abrir" << 0;
        QTest::addRow("%s changed", fila) << item << QString() << "cambiar" << 0;
    }
}

// Project 1 open on page 2 (its item 1101 of 1.000) or page 4 (its other aid 1, LEADER), while
// another copy of the program deletes that row and perhaps stores its own under the same key
// (item 1101 of 700, aid 1 "DE LA OTRA COPIA"); the list is not read again. Deleting the row,
// opening it or storing a change made in its dialog (opened before) acts on none of the other
// copy's rows: nothing is written, no dialog opens for it, the user is told once what was not done,
// with no error box, and the list shows what is stored (after the dialog, once it is left; it keeps
// what was typed). A row the other copy only changed where it stands (to those values) is the same
// row: it opens as stored now, and a change stored over it is the last store, as with no other
// copy. With no other copy the row is deleted (with the project's items total), opened with what
// is stored or changed; opened again and stored again, nothing changes.
void TstIdentidad::filaDeOtraCopia()
{
    QFETCH(bool, item);
    QFETCH(QString, otra);
    QFETCH(QString, accion);
    QFETCH(int, aviso);
    ProyectoAbierto proyecto(item ? 2 : 4);
    QVERIFY(proyecto.ok);
    qxtest::Escenario &e = proyecto.e;
    Arranque &a = *proyecto.a;
    const QString lista = item ? QStringLiteral("GridSO") : QStringLiteral("GridOA");
    const QString caja = item ? QStringLiteral("QXPRIMP2004") : QStringLiteral("QXOAPROG");
    const QString tecleado = item ? QStringLiteral("1500") : QStringLiteral("FEDER");
    const QString mostrado = item ? QStringLiteral("1500,00") : QStringLiteral("FEDER");
    const QString boton = accion == u"borrar" ? (item ? QStringLiteral("Boton(3)") : QStringLiteral("Boton(17)"))
                                              : (item ? QStringLiteral("Boton(4)") : QStringLiteral("Boton(16)"));
    a.u.celda(lista, 1, item ? 2 : 6);
    QCOMPARE(a.grid(lista)->valor(item ? 1 : 5).toString(), item ? QStringLiteral("1101") : QStringLiteral("1"));
    const bool enSuSitio = otra == u"cambia";
    if (!otra.isEmpty() && accion != u"cambiar")
        QVERIFY(Fila_De_La_Otra_Copia(e, item, otra == u"recrea", enSuSitio));
    QStringList suyo = Guardado(e);
    e.msg().limpiar();
    if (accion == u"borrar")
        e.msg().responder(clsMensaje::Si);
    bool abierto = false;
    QString antes;    // what the dialog showed as it opened
    QString valores;  // an aid's year and amounts as it opened
    QString guardado; // and after a store it refused
    const QStringList dialogos = qxtest::EnCadaDialogo(
        [&] { a.u.click(boton); },
        [&](QWidget *d) {
            qxtest::Usuario du(d);
            antes = du.texto(caja);
            if (!item)
                valores = QStringList{du.texto(QStringLiteral("QXOAANIO")), du.texto(QStringLiteral("QXOAIMP_SOL")),
                                      du.texto(QStringLiteral("QXOAIMP_CON"))}
                              .join(u'/');
            if (accion != u"cambiar")
                return;
            du.escribir(caja, tecleado);
            if (!otra.isEmpty()) {
                QVERIFY(Fila_De_La_Otra_Copia(e, item, otra == u"recrea", enSuSitio));
                suyo = Guardado(e);
            }
            du.click(QStringLiteral("Boton(0)"));
            abierto = d->isVisible();
            if (!abierto)
                return;
            guardado = du.texto(caja);
            if (item)
                e.msg().responder(clsMensaje::Si); // what was typed is dropped
            du.click(QStringLiteral("Boton(1)"));
        },
        QStringLiteral("Boton(1)"));
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
    QCOMPARE(a.pagina(), item ? 2 : 4);
    GridEX *g = a.grid(lista);
    if (!otra.isEmpty() && !enSuSitio) {
        qxtest::Borrado_Avisado(e, 0, QStringLiteral("C"), aviso);
        QCOMPARE(qxtest::Cambios(suyo, Guardado(e)), QStringList());
        QCOMPARE(dialogos.size(), accion == u"cambiar" ? 1 : 0);
        QCOMPARE(abierto, accion == u"cambiar");
        if (abierto)
            QCOMPARE(guardado, mostrado); // the dialog kept what was typed
        // The list shows what is stored: the other copy's row, or none.
        QVERIFY(g->leida());
        QCOMPARE(g->filas(), otra == u"recrea" ? 1 : 0);
        if (otra == u"recrea")
            QCOMPARE(item ? g->valor(1, 5).toDouble() : QVariant(g->valor(1, 7).toString()),
                     item ? QVariant(700.0) : QVariant(QStringLiteral("DE LA OTRA COPIA")));
        // And the sums under it (2004, 2005, the items total), read with it.
        if (item)
            QCOMPARE(Sumas(a), otra == u"recrea" ? QStringLiteral("700,00/0,00/700,00")
                                                 : QStringLiteral("0,00/0,00/0,00"));
        return;
    }
    QCOMPARE(Avisos_De_Borrado(e), 0);
    QCOMPARE(e.errores().count(), 0);
    const QString fila = item ? QStringLiteral("SELECT group_concat(QXPRIDHS || '/' || QXPRIMP2004) FROM DBQX70HS"
                                               " WHERE QXPRIDPRO = 1")
                              : QStringLiteral("SELECT group_concat(QXOAIDOAY || '/' || QXOAPROG) FROM DBQX70OA"
                                               " WHERE QXOAIDPRO = 1");
    if (accion == u"borrar") {
        QCOMPARE(e.valor("BASJZ", fila), QString());
        QCOMPARE(g->filas(), 0);
        QCOMPARE(e.cuenta("BASJZ", "SELECT QXPRIMPHS FROM DBQX70PR WHERE QXPRIDPRO = 1"), item ? 0 : 1000);
        return;
    }
    QCOMPARE(dialogos.size(), 1);
    const bool abiertoCambiado = enSuSitio && accion == u"abrir";
    QCOMPARE(antes, abiertoCambiado ? (item ? QStringLiteral("700,00") : QStringLiteral("DE LA OTRA COPIA"))
                                    : (item ? QStringLiteral("1000,00") : QStringLiteral("LEADER")));
    if (abiertoCambiado && !item)
        QCOMPARE(valores, QStringLiteral("2004/900,00/800,00")); // every value as the other copy stored it
    if (accion == u"abrir") {
        QCOMPARE(qxtest::Cambios(suyo, Guardado(e)), QStringList());
        return;
    }
    QVERIFY(!abierto);
    QCOMPARE(e.valor("BASJZ", fila), item ? QStringLiteral("1101/1500.0") : QStringLiteral("1/FEDER"));
    if (item)
        QCOMPARE(e.cuenta("BASJZ", "SELECT QXPRIMPHS FROM DBQX70PR WHERE QXPRIDPRO = 1"), 1500);
    // Opened again from the list and stored again: nothing changes.
    const QStringList cambiado = Guardado(e);
    a.u.celda(lista, 1, item ? 2 : 6);
    QString reabierto;
    jz::EnDialogo([&](QWidget *d) {
        qxtest::Usuario du(d);
        reabierto = du.texto(caja);
        du.click(QStringLiteral("Boton(0)"));
    });
    a.u.click(boton);
    QCOMPARE(reabierto, mostrado);
    QCOMPARE(qxtest::Cambios(cambiado, Guardado(e)), QStringList());
    QCOMPARE(Avisos_De_Borrado(e), 0);
    QCOMPARE(e.errores().count(), 0);
}

void TstIdentidad::rehusadoCadaVez_data()
{
    QTest::addColumn<bool>("item");    // page 2's item dialog on item 1101, or page 4's other-aid dialog on aid 1
    QTest::addColumn<bool>("recrea");  // another copy stores its own row under the same key after deleting it
    QTest::addColumn<QString>("totales"); // page 2's sums (2004, 2005, items total) once the dialog is left
    QTest::newRow("item, stored again by another copy") << true << true << "700,00/500,00/1.200,00";
    QTest::newRow("item, deleted by another copy") << true << false << "0,00/500,00/500,00";
    QTest::newRow("other aid, stored again by another copy") << false << true << QString();
    QTest::newRow("other aid, deleted by another copy") << false << false << QString();
}

// Project 1 open on page 2 (items 1101 of 1.000 in 2004 and 1102 of 500 in 2005) or page 4 (other
// aid 1, LEADER, and 2, FEDER); the dialog of item 1101 or aid 1 is opened and typed in while
// another copy deletes that row and perhaps stores its own under the same key. Aceptar pressed
// twice is refused twice, told each time, with what was typed kept: nothing is written, and the
// other copy's rows and the project's items total stay as it left them; page 2 then shows the
// sums of the items as stored. Then the row nobody touched (item 1102, aid 2), opened and changed,
// is stored as typed, untold.
void TstIdentidad::rehusadoCadaVez()
{
    QFETCH(bool, item);
    QFETCH(bool, recrea);
    QFETCH(QString, totales);
    ProyectoAbierto proyecto(item ? 2 : 4, QString::fromLatin1(kSegundasFilas));
    QVERIFY(proyecto.ok);
    qxtest::Escenario &e = proyecto.e;
    Arranque &a = *proyecto.a;
    const QString lista = item ? QStringLiteral("GridSO") : QStringLiteral("GridOA");
    const int clave = item ? 1 : 5;
    const QString caja = item ? QStringLiteral("QXPRIMP2004") : QStringLiteral("QXOAPROG");
    const QString boton = item ? QStringLiteral("Boton(4)") : QStringLiteral("Boton(16)");
    // The dialog of the row of key `valor`, opened from the list; `pasos` on it.
    const auto abrir = [&](const QVariant &valor, const std::function<void(QWidget *)> &pasos) -> QStringList {
        const int fila = a.grid(lista)->buscarFila(clave, valor);
        if (fila == 0) {
            QTest::qFail("the row is not listed", __FILE__, __LINE__);
            return {};
        }
        a.u.celda(lista, fila, item ? 2 : 6);
        return qxtest::EnCadaDialogo([&] { a.u.click(boton); }, pasos, QStringLiteral("Boton(1)"));
    };
    QStringList suyo;
    QStringList tras; // what the dialog kept after each Aceptar refused
    QList<int> avisos; // the notices of a row gone shown by then
    e.msg().limpiar();
    abrir(item ? QVariant(QStringLiteral("1101")) : QVariant(1), [&](QWidget *d) {
        qxtest::Usuario du(d);
        du.escribir(caja, item ? QStringLiteral("1500") : QStringLiteral("INTERREG"));
        QVERIFY(Fila_De_La_Otra_Copia(e, item, recrea));
        suyo = Guardado(e);
        for (int vez = 0; vez < 2 && d->isVisible(); ++vez) {
            du.click(QStringLiteral("Boton(0)"));
            if (!d->isVisible())
                break;
            tras << du.texto(caja);
            avisos << Avisos_De_Borrado(e);
        }
        if (!d->isVisible())
            return;
        if (item)
            e.msg().responder(clsMensaje::Si); // what was typed is dropped
        du.click(QStringLiteral("Boton(1)"));
    });
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
    QCOMPARE(tras, (item ? QStringList{"1500,00", "1500,00"} : QStringList{"INTERREG", "INTERREG"}));
    QCOMPARE(avisos, (QList<int>{1, 2}));
    QCOMPARE(e.textos().count(Textos::Texto_Comun(41, QStringLiteral("C"))), 2);
    QCOMPARE(e.errores().count(), 0);
    QCOMPARE(qxtest::Cambios(suyo, Guardado(e)), QStringList());
    QCOMPARE(a.pagina(), item ? 2 : 4);
    GridEX *g = a.grid(lista);
    QVERIFY(g->leida());
    QCOMPARE(g->filas(), recrea ? 2 : 1);
    if (item)
        QCOMPARE(Sumas(a), totales);

    // The row nobody touched, changed: stored as typed.
    e.msg().limpiar();
    const QStringList dialogos = abrir(item ? QVariant(QStringLiteral("1102")) : QVariant(2), [&](QWidget *d) {
        qxtest::Usuario du(d);
        du.escribir(item ? QStringLiteral("QXPRIMP2005") : caja, item ? QStringLiteral("800") : QStringLiteral("EQUAL"));
        du.click(QStringLiteral("Boton(0)"));
    });
    QCOMPARE(dialogos.size(), 1);
    QCOMPARE(Avisos_De_Borrado(e), 0);
    QCOMPARE(e.errores().count(), 0);
    if (item) {
        QCOMPARE(e.valor("BASJZ", "SELECT QXPRIMP2004 || '/' || QXPRIMP2005 FROM DBQX70HS WHERE QXPRIDPRO = 1"
                                  " AND QXPRIDHS = '1102'"),
                 QStringLiteral("0.0/800.0"));
        QCOMPARE(e.cuenta("BASJZ", "SELECT QXPRIMPHS FROM DBQX70PR WHERE QXPRIDPRO = 1"), recrea ? 1500 : 800);
    } else {
        QCOMPARE(e.valor("BASJZ", "SELECT QXOAPROG FROM DBQX70OA WHERE QXOAIDPRO = 1 AND QXOAIDOAY = 2"),
                 QStringLiteral("EQUAL"));
    }
}

void TstIdentidad::trasEsperaCancelada_data()
{
    QTest::addColumn<int>("pagina");     // 0 the project list (left for from page 1), 2 the items, 4 the other aid
    QTest::addColumn<bool>("alPreguntar"); // the other program lets go as the lock is asked about; else after it
    QTest::addColumn<QString>("accion");   // then done on the list's first row: "abrir" or "borrar"
    for (const char *accion : {"abrir", "borrar"}) {
        QTest::addRow("project list, freed as asked, %s", accion) << 0 << true << accion;
        QTest::addRow("project list, held, %s", accion) << 0 << false << accion;
        QTest::addRow("items, held, %s", accion) << 2 << false << accion;
        QTest::addRow("other aid, held, %s", accion) << 4 << false << accion;
    }
}

// Project 1 open; another program holds the database as the user goes to the project list ("Salir
// sin Grabar"), to page 2 or to page 4: the wait ends in "Fichero bloqueado", answered Cancelar,
// with the file still held or let go of as it is asked. The list the wait was for is not taken as
// read; a click on it reads it (where it was not read), and then opening or deleting its first
// row, which nobody touched, works as ever: no "deleted by another program", nothing refused.
void TstIdentidad::trasEsperaCancelada()
{
    QFETCH(int, pagina);
    QFETCH(bool, alPreguntar);
    QFETCH(QString, accion);
    ProyectoAbierto abierto;
    QVERIFY(abierto.ok);
    qxtest::Escenario &e = abierto.e;
    Arranque &a = *abierto.a;
    if (pagina == 4)
        jz::Hasta(a, 3);
    if (QTest::currentTestFailed())
        return;
    const QString lista = pagina == 0 ? QStringLiteral("GridPro") : pagina == 2 ? QStringLiteral("GridSO")
                                                                                : QStringLiteral("GridOA");
    e.msg().limpiar();
    {
        qxtest::Bloqueo bloqueo(e.carpeta().base(QStringLiteral("BASJZ")));
        QVERIFY(bloqueo.ok);
        const QString bloqueado = Textos::Texto_Comun(6, QStringLiteral("C"));
        MensajesPrueba::alMostrarse([&](const MensajesPrueba::Mostrado &m) {
            if (alPreguntar && m.titulo == bloqueado)
                bloqueo.soltar();
        });
        e.msg().responder({clsMensaje::Cancelar, clsMensaje::Cancelar});
        a.u.click(pagina == 0 ? QStringLiteral("Boton(0)") : QStringLiteral("Boton(1)"));
        if (pagina == 0)
            QTRY_VERIFY(a.jz->lista());
        else
            QTRY_COMPARE(a.pagina(), pagina);
        MensajesPrueba::alMostrarse({});
        QVERIFY(e.msg().cuenta() > 0);
        for (const auto &m : e.msg().mostrados())
            QCOMPARE(m.titulo, bloqueado);
        if (!alPreguntar)
            QVERIFY(!a.grid(lista)->leida());
    }
    a.u.click(lista);
    GridEX *g = a.grid(lista);
    QVERIFY(g->leida());
    QCOMPARE(g->filas(), pagina == 0 ? 2 : 1);
    a.u.celda(lista, 1, pagina == 0 ? 1 : pagina == 2 ? 2 : 6);
    e.msg().limpiar();
    const QStringList antes = Guardado(e);
    if (accion == u"borrar") {
        e.msg().responder(pagina == 0 ? std::initializer_list<int>{clsMensaje::Si, clsMensaje::Si}
                                      : std::initializer_list<int>{clsMensaje::Si});
        a.u.click(pagina == 0 ? QStringLiteral("Boton(2)") : pagina == 2 ? QStringLiteral("Boton(3)")
                                                                         : QStringLiteral("Boton(17)"));
        const QString quedan = pagina == 0 ? QStringLiteral("SELECT count(*) FROM DBQX70PR WHERE QXPRIDPRO = 1")
            : pagina == 2                  ? QStringLiteral("SELECT count(*) FROM DBQX70HS WHERE QXPRIDPRO = 1")
                                           : QStringLiteral("SELECT count(*) FROM DBQX70OA WHERE QXOAIDPRO = 1");
        QCOMPARE(e.cuenta("BASJZ", quedan), 0);
        QCOMPARE(g->filas(), pagina == 0 ? 1 : 0);
    } else if (pagina == 0) {
        a.u.click(QStringLiteral("Boton(1)"));
        QTRY_COMPARE(a.pagina(), 1);
        QCOMPARE(a.u.texto(QStringLiteral("QXPRDESPRO")), QStringLiteral("REFUGIO"));
    } else {
        QString mostrado;
        const QStringList dialogos = qxtest::EnCadaDialogo(
            [&] { a.u.click(pagina == 2 ? QStringLiteral("Boton(4)") : QStringLiteral("Boton(16)")); },
            [&](QWidget *d) {
                mostrado = qxtest::Usuario(d).texto(pagina == 2 ? QStringLiteral("QXPRIMP2004")
                                                                : QStringLiteral("QXOAPROG"));
            },
            QStringLiteral("Boton(1)"));
        QCOMPARE(dialogos.size(), 1);
        QCOMPARE(mostrado, pagina == 2 ? QStringLiteral("1000,00") : QStringLiteral("LEADER"));
        QCOMPARE(qxtest::Cambios(antes, Guardado(e)), QStringList());
    }
    QCOMPARE(Avisos_De_Borrado(e), 0);
    QCOMPARE(e.errores().count(), 0);
}

void TstIdentidad::abrirTrasEsperaCancelada_data()
{
    QTest::addColumn<int>("pagina"); // 0 the project list, 2 the items, 4 the other aid
    QTest::newRow("a project") << 0;
    QTest::newRow("an item") << 2;
    QTest::newRow("another aid") << 4;
}

// The list shown and read; another program holds the database as the user opens its first row
// (Modificar), and the wait is answered Cancelar: nothing opens, nothing is written and nothing is
// told but the lock. Once the file is free (a click on the list first where it says it could not
// be read), the row opens with what is stored.
void TstIdentidad::abrirTrasEsperaCancelada()
{
    QFETCH(int, pagina);
    ProyectoAbierto abierto(pagina == 0 ? 1 : pagina);
    QVERIFY(abierto.ok);
    qxtest::Escenario &e = abierto.e;
    Arranque &a = *abierto.a;
    if (pagina == 0) {
        a.u.click(QStringLiteral("Boton(0)"));
        QTRY_VERIFY(a.jz->lista());
    }
    const QString lista = pagina == 0 ? QStringLiteral("GridPro") : pagina == 2 ? QStringLiteral("GridSO")
                                                                                : QStringLiteral("GridOA");
    const QString boton = pagina == 0 ? QStringLiteral("Boton(1)") : pagina == 2 ? QStringLiteral("Boton(4)")
                                                                                 : QStringLiteral("Boton(16)");
    const int columna = pagina == 0 ? 1 : pagina == 2 ? 2 : 6;
    QVERIFY(a.grid(lista)->leida());
    a.u.celda(lista, 1, columna);
    const QStringList antes = Guardado(e);
    // What opens: a page of the project, or a dialog, with what it shows.
    const auto abrir = [&] {
        QString mostrado;
        const QStringList dialogos = qxtest::EnCadaDialogo(
            [&] { a.u.click(boton); },
            [&](QWidget *d) {
                mostrado = qxtest::Usuario(d).texto(pagina == 2 ? QStringLiteral("QXPRIMP2004")
                                                                : QStringLiteral("QXOAPROG"));
            },
            QStringLiteral("Boton(1)"));
        if (pagina == 0 && a.pagina() == 1)
            mostrado = a.u.texto(QStringLiteral("QXPRDESPRO"));
        return QStringList{QString::number(dialogos.size()), mostrado};
    };
    e.msg().limpiar();
    {
        qxtest::Bloqueo bloqueo(e.carpeta().base(QStringLiteral("BASJZ")));
        QVERIFY(bloqueo.ok);
        e.msg().responder({clsMensaje::Cancelar, clsMensaje::Cancelar});
        QCOMPARE(abrir(), (QStringList{QStringLiteral("0"), QString()}));
        QVERIFY(e.msg().cuenta() > 0);
        for (const auto &m : e.msg().mostrados())
            QCOMPARE(m.titulo, Textos::Texto_Comun(6, QStringLiteral("C")));
        QCOMPARE(a.pagina(), pagina);
        if (pagina == 0)
            QVERIFY(a.jz->lista());
    }
    QCOMPARE(Guardado(e), antes);
    if (!a.grid(lista)->leida())
        a.u.click(lista);
    QVERIFY(a.grid(lista)->leida());
    a.u.celda(lista, 1, columna);
    e.msg().limpiar();
    const QString guardado = pagina == 0 ? QStringLiteral("REFUGIO") : pagina == 2 ? QStringLiteral("1000,00")
                                                                                   : QStringLiteral("LEADER");
    QCOMPARE(abrir(), (QStringList{pagina == 0 ? QStringLiteral("0") : QStringLiteral("1"), guardado}));
    QCOMPARE(e.msg().cuenta(), 0);
    QCOMPARE(Guardado(e), antes);
    QCOMPARE(e.errores().count(), 0);
}

void TstIdentidad::abrirFila_data()
{
    QTest::addColumn<bool>("item");     // page 2's item 1101, or page 4's other aid 1, of project 1
    QTest::addColumn<QString>("otra");  // what happens to it as the user opens it: see abrirFila
    QTest::addColumn<bool>("doble");    // opened by a double click on it; otherwise by Modificar
    QTest::addColumn<int>("aviso");     // the common text told; 0 none
    QTest::addColumn<QStringList>("cajas"); // every box of its dialog as it opens; empty: no dialog opens
    QTest::addColumn<QString>("detras"); // the list behind the dialog: its current row (key/amount or
                                         // programme) and, of the items, the sums beside it
    QTest::addColumn<int>("filas");      // the list's rows once left; -1 the list says it could not be read,
                                         // -2 the pages gone for the project list
    QTest::addColumn<QString>("sumas");  // page 2's sums then
    const QString todas = QStringLiteral("1.000,00/500,00/1.500,00");
    const QString suyas = QStringLiteral("700,00/500,00/1.200,00");
    struct Caso {
        const char *nombre, *otra;
        int aviso;
        QStringList itemCajas, ayudaCajas;
        QString itemDetras, ayudaDetras;
        int itemFilas, ayudaFilas;
        QString sumas;
    };
    const QList<Caso> casos{
        {"nobody touches it", "", 0, {"Obra civil", "1000,00", "0,00", "1.000,00"}, {"2003", "LEADER", "300,00", "200,00"},
         "1101/1000 " + todas, "1/LEADER", 2, 2, todas},
        {"changed where it stands", "cambia", 0, {"Obra civil", "700,00", "0,00", "700,00"},
         {"2004", "DE LA OTRA COPIA", "900,00", "800,00"}, "1101/700 " + suyas, "1/DE LA OTRA COPIA", 2, 2, suyas},
        {"deleted", "borra", 43, {}, {}, {}, {}, 1, 1, QStringLiteral("0,00/500,00/500,00")},
        {"deleted and stored again", "recrea", 43, {}, {}, {}, {}, 2, 2, suyas},
        {"its project deleted and stored again", "proyecto", 45, {}, {}, {}, {}, -2, -2, {}},
        {"file held, Cancelar", "retenida", 0, {}, {}, {}, {}, -1, -1, QStringLiteral("//")},
        // Cancelar: the action leaves the file alone, let go of or not.
        {"file let go of before Cancelar", "soltada", 0, {}, {}, {}, {}, -1, -1, QStringLiteral("//")},
    };
    for (const bool item : {true, false}) {
        for (const Caso &c : casos) {
            for (const bool doble : {false, true}) {
                QTest::addRow("%s, %s, by %s", item ? "item" : "other aid", c.nombre,
                              doble ? "double click" : "Modificar")
                    << item << QString::fromLatin1(c.otra) << doble << c.aviso << (item ? c.itemCajas : c.ayudaCajas)
                    << (item ? c.itemDetras : c.ayudaDetras) << (item ? c.itemFilas : c.ayudaFilas)
                    << (item ? c.sumas : QString());
            }
        }
    }
}

// Project 1 open on page 2 (items 1101 of 1.000 in 2004 and 1102 of 500 in 2005) or page 4 (other
// aid 1, LEADER, and 2, FEDER); the list is read and stands on item 1101 or aid 1, which the user
// then opens (Modificar, or a double click on it) while another copy of the program has changed it
// where it stands (the item to 700, the aid to "DE LA OTRA COPIA" of 900 and 800), deleted it, or
// deleted it and stored its own under the same key, or deleted the project and stored its own
// under its number; or while another program holds the file, the wait answered Cancelar (with the
// file let go of as it is asked, too). A row as stored opens with every box as stored now, and
// the list behind it, with the sums beside it, shows it so; Aceptar untouched then stores nothing
// but what is stored. A row gone opens nothing and is told once, over the list read again with its
// sums; the project gone is told once and the project list shows. A file not read opens nothing
// and tells nothing but the lock.
void TstIdentidad::abrirFila()
{
    QFETCH(bool, item);
    QFETCH(QString, otra);
    QFETCH(bool, doble);
    QFETCH(int, aviso);
    QFETCH(QStringList, cajas);
    QFETCH(QString, detras);
    QFETCH(int, filas);
    QFETCH(QString, sumas);
    ProyectoAbierto proyecto(item ? 2 : 4, QString::fromLatin1(kSegundasFilas));
    QVERIFY(proyecto.ok);
    qxtest::Escenario &e = proyecto.e;
    Arranque &a = *proyecto.a;
    const QString lista = item ? QStringLiteral("GridSO") : QStringLiteral("GridOA");
    const int clave = item ? 1 : 5;
    const int columna = item ? 2 : 6;
    const QStringList nombres = item ? QStringList{"HECHO", "QXPRIMP2004", "QXPRIMP2005", "QXPRIMPTOTAL"}
                                     : QStringList{"QXOAANIO", "QXOAPROG", "QXOAIMP_SOL", "QXOAIMP_CON"};
    GridEX *g = a.grid(lista);
    // The list's current row as it shows it, and page 2's sums beside it.
    const auto enLista = [&] {
        const int f = g->filaActual();
        const QString fila = g->valor(f, clave).toString() + u'/'
            + (item ? QString::number(g->valor(f, 3).toDouble()) : g->valor(f, 7).toString());
        return item ? fila + u' ' + Sumas(a) : fila;
    };
    const int fila = g->buscarFila(clave, item ? QVariant(QStringLiteral("1101")) : QVariant(1));
    QVERIFY(fila > 0);
    a.u.celda(lista, fila, columna);
    if (otra == u"proyecto")
        QVERIFY(qxtest::En_Otra_Copia([&] { return SqlJZ(e, Otra_Copia()); }));
    else if (otra == u"cambia" || otra == u"borra" || otra == u"recrea")
        QVERIFY(Fila_De_La_Otra_Copia(e, item, otra == u"recrea", otra == u"cambia"));
    const QStringList suyo = Guardado(e);
    const QString bloqueado = Textos::Texto_Comun(6, QStringLiteral("C"));
    const bool retenida = otra == u"retenida" || otra == u"soltada";
    e.msg().limpiar();
    std::optional<qxtest::Bloqueo> bloqueo;
    if (retenida) {
        bloqueo.emplace(e.carpeta().base(QStringLiteral("BASJZ")));
        QVERIFY(bloqueo->ok);
        MensajesPrueba::alMostrarse([&](const MensajesPrueba::Mostrado &m) {
            if (otra == u"soltada" && m.titulo == bloqueado)
                bloqueo->soltar();
        });
        e.msg().responder({clsMensaje::Cancelar, clsMensaje::Cancelar});
    }
    QStringList mostradas; // every box of the dialog as it opened
    QString alAbrir;       // the list behind it then
    bool cerrado = false;  // by Aceptar, untouched
    const QStringList dialogos = qxtest::EnCadaDialogo(
        [&] {
            if (doble)
                a.u.dobleClickCelda(lista, fila, columna);
            else
                a.u.click(item ? QStringLiteral("Boton(4)") : QStringLiteral("Boton(16)"));
        },
        [&](QWidget *d) {
            qxtest::Usuario du(d);
            for (const QString &n : nombres)
                mostradas << du.texto(n);
            alAbrir = enLista();
            du.click(QStringLiteral("Boton(0)"));
            cerrado = !d->isVisible();
        },
        QStringLiteral("Boton(1)"));
    MensajesPrueba::alMostrarse({});
    const int preguntas = int(e.msg().mostrados().size());
    bloqueo.reset();
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
    QCOMPARE(e.errores().count(), 0);
    QCOMPARE(mostradas, cajas);
    QCOMPARE(dialogos.size(), cajas.isEmpty() ? 0 : 1);
    QCOMPARE(qxtest::Cambios(suyo, Guardado(e)), QStringList());
    if (retenida) {
        // Nothing told but the lock, once.
        QCOMPARE(preguntas, 1);
        QCOMPARE(e.msg().ultimo().titulo, bloqueado);
    } else if (aviso) {
        qxtest::Borrado_Avisado(e, 0, QStringLiteral("C"), aviso);
    } else {
        QCOMPARE(e.msg().cuenta(), 0);
    }
    if (!cajas.isEmpty()) {
        QCOMPARE(alAbrir, detras);
        QVERIFY(cerrado);
    }
    if (filas == -2) {
        QTRY_VERIFY(a.jz->lista());
        QCOMPARE(a.pagina(), 0);
        QCOMPARE(a.grid(QStringLiteral("GridPro"))->valor(1, 2).toString(), QStringLiteral("DE LA OTRA COPIA"));
        return;
    }
    QCOMPARE(a.pagina(), item ? 2 : 4);
    QCOMPARE(g->leida(), filas >= 0);
    if (filas >= 0)
        QCOMPARE(g->filas(), filas);
    if (item)
        QCOMPARE(Sumas(a), sumas);
    if (!cajas.isEmpty())
        QCOMPARE(enLista(), detras);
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
