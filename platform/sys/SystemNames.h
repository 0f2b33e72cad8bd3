#pragma once
#include <QString>

// The names the system gives the running user and the computer.
namespace NombresSistema {

// Login name of the user running the program; "DEFAULT" when the system gives none.
QString Obtener_Usuario();
// Network name of the computer; "DEFAULT" when the system gives none.
QString Obtener_Equipo();

} // namespace NombresSistema
