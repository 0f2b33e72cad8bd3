// A bare Qt main window of the programs' size: it tells the moment it shows (nanoseconds of the
// system's steady clock, on its output) and ends.
#include <QApplication>
#include <QMainWindow>
#include <chrono>
#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow w;
    w.resize(800, 600);
    w.show();
    QApplication::processEvents();
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                        std::chrono::steady_clock::now().time_since_epoch()).count();
    std::printf("%lld\n", static_cast<long long>(ns));
    return 0;
}
