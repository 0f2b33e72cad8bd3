// The rules' questions to the employment database: contracts and partners and their flags.
#include "apps/employment/rules/ModFunci.h"
#include "libs/entity/clsAdo.h"

#include <functional>
#include <optional>

namespace zj04::ModFunci {

namespace {

// Runs a query on its own connection and hands the rows to `leer`; false when the database cannot
// be read (the error is reported under the program's name).
bool consultar(const QString &base, const QString &sql, const QVariantList &valores,
               const std::function<void(db::Recordset &)> &leer)
{
    clsAdo ado(QStringLiteral("ZJ04"));
    db::Connection c;
    if (!ado.ConectaADO(c, base))
        return false;
    db::Recordset rs;
    const bool bien = ado.RsADO(rs, c, sql, valores);
    if (bien)
        leer(rs);
    rs.close();
    ado.DesConectaADO(c);
    return bien;
}

// Whether a statement returns any row: nothing when the database cannot be read.
std::optional<bool> hayFilas(const QString &base, const QString &sql, const QVariantList &valores)
{
    bool hay = false;
    if (!consultar(base, sql, valores, [&](db::Recordset &rs) { hay = !(rs.bof() && rs.eof()); }))
        return std::nullopt;
    return hay;
}

// The contracts at date and the later contracts of a project, with a condition on their flag.
QString contratosDelProyecto(const QString &condicion)
{
    const QString clave = QStringLiteral(" WHERE QXZJ_NIF = ? AND QXZJ_DISCRIMI = ? AND QXZJ_SUBTIPO = ?"
                                         " AND QXZJ_IDPRO = ?");
    return QStringLiteral("SELECT QXZJ_IDCON FROM DBQXILDC") + clave + condicion
        + QStringLiteral(" UNION SELECT QXZJ_IDCON FROM DBQXILCP") + clave + condicion;
}

// A set with at least one validated row and no unvalidated one.
bool validados(const QString &base, const QString &validadas, const QString &sinValidar,
               const QVariantList &valores)
{
    const auto hay = hayFilas(base, validadas, valores);
    if (!hay || !*hay)
        return false;
    const auto pendientes = hayFilas(base, sinValidar, valores);
    return pendientes && !*pendientes;
}

} // namespace

bool Contratos_Validados(const QString &base, const QString &nif, const QString &discrimi, const QString &subtipo,
                         qint32 proyecto)
{
    const QVariantList clave{nif, discrimi, subtipo, proyecto};
    return validados(base, contratosDelProyecto(QStringLiteral(" AND QXZJ_VALIDADO <> 0")),
                     contratosDelProyecto(QStringLiteral(" AND QXZJ_VALIDADO = 0")), clave + clave);
}

bool Tiene_Contratos(const QString &base, const QString &nif, const QString &discrimi, const QString &subtipo,
                     qint32 proyecto)
{
    const QVariantList clave{nif, discrimi, subtipo, proyecto};
    return hayFilas(base, contratosDelProyecto(QString()), clave + clave).value_or(true);
}

bool Socios_Validados(const QString &base, const QString &nif, const QString &discrimi, const QString &subtipo)
{
    const QVariantList clave{nif, discrimi, subtipo};
    const QString donde = QStringLiteral(" FROM DBQXESSO WHERE QXZJ_NIF = ? AND QXZJ_DISCRIMI = ?"
                                         " AND QXZJ_SUBTIPO = ?");
    qint64 validados = 0;
    if (!consultar(base, QStringLiteral("SELECT COUNT(QXZJ_IDSO) AS contador") + donde
                             + QStringLiteral(" AND QXZJ_VALIDADO <> 0"),
                   clave, [&](db::Recordset &rs) {
                       if (!rs.eof())
                           validados = rs.field(QStringLiteral("contador")).toLongLong();
                   })
        || validados < 3)
        return false;
    const auto pendientes = hayFilas(base, QStringLiteral("SELECT QXZJ_IDSO") + donde
                                               + QStringLiteral(" AND QXZJ_VALIDADO = 0"),
                                     clave);
    return pendientes && !*pendientes;
}

bool Contratos80_Validados(const QString &base, const QString &nif, const QString &discrimi,
                           const QString &subtipo)
{
    const QString donde = QStringLiteral("SELECT QXZJ_IDCON FROM DBQX80DC WHERE QXZJ_NIF = ? AND QXZJ_DISCRIMI = ?"
                                         " AND QXZJ_SUBTIPO = ?");
    return validados(base, donde + QStringLiteral(" AND QXZJ_VALIDADO <> 0"),
                     donde + QStringLiteral(" AND QXZJ_VALIDADO = 0"), {nif, discrimi, subtipo});
}

} // namespace zj04::ModFunci
