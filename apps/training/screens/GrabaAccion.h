#pragma once
#include "libs/training/Modo_Grabar.h"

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
// screens give way to the action list (Accion_Perdida).
bool Graba_Accion(QWidget *propietario, ModVarCon &estado, Modo_Grabar modo, bool desvalidar = false);
// The store of the breakdown buttons: a new action is added, an existing one changed.
bool Graba_Accion(QWidget *propietario, ModVarCon &estado);

} // namespace kw04
