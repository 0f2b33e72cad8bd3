#include "apps/umbrella/ModImp.h"

namespace ModImp {

void Imprimir_Solicitudes()
{
}

} // namespace ModImp
