/*
 * Runs bound SQL for the rest of the program, opening a connection for each call and closing it
 * before returning. The row readers share Recorrer, which hands each row to a callback, while the
 * statement runners connect by themselves. Failure travels apart from the data, through a flag, an
 * empty optional or a false result, so an empty answer can be told from a failed read.
 */
#include "apps/training/shell/Consultas.h"
#include "libs/entity/clsAdo.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace kw04 {

namespace Consultas {

namespace {

// Runs the query on its own connection and hands each row to `fila` until it answers false.
template <class F>
bool Recorrer(const QString &base, const QString &sql, const QVariantList &parametros, F fila)
{
    clsAdo ado;
    db::Connection c;
    if (!ado.ConectaADO(c, base))
        return false;
    // The inner block destroys the query before DesConectaADO runs: a Qt query must not outlive
    // the use of its connection.
    bool ok = false;
    {
        QSqlQuery q(c.database());
        db::Error e;
        ok = c.query(q, sql, parametros, &e);
        if (!ok)
            ado.Informa(e);
        while (ok && q.next() && fila(q)) {
        }
    }
    ado.DesConectaADO(c);
    return ok;
}

} // namespace

Cod_Retorno Busca(const QString &base, const QString &sql, const QVariantList &parametros, QVariantList *fila)
{
    return clsAdo().Busca(base, sql, parametros, fila);
}

std::optional<bool> Hay_Fila(const QString &base, const QString &sql, const QVariantList &parametros)
{
    // Three outcomes are kept apart: a caller that treated the empty optional as "no row" would
    // decide on a read that never succeeded.
    const Cod_Retorno r = Busca(base, sql, parametros);
    if (r == Cod_Retorno::Error)
        return std::nullopt;
    return r == Cod_Retorno::Existe;
}

namespace {

QVariantList Valores(const QSqlQuery &q)
{
    QVariantList valores;
    for (int i = 0; i < q.record().count(); ++i)
        valores << q.value(i);
    return valores;
}

} // namespace

QVariantList Fila(const QString &base, const QString &sql, const QVariantList &parametros, bool *ok)
{
    QVariantList valores;
    // Answering false stops the loop after the first row. With no row the callback never runs, so
    // the list stays empty while `ok` is still true.
    const bool leido = Recorrer(base, sql, parametros, [&](QSqlQuery &q) {
        valores = Valores(q);
        return false;
    });
    if (ok)
        *ok = leido;
    return valores;
}

QList<QVariantList> Filas(const QString &base, const QString &sql, const QVariantList &parametros, bool *ok)
{
    QList<QVariantList> filas;
    const bool leido = Recorrer(base, sql, parametros, [&](QSqlQuery &q) {
        filas << Valores(q);
        return true;
    });
    if (ok)
        *ok = leido;
    return filas;
}

QVariantList Columna(const QString &base, const QString &sql, const QVariantList &parametros, bool *ok)
{
    QVariantList valores;
    const bool leido = Recorrer(base, sql, parametros, [&](QSqlQuery &q) {
        valores << q.value(0);
        return true;
    });
    if (ok)
        *ok = leido;
    return valores;
}

bool Ejecutar(const QString &base, const QString &sql, const QVariantList &parametros)
{
    clsAdo ado;
    db::Connection c;
    if (!ado.ConectaADO(c, base))
        return false;
    const bool ok = ado.Ejecuta(c, sql, parametros);
    ado.DesConectaADO(c);
    return ok;
}

bool Con_Conexion(const QString &base, const std::function<bool(db::Connection &, db::Error &)> &escribir)
{
    clsAdo ado;
    db::Connection c;
    if (!ado.ConectaADO(c, base))
        return false;
    // The callback must fill `e` when it answers false, since that is what gets reported, before
    // the connection is closed.
    db::Error e;
    const bool ok = escribir(c, e);
    if (!ok)
        ado.Informa(e);
    ado.DesConectaADO(c);
    return ok;
}

} // namespace Consultas

} // namespace kw04
