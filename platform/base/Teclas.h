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

// Whether a key (a Qt::Key) only changes what the next keys do: Shift, Ctrl, Alt, AltGr, Meta,
// Super, Hyper, Caps Lock and Num Lock. Pressed alone it types and moves nothing.
bool Modificador(int tecla);

} // namespace Teclas
