#include "apps/employment/shell/Lineas.h"

namespace zj04 {

Lineas Lineas::Del_Programa()
{
    return {};
}

} // namespace zj04
