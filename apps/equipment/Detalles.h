#pragma once
#include "libs/entity/Cod_Retorno.h"
#include "platform/db/KeyedRows.h"
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace xk04 {

struct ModVarCon;

// What the row dialogs read of a project's detail rows: professional families (equipment,
// DBQXXKF1; management costs, DBQXXKF2), other subsidies (DBQXXKSC) and companies (DBQXXKEP).
// The data library (ClsXK) writes them.
namespace Detalles {

extern const QString kFamiliasEquipamiento; // DBQXXKF1
extern const QString kFamiliasGestion;      // DBQXXKF2

// A family row: its code, its number (students or courses), the other family's name ("99"), for
// management costs whether the family is an annex-2 one, and the identity its list read it with.
struct Familia {
    QString codigo;
    qint64 numero = 0;
    QString otra;
    bool anexo2 = false;
    db::Identity identidad;
};

// The stored detail row of the project in `tabla` whose `columna` (its number or code) holds
// `valor`, as its list read it with `identidad` (GridEX::identidad): the row a change or delete
// writes, which must still be that very row.
db::Parent Fila(const ModVarCon &var, const QString &tabla, const QString &columna, const QVariant &valor,
                const db::Identity &identidad);

// The project's family rows as their page lists them: the eight project columns, the code
// (column 9), DESCRIP (10: code, " - ", name in the user's language and, when there is one,
// " - " and the other family's name), the number (11) and the other family's name (12); for
// management costs the annex-2 flag (13); each row's identity (db::identityColumn), which the list
// keeps hidden. Ordered by code; bound to the project's key.
QString Consulta_Familias(const QString &tabla, int idioma);

// The entries "code - name" of the families a row of the project may take, in code order: those
// no other row of the project has. `propia` is the code of the row being changed (empty for a
// new row). Names in the user's language. None when the database cannot be read (told once).
std::optional<QStringList> Familias_Disponibles(const ModVarCon &var, const QString &tabla, const QString &propia);
// The entries "code - name" of the kinds of cost item (acquisition, installation), names in the
// user's language. None when the database cannot be read (told once).
std::optional<QStringList> Tipos_De_Coste(const ModVarCon &var);
// Whether another row of the project already has the family; Error when it cannot be read (told
// once).
Cod_Retorno Familia_Usada(const ModVarCon &var, const QString &tabla, const QString &codigo, const QString &propia);
} // namespace Detalles

} // namespace xk04
