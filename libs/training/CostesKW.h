#pragma once
#include "libs/training/T_clsKW.h"
#include "libs/training/TablaKW.h"

// The cost of a training action, line by line. Five lines are the sums of the action's rows, each
// to the cent: own and external teaching staff QXACCPP and QXACCPE (QXPECOSHOR of DBQXKWPE, kinds
// 'P' and 'E'), premises QXACCLOC (QXLOAMIMP of DBQXKWLO), equipment QXACCEQU (QXEQIMPIMP of
// DBQXKWEQ, owned 'P' plus other 'O') and miscellaneous costs QXACCVAR (QXGVIMPORTE of DBQXKWGV).
// Three are typed by the user: management QXACCGES, consumables QXACCCON, teaching material
// QXACCMD. The cost QXACCOSTE is the sum of the eight. Whatever stores the action or its rows takes
// the five sums and the cost from the rows as stored, in its own transaction: never from a screen.
namespace kw {

// The five lines the rows give.
struct Costes {
    double QXACCPP = 0;
    double QXACCPE = 0;
    double QXACCLOC = 0;
    double QXACCEQU = 0;
    double QXACCVAR = 0;
};

// The five lines `accion` holds.
Costes Costes_De(const T_clsKW &accion);
// The cost of the eight lines of `accion`, to the cent.
double Coste_Total(const T_clsKW &accion);
// The five lines into `accion`, and its cost with the typed lines it holds.
void Poner_Costes(T_clsKW &accion, const Costes &costes);
// The five lines the rows of the stored action `clave` give, read in one statement as
// Grabar_Costes reads them; writes nothing. `hallada` tells whether the action is stored (when it is
// not, `costes` is left as it was).
bool Leer_Costes(db::Connection &c, const Clave &clave, Costes &costes, bool &hallada, db::Error &error);
// Stores in the row of the action `clave` the five lines its rows give (read in one statement)
// and its cost with the typed lines as stored; `costes` receives the five. An action that is not
// stored is the error of a row gone (db::rowGone).
bool Grabar_Costes(db::Connection &c, const Clave &clave, Costes &costes, db::Error &error);

} // namespace kw
