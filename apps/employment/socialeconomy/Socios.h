#pragma once
#include <functional>

class ClsIL;

namespace zj04 {
struct ModVaCo;

namespace Socios {

// A change to the company's partners (a partner stored or deleted, by `cambio`) written with the
// company's own capital summed again from the stored partners and its validated flag judged on
// the stored company, in one transaction. After it the state's company holds the new capital and
// flag. False, with nothing written, when any step failed (a sum that cannot be read is never
// taken for 0).
bool Actualizar(ModVaCo &estado, const std::function<bool(ClsIL &)> &cambio);

} // namespace Socios

} // namespace zj04
