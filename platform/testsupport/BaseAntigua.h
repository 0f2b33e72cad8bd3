#pragma once
#include <QString>

namespace qxtest {

// Turns the database `ruta` into one a program made before its record tables had identities: the
// identities table and its triggers go, its rows stay as they are (their identity is then 0), and
// its header no longer says it is complete, so the next start of a program checks it again, as it
// would a database of an older program folder. False (with a warning) when it cannot be changed.
bool Sin_Identidades(const QString &ruta);

} // namespace qxtest
