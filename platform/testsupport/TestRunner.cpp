#include "platform/testsupport/TestMain.h"
#include "platform/testsupport/TextoAusente.h"

#include <QCryptographicHash>
#include <QCoreApplication>
#include <QMetaMethod>
#include <cstdio>
#include <cstring>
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

// Qt Test options followed by a value.
bool tomaValor(const char *opcion)
{
    for (const char *o : {"-o", "-maxwarnings", "-eventdelay", "-keydelay", "-mousedelay", "-iterations",
                          "-median", "-minimumvalue", "-minimumtotal", "-seed", "-repeat"})
        if (std::strcmp(opcion, o) == 0)
            return true;
    return false;
}

bool tieneFuncion(const QObject &prueba, const char *nombre)
{
    const QByteArray funcion = QByteArray(nombre).split(':').first() + "()";
    const QMetaObject *m = prueba.metaObject();
    const int i = m->indexOfMethod(funcion.constData());
    return i >= 0 && m->method(i).methodType() == QMetaMethod::Slot;
}

// The arguments for one test class: the options, and of the test functions named on the command
// line only those of the class. Empty when functions were named and none is the class's.
std::vector<char *> argumentosPara(const QObject &prueba, int argc, char **argv)
{
    std::vector<char *> propios{argv[0]};
    bool funciones = false, alguna = false;
    for (int i = 1; i < argc; ++i) {
        if (argv[i][0] == '-') {
            propios.push_back(argv[i]);
            if (tomaValor(argv[i]) && i + 1 < argc)
                propios.push_back(argv[++i]);
            continue;
        }
        funciones = true;
        if (tieneFuncion(prueba, argv[i])) {
            alguna = true;
            propios.push_back(argv[i]);
        }
    }
    if (funciones && !alguna)
        propios.clear();
    return propios;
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

// A test program started by hand, outside CTest, finds what CTest would tell it: the source tree,
// the program folder, the build folder, the offscreen display, its own space of program sockets.
static void entornoPorDefecto(const char *programa)
{
    // The socket space as CTest names it: the test's name and a mark of its build folder.
    const QByteArray carpeta =
        QCryptographicHash::hash(QByteArray(QX_DEFAULT_BUILD_DIR), QCryptographicHash::Md5).toHex().left(8);
    const QByteArray nombre = QByteArray(programa).split('/').last() + '-' + carpeta;
    const std::pair<const char *, QByteArray> valores[] = {
        {"QX_SOURCE_DIR", QX_DEFAULT_SOURCE_DIR},
        {"QX_PROGRAM_DIR", QX_DEFAULT_PROGRAM_DIR},
        {"QX_BUILD_DIR", QX_DEFAULT_BUILD_DIR},
        {"QT_QPA_PLATFORM", "offscreen"},
        {"QX_SOCKET_SPACE", nombre},
    };
    for (const auto &[variable, valor] : valores)
        if (qEnvironmentVariableIsEmpty(variable))
            qputenv(variable, valor);
}

int ejecutar(int &argc, char **argv)
{
    entornoPorDefecto(argv[0]);
    Registro &r = registro();
    std::unique_ptr<QCoreApplication> app(r.crea ? r.crea(argc, argv) : new QCoreApplication(argc, argv));
    if (r.aplicacion != Aplicacion::Core)
        QCoreApplication::setAttribute(Qt::AA_Use96Dpi, true);
    Vigilar_Textos();
    int fallidas = 0;
    for (const auto &[nombre, fabrica] : r.clases) {
        std::unique_ptr<QObject> prueba(fabrica());
        std::vector<char *> argumentos = argumentosPara(*prueba, argc, argv);
        if (argumentos.empty())
            continue;
        const bool fallo = QTest::qExec(prueba.get(), int(argumentos.size()), argumentos.data()) != 0;
        if (Textos_Ausentes_Sin_Decir(nombre) || fallo)
            ++fallidas;
    }
    if (fallidas > 0)
        std::fprintf(stderr, "%d of %d test classes failed\n", fallidas, int(r.clases.size()));
    return fallidas == 0 ? 0 : 1;
}

} // namespace qxtest
