// Registers the title given as its argument and reports on its output what it is asked.
#include "platform/sys/AppRegistry.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    AppRegistry registro;
    if (!registro.registrar(QString::fromLocal8Bit(argv[1]))) {
        std::puts("OCUPADO");
        std::fflush(stdout);
        return 3;
    }
    QObject::connect(&registro, &AppRegistry::activacionPedida, [] {
        std::puts("ACTIVADA");
        std::fflush(stdout);
    });
    std::puts("LISTO");
    std::fflush(stdout);
    return app.exec();
}
