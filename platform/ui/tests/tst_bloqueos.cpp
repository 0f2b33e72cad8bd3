#include "platform/base/Textos.h"
#include "platform/db/Connection.h"
#include "platform/db/LockWait.h"
#include "platform/testsupport/Bloqueo.h"
#include "platform/testsupport/ErrorRecorder.h"
#include "platform/testsupport/Usuario.h"
#include "platform/ui/Bloqueos.h"
#include "platform/ui/GridEX.h"
#include "platform/ui/Ventanas.h"
#include "platform/ui/clsMensaje.h"
#include "platform/ui/tests/Pruebas.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QPushButton>
#include <QVBoxLayout>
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

    void enUnDialogoDeLaAccionRechazadaSePreguntaDeNuevo_data()
    {
        QTest::addColumn<bool>("conIntro"); // the list is read again with Enter, not a click
        QTest::newRow("clic") << false;
        QTest::newRow("intro") << true;
    }

    // A click whose reads the user declined to wait for opens a dialog with a list it could not
    // read. Every click or key in the dialog is the user's next action: the list read again while
    // the file is still held asks again, once however many reads it makes; the file free, it is
    // read.
    void enUnDialogoDeLaAccionRechazadaSePreguntaDeNuevo()
    {
        QFETCH(bool, conIntro);
        const QString ruta = pruebas::baseVacia(QStringLiteral("dialogo-%1.sdb").arg(conIntro));
        QVERIFY(pruebas::sql(ruta, {QStringLiteral("CREATE TABLE T (K TEXT)"),
                                    QStringLiteral("INSERT INTO T VALUES ('uno'), ('dos')")}));
        const QString consulta = QStringLiteral("SELECT K FROM T ORDER BY K");
        auto contar = [&] {
            db::Connection c;
            return c.open(ruta) ? c.scalar(QStringLiteral("SELECT count(*) FROM T")).toInt() : -1;
        };
        qxtest::ErrorRecorder errores;
        MensajesPrueba mensajes;
        qxtest::Bloqueo bloqueo(ruta);
        QVERIFY(bloqueo.ok);

        QWidget ventana;
        Ventanas::Fijar_Tamano(&ventana);
        auto *abrir = new QPushButton(QStringLiteral("Abrir"), &ventana);
        abrir->setObjectName(QStringLiteral("Abrir"));
        int leidas = 0; // reads the dialog's list made, each of them two statements
        QObject::connect(abrir, &QPushButton::clicked, &ventana, [&] {
            contar();
            QDialog d(&ventana);
            auto *lista = new GridEX(&d);
            lista->setObjectName(QStringLiteral("Lista"));
            auto *cerrar = new QPushButton(QStringLiteral("Cerrar"), &d);
            cerrar->setObjectName(QStringLiteral("Cerrar"));
            QObject::connect(cerrar, &QPushButton::clicked, &d, &QDialog::reject);
            auto *capas = new QVBoxLayout(&d);
            capas->addWidget(lista);
            capas->addWidget(cerrar);
            const auto leer = [&, lista] {
                ++leidas;
                lista->setBaseDatos(ruta);
                lista->setOrigen(consulta, {});
                lista->Reenlazar();
                contar();
            };
            leer();
            lista->setReleer(leer);
            d.exec();
        });
        ventana.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ventana));

        bool visto = false;
        qxtest::EnDialogo([&](QWidget *d) {
            visto = true;
            qxtest::Usuario u(d);
            auto *lista = u.w<GridEX>(QStringLiteral("Lista"));
            QVERIFY(lista);
            QCOMPARE(mensajes.cuenta(), 1); // the click that opened it asked once
            QVERIFY(!lista->leida());
            QCOMPARE(leidas, 1);

            const auto releer = [&] {
                if (conIntro) {
                    QCOMPARE(QApplication::focusWidget(), lista); // the dialog opens on it
                    qxtest::Usuario::intro();
                } else {
                    u.click(QStringLiteral("Lista"));
                }
            };
            mensajes.responder(clsMensaje::Cancelar);
            releer();
            QCOMPARE(leidas, 2);
            QCOMPARE(mensajes.cuenta(), 2);
            QCOMPARE(mensajes.ultimo().titulo, Textos::Texto_Comun(6, Textos::Letra_Idioma()));
            QVERIFY(!lista->leida());

            bloqueo.soltar();
            releer();
            QCOMPARE(leidas, 3);
            QVERIFY(lista->leida());
            QCOMPARE(lista->filas(), 2);
            QCOMPARE(mensajes.cuenta(), 2);
            u.click(QStringLiteral("Cerrar"));
        });
        mensajes.responder(clsMensaje::Cancelar);
        qxtest::Usuario(&ventana).click(QStringLiteral("Abrir"));
        QVERIFY(visto);
        QCOMPARE(mensajes.cuenta(), 2);
        QCOMPARE(errores.count(), 0); // the declined reads are told by the question alone
    }
};

QX_TEST(TstBloqueos)
#include "tst_bloqueos.moc"
