// Every screen of WQ04 as the user sees it, in Spanish and in Basque: each text whole in its
// space and no control drawn over another. The run leaves pictures of the screens in the build
// folder.
#include "apps/centres/tests/ProgramaWQ.h"
#include "platform/testsupport/TestMain.h"
#include "platform/testsupport/LayoutCheck.h"
#include "platform/testsupport/Presentacion.h"

#include <QTabWidget>

using wqtest::ProgramaWQ;

class TstPresentacion : public QObject {
    Q_OBJECT
private slots:
    void pantallas_data();
    void pantallas();

private:
    void mirar(QWidget *ventana, const QString &pantalla);
    qxtest::Revision m_revision;
};

// The screen's faults, and its picture.
void TstPresentacion::mirar(QWidget *ventana, const QString &pantalla)
{
    m_revision.mirar(ventana, pantalla);
    qxtest::saveScreenshot(ventana, QStringLiteral("wq04-") + pantalla);
}

void TstPresentacion::pantallas_data()
{
    qxtest::Idiomas();
}

void TstPresentacion::pantallas()
{
    QFETCH(QString, letra);
    const QString sufijo = u'-' + qxtest::Sufijo(letra);
    m_revision = {};
    for (int hecho = 1; hecho <= 3; ++hecho) {
        ProgramaWQ p(wqtest::Solicitud(hecho) + QStringLiteral(
                         "INSERT INTO DBQXWQOD VALUES (' 12345674', 'ZZ', '4', '12', 'WQ', '2004', 0, 1, 1, 1,"
                         " 'ESCRITURAS DE CONSTITUCIÓN DE LA SOCIEDAD');"),
                     letra);
        QVERIFY(p.ok);
        if (hecho == 1) {
            mirar(p.v, QStringLiteral("principal") + sufijo);
            p.proyectos([&](qxtest::Usuario &d) {
                mirar(d.ventana(), QStringLiteral("solicitud") + sufijo);
                d.click("Boton(1)");
            });
        } else {
            p.modificar();
        }
        for (int k = 1; k <= 5; ++k) {
            const bool mira = hecho == 1 || k == 3 || k == 5;
            if (mira && k != 5)
                mirar(p.v, QStringLiteral("pagina%1-hecho%2").arg(k).arg(hecho) + sufijo);
            if (k == 5) {
                for (int t = 0; t < 3; ++t) {
                    p.pestana(t);
                    if (t == 1 || hecho == 1)
                        mirar(p.v, QStringLiteral("pagina5-pestana%1-hecho%2").arg(t).arg(hecho) + sufijo);
                }
                if (hecho == 1)
                    p.conDialogo("Boton(5)", [&](qxtest::Usuario &d) {
                        mirar(d.ventana(), QStringLiteral("documento") + sufijo);
                        d.click("Boton(1)");
                    });
                break;
            }
            p.u.click("Boton(1)");
        }
        p.u.click("Boton(0)");
        QCOMPARE(p.textos(), QStringList());
    }
    QVERIFY2(m_revision.fallos().isEmpty(), qPrintable(m_revision.fallos().join(u'\n')));
}

QX_TEST(TstPresentacion)
#include "tst_presentacion.moc"
