// Two programs storing entities back to back in one general database, each its own entity over and
// over, with the events processed between saves: every save is stored, none refused because the
// other took the lock again and again while it waited.
// Run: qx_entity_turnos_bench [saves of each program (5500)]
#include "libs/entity/clsDG.h"
#include "platform/testsupport/DosProgramas.h"
#include "platform/testsupport/ProgramFolder.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (const qxbench::Programa p = qxbench::ComoPrograma(); p.es) {
        clsDG dg;
        T_clsDG e;
        e.DG_NIF = QStringLiteral(" 1234567%1").arg(p.numero);
        e.DG_DISCRIMI = QStringLiteral("ZZ");
        e.DG_RAZSOCIAL = QStringLiteral("Entidad %1").arg(p.numero);
        return qxbench::Grabar(p, [&](int i) {
            e.DG_PLANTILLA = i;
            return dg.Grabar_Datos_Entidad(e.DG_NIF, e.DG_DISCRIMI, p.bases.value(0), e);
        });
    }
    qxtest::ProgramFolder pf;
    if (!pf.ok())
        return 1;
    return qxbench::DosProgramas(QStringLiteral("entity"), {pf.general()},
                                 argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 5500);
}
