#include "apps/umbrella/ModVaCo.h"
#include "apps/umbrella/ModXML.h"
#include "apps/umbrella/tests/Escenario.h"
#include "platform/testsupport/DiscoLleno.h"

#include <QDir>
#include <QFile>
#include <QtTest>
#include <cerrno>
#include <cstring>
#include "platform/testsupport/TestMain.h"

using ModUtil::Carga_Texto;
using namespace ModVaCo;

namespace {

const QString kNif = QStringLiteral(" 12345674");

QStringList ficheros(const QString &carpeta)
{
    return QDir(carpeta).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

bool escribir(const QString &ruta, const QByteArray &bytes)
{
    QFile f(ruta);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray leer(const QString &ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// The package build as the program runs it, on what builds that ended half-way left, on names
// other builds took, and on a work folder that cannot be written.
class TstPaquete : public QObject {
    Q_OBJECT

    std::unique_ptr<Escenario> m_e;

private slots:
    void init()
    {
        m_e = std::make_unique<Escenario>(
            QStringLiteral("INSERT INTO DBQXDAGE (DG_FJURIDICA, DG_NIF, DG_DISCRIMI, DG_RAZSOCIAL, DG_DATOSCOR)"
                           " VALUES ('A', ' 12345674', 'ZZ', 'Talleres Ondarra', 1)"),
            Escenario::Ventana::Ninguna);
        QVERIFY(m_e->ok);
        QVERIFY(m_e->sql(QStringLiteral("BASWQ"),
                         QStringLiteral("INSERT INTO DBQXWQPR (QXPRNIF, QXPRDISCRIMI, QXPRIDPRO, QXPRVALIDADO)"
                                        " VALUES (' 12345674', 'ZZ', 1, 1)")));
        gtEntidad.DG_FJURIDICA = QStringLiteral("A");
        gtEntidad.DG_NIF = kNif;
        gtEntidad.DG_DISCRIMI = QStringLiteral("ZZ");
        gtEntidad.DG_RAZSOCIAL = QStringLiteral("Talleres Ondarra");
        gcSolicitudes = {Solicitud{QStringLiteral("WQ"), QStringLiteral("1"), true, QString()}};
    }
    void cleanup()
    {
        ModXML::Fijar_Parada({});
        m_e.reset();
    }

    // A build ended between its log and its package, with the temporary file of its package's
    // copy beside them and that of its log in the work folder: the next build removes them as it
    // starts, before writing anything, also when it goes no further (a template is missing).
    void loQueDejaUnaGeneracionParadaSeRetiraAlEmpezar()
    {
        const QString envio = ModXML::Carpeta_Envio();
        ModXML::Fijar_Parada([] { return false; });
        QVERIFY(!ModXML::Generar_Disco_Duro());
        const QStringList dejados = ficheros(envio);
        QCOMPARE(dejados.size(), 1);
        QVERIFY2(dejados.first().endsWith(QStringLiteral(".LOG")), qPrintable(dejados.join(u' ')));
        QVERIFY(escribir(envio + QStringLiteral(".") + dejados.first().chopped(3) + gtDisco.EXTENXMLC
                             + QStringLiteral(".part-a1B2c3"),
                         "PK"));
        QVERIFY(escribir(gtDisco.UBICATMP + u'.' + gtDisco.FICHLOG + QStringLiteral(".part-x9Y8z7"), "Fichero"));
        QVERIFY(escribir(envio + QStringLiteral("notas.txt"), "mías"));

        ModXML::Fijar_Parada({});
        QVERIFY(QFile::remove(ModXML::Plantilla(gtDisco.BASKW)));
        QVERIFY(!ModXML::Generar_Disco_Duro());
        QCOMPARE(ficheros(envio), QStringList{QStringLiteral("notas.txt")});
        for (const QString &n : ficheros(gtDisco.UBICATMP))
            QVERIFY2(!n.contains(QStringLiteral(".part-")), qPrintable(n));
    }

    // Packages and logs of other builds stand under this second and the next ten: the build
    // replaces none of them and takes the first free second, its log and package agreeing.
    void nuncaSustituyeElPaqueteDeOtraGeneracion()
    {
        const QString envio = ModXML::Carpeta_Envio();
        QVERIFY(QDir().mkpath(envio));
        const QDateTime ahora = QDateTime::currentDateTime();
        QStringList ajenos;
        for (int s = -1; s <= 10; ++s) {
            const QString nombre = QStringLiteral("QXQX") + ahora.addSecs(s).toString(QStringLiteral("yyyyMMddHHmmss"));
            ajenos << nombre + QStringLiteral(".LOG") << nombre + u'.' + gtDisco.EXTENXMLC;
        }
        for (const QString &n : std::as_const(ajenos))
            QVERIFY(escribir(envio + n, "de otra generación"));

        QVERIFY(ModXML::Generar_Disco_Duro());
        for (const QString &n : std::as_const(ajenos))
            QCOMPARE(leer(envio + n), QByteArray("de otra generación"));
        const QString nombre = gsNombreEnvio;
        QVERIFY(!ajenos.contains(nombre + QStringLiteral("LOG")));
        QVERIFY(nombre > ajenos.last());
        QVERIFY(leer(envio + nombre + gtDisco.EXTENXMLC).startsWith("PK"));
        const QDateTime momento = QDateTime::fromString(nombre.mid(4, 14), QStringLiteral("yyyyMMddHHmmss"));
        QVERIFY(leer(envio + nombre + QStringLiteral("LOG")).contains(momento.toString(QStringLiteral("HH:mm:ss")).toLatin1()));
        QCOMPARE(ficheros(envio).size(), ajenos.size() + 2);
    }

    // Two builds one after the other, within a second: each has its own package and log.
    void dosGeneracionesSeguidasGuardanLasDos()
    {
        QVERIFY(ModXML::Generar_Disco_Duro());
        const QString primero = gsNombreEnvio;
        QVERIFY(ModXML::Generar_Disco_Duro());
        const QString segundo = gsNombreEnvio;
        QVERIFY2(segundo > primero, qPrintable(primero + u' ' + segundo));
        const QString envio = ModXML::Carpeta_Envio();
        QStringList esperados{primero + gtDisco.EXTENXMLC, primero + QStringLiteral("LOG"),
                              segundo + gtDisco.EXTENXMLC, segundo + QStringLiteral("LOG")};
        esperados.sort();
        QCOMPARE(ficheros(envio), esperados);
    }

    // A write in the work folder that the disk refuses: the failure tells the system's reason.
    void unaEscrituraFallidaDiceElMotivoDelSistema()
    {
        qxtest::DiscoLleno disco(4096);
        QVERIFY(disco.ok());
        gtDisco.UBICATMP = disco.dir() + QStringLiteral("/trabajo/");
        const QString motivo = QString::fromLocal8Bit(std::strerror(disco.soloLaCarpeta() ? ENOSPC : EFBIG));
        {
            qxtest::DiscoLleno::Lleno lleno(disco);
            QVERIFY(!ModXML::Generar_Disco_Duro());
        }
        const QString texto = m_e->ultimo();
        QVERIFY2(texto.startsWith(Carga_Texto(5074)), qPrintable(texto));
        QVERIFY2(texto.contains(motivo), qPrintable(texto + QStringLiteral(" / ") + motivo));
        QVERIFY2(!texto.contains(QStringLiteral("Unknown error")), qPrintable(texto));
        QVERIFY(!QFileInfo::exists(ModXML::Carpeta_Envio()) || ficheros(ModXML::Carpeta_Envio()).isEmpty());
    }
};

QX_TEST(TstPaquete)
#include "tst_paquete.moc"
