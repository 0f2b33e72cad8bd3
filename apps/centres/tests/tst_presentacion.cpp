// WQ04's inventory: every form and dialog of the program reached as a person reaches it, in
// Spanish and in Basque, at the main window's fixed size, with the longest data its boxes take
// (accented capitals, the largest amounts, lists with more rows than they show): each text whole
// in its space, no control over another or outside the window, no message box outside the main
// window, and every dialog left again with Escape or its cancel. Each screen is tabbed through as
// it stands: it opens in the box that reads first, Tab goes through the boxes as they read and
// stops on no button between two boxes one types into, and leaving its boxes raises no message.
// The run leaves a picture of each screen in the build folder.
#include "apps/centres/tests/ProgramaWQ.h"
#include "platform/testsupport/Bloqueo.h"
#include "platform/testsupport/Presentacion.h"
#include "platform/testsupport/TestMain.h"
#include "platform/ui/clsMensaje.h"

using qxtest::Orden;
using wqtest::ProgramaWQ;

namespace {

// A text of n characters in capitals with accents, an eñe and an apostrophe.
QString Largo(int n)
{
    return qxtest::Texto_Largo(n, QStringLiteral("ÁÉÍÓÚ ÑÜ O'ÑATI "));
}

// The application of the test entity with the fact given and every field of every fact at its
// longest: texts to the length their boxes take, the largest numbers (nine digits), dates at the
// end of their range, the municipality with the longest name, comments of many lines.
void Solicitud_Larga(ProgramaWQ &p, int hecho)
{
    QVERIFY(p.e.sql(QStringLiteral("BASWQ"), wqtest::Solicitud(hecho)));
    QString comentarios;
    for (int i = 0; i < 60; ++i)
        comentarios += Largo(120) + u'\n';
    const QString texto150 = Largo(150), texto50 = Largo(50), texto100 = Largo(100);
    QVERIFY(p.e.ejecutar(
        QStringLiteral("BASWQ"),
        QStringLiteral("UPDATE DBQXWQPR SET QXPR51WQN = ?, QXPR52WQN = ?, QXPR51NMO = ?, QXPR52NMO = ?,"
                       " QXPR52DIR = ?, QXPR53DIR = ?, QXPR52MUN = '48093', QXPR53MUN = '48093', QXPRCOMEN = ?,"
                       " QXPR51FFC = '2099-12-31', QXPR52FFC = '2099-12-31', QXPR52FTR = '2099-12-31',"
                       " QXPR53IAE = '2099-12-31', QXPR53FCA = '2099-12-31', QXPR53FPA = '2099'"),
        {texto150, texto150, texto50, texto50, texto100, texto100, comentarios}));
    QVERIFY(p.e.ejecutar(
        QStringLiteral("BASWQ"),
        QStringLiteral("UPDATE DBQXWQPR SET QXPR51SUP = 999999999, QXPR51TRA = 999999999, QXPR51VOL = 999999999,"
                       " QXPR51IMF = 999999999, QXPR52SUP = 999999999, QXPR52TRA = 999999999, QXPR52IMF = 999999999,"
                       " QXPR53VOL = 999999999, QXPR53TRA = 999999999, QXPR53SOC = 999999999,"
                       " QXPR53IFA = 999999999, QXPR53IFO = 999999999"),
        {}));
    // More other documents than the list shows, each with the longest description.
    for (int d = 1; d <= 30; ++d)
        QVERIFY(p.e.ejecutar(QStringLiteral("BASWQ"),
                             QStringLiteral("INSERT INTO DBQXWQOD VALUES (' 12345674', 'ZZ', '4', '12', 'WQ', '2004',"
                                            " 0, 1, ?, 1, ?)"),
                             {d, QStringLiteral("%1 ").arg(d, 2, 10, QLatin1Char('0')) + Largo(252)}));
}

} // namespace

class TstPresentacion : public QObject {
    Q_OBJECT
private slots:
    void inventario_data();
    void inventario();
};

void TstPresentacion::inventario_data()
{
    qxtest::Idiomas_Y_Textos();
}

void TstPresentacion::inventario()
{
    QFETCH(QString, letra);
    qxtest::Revision r(QStringLiteral("WQ04"), letra);

    // The main window, and the application window of an entity without an application, whose
    // "Nuevo" without a company type is told.
    {
        ProgramaWQ p({}, letra, qxtest::Entidad_Larga(Largo));
        QVERIFY(p.ok);
        r.mirar(p.v, QStringLiteral("MDISoWQ"));
        p.proyectos([&](qxtest::Usuario &d) {
            r.mirar(d.ventana(), QStringLiteral("FrmProy sin-solicitud"));
            d.click("Boton(0)");
            r.mirarModal(d.ventana(), QStringLiteral("FrmProy aviso-tipo"), QStringLiteral("Boton(3)"), Orden::Desde_El_Foco);
        });
        QCOMPARE(p.e.msg().cuenta(), 1);
    }

    // The application window that could not read the stored application (the file held by
    // another program, Cancelar answered).
    {
        ProgramaWQ p(wqtest::Solicitud(1), letra, qxtest::Entidad_Larga(Largo));
        QVERIFY(p.ok);
        qxtest::Bloqueo bloqueo(p.v->estado().baseWQ());
        QVERIFY(bloqueo.ok);
        p.e.msg().responder(clsMensaje::Cancelar);
        p.proyectos([&](qxtest::Usuario &d) {
            r.mirar(d.ventana(), QStringLiteral("FrmProy sin-leer"));
            d.click("Boton(3)");
        });
    }

    for (int hecho = 1; hecho <= 3; ++hecho) {
        ProgramaWQ p({}, letra, qxtest::Entidad_Larga(Largo));
        QVERIFY(p.ok);
        // More municipalities than the search lists at once, with long names.
        for (int m = 1; m <= 40; ++m)
            QVERIFY(p.e.ejecutar(QStringLiteral("BASAX"), QStringLiteral("INSERT INTO DBQXMUNI VALUES (?, ?, ?)"),
                                 {Largo(40), QStringLiteral("ÑÁLAVA-ÚRBEL"), QStringLiteral("3%1").arg(m, 4, 10, QLatin1Char('0'))}));
        Solicitud_Larga(p, hecho);
        const QString h = QStringLiteral(" hecho%1").arg(hecho);
        p.proyectos([&](qxtest::Usuario &d) {
            r.mirar(d.ventana(), QStringLiteral("FrmProy con-solicitud") + h);
            d.click("Boton(1)");
        });
        QCOMPARE(p.numeroPagina(), 1);
        r.mirar(p.v, QStringLiteral("FrmPN1") + h);
        p.u.click("Boton(1)");
        r.mirar(p.v, QStringLiteral("FrmPN2") + h);
        p.u.click("Boton(1)");
        QCOMPARE(p.numeroPagina(), 3);
        r.mirar(p.v, QStringLiteral("FrmPN3") + h);
        // The information row with the longest text of the section.
        const char *conInfo[3] = {"QXPR51IMF", "QXPR52IMF", "QXPR53SOC"};
        p.u.enfocar(QLatin1String(conInfo[hecho - 1]));
        r.mirar(p.v, QStringLiteral("FrmPN3 informacion") + h, Orden::Desde_El_Foco);
        if (hecho > 1) {
            p.conDialogo(QStringLiteral("BotonBusc(%1)").arg(hecho - 2), [&](qxtest::Usuario &d) {
                r.mirarModal(d.ventana(), QStringLiteral("FrmBuMun") + h, QStringLiteral("Boton(1)"));
            });
        }
        p.u.click("Boton(1)");
        QCOMPARE(p.numeroPagina(), 4);
        r.mirar(p.v, QStringLiteral("FrmPN4") + h);
        p.u.click("Boton(1)");
        QCOMPARE(p.numeroPagina(), 5);
        for (int t = 0; t < 3; ++t) {
            p.pestana(t);
            r.mirar(p.v, QStringLiteral("FrmPN5 pestana%1").arg(t) + h, t == 0 ? Orden::Al_Abrir : Orden::Desde_El_Foco);
        }
        p.conDialogo("Boton(4)", [&](qxtest::Usuario &d) {
            r.mirarModal(d.ventana(), QStringLiteral("FrmOD nueva") + h, QStringLiteral("Boton(1)"));
        });
        p.u.celda("GridOD", 30, 11);
        p.conDialogo("Boton(5)", [&](qxtest::Usuario &d) {
            r.mirarModal(d.ventana(), QStringLiteral("FrmOD modificar") + h, QStringLiteral("Boton(1)"));
        });
        QCOMPARE(p.textos(), QStringList());
        // The validation's notice and question over the page: a date emptied on page 3.
        p.u.click("Boton(2)");
        p.u.click("Boton(2)");
        const char *fecha[3] = {"QXPR51FFC", "QXPR52FFC", "QXPR53FCA"};
        p.u.escribir(QLatin1String(fecha[hecho - 1]), QString());
        p.hastaPagina(5);
        p.e.msg().responder({clsMensaje::Aceptar, clsMensaje::No});
        p.u.click("Boton(1)");
        QCOMPARE(p.e.msg().cuenta(), 2);
        r.mirar(p.v, QStringLiteral("FrmPN5 validacion") + h, Orden::Desde_El_Foco);
        p.u.click("Boton(0)");
        QCOMPARE(p.numeroPagina(), 0);
    }

    const QStringList faltan = r.sinMirar({QStringLiteral("apps/centres")}, {QStringLiteral("FrmBuMun")});
    QVERIFY2(faltan.isEmpty(), qPrintable(QStringLiteral("never looked at: ") + faltan.join(QStringLiteral(", "))));
    QVERIFY2(r.fallos().isEmpty(), qPrintable(r.informe()));
}

QX_TEST(TstPresentacion)
#include "tst_presentacion.moc"
