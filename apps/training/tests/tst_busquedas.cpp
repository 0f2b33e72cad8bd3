// The person search, the activity search and the regulation documents.
#include "apps/training/shell/BuscaActividad.h"
#include "apps/training/shell/FrmBuRes.h"
#include "apps/training/shell/FrmImpr.h"
#include "apps/training/shell/FrmInfor.h"
#include "apps/training/tests/Kawira.h"
#include "libs/common/Textos.h"
#include "platform/testsupport/Escenario.h"
#include "platform/testsupport/LayoutCheck.h"
#include "platform/ui/BarraQK2.h"
#include "platform/ui/GridEX.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include "platform/testsupport/TestMain.h"

using ModUtil::Carga_Texto;
using namespace kw04;
using qxtest::EntidadPrueba;

namespace {

// The program state of the test entity without starting the program.
struct Estado {
    // The scenario must already exist, since its folder supplies the settings. The letter picks
    // the language the dialogs are tested in, "C" unless a test passes another.
    explicit Estado(const qxtest::Escenario &e, const QString &letra = QStringLiteral("C"))
    {
        // Reading replaces the whole settings object, so it comes before fijarLetra; in the other
        // order the test's letter would be lost.
        sesion.ajustes = Ajustes::Leer(e.dir(), MDISoKaw::Descripcion().ajustes);
        sesion.ajustes.fijarLetra(letra);
        // These fields identify the entity whose persons the search lists; a person stored under
        // another entity must not appear.
        sesion.entidad.DG_FJURIDICA = EntidadPrueba::FJURIDICA;
        sesion.entidad.DG_NIF = EntidadPrueba::NIF;
        sesion.entidad.DG_DISCRIMI = EntidadPrueba::DISCRIMI;
        sesion.entidad.DG_RAZSOCIAL = EntidadPrueba::RAZSOCIAL;
    }
    // Declared before estado because members are initialised in declaration order and estado is
    // built from it. The constructor's body fills sesion after both exist.
    Sesion sesion;
    ModVarCon estado{sesion};
};

// A click on the dialog's button Boton(n).
void Pulsar(QWidget *dialogo, int boton)
{
    qxtest::Usuario(dialogo).click(QStringLiteral("Boton(%1)").arg(boton));
}

// Turns the grid into one string per row, cells joined with '|', so a whole list can be compared
// at once. An empty cell still leaves its bar, and hidden columns are included: a person with just
// a number, letter and name ends in "||||".
QStringList Filas(GridEX *g)
{
    QStringList r;
    // Rows and columns of valor() count from 1, unlike the sections of the grid's model, which
    // count from 0.
    for (int f = 1; f <= g->filas(); ++f) {
        QStringList celdas;
        for (int c = 1; c <= g->columnas(); ++c)
            celdas << g->valor(f, c).toString();
        r << celdas.join(u'|');
    }
    return r;
}

// ANE GOIRI stands three times with the same data, once in DBQXKWAU and twice in DBQXKWRA. JON
// ARANA stands twice with telephones 945 and 946. The last row belongs to another entity and must
// stay out of the list. The search therefore shows three rows from this data.
const char *kPersonas =
    "INSERT INTO DBQXKWAU (QXAUNIF, QXAUDISCRIMI, QXAUNOMAPE, QXAUDNI, QXAULETRA, QXAUTFNO, QXAUFAX, QXAUEMAIL, QXAUDIR)"
    " VALUES (' 12345674', 'ZZ', 'ANE GOIRI', '123', 'L', '944', '', 'a@b.eus', 'KALE 1');"
    "INSERT INTO DBQXKWRA VALUES (' 12345674', 'ZZ', 1, 'ANE GOIRI', '123', 'L', '944', '', 'a@b.eus', 'KALE 1');"
    "INSERT INTO DBQXKWRA VALUES (' 12345674', 'ZZ', 2, 'ANE GOIRI', '123', 'L', '944', '', 'a@b.eus', 'KALE 1');"
    "INSERT INTO DBQXKWRA VALUES (' 12345674', 'ZZ', 3, 'JON ARANA', '22222222', 'J', '945', '', '', 'KALE 2');"
    "INSERT INTO DBQXKWRA VALUES (' 12345674', 'ZZ', 4, 'JON ARANA', '22222222', 'J', '946', '', '', 'KALE 2');"
    "INSERT INTO DBQXKWRA VALUES (' 99999999', 'ZZ', 1, 'DE OTRA', '33333333', 'P', '', '', '', '');";

} // namespace

// Each test builds its own Escenario and Estado, so rows inserted by one are not counted on by
// another. A slot ending in _data feeds the slot of the same name, which runs once per row.
class TstBusquedas : public QObject {
    Q_OBJECT
private slots:
    // Loads the texts once before the tests, which compare messages and accessible names with
    // Carga_Texto.
    void initTestCase() { QVERIFY(ModUtil::Usar_Textos(QStringLiteral("KW04"))); }
    void personas();
    void personaElegida();
    void sinPersonas();
    void personasEnEuskera();
    void actividadConApostrofo();
    void actividadCancelada();
    void documentos_data();
    void documentos();
    void documentoQueFalta();
    void sinVisor();
    void tituloPorIdioma_data();
    void tituloPorIdioma();
    void presentacion_data();
    void presentacion();
};

// Identical rows show once; a different telephone makes a second row; every source is read.
void TstBusquedas::personas()
{
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    QVERIFY(e.sql("BASKW", kPersonas));
    // Adds one person from each of two further sources: the entity's own record, which has no
    // letter for the number, and DBQXRELE, which has no address or contact data.
    QVERIFY(e.sql("BASGEN", "UPDATE DBQXDAGE SET DG_RESPONSA = 'MIREN ETXE', DG_DNIRESPON = '44444444',"
                            " DG_DOMNOTIF = 'PLAZA 3', DG_TFNONOTIF = '943', DG_EMAIL = 'm@e.eus';"
                            "INSERT INTO DBQXRELE VALUES (' 12345674', 'ZZ', 'PEIO LOPEZ', '5555555X', 'K');"));
    Estado s(e);
    // The list is read without ever showing the dialog, so the constructor must fill it, and the
    // data has to be inserted before this line.
    FrmBuRes d(s.estado);
    auto *g = d.findChild<GridEX *>(QStringLiteral("GridDNI"));
    QVERIFY(g);
    // The number is padded with zeros to eight characters, '123' becoming 00000123, while 5555555X
    // already has eight and stays. The three ANE GOIRI entries fold into one row; the two of JON
    // ARANA differ in telephone and both remain.
    QCOMPARE(Filas(g), QStringList({"00000123|L|ANE GOIRI|KALE 1|944||a@b.eus",
                                    "22222222|J|JON ARANA|KALE 2|945||",
                                    "22222222|J|JON ARANA|KALE 2|946||",
                                    "44444444||MIREN ETXE|PLAZA 3|943||m@e.eus",
                                    "5555555X|K|PEIO LOPEZ||||"}));
    QCOMPARE(g->nombreColumna(1), QStringLiteral("DNI"));
    // Address, telephone, fax and e-mail are hidden but still hold their values, as the comparison
    // above reads them. isColumnHidden counts from 0, so columns 4 to 7 are asked for as 3 to 6.
    for (int c = 4; c <= 7; ++c)
        QVERIFY(g->isColumnHidden(c - 1));
}

void TstBusquedas::personaElegida()
{
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    QVERIFY(e.sql("BASKW", kPersonas));
    Estado s(e);
    std::optional<T_Responsable> elegido;
    // The handler is set up before Elegir, which does not return until its dialog is closed; the
    // clicks have to happen from inside that call.
    qxtest::EnDialogo([](QWidget *d) {
        // Row 2 is JON ARANA with telephone 945, because the repeated ANE GOIRI entries take up
        // just row 1.
        qxtest::Usuario(d).celda(QStringLiteral("GridDNI"), 2, 1);
        Pulsar(d, 0);
    });
    elegido = FrmBuRes::Elegir(s.estado, nullptr);
    QVERIFY(elegido);
    QCOMPARE(*elegido, (T_Responsable{"22222222", "J", "JON ARANA", "KALE 2", "945", "", ""}));
    // Boton(1) leaves without choosing, and the answer is then an empty optional.
    qxtest::EnDialogo([](QWidget *d) { Pulsar(d, 1); });
    QVERIFY(!FrmBuRes::Elegir(s.estado, nullptr));
}

// Nobody named yet: the list is empty and Seleccionar asks for a person, the dialog stays.
void TstBusquedas::sinPersonas()
{
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Estado s(e);
    FrmBuRes d(s.estado);
    // Shown without blocking, so the test can press the button directly and look at the dialog
    // afterwards.
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    Pulsar(&d, 0);
    QCOMPARE(e.textos(), QStringList{"Debe seleccionar un responsable."});
    QCOMPARE(e.msg().ultimo().titulo, QStringLiteral("Datos incompletos."));
    QVERIFY(d.isVisible());
    QVERIFY(!d.elegido());
}

void TstBusquedas::personasEnEuskera()
{
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    QVERIFY(e.sql("BASKW", kPersonas));
    Estado s(e, QStringLiteral("E"));
    FrmBuRes d(s.estado);
    auto *g = d.findChild<GridEX *>(QStringLiteral("GridDNI"));
    // Model sections count from 0: 0 and 2 are the grid's columns 1 and 3, the number and the
    // name.
    QCOMPARE(g->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("NAN"));
    QCOMPARE(g->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("IZENA ETA ABIZENAK"));
    QCOMPARE(d.findChild<QPushButton *>(QStringLiteral("Boton(0)"))->text(), QStringLiteral("Aukeratu"));
}

// A quote is an ordinary character of the search; the chosen activity is the answer.
void TstBusquedas::actividadConApostrofo()
{
    // The doubled quote is SQL's escape, so the stored text is TALLER D'ARTESANIA. Typing d'art in
    // lower case must still find it.
    qxtest::Escenario e(true, "INSERT INTO CNAE93_DG VALUES ('997', 'TALLER D''ARTESANIA', '99.7', 'Z');");
    QVERIFY(e.ok);
    Estado s(e, QStringLiteral("E"));
    qxtest::EnDialogo([](QWidget *d) {
        qxtest::Usuario(d).escribir(QStringLiteral("TxtDescrip"), QStringLiteral("d'art"));
        Pulsar(d, 2);
        auto *g = d->findChild<GridEX *>();
        QCOMPARE(g->filas(), 1);
        QCOMPARE(g->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("CODIGO"));
        // No row is clicked first: after a search, accepting takes the result without a selection
        // by the user.
        Pulsar(d, 0);
    });
    const std::optional<Actividad> a = Busca_Actividad(s.estado, nullptr);
    QVERIFY(a);
    QCOMPARE(a->codigo, QStringLiteral("997"));
    QCOMPARE(a->grupo, QStringLiteral("99.7"));
    // Checks that the quote did not reach the database as broken SQL and leave an error behind.
    QCOMPARE(e.errores().count(), 0);
}

// A cancelled search answers nothing, also after an earlier choice.
void TstBusquedas::actividadCancelada()
{
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    // Both searches share this state, so a choice remembered from the first would show up in the
    // cancelled second one.
    Estado s(e);
    qxtest::EnDialogo([](QWidget *d) {
        qxtest::Usuario(d).escribir(QStringLiteral("TxtDescrip"), QStringLiteral("agrícola"));
        Pulsar(d, 2);
        Pulsar(d, 0);
    });
    QVERIFY(Busca_Actividad(s.estado, nullptr));
    qxtest::EnDialogo([](QWidget *d) { Pulsar(d, 1); });
    QVERIFY(!Busca_Actividad(s.estado, nullptr));
}

void TstBusquedas::documentos_data()
{
    QTest::addColumn<QString>("letra");
    QTest::addColumn<int>("boton");
    QTest::addColumn<QString>("fichero");
    QTest::newRow("C 0") << "C" << 0 << "Decreto 57.pdf";
    QTest::newRow("C 2") << "C" << 2 << "Decreto Facturas.pdf";
    QTest::newRow("C 4") << "C" << 4 << "LisConsulHom04.pdf";
    QTest::newRow("E 1") << "E" << 1 << "Decreto 82.pdf";
    QTest::newRow("E 2") << "E" << 2 << "Faktura Dekretua.pdf";
    QTest::newRow("E 3") << "E" << 3 << "Normativa-Arauakdiplomas.pdf";
    QTest::newRow("E 4") << "E" << 4 << "LisConsulHom04E.pdf";
    // A letter that is neither C nor E gets the same file as E.
    QTest::newRow("other letter 4") << "X" << 4 << "LisConsulHom04E.pdf";
}

// Each button hands its file of the Files folder to the viewer; the dialog stays open.
void TstBusquedas::documentos()
{
    QFETCH(QString, letra);
    QFETCH(int, boton);
    QFETCH(QString, fichero);
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    QVERIFY(QDir(e.dir()).mkpath(QStringLiteral("Files")));
    QFile f(e.dir() + QStringLiteral("/Files/") + fichero);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    Estado s(e, letra);
    QList<QUrl> abiertos;
    // The third argument takes the place of the system's viewer. It records each address and
    // returns true, which the dialog takes as opened, so no message may appear.
    FrmInfor d(s.estado, nullptr, [&](const QUrl &u) {
        abiertos << u;
        return true;
    });
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    qxtest::Usuario(&d).click(QStringLiteral("CmdPDF(%1)").arg(boton));
    QCOMPARE(abiertos.size(), 1);
    // Canonical paths make the comparison independent of how the dialog spells the folder or of
    // links in it.
    QCOMPARE(QFileInfo(abiertos.first().toLocalFile()).canonicalFilePath(), QFileInfo(f).canonicalFilePath());
    QCOMPARE(e.msg().cuenta(), 0);
    QVERIFY(d.isVisible());
    // The buttons' texts are numbered in sequence from 2501, so button 4 carries text 2505.
    QCOMPARE(d.findChild<QPushButton *>(QStringLiteral("CmdPDF(%1)").arg(boton))->accessibleName(),
             Carga_Texto(2501 + boton));
}

void TstBusquedas::documentoQueFalta()
{
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Estado s(e);
    int llamadas = 0;
    // The viewer counts its calls; the count must stay 0, because a missing file is reported
    // before any viewer is tried.
    FrmInfor d(s.estado, nullptr, [&](const QUrl &) { return ++llamadas > 0; });
    d.Abrir_Documento(1);
    QCOMPARE(llamadas, 0);
    QCOMPARE(e.textos(), QStringList{Carga_Texto(5092)});
    QCOMPARE(e.msg().ultimo().titulo, Carga_Texto(6002));
}

void TstBusquedas::sinVisor()
{
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    QVERIFY(QDir(e.dir()).mkpath(QStringLiteral("Files")));
    // The file has to exist, otherwise the missing-file message of the previous test would come up
    // instead of the viewer's.
    QFile f(e.dir() + QStringLiteral("/Files/Decreto 82.pdf"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    Estado s(e);
    // Returning false plays a system that cannot open the document; the dialog answers with text
    // 5008.
    FrmInfor d(s.estado, nullptr, [](const QUrl &) { return false; });
    d.Abrir_Documento(1);
    QCOMPARE(e.textos(), QStringList{Carga_Texto(5008)});
    QCOMPARE(e.msg().ultimo().titulo, Carga_Texto(6002));
}

void TstBusquedas::tituloPorIdioma_data()
{
    QTest::addColumn<QString>("letra");
    QTest::addColumn<QString>("titulo");
    QTest::newRow("C") << "C" << "INFORMACION";
    QTest::newRow("E") << "E" << "INFORMAZIOA";
    // With a letter other than C or E the bar keeps "Título".
    QTest::newRow("other") << "F" << "Título";
}

void TstBusquedas::tituloPorIdioma()
{
    QFETCH(QString, letra);
    QFETCH(QString, titulo);
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Estado s(e, letra);
    FrmInfor d(s.estado);
    QCOMPARE(d.findChild<BarraQK2 *>()->Titulo(), titulo);
}

void TstBusquedas::presentacion_data()
{
    QTest::addColumn<QString>("letra");
    QTest::newRow("C") << "C";
    QTest::newRow("E") << "E";
}

// The dialogs show their texts whole, nothing drawn over anything else.
void TstBusquedas::presentacion()
{
    QFETCH(QString, letra);
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    QVERIFY(e.sql("BASKW", kPersonas));
    Estado s(e, letra);
    // The language of the texts is set apart from the letter in the state, and FrmImpr is built
    // without that state. It has to be set before the dialogs are created.
    ModUtil::Fijar_Idioma(letra == u"C" ? 1 : 2);
    FrmInfor informacion(s.estado);
    FrmBuRes personas(s.estado);
    FrmImpr imprimiendo;
    // The list's type is spelled out because the three pointers have different types and none
    // could be deduced.
    for (QWidget *w : std::initializer_list<QWidget *>{&informacion, &personas, &imprimiendo}) {
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const QStringList fallos = qxtest::layoutFaults(w);
        // Saved before the check, so that a dialog with faults still leaves its picture, named
        // after the dialog and the letter.
        qxtest::saveScreenshot(w, w->objectName() + u'_' + letra);
        QVERIFY2(fallos.isEmpty(), qPrintable(fallos.join(u'\n')));
    }
    // The setting outlives this test's objects, so language 1 is put back for whatever runs next.
    ModUtil::Fijar_Idioma(1);
}

// The class has Q_OBJECT inside a .cpp file, so the moc output included below is needed for it to
// link.
QX_TEST(TstBusquedas)
#include "tst_busquedas.moc"
