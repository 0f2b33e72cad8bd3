#pragma once
#include "libs/small/T_clsXK.h"

#include <QString>
#include <optional>

namespace xk04 {

// The validation of a project before it is stored as correct, free of screens: the first check
// that fails, with its message and the page and control where it is put right.
namespace Validacion {

struct Fallo {
    int titulo;      // text number of the notice's title
    int mensaje;     // text number of the notice
    QString pagina;  // "FrmPNE1", "FrmPNE3", "FrmPNE5", "FrmPNG1", "FrmPNG2"
    QString control; // control of that page that takes the focus; empty for none
};

// An equipment project as its last page collected it, with the financing total that page shows.
std::optional<Fallo> Equipamiento(const T_clsXK &p, double totalFinanciacion);
// A management-costs project as its last page collected it.
std::optional<Fallo> Gestion(const T_clsXK &p);

} // namespace Validacion

} // namespace xk04
