// The rules' questions to the employment database: contracts and partners and their flags. Each
// read goes through the lookup that tells a failed read (once) from a row not found.
#include "apps/employment/rules/ModFunci.h"
#include "libs/entity/clsAdo.h"

namespace zj04::ModFunci {

namespace {

Cod_Retorno busca(const QString &base, const QString &sql, const QVariantList &valores,
                  QVariantList *fila = nullptr)
{
    return clsAdo(QStringLiteral("ZJ04")).Busca(base, sql, valores, fila);
}

// No row of the statement: Existe when it finds none, NoExiste when it finds one.
Cod_Retorno ninguna(const QString &base, const QString &sql, const QVariantList &valores)
{
    switch (busca(base, sql, valores)) {
    case Cod_Retorno::Existe:
        return Cod_Retorno::NoExiste;
    case Cod_Retorno::NoExiste:
        return Cod_Retorno::Existe;
    default:
        return Cod_Retorno::Error;
    }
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
Cod_Retorno validados(const QString &base, const QString &validadas, const QString &sinValidar,
                      const QVariantList &valores)
{
    const Cod_Retorno hay = busca(base, validadas, valores);
    return hay == Cod_Retorno::Existe ? ninguna(base, sinValidar, valores) : hay;
}

} // namespace

Cod_Retorno Contratos_Validados(const QString &base, const QString &nif, const QString &discrimi,
                                const QString &subtipo, qint32 proyecto)
{
    const QVariantList clave{nif, discrimi, subtipo, proyecto};
    return validados(base, contratosDelProyecto(QStringLiteral(" AND QXZJ_VALIDADO <> 0")),
                     contratosDelProyecto(QStringLiteral(" AND QXZJ_VALIDADO = 0")), clave + clave);
}

bool Tiene_Contratos(const QString &base, const QString &nif, const QString &discrimi, const QString &subtipo,
                     qint32 proyecto)
{
    const QVariantList clave{nif, discrimi, subtipo, proyecto};
    return busca(base, contratosDelProyecto(QString()), clave + clave) != Cod_Retorno::NoExiste;
}

Cod_Retorno Socios_Validados(const QString &base, const QString &nif, const QString &discrimi,
                             const QString &subtipo)
{
    const QVariantList clave{nif, discrimi, subtipo};
    const QString donde = QStringLiteral(" FROM DBQXESSO WHERE QXZJ_NIF = ? AND QXZJ_DISCRIMI = ?"
                                         " AND QXZJ_SUBTIPO = ?");
    QVariantList cuenta;
    const Cod_Retorno leida = busca(base, QStringLiteral("SELECT COUNT(QXZJ_IDSO)") + donde
                                              + QStringLiteral(" AND QXZJ_VALIDADO <> 0"),
                                    clave, &cuenta);
    if (leida == Cod_Retorno::Error)
        return leida;
    if (cuenta.value(0).toLongLong() < 3)
        return Cod_Retorno::NoExiste;
    return ninguna(base, QStringLiteral("SELECT QXZJ_IDSO") + donde + QStringLiteral(" AND QXZJ_VALIDADO = 0"),
                   clave);
}

Cod_Retorno Contratos80_Validados(const QString &base, const QString &nif, const QString &discrimi,
                                  const QString &subtipo)
{
    const QString donde = QStringLiteral("SELECT QXZJ_IDCON FROM DBQX80DC WHERE QXZJ_NIF = ? AND QXZJ_DISCRIMI = ?"
                                         " AND QXZJ_SUBTIPO = ?");
    return validados(base, donde + QStringLiteral(" AND QXZJ_VALIDADO <> 0"),
                     donde + QStringLiteral(" AND QXZJ_VALIDADO = 0"), {nif, discrimi, subtipo});
}

} // namespace zj04::ModFunci
