// Every screen of WQ04 as the user sees it, in Spanish and in Basque: each text whole in its
// space and no control drawn over another. The run leaves pictures of the screens in the build
// folder.
#include "apps/centres/tests/ProgramaWQ.h"
#include "platform/testsupport/TestMain.h"
#include "libs/entity/ModIdioma.h"
#include "platform/testsupport/LayoutCheck.h"

#include <QTabWidget>

namespace {

QString Idioma(int idioma)
{
    return QStringLiteral("INSERT INTO CONFIGURA (USUARIO, IDIOMA, NEGRITA) VALUES ('%1', '%2', 0);")
        .arg(ModIdioma::Obtener_Usuario().replace(u'\'', QStringLiteral("''")), idioma == 1 ? "C" : "E");
}

} // namespace

using wqtest::ProgramaWQ;

class TstPresentacion : public QObject {
    Q_OBJECT
private slots:
    void pantallas_data();
    void pantallas();

private:
    void mirar(QWidget *ventana, const QString &pantalla);
    QStringList m_fallos;
};

void TstPresentacion::mirar(QWidget *ventana, const QString &pantalla)
{
    QApplication::processEvents();
    for (const QString &f : qxtest::layoutFaults(ventana))
        m_fallos << pantalla + QStringLiteral(": ") + f;
    qxtest::saveScreenshot(ventana, QStringLiteral("wq04-") + pantalla);
}

void TstPresentacion::pantallas_data()
{
    QTest::addColumn<int>("idioma");
    QTest::newRow("castellano") << 1;
    QTest::newRow("euskera") << 2;
}

void TstPresentacion::pantallas()
{
    QFETCH(int, idioma);
    const QString sufijo = idioma == 1 ? QStringLiteral("-es") : QStringLiteral("-eu");
    m_fallos.clear();
    for (int hecho = 1; hecho <= 3; ++hecho) {
        ProgramaWQ p(wqtest::Solicitud(hecho) + QStringLiteral(
                         "INSERT INTO DBQXWQOD VALUES (' 12345674', 'ZZ', '4', '12', 'WQ', '2004', 0, 1, 1, 1,"
                         " 'ESCRITURAS DE CONSTITUCIÓN DE LA SOCIEDAD');"),
                     Idioma(idioma));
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
    QVERIFY2(m_fallos.isEmpty(), qPrintable(m_fallos.join(u'\n')));
}

QX_TEST(TstPresentacion)
#include "tst_presentacion.moc"
