#include "platform/testsupport/TestMain.h"

#include <QCoreApplication>
#include <cstdio>
#include <memory>
#include <vector>

namespace qxtest {

namespace {

struct Registro {
    std::vector<std::pair<const char *, Fabrica>> clases;
    Aplicacion aplicacion = Aplicacion::Core;
    CreaAplicacion crea = nullptr;
};

Registro &registro()
{
    static Registro r;
    return r;
}

} // namespace

bool registrar(const char *nombre, Aplicacion aplicacion, CreaAplicacion crea, Fabrica fabrica)
{
    Registro &r = registro();
    r.clases.emplace_back(nombre, std::move(fabrica));
    if (!r.crea || int(aplicacion) > int(r.aplicacion)) {
        r.aplicacion = aplicacion;
        r.crea = crea;
    }
    return true;
}

int ejecutar(int &argc, char **argv)
{
    Registro &r = registro();
    std::unique_ptr<QCoreApplication> app(r.crea ? r.crea(argc, argv) : new QCoreApplication(argc, argv));
    if (r.aplicacion != Aplicacion::Core)
        QCoreApplication::setAttribute(Qt::AA_Use96Dpi, true);
    int fallidas = 0;
    for (const auto &[nombre, fabrica] : r.clases) {
        std::unique_ptr<QObject> prueba(fabrica());
        if (QTest::qExec(prueba.get(), argc, argv) != 0)
            ++fallidas;
    }
    if (fallidas > 0)
        std::fprintf(stderr, "%d of %d test classes failed\n", fallidas, int(r.clases.size()));
    return fallidas == 0 ? 0 : 1;
}

} // namespace qxtest
