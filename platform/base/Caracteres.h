#pragma once

// Characters no text of the suite may hold, whether typed into a box or written into the
// submission's XML description: one rule for both.
namespace Caracteres {

// True for a Unicode noncharacter: U+FDD0 to U+FDEF and the last two code points of every plane
// (U+FFFE, U+FFFF, U+1FFFE, U+1FFFF ... U+10FFFE, U+10FFFF), kept by Unicode for a program's
// own use and never part of a text that is exchanged.
bool No_Caracter(char32_t c);

} // namespace Caracteres
