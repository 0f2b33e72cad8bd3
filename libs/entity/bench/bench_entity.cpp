// Reading one entity through the library (open, read one row, close) against the same read on a
// connection that stays open.
#include "libs/entity/clsDG.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/testsupport/ProgramFolder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    qxtest::ProgramFolder pf;
    if (!pf.ok())
        return 1;
    T_clsDG e;
    e.DG_NIF = QStringLiteral(" 12345674");
    e.DG_DISCRIMI = QStringLiteral("ZZ");
    e.DG_RAZSOCIAL = QStringLiteral("Entidad de prueba");
    clsDG dg;
    if (!dg.Grabar_Datos_Entidad(e.DG_NIF, e.DG_DISCRIMI, pf.general(), e))
        return 1;

    const int n = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 2000;
    QElapsedTimer t;

    t.start();
    for (int i = 0; i < n; ++i) {
        T_clsDG r;
        dg.Recuperar_Datos_Entidad(e.DG_NIF, e.DG_DISCRIMI, pf.general(), r);
    }
    const double library = double(t.nsecsElapsed()) / n / 1000.0;

    db::Connection c;
    c.open(pf.general());
    t.restart();
    for (int i = 0; i < n; ++i) {
        db::Recordset rs;
        rs.open(c, QStringLiteral("SELECT * FROM DBQXDAGE WHERE DG_NIF = ? AND DG_DISCRIMI = ?"),
                {e.DG_NIF, e.DG_DISCRIMI});
        T_clsDG r;
        r.DG_RAZSOCIAL = rs.field(QStringLiteral("DG_RAZSOCIAL")).toString();
    }
    const double open = double(t.nsecsElapsed()) / n / 1000.0;

    std::printf("reads: %d\n", n);
    std::printf("library call (open, read, close): %.1f us\n", library);
    std::printf("read on an open connection:       %.1f us\n", open);
    std::printf("ratio: %.2f (target under 3)\n", library / open);
    return 0;
}
