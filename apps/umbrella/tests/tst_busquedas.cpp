// The pick dialogs of the general-data screen: municipality, activity and representative.
#include "apps/shared/FrmBuCNAE.h"
#include "apps/shared/FrmBuMun.h"
#include "apps/umbrella/FrmDatos.h"
#include "apps/umbrella/FrmRELE.h"
#include "apps/umbrella/tests/Escenario.h"
#include "platform/base/Textos.h"
#include "platform/testsupport/Bloqueo.h"
#include "platform/ui/GridEX.h"

#include <QPushButton>
#include <memory>
#include <QtTest>
#include "platform/testsupport/TestMain.h"

using ModUtil::Carga_Texto;

namespace {

// Inserted out of order, so that the sorting by number shows. The fourth row shares the NIF but
// not the discriminator, and has the lowest number: a query that ignored the discriminator would
// put it first.
const char *kRepresentantes =
    "INSERT INTO DBQXRELE VALUES (' 12345674', 'ZZ', 'TERCERO', '33333333', 'P');"
    "INSERT INTO DBQXRELE VALUES (' 12345674', 'ZZ', 'PRIMERO', '11111111', 'H');"
    "INSERT INTO DBQXRELE VALUES (' 12345674', 'ZZ', 'SEGUNDO', '22222222', 'J');"
    "INSERT INTO DBQXRELE VALUES (' 12345674', 'ZB', 'DE OTRA', '00000001', 'R');";

// The dialog shown over the main window, as the general-data screen opens it, and the user's hands
// on it.
qxtest::Usuario mostrar(QDialog &dialogo)
{
    // show() rather than exec(), which would block here: the test itself has to go on and work the
    // dialog.
    dialogo.show();
    (void)QTest::qWaitForWindowExposed(&dialogo);
    qxtest::Usuario u(&dialogo);
    u.activar();
    return u;
}

// The dialogs share their button numbers: 0 takes the chosen row, 1 cancels and 2 searches.
// FrmRELE is used here without a search.
void pulsar(const qxtest::Usuario &u, int boton)
{
    u.click(QStringLiteral("Boton(%1)").arg(boton));
}

GridEX *lista(QWidget *dialogo)
{
    // Found by type, since the list has a different object name in each dialog; this relies on the
    // first GridEX being the list.
    return dialogo->findChild<GridEX *>();
}

QStringList columna(GridEX *g, int col)
{
    // Rows count from 1. The texts keep the order on screen, so comparing with a list checks the
    // sorting as well as the content.
    QStringList r;
    for (int f = 1; f <= g->filas(); ++f)
        r << g->valor(f, col).toString();
    return r;
}

} // namespace

// The umbrella program's variant of the activity search.
FrmBuCNAE::Opciones opcionesActividades()
{
    // Both values are read at the call, so a test that changes the language does it before asking
    // for the options.
    return {ModVaCo::Base_General(), ModVaCo::gtAjustes.letraIdioma};
}

// Each test builds its own Escenario, opens a dialog over that main window and works it through a
// Usuario, then checks the list, the recorded messages and what the dialog offers as chosen. The
// dialogs have the main window as parent and are owned by the test, so they are declared after the
// Escenario: destroyed in reverse order, they go before the window that would otherwise delete
// them.
class TstBusquedas : public QObject {
    Q_OBJECT
private slots:
    void buscarMunicipios_data();
    void buscarMunicipios();
    void municipioElegido();
    void buscarActividades_data();
    void buscarActividades();
    void actividadSinGrupo();
    void elegirRepresentante();
    void busquedasEnEuskera();
    void listaSinPoderLeer_data();
    void listaSinPoderLeer();
};

void TstBusquedas::buscarMunicipios_data()
{
    QTest::addColumn<QString>("municipio");
    QTest::addColumn<QString>("provincia");
    QTest::addColumn<QStringList>("codigos");
    // The province is a single blank, which counts as empty; after a word, as in "MIRANDE " below,
    // a blank is part of the search.
    QTest::newRow("both empty: all, by province")
        << "" << " " << QStringList{"20045", "20069", "01002", "01036", "48072", "48020", "48031", "48060", "48044",
                                    "48050", "48057", "48085", "48093", "48101"};
    QTest::newRow("part of a name, accents ignored") << "abalos" << "" << QStringList{"48072"};
    QTest::newRow("Ñ is not N") << "narrondo" << "" << QStringList{};
    QTest::newRow("both boxes") << "de" << "mirande" << QStringList{"01002", "01036"};
    QTest::newRow("trailing blank is kept") << "MIRANDE " << "" << QStringList{};
    // In an SQL LIKE, % stands for any run of characters and _ for any one. Passed on unescaped,
    // these two rows would list towns instead of nothing.
    QTest::newRow("percent is a character") << "%" << "" << QStringList{};
    QTest::newRow("underscore is a character") << "_" << "" << QStringList{};
    // A quote pasted into the statement would end its literal; the search must come back empty,
    // not fail.
    QTest::newRow("quote") << "O'H" << "" << QStringList{};
}

void TstBusquedas::buscarMunicipios()
{
    QFETCH(QString, municipio);
    QFETCH(QString, provincia);
    QFETCH(QStringList, codigos);
    Escenario e;
    QVERIFY(e.ok);
    FrmBuMun d(FrmDatos::Busqueda_Municipio(), e.mdi());
    const qxtest::Usuario u = mostrar(d);
    // Nothing is listed until the first search.
    QCOMPARE(lista(&d)->filas(), 0);
    u.escribir(QStringLiteral("TxtMunicipio"), municipio);
    u.escribir(QStringLiteral("TxtProvincia"), provincia);
    pulsar(u, 2);
    QCOMPARE(columna(lista(&d), 3), codigos);
    QCOMPARE(lista(&d)->titulo(1), QStringLiteral("MUNICIPIO"));
    // Taking a row from an empty list says so and keeps the dialog.
    if (codigos.isEmpty()) {
        // Comparing the whole list of texts also proves that no other message was shown.
        pulsar(u, 0);
        QCOMPARE(e.textos(), QStringList{Carga_Texto(5024)});
        QVERIFY(!d.elegido());
    }
}

void TstBusquedas::municipioElegido()
{
    Escenario e;
    QVERIFY(e.ok);
    FrmBuMun d(FrmDatos::Busqueda_Municipio(), e.mdi());
    const qxtest::Usuario u = mostrar(d);
    u.escribir(QStringLiteral("TxtProvincia"), QStringLiteral("altavera"));
    pulsar(u, 2);
    // The province has two towns, 20045 and 20069 in that order, so row 2 must give 20069. Taking
    // the second row tells the clicked row apart from a default first one.
    u.celda(QStringLiteral("GridMun"), 2, 1);
    pulsar(u, 0);
    QVERIFY(d.elegido());
    QCOMPARE(d.elegido()->codigo, QStringLiteral("20069"));
    QCOMPARE(d.elegido()->nombre, QStringLiteral("ONDARRETA"));
    QCOMPARE(d.elegido()->provincia, QStringLiteral("ALTAVERA"));
    QCOMPARE(d.result(), int(QDialog::Accepted));
}

void TstBusquedas::buscarActividades_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QStringList>("codigos");
    QTest::newRow("part of a description") << "enseñanza" << QStringList{"801", "802", "804"};
    QTest::newRow("accents and case ignored") << "fabricacion DE" << QStringList{"158", "281", "292"};
    // The word belongs to rows without a section letter, so an empty result shows the filter at
    // work, not a missing description.
    QTest::newRow("rows without section never offered") << "HOGARES" << QStringList{};
    QTest::newRow("quote") << "O'" << QStringList{};
    QTest::newRow("percent") << "100%" << QStringList{};
}

void TstBusquedas::buscarActividades()
{
    QFETCH(QString, texto);
    QFETCH(QStringList, codigos);
    Escenario e;
    QVERIFY(e.ok);
    FrmBuCNAE d(opcionesActividades(), e.mdi());
    const qxtest::Usuario u = mostrar(d);
    u.escribir(QStringLiteral("TxtDescrip"), texto);
    pulsar(u, 2);
    QCOMPARE(columna(lista(&d), 1), codigos);
    // The third column is loaded but kept out of the user's sight.
    QVERIFY(!lista(&d)->columnaVisible(3));
    // The empty box lists every offered row, never those without a section letter.
    u.escribir(QStringLiteral("TxtDescrip"), QStringLiteral("  "));
    // Blanks alone count as an empty box here too.
    pulsar(u, 2);
    const QStringList todos = columna(lista(&d), 1);
    QVERIFY(!todos.contains(QStringLiteral("950")) && !todos.contains(QStringLiteral("990")));
    // The expected size comes from the table itself, so a row lost or repeated by the search shows
    // up whatever the data holds.
    QCOMPARE(todos.size(), e.cuenta("SELECT count(*) FROM CNAE93_DG WHERE CNA93_1 <> ''"));
}

void TstBusquedas::actividadSinGrupo()
{
    Escenario e;
    QVERIFY(e.ok);
    FrmBuCNAE d(opcionesActividades(), e.mdi());
    const qxtest::Usuario u = mostrar(d);
    // Unlike the municipality dialog, which answers text 5024, this one stays silent when there is
    // nothing to take.
    pulsar(u, 0); // empty list: nothing
    QCOMPARE(e.msg().cuenta(), 0);
    u.escribir(QStringLiteral("TxtDescrip"), QStringLiteral("pendiente"));
    pulsar(u, 2);
    QCOMPARE(lista(&d)->filas(), 1);
    // The one row found has no group: it is refused with text 5023 and the dialog stays usable,
    // which the next search relies on.
    pulsar(u, 0);
    QCOMPARE(e.textos(), QStringList{Carga_Texto(5023)});
    QCOMPARE(e.msg().ultimo().titulo, Carga_Texto(6004));
    QVERIFY(!d.elegida());
    u.escribir(QStringLiteral("TxtDescrip"), QStringLiteral("restaurantes"));
    pulsar(u, 2);
    // No row is clicked first: after a search, the first one is already the current row.
    pulsar(u, 0);
    QVERIFY(d.elegida());
    QCOMPARE(d.elegida()->codigo, QStringLiteral("553"));
    QCOMPARE(d.elegida()->grupo, QStringLiteral("55.3"));
    QCOMPARE(d.elegida()->texto, QStringLiteral("RESTAURANTES"));
}

void TstBusquedas::elegirRepresentante()
{
    Escenario e(kRepresentantes);
    QVERIFY(e.ok);
    // FrmRELE receives no key; it takes the entity from this global state, which must therefore be
    // set before the dialog is built.
    ModVaCo::gtEntidad.DG_NIF = QStringLiteral(" 12345674");
    ModVaCo::gtEntidad.DG_DISCRIMI = QStringLiteral("ZZ");
    FrmRELE d(e.mdi());
    const qxtest::Usuario u = mostrar(d);
    // Filled without a search, sorted by number, and without 00000001, which belongs to
    // discriminator ZB.
    QCOMPARE(columna(lista(&d), 2), (QStringList{"11111111", "22222222", "33333333"}));
    u.celda(QStringLiteral("GridRE"), 2, 1);
    pulsar(u, 0);
    QVERIFY(d.elegido());
    QCOMPARE(d.elegido()->nombre, QStringLiteral("SEGUNDO"));
    QCOMPARE(d.elegido()->dni, QStringLiteral("22222222"));
    QCOMPARE(d.elegido()->letra, QStringLiteral("J"));

    // An entity without representatives: take does nothing, cancel answers none.
    ModVaCo::gtEntidad.DG_DISCRIMI = QStringLiteral("ZC");
    FrmRELE vacio(e.mdi());
    const qxtest::Usuario v = mostrar(vacio);
    QCOMPARE(lista(&vacio)->filas(), 0);
    // Taking comes before cancelling on purpose: the dialog has to survive the first click for the
    // second to reach its button.
    pulsar(v, 0);
    pulsar(v, 1);
    QVERIFY(!vacio.elegido());
    QCOMPARE(e.msg().cuenta(), 0);
    QCOMPARE(vacio.result(), int(QDialog::Rejected));
}

void TstBusquedas::busquedasEnEuskera()
{
    Escenario e;
    QVERIFY(e.ok);
    // Set before the dialogs are built, so that their captions and list headings come out in
    // Basque.
    Arranque::Fijar_Idioma(2);
    FrmBuMun m(FrmDatos::Busqueda_Municipio(), e.mdi());
    pulsar(mostrar(m), 2);
    QCOMPARE(lista(&m)->titulo(1), QStringLiteral("UDALERRIA"));
    QCOMPARE(lista(&m)->titulo(3), QStringLiteral("KODEA"));
    QCOMPARE(m.findChild<QPushButton *>(QStringLiteral("Boton(2)"))->text(), QStringLiteral("Bilatu"));
    FrmBuCNAE c(opcionesActividades(), e.mdi());
    pulsar(mostrar(c), 2);
    QCOMPARE(lista(&c)->titulo(1), QStringLiteral("CODEA"));
    QCOMPARE(lista(&c)->titulo(2), QStringLiteral("DESKRIBAPENA"));
    // The language is state of the whole program, not of the dialogs, so it is put back; the
    // Escenario constructor sets Spanish as well.
    Arranque::Fijar_Idioma(1);
}

void TstBusquedas::listaSinPoderLeer_data()
{
    QTest::addColumn<QString>("dialogo");
    QTest::addColumn<QString>("grid");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QString>("base");
    // `base` is the database each list is read from, and so the one to hold: municipalities are in
    // the auxiliary one, the other two lists in the general one.
    QTest::newRow("municipality") << "FrmBuMun" << "GridMun" << "MUNICIPIO" << "BASAX";
    QTest::newRow("activity") << "FrmBuCNAE" << "GridCNAE" << "CODIGO" << "BASGEN";
    QTest::newRow("representative") << "FrmRELE" << "GridRE" << "NOMBRE" << "BASGEN";
}

// A pick dialog whose list cannot be read (its database held, Cancelar answered) says so,
// and offers nothing to take until a click on the list reads it, with its columns as a first
// reading gives them.
void TstBusquedas::listaSinPoderLeer()
{
    QFETCH(QString, dialogo);
    QFETCH(QString, grid);
    QFETCH(QString, titulo);
    QFETCH(QString, base);
    Escenario e(kRepresentantes);
    QVERIFY(e.ok);
    ModVaCo::gtEntidad.DG_NIF = QStringLiteral(" 12345674");
    ModVaCo::gtEntidad.DG_DISCRIMI = QStringLiteral("ZZ");
    // Drops whatever the set-up recorded, so the counts below start from 0.
    e.msg().limpiar();
    auto bloqueo = std::make_unique<qxtest::Bloqueo>(e.carpeta().base(base));
    QVERIFY(bloqueo->ok);
    // The lock and the answer are in place before the dialog exists, because FrmRELE reads its
    // list without waiting for a search.
    e.msg().responder(clsMensaje::Cancelar);
    // The common base class lets the same steps run on the three dialogs.
    std::unique_ptr<DialogoEleccion> d;
    if (dialogo == u"FrmRELE")
        d = std::make_unique<FrmRELE>(e.mdi());
    else if (dialogo == u"FrmBuCNAE")
        d = std::make_unique<FrmBuCNAE>(opcionesActividades(), e.mdi());
    else
        d = std::make_unique<FrmBuMun>(FrmDatos::Busqueda_Municipio(), e.mdi());
    const qxtest::Usuario u = mostrar(*d);
    // The two search dialogs read only when asked; FrmRELE has already tried by now.
    if (dialogo != u"FrmRELE")
        pulsar(u, 2);
    QCOMPARE(e.msg().cuenta(), 1);
    QCOMPARE(e.msg().ultimo().titulo, Textos::Texto_Comun(6, QStringLiteral("C")));
    GridEX *g = lista(d.get());
    QCOMPARE(g->objectName(), grid);
    QVERIFY(!g->leida());
    QVERIFY(g->avisoSinLeer().endsWith(Textos::Texto_Comun(201, QStringLiteral("C"))));
    QVERIFY(!d->findChild<QPushButton *>(QStringLiteral("Boton(0)"))->isEnabled());

    // Still held: asked again, still unread.
    e.msg().responder(clsMensaje::Cancelar);
    // The click reads the list again, and the question comes back: the count goes from 1 to 2, so
    // the answer had to be queued first.
    u.click(grid);
    QCOMPARE(e.msg().cuenta(), 2);
    QVERIFY(!g->leida());

    // Frees the database in the middle of the test, which is why the lock is held by pointer.
    bloqueo.reset();
    u.click(grid);
    // Still 2: this reading went through without a question.
    QCOMPARE(e.msg().cuenta(), 2);
    QVERIFY(g->leida());
    QVERIFY(g->filas() > 0);
    // The heading is checked after the recovery, since the first reading that could set up the
    // columns had failed.
    QCOMPARE(g->titulo(1), titulo);
    QVERIFY(d->findChild<QPushButton *>(QStringLiteral("Boton(0)"))->isEnabled());
}

QX_TEST(TstBusquedas)
#include "tst_busquedas.moc"
