/*
 * Gives one operation its database connection, reads rows through it and turns failures into a
 * report and a false or empty answer. Inside a group it borrows the group's connection and marks
 * the group as failed; otherwise it opens its own and can run its own transaction.
 */
#include "libs/employment/Acceso.h"
#include "platform/sys/ErrorReporter.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace zj {

Acceso::Acceso(clsAdo &ado, Grupo *grupo, const QString &base) : m_ado(ado)
{
    // A group serves only its own path, compared as text. For another path the object works
    // outside the group, and its failures do not mark it.
    if (grupo && grupo->base == base) {
        m_grupo = grupo;
        m_c = &grupo->conexion;
    } else if (m_ado.ConectaADO(m_propia, base)) {
        m_c = &m_propia;
    }
}

Acceso::~Acceso()
{
    // The transaction must end before its connection is handed back below.
    m_transaccion.reset(); // rolls back what was not confirmed
    if (m_c == &m_propia)
        m_ado.DesConectaADO(m_propia);
}

void Acceso::falla()
{
    if (m_grupo)
        m_grupo->fallo = true;
}

void Acceso::informa(const QString &texto)
{
    falla();
    ErrorReporter::report(m_ado.Producto(), texto, ErrorReporter::Icon::Critical);
}

std::optional<QVector<QVariantList>> Acceso::filas(const QString &sql, const QVariantList &valores)
{
    if (!m_c)
        return std::nullopt;
    QSqlQuery q;
    db::Error e;
    if (!m_c->query(q, sql, valores, &e)) {
        falla();
        m_ado.Informa(e);
        return std::nullopt;
    }
    QVector<QVariantList> resultado;
    const int n = q.record().count();
    while (q.next()) {
        QVariantList fila;
        fila.reserve(n);
        for (int i = 0; i < n; ++i) {
            const QVariant v = q.value(i);
            fila << (v.isNull() ? QVariant() : v);
        }
        resultado << fila;
    }
    if (q.lastError().isValid()) { // a read that failed half-way gives no rows at all
        falla();
        m_ado.Informa(m_c->rowsError(q));
        return std::nullopt;
    }
    return resultado;
}

bool Acceso::resultado(bool hecho, const db::Error &error)
{
    if (!hecho) {
        falla();
        m_ado.Informa(error);
    }
    return hecho;
}

bool Acceso::empieza()
{
    if (!m_c)
        return false;
    if (m_grupo)
        return true;
    db::Error e;
    m_transaccion.emplace(*m_c, &e);
    if (!m_transaccion->active()) {
        m_transaccion.reset();
        m_ado.Informa(e);
        return false;
    }
    return true;
}

bool Acceso::confirma()
{
    // With no transaction of its own this answers true on any open connection, so a caller must
    // stop when empieza() answers false.
    if (!m_transaccion)
        return m_c != nullptr;
    db::Error e;
    const bool ok = m_transaccion->commit(&e);
    m_transaccion.reset();
    if (!ok)
        m_ado.Informa(e);
    return ok;
}

} // namespace zj
