// A store the business-centre database cannot take for lack of room: the library's error box
// tells it in the user's language, naming the file, and the page stays with what was typed. A
// date the record cannot hold is named by the text beside its box. A database made before its
// applications had identities is read as before.
#include "apps/centres/tests/ProgramaWQ.h"
#include "libs/common/Textos.h"
#include "platform/base/Textos.h"
#include "platform/testsupport/BaseAntigua.h"
#include "platform/testsupport/Bloqueo.h"
#include "platform/testsupport/FicherosAveriados.h"
#include "platform/testsupport/IdaVuelta.h"
#include "platform/testsupport/Presentacion.h"
#include "platform/testsupport/TestMain.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <optional>

using namespace wqtest;

class TstFallos : public QObject {
    Q_OBJECT
private slots:
    void discoLleno_data()
    {
        qxtest::Idiomas();
    }
    void discoLleno()
    {
        QFETCH(QString, letra);
        ProgramaWQ p({}, letra);
        QVERIFY(p.ok);
        p.nueva();
        p.u.click("QXPRCONS04");
        qxtest::BaseEnDiscoLleno disco(p.e.carpeta().base(QStringLiteral("BASWQ")));
        QVERIFY(disco.ok());
        {
            qxtest::DiscoLleno::Lleno lleno(disco.disco());
            p.u.click("Boton(3)");
        }
        QCOMPARE(p.e.errores().count(), 1);
        QCOMPARE(p.e.errores().entries.first().title, QStringLiteral("WQ04LIB"));
        QCOMPARE(p.e.errores().entries.first().text, disco.error(letra));
        QCOMPARE(p.numeroPagina(), 1);
        QVERIFY(p.u.w<QCheckBox>("QXPRCONS04")->isChecked());
        QCOMPARE(p.filas(QStringLiteral("DBQXWQPR")), 0);
    }

    // The application table gone from the database (another program dropped it): the store is
    // told as the damaged file it is, in the user's language, naming the file.
    void tablaQueFalta_data()
    {
        qxtest::Idiomas();
    }
    void tablaQueFalta()
    {
        QFETCH(QString, letra);
        ProgramaWQ p({}, letra);
        QVERIFY(p.ok);
        p.nueva();
        p.u.click("QXPRCONS04");
        QVERIFY(p.e.sql(QStringLiteral("BASWQ"), QStringLiteral("DROP TABLE DBQXWQPR;")));
        p.u.click("Boton(3)");
        QCOMPARE(p.e.errores().count(), 1);
        const QString base = p.e.carpeta().base(QStringLiteral("BASWQ"));
        const QString texto = p.e.errores().entries.first().text;
        QVERIFY2(texto.contains(qxtest::Frase_De_Fichero(12, letra, base) + QStringLiteral(" (no such table")), qPrintable(texto));
        QCOMPARE(p.numeroPagina(), 1);
    }

    // A stored date that is no date (typed without its slashes) shows as it stands on page 3; a
    // store asked for on page 4 refuses it naming "Fecha firma contrato" in the user's language,
    // and keeps the row.
    void fechaQueNoEsFecha_data()
    {
        qxtest::Idiomas();
    }
    void fechaQueNoEsFecha()
    {
        QFETCH(QString, letra);
        ProgramaWQ p(Solicitud(1) + QStringLiteral("UPDATE DBQXWQPR SET QXPR51FFC = '31052005';"), letra);
        QVERIFY(p.ok);
        p.abrirEnPagina(3);
        QCOMPARE(p.numeroPagina(), 3);
        QCOMPARE(p.u.texto("QXPR51FFC"), QStringLiteral("31052005"));
        p.u.escribir("QXPR51NMO", "M-13");
        p.hastaPagina(4);
        QCOMPARE(p.numeroPagina(), 4);
        p.u.click("Boton(3)");
        QCOMPARE(p.e.errores().count(), 1);
        const QString esperado = Textos::Texto_Comun(62, letra).arg(QStringLiteral("31052005"), ModUtil::Carga_Texto(27));
        QCOMPARE(p.e.errores().entries.first().text, esperado);
        QVERIFY(!esperado.contains(QStringLiteral("QXPR")));
        QCOMPARE(p.valor(QStringLiteral("SELECT QXPR51NMO || '|' || QXPR51FFC FROM DBQXWQPR")),
                 QStringLiteral("M-12|31052005"));
    }

    void baseAntigua_data()
    {
        QTest::addColumn<QString>("letra");
        QTest::addColumn<bool>("soloLectura"); // otherwise held by another program at the start
        QTest::addColumn<QString>("accion");
        for (const char *letra : {"C", "E"}) {
            const QString l = QString::fromLatin1(letra);
            QTest::addRow("%s: read-only, Grabar y Salir", letra) << l << true << "grabar";
            QTest::addRow("%s: read-only, the application deleted", letra) << l << true << "borrar";
            QTest::addRow("%s: read-only, a document deleted", letra) << l << true << "documento";
            QTest::addRow("%s: held at the start, a new application", letra) << l << false << "nueva";
        }
    }
    // A business-centre database made before its applications had identities, which the start could
    // not give them. Opened where it cannot be written: the application window shows the stored
    // application, page 5 its documents, the draft prints, and a store or delete is refused as on any
    // file that cannot be written, naming the file, never as a damaged one; nothing changes. Held by
    // another program while the program started, then free: the first store gives the database its
    // identities, and the new application is stored with one.
    void baseAntigua()
    {
        QFETCH(QString, letra);
        QFETCH(bool, soloLectura);
        QFETCH(QString, accion);
        std::optional<qxtest::SoloLectura> fijo;
        std::optional<qxtest::Bloqueo> bloqueo;
        const QString sql = accion == u"nueva"
            ? QString()
            : Solicitud(1) + QStringLiteral("INSERT INTO DBQXWQOD VALUES (' 12345674', 'ZZ', '4', '12', 'WQ', '2004',"
                                            " 0, 1, 1, 1, 'ESCRITURAS');");
        ProgramaWQ p(sql, letra, {}, [&](const qxtest::Escenario &e) {
            const QString base = e.carpeta().base(QStringLiteral("BASWQ"));
            if (!qxtest::Sin_Identidades(base))
                return false;
            if (soloLectura)
                return fijo.emplace(base).ok();
            return bloqueo.emplace(base).ok;
        });
        if (fijo && !fijo->ok())
            QSKIP("no way to make a file read-only here");
        QVERIFY(p.ok);
        bloqueo.reset();
        const QString base = p.e.carpeta().base(QStringLiteral("BASWQ"));
        const QStringList tablas{QStringLiteral("DBQXWQPR"), QStringLiteral("DBQXWQOD")};
        const QStringList antes = qxtest::Foto(p.e, QStringLiteral("BASWQ"), tablas);
        if (accion == u"nueva") {
            p.nueva(QStringLiteral("E"));
            p.u.click("QXPRCONS04");
            p.u.click("Boton(3)");
            QCOMPARE(p.numeroPagina(), 0);
            QCOMPARE(p.e.errores().count(), 0);
            QCOMPARE(p.valor("SELECT QXPRIDPRO || QXPRSITEMP || QXPRCONS04 FROM DBQXWQPR"), QStringLiteral("1E1"));
            QCOMPARE(p.valor("SELECT count(*) FROM QX_IDENTIDADES WHERE TABLA = 'DBQXWQPR'"), QStringLiteral("1"));
            return;
        }
        // Read and printed as before.
        p.barra(QStringLiteral("IMPRIMIR"));
        QCOMPARE(p.e.impresiones().jobs.size(), 1);
        QCOMPARE(p.e.impresiones().jobs.first().result, 0);
        p.e.msg().limpiar();
        if (accion == u"borrar") {
            p.proyectos([&](qxtest::Usuario &d) {
                QCOMPARE(d.w<QLabel>("Etiqueta(2)")->text(), ModUtil::Carga_Texto(76).toUpper());
                p.e.msg().responder({clsMensaje::Si, clsMensaje::Si});
                d.click("Boton(2)");
                QVERIFY(d.w<QPushButton>("Boton(1)")->isEnabled());
                d.click("Boton(3)");
            });
        } else {
            p.abrirEnPagina(5);
            QCOMPARE(p.numeroPagina(), 5);
            p.pestana(2);
            QCOMPARE(Descripciones(p.u.w<GridEX>("GridOD")), QStringList{QStringLiteral("ESCRITURAS")});
            if (accion == u"documento") {
                p.e.msg().responder({clsMensaje::Si, clsMensaje::Si});
                p.u.click("Boton(6)");
                QCOMPARE(Descripciones(p.u.w<GridEX>("GridOD")), QStringList{QStringLiteral("ESCRITURAS")});
            } else {
                p.u.click("Boton(3)");
            }
            QCOMPARE(p.numeroPagina(), 5);
            p.u.click("Boton(0)");
        }
        QCOMPARE(p.e.errores().count(), 1);
        const QString texto = p.e.errores().entries.first().text;
        QVERIFY2(texto.contains(qxtest::Frase_De_Fichero(11, letra, base)), qPrintable(texto));
        QVERIFY2(!texto.contains(qxtest::Frase_De_Fichero(12, letra, base)), qPrintable(texto));
        QCOMPARE(qxtest::Foto(p.e, QStringLiteral("BASWQ"), tablas), antes);
    }
};

QX_TEST(TstFallos)
#include "tst_fallos.moc"
