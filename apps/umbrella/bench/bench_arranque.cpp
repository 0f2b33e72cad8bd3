// Start of the umbrella program with 10,000 entities, until the entity list shows them, beside the
// start of a bare Qt program (qx_ventana_desnuda) until its main window shows: each a process of
// its own, timed from the moment it is started, and also until the process has ended.
// Run offscreen: QT_QPA_PLATFORM=offscreen qx_umbrella_start_bench [entities] [starts]
#include "apps/umbrella/Arranque.h"
#include "apps/umbrella/MDIQX04.h"
#include "platform/db/Connection.h"
#include "platform/testsupport/ProgramFolder.h"
#include "platform/testsupport/Rondas.h"
#include "platform/ui/Fuentes.h"
#include "platform/ui/GridEX.h"
#include "platform/ui/clsMensaje.h"

#include <QApplication>
#include <cstdio>

using qxbench::Serie;

namespace {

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
    // The full list painted, as the bare window's start ends after its first paint.
    QApplication::processEvents();
    qxbench::DiAhora();
    return 0;
}

// Best and median of each figure of the starts.
struct Arranques {
    Serie mostrada; // until the window showed
    Serie entera;   // until the process ended
    bool anade(const qxbench::Arranque &a)
    {
        if (a.mostrada < 0)
            return false;
        mostrada.anade(a.mostrada);
        entera.anade(a.entera);
        return true;
    }
};

} // namespace

int main(int argc, char **argv)
{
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
    Arranques base;
    Arranques programa;
    const QString qx04 = QCoreApplication::applicationFilePath();
    const QStringList argumentos{QStringLiteral("--qx04"), pf.dir(), QString::number(entidades)};
    if (!qxbench::Alterna(veces, {[&] { return base.anade(qxbench::Arranca(QStringLiteral(QX_VENTANA_DESNUDA))); },
                                  [&] { return programa.anade(qxbench::Arranca(qx04, argumentos)); }})) {
        std::fprintf(stderr, "a start did not tell that its window showed\n");
        return 1;
    }
    std::printf("entities: %d (%d process starts each, alternating; best and median)\n", entidades, veces);
    std::printf("                            until shown           until ended\n");
    std::printf("bare Qt main window:       %6.1f  %6.1f ms     %6.1f  %6.1f ms\n", base.mostrada.mejor(),
                base.mostrada.mediana(), base.entera.mejor(), base.entera.mediana());
    std::printf("QX04 until its list shows: %6.1f  %6.1f ms     %6.1f  %6.1f ms\n", programa.mostrada.mejor(),
                programa.mostrada.mediana(), programa.entera.mejor(), programa.entera.mediana());
    std::printf("ratio until shown: best %.2f, median %.2f (target under 2); until ended: best %.2f, median %.2f\n",
                programa.mostrada.mejor() / base.mostrada.mejor(),
                programa.mostrada.mediana() / base.mostrada.mediana(),
                programa.entera.mejor() / base.entera.mejor(), programa.entera.mediana() / base.entera.mediana());
    return 0;
}
