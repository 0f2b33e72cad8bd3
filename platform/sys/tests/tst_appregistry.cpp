#include "platform/sys/AppRegistry.h"

#include <QDir>
#include <QLocalServer>
#include <QTemporaryDir>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>
#include "platform/testsupport/TestMain.h"

class TstAppRegistry : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void otroProgramaEnMarcha();
    void activarOtroPrograma();
    void socketAbandonado();
    void tituloLibre();
    void carpetaTemporalLarga();

private:
    bool arrancar(QProcess &p);
    QString m_titulo;
    QProcess m_ayudante;
};

void TstAppRegistry::init()
{
    // One title per test run, so parallel runs never meet.
    static int n = 0;
    m_titulo = QStringLiteral("QXT%1_%2").arg(QCoreApplication::applicationPid()).arg(++n);
}

void TstAppRegistry::cleanup()
{
    if (m_ayudante.state() != QProcess::NotRunning) {
        m_ayudante.kill();
        m_ayudante.waitForFinished();
    }
    QLocalServer::removeServer(AppRegistry::nombreSocket(m_titulo));
}

// Under a temporary folder whose path has 120 characters (more than a socket's address holds),
// a running program is still seen and brought to the front.
void TstAppRegistry::carpetaTemporalLarga()
{
    QTemporaryDir base(QStringLiteral("/tmp/qxtmp-XXXXXX"));
    QVERIFY(base.isValid());
    const QString largo = base.path() + u'/' + QString(std::max<qsizetype>(1, 119 - base.path().size()), u'l');
    QVERIFY(QDir().mkpath(largo));
    const QByteArray antes = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(largo));
    const bool enMarcha = arrancar(m_ayudante) && Aplicaciones::Aplicacion_Activa(m_titulo);
    Aplicaciones::Activar_Aplicacion(m_titulo);
    const bool activada = m_ayudante.waitForReadyRead(5000) && m_ayudante.readLine().trimmed() == "ACTIVADA";
    cleanup();
    qputenv("TMPDIR", antes);
    if (antes.isNull())
        qunsetenv("TMPDIR");
    QVERIFY(enMarcha);
    QVERIFY(activada);
}

bool TstAppRegistry::arrancar(QProcess &p)
{
    p.start(QStringLiteral(QX_APPHELPER), {m_titulo});
    if (!p.waitForStarted())
        return false;
    while (!p.canReadLine())
        if (!p.waitForReadyRead(5000))
            return false;
    return p.readLine().trimmed() == "LISTO";
}

void TstAppRegistry::otroProgramaEnMarcha()
{
    QVERIFY(!Aplicaciones::Aplicacion_Activa(m_titulo));
    QVERIFY(arrancar(m_ayudante));
    QVERIFY(Aplicaciones::Aplicacion_Activa(m_titulo));
    // The title is held: this process cannot take it.
    AppRegistry yo;
    QVERIFY(!yo.registrar(m_titulo));
    QVERIFY(Aplicaciones::Aplicacion_Activa(m_titulo));
}

void TstAppRegistry::activarOtroPrograma()
{
    QVERIFY(arrancar(m_ayudante));
    Aplicaciones::Activar_Aplicacion(m_titulo);
    QVERIFY(m_ayudante.waitForReadyRead(5000));
    QCOMPARE(m_ayudante.readLine().trimmed(), QByteArray("ACTIVADA"));
    // Asking a title that nobody holds does nothing and does not hang.
    Aplicaciones::Activar_Aplicacion(m_titulo + QStringLiteral("X"));
}

void TstAppRegistry::socketAbandonado()
{
    QVERIFY(arrancar(m_ayudante));
    m_ayudante.kill(); // no chance to remove its socket file
    QVERIFY(m_ayudante.waitForFinished());
    QVERIFY(!Aplicaciones::Aplicacion_Activa(m_titulo));

    // The next program takes the title over and is seen by a third one.
    AppRegistry yo;
    QVERIFY(yo.registrar(m_titulo));
    QVERIFY(Aplicaciones::Aplicacion_Activa(m_titulo));
    QProcess otro;
    otro.start(QStringLiteral(QX_APPHELPER), {m_titulo});
    QVERIFY(otro.waitForFinished(5000));
    QCOMPARE(otro.exitCode(), 3);
    QCOMPARE(otro.readAll().trimmed(), QByteArray("OCUPADO"));
}

void TstAppRegistry::tituloLibre()
{
    AppRegistry yo;
    QSignalSpy pedida(&yo, &AppRegistry::activacionPedida);
    QVERIFY(yo.registrar(m_titulo));
    QVERIFY(!Aplicaciones::Aplicacion_Activa(m_titulo + QStringLiteral("2")));
    Aplicaciones::Activar_Aplicacion(m_titulo);
    QVERIFY(pedida.wait(2000));
    QCOMPARE(pedida.count(), 1);
}

QX_TEST(TstAppRegistry)
#include "tst_appregistry.moc"
