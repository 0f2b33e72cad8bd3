// The screens of JZ04 as the user sees them, in Spanish and in Basque: every caption, label, button
// text and column title whole in its space, and no control drawn over another. The run leaves
// pictures of the list and the pages in the build folder.
#include "apps/infrastructure/FrmBuRes.h"
#include "apps/infrastructure/FrmNuPr.h"
#include "apps/infrastructure/FrmOA.h"
#include "apps/infrastructure/FrmPN21.h"
#include "apps/infrastructure/tests/Apoyo.h"
#include "platform/testsupport/LayoutCheck.h"
#include "platform/testsupport/Presentacion.h"
#include "platform/testsupport/TestMain.h"

using jz::Arranque;
using jz::SqlJZ;

namespace {

const char *kProyecto =
    "INSERT INTO DBQX70PR (QXPRNIF, QXPRDISCRIMI, QXPRSERV, QXPRTIPO, QXPRSUBTIPO, QXPRANIO, QXPRNUMEXP, QXPRIDPRO,"
    " QXPRDESPRO, QXPRDNIRESP, QXPRLETRARESP, QXPRRESP, QXPRDOMRES, QXPRMUNRES, QXPRCPRES, QXPRTFNORES,"
    " QXPRTIPOACTUACION, QXPRCATEGORIA, QXPRACTUA_TXT, QXPRACTUA_DESC, QXPRACTUA_DOMI, QXPRACTUA_MUNI, QXPRACTUA_CPOS,"
    " QXPREDIS_H, QXPREDIS_M, QXPRPDIR_H, QXPRPDIR_M, QXPRPIND_H, QXPRPIND_M, QXPRBONI, QXPRFFIN, QXPRFINAN_MUNI,"
    " QXPRFINAN_ORB, QXPRFINAN_OTROS, QXPRFINAN_MUNI_POR, QXPRFINAN_ORB_POR, QXPRFINAN_OTROS_POR, QXPRIMPHS,"
    " QXPREPIGRAFE, QXPRVALIDADO) VALUES ('%1', '%2', '4', '12', '70', '2004', 0, 1, 'REHABILITACIÓN DEL PABELLÓN DE ÉIBAR',"
    " '12345678', 'Z', 'ÁNGELA MÚGICA IBÁÑEZ', 'PLAZA DE ESPAÑA 1', '48057', '48730', '946170088', '1', '11',"
    " 'ALBERGUE JUVENIL DE ÑARRONDO', 'OBRAS DE REFORMA Y EQUIPAMIENTO', 'CALLE ÁBALOS 9', '48072', '48710',"
    " 1, 2, 3, 4, 5, 6, 1, '6', 123456.78, 98765.43, 1000, 55.55, 44.44, 0.01, 223222.21, '673', 0);"
    "INSERT INTO DBQX70HS VALUES ('%1', '%2', '70', 1, '1101', 123456.78, 98765.43, 222222.21);"
    "INSERT INTO DBQX70OA VALUES ('%1', '%2', '70', 1, 1, '2003', 'PROGRAMA EUROPEO DE DESARROLLO RURAL', 150000, 125000.5);";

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
    qxtest::Escenario e(true, QStringLiteral("INSERT INTO DBQXRELE VALUES (' 12345674', 'ZZ', 'ÁNGEL OÑATE ÚBEDA', '12345678', 'Z');"));
    QVERIFY(e.ok);
    QVERIFY(SqlJZ(e, QString::fromUtf8(kProyecto)));
    QVERIFY(e.idioma(letra));
    Arranque a(e);
    QVERIFY(QTest::qWaitForWindowExposed(a.jz));
    a.Proyectos();
    a.u.celda(QStringLiteral("GridPro"), 1, 1);
    r.mirar(a.jz, QStringLiteral("project list"));
    QVERIFY(qxtest::saveScreenshot(a.jz, QStringLiteral("jz04-lista-") + sufijo));
    FrmNuPr nuevo(a.jz->estado().letra(), a.jz);
    r.mirarDialogo(&nuevo, QStringLiteral("new project"));

    a.u.click(QStringLiteral("Boton(1)"));
    QTRY_COMPARE(a.pagina(), 1);
    const char *const botones[5] = {"Boton(1)", "Boton(0)", "Boton(1)", "Boton(4)", nullptr};
    for (int k = 1; k <= 5; ++k) {
        r.mirar(a.jz, QStringLiteral("page %1").arg(k));
        QVERIFY(qxtest::saveScreenshot(a.jz, QStringLiteral("jz04-pagina%1-").arg(k) + sufijo));
        if (botones[k - 1]) {
            a.u.click(QString::fromLatin1(botones[k - 1]));
            QTRY_COMPARE(a.pagina(), k + 1);
        }
    }
    ModVarCon &s = a.jz->estado();
    FrmBuRepresentante responsables(FrmBuRes::Opciones(s), a.jz);
    r.mirarDialogo(&responsables, QStringLiteral("responsible-person picker"));
    T_clsHS hs;
    hs.QXPRIDHS = QStringLiteral("1101");
    hs.QXPRIMP2004 = 123456.78;
    hs.QXPRIMP2005 = 98765.43;
    hs.QXPRIMPTOTAL = 222222.21;
    FrmPN21 item(s, QStringLiteral("MODIFICAR"), hs, a.jz);
    r.mirarDialogo(&item, QStringLiteral("item dialog"));
    FrmOA ayuda(s, QStringLiteral("MODIFICAR"), Ayuda{1, QStringLiteral("2003"), QStringLiteral("PROGRAMA EUROPEO"), 150000.0, 125000.5}, a.jz);
    r.mirarDialogo(&ayuda, QStringLiteral("other-aid dialog"));
    QVERIFY2(r.fallos().isEmpty(), qPrintable(r.informe()));
}

QX_TEST(TstPresentacion)
#include "tst_presentacion.moc"
