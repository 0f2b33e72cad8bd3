#pragma once
#include "libs/training/Modo_Grabar.h"

struct ModVarCon;

// Stores the action being edited (gtAccion) in the training database. The first store of a new
// action also stores its wizard answers, once; a later store writes them again only if that
// failed. False when the action was not stored (the failure has been reported): the screen stays
// with what was typed.
bool Graba_Accion(ModVarCon &estado, Modo_Grabar modo);
// The store of the breakdown buttons: a new action is added, an existing one changed.
bool Graba_Accion(ModVarCon &estado);
