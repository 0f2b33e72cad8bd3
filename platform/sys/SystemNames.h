#pragma once
#include <QString>

// The names the system gives the running user and the computer.
namespace NombresSistema {

// Login name of the user running the program; "DEFAULT" when the system gives none.
QString Obtener_Usuario();
// Network name of the computer; `sinNombre` when the system gives none.
QString Obtener_Equipo(const QString &sinNombre = QStringLiteral("DEFAULT"));
// A name the system gave, without surrounding blanks; `sinNombre` when that leaves nothing or more
// than the system's buffer holds.
QString Nombre_O(const QString &nombre, const QString &sinNombre);

} // namespace NombresSistema
