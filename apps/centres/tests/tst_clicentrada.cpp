// The count and amount boxes of page 3 entered with a mouse click anywhere in them (a count and an
// amount also with a press at the left edge dragged into them): the whole text they hold is selected, so the
// digits typed replace it, and what is stored is what was typed. And every locked box of page 3
// (the municipalities' names, the total of fact 3, the information shown beside an amount) clicked
// after typing into an amount of its section: the click takes the focus to it and leaves the
// amount as any click leaves it, the information stays while the focus is in its own box, what is
// typed then changes no box, and what is stored is the amount typed.
#include "apps/centres/tests/ProgramaWQ.h"
#include "platform/testsupport/Bloqueadas.h"
#include "platform/testsupport/IdaVuelta.h"
#include "platform/testsupport/TestMain.h"

#include <QLineEdit>

using wqtest::Foco;
using wqtest::ProgramaWQ;
using Lugar = qxtest::Usuario::Lugar;

Q_DECLARE_METATYPE(Lugar)

namespace {

const QStringList kTablas{QStringLiteral("DBQXWQPR"), QStringLiteral("DBQXWQOD")};

} // namespace

class TstClicEntrada : public QObject {
    Q_OBJECT
private slots:
    void clicYCifras_data();
    void clicYCifras();
    void bloqueadas_data();
    void bloqueadas();
};

void TstClicEntrada::clicYCifras_data()
{
    QTest::addColumn<int>("hecho");      // the fact whose section holds the box
    QTest::addColumn<QString>("caja");
    QTest::addColumn<QString>("antes");  // what the box shows before it is entered
    QTest::addColumn<Lugar>("lugar");
    QTest::addColumn<int>("pixeles"); // moved with the button held, 0 a plain click
    // Every box of the page whose text is rewritten and selected as it is entered; a count and an
    // amount (`arrastrar`) also entered with a press at the left edge dragged into the box: the
    // move with the button held keeps the whole text selected.
    const struct {
        int hecho;
        const char *caja;
        const char *antes;
        bool arrastrar = false;
    } cajas[] = {
        {1, "QXPR51SUP", "120", true}, {1, "QXPR51TRA", "4"},        {1, "QXPR51VOL", "250.000"},
        {1, "QXPR51IMF", "3.000,5", true}, {2, "QXPR52SUP", "80"},   {2, "QXPR52TRA", "6"},
        {2, "QXPR52IMF", "1.234,56"},  {3, "QXPR53VOL", "90.000"},   {3, "QXPR53TRA", "2"},
        {3, "QXPR53SOC", "3"},         {3, "QXPR53IFA", "1.000"},    {3, "QXPR53IFO", "250"},
    };
    for (const auto &c : cajas) {
        for (const auto &l : qxtest::Usuario::kLugares)
            QTest::addRow("%s, %s", c.caja, l.nombre)
                << c.hecho << QString::fromLatin1(c.caja) << QString::fromUtf8(c.antes) << l.lugar << 0;
        if (c.arrastrar)
            QTest::addRow("%s, a press at its left edge dragged", c.caja)
                << c.hecho << QString::fromLatin1(c.caja) << QString::fromUtf8(c.antes) << Lugar::Izquierda << 4;
    }
}

// The stored application of the fact opened on page 3; a click at the left edge, in the middle
// or at the right edge of a box holding a value (or a press dragged from the left edge), then 55
// typed: the box holds 55 and leaves as
// 55, "Grabar y Salir" stores 55, and the application reopened shows 55 and stored again changes
// nothing.
void TstClicEntrada::clicYCifras()
{
    QFETCH(int, hecho);
    QFETCH(QString, caja);
    QFETCH(QString, antes);
    QFETCH(Lugar, lugar);
    QFETCH(int, pixeles);
    ProgramaWQ p(wqtest::Solicitud(hecho));
    QVERIFY(p.ok);
    p.abrirEnPagina(3);
    QCOMPARE(p.numeroPagina(), 3);
    QCOMPARE(p.u.texto(caja), antes);
    if (pixeles)
        p.u.arrastrarEn(caja, lugar, pixeles);
    else
        p.u.clickEn(caja, lugar);
    QCOMPARE(Foco(), caja);
    qxtest::Usuario::teclear(QStringLiteral("55"));
    QCOMPARE(p.u.texto(caja), QStringLiteral("55"));
    qxtest::Usuario::tab();
    QCOMPARE(p.u.texto(caja), QStringLiteral("55"));
    p.u.click("Boton(3)");
    QCOMPARE(p.numeroPagina(), 0);
    QCOMPARE(p.textos(), QStringList());
    QCOMPARE(p.valor(QStringLiteral("SELECT ") + caja + QStringLiteral(" FROM DBQXWQPR")).toDouble(), 55.0);
    // Reopened, it shows what was stored; stored again as it is, nothing changes.
    const QStringList guardado = qxtest::Foto(p.e, QStringLiteral("BASWQ"), kTablas);
    p.abrirEnPagina(3);
    QCOMPARE(p.u.texto(caja), QStringLiteral("55"));
    p.u.click("Boton(3)");
    QCOMPARE(p.numeroPagina(), 0);
    QCOMPARE(qxtest::Cambios(guardado, qxtest::Foto(p.e, QStringLiteral("BASWQ"), kTablas)), QStringList());
}

void TstClicEntrada::bloqueadas_data()
{
    QTest::addColumn<int>("hecho"); // the fact whose section holds the boxes
    QTest::addColumn<QString>("antes");
    QTest::addColumn<QString>("dejado"); // what it shows once left
    QTest::addColumn<QStringList>("bloqueadas");
    QTest::newRow("fact 1, the information") << 1 << "QXPR51IMF" << "55" << QStringList{"txtDato(0)"};
    QTest::newRow("fact 2, the municipality's name and the information")
        << 2 << "QXPR52IMF" << "55" << QStringList{"QXPR52MUNDES", "txtDato(1)"};
    QTest::newRow("fact 3, the municipality's name, the total and the information")
        << 3 << "QXPR53IFA" << "55" << QStringList{"QXPR53MUNDES", "TOTAL", "txtDato(2)"};
}

void TstClicEntrada::bloqueadas()
{
    QFETCH(int, hecho);
    QFETCH(QString, antes);
    QFETCH(QString, dejado);
    QFETCH(QStringList, bloqueadas);
    ProgramaWQ p(wqtest::Solicitud(hecho));
    QVERIFY(p.ok);
    p.abrirEnPagina(3);
    QCOMPARE(p.numeroPagina(), 3);
    const QStringList fallos = qxtest::Clics_En_Bloqueadas(p.u, antes, QStringLiteral("55"), dejado, bloqueadas);
    QVERIFY2(fallos.isEmpty(), qPrintable(fallos.join(u'\n')));
    QCOMPARE(p.textos(), QStringList());
    p.u.click("Boton(3)");
    QCOMPARE(p.numeroPagina(), 0);
    QCOMPARE(p.textos(), QStringList());
    QCOMPARE(p.valor(QStringLiteral("SELECT ") + antes + QStringLiteral(" FROM DBQXWQPR")).toDouble(), 55.0);
}

QX_TEST(TstClicEntrada)
#include "tst_clicentrada.moc"
