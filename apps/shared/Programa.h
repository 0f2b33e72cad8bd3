#pragma once
#include "apps/shared/Sesion.h"
#include "apps/shared/VentanaPrograma.h"

#include <QString>
#include <functional>
#include <memory>

// The run of a programme program: the suite's start, then its main window for the entity that
// the command line names, until the program ends.
namespace Programa {

using Crear = std::function<std::unique_ptr<VentanaPrograma>(Sesion &)>;

// The start on a program folder, for the argument given: the session is filled, the main window
// made, loaded and shown. The caller runs the events.
std::unique_ptr<VentanaPrograma> Abrir(const QString &carpeta, const QString &argumento,
                                       const DescripcionPrograma &descripcion, Sesion &sesion,
                                       const Crear &crear);

// main() of a programme program.
int Ejecutar(int argc, char **argv, const DescripcionPrograma &descripcion, const Crear &crear);

template <class Ventana>
int Ejecutar(int argc, char **argv)
{
    return Ejecutar(argc, argv, Ventana::Descripcion(),
                    [](Sesion &s) { return std::make_unique<Ventana>(s); });
}

template <class Ventana>
std::unique_ptr<VentanaPrograma> Abrir(const QString &carpeta, const QString &argumento, Sesion &sesion)
{
    return Abrir(carpeta, argumento, Ventana::Descripcion(), sesion,
                 [](Sesion &s) { return std::make_unique<Ventana>(s); });
}

// The user's language for a programme program: the first letter stored for the user (a blank
// when none), Spanish for "C" and Basque for any other.
void Leer_Idioma(Ajustes &ajustes);

} // namespace Programa
