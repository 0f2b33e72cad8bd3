#pragma once
#include <functional>

class QWidget;

namespace kw04 {

struct ModVarCon;

// One user action's writes to the training database for the action of `estado.gtAccion`: all of
// them or none. The action must still be stored (another program may have deleted it meanwhile:
// told by the common notice and nothing is written, AccionUsuario), so no row is left without its
// action. A failing write is reported by the database's error box, then Aviso_Fallo; the answer
// is false.
bool Escribir_Accion(QWidget *propietario, ModVarCon &estado, const std::function<bool()> &escribir);

// After a store of the program that wrote nothing: 6002 / 6014, unless it was the user's choice
// not to wait for a file another program holds locked.
void Aviso_Fallo(QWidget *propietario, const ModVarCon &estado);

// The same for a change of the action's detail rows, which changes its costs: the action loses its
// validated mark with it, in the database and in `estado.gtAccion`.
bool Escribir_Detalle(QWidget *propietario, ModVarCon &estado, const std::function<bool()> &escribir);

} // namespace kw04
