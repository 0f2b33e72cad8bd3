// A double click on a page's Siguiente moves one page on: the second click lands on the next
// page's Siguiente, in the same place, and does not press it.
#include "apps/centres/tests/ProgramaWQ.h"
#include "platform/testsupport/TestMain.h"

using namespace wqtest;

class TstTeclas : public QObject {
    Q_OBJECT
private slots:
    void dobleClickEnSiguiente();
};

void TstTeclas::dobleClickEnSiguiente()
{
    ProgramaWQ p(Solicitud(1));
    QVERIFY(p.ok);
    p.modificar();
    QCOMPARE(p.numeroPagina(), 1);
    p.u.dobleClick(QStringLiteral("Boton(1)"));
    QCOMPARE(p.numeroPagina(), 2);
    QVERIFY2(p.textos().isEmpty(), qPrintable(p.textos().join(u'|')));
}

QX_TEST(TstTeclas)
#include "tst_teclas.moc"
