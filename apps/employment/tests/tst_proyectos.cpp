// The employment program's line chooser and project list, its draft prints and its searches, as
// a user drives them.
#include "Zj.h"
#include "apps/employment/shell/Borrador.h"
#include "apps/employment/shell/Busquedas.h"
#include "apps/employment/shell/Cajas.h"
#include "apps/employment/shell/FrmBuCodigo.h"
#include "apps/employment/shell/FrmProy.h"
#include "apps/employment/shell/MDISoZJ.h"
#include "apps/employment/shell/ParLetra.h"
#include "apps/employment/shell/Validacion.h"
#include "apps/shared/Programa.h"
#include "libs/common/Textos.h"
#include "platform/base/Textos.h"
#include "libs/employment/ClsIL.h"
#include "platform/testsupport/Escenario.h"
#include "platform/testsupport/AvisoImpresos.h"
#include "platform/testsupport/Bloqueo.h"
#include "platform/testsupport/PdfText.h"
#include "platform/testsupport/TextosLargos.h"
#include "platform/report/ReportControl.h"
#include "platform/testsupport/Usuario.h"
#include "platform/ui/BarraQK2.h"
#include "platform/ui/ButtonBar.h"
#include "platform/ui/GridEX.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>
#include "platform/testsupport/TestMain.h"
#include "platform/testsupport/VueltaALista.h"

using ModUtil::Carga_Texto;
using qxtest::EntidadPrueba;
using namespace zj04;

namespace {

// Adds to the shared helper what these tests need: finding the project list and opening a line in
// one call. The constructors are inherited as they are.
struct Zj : zjtest::Zj {
    using zjtest::Zj::Zj;
    FrmProy *proyectos() const
    {
        // A closed window may still be waiting for its deferred deletion, and processEvents()
        // alone does not deliver that event outside an event loop. Without the second call
        // findChild could give back a list already closed, and the tests that expect null here
        // would fail.
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return zj->findChild<FrmProy *>(QStringLiteral("FrmProy"));
    }
    FrmProy *abrirLinea(int item)
    {
        linea(item);
        return proyectos();
    }
};

T_clsIL proyecto(qint32 id, const QString &accion, const QString &nombre, bool validado)
{
    // The date and the total are the ones lista() expects to read in the grid, as 01/03/2004 and
    // 1.234,50. The total is also what grabarConLineas leaves: 2000 - 765,50 = 1234,50.
    T_clsIL p;
    p.QXZJ_NIF = EntidadPrueba::NIF;
    p.QXZJ_DISCRIMI = EntidadPrueba::DISCRIMI;
    p.QXZJ_IDPRO = id;
    p.QXZJ_SUBTIPO = QStringLiteral("IL");
    p.QXZJ_ACCI = accion;
    p.QXZJ_DENCOR = nombre;
    p.QXZJ_FINI = QStringLiteral("01/03/2004");
    p.QXZJ_TOTAL = 1234.5;
    p.QXZJ_IMPPRE = 2000;
    p.QXZJ_VALIDADO = validado;
    return p;
}

void grabar(const QString &base, T_clsIL p)
{
    // A failure here leaves only this helper; the test is marked as failed but runs on with the
    // project missing.
    QVERIFY(ClsIL().Graba_Proyecto(base, zj::NUEVO, p));
}

// An insertion project stored with what its totals come from: an expense line of 2000 and an
// income of 765,50.
void grabarConLineas(const QString &base, T_clsIL p)
{
    // The lines take their key from `p`, so they belong to the project stored at the end of the
    // same transaction. Their amounts must keep matching its budget and total.
    ClsIL il;
    QVERIFY(il.En_Transaccion(base, [&](ClsIL &t) {
        {
            T_clsGasto234 g;
            g.QXZJ_NIF = p.QXZJ_NIF;
            g.QXZJ_DISCRIMI = p.QXZJ_DISCRIMI;
            g.QXZJ_SUBTIPO = p.QXZJ_SUBTIPO;
            g.QXZJ_IDPRO = p.QXZJ_IDPRO;
            g.QXZJ_TIPO = QStringLiteral("1");
            g.QXZJ_IDGASTO = 1;
            g.QXZJ_IMPORTE = g.QXZJ_IMPIMP = 2000;
            T_clsIngreso i;
            i.QXZJ_NIF = p.QXZJ_NIF;
            i.QXZJ_DISCRIMI = p.QXZJ_DISCRIMI;
            i.QXZJ_SUBTIPO = p.QXZJ_SUBTIPO;
            i.QXZJ_IDPRO = p.QXZJ_IDPRO;
            i.QXZJ_IDING = 1;
            i.QXZJ_IMPORTE = 765.5;
            // If the expense is not stored the income is not tried, and false leaves the
            // transaction without reaching the project.
            if (!t.Graba_Gasto234(base, zj::NUEVO, g) || !t.Graba_Ingreso(base, zj::NUEVO, i))
                return false;
        }
        return t.Graba_Proyecto(base, zj::NUEVO, p);
    }));
}

// Which line screen a test's line table opened, with what the state held then.
struct Abiertas {
    QStringList pantallas;
    // Holds one entry per line screen opened, copied at that moment. FrmPN801 adds its name to
    // `pantallas` but nothing here, so once it has been opened the two lists no longer go index by
    // index.
    QList<T_clsIL> proyectos;
    bool responsable = false; // FrmPN801 stores the application
};

// Gives a table whose entries note the call in place of opening a screen. They keep a reference to
// `a`, so no line may be opened with this table once `a` is gone.
Lineas lineasDePrueba(Abiertas &a)
{
    Lineas l;
    // Builds one entry per name. The name is kept as a bare pointer, which holds because it is
    // only called with literals.
    auto abrir = [&a](const char *nombre) {
        return [&a, nombre](ModVaCo &e, MDISoZJ &) {
            a.pantallas << QString::fromLatin1(nombre);
            a.proyectos << e.gtProyecto;
        };
    };
    l.FrmPN1 = abrir("FrmPN1");
    l.FrmPNC1 = abrir("FrmPNC1");
    l.FrmPN802 = abrir("FrmPN802");
    l.FrmPNES1 = abrir("FrmPNES1");
    // Acts as the responsible person's dialog. With `responsable` false it is a dialog left
    // without storing; with true it writes the application to the database and marks the state's
    // copy as no longer new.
    l.FrmPN801 = [&a](ModVaCo &e, QWidget *) {
        a.pantallas << QStringLiteral("FrmPN801");
        if (a.responsable) {
            e.gtProyecto80.QXZJ_DNIRESP = QStringLiteral("12345678");
            e.gtProyecto80.QXZJ_LETRARESP = QStringLiteral("Z");
            e.gtProyecto80.QXZJ_RESP = QStringLiteral("ANE");
            ClsIL().Graba_Proyecto80(e.Base_ZJ(), e.gtProyecto80);
            e.gtProyecto80.NUEVO = false;
        }
    };
    return l;
}

QStringList columna(GridEX *g, int col)
{
    QStringList l;
    // Rows are numbered from 1. The text taken is the one on show, already formatted, not the
    // value under it.
    for (int f = 1; f <= g->filas(); ++f)
        l << g->textoMostrado(f, col);
    return l;
}

} // namespace

// The application of one line (`linea`: "80", "ES", "C" contracting project 2, "I" insertion
// project 1) with one row in each of its lists, every text its screens take at its longest, as
// they store it (the several-line boxes without a limit hold 4.000 characters), and the entity's
// name and representative at their longest.
bool Linea_Larga(const qxtest::Escenario &e, qxtest::TextosLargos &t, const QString &linea)
{
    // The entity's key as two SQL values. A single arg() puts it in every place marked %1, through
    // all the statements of the chosen line.
    const QString k = QStringLiteral("' 12345674', 'ZZ'");
    QString sql;
    if (linea == u"80")
        sql = QStringLiteral("INSERT INTO DBQX80PR (QXZJ_NIF, QXZJ_DISCRIMI, QXZJ_SUBTIPO, QXZJ_VALIDADO) VALUES (%1, '80', 0);"
                             "INSERT INTO DBQX80DC (QXZJ_NIF, QXZJ_DISCRIMI, QXZJ_SUBTIPO, QXZJ_IDCON, QXZJ_CONV, QXZJ_MINUS,"
                             " QXZJ_RIESG, QXZJ_VALIDADO) VALUES (%1, '80', 1, 1, 0, 1, 1);");
    else if (linea == u"ES")
        sql = QStringLiteral("INSERT INTO DBQXESPR (QXZJ_NIF, QXZJ_DISCRIMI, QXZJ_SUBTIPO, QXZJ_VALIDADO) VALUES (%1, 'ES', 0);"
                             "INSERT INTO DBQXESSO (QXZJ_NIF, QXZJ_DISCRIMI, QXZJ_SUBTIPO, QXZJ_IDSO, QXZJ_COLEC1, QXZJ_COLEC2,"
                             " QXZJ_COLEC3, QXZJ_COLEC4, QXZJ_COLEC5, QXZJ_COLEC6, QXZJ_VALIDADO)"
                             " VALUES (%1, 'ES', 1, 1, 0, 0, 0, 0, 1, 1);");
    else if (linea == u"C")
        sql = QStringLiteral("INSERT INTO DBQXILPR (QXZJ_NIF, QXZJ_DISCRIMI, QXZJ_SUBTIPO, QXZJ_IDPRO, QXZJ_ACCI, QXZJ_VALIDADO)"
                             " VALUES (%1, 'IL', 2, 'C', 0);"
                             "INSERT INTO DBQXILDC (QXZJ_NIF, QXZJ_DISCRIMI, QXZJ_SUBTIPO, QXZJ_IDPRO, QXZJ_IDCON, QXZJ_CONV,"
                             " QXZJ_MINUS, QXZJ_RIESG, QXZJ_VALIDADO) VALUES (%1, 'IL', 2, 1, 1, 0, 1, 1);"
                             "INSERT INTO DBQXILCP (QXZJ_NIF, QXZJ_DISCRIMI, QXZJ_SUBTIPO, QXZJ_IDPRO, QXZJ_IDCON, QXZJ_VALIDADO)"
                             " VALUES (%1, 'IL', 2, 1, 1);");
    else
        sql = QStringLiteral("INSERT INTO DBQXILPR (QXZJ_NIF, QXZJ_DISCRIMI, QXZJ_SUBTIPO, QXZJ_IDPRO, QXZJ_ACCI, QXZJ_IN_TIPO,"
                             " QXZJ_COLEC, QXZJ_VALIDADO) VALUES (%1, 'IL', 1, 'I', 'CA', '6', 0);"
                             "INSERT INTO DBQXILGC (QXZJ_NIF, QXZJ_DISCRIMI, QXZJ_SUBTIPO, QXZJ_IDPRO, QXZJ_IDGASTO, QXZJ_TIPO)"
                             " VALUES (%1, 'IL', 1, 1, '1'), (%1, 'IL', 1, 2, '3');"
                             "INSERT INTO DBQXILIN (QXZJ_NIF, QXZJ_DISCRIMI, QXZJ_SUBTIPO, QXZJ_IDPRO, QXZJ_IDING)"
                             " VALUES (%1, 'IL', 1, 1);");
    // The rows go in before any text is filled, because llenar() below names only a table and a
    // column. The flags and codes set in the inserts are those the reports need besides the texts.
    if (!e.sql("BASZJ", sql.arg(k))
        || !e.sql("BASGEN", "INSERT INTO DBQXRELE VALUES (' 12345674', 'ZZ', '', '12345678', 'Z');"))
        return false;
    bool ok = t.llenarEntidad(QStringLiteral(" 12345674"));
    // The first column that cannot be filled turns `ok` to false, and from then on the && keeps
    // further columns from being tried. 50 is the usual length; the longer ones are given in the
    // call.
    const auto llenar = [&](const QString &tabla, const QStringList &columnas, int largo = 50) {
        for (const QString &c : columnas)
            ok = ok && t.llenar("BASZJ", tabla, c, largo);
    };
    // The person and the contract of a contract at date or of line 80.
    const QStringList persona{"QXZJ_NOMBRE", "QXZJ_APELLIDO1", "QXZJ_APELLIDO2", "QXZJ_DOMICILIO"};
    // Kept apart from `persona` because a partner of the social-economy company has the person's
    // texts but not the contract's.
    const QStringList contrato{"QXZJ_CONVENIO", "QXZJ_CENTRO_DOMICILIO", "QXZJ_PUESTO", "QXZJ_TITESP",
                               "QXZJ_DESC_RIESG"};
    // Each branch fills only the tables that the inserts above gave a row for this line. A text
    // column added to a screen has to be added here too, or its report is never seen at full
    // length.
    if (linea == u"80") {
        llenar("DBQX80PR", {"QXZJ_RESP"});
        llenar("DBQX80DC", persona + contrato + QStringList{"QXZJ_PARENTESCO"});
    } else if (linea == u"ES") {
        llenar("DBQXESPR", {"QXZJ_RESP", "QXZJ_DOMICILIO"});
        llenar("DBQXESPR", {"QXZJ_DESCRIP"}, 255);
        llenar("DBQXESSO", persona + QStringList{"QXZJ_FORMAC", "QXZJ_EXPERIEN", "QXZJ_DESC_RIESG"});
    } else {
        // The project's own texts are common to contracting and insertion; what follows is what
        // each of them adds.
        llenar("DBQXILPR", {"QXZJ_DENCOR"}, 100);
        llenar("DBQXILPR", {"QXZJ_RESP", "QXZJ_DOMRES"});
        if (linea == u"C") {
            llenar("DBQXILDC", persona + contrato + QStringList{"QXZJ_PARENTESCO", "QXZJ_RAZPRO"});
            llenar("DBQXILCP", {"QXZJ_DESC_RIESG", "QXZJ_RAZPRO"});
            llenar("DBQXILDC", {"QXZJ_NOMPRO"}, 100);
            llenar("DBQXILCP", {"QXZJ_NOMPRO"}, 100);
        } else {
            llenar("DBQXILPR", {"QXZJ_PROSPECCION", "QXZJ_INSE"}, 4000);
            llenar("DBQXILPR", {"QXZJ_DESC_RIESG"});
            llenar("DBQXILGC", {"QXZJ_CONCEPTO"});
            llenar("DBQXILIN", {"QXZJ_ENTIDAD"});
        }
    }
    return ok;
}

// Each test builds its own Escenario and opens its own program, so none depends on the rows or the
// state another leaves, and they may run in any order. Those with a _data slot run once per row.
class TstProyectos : public QObject {
    Q_OBJECT
private slots:
    void elegirYVolver();
    void listaVacia();
    void lista();
    void nuevoYModificar();
    void borrar_data();
    void borrar();
    void linea80();
    void economiaSocial();
    void euskera();
    void baseIlegible();
    void sinPoderLeer();
    void imprimirInsercion();
    void imprimirFalloDeUnaParte();
    void imprimirSinPrimeraParte();
    void imprimirPdf();
    void imprimir80_data();
    void imprimir80();
    void imprimirContratacion();
    void textosLargosEnteros_data();
    void textosLargosEnteros();
    void busquedaCodigos_data();
    void busquedaCodigos();
    void busquedaOcupaciones();
    void busquedaMunicipio();
    void representantes();
    void parLetra();
    void validacion();
    void vueltaALaLista_data();
    void vueltaALaLista();
};

// PROYECTOS opens the chooser alone and disables the toolbar; Pantalla Principal gives it back.
void TstProyectos::elegirYVolver()
{
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Zj z(e);
    // The chooser is opened from the toolbar, not through abrirLinea(), because what is checked is
    // how it stands before a line is picked.
    z.u.click(z.zj->accion(QStringLiteral("PROYECTOS")));
    FrmProy *f = z.proyectos();
    QVERIFY(f);
    QVERIFY(!z.zj->accion(QStringLiteral("SALIR"))->isEnabled());
    QVERIFY(!z.zj->accion(QStringLiteral("PROYECTOS"))->isEnabled());
    // isVisibleTo() asks whether the widget would show with the form, so the answer does not
    // depend on whether the form itself is on screen.
    QVERIFY(f->findChild<QLabel *>(QStringLiteral("imgFondo"))->isVisibleTo(f));
    QVERIFY(!f->grid()->isVisibleTo(f));
    // The four buttons that act on a project stay hidden until a line is chosen; Boton(4), the way
    // back, shows from the start.
    for (int i = 0; i < 4; ++i)
        QVERIFY(!f->findChild<QPushButton *>(QStringLiteral("Boton(%1)").arg(i))->isVisibleTo(f));
    QVERIFY(f->findChild<QPushButton *>(QStringLiteral("Boton(4)"))->isVisibleTo(f));
    // The elements count from 0 while the names Barra(n) count from 1: element 0 is Barra(1), with
    // text 105, and Barra(3) has text 107, checked below.
    QCOMPARE(f->findChild<ButtonBar *>()->tituloElemento(0, 0), Carga_Texto(105));

    // Picking contracting sets both state values, the line IL and the modality C. Insertion shares
    // the line IL, so only the modality tells them apart.
    z.u.click(QStringLiteral("Barra(3)"));
    QCOMPARE(z.zj->estado().gsLinea, QStringLiteral("IL"));
    QCOMPARE(z.zj->estado().gsModalidad, QStringLiteral("C"));
    QCOMPARE(f->findChild<BarraQK2 *>(QStringLiteral("BarraQK22"))->Titulo(), Carga_Texto(107).toUpper());
    QCOMPARE(f->findChild<BarraQK2 *>(QStringLiteral("BarraQK21"))->Titulo(), Carga_Texto(101));
    QVERIFY(f->grid()->isVisibleTo(f));

    // Leaving must empty line and modality as well as close the form, so that nothing of the old
    // choice is left in the state.
    z.u.click(QStringLiteral("Boton(4)"));
    QVERIFY(!z.proyectos());
    QVERIFY(z.zj->accion(QStringLiteral("PROYECTOS"))->isEnabled());
    QVERIFY(z.zj->estado().gsLinea.isEmpty());
    QVERIFY(z.zj->estado().gsModalidad.isEmpty());
    QCOMPARE(e.msg().cuenta(), 0);
}

// An empty list offers only Nuevo, and that only where the line's screens exist.
void TstProyectos::listaVacia()
{
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Zj z(e);
    // No project is stored, so the insertion list opens with no rows.
    FrmProy *f = z.abrirLinea(4);
    QCOMPARE(f->grid()->filas(), 0);
    QVERIFY(f->findChild<QPushButton *>(QStringLiteral("Boton(0)"))->isEnabled());
    // Modificar, the deletion and the draft need a row to act on, and there is none.
    for (int i = 1; i < 4; ++i)
        QVERIFY(!f->findChild<QPushButton *>(QStringLiteral("Boton(%1)").arg(i))->isEnabled());
    QVERIFY(f->findChild<QPushButton *>(QStringLiteral("Boton(4)"))->isEnabled());
    // A line whose screens the program lacks offers no Nuevo.
    Lineas sinPantallas;
    // An empty table has no opener for any line. The line is clicked again because the buttons are
    // set when a line is chosen; the same form stays open, so `f` is still good.
    z.zj->setLineas(sinPantallas);
    z.u.click(QStringLiteral("Barra(4)"));
    QVERIFY(!f->findChild<QPushButton *>(QStringLiteral("Boton(0)"))->isEnabled());
}

// The insertion list shows the entity's insertion projects by name, green when validated.
void TstProyectos::lista()
{
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Zj z(e);
    // Five rows are stored for this list and three must show: project 3 is contracting, and the
    // one of another entity repeats number 1, so number alone does not identify a project.
    grabarConLineas(z.base(), proyecto(1, "I", "ZUBIA", true));
    grabar(z.base(), proyecto(2, "I", "AMETSA", false));
    grabar(z.base(), proyecto(3, "C", "CONTRATOS", true));
    T_clsIL otra = proyecto(1, "I", "DE OTRA ENTIDAD", true);
    otra.QXZJ_NIF = QStringLiteral(" 99999999");
    grabar(z.base(), otra);
    // A row with Null fields is listed like any other.
    QVERIFY(e.ejecutar("BASZJ", "INSERT INTO DBQXILPR (QXZJ_NIF, QXZJ_DISCRIMI, QXZJ_IDPRO, QXZJ_SUBTIPO, QXZJ_ACCI)"
                                " VALUES (?, ?, 4, 'IL', 'I')",
                       {EntidadPrueba::NIF, EntidadPrueba::DISCRIMI}));
    FrmProy *f = z.abrirLinea(4);
    GridEX *g = f->grid();
    QCOMPARE(g->filas(), 3);
    // The names sort upwards with the Null one first and shown as an empty text. The rows checked
    // below follow from it: 2 is AMETSA and 3 is ZUBIA.
    QCOMPARE(columna(g, 1), (QStringList{QString(), "AMETSA", "ZUBIA"}));
    QCOMPARE(g->textoMostrado(3, 2), QStringLiteral("01/03/2004"));
    QCOMPARE(g->textoMostrado(3, 4), QStringLiteral("1.234,50"));
    QCOMPARE(g->titulo(1), Carga_Texto(103));
    QCOMPARE(g->titulo(6), Carga_Texto(104));
    // Column 7 is hidden but not idle: it holds the project's number, by which imprimirPdf() finds
    // its row.
    QVERIFY(!g->columnaVisible(7));
    // ZUBIA was stored as validated and shows green; AMETSA was not and shows red.
    QCOMPARE(g->colorFondo(3), QColor(128, 255, 128));
    QCOMPARE(g->colorFondo(2), QColor(255, 128, 128));
    for (int i = 0; i < 4; ++i)
        QVERIFY(f->findChild<QPushButton *>(QStringLiteral("Boton(%1)").arg(i))->isEnabled());
    // Changing line fills the same grid again: the rows change and so does the heading of the
    // first column, from text 103 to 337.
    z.u.click(QStringLiteral("Barra(3)"));
    QCOMPARE(columna(g, 1), (QStringList{"CONTRATOS"}));
    QCOMPARE(g->titulo(1), Carga_Texto(337));
    QCOMPARE(e.errores().count(), 0);
}

// Nuevo and Modificar fill the state for the line's first screen and close the list; coming back,
// the list selects the project last opened.
void TstProyectos::nuevoYModificar()
{
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Zj z(e);
    Abiertas a;
    // Replaced before the line is opened, so that the buttons note the call in `a` and no real
    // screen comes up.
    z.zj->setLineas(lineasDePrueba(a));
    grabar(z.base(), proyecto(4, "C", "CONTRATOS", true));
    grabar(z.base(), proyecto(2, "I", "AMETSA", false));
    grabar(z.base(), proyecto(7, "I", "ZUBIA", true));
    // A reference to the program's own state: the checks below read it as it stands after each
    // click.
    ModVaCo &estado = z.zj->estado();

    z.abrirLinea(4);
    // Nuevo prepares the whole state before the line's screen is called. The last project goes
    // back to 0, and the number is one more than the highest stored, 7, although the contracting
    // project 4 is not in this list.
    z.u.click(QStringLiteral("Boton(0)"));
    QCOMPARE(a.pantallas, (QStringList{"FrmPN1"}));
    QVERIFY(!z.proyectos());
    QCOMPARE(estado.gsModoProyecto, QStringLiteral("NUEVO"));
    QCOMPARE(estado.glUltimoProyecto, 0);
    QCOMPARE(estado.gtProyecto.QXZJ_IDPRO, 8); // next over all the entity's projects
    QCOMPARE(estado.gtProyecto.QXZJ_ACCI, QStringLiteral("I"));
    QCOMPARE(estado.gtProyecto.QXZJ_SUBTIPO, QStringLiteral("IL"));
    QCOMPARE(estado.gtProyecto.QXZJ_SERV, QStringLiteral("9"));
    QCOMPARE(estado.gtProyecto.QXZJ_ANIO, QStringLiteral("2004"));
    // The project and its saved copy start equal, both for a new one here and for a stored one
    // below.
    QCOMPARE(estado.gtProyecto, estado.gtProyectoGuardado);

    // The list was closed when the screen opened, so it is shown anew and `f` has to be found
    // again; the old pointer is no longer good.
    z.zj->Mostrar_Proyectos();
    FrmProy *f = z.proyectos();
    // Two rows and not three: project 8 was begun but never stored.
    QCOMPARE(f->grid()->filas(), 2);
    // By name AMETSA comes first, so row 2 is ZUBIA, project 7.
    z.u.celda(QStringLiteral("GridPro"), 2, 1);
    z.u.click(QStringLiteral("Boton(1)"));
    QCOMPARE(a.pantallas.last(), QStringLiteral("FrmPN1"));
    QCOMPARE(estado.gsModoProyecto, QStringLiteral("MODIFICAR"));
    QCOMPARE(estado.glUltimoProyecto, 7);
    QCOMPARE(estado.gtProyecto.QXZJ_DENCOR, QStringLiteral("ZUBIA"));
    QCOMPARE(estado.gtProyecto, estado.gtProyectoGuardado);

    z.zj->Mostrar_Proyectos();
    f = z.proyectos();
    // glUltimoProyecto was left at 7, and the new list finds that project's row by it, row 2.
    QCOMPARE(f->grid()->filaActual(), 2);
    // A double click on a row opens it as Modificar; the contracting line opens its own screen.
    z.u.click(QStringLiteral("Barra(3)"));
    z.u.dobleClickCelda(QStringLiteral("GridPro"), 1, 1);
    QCOMPARE(a.pantallas.last(), QStringLiteral("FrmPNC1"));
    QCOMPARE(estado.gtProyecto.QXZJ_IDPRO, 4);
}

void TstProyectos::borrar_data()
{
    // In the answers 3 is yes and 4 is no; the numbers in `preguntas` are the texts expected, in
    // order.
    QTest::addColumn<bool>("contratos");
    QTest::addColumn<QList<int>>("respuestas");
    QTest::addColumn<QList<int>>("preguntas");
    QTest::addColumn<bool>("borrado");
    // A project with contracts is asked about with text 196 first and then 143; one without them
    // only with 143. A no at either question stops there, so the row with a single 4 expects only
    // 196.
    QTest::newRow("with contracts: yes, yes") << true << QList<int>{3, 3} << QList<int>{196, 143} << true;
    QTest::newRow("with contracts: no") << true << QList<int>{4} << QList<int>{196} << false;
    QTest::newRow("with contracts: yes, no") << true << QList<int>{3, 4} << QList<int>{196, 143} << false;
    QTest::newRow("without contracts: yes") << false << QList<int>{3} << QList<int>{143} << true;
    QTest::newRow("without contracts: no") << false << QList<int>{4} << QList<int>{143} << false;
}

// Deleting a project asks first (twice when it has contracts) and takes every row keyed to it.
void TstProyectos::borrar()
{
    QFETCH(bool, contratos);
    QFETCH(QList<int>, respuestas);
    QFETCH(QList<int>, preguntas);
    QFETCH(bool, borrado);
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Zj z(e);
    grabar(z.base(), proyecto(5, "I", "BAKARRA", true));
    const QVariantList clave{EntidadPrueba::NIF, EntidadPrueba::DISCRIMI};
    // Beside the project, one row goes into each table keyed to it, except the statistics, where
    // the start routine writes eight: two sexes by four age groups.
    QVERIFY(ClsIL().Graba_Estadistica_Inicio(z.base(), proyecto(5, "I", "BAKARRA", true)));
    QVERIFY(e.ejecutar("BASZJ", "INSERT INTO DBQXILGC (QXZJ_NIF, QXZJ_DISCRIMI, QXZJ_SUBTIPO, QXZJ_IDPRO, QXZJ_TIPO,"
                                " QXZJ_IDGASTO, QXZJ_IMPORTE, QXZJ_IMPIMP) VALUES (?, ?, 'IL', 5, '1', 1, 10, 10)", clave));
    QVERIFY(e.ejecutar("BASZJ", "INSERT INTO DBQXILIN (QXZJ_NIF, QXZJ_DISCRIMI, QXZJ_SUBTIPO, QXZJ_IDPRO, QXZJ_IDING,"
                                " QXZJ_IMPORTE) VALUES (?, ?, 'IL', 5, 1, 10)", clave));
    // The later contract is what makes the difference between the two questions and the one.
    if (contratos)
        QVERIFY(e.ejecutar("BASZJ", "INSERT INTO DBQXILCP (QXZJ_NIF, QXZJ_DISCRIMI, QXZJ_SUBTIPO, QXZJ_IDPRO,"
                                    " QXZJ_IDCON) VALUES (?, ?, 'IL', 5, 1)", clave));
    FrmProy *f = z.abrirLinea(4);
    e.msg().responder(std::initializer_list<int>{});
    // The answers are queued in the order of the questions, before the click that raises them.
    for (int r : respuestas)
        e.msg().responder(r);
    z.u.click(QStringLiteral("Boton(2)"));
    QStringList textos;
    for (int n : preguntas)
        textos << Carga_Texto(n);
    // The whole list is compared, so a question too many fails as well as one missing, such as a
    // second one asked after a no.
    QCOMPARE(e.textos(), textos);
    QCOMPARE(e.msg().ultimo().titulo, Carga_Texto(276));
    const char *tablas[] = {"DBQXILPR", "DBQXILCO", "DBQXILGC", "DBQXILIN", "DBQXILCP"};
    int filas = 0;
    // The tables are counted whole, with no condition, which works because this project is the
    // only one in the database.
    for (const char *t : tablas)
        filas += e.cuenta("BASZJ", QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(t)));
    // Untouched, the sum is 1 project + 8 statistics + 1 expense + 1 income, that is 11, or 12
    // with the contract. After a deletion it must be 0, so a row left behind in any of the five
    // tables is noticed.
    QCOMPARE(filas, borrado ? 0 : 1 + 8 + 1 + 1 + (contratos ? 1 : 0));
    QCOMPARE(f->grid()->filas(), borrado ? 0 : 1);
    // Deletion and draft go off with the last row, as in a list that opens empty.
    QCOMPARE(f->findChild<QPushButton *>(QStringLiteral("Boton(2)"))->isEnabled(), !borrado);
    QCOMPARE(f->findChild<QPushButton *>(QStringLiteral("Boton(3)"))->isEnabled(), !borrado);
}

// Line 80: the responsible person first; without an application the chooser stays alone. Deleting
// the contract that was not validated validates the application.
void TstProyectos::linea80()
{
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Zj z(e);
    Abiertas a;
    z.zj->setLineas(lineasDePrueba(a));
    // `responsable` is still false, so the dialog is opened and left without an application, and
    // the grid must not appear.
    FrmProy *f = z.abrirLinea(1);
    QCOMPARE(a.pantallas, (QStringList{"FrmPN801"}));
    QVERIFY(!f->grid()->isVisibleTo(f));
    QCOMPARE(f->findChild<BarraQK2 *>(QStringLiteral("BarraQK21"))->Titulo(), Carga_Texto(269));

    // Now the dialog stores the application, and the same click brings up the list, still without
    // contracts.
    a.responsable = true;
    z.u.click(QStringLiteral("Barra(1)"));
    QCOMPARE(a.pantallas.size(), 2);
    QVERIFY(f->grid()->isVisibleTo(f));
    QCOMPARE(f->grid()->filas(), 0);
    const QVariantList clave{EntidadPrueba::NIF, EntidadPrueba::DISCRIMI};
    // Contract 1 is validated and has a letter; contract 2 is neither validated nor has one. The
    // difference serves both the column checked below and the application's flag.
    QVERIFY(e.ejecutar("BASZJ", "INSERT INTO DBQX80DC (QXZJ_NIF, QXZJ_DISCRIMI, QXZJ_SUBTIPO, QXZJ_IDCON, QXZJ_DNI,"
                                " QXZJ_DNILTR, QXZJ_NOMBRE, QXZJ_VALIDADO) VALUES (?, ?, '80', 1, '11111111', 'H', 'ANE', 1)",
                       clave));
    QVERIFY(e.ejecutar("BASZJ", "INSERT INTO DBQX80DC (QXZJ_NIF, QXZJ_DISCRIMI, QXZJ_SUBTIPO, QXZJ_IDCON, QXZJ_DNI,"
                                " QXZJ_NOMBRE, QXZJ_VALIDADO) VALUES (?, ?, '80', 2, '22222222', 'MIREN', 0)",
                       clave));
    a.responsable = false;
    // The contracts were written straight to the database, so the line is chosen again to have
    // them read.
    z.u.click(QStringLiteral("Barra(1)"));
    QCOMPARE(a.pantallas.size(), 3); // the dialog opens every time
    QCOMPARE(f->grid()->filas(), 2);
    // Number and letter are joined with a blank. Contract 2 has a number, but its letter is Null
    // and the whole text comes out empty.
    QCOMPARE(columna(f->grid(), 1), (QStringList{"11111111 H", QString()}));
    QCOMPARE(e.valor("BASZJ", "SELECT QXZJ_VALIDADO FROM DBQX80PR"), QStringLiteral("0"));

    z.u.celda(QStringLiteral("GridPro"), 2, 1);
    // One yes is enough: a contract of this line is deleted after a single question.
    e.msg().responder(3);
    z.u.click(QStringLiteral("Boton(2)"));
    QCOMPARE(f->grid()->filas(), 1);
    // With contract 2 gone the only one left is validated, so the application becomes validated
    // too, both in the database and in the copy the state holds.
    QCOMPARE(e.valor("BASZJ", "SELECT QXZJ_VALIDADO FROM DBQX80PR"), QStringLiteral("1"));
    QVERIFY(z.zj->estado().gtProyecto80.QXZJ_VALIDADO);

    // Row 1 is contract 1, whose record goes into gtContrato80. In this line glUltimoProyecto
    // holds a contract's number, not a project's.
    z.u.click(QStringLiteral("Boton(1)"));
    QCOMPARE(a.pantallas.last(), QStringLiteral("FrmPN802"));
    QCOMPARE(z.zj->estado().gsModoContrato, QStringLiteral("MODIFICAR"));
    QCOMPARE(z.zj->estado().gtContrato80.QXZJ_NOMBRE, QStringLiteral("ANE"));
    QCOMPARE(z.zj->estado().glUltimoProyecto, 1);
}

// The social-economy line has no list: its company is read afresh, twice, and its screen opens.
void TstProyectos::economiaSocial()
{
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Zj z(e);
    Abiertas a;
    z.zj->setLineas(lineasDePrueba(a));
    // The value returned is dropped: this line closes the chooser and opens its own screen, so
    // there is no list to give back.
    z.abrirLinea(2);
    QCOMPARE(a.pantallas, (QStringList{"FrmPNES1"}));
    QVERIFY(!z.proyectos());
    const ModVaCo &estado = z.zj->estado();
    // No company has been stored for the entity, so the record read is a new one that already
    // carries its subtype.
    QVERIFY(estado.gtProyectoES.NUEVO);
    QCOMPARE(estado.gtProyectoES.QXZJ_SUBTIPO, QStringLiteral("ES"));
    // The company and its saved copy are two separate reads and must match field by field.
    QCOMPARE(estado.gtProyectoES, estado.gtProyectoESGuardado);
    QCOMPARE(estado.gsTituloLinea, Carga_Texto(106).toUpper());
    // Shown again from the line's screens, the chooser stands alone.
    z.zj->Mostrar_Proyectos();
    // Coming back does not open the company again: the background picture shows, as when the
    // chooser is first opened.
    QVERIFY(z.proyectos()->findChild<QLabel *>(QStringLiteral("imgFondo"))->isVisibleTo(z.proyectos()));
}

// A Basque user: the window's caption is text 1 of the Basque block, and so are the list's.
void TstProyectos::euskera()
{
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    // The language is set before the program opens, because the main window takes its caption on
    // opening.
    QVERIFY(e.idioma(QStringLiteral("E")));
    Zj z(e);
    QCOMPARE(z.zj->windowTitle(), QStringLiteral("ZAJORAL - ESKABIDEAK 2004"));
    FrmProy *f = z.abrirLinea(4);
    QCOMPARE(f->findChild<QPushButton *>(QStringLiteral("Boton(0)"))->text(), QStringLiteral("Berria"));
    QCOMPARE(f->findChild<BarraQK2 *>(QStringLiteral("BarraQK21"))->Titulo(), QStringLiteral("Proiektuaren zerrenda"));
    // Element 1 is the second in the bar, Barra(2), the social-economy line.
    QCOMPARE(f->findChild<ButtonBar *>()->tituloElemento(0, 1), QStringLiteral("Gizarte ekonomiako enpresak eraikitzea"));
}

// An employment database that cannot be read: an empty list and the data-access error, no crash.
void TstProyectos::baseIlegible()
{
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Zj z(e);
    Abiertas a;
    z.zj->setLineas(lineasDePrueba(a));
    // The file is replaced by one that exists but holds no database, so the failure comes on
    // reading and not for want of a file. The program is already open, since its base() gives the
    // path.
    QVERIFY(QFile::remove(z.base()));
    QFile roto(z.base());
    QVERIFY(roto.open(QIODevice::WriteOnly));
    roto.write("no es una base de datos");
    roto.close();
    FrmProy *f = z.abrirLinea(4);
    QCOMPARE(f->grid()->filas(), 0);
    // At least one error must be noted; how many times the program tries is not fixed here.
    QVERIFY(e.errores().count() > 0);
    // The list says it could not be read, and no project is begun beside it.
    QVERIFY(f->grid()->avisoSinLeer().startsWith(Textos::Texto_Comun(200, QStringLiteral("C"))));
    // The empty grid looks the same as that of a line without projects, where Nuevo is offered.
    // The notice and the disabled button are what tell the two apart.
    QVERIFY(!z.u.w(QStringLiteral("Boton(0)"))->isEnabled());
    QVERIFY(a.pantallas.isEmpty());
    // The form stays open, so the user can go back or choose another line.
    QVERIFY(z.proyectos());
}

// The list of a line with the employment database locked and Cancelar answered: it says it could
// not be read and offers no new project, change or delete; once the file is free a click on it
// reads the projects.
void TstProyectos::sinPoderLeer()
{
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Zj z(e);
    Abiertas a;
    z.zj->setLineas(lineasDePrueba(a));
    grabar(z.base(), proyecto(1, "I", "ZUBIA", true));
    // Cleared after storing the project, so that the count below starts from nothing.
    e.msg().limpiar();
    // Held by a pointer so that the lock can be let go in the middle of the test, while the list
    // is still open.
    auto bloqueo = std::make_unique<qxtest::Bloqueo>(z.base());
    QVERIFY(bloqueo->ok);
    // Queued before the line is opened, since the message about the lock comes up while the list
    // is being read.
    e.msg().responder(clsMensaje::Cancelar);
    FrmProy *f = z.abrirLinea(4);
    QVERIFY(f);
    // One message for the whole reading: after Cancelar the user is not asked again.
    QCOMPARE(e.msg().cuenta(), 1);
    QCOMPARE(e.msg().ultimo().titulo, Textos::Texto_Comun(6, QStringLiteral("C")));
    QVERIFY(f->grid()->avisoSinLeer().startsWith(Textos::Texto_Comun(200, QStringLiteral("C"))));
    // The project exists, but the program has not been able to see it; a new one begun now could
    // not be numbered after it.
    for (int b : {0, 1, 2})
        QVERIFY2(!z.u.w(QStringLiteral("Boton(%1)").arg(b))->isEnabled(), qPrintable(QString::number(b)));
    bloqueo.reset();
    // The click on the grid is the second try. The lock is gone, so the rows, the heading and the
    // buttons come back and the count of messages stays at 1.
    z.u.click(QStringLiteral("GridPro"));
    QCOMPARE(e.msg().cuenta(), 1);
    QCOMPARE(f->grid()->filas(), 1);
    QCOMPARE(f->grid()->titulo(1), Carga_Texto(103));
    for (int b : {0, 1, 2})
        QVERIFY2(z.u.w(QStringLiteral("Boton(%1)").arg(b))->isEnabled(), qPrintable(QString::number(b)));
}

// The insertion draft: four parts counted, then printed numbered as one document.
void TstProyectos::imprimirInsercion()
{
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Zj z(e);
    grabar(z.base(), proyecto(3, "I", "ZUBIA", true));
    FrmProy *f = z.abrirLinea(4);
    report::PrintJobRecorder &r = e.impresiones();
    // The pages each part is made to have: 3 + 2 + 4 + 1 = 10, the total printed on all four.
    const int pags[] = {3, 2, 4, 1};
    for (int i = 0; i < 4; ++i)
        r.fakePages(i, pags[i]);
    z.u.click(QStringLiteral("Boton(3)"));
    // Two rounds of four jobs: 0 to 3 count the pages, 4 to 7 print. The first page of a part and
    // the total are known only when the whole first round has ended.
    QCOMPARE(r.jobs.size(), 8);
    QCOMPARE(r.sequence(), (QStringList{"INFORME ILI_1_4", "INFORME ILI_2_4", "INFORME ILI_3_4", "INFORME ILI_4_4",
                                        "INFORME ILI_1_4", "INFORME ILI_2_4", "INFORME ILI_3_4", "INFORME ILI_4_4"}));
    // Each part starts after the pages of those before it: 1, then 1 + 3 = 4, 4 + 2 = 6 and 6 + 4
    // = 10.
    const int primeras[] = {1, 4, 6, 10};
    for (int i = 0; i < 4; ++i) {
        const report::PrintJob &cuenta = r.jobs.at(i);
        // Destination 2 marks a job that only counts and 1 one that prints; setting 67 goes with
        // it, 1 when counting and 0 when printing.
        QCOMPARE(cuenta.destination, 2);
        QCOMPARE(cuenta.settings.value(67), 1);
        // The draft mark is missing only from the first part's count; the printed job of that part
        // has it, as checked below.
        QCOMPARE(cuenta.formula(QStringLiteral("Borrador")), i == 0 ? QString() : QStringLiteral("1"));
        const report::PrintJob &j = r.jobs.at(4 + i);
        QCOMPARE(j.destination, 1);
        QCOMPARE(j.settings.value(67), 0);
        QCOMPARE(j.formula(QStringLiteral("Borrador")), QStringLiteral("1"));
        QCOMPARE(j.formula(QStringLiteral("PAGINI")), QString::number(primeras[i]));
        QCOMPARE(j.formulas.value(2), QStringLiteral("TOTPAG='10'"));
        // Each printed part is limited to project 3 and reads the general database first and the
        // employment one second.
        QVERIFY2(j.selectionFormula.contains(QStringLiteral("{DBQXILPR.QXZJ_IDPRO}=3")), qPrintable(j.selectionFormula));
        QCOMPARE(j.dataFiles.value(0), e.carpeta().general());
        QCOMPARE(j.dataFiles.value(1), z.base());
        QCOMPARE(j.result, 0);
    }
    // Job 5 is the second part printed, with a third data file; job 4 is the first part, whose
    // subreport also reads BASAX.
    QCOMPARE(r.jobs.at(5).dataFiles.value(2), z.base());
    QCOMPARE(r.jobs.at(4).subreportDataFiles.value(QStringLiteral("Responsable")).value(1),
             e.carpeta().base(QStringLiteral("BASAX")));
    // The four parts are one print: one notice tells where their four files went.
    QCOMPARE(qxtest::Impresos_Sin_Impresora(r).size(), 4);
    QCOMPARE(qxtest::Avisos_De_Impresion(e.msg()), QList<QStringList>{qxtest::Impresos_Sin_Impresora(r)});
    QCOMPARE(e.msg().cuenta(), 1);
    Q_UNUSED(f);
}

// A part that fails to print does not stop the others; the user is told once.
void TstProyectos::imprimirFalloDeUnaParte()
{
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Zj z(e);
    grabar(z.base(), proyecto(3, "I", "ZUBIA", true));
    z.abrirLinea(4);
    report::PrintJobRecorder &r = e.impresiones();
    // With four counting jobs ahead, 5 and 6 are the second and third parts as printed. Their
    // counts, jobs 1 and 2, go well, so the print does get under way.
    r.failRun(5, 20545);
    r.failRun(6, 20545);
    z.u.click(QStringLiteral("Boton(3)"));
    // Eight jobs are still made: the fourth part is sent although the two before it failed.
    QCOMPARE(r.jobs.size(), 8);
    // The two parts printed are told where they went, then the failure.
    QCOMPARE(qxtest::Avisos_De_Impresion(e.msg()), QList<QStringList>{qxtest::Impresos_Sin_Impresora(r)});
    QCOMPARE(qxtest::Impresos_Sin_Impresora(r).size(), 2);
    // One notice for the files written and one for the failure, however many parts failed. The
    // failure comes last, so ultimo() is the one to look at.
    QCOMPARE(e.msg().cuenta(), 2);
    QCOMPARE(e.msg().ultimo().titulo, QStringLiteral("Quexora"));
    QCOMPARE(e.ultimo(), Carga_Texto(332) + u'\r' + Carga_Texto(333));
}

// The insertion draft's first part cannot be set up for its count: nothing is printed, and only
// the report's own error is told, not the print's notice.
void TstProyectos::imprimirSinPrimeraParte()
{
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    // A report folder whose insertion draft lacks its first part, named in the settings.
    const QString origen = qEnvironmentVariable("QX_SOURCE_DIR") + QStringLiteral("/resources/reports/ZJ");
    // The copy of the folder stands inside this test's own directory, so the reports in the source
    // tree are left as they are.
    const QString destino = e.dir() + QStringLiteral("/Incompleto/ZJ");
    QVERIFY(QDir().mkpath(destino));
    // The other reports are links, not copies; only the first part is left out, so any failure
    // comes from that one.
    for (const QFileInfo &f : QDir(origen).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot))
        if (f.fileName() != u"INFORME ILI_1_4")
            QVERIFY(QFile::link(f.absoluteFilePath(), destino + u'/' + f.fileName()));
    QFile ini(e.carpeta().ini());
    QVERIFY(ini.open(QIODevice::ReadOnly));
    QByteArray ajustes = ini.readAll();
    ini.close();
    // Without this check a change in the settings file would make the replacement do nothing, and
    // the test would run with the complete folder.
    QVERIFY(ajustes.contains("UBICA=\\Informes\\"));
    ajustes.replace("UBICA=\\Informes\\", "UBICA=\\Incompleto\\");
    // The new text may be of another length, so the file is cut to nothing before it is written.
    QVERIFY(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ini.write(ajustes);
    ini.close();
    // The program opens only now, after the settings name the other folder.
    Zj z(e);
    grabar(z.base(), proyecto(3, "I", "ZUBIA", true));
    z.abrirLinea(4);
    z.u.click(QStringLiteral("Boton(3)"));
    QCOMPARE(e.msg().cuenta(), 0);
    // Counting jobs may have been recorded; what must not appear is a job that prints.
    for (const report::PrintJob &j : e.impresiones().jobs)
        QVERIFY(j.destination != 1);
    // The user gets no message, but the failure is still noted, once.
    QCOMPARE(e.errores().count(), 1);
}

// The draft printed for real: its pages hold the project's key fields and the draft mark.
void TstProyectos::imprimirPdf()
{
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Zj z(e);
    // This project is the one to print; number 4 is there to show that the draft takes only the
    // row chosen.
    T_clsIL p = proyecto(3, "I", "TALLER DE SOLDADURA", true);
    p.QXZJ_RESP = QStringLiteral("ANE LASA");
    grabar(z.base(), p);
    grabar(z.base(), proyecto(4, "I", "OTRO PROYECTO", true));
    FrmProy *f = z.abrirLinea(4);
    // The row is looked up by the project's number in the hidden column 7, so the test does not
    // depend on how the two names sort.
    z.u.celda(QStringLiteral("GridPro"), f->grid()->buscarFila(7, 3), 1);
    z.u.click(QStringLiteral("Boton(3)"));
    const report::PrintJobRecorder &r = e.impresiones();
    QCOMPARE(r.jobs.size(), 8);
    QCOMPARE(qxtest::Avisos_De_Impresion(e.msg()), QList<QStringList>{qxtest::Impresos_Sin_Impresora(r)});
    QCOMPARE(e.msg().cuenta(), 1);
    QString texto;
    // Jobs 4 to 7 are the printed parts. The text of the four is joined, as each of the things
    // looked for may stand in only one of them.
    for (int i = 4; i < 8; ++i) {
        QCOMPARE(r.jobs.at(i).result, 0);
        if (!r.jobs.at(i).outputFile.isEmpty())
            texto += qxtest::pdfText(r.jobs.at(i).outputFile);
    }
    QVERIFY2(texto.contains(QStringLiteral("TALLER DE SOLDADURA")), qPrintable(texto.left(400)));
    QVERIFY(texto.contains(QStringLiteral("12345674")));
    QVERIFY(texto.contains(QStringLiteral("BORRADOR")));
    // Project 4 belongs to the same entity and the same list, so only the selection by number
    // keeps it out of the pages.
    QVERIFY(!texto.contains(QStringLiteral("OTRO PROYECTO")));
}

void TstProyectos::imprimir80_data()
{
    QTest::addColumn<QString>("letra");
    QTest::addColumn<QString>("fecha");
    QTest::newRow("Spanish") << "C" << "Fecha = '5 de MAYO de 2004'";
    QTest::newRow("Basque") << "E" << "Fecha = '2004 eko MAIATZA ren 5 (e)an'";
    // The letter is compared as it is written: a small "c" is neither of the two languages, and
    // the date stays empty.
    QTest::newRow("another letter") << "c" << "Fecha = ''";
}

// The line-80 draft is the entity's application, dated in the user's language.
void TstProyectos::imprimir80()
{
    QFETCH(QString, letra);
    QFETCH(QString, fecha);
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Zj z(e);
    ModVaCo &estado = z.zj->estado();
    // The state is set by hand and the draft called directly, without going through the list. The
    // language changes after the window has opened, so what is checked is what the draft itself
    // reads.
    estado.sesion.ajustes.letraIdioma = letra;
    estado.gsLinea = QStringLiteral("80");
    Borrador::mtImprimir(estado, 5, QDate(2004, 5, 5), z.zj);
    const report::PrintJobRecorder &r = e.impresiones();
    QCOMPARE(r.sequence(), QStringList{QStringLiteral("INFORME 80")});
    const report::PrintJob &j = r.jobs.first();
    QCOMPARE(j.subreportFormulas.value(QStringLiteral("Firma")).value(0), fecha);
    QCOMPARE(j.formulas.value(0), QStringLiteral("Borrador = '1'"));
    QCOMPARE(j.selectionFormula, QStringLiteral("{DBQX80PR.QXZJ_NIF}=' 12345674' and {DBQX80PR.QXZJ_DISCRIMI}='ZZ'"
                                                " and {DBQX80PR.QXZJ_SUBTIPO}='80'"));
    const QString zjb = z.base(), ax = e.carpeta().base(QStringLiteral("BASAX"));
    // A QMap gives its values in the order of their keys, so this compares the data files by
    // position in the subreport.
    const QMap<int, QString> contratos = j.subreportDataFiles.value(QStringLiteral("Contratos"));
    QCOMPARE(contratos.values(), (QStringList{zjb, zjb, zjb, ax, ax, ax, zjb}));
    QCOMPARE(j.destination, 1);
    // Any other line state prints nothing.
    estado.gsLinea.clear();
    Borrador::mtImprimir(estado, 5, QDate(2004, 5, 5), z.zj);
    estado.gsLinea = QStringLiteral("IL");
    estado.gsModalidad = QStringLiteral("X");
    Borrador::mtImprimir(estado, 5, QDate(2004, 5, 5), z.zj);
    QCOMPARE(r.jobs.size(), 1);
}

void TstProyectos::imprimirContratacion()
{
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Zj z(e);
    grabar(z.base(), proyecto(6, "C", "CONTRATOS", true));
    z.abrirLinea(3);
    z.u.click(QStringLiteral("Boton(3)"));
    const report::PrintJobRecorder &r = e.impresiones();
    // One report makes up the whole draft, so it is printed at once, with no round of counting
    // before it.
    QCOMPARE(r.sequence(), QStringList{QStringLiteral("INFORME ILC")});
    const report::PrintJob &j = r.jobs.first();
    QVERIFY(j.selectionFormula.contains(QStringLiteral("{DBQXILPR.QXZJ_IDPRO}=6")));
    const QString zjb = z.base(), ax = e.carpeta().base(QStringLiteral("BASAX"));
    // The files are compared by position: the third and the fifth come from BASAX, the others from
    // the employment database.
    QCOMPARE(j.subreportDataFiles.value(QStringLiteral("ContratosPosteriores")).values(),
             (QStringList{zjb, zjb, ax, zjb, ax}));
    QCOMPARE(j.result, 0);
    QCOMPARE(qxtest::Avisos_De_Impresion(e.msg()), QList<QStringList>{{j.outputFile}});
    QCOMPARE(e.msg().cuenta(), 1);
}

// Every text of an application at its longest, printed: each report of the line's draft shows
// whole (every word, in order) each text it prints, and the running header of every page the
// entity's whole name (and the project's number, where the report is a project's).
void TstProyectos::textosLargosEnteros_data()
{
    QTest::addColumn<QString>("linea");
    QTest::addColumn<QString>("informe");
    QTest::addColumn<QStringList>("textos");
    QTest::addColumn<QString>("numero");
    // A name alone stands for the texts of a whole table; with a dot, for a single column. What a
    // report does not print must stay off its list, or it would be reported as missing.
    const QStringList entidad{"DBQXDAGE", "DBQXRELE"};
    // Shared by the reports of a project, which add to the entity's texts the project's name and
    // its responsible person.
    const QStringList proyecto = entidad + QStringList{"DBQXILPR.QXZJ_DENCOR", "DBQXILPR.QXZJ_RESP"};
    QTest::newRow("line 80") << "80" << "INFORME 80" << entidad + QStringList{"DBQX80PR", "DBQX80DC"} << "";
    QTest::newRow("social economy") << "ES" << "INFORME ES" << entidad + QStringList{"DBQXESPR", "DBQXESSO"} << "";
    QTest::newRow("contracting") << "C" << "INFORME ILC"
                                 << proyecto + QStringList{"DBQXILPR.QXZJ_DOMRES", "DBQXILDC", "DBQXILCP"} << "2";
    QTest::newRow("insertion 1/4") << "I" << "INFORME ILI_1_4"
                                   << proyecto + QStringList{"DBQXILPR.QXZJ_DOMRES", "DBQXILPR.QXZJ_PROSPECCION",
                                                             "DBQXILPR.QXZJ_INSE", "DBQXILPR.QXZJ_DESC_RIESG"}
                                   << "1";
    // This part does not ask for the representative's table, so its list is written out and does
    // not start from `entidad`.
    QTest::newRow("insertion 2/4") << "I" << "INFORME ILI_2_4" << QStringList{"DBQXDAGE", "DBQXILPR.QXZJ_DENCOR"} << "1";
    QTest::newRow("insertion 3/4") << "I" << "INFORME ILI_3_4"
                                   << entidad + QStringList{"DBQXILPR.QXZJ_DENCOR", "DBQXILGC"} << "1";
    QTest::newRow("insertion 4/4") << "I" << "INFORME ILI_4_4" << proyecto + QStringList{"DBQXILIN"} << "1";
}

void TstProyectos::textosLargosEnteros()
{
    QFETCH(QString, linea);
    QFETCH(QString, informe);
    QFETCH(QStringList, textos);
    QFETCH(QString, numero);
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    qxtest::TextosLargos t(e.carpeta());
    // The rows and their long texts go in before the program opens.
    QVERIFY(Linea_Larga(e, t, linea));
    Zj z(e);
    ModVaCo &estado = z.zj->estado();
    // A line of one letter is a modality of IL: "C" becomes line IL with modality C, while "80"
    // stays as the line, with no modality.
    estado.gsLinea = linea.size() == 1 ? QStringLiteral("IL") : linea;
    estado.gsModalidad = linea.size() == 1 ? linea : QString();
    // An empty number is passed as no project at all, not as project 0.
    Borrador::mtImprimir(estado, numero.isEmpty() ? std::nullopt : std::optional<qint32>(numero.toInt()),
                         QDate(2004, 5, 5), z.zj);
    const QString nombre = t.texto(QStringLiteral("DBQXDAGE.DG_RAZSOCIAL"));
    int impresos = 0;
    for (const report::PrintJob &j : e.impresiones().jobs) {
        // Drops the jobs that only count pages and, for insertion, the three parts that this row
        // does not look at.
        if (j.reportName() != informe || j.destination != report::ToPrinter)
            continue;
        ++impresos;
        QCOMPARE(j.result, 0);
        // The header is made as the report should show it, such as "12345674 ZZ · name · Proyecto
        // 2". A line without projects ends at the name.
        const QString cabecera = QStringLiteral("12345674 ZZ · ") + nombre
            + (numero.isEmpty() ? QString() : QStringLiteral(" · Proyecto ") + numero);
        const QStringList faltas = t.faltas(j.outputFile, textos, cabecera);
        QVERIFY2(faltas.isEmpty(), qPrintable(faltas.join(u'\n')));
    }
    // Without this count a report that was never printed would pass, since the loop would have had
    // nothing to check.
    QCOMPARE(impresos, 1);
}

void TstProyectos::busquedaCodigos_data()
{
    // The table goes as a number because an int column needs no registering with Qt; the test
    // turns it back into a Tabla. The codes are in the order the grid shows them.
    QTest::addColumn<int>("tabla");
    QTest::addColumn<QString>("filtro");
    QTest::addColumn<QStringList>("codigos");
    using T = FrmBuCodigo::Tabla;
    QTest::newRow("qualifications, all, by description")
        << int(T::Titulaciones) << "" << QStringList{"05", "02", "08", "04", "06", "07", "03", "09", "01"};
    QTest::newRow("small letters, no accents") << int(T::Titulaciones) << "educacion" << QStringList{"04"};
    QTest::newRow("blanks only: no filter") << int(T::Categorias) << "   "
                                            << QStringList{"01", "02", "03", "05", "07", "08", "10"};
    QTest::newRow("a percent sign stands for any text")
        << int(T::TiposContrato) << "%" << QStringList{"402", "421", "410", "401", "420"};
    // The pattern is looked for inside the description, so text may stand before and after it; the
    // % also covers what lies between the two words.
    QTest::newRow("a percent sign inside the text") << int(T::TiposContrato) << "obra%determinado"
                                                    << QStringList{"401"};
    QTest::newRow("an underscore stands for one character") << int(T::TiposContrato) << "PR_CTICAS"
                                                            << QStringList{"420"};
    // A description that ends in INTERINIDAD does not match, since the underscore asks for one
    // more character after it.
    QTest::newRow("an underscore takes one character, not none") << int(T::TiposContrato) << "INTERINIDAD_"
                                                         << QStringList{};
    QTest::newRow("a backslash is a character") << int(T::TiposContrato) << "\\" << QStringList{};
    QTest::newRow("a quote is a character") << int(T::TiposContrato) << "O'B" << QStringList{};
    // Code 9, OTROS, comes with this table's results whatever the filter; here it follows the one
    // real match, and in the next row it stands alone.
    QTest::newRow("target groups with others") << int(T::Colectivos) << "DISCAPACIDAD" << QStringList{"5", "9"};
    QTest::newRow("others when nothing matches") << int(T::Colectivos) << "ZZZ" << QStringList{"9"};
    // The blanks are part of the search, so "de" inside a longer word does not count. A filter of
    // nothing but blanks, as above, is no filter.
    QTest::newRow("blanks around kept") << int(T::TiposContrato) << " DE " << QStringList{"402"};
}

void TstProyectos::busquedaCodigos()
{
    QFETCH(int, tabla);
    QFETCH(QString, filtro);
    QFETCH(QStringList, codigos);
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Zj z(e);
    QStringList mostrados;
    QString titulo;
    // Set up before Elegir() is called, because that call does not return until the dialog closes.
    // What the grid shows is copied out here, since it is gone by then.
    qxtest::EnDialogo([&](QWidget *d) {
        qxtest::Usuario u(d);
        u.escribir(QStringLiteral("TxtDescrip"), filtro);
        u.click(QStringLiteral("Boton(2)"));
        auto *g = d->findChild<GridEX *>();
        mostrados = columna(g, 2);
        titulo = g->titulo(1);
        // The last row is chosen, and not the first where the dialog may already stand, so that
        // the code given back proves the click counted.
        if (!codigos.isEmpty())
            u.celda(g->objectName(), int(codigos.size()), 1);
        // With no rows the same button closes the dialog without a choice and without a message,
        // as checked below.
        u.click(QStringLiteral("Boton(0)"));
    });
    const auto elegido = FrmBuCodigo::Elegir(z.zj->estado(), FrmBuCodigo::Tabla(tabla), z.zj);
    QCOMPARE(mostrados, codigos);
    QCOMPARE(titulo, QStringLiteral("DESCRIPCION"));
    if (!codigos.isEmpty()) {
        QVERIFY(elegido);
        QCOMPARE(elegido->codigo, codigos.last());
        // The one added at the end must be a full choice, with its description and not just its
        // code.
        if (codigos.last() == u"9")
            QCOMPARE(elegido->descripcion, QStringLiteral("OTROS"));
    } else {
        QVERIFY(!elegido);
        QCOMPARE(e.msg().cuenta(), 0);
    }
    QCOMPARE(e.errores().count(), 0);
}

// Occupations: grouped by code; a group's header row cannot be taken.
void TstProyectos::busquedaOcupaciones()
{
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Zj z(e);
    int filas = 0;
    bool cabecera = false, oculta = false;
    QList<int> ausentes;
    qxtest::EnDialogo([&](QWidget *d) {
        qxtest::Usuario u(d);
        auto *g = d->findChild<GridEX *>(QStringLiteral("GridCNO"));
        QVERIFY(g);
        filas = g->filas();
        // Rows count from 1, so a 0 from buscarFila() means that the code is not in the list.
        ausentes = {g->buscarFila(2, QStringLiteral("900")), g->buscarFila(2, QStringLiteral("000"))};
        oculta = !g->columnaVisible(3);
        // The first row's group header, above it.
        u.celda(QStringLiteral("GridCNO"), 1, 1);
        // The header is not a numbered row, so it is reached with the arrow from the first row
        // under it.
        qxtest::Usuario::tecla(Qt::Key_Up);
        cabecera = g->enCabeceraDeGrupo();
        // Refused with a message, and the dialog stays open; the choice of 761 that follows needs
        // it so.
        u.click(QStringLiteral("Boton(0)"));
        u.celda(QStringLiteral("GridCNO"), g->buscarFila(2, QStringLiteral("761")), 1);
        u.click(QStringLiteral("Boton(0)"));
    });
    const auto elegido = FrmBuCodigo::Elegir(z.zj->estado(), FrmBuCodigo::Tabla::Ocupaciones, z.zj);
    QCOMPARE(filas, 12); // rows without a group, or without CNO_2, are not listed
    QCOMPARE(ausentes, (QList<int>{0, 0}));
    QVERIFY(oculta);
    QVERIFY(cabecera);
    // Exactly one message: the first try was refused and the second went through.
    QCOMPARE(e.msg().cuenta(), 1);
    QCOMPARE(e.ultimo(), QStringLiteral("Debe seleccionar un C.N.O.."));
    QVERIFY(elegido);
    QCOMPARE(elegido->codigo, QStringLiteral("761"));
}

// The municipality search of this program: the programme's province, locked unless freed.
void TstProyectos::busquedaMunicipio()
{
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Zj z(e);
    bool bloqueada = false;
    int filas = 0;
    // Opens the search, notes how it came up, lets `accion` act in it and gives back the choice.
    // The notes are taken before `accion` runs, so `filas` counts the rows shown on opening.
    auto buscar = [&](bool libre, const std::function<void(qxtest::Usuario &, GridEX *)> &accion) {
        qxtest::EnDialogo([&, accion](QWidget *d) {
            QCOMPARE(d->objectName(), QStringLiteral("FrmBuMun"));
            bloqueada = d->findChild<QLineEdit *>(QStringLiteral("TxtProvincia"))->isReadOnly();
            auto *g = d->findChild<GridEX *>(QStringLiteral("GridMun"));
            filas = g->filas();
            qxtest::Usuario u(d);
            accion(u, g);
        });
        return Busquedas::Buscar_Municipio(z.zj->estado(), z.zj, libre);
    };
    // The municipality is found by its code in column 3 and taken with a double click, which
    // closes the dialog without a button.
    auto elegido = buscar(false, [](qxtest::Usuario &u, GridEX *g) {
        u.dobleClickCelda(QStringLiteral("GridMun"), g->buscarFila(3, QStringLiteral("48044")), 1);
    });
    QVERIFY(bloqueada);
    QCOMPARE(filas, 10);
    QVERIFY(elegido);
    QCOMPARE(elegido->nombre, QStringLiteral("MENDIKOSTA"));
    QCOMPARE(elegido->provincia, QStringLiteral("VORLENA"));
    // The province can be emptied because `libre` is true. The search is then left by Boton(1), so
    // nothing is chosen even with rows on show.
    elegido = buscar(true, [](qxtest::Usuario &u, GridEX *) {
        u.escribir(QStringLiteral("TxtProvincia"), QString());
        u.click(QStringLiteral("Boton(2)"));
        u.click(QStringLiteral("Boton(1)"));
    });
    QVERIFY(!bloqueada);
    QVERIFY(!elegido);
}

// The entity's legal representatives, by document number; one without a number cannot be taken.
void TstProyectos::representantes()
{
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    const QVariantList clave{EntidadPrueba::NIF, EntidadPrueba::DISCRIMI};
    // Stored out of order on purpose of the check below: 22222222, 11111111 and one without a
    // number. The fourth belongs to another entity and must not be listed.
    QVERIFY(e.ejecutar("BASGEN", "INSERT INTO DBQXRELE (DG_NIF, DG_DISCRIMI, DG_REPRESEN, DG_DNIREPRE, DG_LETREPRE)"
                                 " VALUES (?, ?, 'MIREN', '22222222', 'J')", clave));
    QVERIFY(e.ejecutar("BASGEN", "INSERT INTO DBQXRELE (DG_NIF, DG_DISCRIMI, DG_REPRESEN, DG_DNIREPRE, DG_LETREPRE)"
                                 " VALUES (?, ?, 'ANE', '11111111', NULL)", clave));
    QVERIFY(e.ejecutar("BASGEN", "INSERT INTO DBQXRELE (DG_NIF, DG_DISCRIMI, DG_REPRESEN, DG_DNIREPRE, DG_LETREPRE)"
                                 " VALUES (?, ?, 'SIN DNI', '', NULL)", clave));
    QVERIFY(e.ejecutar("BASGEN", "INSERT INTO DBQXRELE (DG_NIF, DG_DISCRIMI, DG_REPRESEN, DG_DNIREPRE, DG_LETREPRE)"
                                 " VALUES (' 99999999', 'ZZ', 'OTRA', '00000001', 'R')", {}));
    Zj z(e);
    std::optional<Representante> elegido;
    QStringList nombres;
    // Chooses the row given and presses accept. It fills `nombres` and `elegido`, which the checks
    // below read.
    auto elegir = [&](int fila) {
        qxtest::EnDialogo([&, fila](QWidget *d) {
            QCOMPARE(d->objectName(), QStringLiteral("FrmRELE"));
            auto *g = d->findChild<GridEX *>(QStringLiteral("GridRE"));
            nombres = columna(g, 1);
            qxtest::Usuario u(d);
            u.celda(QStringLiteral("GridRE"), fila, 1);
            u.click(QStringLiteral("Boton(0)"));
            // A refused choice leaves the dialog open, and Elegir_Representante would never
            // return; leaving it by the other button gives back no choice.
            if (d->isVisible())
                u.click(QStringLiteral("Boton(1)"));
        });
        elegido = Busquedas::Elegir_Representante(z.zj->estado(), z.zj);
    };
    elegir(1);
    // The order is that of the document number as text: the empty one first, then 11111111 and
    // 22222222. So row 1 is the one that cannot be taken.
    QCOMPARE(nombres, (QStringList{"SIN DNI", "ANE", "MIREN"}));
    QVERIFY(!elegido);
    QCOMPARE(e.ultimo(), QStringLiteral("Debe seleccionar un representante con D.N.I."));
    elegir(2);
    QVERIFY(elegido);
    QCOMPARE(elegido->nombre, QStringLiteral("ANE"));
    QCOMPARE(elegido->dni, QStringLiteral("11111111"));
    // A Null letter does not prevent the choice; it comes back as an empty text.
    QCOMPARE(elegido->letra, QString());
}

// The check-letter pair: the letter is selected on entry; a wrong letter is told, emptied and
// gets the focus; an empty box is never checked.
void TstProyectos::parLetra()
{
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Zj z(e);
    QWidget w(z.zj, Qt::Window); // a window of the program, whose messages stand over its main window
    auto *numero = new QLineEdit(&w);
    // The boxes carry the names of real fields because Usuario finds them by name.
    numero->setObjectName(QStringLiteral("QXZJ_DNIRESP"));
    auto *letra = new QLineEdit(&w);
    letra->setObjectName(QStringLiteral("QXZJ_LETRARESP"));
    auto *otro = new QLineEdit(&w);
    otro->setObjectName(QStringLiteral("QXZJ_RESP"));
    auto *l = new QVBoxLayout(&w);
    l->addWidget(numero);
    l->addWidget(letra);
    l->addWidget(otro);
    // From here on the two boxes are checked together whenever the focus leaves the pair.
    ParLetra::Instalar(z.zj->estado(), numero, letra);
    w.move(z.zj->geometry().center() - QPoint(100, 50));
    w.show();
    qxtest::Usuario u(&w);
    // A number without its letter is left in peace: there is nothing to check yet.
    u.escribir(QStringLiteral("QXZJ_DNIRESP"), QStringLiteral("12345678"));
    u.enfocar(QStringLiteral("QXZJ_RESP"));
    QCOMPARE(e.msg().cuenta(), 0);
    // Z is right for this number: 12345678 leaves 14 when divided by 23, and 14 stands for Z. It
    // is typed small to see that the box raises it.
    u.escribir(QStringLiteral("QXZJ_LETRARESP"), QStringLiteral("z"));
    QCOMPARE(letra->text(), QStringLiteral("Z"));
    u.enfocar(QStringLiteral("QXZJ_RESP"));
    QCOMPARE(e.msg().cuenta(), 0);
    // A click into the letter selects it: the letter typed replaces it.
    u.click(QStringLiteral("QXZJ_LETRARESP"));
    qxtest::Usuario::teclear(QStringLiteral("q"));
    QCOMPARE(letra->text(), QStringLiteral("Q"));
    // The q is wrong, but the focus has not left the box, so it can be put right without a
    // message.
    qxtest::Usuario::tecla(Qt::Key_Backspace);
    qxtest::Usuario::teclear(QStringLiteral("z"));
    u.enfocar(QStringLiteral("QXZJ_RESP"));
    QCOMPARE(e.msg().cuenta(), 0);
    // The letter stays at Z while the number goes up by one: the remainder is now 15 and the
    // letter should be S. Changing the number has to set off the check as much as changing the
    // letter.
    u.escribir(QStringLiteral("QXZJ_DNIRESP"), QStringLiteral("12345679"));
    u.enfocar(QStringLiteral("QXZJ_RESP"));
    QCOMPARE(e.msg().cuenta(), 1);
    QCOMPARE(e.ultimo(), Carga_Texto(192));
    QCOMPARE(e.msg().ultimo().titulo, Carga_Texto(131));
    QVERIFY(letra->text().isEmpty());
    // The focus may come back only after the events in hand have run, so the check waits for it
    // and does not ask once.
    QTRY_VERIFY(letra->hasFocus());
    // The box was emptied when the letter was refused, so it can now be left with no second
    // message; otherwise the user could not get out of it.
    u.enfocar(QStringLiteral("QXZJ_RESP"));
    QCOMPARE(e.msg().cuenta(), 1);
    // Both the letter in front and the check letter may be small. The X counts as 0: 1234567
    // leaves 19, which stands for L.
    QVERIFY(ParLetra::Letra_Correcta(QStringLiteral("x1234567"), QStringLiteral("l")));
    // A descriptive box upper-cases the letters and leaves every other character as typed.
    Cajas::Texto(otro, 50);
    u.escribir(QStringLiteral("QXZJ_RESP"), QStringLiteral("ibáñez d´la ü¨ ç-1'"));
    // Accented letters and the ç are raised too; the loose accent, the diaeresis on its own, the
    // digit, the hyphen and the apostrophe stay as they were.
    QCOMPARE(otro->text(), QStringLiteral("IBÁÑEZ D´LA Ü¨ Ç-1'"));
}

namespace {

// Two screens of a line, each with a box, the second the one that runs the check.
struct DosPantallas : PantallasLinea {
    // The screens have no parent, so the destructor has to delete them. Both start on show, with
    // FrmUno at index 0 and FrmDos at index 1, which the test relies on.
    DosPantallas()
    {
        for (const char *n : {"FrmUno", "FrmDos"}) {
            auto *w = new QWidget;
            w->setObjectName(QString::fromLatin1(n));
            auto *caja = new QLineEdit(w);
            caja->setObjectName(QStringLiteral("CAJA"));
            pantallas << w;
            w->show();
        }
    }
    ~DosPantallas() override { qDeleteAll(pantallas); }
    QWidget *Pantalla(const QString &nombre) override
    {
        for (QWidget *w : pantallas)
            if (w->objectName() == nombre)
                return w;
        // A name that is no screen of the line gives null.
        return nullptr;
    }
    void Mostrar(QWidget *p) override { p->show(); p->activateWindow(); }
    void Ocultar(QWidget *p) override { p->hide(); }
    QList<QWidget *> pantallas;
};

} // namespace

// The user is led through the broken rules: each field shown, each question asked; a no stops.
void TstProyectos::validacion()
{
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Zj z(e);
    using namespace zj04::ModFunci;
    // Three broken rules, one of each shape. The first has a field to show with its question. The
    // second has none, and its question joins two texts. The third has a 0 in place of a second
    // text, and a field that is shown only when the answer is no.
    const Fallos fallos{Fallo{{{"FrmUno", "CAJA"}}, 194}, Fallo{{}, 262, 268}, Fallo{{}, 327, 0, {"FrmDos", "CAJA"}}};
    {
        DosPantallas p;
        bool validado = true;
        // A yes to each of the three questions, so the user goes on in spite of them.
        e.msg().responder({3, 3, 3});
        // The call gives back whether the user may go on, and `validado` what to store: true and
        // false together mean stored as not validated.
        QVERIFY(Validacion::Preguntar(z.zj->estado(), p, p.pantallas[1], fallos, validado));
        QVERIFY(!validado);
        // The questions come in the order of the rules, and the second one's two texts are joined
        // by a carriage return.
        QCOMPARE(e.textos(), (QStringList{Carga_Texto(194), Carga_Texto(262) + u'\r' + Carga_Texto(268),
                                          Carga_Texto(327)}));
        QCOMPARE(e.msg().ultimo().titulo, Carga_Texto(131));
        QCOMPARE(e.msg().ultimo().botones, 4);
        QVERIFY(p.pantallas[0]->isVisible());
        QVERIFY(!p.pantallas[1]->isVisible()); // the caller hides behind the field shown
    }
    {
        // New screens, because the first round left FrmDos hidden, and whether it shows is what is
        // checked here.
        DosPantallas p;
        bool validado = true;
        e.msg().limpiar();
        // Yes to the first two and no to the third. The call gives false, but `validado` was
        // already turned off by the first yes.
        e.msg().responder({3, 3, 4});
        QVERIFY(!Validacion::Preguntar(z.zj->estado(), p, p.pantallas[1], fallos, validado));
        QVERIFY(!validado);
        QVERIFY(p.pantallas[1]->isVisible()); // a no on the last shows its field
        e.msg().limpiar();
        e.msg().responder(4);
        validado = true;
        QVERIFY(!Validacion::Preguntar(z.zj->estado(), p, p.pantallas[1], fallos, validado));
        QVERIFY(validado); // a no at once leaves the flag
        QCOMPARE(e.msg().cuenta(), 1);
        // Started at false so that the last check shows that a project without broken rules is
        // marked as validated, not just left alone.
        validado = false;
        QVERIFY(Validacion::Preguntar(z.zj->estado(), p, p.pantallas[1], ModFunci::Fallos{}, validado));
        QVERIFY(validado);
    }
}

void TstProyectos::vueltaALaLista_data()
{
    using V = qxtest::VueltaALista;
    // A case gives the row the user starts from, the path taken, the row the list must stand on
    // afterwards and the number of the project there.
    V::Columnas();
    V::Caso("changed, stored", 2, "grabar", 2, 2);
    V::Caso("changed, left without storing", 2, "salir", 2, 2);
    // The new project takes number 4 and, by its name, the fourth row; left without storing, the
    // list goes back to row 2.
    V::Caso("new, stored", 2, "nuevo grabar", 4, 4);
    V::Caso("new, left without storing", 2, "nuevo salir", 2, 2);
    // With row 2 deleted, project 3 moves up into its place: same row, another project. When the
    // last row goes there is none below, so the list stands on the one before it.
    V::Caso("deleted", 2, "borrar", 2, 3);
    V::Caso("the last one deleted", 3, "borrar", 2, 2);
}

// The contracting line's list, back from a project the user left it for, stands on that project
// (the new one once stored), or where the user left it (a new one never stored); a deletion
// leaves it on the row now in the deleted one's place.
void TstProyectos::vueltaALaLista()
{
    const qxtest::VueltaALista v = qxtest::VueltaALista::Actual();
    const QString &camino = v.camino;
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Zj z(e);
    // The names sort in the order of the numbers, so row n is project n while nothing has been
    // deleted.
    const char *nombres[] = {"A UNO", "B DOS", "C TRES"};
    for (int n = 1; n <= 3; ++n)
        grabar(z.base(), zjtest::ProyectoCompleto(n, QStringLiteral("C"), QString::fromLatin1(nombres[n - 1])));
    z.abrirLinea(3);
    z.u.celda(QStringLiteral("GridPro"), v.desde, 1);
    // A deletion is done from the list itself; the other paths go through the project's screen and
    // come back.
    if (camino == u"borrar") {
        e.msg().responder(clsMensaje::Si);
        z.u.click(QStringLiteral("Boton(2)"));
    } else {
        z.u.click(camino.startsWith(u"nuevo") ? QStringLiteral("Boton(0)") : QStringLiteral("Boton(1)"));
        QVERIFY(z.pantalla(QStringLiteral("FrmPNC1")));
        // The box raises the name to capitals, and with its D it sorts after the three stored,
        // which puts it in row 4.
        if (camino == u"nuevo grabar")
            zjtest::Teclear_Proyecto(z.u, QStringLiteral("d cuatro"));
        if (camino.endsWith(u"grabar")) {
            // Without contracts it is stored as not validated, once the user says so.
            e.msg().responder(clsMensaje::Si);
            z.u.click(QStringLiteral("Boton(2)"));
            // Once stored, a new project is treated as one being changed, so storing it again
            // would not add another.
            QCOMPARE(z.zj->estado().gsModoProyecto, QStringLiteral("MODIFICAR"));
        }
        // Leaves the screen whether or not it was stored. In the paths that end in "salir" nothing
        // was typed, so no answer is queued for it.
        z.u.click(QStringLiteral("Boton(1)"));
    }
    FrmProy *f = z.proyectos();
    QVERIFY(f);
    // No answer is left over: the question that each path expects was really asked.
    QCOMPARE(e.msg().pendientes(), 0);
    GridEX *g = f->grid();
    // Three projects at the start: one less after a deletion, one more after storing a new one,
    // and the same number on the other paths.
    QCOMPARE(g->filas(), camino == u"borrar" ? 2 : camino == u"nuevo grabar" ? 4 : 3);
    // An empty text means that the list stands where the case says.
    QCOMPARE(v.Fallo(*g, g->columnas()), QString());
    // What Modificar opens is the project the list stands on.
    z.u.click(QStringLiteral("Boton(1)"));
    QVERIFY(z.pantalla(QStringLiteral("FrmPNC1")));
    // The row alone could look right over the wrong record, so the number of the project opened is
    // compared too.
    QCOMPARE(z.zj->estado().gtProyecto.QXZJ_IDPRO, v.registro);
}

QX_TEST(TstProyectos)
#include "tst_proyectos.moc"
