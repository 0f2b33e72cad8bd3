#pragma once
#include "apps/employment/rules/ModFunci.h"
#include "apps/employment/shell/Pasos.h"
#include "libs/employment/T_clsIL.h"
#include "platform/db/KeyedRows.h"

#include <functional>
#include <optional>

class ClsIL;
class MDISoZJ;

namespace zj04 {
struct ModVaCo;

// The screens of the insertion project in gtProyecto. Its six steps (FrmPN1, FrmPNILI2 ...
// FrmPNILI6) stay loaded, hidden while another shows, from the opening of screen 1/6 until the
// user leaves the project; an item dialog (or the expense list) takes the place of its step, which
// is closed and made anew when the dialog returns to it. Each step refills itself from the project
// record whenever it shows.
class Insercion : public Pasos {
    Q_OBJECT
public:
    // The insertion screens of the main window, made the first time.
    static Insercion &De(ModVaCo &estado, MDISoZJ &ventana);
    // Opens screen 1/6 of the project the state holds (the project list's Nuevo or Modificar).
    static void Abrir(ModVaCo &estado, MDISoZJ &ventana);

    // An item dialog or list opens in the place of the screen `desde`, which is closed.
    void Sustituir(QWidget *desde, QWidget *nueva);
    // The screen `desde` (a dialog or list) closes and the step `paso` shows again.
    void Volver(QWidget *desde, const QString &paso, const QString &foco = {});

    // Within the transaction of an item's save: the project, added with its eight statistics rows
    // while it has never been stored (under the number it receives, the next one when another
    // program stored its number since it was made: the item follows it).
    bool Grabar_Proyecto(ClsIL &il, T_clsIL &proyecto) const;
    // After such a save: the project in the state, its saved copy refreshed, its mode "MODIFICAR"
    // and, the first time, the list's selection.
    void Proyecto_Grabado(const T_clsIL &proyecto);
    // Within the transaction of a line's deletion: the project's row as stored, whose totals the
    // deletion works out again (what the screens hold unstored takes no part); nothing when the
    // project has no row.
    std::optional<T_clsIL> Proyecto_Guardado(ClsIL &il) const;
    // One user action's change of the project or its rows (the project stored by screen 1/6 or
    // the final validation, an item stored with the project, a line deleted), made only while a
    // project stored before still is (Grabar_Registro): false, with nothing written, when it was
    // not kept; a project another copy deleted is told and never stored again. An item opened for
    // a change is stored only while its own row `fila` still is: one another copy deleted is told
    // the same way and never stored again.
    bool Grabar_Detalle(QWidget *desde, const std::function<bool(ClsIL &)> &cambio,
                        const std::optional<db::Parent> &fila = std::nullopt) const;
    // The project's code boxes (the responsible's municipality on 1/6, the target group on 4/6)
    // checking the project's codes as each box does, whether or not its step is open (an item's
    // dialog closes the step it replaces): for the final validation and the flag an item's store
    // works out.
    ModFunci::Codigos Codigos() const;

protected:
    QWidget *Nueva(const QString &nombre) override;
    bool Sin_Cambios() const override;

private:
    Insercion(ModVaCo &estado, MDISoZJ &ventana);
};

// The expense total of a type (1 to 4) set in a project, with its total expense, net total and
// validated flag (its codes judged by `codigos`).
void Poner_Gasto(T_clsIL &proyecto, int tipo, double imputado, const ModFunci::Codigos &codigos);

} // namespace zj04
