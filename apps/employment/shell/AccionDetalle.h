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
// stored since under its number) is told over `desde`, a database failure by the data library; the
// answer is then false and nothing was written. `resultado`, when given, tells which (a screen
// showing totals reads them again after a record found deleted).
bool Grabar_Detalle(QWidget *desde, const ModVaCo &estado, const std::optional<db::Parent> &padre,
                    const std::function<bool(ClsIL &)> &trabajo, AccionUsuario::Resultado *resultado = nullptr);

// The same for a row of a record opened for a change (`fila`, ClsIL::Fila): written only while that
// row and its record (`registro`, ClsIL::Padre_...: the very row the screens opened or stored, not
// another stored since under its number) are both still stored.
bool Grabar_Fila(QWidget *desde, const ModVaCo &estado, const db::Parent &fila, const db::Parent &registro,
                 const std::function<bool(ClsIL &)> &trabajo, AccionUsuario::Resultado *resultado = nullptr);

// The store of a record itself (a project, the company, the line-80 application), whose row is
// `registro`, as one user action: once `guardado` (opened from the list, or stored once already)
// it is written only while that row is still stored, so a store never brings back a record another
// copy deleted: told over `desde`, nothing written, false. A record never stored is stored as new.
bool Grabar_Registro(QWidget *desde, const ModVaCo &estado, const db::Parent &registro, bool guardado,
                     const std::function<bool(ClsIL &)> &trabajo, AccionUsuario::Resultado *resultado = nullptr);

} // namespace zj04
