#pragma once
#include "apps/shared/FrmBuRepresentante.h"

namespace jz04 {

struct ModVarCon;

// The responsible-person picker of page 1: the entity's legal representatives, document number
// first, each with the entity's registered address and contacts; a row without a name is never
// taken.
namespace FrmBuRes {

FrmBuRepresentante::Opciones Opciones(const ModVarCon &estado);

} // namespace FrmBuRes

} // namespace jz04
