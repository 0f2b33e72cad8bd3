#pragma once
#include "apps/employment/shell/Pasos.h"
#include "apps/shared/AccionUsuario.h"
#include "platform/db/KeyedRows.h"

#include <functional>
#include <optional>

class ClsIL;

namespace zj04 {
struct ModVaCo;

// The screens of the contracting project in gtProyecto: the project screen FrmPNC1, the contract
// list FrmPN2 (contracts at date or later contracts, by gsFormAnterior), and the two contract
// wizards, FrmPN21-FrmPN22-FrmPN23 for a contract at date and FrmPN31-FrmPN32 for a later one.
// The project screen and the list are made anew each time they show; a wizard's screens stay
// loaded, hidden while another shows, until the contract is stored or left. It is the set of
// screens the validation of a contract leads the user through.
class Contratacion : public Pasos {
    Q_OBJECT
public:
    static Contratacion &De(ModVaCo &estado, MDISoZJ &ventana);
    // The project list's Nuevo or Modificar: the project screen of the project the state holds.
    static void Abrir(ModVaCo &estado, MDISoZJ &ventana);

    // Every open screen closes and the project screen opens anew.
    void Proyecto();
    // Every open screen closes and the contract list opens anew in the state `lista`
    // ("FrmPNC1" contracts at date, "FrmPN2" later contracts).
    void Lista(const QString &lista);
    // A contract's wizard is left: when the contract differs from its copy as opened the user is
    // asked first (277 / 191); the list it came from shows again. Nothing is stored.
    void Salir_Contrato(QWidget *desde);
    // The project's validated flag worked out from what is stored and written into its row (the
    // contract lists do it when the user leaves them). When the contracts could not be read (told
    // once), the flag stays as stored in the row and in the state.
    void Validar_Proyecto();
    // The wizard's contract (at date or later, by the list it came from), stored before, stored as
    // not validated, the rest of its row as stored, only while that row still is: for a validation
    // that refused one of its codes. A new contract has no row, and nothing is written.
    void Contrato_No_Validado(QWidget *desde);
    // The project's code box (the responsible's municipality) checking the project's code as the
    // box does, whether or not the project screen is open: for its validation and its flag.
    ModFunci::Codigos Codigos() const;
    // A change of the project's contracts (`cambio`, a store or a deletion) as one user action,
    // made only while the project is still stored. False when nothing was kept: a project deleted
    // meanwhile by another copy of the program is told over `desde`, a database failure was told
    // by the data library. A contract opened for a change, or deleted from the list, is written
    // only while its own row `fila` (as opened or listed, with its identity) still is: one another
    // copy deleted, perhaps storing another under its number, is told the same way (the notice of
    // `aviso`: a store, a delete) and nothing is written. `resultado` tells which, when asked.
    bool Cambiar_Contratos(QWidget *desde, const std::function<bool(ClsIL &)> &cambio,
                           const std::optional<db::Parent> &fila = std::nullopt,
                           AccionUsuario::Resultado *resultado = nullptr,
                           AccionUsuario::Aviso aviso = AccionUsuario::Aviso::Grabar);
    // The same for the contracts at date, with the project's pay total worked out again from them
    // in the same transaction; once kept, the total in the project and its saved copy.
    bool Cambiar_Contratos_Fecha(QWidget *desde, const std::function<bool(ClsIL &)> &cambio,
                                 const std::optional<db::Parent> &fila = std::nullopt,
                                 AccionUsuario::Resultado *resultado = nullptr,
                                 AccionUsuario::Aviso aviso = AccionUsuario::Aviso::Grabar);

protected:
    QWidget *Nueva(const QString &nombre) override;
    // The project as read or last stored (its contracts are compared by Salir_Contrato).
    bool Sin_Cambios() const override;
    std::optional<db::Parent> Registro() const override;
    // The contract list.
    bool Lee_Filas(const QString &nombre) const override;

private:
    Contratacion(ModVaCo &estado, MDISoZJ &ventana);
};

} // namespace zj04
