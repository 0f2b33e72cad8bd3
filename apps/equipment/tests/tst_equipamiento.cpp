// The equipment path of XK04 as a user goes through it: curricular project, families with their
// students, cost items with their totals, other subsidies and companies, the financing against
// its ceiling, the validation, and the project stored, listed, printed and deleted.
#include "apps/equipment/tests/PruebaXK.h"
#include "platform/base/Textos.h"
#include "platform/testsupport/IdaVuelta.h"
#include "platform/testsupport/OtraCopia.h"
#include "platform/testsupport/Bloqueo.h"
#include "platform/testsupport/PdfText.h"
#include "platform/testsupport/TestMain.h"
#include "platform/ui/clsMensaje.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>
#include <optional>

using namespace pruebaxk;

namespace {

const QString kEntidad = QStringLiteral("' 12345674', 'ZZ', '4', '12', 'XK', '2004', 0");

// Project 1 of the entity, an equipment project never validated; with `costes` its single cost
// item of that amount and the totals that go with it.
QString proyecto(double costes = 0)
{
    QString sql = QStringLiteral("INSERT INTO DBQXXKPR (QXPRNIF, QXPRDISCRIMI, QXPRSERV, QXPRTIPO, QXPRSUBTIPO, QXPRANIO,"
                                 " QXPRNUMEXP, QXPRIDPRO, QXPRDESPRO, QXPRTISB, QXPRTOAD, QXPRTOAI) VALUES (%1, 1,"
                                 " 'Aula de robótica', 'E', %2, %2);")
                      .arg(kEntidad)
                      .arg(costes);
    if (costes > 0)
        sql += QStringLiteral("INSERT INTO DBQXXKAI VALUES (%1, 1, 1, 'A', 'Brazo robótico', %2);").arg(kEntidad).arg(costes);
    return sql;
}

// Project 1 with its cost item of 900, a family, another subsidy and a company.
QString conUnaFilaEnCadaLista()
{
    return proyecto(900)
        + QStringLiteral("INSERT INTO DBQXXKF1 VALUES (%1, 1, '02', 10, NULL);"
                         "INSERT INTO DBQXXKSC VALUES (%1, 1, 1, '2002', 'Gobierno', 1500, 1000);"
                         "INSERT INTO DBQXXKEP VALUES (%1, 1, 1, 'B2', 'Alfa', 'Zuriñe', '900');")
              .arg(kEntidad);
}

// On to page n of the path from page `desde`.
void hastaPagina(ProgramaXK &p, int n, int desde = 1)
{
    for (int i = desde; i < n; ++i) {
        QVERIFY(p.pantalla(QStringLiteral("FrmPNE%1").arg(i)));
        p.u.click(QStringLiteral("Boton(1)"));
    }
    QVERIFY(p.pantalla(QStringLiteral("FrmPNE%1").arg(n)));
}

// Typed into a box and left for another: refused with that notice, once, under "Datos
// incorrectos.", and the focus back in the box with the text as typed.
void rechazada(ProgramaXK &p, const QString &caja, const QString &texto, const QString &otra, int aviso)
{
    p.e.msg().limpiar();
    p.u.escribir(caja, texto);
    p.u.enfocar(otra);
    QCOMPARE(p.e.textos(), QStringList{Carga_Texto(aviso)});
    QCOMPARE(p.e.msg().ultimo().titulo, Carga_Texto(6005));
    QCOMPARE(qxtest::Usuario::enfocado(), caja);
    QCOMPARE(p.texto(caja), texto);
}

void familia(ProgramaXK &p, const QString &codigo, const QString &alumnos)
{
    alAbrirse(QStringLiteral("FrmF1"), [=](QWidget *d) {
        QVERIFY(elegir(d, QStringLiteral("cmboQXPRIDFA"), codigo));
        en(d).escribir(QStringLiteral("QXPRNALU"), alumnos);
        en(d).click(QStringLiteral("Boton(0)"));
    });
    p.u.click(QStringLiteral("Boton(4)"));
    QVERIFY(sinDialogo());
}

// A cost item typed into its dialog and accepted.
void rellenaCoste(QWidget *d, const QString &tipo, const QString &descripcion, const QString &importe)
{
    QVERIFY(elegir(d, QStringLiteral("cmboQXPRADIN"), tipo));
    escribirVarias(d, QStringLiteral("QXPRDESC"), descripcion);
    en(d).escribir(QStringLiteral("QXPRIMPO"), importe);
    en(d).click(QStringLiteral("Boton(0)"));
}

void coste(ProgramaXK &p, const QString &tipo, const QString &descripcion, const QString &importe)
{
    alAbrirse(QStringLiteral("FrmAI"), [=](QWidget *d) { rellenaCoste(d, tipo, descripcion, importe); });
    p.u.click(QStringLiteral("Boton(4)"));
    QVERIFY(sinDialogo());
}

} // namespace

class TstEquipamiento : public QObject {
    Q_OBJECT
private slots:
    void caminoCompleto();
    void cajaDeAlumnos();
    void familiasDelProyecto();
    void fechaYCostes();
    void importesPegadosYLargos();
    void maximoDeLaSubvencion();
    void subvencionRechazadaAlSalir_data();
    void subvencionRechazadaAlSalir();
    void salirSinGrabar_data();
    void salirSinGrabar();
    void validacionLlevaAlCampo();
    void falloAlGrabar();
    void filaYProyectoJuntos();
    void proyectoBorradoEntretanto();
    void proyectoBorradoPorOtraCopia_data();
    void proyectoBorradoPorOtraCopia();
    void numeroTomadoPorOtraCopia_data();
    void numeroTomadoPorOtraCopia();
    void proyectoSinPoderLeer();
    void subvencionesYEmpresas();
    void enEuskera();
    void familiaDeProyectoBorrado();
    void familiaConBaseBloqueada();
    void filaBorradaPorOtraCopia_data();
    void filaBorradaPorOtraCopia();
    void filaBorradaAntesDeBorrarla_data();
    void filaBorradaAntesDeBorrarla();
    void focoTrasDialogo_data();
    void focoTrasDialogo();
    void proyectoBorradoYOtroConSuNumero_data();
    void proyectoBorradoYOtroConSuNumero();
};

// A project typed and clicked from the list to its validation: stored, listed as correct,
// printed with its totals, and deleted with every row of it.
void TstEquipamiento::caminoCompleto()
{
    ProgramaXK p;
    nuevoProyecto(p, QStringLiteral("Laboratorio de automatismos"), 0);

    // Page 1: the curricular project.
    QWidget *pagina = p.pantalla(QStringLiteral("FrmPNE1"));
    QVERIFY(pagina);
    QCOMPARE(pagina->findChild<QLabel *>(QStringLiteral("LblProyecto"))->text(), Carga_Texto(4));
    escribirVarias(pagina, QStringLiteral("QXPRDEAD"), QStringLiteral("Ciclo de automatización industrial"));
    p.u.click(QStringLiteral("Boton(1)"));

    // Page 2: the first family stores the project before its row.
    QVERIFY(p.pantalla(QStringLiteral("FrmPNE2")));
    QVERIFY(!p.u.w<QToolButton>(QStringLiteral("Boton(5)"))->isEnabled());
    familia(p, QStringLiteral("09"), QStringLiteral("1234"));
    QCOMPARE(p.valor("SELECT QXPRNALU FROM DBQXXKF1 WHERE QXPRNIF = ' 12345674' AND QXPRIDPRO = 1 AND QXPRIDFA = '09'"),
             QStringLiteral("1234"));
    QCOMPARE(p.valor("SELECT QXPRDEAD FROM DBQXXKPR WHERE QXPRIDPRO = 1"),
             QStringLiteral("Ciclo de automatización industrial"));
    QCOMPARE(p.v->var().gsModoProyecto, ModoProyecto::Modificar);
    GridEX *familias = p.grid(QStringLiteral("GridFA"));
    QCOMPARE(familias->filas(), 1);
    QCOMPARE(familias->valor(10).toString(), QStringLiteral("09 - Fabricación mecánica"));
    QCOMPARE(familias->textoMostrado(1, 11), QStringLiteral("1.234"));
    QCOMPARE(familias->filaActual(), 1);
    QVERIFY(p.u.w<QToolButton>(QStringLiteral("Boton(5)"))->isEnabled());
    p.u.click(QStringLiteral("Boton(1)"));

    // Page 3: the date, the elements, and three cost items with their totals.
    QVERIFY(p.pantalla(QStringLiteral("FrmPNE3")));
    p.u.escribir(QStringLiteral("QXPRFEDI"), QStringLiteral("1/6/2004"));
    escribirVarias(p.pantalla(QStringLiteral("FrmPNE3")), QStringLiteral("QXPRDEEL"), QStringLiteral("Brazo y cinta"));
    QCOMPARE(p.texto(QStringLiteral("QXPRFEDI")), QStringLiteral("01/06/2004"));
    coste(p, QStringLiteral("A"), QStringLiteral("Brazo"), QStringLiteral("1000"));
    coste(p, QStringLiteral("A"), QStringLiteral("Cinta"), QStringLiteral("250,50"));
    coste(p, QStringLiteral("I"), QStringLiteral("Montaje"), QStringLiteral("300"));
    QCOMPARE(p.texto(QStringLiteral("QXPRTOAD")), QStringLiteral("1.250,5"));
    QCOMPARE(p.texto(QStringLiteral("QXPRTOIN")), QStringLiteral("300"));
    QCOMPARE(p.texto(QStringLiteral("QXPRTOAI")), QStringLiteral("1.550,5"));
    QCOMPARE(p.valor("SELECT QXPRTOAD || '/' || QXPRTOIN || '/' || QXPRTOAI FROM DBQXXKPR WHERE QXPRIDPRO = 1"),
             QStringLiteral("1250.5/300.0/1550.5"));
    GridEX *costes = p.grid(QStringLiteral("GridAI"));
    QCOMPARE(costes->filas(), 3);
    QCOMPARE(costes->valor(12).toString(), QStringLiteral("Montaje")); // the item written is current
    p.u.click(QStringLiteral("Boton(1)"));

    // Page 4: another subsidy and a company.
    QVERIFY(p.pantalla(QStringLiteral("FrmPNE4")));
    alAbrirse(QStringLiteral("FrmSC"), [](QWidget *d) {
        en(d).escribir(QStringLiteral("QXPREJER"), QStringLiteral("2003"));
        escribirVarias(d, QStringLiteral("QXPRORGA"), QStringLiteral("Diputación"));
        en(d).escribir(QStringLiteral("QXPRIMPS"), QStringLiteral("500"));
        en(d).escribir(QStringLiteral("QXPRIMPC"), QStringLiteral("400,5"));
        en(d).click(QStringLiteral("Boton(0)"));
    });
    p.u.click(QStringLiteral("Boton(4)"));
    QVERIFY(sinDialogo());
    alAbrirse(QStringLiteral("FrmEP"), [](QWidget *d) {
        en(d).escribir(QStringLiteral("QXPRECIF"), QStringLiteral("b1234567x"));
        escribirVarias(d, QStringLiteral("QXPRENOM"), QStringLiteral("Talleres Ibai"));
        escribirVarias(d, QStringLiteral("QXPRPNOM"), QStringLiteral("Ane Etxeberria"));
        en(d).escribir(QStringLiteral("QXPRTCON"), QStringLiteral("943 000 000"));
        en(d).click(QStringLiteral("Boton(0)"));
    });
    p.u.click(QStringLiteral("Boton(7)"));
    QVERIFY(sinDialogo());
    QCOMPARE(p.valor("SELECT QXPRIDSC || '/' || QXPREJER || '/' || QXPRIMPS || '/' || QXPRIMPC FROM DBQXXKSC"),
             QStringLiteral("1/2003/500.0/400.5"));
    QCOMPARE(p.valor("SELECT QXPRIDEP || '/' || QXPRECIF || '/' || QXPRTCON FROM DBQXXKEP"),
             QStringLiteral("1/b1234567x/943 000 000"));
    p.u.click(QStringLiteral("Boton(1)"));

    // Page 5: half the cost as the most, then the financing that matches the cost.
    QVERIFY(p.pantalla(QStringLiteral("FrmPNE5")));
    QCOMPARE(p.texto(QStringLiteral("Dato(6)")), QStringLiteral("775,25"));
    p.u.escribir(QStringLiteral("Dato(0)"), QStringLiteral("775,25"));
    p.u.escribir(QStringLiteral("Dato(2)"), QStringLiteral("775,25"));
    p.u.enfocar(QStringLiteral("Dato(4)"));
    QCOMPARE(p.texto(QStringLiteral("Dato(7)")), QStringLiteral("1.550,50"));
    QCOMPARE(p.texto(QStringLiteral("Dato(1)")), QStringLiteral("50,00"));
    QCOMPARE(p.texto(QStringLiteral("Dato(3)")), QStringLiteral("50,00"));
    QCOMPARE(p.texto(QStringLiteral("Dato(5)")), QStringLiteral("00,00"));
    p.u.click(QStringLiteral("Boton(4)"));
    QCOMPARE(p.e.msg().cuenta(), 0);

    // Stored as correct and listed in green.
    QVERIFY(p.pantalla(QStringLiteral("FrmProy")));
    QCOMPARE(p.valor("SELECT QXPRVALIDADO || '/' || QXPRFISD || '/' || QXPRFPSD || '/' || QXPRFEDI FROM DBQXXKPR"
                     " WHERE QXPRIDPRO = 1"),
             QStringLiteral("1/775.25/50.0/2004-06-01"));
    GridEX *lista = p.grid(QStringLiteral("GridPro"));
    QCOMPARE(lista->filas(), 1);
    QCOMPARE(lista->colorTexto(1), QColor(0, 128, 64));

    // The draft holds what was typed and its totals.
    p.u.click(QStringLiteral("Boton(4)"));
    QCOMPARE(p.e.impresiones().jobs.size(), 1);
    const QString pdf = qxtest::pdfText(p.e.impresiones().jobs.first().outputFile);
    for (const char *t : {"Laboratorio de automatismos", "Ciclo de automatización industrial", "1.234", "1.250,50",
                          "300,00", "1.550,50", "775,25", "Diputación", "Talleres Ibai"})
        QVERIFY2(pdf.contains(QString::fromUtf8(t)), t);
    // The companies' table: each column's title over what it prints.
    const QString fichero = p.e.impresiones().jobs.first().outputFile;
    for (const auto &[titulo, valor] : {std::pair{"C.I.F.", "b1234567x"}, {"Empresa", "Talleres Ibai"},
                                        {"Persona de contacto", "Ane Etxeberria"}, {"Teléfono de contacto", "943 000 000"}})
        QVERIFY2(qxtest::pdfEnColumna(fichero, QString::fromUtf8(titulo), QString::fromUtf8(valor)), titulo);

    // Deleted: no row of it is left.
    borrarProyecto(p);
    for (const char *t : {"DBQXXKPR", "DBQXXKF1", "DBQXXKAI", "DBQXXKSC", "DBQXXKEP"})
        QVERIFY2(p.cuenta(QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(t))) == 0, t);
    QCOMPARE(p.grid(QStringLiteral("GridPro"))->filas(), 0);
}

// The students box takes digits only, nine at most, and shows them grouped once left.
void TstEquipamiento::cajaDeAlumnos()
{
    ProgramaXK p(proyecto());
    abrirProyecto(p);
    hastaPagina(p, 2);
    alAbrirse(QStringLiteral("FrmF1"), [&](QWidget *d) {
        auto u = en(d);
        auto *caja = d->findChild<QLineEdit *>(QStringLiteral("QXPRNALU"));
        teclas(caja, QStringLiteral("12a,3.4"));
        QCOMPARE(caja->text(), QStringLiteral("1234"));
        qxtest::Usuario::tab();
        QCOMPARE(caja->text(), QStringLiteral("1.234"));
        u.click(caja);
        QCOMPARE(caja->text(), QStringLiteral("1234"));
        QCOMPARE(caja->selectedText(), QStringLiteral("1234"));
        teclas(caja, QStringLiteral("12345678901"));
        QCOMPARE(caja->text(), QStringLiteral("123456789"));
        // Nine characters, all of them selected: only Backspace goes.
        qxtest::Usuario::tecla(Qt::Key_A, Qt::ControlModifier);
        qxtest::Usuario::teclear(QStringLiteral("5"));
        QCOMPARE(caja->text(), QStringLiteral("123456789"));
        qxtest::Usuario::tecla(Qt::Key_Backspace);
        QCOMPARE(caja->text(), QString());
        // Checked in order: the family first, then the students.
        en(d).click(QStringLiteral("Boton(0)"));
        QCOMPARE(p.e.textos(), QStringList{Carga_Texto(5005)});
        QCOMPARE(p.e.msg().ultimo().titulo, Carga_Texto(6004));
        QCOMPARE(d->focusWidget()->objectName(), QStringLiteral("cmboQXPRIDFA"));
        // The other family asks for its name; another family hides and empties it.
        QVERIFY(elegir(d, QStringLiteral("cmboQXPRIDFA"), QStringLiteral("99")));
        auto *otra = d->findChild<QPlainTextEdit *>(QStringLiteral("QXPRDEOT"));
        QVERIFY(otra->isVisible());
        en(d).click(QStringLiteral("Boton(0)"));
        QCOMPARE(d->focusWidget(), otra);
        escribirVarias(d, QStringLiteral("QXPRDEOT"), QStringLiteral("Robótica"));
        QVERIFY(elegir(d, QStringLiteral("cmboQXPRIDFA"), QStringLiteral("13")));
        QVERIFY(!otra->isVisible());
        QCOMPARE(otra->toPlainText(), QString());
        en(d).click(QStringLiteral("Boton(0)"));
        QCOMPARE(d->focusWidget(), caja);
        en(d).escribir(QStringLiteral("QXPRNALU"), QStringLiteral("0"));
        en(d).click(QStringLiteral("Boton(0)"));
    });
    p.u.click(QStringLiteral("Boton(4)"));
    QVERIFY(sinDialogo());
    QCOMPARE(p.valor("SELECT QXPRIDFA || '/' || QXPRNALU || '/' || coalesce(QXPRDEOT, 'null') FROM DBQXXKF1"),
             QStringLiteral("13/0/null"));
    QCOMPARE(p.e.msg().cuenta(), 3);
}

// A family the project has is not offered again; another project's families are. A changed row
// keeps its own family on offer, and Cancel or a deletion changes nothing until both questions
// are answered yes.
void TstEquipamiento::familiasDelProyecto()
{
    ProgramaXK p(proyecto() + QStringLiteral("INSERT INTO DBQXXKF1 VALUES (%1, 1, '02', 10, NULL), (%1, 1, '05', 20, NULL);"
                                             "INSERT INTO DBQXXKF1 VALUES (%1, 7, '09', 5, NULL);")
                                  .arg(kEntidad));
    abrirProyecto(p);
    hastaPagina(p, 2);
    GridEX *g = p.grid(QStringLiteral("GridFA"));
    QCOMPARE(g->filas(), 2);
    QCOMPARE(g->valor(1, 11).toInt(), 10);
    alAbrirse(QStringLiteral("FrmF1"), [](QWidget *d) {
        const QStringList l = entradas(d, QStringLiteral("cmboQXPRIDFA"));
        QVERIFY(!l.join(u'|').contains(QStringLiteral("02 - ")));
        QVERIFY(!l.join(u'|').contains(QStringLiteral("05 - ")));
        QVERIFY(l.join(u'|').contains(QStringLiteral("09 - ")));
        QCOMPARE(d->findChild<QWidget *>(QStringLiteral("BarraQK21"))->property("Subtitulo").toString(), Carga_Texto(10));
        en(d).click(QStringLiteral("Boton(1)"));
    });
    p.u.click(QStringLiteral("Boton(4)"));
    QVERIFY(sinDialogo());
    QCOMPARE(g->filaActual(), 2); // a cancelled new row: the last row
    // Changing the first row: its family offered and chosen; changed to another one.
    p.u.celda(QStringLiteral("GridFA"), 1, 10);
    alAbrirse(QStringLiteral("FrmF1"), [](QWidget *d) {
        auto *c = d->findChild<QComboBox *>(QStringLiteral("cmboQXPRIDFA"));
        QVERIFY(c->currentText().startsWith(QStringLiteral("02 - ")));
        QVERIFY(!entradas(d, QStringLiteral("cmboQXPRIDFA")).join(u'|').contains(QStringLiteral("05 - ")));
        QCOMPARE(en(d).texto(QStringLiteral("QXPRNALU")), QStringLiteral("10"));
        QVERIFY(elegir(d, QStringLiteral("cmboQXPRIDFA"), QStringLiteral("17")));
        en(d).escribir(QStringLiteral("QXPRNALU"), QStringLiteral("11"));
        en(d).click(QStringLiteral("Boton(0)"));
    });
    p.u.click(QStringLiteral("Boton(5)"));
    QVERIFY(sinDialogo());
    QCOMPARE(p.valor("SELECT group_concat(QXPRIDFA || ':' || QXPRNALU, ' ') FROM"
                     " (SELECT * FROM DBQXXKF1 WHERE QXPRIDPRO = 1 ORDER BY QXPRIDFA)"),
             QStringLiteral("05:20 17:11"));
    QCOMPARE(g->valor(9).toString(), QStringLiteral("17"));
    // Deleting asks twice.
    p.e.msg().responder({clsMensaje::Si, clsMensaje::No});
    p.u.click(QStringLiteral("Boton(6)"));
    QCOMPARE(p.cuenta("SELECT count(*) FROM DBQXXKF1 WHERE QXPRIDPRO = 1"), 2);
    p.e.msg().responder({clsMensaje::Si, clsMensaje::Si});
    p.u.click(QStringLiteral("Boton(6)"));
    QCOMPARE(p.cuenta("SELECT count(*) FROM DBQXXKF1 WHERE QXPRIDPRO = 1 AND QXPRIDFA = '17'"), 0);
    QCOMPARE(g->filas(), 1);
    p.e.msg().responder({clsMensaje::Si, clsMensaje::Si});
    p.u.click(QStringLiteral("Boton(6)"));
    QCOMPARE(g->filas(), 0);
    QVERIFY(!p.u.w<QToolButton>(QStringLiteral("Boton(5)"))->isEnabled());
    QVERIFY(!p.u.w<QToolButton>(QStringLiteral("Boton(6)"))->isEnabled());
    QCOMPARE(p.cuenta("SELECT count(*) FROM DBQXXKF1 WHERE QXPRIDPRO = 7"), 1);
    // A family the project took meanwhile (another copy of the program) is told, not written twice.
    p.e.msg().limpiar();
    alAbrirse(QStringLiteral("FrmF1"), [&p](QWidget *d) {
        QVERIFY(p.e.sql(QStringLiteral("BASXK"),
                        QStringLiteral("INSERT INTO DBQXXKF1 VALUES (%1, 1, '07', 3, NULL)").arg(kEntidad)));
        QVERIFY(elegir(d, QStringLiteral("cmboQXPRIDFA"), QStringLiteral("07")));
        en(d).escribir(QStringLiteral("QXPRNALU"), QStringLiteral("8"));
        en(d).click(QStringLiteral("Boton(0)"));
        QCOMPARE(p.e.textos(), QStringList{Carga_Texto(5016)});
        QCOMPARE(en(d).texto(QStringLiteral("QXPRNALU")), QStringLiteral("8"));
        QVERIFY(d->isVisible());
        en(d).click(QStringLiteral("Boton(1)"));
    });
    p.u.click(QStringLiteral("Boton(4)"));
    QVERIFY(sinDialogo());
    QCOMPARE(p.valor("SELECT QXPRNALU FROM DBQXXKF1 WHERE QXPRIDPRO = 1 AND QXPRIDFA = '07'"), QStringLiteral("3"));
}

// A wrong date keeps the focus until it is put right; deleting an item stores the new totals.
void TstEquipamiento::fechaYCostes()
{
    ProgramaXK p(proyecto(10000));
    abrirProyecto(p);
    hastaPagina(p, 3);
    QCOMPARE(p.texto(QStringLiteral("QXPRTOAI")), QStringLiteral("10.000"));
    for (const char *mala : {"31/02/2004", "abc"})
        rechazada(p, QStringLiteral("QXPRFEDI"), QString::fromLatin1(mala), QStringLiteral("QXPRDEEL"), 5009);
    p.u.escribir(QStringLiteral("QXPRFEDI"), QString());
    p.u.enfocar(QStringLiteral("QXPRDEEL"));
    // An amount of only a comma is stored as 0.
    coste(p, QStringLiteral("I"), QStringLiteral("Nada"), QStringLiteral(","));
    QCOMPARE(p.cuenta("SELECT count(*) FROM DBQXXKAI WHERE QXPRADIN = 'I' AND QXPRIMPO = 0"), 1);
    GridEX *g = p.grid(QStringLiteral("GridAI"));
    QCOMPARE(g->filas(), 2);
    p.u.celda(QStringLiteral("GridAI"), 1, 12);
    QCOMPARE(g->valor(12).toString(), QStringLiteral("Brazo robótico"));
    p.e.msg().responder({clsMensaje::Si, clsMensaje::Si});
    p.u.click(QStringLiteral("Boton(6)"));
    QCOMPARE(p.texto(QStringLiteral("QXPRTOAI")), QStringLiteral("0"));
    QCOMPARE(p.valor("SELECT QXPRTOAI FROM DBQXXKPR WHERE QXPRIDPRO = 1").toDouble(), 0.0);
    // Left without storing: the items and totals stay, the typed text does not.
    escribirVarias(p.pantalla(QStringLiteral("FrmPNE3")), QStringLiteral("QXPRDEEL"), QStringLiteral("Perdido"));
    p.u.click(QStringLiteral("Boton(0)"));
    QVERIFY(p.pantalla(QStringLiteral("FrmProy")));
    QCOMPARE(p.valor("SELECT coalesce(QXPRDEEL, '') FROM DBQXXKPR WHERE QXPRIDPRO = 1"), QString());
    QCOMPARE(p.cuenta("SELECT count(*) FROM DBQXXKAI"), 1);
}

// An amount box takes digits and one comma, nine characters at most; a paste it would change is
// refused whole, one that fits is taken.
void TstEquipamiento::importesPegadosYLargos()
{
    ProgramaXK p(proyecto(10000));
    abrirProyecto(p);
    hastaPagina(p, 5);
    auto *caja = p.u.w<QLineEdit>(QStringLiteral("Dato(0)"));
    teclas(caja, QStringLiteral("1a2,3,4"));
    QCOMPARE(caja->text(), QStringLiteral("12,34"));
    using qxtest::Usuario;
    Usuario::tecla(Qt::Key_A, Qt::ControlModifier);
    copiar(QStringLiteral("9x8.7,6,5"));
    Usuario::tecla(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(caja->text(), QStringLiteral("12,34"));
    copiar(QStringLiteral("123456789012"));
    Usuario::tecla(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(caja->text(), QStringLiteral("12,34"));
    copiar(QStringLiteral("123456789"));
    Usuario::tecla(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(caja->text(), QStringLiteral("123456789"));
    Usuario::intro();
    QCOMPARE(caja->text(), QStringLiteral("123456789"));
    p.u.enfocar(QStringLiteral("Dato(4)"));
    QCOMPARE(caja->text(), QStringLiteral("123.456.789"));
    QCOMPARE(p.texto(QStringLiteral("Dato(7)")), QStringLiteral("123.456.789,00"));
    QCOMPARE(p.e.msg().cuenta(), 0);
}

// The subsidy requested may be half the cost at most: refused on leaving its box, and again by
// the validation, which reports its checks one at a time in their order; "yes" to putting each
// right opens the page and box concerned.
void TstEquipamiento::maximoDeLaSubvencion()
{
    ProgramaXK p(proyecto(10000));
    abrirProyecto(p);
    hastaPagina(p, 5);
    QCOMPARE(p.texto(QStringLiteral("Dato(6)")), QStringLiteral("5.000,00"));
    QCOMPARE(p.texto(QStringLiteral("Dato(7)")), QStringLiteral("0,00"));
    for (const char *porcentaje : {"Dato(1)", "Dato(3)", "Dato(5)"})
        QCOMPARE(p.texto(QString::fromLatin1(porcentaje)), QStringLiteral("00,00"));
    p.u.escribir(QStringLiteral("Dato(0)"), QStringLiteral("2500,75"));
    p.u.enfocar(QStringLiteral("Dato(4)"));
    QCOMPARE(p.texto(QStringLiteral("Dato(7)")), QStringLiteral("2.500,75"));
    // Above the maximum: told once, the focus back in the box with the amount as typed and
    // selected; nothing is written or recomputed until it is put right.
    for (const char *mas : {"8000", "5000,01"}) {
        rechazada(p, QStringLiteral("Dato(2)"), QString::fromLatin1(mas), QStringLiteral("Dato(4)"), 5012);
        QCOMPARE(p.u.w<QLineEdit>(QStringLiteral("Dato(2)"))->selectedText(), QString::fromLatin1(mas));
        QCOMPARE(p.texto(QStringLiteral("Dato(7)")), QStringLiteral("2.500,75"));
        QCOMPARE(p.texto(QStringLiteral("Dato(1)")), QStringLiteral("100,00"));
        QCOMPARE(p.texto(QStringLiteral("Dato(3)")), QStringLiteral("00,00"));
    }
    p.u.escribir(QStringLiteral("Dato(2)"), QStringLiteral("5000"));
    p.u.escribir(QStringLiteral("Dato(0)"), QStringLiteral("5000"));
    p.u.enfocar(QStringLiteral("Dato(4)"));
    QCOMPARE(p.texto(QStringLiteral("Dato(7)")), QStringLiteral("10.000,00"));
    QCOMPARE(p.texto(QStringLiteral("Dato(3)")), QStringLiteral("50,00"));

    // Stored back with a cost lowered below twice the subsidy, the project fails the validation
    // on the ceiling; each check's message in turn, answered "no".
    p.u.click(QStringLiteral("Boton(3)"));
    QVERIFY(p.pantalla(QStringLiteral("FrmProy")));
    QVERIFY(p.e.sql(QStringLiteral("BASXK"), QStringLiteral("UPDATE DBQXXKAI SET QXPRIMPO = 9000;"
                                                           "UPDATE DBQXXKPR SET QXPRTOAD = 9000, QXPRTOAI = 9000")));
    abrirProyecto(p);
    hastaPagina(p, 5);
    QStringList vistos;
    // Validated; with `corregir` the offer to put it right is taken and what is missing typed
    // where the focus lands, then back to page 5.
    auto validar = [&](const QString &corregir = {}) {
        p.e.msg().limpiar();
        p.e.msg().responder({clsMensaje::Aceptar, corregir.isEmpty() ? clsMensaje::No : clsMensaje::Si});
        p.u.click(QStringLiteral("Boton(4)"));
        QCOMPARE(p.e.msg().cuenta(), 2);
        QCOMPARE(p.e.msg().mostrados().at(1).texto, Carga_Texto(5200));
        vistos << p.e.msg().mostrados().at(0).texto;
        if (corregir.isEmpty())
            return;
        qxtest::Usuario::teclear(corregir);
        for (int i = 1; i <= 4; ++i)
            if (p.pantalla(QStringLiteral("FrmPNE%1").arg(i)))
                hastaPagina(p, 5, i);
    };
    validar(QStringLiteral("Ciclo"));
    validar(QStringLiteral("01/06/2004"));
    validar(QStringLiteral("Robot"));
    validar();
    p.u.escribir(QStringLiteral("Dato(2)"), QStringLiteral("4500"));
    p.u.escribir(QStringLiteral("Dato(0)"), QStringLiteral("4500,01"));
    p.u.enfocar(QStringLiteral("Dato(4)"));
    validar();
    QCOMPARE(vistos, (QStringList{Carga_Texto(5006), Carga_Texto(5007), Carga_Texto(5008), Carga_Texto(5012),
                                  Carga_Texto(112)}));
    QVERIFY(p.pantalla(QStringLiteral("FrmPNE5")));
    QCOMPARE(p.valor("SELECT QXPRVALIDADO FROM DBQXXKPR"), QStringLiteral("0"));
    // A subsidy of 0 fails before the ceiling.
    p.u.escribir(QStringLiteral("Dato(2)"), QStringLiteral("0"));
    p.u.enfocar(QStringLiteral("Dato(4)"));
    validar();
    QCOMPARE(vistos.last(), Carga_Texto(5011));
}

void TstEquipamiento::subvencionRechazadaAlSalir_data()
{
    QTest::addColumn<QString>("salida");
    QTest::addColumn<bool>("real"); // the message shown for real, the window inactive behind it
    QTest::newRow("Tab") << "tab" << false;
    QTest::newRow("Shift+Tab") << "tabAtras" << false;
    QTest::newRow("click on another box") << "Dato(4)" << false;
    QTest::newRow("click on the own funds") << "Dato(0)" << false;
    QTest::newRow("click on Grabar y Salir") << "Boton(3)" << false;
    QTest::newRow("Tab, message shown") << "tab" << true;
    QTest::newRow("Shift+Tab, message shown") << "tabAtras" << true;
    QTest::newRow("click on another box, message shown") << "Dato(4)" << true;
    QTest::newRow("click on Grabar y Salir, message shown") << "Boton(3)" << true;
}

// A stored financing within the ceiling, the subsidy typed above it and the box left each way a
// person leaves it: told once, the focus stays in the box with the amount as typed and selected,
// the total and shares keep the stored amount, and nothing is stored.
void TstEquipamiento::subvencionRechazadaAlSalir()
{
    QFETCH(QString, salida);
    QFETCH(bool, real);
    ProgramaXK p(proyecto(15500) + QStringLiteral("UPDATE DBQXXKPR SET QXPRTOAD = 15500.76, QXPRTOAI = 15500.76,"
                                                  " QXPRFIFP = 7500.75, QXPRFISD = 7750.38, QXPRFIOS = 0;"
                                                  "UPDATE DBQXXKAI SET QXPRIMPO = 15500.76;"));
    abrirProyecto(p);
    hastaPagina(p, 5);
    QCOMPARE(p.texto(QStringLiteral("Dato(6)")), QStringLiteral("7.750,38"));
    QCOMPARE(p.texto(QStringLiteral("Dato(7)")), QStringLiteral("15.251,13"));
    QCOMPARE(p.texto(QStringLiteral("Dato(3)")), QStringLiteral("50,82"));
    p.e.msg().limpiar();
    p.u.escribir(QStringLiteral("Dato(2)"), QStringLiteral("8000"));
    std::optional<MensajesPrueba::Reales> reales;
    if (real)
        reales.emplace();
    if (salida == u"tab")
        qxtest::Usuario::tab();
    else if (salida == u"tabAtras")
        qxtest::Usuario::tabAtras();
    else if (salida.startsWith(u"Boton"))
        p.u.click(salida);
    else
        p.u.enfocar(salida);
    QTest::qWait(20);
    QVERIFY(QTest::qWaitForWindowActive(p.v.get()));
    QCOMPARE(p.e.textos(), QStringList{Carga_Texto(5012)});
    QTRY_COMPARE(qxtest::Usuario::enfocado(), QStringLiteral("Dato(2)"));
    QCOMPARE(p.texto(QStringLiteral("Dato(2)")), QStringLiteral("8000"));
    QCOMPARE(p.u.w<QLineEdit>(QStringLiteral("Dato(2)"))->selectedText(), QStringLiteral("8000"));
    QCOMPARE(p.texto(QStringLiteral("Dato(7)")), QStringLiteral("15.251,13"));
    QCOMPARE(p.texto(QStringLiteral("Dato(3)")), QStringLiteral("50,82"));
    QVERIFY(p.pantalla(QStringLiteral("FrmPNE5")));
    QCOMPARE(p.valor("SELECT QXPRFISD FROM DBQXXKPR").toDouble(), 7750.38);
    // Put right, it is taken.
    p.u.escribir(QStringLiteral("Dato(2)"), QStringLiteral("7750"));
    qxtest::Usuario::tab();
    QCOMPARE(p.texto(QStringLiteral("Dato(7)")), QStringLiteral("15.250,75"));
    QCOMPARE(p.e.textos(), QStringList{Carga_Texto(5012)});
}

// Leaving a page without storing throws away what was typed there, and no check of it holds the
// user: a refused date on page 3, a subsidy above the maximum on page 5, not told, not stored; also
// with another window active as the user comes back to press the button (its press activates the
// program's window).
void TstEquipamiento::salirSinGrabar_data()
{
    QTest::addColumn<int>("pagina");
    QTest::addColumn<QString>("caja");
    QTest::addColumn<QString>("tecleado");
    QTest::addColumn<bool>("inactiva");
    QTest::newRow("date") << 3 << "QXPRFEDI" << "31/02/2004" << false;
    QTest::newRow("subsidy above the maximum") << 5 << "Dato(2)" << "8000" << false;
    QTest::newRow("date, the window not active") << 3 << "QXPRFEDI" << "31/02/2004" << true;
}

void TstEquipamiento::salirSinGrabar()
{
    QFETCH(int, pagina);
    QFETCH(QString, caja);
    QFETCH(QString, tecleado);
    QFETCH(bool, inactiva);
    ProgramaXK p(proyecto(10000));
    const QString antes = p.valor("SELECT quote(QXPRFEDI) || '/' || quote(QXPRFISD) FROM DBQXXKPR");
    abrirProyecto(p);
    hastaPagina(p, pagina);
    p.u.escribir(caja, tecleado);
    QWidget otra;
    if (inactiva) {
        otra.setGeometry(0, 0, 100, 100);
        otra.show();
        otra.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&otra));
    }
    p.u.click(QStringLiteral("Boton(0)"));
    QVERIFY(p.pantalla(QStringLiteral("FrmProy")));
    QCOMPARE(p.e.msg().cuenta(), 0);
    QCOMPARE(p.valor("SELECT quote(QXPRFEDI) || '/' || quote(QXPRFISD) FROM DBQXXKPR"), antes);
    // Moving on to another box of the page is still held by the check.
    abrirProyecto(p);
    hastaPagina(p, pagina);
    rechazada(p, caja, tecleado, pagina == 3 ? QStringLiteral("QXPRDEEL") : QStringLiteral("Dato(4)"),
              pagina == 3 ? 5009 : 5012);
}

// "Yes" to putting things right opens the page and the field concerned.
void TstEquipamiento::validacionLlevaAlCampo()
{
    ProgramaXK p(proyecto(10000));
    abrirProyecto(p);
    hastaPagina(p, 5);
    p.e.msg().responder({clsMensaje::Aceptar, clsMensaje::Si});
    p.u.click(QStringLiteral("Boton(4)"));
    QCOMPARE(p.e.msg().mostrados().at(0).texto, Carga_Texto(5006));
    QCOMPARE(p.e.msg().mostrados().at(0).titulo, Carga_Texto(6004));
    QVERIFY(p.pantalla(QStringLiteral("FrmPNE1")));
    QVERIFY(!p.pantalla(QStringLiteral("FrmPNE5")));
    QCOMPARE(p.v->focusWidget()->objectName(), QStringLiteral("QXPRDEAD"));
    escribirVarias(p.pantalla(QStringLiteral("FrmPNE1")), QStringLiteral("QXPRDEAD"), QStringLiteral("Ciclo"));
    hastaPagina(p, 5);
    p.e.msg().limpiar();
    p.e.msg().responder({clsMensaje::Aceptar, clsMensaje::Si});
    p.u.click(QStringLiteral("Boton(4)"));
    QCOMPARE(p.e.msg().mostrados().at(0).texto, Carga_Texto(5007));
    QVERIFY(p.pantalla(QStringLiteral("FrmPNE3")));
    QCOMPARE(p.v->focusWidget()->objectName(), QStringLiteral("QXPRFEDI"));
}

// A store that fails keeps the page and what was typed.
void TstEquipamiento::falloAlGrabar()
{
    ProgramaXK p(proyecto());
    abrirProyecto(p);
    QVERIFY(p.e.ejecutar(QStringLiteral("BASXK"),
                         QStringLiteral("CREATE TRIGGER rechazo BEFORE UPDATE ON DBQXXKPR BEGIN SELECT RAISE(ABORT, 'no'); END"),
                         {}));
    escribirVarias(p.pantalla(QStringLiteral("FrmPNE1")), QStringLiteral("QXPRDEAD"), QStringLiteral("Lo escrito"));
    p.u.click(QStringLiteral("Boton(3)"));
    QVERIFY(p.e.errores().count() + p.e.msg().cuenta() >= 1);
    QVERIFY(p.pantalla(QStringLiteral("FrmPNE1")));
    QCOMPARE(p.texto(QStringLiteral("QXPRDEAD")), QStringLiteral("Lo escrito"));
    QVERIFY(!p.v->var().gtProyecto.QXPRVALIDADO);
    QVERIFY(p.e.sql(QStringLiteral("BASXK"), QStringLiteral("DROP TRIGGER rechazo")));
    p.u.click(QStringLiteral("Boton(3)"));
    QVERIFY(p.pantalla(QStringLiteral("FrmProy")));
    QCOMPARE(p.valor("SELECT QXPRDEAD FROM DBQXXKPR"), QStringLiteral("Lo escrito"));
}

// A row and what is stored with it (the new project before it, the totals after it) are kept
// together or not at all; a refused write keeps the dialog with what was typed.
void TstEquipamiento::filaYProyectoJuntos()
{
    ProgramaXK p;
    nuevoProyecto(p, QStringLiteral("Aula"), 0);
    p.u.click(QStringLiteral("Boton(1)"));
    auto rechazo = [&p](const char *tabla, const char *cuando) {
        return p.e.ejecutar(QStringLiteral("BASXK"),
                            QStringLiteral("CREATE TRIGGER rechazo BEFORE %1 ON %2 BEGIN SELECT RAISE(ABORT, 'no'); END")
                                .arg(QLatin1String(cuando), QLatin1String(tabla)),
                            {});
    };
    QVERIFY(rechazo("DBQXXKF1", "INSERT"));
    alAbrirse(QStringLiteral("FrmF1"), [&](QWidget *d) {
        QVERIFY(elegir(d, QStringLiteral("cmboQXPRIDFA"), QStringLiteral("04")));
        en(d).escribir(QStringLiteral("QXPRNALU"), QStringLiteral("25"));
        en(d).click(QStringLiteral("Boton(0)"));
        QVERIFY(d->isVisible());
        QCOMPARE(en(d).texto(QStringLiteral("QXPRNALU")), QStringLiteral("25"));
        QCOMPARE(p.cuenta("SELECT count(*) FROM DBQXXKPR"), 0);
        QCOMPARE(p.v->var().gsModoProyecto, ModoProyecto::Nuevo);
        QVERIFY(p.e.ejecutar(QStringLiteral("BASXK"), QStringLiteral("DROP TRIGGER rechazo"), {}));
        en(d).click(QStringLiteral("Boton(0)"));
    });
    p.u.click(QStringLiteral("Boton(4)"));
    QVERIFY(sinDialogo());
    QCOMPARE(p.cuenta("SELECT count(*) FROM DBQXXKPR"), 1);
    QCOMPARE(p.cuenta("SELECT count(*) FROM DBQXXKF1 WHERE QXPRNALU = 25"), 1);
    QVERIFY(p.e.errores().count() + p.e.msg().cuenta() >= 1);

    // A cost item whose totals cannot be stored is not kept either.
    p.u.click(QStringLiteral("Boton(1)"));
    QVERIFY(p.pantalla(QStringLiteral("FrmPNE3")));
    QVERIFY(rechazo("DBQXXKPR", "UPDATE"));
    alAbrirse(QStringLiteral("FrmAI"), [&](QWidget *d) {
        rellenaCoste(d, QStringLiteral("A"), QStringLiteral("Torno"), QStringLiteral("100"));
        QVERIFY(d->isVisible());
        QCOMPARE(p.cuenta("SELECT count(*) FROM DBQXXKAI"), 0);
        QCOMPARE(p.v->var().gtProyecto.QXPRTOAI, 0.0);
        en(d).click(QStringLiteral("Boton(1)"));
    });
    p.u.click(QStringLiteral("Boton(4)"));
    QVERIFY(sinDialogo());
    QCOMPARE(p.texto(QStringLiteral("QXPRTOAI")), QStringLiteral("0"));
    QCOMPARE(p.grid(QStringLiteral("GridAI"))->filas(), 0);
}

// The project deleted meanwhile by another copy of the program: a cost item accepted has no
// project for its totals; it is told once, nothing is written and the dialog keeps what was typed.
// Once the dialog is left, the page lists none of the rows left under the project's number: it
// goes back to the project list, read anew, with nothing told again.
void TstEquipamiento::proyectoBorradoEntretanto()
{
    ProgramaXK p(proyecto(10000));
    abrirProyecto(p);
    hastaPagina(p, 3);
    QVERIFY(p.e.sql(QStringLiteral("BASXK"), QStringLiteral("DELETE FROM DBQXXKPR")));
    alAbrirse(QStringLiteral("FrmAI"), [&](QWidget *d) {
        rellenaCoste(d, QStringLiteral("A"), QStringLiteral("Torno"), QStringLiteral("100"));
        QVERIFY(d->isVisible());
        QCOMPARE(p.e.textos(), QStringList{Textos::Texto_Comun(41, QStringLiteral("C"))});
        QCOMPARE(p.e.msg().ultimo().titulo, Textos::Texto_Comun(40, QStringLiteral("C")));
        QCOMPARE(en(d).texto(QStringLiteral("QXPRDESC")), QStringLiteral("Torno"));
        en(d).click(QStringLiteral("Boton(1)"));
    });
    p.u.click(QStringLiteral("Boton(4)"));
    QVERIFY(sinDialogo());
    QCOMPARE(p.cuenta("SELECT count(*) FROM DBQXXKAI"), 1);
    QVERIFY(p.pantalla(QStringLiteral("FrmProy")));
    QVERIFY(!p.pantalla(QStringLiteral("FrmPNE3")));
    QCOMPARE(p.grid(QStringLiteral("GridPro"))->filas(), 0);
    QCOMPARE(p.e.msg().cuenta(), 1);
    QCOMPARE(p.e.errores().count(), 0);
}

// Other subsidies and companies: rows numbered within the project past its highest number, listed
// in their order with the written row current, changed with their amounts shown grouped, and
// deleted only after two yes answers.
void TstEquipamiento::subvencionesYEmpresas()
{
    ProgramaXK p(proyecto(10000)
                 + QStringLiteral("INSERT INTO DBQXXKSC VALUES (%1, 1, 1, '2002', 'Gobierno', 1500, 1000),"
                                  " (%1, 1, 2, '2001', 'Ayuntamiento', 200, 0), (%1, 1, 3, '2003', 'Cámara', 300, 300);"
                                  "INSERT INTO DBQXXKEP VALUES (%1, 1, 1, 'B2', 'Alfa', 'Zuriñe', '900'),"
                                  " (%1, 1, 2, 'B1', 'Beta', 'Ane', '943'), (%1, 1, 3, 'B1', 'Beta', 'Aitor', '944');")
                       .arg(kEntidad));
    abrirProyecto(p);
    hastaPagina(p, 4);
    GridEX *sc = p.grid(QStringLiteral("GridSC"));
    GridEX *ep = p.grid(QStringLiteral("GridEP"));
    QCOMPARE(sc->filas(), 3);
    QCOMPARE(sc->valor(1, 10).toString(), QStringLiteral("2001"));
    // Companies by CIF, name, phone and only then the contact person.
    QCOMPARE(ep->valor(1, 12).toString(), QStringLiteral("Ane"));
    QCOMPARE(ep->valor(3, 10).toString(), QStringLiteral("B2"));

    // The highest number deleted: the next row takes it again.
    p.u.celda(QStringLiteral("GridSC"), 3, 10);
    QCOMPARE(sc->valor(9).toInt(), 3);
    p.e.msg().responder({clsMensaje::Si, clsMensaje::Si});
    p.u.click(QStringLiteral("Boton(6)"));
    QCOMPARE(sc->filas(), 2);
    QCOMPARE(sc->filaActual(), 2);
    p.e.msg().limpiar();
    alAbrirse(QStringLiteral("FrmSC"), [&p](QWidget *d) {
        QCOMPARE(en(d).texto(QStringLiteral("QXPRIDSC")), QStringLiteral("3"));
        QCOMPARE(d->findChild<QWidget *>(QStringLiteral("BarraQK21"))->property("Subtitulo").toString(), Carga_Texto(35));
        auto *ejercicio = d->findChild<QLineEdit *>(QStringLiteral("QXPREJER"));
        teclas(ejercicio, QStringLiteral("20a005"));
        QCOMPARE(ejercicio->text(), QStringLiteral("2000"));
        // Four digits, however many are selected: only Backspace works.
        qxtest::Usuario::tecla(Qt::Key_A, Qt::ControlModifier);
        qxtest::Usuario::teclear(QStringLiteral("1"));
        QCOMPARE(ejercicio->text(), QStringLiteral("2000"));
        qxtest::Usuario::tecla(Qt::Key_Backspace);
        QCOMPARE(ejercicio->text(), QString());
        teclas(ejercicio, QStringLiteral("2000"));
        en(d).click(QStringLiteral("Boton(0)"));
        QCOMPARE(p.e.textos(), QStringList{Carga_Texto(5005)});
        QCOMPARE(d->focusWidget()->objectName(), QStringLiteral("QXPRORGA"));
        escribirVarias(d, QStringLiteral("QXPRORGA"), QStringLiteral("Fundación"));
        en(d).escribir(QStringLiteral("QXPRIMPS"), QStringLiteral("1234567,8"));
        en(d).escribir(QStringLiteral("QXPRIMPC"), QStringLiteral("0"));
        en(d).click(QStringLiteral("Boton(0)"));
    });
    p.u.click(QStringLiteral("Boton(4)"));
    QVERIFY(sinDialogo());
    QCOMPARE(sc->filas(), 3);
    QCOMPARE(sc->filaActual(), 1); // the row written, first by its year
    QCOMPARE(p.valor("SELECT QXPRIDSC || '/' || QXPRORGA || '/' || QXPRIMPS FROM DBQXXKSC WHERE QXPREJER = '2000'"),
             QStringLiteral("3/Fundación/1234567.8"));

    // A lower number deleted: the next row goes past the highest.
    p.u.celda(QStringLiteral("GridSC"), 3, 10);
    QCOMPARE(sc->valor(9).toInt(), 1);
    p.e.msg().responder({clsMensaje::Si, clsMensaje::Si});
    p.u.click(QStringLiteral("Boton(6)"));
    alAbrirse(QStringLiteral("FrmSC"), [](QWidget *d) {
        QCOMPARE(en(d).texto(QStringLiteral("QXPRIDSC")), QStringLiteral("4"));
        en(d).click(QStringLiteral("Boton(1)"));
    });
    p.u.click(QStringLiteral("Boton(4)"));
    QVERIFY(sinDialogo());
    QCOMPARE(sc->filaActual(), sc->filas()); // a cancelled new row: the last row

    // Changed: the amounts shown grouped, the changed row current again.
    p.u.celda(QStringLiteral("GridSC"), 1, 10);
    alAbrirse(QStringLiteral("FrmSC"), [](QWidget *d) {
        QCOMPARE(d->findChild<QWidget *>(QStringLiteral("BarraQK21"))->property("Subtitulo").toString(), Carga_Texto(36));
        QCOMPARE(en(d).texto(QStringLiteral("QXPRIMPS")), QStringLiteral("1.234.567,8"));
        // Four digits: only Backspace clears them before the new year.
        en(d).escribir(QStringLiteral("QXPREJER"), QString());
        en(d).escribir(QStringLiteral("QXPREJER"), QStringLiteral("2004"));
        en(d).click(QStringLiteral("Boton(0)"));
    });
    p.u.click(QStringLiteral("Boton(5)"));
    QVERIFY(sinDialogo());
    QCOMPARE(sc->valor(9).toInt(), 3);
    QCOMPARE(sc->valor(10).toString(), QStringLiteral("2004"));
    QCOMPARE(p.cuenta("SELECT count(*) FROM DBQXXKSC"), 2);

    // A company deleted only after a yes to both questions.
    p.u.celda(QStringLiteral("GridEP"), 2, 10);
    p.e.msg().responder({clsMensaje::Si, clsMensaje::No});
    p.u.click(QStringLiteral("Boton(9)"));
    QCOMPARE(p.cuenta("SELECT count(*) FROM DBQXXKEP"), 3);
    p.e.msg().responder({clsMensaje::No});
    p.u.click(QStringLiteral("Boton(9)"));
    QCOMPARE(p.cuenta("SELECT count(*) FROM DBQXXKEP"), 3);
    p.e.msg().responder({clsMensaje::Si, clsMensaje::Si});
    p.u.click(QStringLiteral("Boton(9)"));
    QCOMPARE(p.cuenta("SELECT count(*) FROM DBQXXKEP WHERE QXPRPNOM = 'Aitor'"), 0);
    QCOMPARE(ep->filas(), 2);
}

// A Basque user sees the families and the kinds of cost by their Basque names, in the dialogs'
// lists and in the group headings of the cost list.
void TstEquipamiento::enEuskera()
{
    ProgramaXK p(proyecto(10000), QStringLiteral("E"));
    abrirProyecto(p);
    hastaPagina(p, 2);
    QCOMPARE(p.u.w<QLabel>(QStringLiteral("LblProyecto"))->text(), Carga_Texto(4));
    QCOMPARE(Carga_Texto(4), ModUtil::Texto_Numero(20004));
    alAbrirse(QStringLiteral("FrmF1"), [](QWidget *d) {
        QVERIFY(entradas(d, QStringLiteral("cmboQXPRIDFA")).contains(QStringLiteral("09 - Fabrikazio mekanikoa")));
        QVERIFY(elegir(d, QStringLiteral("cmboQXPRIDFA"), QStringLiteral("09")));
        en(d).escribir(QStringLiteral("QXPRNALU"), QStringLiteral("12"));
        en(d).click(QStringLiteral("Boton(0)"));
    });
    p.u.click(QStringLiteral("Boton(4)"));
    QVERIFY(sinDialogo());
    QCOMPARE(p.grid(QStringLiteral("GridFA"))->valor(10).toString(), QStringLiteral("09 - Fabrikazio mekanikoa"));
    p.u.click(QStringLiteral("Boton(1)"));
    QVERIFY(p.pantalla(QStringLiteral("FrmPNE3")));
    alAbrirse(QStringLiteral("FrmAI"), [](QWidget *d) {
        QCOMPARE(entradas(d, QStringLiteral("cmboQXPRADIN")),
                 (QStringList{QStringLiteral("A - Erosketa"), QStringLiteral("I - Instalazioa")}));
        QVERIFY(elegir(d, QStringLiteral("cmboQXPRADIN"), QStringLiteral("I")));
        escribirVarias(d, QStringLiteral("QXPRDESC"), QStringLiteral("Muntaketa"));
        en(d).escribir(QStringLiteral("QXPRIMPO"), QStringLiteral("300"));
        en(d).click(QStringLiteral("Boton(0)"));
    });
    p.u.click(QStringLiteral("Boton(4)"));
    QVERIFY(sinDialogo());
    GridEX *g = p.grid(QStringLiteral("GridAI"));
    QCOMPARE(g->filas(), 2);
    QCOMPARE(g->valor(1, 11).toString(), QStringLiteral("Erosketa"));
    QCOMPARE(g->valor(2, 11).toString(), QStringLiteral("Instalazioa"));
    QCOMPARE(p.texto(QStringLiteral("QXPRTOAI")), QStringLiteral("10.300"));
}

// The same with the equipment database locked by another program, Cancelar answered: the project
// cannot be read, so it is not told deleted; nothing is written and the dialog keeps what was typed.
void TstEquipamiento::proyectoSinPoderLeer()
{
    ProgramaXK p(proyecto(10000));
    abrirProyecto(p);
    hastaPagina(p, 3);
    const int costes = p.cuenta("SELECT count(*) FROM DBQXXKAI");
    alAbrirse(QStringLiteral("FrmAI"), [&](QWidget *d) {
        p.e.msg().limpiar();
        qxtest::Bloqueo bloqueo(p.e.carpeta().base(QStringLiteral("BASXK")));
        QVERIFY(bloqueo.ok);
        p.e.msg().responder({clsMensaje::Cancelar, clsMensaje::Aceptar});
        rellenaCoste(d, QStringLiteral("A"), QStringLiteral("Torno"), QStringLiteral("100"));
        QVERIFY(d->isVisible());
        QVERIFY(!p.e.textos().contains(Textos::Texto_Comun(41, Textos::Letra_Idioma())));
        QCOMPARE(p.e.msg().mostrados().first().titulo, Textos::Texto_Comun(6, Textos::Letra_Idioma()));
        QCOMPARE(en(d).texto(QStringLiteral("QXPRDESC")), QStringLiteral("Torno"));
        bloqueo.soltar();
        en(d).click(QStringLiteral("Boton(1)"));
    });
    p.u.click(QStringLiteral("Boton(4)"));
    QVERIFY(sinDialogo());
    QCOMPARE(p.cuenta("SELECT count(*) FROM DBQXXKAI"), costes);
}

// A family of a project another copy of the program deleted meanwhile is not stored: the user is
// told in their language, the dialog keeps what was typed, and the project is not stored again.
void TstEquipamiento::familiaDeProyectoBorrado()
{
    ProgramaXK p(proyecto(), QStringLiteral("E"));
    abrirProyecto(p);
    hastaPagina(p, 2);
    alAbrirse(QStringLiteral("FrmF1"), [&](QWidget *d) {
        QVERIFY(elegir(d, QStringLiteral("cmboQXPRIDFA"), QStringLiteral("04")));
        en(d).escribir(QStringLiteral("QXPRNALU"), QStringLiteral("25"));
        QVERIFY(p.e.sql(QStringLiteral("BASXK"), QStringLiteral("DELETE FROM DBQXXKPR")));
        p.e.msg().limpiar();
        en(d).click(QStringLiteral("Boton(0)"));
        QVERIFY(d->isVisible());
        QCOMPARE(p.e.textos(), QStringList{Textos::Texto_Comun(41, QStringLiteral("E"))});
        QCOMPARE(en(d).texto(QStringLiteral("QXPRNALU")), QStringLiteral("25"));
        en(d).click(QStringLiteral("Boton(1)"));
    });
    p.u.click(QStringLiteral("Boton(4)"));
    QVERIFY(sinDialogo());
    QCOMPARE(p.cuenta("SELECT count(*) FROM DBQXXKF1"), 0);
    QCOMPARE(p.cuenta("SELECT count(*) FROM DBQXXKPR"), 0);
    QCOMPARE(p.e.errores().count(), 0);
}

// A family stored while another program holds the database locked: after the wait the user is
// asked, and on Cancelar nothing is stored and the dialog keeps what was typed.
void TstEquipamiento::familiaConBaseBloqueada()
{
    ProgramaXK p(proyecto());
    abrirProyecto(p);
    hastaPagina(p, 2);
    alAbrirse(QStringLiteral("FrmF1"), [&](QWidget *d) {
        QVERIFY(elegir(d, QStringLiteral("cmboQXPRIDFA"), QStringLiteral("04")));
        en(d).escribir(QStringLiteral("QXPRNALU"), QStringLiteral("25"));
        {
            qxtest::Bloqueo bloqueo(p.v->var().baseXK());
            QVERIFY(bloqueo.ok);
            p.e.msg().limpiar();
            p.e.msg().responder(clsMensaje::Cancelar);
            en(d).click(QStringLiteral("Boton(0)"));
        }
        QVERIFY(d->isVisible());
        QCOMPARE(p.e.msg().mostrados().value(0).titulo, Textos::Texto_Comun(6, QStringLiteral("C")));
        QCOMPARE(en(d).texto(QStringLiteral("QXPRNALU")), QStringLiteral("25"));
        en(d).click(QStringLiteral("Boton(1)"));
    });
    p.u.click(QStringLiteral("Boton(4)"));
    QVERIFY(sinDialogo());
    QCOMPARE(p.cuenta("SELECT count(*) FROM DBQXXKF1"), 0);
    QCOMPARE(p.e.errores().count(), 0);
}

void TstEquipamiento::proyectoBorradoPorOtraCopia_data()
{
    QTest::addColumn<int>("pagina");
    QTest::addColumn<QString>("letra");
    QTest::newRow("page 1") << 1 << "C";
    QTest::newRow("page 3, Basque") << 3 << "E";
}

// A stored project another copy of the program deleted, with its cost items, while its pages were
// open: "Grabar y Salir" does not store it again. The user is told once and the page stays with
// what was typed; "Salir sin Grabar" then leaves it for the list, read anew without the project.
void TstEquipamiento::proyectoBorradoPorOtraCopia()
{
    QFETCH(int, pagina);
    QFETCH(QString, letra);
    ProgramaXK p(proyecto(10000), letra);
    abrirProyecto(p);
    escribirVarias(p.pantalla(QStringLiteral("FrmPNE1")), QStringLiteral("QXPRDEAD"), QStringLiteral("Lo escrito"));
    hastaPagina(p, pagina);
    qxtest::Grabar_Lo_Borrado(
        p.e,
        [&] { return p.e.sql(QStringLiteral("BASXK"), QStringLiteral("DELETE FROM DBQXXKAI; DELETE FROM DBQXXKPR;")); },
        [&] { p.u.click(QStringLiteral("Boton(3)")); }, letra);
    QCOMPARE(p.cuenta("SELECT count(*) FROM DBQXXKPR"), 0);
    QCOMPARE(p.cuenta("SELECT count(*) FROM DBQXXKAI"), 0);
    QVERIFY(p.pantalla(QStringLiteral("FrmPNE%1").arg(pagina)));
    QCOMPARE(p.v->var().gtProyecto.QXPRDEAD, QStringLiteral("Lo escrito"));
    QVERIFY(!p.v->var().gtProyecto.QXPRVALIDADO);
    p.e.msg().limpiar();
    p.u.click(QStringLiteral("Boton(0)"));
    QVERIFY(p.pantalla(QStringLiteral("FrmProy")));
    QVERIFY(p.grid(QStringLiteral("GridPro"))->leida());
    QCOMPARE(p.grid(QStringLiteral("GridPro"))->filas(), 0);
    QCOMPARE(p.e.msg().cuenta(), 0);
    QCOMPARE(p.cuenta("SELECT count(*) FROM DBQXXKPR"), 0);
}

void TstEquipamiento::filaBorradaPorOtraCopia_data()
{
    QTest::addColumn<int>("pagina");
    QTest::addColumn<QString>("lista");
    QTest::addColumn<QString>("modificar");
    QTest::addColumn<QString>("dialogo");
    QTest::addColumn<QString>("caja");
    QTest::addColumn<QString>("tabla");
    QTest::newRow("family") << 2 << "GridFA" << "Boton(5)" << "FrmF1" << "QXPRNALU" << "DBQXXKF1";
    QTest::newRow("cost item") << 3 << "GridAI" << "Boton(5)" << "FrmAI" << "QXPRDESC" << "DBQXXKAI";
    QTest::newRow("other subsidy") << 4 << "GridSC" << "Boton(5)" << "FrmSC" << "QXPRORGA" << "DBQXXKSC";
    QTest::newRow("company") << 4 << "GridEP" << "Boton(8)" << "FrmEP" << "QXPRENOM" << "DBQXXKEP";
}

// A detail row opened for a change that another copy of the program deleted before it is stored:
// Aceptar tells the deletion once by the common notice, stores nothing (the row does not come
// back) and the dialog keeps what was typed.
void TstEquipamiento::filaBorradaPorOtraCopia()
{
    QFETCH(int, pagina);
    QFETCH(QString, lista);
    QFETCH(QString, modificar);
    QFETCH(QString, dialogo);
    QFETCH(QString, caja);
    QFETCH(QString, tabla);
    ProgramaXK p(conUnaFilaEnCadaLista());
    abrirProyecto(p);
    hastaPagina(p, pagina);
    p.u.celda(lista, 1, lista == u"GridAI" ? 12 : 10);
    const QString antes = p.valor("SELECT group_concat(QXPRIDPRO) FROM DBQXXKPR");
    bool abierto = false;
    alAbrirse(dialogo, [&](QWidget *d) {
        en(d).escribir(caja, QStringLiteral("77"));
        qxtest::Grabar_Lo_Borrado(
            p.e, [&] { return p.e.sql(QStringLiteral("BASXK"), QStringLiteral("DELETE FROM ") + tabla); },
            [&] { en(d).click(QStringLiteral("Boton(0)")); });
        abierto = d->isVisible();
        QCOMPARE(p.texto(caja), QStringLiteral("77"));
        en(d).click(QStringLiteral("Boton(1)"));
    });
    p.u.click(modificar);
    QVERIFY(sinDialogo());
    QVERIFY(abierto);
    QCOMPARE(p.cuenta(QStringLiteral("SELECT count(*) FROM ") + tabla), 0);
    QCOMPARE(p.valor("SELECT group_concat(QXPRIDPRO) FROM DBQXXKPR"), antes);
    QCOMPARE(p.grid(lista)->filas(), 0);
}

void TstEquipamiento::filaBorradaAntesDeBorrarla_data()
{
    const QString gestion =
        QStringLiteral("INSERT INTO DBQXXKPR (QXPRNIF, QXPRDISCRIMI, QXPRSERV, QXPRTIPO, QXPRSUBTIPO, QXPRANIO,"
                       " QXPRNUMEXP, QXPRIDPRO, QXPRDESPRO, QXPRTISB) VALUES (%1, 1, 'Gestión', 'G');"
                       "INSERT INTO DBQXXKF2 VALUES (%1, 1, '09', 3, NULL, 1), (%1, 1, '12', 1, NULL, 0);")
            .arg(kEntidad);
    const QString equipamiento =
        proyecto(900)
        + QStringLiteral("INSERT INTO DBQXXKAI VALUES (%1, 1, 2, 'A', 'Impresora', 100);"
                         "UPDATE DBQXXKPR SET QXPRTOAD = 1000, QXPRTOAI = 1000;"
                         "INSERT INTO DBQXXKF1 VALUES (%1, 1, '02', 10, NULL), (%1, 1, '05', 4, NULL);"
                         "INSERT INTO DBQXXKSC VALUES (%1, 1, 1, '2002', 'Gobierno', 1500, 1000),"
                         " (%1, 1, 2, '2003', 'Diputación', 800, 500);"
                         "INSERT INTO DBQXXKEP VALUES (%1, 1, 1, 'B2', 'Alfa', 'Zuriñe', '900'),"
                         " (%1, 1, 2, 'B3', 'Beta', 'Iker', '901');")
              .arg(kEntidad);
    QTest::addColumn<QString>("sql");
    QTest::addColumn<int>("pagina"); // of the equipment path; 0 for the first page of management costs
    QTest::addColumn<QString>("lista");
    QTest::addColumn<int>("columna"); // a cell clicked to make the row current
    QTest::addColumn<QString>("borrar");
    QTest::addColumn<QString>("tabla");
    QTest::addColumn<QString>("clave"); // the row's number or code in the table
    QTest::addColumn<QString>("borrada");
    QTest::addColumn<QString>("queda");
    QTest::newRow("family") << equipamiento << 2 << "GridFA" << 10 << "Boton(6)" << "DBQXXKF1" << "QXPRIDFA" << "02"
                            << "05";
    QTest::newRow("management family") << gestion << 0 << "GridFA" << 10 << "Boton(6)" << "DBQXXKF2" << "QXPRIDFA"
                                       << "09" << "12";
    QTest::newRow("cost item") << equipamiento << 3 << "GridAI" << 12 << "Boton(6)" << "DBQXXKAI" << "QXPRIDAI" << "1"
                               << "2";
    QTest::newRow("other subsidy") << equipamiento << 4 << "GridSC" << 10 << "Boton(6)" << "DBQXXKSC" << "QXPRIDSC"
                                   << "1" << "2";
    QTest::newRow("company") << equipamiento << 4 << "GridEP" << 10 << "Boton(9)" << "DBQXXKEP" << "QXPRIDEP" << "1"
                             << "2";
}

// A detail row another copy of the program deleted while its list still shows it: Borrar, both
// questions answered yes, tells once by the common notice that nothing was deleted and changes
// nothing else (the project's totals and its other rows stay as stored); the list shows what is
// stored.
void TstEquipamiento::filaBorradaAntesDeBorrarla()
{
    QFETCH(QString, sql);
    QFETCH(int, pagina);
    QFETCH(QString, lista);
    QFETCH(int, columna);
    QFETCH(QString, borrar);
    QFETCH(QString, tabla);
    QFETCH(QString, clave);
    QFETCH(QString, borrada);
    QFETCH(QString, queda);
    ProgramaXK p(sql);
    abrirProyecto(p);
    if (pagina > 0)
        hastaPagina(p, pagina);
    else
        QVERIFY(p.pantalla(QStringLiteral("FrmPNG1")));
    if (QTest::currentTestFailed())
        return;
    GridEX *g = p.grid(lista);
    QCOMPARE(g->filas(), 2);
    const int fila = g->valor(1, 9).toString() == borrada ? 1 : 2;
    p.u.celda(lista, fila, columna);
    QCOMPARE(g->valor(9).toString(), borrada);
    QStringList otras{QStringLiteral("DBQXXKPR"), QStringLiteral("DBQXXKF1"), QStringLiteral("DBQXXKF2"),
                      QStringLiteral("DBQXXKAI"), QStringLiteral("DBQXXKSC"), QStringLiteral("DBQXXKEP")};
    otras.removeAll(tabla);
    const QStringList antes = qxtest::Foto(p.e, QStringLiteral("BASXK"), otras);
    p.e.msg().limpiar();
    p.e.msg().responder({clsMensaje::Si, clsMensaje::Si});
    QVERIFY(qxtest::En_Otra_Copia([&] {
        return p.e.sql(QStringLiteral("BASXK"), QStringLiteral("DELETE FROM %1 WHERE %2 = '%3'").arg(tabla, clave, borrada));
    }));
    p.u.click(borrar);
    qxtest::Borrado_Avisado(p.e, 0, QStringLiteral("C"), 42);
    QCOMPARE(p.e.textos(),
             (QStringList{Carga_Texto(5002), Carga_Texto(5003), Textos::Texto_Comun(42, QStringLiteral("C"))}));
    QCOMPARE(p.valor(QStringLiteral("SELECT group_concat(%1) FROM %2").arg(clave, tabla)), queda);
    QCOMPARE(qxtest::Foto(p.e, QStringLiteral("BASXK"), otras), antes);
    QCOMPARE(g->filas(), 1);
    QCOMPARE(g->valor(1, 9).toString(), queda);
}

void TstEquipamiento::focoTrasDialogo_data()
{
    QTest::addColumn<bool>("gestion"); // the management-costs project, else the equipment one
    QTest::addColumn<int>("pagina");   // of the path; 0 the project list
    QTest::addColumn<QString>("lista"); // a row chosen in it first
    QTest::addColumn<QString>("abre");
    QTest::addColumn<QString>("cierre"); // "escape", "coste" (a cost item typed and accepted)
    QTest::addColumn<QString>("foco");   // where the focus then stands
    // The list unloads itself before the project dialog; Cancelar shows it anew, in its first control.
    QTest::newRow("project list, Modificar, Escape") << false << 0 << "GridPro" << "Boton(1)" << "escape" << "GridPro";
    QTest::newRow("new family, Escape") << false << 2 << "" << "Boton(4)" << "escape" << "Boton(4)";
    QTest::newRow("family changed, Escape") << false << 2 << "GridFA" << "Boton(5)" << "escape" << "Boton(5)";
    QTest::newRow("new cost item, Aceptar") << false << 3 << "" << "Boton(4)" << "coste" << "Boton(4)";
    QTest::newRow("new cost item, Escape") << false << 3 << "" << "Boton(4)" << "escape" << "Boton(4)";
    QTest::newRow("new subsidy, Escape") << false << 4 << "" << "Boton(4)" << "escape" << "Boton(4)";
    QTest::newRow("new company, Escape") << false << 4 << "" << "Boton(7)" << "escape" << "Boton(7)";
    QTest::newRow("new management family, Escape") << true << 1 << "" << "Boton(4)" << "escape" << "Boton(4)";
}

// A dialog closed by its Aceptar or Escape: once the window is active again the focus is on the
// button that opened it, where that button is still shown.
void TstEquipamiento::focoTrasDialogo()
{
    QFETCH(bool, gestion);
    QFETCH(int, pagina);
    QFETCH(QString, lista);
    QFETCH(QString, abre);
    QFETCH(QString, cierre);
    QFETCH(QString, foco);
    ProgramaXK p(gestion ? QStringLiteral("INSERT INTO DBQXXKPR (QXPRNIF, QXPRDISCRIMI, QXPRSERV, QXPRTIPO, QXPRSUBTIPO,"
                                          " QXPRANIO, QXPRNUMEXP, QXPRIDPRO, QXPRDESPRO, QXPRTISB) VALUES (%1, 1,"
                                          " 'Gestión', 'G');")
                               .arg(kEntidad)
                         : proyecto(900) + QStringLiteral("INSERT INTO DBQXXKF1 VALUES (%1, 1, '02', 10, NULL);").arg(kEntidad));
    if (pagina == 0)
        abrirLista(p);
    else
        abrirProyecto(p);
    if (pagina > 1)
        hastaPagina(p, pagina);
    if (QTest::currentTestFailed())
        return;
    if (!lista.isEmpty())
        p.u.celda(lista, 1, lista == u"GridPro" ? 2 : 10);
    const QString enfocado = qxtest::Foco_Tras_Dialogo(p.u, abre, [&](QWidget *d) {
        if (cierre == u"coste")
            rellenaCoste(d, QStringLiteral("A"), QStringLiteral("Torno"), QStringLiteral("100"));
        else
            QCOMPARE(qxtest::Dejar(d, QStringLiteral("Boton(1)")), QString());
    });
    QCOMPARE(p.e.textos(), QStringList());
    QCOMPARE(enfocado, foco);
}

void TstEquipamiento::numeroTomadoPorOtraCopia_data()
{
    QTest::addColumn<int>("actividad");      // 0 equipment, 1 management costs
    QTest::addColumn<QString>("otra");       // what the other copy stores
    QTest::addColumn<QStringList>("listas"); // the lists of the path, page by page from page 1 on
    QTest::addColumn<int>("pagina");         // the page on which the project's first row is added
    // That row: its dialog, the list's button "Nuevo" that opens it, the list, its table and key
    // column, and the key the other copy's project 1 has a row under too (a family's code; a
    // numbered row's 1).
    QTest::addColumn<QStringList>("fila");
    QTest::addColumn<int>("numero");         // the next free number, the new project's once stored
    const QStringList equipo{{}, "GridFA", "GridAI", "GridSC GridEP"};
    QTest::newRow("equipment, a family") << 0 << proyectosConFilas() << equipo << 2
                                         << QStringList{"FrmF1", "Boton(4)", "GridFA", "DBQXXKF1", "QXPRIDFA", "02"} << 3;
    QTest::newRow("equipment, a cost item") << 0 << proyectosConFilas() << equipo << 3
                                            << QStringList{"FrmAI", "Boton(4)", "GridAI", "DBQXXKAI", "QXPRIDAI", "1"} << 3;
    QTest::newRow("equipment, another subsidy")
        << 0 << proyectosConFilas() << equipo << 4
        << QStringList{"FrmSC", "Boton(4)", "GridSC", "DBQXXKSC", "QXPRIDSC", "1"} << 3;
    QTest::newRow("equipment, a company") << 0 << proyectosConFilas() << equipo << 4
                                          << QStringList{"FrmEP", "Boton(7)", "GridEP", "DBQXXKEP", "QXPRIDEP", "1"} << 3;
    QTest::newRow("management costs")
        << 1
        << QStringLiteral("INSERT INTO DBQXXKPR (QXPRNIF, QXPRDISCRIMI, QXPRSERV, QXPRTIPO, QXPRSUBTIPO, QXPRANIO,"
                          " QXPRNUMEXP, QXPRIDPRO, QXPRDESPRO, QXPRTISB, QXPRTOCU) VALUES (%1, 1, 'Gestión', 'G', 3);"
                          "INSERT INTO DBQXXKF2 VALUES (%1, 1, '05', 3, NULL, 0);")
               .arg(kEntidad)
        << QStringList{"GridFA"} << 1 << QStringList{"FrmF2", "Boton(4)", "GridFA", "DBQXXKF2", "QXPRIDFA", "05"} << 2;
}

// A new project, given number 1 at Nuevo, while another copy of the program stores its own
// project 1 (and more) with rows in its lists. Until it is stored its pages list none of those
// rows as its own and its family dialog offers the families that project has; its first row
// stores it under the next free number. A numbered row's dialog shows the number the row is
// stored under: 1 for the project's first row, then 2. The other projects keep their rows, and
// the project opened again from its row and stored again stays as it was stored.
void TstEquipamiento::numeroTomadoPorOtraCopia()
{
    QFETCH(int, actividad);
    QFETCH(QString, otra);
    QFETCH(QStringList, listas);
    QFETCH(int, pagina);
    QFETCH(QStringList, fila);
    QFETCH(int, numero);
    const QString dialogo = fila[0], nuevo = fila[1], lista = fila[2], tabla = fila[3], columna = fila[4],
                  clave = fila[5];
    const bool familia = columna == u"QXPRIDFA";
    const QString paginas = actividad == 0 ? QStringLiteral("FrmPNE%1") : QStringLiteral("FrmPNG%1");
    ProgramaXK p;
    nuevoProyecto(p, QStringLiteral("Mio"), actividad);
    QVERIFY(p.pantalla(paginas.arg(1)));
    QCOMPARE(p.v->var().gtProyecto.QXPRIDPRO, 1);
    QVERIFY(qxtest::En_Otra_Copia([&] { return p.e.sql(QStringLiteral("BASXK"), otra); }));
    const QStringList delOtro = guardado(p);
    for (int k = 1; k <= listas.size(); ++k) {
        QVERIFY(p.pantalla(paginas.arg(k)));
        for (const QString &l : listas[k - 1].split(u' ', Qt::SkipEmptyParts))
            QCOMPARE(p.grid(l)->filas(), 0);
        if (k < listas.size())
            p.u.click(QStringLiteral("Boton(1)"));
    }
    // Back to the page of the row, whose first row stores the project.
    while (!p.pantalla(paginas.arg(pagina)))
        p.u.click(QStringLiteral("Boton(2)"));
    QString mostrado;
    alAbrirse(dialogo, [&](QWidget *d) {
        if (!familia)
            mostrado = en(d).texto(columna);
        if (familia) {
            QVERIFY(elegir(d, QStringLiteral("cmboQXPRIDFA"), clave));
            en(d).escribir(actividad == 0 ? QStringLiteral("QXPRNALU") : QStringLiteral("QXPRNCUR"), QStringLiteral("4"));
        } else {
            rellenaFila(d);
        }
        en(d).click(QStringLiteral("Boton(0)"));
    });
    p.u.click(nuevo);
    QVERIFY(sinDialogo());
    QCOMPARE(p.e.textos(), QStringList());
    QCOMPARE(p.grid(lista)->filas(), 1);
    QCOMPARE(p.cuenta("SELECT QXPRIDPRO FROM DBQXXKPR WHERE QXPRDESPRO = 'Mio'"), numero);
    // Each project's row under its key: the other's, and this project's under its number.
    QCOMPARE(p.valor(QStringLiteral("SELECT group_concat(QXPRIDPRO || '/' || %2, ' ') FROM (SELECT QXPRIDPRO, %2"
                                    " FROM %1 WHERE %2 = ? ORDER BY QXPRIDPRO)")
                         .arg(tabla, columna),
                     {clave}),
             QStringLiteral("1/%1 %2/%1").arg(clave).arg(numero));
    if (!familia) {
        QCOMPARE(mostrado, QStringLiteral("1"));
        QCOMPARE(p.grid(lista)->valor(1, 9).toInt(), 1);
        // The next row of the project, now stored, follows on.
        alAbrirse(dialogo, [&](QWidget *d) {
            mostrado = en(d).texto(columna);
            QCOMPARE(qxtest::Dejar(d, QStringLiteral("Boton(1)")), QString());
        });
        p.u.click(nuevo);
        QVERIFY(sinDialogo());
        QCOMPARE(mostrado, QStringLiteral("2"));
    }
    const QString propio = QStringLiteral("QXPRIDPRO=%1,").arg(numero);
    for (const QString &cambio : qxtest::Cambios(delOtro, guardado(p)))
        QVERIFY2(cambio.contains(propio), qPrintable(cambio));
    // Stored and left, opened again from its row and stored again as it is: nothing changes.
    p.u.click(QStringLiteral("Boton(3)"));
    QVERIFY(p.pantalla(QStringLiteral("FrmProy")));
    const QStringList guardados = guardado(p);
    abrirProyecto(p, numero);
    QVERIFY(p.pantalla(paginas.arg(1)));
    p.u.click(QStringLiteral("Boton(3)"));
    QVERIFY(p.pantalla(QStringLiteral("FrmProy")));
    QCOMPARE(qxtest::Cambios(guardados, guardado(p)), QStringList());
}

void TstEquipamiento::proyectoBorradoYOtroConSuNumero_data()
{
    QTest::addColumn<int>("pagina");
    QTest::addColumn<QString>("lista");   // the row changed, current by a click on one of its cells;
    QTest::addColumn<int>("columna");     // none for a row added
    QTest::addColumn<QString>("boton");   // the page's button that opens the dialog, or that stores
    QTest::addColumn<QString>("dialogo"); // none: the page's button stores the project
    QTest::addColumn<QString>("caja");    // typed over in a row changed
    QTest::newRow("cost item added") << 3 << QString() << 0 << "Boton(4)" << "FrmAI" << QString();
    QTest::newRow("cost item changed") << 3 << "GridAI" << 12 << "Boton(5)" << "FrmAI" << "QXPRDESC";
    QTest::newRow("other subsidy added") << 4 << QString() << 0 << "Boton(4)" << "FrmSC" << QString();
    QTest::newRow("other subsidy changed") << 4 << "GridSC" << 10 << "Boton(5)" << "FrmSC" << "QXPRORGA";
    QTest::newRow("company added") << 4 << QString() << 0 << "Boton(7)" << "FrmEP" << QString();
    QTest::newRow("company changed") << 4 << "GridEP" << 10 << "Boton(8)" << "FrmEP" << "QXPRENOM";
    QTest::newRow("family changed") << 2 << "GridFA" << 10 << "Boton(5)" << "FrmF1" << "QXPRNALU";
    QTest::newRow("project stored and left") << 1 << QString() << 0 << "Boton(3)" << QString() << QString();
}

// The project's pages open on stored project 1 while another copy of the program deletes it with
// its rows and stores a project 1 of its own, with a row in each list under the same numbers and
// codes. A row added or changed, or the project stored, is refused with the common notice that
// another copy deleted the project, and nothing of the other copy's projects and rows changes.
void TstEquipamiento::proyectoBorradoYOtroConSuNumero()
{
    QFETCH(int, pagina);
    QFETCH(QString, lista);
    QFETCH(int, columna);
    QFETCH(QString, boton);
    QFETCH(QString, dialogo);
    QFETCH(QString, caja);
    ProgramaXK p(conUnaFilaEnCadaLista());
    abrirProyecto(p);
    hastaPagina(p, pagina);
    const auto otra = [&] {
        return p.e.sql(QStringLiteral("BASXK"), QStringLiteral("DELETE FROM DBQXXKF1; DELETE FROM DBQXXKAI;"
                                                               " DELETE FROM DBQXXKSC; DELETE FROM DBQXXKEP;"
                                                               " DELETE FROM DBQXXKPR;")
                                                    + proyectosConFilas());
    };
    QStringList delOtro;
    if (dialogo.isEmpty()) {
        qxtest::Grabar_Lo_Borrado(p.e, otra, [&] {
            delOtro = guardado(p);
            p.u.click(boton);
        });
    } else {
        if (!lista.isEmpty())
            p.u.celda(lista, 1, columna);
        bool abierto = false;
        alAbrirse(dialogo, [&](QWidget *d) {
            if (caja.isEmpty())
                rellenaFila(d);
            else
                en(d).escribir(caja, QStringLiteral("77"));
            qxtest::Grabar_Lo_Borrado(p.e, otra, [&] {
                delOtro = guardado(p);
                en(d).click(QStringLiteral("Boton(0)"));
            });
            abierto = d->isVisible();
            p.e.msg().responder({clsMensaje::Si, clsMensaje::Si});
            en(d).click(QStringLiteral("Boton(1)"));
        });
        p.u.click(boton);
        QVERIFY(sinDialogo());
        QVERIFY(abierto);
    }
    QVERIFY(!delOtro.isEmpty());
    QCOMPARE(qxtest::Cambios(delOtro, guardado(p)), QStringList());
}

QX_TEST(TstEquipamiento)
#include "tst_equipamiento.moc"
