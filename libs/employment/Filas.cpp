/*
 * Turns column lists into parameterised SQL for sums, and passes deletes to the record layer, both
 * through the caller's Acceso. Placeholders follow the order of the columns, so the values must
 * come in that same order. No transaction is opened or confirmed here; that stays with the caller.
 */
#include "libs/employment/Filas.h"

namespace zj {

QString condicion(const QStringList &columnas)
{
    QStringList partes;
    for (const QString &c : columnas)
        partes << c + QStringLiteral(" = ?");
    return partes.join(QStringLiteral(" AND "));
}

bool borra(Acceso &a, const QString &tabla, const QStringList &columnas, const QVariantList &valores)
{
    if (!a.ok())
        return false;
    db::Error e;
    return a.resultado(db::deleteRows(*a.conexion(), tabla, db::Columns{columnas, valores}, nullptr, &e), e);
}

std::optional<QVector<double>> sumas(Acceso &a, const QString &tabla, const QStringList &sumadas,
                                     const QStringList &columnas, const QVariantList &valores)
{
    QStringList expresiones;
    for (const QString &s : sumadas)
        expresiones << QStringLiteral("SUM(%1)").arg(s);
    const auto filas = a.filas(QStringLiteral("SELECT %1 FROM %2 WHERE %3")
                                   .arg(expresiones.join(QStringLiteral(", ")), tabla, condicion(columnas)),
                               valores);
    if (!filas)
        return std::nullopt;
    QVector<double> resultado(sumadas.size(), 0.0);
    if (!filas->isEmpty())
        for (int i = 0; i < sumadas.size(); ++i)
            resultado[i] = filas->first().at(i).toDouble();
    return resultado;
}

} // namespace zj
