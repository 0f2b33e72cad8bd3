// A read that fails is never taken as an answer: the general database held locked by another
// program (the user answering Cancelar to the question) or a code table that cannot be read stops
// the check that needed it, tells no wrong code and stores nothing.
#include "apps/umbrella/FrmDatos.h"
#include "apps/umbrella/FrmDept.h"
#include "apps/umbrella/FrmGenDis.h"
#include "apps/umbrella/FrmIDen2.h"
#include "apps/umbrella/ModXML.h"
#include "apps/umbrella/tests/Escenario.h"
#include "apps/umbrella/tests/PasosEnvio.h"
#include "libs/common/ModUtil.h"
#include "libs/entity/ModIdioma.h"
#include "platform/base/Textos.h"
#include "platform/testsupport/Bloqueo.h"
#include "platform/testsupport/IdaVuelta.h"
#include "platform/ui/ButtonBar.h"

#include <QDir>
#include <QLabel>
#include <QtTest>
#include "platform/testsupport/TestMain.h"

using ModUtil::Carga_Texto;

namespace {

// A complete entity, stored as complete, with one representative and one principal activity.
const char *kCompleta =
    "INSERT INTO DBQXDAGE (DG_FJURIDICA, DG_NIF, DG_DISCRIMI, DG_RAZSOCIAL, DG_DEPARTAMENTO, DG_FJE, DG_ESTADO,"
    " DG_DOMSOCIAL, DG_MUNSOCIAL, DG_CPOSSOCIAL, DG_TFNO, DG_RESPONSA, DG_DNIRESPON, DG_DOMNOTIF, DG_MUNNOTIF,"
    " DG_CPOSNOTIF, DG_TFNONOTIF, DG_CEF, DG_CS, DG_DIGC, DG_NCB, DG_DATOSCOR)"
    " VALUES ('A', ' 12345674', 'ZZ', 'TALLERES ONDARRA', '', 'A', 'A', 'CALLE NAGUSIA 4', '48020', '48950',"
    " '944110201', 'ANE URIARTE', '12345678', 'CALLE 2', '48031', '48380', '946250700', '2100', '0418', '45',"
    " '0200051332', 1);"
    "INSERT INTO DBQXRELE VALUES (' 12345674', 'ZZ', 'JON ARANA', '12345678', 'Z');"
    "INSERT INTO DBQXCNAE VALUES (' 12345674', 'ZZ', '281', 'ESTRUCTURAS', 1);";

// The lists of the entity's rows on the general-data screen, by page.
const QList<QPair<int, QString>> kListasDatos{
    {0, QStringLiteral("GridRele")}, {2, QStringLiteral("GridCNAE")}, {4, QStringLiteral("GridMINI")}};

const QStringList kTablas{QStringLiteral("DBQXDAGE"), QStringLiteral("DBQXRELE"), QStringLiteral("DBQXCNAE")};

// Every column of the complete entity given a value, as the screen stores it.
const char *kTodoGuardado =
    "UPDATE DBQXDAGE SET DG_WEB = 'WWW.ONDARRA.EUS', DG_EMAIL = 'info@ondarra.eus', DG_FAX = '944110202',"
    " DG_EMAILNOTIF = 'ane@ondarra.eus', DG_TFNONOTIF2 = '946250701', DG_FAXNOTIF = '946250702',"
    " DG_NUMHOMF = 3, DG_NUMHOMT = 2, DG_NUMMUJF = 4, DG_NUMMUJT = 3, DG_PLANTILLA = 12, DG_NUMFIJOS = 7,"
    " DG_NUMTEMP = 5, DG_DISCAPA33 = 1, DG_DISCAPA64 = 0, DG_DISCAPA100 = 0, DG_DGA1 = '2003', DG_DGA2 = '2004',"
    " DG_DEA1 = '', DG_DEA2 = '', DG_DGP1 = 'KAWIRA', DG_DGP2 = 'XEKUNA', DG_DEP1 = '', DG_DEP2 = '', DG_DEP3 = '';";

// The boxes of the general-data screen and the columns they show.
const QList<QPair<int, QString>> kCajas{
    {1, "DG_DOMSOCIAL"},  {2, "DG_MUNSOCIAL"},    {3, "DG_CPOSSOCIAL"}, {6, "DG_WEB"},        {7, "DG_EMAIL"},
    {8, "DG_TFNO"},       {9, "DG_FAX"},          {29, "DG_RESPONSA"},  {30, "DG_DNIRESPON"}, {31, "DG_DOMNOTIF"},
    {32, "DG_MUNNOTIF"},  {33, "DG_CPOSNOTIF"},   {34, "DG_EMAILNOTIF"}, {35, "DG_TFNONOTIF"}, {26, "DG_TFNONOTIF2"},
    {36, "DG_FAXNOTIF"},  {10, "DG_CEF"},         {11, "DG_CS"},        {12, "DG_DIGC"},      {13, "DG_NCB"},
    {16, "DG_NUMHOMF"},   {17, "DG_NUMHOMT"},     {18, "DG_NUMMUJF"},   {19, "DG_NUMMUJT"},   {20, "DG_DISCAPA33"},
    {23, "DG_DGP1"},      {24, "DG_DGP2"},
};

QString Sin_Comprobar()
{
    return Textos::Texto_Comun(30, QStringLiteral("C"));
}

// A read that failed told once, by what the read itself tells: a held file by the lock question
// (`retenida`), another failure by the library's one report.
void Dicho_Una_Vez(const Escenario &e, bool retenida)
{
    QCOMPARE(e.msg().cuenta(), retenida ? 1 : 0);
    if (retenida)
        QCOMPARE(e.msg().ultimo().titulo, Textos::Texto_Comun(6, QStringLiteral("C")));
    QCOMPARE(e.errores().count(), retenida ? 0 : 1);
}

} // namespace

class TstLecturas : public QObject {
    Q_OBJECT
private slots:
    void terminarSinPoderLeer_data();
    void terminarSinPoderLeer();
    void municipioSinPoderLeerAlSalir();
    void representanteSinPoderLeer();
    void ladoSinPoderLeerElIndicador_data();
    void ladoSinPoderLeerElIndicador();
    void busquedaSinPoderLeer();
    void listaSinPoderLeer();
    void elegirSinPoderLeer_data();
    void elegirSinPoderLeer();
    void listasSinPoderLeer_data();
    void listasSinPoderLeer();
    void idiomaConLaListaReleida();
    void salidaConLaBaseRetenida_data();
    void salidaConLaBaseRetenida();
    void abrirDatosSinPoderLeer_data();
    void abrirDatosSinPoderLeer();
    void entidadConLaBaseRetenida_data();
    void entidadConLaBaseRetenida();
    void paqueteConLaBaseRetenida_data();
    void paqueteConLaBaseRetenida();
    void altaConLaBaseRetenida();
};

void TstLecturas::terminarSinPoderLeer_data()
{
    QTest::addColumn<QString>("fallo");
    QTest::newRow("general database locked, Cancelar") << QString();
    QTest::newRow("municipalities unreadable") << QStringLiteral("Tabla_Municipios");
    QTest::newRow("activity codes unreadable") << QStringLiteral("CNAE93_DG");
}

// Terminar on complete data whose codes cannot be read: the check stops, the read failure is told
// once (the lock by its question, another failure by one report that the check could not be
// made), the screen stays and the stored row is as it was. Once the file reads, Terminar stores it
// complete.
void TstLecturas::terminarSinPoderLeer()
{
    QFETCH(QString, fallo);
    Escenario e(QString::fromLatin1(kCompleta));
    QVERIFY(e.ok);
    FrmDatos *d = e.abrirDatos();
    QVERIFY(d);
    e.msg().limpiar();
    const QStringList antes = qxtest::Foto(e, QStringLiteral("BASGEN"), kTablas);
    {
        std::unique_ptr<qxtest::Bloqueo> bloqueo;
        if (fallo.isEmpty()) {
            bloqueo = std::make_unique<qxtest::Bloqueo>(e.carpeta().general());
            QVERIFY(bloqueo->ok);
            // Answers for the lock, and for a wrong code and "continue" should they come.
            e.msg().responder({clsMensaje::Cancelar, clsMensaje::Aceptar, clsMensaje::Si});
        } else {
            QVERIFY(e.sql(QStringLiteral("ALTER TABLE %1 RENAME TO APARTE").arg(fallo)));
            e.msg().responder({clsMensaje::Aceptar, clsMensaje::Si});
        }
        e.errores().clear();
        e.click(QStringLiteral("Boton(2)"));
        QVERIFY(!e.textos().contains(Carga_Texto(5034)));
        Dicho_Una_Vez(e, fallo.isEmpty());
        if (QTest::currentTestFailed())
            return;
        if (!fallo.isEmpty())
            QVERIFY(e.errores().entries.first().text.startsWith(Sin_Comprobar() + u'\r'));
        QCOMPARE(e.w<FrmDatos>(QStringLiteral("FrmDatos")), d);
        QVERIFY(ModVaCo::gtEntidad.DG_DATOSCOR);
    }
    if (!fallo.isEmpty())
        QVERIFY(e.sql(QStringLiteral("ALTER TABLE APARTE RENAME TO %1").arg(fallo)));
    QCOMPARE(qxtest::Foto(e, QStringLiteral("BASGEN"), kTablas), antes);
    e.msg().limpiar();
    e.click(QStringLiteral("Boton(2)"));
    QCOMPARE(e.textos(), QStringList{});
    QTRY_VERIFY(!e.w<FrmDatos>(QStringLiteral("FrmDatos")));
    QCOMPARE(e.valor("SELECT DG_DATOSCOR FROM DBQXDAGE WHERE DG_DISCRIMI = 'ZZ'"), QStringLiteral("1"));
}

// A municipality code left while the file is locked: no "does not exist", the focus stays, and the
// name comes when the code is left again with the file free.
void TstLecturas::municipioSinPoderLeerAlSalir()
{
    Escenario e(QString::fromLatin1(kCompleta));
    QVERIFY(e.ok);
    QVERIFY(e.abrirDatos());
    e.escribir(QStringLiteral("Dato(2)"), QStringLiteral("48057"));
    e.msg().limpiar();
    {
        qxtest::Bloqueo bloqueo(e.carpeta().general());
        QVERIFY(bloqueo.ok);
        e.msg().responder({clsMensaje::Cancelar, clsMensaje::Aceptar});
        e.enfocar(QStringLiteral("Dato(6)"));
        QCOMPARE(e.msg().cuenta(), 1);
        QCOMPARE(e.msg().ultimo().titulo, Textos::Texto_Comun(6, QStringLiteral("C")));
        QTRY_COMPARE(QApplication::focusWidget(), e.w(QStringLiteral("Dato(2)")));
        QCOMPARE(e.w<QLabel>(QStringLiteral("LblMUNICIPIO"))->text(), QString());
    }
    e.msg().limpiar();
    e.enfocar(QStringLiteral("Dato(6)"));
    QCOMPARE(e.textos(), QStringList{});
    QCOMPARE(e.w<QLabel>(QStringLiteral("LblMUNICIPIO"))->text(), QStringLiteral("ÑARRONDO"));
    QCOMPARE(QApplication::focusWidget(), e.w(QStringLiteral("Dato(6)")));
}

// The check for a representative already stored, with the list unreadable: nothing is written,
// no "already exists", the editor stays open with what was typed.
void TstLecturas::representanteSinPoderLeer()
{
    Escenario e(QString::fromLatin1(kCompleta));
    QVERIFY(e.ok);
    QVERIFY(e.abrirDatos());
    e.click(QStringLiteral("BotRepr(0)"));
    e.escribir(QStringLiteral("Dato(4)"), QStringLiteral("MIREN ETXEBERRIA"));
    e.escribir(QStringLiteral("Dato(5)"), QStringLiteral("87654321"));
    e.escribir(QStringLiteral("Dato(37)"), QStringLiteral("X"));
    QVERIFY(e.sql(QStringLiteral("ALTER TABLE DBQXRELE RENAME COLUMN DG_DNIREPRE TO DNI_APARTE")));
    e.msg().limpiar();
    e.errores().clear();
    e.click(QStringLiteral("BotRepr(3)"));
    QCOMPARE(e.textos(), QStringList{});
    QCOMPARE(e.errores().count(), 1);
    QVERIFY(e.errores().entries.first().text.startsWith(Sin_Comprobar() + u'\r'));
    QVERIFY(e.w(QStringLiteral("FrameRELE"))->isVisible());
    QCOMPARE(e.texto(QStringLiteral("Dato(4)")), QStringLiteral("MIREN ETXEBERRIA"));
    QCOMPARE(e.cuenta("SELECT count(*) FROM DBQXRELE"), 1);
}

void TstLecturas::ladoSinPoderLeerElIndicador_data()
{
    QTest::addColumn<QString>("boton");
    QTest::newRow("print") << QStringLiteral("Barra(1,2)");
    QTest::newRow("programme") << QStringLiteral("Barra2(1,1)"); // JZ04, not there: told if it were started
}

// The side bar's check of the stored flag before it prints the general data or starts a
// programme, with the file locked: no "incomplete data", nothing printed or started.
void TstLecturas::ladoSinPoderLeerElIndicador()
{
    QFETCH(QString, boton);
    Escenario e(QString::fromLatin1(kCompleta));
    QVERIFY(e.ok);
    QVERIFY(e.elegirEntidad(QStringLiteral(" 12345674"), QStringLiteral("ZZ")));
    e.msg().limpiar();
    qxtest::Bloqueo bloqueo(e.carpeta().general());
    QVERIFY(bloqueo.ok);
    e.msg().responder({clsMensaje::Cancelar, clsMensaje::Aceptar});
    e.click(boton);
    QCOMPARE(e.msg().cuenta(), 1);
    QCOMPARE(e.msg().ultimo().titulo, Textos::Texto_Comun(6, QStringLiteral("C")));
    QVERIFY(!e.textos().contains(Carga_Texto(5048)));
    QCOMPARE(e.impresiones().jobs.size(), 0);
}

// A municipality search whose list cannot be read: Seleccionar on the unread list tells no "select
// one", the dialog stays; with the file free the search finds and the choice is taken.
void TstLecturas::busquedaSinPoderLeer()
{
    Escenario e(QString::fromLatin1(kCompleta));
    QVERIFY(e.ok);
    QVERIFY(e.abrirDatos());
    e.msg().limpiar();
    auto bloqueo = std::make_unique<qxtest::Bloqueo>(e.carpeta().base(QStringLiteral("BASAX")));
    QVERIFY(bloqueo->ok);
    e.msg().responder({clsMensaje::Cancelar, clsMensaje::Aceptar});
    qxtest::EnDialogo([&](QWidget *dialogo) {
        qxtest::Usuario u(dialogo);
        u.escribir(QStringLiteral("TxtMunicipio"), QStringLiteral("ñarrondo"));
        u.click(QStringLiteral("Boton(2)"));
        QCOMPARE(e.msg().cuenta(), 1);
        QCOMPARE(e.msg().ultimo().titulo, Textos::Texto_Comun(6, QStringLiteral("C")));
        QVERIFY(!u.w(QStringLiteral("Boton(0)"))->isEnabled());
        QCOMPARE(e.msg().cuenta(), 1);
        QVERIFY(dialogo->isVisible());
        bloqueo.reset();
        u.click(QStringLiteral("Boton(2)"));
        QCOMPARE(u.w<GridEX>(QStringLiteral("GridMun"))->filas(), 1);
        u.click(QStringLiteral("Boton(0)"));
    });
    e.click(QStringLiteral("Boton(3)"));
    QCOMPARE(e.msg().cuenta(), 1);
    QCOMPARE(e.texto(QStringLiteral("Dato(2)")), QStringLiteral("48057"));
}

// The entity list opened with the general database locked and Cancelar answered: the list says it
// could not be read and nothing is chosen, begun or deleted from it; once the file is free a click
// on the list reads it, and its entity can be chosen.
void TstLecturas::listaSinPoderLeer()
{
    Escenario e(QString::fromLatin1(kCompleta));
    QVERIFY(e.ok);
    e.msg().limpiar();
    auto bloqueo = std::make_unique<qxtest::Bloqueo>(e.carpeta().general());
    QVERIFY(bloqueo->ok);
    e.msg().responder(clsMensaje::Cancelar);
    e.mdi()->Mostrar_Entidades();
    QCOMPARE(e.msg().cuenta(), 1);
    QCOMPARE(e.msg().ultimo().titulo, Textos::Texto_Comun(6, QStringLiteral("C")));
    auto *lista = e.w<GridEX>(QStringLiteral("Entidades"));
    QVERIFY(lista);
    QCOMPARE(lista->avisoSinLeer(), Textos::Texto_Comun(200, QStringLiteral("C")) + u'\n'
                                        + Textos::Texto_Comun(201, QStringLiteral("C")));
    for (const char *boton : {"Boton(0)", "Boton(1)", "Boton(3)"})
        QVERIFY2(!e.w(QLatin1String(boton))->isEnabled(), boton);
    QVERIFY(e.w(QStringLiteral("Boton(4)"))->isEnabled());

    // Still locked: the question again, and the list still unread.
    e.msg().responder(clsMensaje::Cancelar);
    e.click(QStringLiteral("Entidades"));
    QCOMPARE(e.msg().cuenta(), 2);
    QVERIFY(!lista->leida());

    bloqueo.reset();
    e.click(QStringLiteral("Entidades"));
    QCOMPARE(e.msg().cuenta(), 2);
    QVERIFY(lista->leida());
    QCOMPARE(lista->avisoSinLeer(), QString());
    QCOMPARE(lista->filas(), 1);
    QCOMPARE(lista->titulo(2), Carga_Texto(210));
    for (const char *boton : {"Boton(0)", "Boton(1)", "Boton(3)"})
        QVERIFY2(e.w(QLatin1String(boton))->isEnabled(), boton);
    QVERIFY(e.elegirEntidad(QStringLiteral(" 12345674"), QStringLiteral("ZZ")));
    QCOMPARE(ModVaCo::gtEntidad.DG_RAZSOCIAL, QStringLiteral("TALLERES ONDARRA"));
}

void TstLecturas::elegirSinPoderLeer_data()
{
    QTest::addColumn<int>("idioma");
    QTest::addColumn<bool>("bloqueada"); // the general database held, or the entity's row unreadable
    QTest::newRow("Spanish, held") << 1 << true;
    QTest::newRow("Basque, held") << 2 << true;
    QTest::newRow("Spanish, unreadable") << 1 << false;
    QTest::newRow("Basque, unreadable") << 2 << false;
}

// "Seleccionar" on an entity of the list whose general data cannot be read: the failure is told
// once in the user's language (the lock by its question, another failure by the library's one
// report), and the user stays on the list with no entity chosen and nothing opened.
void TstLecturas::elegirSinPoderLeer()
{
    QFETCH(int, idioma);
    QFETCH(bool, bloqueada);
    Escenario e(QString::fromLatin1(kCompleta));
    QVERIFY(e.ok);
    ModIdioma::Grabar_Idioma(ModVaCo::gtAjustes.usuario, idioma, ModVaCo::Base_General());
    Arranque::Leer_Idioma();
    e.abrirVentana();
    const QString letra = idioma == 1 ? QStringLiteral("C") : QStringLiteral("E");
    e.mdi()->Mostrar_Entidades();
    e.celda(QStringLiteral("Entidades"), 1, 2);
    e.msg().limpiar();
    e.errores().clear();
    std::unique_ptr<qxtest::Bloqueo> bloqueo;
    if (bloqueada) {
        bloqueo = std::make_unique<qxtest::Bloqueo>(e.carpeta().general());
        QVERIFY(bloqueo->ok);
        e.msg().responder(clsMensaje::Cancelar);
    } else {
        QVERIFY(e.sql(QStringLiteral("ALTER TABLE DBQXDAGE RENAME COLUMN DG_WEB TO WEB_APARTE")));
    }
    e.click(QStringLiteral("Boton(0)"));
    if (bloqueada) {
        QCOMPARE(e.msg().cuenta(), 1);
        QCOMPARE(e.msg().ultimo().titulo, Textos::Texto_Comun(6, letra));
        QCOMPARE(e.errores().count(), 0);
    } else {
        QCOMPARE(e.msg().cuenta(), 0);
        QCOMPARE(e.errores().count(), 1);
        const QString texto = e.errores().entries.first().text;
        QVERIFY2(texto.startsWith(Textos::Texto_Comun(220, letra) + u'\r'), qPrintable(texto));
    }
    QVERIFY(e.w<FrmEntid>(QStringLiteral("FrmEntid")));
    QVERIFY(!e.mdi()->findChild<FrmDept *>());
    QCOMPARE(ModVaCo::gtEntidad.DG_NIF, QString());
    QCOMPARE(e.mdi()->textoEntidad(), QString());
}

void TstLecturas::listasSinPoderLeer_data()
{
    QTest::addColumn<QString>("via"); // how the user reaches the screen
    QTest::addColumn<int>("pagina");  // of the general-data screen
    QTest::addColumn<QString>("lista");
    QTest::addColumn<QStringList>("botones"); // what adds, changes, deletes or takes from the list
    QTest::newRow("entity list") << "entidades" << 0 << "Entidades"
                                 << QStringList{"Boton(0)", "Boton(1)", "Boton(3)"};
    QTest::newRow("representatives") << "datos" << 0 << "GridRele"
                                     << QStringList{"BotRepr(0)", "BotRepr(1)", "BotRepr(2)"};
    QTest::newRow("activities") << "datos" << 2 << "GridCNAE"
                                << QStringList{"BotCNAE(0)", "BotCNAE(1)", "BotCNAE(2)"};
    QTest::newRow("de-minimis aid") << "datos" << 4 << "GridMINI"
                                    << QStringList{"BotMini(0)", "BotMini(1)", "BotMini(2)"};
    QTest::newRow("register list of the wizard") << "asistente" << 0 << "GridENT"
                                                 << QStringList{"Boton(3)", "Boton(5)"};
    QTest::newRow("representative picker") << "representante" << 1 << "GridRE" << QStringList{};
}

// Every list of the program opened as the user opens it while another program holds the general
// database, the lock question answered Cancelar (the lists of the general-data screen, which
// opens only with them read, read again so by a delete tried meanwhile): the list says it could
// not be read and how to read it, nothing is begun, changed, deleted or taken from it (nor the
// general data stored from a screen whose lists could not be read), and no stored row changes.
// Once the file is free, a click on the list reads it and the buttons come back.
void TstLecturas::listasSinPoderLeer()
{
    QFETCH(QString, via);
    QFETCH(int, pagina);
    QFETCH(QString, lista);
    QFETCH(QStringList, botones);
    Escenario e(QString::fromLatin1(kCompleta)
                + "INSERT INTO DBQXMINI VALUES ('FORMACION', 2002, 'DIPUTACION', 100, 'A', ' 12345674', 'ZZ');"
                  "INSERT INTO DBVNREAP (ReaForJur, ReaNifDni, ReaDiscri, ReaRazSocNom, DEPARTAMENTO)"
                  " VALUES ('A', ' 12345674', '01', 'TALLERES ONDARRA', '');");
    QVERIFY(e.ok);
    const QStringList tablas = kTablas + QStringList{QStringLiteral("DBQXMINI"), QStringLiteral("DBVNREAP")};
    const QStringList antes = qxtest::Foto(e, QStringLiteral("BASGEN"), tablas);
    std::unique_ptr<qxtest::Bloqueo> bloqueo;
    // Every question on the held file answered Cancelar.
    auto bloquear = [&] {
        bloqueo = std::make_unique<qxtest::Bloqueo>(e.carpeta().general());
        QVERIFY(bloqueo->ok);
        for (int i = 0; i < 20; ++i)
            e.msg().responder(clsMensaje::Cancelar);
    };
    const QString aviso = Textos::Texto_Comun(200, QStringLiteral("C")) + u'\n'
                          + Textos::Texto_Comun(201, QStringLiteral("C"));

    // The list unread, what writes from it off; then read by a click once the file is free.
    auto comprobar = [&](qxtest::Usuario &u) {
        auto *grid = u.w<GridEX>(lista);
        QVERIFY(grid);
        QVERIFY(!grid->leida());
        QCOMPARE(grid->avisoSinLeer(), aviso);
        for (const QString &b : botones)
            QVERIFY2(!u.w(b)->isEnabled(), qPrintable(b));
        // Still held: the list still unread, asked again (a modal dialog opened by the action that
        // met the lock is part of that action, which the user chose not to let wait).
        e.msg().limpiar();
        u.click(lista);
        QVERIFY(!grid->leida());
        if (via != u"representante") {
            QCOMPARE(e.msg().cuenta(), 1);
            QCOMPARE(e.msg().ultimo().titulo, Textos::Texto_Comun(6, QStringLiteral("C")));
        }
        bloqueo.reset();
        u.click(lista);
        QVERIFY(grid->leida());
        QCOMPARE(grid->avisoSinLeer(), QString());
        QCOMPARE(grid->filas(), 1);
        for (const QString &b : botones)
            QVERIFY2(u.w(b)->isEnabled(), qPrintable(b));
    };

    if (via == u"entidades") {
        QVERIFY(e.elegirEntidad(QStringLiteral(" 12345674"), QStringLiteral("ZZ")));
        bloquear();
        e.click(QStringLiteral("Barra(3)"));
        comprobar(e);
    } else if (via == u"asistente") {
        e.mdi()->Mostrar_Entidades();
        e.click(QStringLiteral("Boton(1)"));
        e.click(QStringLiteral("TIPENT(0)"));
        e.click(QStringLiteral("Boton(1)"));
        QTRY_VERIFY(e.w<FrmIDen2>(QStringLiteral("FrmIDen2")));
        bloquear();
        e.escribir(QStringLiteral("Dato(1)"), QStringLiteral("12345674"));
        e.click(QStringLiteral("Busqueda"));
        QVERIFY(e.w(QStringLiteral("Boton(4)"))->isEnabled());
        comprobar(e);
    } else if (via == u"datos") {
        // The screen opens only once its lists are read (abrirDatosSinPoderLeer): its list is left
        // unread by a delete tried while the file is held, which reads it again.
        QVERIFY(e.abrirDatos());
        e.paginaDatos(pagina);
        QVERIFY(bloqueo = e.listaSinLeer(lista, botones.first().chopped(3)));
        for (int i = 0; i < 20; ++i)
            e.msg().responder(clsMensaje::Cancelar);
        QVERIFY(!e.w(QStringLiteral("Boton(2)"))->isEnabled()); // Terminar
        comprobar(e);
        // Terminar comes back once the list is read.
        QVERIFY(e.w(QStringLiteral("Boton(2)"))->isEnabled());
    } else {
        QVERIFY(e.abrirDatos());
        e.paginaDatos(pagina);
        bloquear();
        qxtest::EnDialogo([&](QWidget *dialogo) {
            qxtest::Usuario u(dialogo);
            comprobar(u);
            u.celda(lista, 1, 1);
            u.click(QStringLiteral("Boton(0)"));
        });
        e.click(QStringLiteral("Boton(6)"));
        QCOMPARE(e.texto(QStringLiteral("Dato(29)")), QStringLiteral("JON ARANA"));
    }
    QVERIFY(!QTest::currentTestFailed());
    QCOMPARE(qxtest::Foto(e, QStringLiteral("BASGEN"), tablas), antes);
}

// A Basque user's start with the general database held, Cancelar answered: neither the language
// nor the entity list could be read, and the program shows Spanish. Once the file is free, a click
// on the list reads it and the user's language with it: the list, the toolbar and the screens
// opened after it are in Basque.
void TstLecturas::idiomaConLaListaReleida()
{
    Escenario e(QString::fromLatin1(kCompleta), Escenario::Ventana::Ninguna);
    QVERIFY(e.ok);
    ModIdioma::Grabar_Idioma(ModVaCo::gtAjustes.usuario, 2, ModVaCo::Base_General());
    {
        // The start: the language read, the window shown, the list read.
        qxtest::Bloqueo bloqueo(e.carpeta().general());
        QVERIFY(bloqueo.ok);
        for (int i = 0; i < 4; ++i)
            e.msg().responder(clsMensaje::Cancelar);
        Arranque::Leer_Idioma();
        e.abrirVentana();
        e.mdi()->Mostrar_Entidades();
        QVERIFY(!e.w<GridEX>(QStringLiteral("Entidades"))->leida());
        QCOMPARE(e.w(QStringLiteral("Boton(0)"))->property("text").toString(), Carga_Texto(6010));
        QCOMPARE(Textos::Idioma(), 1);
    }
    e.msg().limpiar();
    e.click(QStringLiteral("Entidades"));
    QCOMPARE(e.msg().cuenta(), 0);
    auto *lista = e.w<GridEX>(QStringLiteral("Entidades"));
    QVERIFY(lista->leida());
    QCOMPARE(Textos::Idioma(), 2);
    QCOMPARE(e.w(QStringLiteral("Boton(0)"))->property("text").toString(), ModUtil::Texto_Numero(26010));
    QCOMPARE(lista->titulo(2), ModUtil::Texto_Numero(20210));
    QCOMPARE(e.mdi()->boton(1)->toolTip(), ModUtil::Texto_Numero(27001));
    QVERIFY(e.abrirDatos());
    QCOMPARE(e.w(QStringLiteral("Boton(2)"))->property("text").toString(), ModUtil::Texto_Numero(29010));
}

void TstLecturas::salidaConLaBaseRetenida_data()
{
    QTest::addColumn<int>("pagina");
    QTest::addColumn<QString>("abrir");              // the editor's new or the row chosen
    QTest::addColumn<QList<QPair<int, QString>>>("cajas");
    QTest::addColumn<QString>("grabar");             // what stores
    QTest::addColumn<QStringList>("salida");         // the way back, clicked in order
    using Cajas = QList<QPair<int, QString>>;
    QTest::newRow("general data, Terminar") << 0 << QString() << Cajas{} << "Boton(2)" << QStringList{"Boton(8)"};
    QTest::newRow("representative, Aceptar")
        << 0 << "BotRepr(0)" << Cajas{{4, "MIREN ETXEBERRIA"}, {5, "87654321"}, {37, "X"}} << "BotRepr(3)"
        << QStringList{"BotRepr(4)", "Boton(8)"};
    QTest::newRow("representative, Borrar") << 0 << "GridRele" << Cajas{} << "BotRepr(2)" << QStringList{"Boton(8)"};
    QTest::newRow("activity, Aceptar") << 2 << "BotCNAE(0)" << Cajas{{14, "722"}, {15, "PROGRAMAS"}} << "BotCNAE(3)"
                                       << QStringList{"BotCNAE(4)", "Boton(8)"};
    QTest::newRow("activity, Borrar") << 2 << "GridCNAE" << Cajas{} << "BotCNAE(2)" << QStringList{"Boton(8)"};
    QTest::newRow("aid, Aceptar")
        << 4 << "BotMini(0)" << Cajas{{27, "FORMACION"}, {28, "2002"}, {39, "DIPUTACION"}, {40, "100"}} << "BotMini(3)"
        << QStringList{"BotMini(4)", "Boton(8)"};
}

// Every store of the general-data screen tried while another program holds the general database,
// Cancelar answered: nothing is stored, the screen or its editor stays with what was typed, and the
// way back that stores nothing still leaves, with the file still held, to the side bar.
void TstLecturas::salidaConLaBaseRetenida()
{
    QFETCH(int, pagina);
    QFETCH(QString, abrir);
    using Cajas = QList<QPair<int, QString>>;
    QFETCH(Cajas, cajas);
    QFETCH(QString, grabar);
    QFETCH(QStringList, salida);
    Escenario e(QString::fromLatin1(kCompleta)
                + "INSERT INTO DBQXMINI VALUES ('OBRAS', 2001, 'AYUNTAMIENTO', 50, 'A', ' 12345674', 'ZZ');");
    QVERIFY(e.ok);
    const QStringList tablas = kTablas + QStringList{QStringLiteral("DBQXMINI")};
    const QStringList antes = qxtest::Foto(e, QStringLiteral("BASGEN"), tablas);
    QVERIFY(e.abrirDatos());
    e.paginaDatos(pagina);
    if (abrir.startsWith(u"Grid"))
        e.celda(abrir, 1, 3);
    else if (!abrir.isEmpty())
        e.click(abrir);
    for (const auto &[caja, texto] : cajas)
        e.escribir(QStringLiteral("Dato(%1)").arg(caja), texto);
    if (!cajas.isEmpty())
        qxtest::Usuario::tab();
    qxtest::Bloqueo bloqueo(e.carpeta().general());
    QVERIFY(bloqueo.ok);
    e.msg().limpiar();
    e.errores().clear();
    const bool borrar = grabar.endsWith(u"(2)") && grabar != u"Boton(2)";
    if (borrar)
        e.msg().responder(clsMensaje::Si);
    for (int i = 0; i < 6; ++i)
        e.msg().responder(clsMensaje::Cancelar);
    e.click(grabar);
    QCOMPARE(e.msg().cuenta(), borrar ? 2 : 1);
    QCOMPARE(e.msg().ultimo().titulo, Textos::Texto_Comun(6, QStringLiteral("C")));
    QVERIFY(e.w<FrmDatos>(QStringLiteral("FrmDatos")));
    for (const auto &[caja, texto] : cajas)
        QCOMPARE(e.texto(QStringLiteral("Dato(%1)").arg(caja)), texto);
    // The way back, the file still held.
    e.msg().limpiar();
    e.msg().responder(clsMensaje::Si);
    for (const QString &b : salida)
        e.click(b);
    QCOMPARE(e.textos(), QStringList{Carga_Texto(5053)});
    QTRY_VERIFY(!e.w<FrmDatos>(QStringLiteral("FrmDatos")));
    QVERIFY(e.mdi()->boton(3)->isEnabled());
    QVERIFY(e.w<FrmDept>(QStringLiteral("FrmDept"))->barra()->isEnabled());
    bloqueo.soltar();
    QCOMPARE(qxtest::Foto(e, QStringLiteral("BASGEN"), tablas), antes);
}

void TstLecturas::abrirDatosSinPoderLeer_data()
{
    QTest::addColumn<QString>("fallo"); // the table that cannot be read; none: the file held, Cancelar
    QTest::newRow("general database held, Cancelar") << QString();
    QTest::newRow("representatives unreadable") << QStringLiteral("DBQXRELE");
    QTest::newRow("de-minimis aid unreadable (page 5)") << QStringLiteral("DBQXMINI");
}

// "Introducir Datos Generales" while the entity's data cannot be read: the screen does not open,
// with nothing shown as if the entity had no data; the user stays on the side bar as it was, its
// bars and the toolbar on, told only what the read told (the lock by its question, another failure
// by the library's one report), and nothing is stored. Once the file reads, the screen opens with
// every box as stored and every list read, and Terminar stores what was read with the one box typed
// over, nothing else changed.
void TstLecturas::abrirDatosSinPoderLeer()
{
    QFETCH(QString, fallo);
    Escenario e(QString::fromLatin1(kCompleta) + kTodoGuardado
                + "INSERT INTO DBQXMINI VALUES ('FORMACION', 2002, 'DIPUTACION', 100, 'A', ' 12345674', 'ZZ');");
    QVERIFY(e.ok);
    const QStringList tablas = kTablas + QStringList{QStringLiteral("DBQXMINI")};
    QVERIFY(e.elegirEntidad(QStringLiteral(" 12345674"), QStringLiteral("ZZ")));
    const QString entidad = e.mdi()->textoEntidad();
    const QStringList antes = qxtest::Foto(e, QStringLiteral("BASGEN"), tablas);
    e.msg().limpiar();
    e.errores().clear();
    {
        std::unique_ptr<qxtest::Bloqueo> bloqueo;
        if (fallo.isEmpty()) {
            bloqueo = std::make_unique<qxtest::Bloqueo>(e.carpeta().general());
            QVERIFY(bloqueo->ok);
            for (int i = 0; i < 10; ++i)
                e.msg().responder(clsMensaje::Cancelar);
        } else {
            QVERIFY(e.sql(QStringLiteral("ALTER TABLE %1 RENAME TO APARTE").arg(fallo)));
        }
        e.click(QStringLiteral("Barra(1,1)"));
        Dicho_Una_Vez(e, fallo.isEmpty());
        QVERIFY(!e.w<FrmDatos>(QStringLiteral("FrmDatos")));
        auto *lateral = e.w<FrmDept>(QStringLiteral("FrmDept"));
        QVERIFY(lateral && lateral->isVisible());
        QVERIFY(lateral->barra()->isEnabled() && lateral->barra2()->isEnabled());
        QVERIFY(e.mdi()->boton(3)->isEnabled());
        QCOMPARE(e.mdi()->textoEntidad(), entidad);
        QCOMPARE(ModVaCo::gtEntidad.DG_WEB, QStringLiteral("WWW.ONDARRA.EUS"));
    }
    if (!fallo.isEmpty())
        QVERIFY(e.sql(QStringLiteral("ALTER TABLE APARTE RENAME TO %1").arg(fallo)));
    QCOMPARE(qxtest::Foto(e, QStringLiteral("BASGEN"), tablas), antes);

    // The file free: everything read, as stored.
    e.msg().limpiar();
    e.errores().clear();
    e.click(QStringLiteral("Barra(1,1)"));
    QVERIFY(e.w<FrmDatos>(QStringLiteral("FrmDatos")));
    QCOMPARE(e.textos(), QStringList{});
    QCOMPARE(e.errores().count(), 0);
    for (const auto &[caja, columna] : kCajas)
        QCOMPARE(e.texto(QStringLiteral("Dato(%1)").arg(caja)),
                 e.valor(QStringLiteral("SELECT %1 FROM DBQXDAGE WHERE DG_DISCRIMI = 'ZZ'").arg(columna)));
    QCOMPARE(e.w<QLabel>(QStringLiteral("LblMUNICIPIO"))->text(), QStringLiteral("ARRIGORRIA"));
    for (const auto &[pagina, lista] : kListasDatos) {
        e.paginaDatos(pagina);
        auto *grid = e.w<GridEX>(lista);
        QVERIFY2(grid->leida() && grid->filas() == 1, qPrintable(lista));
        QVERIFY(e.w(QStringLiteral("Boton(2)"))->isEnabled());
    }
    e.paginaDatos(0);
    e.escribir(QStringLiteral("Dato(1)"), QStringLiteral("CALLE BERRIA 9"));
    e.click(QStringLiteral("Boton(2)"));
    QCOMPARE(e.textos(), QStringList{});
    QTRY_VERIFY(!e.w<FrmDatos>(QStringLiteral("FrmDatos")));
    const QStringList fila = antes.filter(QStringLiteral("DBQXDAGE:"));
    QCOMPARE(fila.size(), 1);
    QString grabada = fila.first();
    grabada.replace(QStringLiteral("'CALLE NAGUSIA 4'"), QStringLiteral("'CALLE BERRIA 9'"));
    QCOMPARE(qxtest::Cambios(antes, qxtest::Foto(e, QStringLiteral("BASGEN"), tablas)),
             (QStringList{QStringLiteral("- ") + fila.first(), QStringLiteral("+ ") + grabada}));
}

void TstLecturas::entidadConLaBaseRetenida_data()
{
    QTest::addColumn<QString>("accion");
    QTest::addColumn<bool>("soltar"); // the file let go of as the question shows, before Cancelar
    for (const bool soltar : {false, true}) {
        const char *caso = soltar ? "let go of as asked" : "held";
        QTest::addRow("entity list, Seleccionar, %s", caso) << "seleccionar" << soltar;
        QTest::addRow("entity list, Pantalla principal, %s", caso) << "principal" << soltar;
        QTest::addRow("side bar, general data, %s", caso) << "datos" << soltar;
        QTest::addRow("side bar, print, %s", caso) << "imprimir" << soltar;
        QTest::addRow("side bar, programme, %s", caso) << "programa" << soltar; // JZ04, told if started
        QTest::addRow("toolbar, package, %s", caso) << "paquete" << soltar;
    }
}

// An entity chosen in the list, or an action on the current entity, while another program holds
// the general database, the question answered Cancelar, the file still held or let go of as it is
// asked: nothing is done as the user asked (nothing chosen, opened, printed or started), nothing
// more is told, and the user stays where they were, the entity as it was.
void TstLecturas::entidadConLaBaseRetenida()
{
    QFETCH(QString, accion);
    QFETCH(bool, soltar);
    Escenario e(QString::fromLatin1(kCompleta));
    QVERIFY(e.ok);
    const bool enLaLista = accion == u"seleccionar" || accion == u"principal";
    if (accion == u"seleccionar")
        e.mdi()->Mostrar_Entidades();
    else
        QVERIFY(e.elegirEntidad(QStringLiteral(" 12345674"), QStringLiteral("ZZ")));
    if (accion == u"principal")
        e.click(QStringLiteral("Barra(3)"));
    if (enLaLista)
        e.celda(QStringLiteral("Entidades"), 1, 2);
    const QString entidad = e.mdi()->textoEntidad();
    const QString nif = ModVaCo::gtEntidad.DG_NIF;
    const QStringList antes = qxtest::Foto(e, QStringLiteral("BASGEN"), kTablas);
    const QMap<QString, QString> botones{{QStringLiteral("seleccionar"), QStringLiteral("Boton(0)")},
                                         {QStringLiteral("principal"), QStringLiteral("Boton(4)")},
                                         {QStringLiteral("datos"), QStringLiteral("Barra(1,1)")},
                                         {QStringLiteral("imprimir"), QStringLiteral("Barra(1,2)")},
                                         {QStringLiteral("programa"), QStringLiteral("Barra2(1,1)")},
                                         {QStringLiteral("paquete"), QStringLiteral("Barra(9)")}};
    e.msg().limpiar();
    e.errores().clear();
    e.impresiones().jobs.clear();
    {
        qxtest::Bloqueo bloqueo(e.carpeta().general());
        QVERIFY(bloqueo.ok);
        if (soltar)
            MensajesPrueba::alMostrarse([&](const MensajesPrueba::Mostrado &) { bloqueo.soltar(); });
        for (int i = 0; i < 4; ++i)
            e.msg().responder(clsMensaje::Cancelar);
        const QStringList dialogos = qxtest::EnCadaDialogo([&] { e.click(botones.value(accion)); },
                                                           [](QWidget *) {}, QStringLiteral("Boton(0)"));
        MensajesPrueba::alMostrarse({});
        QCOMPARE(dialogos, QStringList());
        Dicho_Una_Vez(e, true);
        QCOMPARE(e.impresiones().jobs.size(), 0);
        QCOMPARE(ModVaCo::gtEntidad.DG_NIF, nif);
        QCOMPARE(e.mdi()->textoEntidad(), entidad);
        QVERIFY(!e.w<FrmDatos>(QStringLiteral("FrmDatos")));
        if (enLaLista) {
            auto *lista = e.w<FrmEntid>(QStringLiteral("FrmEntid"));
            QVERIFY(lista && lista->isVisible());
        } else {
            auto *lateral = e.w<FrmDept>(QStringLiteral("FrmDept"));
            QVERIFY(lateral && lateral->isVisible());
            QVERIFY(lateral->barra()->isEnabled() && lateral->barra2()->isEnabled());
            QVERIFY(e.mdi()->boton(3)->isEnabled());
        }
    }
    QCOMPARE(qxtest::Foto(e, QStringLiteral("BASGEN"), kTablas), antes);
}

void TstLecturas::paqueteConLaBaseRetenida_data()
{
    QTest::addColumn<bool>("imprimir"); // the package dialog's print, or its build
    QTest::addColumn<bool>("soltar");   // the file let go of as the question shows, before Cancelar
    QTest::newRow("build") << false << false;
    QTest::newRow("print") << true << false;
    QTest::newRow("build, let go of as asked") << false << true;
    QTest::newRow("print, let go of as asked") << true << true;
}

// The package dialog's build or print pressed while another program holds the general database,
// Cancelar answered at the check of the entity, the file still held or let go of as it is asked:
// the build or print is left undone as the question said, told by it alone (no failed build, no
// printer blamed), nothing printed or written, and the dialog stays as it was. Once the file is
// free, the same press builds or prints.
void TstLecturas::paqueteConLaBaseRetenida()
{
    QFETCH(bool, imprimir);
    QFETCH(bool, soltar);
    Escenario e(QString::fromLatin1(kCompleta));
    QVERIFY(e.ok);
    QVERIFY(e.sql(QStringLiteral("BASWQ"), QStringLiteral("INSERT INTO DBQXWQPR (QXPRNIF, QXPRDISCRIMI, QXPRIDPRO,"
                                                         " QXPRVALIDADO) VALUES (' 12345674', 'ZZ', 1, 1);")));
    QVERIFY(e.elegirEntidad(QStringLiteral(" 12345674"), QStringLiteral("ZZ")));
    const QString envios = ModXML::Carpeta_Envio();
    bool abierto = false;
    qxtest::EnDialogo([&](QWidget *dialogo) {
        abierto = true;
        const qxtest::Usuario u(dialogo);
        QVERIFY(seleccionarSolicitudes(dialogo, {{QStringLiteral("WQ"), QStringLiteral("1")}}));
        const QString boton = imprimir ? QStringLiteral("Boton(2)") : QStringLiteral("Boton(1)");
        if (imprimir) {
            responderMedio(1);
            u.click(QStringLiteral("Boton(1)"));
            QVERIFY(u.w(boton)->isEnabled());
        }
        const QStringList paquetes = QDir(envios).entryList(QDir::Files);
        const QString nombre = ModVaCo::gsNombreEnvio;
        {
            qxtest::Bloqueo bloqueo(e.carpeta().general());
            QVERIFY(bloqueo.ok);
            e.msg().limpiar();
            e.errores().clear();
            e.impresiones().jobs.clear();
            if (soltar)
                MensajesPrueba::alMostrarse([&](const MensajesPrueba::Mostrado &m) {
                    if (m.titulo == Textos::Texto_Comun(6, QStringLiteral("C")))
                        bloqueo.soltar();
                });
            for (int i = 0; i < 10; ++i)
                e.msg().responder(clsMensaje::Cancelar);
            if (!imprimir)
                responderMedio(1);
            u.click(boton);
            MensajesPrueba::alMostrarse({});
            Dicho_Una_Vez(e, true);
            QCOMPARE(e.impresiones().jobs.size(), 0);
            QVERIFY(dialogo->isVisible());
            QVERIFY(u.w(boton)->isEnabled());
            QCOMPARE(QDir(envios).entryList(QDir::Files), paquetes);
            QCOMPARE(ModVaCo::gsNombreEnvio, nombre);
        }
        e.msg().limpiar();
        if (!imprimir)
            responderMedio(1);
        u.click(boton);
        QCOMPARE(e.errores().count(), 0);
        if (imprimir) {
            QVERIFY(!e.impresiones().jobs.isEmpty());
            for (const report::PrintJob &j : std::as_const(e.impresiones().jobs))
                QCOMPARE(j.result, 0);
        } else {
            QCOMPARE(e.msg().cuenta(), 2); // built, and where
            QVERIFY(ModVaCo::gsNombreEnvio != nombre);
            QVERIFY(QDir(envios).entryList(QDir::Files).size() > paquetes.size());
        }
        u.click(QStringLiteral("Boton(0)"));
    });
    e.click(QStringLiteral("Barra(9)"));
    QVERIFY(abierto);
}

// A new entity's store (step 2 of the wizard, Grabar) while another program holds the general
// database, Cancelar answered: nothing is stored and nothing else told, the step stays with what
// was typed; once the file is free, Grabar stores it and the list shows it.
void TstLecturas::altaConLaBaseRetenida()
{
    Escenario e(QString::fromLatin1(kCompleta));
    QVERIFY(e.ok);
    e.mdi()->Mostrar_Entidades();
    e.click(QStringLiteral("Boton(1)"));
    e.click(QStringLiteral("TIPENT(0)"));
    e.click(QStringLiteral("Boton(1)"));
    QTRY_VERIFY(e.w<FrmIDen2>(QStringLiteral("FrmIDen2")));
    e.escribir(QStringLiteral("Dato(1)"), QStringLiteral("48102313"));
    e.escribir(QStringLiteral("Dato(3)"), QStringLiteral("ARRIGORRIA ELECTRICIDAD"));
    const QStringList antes = qxtest::Foto(e, QStringLiteral("BASGEN"), kTablas);
    {
        qxtest::Bloqueo bloqueo(e.carpeta().general());
        QVERIFY(bloqueo.ok);
        e.msg().limpiar();
        e.errores().clear();
        for (int i = 0; i < 10; ++i)
            e.msg().responder(clsMensaje::Cancelar);
        e.click(QStringLiteral("Boton(2)"));
        Dicho_Una_Vez(e, true);
        QVERIFY(e.w<FrmIDen2>(QStringLiteral("FrmIDen2")));
        QCOMPARE(e.texto(QStringLiteral("Dato(1)")), QStringLiteral("48102313"));
        QCOMPARE(e.texto(QStringLiteral("Dato(3)")), QStringLiteral("ARRIGORRIA ELECTRICIDAD"));
    }
    QCOMPARE(qxtest::Foto(e, QStringLiteral("BASGEN"), kTablas), antes);
    e.msg().limpiar();
    e.click(QStringLiteral("Boton(2)"));
    QCOMPARE(e.textos(), QStringList{});
    QTRY_VERIFY(!e.w<FrmIDen2>(QStringLiteral("FrmIDen2")));
    QCOMPARE(e.cuenta("SELECT count(*) FROM DBQXDAGE WHERE DG_NIF = ' 48102313'"
                      " AND DG_RAZSOCIAL = 'ARRIGORRIA ELECTRICIDAD'"),
             1);
    auto *lista = e.w<GridEX>(QStringLiteral("Entidades"));
    QVERIFY(lista && lista->buscarFila(4, QStringLiteral("ARRIGORRIA ELECTRICIDAD")) > 0);
}

QX_TEST(TstLecturas)
#include "tst_lecturas.moc"
