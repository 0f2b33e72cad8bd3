// The message of the item dialog refusing an item without amounts stands clear of the boxes it is
// about, and the boxes stay shown while it is up.
#include "apps/infrastructure/tests/Apoyo.h"
#include "libs/common/Textos.h"
#include "platform/testsupport/TestMain.h"
#include "platform/ui/clsMensaje.h"

#include <QComboBox>
#include <QLineEdit>
#include <optional>

using ModUtil::Carga_Texto;
using jz::Arranque;
using jz::EnDialogo;

namespace {

// The class of the item, its amounts of 2004 and 2005 and their total.
const QStringList kCajas{QStringLiteral("HECHO"), QStringLiteral("QXPRIMP2004"), QStringLiteral("QXPRIMP2005"),
                         QStringLiteral("QXPRIMPTOTAL")};

// What the boxes show, and the boxes themselves.
QStringList Valores(const qxtest::Usuario &du)
{
    QStringList t;
    for (const QString &c : kCajas)
        t << (c == u"HECHO" ? du.w<QComboBox>(c)->currentText() : du.texto(c));
    return t;
}

QList<QWidget *> Controles(const qxtest::Usuario &du)
{
    QList<QWidget *> w;
    for (const QString &c : kCajas)
        w << du.w<QWidget>(c);
    return w;
}

} // namespace

class TstMensajes : public QObject {
    Q_OBJECT
private slots:
    void itemSinImportes_data();
    void itemSinImportes();
};

void TstMensajes::itemSinImportes_data()
{
    QTest::addColumn<QString>("letra");
    QTest::addColumn<bool>("guardado"); // the stored item opened with Modificar; otherwise a new one
    QTest::addColumn<bool>("real");     // the message shown for real
    QTest::newRow("new item") << "C" << false << false;
    QTest::newRow("new item, euskera") << "E" << false << false;
    QTest::newRow("stored item") << "C" << true << false;
    QTest::newRow("new item, shown for real") << "C" << false << true;
}

// Both amounts of an item 0 and Aceptar: while the message that refuses it is up it covers none
// of the dialog's boxes, each of which shows what it showed as the click left it; the dialog
// stays with the same, the focus on the 2004 amount.
void TstMensajes::itemSinImportes()
{
    QFETCH(QString, letra);
    QFETCH(bool, guardado);
    QFETCH(bool, real);
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    QVERIFY(e.idioma(letra));
    QVERIFY(jz::SqlJZ(e, jz::kCompleto));
    if (guardado)
        QVERIFY(jz::SqlJZ(e, QStringLiteral("INSERT INTO DBQX70HS VALUES ('%1', '%2', '70', 1, '1101', 1000, 0, 1000);"
                                            "UPDATE DBQX70PR SET QXPRIMPHS = 1000;")));
    Arranque a(e);
    a.Proyectos();
    a.Abrir(1);
    jz::Hasta(a, 2);
    if (QTest::currentTestFailed())
        return;
    if (guardado)
        a.u.celda(QStringLiteral("GridSO"), 1, 2);
    bool visto = false;
    EnDialogo([&](QWidget *d) {
        qxtest::Usuario du(d);
        du.escribir(QStringLiteral("QXPRIMP2004"), QStringLiteral("0"));
        du.escribir(QStringLiteral("QXPRIMP2005"), QStringLiteral("0"));
        QStringList antes = Valores(du);
        QCOMPARE(antes.mid(1), (QStringList{QStringLiteral("0,00"), QStringLiteral("0"), QStringLiteral("0,00")}));
        QVERIFY(!antes.at(0).isEmpty());
        antes[2] = QStringLiteral("0,00"); // as the click leaves it
        MensajesPrueba::alMostrarse([&](const MensajesPrueba::Mostrado &m) {
            visto = true;
            QCOMPARE(m.texto, Carga_Texto(5124));
            const QStringList tapadas = qxtest::Tapadas(m, Controles(du));
            QVERIFY2(tapadas.isEmpty(), qPrintable(QStringLiteral("the message covers ") + tapadas.join(u' ')));
            QCOMPARE(Valores(du), antes);
        });
        {
            std::optional<MensajesPrueba::Reales> reales;
            if (real)
                reales.emplace();
            du.click(QStringLiteral("Boton(0)"));
        }
        MensajesPrueba::alMostrarse({});
        QVERIFY(d->isVisible());
        QTRY_COMPARE(qxtest::Usuario::enfocado(), QStringLiteral("QXPRIMP2004"));
        QCOMPARE(Valores(du), antes);
        e.msg().responder(clsMensaje::Si);
        du.click(QStringLiteral("Boton(1)"));
    });
    a.u.click(QString::fromLatin1(guardado ? "Boton(4)" : "Boton(5)"));
    QVERIFY(visto);
    QCOMPARE(e.msg().mostrados().first().titulo, Carga_Texto(6004));
    QCOMPARE(e.cuenta("BASJZ", "SELECT count(*) FROM DBQX70HS WHERE QXPRIMPTOTAL > 0"), guardado ? 1 : 0);
}

QX_TEST(TstMensajes)
#include "tst_mensajes.moc"
