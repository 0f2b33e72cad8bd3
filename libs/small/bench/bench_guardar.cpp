// The stores of a vocational-equipment project that has rows, each one user action as the program
// makes it: the whole project ("Grabar y Salir") of an equipment project with 60 cost items and of
// a management-costs project with 20 families, a cost item changed with the project's cost totals,
// and a family's courses changed with the project's course totals. Rounds alternate the four; the
// best and the median of each are told.
// Run: qx_small_guardar_bench [rounds (200)]
#include "libs/small/ClsXK.h"
#include "platform/db/RowIdentity.h"
#include "platform/db/SharedConnections.h"
#include "platform/testsupport/ProgramFolder.h"
#include "platform/testsupport/Rondas.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

using qxbench::Serie;

namespace {

const QString kNif = QStringLiteral(" 12345674"), kDis = QStringLiteral("ZZ");
constexpr int kCostes = 60, kFamilias = 20;

// A project of that kind stored with its rows, as the program stores them.
bool prepara(ClsXK &xk, const QString &base, const QString &tipo, T_clsXK &p)
{
    p = xk.fgt_Inicializa_Proyecto(kNif, kDis, {}, base, QStringLiteral("5"), QStringLiteral("12"),
                                   QStringLiteral("XK"), QStringLiteral("2004"));
    p.QXPRTISB = tipo;
    p.QXPRDESPRO = QStringLiteral("Proyecto de prueba");
    if (!xk.fgb_Graba_Proyecto(base, Modo_Grabar::Nuevo, p))
        return false;
    db::UserAction a(base);
    db::Connection &c = a.connection();
    for (int i = 1; i <= (tipo == u"E" ? kCostes : kFamilias); ++i) {
        const bool hecho = tipo == u"E"
            ? c.exec(QStringLiteral("INSERT INTO DBQXXKAI VALUES (?, ?, '5', '12', 'XK', '2004', 0, ?, ?, ?, ?, ?)"),
                     {kNif, kDis, p.QXPRIDPRO, i, i % 3 ? QStringLiteral("A") : QStringLiteral("I"),
                      QStringLiteral("Coste %1").arg(i), 100.25 * i})
            : c.exec(QStringLiteral("INSERT INTO DBQXXKF2 VALUES (?, ?, '5', '12', 'XK', '2004', 0, ?, ?, ?, NULL, ?)"),
                     {kNif, kDis, p.QXPRIDPRO, QStringLiteral("F%1").arg(i, 2, 10, QLatin1Char('0')), i, i % 2});
        if (!hecho)
            return false;
    }
    return a.commit();
}

// The identity of the project's row of `tabla` whose `columna` holds `valor`, as its list reads it.
db::Identity identidad(const QString &base, const T_clsXK &p, const QString &tabla, const QString &columna,
                       const QVariant &valor)
{
    db::Connection c;
    db::Identity leida{db::Identity::kUnread};
    bool hallada = false;
    const db::Columns clave{{QStringLiteral("QXPRNIF"), QStringLiteral("QXPRDISCRIMI"), QStringLiteral("QXPRIDPRO"), columna},
                            {p.QXPRNIF, p.QXPRDISCRIMI, p.QXPRIDPRO, valor}};
    if (c.openShared(base))
        db::readIdentity(c, tabla, clave, leida, hallada);
    return leida;
}

// "Grabar y Salir": the whole project, its description changed.
bool grabaProyecto(ClsXK &xk, const QString &base, T_clsXK &p, int vuelta)
{
    p.QXPRDESPRO = QStringLiteral("Proyecto de prueba %1").arg(vuelta % 2);
    db::UserAction a(base);
    return a.active() && xk.fgb_Graba_Proyecto(base, Modo_Grabar::Modificar, p) && a.commit();
}

// A cost item's "Aceptar": the item with the project's cost totals, then the totals read back for
// the page.
bool cambiaCoste(ClsXK &xk, const QString &base, T_clsXK &p, int vuelta)
{
    static const db::Identity leida = identidad(base, p, QStringLiteral("DBQXXKAI"), QStringLiteral("QXPRIDAI"), 7);
    db::UserAction a(base);
    return a.active()
        && xk.pg_Modificar_Coste(base, kNif, kDis, p.QXPRSERV, p.QXPRTIPO, p.QXPRSUBTIPO, p.QXPRANIO, p.QXPRNUMEXP,
                                 p.QXPRIDPRO, 7, QStringLiteral("A"), QStringLiteral("Coste 7"), 700 + vuelta % 2,
                                 leida)
        && a.commit() && xk.fgb_Recupera_Totales(base, p);
}

// A family's "Aceptar": the family row with the project's course totals, then the totals read back
// for the page.
bool cambiaFamilia(ClsXK &xk, const QString &base, T_clsXK &p, int vuelta)
{
    static const db::Identity leida = identidad(base, p, QStringLiteral("DBQXXKF2"), QStringLiteral("QXPRIDFA"),
                                                QStringLiteral("F07"));
    db::UserAction a(base);
    return a.active()
        && xk.pg_Graba_Familia(base, p, QStringLiteral("G"), QStringLiteral("F07"), QStringLiteral("F07"),
                               7 + vuelta % 2, {}, true, leida)
        && a.commit() && xk.fgb_Recupera_Totales(base, p);
}

void imprime(const char *que, const Serie &s)
{
    std::printf("%-44s best %7.3f ms   median %7.3f ms\n", que, s.mejor(), s.mediana());
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int rondas = argc > 1 ? std::max(1, atoi(argv[1])) : 200;
    qxtest::ProgramFolder carpeta;
    if (!carpeta.ok())
        return 1;
    const QString base = carpeta.base(QStringLiteral("BASXK"));
    ClsXK xk;
    T_clsXK equipos, gestion;
    if (!prepara(xk, base, QStringLiteral("E"), equipos) || !prepara(xk, base, QStringLiteral("G"), gestion))
        return 1;
    Serie proyectoE, proyectoG, coste, familia;
    int vuelta = 0;
    const bool ok = qxbench::Alterna(
        rondas, {[&] { return proyectoE.mide([&] { return grabaProyecto(xk, base, equipos, ++vuelta); }); },
                 [&] { return proyectoG.mide([&] { return grabaProyecto(xk, base, gestion, vuelta); }); },
                 [&] { return coste.mide([&] { return cambiaCoste(xk, base, equipos, vuelta); }); },
                 [&] { return familia.mide([&] { return cambiaFamilia(xk, base, gestion, vuelta); }); }});
    if (!ok)
        return 1;
    std::printf("%d rounds, alternating\n", rondas);
    imprime("whole equipment project (60 cost items)", proyectoE);
    imprime("whole management project (20 families)", proyectoG);
    imprime("cost item with the cost totals", coste);
    imprime("family with the course totals", familia);
    return 0;
}
