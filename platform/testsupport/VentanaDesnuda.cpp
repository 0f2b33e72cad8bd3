// A bare Qt main window of the programs' size, the baseline of the start benchmarks: it tells on
// its output the moment its first paint is done, as the programs' trace tells theirs (under a
// window manager the window is mapped and painted some time after show()), and ends.
#include "platform/testsupport/Rondas.h"
#include "platform/ui/PrimeraPintura.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow w;
    w.resize(800, 600);
    Ventanas::Tras_Primera_Pintura(&w, [] {
        qxbench::DiAhora();
        QCoreApplication::quit();
    });
    w.show();
    return app.exec();
}
