// What the identities of rows cost: a list of 5,000 and of 50,000 rows read with and without its
// identity column (identityColumn), and 1,000 rows of a record stored, deleted with the record and
// deleted one by one, on a database whose table has the identities' triggers and on the same
// database without them. Each store and delete is one user action's transaction, as the libraries
// write them; the sides alternate round after round, and the best and the median of each are told
// with the ratio of the best times.
// Run: qx_db_identidades_bench [rounds (10)] [folder for the databases (a temporary one)]
#include "platform/db/Bootstrap.h"
#include "platform/db/KeyedRows.h"
#include "platform/db/RowIdentity.h"
#include "platform/db/RowTable.h"
#include "platform/db/SharedConnections.h"
#include "platform/testsupport/Rondas.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

using qxbench::Serie;

namespace {

const QString kTabla = QStringLiteral("FILAS");
const QString kEsquema = QStringLiteral(
    "CREATE TABLE FILAS (NIF TEXT COLLATE NOCASE, NRO INTEGER, CONCEPTO TEXT COLLATE NOCASE, "
    "ORGANISMO TEXT COLLATE NOCASE, IMPORTE DOUBLE, FECHA DATE, PRIMARY KEY (NIF, NRO));");
const QString kColumnas = QStringLiteral("NIF, NRO, CONCEPTO, ORGANISMO, IMPORTE, FECHA");
// The entities whose lists are read, with their rows, and the one whose rows are stored and deleted.
const QString kCorta = QStringLiteral(" 11111111"), kLarga = QStringLiteral(" 22222222"),
              kEscrita = QStringLiteral(" 33333333");
constexpr int kFilasCorta = 5000, kFilasLarga = 50000, kFilasEscritas = 1000;

db::Columns fila(const QString &nif, int n)
{
    return {{QStringLiteral("NIF"), QStringLiteral("NRO"), QStringLiteral("CONCEPTO"), QStringLiteral("ORGANISMO"),
             QStringLiteral("IMPORTE"), QStringLiteral("FECHA")},
            {nif, n, QStringLiteral("CONCEPTO DE GASTO NÚMERO %1").arg(n), QStringLiteral("ORGANISMO %1").arg(n % 17),
             n * 13.25, QStringLiteral("2004-%1-15").arg(n % 12 + 1, 2, 10, QLatin1Char('0'))}};
}

db::Columns deLaEntidad(const QString &nif)
{
    return {{QStringLiteral("NIF")}, {nif}};
}

// The rows of an entity stored as one user action stores them, each through the keyed writer.
bool graba(const QString &base, const QString &nif, int filas)
{
    db::UserAction a(base);
    if (!a.active())
        return false;
    for (int n = 1; n <= filas; ++n)
        if (!db::writeRow(a.connection(), kTabla, fila(nif, n), {}, db::WriteMode::Insert))
            return false;
    return a.commit();
}

// Every row of the entity deleted with it: one statement by its key.
bool borraTodas(const QString &base, const QString &nif)
{
    db::UserAction a(base);
    int borradas = 0;
    return a.active() && db::deleteRows(a.connection(), kTabla, deLaEntidad(nif), &borradas) && a.commit()
        && borradas == kFilasEscritas;
}

// Every row of the entity deleted one by one, each its own user action, as a list deletes a row.
bool borraUnaAUna(const QString &base, const QString &nif)
{
    for (int n = 1; n <= kFilasEscritas; ++n) {
        db::UserAction a(base);
        int borradas = 0;
        const db::Columns clave{{QStringLiteral("NIF"), QStringLiteral("NRO")}, {nif, n}};
        if (!a.active() || !db::deleteRows(a.connection(), kTabla, clave, &borradas) || !a.commit() || borradas != 1)
            return false;
    }
    return true;
}

// A database of the lists' rows, with the identities of its table or without them.
bool prepara(const QString &base, bool identidades)
{
    QFile::remove(base);
    QString problema;
    if (!Bootstrap::createDatabase(base, kEsquema, nullptr, &problema)) {
        std::fprintf(stderr, "%s\n", qPrintable(problema));
        return false;
    }
    if (identidades) {
        db::Connection c;
        if (!c.open(base) || !db::prepareIdentities(c, {kTabla}, nullptr))
            return false;
    }
    return graba(base, kCorta, kFilasCorta) && graba(base, kLarga, kFilasLarga);
}

// A list read as the grid reads it: a connection of its own, the rows into one block.
bool lee(const QString &base, const QString &sql, const QString &nif, int filas)
{
    db::Connection c;
    db::RowTable t;
    db::Error e;
    if (!c.open(base, &e) || !db::readTable(c, sql, {nif}, t, &e)) {
        std::fprintf(stderr, "%s\n", qPrintable(e.text()));
        return false;
    }
    return t.rowCount() == filas;
}

void linea(const char *que, const Serie &sin, const Serie &con, int filas)
{
    std::printf("%-34s without %8.2f ms (%8.2f), with %8.2f ms (%8.2f)   ratio %.2f", que, sin.mejor(), sin.mediana(),
                con.mejor(), con.mediana(), con.mejor() / sin.mejor());
    if (filas > 0)
        std::printf("   rows/s %.0f / %.0f", filas / sin.mejor() * 1000, filas / con.mejor() * 1000);
    std::printf("\n");
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int rondas = argc > 1 ? std::max(1, atoi(argv[1])) : 10;
    QTemporaryDir temporal;
    const QString carpeta = argc > 2 ? QString::fromLocal8Bit(argv[2]) : temporal.path();
    const QString con = QDir(carpeta).filePath(QStringLiteral("CONIDENT.sdb"));
    const QString sin = QDir(carpeta).filePath(QStringLiteral("SINIDENT.sdb"));
    if (!prepara(con, true) || !prepara(sin, false)) {
        std::fprintf(stderr, "the databases could not be made\n");
        return 1;
    }

    const QString lista = QStringLiteral("SELECT %1 FROM FILAS WHERE NIF = ? ORDER BY NRO").arg(kColumnas);
    const QString conIdentidad = QStringLiteral("SELECT %1, %2 FROM FILAS WHERE NIF = ? ORDER BY NRO")
                                     .arg(kColumnas, db::identityColumn(kTabla));
    Serie corta, cortaId, larga, largaId;
    const bool leidas = qxbench::Alterna(
        rondas, {[&] { return corta.mide([&] { return lee(con, lista, kCorta, kFilasCorta); }); },
                 [&] { return cortaId.mide([&] { return lee(con, conIdentidad, kCorta, kFilasCorta); }); },
                 [&] { return larga.mide([&] { return lee(con, lista, kLarga, kFilasLarga); }); },
                 [&] { return largaId.mide([&] { return lee(con, conIdentidad, kLarga, kFilasLarga); }); }});

    // Each side stores the entity's rows, deletes them with the entity, stores them again and
    // deletes them one by one.
    struct Lado {
        QString base;
        Serie graba, borra, unaAUna;
        bool ronda()
        {
            return graba.mide([&] { return ::graba(base, kEscrita, kFilasEscritas); })
                && borra.mide([&] { return borraTodas(base, kEscrita); })
                && ::graba(base, kEscrita, kFilasEscritas)
                && unaAUna.mide([&] { return borraUnaAUna(base, kEscrita); });
        }
    } sinDisparadores{sin, {}, {}, {}}, conDisparadores{con, {}, {}, {}};
    const bool escritas = leidas
        && qxbench::Alterna(rondas, {[&] { return sinDisparadores.ronda(); }, [&] { return conDisparadores.ronda(); }});
    db::closeAllShared();
    if (!escritas) {
        std::fprintf(stderr, "a side of the comparison failed\n");
        return 1;
    }

    std::printf("%d rounds alternating; best (median), ms; ratio of the best times, with / without\n", rondas);
    std::printf("lists read without and with their identity column:\n");
    linea("list of 5,000 rows", corta, cortaId, kFilasCorta);
    linea("list of 50,000 rows", larga, largaId, kFilasLarga);
    std::printf("1,000 rows of a record, without and with the identities' triggers:\n");
    linea("stored (one user action)", sinDisparadores.graba, conDisparadores.graba, kFilasEscritas);
    linea("deleted with the record (one)", sinDisparadores.borra, conDisparadores.borra, kFilasEscritas);
    linea("deleted one by one (1,000 actions)", sinDisparadores.unaAUna, conDisparadores.unaAUna, kFilasEscritas);
    return 0;
}
