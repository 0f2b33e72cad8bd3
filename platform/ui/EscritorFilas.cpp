/*
 * Each write goes through unaFila, which opens the transaction, runs the lambda it is given and
 * commits only when that lambda reports one row. cambia and borra first have laLeida compare the
 * stored row with the identity read earlier, inside that same transaction. Failures pass through
 * falla, whose text stays in m_error until the next failure replaces it.
 */
#include "platform/ui/EscritorFilas.h"
#include "platform/db/RowIdentity.h"

#include <QSqlQuery>

EscritorFilas::EscritorFilas(const QString &ruta, const QString &tabla) : m_tabla(tabla)
{
    db::Error e;
    if (!m_c.openShared(ruta, &e))
        falla(e);
}

bool EscritorFilas::falla(const db::Error &e)
{
    m_error = e.text();
    return false;
}

bool EscritorFilas::columnasDeLaTabla(const QStringList &columnas, QVector<int> &posiciones, QStringList &nombres)
{
    posiciones.clear();
    nombres.clear();
    QSqlQuery q;
    db::Error e;
    if (!m_c.query(q, QStringLiteral("SELECT name FROM pragma_table_info(?)"), {m_tabla}, &e))
        return falla(e);
    QStringList deLaTabla;
    while (q.next())
        deLaTabla << q.value(0).toString();
    // The two lists run in parallel, and a column the table lacks is skipped: {"codigo", "Total",
    // "NOMBRE"} against a table with Codigo and Nombre gives positions {0, 2} and names {"Codigo",
    // "Nombre"}.
    for (int i = 0; i < columnas.size(); ++i) {
        for (const QString &t : std::as_const(deLaTabla)) {
            if (t.compare(columnas[i], Qt::CaseInsensitive) == 0) {
                posiciones << i;
                nombres << t;
                break;
            }
        }
    }
    return true;
}

template <class Cambio>
bool EscritorFilas::unaFila(db::RowChange que, Cambio cambio)
{
    db::Error e;
    db::Transaction t(m_c, &e);
    int filas = 0;
    if (!t.active() || !cambio(filas, e))
        return falla(e);
    // Zero rows and several rows end alike, returning before the commit.
    if (filas != 1)
        return falla(db::rowGone(que));
    return t.commit(&e) || falla(e);
}

bool EscritorFilas::inserta(const db::Columns &fila, qint64 *id)
{
    return unaFila(db::RowChange::Store, [&](int &filas, db::Error &e) {
        if (!db::writeRow(m_c, m_tabla, fila, {}, db::WriteMode::Insert, &filas, &e))
            return false;
        // Read before the commit, so `id` is already filled if the commit then fails; it counts
        // only when inserta returns true.
        if (id)
            *id = m_c.scalar(QStringLiteral("SELECT last_insert_rowid()")).toLongLong();
        return true;
    });
}

bool EscritorFilas::laLeida(db::RowChange que, const db::Columns &clave, const db::Identity &identidad,
                            db::Error &e)
{
    if (db::sameRow(m_c, m_tabla, clave, identidad, &e))
        return true;
    // Only this error is reworded as a row gone; others reach the caller unchanged.
    if (e.number == db::ParentMissing)
        e = db::rowGone(que);
    return false;
}

bool EscritorFilas::cambia(const db::Columns &fila, const db::Columns &clave, const db::Identity &identidad)
{
    return unaFila(db::RowChange::Store, [&](int &filas, db::Error &e) {
        return laLeida(db::RowChange::Store, clave, identidad, e)
            && db::writeRow(m_c, m_tabla, fila, clave, db::WriteMode::Update, &filas, &e);
    });
}

bool EscritorFilas::borra(const db::Columns &clave, const db::Identity &identidad)
{
    return unaFila(db::RowChange::Delete, [&](int &filas, db::Error &e) {
        return laLeida(db::RowChange::Delete, clave, identidad, e) && db::deleteRows(m_c, m_tabla, clave, &filas, &e);
    });
}

bool EscritorFilas::relee(const QStringList &columnas, const db::Columns &clave, QVariantList &fila,
                          db::Identity &identidad)
{
    db::Error e;
    bool hallada = false;
    // A key without a row returns false too, but leaves error() untouched.
    return (db::readRowIdentity(m_c, m_tabla, columnas, clave, fila, identidad, hallada, &e) || falla(e)) && hallada;
}
