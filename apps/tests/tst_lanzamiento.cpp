// QX04 starts the real programme programs for the chosen entity, and finds them running.
#include "apps/tests/Programas.h"
#include "apps/umbrella/FrmDept.h"
#include "apps/umbrella/FrmEntid.h"
#include "apps/umbrella/FrmIDen1.h"
#include "apps/umbrella/FrmIDen2.h"
#include "apps/umbrella/tests/Escenario.h"
#include "libs/common/ModUtil.h"
#include "libs/common/Textos.h"
#include "platform/sys/AppRegistry.h"
#include "platform/ui/GridEX.h"

#include <QFile>
#include <QtTest>

#include <csignal>
#include "platform/testsupport/TestMain.h"

using ModUtil::Carga_Texto;
using qxtest::EntidadPrueba;

class TstLanzamiento : public QObject {
    Q_OBJECT
private slots:
    void lanzar_data();
    void lanzar();
    void lanzarSociedadDadaDeAlta_data() { lanzar_data(); }
    void lanzarSociedadDadaDeAlta();
};

namespace {

// What a started program tells about itself, "key=value" lines of its trace file.
QString traza(const QString &fichero, const QString &clave)
{
    QFile f(fichero);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QString valor;
    for (const QString &linea : QString::fromUtf8(f.readAll()).split(u'\n')) {
        if (linea.startsWith(clave + u'='))
            valor = linea.mid(clave.size() + 1);
        else if (linea == clave)
            valor = clave;
    }
    return valor;
}

// Copies a built program into the test's program folder, where QX04 looks for it.
bool instalar(const QString &titulo, const QString &carpeta)
{
    const QString destino = carpeta + u'/' + titulo;
    return QFile::copy(qEnvironmentVariable("QX_PROGRAM_DIR") + u'/' + titulo, destino)
        && QFile::setPermissions(destino, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// The program QX04 started shows its caption and the entity it was started for; answers its
// process id (empty when it never told).
QString arrancado(const QString &fichero, const QString &titulo, const QString &entidad)
{
    [&] { QTRY_VERIFY_WITH_TIMEOUT(!traza(fichero, QStringLiteral("entidad")).isEmpty(), 30000); }();
    if (QTest::currentTestFailed())
        return {};
    ModUtil::Usar_Textos(titulo);
    const QString caption = Carga_Texto(1);
    ModUtil::Usar_Textos(QStringLiteral("QX04"));
    [&] {
        QCOMPARE(traza(fichero, QStringLiteral("titulo")), caption);
        QCOMPARE(traza(fichero, QStringLiteral("entidad")), entidad);
        QVERIFY(ModUtil::Aplicacion_Activa(titulo));
    }();
    return traza(fichero, QStringLiteral("pid"));
}

void terminar(const QString &pid, const QString &titulo)
{
    ::kill(pid.toInt(), SIGTERM);
    QTRY_VERIFY_WITH_TIMEOUT(!ModUtil::Aplicacion_Activa(titulo), 10000);
}

} // namespace

void TstLanzamiento::lanzar_data()
{
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<int>("elemento"); // item of QX04's programme bar
    QTest::addColumn<int>("aviso");    // QX04's notice when it finds the program running
    QTest::newRow("JZ04") << "JZ04" << 1 << 5043;
    QTest::newRow("WQ04") << "WQ04" << 2 << 5070;
    QTest::newRow("ZJ04") << "ZJ04" << 3 << 5041;
    QTest::newRow("KW04") << "KW04" << 4 << 5042;
    QTest::newRow("XK04") << "XK04" << 5 << 5069;
}

void TstLanzamiento::lanzar()
{
    QFETCH(QString, titulo);
    QFETCH(int, elemento);
    QFETCH(int, aviso);
    Escenario e(QStringLiteral("INSERT INTO DBQXDAGE (DG_FJURIDICA, DG_NIF, DG_DISCRIMI, DG_RAZSOCIAL, DG_DATOSCOR)"
                               " VALUES ('A', ' 12345674', 'ZZ', 'Talleres Ondarra', 1)"));
    QVERIFY(e.ok);
    QVERIFY(instalar(titulo, e.dir()));
    const QString fichero = e.dir() + QStringLiteral("/traza.txt");
    qputenv("QX_TRAZA", fichero.toUtf8());

    // The user picks the entity in QX04 and clicks the programme.
    QVERIFY(e.elegirEntidad(QStringLiteral(" 12345674"), QStringLiteral("ZZ")));
    QTRY_VERIFY(e.mdi()->findChild<FrmDept *>());
    const QString boton = QStringLiteral("Barra2(1,%1)").arg(elemento);
    e.click(boton);
    QCOMPARE(e.textos(), QStringList{});

    // The program shows its caption and the entity it was started for.
    const QString pid = arrancado(fichero, titulo, QStringLiteral("A 12345674 Talleres Ondarra"));
    QVERIFY(!pid.isEmpty());

    // A second click finds it running: QX04 tells the user and brings it forward.
    e.click(boton);
    QCOMPARE(e.textos(), QStringList{Carga_Texto(aviso)});
    QCOMPARE(e.msg().ultimo().titulo, Carga_Texto(6007));
    QTRY_COMPARE_WITH_TIMEOUT(traza(fichero, QStringLiteral("activada")), QStringLiteral("activada"), 10000);

    terminar(pid, titulo);
    qunsetenv("QX_TRAZA");
}

// A company registered through the wizard opens in every programme program: a number shorter
// than the company's eight characters, whose key no program would find, is refused by the check,
// and the number typed whole is stored under the key the programs look for.
void TstLanzamiento::lanzarSociedadDadaDeAlta()
{
    QFETCH(QString, titulo);
    QFETCH(int, elemento);
    Escenario e;
    QVERIFY(e.ok);
    QVERIFY(instalar(titulo, e.dir()));
    const QString fichero = e.dir() + QStringLiteral("/traza.txt");
    qputenv("QX_TRAZA", fichero.toUtf8());

    e.mdi()->Mostrar_Entidades();
    e.click(QStringLiteral("Boton(1)"));
    e.click(QStringLiteral("TIPENT(0)")); // "A. Sociedades Anónimas"
    e.click(QStringLiteral("Boton(1)"));
    QTRY_VERIFY(e.w<FrmIDen2>(QStringLiteral("FrmIDen2")));
    e.escribir(QStringLiteral("Dato(3)"), QStringLiteral("TALLERES CORTOS"));
    e.escribir(QStringLiteral("Dato(1)"), QStringLiteral("1234566"));
    e.msg().limpiar();
    e.click(QStringLiteral("Boton(2)"));
    QVERIFY(e.textos().contains(Carga_Texto(5026)));
    QCOMPARE(e.cuenta("SELECT count(*) FROM DBQXDAGE"), 0);
    e.escribir(QStringLiteral("Dato(1)"), QStringLiteral("12345674"));
    e.msg().limpiar();
    e.click(QStringLiteral("Boton(2)"));
    QCOMPARE(e.textos(), QStringList{});
    QTRY_VERIFY(!e.w<FrmIDen2>(QStringLiteral("FrmIDen2")));
    QCOMPARE(e.filas("SELECT DG_NIF, DG_DISCRIMI FROM DBQXDAGE"),
             (QList<QStringList>{{QStringLiteral(" 12345674"), QStringLiteral("ZZ")}}));
    // Its general data finished complete.
    QVERIFY(e.sql(QStringLiteral("UPDATE DBQXDAGE SET DG_DATOSCOR = 1")));

    QVERIFY(e.elegirEntidad(QStringLiteral(" 12345674"), QStringLiteral("ZZ")));
    QTRY_VERIFY(e.mdi()->findChild<FrmDept *>());
    e.click(QStringLiteral("Barra2(1,%1)").arg(elemento));
    QCOMPARE(e.textos(), QStringList{});
    const QString pid = arrancado(fichero, titulo, QStringLiteral("A 12345674 TALLERES CORTOS"));
    QVERIFY(!pid.isEmpty());
    terminar(pid, titulo);
    qunsetenv("QX_TRAZA");
}

QX_TEST(TstLanzamiento)
#include "tst_lanzamiento.moc"
