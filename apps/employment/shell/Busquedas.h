#pragma once
#include "apps/shared/FrmBuMun.h"
#include "apps/shared/FrmBuRepresentante.h"

#include <optional>

class QWidget;

namespace zj04 {
struct ModVaCo;

// The program's own variants of the shared searches.
namespace Busquedas {

// A municipality of the auxiliary database. The province box opens with the programme's province
// "VORLENA", locked unless `provinciaLibre`; the list is filled at once and a double click takes a
// row.
std::optional<Municipio> Buscar_Municipio(const ModVaCo &estado, QWidget *propietario, bool provinciaLibre);

// A legal representative of the entity (FrmRELE), taken only with a document number.
std::optional<Representante> Elegir_Representante(const ModVaCo &estado, QWidget *propietario);

} // namespace Busquedas

} // namespace zj04
