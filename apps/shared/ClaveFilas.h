#pragma once

// The key by which a screen reads the rows of the record it works on.
namespace ClaveFilas {

// `registro` keyed as its stored rows are: under the number it is stored under, or under none (0,
// which no row has) while it was never stored (`nuevo`). The number Nuevo gave it is only the one
// that was free then; another copy of the program may have stored its own record, and that
// record's rows, under it since. Every read of a record's rows goes by this key.
template <class Registro, class Numero>
Registro Con_Sus_Filas(Registro registro, bool nuevo, Numero Registro::*numero)
{
    if (nuevo)
        registro.*numero = 0;
    return registro;
}

} // namespace ClaveFilas
