// Two programs storing training actions back to back in one training database, each its own action
// over and over, with the events processed between saves: every save is stored, none refused
// because the other took the lock again and again while it waited.
// Run: qx_training_turnos_bench [saves of each program (5500)]
#include "libs/training/ClsKW.h"
#include "platform/testsupport/DosProgramas.h"
#include "platform/testsupport/ProgramFolder.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (const qxbench::Programa p = qxbench::ComoPrograma(); p.es) {
        const QString nif = QStringLiteral(" 1234567%1").arg(p.numero), dis = QStringLiteral("ZZ");
        const QString general = p.bases.value(0), base = p.bases.value(1);
        ClsKW kw;
        T_clsKW a = kw.Inicializa_Accion(nif, dis, general, base);
        a.QXACNIF = nif;
        a.QXACDISCRIMI = dis;
        a.QXACTIPOAC = 21;
        a.QXACDENOM = QStringLiteral("Acción de prueba");
        return qxbench::Grabar(p, [&](int i) {
            a.QXACCOSTE = 1000 + i;
            return kw.Graba_Accion(base, i == 0 ? Modo_Grabar::Nuevo : Modo_Grabar::Modificar, a);
        });
    }
    qxtest::ProgramFolder pf;
    if (!pf.ok())
        return 1;
    return qxbench::DosProgramas(QStringLiteral("training"), {pf.general(), pf.base(QStringLiteral("BASKW"))},
                                 argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 5500);
}
