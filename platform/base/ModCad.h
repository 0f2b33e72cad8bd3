#pragma once
#include <QString>

// Amount texts of the boxes of the programme programs: the text of a number shown with thousands
// dots and at most two decimals after the comma, and back without the dots for editing. Both work
// on text only and never convert to a number.
namespace ModCad {

// "1234567,891" -> "1.234.567,89": leading zeros dropped, integer part grouped in threes with ".",
// decimals cut (not rounded) to two, a trailing ",", ",00" or ",0" removed.
QString Formatea_Importe(QString texto);
// The text with every "." removed.
QString Quita_Puntos(const QString &texto);

} // namespace ModCad
