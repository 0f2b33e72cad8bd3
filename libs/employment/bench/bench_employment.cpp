// Stores a project with 50 contracts at date, 50 expense lines and 20 income lines, with its
// statistics rows and totals, and reads everything back: through the library's calls one by one,
// as a program makes them (each call its own transaction on the program's shared connection), and
// the same calls grouped in one transaction. Rounds of the two sides alternate, each storing a new
// project; the best round of each is kept.
// Run: qx_employment_bench [rounds (5)]
#include "libs/employment/ClsIL.h"
#include "platform/testsupport/ProgramFolder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

using zj::NUEVO;

namespace {

const QString kNif = QStringLiteral("A48000001");

bool guarda(ClsIL &il, const QString &base, qint32 &numero)
{
    auto p = il.Inicializa_Proyecto(kNif, QStringLiteral("00"), base, QStringLiteral("9"), QStringLiteral("12"),
                                    QStringLiteral("IL"), QStringLiteral("I"), QStringLiteral("2004"));
    if (!p)
        return false;
    T_clsIL proyecto = *p;
    numero = proyecto.QXZJ_IDPRO;
    proyecto.QXZJ_DENCOR = QStringLiteral("Proyecto de inserción de prueba");
    proyecto.QXZJ_FINI = QStringLiteral("01/09/2004");
    proyecto.QXZJ_FFIN = QStringLiteral("30/06/2005");
    if (!il.Graba_Proyecto(base, NUEVO, proyecto) || !il.Graba_Estadistica_Inicio(base, proyecto))
        return false;
    for (int i = 0; i < 50; ++i) {
        auto c = il.Inicializa_ContratoFecha(kNif, QStringLiteral("00"), base, QStringLiteral("IL"), numero);
        if (!c)
            return false;
        c->QXZJ_NOMBRE = QStringLiteral("Persona %1").arg(i);
        c->QXZJ_APELLIDO1 = QStringLiteral("Etxeberria");
        c->QXZJ_FECNAC = QStringLiteral("12/03/1980");
        c->QXZJ_FECINI = QStringLiteral("01/02/2004");
        c->QXZJ_SALARIO = 15000 + i;
        c->QXZJ_RETRIBUCION = 20000 + i;
        if (!il.Graba_ContratoFecha(base, NUEVO, *c))
            return false;
    }
    for (int i = 0; i < 50; ++i) {
        const int tipo = 1 + i % 4;
        auto g = il.Inicializa_Gasto234(kNif, QStringLiteral("00"), base, QStringLiteral("IL"), numero, tipo);
        if (!g)
            return false;
        g->QXZJ_CONCEPTO = QStringLiteral("Gasto %1").arg(i);
        g->QXZJ_IMPORTE = 100.5 * (i + 1);
        g->QXZJ_IMPIMP = 80.25 * (i + 1);
        if (!il.Graba_Gasto234(base, NUEVO, *g))
            return false;
    }
    for (int tipo = 1; tipo <= 4; ++tipo) {
        const auto t = il.Calcular_Gasto_Proyecto(base, tipo, proyecto);
        if (!t)
            return false;
        (tipo == 1 ? proyecto.QXZJ_GASTO1 : tipo == 2 ? proyecto.QXZJ_GASTO2 : tipo == 3 ? proyecto.QXZJ_GASTO3
                                                                                           : proyecto.QXZJ_GASTO4) =
            t->Total2;
    }
    proyecto.QXZJ_IMPPRE = proyecto.QXZJ_GASTO1 + proyecto.QXZJ_GASTO2 + proyecto.QXZJ_GASTO3 + proyecto.QXZJ_GASTO4;
    if (!il.Actualiza_Gasto_Proyecto(base, 4, proyecto))
        return false;
    for (int i = 0; i < 20; ++i) {
        auto g = il.Inicializa_Ingreso(kNif, QStringLiteral("00"), base, QStringLiteral("IL"), numero);
        if (!g)
            return false;
        g->QXZJ_ENTIDAD = QStringLiteral("Entidad %1").arg(i);
        g->QXZJ_IMPORTE = 500 + i;
        if (!il.Graba_Ingreso(base, *g))
            return false;
    }
    const auto ingresos = il.Calcular_Ingreso_Proyecto(base, proyecto);
    if (!ingresos)
        return false;
    proyecto.QXZJ_INGENT = *ingresos;
    proyecto.QXZJ_TOTAL = proyecto.QXZJ_IMPPRE - (proyecto.QXZJ_INGENT + proyecto.QXZJ_INGPRO);
    return il.Actualiza_Ingreso_Proyecto(base, proyecto);
}

int lee(ClsIL &il, const QString &base, qint32 numero)
{
    int leidos = il.Recupera_Proyecto(base, kNif, QStringLiteral("00"), QStringLiteral("IL"), numero).QXZJ_IDPRO > 0;
    for (qint32 i = 1; i <= 50; ++i)
        leidos += il.Recupera_ContratoFecha(base, kNif, QStringLiteral("00"), QStringLiteral("IL"), numero, i)
                      .QXZJ_IDCON > 0;
    for (qint32 i = 1; i <= 50; ++i)
        leidos += il.Recupera_Gasto234(base, kNif, QStringLiteral("00"), QStringLiteral("IL"), numero, 1 + (i - 1) % 4, i)
                      .QXZJ_IDGASTO > 0;
    for (qint32 i = 1; i <= 20; ++i)
        leidos += il.Recupera_Ingreso(base, kNif, QStringLiteral("00"), QStringLiteral("IL"), numero, i).QXZJ_IDING > 0;
    for (const char *sexo : {"M", "H"})
        for (const char *edad : {"1", "2", "3", "9"})
            leidos += il.Recupera_Estadistica(base, kNif, QStringLiteral("00"), QStringLiteral("IL"), numero,
                                              QString::fromLatin1(sexo), QString::fromLatin1(edad))
                          .QXZJ_IDPRO > 0;
    return leidos;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int rondas = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    qxtest::ProgramFolder carpeta;
    if (!carpeta.ok())
        return 1;
    const QString base = carpeta.base(QStringLiteral("BASZJ"));
    QElapsedTimer t;
    ClsIL il;

    double guardado = 1e18, leido = 1e18, guardadoAgrupado = 1e18, leidoAgrupado = 1e18;
    for (int ronda = 0; ronda < rondas; ++ronda) {
        qint32 numero = 0;
        t.start();
        if (!guarda(il, base, numero))
            return 1;
        guardado = std::min(guardado, t.nsecsElapsed() / 1e6);
        t.restart();
        if (lee(il, base, numero) != 129)
            return 1;
        leido = std::min(leido, t.nsecsElapsed() / 1e6);

        qint32 numeroAgrupado = 0;
        t.restart();
        if (!il.En_Transaccion(base, [&](ClsIL &g) { return guarda(g, base, numeroAgrupado); }))
            return 1;
        guardadoAgrupado = std::min(guardadoAgrupado, t.nsecsElapsed() / 1e6);
        t.restart();
        int leidos = 0;
        il.En_Transaccion(base, [&](ClsIL &g) {
            leidos = lee(g, base, numeroAgrupado);
            return true;
        });
        leidoAgrupado = std::min(leidoAgrupado, t.nsecsElapsed() / 1e6);
        if (leidos != 129)
            return 1;
    }

    std::printf("project with 50 contracts at date, 50 expense lines, 20 incomes, 8 statistics rows\n");
    std::printf("%d rounds, best of each side\n", rondas);
    std::printf("call by call:           store %7.1f ms, read back (129 rows) %6.1f ms\n", guardado, leido);
    std::printf("grouped in one action:  store %7.1f ms, read back (129 rows) %6.1f ms\n", guardadoAgrupado,
                leidoAgrupado);
    std::printf("ratio: store %.2f (target under 2), read back %.2f\n", guardado / guardadoAgrupado,
                leido / leidoAgrupado);
    return 0;
}
