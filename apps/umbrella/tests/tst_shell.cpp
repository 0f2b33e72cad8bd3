// The umbrella program's shell: its start, the main window and its toolbar, the entity list, the
// side bar with its prints and launcher, the language, and a second copy.
#include "apps/umbrella/Arranque.h"
#include "apps/umbrella/FrmDept.h"
#include "apps/umbrella/FrmEntid.h"
#include "apps/umbrella/FrmIdioma.h"
#include "apps/umbrella/Lanzador.h"
#include "apps/umbrella/MDIQX04.h"
#include "apps/umbrella/ModVaCo.h"
#include "apps/umbrella/tests/Escenario.h"
#include "platform/base/Textos.h"
#include "libs/common/ModUtil.h"
#include "libs/common/Textos.h"
#include "platform/db/Bootstrap.h"
#include "platform/db/ReadAhead.h"
#include "platform/report/PrintJob.h"
#include "platform/sys/AppRegistry.h"
#include "platform/sys/ProcessStart.h"
#include "platform/testsupport/ErrorRecorder.h"
#include "platform/ui/ButtonBar.h"
#include "platform/ui/GridEX.h"
#include "platform/ui/Ventanas.h"
#include "platform/ui/clsMensaje.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <optional>
#include "platform/testsupport/TestMain.h"

using ModUtil::Carga_Texto;

namespace {

const char *kEntidades =
    "INSERT INTO DBQXDAGE (DG_FJURIDICA, DG_NIF, DG_DISCRIMI, DG_RAZSOCIAL, DG_DEPARTAMENTO, DG_DATOSCOR)"
    " VALUES ('A', ' 12345674', 'ZZ', 'Talleres Ondarra', 'Compras', 1);"
    "INSERT INTO DBQXDAGE (DG_FJURIDICA, DG_NIF, DG_DISCRIMI, DG_RAZSOCIAL, DG_DEPARTAMENTO, DG_DATOSCOR)"
    " VALUES ('', '012345678', '00', 'Miren Etxeberria', '', 0);"
    "INSERT INTO DBQXDAGE (DG_FJURIDICA, DG_NIF, DG_DISCRIMI, DG_RAZSOCIAL, DG_DEPARTAMENTO, DG_DATOSCOR)"
    " VALUES ('A', ' 12345674', 'ZB', 'Talleres Ondarra Dos', NULL, 0);"
    "INSERT INTO DBQXMINI (MI_AYUDA, MI_NIFE, MI_DISCRIMI) VALUES ('Ayuda', ' 12345674', 'ZZ');"
    "INSERT INTO DBQXMINI (MI_AYUDA, MI_NIFE, MI_DISCRIMI) VALUES ('Otra', ' 12345674', 'ZB');";

} // namespace

class TstShell : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void arranqueLeeAjustesBasesEIdioma();
    void barraDesactivadaHastaElegir();
    void barraDeEstadoNombraLaEntidad_data();
    void barraDeEstadoNombraLaEntidad();
    void listaVaciaNoEligeNiBorra();
    void listaLeidaPorAdelantado_data();
    void listaLeidaPorAdelantado();
    void borrarPreguntaDosVecesYBorraSusFilas();
    void borrarOtraNoTocaLaActual();
    void borrarSinConexionConservaLaActual();
    void borrarNombreDeUnaPalabra();
    void listaEnLaEntidadActual_data();
    void listaEnLaEntidadActual();
    void salirSinEntidadPreguntaAntes();
    void barraLateralPideEntidadConDatosCompletos();
    void imprimirSinPlantillaLoDice();
    void imprimirBorradorDeDatosGenerales();
    void cambioDeIdiomaRehaceLaBarraLateral();
    void programaLanzadoBloqueaLasAcciones();
    void dobleClicQueCierraUnPrograma_data();
    void dobleClicQueCierraUnPrograma();
    void programaAusenteLoDice();
    void segundaCopiaAvisaYSigue();
    void abrirConOtraCopia();
    void baseGeneralIlegibleAbreEnCastellanoSinTocarla();
    void abrirCarpetaVaciaCreaBasesYPlantillas();
    void abrirAvisaDeOtraBase_data();
    void abrirAvisaDeOtraBase();
    void abrirConAjustesIncompletos();

private:
    MDIQX04 *mdi() const { return m_e->mdi(); }
    // The user's hands on the main window.
    Escenario &u() const { return *m_e; }
    MensajesPrueba &msg() const { return m_e->msg(); }
    FrmEntid *lista() const;
    FrmDept *lateral() const;
    bool elegir(const QString &nif, const QString &discri);
    // The stand-in program as KW04 in the program folder; it ends when asked (`terminarKW04`).
    bool instalarKW04() const;
    bool terminarKW04() const;

    std::unique_ptr<Escenario> m_e;
};

void TstShell::init()
{
    m_e = std::make_unique<Escenario>(QString::fromUtf8(kEntidades));
    QVERIFY(m_e->ok);
    mdi()->Mostrar_Entidades();
}

void TstShell::cleanup()
{
    m_e.reset();
}

FrmEntid *TstShell::lista() const
{
    return mdi()->findChild<FrmEntid *>();
}

FrmDept *TstShell::lateral() const
{
    return mdi()->findChild<FrmDept *>();
}

bool TstShell::elegir(const QString &nif, const QString &discri)
{
    return m_e->elegirEntidad(nif, discri);
}

bool TstShell::instalarKW04() const
{
    const QString programa = m_e->dir() + QStringLiteral("/KW04");
    return QFile::copy(QStringLiteral(QX_STAND_IN), programa)
        && QFile::setPermissions(programa, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

bool TstShell::terminarKW04() const
{
    QFile stop(m_e->dir() + QStringLiteral("/fin"));
    return stop.open(QIODevice::WriteOnly);
}

void TstShell::arranqueLeeAjustesBasesEIdioma()
{
    using namespace ModVaCo;
    QVERIFY(gtAjustes.nombreBase(QStringLiteral("BASGEN")).endsWith(QStringLiteral(".sdb")));
    QVERIFY(QFile::exists(Base_General()));
    QCOMPARE(gtDisco.BASGEN, gtAjustes.nombreBase(QStringLiteral("BASGEN")).left(8));
    QCOMPARE(gtDisco.EXTENBAS, gtAjustes.extenBas);
    QVERIFY(gtDisco.UBICA.startsWith(m_e->dir()));
    QCOMPARE(m_e->cuenta("SELECT count(*) FROM CONFIGURA WHERE USUARIO = 'prueba' AND IDIOMA = 'C'"), 1);
    QCOMPARE(mdi()->windowTitle(), QStringLiteral("QUEXORA 2004"));
    QCOMPARE(mdi()->size(), QSize(800, 600));
    // A picture of the start screen, for a person to look at.
    const QString carpeta = qEnvironmentVariable("QX_BUILD_DIR");
    if (!carpeta.isEmpty()) {
        QTRY_VERIFY(mdi()->findChild<GridEX *>(QStringLiteral("Entidades")));
        mdi()->grab().save(carpeta + QStringLiteral("/qx04-inicio.png"));
    }
}

void TstShell::barraDesactivadaHastaElegir()
{
    for (int i = 1; i <= 9; ++i)
        QVERIFY(!mdi()->boton(i)->isEnabled());
    QVERIFY(elegir(" 12345674", "ZZ"));
    QVERIFY(mdi()->boton(3)->isEnabled());
    // The information button has no action: it stays disabled with the rest enabled.
    QVERIFY(!mdi()->boton(7)->isEnabled());
    QVERIFY(mdi()->boton(1)->isEnabled() && mdi()->boton(5)->isEnabled() && mdi()->boton(9)->isEnabled());
    QTRY_VERIFY(!lista());
    QVERIFY(lateral());
    QCOMPARE(ModVaCo::gtEntidad.DG_RAZSOCIAL, QStringLiteral("Talleres Ondarra"));
    // Toolbar button 3 disables the toolbar and shows the list again.
    u().click(QStringLiteral("Barra(3)"));
    QVERIFY(!mdi()->boton(3)->isEnabled());
    QVERIFY(lista());
    u().click(QStringLiteral("Boton(4)"));
    QVERIFY(mdi()->boton(3)->isEnabled());
    QCOMPARE(msg().cuenta(), 0);
}

void TstShell::barraDeEstadoNombraLaEntidad_data()
{
    QTest::addColumn<QString>("nif");
    QTest::addColumn<QString>("discri");
    QTest::addColumn<QString>("texto");
    QTest::newRow("form and department") << " 12345674" << "ZZ" << "A -  12345674  -  Talleres Ondarra  -  Compras";
    QTest::newRow("person") << "012345678" << "00" << "012345678  -  Miren Etxeberria";
    QTest::newRow("null department") << " 12345674" << "ZB" << "A -  12345674  -  Talleres Ondarra Dos";
}

void TstShell::barraDeEstadoNombraLaEntidad()
{
    QFETCH(QString, nif);
    QFETCH(QString, discri);
    QFETCH(QString, texto);
    QVERIFY(elegir(nif, discri));
    QCOMPARE(mdi()->textoEntidad(), texto);
    QCOMPARE(ModVaCo::gtEntidad.DG_NIF, nif);
}

void TstShell::listaVaciaNoEligeNiBorra()
{
    // The program started on a general database without entities.
    m_e.reset();
    m_e = std::make_unique<Escenario>();
    QVERIFY(m_e->ok);
    mdi()->Mostrar_Entidades();
    QCOMPARE(u().w<GridEX>(QStringLiteral("Entidades"))->filas(), 0);
    u().click(QStringLiteral("Boton(0)"));
    QCOMPARE(msg().cuenta(), 0);
    QVERIFY(!mdi()->boton(3)->isEnabled());
    u().click(QStringLiteral("Boton(3)"));
    QCOMPARE(msg().cuenta(), 1);
    QCOMPARE(msg().ultimo().texto, Carga_Texto(5059));
    QCOMPARE(msg().ultimo().titulo, Carga_Texto(6001));
    QVERIFY(!lista()->findChild<QAbstractButton *>(QStringLiteral("Boton(2)"))->isVisible());
}

void TstShell::listaLeidaPorAdelantado_data()
{
    QTest::addColumn<QString>("cambio");
    QTest::addColumn<QStringList>("razones");
    QTest::newRow("unchanged") << QString()
                               << QStringList{"Talleres Ondarra", "Miren Etxeberria", "Talleres Ondarra Dos"};
    QTest::newRow("entity deleted after the read")
        << QStringLiteral("DELETE FROM DBQXDAGE WHERE DG_DISCRIMI = '00'")
        << QStringList{"Talleres Ondarra", "Talleres Ondarra Dos"};
}

// The rows read while the program starts are shown only if nothing changed the file since.
void TstShell::listaLeidaPorAdelantado()
{
    QFETCH(QString, cambio);
    QFETCH(QStringList, razones);
    m_e->cerrarVentana();
    FrmEntid::Leer_Por_Adelantado();
    db::ReadAhead::wait();
    if (!cambio.isEmpty())
        QVERIFY(m_e->sql(cambio));
    m_e->abrirVentana();
    mdi()->Mostrar_Entidades();
    auto *grid = lista()->findChild<GridEX *>(QStringLiteral("Entidades"));
    QStringList vistas;
    for (int f = 1; f <= grid->filas(); ++f)
        vistas << grid->valor(f, 4).toString();
    QCOMPARE(vistas, razones);
    QCOMPARE(msg().cuenta(), 0);
}

void TstShell::borrarPreguntaDosVecesYBorraSusFilas()
{
    QVERIFY(elegir(" 12345674", "ZZ"));
    QVERIFY(m_e->sql("INSERT INTO DBQXRELE (DG_NIF, DG_DISCRIMI, DG_DNIREPRE) VALUES (' 12345674', 'ZZ', '11111111');"
                                "INSERT INTO DBQXCNAE (DG_NIF, DG_DISCRIMI, DG_CODCNAE) VALUES (' 12345674', 'ZZ', '1234');"));
    u().click(QStringLiteral("Barra(3)"));
    auto *grid = lista()->findChild<GridEX *>(QStringLiteral("Entidades"));
    auto fila = [&] {
        for (int f = 1; f <= grid->filas(); ++f)
            if (grid->valor(f, 3).toString() == QStringLiteral("ZZ"))
                u().celda(QStringLiteral("Entidades"), f, 2);
    };

    // A "no" to either question deletes nothing.
    fila();
    msg().responder({clsMensaje::No});
    u().click(QStringLiteral("Boton(3)"));
    fila();
    msg().responder({clsMensaje::Si, clsMensaje::No});
    u().click(QStringLiteral("Boton(3)"));
    QCOMPARE(m_e->cuenta("SELECT count(*) FROM DBQXDAGE"), 3);
    // The second question names the entity and its default answer is no.
    QCOMPARE(msg().textos(), (QStringList{Carga_Texto(5060), Carga_Texto(5060),
                                           QStringLiteral("A -  12345674  -  Talleres Ondarra  -  Compras\r")
                                               + Carga_Texto(5061)}));
    QCOMPARE(msg().mostrados()[1].porDefecto, int(clsMensaje::Si));
    QCOMPARE(msg().mostrados()[2].porDefecto, int(clsMensaje::No));
    QCOMPARE(msg().mostrados()[2].botones, int(clsMensaje::SiNo));

    fila();
    msg().responder({clsMensaje::Si, clsMensaje::Si});
    u().click(QStringLiteral("Boton(3)"));
    QCOMPARE(m_e->cuenta("SELECT count(*) FROM DBQXDAGE WHERE DG_DISCRIMI = 'ZZ'"), 0);
    QCOMPARE(m_e->cuenta("SELECT count(*) FROM DBQXDAGE"), 2);
    QCOMPARE(m_e->cuenta("SELECT count(*) FROM DBQXMINI"), 1);
    QCOMPARE(m_e->cuenta("SELECT count(*) FROM DBQXRELE"), 0);
    QCOMPARE(m_e->cuenta("SELECT count(*) FROM DBQXCNAE"), 0);
    QCOMPARE(grid->filas(), 2);
    // It was the current entity: the entity and the status bar are emptied together.
    QCOMPARE(ModVaCo::gtEntidad.DG_NIF, QString());
    QCOMPARE(mdi()->textoEntidad(), QString());
}

void TstShell::borrarOtraNoTocaLaActual()
{
    QVERIFY(elegir(" 12345674", "ZZ"));
    const QString texto = mdi()->textoEntidad();
    u().click(QStringLiteral("Barra(3)"));
    auto *grid = lista()->findChild<GridEX *>(QStringLiteral("Entidades"));
    u().celda(QStringLiteral("Entidades"), grid->buscarFila(3, QStringLiteral("00")), 2);
    msg().responder({clsMensaje::Si, clsMensaje::Si});
    u().click(QStringLiteral("Boton(3)"));
    QCOMPARE(m_e->cuenta("SELECT count(*) FROM DBQXDAGE"), 2);
    QCOMPARE(mdi()->textoEntidad(), texto);
    QCOMPARE(ModVaCo::gtEntidad.DG_DISCRIMI, QStringLiteral("ZZ"));
}

// A delete that cannot reach the general database deletes nothing: the current entity and the
// status bar stay as they were.
void TstShell::borrarSinConexionConservaLaActual()
{
    QVERIFY(elegir(" 12345674", "ZZ"));
    const QString texto = mdi()->textoEntidad();
    u().click(QStringLiteral("Barra(3)"));
    auto *grid = lista()->findChild<GridEX *>(QStringLiteral("Entidades"));
    u().celda(QStringLiteral("Entidades"), grid->buscarFila(3, QStringLiteral("ZZ")), 2);
    // The general database gone from its folder while the list shows it.
    const QString base = m_e->carpeta().general();
    QVERIFY(QFile::rename(base, base + QStringLiteral(".aparte")));
    msg().responder({clsMensaje::Si, clsMensaje::Si});
    u().click(QStringLiteral("Boton(3)"));
    QVERIFY(QFile::rename(base + QStringLiteral(".aparte"), base));
    QCOMPARE(mdi()->textoEntidad(), texto);
    QCOMPARE(ModVaCo::gtEntidad.DG_DISCRIMI, QStringLiteral("ZZ"));
    QCOMPARE(ModVaCo::gtEntidad.DG_RAZSOCIAL, QStringLiteral("Talleres Ondarra"));
    QCOMPARE(m_e->errores().count(), 1); // told once
    QCOMPARE(m_e->cuenta("SELECT count(*) FROM DBQXDAGE WHERE DG_DISCRIMI = 'ZZ'"), 1);
    // "Pantalla principal" goes back to the entity, with no question.
    u().click(QStringLiteral("Boton(4)"));
    QVERIFY(mdi()->boton(3)->isEnabled());
    QCOMPARE(msg().cuenta(), 2);
}

// The second question names an entity whose name is one long word: the word breaks, and the box
// stands inside the main window, centred on it.
void TstShell::borrarNombreDeUnaPalabra()
{
    QVERIFY(m_e->sql("UPDATE DBQXDAGE SET DG_RAZSOCIAL = '" + QStringLiteral("W").repeated(60) + "' WHERE DG_DISCRIMI = 'ZZ';"));
    QVERIFY(elegir(" 12345674", "ZZ"));
    u().click(QStringLiteral("Barra(3)"));
    auto *grid = lista()->findChild<GridEX *>(QStringLiteral("Entidades"));
    u().celda(QStringLiteral("Entidades"), grid->buscarFila(3, QStringLiteral("ZZ")), 2);
    msg().responder({clsMensaje::Si, clsMensaje::No});
    u().click(QStringLiteral("Boton(3)"));
    QCOMPARE(msg().cuenta(), 2);
    QVERIFY(msg().ultimo().texto.contains(QStringLiteral("W").repeated(60)));
    const MensajesPrueba::Lugar lugar = msg().ultimo().lugar;
    QVERIFY(lugar.principal.isValid());
    QVERIFY2(lugar.fallo().isEmpty(), qPrintable(lugar.fallo()));
    QVERIFY(lugar.caja.width() < mdi()->width() * 3 / 4);
    QCOMPARE(m_e->cuenta("SELECT count(*) FROM DBQXDAGE WHERE DG_DISCRIMI = 'ZZ'"), 1);
}

// Back at the list with an entity current, the list stands on it: the row it highlights, the
// entity the status bar names and the one Seleccionar takes are one. The current entity is the
// last row, so a list left on its first row shows another.
void TstShell::listaEnLaEntidadActual_data()
{
    QTest::addColumn<QString>("camino");
    QTest::newRow("list from the toolbar") << "barra";
    QTest::newRow("general data stored") << "datos";
    QTest::newRow("another entity deleted") << "borrada";
}

void TstShell::listaEnLaEntidadActual()
{
    QFETCH(QString, camino);
    const QString texto = QStringLiteral("A -  12345674  -  Talleres Ondarra Dos");
    QVERIFY(elegir(" 12345674", "ZB"));
    QCOMPARE(mdi()->textoEntidad(), texto);
    if (camino == u"datos") {
        u().click(QStringLiteral("Barra(1,1)"));
        QVERIFY(u().w(QStringLiteral("FrmDatos")));
        u().escribir(QStringLiteral("Dato(7)"), QStringLiteral("info@ondarra.example"));
        msg().responder({clsMensaje::Aceptar, clsMensaje::Si}); // the first gap told, stored incomplete
        u().click(QStringLiteral("Boton(2)"));
        QTRY_VERIFY(!u().w(QStringLiteral("FrmDatos")));
        QCOMPARE(m_e->valor("SELECT DG_EMAIL FROM DBQXDAGE WHERE DG_DISCRIMI = 'ZB'"),
                 QStringLiteral("info@ondarra.example"));
    }
    u().click(QStringLiteral("Barra(3)"));
    QVERIFY(lista());
    auto *grid = lista()->findChild<GridEX *>(QStringLiteral("Entidades"));
    if (camino == u"borrada") {
        u().celda(QStringLiteral("Entidades"), grid->buscarFila(3, QStringLiteral("ZZ")), 2);
        msg().responder({clsMensaje::Si, clsMensaje::Si});
        u().click(QStringLiteral("Boton(3)"));
        QCOMPARE(m_e->cuenta("SELECT count(*) FROM DBQXDAGE WHERE DG_DISCRIMI = 'ZZ'"), 0);
        QCOMPARE(grid->filas(), 2);
    }
    QCOMPARE(mdi()->textoEntidad(), texto);
    QVERIFY(grid->filaActualSeleccionada());
    QCOMPARE(grid->valor(3).toString(), QStringLiteral("ZB"));

    u().click(QStringLiteral("Boton(0)"));
    QTRY_VERIFY(!lista());
    QCOMPARE(ModVaCo::gtEntidad.DG_DISCRIMI, QStringLiteral("ZB"));
    QCOMPARE(mdi()->textoEntidad(), texto);
}

void TstShell::salirSinEntidadPreguntaAntes()
{
    QSignalSpy fin(mdi(), &MDIQX04::finPrograma);
    msg().responder(clsMensaje::No);
    u().click(QStringLiteral("Boton(4)"));
    QCOMPARE(fin.count(), 0);
    QVERIFY(lista());
    QCOMPARE(msg().ultimo().texto, Carga_Texto(5062) + u'\r' + Carga_Texto(5063));
    QCOMPARE(msg().ultimo().botones, int(clsMensaje::SiNo));
    msg().responder(clsMensaje::Si);
    u().click(QStringLiteral("Boton(4)"));
    QCOMPARE(fin.count(), 1);
}

void TstShell::barraLateralPideEntidadConDatosCompletos()
{
    QVERIFY(elegir(" 12345674", "ZB")); // DG_DATOSCOR is false
    u().click(QStringLiteral("Barra2(1,4)"));
    QCOMPARE(msg().ultimo().texto, Carga_Texto(5048));
    QCOMPARE(msg().ultimo().titulo, Carga_Texto(6008));
    u().click(QStringLiteral("Barra(1,2)"));
    QCOMPARE(msg().cuenta(), 2);
    QCOMPARE(msg().ultimo().texto, Carga_Texto(5048));
    QVERIFY(lateral()->barra()->isEnabled());
}

void TstShell::imprimirSinPlantillaLoDice()
{
    QVERIFY(elegir(" 12345674", "ZZ"));
    ModVaCo::gsDatGen = QStringLiteral("NOHAY.rpt");
    report::PrintJobRecorder grabador;
    u().click(QStringLiteral("Barra(1,2)"));
    QCOMPARE(msg().ultimo().texto, Carga_Texto(5100));
    QCOMPARE(msg().ultimo().titulo, Carga_Texto(6008));
}

void TstShell::imprimirBorradorDeDatosGenerales()
{
    QVERIFY(elegir(" 12345674", "ZZ"));
    report::PrintJobRecorder grabador;
    u().click(QStringLiteral("Barra(1,2)"));
    QCOMPARE(grabador.jobs.size(), 1);
    const report::PrintJob &job = grabador.jobs.first();
    QCOMPARE(job.result, 0);
    QCOMPARE(job.formula(QStringLiteral("BORRADOR")), QStringLiteral("B"));
    QCOMPARE(job.settings, (QMap<int, int>{{67, 2}, {16, 1}}));
    QCOMPARE(job.selectionFormula,
             QStringLiteral("{DBQXDAGE.DG_NIF}=' 12345674' AND {DBQXDAGE.DG_DISCRIMI}='ZZ'"));
    QCOMPARE(job.dataFiles.value(0), ModVaCo::Base_General());
    QVERIFY(QFile::exists(job.outputFile));
    // No printer here: the print is a PDF file, and the user is told where it is.
    QCOMPARE(msg().cuenta(), 1);
    QCOMPARE(msg().ultimo().titulo, QStringLiteral("IMPRESION"));
    QCOMPARE(msg().ultimo().texto, QStringLiteral("No hay ninguna impresora instalada. El documento se ha guardado en"
                                                  " este fichero:\r")
                                       + QDir::toNativeSeparators(job.outputFile));
    QCOMPARE(msg().ultimo().tipo, int(clsMensaje::Informacion));
}

void TstShell::cambioDeIdiomaRehaceLaBarraLateral()
{
    QVERIFY(elegir(" 12345674", "ZZ"));
    auto elegirIdioma = [](const char *opcion, const char *boton) {
        qxtest::EnDialogo([=](QWidget *d) {
            QCOMPARE(d->objectName(), QStringLiteral("FrmIdioma"));
            qxtest::Usuario m(d);
            m.click(QString::fromLatin1(opcion));
            m.click(QString::fromLatin1(boton));
        });
    };
    // Cancel stores nothing.
    elegirIdioma("Idioma(1)", "Boton(1)");
    u().click(QStringLiteral("Barra(5)"));
    QCOMPARE(m_e->cuenta("SELECT count(*) FROM CONFIGURA WHERE USUARIO = 'prueba' AND IDIOMA = 'C'"), 1);
    QCOMPARE(ModVaCo::gtAjustes.idioma, 1);

    elegirIdioma("Idioma(1)", "Boton(0)");
    u().click(QStringLiteral("Barra(5)"));
    QCOMPARE(m_e->cuenta("SELECT count(*) FROM CONFIGURA WHERE USUARIO = 'prueba' AND IDIOMA = 'E'"), 1);
    QCOMPARE(ModVaCo::gtAjustes.idioma, 2);
    QCOMPARE(ModVaCo::gtAjustes.letraIdioma, QStringLiteral("E"));
    // The side bar is rebuilt at once in Basque.
    QCOMPARE(lateral()->barra()->tituloElemento(0, 0), QStringLiteral("Datu Orokorrak sartu"));
    QCOMPARE(mdi()->findChildren<FrmDept *>().size(), 1);

    // A language stored by another copy of the program takes effect at the next click.
    QVERIFY(m_e->sql("UPDATE CONFIGURA SET IDIOMA = 'C'"));
    u().click(QStringLiteral("Barra(8)"));
    QCOMPARE(ModVaCo::gtAjustes.idioma, 1);
    QCOMPARE(lateral()->barra()->tituloElemento(0, 0), Carga_Texto(191));
}

void TstShell::programaLanzadoBloqueaLasAcciones()
{
    QVERIFY(elegir(" 12345674", "ZZ"));
    QVERIFY(instalarKW04());
    u().click(QStringLiteral("Barra2(1,4)"));
    QCOMPARE(msg().cuenta(), 0);
    const QString argumento = m_e->dir() + QStringLiteral("/KW04.arg");
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(argumento), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(ModUtil::Aplicacion_Activa(QStringLiteral("KW04")), 10000);
    auto leido = [&] {
        QFile f(argumento);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    };
    QTRY_COMPARE(leido(), QStringLiteral(" 12345674,ZZ")); // leading blank kept

    // While it runs every action is refused with its message, exit included.
    QSignalSpy fin(mdi(), &MDIQX04::finPrograma);
    u().click(QStringLiteral("Barra(1)"));
    QCOMPARE(fin.count(), 0);
    QCOMPARE(msg().ultimo().texto, Carga_Texto(5042));
    QCOMPARE(msg().ultimo().titulo, Carga_Texto(6007));
    u().click(QStringLiteral("Barra(1,1)"));
    QCOMPARE(msg().cuenta(), 2);
    QCOMPARE(msg().ultimo().texto, Carga_Texto(5042));
    QVERIFY(lateral()->barra()->isEnabled());

    QVERIFY(terminarKW04());
    QTRY_VERIFY_WITH_TIMEOUT(!ModUtil::Aplicacion_Activa(QStringLiteral("KW04")), 10000);
}

void TstShell::dobleClicQueCierraUnPrograma_data()
{
    QTest::addColumn<QString>("boton");
    QTest::addColumn<bool>("descriptor"); // false: the system refuses a process descriptor
    QTest::newRow("salir") << "Barra(1)" << true;
    QTest::newRow("entidades") << "Barra(3)" << true;
    QTest::newRow("salir, no descriptor") << "Barra(1)" << false;
    QTest::newRow("entidades, no descriptor") << "Barra(3)" << false;
}

// A double click on a programme program's exit: its first click ends the program, whose window
// lay over QX04's, and the second reaches QX04's toolbar button in the same place. That press does
// nothing; once the double-click interval has passed, the button acts again. So also where the
// started program is followed without a process descriptor.
void TstShell::dobleClicQueCierraUnPrograma()
{
    QFETCH(QString, boton);
    QFETCH(bool, descriptor);
    std::optional<Procesos::SinDescriptor> sinDescriptor;
    if (!descriptor)
        sinDescriptor.emplace();
    QVERIFY(elegir(" 12345674", "ZZ"));
    QVERIFY(instalarKW04());
    QSignalSpy terminado(mdi(), &MDIQX04::programaTerminado);
    u().click(QStringLiteral("Barra2(1,4)"));
    QTRY_VERIFY_WITH_TIMEOUT(ModUtil::Aplicacion_Activa(QStringLiteral("KW04")), 10000);
    QCOMPARE(terminado.count(), 0);

    QSignalSpy fin(mdi(), &MDIQX04::finPrograma);
    QToolButton *b = u().w<QToolButton>(boton);
    QVERIFY(terminarKW04());
    QVERIFY(terminado.wait(10000));
    QVERIFY(!ModUtil::Aplicacion_Activa(QStringLiteral("KW04")));
    u().click(boton);
    QCOMPARE(fin.count(), 0);
    QVERIFY(!lista());
    QVERIFY(b->isEnabled());
    QCOMPARE(msg().cuenta(), 0);

    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    u().click(boton);
    if (boton == u"Barra(1)") {
        QCOMPARE(fin.count(), 1);
    } else {
        QVERIFY(lista());
        QVERIFY(!b->isEnabled());
    }
    QCOMPARE(msg().cuenta(), 0);
    QCOMPARE(terminado.count(), 1); // told once
}

void TstShell::programaAusenteLoDice()
{
    QVERIFY(elegir(" 12345674", "ZZ"));
    u().click(QStringLiteral("Barra2(1,1)")); // JZ04 is not there
    QCOMPARE(msg().cuenta(), 1);
    QVERIFY(msg().ultimo().texto.startsWith(Carga_Texto(5101)));
}

void TstShell::segundaCopiaAvisaYSigue()
{
    QVERIFY(mdi()->Registrar_Copia(Ventanas::Registrar_Titulo(QStringLiteral("QX04"))));
    QCOMPARE(msg().cuenta(), 0);
    // A second main window of the program finds the first and tells the user; it goes on.
    MDIQX04 segunda;
    QVERIFY(!segunda.Registrar_Copia(Ventanas::Registrar_Titulo(QStringLiteral("QX04"))));
    QCOMPARE(msg().cuenta(), 1);
    QCOMPARE(msg().ultimo().texto, Carga_Texto(5107));
    QCOMPARE(msg().ultimo().titulo, Carga_Texto(6007));
    QVERIFY(ModUtil::Aplicacion_Activa(QStringLiteral("QX04")));
}

void TstShell::baseGeneralIlegibleAbreEnCastellanoSinTocarla()
{
    // An unreadable general database: the program still starts, in Spanish, with an empty list,
    // and the user is told; the file is left as it was.
    m_e->cerrarVentana();
    const QString general = ModVaCo::Base_General();
    {
        QFile f(general);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("esto no es una base de datos");
    }
    qxtest::ErrorRecorder errores;
    Arranque::Fijar_Idioma(2);
    Arranque::Leer_Idioma();
    QCOMPARE(ModVaCo::gtAjustes.idioma, 1);
    m_e->abrirVentana();
    mdi()->Mostrar_Entidades();
    QTRY_VERIFY(lista());
    auto *entidades = lista()->findChild<GridEX *>(QStringLiteral("Entidades"));
    QCOMPARE(entidades->filas(), 0);
    QVERIFY(errores.count() >= 2);
    // The list says it could not be read; nothing is chosen, begun or deleted from it.
    QVERIFY(entidades->avisoSinLeer().startsWith(Textos::Texto_Comun(200, QStringLiteral("C"))));
    for (const char *boton : {"Boton(0)", "Boton(1)", "Boton(3)"})
        QVERIFY2(!u().w(QLatin1String(boton))->isEnabled(), boton);
    QCOMPARE(ModVaCo::gtEntidad.DG_NIF, QString());
    QFile f(general);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("esto no es una base de datos"));
}

void TstShell::abrirConOtraCopia()
{
    // The program's start while another copy runs: it opens with its list all the same, and
    // tells the user once its window shows. A start with no other copy takes the title.
    m_e->cerrarVentana();
    {
        const std::unique_ptr<AppRegistry> otra = Ventanas::Registrar_Titulo(QStringLiteral("QX04"));
        QVERIFY(otra);
        const std::unique_ptr<MDIQX04> ventana = Arranque::Abrir(m_e->dir());
        QVERIFY(ventana->isVisible());
        QCOMPARE(ventana->findChild<GridEX *>(QStringLiteral("Entidades"))->filas(), 3);
        QCOMPARE(msg().cuenta(), 1);
        QCOMPARE(msg().ultimo().texto, Carga_Texto(5107));
        QCOMPARE(msg().ultimo().titulo, Carga_Texto(6007));
    }
    QVERIFY(!ModUtil::Aplicacion_Activa(QStringLiteral("QX04")));
    const std::unique_ptr<MDIQX04> ventana = Arranque::Abrir(m_e->dir());
    QCOMPARE(msg().cuenta(), 1);
    QVERIFY(ModUtil::Aplicacion_Activa(QStringLiteral("QX04")));
}

void TstShell::abrirCarpetaVaciaCreaBasesYPlantillas()
{
    // The program's start on an empty folder: when it hands over to the user, every database and
    // template has been made, and the list shows; nothing is told.
    m_e->cerrarVentana();
    QTemporaryDir carpeta;
    const std::unique_ptr<MDIQX04> ventana = Arranque::Abrir(carpeta.path());
    for (const Bootstrap::DatabaseKind &k : Bootstrap::databases()) {
        if (Bootstrap::schemaScript(k.schema).isEmpty())
            continue;
        QVERIFY(QFile::exists(Bootstrap::databasePath(carpeta.path(), k.iniKey)));
        if (!Bootstrap::templateTables(k.schema).isEmpty())
            QVERIFY(QFile::exists(Bootstrap::templatePath(carpeta.path(), k.iniKey)));
    }
    QVERIFY(ventana->isVisible());
    QVERIFY(ventana->findChild<FrmEntid *>());
    QCOMPARE(msg().cuenta(), 0);
}

void TstShell::abrirAvisaDeOtraBase_data()
{
    QTest::addColumn<QString>("clave"); // the database that is not one
    QTest::newRow("general") << QStringLiteral("BASGEN");
    QTest::newRow("auxiliary") << QStringLiteral("BASAX");
}

void TstShell::abrirAvisaDeOtraBase()
{
    // A database that is not one: the program still opens with its list, tells the user in a
    // critical box which file is wrong, and leaves the file as it was.
    QFETCH(QString, clave);
    m_e->cerrarVentana();
    const QString ruta = Bootstrap::databasePath(m_e->dir(), clave);
    {
        QFile f(ruta);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("esto no es una base de datos");
    }
    qxtest::ErrorRecorder errores;
    const std::unique_ptr<MDIQX04> ventana = Arranque::Abrir(m_e->dir());
    QVERIFY(ventana->isVisible());
    QVERIFY(ventana->findChild<FrmEntid *>());
    const auto &mostrados = msg().mostrados();
    const auto caja = std::find_if(mostrados.begin(), mostrados.end(),
                                   [](const MensajesPrueba::Mostrado &m) { return m.sistema && m.critico; });
    QVERIFY(caja != mostrados.end());
    QVERIFY2(caja->texto.contains(ruta), qPrintable(caja->texto));
    QFile f(ruta);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("esto no es una base de datos"));
}

void TstShell::abrirConAjustesIncompletos()
{
    // Settings without the databases' folder: the start completes them, and the list shows the
    // entities of the database they then name.
    m_e->cerrarVentana();
    const QString ini = QDir(m_e->dir()).filePath(QStringLiteral("QX04.ini"));
    QByteArray texto;
    {
        QFile f(ini);
        QVERIFY(f.open(QIODevice::ReadOnly));
        texto = f.readAll();
    }
    const QRegularExpression carpetaDeBases(QStringLiteral("\\[Parametros\\][^\\[]*?(UBICA=[^\\r\\n]*\\r?\\n)"));
    const QRegularExpressionMatch m = carpetaDeBases.match(QString::fromUtf8(texto));
    QVERIFY(m.hasMatch());
    texto.remove(m.capturedStart(1), m.capturedLength(1));
    {
        QFile f(ini);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(texto);
    }
    const std::unique_ptr<MDIQX04> ventana = Arranque::Abrir(m_e->dir());
    const auto *entidades = ventana->findChild<GridEX *>(QStringLiteral("Entidades"));
    QVERIFY(entidades);
    QCOMPARE(entidades->filas(), 3);
    QCOMPARE(msg().cuenta(), 0);
}

QX_TEST(TstShell)
#include "tst_shell.moc"
