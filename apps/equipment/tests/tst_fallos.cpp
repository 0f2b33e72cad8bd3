// A store the equipment database cannot take for lack of room: the library's error box tells it
// in the user's language, naming the file, with its number.
#include "apps/equipment/tests/PruebaXK.h"
#include "platform/testsupport/FicherosAveriados.h"
#include "platform/testsupport/Presentacion.h"
#include "platform/testsupport/TestMain.h"

using namespace pruebaxk;

namespace {

const QString kProyecto = QStringLiteral(
    "INSERT INTO DBQXXKPR (QXPRNIF, QXPRDISCRIMI, QXPRSERV, QXPRTIPO, QXPRSUBTIPO, QXPRANIO, QXPRNUMEXP, QXPRIDPRO,"
    " QXPRDESPRO, QXPRTISB, QXPRVALIDADO) VALUES (' 12345674', 'ZZ', '4', '12', 'XK', '2004', 0, 1, 'Aula', 'E', 0)");

} // namespace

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
        ProgramaXK p(kProyecto, letra);
        abrirProyecto(p);
        QVERIFY(p.pantalla(QStringLiteral("FrmPNE1")));
        const QString base = p.e.carpeta().base(QStringLiteral("BASXK"));
        qxtest::BaseEnDiscoLleno disco(base);
        QVERIFY(disco.ok());
        {
            qxtest::DiscoLleno::Lleno lleno(disco.disco());
            p.u.click(QStringLiteral("Boton(3)"));
        }
        QCOMPARE(p.e.errores().count(), 1);
        QCOMPARE(p.e.errores().entries.first().title, QStringLiteral("XK04LIB"));
        QCOMPARE(p.e.errores().entries.first().text, disco.error(letra));
        QVERIFY(p.pantalla(QStringLiteral("FrmPNE1")));
    }
};

QX_TEST(TstFallos)
#include "tst_fallos.moc"
