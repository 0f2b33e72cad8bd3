// Start of each programme program for an entity with 1,000 applications in its database, from the
// moment its process is started until its main window's first paint is done, beside the start of
// two windows that tell the same moment: a bare Qt window, and a window furnished as the programs'
// frame and linked with their libraries (what a program cannot start without). The ratio to the
// furnished window is what a program's own start costs; the aim is 1.1 at most. Runs of the
// programs and of the windows alternate, so the machine's state weighs on all alike.
//
// Run offscreen (QT_QPA_PLATFORM=offscreen qx_programas_start_bench [starts]) or on a display.
// On a display it must stay open for the whole run: an X server that resets itself when its last
// client leaves (Xvfb does, unless started with -noreset) makes every start wait for the reset,
// on both sides of the ratio. The benchmark keeps its own connection to the display while it runs;
// start Xvfb with -noreset all the same:
//   Xvfb :99 -noreset & DISPLAY=:99 QT_QPA_PLATFORM=xcb qx_programas_start_bench
#include "platform/testsupport/ProgramFolder.h"
#include "platform/testsupport/Rondas.h"

#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QThread>
#include <cstdio>
#include <map>

using qxbench::Serie;

namespace {

// The aim: each program's start within this many times the furnished window's.
constexpr double kObjetivo = 1.1;

// Milliseconds from the process's start until it told that its window was painted; -1 when it did
// not.
double desnuda()
{
    return qxbench::Arranca(QStringLiteral(QX_VENTANA_DESNUDA)).mostrada;
}

double amueblada()
{
    return qxbench::Arranca(QStringLiteral(QX_VENTANA_AMUEBLADA)).mostrada;
}

double programa(const QString &carpeta, const QString &titulo)
{
    const QString traza = carpeta + QStringLiteral("/traza-") + titulo;
    QFile::remove(traza);
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QX_TRAZA"), traza);
    p.setProcessEnvironment(env);
    const qint64 inicio = qxbench::Ahora();
    p.start(carpeta + u'/' + titulo, {QStringLiteral(" 12345674,ZZ")});
    double ms = -1;
    for (int i = 0; i < 30000 && ms < 0; ++i) {
        QFile f(traza);
        if (f.open(QIODevice::ReadOnly)) {
            for (const QByteArray &linea : f.readAll().split('\n'))
                if (linea.startsWith("mostrada="))
                    ms = (linea.mid(9).toLongLong() - inicio) / 1e6;
        }
        if (ms < 0)
            QThread::usleep(200);
    }
    p.kill();
    p.waitForFinished();
    return ms;
}

// 1,000 applications of the entity in each programme database, besides the entity itself.
bool llenar(const qxtest::ProgramFolder &pf)
{
    const QString serie = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000) ");
    return pf.sql(QStringLiteral("BASGEN"),
                  QStringLiteral("INSERT INTO DBQXDAGE (DG_FJURIDICA, DG_NIF, DG_DISCRIMI, DG_RAZSOCIAL, DG_DATOSCOR)"
                                 " VALUES ('A', ' 12345674', 'ZZ', 'Talleres Ondarra', 1)"))
        && pf.sql(QStringLiteral("BASKW"), serie + QStringLiteral("INSERT INTO DBQXKWAC (QXACNIF, QXACDISCRIMI, QXACNRO)"
                                                                  " SELECT ' 12345674', 'ZZ', i FROM n"))
        && pf.sql(QStringLiteral("BASZJ"), serie + QStringLiteral("INSERT INTO DBQXILPR (QXZJ_NIF, QXZJ_DISCRIMI, QXZJ_IDPRO, QXZJ_SUBTIPO)"
                                                                  " SELECT ' 12345674', 'ZZ', i, 'IL' FROM n"))
        && pf.sql(QStringLiteral("BASXK"), serie + QStringLiteral("INSERT INTO DBQXXKPR (QXPRNIF, QXPRDISCRIMI, QXPRIDPRO)"
                                                                  " SELECT ' 12345674', 'ZZ', i FROM n"))
        && pf.sql(QStringLiteral("BASJZ"), serie + QStringLiteral("INSERT INTO DBQX70PR (QXPRNIF, QXPRDISCRIMI, QXPRIDPRO)"
                                                                  " SELECT ' 12345674', 'ZZ', i FROM n"))
        && pf.sql(QStringLiteral("BASWQ"), serie + QStringLiteral("INSERT INTO DBQXWQPR (QXPRNIF, QXPRDISCRIMI, QXPRIDPRO)"
                                                                  " SELECT ' 12345674', 'ZZ', i FROM n"));
}

} // namespace

int main(int argc, char **argv)
{
    // A connection to the display of its own, held while the benchmark runs, so that an X server
    // never finds itself without clients between two starts.
    QGuiApplication app(argc, argv);
    const int arranques = argc > 1 ? std::max(1, atoi(argv[1])) : 20;
    const QStringList titulos{QStringLiteral("KW04"), QStringLiteral("ZJ04"), QStringLiteral("XK04"),
                              QStringLiteral("JZ04"), QStringLiteral("WQ04")};
    std::printf("platform %s; on a display, run it on one that stays open (Xvfb -noreset): a server that resets\n"
                "as its last client leaves makes every start wait for it\n",
                qPrintable(QGuiApplication::platformName()));
    qxtest::ProgramFolder pf;
    if (!pf.ok() || !llenar(pf)) {
        std::fprintf(stderr, "the program folder could not be prepared\n");
        return 1;
    }
    for (const QString &t : titulos) {
        const QString destino = pf.dir() + u'/' + t;
        if (!QFile::copy(QStringLiteral(QX_PROGRAMAS_DIR) + u'/' + t, destino)
            || !QFile::setPermissions(destino, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
            std::fprintf(stderr, "%s could not be copied\n", qPrintable(t));
            return 1;
        }
    }
    // One start of each before measuring: the files are read from disk once.
    desnuda();
    amueblada();
    for (const QString &t : titulos)
        programa(pf.dir(), t);

    // A start that told nothing fails the benchmark rather than weigh as a figure.
    const auto anota = [](Serie &serie, double ms) {
        if (ms >= 0)
            serie.anade(ms);
        return ms >= 0;
    };
    // Each program's start is also divided by the furnished window's start just before it: the
    // median of those ratios moves least with a machine whose load changes from moment to moment.
    Serie base, amueblado;
    std::map<QString, Serie> medidas, pares;
    std::vector<std::function<bool()>> lados;
    for (const QString &t : titulos) {
        lados.push_back([&] { return anota(base, desnuda()); });
        lados.push_back([&] { return anota(amueblado, amueblada()); });
        lados.push_back([&, t] {
            if (!anota(medidas[t], programa(pf.dir(), t)))
                return false;
            pares[t].anade(medidas[t].ultima() / amueblado.ultima());
            return true;
        });
    }
    if (!qxbench::Alterna(arranques, lados)) {
        std::fprintf(stderr, "a start did not tell that its window was painted\n");
        return 1;
    }
    std::printf("bare window: best %.1f ms, median %.1f ms (%d starts)\n", base.mejor(), base.mediana(), base.veces());
    std::printf("furnished window: best %.1f ms, median %.1f ms (%d starts); to the bare window: best %.2f, median "
                "%.2f\n",
                amueblado.mejor(), amueblado.mediana(), amueblado.veces(), amueblado.mejor() / base.mejor(),
                amueblado.mediana() / base.mediana());
    QStringList encima;
    for (const QString &t : titulos) {
        const Serie &m = medidas[t];
        if (pares[t].mediana() > kObjetivo)
            encima << t;
        std::printf("%s: best %.1f ms, median %.1f ms; to the bare window: best %.2f, median %.2f; to the furnished "
                    "window: best %.2f, median %.2f, start by start %.2f\n",
                    qPrintable(t), m.mejor(), m.mediana(), m.mejor() / base.mejor(), m.mediana() / base.mediana(),
                    m.mejor() / amueblado.mejor(), m.mediana() / amueblado.mediana(), pares[t].mediana());
    }
    if (encima.isEmpty())
        std::printf("aim met: every program within %.2f times the furnished window (start by start)\n", kObjetivo);
    else
        std::printf("aim not met: %s above %.2f times the furnished window (start by start)\n",
                    qPrintable(encima.join(QStringLiteral(", "))), kObjetivo);
    return 0;
}
