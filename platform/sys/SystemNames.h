#pragma once
#include <QString>

namespace ModIdioma {

// Login name of the user running the program; "DEFAULT" when the system gives none.
QString Obtener_Usuario();
// Network name of the computer; "DEFAULT" when the system gives none.
QString Obtener_Equipo();

} // namespace ModIdioma
