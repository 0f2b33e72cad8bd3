#pragma once

class QWidget;

namespace zj04 {
struct ModVaCo;

// A record whose validation refused one of its stored codes is no longer stored as validated: in
// the same user action its row takes the flag "not validated", the rest of it as stored, only
// while that row is still stored (one another copy of the program deleted meanwhile is told, and
// nothing is written). A record never stored has no row: nothing is written. Once stored, the
// state's record and its saved copy hold the flag too.
namespace NoValidado {

// The project of the IL line in gtProyecto (insertion or contracting).
void Proyecto(QWidget *desde, ModVaCo &estado);
// The social-economy company in gtProyectoES.
void ProyectoES(QWidget *desde, ModVaCo &estado);

} // namespace NoValidado

} // namespace zj04
