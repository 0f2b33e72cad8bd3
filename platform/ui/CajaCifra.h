#pragma once
#include <QString>

class QLineEdit;

// Count and amount boxes of the application pages, whose texts follow ModCad: entered, the box
// loses its thousands dots and selects its text; it takes digits (an amount also one decimal
// comma) up to `longitud` characters, so a full box takes only deletions; left, it shows its text
// through ModCad::Formatea_Importe (thousands dots, at most two decimals cut, not rounded) and 0
// when empty. Focus colour as every box. A move to another window (a message, another program)
// is no leaving.
namespace CajaCifra {

enum class Clase { Cuenta, Importe };

void Instalar(QLineEdit *caja, Clase clase, int longitud = 9);

// The plain text of a number, decimal comma and no thousands dots: 1500.5 -> "1500,5", 0 -> "0".
QString Texto_Plano(double valor);
// What a box shows for a stored number: 1500 -> "1.500", 1234.5 -> "1.234,5", 0 -> "0".
QString Texto(double valor);
// The number a box's text holds ("." thousands, "," decimals); 0 when it is empty or no number.
double Valor(const QString &texto);

} // namespace CajaCifra
