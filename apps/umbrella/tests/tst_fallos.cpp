// Failures of a full disk in QX04, told in the user's language and naming the file: the general
// data stored from their screen, and the submission package built in a full work folder. A general
// database made before its entities had identities is read as before.
#include "apps/umbrella/tests/Escenario.h"
#include "apps/umbrella/tests/PasosEnvio.h"
#include "apps/umbrella/FrmGenDis.h"
#include "apps/umbrella/ModXML.h"
#include "libs/entity/ModIdioma.h"
#include "platform/sys/FallosFichero.h"
#include "platform/testsupport/BaseAntigua.h"
#include "platform/testsupport/Bloqueo.h"
#include "platform/testsupport/FicherosAveriados.h"
#include "platform/testsupport/IdaVuelta.h"
#include "platform/testsupport/TestMain.h"

#include <QDir>
#include <QRegularExpression>
#include <cstring>
#include <optional>

using ModUtil::Carga_Texto;
using namespace ModVaCo;

namespace {

// The test entity with complete general data and one validated business-centre application.
const char *kEntidad =
    "INSERT INTO DBQXDAGE (DG_FJURIDICA, DG_NIF, DG_DISCRIMI, DG_RAZSOCIAL, DG_DEPARTAMENTO, DG_FJE, DG_ESTADO,"
    " DG_DOMSOCIAL, DG_MUNSOCIAL, DG_CPOSSOCIAL, DG_TFNO, DG_RESPONSA, DG_DNIRESPON, DG_DOMNOTIF, DG_MUNNOTIF,"
    " DG_CPOSNOTIF, DG_TFNONOTIF, DG_CEF, DG_CS, DG_DIGC, DG_NCB, DG_DATOSCOR) VALUES ('A', ' 12345674', 'ZZ',"
    " 'TALLERES ONDARRA', '', 'A', 'A', 'CALLE NAGUSIA 4', '48020', '48950', '944110201', 'ANE URIARTE', '12345678',"
    " 'CALLE 2', '48031', '48380', '946250700', '2100', '0418', '45', '0200051332', 1);"
    "INSERT INTO DBQXRELE VALUES (' 12345674', 'ZZ', 'JON ARANA', '12345678', 'Z');"
    "INSERT INTO DBQXCNAE VALUES (' 12345674', 'ZZ', '281', 'ESTRUCTURAS', 1);";

const char *kWQ =
    "INSERT INTO DBQXWQPR (QXPRNIF, QXPRDISCRIMI, QXPRIDPRO, QXPRVALIDADO) VALUES (' 12345674', 'ZZ', 1, 1);";

void Idiomas()
{
    QTest::addColumn<int>("idioma");
    QTest::newRow("Spanish") << 1;
    QTest::newRow("Basque") << 2;
}

QString Letra(int idioma)
{
    return idioma == 1 ? QStringLiteral("C") : QStringLiteral("E");
}

} // namespace

class TstFallos : public QObject {
    Q_OBJECT
private slots:
    void baseGeneralAntigua_data()
    {
        QTest::addColumn<int>("idioma");
        QTest::addColumn<bool>("soloLectura"); // otherwise held by another program at the start
        QTest::addColumn<QString>("accion");
        for (int idioma : {1, 2}) {
            const char *lengua = idioma == 1 ? "Spanish" : "Basque";
            QTest::addRow("%s: read-only, the entity deleted", lengua) << idioma << true << "borrar";
            QTest::addRow("%s: read-only, Terminar", lengua) << idioma << true << "terminar";
            QTest::addRow("%s: read-only, a representative deleted", lengua) << idioma << true << "fila";
            QTest::addRow("%s: held at the start, Terminar", lengua) << idioma << false << "terminar";
        }
        // Idioma 0: a user the general database holds no language row for (read as Spanish), whose
        // row cannot be stored either: that is told to no one, at no click.
        QTest::newRow("no language row: read-only, Terminar") << 0 << true << "terminar";
    }
    // A general database made before its entities had identities, which the program's start could
    // not give them. Opened where it cannot be written: the entity list lists, the general data
    // open and print, and a delete or store is refused as on any file that cannot be written,
    // naming the file, never as a damaged one; nothing changes. Held by another program while the
    // program started, then free: the first store gives the database its identities and stores.
    void baseGeneralAntigua()
    {
        QFETCH(int, idioma);
        QFETCH(bool, soloLectura);
        QFETCH(QString, accion);
        Escenario e(kEntidad, Escenario::Ventana::Ninguna);
        QVERIFY(e.ok);
        // The user the start reads, with the language chosen at an earlier start.
        Arranque::Leer_Configuracion(e.dir());
        if (idioma != 0)
            ModIdioma::Grabar_Idioma(gtAjustes.usuario, idioma, Base_General());
        const QString letra = Letra(idioma == 0 ? 1 : idioma);
        const QString base = e.carpeta().general();
        QVERIFY(qxtest::Sin_Identidades(base));
        const QStringList tablas{QStringLiteral("DBQXDAGE"), QStringLiteral("DBQXRELE"), QStringLiteral("DBQXCNAE")};
        const QStringList antes = qxtest::Foto(e, QStringLiteral("BASGEN"), tablas);
        std::optional<qxtest::SoloLectura> fijo;
        if (soloLectura) {
            fijo.emplace(base);
            if (!fijo->ok())
                QSKIP("no way to make a file read-only here");
            e.arrancar();
        } else {
            qxtest::Bloqueo bloqueo(base);
            QVERIFY(bloqueo.ok);
            for (int i = 0; i < 10; ++i)
                e.msg().responder(clsMensaje::Cancelar);
            e.arrancar();
        }
        QVERIFY(e.ok);
        e.msg().limpiar();
        // Read as before (a list the held file kept unread is read by a click).
        auto *lista = e.w<GridEX>(QStringLiteral("Entidades"));
        QVERIFY(lista);
        if (!lista->leida())
            e.click(QStringLiteral("Entidades"));
        QCOMPARE(lista->filas(), 1);
        QVERIFY(e.elegirEntidad(QStringLiteral(" 12345674"), QStringLiteral("ZZ")));
        QCOMPARE(e.mdi()->textoEntidad(), QStringLiteral("A -  12345674  -  TALLERES ONDARRA"));
        if (soloLectura) {
            e.click(QStringLiteral("Barra(1,2)"));
            QCOMPARE(e.impresiones().jobs.size(), 1);
            QCOMPARE(e.impresiones().jobs.first().result, 0);
        }
        e.msg().limpiar();
        if (accion == u"borrar") {
            e.click(QStringLiteral("Barra(3)"));
            e.celda(QStringLiteral("Entidades"), 1, 2);
            e.msg().responder({clsMensaje::Si, clsMensaje::Si});
            e.click(QStringLiteral("Boton(3)"));
        } else {
            QVERIFY(e.abrirDatos());
            QCOMPARE(e.w<GridEX>(QStringLiteral("GridRele"))->filas(), 1);
            if (accion == u"fila") {
                e.msg().responder(clsMensaje::Si);
                e.click(QStringLiteral("BotRepr(2)"));
                QCOMPARE(e.w<GridEX>(QStringLiteral("GridRele"))->filas(), 1);
            } else {
                e.escribir(QStringLiteral("Dato(1)"), QStringLiteral("CALLE BERRIA 9"));
                e.click(QStringLiteral("Boton(2)"));
            }
        }
        if (!soloLectura) {
            QCOMPARE(e.errores().count(), 0);
            QTRY_VERIFY(!e.w<FrmDatos>(QStringLiteral("FrmDatos")));
            QCOMPARE(e.valor("SELECT DG_DOMSOCIAL FROM DBQXDAGE"), QStringLiteral("CALLE BERRIA 9"));
            QCOMPARE(e.valor("SELECT count(*) FROM sqlite_master WHERE name = 'QX_IDENTIDADES'"), QStringLiteral("1"));
            return;
        }
        QCOMPARE(e.errores().count(), 1);
        const QString texto = e.errores().entries.first().text;
        QVERIFY2(texto.contains(qxtest::Frase_De_Fichero(11, letra, base)), qPrintable(texto));
        QVERIFY2(!texto.contains(qxtest::Frase_De_Fichero(12, letra, base)), qPrintable(texto));
        QCOMPARE(qxtest::Foto(e, QStringLiteral("BASGEN"), tablas), antes);
        QCOMPARE(e.mdi()->textoEntidad(), QStringLiteral("A -  12345674  -  TALLERES ONDARRA"));
    }

    // The general data stored on a full disk: the library's box tells it, the screen stays.
    void datosGeneralesEnDiscoLleno_data() { Idiomas(); }
    void datosGeneralesEnDiscoLleno()
    {
        QFETCH(int, idioma);
        Escenario e(kEntidad);
        QVERIFY(e.ok);
        // The user's language as they chose it: kept in the general database.
        ModIdioma::Grabar_Idioma(gtAjustes.usuario, idioma, Base_General());
        Arranque::Leer_Idioma();
        e.abrirVentana();
        FrmDatos *d = e.abrirDatos();
        QVERIFY(d);
        e.escribir(QStringLiteral("Dato(1)"), QStringLiteral("CALLE BERRIA 9"));
        qxtest::BaseEnDiscoLleno disco(e.carpeta().general());
        QVERIFY(disco.ok());
        {
            qxtest::DiscoLleno::Lleno lleno(disco.disco());
            e.click(QStringLiteral("Boton(2)"));
        }
        QVERIFY(e.errores().count() >= 1);
        QCOMPARE(e.errores().entries.first().title, QStringLiteral("ENT04LIB"));
        QCOMPARE(e.errores().entries.first().text, disco.descripcion(Letra(idioma)));
        QCOMPARE(e.w<FrmDatos>(QStringLiteral("FrmDatos")), d);
        QCOMPARE(e.texto(QStringLiteral("Dato(1)")), QStringLiteral("CALLE BERRIA 9"));
        QCOMPARE(e.valor(QStringLiteral("SELECT DG_DOMSOCIAL FROM DBQXDAGE WHERE DG_DISCRIMI = 'ZZ'")),
                 QStringLiteral("CALLE NAGUSIA 4"));
    }

    // The package built in a work folder with no room: the failure message gives the reason as
    // one sentence naming the file, the system's words after it.
    void paqueteEnDiscoLleno_data() { Idiomas(); }
    void paqueteEnDiscoLleno()
    {
        QFETCH(int, idioma);
        Escenario e(kEntidad, Escenario::Ventana::Ninguna);
        QVERIFY(e.ok);
        QVERIFY(e.sql(QStringLiteral("BASWQ"), QString::fromLatin1(kWQ)));
        Arranque::Fijar_Idioma(idioma);
        gtEntidad.DG_NIF = QStringLiteral(" 12345674");
        gtEntidad.DG_DISCRIMI = QStringLiteral("ZZ");
        gtEntidad.DG_RAZSOCIAL = QStringLiteral("TALLERES ONDARRA");
        qxtest::DiscoLleno disco(4096);
        QVERIFY(disco.ok());
        gtDisco.UBICATMP = disco.dir() + QStringLiteral("/trabajo/");
        FrmGenDis dialogo;
        dialogo.show();
        QVERIFY(seleccionarSolicitudes(&dialogo, {{QStringLiteral("WQ"), QStringLiteral("1")}}));
        {
            qxtest::DiscoLleno::Lleno lleno(disco);
            responderMedio(1);
            qxtest::Usuario(&dialogo).click(QStringLiteral("Boton(1)"));
        }
        // The first file the build writes is the copy of the first template.
        const QString copia = ModXML::Copia_Base(ModXML::Nombres_Cortos().first());
        const QString motivo = QString::fromLocal8Bit(std::strerror(disco.soloLaCarpeta() ? ENOSPC : EFBIG));
        QCOMPARE(e.msg().ultimo().titulo, Carga_Texto(7005));
        QCOMPARE(e.msg().ultimo().texto, Carga_Texto(5074) + u'\r'
                                             + FallosFichero::Texto(FallosFichero::Causa::DiscoLleno, copia, motivo));
        QVERIFY(!QFileInfo::exists(ModXML::Carpeta_Envio()) || QDir(ModXML::Carpeta_Envio()).isEmpty());
    }

    // A diskette with no room for the package: told as the same sentence, naming the package,
    // whether the room was found missing before the copy or by the copy.
    void disqueteLleno_data()
    {
        QTest::addColumn<int>("idioma");
        QTest::addColumn<int>("libre");
        QTest::newRow("Spanish, no room at all") << 1 << 0;
        QTest::newRow("Basque, no room at all") << 2 << 0;
        QTest::newRow("Spanish, room for a part") << 1 << 4096;
        QTest::newRow("Basque, room for a part") << 2 << 4096;
    }
    void disqueteLleno()
    {
        QFETCH(int, idioma);
        QFETCH(int, libre);
        Escenario e(kEntidad, Escenario::Ventana::Ninguna);
        QVERIFY(e.ok);
        QVERIFY(e.sql(QStringLiteral("BASWQ"), QString::fromLatin1(kWQ)));
        Arranque::Fijar_Idioma(idioma);
        gtEntidad.DG_NIF = QStringLiteral(" 12345674");
        gtEntidad.DG_DISCRIMI = QStringLiteral("ZZ");
        qxtest::DiscoLleno disco(libre);
        QVERIFY(disco.ok());
        if (!disco.soloLaCarpeta())
            QSKIP("the diskette's free room is read from a file system of its own");
        gtDisco.DISQUETERA = disco.dir() + u'/';
        FrmGenDis dialogo;
        dialogo.show();
        QVERIFY(seleccionarSolicitudes(&dialogo, {{QStringLiteral("WQ"), QStringLiteral("1")}}));
        responderMedio(0);
        qxtest::Usuario(&dialogo).click(QStringLiteral("Boton(1)"));
        const QStringList frase = Textos::Texto_Comun(10, Letra(idioma)).split(QStringLiteral("%1"));
        const QRegularExpression esperado(QRegularExpression::anchoredPattern(
            QRegularExpression::escape(Carga_Texto(5074) + u'\r' + frase.first() + gtDisco.DISQUETERA)
            + QStringLiteral("QXQX\\d{14}\\.") + QRegularExpression::escape(gtDisco.EXTENXMLC + frase.last())
            + QStringLiteral("( \\(.+\\))?"))); // the system's words, when a write found the disk full
        QVERIFY2(esperado.match(e.msg().ultimo().texto).hasMatch(), qPrintable(e.msg().ultimo().texto));
        QVERIFY(QDir(gtDisco.DISQUETERA).isEmpty());
    }
};

QX_TEST(TstFallos)
#include "tst_fallos.moc"
