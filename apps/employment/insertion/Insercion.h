#pragma once
#include "apps/employment/rules/ModFunci.h"
#include "apps/employment/shell/Pasos.h"
#include "apps/shared/AccionUsuario.h"
#include "libs/employment/ClsIL.h"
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
// record whenever it shows, the totals its rows decide read again first (Leer_Totales): another
// copy of the program may have changed the rows meanwhile.
class Insercion : public Pasos {
    Q_OBJECT
public:
    // The insertion screens of the main window, made the first time.
    static Insercion &De(ModVaCo &estado, MDISoZJ &ventana);
    // Opens screen 1/6 of the project the state holds (the project list's Nuevo or Modificar).
    static void Abrir(ModVaCo &estado, MDISoZJ &ventana);

    // An item dialog or list opens in the place of the screen `desde`, which is closed.
    void Sustituir(QWidget *desde, QWidget *nueva);
    // The screen `desde` (a dialog or list) closes once the step `paso` shows again in its place;
    // a step not shown (Ir) leaves it where it is.
    void Volver(QWidget *desde, const QString &paso, const QString &foco = {});
    // The expense lines of the type giTipoGasto take the place of `desde` (step 5/6, or a line's
    // dialog going back), read anew in one read with the check that the project is still stored
    // (Lee_Junto_O_Cierra) before the list shows.
    void Lista_Gastos(QWidget *desde);

    // Within a store's transaction: the project, added with its eight statistics rows while it has
    // never been stored (under the number it receives, the next one when another program stored
    // its number since it was made: its items follow it). Its totals are what its stored rows give
    // (ClsIL), its flag as `juicio` judges it so completed (without one, as the record holds it).
    bool Grabar_Proyecto(ClsIL &il, T_clsIL &proyecto, const zj::Juicio<T_clsIL> &juicio = {}) const;
    // Within an item's save: the project first while it has never been stored, the item by
    // `item` (given the project's number), then the project with the totals its rows now give and
    // its flag judged on it.
    bool Grabar_Con_Item(ClsIL &il, T_clsIL &proyecto, const std::function<bool(qint32 proyecto)> &item) const;
    // Within a line's deletion, after it: the stored project's totals as its rows now give them and
    // its flag judged on it, written into its row (what the screens hold unstored takes no part);
    // `proyecto` receives the row as written.
    bool Grabar_Totales(ClsIL &il, T_clsIL &proyecto) const;
    // The project's flag as the rules judge it without messages, its codes by their boxes' checks;
    // no judgement when a code's table could not be read (told once): the store then keeps nothing.
    zj::Juicio<T_clsIL> Juicio() const;
    // After such a save: the project in the state, its saved copy refreshed, its mode "MODIFICAR"
    // and, the first time, the list's selection.
    void Proyecto_Grabado(const T_clsIL &proyecto);
    // The totals of gtProyecto as its stored rows now give them (a project never stored has no
    // rows: what follows from its typed values), for a step that shows them or judges them. False
    // when the rows could not be read (told): the project keeps what it held.
    bool Leer_Totales();
    // One user action's change of the project or its rows (the project stored by screen 1/6 or
    // the final validation, an item stored with the project, a line deleted), made only while a
    // project stored before still is (Grabar_Registro): false, with nothing written, when it was
    // not kept; a project another copy deleted is told and never stored again. An item opened for
    // a change, or a line deleted from its list, is written only while its own row `fila` (as
    // opened or listed, with its identity) still is: one another copy deleted, perhaps storing
    // another under its number, is told the same way (the notice of `aviso`: a store, a delete) and
    // nothing is written. `resultado` tells which, when asked.
    bool Grabar_Detalle(QWidget *desde, const std::function<bool(ClsIL &)> &cambio,
                        const std::optional<db::Parent> &fila = std::nullopt,
                        AccionUsuario::Resultado *resultado = nullptr,
                        AccionUsuario::Aviso aviso = AccionUsuario::Aviso::Grabar) const;
    // The project's code boxes (the responsible's municipality on 1/6, the target group on 4/6)
    // checking the project's codes as each box does, whether or not its step is open (an item's
    // dialog closes the step it replaces): for the final validation and the flag an item's store
    // works out.
    ModFunci::Codigos Codigos() const;

protected:
    QWidget *Nueva(const QString &nombre) override;
    bool Sin_Cambios() const override;
    std::optional<db::Parent> Registro() const override;
    // Steps 4/6, 5/6 and 6/6, which show the participants, the expense totals and the incomes.
    bool Lee_Filas(const QString &nombre) const override;
    // Step 5/6, the expense totals.
    bool Sin_Lista(const QString &nombre) const override;

private:
    Insercion(ModVaCo &estado, MDISoZJ &ventana);
};

} // namespace zj04
