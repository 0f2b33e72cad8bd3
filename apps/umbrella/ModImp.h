#pragma once

// Print run of the submission dialog.
namespace ModImp {

// Prints the applications chosen in gcSolicitudes (code, number, chosen, description). Prints
// nothing yet: the print run of the chosen applications comes with the printing screens.
void Imprimir_Solicitudes();

} // namespace ModImp
