// Every form of QX04 as the user sees it, in Spanish and in Basque: each caption, label, button
// text and column title whole in its space, list rows tall enough for accented capitals, and no
// control drawn over another. The run leaves pictures of the main screens in the build folder.
#include "apps/shared/FrmBuCNAE.h"
#include "apps/shared/FrmBuMun.h"
#include "apps/umbrella/FrmDatos.h"
#include "apps/umbrella/FrmDept.h"
#include "apps/umbrella/FrmEntid.h"
#include "apps/umbrella/FrmGenDis.h"
#include "apps/umbrella/FrmIdioma.h"
#include "apps/umbrella/FrmRELE.h"
#include "apps/umbrella/FrmTiEnv.h"
#include "apps/umbrella/tests/Escenario.h"
#include "libs/entity/ModIdioma.h"
#include "platform/testsupport/LayoutCheck.h"
#include "platform/ui/ButtonBar.h"
#include "platform/ui/GridEX.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabWidget>
#include <QToolBar>
#include <QtTest>
#include "platform/testsupport/TestMain.h"

namespace {

const char *kDatos =
    "INSERT INTO DBQXDAGE (DG_FJURIDICA, DG_NIF, DG_DISCRIMI, DG_RAZSOCIAL, DG_DEPARTAMENTO, DG_FJE, DG_DATOSCOR,"
    " DG_DNIRESPON, DG_RESPONSA)"
    " VALUES ('A', ' 12345674', 'ZZ', 'JOSÉ MARÍA PEÑA IBÁÑEZ', 'ÁREA DE FORMACIÓN', 'A', 1, '12345678', 'ÁNGELA MÚGICA');"
    "INSERT INTO DBQXDAGE (DG_FJURIDICA, DG_NIF, DG_DISCRIMI, DG_RAZSOCIAL, DG_FJE)"
    " VALUES ('', '012345678', '00', 'ÑAKI ÚRIZ ÉCIJA', '');"
    "INSERT INTO DBQXRELE VALUES (' 12345674', 'ZZ', 'ÁNGEL OÑATE ÚBEDA', '12345678', 'Z');"
    "INSERT INTO DBQXCNAE VALUES (' 12345674', 'ZZ', '281', 'FABRICACIÓN DE ESTRUCTURAS METÁLICAS', 1);"
    "INSERT INTO DBQXMINI (MI_AYUDA, MI_NIFE, MI_DISCRIMI, MI_ANIO, MI_ORGAN, MI_IMPORTE)"
    " VALUES ('FORMACIÓN', ' 12345674', 'ZZ', '2002', 'DIPUTACIÓN', 1200);";

const char *kMunicipios =
    "INSERT INTO DBQXMUNI VALUES ('ÁBALTZISKETA', 'GIPUZKOA', '20001');"
    "INSERT INTO DBQXMUNI VALUES ('PEÑACERRADA-URIZAHARRA', 'ÁLAVA', '01039');";

// Validated applications in three programmes, by the settings key of the database that holds them.
struct Solicitudes {
    const char *base;
    const char *sql;
};
const Solicitudes kSolicitudes[] = {
    {"BASJZ", "INSERT INTO DBQX70PR (QXPRNIF, QXPRDISCRIMI, QXPRIDPRO, QXPRDESPRO, QXPRVALIDADO)"
              " VALUES (' 12345674', 'ZZ', 1, 'PABELLÓN DE ÉIBAR', 1);"},
    {"BASXK", "INSERT INTO DBQXXKPR (QXPRNIF, QXPRDISCRIMI, QXPRIDPRO, QXPRDESPRO, QXPRVALIDADO)"
              " VALUES (' 12345674', 'ZZ', 12, 'EQUIPOS DE SOLDADURA', 1);"},
    {"BASKW", "INSERT INTO DBQXKWAC (QXACNIF, QXACDISCRIMI, QXACNRO, QXACDENOM, QXACVAL)"
              " VALUES (' 12345674', 'ZZ', 3, 'CURSO DE CALDERERÍA', '1');"},
};

QString sufijo(int idioma)
{
    return idioma == 1 ? QStringLiteral("es") : QStringLiteral("eu");
}

} // namespace

class TstPresentacion : public QObject {
    Q_OBJECT
private slots:
    void pantallaPrincipalSeVeEntera_data() { idiomas(); }
    void pantallaPrincipalSeVeEntera();
    void asistenteSeVeEntero_data() { idiomas(); }
    void asistenteSeVeEntero();
    void datosGeneralesSeVenEnteros_data() { idiomas(); }
    void datosGeneralesSeVenEnteros();
    void busquedasSeVenEnteras_data() { idiomas(); }
    void busquedasSeVenEnteras();
    void envioSeVeEntero_data() { idiomas(); }
    void envioSeVeEntero();
    void detectaCortesYSolapes();

private:
    static void idiomas()
    {
        QTest::addColumn<int>("idioma");
        QTest::newRow("castellano") << 1;
        QTest::newRow("euskera") << 2;
    }
    // The scenario with the test's rows, working in the row's language.
    std::unique_ptr<Escenario> abrir();
    // The current entity chosen, the side bar shown.
    void elegir(Escenario &e);
    // Looks at a window and keeps what is wrong with it, under the name of the screen.
    void mirar(QWidget *ventana, const QString &pantalla);
    void mirarDialogo(QDialog *dialogo, const QString &pantalla);
    // Fails when anything was found, listing every finding.
    void comprobar();

    QStringList m_fallos;
};

std::unique_ptr<Escenario> TstPresentacion::abrir()
{
    QFETCH(int, idioma);
    m_fallos.clear();
    auto e = std::make_unique<Escenario>(QString::fromUtf8(kDatos));
    if (!e->ok || !e->sqlAux(QString::fromUtf8(kMunicipios)))
        return nullptr;
    ModIdioma::Grabar_Idioma(ModVaCo::gtAjustes.usuario, idioma, ModVaCo::Base_General());
    Arranque::Leer_Idioma();
    e->mdi()->Mostrar_Entidades();
    return e;
}

void TstPresentacion::elegir(Escenario &e)
{
    using namespace ModVaCo;
    auto *lista = e.w<FrmEntid>(QStringLiteral("FrmEntid"));
    QVERIFY(lista);
    auto *grid = lista->findChild<GridEX *>(QStringLiteral("Entidades"));
    grid->setFilaActual(grid->buscarFila(3, QStringLiteral("ZZ")));
    e.click(QStringLiteral("Boton(0)"));
    QTRY_VERIFY(e.w<FrmDept>(QStringLiteral("FrmDept")));
    QTRY_VERIFY(!e.w<FrmEntid>(QStringLiteral("FrmEntid")));
}

void TstPresentacion::mirar(QWidget *ventana, const QString &pantalla)
{
    QApplication::processEvents();
    for (const QString &f : qxtest::layoutFaults(ventana))
        m_fallos << pantalla + QStringLiteral(": ") + f;
}

void TstPresentacion::mirarDialogo(QDialog *dialogo, const QString &pantalla)
{
    dialogo->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialogo));
    mirar(dialogo, pantalla);
}

void TstPresentacion::comprobar()
{
    for (const QString &f : std::as_const(m_fallos))
        qWarning().noquote() << f;
    QVERIFY2(m_fallos.isEmpty(), qPrintable(QStringLiteral("%1 layout faults, listed above").arg(m_fallos.size())));
}

void TstPresentacion::pantallaPrincipalSeVeEntera()
{
    QFETCH(int, idioma);
    auto e = abrir();
    QVERIFY(e);
    mirar(e->mdi(), QStringLiteral("entity list at start"));
    elegir(*e);
    if (QTest::currentTestFailed())
        return;
    mirar(e->mdi(), QStringLiteral("main window with the side bar"));
    QVERIFY(qxtest::saveScreenshot(e->mdi(), QStringLiteral("qx04-principal-") + sufijo(idioma)));

    // The entity list again, over the side bar.
    e->click(QStringLiteral("Barra(3)"));
    QTRY_VERIFY(e->w<FrmEntid>(QStringLiteral("FrmEntid")));
    mirar(e->mdi(), QStringLiteral("entity list over the side bar"));
    QVERIFY(qxtest::saveScreenshot(e->mdi(), QStringLiteral("qx04-entidades-") + sufijo(idioma)));

    FrmIdioma idiomaDialogo(e->mdi());
    mirarDialogo(&idiomaDialogo, QStringLiteral("language dialog"));
    comprobar();
}

void TstPresentacion::asistenteSeVeEntero()
{
    auto e = abrir();
    QVERIFY(e);
    elegir(*e);
    if (QTest::currentTestFailed())
        return;
    e->click(QStringLiteral("Barra(3)"));
    QTRY_VERIFY(e->w<FrmEntid>(QStringLiteral("FrmEntid")));
    e->click(QStringLiteral("Boton(1)"));
    QTRY_VERIFY(e->w(QStringLiteral("FrmIDen1")));
    mirar(e->mdi(), QStringLiteral("new entity, step 1"));
    // Step 2 in each of its layouts: letter only, classification, department, both, self-employed.
    for (int tipo : {0, 6, 9, 10, 12}) {
        auto *opcion = e->w<QRadioButton>(QStringLiteral("TIPENT(%1)").arg(tipo));
        QVERIFY(opcion);
        QTest::mouseClick(opcion, Qt::LeftButton, {}, QPoint(8, opcion->height() / 2));
        e->click(QStringLiteral("Boton(1)"));
        QTRY_VERIFY(e->w(QStringLiteral("FrmIDen2")));
        mirar(e->mdi(), QStringLiteral("new entity, step 2, legal form %1").arg(tipo));
        e->click(QStringLiteral("Boton(0)"));
        QTRY_VERIFY(e->w(QStringLiteral("FrmIDen1")));
    }
    comprobar();
}

void TstPresentacion::datosGeneralesSeVenEnteros()
{
    auto e = abrir();
    QVERIFY(e);
    elegir(*e);
    if (QTest::currentTestFailed())
        return;
    // Each classification has its own list of specific documents.
    for (const char *fje : {"A", "", "GF", "GA", "P", "QR", "QO"}) {
        QVERIFY(e->sql(QStringLiteral("UPDATE DBQXDAGE SET DG_FJE = '%1'").arg(QLatin1String(fje))));
        ModVaCo::gtEntidad.DG_FJE = QLatin1String(fje);
        QTest::mouseClick(e->w<FrmDept>(QStringLiteral("FrmDept"))->barra()->boton(0, 0), Qt::LeftButton);
        auto *datos = e->w<FrmDatos>(QStringLiteral("FrmDatos"));
        QVERIFY(datos);
        QApplication::processEvents();
        if (qstrcmp(fje, "A") == 0) {
            for (int pagina = 0; pagina < 6; ++pagina) {
                datos->Muestra_Ventana(pagina);
                mirar(e->mdi(), QStringLiteral("general data, page %1").arg(pagina + 1));
            }
            struct Editor { int pagina; const char *abrir; const char *cerrar; };
            for (const Editor &ed : {Editor{0, "BotRepr(0)", "BotRepr(4)"}, Editor{2, "BotCNAE(0)", "BotCNAE(4)"},
                                     Editor{4, "BotMini(0)", "BotMini(4)"}}) {
                datos->Muestra_Ventana(ed.pagina);
                e->click(QLatin1String(ed.abrir));
                mirar(e->mdi(), QStringLiteral("general data, editor %1").arg(QLatin1String(ed.abrir)));
                e->click(QLatin1String(ed.cerrar));
            }
        }
        datos->Muestra_Ventana(5);
        e->w<QTabWidget>(QStringLiteral("Docum"))->setCurrentIndex(1);
        mirar(e->mdi(), QStringLiteral("general data, specific documents of \"%1\"").arg(QLatin1String(fje)));
        e->msg().responder(clsMensaje::Si);
        e->click(QStringLiteral("Boton(8)"));
        QTRY_VERIFY(!e->w<FrmDatos>(QStringLiteral("FrmDatos")));
    }
    comprobar();
}

void TstPresentacion::busquedasSeVenEnteras()
{
    auto e = abrir();
    QVERIFY(e);
    elegir(*e);
    if (QTest::currentTestFailed())
        return;
    {
        FrmBuMun municipios(FrmDatos::Busqueda_Municipio(), e->mdi());
        municipios.show();
        QVERIFY(QTest::qWaitForWindowExposed(&municipios));
        QTest::mouseClick(municipios.findChild<QAbstractButton *>(QStringLiteral("Boton(2)")), Qt::LeftButton);
        QVERIFY(municipios.findChild<GridEX *>(QStringLiteral("GridMun"))->filas() > 0);
        mirar(&municipios, QStringLiteral("municipality search"));
    }
    {
        FrmBuCNAE actividades({ModVaCo::Base_General(), ModVaCo::gtAjustes.letraIdioma}, e->mdi());
        mirarDialogo(&actividades, QStringLiteral("activity search"));
    }
    {
        FrmRELE representantes(e->mdi());
        QCOMPARE(representantes.findChild<GridEX *>(QStringLiteral("GridRE"))->filas(), 1);
        mirarDialogo(&representantes, QStringLiteral("representative picker"));
    }
    comprobar();
}

void TstPresentacion::envioSeVeEntero()
{
    QFETCH(int, idioma);
    auto e = abrir();
    QVERIFY(e);
    elegir(*e);
    if (QTest::currentTestFailed())
        return;
    for (const Solicitudes &s : kSolicitudes)
        QVERIFY(e->sql(QString::fromLatin1(s.base), QString::fromUtf8(s.sql)));
    FrmGenDis envio(e->mdi());
    mirarDialogo(&envio, QStringLiteral("submission dialog"));
    QVERIFY(qxtest::saveScreenshot(&envio, QStringLiteral("qx04-envio-") + sufijo(idioma)));
    // The dialog leaves the main window's toolbar in sight.
    const QToolBar *barra = e->mdi()->findChild<QToolBar *>(QStringLiteral("Barra"));
    const QRect sitioBarra(barra->mapToGlobal(QPoint()), barra->size());
    QVERIFY2(!envio.frameGeometry().intersects(sitioBarra), "the dialog covers the toolbar");
    FrmTiEnv medio(&envio);
    mirarDialogo(&medio, QStringLiteral("send medium dialog"));
    comprobar();
}

// The checker itself finds a cut caption, a cut list row and two overlapping controls.
void TstPresentacion::detectaCortesYSolapes()
{
    QWidget ventana;
    ventana.resize(400, 300);
    auto *corta = new QLabel(QStringLiteral("Clasificación de Entidad:"), &ventana);
    corta->setObjectName(QStringLiteral("Corta"));
    corta->setGeometry(10, 10, 60, 20);
    auto *baja = new QLabel(QStringLiteral("Ágape"), &ventana);
    baja->setObjectName(QStringLiteral("Baja"));
    baja->setGeometry(10, 40, 200, 8);
    auto *a = new QPushButton(QStringLiteral("Uno"), &ventana);
    a->setObjectName(QStringLiteral("A"));
    a->setGeometry(10, 100, 100, 30);
    auto *b = new QPushButton(QStringLiteral("Dos"), &ventana);
    b->setObjectName(QStringLiteral("B"));
    b->setGeometry(90, 110, 100, 30);
    auto *bien = new QLabel(QStringLiteral("JOSÉ MARÍA PEÑA IBÁÑEZ"), &ventana);
    bien->setGeometry(10, 200, 380, 40);
    ventana.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ventana));
    const QString cortes = qxtest::clippedTexts(&ventana).join(u'\n');
    QVERIFY2(cortes.contains(QStringLiteral("Corta: text needs")), qPrintable(cortes));
    QVERIFY2(cortes.contains(QStringLiteral("Baja: text needs")), qPrintable(cortes));
    QVERIFY2(!cortes.contains(QStringLiteral("JOSÉ")), qPrintable(cortes));
    const QStringList solapes = qxtest::overlappingControls(&ventana);
    QCOMPARE(solapes.size(), 1);
    QVERIFY2(solapes.first().startsWith(QStringLiteral("B drawn over A")), qPrintable(solapes.first()));
    // An opaque control that covers another entirely hides it: no overlap.
    b->setGeometry(0, 90, 130, 50);
    QVERIFY(qxtest::overlappingControls(&ventana).isEmpty());
}

QX_TEST(TstPresentacion)
#include "tst_presentacion.moc"
