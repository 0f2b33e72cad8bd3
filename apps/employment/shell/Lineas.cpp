/*
 * Fills the table of first screens with the Abrir function of each line's module and leaves no
 * entry empty; the main window takes it once, at construction.
 */
#include "apps/employment/shell/Lineas.h"
#include "apps/employment/contracting/Contratacion.h"
#include "apps/employment/insertion/Insercion.h"
#include "apps/employment/socialeconomy/Economia.h"
#include "apps/employment/stability/Estabilidad.h"
#include "apps/employment/stability/FrmPN801.h"

namespace zj04 {

Lineas Lineas::Del_Programa()
{
    Lineas l;
    l.FrmPN1 = &Insercion::Abrir;
    l.FrmPNC1 = &Contratacion::Abrir;
    l.FrmPN802 = &Estabilidad::Abrir;
    l.FrmPNES1 = &Economia::Abrir;
    l.FrmPN801 = &FrmPN801::Abrir;
    return l;
}

} // namespace zj04
