#pragma once
#include <QString>

// Numbers as the suite shows and reads them, the Spanish way whatever the machine's locale:
// thousands dots, decimal comma.
//
// Amounts are rounded on their decimal value, the shortest decimal that reads back as the stored
// number (1.005 is 1.005, not 1.00499999...): half a cent and more goes away from zero, less goes
// towards it. The suite's amounts stay below 10^13 in size, where every cent is exact; a number
// beyond that (or one too long to be a number at all) is not an amount.
namespace Numeros {

// Largest size of an amount: 9.999.999.999.999,99.
constexpr double kMayorImporte = 9999999999999.99;

// "##,###,##0.00": 1234567.891 -> "1.234.567,89"; rounds half away from zero. A value that is not
// a finite number gives the empty text.
QString Formato_Importe(double valor, int decimales = 2);
// Whole number with thousands dots: 1234567 -> "1.234.567".
QString Formato_Entero(qint64 valor);

// Reads a number typed the Spanish way: blanks around it, a sign, thousands dots, one decimal
// comma. An empty text, anything else, or a number beyond the size of an amount is not a number.
bool Es_Numerico(const QString &texto);
double Leer_Numero(const QString &texto, bool *ok = nullptr);

// Rounds half away from zero to the given decimals (0 to 9).
double Redondea(double valor, int decimales = 2);
// Amount in cents, for exact comparisons of money; 0 with `ok` false for a value beyond the size
// of an amount.
qint64 Centimos(double valor, bool *ok = nullptr);

} // namespace Numeros
