/*
 * Reads and identifies a project's detail rows, always under the project's three-part key taken
 * from ModVarCon. The condition kProyecto and the values of proyecto() go together: each query
 * that uses the condition binds those values first and its own after them. The lists of entries
 * pass through Entradas, which opens and closes its own connection, while Consulta_Familias only
 * returns SQL text and Fila only describes a row, so neither touches the database.
 */
#include "apps/equipment/Detalles.h"
#include "apps/equipment/ModVarCon.h"
#include "libs/entity/clsAdo.h"
#include "platform/db/RowIdentity.h"

namespace xk04 {

namespace Detalles {

const QString kFamiliasEquipamiento = QStringLiteral("DBQXXKF1");
const QString kFamiliasGestion = QStringLiteral("DBQXXKF2");

namespace {

// Its three markers are filled by proyecto(), in this order; a change to one needs the same change
// in the other and in the column list of Fila.
const QString kProyecto = QStringLiteral("QXPRNIF = ? AND QXPRDISCRIMI = ? AND QXPRIDPRO = ?");

QVariantList proyecto(const ModVarCon &var)
{
    return {var.nif(), var.discrimi(), var.Con_Sus_Filas().QXPRIDPRO};
}

// The column of a code table's names in the user's language.
QString Nombre(const ModVarCon &var)
{
    return var.idioma() == 1 ? QStringLiteral("DESC_CAS") : QStringLiteral("DESC_EUS");
}

// The entries "code - name" of the code table's rows that `consulta` reads (its columns CODIGO and
// Nombre); none when they cannot be read (told once).
std::optional<QStringList> Entradas(const ModVarCon &var, const QString &consulta, const QVariantList &parametros = {})
{
    // Two results must be kept apart: no value when the connection or the query fails, and an
    // empty list when the query works but finds no rows. That is why the list is created before
    // the loop.
    clsAdo ado;
    db::Connection c;
    if (!ado.ConectaADO(c, var.baseXK()))
        return std::nullopt;
    db::Recordset rs;
    const QString nombre = Nombre(var);
    std::optional<QStringList> entradas;
    if (ado.RsADO(rs, c, consulta, parametros)) {
        entradas.emplace();
        for (; !rs.eof(); rs.moveNext())
            *entradas << rs.field(QStringLiteral("CODIGO")).toString() + QStringLiteral(" - ")
                             + rs.field(nombre).toString();
    }
    ado.DesConectaADO(c);
    return entradas;
}

} // namespace

db::Parent Fila(const ModVarCon &var, const QString &tabla, const QString &columna, const QVariant &valor,
                const db::Identity &identidad)
{
    return {tabla,
            {{QStringLiteral("QXPRNIF"), QStringLiteral("QXPRDISCRIMI"), QStringLiteral("QXPRIDPRO"), columna},
             proyecto(var) + QVariantList{valor}},
            identidad};
}

QString Consulta_Familias(const QString &tabla, int idioma)
{
    // Any table other than kFamiliasGestion gets the equipment columns. The left join keeps a
    // family whose code is not in Tabla_Familias, and COALESCE keeps its missing name from turning
    // the whole DESCRIP into NULL: code 07 without a name gives "07 - ". The annex-2 column comes
    // before the identity, so the identity sits one column later for management costs.
    const bool gestion = tabla == kFamiliasGestion;
    return QStringLiteral("SELECT F.QXPRNIF, F.QXPRDISCRIMI, F.QXPRSERV, F.QXPRTIPO, F.QXPRSUBTIPO, F.QXPRANIO,"
                          " F.QXPRNUMEXP, F.QXPRIDPRO, F.QXPRIDFA,"
                          " F.QXPRIDFA || ' - ' || COALESCE(T.%1, '')"
                          " || CASE WHEN COALESCE(F.QXPRDEOT, '') = '' THEN '' ELSE ' - ' || F.QXPRDEOT END AS DESCRIP,"
                          " F.%2, F.QXPRDEOT%3, %5"
                          " FROM %4 F LEFT JOIN Tabla_Familias T ON T.CODIGO = F.QXPRIDFA"
                          " WHERE F.QXPRNIF = ? AND F.QXPRDISCRIMI = ? AND F.QXPRIDPRO = ? ORDER BY F.QXPRIDFA")
        .arg(idioma == 1 ? QStringLiteral("DESC_CAS") : QStringLiteral("DESC_EUS"),
             gestion ? QStringLiteral("QXPRNCUR") : QStringLiteral("QXPRNALU"),
             gestion ? QStringLiteral(", F.QXPRANX2") : QString(), tabla, db::identityColumn(tabla, QStringLiteral("F")));
}

std::optional<QStringList> Familias_Disponibles(const ModVarCon &var, const QString &tabla, const QString &propia)
{
    // With rows 01 and 05 stored and `propia` 05, the inner query gives only 01, so 05 stays on
    // offer. COALESCE matters for a new row: compared with NULL, no stored row would pass and
    // every family would be offered.
    return Entradas(var,
                    QStringLiteral("SELECT CODIGO, %1 FROM Tabla_Familias WHERE CODIGO NOT IN"
                                   " (SELECT QXPRIDFA FROM %2 WHERE %3 AND QXPRIDFA <> COALESCE(?, '')) ORDER BY CODIGO")
                        .arg(Nombre(var), tabla, kProyecto),
                    proyecto(var) + QVariantList{propia});
}

std::optional<QStringList> Tipos_De_Coste(const ModVarCon &var)
{
    return Entradas(var, QStringLiteral("SELECT CODIGO, %1 FROM Tabla_Adquisicion_Instalacion ORDER BY rowid").arg(Nombre(var)));
}

Cod_Retorno Familia_Usada(const ModVarCon &var, const QString &tabla, const QString &codigo, const QString &propia)
{
    // A row that keeps its family has `codigo` equal to `propia`, so the two conditions exclude
    // each other and its own row is not found.
    return clsAdo().Busca(
        var.baseXK(),
        QStringLiteral("SELECT QXPRIDFA FROM %1 WHERE %2 AND QXPRIDFA = ? AND QXPRIDFA <> COALESCE(?, '')").arg(tabla, kProyecto),
        proyecto(var) + QVariantList{codigo, propia});
}

} // namespace Detalles

} // namespace xk04
