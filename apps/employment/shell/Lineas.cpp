#include "apps/employment/shell/Lineas.h"
#include "apps/employment/contracting/Contratacion.h"
#include "apps/employment/insertion/Insercion.h"

namespace zj04 {

Lineas Lineas::Del_Programa()
{
    Lineas l;
    l.FrmPN1 = &Insercion::Abrir;
    l.FrmPNC1 = &Contratacion::Abrir;
    return l;
}

} // namespace zj04
