// Start of the umbrella program with 10,000 entities, until the entity list shows them, beside the
// start of a bare Qt program until its main window shows: both from the moment the process is
// started, and also until the process has ended.
// Run offscreen: QT_QPA_PLATFORM=offscreen qx_umbrella_start_bench [entities] [starts]
#include "apps/umbrella/Arranque.h"
#include "apps/umbrella/FrmEntid.h"
#include "apps/umbrella/MDIQX04.h"
#include "libs/common/Textos.h"
#include "platform/db/Connection.h"
#include "platform/testsupport/ProgramFolder.h"
#include "platform/ui/GridEX.h"

#include <QApplication>
#include <QMainWindow>
#include <QProcess>
#include <chrono>
#include <cstdio>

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

// Child process: the umbrella program's start on a program folder, as its main() builds the
// window and the entity list, until the list is full.
int qx04(int argc, char **argv, const QString &carpeta, int entidades)
{
    QApplication app(argc, argv);
    ModUtil::Usar_Textos(QStringLiteral("QX04"));
    Arranque::Leer_Configuracion(carpeta);
    FrmEntid::Leer_Por_Adelantado();
    Arranque::Leer_Idioma();
    MDIQX04 ventana;
    ventana.show();
    ventana.Mostrar_Entidades();
    GridEX *lista = nullptr;
    while (!lista || lista->filas() < entidades) {
        QApplication::processEvents();
        lista = ventana.findChild<GridEX *>(QStringLiteral("Entidades"));
    }
    mostrada();
    return 0;
}

struct Medida {
    double mostrada = 1e18; // ms until the window showed
    double entera = 1e18;   // ms until the process ended
    void mejor(const Medida &m)
    {
        mostrada = std::min(mostrada, m.mostrada);
        entera = std::min(entera, m.entera);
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
    Medida base;
    Medida programa;
    for (int i = 0; i < veces; ++i) {
        base.mejor(medir({QStringLiteral("--desnuda")}));
        programa.mejor(medir({QStringLiteral("--qx04"), pf.dir(), QString::number(entidades)}));
    }
    std::printf("entities: %d (best of %d process starts each)\n", entidades, veces);
    std::printf("                            until shown   until ended\n");
    std::printf("bare Qt main window:       %8.1f ms   %8.1f ms\n", base.mostrada, base.entera);
    std::printf("QX04 until its list shows: %8.1f ms   %8.1f ms\n", programa.mostrada, programa.entera);
    std::printf("ratio until shown: %.2f (target under 2); until ended: %.2f\n",
                programa.mostrada / base.mostrada, programa.entera / base.entera);
    return 0;
}
