#pragma once
#include <QString>

// Numbers as the suite shows and reads them, the Spanish way whatever the machine's locale:
// thousands dots, decimal comma.
namespace Numeros {

// "##,###,##0.00": 1234567.891 -> "1.234.567,89"; rounds half away from zero.
QString Formato_Importe(double valor, int decimales = 2);
// Whole number with thousands dots: 1234567 -> "1.234.567".
QString Formato_Entero(qint64 valor);

// Reads a number typed the Spanish way: blanks around it, a sign, thousands dots, one decimal
// comma. An empty text or anything else is not a number.
bool Es_Numerico(const QString &texto);
double Leer_Numero(const QString &texto, bool *ok = nullptr);

// Rounds half away from zero to the given decimals.
double Redondea(double valor, int decimales = 2);
// Amount in cents, for exact comparisons of money.
qint64 Centimos(double valor);

} // namespace Numeros
