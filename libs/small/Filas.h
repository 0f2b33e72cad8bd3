#pragma once
#include "libs/common/Modo_Grabar.h"
#include "libs/small/SesionDatos.h"
#include "platform/db/KeyedRows.h"

#include <QStringList>
#include <QVariantList>

// Statements of the programme libraries on one table through the keyed row writer, every value
// bound and every failure reported under the library's name.
namespace Filas {

// Columns equal to values.
using Condicion = db::Columns;

// Highest value of `columna` among the rows matching `donde`, plus one; 1 when there is none;
// -1 when the query fails.
qint32 siguiente(SesionDatos &s, const QString &tabla, const QString &columna, const Condicion &donde);

// Whole-row save by the key columns `clave` (a subset of `columnas`). Refuses a key with an empty
// text or a number below 1 (a numbering that failed) and Nuevo for a key already stored.
bool graba(SesionDatos &s, const QString &tabla, const QStringList &columnas, const QVariantList &valores,
           const QStringList &clave, Modo_Grabar modo);

// Adds a row whose last key column `numero` counts within the key columns before it, numbered and
// stored in one transaction: under the number the row carries while that is free, otherwise under
// the next one (past the numbers of the scope's rows and of the rows of `dependientes`), which
// `numero` receives. Refuses a key as graba() does.
bool grabaNumerado(SesionDatos &s, const QString &tabla, const QStringList &columnas, const QVariantList &valores,
                   const QStringList &clave, qint32 &numero, const db::Dependents &dependientes = {});

// Writes the named columns of the rows matching `donde`; false when no row matches.
bool cambia(SesionDatos &s, const QString &tabla, const QStringList &columnas, const QVariantList &valores,
            const Condicion &donde);

bool borra(SesionDatos &s, const QString &tabla, const Condicion &donde);

// SELECT `columnas` FROM `tabla` WHERE `donde`.
bool selecciona(SesionDatos &s, db::Recordset &rs, const QString &columnas, const QString &tabla,
                const Condicion &donde);

} // namespace Filas
