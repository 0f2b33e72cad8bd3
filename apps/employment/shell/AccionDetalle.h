#pragma once
#include "apps/shared/AccionUsuario.h"
#include "platform/db/KeyedRows.h"

#include <functional>
#include <optional>

class ClsIL;
class QWidget;

namespace zj04 {
struct ModVaCo;

// One user action's writes to the employment database for rows of the record `padre` (a project,
// the company, the line-80 application: ClsIL::Padre_...; none while the action stores that record
// itself), or for the record deleted with its rows: `trabajo`'s library calls in one transaction,
// begun only while the record is still stored, the very row the screens opened or stored (ClsIL's
// records carry its identity). A record another copy of the program deleted meanwhile (and another
// stored since under its number) is told over `desde` by the common notice of `aviso` (what was
// not done: a store, a delete), a database failure by the data library; the answer is then false
// and nothing was written. `resultado`, when given, tells which (a deletion refused for a record
// gone goes back to the project list). A record told deleted is remembered as told
// (ModVaCo::gcRegistro).
bool Grabar_Detalle(QWidget *desde, ModVaCo &estado, const std::optional<db::Parent> &padre,
                    const std::function<bool(ClsIL &)> &trabajo, AccionUsuario::Resultado *resultado = nullptr,
                    AccionUsuario::Aviso aviso = AccionUsuario::Aviso::Grabar);

// The same for one row of a record, changed or deleted (`fila`: ClsIL::Fila of a row opened, or a
// list's row with the identity the list read it with, GridEX::identidad): written only while that
// row and its record (`registro`, ClsIL::Padre_...: the very row the screens opened or stored, not
// another stored since under its number) are both still stored. Refused so, the record is
// remembered as told only when it is the record that went, not the row alone.
bool Grabar_Fila(QWidget *desde, ModVaCo &estado, const db::Parent &fila, const db::Parent &registro,
                 const std::function<bool(ClsIL &)> &trabajo, AccionUsuario::Resultado *resultado = nullptr,
                 AccionUsuario::Aviso aviso = AccionUsuario::Aviso::Grabar);

// The store of a record itself (a project, the company, the line-80 application), whose row is
// `registro`, as one user action: once `guardado` (opened from the list, or stored once already)
// it is written only while that row is still stored, so a store never brings back a record another
// copy deleted: told over `desde`, nothing written, false. A record never stored is stored as new.
bool Grabar_Registro(QWidget *desde, ModVaCo &estado, const db::Parent &registro, bool guardado,
                     const std::function<bool(ClsIL &)> &trabajo, AccionUsuario::Resultado *resultado = nullptr);

// The project of the IL line the screens hold (gtProyecto) as the row its rows belong to; none
// while it was never stored (it has no rows).
std::optional<db::Parent> Proyecto_Guardado(const ModVaCo &estado);

} // namespace zj04
