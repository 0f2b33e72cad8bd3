/*
 * The identities are stripped while the file can still be written; only afterwards is it locked or
 * made read-only, either of which would stop the stripping.
 */
#include "platform/testsupport/AntiguaAlArrancar.h"
#include "platform/testsupport/BaseAntigua.h"

#include <QtTest>

namespace qxtest {

void AntiguaAlArrancar::Casos()
{
    QTest::addColumn<bool>("retenida"); // held by another program as the program starts; else read-only
    QTest::newRow("read-only") << false;
    QTest::newRow("held at the start, then free") << true;
}

AntiguaAlArrancar::AntiguaAlArrancar(const QString &ruta)
{
    QFETCH(bool, retenida);
    // A failed QVERIFY only leaves the constructor: both pointers stay null.
    QVERIFY(Sin_Identidades(ruta));
    if (retenida) {
        m_bloqueo = std::make_unique<Bloqueo>(ruta);
        QVERIFY(m_bloqueo->ok);
    } else {
        m_soloLectura = std::make_unique<SoloLectura>(ruta);
    }
}

AntiguaAlArrancar::~AntiguaAlArrancar() = default;

} // namespace qxtest
