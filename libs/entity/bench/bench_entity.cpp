// Reading one entity's general data through the library against the same read on a connection the
// benchmark keeps open: the same 47 columns of the same row, each put into the record with its
// kind's Null rule. Then the library's save of the entity marked complete, which reads the rows
// the flag depends on (a representative, a principal activity), against the same save marked
// incomplete, which reads none. Rounds of the two sides alternate; the best round of each is kept.
// Run: qx_entity_bench [reads per round (500)] [rounds (20)]
#include "libs/entity/clsDG.h"
#include "platform/db/Connection.h"
#include "platform/testsupport/ProgramFolder.h"
#include "platform/testsupport/Rondas.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <algorithm>
#include <cstdio>

namespace {

const QString kNif = QStringLiteral(" 12345674");
const QString kDis = QStringLiteral("ZZ");

// The read as a program would write it by hand on its own open connection.
bool leerAMano(db::Connection &c, const QString &sql, T_clsDG &r)
{
    QSqlQuery q;
    if (!c.query(q, sql, {kNif, kDis}) || !q.next())
        return false;
    const auto &lista = T_clsDG::Lista();
    for (int i = 0; i < lista.size(); ++i) {
        const QVariant v = q.value(i);
        lista[i].asigna(r, v.isNull() ? QVariant() : v);
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int n = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 500;
    const int rondas = argc > 2 ? std::max(1, QString::fromLocal8Bit(argv[2]).toInt()) : 20;
    qxtest::ProgramFolder pf;
    if (!pf.ok())
        return 1;
    T_clsDG e;
    e.DG_NIF = kNif;
    e.DG_DISCRIMI = kDis;
    e.DG_RAZSOCIAL = QStringLiteral("Entidad de prueba");
    e.DG_PLANTILLA = 12;
    e.DG_DATOSCOR = true;
    const QString general = pf.general(); // the folder's settings are read once, not in the loop
    db::Connection c;
    if (!c.open(general)
        || !c.exec(QStringLiteral("INSERT INTO DBQXRELE VALUES (?, ?, 'JON ARANA', '12345678', 'Z')"), {kNif, kDis})
        || !c.exec(QStringLiteral("INSERT INTO DBQXCNAE VALUES (?, ?, '281', 'ESTRUCTURAS', 1)"), {kNif, kDis}))
        return 1;
    clsDG dg;
    if (!dg.Grabar_Datos_Entidad(e.DG_NIF, e.DG_DISCRIMI, general, e) || !e.DG_DATOSCOR)
        return 1;
    const QString sql = QStringLiteral("SELECT %1 FROM DBQXDAGE WHERE DG_NIF IS ? AND DG_DISCRIMI IS ?")
                            .arg(T_clsDG::Campos().join(QStringLiteral(", ")));

    // n reads, each checked against what was stored.
    const auto lecturas = [&](const std::function<bool(T_clsDG &)> &lee) {
        for (int i = 0; i < n; ++i) {
            T_clsDG r;
            if (!lee(r) || !(r == e))
                return false;
        }
        return true;
    };
    qxbench::Serie libreria, abierta;
    const bool ok = qxbench::Alterna(
        rondas, {[&] {
                     return libreria.mide([&] {
                         return lecturas([&](T_clsDG &r) { return dg.Recuperar_Datos_Entidad(kNif, kDis, general, r); });
                     });
                 },
                 [&] { return abierta.mide([&] { return lecturas([&](T_clsDG &r) { return leerAMano(c, sql, r); }); }); }});
    if (!ok)
        return 1;

    std::printf("entity reads: %d rounds of %d, best round\n", rondas, n);
    std::printf("library call:               %.1f us\n", 1000 * libreria.mejor() / n);
    std::printf("same read, open connection: %.1f us\n", 1000 * abierta.mejor() / n);
    std::printf("ratio: %.2f (target under 1.5)\n", libreria.mejor() / abierta.mejor());

    // n saves of each kind, each answering the flag it was given.
    const auto grabados = [&](bool completa) {
        for (int i = 0; i < n; ++i) {
            T_clsDG g = e;
            g.DG_PLANTILLA = i;
            g.DG_DATOSCOR = completa;
            if (!dg.Grabar_Datos_Entidad(g.DG_NIF, g.DG_DISCRIMI, general, g) || g.DG_DATOSCOR != completa)
                return false;
        }
        return true;
    };
    qxbench::Serie completas, incompletas;
    if (!qxbench::Alterna(rondas, {[&] { return completas.mide([&] { return grabados(true); }); },
                                   [&] { return incompletas.mide([&] { return grabados(false); }); }}))
        return 1;
    std::printf("entity saves: %d rounds of %d, best round\n", rondas, n);
    std::printf("marked complete (rows read): %.1f us\n", 1000 * completas.mejor() / n);
    std::printf("marked incomplete:           %.1f us\n", 1000 * incompletas.mejor() / n);
    std::printf("ratio: %.2f (target under 2)\n", completas.mejor() / incompletas.mejor());
    return 0;
}
