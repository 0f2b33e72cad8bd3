#pragma once
#include <QIcon>
#include <QString>
#include <QStringList>

// The programs' own pictures, drawn at the size a button shows them: there is no image file to
// find or decode, so a window with many buttons opens at once. In the disabled state a picture is
// drawn in greys.
namespace Iconos {

// The picture of that name; a null icon for a name it does not know. A known name followed by
// "DES" (SALIRDES) gives its picture as a disabled button shows it, in every state: the second
// picture of a toolbar button.
QIcon Icono(const QString &nombre);

// Every name it knows, in alphabetical order, each with its "DES" form.
QStringList Nombres();

} // namespace Iconos
