#pragma once
#include "platform/db/KeyedRows.h"

#include <QString>
#include <functional>
#include <optional>

class QWidget;

// The way every program stores rows that belong to another row (an action's costs, a project's
// items, contracts or documents): one user action's writes to the file, all of them or none, made
// only while the row they belong to is still stored.
namespace AccionUsuario {

enum class Resultado {
    Hecho,     // everything written was kept
    Sin_Padre, // the row they belong to is gone (another program deleted it): told, nothing written
    Fallo,     // a read or write failed: told by the data library's error box, nothing kept
};

// Runs `escribir` (the data libraries' calls and statements on `base`) as one user action under
// `padre`, which must still be stored when the action begins (then no other program can delete it
// until the action ends); no `padre` when the action itself stores the row its rows belong to (a
// record never stored before). A parent gone is told over `propietario` by common texts 40 and 41
// in the user's language, once the action is undone.
Resultado Escribir(QWidget *propietario, const QString &base, const std::optional<db::Parent> &padre,
                   const std::function<bool()> &escribir);

} // namespace AccionUsuario
