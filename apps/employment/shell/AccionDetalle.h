#pragma once
#include "platform/db/KeyedRows.h"

#include <functional>
#include <optional>

class ClsIL;
class QWidget;

namespace zj04 {
struct ModVaCo;

// One user action's writes to the employment database for rows of the record `padre` (a project,
// the company, the line-80 application: ClsIL::Padre_...; none while the action stores that record
// itself): `trabajo`'s library calls in one transaction, begun only while the record is still
// stored. A record another copy of the program deleted meanwhile is told over `desde`, a database
// failure by the data library; the answer is then false and nothing was written.
bool Grabar_Detalle(QWidget *desde, const ModVaCo &estado, const std::optional<db::Parent> &padre,
                    const std::function<bool(ClsIL &)> &trabajo);

} // namespace zj04
