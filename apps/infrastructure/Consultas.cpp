/*
 * Reads the classification of actions and the municipality names for the pages. The classification
 * queries differ only in code column and condition: Lista builds their SELECT and lets Leer open
 * the connection, walk the rows and close it. A failed read comes back as nullopt and a query
 * without rows as an empty list, so a caller can tell the two apart. Municipio takes its own way,
 * through clsAdo::Busca.
 */
#include "apps/infrastructure/Consultas.h"
#include "libs/entity/clsAdo.h"

#include <QVariantList>

namespace jz04 {

namespace Consultas {

namespace {

QString Columna_Descripcion(bool castellano)
{
    return castellano ? QStringLiteral("DESC_CAS") : QStringLiteral("DESC_EUS");
}

std::optional<Entradas> Lista(const QString &base, bool castellano, const QString &codigo, const QString &donde,
                              const QVariantList &parametros)
{
    Entradas entradas;
    // Only column names and conditions written in this file are spliced into the SQL; values go
    // through `parametros`, in the order of the question marks in `donde`.
    const QString sql = QStringLiteral("SELECT %1 AS CODIGO, %2 AS DESCRI FROM Tabla_Clasificacion_Accion WHERE %3")
                            .arg(codigo, Columna_Descripcion(castellano), donde);
    if (!Leer(base, sql, parametros, [&](const db::Recordset &rs) {
            entradas << Entrada{Texto(rs, QStringLiteral("CODIGO")), Texto(rs, QStringLiteral("DESCRI"))};
        }))
        return std::nullopt;
    return entradas;
}

} // namespace

bool Leer(const QString &base, const QString &sql, const QVariantList &parametros,
          const std::function<void(const db::Recordset &)> &leer)
{
    clsAdo ado;
    db::Connection c;
    if (!ado.ConectaADO(c, base))
        return false;
    db::Recordset rs;
    const bool ok = ado.RsADO(rs, c, sql, parametros);
    if (ok) {
        for (; !rs.eof(); rs.moveNext())
            leer(rs);
    }
    // Reached also when the query failed, so rows and connection are released on both outcomes,
    // the rows first.
    rs.close();
    ado.DesConectaADO(c);
    return ok;
}

QString Texto(const db::Recordset &rs, const QString &campo)
{
    const QVariant v = rs.field(campo);
    return v.isValid() && !v.isNull() ? v.toString() : QString();
}

std::optional<Entradas> Tipos(const QString &base, bool castellano)
{
    return Lista(base, castellano, QStringLiteral("NIVEL1"), QStringLiteral("NIVEL2 = '0' AND NIVEL3 = '0'"), {});
}

std::optional<Entradas> Categorias(const QString &base, bool castellano, const QString &tipo)
{
    return Lista(base, castellano, QStringLiteral("CODCLAS"),
                 QStringLiteral("NIVEL1 = ? AND NIVEL2 <> '0' AND NIVEL3 = '0'"), {tipo});
}

std::optional<Entradas> Hechos(const QString &base, bool castellano, const QString &categoria,
                               const std::optional<Proyecto> &sin)
{
    QString donde = QStringLiteral("NIVEL1 = ? AND NIVEL2 = ? AND NIVEL3 <> '0'");
    // The category's first two characters are its two upper levels: "23" asks for NIVEL1 '2' and
    // NIVEL2 '3'.
    QVariantList parametros{categoria.mid(0, 1), categoria.mid(1, 1)};
    if (sin) {
        donde += QStringLiteral(" AND CODCLAS NOT IN (SELECT QXPRIDHS FROM DBQX70HS WHERE QXPRNIF = ?"
                                " AND QXPRDISCRIMI = ? AND QXPRSUBTIPO = ? AND QXPRIDPRO = ?)");
        // Appended after the two category values because the subquery's four question marks come
        // after theirs.
        parametros << sin->nif << sin->discrimi << sin->subtipo << sin->nro;
    }
    return Lista(base, castellano, QStringLiteral("CODCLAS"), donde, parametros);
}

QString Descripcion(const QString &base, bool castellano, const QString &codigo)
{
    const std::optional<Entradas> e = Lista(base, castellano, QStringLiteral("CODCLAS"), QStringLiteral("CODCLAS = ?"),
                                            {codigo});
    // Should several rows share the code, the last one read wins.
    return e && !e->isEmpty() ? e->last().descripcion : QString();
}

Cod_Retorno Municipio(const QString &baseAX, const QString &codigo, QString &nombre)
{
    QVariantList fila;
    const Cod_Retorno r =
        clsAdo().Busca(baseAX, QStringLiteral("SELECT MUTANMUN FROM DBQXMUNI WHERE RNCECMUN = ?"), {codigo}, &fila);
    // value(0) of an empty list is an invalid QVariant, so without a row `nombre` is emptied and
    // keeps nothing from before the call.
    const QVariant v = fila.value(0);
    nombre = v.isValid() && !v.isNull() ? v.toString() : QString();
    return r;
}

} // namespace Consultas

} // namespace jz04
