#pragma once
#include <QString>
#include <QStringList>

namespace Bootstrap {

// Adds to a settings text the keys of `defaults` that it lacks: each after the last line of its
// section, a missing section at the end. Existing lines, values and comments stay as they are
// (a key present with an empty value counts as present). Returns the keys added as
// "[Section] KEY".
QStringList addMissingKeys(QString &text, const QString &defaults);

} // namespace Bootstrap
