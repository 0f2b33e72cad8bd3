#pragma once
#include <QString>

namespace qxtest {

// The file `ruta` named another way, as `forma` says: ".." (through its folder's parent, "/a/b/x"
// as "/a/b/../b/x"), "//" (its last separator doubled) or "enlace" (a symbolic link to it made
// beside it, "enlace-x"). Empty when the link cannot be made.
QString Otro_Nombre(const QString &ruta, const QString &forma);

} // namespace qxtest
