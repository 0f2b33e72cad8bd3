#include "libs/small/Filas.h"

namespace Filas {

QString Condicion::sql() const
{
    QStringList partes;
    for (const QString &c : columnas)
        partes << c + QStringLiteral(" = ?");
    return partes.join(QStringLiteral(" AND "));
}

qint32 siguiente(SesionDatos &s, const QString &tabla, const QString &columna, const Condicion &donde)
{
    QVariant nro;
    if (!s.valor(QStringLiteral("SELECT MAX(%1) AS NRO FROM %2 WHERE %3").arg(columna, tabla, donde.sql()),
                 donde.valores, nro))
        return -1;
    return nro.isValid() ? qint32(nro.toLongLong()) + 1 : 1;
}

namespace {

bool claveCompleta(const QVariantList &valores)
{
    for (const QVariant &v : valores) {
        if (v.typeId() == QMetaType::QString ? v.toString().trimmed().isEmpty() : v.toLongLong() < 1)
            return false;
    }
    return true;
}

} // namespace

bool graba(SesionDatos &s, const QString &tabla, const QStringList &columnas, const QVariantList &valores,
           const QStringList &clave, Modo_Grabar modo)
{
    Condicion donde{clave, {}};
    for (const QString &c : clave)
        donde.valores << valores.value(columnas.indexOf(c));
    if (!claveCompleta(donde.valores)) {
        s.avisa(QStringLiteral("El registro no tiene número o clave: no se ha grabado."));
        return false;
    }
    QVariant cuantos;
    if (!s.valor(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(tabla, donde.sql()), donde.valores, cuantos))
        return false;
    if (cuantos.toLongLong() > 0) {
        if (modo == Modo_Grabar::Nuevo) {
            s.avisa(QStringLiteral("Ya existe un registro con la misma clave: no se ha grabado."));
            return false;
        }
        return cambia(s, tabla, columnas, valores, donde);
    }
    const QString marcas = QStringList(columnas.size(), QStringLiteral("?")).join(u',');
    int filas = 0;
    return s.ejecuta(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(tabla, columnas.join(u','), marcas),
                     valores, &filas)
        && filas == 1;
}

bool cambia(SesionDatos &s, const QString &tabla, const QStringList &columnas, const QVariantList &valores,
            const Condicion &donde)
{
    QStringList asignaciones;
    for (const QString &c : columnas)
        asignaciones << c + QStringLiteral(" = ?");
    int filas = 0;
    return s.ejecuta(QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(tabla, asignaciones.join(u','), donde.sql()),
                     valores + donde.valores, &filas)
        && filas > 0;
}

bool borra(SesionDatos &s, const QString &tabla, const Condicion &donde)
{
    return s.ejecuta(QStringLiteral("DELETE FROM %1 WHERE %2").arg(tabla, donde.sql()), donde.valores);
}

bool selecciona(SesionDatos &s, db::Recordset &rs, const QString &columnas, const QString &tabla,
                const Condicion &donde)
{
    return s.consulta(rs, QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(columnas, tabla, donde.sql()),
                      donde.valores);
}

} // namespace Filas
