/*
 * Drives the submission dialog and the package builder against seeded programme databases, then
 * checks the messages shown, the files left behind and the rows packed. A test can reach the
 * builder through the dialog, where abrir, seleccionar and generar act as the user, or through
 * construirEnEnvios, which fills gcSolicitudes by hand. Packages are judged from disk: paquete
 * finds the archive, unzip extracts it and leerDescripcion turns the XML into maps that can be
 * compared. Both routes share the globals gtEntidad, gtDisco, gcSolicitudes and gsNombreEnvio, so
 * init has to prepare the scenario before a test uses them.
 */
#include "platform/base/Textos.h"
#include "apps/umbrella/Arranque.h"
#include "apps/umbrella/tests/Escenario.h"
#include "apps/umbrella/tests/PasosEnvio.h"
#include "apps/umbrella/FrmGenDis.h"
#include "apps/umbrella/MDIQX04.h"
#include "apps/umbrella/ModVaCo.h"
#include "apps/umbrella/ModXML.h"
#include "libs/common/Textos.h"
#include "platform/db/Bootstrap.h"
#include "platform/db/Connection.h"
#include "platform/report/PrintJob.h"
#include "libs/entity/ModIdioma.h"
#include "platform/testsupport/Bloqueo.h"
#include "platform/testsupport/DiscoLleno.h"
#include "platform/testsupport/ErrorRecorder.h"
#include "platform/ui/GridEX.h"
#include "platform/ui/clsMensaje.h"

#include <QDir>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStatusBar>
#include <QStandardItemModel>
#include <QXmlStreamReader>
#include <QtTest>
#include "platform/testsupport/TestMain.h"

using ModUtil::Carga_Texto;
using namespace ModVaCo;

namespace {

// The leading blank belongs to the value. The seeded rows carry it too, and it shows up again in
// the send folder name and in the log, so trimming it here would stop the entity matching its
// rows.
const QString kNif = QStringLiteral(" 12345674");
// Holds an apostrophe and an accent on purpose, so the name exercises SQL quoting and text
// encoding on its way to the package and the log. The seeds write the same name with the
// apostrophe doubled.
const QString kNombre = QStringLiteral("Talleres O'Donnell y Múgica, S.A.");

// Two entities with the same NIF; the one in use is ZZ.
const char *kGeneral =
    "INSERT INTO DBQXDAGE (DG_FJURIDICA, DG_NIF, DG_DISCRIMI, DG_RAZSOCIAL, DG_DEPARTAMENTO, DG_RESPONSA,"
    " DG_DNIRESPON, DG_DATOSCOR) VALUES ('A', ' 12345674', 'ZZ', 'Talleres O''Donnell y Múgica, S.A.', '',"
    " 'Iñaki Ibáñez', '11111111', 1);"
    "INSERT INTO DBQXDAGE (DG_FJURIDICA, DG_NIF, DG_DISCRIMI, DG_RAZSOCIAL, DG_DATOSCOR)"
    " VALUES ('A', ' 12345674', 'ZB', 'Otra sección', 1);"
    "INSERT INTO DBQXMINI (MI_AYUDA, MI_NIFE, MI_DISCRIMI) VALUES ('Ayuda d''invierno', ' 12345674', 'ZZ');"
    "INSERT INTO DBQXMINI (MI_AYUDA, MI_NIFE, MI_DISCRIMI) VALUES ('Otra', ' 12345674', 'ZB');"
    "INSERT INTO DBQXCNAE (DG_NIF, DG_DISCRIMI, DG_CODCNAE) VALUES (' 12345674', 'ZZ', '2811');"
    "INSERT INTO DBQXRELE (DG_NIF, DG_DISCRIMI, DG_DNIREPRE) VALUES (' 12345674', 'ZB', '22222222');";

// Infrastructure: projects 1 and 3 validated, 2 not; project 1 of ZB validated.
const char *kJZ =
    "INSERT INTO DBQX70PR (QXPRNIF, QXPRDISCRIMI, QXPRIDPRO, QXPRDESPRO, QXPRVALIDADO) VALUES"
    " (' 12345674', 'ZZ', 1, 'Pabellón d''Ondarra', 1), (' 12345674', 'ZZ', 2, 'Sin validar', 0),"
    " (' 12345674', 'ZZ', 3, 'Nave', 1), (' 12345674', 'ZB', 1, 'De otra entidad', 1);"
    "INSERT INTO DBQX70OA (QXOANIF, QXOADISCRIMI, QXOAIDPRO, QXOAIDOAY) VALUES"
    " (' 12345674', 'ZZ', 1, 1), (' 12345674', 'ZZ', 2, 1), (' 12345674', 'ZZ', 3, 1), (' 12345674', 'ZB', 1, 1);"
    "INSERT INTO DBQX70HS (QXPRNIF, QXPRDISCRIMI, QXPRIDPRO, QXPRIDHS) VALUES"
    " (' 12345674', 'ZZ', 1, 'a'), (' 12345674', 'ZZ', 2, 'a'), (' 12345674', 'ZB', 1, 'a');";

// One validated application with one detail row. It has no description column filled, so the text
// the list shows for it cannot come from this seed.
const char *kWQ =
    "INSERT INTO DBQXWQPR (QXPRNIF, QXPRDISCRIMI, QXPRIDPRO, QXPRVALIDADO) VALUES (' 12345674', 'ZZ', 1, 1);"
    "INSERT INTO DBQXWQOD (QXODNIF, QXODDISCRIMI, QXODIDPRO, QXODIDDOC) VALUES (' 12345674', 'ZZ', 1, 1);";

// Employment: both single lines validated; contracting project 1 and insertion project 2
// validated, insertion project 3 not.
const char *kZJ =
    "INSERT INTO DBQX80PR (QXZJ_NIF, QXZJ_DISCRIMI, QXZJ_SUBTIPO, QXZJ_VALIDADO) VALUES (' 12345674', 'ZZ', '80', 1);"
    "INSERT INTO DBQX80DC (QXZJ_NIF, QXZJ_DISCRIMI, QXZJ_SUBTIPO, QXZJ_IDCON) VALUES (' 12345674', 'ZZ', '80', 1);"
    "INSERT INTO DBQXESPR (QXZJ_NIF, QXZJ_DISCRIMI, QXZJ_SUBTIPO, QXZJ_DESCRIP, QXZJ_VALIDADO)"
    " VALUES (' 12345674', 'ZZ', 'ES', 'Cooperativa de economía social', 1);"
    "INSERT INTO DBQXESSO (QXZJ_NIF, QXZJ_DISCRIMI, QXZJ_SUBTIPO, QXZJ_IDSO) VALUES (' 12345674', 'ZZ', 'ES', 1);"
    "INSERT INTO DBQXILPR (QXZJ_NIF, QXZJ_DISCRIMI, QXZJ_SUBTIPO, QXZJ_IDPRO, QXZJ_ACCI, QXZJ_DENCOR, QXZJ_VALIDADO) VALUES"
    " (' 12345674', 'ZZ', 'IL', 1, 'C', 'Contratación', 1), (' 12345674', 'ZZ', 'IL', 2, 'I', 'Inserción', 1),"
    " (' 12345674', 'ZZ', 'IL', 3, 'I', 'Sin validar', 0), (' 12345674', 'ZB', 'IL', 2, 'I', 'De otra', 1);"
    "INSERT INTO DBQXILIN (QXZJ_NIF, QXZJ_DISCRIMI, QXZJ_SUBTIPO, QXZJ_IDPRO, QXZJ_IDING) VALUES"
    " (' 12345674', 'ZZ', 'IL', 1, 1), (' 12345674', 'ZZ', 'IL', 2, 1), (' 12345674', 'ZZ', 'IL', 3, 1),"
    " (' 12345674', 'ZB', 'IL', 2, 1);";

// One validated project with one detail row in DBQXXKF1. Project 1 is the only number here, which
// is what lets a test ask for XK/9 as a number of no application.
const char *kXK =
    "INSERT INTO DBQXXKPR (QXPRNIF, QXPRDISCRIMI, QXPRIDPRO, QXPRDESPRO, QXPRVALIDADO) VALUES (' 12345674', 'ZZ', 1, 'Equipos', 1);"
    "INSERT INTO DBQXXKF1 (QXPRNIF, QXPRDISCRIMI, QXPRIDPRO, QXPRIDFA) VALUES (' 12345674', 'ZZ', 1, 'F');";

// Training: action 1 validated, 2 not; action 1 of ZB validated.
const char *kKW =
    "INSERT INTO DBQXKWAC (QXACNIF, QXACDISCRIMI, QXACNRO, QXACDENOM, QXACVAL) VALUES"
    " (' 12345674', 'ZZ', 1, 'Acción de soldadura', '1'), (' 12345674', 'ZZ', 2, 'Acción dos', '0'),"
    " (' 12345674', 'ZB', 1, 'De otra', '1');"
    "INSERT INTO DBQXKWAX (NIF, DISCRIMINANTE) VALUES (' 12345674', 'ZZ'), (' 12345674', 'ZB');"
    "INSERT INTO DBQXKWPE (QXPENIF, QXPEDISCRIMI, QXPENRO, QXPENPERS) VALUES"
    " (' 12345674', 'ZZ', 1, 1), (' 12345674', 'ZZ', 2, 1), (' 12345674', 'ZB', 1, 1);";

using Registro = QMap<QString, QString>;
// A description read back: database -> table -> rows, and the identification pairs.
struct Descripcion {
    // A table named in the XML has an entry here even when it has no rows, so contains() tells an
    // empty table from one that was not described.
    QMap<QString, QMap<QString, QList<Registro>>> bases;
    // Kept as a list in document order because the tests look pairs up by position.
    QList<QPair<QString, QString>> identificacion;
    // Stays false in a default Descripcion, which is how a failed build and unreadable XML both
    // show up to the tests.
    bool ok = false;

    // An unknown database or table gives an empty list, the same as a described table without
    // rows. Where that difference matters, check bases with contains().
    QList<Registro> filas(const QString &base, const QString &tabla) const
    {
        return bases.value(base).value(tabla);
    }
    // Values of one column over a table's rows, sorted.
    QStringList columna(const QString &base, const QString &tabla, const QString &col) const
    {
        // Duplicates are kept, so a row leaking in from another entity shows as an extra value:
        // {"1", "1"} instead of {"1"}. The sort is by text, which would put "10" before "2".
        QStringList v;
        for (const Registro &r : filas(base, tabla))
            v << r.value(col);
        v.sort();
        return v;
    }
};

// Reads the XML in one forward pass, remembering the current database and table so that each
// REGISTRO and CMP lands under the last BASE and TABLA seen. Empty input counts as a parse error,
// so a failed unzip comes back with ok false.
Descripcion leerDescripcion(const QByteArray &xml)
{
    Descripcion d;
    QXmlStreamReader r(xml);
    QString base, tabla;
    bool enIdentificacion = false;
    // A parse error also makes atEnd() true, so broken XML ends the loop instead of spinning. What
    // was read up to then stays in the result, and ok tells the two endings apart.
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            // The order of the tests matters: while inside IDENTIFICACION every start tag is taken
            // as a name and value pair, before the database tags are considered. readElementText()
            // consumes the closing tag of the pair too, so the flag only has to be cleared at the
            // end of IDENTIFICACION itself.
            const QString n = r.name().toString();
            if (n == QStringLiteral("IDENTIFICACION"))
                enIdentificacion = true;
            else if (enIdentificacion)
                d.identificacion << qMakePair(n, r.readElementText());
            else if (n == QStringLiteral("BASE"))
                base = r.attributes().value(QStringLiteral("NOMBRE")).toString();
            else if (n == QStringLiteral("TABLA")) {
                tabla = r.attributes().value(QStringLiteral("NOMBRE")).toString();
                // This statement has an effect: operator[] inserts an empty row list, which
                // records that the table was described even if no REGISTRO follows.
                d.bases[base][tabla];
            } else if (n == QStringLiteral("REGISTRO"))
                d.bases[base][tabla].append(Registro{});
            else if (n == QStringLiteral("CMP")) {
                const QString id = r.attributes().value(QStringLiteral("ID")).toString();
                // last() needs a row already in the list, so a CMP is expected only after the
                // REGISTRO that holds it.
                d.bases[base][tabla].last()[id] = r.readElementText();
            }
        } else if (r.isEndElement() && r.name() == QStringLiteral("IDENTIFICACION")) {
            enIdentificacion = false;
        }
    }
    // Set after the loop, since an error can appear as late as the last token, for example when
    // the document is cut short.
    d.ok = !r.hasError();
    return d;
}

// Runs the external unzip program, whose -p option writes the archived contents to standard output
// without creating files. A non-zero exit code gives empty bytes, which leerDescripcion then
// reports as ok false.
QByteArray unzip(const QString &archivo)
{
    QProcess p;
    p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), archivo});
    p.waitForFinished(30000);
    return p.exitCode() == 0 ? p.readAllStandardOutput() : QByteArray();
}

// Hidden files are included so that a partial copy with a leading dot cannot go unnoticed.
// Subfolders are left out, and a folder that does not exist gives an empty list, so an empty
// result does not prove that the folder is there.
QStringList ficheros(const QString &carpeta)
{
    return QDir(carpeta).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

} // namespace

// Qt Test runs init and cleanup around each test function and around each row of a _data table, so
// every case starts with a new scenario and no dialog. The private helpers are not slots and
// therefore are not run as tests.
class TstEnvio : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void listaDeLasSolicitudesValidadas();
    void ningunaFilaElegidaAlAbrir();
    void generarSinElegirLoDice_data();
    void generarSinElegirLoDice();
    void medioCanceladoNoGenera();
    void paqueteYLogEnLaCarpetaDeEnvios();
    void soloElegidasYValidadas_data();
    void soloElegidasYValidadas();
    void logEnPaginaWindows();
    void plantillaAusenteNoGenera();
    void tablaAusenteNoGenera();
    void disqueteSegunLoQueHalla_data();
    void disqueteSegunLoQueHalla();
    void carpetaTrabajoRechazada_data();
    void carpetaTrabajoRechazada();
    void carpetaDeTrabajoConservaLoAjeno();
    void carpetaDeEnvioImposibleNoDejaPaquete();
    void disqueteLleno();
    void restosRetirados();
    void logHuerfanoEnElDisquete();
    void baseBloqueadaNoGenera();
    void botonDeLaBarraAbreElDialogo();
    void dialogoCentradoSinBarraLateralALaVista();
    void listaSinPoderLeer();

private:
    FrmGenDis *abrir();
    // Selects the rows of these (code, number) pairs, or the group rows when `grupos` is set.
    void seleccionar(const QList<QPair<QString, QString>> &filas, bool grupos = false);
    // Generate with the medium answered: 0 diskette, 1 send folder, -1 cancel.
    void generar(int opcion);
    QString paquete() const; // the last build's compressed description in the entity's send folder
    Descripcion construirEnEnvios(const QList<QPair<QString, QString>> &elegidas);

    // The user's hands on the submission dialog.
    qxtest::Usuario u() const { return qxtest::Usuario(m_dlg.get()); }

    // Declared before m_dlg so that, if the object is destroyed with both still set, the dialog
    // goes first and the scenario it works on goes last.
    std::unique_ptr<Escenario> m_e;
    // Empty until abrir() is called. u() acts on this dialog, so it is of use only after that.
    std::unique_ptr<FrmGenDis> m_dlg;
};

// Leaves an entity in use, five programme databases with rows and an existing, empty diskette
// folder. A failed check here makes Qt Test skip the test function it was preparing.
void TstEnvio::init()
{
    // Without a window, so most tests work on the dialog alone. Those that need the main window
    // call abrirVentana() themselves.
    m_e = std::make_unique<Escenario>(QString::fromUtf8(kGeneral), Escenario::Ventana::Ninguna);
    QVERIFY(m_e->ok);
    // Each key names the programme database that receives the script beside it. The general
    // database is seeded through the Escenario constructor instead.
    const QList<QPair<const char *, const char *>> programas{
        {"BASJZ", kJZ}, {"BASWQ", kWQ}, {"BASZJ", kZJ}, {"BASXK", kXK}, {"BASKW", kKW}};
    // The scripts are decoded as UTF-8 because they hold accented text that is later compared with
    // the package. The keys are plain ASCII, for which Latin-1 is enough.
    for (const auto &[clave, sql] : programas)
        QVERIFY(m_e->sql(QString::fromLatin1(clave), QString::fromUtf8(sql)));
    // Written by hand because no entity has been picked through the interface. NIF and DISCRIMI
    // must agree with the ZZ rows of the seeds, since they decide which rows are packed and which
    // send folder is used.
    gtEntidad.DG_FJURIDICA = QStringLiteral("A");
    gtEntidad.DG_NIF = kNif;
    gtEntidad.DG_DISCRIMI = QStringLiteral("ZZ");
    gtEntidad.DG_RAZSOCIAL = kNombre;
    gtEntidad.DG_RESPONSA = QStringLiteral("Iñaki Ibáñez");
    gtEntidad.DG_DNIRESPON = QStringLiteral("11111111");
    // An existing empty folder plays the part of a formatted diskette. Tests that want it missing
    // or occupied change it from this starting point.
    QVERIFY(QDir().mkpath(gtDisco.DISQUETERA));
}

// Runs after failed tests as well. The dialog is released before the scenario so that it is not
// left open over databases and folders that are gone.
void TstEnvio::cleanup()
{
    m_dlg.reset();
    m_e.reset();
}

// Returns a pointer that m_dlg still owns; it is good until the next abrir() or cleanup(). show()
// does not block, so the test goes on and drives the dialog itself.
FrmGenDis *TstEnvio::abrir()
{
    m_dlg = std::make_unique<FrmGenDis>();
    m_dlg->show();
    return m_dlg.get();
}

void TstEnvio::seleccionar(const QList<QPair<QString, QString>> &filas, bool grupos)
{
    // QVERIFY returns from this helper only. The test is marked as failed but its next lines still
    // run, so a later failure may just be the echo of a selection that did not happen. It also
    // needs a void function, which is why helpers that return a value do without it.
    QVERIFY(seleccionarSolicitudes(m_dlg.get(), filas, grupos));
}

void TstEnvio::generar(int opcion)
{
    // The answer has to be arranged before the click, because the question about the medium comes
    // up while the click is still being handled.
    responderMedio(opcion);
    u().click(QStringLiteral("Boton(1)"));
}

QString TstEnvio::paquete() const
{
    // Each build names its package after the second it ran in, so two builds may leave two.
    const QString ruta = ModXML::Carpeta_Envio() + gsNombreEnvio + gtDisco.EXTENXMLC;
    // gsNombreEnvio already ends in a dot, so the extension is joined to it directly. An empty
    // name or a missing file gives an empty path, which goes on through unzip to a Descripcion
    // with ok false.
    return !gsNombreEnvio.isEmpty() && QFileInfo::exists(ruta) ? ruta : QString();
}

// Builds into the send folder without the dialog. The pairs go in as given, without being checked
// against the list of applications, so a test can ask for one that is not validated or does not
// exist and see what the builder makes of it.
Descripcion TstEnvio::construirEnEnvios(const QList<QPair<QString, QString>> &elegidas)
{
    // The list is global and may still hold entries of an earlier build in the same test; they
    // would be packed along with the new ones.
    gcSolicitudes.clear();
    for (const auto &[ayuda, codigo] : elegidas)
        gcSolicitudes << Solicitud{ayuda, codigo, true, QString()};
    // A failed build gives a default Descripcion: no databases and ok false. The reason is left in
    // the messages and in ModXML::Ultimo_Error().
    if (!ModXML::Generar_Disco_Duro())
        return {};
    return leerDescripcion(unzip(paquete()));
}

// Checks what opening the dialog puts in the grid and in gcSolicitudes, then how a selection
// switches the buttons. The seeds hold more projects than the nine expected rows; those not
// validated and those of ZB must be missing.
void TstEnvio::listaDeLasSolicitudesValidadas()
{
    FrmGenDis *d = abrir();
    auto *grid = d->findChild<GridEX *>(QStringLiteral("Grid"));
    auto *generar = d->findChild<QPushButton *>(QStringLiteral("Boton(1)"));
    auto *imprimir = d->findChild<QPushButton *>(QStringLiteral("Boton(2)"));
    QCOMPARE(m_e->errores().count(), 0);

    // The entity's validated applications only, one group per programme and line.
    QStringList filas;
    // Grid rows and columns count from 1. Column 2 is the programme code, 5 the number and 4 the
    // description, giving for example "70/3/Nave".
    for (int f = 1; f <= grid->filas(); ++f)
        filas << grid->valor(f, 2).toString() + u'/' + grid->valor(f, 5).toString() + u'/'
                     + grid->valor(f, 4).toString();
    // Sorted so that the comparison depends on which rows are there and not on how the grid groups
    // them.
    filas.sort();
    // The projects in DBQXILPR appear under two codes taken from QXZJ_ACCI: 'C' gives ILC and 'I'
    // gives ILI. The texts for 80 and WQ are not in the seeds, while the others repeat their
    // seeded descriptions.
    QCOMPARE(filas, (QStringList{
        QStringLiteral("70/1/Pabellón d'Ondarra"), QStringLiteral("70/3/Nave"),
        QStringLiteral("80/1/Lanaren egonkortasuna eta kalitatearen hobekuntza sustatzea / Fomento de la"
                       " estabilidad y mejora de la calidad en el empleo"),
        QStringLiteral("ES/1/Cooperativa de economía social"), QStringLiteral("ILC/1/Contratación"),
        QStringLiteral("ILI/2/Inserción"), QStringLiteral("KW/1/Acción de soldadura"),
        QStringLiteral("WQ/1/Wuquenaren egitaramua / Programa Wuquena"), QStringLiteral("XK/1/Equipos")}));
    // Nine applications make eight groups because only programme 70 has two validated projects.
    // ILC and ILI count as separate groups.
    QCOMPARE(grid->model()->rowCount(), 8); // group rows
    QVERIFY(grid->visualRect(grid->model()->index(0, 0)).width() > 0); // shown, hidden columns or not
    // The closing (2) matches the two validated projects of programme 70, numbers 1 and 3.
    QCOMPARE(grid->model()->index(0, 0).data().toString(), QStringLiteral("Ayuda: Jozvari (70) (2)"));
    // Opening the dialog fills the global list as well as the grid, with nothing marked as chosen
    // yet.
    QCOMPARE(gcSolicitudes.size(), 9);
    for (const Solicitud &s : std::as_const(gcSolicitudes))
        QVERIFY(!s.Elegida);
    QVERIFY(!grid->columnaVisible(1) && !grid->columnaVisible(2) && !grid->columnaVisible(3));
    QCOMPARE(grid->titulo(4), Carga_Texto(477));
    QCOMPARE(d->findChild<QLabel *>(QStringLiteral("Mensaje"))->text(),
             QStringLiteral("Mantenga pulsada la tecla 'SHIFT' o la tecla 'CTRL' para seleccionar más de una opción."));
    QCOMPARE(generar->text(), Carga_Texto(7005));

    QVERIFY(!generar->isEnabled());
    QVERIFY(!imprimir->isEnabled());
    seleccionar({{QStringLiteral("KW"), QStringLiteral("1")}, {QStringLiteral("70"), QStringLiteral("3")}});
    QVERIFY(generar->isEnabled());
    QVERIFY(!imprimir->isEnabled());
    QCOMPARE(grid->filasSeleccionadas().size(), 2);
    // Among the nine rows only one has code KW and only one has number 3, so two selected rows
    // that both pass this test must be KW/1 and 70/3.
    for (int f : grid->filasSeleccionadas())
        QVERIFY(grid->valor(f, 2) == QStringLiteral("KW") || grid->valor(f, 5) == QStringLiteral("3"));
}

// At opening no row looks chosen; the first row the user clicks is chosen and can be generated.
void TstEnvio::ningunaFilaElegidaAlAbrir()
{
    FrmGenDis *d = abrir();
    auto *grid = d->findChild<GridEX *>(QStringLiteral("Grid"));
    auto *generar = d->findChild<QPushButton *>(QStringLiteral("Boton(1)"));
    QVERIFY(grid->filas() > 0);
    QVERIFY(grid->selectionModel()->selectedIndexes().isEmpty());
    QVERIFY(!generar->isEnabled());
    // Row 1 is an application row, not a group heading. Column 4 is clicked because columns 1 to 3
    // are hidden.
    u().celda(QStringLiteral("Grid"), 1, 4);
    QVERIFY(generar->isEnabled());
    QCOMPARE(grid->filasSeleccionadas(), QList<int>{1});
}

// The expected texts are written out in full instead of being loaded through Carga_Texto, so a
// wrong text in the table of either language makes the row fail.
void TstEnvio::generarSinElegirLoDice_data()
{
    QTest::addColumn<int>("idioma");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("consejo");
    QTest::newRow("Spanish") << 1 << "Selección incorrecta." << "Debe seleccionar al menos una opción."
                             << "Mantenga pulsada la tecla 'SHIFT' o la tecla 'CTRL' para seleccionar más de una opción.";
    QTest::newRow("Basque") << 2 << "Hautespena oker dago." << "Aukera bat gutxienez hautatu behar duzu."
                            << "'SHIFT' edo 'CTRL' sakatu aukera bat baino gehiago egiteko.";
}

// A group row can be selected, and that is enough to enable the generate button although no
// application is chosen. The builder must then answer with a message and leave no folder behind.
void TstEnvio::generarSinElegirLoDice()
{
    QFETCH(int, idioma);
    QFETCH(QString, titulo);
    QFETCH(QString, texto);
    QFETCH(QString, consejo);
    // The language has to be set before the dialog is opened, since its labels are checked as soon
    // as it shows.
    Arranque::Fijar_Idioma(idioma);
    FrmGenDis *d = abrir();
    QCOMPARE(d->findChild<QLabel *>(QStringLiteral("Mensaje"))->text(), consejo);
    QCOMPARE(d->findChild<QPushButton *>(QStringLiteral("Boton(0)"))->text(), Carga_Texto(9018));
    // An empty list of pairs with the flag set selects the group rows alone.
    seleccionar({}, true);
    QVERIFY(d->findChild<QPushButton *>(QStringLiteral("Boton(1)"))->isEnabled());
    generar(1);
    QCOMPARE(m_e->msg().cuenta(), 1);
    QCOMPARE(m_e->msg().ultimo().titulo, titulo);
    QCOMPARE(m_e->msg().ultimo().texto, texto);
    QCOMPARE(m_e->msg().ultimo().letra, gtAjustes.letraIdioma);
    // The full list is back and nothing was built.
    QCOMPARE(gcSolicitudes.size(), 9);
    // The absence of the work folder, and not just of a package, shows that the build stopped
    // before writing anything.
    QVERIFY(!QFileInfo::exists(gtDisco.UBICATMP));
    QVERIFY(!QFileInfo::exists(ModXML::Carpeta_Envio()));
    // Print is not offered for group rows only.
    QVERIFY(!d->findChild<QPushButton *>(QStringLiteral("Boton(2)"))->isEnabled());
    QCOMPARE(m_e->msg().cuenta(), 1);
}

// Cancelling the medium is silent: no message, the list still whole and the button enabled, so the
// user can try again with the same selection.
void TstEnvio::medioCanceladoNoGenera()
{
    FrmGenDis *d = abrir();
    seleccionar({{QStringLiteral("70"), QStringLiteral("1")}});
    generar(-1);
    QCOMPARE(m_e->msg().cuenta(), 0);
    QCOMPARE(gcSolicitudes.size(), 9);
    QVERIFY(d->findChild<QPushButton *>(QStringLiteral("Boton(1)"))->isEnabled());
    QVERIFY(!QFileInfo::exists(gtDisco.UBICATMP));
}

// Follows one complete build through the dialog: the medium question, both confirmations, the
// files, the rows inside the package, the text of the log and finally the state of the buttons.
void TstEnvio::paqueteYLogEnLaCarpetaDeEnvios()
{
    report::PrintJobRecorder impresora; // the print button below prints into the recorder's folder
    FrmGenDis *d = abrir();
    seleccionar({{QStringLiteral("70"), QStringLiteral("1")}, {QStringLiteral("ILI"), QStringLiteral("2")},
                 {QStringLiteral("KW"), QStringLiteral("1")}, {QStringLiteral("80"), QStringLiteral("1")}});
    // The medium dialog names the entity's send folder, leading blank of the NIF kept.
    qxtest::EnDialogo([](QWidget *m) {
        // The label is broken over several lines for display, so the line feeds are removed before
        // comparing it with the texts it is made of.
        const QString texto = m->findChild<QRadioButton *>(QStringLiteral("TipoGen(1)"))->text().remove(u'\n');
        QCOMPARE(texto, Carga_Texto(5087) + QDir::toNativeSeparators(gtDisco.ENVIOS + QStringLiteral(" 12345674ZZ/"))
                            + Carga_Texto(5088));
        // The send folder is the medium offered by default, so accepting with Boton(0) is enough
        // to choose it.
        QVERIFY(m->findChild<QRadioButton *>(QStringLiteral("TipoGen(1)"))->isChecked());
        qxtest::Usuario(m).click(QStringLiteral("Boton(0)"));
    });
    u().click(QStringLiteral("Boton(1)"));

    // Two confirmations: the build's, then the dialog's with the name and the place.
    QVERIFY2(m_e->msg().cuenta() == 2, qPrintable(m_e->msg().textos().join(u'|')));
    QCOMPARE(m_e->msg().mostrados()[0].titulo, QStringLiteral("Generación de envío."));
    // The trailing blanks are part of the message and are compared exactly. The diskette build
    // ends with the same words without them.
    QCOMPARE(m_e->msg().mostrados()[0].texto, QStringLiteral("Generación completada.             "));
    // The name is QXQX, fourteen digits of date and time and a dot, ready for an extension to be
    // appended. The log checks further down take the digits apart again.
    QVERIFY(QRegularExpression(QStringLiteral("^QXQX\\d{14}\\.$")).match(gsNombreEnvio).hasMatch());
    QCOMPARE(m_e->msg().ultimo().titulo, Carga_Texto(6017));
    QCOMPARE(m_e->msg().ultimo().texto, Carga_Texto(5090) + u' ' + gsNombreEnvio + u'\r' + QStringLiteral("Ubicación: ")
                                        + QDir::toNativeSeparators(ModXML::Carpeta_Envio()) + u'\r');
    QCOMPARE(m_e->msg().ultimo().tipo, int(clsMensaje::Informacion));

    // Only the compressed description and the log leave the work folder.
    QCOMPARE(ficheros(ModXML::Carpeta_Envio()),
             (QStringList{gsNombreEnvio + QStringLiteral("LOG"), gsNombreEnvio + QStringLiteral("xmz")}));
    // The work folder keeps its fifteen files after the build; just two of them were copied to the
    // send folder.
    QCOMPARE(ficheros(gtDisco.UBICATMP).size(), 6 + 6 + 3);
    const Descripcion x = leerDescripcion(unzip(paquete()));
    QVERIFY(x.ok);
    // All six databases are described although nothing was chosen from WQ or XK. The map returns
    // its keys sorted, so the expected list has to be in that order too.
    QCOMPARE(x.bases.keys(), (QStringList{gtDisco.BASGEN, gtDisco.BASJZ, gtDisco.BASKW, gtDisco.BASWQ,
                                          gtDisco.BASXK, gtDisco.BASZJ}));
    // Positions count from zero, so these are the fourth, twelfth and thirteenth pairs. value()
    // gives an empty pair when the list is too short, which fails the comparison instead of
    // crashing.
    QCOMPARE(x.identificacion.value(3), qMakePair(QStringLiteral("RAZON_SOCIAL"), kNombre));
    QCOMPARE(x.identificacion.value(11), qMakePair(QStringLiteral("RESP_DNI"), QStringLiteral("11111111")));
    QCOMPARE(x.identificacion.value(12), qMakePair(QStringLiteral("RESP_NOMBRE"), QStringLiteral("Iñaki Ibáñez")));

    // The entity's own rows, nothing of ZB.
    QCOMPARE(x.columna(gtDisco.BASGEN, "DBQXDAGE", "DG_RAZSOCIAL"), QStringList{kNombre});
    QCOMPARE(x.columna(gtDisco.BASGEN, "DBQXMINI", "MI_AYUDA"), QStringList{"Ayuda d'invierno"});
    QCOMPARE(x.columna(gtDisco.BASGEN, "DBQXCNAE", "DG_CODCNAE"), QStringList{"2811"});
    // The only seeded row of DBQXRELE belongs to ZB, hence the empty result.
    QCOMPARE(x.columna(gtDisco.BASGEN, "DBQXRELE", "DG_DNIREPRE"), QStringList());
    // The chosen applications with their detail rows.
    QCOMPARE(x.columna(gtDisco.BASJZ, "DBQX70PR", "QXPRIDPRO"), QStringList{"1"});
    QCOMPARE(x.columna(gtDisco.BASJZ, "DBQX70PR", "QXPRDESPRO"), QStringList{"Pabellón d'Ondarra"});
    QCOMPARE(x.columna(gtDisco.BASJZ, "DBQX70OA", "QXOAIDPRO"), QStringList{"1"});
    // The seeds hold project 1 of ZZ, project 2 of ZZ and project 1 of ZB. A build that ignored
    // the choice would add "2", and one that ignored the entity would add a second "1".
    QCOMPARE(x.columna(gtDisco.BASJZ, "DBQX70HS", "QXPRIDPRO"), QStringList{"1"});
    QCOMPARE(x.columna(gtDisco.BASZJ, "DBQX80PR", "QXZJ_SUBTIPO"), QStringList{"80"});
    QCOMPARE(x.columna(gtDisco.BASZJ, "DBQX80DC", "QXZJ_IDCON"), QStringList{"1"});
    // ES shares its database with 80 and was not chosen, so its tables must be empty even though
    // 80 brought rows from the same database.
    QCOMPARE(x.filas(gtDisco.BASZJ, "DBQXESPR").size(), 0);
    QCOMPARE(x.filas(gtDisco.BASZJ, "DBQXESSO").size(), 0);
    QCOMPARE(x.columna(gtDisco.BASZJ, "DBQXILPR", "QXZJ_IDPRO"), QStringList{"2"});
    QCOMPARE(x.columna(gtDisco.BASZJ, "DBQXILIN", "QXZJ_IDPRO"), QStringList{"2"});
    QCOMPARE(x.columna(gtDisco.BASKW, "DBQXKWAC", "QXACNRO"), QStringList{"1"});
    QCOMPARE(x.columna(gtDisco.BASKW, "DBQXKWPE", "QXPENRO"), QStringList{"1"});
    // This table has no action number, so it is told apart by entity alone: the ZB row must stay
    // out.
    QCOMPARE(x.columna(gtDisco.BASKW, "DBQXKWAX", "DISCRIMINANTE"), QStringList{"ZZ"});
    QCOMPARE(x.filas(gtDisco.BASWQ, "DBQXWQPR").size(), 0);
    QCOMPARE(x.filas(gtDisco.BASXK, "DBQXXKPR").size(), 0);
    QCOMPARE(x.filas(gtDisco.BASXK, "DBQXXKF1").size(), 0);

    // The log: fifteen lines, CR LF, Latin-1.
    QFile log(ModXML::Carpeta_Envio() + gsNombreEnvio + QStringLiteral("LOG"));
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QByteArray bytes = log.readAll();
    QVERIFY(bytes.endsWith("\r\nFin\r\n"));
    const QStringList l = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
    // Fifteen lines, each ended by CR LF, split into sixteen parts with an empty last one.
    QCOMPARE(l.size(), 16);
    // Skips the four letters and drops the dot. QXQX20040102030405. gives 20040102030405, from
    // which the next lines make 02/01/2004 and 03:04:05. Using the name instead of the clock keeps
    // the check exact even if the second has changed since the build.
    const QString sello = gsNombreEnvio.mid(4, 14);
    const QString fecha = sello.mid(6, 2) + u'/' + sello.mid(4, 2) + u'/' + sello.left(4);
    const QString hora = sello.mid(8, 2) + u':' + sello.mid(10, 2) + u':' + sello.mid(12, 2);
    const QString iguales(56, u'=');
    // Labels are padded to 32 characters so the values line up. The NIF seems to stand one column
    // further in because of its own leading blank. The 2004 in the heading is fixed text and does
    // not follow the date of the build.
    const QStringList esperadas{
        QStringLiteral("Fichero Log de generación de disquete Solicitudes   2004"), iguales, QString(),
        QStringLiteral("Fecha de generación:            ") + fecha,
        QStringLiteral("Hora de generación:             ") + hora,
        QStringLiteral("Ubicación bases de datos origen:") + gtAjustes.rutaBases,
        QStringLiteral("ENTIDAD:                        ") + kNombre,
        QStringLiteral("NIF:                             12345674"),
        QStringLiteral("DISCRIMINANTE:                  ZZ"),
        QStringLiteral("RESPONSABLE:                    11111111 - Iñaki Ibáñez"),
        QStringLiteral("Nombre Equipo:                  ") + ModIdioma::Obtener_Equipo(),
        QStringLiteral("Nombre Usuario:                 ") + ModIdioma::Obtener_Usuario(),
        QString(), iguales, QStringLiteral("Fin")};
    QCOMPARE(l.mid(0, 15), esperadas);
    QCOMPARE(l[0].size(), 56);

    // Print is offered for what was just built; generate again only after a new selection.
    auto *generar = d->findChild<QPushButton *>(QStringLiteral("Boton(1)"));
    auto *imprimir = d->findChild<QPushButton *>(QStringLiteral("Boton(2)"));
    // A finished build clears the selection, so generating the same thing twice takes a new
    // choice, while printing refers to what was just built.
    QVERIFY(!generar->isEnabled());
    QVERIFY(imprimir->isEnabled());
    QCOMPARE(gcSolicitudes.size(), 9);
    for (const Solicitud &s : std::as_const(gcSolicitudes)) {
        QVERIFY(!s.Elegida);
        if (s.AYUDA == QStringLiteral("WQ"))
            QCOMPARE(s.DESCRIPCION, QStringLiteral("Wuquenaren egitaramua / Porgrama Wuquena"));
    }
    // Printing uses up nothing: the button stays enabled and the list keeps its nine entries. Only
    // the new selection further down withdraws the offer.
    u().click(imprimir);
    QVERIFY(imprimir->isEnabled());
    QCOMPARE(gcSolicitudes.size(), 9);
    seleccionar({{QStringLiteral("XK"), QStringLiteral("1")}});
    QVERIFY(generar->isEnabled());
    QVERIFY(!imprimir->isEnabled());
}

// Each row names the applications asked for, one table to look at and the values one of its
// columns must hold. Many rows expect something to be left out, and the seeds contain the unwanted
// row, so an empty result is not due to missing data.
void TstEnvio::soloElegidasYValidadas_data()
{
    QTest::addColumn<QStringList>("elegidas"); // "code/number"
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("tabla");
    QTest::addColumn<QString>("columna");
    QTest::addColumn<QStringList>("esperado");
    const QString jz = QStringLiteral("BASJZ"), zj = QStringLiteral("BASZJ"), kw = QStringLiteral("BASKW");
    // Project 2 has its own row in DBQX70OA, so only the check on validation can keep it out.
    QTest::newRow("not validated project left out") << QStringList{"70/2", "70/3"} << jz << "DBQX70OA" << "QXOAIDPRO" << QStringList{"3"};
    // Asked for in reverse order; columna sorts the values, so the order of the rows in the
    // package is not tested.
    QTest::newRow("several projects, one statement") << QStringList{"70/3", "70/1"} << jz << "DBQX70PR" << "QXPRIDPRO" << QStringList{"1", "3"};
    QTest::newRow("social economy alone") << QStringList{"ES/1"} << zj << "DBQXESSO" << "QXZJ_IDSO" << QStringList{"1"};
    // ES/1 and contracting project 1 have the same number in the same database, and both are
    // validated. Only the programme code separates them.
    QTest::newRow("social economy brings no IL project 1") << QStringList{"ES/1"} << zj << "DBQXILPR" << "QXZJ_IDPRO" << QStringList();
    QTest::newRow("social economy brings no line 80") << QStringList{"ES/1"} << zj << "DBQX80PR" << "QXZJ_SUBTIPO" << QStringList();
    // ILI/3 is dropped because it is not validated, and the ZB project 2 because of its entity.
    // Otherwise "3" or a second "2" would appear.
    QTest::newRow("contracting and insertion") << QStringList{"ILC/1", "ILI/2", "ILI/3"} << zj << "DBQXILIN" << "QXZJ_IDPRO" << QStringList{"1", "2"};
    // DBQXKWAX holds one row per entity without an action number. With no validated action chosen,
    // that row must stay out as well.
    QTest::newRow("action not validated") << QStringList{"KW/2"} << kw << "DBQXKWAX" << "NIF" << QStringList();
    QTest::newRow("action of the entity only") << QStringList{"KW/1", "KW/2"} << kw << "DBQXKWPE" << "QXPEDISCRIMI" << QStringList{"ZZ"};
    QTest::newRow("nothing of the programme") << QStringList{"70/1"} << kw << "DBQXKWAC" << "QXACNRO" << QStringList();
    QTest::newRow("number of no application") << QStringList{"XK/9"} << "BASXK" << "DBQXXKPR" << "QXPRIDPRO" << QStringList();
}

void TstEnvio::soloElegidasYValidadas()
{
    QFETCH(QStringList, elegidas);
    QFETCH(QString, base);
    QFETCH(QString, tabla);
    QFETCH(QString, columna);
    QFETCH(QStringList, esperado);
    QList<QPair<QString, QString>> lista;
    for (const QString &e : elegidas)
        lista << qMakePair(e.section(u'/', 0, 0), e.section(u'/', 1, 1));
    const Descripcion x = construirEnEnvios(lista);
    QVERIFY2(x.ok, qPrintable(ModXML::Ultimo_Error()));
    // The description lists databases by their short name, so the key used for seeding has to be
    // translated before looking it up.
    const QString corto = Bootstrap::shortName(m_e->dir(), base);
    // Without this check a mistyped table name would give an empty column and pass every row that
    // expects no values.
    QVERIFY(x.bases.value(corto).contains(tabla));
    QCOMPARE(x.columna(corto, tabla, columna), esperado);
}

// The log is in the Windows code page 1252: the dashes, quotes and euro signs users paste into
// names stay what they are.
void TstEnvio::logEnPaginaWindows()
{
    // None of the dashes, curly quotes, the euro sign or Œ exists in Latin-1, so a log written in
    // that encoding could not hold this name.
    gtEntidad.DG_RAZSOCIAL = QStringLiteral("Talleres – “Ondarra” € Œ");
    QVERIFY(QDir().mkpath(gtDisco.UBICATMP));
    // Writes the log straight into the work folder without a build, which is why the folder has to
    // be created first.
    QVERIFY(ModXML::Escribe_Log(QDateTime::currentDateTime()));
    QFile log(gtDisco.UBICATMP + gtDisco.FICHLOG);
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QByteArray bytes = log.readAll();
    // The bytes in order are dash 96, quotes 93 and 94, euro 80 and Œ 8c. Take care when changing
    // the name: a hexadecimal escape swallows every hexadecimal digit after it, so a letter from A
    // to F right behind one would need the literal split.
    QVERIFY2(bytes.contains("\r\nENTIDAD:                        Talleres \x96 \x93Ondarra\x94 \x80 \x8c\r\n"),
             bytes.toHex(' ').constData());
    QVERIFY(bytes.contains("Fichero Log de generaci\xf3n de disquete"));
}

void TstEnvio::plantillaAusenteNoGenera()
{
    // The chosen application belongs to programme 70, yet the missing template is that of BASKW: a
    // build needs the templates of all programmes, whatever was selected.
    QVERIFY(QFile::remove(Bootstrap::templatePath(m_e->dir(), QStringLiteral("BASKW"))));
    // A file of an earlier build stays: the work folder is not emptied.
    QVERIFY(QDir().mkpath(gtDisco.UBICATMP));
    QFile anterior(gtDisco.UBICATMP + gtDisco.FICHLOG);
    QVERIFY(anterior.open(QIODevice::WriteOnly));
    anterior.close();
    QVERIFY(construirEnEnvios({{QStringLiteral("70"), QStringLiteral("1")}}).bases.isEmpty());
    QCOMPARE(m_e->msg().cuenta(), 1);
    QCOMPARE(m_e->msg().ultimo().titulo, Carga_Texto(7005));
    QVERIFY(m_e->msg().ultimo().texto.startsWith(Carga_Texto(5074) + u'\r'));
    QVERIFY(m_e->msg().ultimo().texto.contains(Bootstrap::templatePath(m_e->dir(), QStringLiteral("BASKW"))));
    // The old log is the only file there, which shows both that it was not removed and that no
    // template had been copied when the build stopped.
    QCOMPARE(ficheros(gtDisco.UBICATMP), QStringList{gtDisco.FICHLOG});
    QVERIFY(!QFileInfo::exists(ModXML::Carpeta_Envio()));
}

void TstEnvio::tablaAusenteNoGenera()
{
    {
        // The inner block closes the connection before the build starts, so the changed template
        // is not still held open by the test.
        db::Connection c;
        QVERIFY(c.open(Bootstrap::templatePath(m_e->dir(), QStringLiteral("BASKW"))));
        QVERIFY(c.exec(QStringLiteral("DROP TABLE DBQXKWPE")));
    }
    QVERIFY(construirEnEnvios({{QStringLiteral("KW"), QStringLiteral("1")}}).bases.isEmpty());
    QCOMPARE(m_e->msg().cuenta(), 1);
    QVERIFY(m_e->msg().ultimo().texto.startsWith(Carga_Texto(5074)));
    QVERIFY(m_e->msg().ultimo().texto.contains(QStringLiteral("DBQXKWPE")));
    // told as the damaged file it is
    QVERIFY2(m_e->msg().ultimo().texto.contains(Textos::Texto_Comun(12, QStringLiteral("C")).section(QStringLiteral("%1"), 1)),
             qPrintable(m_e->msg().ultimo().texto));
    // Also holds when the folder was not created at all, so the test leaves open which of the two
    // happens.
    QVERIFY(ficheros(ModXML::Carpeta_Envio()).isEmpty());
    // The working database is as it was.
    QCOMPARE(m_e->cuentaEn(QStringLiteral("BASKW"), QStringLiteral("SELECT count(*) FROM DBQXKWPE")), 3);
}

void TstEnvio::disqueteSegunLoQueHalla_data()
{
    QTest::addColumn<int>("estado"); // 0 missing, 1 not empty, 2 empty
    QTest::addColumn<QStringList>("mensajes");
    // A missing diskette gives two messages in a row, the system's own about the drive and then
    // the dialog's. The other two cases give one each.
    QTest::newRow("no diskette") << 0 << QStringList{"Se ha producido un error al acceder a la Unidad A: \r"
                                                     "Compruebe que la disquetera es accesible y que el disquete este formateado.",
                                                     Carga_Texto(5072)};
    QTest::newRow("not empty") << 1 << QStringList{Carga_Texto(5073)};
    QTest::newRow("empty") << 2 << QStringList{"Generación completada."};
}

void TstEnvio::disqueteSegunLoQueHalla()
{
    QFETCH(int, estado);
    QFETCH(QStringList, mensajes);
    if (estado == 0)
        QVERIFY(QDir(gtDisco.DISQUETERA).removeRecursively());
    if (estado == 1)
        QVERIFY(QDir(gtDisco.DISQUETERA).mkdir(QStringLiteral("vacia"))); // an empty folder counts
    FrmGenDis *d = abrir();
    seleccionar({{QStringLiteral("WQ"), QStringLiteral("1")}});
    generar(0);
    QCOMPARE(m_e->msg().textos(), mensajes);
    if (estado == 0) {
        QVERIFY(m_e->msg().mostrados()[0].sistema && m_e->msg().mostrados()[0].critico);
        QCOMPARE(m_e->msg().mostrados()[0].titulo, QStringLiteral("Operación cancelada."));
    }
    // In both failing cases the diskette is examined before anything is written, so there is no
    // work folder, and the button stays enabled for another try with a different diskette.
    if (estado < 2) {
        QCOMPARE(m_e->msg().ultimo().titulo, QStringLiteral("Quexora"));
        QCOMPARE(m_e->msg().ultimo().tipo, int(clsMensaje::Error));
        QVERIFY(!QFileInfo::exists(gtDisco.UBICATMP));
        QVERIFY(d->findChild<QPushButton *>(QStringLiteral("Boton(1)"))->isEnabled());
        return;
    }
    QCOMPARE(m_e->msg().ultimo().titulo, QStringLiteral("Generación de disquete."));
    const QStringList en = ficheros(gtDisco.DISQUETERA);
    QCOMPARE(en.size(), 2);
    QCOMPARE(en.filter(QRegularExpression(QStringLiteral("^QXQX\\d{14}\\.xmz$"))).size(), 1);
    // On the diskette the log keeps its fixed name and only the package carries the date. In the
    // send folder, where packages gather, the log takes the name of its package instead.
    QVERIFY(en.contains(gtDisco.FICHLOG));
    const Descripcion x = leerDescripcion(unzip(gtDisco.DISQUETERA + en.filter(QStringLiteral(".xmz")).first()));
    QCOMPARE(x.columna(gtDisco.BASWQ, "DBQXWQOD", "QXODIDPRO"), QStringList{"1"});
    QVERIFY(d->findChild<QPushButton *>(QStringLiteral("Boton(2)"))->isEnabled());
}

void TstEnvio::carpetaTrabajoRechazada_data()
{
    // Holds a name instead of a path because Qt Test calls the _data function before init(), when
    // there is no scenario to ask for its folder. The test turns the name into a path.
    QTest::addColumn<QString>("cual");
    QTest::newRow("home") << "home";
    QTest::newRow("program folder") << "program";
    QTest::newRow("template folder") << "templates";
    QTest::newRow("root") << "root";
    QTest::newRow("relative") << "relative";
}

void TstEnvio::carpetaTrabajoRechazada()
{
    QFETCH(QString, cual);
    // Each path but the home and root ones depends on the scenario or is relative; all end in a
    // slash, because file names are appended directly to the work folder.
    const QMap<QString, QString> carpetas{{"home", QDir::homePath() + u'/'},
                                          {"program", m_e->dir() + u'/'},
                                          {"templates", gtDisco.UBICA},
                                          {"root", QStringLiteral("/")},
                                          {"relative", QStringLiteral("TEMP/")}};
    gtDisco.UBICATMP = carpetas.value(cual);
    // The template is read before the build to compare it afterwards. In the "templates" case the
    // work folder is the template folder itself, where a build that went ahead would write over
    // its own sources.
    const QByteArray antes = [] {
        QFile f(ModXML::Plantilla(gtDisco.BASGEN));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    QVERIFY(!construirEnEnvios({{QStringLiteral("70"), QStringLiteral("1")}}).ok);
    QVERIFY(m_e->msg().ultimo().texto.startsWith(Carga_Texto(5074) + QStringLiteral("\rCarpeta de trabajo no válida")));
    QFile f(ModXML::Plantilla(gtDisco.BASGEN));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), antes);
    QVERIFY(!QFileInfo::exists(ModXML::Carpeta_Envio()));
}

void TstEnvio::carpetaDeTrabajoConservaLoAjeno()
{
    // Files in the work folder that a build does not write are left alone.
    QVERIFY(QDir().mkpath(gtDisco.UBICATMP));
    QFile ajeno(gtDisco.UBICATMP + QStringLiteral("notas.txt"));
    QVERIFY(ajeno.open(QIODevice::WriteOnly));
    ajeno.write("mío");
    ajeno.close();
    QVERIFY(construirEnEnvios({{QStringLiteral("70"), QStringLiteral("1")}}).ok);
    // A second build with another selection writes its files over those of the first, so the count
    // does not grow: fifteen files of the build plus the user's own make sixteen.
    QVERIFY(construirEnEnvios({{QStringLiteral("70"), QStringLiteral("3")}}).ok); // the work folder rebuilt
    QVERIFY(ficheros(gtDisco.UBICATMP).contains(QStringLiteral("notas.txt")));
    QCOMPARE(ficheros(gtDisco.UBICATMP).size(), 6 + 6 + 3 + 1);
}

void TstEnvio::carpetaDeEnvioImposibleNoDejaPaquete()
{
    // The entity's send folder cannot be made (a file stands in its place): no package anywhere.
    QVERIFY(QDir().mkpath(gtDisco.ENVIOS));
    // Carpeta_Envio() ends in a slash; without it the path names a plain file exactly where the
    // folder would have to be created.
    QFile estorbo(ModXML::Carpeta_Envio().chopped(1));
    QVERIFY(estorbo.open(QIODevice::WriteOnly));
    estorbo.close();
    QVERIFY(!construirEnEnvios({{QStringLiteral("70"), QStringLiteral("1")}}).ok);
    QVERIFY(m_e->msg().ultimo().texto.startsWith(Carga_Texto(5074)));
    // The obstacle is the only file left in the parent folder, so the package was not dropped one
    // level higher when its own folder failed.
    QCOMPARE(ficheros(gtDisco.ENVIOS), QStringList{estorbo.fileName().section(u'/', -1)});
    // A failed build clears the name, so paquete() cannot point to something that was not
    // delivered.
    QVERIFY(gsNombreEnvio.isEmpty());
}

void TstEnvio::disqueteLleno()
{
    // 4 KB left on the diskette: room for the log or the package, not both. The build says it
    // failed and the diskette holds neither (a buffered copy once showed "Generación completada."
    // over a log of 0 bytes).
    qxtest::DiscoLleno disco(4096);
    QVERIFY(disco.ok());
    // Without permission to mount a small file system the folder has the space of the whole disk
    // and the copy would succeed, so the test is skipped instead of failing.
    if (!disco.soloLaCarpeta())
        QSKIP("Sin permiso para montar un sistema de ficheros lleno: la escritura en un disco lleno se prueba en "
              "qx_sys_tests y qx_xmlpack_tests con un límite de tamaño de fichero.");
    // Changed before the dialog is opened, so that the check of the diskette and the copy both
    // work on the small disk.
    gtDisco.DISQUETERA = disco.dir() + u'/';
    abrir();
    seleccionar({{QStringLiteral("WQ"), QStringLiteral("1")}});
    generar(0);
    QVERIFY2(m_e->msg().ultimo().texto.startsWith(Carga_Texto(5074)), qPrintable(m_e->msg().textos().join(u'|')));
    QVERIFY(!m_e->msg().textos().contains(QStringLiteral("Generación completada.")));
    QCOMPARE(ficheros(gtDisco.DISQUETERA), QStringList());
}

void TstEnvio::restosRetirados()
{
    // A build ended between its log and its package, a copy ended half-way, an earlier complete
    // package and a file of the user's: the next build removes only the first two.
    const QString carpeta = ModXML::Carpeta_Envio();
    QVERIFY(QDir().mkpath(carpeta));
    // In order: a log without its package, a hidden partial copy, a complete pair and a file that
    // is not the builder's. What saves the older log is the package with the same digits beside
    // it.
    const QStringList previos{QStringLiteral("QXQX20040102030405.LOG"), QStringLiteral(".QXQX20040102030405.xmz.part-a1B2c3"),
                              QStringLiteral("QXQX20031231235959.LOG"), QStringLiteral("QXQX20031231235959.xmz"),
                              QStringLiteral("notas.txt")};
    for (const QString &n : previos) {
        QFile f(carpeta + n);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    QVERIFY(construirEnEnvios({{QStringLiteral("70"), QStringLiteral("1")}}).ok);
    QStringList esperados{QStringLiteral("QXQX20031231235959.LOG"), QStringLiteral("QXQX20031231235959.xmz"),
                          QStringLiteral("notas.txt"), gsNombreEnvio + QStringLiteral("LOG"),
                          gsNombreEnvio + gtDisco.EXTENXMLC};
    // ficheros lists names in order, and the name of the new build depends on the clock, so the
    // expected names are sorted before comparing.
    esperados.sort();
    QCOMPARE(ficheros(carpeta), esperados);
}

void TstEnvio::logHuerfanoEnElDisquete()
{
    // The diskette holds only the log of a build that ended before its package: it is the build's
    // own, not the user's, and does not make the diskette "not empty".
    QFile log(gtDisco.DISQUETERA + gtDisco.FICHLOG);
    QVERIFY(log.open(QIODevice::WriteOnly));
    log.write("Fichero Log de generación de disquete Solicitudes   2004\r\n");
    log.close();
    abrir();
    seleccionar({{QStringLiteral("WQ"), QStringLiteral("1")}});
    generar(0);
    QCOMPARE(m_e->msg().textos(), QStringList{QStringLiteral("Generación completada.")});
    QCOMPARE(ficheros(gtDisco.DISQUETERA).size(), 2);
    // The leftover log has a single heading line of about 60 bytes, while a full log has two rules
    // of 56 characters alone. More than 100 bytes therefore means that it was written again.
    QVERIFY(QFileInfo(gtDisco.DISQUETERA + gtDisco.FICHLOG).size() > 100);
}

void TstEnvio::baseBloqueadaNoGenera()
{
    // A programme program writing the employment database: the build gives up after the wait.
    db::Connection otro;
    QVERIFY(otro.open(m_e->carpeta().base(QStringLiteral("BASZJ"))));
    // The exclusive transaction keeps other connections out of the employment database, the one
    // ILI/2 has to be read from, until the ROLLBACK below.
    QVERIFY(otro.exec(QStringLiteral("BEGIN EXCLUSIVE")));
    QVERIFY(!construirEnEnvios({{QStringLiteral("ILI"), QStringLiteral("2")}}).ok);
    QVERIFY(m_e->msg().ultimo().texto.startsWith(Carga_Texto(5074)));
    QVERIFY(!QFileInfo::exists(ModXML::Carpeta_Envio()));
    QVERIFY(otro.exec(QStringLiteral("ROLLBACK")));
    // Three projects of ZZ and one of ZB: the failed build left the database as it was.
    QCOMPARE(otro.scalar(QStringLiteral("SELECT count(*) FROM DBQXILPR")).toInt(), 4);
}

// Goes through the main window to show that the toolbar button opens the same dialog the other
// tests create directly.
void TstEnvio::botonDeLaBarraAbreElDialogo()
{
    Escenario &e = *m_e;
    e.abrirVentana();
    e.mdi()->Mostrar_Entidades();
    // Chosen through the interface here, since the toolbar works on the entity the window has in
    // use.
    QVERIFY(e.elegirEntidad(kNif, QStringLiteral("ZZ")));
    QString abierto;
    // Prepared before the toolbar click, which does not return until the dialog is closed. The
    // handler therefore has to close it with Boton(0), and abierto is already filled when the test
    // goes on.
    qxtest::EnDialogo([&abierto](QWidget *d) {
        abierto = d->objectName();
        QCOMPARE(QApplication::overrideCursor(), nullptr); // the hourglass is gone once it shows
        qxtest::Usuario(d).click(QStringLiteral("Boton(0)"));
    });
    e.click(QStringLiteral("Barra(9)"));
    // If no dialog had appeared the name would still be empty and the comparison would fail.
    QCOMPARE(abierto, QStringLiteral("FrmGenDis"));
    QCOMPARE(gcSolicitudes.size(), 9);
}

// The dialog stands centred on the screen, as the main window does; the side bar, which would
// show at its edge, is hidden while it is open, and the status bar shows the entity whole beneath
// it. Closed, the side bar is back.
void TstEnvio::dialogoCentradoSinBarraLateralALaVista()
{
    Escenario &e = *m_e;
    e.abrirVentana();
    e.mdi()->Mostrar_Entidades();
    QVERIFY(e.elegirEntidad(kNif, QStringLiteral("ZZ")));
    const QWidget *lateral = e.w<QWidget>(QStringLiteral("FrmDept"));
    QVERIFY(lateral && lateral->isVisible());
    // Taken before the dialog opens, to check that the text is still the same while it is open.
    const QString entidad = e.mdi()->textoEntidad();
    QVERIFY(entidad.contains(QStringLiteral("Múgica")));
    // Proves that the handler ran. Without it, a dialog that did not open would skip every check
    // inside and the test would pass.
    bool visto = false;
    qxtest::EnDialogo([&](QWidget *d) {
        visto = true;
        const QRect pantalla = d->screen()->availableGeometry();
        // Centres are rounded to whole pixels, so an offset of up to two pixels, both axes added
        // together, is accepted.
        QVERIFY2((d->frameGeometry().center() - pantalla.center()).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("%1,%2").arg(d->frameGeometry().x()).arg(d->frameGeometry().y())));
        QVERIFY(!lateral->isVisible());
        const QStatusBar *estado = e.mdi()->statusBar();
        // The status bar's position is relative to its window, so it is mapped to screen
        // coordinates before being compared with the frame of the dialog.
        QVERIFY(!d->frameGeometry().intersects(QRect(estado->mapToGlobal(QPoint()), estado->size())));
        QCOMPARE(e.mdi()->textoEntidad(), entidad);
        qxtest::Usuario(d).click(QStringLiteral("Boton(0)"));
    });
    e.click(QStringLiteral("Barra(9)"));
    QVERIFY(visto);
    QVERIFY(lateral->isVisible());
}

// The list of validated applications with a programme database locked and Cancelar answered: the
// list says it could not be read and nothing can be generated; once the file is free a click on it
// reads the applications, which can then be chosen and generated.
void TstEnvio::listaSinPoderLeer()
{
    // Drops messages noted so far, so that the counts below refer to the list alone.
    m_e->msg().limpiar();
    // Held by pointer so that the lock can be released halfway through the test while the dialog
    // stays open.
    auto bloqueo = std::make_unique<qxtest::Bloqueo>(m_e->carpeta().base(QStringLiteral("BASZJ")));
    QVERIFY(bloqueo->ok);
    // The answer must be waiting before the dialog opens, because the list is read, and the
    // question asked, during abrir().
    m_e->msg().responder(clsMensaje::Cancelar);
    FrmGenDis *d = abrir();
    auto *grid = d->findChild<GridEX *>(QStringLiteral("Grid"));
    QCOMPARE(m_e->msg().cuenta(), 1);
    QVERIFY(!grid->leida());
    QVERIFY(!d->findChild<QPushButton *>(QStringLiteral("Boton(1)"))->isEnabled());
    // One locked database leaves the whole list empty, not just its own programme, so an
    // incomplete list cannot be taken for the full one.
    QVERIFY(gcSolicitudes.isEmpty());
    bloqueo.reset();
    u().click(QStringLiteral("Grid"));
    // Still the one message from the opening: the second reading succeeded without asking again.
    QCOMPARE(m_e->msg().cuenta(), 1);
    QVERIFY(grid->leida());
    QCOMPARE(grid->filas(), 9);
    QCOMPARE(gcSolicitudes.size(), 9);
    seleccionar({{QStringLiteral("KW"), QStringLiteral("1")}});
    QVERIFY(d->findChild<QPushButton *>(QStringLiteral("Boton(1)"))->isEnabled());
}

// The moc output is included after the class because Q_OBJECT is used in this source file and the
// generated code needs the full declaration.
QX_TEST(TstEnvio)
#include "tst_envio.moc"
