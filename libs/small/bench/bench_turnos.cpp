// Two programs storing projects back to back in the equipment, infrastructure and business-centre
// databases, each its own project of each in turn, over and over, with the events processed
// between saves: every save is stored, none refused because the other took the lock again and
// again while it waited.
// Run: qx_small_turnos_bench [saves of each program (5500)]
#include "libs/small/ClsJZ.h"
#include "libs/small/ClsWQ.h"
#include "libs/small/ClsXK.h"
#include "platform/testsupport/DosProgramas.h"
#include "platform/testsupport/ProgramFolder.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (const qxbench::Programa p = qxbench::ComoPrograma(); p.es) {
        const QString nif = QStringLiteral(" 1234567%1").arg(p.numero), dis = QStringLiteral("ZZ");
        const QString bxk = p.bases.value(0), bjz = p.bases.value(1), bwq = p.bases.value(2);
        ClsXK xk;
        ClsJZ jz;
        ClsWQ wq;
        T_clsXK pxk = xk.fgt_Inicializa_Proyecto(nif, dis, {}, bxk, QStringLiteral("5"), QStringLiteral("12"),
                                                 QStringLiteral("XK"), QStringLiteral("2004"));
        T_clsJZ pjz = jz.Inicializa_Proyecto(nif, dis, {}, bjz);
        T_clsWQ pwq = wq.fgt_Inicializa_Proyecto(nif, dis, {}, bwq, QStringLiteral("5"), QStringLiteral("12"),
                                                 QStringLiteral("WQ"), QStringLiteral("2004"));
        return qxbench::Grabar(p, [&](int i) {
            const Modo_Grabar modo = i < 3 ? Modo_Grabar::Nuevo : Modo_Grabar::Modificar;
            const QString texto = QStringLiteral("Proyecto %1").arg(i);
            switch (i % 3) {
            case 0: pxk.QXPRDESPRO = texto; return xk.fgb_Graba_Proyecto(bxk, modo, pxk);
            case 1: pjz.QXPRDESPRO = texto; return jz.Graba_Proyecto(bjz, modo, pjz);
            default: pwq.QXPRSITEMP = texto; return wq.fgb_Graba_Proyecto(bwq, modo, pwq);
            }
        });
    }
    qxtest::ProgramFolder pf;
    if (!pf.ok())
        return 1;
    return qxbench::DosProgramas(QStringLiteral("small"),
                                 {pf.base(QStringLiteral("BASXK")), pf.base(QStringLiteral("BASJZ")),
                                  pf.base(QStringLiteral("BASWQ"))},
                                 argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 5500);
}
