// Two programs storing insertion projects back to back in one employment database, each its own
// project over and over, with the events processed between saves: every save is stored, none
// refused because the other took the lock again and again while it waited.
// Run: qx_employment_turnos_bench [saves of each program (5500)]
#include "libs/employment/ClsIL.h"
#include "platform/testsupport/DosProgramas.h"
#include "platform/testsupport/ProgramFolder.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (const qxbench::Programa p = qxbench::ComoPrograma(); p.es) {
        const QString base = p.bases.value(0);
        ClsIL il;
        auto nuevo = il.Inicializa_Proyecto(QStringLiteral("A4800000%1").arg(p.numero), QStringLiteral("00"), base,
                                            QStringLiteral("9"), QStringLiteral("12"), QStringLiteral("IL"),
                                            QStringLiteral("I"), QStringLiteral("2004"));
        if (!nuevo)
            return 1;
        T_clsIL proyecto = *nuevo;
        return qxbench::Grabar(p, [&](int i) {
            proyecto.QXZJ_DENCOR = QStringLiteral("Proyecto de inserción %1").arg(i);
            return il.Graba_Proyecto(base, i == 0 ? zj::NUEVO : zj::Modificar, proyecto);
        });
    }
    qxtest::ProgramFolder pf;
    if (!pf.ok())
        return 1;
    return qxbench::DosProgramas(QStringLiteral("employment"), {pf.base(QStringLiteral("BASZJ"))},
                                 argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 5500);
}
