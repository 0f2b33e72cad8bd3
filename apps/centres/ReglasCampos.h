#pragma once
#include <QString>
#include <optional>

namespace wq04 {

// What the boxes of the fact-data page accept, free of screens.
namespace ReglasCampos {

// A date typed day before month ("1/2/2004", "01-02-04", "1.2.2004") as "dd/mm/yyyy"; none when
// the text is no calendar day. Two-digit years below 30 are of this century.
std::optional<QString> Fecha_Regional(const QString &texto);

// The year box: empty or any number.
bool Anio_Correcto(const QString &texto);

// What leaving a municipality code box finds.
enum class Codigo {
    Vacio,      // nothing typed: the name goes, no message
    NoNumerico, // message 5011
    Longitud,   // a number of other than five characters: message 5012
    Buscar,     // five characters of a number: look it up
};
Codigo Comprobar_Codigo(const QString &texto);

// The rent and works total as its box shows it: the plain sum, no thousands dots.
QString Texto_Total(const QString &alquiler, const QString &obras);

} // namespace ReglasCampos

} // namespace wq04
