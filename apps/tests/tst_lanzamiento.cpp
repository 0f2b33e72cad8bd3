// QX04 starts the real programme programs for the chosen entity, and finds them running.
#include "apps/tests/Programas.h"
#include "apps/umbrella/FrmDept.h"
#include "apps/umbrella/FrmEntid.h"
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
    QTRY_VERIFY_WITH_TIMEOUT(!traza(fichero, QStringLiteral("entidad")).isEmpty(), 30000);
    const QString pid = traza(fichero, QStringLiteral("pid"));
    QVERIFY(!pid.isEmpty());
    ModUtil::Usar_Textos(titulo);
    const QString caption = Carga_Texto(1);
    ModUtil::Usar_Textos(QStringLiteral("QX04"));
    QCOMPARE(traza(fichero, QStringLiteral("titulo")), caption);
    QCOMPARE(traza(fichero, QStringLiteral("entidad")), QStringLiteral("A 12345674 Talleres Ondarra"));
    QVERIFY(ModUtil::Aplicacion_Activa(titulo));

    // A second click finds it running: QX04 tells the user and brings it forward.
    e.click(boton);
    QCOMPARE(e.textos(), QStringList{Carga_Texto(aviso)});
    QCOMPARE(e.msg().ultimo().titulo, Carga_Texto(6007));
    QTRY_COMPARE_WITH_TIMEOUT(traza(fichero, QStringLiteral("activada")), QStringLiteral("activada"), 10000);

    ::kill(pid.toInt(), SIGTERM);
    QTRY_VERIFY_WITH_TIMEOUT(!ModUtil::Aplicacion_Activa(titulo), 10000);
    qunsetenv("QX_TRAZA");
}

QX_TEST(TstLanzamiento)
#include "tst_lanzamiento.moc"
