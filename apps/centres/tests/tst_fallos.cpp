// A store the business-centre database cannot take for lack of room: the library's error box
// tells it in the user's language, naming the file, and the page stays with what was typed.
#include "apps/centres/tests/ProgramaWQ.h"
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
};

QX_TEST(TstFallos)
#include "tst_fallos.moc"
