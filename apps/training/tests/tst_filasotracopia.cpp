// Another copy of the program deletes a row of one of the action's lists (staff, premises, owned
// and other equipment, miscellaneous costs, work centres), or deletes it and stores another of its
// own under its number, while this copy shows the list: a delete or a change this copy then makes
// from what it showed writes nothing, tells once by the common notice what was not done, and the
// list is read again with its totals (the equipment's two lists both), the other copy's row and the
// action's stored costs whole; Modificar on such a row opens nothing, told by the notice of an open,
// and on a row it changed in place opens it as stored now, which an untouched Aceptar keeps. A
// row nobody touched is deleted and changed as before, with the action's cost lines, and stored
// again unchanged changes nothing; after a wait for the file another program held, answered
// Cancelar, the list read again by a click deletes its rows as before. An editor left open after a
// refused change (a row's panel, the centres' dialog) keeps the row it was opened for: every later
// Aceptar is refused and told the same way until it is left; a list's row typed in place is given
// up at once, the lists read again as stored.
#include "apps/training/tests/AccionConFilas.h"
#include "libs/common/Textos.h"
#include "platform/base/Textos.h"
#include "platform/testsupport/Bloqueo.h"
#include "platform/testsupport/IdaVuelta.h"
#include "platform/testsupport/OtraCopia.h"
#include "libs/common/Numeros.h"
#include "platform/ui/GridEX.h"
#include "platform/ui/GridEnlace.h"
#include "platform/ui/clsMensaje.h"

#include <QPlainTextEdit>
#include <QPointer>
#include <functional>
#include <QtTest>
#include <optional>
#include "platform/testsupport/TestMain.h"

using namespace kwtest;

namespace {

// What happens to the row before this copy acts on it, and what this copy does.
enum Caso {
    Recreada_Borrar,  // the other copy deleted it and stored another under its number; deleted here
    Recreada_Cambiar, // the same; changed here
    Borrada_Borrar,   // the other copy deleted it; deleted here
    Intacta_Borrar,   // nobody touched it; deleted here
    Intacta_Cambiar,  // nobody touched it; changed here, then opened and stored again unchanged
    Tras_Espera,      // the list opened while another program held the file (Cancelar), read by a click; deleted
};

const char *const kOtraCopia = "DE OTRA COPIA";

// The other copy's own row under the number of the row deleted, in each table.
QString Fila_De_La_Otra(const QString &tabla, int numero)
{
    const QString accion = QStringLiteral("' 12345674', 'ZZ', 1, %1").arg(numero);
    if (tabla == u"DBQXKWPE")
        return QStringLiteral("INSERT INTO DBQXKWPE (QXPENIF, QXPEDISCRIMI, QXPENRO, QXPENPERS, QXPEDNI, QXPELETRA,"
                              " QXPENOMB, QXPECOSHOR, QXPETIPE) VALUES (%1, '11111111', 'H', '%2', 900, 'E')")
            .arg(accion, QLatin1String(kOtraCopia));
    if (tabla == u"DBQXKWLO")
        return QStringLiteral("INSERT INTO DBQXKWLO (QXLONIF, QXLODISCRIMI, QXLONRO, QXLOLOC, QXLOTIPLOC, QXLODIRLOC,"
                              " QXLOAMIMP) VALUES (%1, 'A', '%2', 900)")
            .arg(accion, QLatin1String(kOtraCopia));
    if (tabla == u"DBQXKWEQ")
        return QStringLiteral("INSERT INTO DBQXKWEQ (QXEQNIF, QXEQDISCRIMI, QXEQNRO, QXEQNEQUI, QXEQTIPEQ, QXEQEDESC,"
                              " QXEQEFECADQU, QXEQEVALAMOR, QXEQEAMORACU, QXEQIMPIMP) VALUES (%1, '%2', '%3',"
                              " '2004-02-02', 2000, 100, 900)")
            .arg(accion, numero == 1 ? QStringLiteral("P") : QStringLiteral("O"), QLatin1String(kOtraCopia));
    if (tabla == u"DBQXKWGV")
        return QStringLiteral("INSERT INTO DBQXKWGV (QXGVNIF, QXGVDISCRIMI, QXGVNRO, QXGVNGV, QXGVCONCEPTO,"
                              " QXGVIMPORTE) VALUES (%1, '%2', 900)")
            .arg(accion, QLatin1String(kOtraCopia));
    return QStringLiteral("INSERT INTO DBQXKWCT (QXCTNIF, QXCTDISCRIMI, QXCTNRO, QXCTNREN, QXCTRAZSOC)"
                          " VALUES (%1, '%2')")
        .arg(accion, QLatin1String(kOtraCopia));
}

// The change typed into the panel (or dialog) of the row of `lista` opened with Modificar.
void Teclear_Cambio(const qxtest::Usuario &u, const QString &lista)
{
    if (lista == u"GridPER") {
        u.escribir(QStringLiteral("Dato(9)"), QStringLiteral("10"));
        u.escribir(QStringLiteral("Dato(10)"), QStringLiteral("7"));
    } else if (lista == u"GridLoc") {
        u.escribir(QStringLiteral("Dato(13)"), QStringLiteral("250"));
    } else if (lista == u"GridGV") {
        u.escribir(QStringLiteral("Dato(1)"), QStringLiteral("650"));
    } else {
        Teclear_Centro(u, QStringLiteral("FUNDICION"));
    }
}

// The tables of the action's rows but the entity's report-context row, which the budget refreshes
// as it opens some editors.
QStringList Tablas()
{
    QStringList t = kTablasAccion;
    t.removeAll(QStringLiteral("DBQXKWAX"));
    return t;
}

// The columns a table of cases on a list's row begins with: the budget's button of the editor (or
// CmdDat(61) of the criteria), the list, its rows' table, the table's column of a row's number, and
// the row acted on (opened, changed or deleted), by its number.
void Columnas_De_La_Fila()
{
    QTest::addColumn<QString>("boton");
    QTest::addColumn<QString>("lista");
    QTest::addColumn<QString>("tabla");
    QTest::addColumn<QString>("columna");
    QTest::addColumn<int>("numero");
}

// Action 1's staff and premises complete, so that a row opened is stored as it stands; then the
// screen its list opens from: the budget, or the criteria's second page for the work centres.
bool Hasta_La_Lista(Plan &p, bool centros)
{
    return p.e.sql("BASKW", QStringLiteral("UPDATE DBQXKWLO SET QXLOLIEXEN = 1, QXLORAZEX = 'EXENTA',"
                                           " QXLOSUPAC = 50, QXLORAZNOM = 'DUENO', QXLONIFALQ = '12345678Z';"
                                           "UPDATE DBQXKWPE SET QXPEAPELLS = 'GOIRI', QXPETITULA = 'LIC',"
                                           " QXPEENTIDAD = 'TALLER', QXPEANIOSF = '3';"))
        && (centros ? p.Pagina_Centros() : p.Presupuesto());
}

// `pasos` through the user's hands on the list: the cost editor the budget's `boton` opens, or the
// work centres' dialog CmdDat(61) opens, which is left afterwards where it is still open (its
// editor cancelled, then closed); `abierto` receives whether it was.
void En_La_Lista(Plan &p, const QString &boton, const std::function<void(const qxtest::Usuario &)> &pasos,
                 bool *abierto = nullptr)
{
    if (boton != u"CmdDat(61)") {
        p.k.u.click(boton);
        Accion::Pasar();
        QVERIFY(!p.k.kw->Pantalla(QStringLiteral("FrmPN7")));
        pasos(p.k.u);
        return;
    }
    bool visto = false;
    qxtest::EnDialogo([&](QWidget *d) {
        visto = d->objectName() == u"FrmCETR";
        const qxtest::Usuario u(d);
        pasos(u);
        const bool sigue = d->isVisible();
        if (abierto)
            *abierto = sigue;
        if (!sigue)
            return;
        if (d->findChild<QWidget *>(QStringLiteral("FrameAM"))->isVisible())
            u.click(QStringLiteral("Boton(3)"));
        u.click(QStringLiteral("Boton(1)"));
    });
    p.k.u.click(boton);
    Accion::Pasar();
    QVERIFY(visto);
}

} // namespace

class TstFilasOtraCopia : public QObject {
    Q_OBJECT
private slots:
    void filaDeLaLista_data();
    void filaDeLaLista();
    void abrirLoBorrado_data();
    void abrirLoBorrado();
    void centrosDeOtraAccion_data();
    void centrosDeOtraAccion();
    void listaDeOtraAccion_data();
    void listaDeOtraAccion();
    void equipoDejado_data();
    void equipoDejado();
    void equipoDeLaOtraLista_data();
    void equipoDeLaOtraLista();
    void equipoTrasGrabar_data();
    void equipoTrasGrabar();
    void totalesEnUnaLectura_data();
    void totalesEnUnaLectura();
    void aceptarOtraVez_data();
    void aceptarOtraVez();
    void centrosDesmarcados_data();
    void centrosDesmarcados();
};

void TstFilasOtraCopia::filaDeLaLista_data()
{
    Columnas_De_La_Fila();
    QTest::addColumn<int>("colNumero");   // the list's column of that number
    QTest::addColumn<int>("colTexto");    // the list's column that names the row, clicked
    QTest::addColumn<int>("caso");
    // The action's stored cost lines, "own|external|premises|equipment|misc.|cost", once the row
    // nobody touched was deleted, and once it was changed.
    QTest::addColumn<QString>("trasBorrar");
    QTest::addColumn<QString>("trasCambiar");
    // The total boxes shown beside the list, and what they show, "a|b", once a delete or change was
    // refused and the list read again: the other copy's rows summed; none for the cases not refused.
    QTest::addColumn<QStringList>("cajas");
    QTest::addColumn<QString>("totales");
    struct Lista {
        const char *nombre, *boton, *lista, *tabla, *columna;
        int numero, colNumero, colTexto;
        const char *trasBorrar, *trasCambiar;
        QStringList cajas;
        // The totals with the other copy's row in place of this one's, and with none.
        const char *recreada, *borrada;
    };
    const QStringList equipos{QStringLiteral("Dato1(0)"), QStringLiteral("Dato1(1)"), QStringLiteral("Dato1(2)"),
                              QStringLiteral("Dato1(3)")};
    const Lista listas[] = {
        {"external staff", "Boton(3)", "GridPER", "DBQXKWPE", "QXPENPERS", 2, 16, 3,
         "3000.0|0.0|200.0|300.0|500.0|4000.0", "3000.0|70.0|200.0|300.0|500.0|4070.0", {QStringLiteral("Dato(0)")},
         "900,00", "0,00"},
        {"premises", "Boton(4)", "GridLoc", "DBQXKWLO", "QXLOLOC", 1, 9, 18, "3000.0|100.0|0.0|300.0|500.0|3900.0",
         "3000.0|100.0|250.0|300.0|500.0|4150.0", {QStringLiteral("Dato(0)")}, "900,00", "0,00"},
        {"owned equipment", "Boton(5)", "GridPROP", "DBQXKWEQ", "QXEQNEQUI", 1, 10, 1,
         "3000.0|100.0|200.0|180.0|500.0|3980.0", "3000.0|100.0|200.0|330.0|500.0|4130.0", equipos,
         "2.000,00|100,00|900,00|180,00", "0,00|0,00|0,00|180,00"},
        {"other equipment", "Boton(5)", "GridOTR", "DBQXKWEQ", "QXEQNEQUI", 2, 10, 1,
         "3000.0|100.0|200.0|120.0|500.0|3920.0", "3000.0|100.0|200.0|320.0|500.0|4120.0", equipos,
         "1.000,00|100,00|120,00|900,00", "1.000,00|100,00|120,00|0,00"},
        {"miscellaneous", "Boton(6)", "GridGV", "DBQXKWGV", "QXGVNGV", 1, 9, 10, "3000.0|100.0|200.0|300.0|0.0|3600.0",
         "3000.0|100.0|200.0|300.0|650.0|4250.0", {QStringLiteral("Dato(2)")}, "900,00", "0,00"},
        {"work centres", "CmdDat(61)", "GridCEN", "DBQXKWCT", "QXCTNREN", 1, 9, 10,
         "3000.0|100.0|200.0|300.0|500.0|4100.0", "3000.0|100.0|200.0|300.0|500.0|4100.0", {}, "", ""},
    };
    const struct {
        const char *nombre;
        Caso caso;
    } casos[] = {{"re-created, deleted", Recreada_Borrar},  {"re-created, changed", Recreada_Cambiar},
                 {"deleted, deleted", Borrada_Borrar},      {"untouched, deleted", Intacta_Borrar},
                 {"untouched, changed", Intacta_Cambiar},   {"after a lock wait, deleted", Tras_Espera}};
    for (const Lista &l : listas)
        for (const auto &c : casos)
            QTest::addRow("%s, %s", l.nombre, c.nombre)
                << QString::fromLatin1(l.boton) << QString::fromLatin1(l.lista) << QString::fromLatin1(l.tabla)
                << QString::fromLatin1(l.columna) << l.numero << l.colNumero << l.colTexto << int(c.caso)
                << QString::fromLatin1(l.trasBorrar) << QString::fromLatin1(l.trasCambiar) << l.cajas
                << QString::fromLatin1(c.caso == Borrada_Borrar ? l.borrada
                                       : c.caso == Recreada_Borrar || c.caso == Recreada_Cambiar ? l.recreada
                                                                                                  : "");
}

// Action 1 with a row in each list, its budget (or its criteria's second page) open; the list opened
// from it, its row clicked, then the case's change of another copy and this copy's delete (answered
// yes) or change through the list's editor.
void TstFilasOtraCopia::filaDeLaLista()
{
    QFETCH(QString, boton);
    QFETCH(QString, lista);
    QFETCH(QString, tabla);
    QFETCH(QString, columna);
    QFETCH(int, numero);
    QFETCH(int, colNumero);
    QFETCH(int, colTexto);
    QFETCH(int, caso);
    QFETCH(QString, trasBorrar);
    QFETCH(QString, trasCambiar);
    QFETCH(QStringList, cajas);
    QFETCH(QString, totales);
    const bool centros = lista == u"GridCEN";
    const bool enLinea = lista == u"GridPROP" || lista == u"GridOTR";
    const bool borrar = caso != Recreada_Cambiar && caso != Intacta_Cambiar;
    Plan p;
    QVERIFY(Hasta_La_Lista(p, centros));
    const QString costes = p.costes();
    const ModVarCon &s = p.k.estado();
    const QString sinFila = QStringLiteral("DELETE FROM %1 WHERE %2 = %3").arg(tabla, columna).arg(numero);
    const QString hayFila = QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = %3").arg(tabla, columna).arg(numero);
    // Held by another program while the list is first read, in the case after a lock wait.
    std::optional<qxtest::Bloqueo> bloqueo;

    // The steps on the list's screen (or dialog), through `u`.
    const auto pasos = [&](const qxtest::Usuario &u) {
        auto *g = u.w<GridEX>(lista);
        const auto elegir = [&] {
            const int fila = g->buscarFila(colNumero, numero);
            QVERIFY2(fila > 0, qPrintable(lista));
            u.celda(lista, fila, colTexto);
        };
        const auto borra = [&] {
            p.e.msg().responder(clsMensaje::Si);
            if (enLinea)
                qxtest::Usuario::tecla(Qt::Key_Delete);
            else
                u.click(QStringLiteral("Boton(6)"));
            Accion::Pasar();
        };
        // Opened by Modificar (or its cell), changed and stored; nothing typed when `igual`.
        const auto cambia = [&](bool igual) {
            if (enLinea) {
                u.editarCelda(lista, g->buscarFila(colNumero, numero), 5, lista == u"GridPROP" ? "150" : "200",
                              Qt::Key_Return);
                Accion::Pasar();
                return;
            }
            u.click(QStringLiteral("Boton(5)"));
            if (!igual)
                Teclear_Cambio(u, lista);
            u.click(QStringLiteral("Boton(2)"));
            Accion::Pasar();
        };
        if (caso == Tras_Espera) {
            QVERIFY(!g->leida());
            QCOMPARE(p.e.msg().cuenta(), 1); // the wait, answered Cancelar
            bloqueo->soltar();
            u.click(lista); // the file free again: read by a click
        }
        QVERIFY(g->filas() > 0);
        elegir();
        // A row changed through its editor is opened and typed over before the other copy acts:
        // one it deleted already opens nothing (abrirLoBorrado).
        const bool abiertaAntes = caso == Recreada_Cambiar && !enLinea;
        if (abiertaAntes) {
            u.click(QStringLiteral("Boton(5)"));
            Teclear_Cambio(u, lista);
        }
        if (caso == Recreada_Borrar || caso == Recreada_Cambiar) {
            QVERIFY(Otra_Copia_Cambia(s, sinFila, false));
            QVERIFY(Otra_Copia_Cambia(s, Fila_De_La_Otra(tabla, numero), true));
        } else if (caso == Borrada_Borrar) {
            QVERIFY(Otra_Copia_Cambia(s, sinFila, true));
        }
        const QStringList delOtro = qxtest::Foto(p.e, QStringLiteral("BASKW"), Tablas());
        const QString costesOtro = p.costes();
        const int antes = p.e.msg().cuenta();
        if (abiertaAntes) {
            u.click(QStringLiteral("Boton(2)"));
            Accion::Pasar();
        } else {
            borrar ? borra() : cambia(false);
        }
        if (caso == Intacta_Borrar || caso == Tras_Espera) {
            QCOMPARE(p.e.msg().cuenta(), antes + 1); // the delete's question alone
            QCOMPARE(p.e.errores().count(), 0);
            QCOMPARE(p.e.cuenta("BASKW", hayFila), 0);
            QCOMPARE(p.costes(), trasBorrar);
            QCOMPARE(g->buscarFila(colNumero, numero), 0);
            QCOMPARE(p.e.valor("BASKW", "SELECT QXACVAL FROM DBQXKWAC WHERE QXACNRO = 1"), QStringLiteral("0"));
            return;
        }
        if (caso == Intacta_Cambiar) {
            QCOMPARE(p.e.msg().cuenta(), antes);
            QCOMPARE(p.e.errores().count(), 0);
            QCOMPARE(p.costes(), trasCambiar);
            if (centros)
                QCOMPARE(p.e.valor("BASKW", "SELECT QXCTRAZSOC FROM DBQXKWCT WHERE QXCTNREN = 1"),
                         QStringLiteral("FUNDICION"));
            if (enLinea)
                return;
            // Opened again and stored as it stands: nothing changes.
            const QStringList guardadas = qxtest::Foto(p.e, QStringLiteral("BASKW"), Tablas());
            elegir();
            cambia(true);
            QCOMPARE(p.e.msg().cuenta(), antes);
            QCOMPARE(qxtest::Cambios(guardadas, qxtest::Foto(p.e, QStringLiteral("BASKW"), Tablas())), QStringList());
            return;
        }
        // Refused: told once what was not done, nothing written, the other copy's row and costs whole.
        qxtest::Borrado_Avisado(p.e, antes, QStringLiteral("C"), borrar ? 42 : 41);
        QCOMPARE(qxtest::Cambios(delOtro, qxtest::Foto(p.e, QStringLiteral("BASKW"), Tablas())), QStringList());
        QCOMPARE(p.costes(), costesOtro);
        if (!borrar) {
            // What was typed is kept in the panel; a list's row typed in place is read again as
            // stored at once, nothing to leave first.
            if (enLinea) {
                QVERIFY(!g->filaPendiente());
            } else if (lista == u"GridPER") {
                QCOMPARE(u.texto(QStringLiteral("Dato(9)")), QStringLiteral("10"));
            } else if (lista == u"GridLoc") {
                QCOMPARE(u.texto(QStringLiteral("Dato(13)")), QStringLiteral("250,00"));
            } else if (lista == u"GridGV") {
                QCOMPARE(u.texto(QStringLiteral("Dato(1)")), QStringLiteral("650,00"));
            } else {
                QCOMPARE(u.texto(QStringLiteral("Dato(1)")), QStringLiteral("FUNDICION"));
            }
        }
        // The list read again: the other copy's row in the place of the one shown, or none.
        const int fila = g->buscarFila(colNumero, numero);
        if (caso == Borrada_Borrar) {
            QCOMPARE(fila, 0);
        } else {
            QVERIFY(fila > 0);
            QCOMPARE(g->valor(fila, colTexto).toString(), QLatin1String(kOtraCopia));
        }
        QCOMPARE(p.e.msg().cuenta(), antes + (borrar ? 2 : 1));
        QCOMPARE(p.costes(), costesOtro);
        // Its totals read with it.
        QStringList mostrados;
        for (const QString &caja : cajas)
            mostrados << u.texto(caja);
        QCOMPARE(mostrados.join(u'|'), totales);
    };

    if (caso == Tras_Espera) {
        bloqueo.emplace(s.baseKW());
        QVERIFY(bloqueo->ok);
        p.e.msg().limpiar();
        p.e.msg().responder({clsMensaje::Cancelar});
    }
    En_La_Lista(p, boton, pasos);
    QCOMPARE(p.e.errores().count(), 0);
}

void TstFilasOtraCopia::abrirLoBorrado_data()
{
    Columnas_De_La_Fila();
    QTest::addColumn<int>("colNumero"); // the list's column of that number
    QTest::addColumn<int>("colTexto");  // the list's column that names the row, clicked
    // What another copy does before Modificar: "changed" (every field of the row changed where it
    // stands, with the action's cost lines), "re-created" (the row deleted and another stored under
    // its number), "deleted", "action deleted", "action re-created" (the whole action, with a row
    // under the same number); or the file held by another program as Modificar reads, the wait
    // answered Cancelar: "held", "let go of as asked" (released as the question shows).
    QTest::addColumn<QString>("caso");
    // The other copy's change in place, and the row's boxes that show it once opened ("name=text";
    // a tick box or option "1" ticked, "0" not).
    QTest::addColumn<QString>("cambio");
    QTest::addColumn<QStringList>("cajas");
    QTest::addColumn<QStringList>("columnas"); // the columns it changes, which Aceptar untouched keeps
    QTest::addColumn<QString>("nombre");       // the name the list then shows for the row
    QTest::addColumn<QString>("caja");         // the total box beside the list; none for the centres
    QTest::addColumn<QString>("total");        // what it shows once the list was read again
    struct Lista {
        const char *nombre, *boton, *lista, *tabla, *columna;
        int numero, colNumero, colTexto;
        const char *cambio;
        QStringList cajas, columnas;
        const char *nombreCambiado, *caja, *totalCambiado, *totalRecreada, *totalBorrada;
    };
    const Lista listas[] = {
        {"external staff", "Boton(3)", "GridPER", "DBQXKWPE", "QXPENPERS", 2, 16, 3,
         "UPDATE DBQXKWPE SET QXPEDNI = '11111111', QXPELETRA = 'H', QXPENOMB = 'IKER', QXPEAPELLS = 'LASA',"
         " QXPETITULA = 'ING', QXPEFORCOM = 'CAP', QXPEENTIDAD = 'OTRA', QXPEANIOSF = '7', QXPENUMH = 8,"
         " QXPEIMPH = 25, QXPECOSHOR = 200 WHERE QXPENPERS = 2",
         {"Dato(1)=11111111", "Dato(2)=H", "Dato(3)=IKER", "Dato(4)=LASA", "Dato(5)=ING", "Dato(6)=CAP",
          "Dato(7)=OTRA", "Dato(8)=7", "Dato(9)=8", "Dato(10)=25", "Dato(11)=200"},
         {"QXPEDNI", "QXPELETRA", "QXPENOMB", "QXPEAPELLS", "QXPETITULA", "QXPEFORCOM", "QXPEENTIDAD", "QXPEANIOSF",
          "QXPENUMH", "QXPEIMPH", "QXPECOSHOR"},
         "IKER", "Dato(0)", "200,00", "900,00", "0,00"},
        {"premises", "Boton(4)", "GridLoc", "DBQXKWLO", "QXLOLOC", 1, 9, 18,
         "UPDATE DBQXKWLO SET QXLORAZEX = 'OTRA RAZON', QXLODIRLOC = 'PLAZA 3', QXLOSUPAC = 75, QXLOAMIMP = 260,"
         " QXLORAZNOM = 'OTRO DUENO', QXLONIFALQ = '87654321X' WHERE QXLOLOC = 1",
         {"TIPLOC(1)=1", "ChkExen=1", "Dato(1)=OTRA RAZON", "Dato(2)=", "Dato(7)=PLAZA 3", "Dato(8)=", "Dato(10)=75,00",
          "Dato(11)=", "Dato(13)=260,00", "Dato(14)=OTRO DUENO", "Dato(15)=87654321X"},
         {"QXLOTIPLOC", "QXLOLIEXEN", "QXLORAZEX", "QXLODIRLOC", "QXLOSUPAC", "QXLOAMIMP", "QXLORAZNOM", "QXLONIFALQ"},
         "PLAZA 3", "Dato(0)", "260,00", "900,00", "0,00"},
        {"miscellaneous", "Boton(6)", "GridGV", "DBQXKWGV", "QXGVNGV", 1, 9, 10,
         "UPDATE DBQXKWGV SET QXGVCONCEPTO = 'SEGURO ANUAL', QXGVIMPORTE = 800 WHERE QXGVNGV = 1",
         {"Dato(0)=SEGURO ANUAL", "Dato(1)=800"}, {"QXGVCONCEPTO", "QXGVIMPORTE"}, "SEGURO ANUAL", "Dato(2)",
         "800,00", "900,00", "0,00"},
        {"work centres", "CmdDat(61)", "GridCEN", "DBQXKWCT", "QXCTNREN", 1, 9, 10,
         "UPDATE DBQXKWCT SET QXCTRAZSOC = 'FUNDICION', QXCTMUN = '48020', QXCTTFNO = '944111111',"
         " QXCTPC = 'MIKEL', QXCTPLA = '12', QXCTCNAE = '3', QXCTNPD = '151' WHERE QXCTNREN = 1",
         {"Dato(1)=FUNDICION", "Dato(2)=48020", "Dato(3)=944111111", "Dato(4)=MIKEL", "Dato(5)=12", "Dato(6)=3",
          "Dato(7)=151"},
         {"QXCTRAZSOC", "QXCTMUN", "QXCTTFNO", "QXCTPC", "QXCTPLA", "QXCTCNAE", "QXCTNPD"}, "FUNDICION", "", "", "",
         ""},
    };
    for (const Lista &l : listas)
        for (const char *caso :
             {"changed", "re-created", "deleted", "action deleted", "action re-created", "held", "let go of as asked"}) {
            const QString c = QString::fromLatin1(caso);
            QTest::addRow("%s, %s", l.nombre, caso)
                << QString::fromLatin1(l.boton) << QString::fromLatin1(l.lista) << QString::fromLatin1(l.tabla)
                << QString::fromLatin1(l.columna) << l.numero << l.colNumero << l.colTexto << c
                << QString::fromLatin1(l.cambio) << l.cajas << l.columnas << QString::fromLatin1(l.nombreCambiado)
                << QString::fromLatin1(l.caja)
                << QString::fromLatin1(c == u"changed"      ? l.totalCambiado
                                       : c == u"re-created" ? l.totalRecreada
                                       : c == u"deleted"    ? l.totalBorrada
                                                            : "");
        }
}

// Action 1 with a row in each list, the list opened from its budget (or the criteria's second
// page), its row clicked; another copy then changes the row where it stands, deletes it (and
// perhaps stores another under its number), or deletes the whole action (and perhaps stores it
// again), or another program holds the file as Modificar reads; then this copy presses Modificar.
// Changed in place: the editor opens with the row as it is stored now, every box, the list behind
// it and its total read again the same, nothing told; its Aceptar, nothing touched, keeps the other
// copy's row, its total and the action's cost lines. A row gone: told once by the notice of an
// open, no editor opens, nothing is written, and the list is read again with its total, the other
// copy's row in the place of the one shown (or none). The action gone: told once that its rows are
// not shown, and the action list shows. The file held, the wait answered Cancelar (also once the
// file was let go of as it was asked): that question is all that is told, and nothing opens.
void TstFilasOtraCopia::abrirLoBorrado()
{
    QFETCH(QString, boton);
    QFETCH(QString, lista);
    QFETCH(QString, tabla);
    QFETCH(QString, columna);
    QFETCH(int, numero);
    QFETCH(int, colNumero);
    QFETCH(int, colTexto);
    QFETCH(QString, caso);
    QFETCH(QString, cambio);
    QFETCH(QStringList, cajas);
    QFETCH(QStringList, columnas);
    QFETCH(QString, nombre);
    QFETCH(QString, caja);
    QFETCH(QString, total);
    const bool centros = lista == u"GridCEN";
    const bool accion = caso.startsWith(u"action");
    const bool bloqueada = caso == u"held" || caso == u"let go of as asked";
    Plan p;
    QVERIFY(Hasta_La_Lista(p, centros));
    const ModVarCon &s = p.k.estado();
    const QString donde = QStringLiteral(" WHERE %1 = %2").arg(columna).arg(numero);
    const QString guardados = QStringLiteral("SELECT %1 FROM %2").arg(columnas.join(QStringLiteral(" || '|' || ")), tabla)
        + donde;

    const auto pasos = [&](const qxtest::Usuario &u) {
        auto *g = u.w<GridEX>(lista);
        const int fila = g->buscarFila(colNumero, numero);
        QVERIFY2(fila > 0, qPrintable(lista));
        u.celda(lista, fila, colTexto);
        if (caso == u"re-created" || caso == u"deleted")
            QVERIFY(Otra_Copia_Cambia(s, QStringLiteral("DELETE FROM ") + tabla + donde, caso == u"deleted"));
        if (caso == u"re-created")
            QVERIFY(Otra_Copia_Cambia(s, Fila_De_La_Otra(tabla, numero), true));
        if (caso == u"action deleted")
            QVERIFY(qxtest::En_Otra_Copia([&] { return Borra_Accion(s, 1); }));
        if (caso == u"action re-created")
            QVERIFY(qxtest::En_Otra_Copia([&] { return Recrear_Accion(p.e, s); }));
        if (caso == u"changed")
            QVERIFY(Otra_Copia_Cambia(s, cambio, true));
        const QStringList delOtro = qxtest::Foto(p.e, QStringLiteral("BASKW"), Tablas());
        const QString costesOtro = p.costes();
        const QString filaOtro = p.e.valor("BASKW", guardados);
        std::optional<qxtest::Bloqueo> bloqueo;
        if (bloqueada) {
            bloqueo.emplace(s.baseKW());
            QVERIFY(bloqueo->ok);
            p.e.msg().responder(clsMensaje::Cancelar);
            if (caso == u"let go of as asked")
                MensajesPrueba::alMostrarse([&](const MensajesPrueba::Mostrado &) { bloqueo->soltar(); });
        }
        const int antes = p.e.msg().cuenta();
        // The editor's own Aceptar, offered once it is open.
        const QPointer<QWidget> aceptar = u.w(QStringLiteral("Boton(2)"));
        u.click(QStringLiteral("Boton(5)"));
        Accion::Pasar();
        MensajesPrueba::alMostrarse({});
        bloqueo.reset();
        const bool abierto = aceptar && aceptar->isVisible() && aceptar->isEnabled();
        if (caso == u"changed") {
            // Opened with the row as it is stored now, the list behind it and its total the same.
            QCOMPARE(p.e.msg().cuenta(), antes);
            QVERIFY(abierto);
            for (const QString &c : cajas) {
                const QString nombreCaja = c.section(u'=', 0, 0), esperado = c.section(u'=', 1);
                QWidget *w = u.w(nombreCaja);
                QVERIFY2(w, qPrintable(nombreCaja));
                QString mostrado;
                if (auto *b = qobject_cast<QAbstractButton *>(w))
                    mostrado = b->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
                else if (auto *t = qobject_cast<QPlainTextEdit *>(w))
                    mostrado = t->toPlainText();
                else
                    mostrado = u.texto(nombreCaja);
                QVERIFY2(mostrado == esperado, qPrintable(nombreCaja + u' ' + mostrado));
            }
            QCOMPARE(g->valor(g->buscarFila(colNumero, numero), colTexto).toString(), nombre);
            if (!caja.isEmpty())
                QCOMPARE(u.texto(caja), total);
            // Aceptar, nothing touched: the other copy's row, its total and the action's costs kept.
            u.click(QStringLiteral("Boton(2)"));
            Accion::Pasar();
            QCOMPARE(p.e.msg().cuenta(), antes);
            QVERIFY(!(aceptar && aceptar->isVisible() && aceptar->isEnabled()));
            QCOMPARE(p.e.valor("BASKW", guardados), filaOtro);
            QCOMPARE(p.costes(), costesOtro);
            if (!caja.isEmpty())
                QCOMPARE(u.texto(caja), total);
            QCOMPARE(g->valor(g->buscarFila(colNumero, numero), colTexto).toString(), nombre);
            return;
        }
        QVERIFY(!abierto);
        QCOMPARE(qxtest::Cambios(delOtro, qxtest::Foto(p.e, QStringLiteral("BASKW"), Tablas())), QStringList());
        if (bloqueada) {
            // The wait's question alone, answered Cancelar.
            QCOMPARE(p.e.msg().cuenta(), antes + 1);
            QCOMPARE(p.e.msg().ultimo().titulo, Textos::Texto_Comun(6, QStringLiteral("C")));
            return;
        }
        // Told once what was not done: an open refused, or the action's rows not shown.
        qxtest::Borrado_Avisado(p.e, antes, QStringLiteral("C"), accion ? 45 : 43);
        QCOMPARE(p.e.msg().cuenta(), antes + 1);
        if (accion)
            return;
        // The list read again with its total: the other copy's row in the place of the one shown, or none.
        const int ahora = g->buscarFila(colNumero, numero);
        if (caso == u"deleted") {
            QCOMPARE(ahora, 0);
        } else {
            QVERIFY(ahora > 0);
            QCOMPARE(g->valor(ahora, colTexto).toString(), QLatin1String(kOtraCopia));
        }
        if (!caja.isEmpty())
            QCOMPARE(u.texto(caja), total);
    };

    bool abierto = true;
    En_La_Lista(p, boton, pasos, &abierto);
    // The centres' dialog closed once the action was told gone.
    if (centros)
        QCOMPARE(abierto, !accion);
    Accion::Pasar();
    // The action gone: its screens give way to the action list.
    QCOMPARE(p.k.kw->Pantalla(QStringLiteral("FrmAccion")) != nullptr, accion);
    QCOMPARE(p.e.errores().count(), 0);
}

void TstFilasOtraCopia::centrosDeOtraAccion_data()
{
    QTest::addColumn<bool>("releer"); // read again by a click in their dialog; otherwise opened
    QTest::newRow("opened") << false;
    QTest::newRow("read again by a click") << true;
}

// The criteria's second page of action 1, while another copy deletes it and stores an action 1 of
// its own with a work centre under the same number: the work centres opened from the page, or read
// again by a click in their dialog (opened while another program held the file, its wait answered
// Cancelar), show none of the other action's centres: told once that the action's rows are not
// shown, no dialog opened (or the one open closed), the action's screens give way to the action
// list, and nothing is written.
void TstFilasOtraCopia::centrosDeOtraAccion()
{
    QFETCH(bool, releer);
    Plan p;
    QVERIFY(p.Pagina_Centros());
    const ModVarCon &s = p.k.estado();
    QStringList delOtro;
    int antes = 0;
    const auto recrear = [&] {
        QVERIFY(qxtest::En_Otra_Copia([&] { return Recrear_Accion(p.e, s); }));
        delOtro = qxtest::Foto(p.e, QStringLiteral("BASKW"), Tablas());
        antes = p.e.msg().cuenta();
    };
    if (!releer) {
        recrear();
        // A dialog that opens is noted and left at once, so that nothing waits for it.
        const QStringList abiertos = qxtest::EnCadaDialogo(
            [&] {
                p.k.u.click(QStringLiteral("CmdDat(61)"));
                Accion::Pasar();
            },
            [](QWidget *) {}, QStringLiteral("Boton(1)"));
        QCOMPARE(abiertos, QStringList());
    } else {
        std::optional<qxtest::Bloqueo> bloqueo(std::in_place, s.baseKW());
        QVERIFY(bloqueo->ok);
        p.e.msg().limpiar();
        p.e.msg().responder({clsMensaje::Cancelar});
        bool visto = false;
        qxtest::EnDialogo([&](QWidget *d) {
            const qxtest::Usuario u(d);
            auto *g = u.w<GridEX>(QStringLiteral("GridCEN"));
            QVERIFY(!g->leida());
            bloqueo.reset();
            recrear();
            u.click(QStringLiteral("GridCEN"));
            Accion::Pasar();
            visto = true;
            QVERIFY(!d->isVisible());
            QCOMPARE(g->filas(), 0);
        });
        p.k.u.click(QStringLiteral("CmdDat(61)"));
        Accion::Pasar();
        QVERIFY(visto);
    }
    qxtest::Borrado_Avisado(p.e, antes, QStringLiteral("C"), 45);
    Accion::Pasar();
    QVERIFY(!p.k.kw->Pantalla(QStringLiteral("FrmCri")));
    QCOMPARE(qxtest::Cambios(delOtro, qxtest::Foto(p.e, QStringLiteral("BASKW"), Tablas())), QStringList());
}

void TstFilasOtraCopia::listaDeOtraAccion_data()
{
    QTest::addColumn<QString>("boton"); // the budget's button of the editor
    QTest::addColumn<QString>("lista");
    QTest::newRow("own staff") << "Boton(2)" << "GridPER";
    QTest::newRow("premises") << "Boton(4)" << "GridLoc";
    QTest::newRow("owned equipment") << "Boton(5)" << "GridPROP";
    QTest::newRow("other equipment") << "Boton(5)" << "GridOTR";
    QTest::newRow("miscellaneous") << "Boton(6)" << "GridGV";
}

// A cost editor opened from the budget while another program held the file (the wait answered
// Cancelar), its list unread; the file let go of, another copy deletes action 1 and stores one of
// its own with rows under the same numbers. The list read again by a click shows none of the other
// action's rows: told once that the action's rows are not shown, the action list shows, and nothing
// is written.
void TstFilasOtraCopia::listaDeOtraAccion()
{
    QFETCH(QString, boton);
    QFETCH(QString, lista);
    Plan p;
    QVERIFY(p.Presupuesto());
    const ModVarCon &s = p.k.estado();
    {
        qxtest::Bloqueo bloqueo(s.baseKW());
        QVERIFY(bloqueo.ok);
        p.e.msg().responder(clsMensaje::Cancelar);
        p.k.u.click(boton);
        Accion::Pasar();
    }
    QVERIFY(!p.k.kw->Pantalla(QStringLiteral("FrmPN7")));
    QVERIFY(!p.k.u.w<GridEX>(lista)->leida());
    QVERIFY(qxtest::En_Otra_Copia([&] { return Recrear_Accion(p.e, s); }));
    const QStringList delOtro = qxtest::Foto(p.e, QStringLiteral("BASKW"), Tablas());
    const int antes = p.e.msg().cuenta();
    p.k.u.click(lista);
    Accion::Pasar();
    qxtest::Borrado_Avisado(p.e, antes, QStringLiteral("C"), 45);
    QCOMPARE(p.e.msg().cuenta(), antes + 1);
    QVERIFY(p.k.kw->Pantalla(QStringLiteral("FrmAccion")));
    QVERIFY(!p.k.kw->Pantalla(QStringLiteral("FrmPERSO")) && !p.k.kw->Pantalla(QStringLiteral("FrmLocG"))
            && !p.k.kw->Pantalla(QStringLiteral("FrmEqui")) && !p.k.kw->Pantalla(QStringLiteral("FrmVario")));
    QCOMPARE(qxtest::Cambios(delOtro, qxtest::Foto(p.e, QStringLiteral("BASKW"), Tablas())), QStringList());
    QCOMPARE(p.e.errores().count(), 0);
}

void TstFilasOtraCopia::equipoDejado_data()
{
    QTest::addColumn<QString>("letra"); // the user's language
    QTest::addColumn<QString>("deja");  // what the user does next: a key, the list's next row or a button
    QTest::newRow("Escape") << "C" << "Escape";
    QTest::newRow("the new-row line") << "C" << "row 2";
    QTest::newRow("Aceptar") << "C" << "Boton(1)";
    QTest::newRow("Aceptar, Basque") << "E" << "Boton(1)";
}

// An owned item changed in its list after another copy deleted it and stored another under its
// number: refused and told; both lists are read again at once as stored, the other copy's item in
// its place beside its total, the row typed given up, telling nothing more. What the user does
// next does what it says: the screen stays for Escape or another row, and Aceptar, the first time it
// is pressed, goes back to the budget with the other copy's line.
void TstFilasOtraCopia::equipoDejado()
{
    QFETCH(QString, letra);
    QFETCH(QString, deja);
    Plan p(letra);
    QVERIFY(p.Presupuesto());
    p.k.u.click(QStringLiteral("Boton(5)"));
    Accion::Pasar();
    auto *g = p.k.u.w<GridEX>(QStringLiteral("GridPROP"));
    p.k.u.celda(QStringLiteral("GridPROP"), 1, 1);
    const ModVarCon &s = p.k.estado();
    QVERIFY(Otra_Copia_Cambia(s, QStringLiteral("DELETE FROM DBQXKWEQ WHERE QXEQNEQUI = 1"), false));
    QVERIFY(Otra_Copia_Cambia(s, Fila_De_La_Otra(QStringLiteral("DBQXKWEQ"), 1), true));
    const QStringList delOtro = qxtest::Foto(p.e, QStringLiteral("BASKW"), Tablas());
    const int antes = p.e.msg().cuenta();
    p.k.u.editarCelda(QStringLiteral("GridPROP"), 1, 5, QStringLiteral("150"), Qt::Key_Return);
    Accion::Pasar();
    qxtest::Borrado_Avisado(p.e, antes, letra, 41);
    QVERIFY(!g->filaPendiente());
    QCOMPARE(g->valor(1, 1).toString(), QLatin1String(kOtraCopia));
    QCOMPARE(p.texto(QStringLiteral("Dato1(2)")), QStringLiteral("900,00"));
    const bool aceptar = deja == u"Boton(1)";
    if (deja == u"Escape")
        qxtest::Usuario::escape();
    else if (deja == u"row 2")
        p.k.u.celda(QStringLiteral("GridPROP"), 2, 1);
    else
        p.k.u.click(deja);
    Accion::Pasar();
    QCOMPARE(p.k.kw->Pantalla(QStringLiteral("FrmEqui")) != nullptr, !aceptar);
    QCOMPARE(p.e.msg().cuenta(), antes + 1);
    QCOMPARE(qxtest::Cambios(delOtro, qxtest::Foto(p.e, QStringLiteral("BASKW"), Tablas())), QStringList());
    if (!aceptar) {
        QVERIFY(!g->filaPendiente());
        QCOMPARE(g->valor(1, 1).toString(), QLatin1String(kOtraCopia));
        p.k.u.click(QStringLiteral("Boton(1)"));
        Accion::Pasar();
    }
    QVERIFY(p.k.kw->Pantalla(QStringLiteral("FrmPN7")));
    QCOMPARE(p.texto(QStringLiteral("Dato(6)")), QStringLiteral("1.080,00"));
    QCOMPARE(p.e.msg().cuenta(), antes + 1);
    QCOMPARE(p.e.errores().count(), 0);
}

void TstFilasOtraCopia::equipoDeLaOtraLista_data()
{
    QTest::addColumn<QString>("lista"); // the list acted on
    QTest::addColumn<QString>("otra");  // the other list, where the other copy stores its item
    QTest::addColumn<int>("numero");    // the item acted on, by its number
    QTest::addColumn<bool>("borrar");   // deleted (Delete, answered yes); otherwise changed in its cell
    QTest::addColumn<bool>("tecleada"); // a row of the other list typed over beforehand, not stored
    // The four total boxes once the lists were read again: the other copy's item in the other list.
    QTest::addColumn<QString>("totales");
    const char *const propios = "0,00|0,00|0,00|250,00", *otros = "3.000,00|200,00|190,00|0,00";
    QTest::newRow("owned, changed") << "GridPROP" << "GridOTR" << 1 << false << false << propios;
    QTest::newRow("owned, deleted") << "GridPROP" << "GridOTR" << 1 << true << false << propios;
    QTest::newRow("other, changed") << "GridOTR" << "GridPROP" << 2 << false << false << otros;
    QTest::newRow("other, deleted") << "GridOTR" << "GridPROP" << 2 << true << false << otros;
    QTest::newRow("owned, changed, a row typed in the other list")
        << "GridPROP" << "GridOTR" << 1 << false << true << "0,00|0,00|0,00|260,00";
}

// The equipment of action 1 (owned item 1, other item 2): another copy deletes the item of one
// list this copy then changes or deletes, and stores an item of the other kind under its number
// (item numbers run over both kinds). The change or delete is refused and told; both lists are read
// again as stored with their four totals at once, the other copy's item in the other list beside
// its total, the changed row given up. A row typed in the other list and not stored is kept as
// typed, and that list is read once the row is stored.
void TstFilasOtraCopia::equipoDeLaOtraLista()
{
    QFETCH(QString, lista);
    QFETCH(QString, otra);
    QFETCH(int, numero);
    QFETCH(bool, borrar);
    QFETCH(bool, tecleada);
    QFETCH(QString, totales);
    Plan p;
    QVERIFY(p.Presupuesto());
    p.k.u.click(QStringLiteral("Boton(5)"));
    Accion::Pasar();
    auto *g = p.k.u.w<GridEX>(lista);
    auto *h = p.k.u.w<GridEX>(otra);
    if (tecleada)
        p.k.u.editarCelda(otra, 1, 5, QStringLiteral("190"), Qt::Key_unknown);
    p.k.u.celda(lista, g->buscarFila(10, numero), 1);
    const ModVarCon &s = p.k.estado();
    const bool propio = lista == u"GridPROP";
    QVERIFY(Otra_Copia_Cambia(s, QStringLiteral("DELETE FROM DBQXKWEQ WHERE QXEQNEQUI = %1").arg(numero), false));
    QVERIFY(Otra_Copia_Cambia(
        s,
        QStringLiteral("INSERT INTO DBQXKWEQ (QXEQNIF, QXEQDISCRIMI, QXEQNRO, QXEQNEQUI, QXEQTIPEQ, QXEQEDESC,"
                       " QXEQEFECADQU, QXEQEVALAMOR, QXEQEAMORACU, QXEQIMPIMP) VALUES (' 12345674', 'ZZ', 1, %1, '%2',"
                       " '%3', %4, %5, %6, 70)")
            .arg(numero)
            .arg(propio ? QStringLiteral("O") : QStringLiteral("P"), QLatin1String(kOtraCopia),
                 propio ? QStringLiteral("NULL") : QStringLiteral("'2004-02-02'"),
                 propio ? QStringLiteral("NULL") : QStringLiteral("2000"),
                 propio ? QStringLiteral("NULL") : QStringLiteral("100")),
        true));
    const QStringList delOtro = qxtest::Foto(p.e, QStringLiteral("BASKW"), Tablas());
    const int antes = p.e.msg().cuenta();
    if (borrar) {
        p.e.msg().responder(clsMensaje::Si);
        qxtest::Usuario::tecla(Qt::Key_Delete);
    } else {
        p.k.u.editarCelda(lista, g->buscarFila(10, numero), 5, propio ? "150" : "200", Qt::Key_Return);
    }
    Accion::Pasar();
    qxtest::Borrado_Avisado(p.e, antes, QStringLiteral("C"), borrar ? 42 : 41);
    QCOMPARE(qxtest::Cambios(delOtro, qxtest::Foto(p.e, QStringLiteral("BASKW"), Tablas())), QStringList());
    // The refused row given up at once, its list read as stored.
    QVERIFY(!g->filaPendiente());
    QCOMPARE(g->buscarFila(10, numero), 0);
    if (tecleada) {
        // What was typed in the other list is kept, and stored where it stands; that list is read then.
        QVERIFY(h->filaPendiente());
        QCOMPARE(h->valor(1, 5).toDouble(), 190.0);
        p.k.u.celda(otra, 1, 5);
        qxtest::Usuario::intro();
        Accion::Pasar();
        QCOMPARE(p.e.valor("BASKW", "SELECT QXEQIMPIMP FROM DBQXKWEQ WHERE QXEQNEQUI = 2"), QStringLiteral("190"));
    }
    const int suya = h->buscarFila(10, numero);
    QVERIFY2(suya > 0, qPrintable(otra));
    QCOMPARE(h->valor(suya, 1).toString(), QLatin1String(kOtraCopia));
    QStringList mostrados;
    for (int i = 0; i < 4; ++i)
        mostrados << p.k.u.texto(QStringLiteral("Dato1(%1)").arg(i));
    QCOMPARE(mostrados.join(u'|'), totales);
    QCOMPARE(p.e.msg().cuenta(), antes + (borrar ? 2 : 1));
    QCOMPARE(p.e.errores().count(), 0);
}

void TstFilasOtraCopia::equipoTrasGrabar_data()
{
    QTest::addColumn<QString>("cambiada"); // the list where another copy changes an item's imputed amount
    QTest::addColumn<QString>("lista");    // the list where this copy then stores or deletes
    QTest::addColumn<QString>("hace");     // "deletes" its item, "changes" it, "adds" one
    QTest::newRow("other list, deleted in it") << "GridOTR" << "GridOTR" << "deletes";
    QTest::newRow("other list, changed in it") << "GridOTR" << "GridOTR" << "changes";
    QTest::newRow("other list, added to it") << "GridOTR" << "GridOTR" << "adds";
    QTest::newRow("owned list, deleted in the other") << "GridPROP" << "GridOTR" << "deletes";
    QTest::newRow("other list, changed in the owned") << "GridOTR" << "GridPROP" << "changes";
}

// The equipment of action 1 with a second other item (PANTALLA), its editor open: another copy
// changes the imputed amount of one list's item (GRUA 55, or TORNO 150), storing the action's lines;
// then this copy deletes, changes or adds an item in either list. Both lists are read again with
// the four totals as stored, in one read: each total beside its list is the sum of the rows it
// shows, the other copy's amount among them.
void TstFilasOtraCopia::equipoTrasGrabar()
{
    QFETCH(QString, cambiada);
    QFETCH(QString, lista);
    QFETCH(QString, hace);
    Plan p;
    QVERIFY(p.e.sql("BASKW", QStringLiteral(
        "INSERT INTO DBQXKWEQ (QXEQNIF, QXEQDISCRIMI, QXEQNRO, QXEQNEQUI, QXEQTIPEQ, QXEQEDESC, QXEQIMPIMP)"
        " VALUES (' 12345674', 'ZZ', 1, 3, 'O', 'PANTALLA', 40)")));
    QVERIFY(p.Presupuesto());
    p.k.u.click(QStringLiteral("Boton(5)"));
    Accion::Pasar();
    auto *g = p.k.u.w<GridEX>(lista);
    const bool propia = cambiada == u"GridPROP";
    const ModVarCon &s = p.k.estado();
    QVERIFY(Otra_Copia_Cambia(s,
                              QStringLiteral("UPDATE DBQXKWEQ SET QXEQIMPIMP = %1 WHERE QXEQNEQUI = %2")
                                  .arg(propia ? 150 : 55)
                                  .arg(propia ? 1 : 2),
                              true));
    const int antes = p.e.msg().cuenta();
    const int fila = lista == u"GridOTR" ? g->buscarFila(10, 3) : 1;
    if (hace == u"deletes") {
        p.k.u.celda(lista, fila, 1);
        p.e.msg().responder(clsMensaje::Si);
        qxtest::Usuario::tecla(Qt::Key_Delete);
    } else if (hace == u"changes") {
        p.k.u.editarCelda(lista, fila, 5, QStringLiteral("45"), Qt::Key_Return);
    } else {
        p.k.u.editarCelda(lista, g->filas() + 1, 1, QStringLiteral("PROYECTOR"), Qt::Key_unknown);
        qxtest::Usuario::tab();
        qxtest::Usuario::teclear(QStringLiteral("250"));
        qxtest::Usuario::tab();
    }
    Accion::Pasar();
    QCOMPARE(p.e.msg().cuenta(), antes + (hace == u"deletes" ? 1 : 0));
    QCOMPARE(p.e.errores().count(), 0);
    // Each list as stored, beside its total: the other copy's amount shown.
    auto *h = p.k.u.w<GridEX>(cambiada);
    QCOMPARE(h->valor(h->buscarFila(10, propia ? 1 : 2), 5).toDouble(), propia ? 150.0 : 55.0);
    const struct {
        const char *lista, *caja;
    } totales[] = {{"GridPROP", "Dato1(2)"}, {"GridOTR", "Dato1(3)"}};
    for (const auto &t : totales) {
        auto *l = p.k.u.w<GridEX>(QString::fromLatin1(t.lista));
        QVERIFY2(!l->filaPendiente(), t.lista);
        qint64 listados = 0;
        for (int f = 1; f <= l->filas(); ++f)
            listados += Numeros::Centimos(l->valor(f, 5).toDouble());
        const QString suma = QStringLiteral("SELECT SUM(QXEQIMPIMP) FROM DBQXKWEQ WHERE QXEQTIPEQ = '%1'")
                                 .arg(QLatin1String(t.lista) == u"GridPROP" ? QStringLiteral("P") : QStringLiteral("O"));
        QCOMPARE(listados, Numeros::Centimos(p.e.valor("BASKW", suma).toDouble()));
        QCOMPARE(Numeros::Centimos(Numeros::Leer_Numero(p.k.u.texto(QString::fromLatin1(t.caja)))), listados);
    }
}

void TstFilasOtraCopia::totalesEnUnaLectura_data()
{
    QTest::addColumn<QString>("boton"); // the budget's button of the editor, or the toolbar's key
    QTest::addColumn<QString>("lista");
    QTest::addColumn<int>("columna");   // the list's column of the amount its total sums
    QTest::addColumn<QString>("caja");  // the total box beside it
    QTest::addColumn<QString>("fila");  // the row another copy stores, with an amount of 900
    const QString accion = QStringLiteral("' 12345674', 'ZZ', 1");
    QTest::newRow("external staff")
        << "Boton(3)" << "GridPER" << 7 << "Dato(0)"
        << QStringLiteral("INSERT INTO DBQXKWPE (QXPENIF, QXPEDISCRIMI, QXPENRO, QXPENPERS, QXPEDNI, QXPELETRA,"
                          " QXPENOMB, QXPECOSHOR, QXPETIPE) VALUES (%1, 5, '11111111', 'H', 'IKER', 900, 'E')")
               .arg(accion);
    QTest::newRow("premises") << "Boton(4)" << "GridLoc" << 20 << "Dato(0)"
                              << QStringLiteral("INSERT INTO DBQXKWLO (QXLONIF, QXLODISCRIMI, QXLONRO, QXLOLOC,"
                                                " QXLOTIPLOC, QXLODIRLOC, QXLOAMIMP) VALUES (%1, 5, 'A', 'PLAZA', 900)")
                                     .arg(accion);
    QTest::newRow("owned equipment")
        << "Boton(5)" << "GridPROP" << 5 << "Dato1(2)"
        << QStringLiteral("INSERT INTO DBQXKWEQ (QXEQNIF, QXEQDISCRIMI, QXEQNRO, QXEQNEQUI, QXEQTIPEQ, QXEQEDESC,"
                          " QXEQEFECADQU, QXEQEVALAMOR, QXEQEAMORACU, QXEQIMPIMP) VALUES (%1, 5, 'P', 'PRENSA',"
                          " '2004-02-02', 2000, 100, 900)")
               .arg(accion);
    QTest::newRow("miscellaneous") << "Boton(6)" << "GridGV" << 11 << "Dato(2)"
                                   << QStringLiteral("INSERT INTO DBQXKWGV (QXGVNIF, QXGVDISCRIMI, QXGVNRO, QXGVNGV,"
                                                     " QXGVCONCEPTO, QXGVIMPORTE) VALUES (%1, 5, 'LUZ', 900)")
                                          .arg(accion);
    QTest::newRow("action list") << "ACCIO" << "GridAcc" << 3 << "Dato1(0)"
                                 << QStringLiteral("INSERT INTO DBQXKWAC (QXACNIF, QXACDISCRIMI, QXACNRO, QXACTIPOAC,"
                                                   " QXACDENOM, QXACVAL, QXACSUBV) VALUES (' 12345674', 'ZZ', 5, 8,"
                                                   " 'FORJA', '0', 900)");
}

// Another copy stores a row just after this copy's list read its rows, before the total beside it
// is read: the total shown is the sum of the rows listed, read in the same read of the file, and
// the other copy's store is not held up beyond it.
void TstFilasOtraCopia::totalesEnUnaLectura()
{
    QFETCH(QString, boton);
    QFETCH(QString, lista);
    QFETCH(int, columna);
    QFETCH(QString, caja);
    QFETCH(QString, fila);
    Plan p;
    const bool barra = boton == u"ACCIO";
    if (barra)
        p.k.kw->Estado_Barra(true);
    else
        QVERIFY(p.Presupuesto());
    const ModVarCon &s = p.k.estado();
    std::optional<qxtest::OtraCopiaEnCurso> otra;
    {
        ListaLeidaPrueba trasLeer([&](const QString &) {
            if (otra)
                return;
            otra.emplace([&] { return Consultas::Ejecutar(s.baseKW(), fila, {}); });
            otra->Terminada(300);
        });
        if (barra)
            p.k.u.click(p.k.kw->accion(boton));
        else
            p.k.u.click(boton);
        Accion::Pasar();
    }
    QVERIFY(otra);
    QVERIFY(otra->Hecho());
    auto *g = p.k.u.w<GridEX>(lista);
    qint64 listados = 0;
    for (int f = 1; f <= g->filas(); ++f)
        listados += Numeros::Centimos(g->valor(f, columna).toDouble());
    QCOMPARE(Numeros::Centimos(Numeros::Leer_Numero(p.k.u.texto(caja))), listados);
    QCOMPARE(p.e.errores().count(), 0);
}

void TstFilasOtraCopia::aceptarOtraVez_data()
{
    Columnas_De_La_Fila();
    QTest::addColumn<int>("intacta");      // a row nobody touches, by its number
    QTest::addColumn<int>("colNumero");    // the list's column of a row's number
    QTest::addColumn<int>("colTexto");     // the list's column that names the row, clicked
    QTest::addColumn<QString>("guardado"); // the column of a row that takes what is typed, and its value
    QTest::addColumn<QString>("valor");
    QTest::addColumn<bool>("accion"); // the other copy re-creates the whole action; otherwise the row
    struct Editor {
        const char *nombre, *boton, *lista, *tabla, *columna;
        int numero, intacta, colNumero, colTexto;
        const char *guardado, *valor;
    };
    const Editor editores[] = {
        {"external staff", "Boton(3)", "GridPER", "DBQXKWPE", "QXPENPERS", 2, 3, 16, 3, "QXPECOSHOR", "70"},
        {"premises", "Boton(4)", "GridLoc", "DBQXKWLO", "QXLOLOC", 1, 2, 9, 18, "QXLOAMIMP", "250"},
        {"miscellaneous", "Boton(6)", "GridGV", "DBQXKWGV", "QXGVNGV", 1, 2, 9, 10, "QXGVIMPORTE", "650"},
        {"owned equipment, in its list", "Boton(5)", "GridPROP", "DBQXKWEQ", "QXEQNEQUI", 1, 3, 10, 1, "QXEQIMPIMP",
         "150"},
        {"other equipment, in its list", "Boton(5)", "GridOTR", "DBQXKWEQ", "QXEQNEQUI", 2, 4, 10, 1, "QXEQIMPIMP",
         "200"},
        {"work centres", "CmdDat(61)", "GridCEN", "DBQXKWCT", "QXCTNREN", 1, 2, 9, 10, "QXCTRAZSOC", "FUNDICION"},
    };
    for (const Editor &e : editores)
        for (const bool accion : {false, true})
            QTest::addRow("%s, %s re-created", e.nombre, accion ? "its action" : "the row")
                << QString::fromLatin1(e.boton) << QString::fromLatin1(e.lista) << QString::fromLatin1(e.tabla)
                << QString::fromLatin1(e.columna) << e.numero << e.intacta << e.colNumero << e.colTexto
                << QString::fromLatin1(e.guardado) << QString::fromLatin1(e.valor) << accion;
}

// An editor that stays open after a refused change keeps the row it was opened for: the row opened
// with Modificar and typed over, another copy deletes it and stores its own under its number (or
// does so with the whole action), then Aceptar twice: each told by the notice of a store, nothing
// written, the other copy's rows and the action's cost lines whole, what was typed still there.
// A list's row typed in its cell, stored with Enter, is refused and told the same way once, and
// given up at once: the lists read again as stored, or the action list shown. Left, a row nobody
// touched is stored as typed; or, the action gone, the action list shows.
void TstFilasOtraCopia::aceptarOtraVez()
{
    QFETCH(QString, boton);
    QFETCH(QString, lista);
    QFETCH(QString, tabla);
    QFETCH(QString, columna);
    QFETCH(int, numero);
    QFETCH(int, intacta);
    QFETCH(int, colNumero);
    QFETCH(int, colTexto);
    QFETCH(QString, guardado);
    QFETCH(QString, valor);
    QFETCH(bool, accion);
    const bool centros = lista == u"GridCEN";
    const bool enLinea = lista == u"GridPROP" || lista == u"GridOTR";
    Plan p;
    QVERIFY(p.e.sql("BASKW", QStringLiteral(
        "INSERT INTO DBQXKWPE (QXPENIF, QXPEDISCRIMI, QXPENRO, QXPENPERS, QXPEDNI, QXPELETRA, QXPENOMB, QXPECOSHOR,"
        " QXPETIPE) VALUES (' 12345674', 'ZZ', 1, 3, '87654321', 'X', 'MIREN', 50, 'E');"
        "INSERT INTO DBQXKWLO (QXLONIF, QXLODISCRIMI, QXLONRO, QXLOLOC, QXLOTIPLOC, QXLODIRLOC, QXLOAMIMP)"
        " VALUES (' 12345674', 'ZZ', 1, 2, 'A', 'PLAZA 2', 50);"
        "INSERT INTO DBQXKWGV (QXGVNIF, QXGVDISCRIMI, QXGVNRO, QXGVNGV, QXGVCONCEPTO, QXGVIMPORTE)"
        " VALUES (' 12345674', 'ZZ', 1, 2, 'LUZ', 50);"
        "INSERT INTO DBQXKWCT (QXCTNIF, QXCTDISCRIMI, QXCTNRO, QXCTNREN, QXCTRAZSOC)"
        " VALUES (' 12345674', 'ZZ', 1, 2, 'FORJA');"
        "INSERT INTO DBQXKWEQ (QXEQNIF, QXEQDISCRIMI, QXEQNRO, QXEQNEQUI, QXEQTIPEQ, QXEQEDESC, QXEQEFECADQU,"
        " QXEQEVALAMOR, QXEQEAMORACU, QXEQIMPIMP) VALUES (' 12345674', 'ZZ', 1, 3, 'P', 'FRESA', '2004-01-01', 1000,"
        " 100, 50), (' 12345674', 'ZZ', 1, 4, 'O', 'CAMION', NULL, NULL, NULL, 50);"
        "UPDATE DBQXKWLO SET QXLOLIEXEN = 1, QXLORAZEX = 'EXENTA', QXLOSUPAC = 50, QXLORAZNOM = 'DUENO',"
        " QXLONIFALQ = '12345678Z';"
        "UPDATE DBQXKWPE SET QXPEAPELLS = 'GOIRI', QXPETITULA = 'LIC', QXPEENTIDAD = 'TALLER', QXPEANIOSF = '3';")));
    if (centros)
        QVERIFY(p.Pagina_Centros());
    else
        QVERIFY(p.Presupuesto());
    const ModVarCon &s = p.k.estado();

    const auto pasos = [&](const qxtest::Usuario &u) {
        auto *g = u.w<GridEX>(lista);
        // Opened with Modificar (a list's row: typed in its cell), and typed over.
        const auto abrir = [&](int n) {
            const int fila = g->buscarFila(colNumero, n);
            QVERIFY2(fila > 0, qPrintable(lista));
            if (enLinea) {
                u.editarCelda(lista, fila, 5, valor, Qt::Key_unknown);
                return;
            }
            u.celda(lista, fila, colTexto);
            u.click(QStringLiteral("Boton(5)"));
            Teclear_Cambio(u, lista);
        };
        // Its Aceptar: Enter where a list's row stands.
        const auto aceptar = [&] {
            if (enLinea)
                qxtest::Usuario::intro();
            else
                u.click(QStringLiteral("Boton(2)"));
            Accion::Pasar();
        };
        abrir(numero);
        if (accion) {
            QVERIFY(qxtest::En_Otra_Copia([&] { return Recrear_Accion(p.e, s); }));
        } else {
            QVERIFY(Otra_Copia_Cambia(
                s, QStringLiteral("DELETE FROM %1 WHERE %2 = %3").arg(tabla, columna).arg(numero), false));
            QVERIFY(Otra_Copia_Cambia(s, Fila_De_La_Otra(tabla, numero), true));
        }
        const QStringList delOtro = qxtest::Foto(p.e, QStringLiteral("BASKW"), Tablas());
        const QString costesOtro = p.costes();
        // A list's row typed in place is given up at once: the lists read again as stored, or the
        // action list shown; the editor stays, refusing each Aceptar.
        for (int vez = 1; vez <= (enLinea ? 1 : 2); ++vez) {
            const int antes = p.e.msg().cuenta();
            aceptar();
            qxtest::Borrado_Avisado(p.e, antes, QStringLiteral("C"), 41);
            QCOMPARE(p.e.msg().cuenta(), antes + 1);
            QCOMPARE(qxtest::Cambios(delOtro, qxtest::Foto(p.e, QStringLiteral("BASKW"), Tablas())), QStringList());
            QCOMPARE(p.costes(), costesOtro);
            if (enLinea && accion)
                return;
            if (enLinea) {
                QVERIFY(!g->filaPendiente());
                QCOMPARE(g->valor(g->buscarFila(colNumero, numero), colTexto).toString(), QLatin1String(kOtraCopia));
            } else {
                QVERIFY(u.w(centros ? QStringLiteral("FrameAM") : QStringLiteral("Boton(3)"))->isVisible());
            }
        }
        // Left: Cancelar.
        if (!enLinea) {
            u.click(QStringLiteral("Boton(3)"));
            Accion::Pasar();
        }
        if (accion)
            return;
        const int antes = p.e.msg().cuenta();
        abrir(intacta);
        aceptar();
        QCOMPARE(p.e.msg().cuenta(), antes);
        QCOMPARE(p.e.valor("BASKW", QStringLiteral("SELECT %1 FROM %2 WHERE %3 = %4")
                                        .arg(guardado, tabla, columna).arg(intacta)),
                 valor);
        QCOMPARE(g->valor(g->buscarFila(colNumero, numero), colTexto).toString(), QLatin1String(kOtraCopia));
    };
    En_La_Lista(p, boton, pasos);
    Accion::Pasar();
    // The action gone: once its editor is left, the action list shows.
    QCOMPARE(p.k.kw->Pantalla(QStringLiteral("FrmAccion")) != nullptr, accion);
    QCOMPARE(p.e.errores().count(), 0);
}

void TstFilasOtraCopia::centrosDesmarcados_data()
{
    QTest::addColumn<QString>("letra"); // the user's language
    QTest::addColumn<bool>("leidos"); // the page opened with the action's centre; otherwise with none
    // What another copy does to the centres once the page is open, one statement after another.
    QTest::addColumn<QStringList>("otraCopia");
    const QString nueva = QStringLiteral("INSERT INTO DBQXKWCT (QXCTNIF, QXCTDISCRIMI, QXCTNRO, QXCTNREN, QXCTRAZSOC)"
                                         " VALUES (' 12345674', 'ZZ', 1, %1, '")
        + QLatin1String(kOtraCopia) + QStringLiteral("')");
    const QString borrada = QStringLiteral("DELETE FROM DBQXKWCT WHERE QXCTNREN = 1");
    QTest::newRow("untouched") << "C" << true << QStringList();
    QTest::newRow("another added") << "C" << true << QStringList{nueva.arg(2)};
    QTest::newRow("another added, Basque") << "E" << true << QStringList{nueva.arg(2)};
    QTest::newRow("re-created") << "C" << true << QStringList{borrada, nueva.arg(1)};
    QTest::newRow("deleted") << "C" << true << QStringList{borrada};
    QTest::newRow("none read, another added") << "C" << false << QStringList{nueva.arg(1)};
    QTest::newRow("none read, untouched") << "C" << false << QStringList();
}

// The criteria's second page, 6.1 ticked, while another copy adds, deletes or stores again a work
// centre of the action under its number: unticking 6.1 (the deletion's question answered yes)
// deletes nothing, told once in the user's language that the centres changed (under the title of
// the notice of a row gone), the tick stays and the other copy's
// centres and the action are whole; the centres read again, unticking it once more deletes every
// one, asked again where there are any. Where nobody touched them they go at the first untick, asked
// where there are any, nothing told; with none, nothing is written.
void TstFilasOtraCopia::centrosDesmarcados()
{
    QFETCH(QString, letra);
    QFETCH(bool, leidos);
    QFETCH(QStringList, otraCopia);
    Plan p(letra);
    if (!leidos)
        QVERIFY(p.e.sql("BASKW", QStringLiteral("DELETE FROM DBQXKWCT")));
    QVERIFY(p.Pagina_Centros());
    const ModVarCon &s = p.k.estado();
    for (const QString &sentencia : otraCopia)
        QVERIFY(Otra_Copia_Cambia(s, sentencia, false));
    const QString centros = QStringLiteral("SELECT count(*) FROM DBQXKWCT WHERE QXCTNRO = 1");
    // 6.1 unticked, its question (asked where there are centres to delete) answered yes.
    const auto desmarcar = [&](bool pregunta) {
        const int antes = p.e.msg().cuenta();
        if (pregunta)
            p.e.msg().responder(clsMensaje::Si);
        p.k.u.click(QStringLiteral("V61"));
        Accion::Pasar();
        QCOMPARE(p.e.textos().mid(antes).count(ModUtil::Carga_Texto(5218)), pregunta ? 1 : 0);
    };
    const QStringList delOtro = qxtest::Foto(p.e, QStringLiteral("BASKW"), Tablas());
    const bool cambiados = !otraCopia.isEmpty();
    const int antes = p.e.msg().cuenta();
    if (cambiados) {
        desmarcar(leidos);
        // The program's own words, not the common notice of a row deleted.
        const QString cambiados = ModUtil::Carga_Texto(5098);
        QVERIFY(cambiados.contains(letra == u"C" ? QStringLiteral("centros") : QStringLiteral("lantokiak")));
        qxtest::Borrado_Avisado(p.e, antes, letra, cambiados);
        QCOMPARE(p.e.msg().cuenta(), antes + (leidos ? 2 : 1));
        QCOMPARE(qxtest::Cambios(delOtro, qxtest::Foto(p.e, QStringLiteral("BASKW"), Tablas())), QStringList());
        QVERIFY(p.marcado(QStringLiteral("V61")));
        QVERIFY(p.w(QStringLiteral("CmdDat(61)"))->isEnabled());
    }
    // Read again (or untouched): unticked, the centres as stored now go.
    const bool hay = p.e.cuenta("BASKW", centros) > 0;
    const int otraVez = p.e.msg().cuenta();
    desmarcar(hay);
    QCOMPARE(p.e.msg().cuenta(), otraVez + (hay ? 1 : 0));
    QCOMPARE(p.e.cuenta("BASKW", centros), 0);
    QVERIFY(!p.marcado(QStringLiteral("V61")));
    QVERIFY(!p.w(QStringLiteral("CmdDat(61)"))->isEnabled());
    // A delete takes the action's validated mark with it; none to delete writes nothing.
    QCOMPARE(p.e.valor("BASKW", "SELECT QXACVAL FROM DBQXKWAC WHERE QXACNRO = 1"),
             hay ? QStringLiteral("0") : QStringLiteral("1"));
    QCOMPARE(p.e.errores().count(), 0);
}

QX_TEST(TstFilasOtraCopia)
#include "tst_filasotracopia.moc"
