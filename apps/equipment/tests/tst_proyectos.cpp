// The project list of XK04 and the project dialog: the toolbar, the rows and their state colours,
// a project begun, changed or deleted, and the printed draft.
#include "apps/equipment/tests/PruebaXK.h"
#include "platform/base/Textos.h"
#include "platform/testsupport/Bloqueo.h"
#include "platform/testsupport/OtraCopia.h"
#include "platform/testsupport/PdfText.h"
#include "platform/testsupport/TextosLargos.h"
#include "platform/testsupport/AvisoImpresos.h"
#include "platform/testsupport/TestMain.h"
#include "platform/testsupport/VueltaALista.h"
#include "platform/ui/BarraQK2.h"
#include "platform/ui/clsMensaje.h"

#include <QAction>
#include <QLabel>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>

using namespace pruebaxk;

namespace {

const QString kProyectos = QStringLiteral(
    "INSERT INTO DBQXXKPR (QXPRNIF, QXPRDISCRIMI, QXPRSERV, QXPRTIPO, QXPRSUBTIPO, QXPRANIO, QXPRNUMEXP, QXPRIDPRO,"
    " QXPRDESPRO, QXPRTISB, QXPRTOAD, QXPRTOIN, QXPRTOAI, QXPRVALIDADO) VALUES"
    " (' 12345674', 'ZZ', '4', '12', 'XK', '2004', 0, 3, 'Taller de soldadura', 'E', 1000, 250.5, 1250.5, 1),"
    " (' 12345674', 'ZZ', '4', '12', 'XK', '2004', 0, 1, 'Gestión de centros', 'G', 0, 0, 0, 0),"
    " (' 12345674', 'ZZ', '4', '12', 'XK', '2004', 0, 2, 'Aula de robótica', 'E', 100, 0, 100, 0),"
    " ('B99999999', '00', '4', '12', 'XK', '2004', 0, 1, 'De otra entidad', 'E', 0, 0, 0, 1);"
    "INSERT INTO DBQXXKF1 (QXPRNIF, QXPRDISCRIMI, QXPRIDPRO, QXPRIDFA, QXPRNALU) VALUES (' 12345674', 'ZZ', 2, '09', 12);"
    "INSERT INTO DBQXXKAI (QXPRNIF, QXPRDISCRIMI, QXPRIDPRO, QXPRIDAI, QXPRADIN, QXPRDESC, QXPRIMPO)"
    " VALUES (' 12345674', 'ZZ', 2, 1, 'A', 'Torno', 100), (' 12345674', 'ZZ', 3, 1, 'A', 'Soldadora', 1000),"
    " (' 12345674', 'ZZ', 3, 2, 'I', 'Extractor', 250.5)");

bool botonActivo(QWidget *w, const QString &nombre)
{
    auto *b = w->findChild<QToolButton *>(nombre);
    return b && b->isEnabled() && b->isVisible();
}

// The grid paints the current row's background in this colour (the style may shade it a little).
bool fondoDeLaFila(GridEX *g, const QColor &esperado)
{
    QApplication::processEvents();
    const QModelIndex i = g->model()->index(g->filaActual() - 1, 0);
    const QRect r = g->visualRect(i);
    const QColor c = g->viewport()->grab().toImage().pixelColor(r.left() + 1, r.center().y());
    const bool cerca = qAbs(c.red() - esperado.red()) <= 24 && qAbs(c.green() - esperado.green()) <= 24
        && qAbs(c.blue() - esperado.blue()) <= 24;
    if (!cerca)
        qWarning() << "fondo" << c << "esperado" << esperado;
    return cerca;
}

} // namespace

class TstProyectos : public QObject {
    Q_OBJECT
private slots:
    void barra();
    void lista();
    void coloresDeEstado();
    void nuevoProyecto();
    void descripcionDeVariasLineas();
    void cancelarDaBarra_data();
    void cancelarDaBarra();
    void barraEnLasPaginas_data();
    void barraEnLasPaginas();
    void modificar();
    void borrar();
    void imprimir();
    void impresionFallida();
    void porcentajeEnElBorrador_data();
    void porcentajeEnElBorrador();
    void textosLargosEnteros_data();
    void textosLargosEnteros();
    void listaEnEuskera();
    void sinPoderLeer();
    void abrirSinPoderLeer_data();
    void abrirSinPoderLeer();
    void vueltaALaLista_data();
    void vueltaALaLista();
};

// The projects button opens the list and leaves the toolbar disabled until the list's own button
// goes back to the main window.
void TstProyectos::barra()
{
    ProgramaXK p;
    QVERIFY(p.v->accion(QStringLiteral("PROYECTOS"))->isEnabled());
    abrirLista(p);
    QWidget *lista = p.pantalla(QStringLiteral("FrmProy"));
    QVERIFY(lista);
    for (QAction *a : p.v->barra()->actions())
        QVERIFY(!a->isEnabled());
    // An empty list: only a new project or the main window.
    QVERIFY(botonActivo(lista, QStringLiteral("Boton(0)")));
    QVERIFY(botonActivo(lista, QStringLiteral("Boton(3)")));
    for (const char *b : {"Boton(1)", "Boton(2)", "Boton(4)"})
        QVERIFY2(!botonActivo(lista, QString::fromLatin1(b)), b);
    p.u.click(QStringLiteral("Boton(3)"));
    QTRY_VERIFY(!p.pantalla(QStringLiteral("FrmProy")));
    QVERIFY(p.v->accion(QStringLiteral("SALIR"))->isEnabled());
    QVERIFY(p.v->accion(QStringLiteral("PROYECTOS"))->isEnabled());
    QCOMPARE(p.e.msg().cuenta(), 0);
}

// Every project of the entity, of both kinds, in the order of its number; no other entity's.
void TstProyectos::lista()
{
    ProgramaXK p(kProyectos);
    abrirLista(p);
    GridEX *g = p.grid(QStringLiteral("GridPro"));
    QVERIFY(g);
    QCOMPARE(g->filas(), 3);
    QStringList vistas;
    for (int f = 1; f <= 3; ++f)
        vistas << g->valor(f, 1).toString() + u' ' + g->valor(f, 2).toString();
    QCOMPARE(vistas, (QStringList{"1 Gestión de centros", "2 Aula de robótica", "3 Taller de soldadura"}));
    QCOMPARE(g->titulo(1), Carga_Texto(109));
    QCOMPARE(g->titulo(2), Carga_Texto(110));
    QCOMPARE(g->titulo(3), Carga_Texto(111));
    for (const char *b : {"Boton(0)", "Boton(1)", "Boton(2)", "Boton(3)", "Boton(4)"})
        QVERIFY2(botonActivo(p.pantalla(QStringLiteral("FrmProy")), QString::fromLatin1(b)), b);
}

// Validated rows in dark green on white, the others red on white; the selected row takes the
// highlighted colour of its own state, whichever way the user moves to it.
void TstProyectos::coloresDeEstado()
{
    ProgramaXK p(kProyectos);
    abrirLista(p);
    GridEX *g = p.grid(QStringLiteral("GridPro"));
    QCOMPARE(g->colorTexto(3), QColor(0, 128, 64));
    QCOMPARE(g->colorFondo(3), QColor(255, 255, 255));
    QCOMPARE(g->colorTexto(1), QColor(216, 5, 27));
    QCOMPARE(g->colorTexto(2), QColor(216, 5, 27));
    p.u.celda(QStringLiteral("GridPro"), 3, 2);
    QVERIFY(fondoDeLaFila(g, QColor(0, 128, 64)));
    qxtest::Usuario::tecla(Qt::Key_Up);
    QCOMPARE(g->filaActual(), 2);
    QVERIFY(fondoDeLaFila(g, QColor(216, 5, 27)));
    qxtest::Usuario::tecla(Qt::Key_Down);
    QVERIFY(fondoDeLaFila(g, QColor(0, 128, 64)));
}

// A new project: its description first, then its activity; the dialog numbers it in memory and
// opens the first page of its path without storing anything.
void TstProyectos::nuevoProyecto()
{
    ProgramaXK p(kProyectos);
    abrirLista(p);
    bool visto = false;
    alAbrirse(QStringLiteral("FrmNuPro"), [&](QWidget *d) {
        auto u = en(d);
        QVERIFY(!d->findChild<QLabel *>(QStringLiteral("Etiqueta(3)"))->isVisible());
        for (const char *o : {"optDato(0)", "optDato(1)"}) {
            auto *r = d->findChild<QRadioButton *>(QString::fromLatin1(o));
            QVERIFY(r->isEnabled() && !r->isChecked());
        }
        QVERIFY(!d->findChild<QToolButton *>(QStringLiteral("Boton(2)"))->isVisible());
        QCOMPARE(d->findChild<QWidget *>(QStringLiteral("BarraQK21"))->property("Titulo").toString(), Carga_Texto(3));
        // Nothing typed, nothing chosen: the description is asked for first, alone.
        u.click(QStringLiteral("Boton(0)"));
        QCOMPARE(p.e.textos(), QStringList{Carga_Texto(5013)});
        QCOMPARE(p.e.msg().ultimo().tipo, 1);
        escribirVarias(d, QStringLiteral("Dato"), QStringLiteral("Laboratorio de automatismos"));
        u.click(QStringLiteral("Boton(0)"));
        QCOMPARE(p.e.msg().ultimo().texto, Carga_Texto(5001));
        u.click(QStringLiteral("optDato(0)"));
        visto = true;
        u.click(QStringLiteral("Boton(0)"));
    });
    p.u.click(QStringLiteral("Boton(0)"));
    QVERIFY(visto);
    QVERIFY(sinDialogo());
    QVERIFY(p.pantalla(QStringLiteral("FrmPNE1")));
    QVERIFY(!p.pantalla(QStringLiteral("FrmProy")));
    const T_clsXK &t = p.v->var().gtProyecto;
    QCOMPARE(t.QXPRIDPRO, 4);
    QCOMPARE(t.QXPRTISB, QStringLiteral("E"));
    QCOMPARE(t.QXPRDESPRO, QStringLiteral("Laboratorio de automatismos"));
    QCOMPARE(t.QXPRSUBTIPO, QStringLiteral("XK"));
    QCOMPARE(t.QXPRANIO, QStringLiteral("2004"));
    QCOMPARE(p.v->var().gsModoProyecto, ModoProyecto::Nuevo);
    QCOMPARE(p.cuenta("SELECT count(*) FROM DBQXXKPR WHERE QXPRIDPRO = 4"), 0);
    QVERIFY(!p.v->accion(QStringLiteral("SALIR"))->isEnabled());
}

// The description keeps its line breaks and takes 150 characters at most, typed or pasted: a
// paste that would not fit is refused whole.
void TstProyectos::descripcionDeVariasLineas()
{
    ProgramaXK p(kProyectos);
    abrirLista(p);
    const QString dos = QStringLiteral("Aula de mecanizado\nTaller de soldadura ");
    alAbrirse(QStringLiteral("FrmNuPro"), [&](QWidget *d) {
        auto u = en(d);
        auto *dato = d->findChild<QPlainTextEdit *>(QStringLiteral("Dato"));
        u.escribir(QStringLiteral("Dato"), dos);
        copiar(QString(200, u'x'));
        qxtest::Usuario::tecla(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(dato->toPlainText(), dos);
        copiar(QString(150 - dos.size(), u'x'));
        qxtest::Usuario::tecla(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(dato->toPlainText().size(), 150);
        // Full: neither a key nor a line break goes in.
        qxtest::Usuario::teclear(QStringLiteral("y\n"));
        QCOMPARE(dato->toPlainText().size(), 150);
        u.click(QStringLiteral("optDato(1)"));
        u.click(QStringLiteral("Boton(0)"));
    });
    p.u.click(QStringLiteral("Boton(0)"));
    QVERIFY(sinDialogo());
    QVERIFY(p.pantalla(QStringLiteral("FrmPNG1")));
    QCOMPARE(p.v->var().gtProyecto.QXPRDESPRO, dos + QString(150 - dos.size(), u'x'));
    p.u.click(QStringLiteral("Boton(3)"));
    QCOMPARE(p.valor("SELECT QXPRDESPRO FROM DBQXXKPR WHERE QXPRNIF = ' 12345674' AND QXPRIDPRO = 4"),
             dos + QString(150 - dos.size(), u'x'));
}

// Cancelling the dialog, with its button or Escape, goes back to the list with the main window's
// toolbar enabled; its projects button then reads the list again, which is never open twice.
void TstProyectos::cancelarDaBarra_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("Cancelar") << false;
    QTest::newRow("Escape") << true;
}

void TstProyectos::cancelarDaBarra()
{
    QFETCH(bool, escape);
    ProgramaXK p(kProyectos);
    abrirLista(p);
    alAbrirse(QStringLiteral("FrmNuPro"), [=](QWidget *d) {
        escribirVarias(d, QStringLiteral("Dato"), QStringLiteral("Nada"));
        if (escape)
            qxtest::Usuario::escape();
        else
            en(d).click(QStringLiteral("Boton(1)"));
    });
    p.u.click(QStringLiteral("Boton(0)"));
    QVERIFY(sinDialogo());
    QVERIFY(p.pantalla(QStringLiteral("FrmProy")));
    QCOMPARE(p.grid(QStringLiteral("GridPro"))->filas(), 3);
    for (QAction *a : p.v->barra()->actions())
        QVERIFY(a->isEnabled());
    QCOMPARE(p.cuenta("SELECT count(*) FROM DBQXXKPR"), 4);
    QVERIFY(p.e.sql(QStringLiteral("BASXK"), QStringLiteral("DELETE FROM DBQXXKPR WHERE QXPRIDPRO = 3")));
    abrirLista(p);
    QCOMPARE(p.grid(QStringLiteral("GridPro"))->filas(), 2);
    int listas = 0;
    for (QWidget *w : p.v->findChildren<QWidget *>(QStringLiteral("FrmProy")))
        listas += w->isVisible();
    QCOMPARE(listas, 1);
    QVERIFY(!p.v->accion(QStringLiteral("PROYECTOS"))->isEnabled());
}

// However the list that opens a project was reached (from the toolbar, or back from a project
// dialog left with Cancelar, which enables the toolbar beside it), the project's pages are open
// with the toolbar disabled on each of them, so neither the list nor another project opens over
// them; back at the list the toolbar is as it stood beside it. Opened and stored again, the
// project is stored as it was.
void TstProyectos::barraEnLasPaginas_data()
{
    QTest::addColumn<bool>("cancelado"); // the list reached back from a dialog left with Cancelar
    QTest::addColumn<int>("fila");       // the project's row in the list
    QTest::addColumn<QString>("pagina"); // its path's pages, without their number
    QTest::addColumn<int>("paginas");
    QTest::newRow("after Cancelar, equipment") << true << 3 << "FrmPNE" << 5;
    QTest::newRow("after Cancelar, management costs") << true << 1 << "FrmPNG" << 2;
    QTest::newRow("from the toolbar") << false << 2 << "FrmPNE" << 5;
}

void TstProyectos::barraEnLasPaginas()
{
    QFETCH(bool, cancelado);
    QFETCH(int, fila);
    QFETCH(QString, pagina);
    QFETCH(int, paginas);
    ProgramaXK p(kProyectos);
    const auto barra = [&p] {
        QStringList activas;
        for (QAction *a : p.v->barra()->actions())
            if (a->isEnabled())
                activas << (a->objectName().isEmpty() ? QStringLiteral("|") : a->objectName());
        return activas;
    };
    abrirLista(p);
    if (cancelado) {
        // A new project asked for with no description: told, then left.
        alAbrirse(QStringLiteral("FrmNuPro"), [&](QWidget *d) {
            en(d).click(QStringLiteral("Boton(0)"));
            QCOMPARE(p.e.textos(), QStringList{Carga_Texto(5013)});
            en(d).click(QStringLiteral("Boton(1)"));
        });
        p.u.click(QStringLiteral("Boton(0)"));
        QVERIFY(sinDialogo());
    }
    const QStringList enLaLista = barra();
    const QStringList todas{QStringLiteral("SALIR"), QStringLiteral("|"), QStringLiteral("PROYECTOS")};
    QCOMPARE(enLaLista, cancelado ? todas : QStringList());
    QStringList primera;
    for (int vez = 1; vez <= 2; ++vez) {
        abrirProyecto(p, fila);
        for (int i = 1; i <= paginas; ++i) {
            QVERIFY2(p.pantalla(pagina + QString::number(i)), qPrintable(pagina + QString::number(i)));
            QCOMPARE(barra(), QStringList());
            p.u.click(QString::fromLatin1(i < paginas ? "Boton(1)" : "Boton(3)"));
        }
        QVERIFY(p.pantalla(QStringLiteral("FrmProy")));
        for (int i = 1; i <= paginas; ++i)
            QVERIFY(!p.pantalla(pagina + QString::number(i)));
        QCOMPARE(barra(), enLaLista);
        if (vez == 1)
            primera = guardado(p);
    }
    QCOMPARE(qxtest::Cambios(primera, guardado(p)), QStringList());
    QCOMPARE(p.e.msg().cuenta(), cancelado ? 1 : 0);
}

// A double click opens the row's project: its description and state shown, its activity locked;
// the new description reaches the database only when a page stores the project.
void TstProyectos::modificar()
{
    ProgramaXK p(kProyectos);
    abrirLista(p);
    alAbrirse(QStringLiteral("FrmNuPro"), [&](QWidget *d) {
        auto *estado = d->findChild<QLabel *>(QStringLiteral("Etiqueta(3)"));
        QVERIFY(estado->isVisible());
        QCOMPARE(estado->text(), QStringLiteral("PROYECTO EN ESTADO: VALIDADO"));
        QCOMPARE(estado->palette().color(QPalette::WindowText), QColor(0, 128, 0));
        QCOMPARE(d->findChild<QPlainTextEdit *>(QStringLiteral("Dato"))->toPlainText(),
                 QStringLiteral("Taller de soldadura"));
        auto *e = d->findChild<QRadioButton *>(QStringLiteral("optDato(0)"));
        QVERIFY(e->isChecked() && !e->isEnabled());
        QVERIFY(!d->findChild<QRadioButton *>(QStringLiteral("optDato(1)"))->isEnabled());
        escribirVarias(d, QStringLiteral("Dato"), QStringLiteral("Taller de soldadura TIG"));
        en(d).click(QStringLiteral("Boton(0)"));
    });
    p.u.dobleClickCelda(QStringLiteral("GridPro"), 3, 2);
    QVERIFY(sinDialogo());
    QVERIFY(p.pantalla(QStringLiteral("FrmPNE1")));
    QCOMPARE(p.valor("SELECT QXPRDESPRO FROM DBQXXKPR WHERE QXPRNIF = ' 12345674' AND QXPRIDPRO = 3"),
             QStringLiteral("Taller de soldadura"));
    // Stored from the page, the project is no longer validated and the list shows it in red.
    p.u.click(QStringLiteral("Boton(3)"));
    QVERIFY(p.pantalla(QStringLiteral("FrmProy")));
    QCOMPARE(p.valor("SELECT QXPRDESPRO || '/' || QXPRVALIDADO FROM DBQXXKPR WHERE QXPRNIF = ' 12345674'"
                     " AND QXPRIDPRO = 3"),
             QStringLiteral("Taller de soldadura TIG/0"));
    QCOMPARE(p.grid(QStringLiteral("GridPro"))->colorTexto(3), QColor(216, 5, 27));
    QCOMPARE(p.valor("SELECT QXPRTOAI FROM DBQXXKPR WHERE QXPRNIF = ' 12345674' AND QXPRIDPRO = 3"),
             QStringLiteral("1250.5"));
}

// A deletion asks twice; only two yes answers delete, and the project goes with its rows; the
// list is shown again with the toolbar enabled.
void TstProyectos::borrar()
{
    ProgramaXK p(kProyectos);
    abrirLista(p);
    p.u.celda(QStringLiteral("GridPro"), 2, 2);
    alAbrirse(QStringLiteral("FrmNuPro"), [&](QWidget *d) {
        auto u = en(d);
        QVERIFY(!d->findChild<QWidget *>(QStringLiteral("Dato"))->isEnabled());
        QVERIFY(!d->findChild<QToolButton *>(QStringLiteral("Boton(0)"))->isVisible());
        p.e.msg().responder(clsMensaje::No);
        u.click(QStringLiteral("Boton(2)"));
        p.e.msg().responder({clsMensaje::Si, clsMensaje::No});
        u.click(QStringLiteral("Boton(2)"));
        QCOMPARE(p.cuenta("SELECT count(*) FROM DBQXXKPR WHERE QXPRNIF = ' 12345674' AND QXPRIDPRO = 2"), 1);
        QCOMPARE(p.e.textos(), (QStringList{Carga_Texto(5002), Carga_Texto(5002), Carga_Texto(5003)}));
        QCOMPARE(p.e.msg().ultimo().titulo, Carga_Texto(1));
        p.e.msg().responder({clsMensaje::Si, clsMensaje::Si});
        u.click(QStringLiteral("Boton(2)"));
    });
    p.u.click(QStringLiteral("Boton(2)"));
    QVERIFY(sinDialogo());
    QVERIFY(p.pantalla(QStringLiteral("FrmProy")));
    QCOMPARE(p.grid(QStringLiteral("GridPro"))->filas(), 2);
    QCOMPARE(p.cuenta("SELECT count(*) FROM DBQXXKPR WHERE QXPRNIF = ' 12345674' AND QXPRIDPRO = 2"), 0);
    QCOMPARE(p.cuenta("SELECT count(*) FROM DBQXXKF1 WHERE QXPRIDPRO = 2"), 0);
    QCOMPARE(p.cuenta("SELECT count(*) FROM DBQXXKAI WHERE QXPRIDPRO = 2"), 0);
    for (QAction *a : p.v->barra()->actions())
        QVERIFY(a->isEnabled());
}

// The draft of the selected project goes to the printer marked as a draft, for the entity and
// that project only.
void TstProyectos::imprimir()
{
    ProgramaXK p(kProyectos);
    abrirLista(p);
    p.u.celda(QStringLiteral("GridPro"), 3, 2);
    p.u.click(QStringLiteral("Boton(4)"));
    QCOMPARE(p.e.impresiones().jobs.size(), 1);
    const report::PrintJob &j = p.e.impresiones().jobs.first();
    QCOMPARE(j.result, 0);
    // Without a printer the user is told where the draft went.
    QCOMPARE(qxtest::Avisos_De_Impresion(p.e.msg()), QList<QStringList>{{j.outputFile}});
    QCOMPARE(p.e.msg().cuenta(), 1);
    QCOMPARE(j.reportName(), QStringLiteral("XEKUNA"));
    QCOMPARE(j.formula(QStringLiteral("Borrador")), QStringLiteral("1"));
    QCOMPARE(j.destination, 1);
    QCOMPARE(j.selectionFormula, QStringLiteral("{DBQXDAGE.DG_NIF} = ' 12345674' AND {DBQXDAGE.DG_DISCRIMI} = 'ZZ'"
                                                " AND {DBQXXKPR.QXPRIDPRO} = 3"));
    QCOMPARE(j.dataFiles.value(0), p.e.carpeta().base(QStringLiteral("BASXK")));
    QCOMPARE(j.dataFiles.value(1), p.e.carpeta().general());
    QVERIFY(!j.subreportDataFiles.contains(QStringLiteral("Entidad")));
    QCOMPARE(j.subreportDataFiles.value(QStringLiteral("Costes")).value(0), p.e.carpeta().base(QStringLiteral("BASXK")));
    const QString texto = qxtest::pdfText(j.outputFile);
    QVERIFY2(texto.contains(QStringLiteral("Taller de soldadura")), qPrintable(texto));
    QVERIFY(texto.contains(QStringLiteral("1.250,50")));
    QVERIFY(!texto.contains(QStringLiteral("Aula de robótica")));
    QVERIFY(p.pantalla(QStringLiteral("FrmProy")));
}

// A print that fails says so, in two lines, under the suite's name.
void TstProyectos::impresionFallida()
{
    ProgramaXK p(kProyectos);
    p.e.impresiones().failRun(0, 20545);
    abrirLista(p);
    p.u.click(QStringLiteral("Boton(4)"));
    QCOMPARE(p.e.msg().cuenta(), 1);
    QCOMPARE(p.e.msg().ultimo().titulo, QStringLiteral("Quexora"));
    QCOMPARE(p.e.msg().ultimo().texto, Carga_Texto(5202) + u'\r' + Carga_Texto(5203));
    QVERIFY(p.pantalla(QStringLiteral("FrmProy")));
}

// A management-costs project whose annex-2 share an earlier version stored unrounded: the draft
// prints it as page 1/2's box shows it, cut to the hundredth, not rounded up. Opened and stored,
// the share is kept as it shows; opened and stored again nothing changes, and the draft prints it
// the same.
void TstProyectos::porcentajeEnElBorrador_data()
{
    QTest::addColumn<int>("anexo2");     // annex-2 courses
    QTest::addColumn<int>("cursos");     // all the courses
    QTest::addColumn<QString>("caja");   // what the box shows
    QTest::addColumn<QString>("impreso"); // what the draft prints
    QTest::addColumn<QString>("redondo"); // what it would print rounded
    QTest::newRow("two thirds") << 2 << 3 << "66,66" << "66,66" << "66,67";
    QTest::newRow("one seventh") << 1 << 7 << "14,28" << "14,28" << "14,29";
    QTest::newRow("eight ninths") << 8 << 9 << "88,88" << "88,88" << "88,89";
}

void TstProyectos::porcentajeEnElBorrador()
{
    QFETCH(int, anexo2);
    QFETCH(int, cursos);
    QFETCH(QString, caja);
    QFETCH(QString, impreso);
    QFETCH(QString, redondo);
    const QString entidad = QStringLiteral("' 12345674', 'ZZ', '4', '12', 'XK', '2004', 0");
    ProgramaXK p(QStringLiteral("INSERT INTO DBQXXKPR (QXPRNIF, QXPRDISCRIMI, QXPRSERV, QXPRTIPO, QXPRSUBTIPO, QXPRANIO,"
                                " QXPRNUMEXP, QXPRIDPRO, QXPRDESPRO, QXPRTISB, QXPRTOCU, QXPRTCA2, QXPRPORC) VALUES"
                                " (%1, 1, 'Gestión de centros', 'G', %2, %3, 100.0 * %3 / %2);"
                                "INSERT INTO DBQXXKF2 VALUES (%1, 1, '02', %3, NULL, 1), (%1, 1, '05', %4, NULL, 0);")
                     .arg(entidad)
                     .arg(cursos)
                     .arg(anexo2)
                     .arg(cursos - anexo2));
    QCOMPARE(p.valor("SELECT QXPRPORC FROM DBQXXKPR").toDouble(), 100.0 * anexo2 / cursos);
    const auto imprimir = [&] {
        p.e.impresiones().jobs.clear();
        p.u.celda(QStringLiteral("GridPro"), 1, 2);
        p.u.click(QStringLiteral("Boton(4)"));
        QCOMPARE(p.e.impresiones().jobs.size(), 1);
        const QString texto = qxtest::pdfText(p.e.impresiones().jobs.first().outputFile);
        QVERIFY2(texto.contains(QStringLiteral("Porcentaje de cursos del anexo 2 (%) ") + impreso), qPrintable(texto));
        QVERIFY2(!texto.contains(redondo), qPrintable(texto));
    };
    abrirLista(p);
    imprimir();
    // Opened, the box shows the same; stored, the share is kept as it shows.
    abrirProyecto(p);
    QVERIFY(p.pantalla(QStringLiteral("FrmPNG1")));
    QCOMPARE(p.texto(QStringLiteral("QXPRPORC")), caja);
    p.u.click(QStringLiteral("Boton(3)"));
    QVERIFY(p.pantalla(QStringLiteral("FrmProy")));
    QCOMPARE(p.valor("SELECT QXPRPORC FROM DBQXXKPR").toDouble(), caja.replace(u',', u'.').toDouble());
    const QStringList antes = guardado(p);
    abrirProyecto(p);
    p.u.click(QStringLiteral("Boton(3)"));
    QVERIFY(p.pantalla(QStringLiteral("FrmProy")));
    QCOMPARE(qxtest::Cambios(antes, guardado(p)), QStringList());
    imprimir();
}

// The project list's title strip in Basque.
void TstProyectos::listaEnEuskera()
{
    ProgramaXK p({}, QStringLiteral("E"));
    abrirLista(p);
    QCOMPARE(p.u.w<BarraQK2>(QStringLiteral("BarraQK21"))->Titulo(), QStringLiteral("Proiektuen zerrenda"));
}

// The list opened with the equipment database locked and Cancelar answered: it says it could not
// be read and offers no new project, change, delete or print; once the file is free a click on it
// reads the projects and everything is offered again.
void TstProyectos::sinPoderLeer()
{
    ProgramaXK p(kProyectos);
    p.e.msg().limpiar();
    auto bloqueo = std::make_unique<qxtest::Bloqueo>(p.e.carpeta().base(QStringLiteral("BASXK")));
    QVERIFY(bloqueo->ok);
    p.e.msg().responder(clsMensaje::Cancelar);
    abrirLista(p);
    QCOMPARE(p.e.msg().cuenta(), 1);
    QCOMPARE(p.e.msg().ultimo().titulo, Textos::Texto_Comun(6, QStringLiteral("C")));
    GridEX *g = p.grid(QStringLiteral("GridPro"));
    QVERIFY(g->avisoSinLeer().startsWith(Textos::Texto_Comun(200, QStringLiteral("C"))));
    QWidget *lista = p.pantalla(QStringLiteral("FrmProy"));
    for (const char *b : {"Boton(0)", "Boton(1)", "Boton(2)", "Boton(4)"})
        QVERIFY2(!botonActivo(lista, QString::fromLatin1(b)), b);
    QVERIFY(botonActivo(lista, QStringLiteral("Boton(3)")));
    bloqueo.reset();
    p.u.click(QStringLiteral("GridPro"));
    QCOMPARE(p.e.msg().cuenta(), 1);
    QCOMPARE(g->filas(), 3);
    QCOMPARE(g->titulo(2), Carga_Texto(110));
    for (const char *b : {"Boton(0)", "Boton(1)", "Boton(2)", "Boton(3)", "Boton(4)"})
        QVERIFY2(botonActivo(lista, QString::fromLatin1(b)), b);
}

void TstProyectos::abrirSinPoderLeer_data()
{
    QTest::addColumn<QString>("boton");
    QTest::addColumn<bool>("borrado"); // another copy deleted the project; otherwise the file is held
    QTest::addColumn<bool>("soltado"); // the file held, let go of as the question shows
    QTest::newRow("change, file held") << "Boton(1)" << false << false;
    QTest::newRow("delete, file held") << "Boton(2)" << false << false;
    QTest::newRow("print, file held") << "Boton(4)" << false << false;
    QTest::newRow("change, file let go of before Cancelar") << "Boton(1)" << false << true;
    QTest::newRow("delete, file let go of before Cancelar") << "Boton(2)" << false << true;
    QTest::newRow("print, file let go of before Cancelar") << "Boton(4)" << false << true;
    QTest::newRow("change, deleted by another copy") << "Boton(1)" << true << false;
    QTest::newRow("delete, deleted by another copy") << "Boton(2)" << true << false;
}

// A project of the list opened for a change or a deletion, or its draft printed, when it cannot be
// read (the file held, Cancelar answered, also when the other program let go of it as the question
// showed) or another copy of the program deleted it meanwhile: told once, no project dialog opens,
// nothing is printed, and the user stays on the list (read anew, without the deleted one).
void TstProyectos::abrirSinPoderLeer()
{
    QFETCH(QString, boton);
    QFETCH(bool, borrado);
    QFETCH(bool, soltado);
    ProgramaXK p(kProyectos);
    abrirLista(p);
    GridEX *g = p.grid(QStringLiteral("GridPro"));
    p.u.celda(QStringLiteral("GridPro"), 3, 2);
    QCOMPARE(g->valor(1).toInt(), 3);
    std::unique_ptr<qxtest::Bloqueo> bloqueo;
    if (borrado) {
        QVERIFY(qxtest::En_Otra_Copia([&] {
            return p.e.sql(QStringLiteral("BASXK"), QStringLiteral("DELETE FROM DBQXXKAI WHERE QXPRIDPRO = 3;"
                                                                  "DELETE FROM DBQXXKPR WHERE QXPRIDPRO = 3;"));
        }));
    } else {
        bloqueo = std::make_unique<qxtest::Bloqueo>(p.e.carpeta().base(QStringLiteral("BASXK")));
        QVERIFY(bloqueo->ok);
        p.e.msg().responder(clsMensaje::Cancelar);
        if (soltado)
            MensajesPrueba::alMostrarse([&](const MensajesPrueba::Mostrado &) { bloqueo->soltar(); });
    }
    p.e.msg().limpiar();
    QCOMPARE(dialogosAbiertos([&] { p.u.click(boton); }), QStringList());
    MensajesPrueba::alMostrarse({});
    QCOMPARE(p.e.impresiones().jobs.size(), 0);
    QCOMPARE(p.e.msg().cuenta(), 1);
    if (borrado) {
        QCOMPARE(p.e.msg().ultimo().titulo, Textos::Texto_Comun(40, QStringLiteral("C")));
        // Told as what was asked and not done: nothing opened, or nothing deleted.
        QCOMPARE(p.e.msg().ultimo().texto, Textos::Texto_Comun(boton == u"Boton(1)" ? 43 : 42, QStringLiteral("C")));
    } else {
        QCOMPARE(p.e.msg().ultimo().titulo, Textos::Texto_Comun(6, QStringLiteral("C")));
    }
    bloqueo.reset();
    QVERIFY(p.pantalla(QStringLiteral("FrmProy")));
    QVERIFY(!p.pantalla(QStringLiteral("FrmPNE1")));
    QCOMPARE(g->filas(), borrado ? 2 : 3);
    QCOMPARE(p.cuenta("SELECT count(*) FROM DBQXXKPR WHERE QXPRIDPRO = 3"), borrado ? 0 : 1);
    QCOMPARE(p.e.errores().count(), 0);
    // The next project opens as usual.
    p.u.celda(QStringLiteral("GridPro"), 1, 2);
    const int id = g->valor(1).toInt();
    alAbrirse(QStringLiteral("FrmNuPro"), [&](QWidget *d) {
        QVERIFY(!en(d).texto(QStringLiteral("Dato")).isEmpty());
        en(d).click(QStringLiteral("Boton(1)"));
    });
    p.u.click(QStringLiteral("Boton(1)"));
    QVERIFY(sinDialogo());
    QCOMPARE(p.v->var().gtProyecto.QXPRIDPRO, id);
}

void TstProyectos::vueltaALaLista_data()
{
    using V = qxtest::VueltaALista;
    V::Columnas();
    V::Caso("changed, stored", 2, "grabar", 2, 2);
    V::Caso("changed, validated and stored", 2, "validar", 2, 2);
    V::Caso("changed, left without storing", 2, "salir", 2, 2);
    V::Caso("left from the dialog", 2, "cancelar", 2, 2);
    V::Caso("new, stored", 2, "nuevo grabar", 4, 4);
    V::Caso("new, left without storing", 2, "nuevo salir", 2, 2);
    V::Caso("new, left from the dialog", 2, "nuevo cancelar", 2, 2);
    V::Caso("deleted", 2, "borrar", 2, 3);
    V::Caso("the last one deleted", 3, "borrar", 2, 2);
}

// Back on the list from a project the user left it for, it stands on that project (the new one
// once stored), or where the user left it (a new one never stored), or on the row now in the place
// of the one deleted.
void TstProyectos::vueltaALaLista()
{
    const qxtest::VueltaALista v = qxtest::VueltaALista::Actual();
    const QString &camino = v.camino;
    const QString clave = QStringLiteral("' 12345674', 'ZZ', '4', '12', 'XK', '2004', 0");
    ProgramaXK p(QStringLiteral("INSERT INTO DBQXXKPR (QXPRNIF, QXPRDISCRIMI, QXPRSERV, QXPRTIPO, QXPRSUBTIPO,"
                                " QXPRANIO, QXPRNUMEXP, QXPRIDPRO, QXPRDESPRO, QXPRTISB) VALUES (%1, 1, 'Uno', 'E'),"
                                " (%1, 2, 'Dos', 'G'), (%1, 3, 'Tres', 'E');"
                                "INSERT INTO DBQXXKF2 VALUES (%1, 2, '09', 3, NULL, 1);")
                     .arg(clave));
    abrirLista(p);
    p.u.celda(QStringLiteral("GridPro"), v.desde, 2);
    if (camino == u"borrar") {
        borrarProyecto(p);
    } else if (camino.startsWith(u"nuevo")) {
        if (camino.endsWith(u"cancelar")) {
            alAbrirse(QStringLiteral("FrmNuPro"), [](QWidget *d) { en(d).click(QStringLiteral("Boton(1)")); });
            p.u.click(QStringLiteral("Boton(0)"));
            QVERIFY(sinDialogo());
        } else {
            pruebaxk::nuevoProyecto(p, QStringLiteral("Cuatro"), 0);
            QVERIFY(p.pantalla(QStringLiteral("FrmPNE1")));
            p.u.click(camino.endsWith(u"grabar") ? QStringLiteral("Boton(3)") : QStringLiteral("Boton(0)"));
        }
    } else if (camino == u"cancelar") {
        alAbrirse(QStringLiteral("FrmNuPro"), [](QWidget *d) { en(d).click(QStringLiteral("Boton(1)")); });
        p.u.click(QStringLiteral("Boton(1)"));
        QVERIFY(sinDialogo());
    } else {
        abrirProyecto(p, v.desde);
        QVERIFY(p.pantalla(QStringLiteral("FrmPNG1")));
        if (camino == u"validar") {
            // Page 2 given a 2004 deficit, as validation wants.
            p.u.click(QStringLiteral("Boton(1)"));
            QVERIFY(p.pantalla(QStringLiteral("FrmPNG2")));
            p.u.escribir(QStringLiteral("QXPRINAC"), QStringLiteral("1000"));
            p.u.escribir(QStringLiteral("QXPRGAAC"), QStringLiteral("1500"));
            p.u.enfocar(QStringLiteral("QXPRINAN"));
            p.u.click(QStringLiteral("Boton(4)"));
        } else {
            p.u.click(camino == u"grabar" ? QStringLiteral("Boton(3)") : QStringLiteral("Boton(0)"));
        }
    }
    QVERIFY2(p.pantalla(QStringLiteral("FrmProy")), qPrintable(p.e.textos().join(u'|')));
    QCOMPARE(p.e.msg().pendientes(), 0);
    QCOMPARE(v.Fallo(*p.grid(QStringLiteral("GridPro")), 1), QString());
    if (camino == u"validar")
        QCOMPARE(p.valor("SELECT QXPRVALIDADO FROM DBQXXKPR WHERE QXPRIDPRO = 2"), QStringLiteral("1"));
    // What Modificar opens is the project the list stands on.
    alAbrirse(QStringLiteral("FrmNuPro"), [](QWidget *d) { en(d).click(QStringLiteral("Boton(1)")); });
    p.u.click(QStringLiteral("Boton(1)"));
    QVERIFY(sinDialogo());
    QCOMPARE(p.v->var().glIdProyecto, v.registro);
}

// Every text of a project at its longest, as its boxes store it (the description 150 characters,
// the curricular project with no limit, here 4.000, the other several-line boxes 255, the
// availability date 12, the companies' tax numbers 9 and telephones 15), and the entity's name and
// representative at theirs: the draft shows each whole, every word in order, and the running
// header of every page the entity's whole name and the project. An equipment project (route E)
// with a row in each of its lists, and a management project (route G) with its courses (its
// draft has no financing, so no other subsidies).
void TstProyectos::textosLargosEnteros_data()
{
    QTest::addColumn<QString>("actividad");
    QTest::addColumn<QStringList>("textos");
    const QStringList entidad{"DBQXDAGE", "DBQXRELE"};
    QTest::newRow("equipment") << "E" << entidad + QStringList{"DBQXXKPR", "DBQXXKF1", "DBQXXKAI", "DBQXXKSC", "DBQXXKEP"};
    QTest::newRow("management") << "G" << entidad + QStringList{"DBQXXKPR", "DBQXXKF2"};
}

void TstProyectos::textosLargosEnteros()
{
    QFETCH(QString, actividad);
    QFETCH(QStringList, textos);
    const QString k = QStringLiteral("' 12345674', 'ZZ', '4', '12', 'XK', '2004', 0, 1");
    ProgramaXK p(QStringLiteral("INSERT INTO DBQXXKPR (QXPRNIF, QXPRDISCRIMI, QXPRSERV, QXPRTIPO, QXPRSUBTIPO, QXPRANIO,"
                                " QXPRNUMEXP, QXPRIDPRO, QXPRTISB, QXPRDOSU, QXPRDOEM, QXPRDORC, QXPRDOPG, QXPRVALIDADO)"
                                " VALUES (%1, '%2', 1, 1, 1, 1, 0);"
                                "INSERT INTO DBQXXKF%3 (QXPRNIF, QXPRDISCRIMI, QXPRSERV, QXPRTIPO, QXPRSUBTIPO, QXPRANIO,"
                                " QXPRNUMEXP, QXPRIDPRO, QXPRIDFA%4) VALUES (%1, '99'%5);"
                                "INSERT INTO DBQXXKAI VALUES (%1, 1, 'A', '', 1000), (%1, 2, 'I', '', 250);"
                                "INSERT INTO DBQXXKSC VALUES (%1, 1, '2003', '', 500, 400);"
                                "INSERT INTO DBQXXKEP VALUES (%1, 1, '', '', '', '');")
                     .arg(k, actividad, actividad == u"E" ? "1" : "2", actividad == u"E" ? "" : ", QXPRANX2",
                          actividad == u"E" ? "" : ", 1"),
                 {}, QStringLiteral("INSERT INTO DBQXRELE VALUES (' 12345674', 'ZZ', '', '12345678', 'Z');"));
    qxtest::TextosLargos t(p.e.carpeta());
    bool ok = t.llenarEntidad(QStringLiteral(" 12345674"));
    const auto llenar = [&](const QString &tabla, const QList<std::pair<QString, int>> &columnas) {
        for (const auto &[columna, largo] : columnas)
            ok = ok && t.llenar("BASXK", tabla, columna, largo);
    };
    llenar("DBQXXKPR", {{"QXPRDESPRO", 150}});
    if (actividad == u"E") {
        llenar("DBQXXKPR", {{"QXPRDEAD", 4000}, {"QXPRDEEL", 255}, {"QXPRFEDI", 12}});
        llenar("DBQXXKF1", {{"QXPRDEOT", 255}});
        llenar("DBQXXKAI", {{"QXPRDESC", 255}});
        llenar("DBQXXKEP", {{"QXPRECIF", 9}, {"QXPRENOM", 255}, {"QXPRPNOM", 255}, {"QXPRTCON", 15}});
        llenar("DBQXXKSC", {{"QXPRORGA", 255}});
    } else {
        llenar("DBQXXKF2", {{"QXPRDEOT", 255}});
    }
    QVERIFY(ok);
    abrirLista(p);
    p.u.celda(QStringLiteral("GridPro"), 1, 2);
    p.u.click(QStringLiteral("Boton(4)"));
    QCOMPARE(p.e.impresiones().sequence(), QStringList{QStringLiteral("XEKUNA")});
    const report::PrintJob &j = p.e.impresiones().jobs.first();
    QCOMPARE(j.result, 0);
    const QString nombre = t.texto(QStringLiteral("DBQXDAGE.DG_RAZSOCIAL"));
    const QStringList faltas =
        t.faltas(j.outputFile, textos, QStringLiteral("12345674 ZZ · ") + nombre + QStringLiteral(" · Proyecto 1"));
    QVERIFY2(faltas.isEmpty(), qPrintable(faltas.join(u'\n')));
}

QX_TEST(TstProyectos)
#include "tst_proyectos.moc"
