// A store the business-centre database cannot take for lack of room: the library's error box
// tells it in the user's language, naming the file, and the page stays with what was typed. A
// date the record cannot hold is named by the text beside its box.
#include "apps/centres/tests/ProgramaWQ.h"
#include "libs/common/Textos.h"
#include "platform/base/Textos.h"
#include "platform/testsupport/FicherosAveriados.h"
#include "platform/testsupport/Presentacion.h"
#include "platform/testsupport/TestMain.h"

#include <QCheckBox>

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
};

QX_TEST(TstFallos)
#include "tst_fallos.moc"
