#include "libs/employment/Filas.h"

namespace zj {

QString condicion(const QStringList &columnas)
{
    QStringList partes;
    for (const QString &c : columnas)
        partes << c + QStringLiteral(" = ?");
    return partes.join(QStringLiteral(" AND "));
}

bool insertaFila(Acceso &a, const QString &tabla, const QStringList &columnas, const QVariantList &valores)
{
    return a.ejecuta(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                         .arg(tabla, columnas.join(QStringLiteral(", ")),
                              QStringList(columnas.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
                     valores);
}

bool cambiaFila(Acceso &a, const QString &tabla, const QStringList &columnas, const QVariantList &valores,
                const QStringList &clave, const QVariantList &valoresClave, int *afectadas)
{
    return a.ejecuta(QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                         .arg(tabla, condicion(columnas).replace(QStringLiteral(" AND "), QStringLiteral(", ")),
                              condicion(clave)),
                     valores + valoresClave, afectadas);
}

bool borra(Acceso &a, const QString &tabla, const QStringList &columnas, const QVariantList &valores)
{
    return a.ejecuta(QStringLiteral("DELETE FROM %1 WHERE %2").arg(tabla, condicion(columnas)), valores);
}

std::optional<qint32> siguiente(Acceso &a, const QString &tabla, const QString &columna,
                                const QStringList &ambito, const QVariantList &valores)
{
    const auto filas = a.filas(QStringLiteral("SELECT MAX(%1) AS NRO FROM %2 WHERE %3")
                                   .arg(columna, tabla, condicion(ambito)),
                               valores);
    if (!filas)
        return std::nullopt;
    const QVariant mayor = filas->isEmpty() ? QVariant() : filas->first().first();
    return mayor.isValid() ? qint32(mayor.toLongLong() + 1) : 1;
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
