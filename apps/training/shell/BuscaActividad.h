#pragma once
#include "apps/shared/FrmBuCNAE.h"

#include <optional>

namespace kw04 {

struct ModVarCon;

// The training program's activity-code search: the general database's activity codes, the
// column titles in Spanish in both languages.
std::optional<Actividad> Busca_Actividad(const ModVarCon &estado, QWidget *parent);

} // namespace kw04
