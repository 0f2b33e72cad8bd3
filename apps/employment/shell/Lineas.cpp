#include "apps/employment/shell/Lineas.h"
#include "apps/employment/insertion/Insercion.h"

namespace zj04 {

Lineas Lineas::Del_Programa()
{
    Lineas l;
    l.FrmPN1 = &Insercion::Abrir;
    return l;
}

} // namespace zj04
