// A bare Qt main window of the programs' size, the baseline of the start benchmarks: it tells the
// moment it shows on its output and ends.
#include "platform/testsupport/Rondas.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow w;
    w.resize(800, 600);
    w.show();
    QApplication::processEvents();
    qxbench::DiAhora();
    return 0;
}
