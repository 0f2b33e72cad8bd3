#pragma once
#include "libs/small/SesionDatos.h"
#include "libs/small/T_clsXK.h"

// The columns of a vocational-equipment project that its detail rows give, and their one rule:
// - QXPRTOAD, QXPRTOIN, QXPRTOAI: the amounts of its cost items (DBQXXKAI) of acquisition ("A"),
//   of installation ("I") and of all of them, each item to the cent;
// - QXPRTOCU, QXPRTCA2: the courses of its management-costs families (DBQXXKF2), all of them and
//   those of the annex-2 families; QXPRPORC: the annex-2 courses in per cent of all of them,
//   cut to two decimals as its box shows it (2 of 3 is 66.66, never rounded up), 0 without
//   courses.
// Every store of the project and every change of those rows sets them from the rows as stored, in
// its own transaction; no value a screen holds is ever written into them.
namespace TotalesXK {

// The rows the columns come from.
enum Origen : int { Costes = 1, Cursos = 2, Todas = Costes | Cursos };

// The columns of `origen`, in record order.
const QStringList &Columnas(int origen = Todas);

// The columns of `origen` into `p`, from the rows of the project its key names, each table read
// once.
bool Calcula(SesionDatos &s, T_clsXK &p, int origen = Todas);

// After a change of the project's rows of `origen`, inside the change's transaction: their columns
// computed and, where they differ from the project's stored row, written into it with QXPRVALIDADO
// cleared (the project must be validated again). `guardado`, when given, tells whether the project
// is stored; one that is not has nothing written.
bool Actualiza(SesionDatos &s, const QString &nif, const QString &discrimi, qint32 nro, int origen,
               bool *guardado = nullptr);

// The columns of `origen` of `de` put into `en`.
void Copia(const T_clsXK &de, T_clsXK &en, int origen = Todas);

// Whether the columns of `origen` hold the same values in both (amounts to the cent, the share
// as it shows, cut to the hundredth).
bool Iguales(const T_clsXK &a, const T_clsXK &b, int origen = Todas);

} // namespace TotalesXK
