#include "platform/base/Textos.h"
#include "platform/db/Connection.h"
#include "platform/db/LockWait.h"
#include "platform/ui/Bloqueos.h"
#include "platform/ui/Ventanas.h"
#include "platform/ui/clsMensaje.h"
#include "platform/ui/tests/Pruebas.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QtTest>
#include "platform/testsupport/TestMain.h"

// A file another program holds locked, as a program shows it once the user action's wait ran out.
class TstBloqueos : public QObject {
    Q_OBJECT

    db::LockWait::Ui m_antes;

private slots:
    void init()
    {
        m_antes = db::LockWait::install({});
        Bloqueos::Instalar();
    }
    void cleanup()
    {
        QApplication::processEvents(); // the action ends
        db::LockWait::install(m_antes);
        Textos::Fijar_Idioma(1);
    }

    void seNombraElFicheroYSeOfreceReintentar_data()
    {
        QTest::addColumn<int>("idioma");
        QTest::addColumn<QString>("letra");
        QTest::newRow("castellano") << 1 << QStringLiteral("C");
        QTest::newRow("euskera") << 2 << QStringLiteral("E");
    }

    void seNombraElFicheroYSeOfreceReintentar()
    {
        QFETCH(int, idioma);
        QFETCH(QString, letra);
        const QString ruta = pruebas::baseVacia(QStringLiteral("bloqueada-%1.sdb").arg(letra));
        QVERIFY(pruebas::sql(ruta, {QStringLiteral("CREATE TABLE T (K TEXT)")}));
        db::Connection otro;
        QVERIFY(otro.open(ruta));
        QVERIFY(otro.exec(QStringLiteral("BEGIN EXCLUSIVE")));
        Textos::Fijar_Idioma(idioma);

        MensajesPrueba costura;
        costura.responder(clsMensaje::Cancelar);
        db::Connection c;
        db::Error e;
        QVERIFY(!c.open(ruta, &e));
        QCOMPARE(costura.cuenta(), 1);
        const MensajesPrueba::Mostrado &m = costura.ultimo();
        QCOMPARE(m.titulo, Textos::Texto_Comun(6, letra));
        QCOMPARE(m.texto, Textos::Texto_Comun(7, letra).arg(QDir::toNativeSeparators(ruta)) + u'\r'
                              + Textos::Texto_Comun(9, letra));
        QCOMPARE(m.botones, int(clsMensaje::ReintentarCancelar));
        QCOMPARE(m.porDefecto, int(clsMensaje::Reintentar));
        QCOMPARE(m.letra, letra);
        QVERIFY(e.told); // the library that asked will not tell it again
        QApplication::processEvents();
        QCOMPARE(QApplication::overrideCursor(), nullptr); // the hourglass went with the action
        QVERIFY(otro.exec(QStringLiteral("ROLLBACK")));
    }

    // At start the question stands over the program's plain window, which has no owner and is not
    // the active window: inside it and centred on it, the file's long path broken into lines.
    void laPreguntaSeCentraEnLaVentanaDelPrograma()
    {
        const QString ruta = pruebas::baseVacia(QStringLiteral("%1.sdb").arg(QStringLiteral("BLOQUEADA").repeated(12)));
        QVERIFY(pruebas::sql(ruta, {QStringLiteral("CREATE TABLE T (K TEXT)")}));
        db::Connection otro;
        QVERIFY(otro.open(ruta));
        QVERIFY(otro.exec(QStringLiteral("BEGIN EXCLUSIVE")));
        QWidget espera;
        Ventanas::Fijar_Tamano(&espera);
        espera.move(0, 0);
        espera.show();
        QVERIFY(QTest::qWaitForWindowExposed(&espera));

        MensajesPrueba costura;
        db::Connection c;
        QVERIFY(!c.open(ruta));
        QCOMPARE(costura.cuenta(), 1);
        const MensajesPrueba::Lugar &lugar = costura.ultimo().lugar;
        QCOMPARE(lugar.principal, espera.frameGeometry() & espera.screen()->availableGeometry());
        QVERIFY2(lugar.fallo().isEmpty(), qPrintable(lugar.fallo()));
        QVERIFY(otro.exec(QStringLiteral("ROLLBACK")));
    }
};

QX_TEST(TstBloqueos)
#include "tst_bloqueos.moc"
