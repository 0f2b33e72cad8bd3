// A double click on a page's Siguiente moves one page on: the second click lands on the next
// page's Siguiente, in the same place, and does not press it.
#include "apps/infrastructure/tests/Apoyo.h"
#include "platform/testsupport/TestMain.h"

#include <QComboBox>

using namespace jz;

class TstTeclas : public QObject {
    Q_OBJECT
private slots:
    void dobleClickEnSiguiente();
};

void TstTeclas::dobleClickEnSiguiente()
{
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Arranque a(e);
    a.Nuevo_Proyecto(QStringLiteral("PABELLÓN"));
    for (const char *lista : {"TIPO", "CATEGORIA"})
        a.u.elegir(QString::fromLatin1(lista), a.u.w<QComboBox>(QString::fromLatin1(lista))->itemText(1));
    a.u.dobleClick(QStringLiteral("Boton(1)"));
    QCOMPARE(a.pagina(), 2);
}

QX_TEST(TstTeclas)
#include "tst_teclas.moc"
