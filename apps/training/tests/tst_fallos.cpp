// Failures of the training database the user can act on, each told by the library's error box in
// the user's language, naming the file: no room for a store, a damaged file at the start, a file
// that cannot be written.
#include "apps/training/tests/Accion.h"
#include "libs/common/Textos.h"
#include "platform/testsupport/FicherosAveriados.h"
#include "platform/ui/clsMensaje.h"
#include "platform/testsupport/Presentacion.h"
#include "platform/testsupport/TestMain.h"

#include <QtTest>

using namespace kwtest;

namespace {

// Page 3/3 of a new type-21 action (its cost all teaching material) with its requested subsidy
// typed in; the screens that would follow are stand-ins.
void Pagina3(Accion &a)
{
    for (const char *nombre : {"FrmCri", "FrmCriB", "FrmAccion"})
        a.k.kw->Registrar_Pantalla(QString::fromLatin1(nombre), [](ModVarCon &, MDISoKaw &) { return new QWidget; });
    a.k.estado().gtAccion.QXACCMD = 1000;
    a.k.estado().gtAccion.QXACCOSTE = 1000;
    a.k.estado().gtAccion.QXACINGMATSUBV = 200;
    a.k.estado().gtAccion.QXACDENOM = QStringLiteral("SOLDADURA");
    QVERIFY(a.Abrir(QStringLiteral("FrmPN6"), QStringLiteral("FrmPN5")));
    a.k.u.escribir(QStringLiteral("Dato(5)"), QStringLiteral("800"));
    a.k.u.tab(); // leaves the box for the budget button beside it
}

} // namespace

class TstFallos : public QObject {
    Q_OBJECT
private slots:
    void discoLleno_data() { qxtest::Idiomas(); }
    void discoLleno()
    {
        QFETCH(QString, letra);
        Accion a(21, {}, letra);
        Pagina3(a);
        qxtest::BaseEnDiscoLleno disco(a.k.estado().baseKW());
        QVERIFY(disco.ok());
        {
            qxtest::DiscoLleno::Lleno lleno(disco.disco());
            a.e.msg().responder(clsMensaje::Si);
            a.k.u.click(QStringLiteral("Boton(2)"));
            Accion::Pasar();
        }
        QCOMPARE(a.e.errores().texts(), QStringList{disco.error(letra)});
        QCOMPARE(a.e.errores().entries.first().title, QStringLiteral("KW04LIB"));
        QVERIFY(a.k.kw->Pantalla(QStringLiteral("FrmPN6")));
        QCOMPARE(a.e.cuenta("BASKW", "SELECT count(*) FROM DBQXKWAC"), 0);
    }

    // A training database damaged on the disk: the start tells it, naming the file.
    void baseDanada_data() { qxtest::Idiomas(); }
    void baseDanada()
    {
        QFETCH(QString, letra);
        qxtest::Escenario e(true);
        QVERIFY(e.ok);
        QVERIFY(e.sql("BASKW", kFilasInicio));
        QVERIFY(e.idioma(letra));
        const QString base = e.carpeta().base(QStringLiteral("BASKW"));
        QVERIFY(qxtest::Danar_Base(base));
        Kawira k(e);
        QVERIFY(e.errores().count() >= 1);
        // The first read at the start is the check of the entity's rows, which could not be made.
        QCOMPARE(e.errores().entries.first().text,
                 Textos::Texto_Comun(30, letra) + QStringLiteral("\r11 - ")
                     + qxtest::Frase_De_Fichero(12, letra, base) + QStringLiteral(" (database disk image is malformed)"));
    }

    // A training database that cannot be written (copied from a read-only medium): the start,
    // which stores the entity's report row, tells it, naming the file.
    void baseDeSoloLectura_data() { qxtest::Idiomas(); }
    void baseDeSoloLectura()
    {
        QFETCH(QString, letra);
        qxtest::Escenario e(true);
        QVERIFY(e.ok);
        QVERIFY(e.sql("BASKW", kFilasInicio));
        QVERIFY(e.idioma(letra));
        const QString base = e.carpeta().base(QStringLiteral("BASKW"));
        qxtest::SoloLectura soloLectura(base);
        if (!soloLectura.ok())
            QSKIP("no way to make a file read-only here");
        Kawira k(e);
        QCOMPARE(e.errores().count(), 1);
        QCOMPARE(e.errores().entries.first().text, QStringLiteral("8 - ") + qxtest::Frase_De_Fichero(11, letra, base)
                                                       + QStringLiteral(" (attempt to write a readonly database)"));
    }
};

QX_TEST(TstFallos)
#include "tst_fallos.moc"
