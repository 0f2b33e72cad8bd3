#include "platform/testsupport/Presentacion.h"
#include "platform/testsupport/LayoutCheck.h"

#include <QApplication>
#include <QDialog>
#include <QtTest>

namespace qxtest {

void Revision::mirar(QWidget *ventana, const QString &pantalla)
{
    QApplication::processEvents();
    for (const QString &f : layoutFaults(ventana))
        m_fallos << pantalla + QStringLiteral(": ") + f;
}

void Revision::mirarDialogo(QDialog *dialogo, const QString &pantalla)
{
    dialogo->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialogo));
    mirar(dialogo, pantalla);
    dialogo->hide();
}

QString Revision::informe() const
{
    for (const QString &f : m_fallos)
        qWarning().noquote() << f;
    return QStringLiteral("%1 layout faults, listed above").arg(m_fallos.size());
}

void Idiomas()
{
    QTest::addColumn<QString>("letra");
    QTest::newRow("castellano") << QStringLiteral("C");
    QTest::newRow("euskera") << QStringLiteral("E");
}

QString Sufijo(const QString &letra)
{
    return letra == u"C" ? QStringLiteral("es") : QStringLiteral("eu");
}

} // namespace qxtest
