#pragma once
#include "apps/shared/AccionUsuario.h"
#include "platform/db/KeyedRows.h"

#include <functional>
#include <optional>

class QWidget;

namespace kw04 {

struct ModVarCon;

// One user action's writes to the training database for the action of `estado.gtAccion`: all of
// them or none. The action must still be stored, the very row opened or stored (another program may
// have deleted it meanwhile, and stored another under its number: told by the common notice and
// nothing is written, AccionUsuario), so no row is left without its action nor written under
// another; once it is told gone, its screens close and the action list shows (Accion_Perdida). A
// failing write is reported by the database's error box, then Aviso_Fallo; the answer is false.
// `resultado` receives how it ended.
bool Escribir_Accion(QWidget *propietario, ModVarCon &estado, const std::function<bool()> &escribir,
                     AccionUsuario::Resultado *resultado = nullptr);

// After a store of the program that wrote nothing: 6002 / 6014, unless it was the user's choice
// not to wait for a file another program holds locked.
void Aviso_Fallo(QWidget *propietario, const ModVarCon &estado);

// The same for a change of the action's detail rows (its cost rows, its work centres, its criteria
// record), on which its validation is judged: with it the action loses its validated mark and takes
// the cost lines its rows give (ClsKW::Graba_Costes), in the database and in `estado.gtAccion`.
// With `fila`, the change or delete (`aviso` Borrar) of that row as its list read it (its table,
// its key and identity), written only while that very row and its action are still stored: one
// another copy deleted meanwhile, perhaps storing another under its number since, is told by the
// common notice of `aviso` and nothing is written (the row is never brought back); the screen
// keeps what was typed.
bool Escribir_Detalle(QWidget *propietario, ModVarCon &estado, const std::function<bool()> &escribir,
                      const std::optional<db::Parent> &fila = std::nullopt,
                      AccionUsuario::Aviso aviso = AccionUsuario::Aviso::Grabar,
                      AccionUsuario::Resultado *resultado = nullptr);

// The same for a change of several of the action's detail rows at once as a screen read them (its
// work centres deleted together): written only while `siguen`, asked inside the user action,
// answers that they are still the rows read (another copy may have added one, deleted one, or
// stored one again under its number since); otherwise nothing is written and it is told in the
// words `cambiadas` under the common notice's title (AccionUsuario::Avisa_Cambio), as a row gone
// (`resultado` Sin_Padre). No answer from `siguen` is a read that failed (told): nothing is
// written. The action gone is told by the common notice of `aviso`.
bool Escribir_Leidas(QWidget *propietario, ModVarCon &estado, const std::function<std::optional<bool>()> &siguen,
                     const std::function<bool()> &escribir, AccionUsuario::Aviso aviso, const QString &cambiadas,
                     AccionUsuario::Resultado *resultado = nullptr);

// The action's cost lines as its rows give them, stored in the action as one user action, with its
// cost (the typed lines as stored): `estado.gtAccion` receives them, and every line of the budget
// is known again. Otherwise as Escribir_Accion.
bool Graba_Costes(QWidget *propietario, ModVarCon &estado, AccionUsuario::Resultado *resultado = nullptr);

// The action on the screens was told gone (another program deleted it): when `propietario` is a
// screen of the main window, the action's screens close and the action list shows, read anew, once
// the user's click has been dealt with. In a dialog, or a row's panel (Panel_De_Fila), what was
// typed stays for the user to copy: the screens close once the dialog is closed or the panel left
// (Panel_Dejado). The program's one way of leaving the action's screens once it is found gone: the
// action's RegistroAbierto (ModVarCon::gcRegistro) takes it, and every write under the action
// refused for it gone follows it. Whether the action was told gone is
// `ModVarCon::gcRegistro.Borrado()`.
void Accion_Perdida(QWidget *propietario);

// `panel` is where the user types a row of the action, within a screen: a store from it (its
// owner) that finds the action gone leaves it open with what was typed.
void Panel_De_Fila(QWidget *panel);
// The panel left: when the action was told gone from it, the action's screens now close.
void Panel_Dejado(QWidget *panel);

} // namespace kw04
