#pragma once
#include <QString>

namespace Paths {

// Joins a folder and a relative part as stored in the settings file. Stored values keep their
// leading and trailing separators and may use "\"; the result uses "/" and has no doubled ones.
QString join(const QString &folder, const QString &part);
// A stored path with "\" turned into "/".
QString normalise(const QString &path);
// Folder of the running program.
QString programFolder();

} // namespace Paths
