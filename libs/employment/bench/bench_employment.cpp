// Stores a project with 50 contracts at date, 50 expense lines and 20 income lines, with its
// statistics rows and totals, and reads everything back: through the library's calls one by one,
// as a program makes them (each call its own transaction on the program's shared connection), and
// the same calls as one user action (db::UserAction: one transaction, the calls' own become parts
// of it). Rounds of the two sides alternate, each storing a new project; the best round of each
// is kept. The engine tells how many commits each side made and how long its COMMIT statements
// took, which is where the calls one by one spend their time: each commit waits for the disk.
// Run: qx_employment_bench [rounds (5)]
#include "libs/employment/ClsIL.h"
#include "platform/db/SharedConnections.h"
#include "platform/testsupport/ProgramFolder.h"
#include "platform/testsupport/Rondas.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sqlite3.h>

using qxbench::Serie;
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
        if (!il.Graba_Ingreso(base, NUEVO, *g))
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

// What the engine did on the program's shared connection to the file while it watched: the
// statements run, the commits made (a COMMIT, or a writing statement outside a transaction) and
// the time each commit took, from the moment the engine began it until its statement ended: the
// journal and the file written and synced to the disk, the journal removed.
class Motor {
public:
    explicit Motor(sqlite3 *h)
    {
        sqlite3_commit_hook(h, &Motor::alConfirmar, this);
        sqlite3_trace_v2(h, SQLITE_TRACE_PROFILE, &Motor::alTerminar, this);
    }
    void cero() { *this = Motor(); }
    int commits = 0;
    int sentencias = 0;
    double msConfirmando = 0;

private:
    Motor() = default;
    qint64 confirmaDesde = 0; // the statement running began a commit then; 0 when none
    static int alConfirmar(void *yo)
    {
        Motor &m = *static_cast<Motor *>(yo);
        ++m.commits;
        m.confirmaDesde = qxbench::Ahora();
        return 0;
    }
    static int alTerminar(unsigned, void *yo, void *, void *)
    {
        Motor &m = *static_cast<Motor *>(yo);
        ++m.sentencias;
        if (m.confirmaDesde)
            m.msConfirmando += (qxbench::Ahora() - m.confirmaDesde) / 1e6;
        m.confirmaDesde = 0;
        return 0;
    }
};

// One side's figures: the store, split into its commits and the rest, and the read back.
struct Lado {
    Serie guardado, confirmando, resto, leido;
    int commits = 0;
    int sentencias = 0;
    bool anota(const Motor &m)
    {
        confirmando.anade(m.msConfirmando);
        resto.anade(guardado.ultima() - m.msConfirmando);
        commits = m.commits;
        sentencias = m.sentencias;
        return true;
    }
    double porCommit() const { return confirmando.mejor() / std::max(1, commits); }
    void imprime(const char *nombre) const
    {
        std::printf("%-16s %8.1f ms %8d %10.1f ms %9.2f ms %9.1f ms %11d %10.1f ms\n", nombre, guardado.mejor(), commits,
                    confirmando.mejor(), porCommit(), resto.mejor(), sentencias, leido.mejor());
    }
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int rondas = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    qxtest::ProgramFolder carpeta;
    if (!carpeta.ok())
        return 1;
    const QString base = carpeta.base(QStringLiteral("BASZJ"));
    // The connection every call and the user action use, watched by the engine's hooks.
    db::Connection compartida;
    if (!compartida.openShared(base))
        return 1;
    Motor motor(compartida.handle());
    ClsIL il;

    Lado uno, accion;
    const bool ok = qxbench::Alterna(
        rondas,
        {[&] {
             qint32 numero = 0;
             motor.cero();
             return uno.guardado.mide([&] { return guarda(il, base, numero); }) && uno.anota(motor)
                 && uno.leido.mide([&] { return lee(il, base, numero) == 129; });
         },
         [&] {
             qint32 numero = 0;
             motor.cero();
             return accion.guardado.mide([&] {
                 db::UserAction a(base);
                 return guarda(il, base, numero) && a.commit();
             }) && accion.anota(motor) && accion.leido.mide([&] {
                 db::UserAction a(base);
                 return lee(il, base, numero) == 129 && a.commit();
             });
         }});
    if (!ok)
        return 1;

    std::printf("project with 50 contracts at date, 50 expense lines, 20 incomes, 8 statistics rows\n");
    std::printf("%d rounds, alternating, best of each side\n", rondas);
    std::printf("                    store    commits  committing  per commit  other work  statements  read back (129 rows)\n");
    uno.imprime("call by call:");
    accion.imprime("one user action:");
    std::printf("ratio: store %.2f (target under 2), read back %.2f\n", uno.guardado.mejor() / accion.guardado.mejor(),
                uno.leido.mejor() / accion.leido.mejor());
    std::printf("call by call, its %d commits take %.1f ms (%.2f ms each: at every commit the engine writes and "
                "syncs the journal and the file, then removes the journal); its other work takes %.1f ms against "
                "%.1f ms in one action, as each call's own transaction also locks the file, checks it for a journal "
                "left behind and creates its own journal\n",
                uno.commits, uno.confirmando.mejor(), uno.porCommit(), uno.resto.mejor(), accion.resto.mejor());
    return 0;
}
