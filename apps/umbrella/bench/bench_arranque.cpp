// Start of the umbrella program with 10,000 entities, until the entity list shows them, beside the
// start of a bare Qt program until its main window shows: both from the moment the process is
// started, and also until the process has ended.
// Run offscreen: QT_QPA_PLATFORM=offscreen qx_umbrella_start_bench [entities] [starts]
#include "apps/umbrella/Arranque.h"
#include "apps/umbrella/MDIQX04.h"
#include "platform/db/Connection.h"
#include "platform/testsupport/ProgramFolder.h"
#include "platform/ui/Fuentes.h"
#include "platform/ui/GridEX.h"
#include "platform/ui/clsMensaje.h"

#include <QApplication>
#include <QMainWindow>
#include <QProcess>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

qint64 ahora()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch()).count();
}

// A child tells the moment its window shows on its output; the clock is the system's, shared by
// the processes.
void mostrada()
{
    std::printf("%lld\n", static_cast<long long>(ahora()));
    std::fflush(stdout);
}

// Child process: a bare main window, shown.
int desnuda(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow w;
    w.resize(800, 600);
    w.show();
    QApplication::processEvents();
    mostrada();
    return 0;
}

// Child process: the umbrella program's start on a program folder, as its main() makes it, until
// the entity list is full.
int qx04(int argc, char **argv, const QString &carpeta, int entidades)
{
    Fuentes::Preparar();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QX04"));
    Instalar_Cajas_De_Error();
    const std::unique_ptr<MDIQX04> ventana = Arranque::Abrir(carpeta);
    GridEX *lista = nullptr;
    while (!lista || lista->filas() < entidades) {
        QApplication::processEvents();
        lista = ventana->findChild<GridEX *>(QStringLiteral("Entidades"));
    }
    mostrada();
    return 0;
}

struct Medida {
    double mostrada = 1e18; // ms until the window showed
    double entera = 1e18;   // ms until the process ended
};

// Best and median of the starts: the machine's noise only ever adds time, so the best is the
// start's own cost, and the median shows how far the noise moves it.
struct Serie {
    std::vector<double> mostrada;
    std::vector<double> entera;
    void anadir(const Medida &m)
    {
        mostrada.push_back(m.mostrada);
        entera.push_back(m.entera);
    }
    static double mejor(std::vector<double> v) { return *std::min_element(v.begin(), v.end()); }
    static double mediana(std::vector<double> v)
    {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    }
};

Medida medir(const QStringList &args)
{
    Medida m;
    const qint64 inicio = ahora();
    QProcess p;
    p.start(QCoreApplication::applicationFilePath(), args);
    p.waitForFinished(120000);
    m.entera = (ahora() - inicio) / 1e6;
    bool ok = false;
    const qint64 visto = p.readAllStandardOutput().trimmed().toLongLong(&ok);
    if (ok)
        m.mostrada = (visto - inicio) / 1e6;
    return m;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && QByteArray(argv[1]) == "--desnuda")
        return desnuda(argc, argv);
    if (argc > 3 && QByteArray(argv[1]) == "--qx04")
        return qx04(argc, argv, QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]).toInt());

    QCoreApplication app(argc, argv);
    const int entidades = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 10000;
    const int veces = argc > 2 ? std::max(1, QString::fromLocal8Bit(argv[2]).toInt()) : 15;
    qxtest::ProgramFolder pf;
    {
        db::Connection c;
        c.open(pf.general());
        db::Transaction tx(c);
        for (int i = 0; i < entidades; ++i)
            c.exec(QStringLiteral("INSERT INTO DBQXDAGE (DG_FJURIDICA, DG_NIF, DG_DISCRIMI, DG_RAZSOCIAL, DG_DATOSCOR)"
                                  " VALUES ('A', ?, 'ZZ', ?, 1)"),
                   {QStringLiteral(" %1").arg(i, 8, 10, QLatin1Char('0')), QStringLiteral("Entidad %1").arg(i)});
        tx.commit();
    }
    // Starts alternate, so a machine that slows down or speeds up weighs on both alike.
    Serie base;
    Serie programa;
    for (int i = 0; i < veces; ++i) {
        base.anadir(medir({QStringLiteral("--desnuda")}));
        programa.anadir(medir({QStringLiteral("--qx04"), pf.dir(), QString::number(entidades)}));
    }
    std::printf("entities: %d (%d process starts each; best and median)\n", entidades, veces);
    std::printf("                            until shown           until ended\n");
    std::printf("bare Qt main window:       %6.1f  %6.1f ms     %6.1f  %6.1f ms\n", Serie::mejor(base.mostrada),
                Serie::mediana(base.mostrada), Serie::mejor(base.entera), Serie::mediana(base.entera));
    std::printf("QX04 until its list shows: %6.1f  %6.1f ms     %6.1f  %6.1f ms\n", Serie::mejor(programa.mostrada),
                Serie::mediana(programa.mostrada), Serie::mejor(programa.entera), Serie::mediana(programa.entera));
    std::printf("ratio until shown: best %.2f, median %.2f (target under 2); until ended: best %.2f, median %.2f\n",
                Serie::mejor(programa.mostrada) / Serie::mejor(base.mostrada),
                Serie::mediana(programa.mostrada) / Serie::mediana(base.mostrada),
                Serie::mejor(programa.entera) / Serie::mejor(base.entera),
                Serie::mediana(programa.entera) / Serie::mediana(base.entera));
    return 0;
}
