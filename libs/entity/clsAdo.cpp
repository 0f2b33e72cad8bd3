#include "libs/entity/clsAdo.h"
#include "platform/sys/ErrorReporter.h"

clsAdo::clsAdo(QString producto) : m_producto(std::move(producto)) {}

void clsAdo::Informa(const db::Error &error) const
{
    if (!error.told)
        ErrorReporter::report(m_producto, error.text(), ErrorReporter::Icon::Critical);
}

bool clsAdo::ConectaADO(db::Connection &conexion, const QString &base, const QString &)
{
    db::Error e;
    if (!conexion.openShared(base, &e)) {
        Informa(e);
        return false;
    }
    return true;
}

bool clsAdo::DesConectaADO(db::Connection &conexion)
{
    db::Error e;
    if (!conexion.close(&e)) {
        Informa(e);
        return false;
    }
    return true;
}

bool clsAdo::RsADO(db::Recordset &rs, db::Connection &conexion, const QString &sql,
                   const QVariantList &parametros)
{
    db::Error e;
    if (!rs.open(conexion, sql, parametros, &e)) {
        Informa(e);
        return false;
    }
    return true;
}

bool clsAdo::Ejecuta(db::Connection &conexion, const QString &sql, const QVariantList &parametros, int *filas)
{
    db::Error e;
    if (!conexion.exec(sql, parametros, &e, filas)) {
        Informa(e);
        return false;
    }
    return true;
}

QString clsAdo::Nombre_Fichero(const QString &ruta)
{
    const qsizetype i = std::max(ruta.lastIndexOf(u'\\'), ruta.lastIndexOf(u'/'));
    return i < 0 ? ruta : ruta.mid(i + 1);
}

QString clsAdo::Ruta_Fichero(const QString &ruta)
{
    const qsizetype i = std::max(ruta.lastIndexOf(u'\\'), ruta.lastIndexOf(u'/'));
    return i < 0 ? QString() : ruta.left(i + 1);
}
