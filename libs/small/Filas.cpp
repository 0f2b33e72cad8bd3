#include "libs/small/Filas.h"

namespace Filas {

qint32 siguiente(SesionDatos &s, const QString &tabla, const QString &columna, const Condicion &donde)
{
    db::Error e;
    qint32 n = 0;
    return s.resultado(db::nextNumber(s.conexion(), tabla, columna, donde, n, &e), e) ? n : -1;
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
        donde.values << valores.value(columnas.indexOf(c));
    if (!claveCompleta(donde.values)) {
        s.avisa(QStringLiteral("El registro no tiene número o clave: no se ha grabado."));
        return false;
    }
    const Condicion fila{columnas, valores};
    db::Error e;
    if (modo != Modo_Grabar::Nuevo)
        return s.resultado(db::writeRow(s.conexion(), tabla, fila, donde, db::WriteMode::UpdateOrInsert, nullptr, &e),
                           e);
    if (db::writeRow(s.conexion(), tabla, fila, donde, db::WriteMode::Insert, nullptr, &e))
        return true;
    QVariantList hallada;
    bool existe = false;
    if (db::readRow(s.conexion(), tabla, clave, donde, hallada, existe) && existe) {
        s.avisa(QStringLiteral("Ya existe un registro con la misma clave: no se ha grabado."));
        return false;
    }
    return s.resultado(false, e);
}

bool cambia(SesionDatos &s, const QString &tabla, const QStringList &columnas, const QVariantList &valores,
            const Condicion &donde)
{
    db::Error e;
    int filas = 0;
    return s.resultado(db::writeRow(s.conexion(), tabla, Condicion{columnas, valores}, donde, db::WriteMode::Update,
                                    &filas, &e),
                       e)
        && filas > 0;
}

bool borra(SesionDatos &s, const QString &tabla, const Condicion &donde)
{
    db::Error e;
    return s.resultado(db::deleteRows(s.conexion(), tabla, donde, nullptr, &e), e);
}

bool selecciona(SesionDatos &s, db::Recordset &rs, const QString &columnas, const QString &tabla,
                const Condicion &donde)
{
    return s.consulta(rs, QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(columnas, tabla, donde.condition()),
                      donde.values);
}

} // namespace Filas
