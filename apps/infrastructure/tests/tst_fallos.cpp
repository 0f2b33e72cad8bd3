// An item the infrastructure database cannot take for lack of room: the library's error box tells
// it in the user's language, naming the file, and nothing is stored.
#include "apps/infrastructure/tests/Apoyo.h"
#include "platform/testsupport/FicherosAveriados.h"
#include "platform/testsupport/Presentacion.h"
#include "platform/testsupport/TestMain.h"

#include <QComboBox>

using namespace jz;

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
        qxtest::Escenario e(true);
        QVERIFY(e.ok);
        QVERIFY(e.idioma(letra));
        Arranque a(e);
        a.Nuevo_Proyecto(QStringLiteral("ALBERGUE"));
        // The first type and category the lists offer, in the user's language.
        a.u.elegir(QStringLiteral("TIPO"), a.u.w<QComboBox>(QStringLiteral("TIPO"))->itemText(1));
        a.u.elegir(QStringLiteral("CATEGORIA"), a.u.w<QComboBox>(QStringLiteral("CATEGORIA"))->itemText(1));
        a.u.click(QStringLiteral("Boton(1)"));
        QTRY_COMPARE(a.pagina(), 2);
        qxtest::BaseEnDiscoLleno disco(e.carpeta().base(QStringLiteral("BASJZ")));
        QVERIFY(disco.ok());
        {
            qxtest::DiscoLleno::Lleno lleno(disco.disco());
            EnDialogo([&](QWidget *d) {
                qxtest::Usuario du(d);
                du.escribir(QStringLiteral("QXPRIMP2004"), QStringLiteral("100"));
                du.click(QStringLiteral("Boton(0)"));
                e.msg().responder(clsMensaje::Si);
                du.click(QStringLiteral("Boton(1)"));
            });
            a.u.click(QStringLiteral("Boton(5)"));
        }
        QCOMPARE(e.errores().count(), 1);
        QCOMPARE(e.errores().entries.first().title, QStringLiteral("JZ04LIB"));
        QCOMPARE(e.errores().entries.first().text, disco.error(letra));
        QCOMPARE(e.cuenta("BASJZ", "SELECT count(*) FROM DBQX70PR"), 0);
        QCOMPARE(e.cuenta("BASJZ", "SELECT count(*) FROM DBQX70HS"), 0);
    }
};

QX_TEST(TstFallos)
#include "tst_fallos.moc"
