#pragma once
#include "apps/employment/rules/ModFunci.h"
#include "apps/shared/AccionUsuario.h"
#include "platform/db/KeyedRows.h"

#include <QtGlobal>
#include <functional>
#include <optional>

class ClsIL;
class QWidget;

namespace zj04 {
struct ModVaCo;

// A change to the company's partners written with the company's own capital summed again from the
// stored partners and its validated flag judged on the stored company, in one user action. After
// it the state's company holds the new capital and flag. False, with nothing written, when any step
// failed (a sum that cannot be read is never taken for 0). `codigos` checks the company's codes as
// its boxes do: a refused one leaves it not validated.
namespace Socios {

// A partner stored by `cambio`: only while a stored company still is, the very row the screens
// opened (a company another copy of the program deleted meanwhile is told over `desde`). A partner
// opened for a change is stored only while its own row `fila` and the company still are: one
// another copy deleted is told the same way.
bool Grabar(QWidget *desde, ModVaCo &estado, const ModFunci::Codigos &codigos,
            const std::function<bool(ClsIL &)> &cambio, const std::optional<db::Parent> &fila = std::nullopt);

// The partner `socio` deleted, as the list read its row (with its identity: GridEX::identidad),
// under the company as Grabar stores one, only while it is still that row: one another copy
// deleted, perhaps storing another under its number, is told (the common notice of a delete
// refused) and nothing is deleted. A company never stored has no row, and the company on the
// screens then takes the capital and flag. `resultado` tells what came of it.
bool Borrar(QWidget *desde, ModVaCo &estado, const ModFunci::Codigos &codigos, qint32 socio,
            const db::Identity &identidad, AccionUsuario::Resultado &resultado);

} // namespace Socios

} // namespace zj04
