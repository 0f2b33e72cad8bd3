#pragma once
#include <QObject>
#include <QTest>
#include <functional>

// The one way a test program of the suite runs its test classes. Each test file ends with
// QX_TEST(Class) where a Qt Test file would put its main; the program's main() runs every class
// registered so, in turn, and exits with 0 only when all of them passed and with 1 otherwise (a
// count of failures would wrap at 256 and read as success). The application object is the richest
// that any registered file needs: widgets, GUI or core, as the file is built. Test functions named
// on the command line run in the classes that have them; the other classes are passed over.
namespace qxtest {

enum class Aplicacion { Core, Gui, Widgets };
using Fabrica = std::function<QObject *()>;
using CreaAplicacion = QCoreApplication *(*)(int &argc, char **argv);

bool registrar(const char *nombre, Aplicacion aplicacion, CreaAplicacion crea, Fabrica fabrica);

// Runs every registered test class; what main() answers. A test program that needs a main of
// its own (a mode in which it stands in for another process) calls it from there.
int ejecutar(int &argc, char **argv);

} // namespace qxtest

#if defined(QT_WIDGETS_LIB)
#include <QApplication>
#define QX_TEST_APLICACION qxtest::Aplicacion::Widgets, [](int &c, char **v) -> QCoreApplication * { return new QApplication(c, v); }
#elif defined(QT_GUI_LIB)
#include <QGuiApplication>
#define QX_TEST_APLICACION qxtest::Aplicacion::Gui, [](int &c, char **v) -> QCoreApplication * { return new QGuiApplication(c, v); }
#else
#include <QCoreApplication>
#define QX_TEST_APLICACION qxtest::Aplicacion::Core, [](int &c, char **v) { return new QCoreApplication(c, v); }
#endif

#define QX_TEST(Clase)                                                                              \
    [[maybe_unused]] static const bool qx_test_registrado_##Clase = qxtest::registrar(             \
        #Clase, QX_TEST_APLICACION, [] { return static_cast<QObject *>(new Clase); });
