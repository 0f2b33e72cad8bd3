#pragma once
#include "apps/shared/AccionUsuario.h"
#include "libs/training/Modo_Grabar.h"
#include "libs/training/T_clsKW.h"

#include <functional>

class QWidget;

namespace kw04 {

struct ModVarCon;

// Stores the action being edited (gtAccion) in the training database, as one transaction: the
// first store of a new action adds it whatever `modo` (under the next number when another program
// took its own meanwhile) and also stores its wizard answers (and numbers the action when that
// failed as it was made), and `desvalidar` marks the stored action not validated. All of it or
// nothing: false when nothing was stored (the failure has been reported), and the screen stays
// with what was typed. An action stored before that another copy of the program deleted meanwhile
// is not stored again: told over `propietario` by the common notice of a record gone, and its
// screens give way to the action list (Accion_Perdida). The cost lines its rows give and its cost
// are taken from the rows in the same transaction (ClsKW::Graba_Accion), and `estado.gtAccion`
// receives them: what the screens show next is what was stored. `conforme`, when given, sees the
// action as it is being stored and may refuse it (nothing is stored then, and nothing told: the
// caller tells why). `resultado` receives how the user action ended.
bool Graba_Accion(QWidget *propietario, ModVarCon &estado, Modo_Grabar modo, bool desvalidar = false,
                  const std::function<bool(const T_clsKW &)> &conforme = {},
                  AccionUsuario::Resultado *resultado = nullptr);
// The store of the breakdown buttons: a new action is added, an existing one changed.
bool Graba_Accion(QWidget *propietario, ModVarCon &estado);

} // namespace kw04
