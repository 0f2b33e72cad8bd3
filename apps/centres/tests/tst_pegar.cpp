// Pasting into the boxes of page 3 of a WQ04 application, and a date typed over another, as a
// user does: a paste is taken as it stands or refused whole, and what is stored is what was seen.
#include "apps/centres/tests/ProgramaWQ.h"
#include "libs/common/Textos.h"
#include "platform/ui/Campos.h"
#include "platform/testsupport/TestMain.h"

#include <QLineEdit>

using ModUtil::Carga_Texto;
using wqtest::ProgramaWQ;

namespace {

// The stored application of fact 5.2, opened on page 3.
void Pagina3(ProgramaWQ &p)
{
    QVERIFY(p.ok);
    p.abrirEnPagina(3);
    QCOMPARE(p.numeroPagina(), 3);
}

QString Guardado(const ProgramaWQ &p, const QString &columna)
{
    return p.valor(QStringLiteral("SELECT %1 FROM DBQXWQPR").arg(columna));
}

} // namespace

class TstPegar : public QObject {
    Q_OBJECT
private slots:
    void pegado_data();
    void pegado();
    void fechaEncima_data();
    void fechaEncima();
};

void TstPegar::pegado_data()
{
    QTest::addColumn<QString>("caja");
    QTest::addColumn<QString>("pegado");
    QTest::addColumn<bool>("menu");
    QTest::addColumn<QString>("guardado");
    QTest::addColumn<bool>("rehusado"); // refused whole, with a beep
    QTest::newRow("surface, an amount") << "QXPR52SUP" << "12.345,67" << false << "80" << true;
    QTest::newRow("surface, ten digits") << "QXPR52SUP" << "1234567890" << true << "80" << true;
    QTest::newRow("surface") << "QXPR52SUP" << "1234" << false << "1234" << false;
    QTest::newRow("permanent staff, an amount") << "QXPR52TRA" << "12.345,67" << false << "6" << true;
    QTest::newRow("permanent staff, by the menu") << "QXPR52TRA" << "7" << true << "7" << false;
    QTest::newRow("amount, a power of ten") << "QXPR52IMF" << "1e5" << false << "1234.56" << true;
    QTest::newRow("amount, a sign") << "QXPR52IMF" << "1.500,00 €" << true << "1234.56" << true;
    QTest::newRow("amount") << "QXPR52IMF" << "1500,25" << false << "1500.25" << false;
    QTest::newRow("municipality, six digits") << "QXPR52MUN" << "480201" << false << "48020" << true;
    QTest::newRow("municipality") << "QXPR52MUN" << "20045" << true << "20045" << false;
    QTest::newRow("name") << "QXPR52WQN" << "Wuquen de O'Donnell" << false << "Wuquen de O'Donnell" << false;
    QTest::newRow("name, too long") << "QXPR52WQN" << QString(151, u'w') << true << "WUQUEN ERLEIBIDE" << true;
}

// A paste over a box's whole text, the page stored with Guardar, and the column read back.
void TstPegar::pegado()
{
    QFETCH(QString, caja);
    QFETCH(QString, pegado);
    QFETCH(bool, menu);
    QFETCH(QString, guardado);
    QFETCH(bool, rehusado);
    ProgramaWQ p(wqtest::Solicitud(2));
    Pagina3(p);
    Campos::PitidosPrueba pitidos;
    p.u.pegarSobre(caja, pegado, menu);
    QCOMPARE(pitidos.cuenta(), rehusado ? 1 : 0);
    p.u.enfocar(QStringLiteral("QXPR52NMO"));
    QCOMPARE(p.textos(), QStringList());
    p.u.click(QStringLiteral("Boton(3)"));
    QCOMPARE(p.numeroPagina(), 0);
    QCOMPARE(Guardado(p, caja), guardado);
}

void TstPegar::fechaEncima_data()
{
    // Keys after a click into the date box: digits and "/" as typed; H Home, E End, B Backspace,
    // A the whole text selected.
    QTest::addColumn<QString>("teclas");
    QTest::addColumn<QString>("guardada");
    QTest::newRow("from Home") << "H15/02/2004" << "2004-02-01";
    QTest::newRow("from Home, digits") << "H15022004" << "2004-02-01";
    QTest::newRow("over the selection") << "A15/02/2004" << "2004-02-15";
    QTest::newRow("after Backspace") << "EBBBB2003" << "2003-02-01";
}

// The opening date of fact 5.2, stored as 01/02/2004, typed over: a full box takes nothing more,
// so what is stored is the date the box shows.
void TstPegar::fechaEncima()
{
    QFETCH(QString, teclas);
    QFETCH(QString, guardada);
    ProgramaWQ p(wqtest::Solicitud(2));
    Pagina3(p);
    QCOMPARE(p.u.texto(QStringLiteral("QXPR52FFC")), QStringLiteral("01/02/2004"));
    p.u.click(QStringLiteral("QXPR52FFC"));
    qxtest::Usuario::editar(teclas);
    p.u.enfocar(QStringLiteral("QXPR52NMO"));
    QCOMPARE(p.textos(), QStringList());
    p.u.click(QStringLiteral("Boton(3)"));
    QCOMPARE(p.numeroPagina(), 0);
    QCOMPARE(Guardado(p, QStringLiteral("QXPR52FFC")), guardada);
}

QX_TEST(TstPegar)
#include "tst_pegar.moc"
