// Start of the umbrella program with 10,000 entities, until the entity list shows them, beside the
// start of a bare Qt program showing a main window: both measured as whole processes.
// Run offscreen: QT_QPA_PLATFORM=offscreen qx_umbrella_start_bench [entities] [starts]
#include "apps/umbrella/Arranque.h"
#include "apps/umbrella/FrmEntid.h"
#include "apps/umbrella/MDIQX04.h"
#include "libs/common/Textos.h"
#include "platform/db/Connection.h"
#include "platform/testsupport/ProgramFolder.h"
#include "platform/ui/GridEX.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QProcess>
#include <cstdio>

namespace {

// Child process: a bare main window, shown.
int desnuda(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow w;
    w.resize(800, 600);
    w.show();
    QApplication::processEvents();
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
    return 0;
}

double medir(const QStringList &args)
{
    QElapsedTimer t;
    t.start();
    QProcess p;
    p.start(QCoreApplication::applicationFilePath(), args);
    p.waitForFinished(120000);
    return t.nsecsElapsed() / 1e6;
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
    double base = 1e18;
    double programa = 1e18;
    for (int i = 0; i < veces; ++i) {
        base = std::min(base, medir({QStringLiteral("--desnuda")}));
        programa = std::min(programa, medir({QStringLiteral("--qx04"), pf.dir(), QString::number(entidades)}));
    }
    std::printf("entities: %d (best of %d process starts each)\n", entidades, veces);
    std::printf("bare Qt main window:       %8.1f ms\n", base);
    std::printf("QX04 until its list shows: %8.1f ms\n", programa);
    std::printf("ratio: %.2f (target under 2)\n", programa / base);
    return 0;
}
