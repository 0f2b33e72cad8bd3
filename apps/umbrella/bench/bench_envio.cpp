// Build of the submission package of an entity with n applications in each of four programmes,
// each with five detail rows, into the send folder, beside copying the same six databases with
// `cp` and compressing them and the description with `zip`; runs of the two alternate, the best
// of each is kept. Done for every n given, then the time per application of the largest n against
// that of the smallest: the build must grow in step with its data.
// Run offscreen: QT_QPA_PLATFORM=offscreen qx_umbrella_envio_bench [runs [n...]]   (3; 500 5000)
#include "apps/umbrella/Arranque.h"
#include "apps/umbrella/ModVaCo.h"
#include "apps/umbrella/ModXML.h"
#include "libs/common/Textos.h"
#include "platform/db/Connection.h"
#include "platform/testsupport/ProgramFolder.h"
#include "platform/ui/clsMensaje.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// For each size, main calls medir, which has datos fill a program folder, points the program's
// global state at it and then times the build against copiarYComprimir. This key ties the two
// halves together: the inserted rows and gtEntidad must carry the same pair, leading blank
// included, or the build would be asked for an entity without data.
const QString kNif = QStringLiteral(" 12345674");
const QString kDis = QStringLiteral("ZZ");

// Runs one statement on a connection of its own, and is false when either the opening or the
// statement fails.
bool ejecutar(const QString &base, const QString &sql, const QVariantList &p)
{
    db::Connection c;
    return c.open(base) && c.exec(sql, p);
}

// Rows of an entity: n applications of a table with `detalle` detail rows each in another.
bool llenar(const QString &base, const QString &principal, const QString &cols, const QString &valores,
            const QString &hijo, const QString &colsHijo, const QString &valoresHijo, int desde, int n,
            int detalle)
{
    // All the rows go in as one transaction, so thousands of inserts cost a single commit; a
    // failed insert returns before it. With n = 500 and detalle = 5 that is 500 + 2500 rows.
    db::Connection c;
    if (!c.open(base) || !c.begin())
        return false;
    for (int i = desde; i < desde + n; ++i) {
        // The bound values fix the order of the column lists: NIF, discriminator, number, text
        // here, and NIF, discriminator, number, detail number for the child table. Columns filled
        // with constants must come after those four.
        if (!c.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(principal, cols, valores),
                    {kNif, kDis, i, QStringLiteral("Solicitud número %1 de la entidad").arg(i)}))
            return false;
        for (int d = 1; d <= detalle; ++d)
            if (!c.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(hijo, colsHijo, valoresHijo),
                        {kNif, kDis, i, d}))
                return false;
    }
    return c.commit();
}

bool datos(const qxtest::ProgramFolder &pf, int n)
{
    const int detalle = 5;
    bool ok = ejecutar(pf.general(),
                       "INSERT INTO DBQXDAGE (DG_FJURIDICA, DG_NIF, DG_DISCRIMI, DG_RAZSOCIAL, DG_DATOSCOR)"
                       " VALUES ('A', ?, ?, 'Talleres Ondarra', 1)", {kNif, kDis});
    // Applications are numbered 1 to n in each of the four bases; medir selects them by these same
    // numbers.
    ok = ok && llenar(pf.base("BASJZ"), "DBQX70PR", "QXPRNIF, QXPRDISCRIMI, QXPRIDPRO, QXPRDESPRO, QXPRVALIDADO",
                      "?, ?, ?, ?, 1", "DBQX70OA", "QXOANIF, QXOADISCRIMI, QXOAIDPRO, QXOAIDOAY", "?, ?, ?, ?",
                      1, n, detalle);
    ok = ok && llenar(pf.base("BASXK"), "DBQXXKPR", "QXPRNIF, QXPRDISCRIMI, QXPRIDPRO, QXPRDESPRO, QXPRVALIDADO",
                      "?, ?, ?, ?, 1", "DBQXXKAI", "QXPRNIF, QXPRDISCRIMI, QXPRIDPRO, QXPRIDAI", "?, ?, ?, ?",
                      1, n, detalle);
    ok = ok && llenar(pf.base("BASKW"), "DBQXKWAC", "QXACNIF, QXACDISCRIMI, QXACNRO, QXACDENOM, QXACVAL",
                      "?, ?, ?, ?, '1'", "DBQXKWPE", "QXPENIF, QXPEDISCRIMI, QXPENRO, QXPENPERS", "?, ?, ?, ?",
                      1, n, detalle);
    ok = ok && llenar(pf.base("BASZJ"), "DBQXILPR",
                      "QXZJ_NIF, QXZJ_DISCRIMI, QXZJ_IDPRO, QXZJ_DENCOR, QXZJ_SUBTIPO, QXZJ_ACCI, QXZJ_VALIDADO",
                      "?, ?, ?, ?, 'IL', 'I', 1", "DBQXILIN",
                      "QXZJ_NIF, QXZJ_DISCRIMI, QXZJ_IDPRO, QXZJ_IDING, QXZJ_SUBTIPO", "?, ?, ?, ?, 'IL'",
                      1, n, detalle);
    return ok;
}

double ms(QElapsedTimer &t)
{
    // Nanoseconds keep the fraction that elapsed() would drop: 2,500,000 ns gives 2.5. The timer
    // goes on running.
    return t.nsecsElapsed() / 1e6;
}

// `cp` of the six databases, then `zip` of each and of the description.
double copiarYComprimir(const QStringList &bases, const QString &descripcion)
{
    QTemporaryDir destino;
    QStringList argumentos = bases;
    argumentos << destino.path();
    QStringList ficheros = bases;
    ficheros << descripcion;
    QElapsedTimer t;
    // Started once the temporary folder exists; the result is computed before that folder is
    // removed, so neither is timed. The cost of starting the processes is: one `cp`, then one
    // `zip` for each file.
    t.start();
    QProcess::execute(QStringLiteral("cp"), argumentos);
    for (const QString &f : std::as_const(ficheros)) {
        const QString nombre = QFileInfo(f).fileName();
        // -j stores the file without its directories and -q silences the listing. The archive
        // keeps the whole file name before ".zip", so names that differ only in extension stay
        // apart.
        QProcess::execute(QStringLiteral("zip"), {QStringLiteral("-q"), QStringLiteral("-j"),
                                                   destino.path() + u'/' + nombre + QStringLiteral(".zip"), f});
    }
    return ms(t);
}

// Result of one size. The times start at 1e18 so that the first run replaces them through
// std::min.
struct Medida {
    int solicitudes = 0;
    qint64 bytes = 0;
    double paquete = 1e18;
    double base = 1e18;
};

bool medir(int n, int veces, Medida &m)
{
    // A program folder for each size, so the rows numbered 1 to n never meet those of the size
    // before.
    qxtest::ProgramFolder pf;
    if (!pf.ok() || !datos(pf, n)) {
        std::fprintf(stderr, "no se pudo preparar la carpeta de programa\n");
        return false;
    }
    Arranque::Leer_Configuracion(pf.dir());
    Arranque::Fijar_Idioma(1);
    ModVaCo::gtEntidad.DG_NIF = kNif;
    ModVaCo::gtEntidad.DG_DISCRIMI = kDis;
    ModVaCo::gtEntidad.DG_RAZSOCIAL = QStringLiteral("Talleres Ondarra");
    // The selection is global and outlives the call: uncleared, sizes 500 and 5000 would give the
    // second one 22000 applications instead of 20000.
    ModVaCo::gcSolicitudes.clear();
    for (const char *ayuda : {"70", "XK", "KW", "ILI"})
        for (int i = 1; i <= n; ++i)
            ModVaCo::gcSolicitudes << Solicitud{QString::fromLatin1(ayuda), QString::number(i), true, {}};
    m.solicitudes = int(ModVaCo::gcSolicitudes.size());

    for (int i = 0; i < veces; ++i) {
        QElapsedTimer t;
        t.start();
        if (!ModXML::Generar_Disco_Duro()) {
            std::fprintf(stderr, "la generación falló: %s\n", qPrintable(ModXML::Ultimo_Error()));
            return false;
        }
        // Read before the baseline starts, so only the build is counted. Keeping the minimum
        // discards runs slowed by other work on the machine.
        m.paquete = std::min(m.paquete, ms(t));
        // The baseline on the files this build left in the work folder.
        QStringList bases;
        for (const QString &corto : ModXML::Nombres_Cortos())
            bases << ModXML::Copia_Base(corto);
        const QString descripcion = ModVaCo::gtDisco.UBICATMP + ModVaCo::gtDisco.NOMBREXML + QStringLiteral(".xml");
        m.base = std::min(m.base, copiarYComprimir(bases, descripcion));
        // Assigned, not added, so the total restarts with each run and ends as the uncompressed
        // size of the last one.
        m.bytes = QFileInfo(descripcion).size();
        for (const QString &f : std::as_const(bases))
            m.bytes += QFileInfo(f).size();
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // atoi gives 0 for text that is no number, and max lifts that to 1, so there is at least one
    // run and one application.
    const int veces = argc > 1 ? std::max(1, atoi(argv[1])) : 3;
    QList<int> tamanos;
    for (int i = 2; i < argc; ++i)
        tamanos << std::max(1, atoi(argv[i]));
    if (tamanos.isEmpty())
        tamanos = {500, 5000};
    MensajesPrueba mensajes;
    ModUtil::Usar_Textos(QStringLiteral("QX04"));

    std::printf("per programme  applications      bytes   package build   per application   cp + zip   ratio\n");
    QList<Medida> medidas;
    for (int n : std::as_const(tamanos)) {
        Medida m;
        if (!medir(n, veces, m))
            return 1;
        medidas << m;
        // Times are in ms, hence the 1000 for microseconds: 100 ms over 2000 applications prints
        // 50.0 us. A ratio above 1 means the build took longer than `cp` and `zip`.
        std::printf("%13d  %12d  %9lld  %11.1f ms  %12.1f us  %6.1f ms  %6.2f\n", n, m.solicitudes,
                    static_cast<long long>(m.bytes), m.paquete, 1000.0 * m.paquete / m.solicitudes, m.base,
                    m.paquete / m.base);
        // Shows the finished row before the next size, possibly much longer, begins.
        std::fflush(stdout);
    }
    if (medidas.size() > 1) {
        // First and last follow the order of the command line, so sizes are given ascending. For
        // example, 100 ms for 2000 applications and 1200 ms for 20000 are 0.05 and 0.06 ms each,
        // printed as 1.20.
        const Medida &a = medidas.first();
        const Medida &b = medidas.last();
        std::printf("time per application, %d against %d per programme: %.2f (target under 1.5)\n",
                    tamanos.last(), tamanos.first(),
                    (b.paquete / b.solicitudes) / (a.paquete / a.solicitudes));
    }
    return 0;
}
