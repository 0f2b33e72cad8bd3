/*
 * Wraps one connection for the span of a single operation and turns failures into a report plus
 * false. abre() comes first, then the statements, between empieza() and confirma() when they must
 * stand together; two flags record what the destructor still has to undo.
 */
#include "libs/small/SesionDatos.h"
#include "platform/sys/ErrorReporter.h"

SesionDatos::~SesionDatos()
{
    // The rollback needs the connection, so it comes before letting go of it.
    if (m_transaccion)
        m_conexion.rollback();
    if (m_abierta)
        m_ado.DesConectaADO(m_conexion);
}

bool SesionDatos::abre(const QString &base)
{
    m_abierta = m_ado.ConectaADO(m_conexion, base);
    return m_abierta;
}

bool SesionDatos::resultado(bool hecho, const db::Error &error) const
{
    if (!hecho)
        m_ado.Informa(error);
    return hecho;
}

bool SesionDatos::consulta(db::Recordset &rs, const QString &sql, const QVariantList &parametros)
{
    return m_ado.RsADO(rs, m_conexion, sql, parametros);
}

bool SesionDatos::ejecuta(const QString &sql, const QVariantList &parametros, int *filas)
{
    return m_ado.Ejecuta(m_conexion, sql, parametros, filas);
}

bool SesionDatos::valor(const QString &sql, const QVariantList &parametros, QVariant &resultado)
{
    db::Recordset rs;
    if (!consulta(rs, sql, parametros))
        return false;
    // A query without rows is still a success; only a failed query gives false.
    resultado = rs.eof() || rs.fieldNames().isEmpty() ? QVariant() : rs.field(rs.fieldNames().first());
    return true;
}

bool SesionDatos::empieza()
{
    db::Error e;
    m_transaccion = m_conexion.begin(&e);
    if (!m_transaccion)
        m_ado.Informa(e);
    return m_transaccion;
}

bool SesionDatos::confirma()
{
    db::Error e;
    // Cleared before the commit because the failure path below rolls back itself, and the
    // destructor must not do so again.
    m_transaccion = false;
    if (m_conexion.commit(&e))
        return true;
    m_conexion.rollback();
    m_ado.Informa(e);
    return false;
}

void SesionDatos::avisa(const QString &texto) const
{
    ErrorReporter::report(m_ado.Producto(), texto, ErrorReporter::Icon::Critical);
}
