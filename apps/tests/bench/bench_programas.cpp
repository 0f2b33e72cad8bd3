// Start of each programme program for an entity with 1,000 applications in its database, from the
// moment its process is started until its main window shows, beside the start of a bare Qt
// window. Runs of the programs and of the bare window alternate, so the machine's state weighs on
// both alike.
// Run offscreen: QT_QPA_PLATFORM=offscreen qx_programas_start_bench [starts]
#include "platform/testsupport/ProgramFolder.h"
#include "platform/testsupport/Rondas.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <cstdio>
#include <map>

using qxbench::Serie;

namespace {

// Milliseconds from the process's start until it told that its window showed; -1 when it did not.
double desnuda()
{
    return qxbench::Arranca(QStringLiteral(QX_VENTANA_DESNUDA)).mostrada;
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
    QCoreApplication app(argc, argv);
    const int arranques = argc > 1 ? std::max(1, atoi(argv[1])) : 20;
    const QStringList titulos{QStringLiteral("KW04"), QStringLiteral("ZJ04"), QStringLiteral("XK04"),
                              QStringLiteral("JZ04"), QStringLiteral("WQ04")};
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
    for (const QString &t : titulos)
        programa(pf.dir(), t);

    // A start that told nothing fails the benchmark rather than weigh as a figure.
    const auto anota = [](Serie &serie, double ms) {
        if (ms >= 0)
            serie.anade(ms);
        return ms >= 0;
    };
    Serie base;
    std::map<QString, Serie> medidas;
    std::vector<std::function<bool()>> lados;
    for (const QString &t : titulos) {
        lados.push_back([&] { return anota(base, desnuda()); });
        lados.push_back([&, t] { return anota(medidas[t], programa(pf.dir(), t)); });
    }
    if (!qxbench::Alterna(arranques, lados)) {
        std::fprintf(stderr, "a start did not tell that its window showed\n");
        return 1;
    }
    std::printf("bare window: best %.1f ms, median %.1f ms (%d starts)\n", base.mejor(), base.mediana(), base.veces());
    for (const QString &t : titulos) {
        const Serie &m = medidas[t];
        std::printf("%s: best %.1f ms, median %.1f ms; ratio to the bare window: best %.2f, median %.2f\n",
                    qPrintable(t), m.mejor(), m.mediana(), m.mejor() / base.mejor(), m.mediana() / base.mediana());
    }
    return 0;
}
