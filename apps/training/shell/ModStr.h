#pragma once
#include <QString>

namespace kw04 {

// Classes of a typed character by its code in the Western code page (209 "Ñ", 241 "ñ"; 8
// Backspace, 13 Enter, 44 the comma), for the key filters of the number and letter boxes.
namespace ModStr {

bool Es_Numero(int codigo); // "0" to "9"
bool Es_Letra(int codigo);  // A to Z, a to z, Ñ, ñ; no accented vowel
// "TABULADO" (Backspace, Enter), "COMA", "NUMEROS", "CARACTER" (a letter) or "OTRAS".
QString Tipo_Tecla(int codigo);

// Code of a typed character as the classes above take it; -1 for one outside the code page.
int Codigo(QChar c);

} // namespace ModStr

} // namespace kw04
