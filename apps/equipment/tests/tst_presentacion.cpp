// Every screen of XK04 as the user sees it, in Spanish and in Basque: each caption, label,
// button text and column title whole in its space, and no control drawn over another. The run
// leaves pictures of the screens in the build folder.
#include "apps/equipment/FrmAI.h"
#include "apps/equipment/FrmEP.h"
#include "apps/equipment/FrmF1.h"
#include "apps/equipment/FrmF2.h"
#include "apps/equipment/FrmNuPro.h"
#include "apps/equipment/FrmSC.h"
#include "apps/equipment/tests/PruebaXK.h"
#include "platform/testsupport/LayoutCheck.h"
#include "platform/testsupport/Presentacion.h"
#include "platform/testsupport/TestMain.h"

using namespace pruebaxk;

namespace {

// An equipment project and a management-costs project with rows in every list, long texts and
// accented capitals.
const QString kDatos = QStringLiteral(
    "INSERT INTO DBQXXKPR (QXPRNIF, QXPRDISCRIMI, QXPRSERV, QXPRTIPO, QXPRSUBTIPO, QXPRANIO, QXPRNUMEXP, QXPRIDPRO,"
    " QXPRDESPRO, QXPRTISB, QXPRDEAD, QXPRDEEL, QXPRFEDI, QXPRTOAD, QXPRTOIN, QXPRTOAI, QXPRFIFP, QXPRFISD,"
    " QXPRTOCU, QXPRTCA2, QXPRPORC, QXPRINAC, QXPRGAAC, QXPRDEAC, QXPRVALIDADO) VALUES"
    " (' 12345674', 'ZZ', '4', '12', 'XK', '2004', 0, 1, 'ÁREA DE SOLDADURA ÉLITE', 'E', 'CICLO DE FABRICACIÓN',"
    "  'EQUIPOS', '2004-06-01', 123456789.12, 98765432.1, 222222221.22, 111111110.61, 111111110.61, 0, 0, 0, 0, 0,"
    "  0, 1),"
    " (' 12345674', 'ZZ', '4', '12', 'XK', '2004', 0, 2, 'GESTIÓN DE CENTROS ÑANDÚ', 'G', '', '', NULL, 0, 0, 0,"
    "  0, 0, 9999, 9998, 99.98, 999999999, 123456789, 0, 0);"
    "INSERT INTO DBQXXKF1 VALUES (' 12345674', 'ZZ', '4', '12', 'XK', '2004', 0, 1, '15', 123456789, NULL),"
    " (' 12345674', 'ZZ', '4', '12', 'XK', '2004', 0, 1, '99', 5, 'ÓPTICA Y ÁREAS AFINES');"
    "INSERT INTO DBQXXKF2 VALUES (' 12345674', 'ZZ', '4', '12', 'XK', '2004', 0, 2, '19', 9999, NULL, 0),"
    " (' 12345674', 'ZZ', '4', '12', 'XK', '2004', 0, 2, '16', 1, NULL, 1);"
    "INSERT INTO DBQXXKAI VALUES (' 12345674', 'ZZ', '4', '12', 'XK', '2004', 0, 1, 1, 'A', 'ÁRBOL DE LEVAS', 123456789.12),"
    " (' 12345674', 'ZZ', '4', '12', 'XK', '2004', 0, 1, 2, 'I', 'INSTALACIÓN ÉLÉCTRICA', 98765432.1);"
    "INSERT INTO DBQXXKSC VALUES (' 12345674', 'ZZ', '4', '12', 'XK', '2004', 0, 1, 1, '2003', 'DIPUTACIÓN FORAL',"
    " 123456789, 123456789);"
    "INSERT INTO DBQXXKEP VALUES (' 12345674', 'ZZ', '4', '12', 'XK', '2004', 0, 1, 1, 'B12345678', 'TALLERES ÚBEDA',"
    " 'ÁNGELA MÚGICA', '943 123 456')");

} // namespace

class TstPresentacion : public QObject {
    Q_OBJECT
private slots:
    void pantallas_data();
    void pantallas();
};

void TstPresentacion::pantallas_data()
{
    qxtest::Idiomas();
}

void TstPresentacion::pantallas()
{
    QFETCH(QString, letra);
    const QString sufijo = qxtest::Sufijo(letra);
    qxtest::Revision r;
    ProgramaXK p(kDatos, letra);
    QVERIFY(p.v);
    const std::unique_ptr<MDISoXK> &v = p.v;
    QCOMPARE(p.s.ajustes.idioma, letra == u"C" ? 1 : 2);
    r.mirar(v.get(), QStringLiteral("main window"));

    v->Pulsar(QStringLiteral("PROYECTOS"));
    r.mirar(v.get(), QStringLiteral("project list"));
    QVERIFY(qxtest::saveScreenshot(v.get(), QStringLiteral("xk04-proyectos-") + sufijo));

    ModVarCon &var = v->var();
    for (ModoProyecto modo : {ModoProyecto::Nuevo, ModoProyecto::Modificar, ModoProyecto::Borrar}) {
        var.gsModoProyecto = modo;
        var.glIdProyecto = modo == ModoProyecto::Nuevo ? 0 : 1;
        FrmNuPro d(var, v.get());
        r.mirarDialogo(&d, QStringLiteral("project dialog %1").arg(int(modo)));
    }

    // The equipment project's pages and dialogs.
    var.glIdProyecto = 1;
    var.gsModoProyecto = ModoProyecto::Modificar;
    FrmNuPro(var, v.get()); // reads the project
    using P = MDISoXK::Pantalla;
    const QList<QPair<P, QString>> equipamiento{{P::PNE1, "FrmPNE1"}, {P::PNE2, "FrmPNE2"}, {P::PNE3, "FrmPNE3"},
                                               {P::PNE4, "FrmPNE4"}, {P::PNE5, "FrmPNE5"}};
    for (const auto &[pantalla, nombre] : equipamiento) {
        QWidget *w = v->Mostrar(pantalla);
        r.mirar(v.get(), nombre);
        QVERIFY(qxtest::saveScreenshot(v.get(), QStringLiteral("xk04-%1-%2").arg(nombre.toLower(), sufijo)));
        w->parentWidget()->close();
    }
    const Detalles::Familia otra{QStringLiteral("99"), 5, QStringLiteral("ÓPTICA"), false};
    {
        FrmF1 d(var, &otra, v.get());
        r.mirarDialogo(&d, QStringLiteral("FrmF1"));
    }
    const FrmAI::Coste coste{1, QStringLiteral("A"), QStringLiteral("ÁRBOL"), 123456789.12};
    {
        FrmAI d(var, &coste, v.get());
        r.mirarDialogo(&d, QStringLiteral("FrmAI"));
    }
    const FrmSC::Subvencion subvencion{1, QStringLiteral("2003"), QStringLiteral("DIPUTACIÓN"), 123456789, 1};
    {
        FrmSC d(var, &subvencion, v.get());
        r.mirarDialogo(&d, QStringLiteral("FrmSC"));
    }
    {
        FrmEP d(var, nullptr, v.get());
        r.mirarDialogo(&d, QStringLiteral("FrmEP"));
    }

    // The management-costs project's pages and dialog.
    var.glIdProyecto = 2;
    FrmNuPro(var, v.get());
    for (const auto &[pantalla, nombre] : QList<QPair<P, QString>>{{P::PNG1, "FrmPNG1"}, {P::PNG2, "FrmPNG2"}}) {
        QWidget *w = v->Mostrar(pantalla);
        r.mirar(v.get(), nombre);
        QVERIFY(qxtest::saveScreenshot(v.get(), QStringLiteral("xk04-%1-%2").arg(nombre.toLower(), sufijo)));
        w->parentWidget()->close();
    }
    const Detalles::Familia cursos{QStringLiteral("16"), 1, QString(), true};
    {
        FrmF2 d(var, &cursos, v.get());
        r.mirarDialogo(&d, QStringLiteral("FrmF2"));
    }
    QVERIFY2(r.fallos().isEmpty(), qPrintable(r.informe()));
}

QX_TEST(TstPresentacion)
#include "tst_presentacion.moc"
