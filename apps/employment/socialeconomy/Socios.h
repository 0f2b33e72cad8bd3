#pragma once
#include <functional>

class ClsIL;
class QWidget;

namespace zj04 {
struct ModVaCo;

namespace Socios {

// A change to the company's partners (a partner stored or deleted, by `cambio`) written with the
// company's own capital summed again from the stored partners and its validated flag judged on
// the stored company, in one user action, made only while a stored company still is (a company
// another copy of the program deleted meanwhile is told over `desde`). After it the state's
// company holds the new capital and flag. False, with nothing written, when any step failed (a sum
// that cannot be read is never taken for 0).
bool Actualizar(QWidget *desde, ModVaCo &estado, const std::function<bool(ClsIL &)> &cambio);

} // namespace Socios

} // namespace zj04
