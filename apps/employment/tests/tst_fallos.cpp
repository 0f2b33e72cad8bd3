// A deletion the employment database cannot take for lack of room: the library's error box tells
// it in the user's language, naming the file, and the project stays.
#include "Zj.h"
#include "libs/employment/ClsIL.h"
#include "platform/testsupport/FicherosAveriados.h"
#include "platform/ui/clsMensaje.h"
#include "platform/testsupport/Presentacion.h"
#include "platform/testsupport/TestMain.h"

#include <QPushButton>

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
        zjtest::Zj z(e);
        T_clsIL proyecto = zjtest::ProyectoIL(5, QStringLiteral("I"), QStringLiteral("BAKARRA"));
        QVERIFY(ClsIL().Graba_Proyecto(z.base(), zj::NUEVO, proyecto));
        z.linea(4);
        qxtest::BaseEnDiscoLleno disco(z.base());
        QVERIFY(disco.ok());
        {
            qxtest::DiscoLleno::Lleno lleno(disco.disco());
            e.msg().responder(clsMensaje::Si);
            z.u.click(QStringLiteral("Boton(2)"));
        }
        QCOMPARE(e.errores().count(), 1);
        QCOMPARE(e.errores().entries.first().title, QStringLiteral("ZJ04LIB"));
        QCOMPARE(e.errores().entries.first().text, disco.error(letra));
        QCOMPARE(e.cuenta("BASZJ", "SELECT count(*) FROM DBQXILPR"), 1);
    }
};

QX_TEST(TstFallos)
#include "tst_fallos.moc"
