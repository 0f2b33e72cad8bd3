#pragma once
#include <QChar>
#include <QString>

// Small procedures every program of the suite shares.
namespace ModUtil {

// Upper-casing key filter on Western code-page key codes: a-z and áçéíñóúü to their capitals,
// a lone acute accent or diaeresis to a blank; every other code unchanged.
int Mayusculas_Tecla(int codigo);
QChar Mayusculas_Tecla(QChar c);

// First check digit of a Spanish bank account (bank and branch, four digits each, 0 to 9999).
// -1, which equals no digit, for a bank or branch out of that range.
int DC_Entidad_Sucursal(int banco, int sucursal);
// Second check digit (the ten-digit account number, a whole number from 0 to 9999999999); -1 for
// any other number.
int DC_Cuenta(double cuenta);

} // namespace ModUtil
