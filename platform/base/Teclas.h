#pragma once
#include <QChar>

// Key filters of the typing boxes.
namespace Teclas {

// Upper-casing key filter on Western code-page key codes: a-z and áçéíñóúü to their capitals,
// a lone acute accent or diaeresis to a blank; every other code unchanged.
int Mayusculas_Tecla(int codigo);
QChar Mayusculas_Tecla(QChar c);
// The same capitals of the letters, every other character unchanged (a lone accent included).
QChar Mayusculas_Letra(QChar c);

} // namespace Teclas
