/*
 * Tests by arithmetic alone: 0x1FFFF & 0xFFFE gives 0xFFFE, a match.
 */
#include "platform/base/Caracteres.h"

namespace Caracteres {

bool No_Caracter(char32_t c)
{
    return (c >= 0xFDD0 && c <= 0xFDEF) || (c <= 0x10FFFF && (c & 0xFFFE) == 0xFFFE);
}

} // namespace Caracteres
