#pragma once
#include "libs/small/Proyectos.h"

// The tables of the vocational-equipment database: the projects and their detail rows, each row of
// a project keyed by QXPRNIF, QXPRDISCRIMI and QXPRIDPRO.
namespace TablasXK {

enum Detalle { F1, F2, AI, SC, EP };

// DBQXXKF1 families and students, DBQXXKF2 families and courses, DBQXXKAI cost items, DBQXXKSC
// other subsidies, DBQXXKEP companies.
const TablaDetalle &Tabla(Detalle d);
// DBQXXKPR with the five detail tables, reported under "XK04LIB".
const Programa &Programa_XK();

} // namespace TablasXK
