#pragma once
#include "libs/entity/Cod_Retorno.h"

#include <QList>
#include <QString>
#include <QVariantList>
#include <functional>
#include <optional>

namespace db { class Recordset; }

namespace jz04 {

// The code tables the pages read: the classification of actions of the infrastructure database
// and the municipalities of the auxiliary database. A failure of the database is reported by the
// data-access object and answers no value.
namespace Consultas {

// Runs a query on a database and hands each row to `leer`; false when it cannot be read.
bool Leer(const QString &base, const QString &sql, const QVariantList &parametros,
          const std::function<void(const db::Recordset &)> &leer);
// A text column of a row, Null as the empty text.
QString Texto(const db::Recordset &rs, const QString &campo);

// A row of the classification: its code and its description in the user's language.
struct Entrada {
    QString codigo;
    QString descripcion;
};
using Entradas = QList<Entrada>;

// The types of action (their NIVEL1 codes).
std::optional<Entradas> Tipos(const QString &base, bool castellano);
// The categories of a type (their CODCLAS codes).
std::optional<Entradas> Categorias(const QString &base, bool castellano, const QString &tipo);

// The project whose items are left out of a list of items.
struct Proyecto {
    QString nif, discrimi, subtipo;
    qint32 nro = 0;
};
// The items of a category (the first two characters of its code), without those `sin` holds.
std::optional<Entradas> Hechos(const QString &base, bool castellano, const QString &categoria,
                               const std::optional<Proyecto> &sin);
// Description of a classification code; empty when there is none or it cannot be read.
QString Descripcion(const QString &base, bool castellano, const QString &codigo);

// A municipality by its code, its name into `nombre`; Error when it cannot be read (told once).
Cod_Retorno Municipio(const QString &baseAX, const QString &codigo, QString &nombre);

} // namespace Consultas

} // namespace jz04
