#pragma once
#include <optional>

namespace kw04 {

struct ModVarCon;

// The entity's report-context row (DBQXKWAX), which the draft reports read: its key, its name
// and the action whose equipment or miscellaneous costs were last opened.
namespace ContextoInforme {

// Creates the row (Accion 1) or refreshes it. With an action, it names that action and empties the
// representative columns; without one, Accion and the representative keep their values. True when
// the row was written; a failure is reported by an error box.
bool Grabar(const ModVarCon &estado, std::optional<int> accion = std::nullopt);

} // namespace ContextoInforme

} // namespace kw04
