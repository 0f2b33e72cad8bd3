#include "platform/ui/GridEnlace.h"
#include "platform/db/Connection.h"
#include "platform/db/OneRead.h"
#include "platform/db/ReadAhead.h"
#include "platform/db/RowIdentity.h"
#include "platform/db/RowTable.h"
#include "platform/sys/ErrorReporter.h"
#include "platform/ui/EscritorFilas.h"
#include "platform/ui/GridModelo.h"

namespace {

// The key of a row: the key columns with their values among `valores`.
db::Columns claveDe(const QStringList &nombres, const QVector<int> &claves,
                    const QVector<QVariant> &valores)
{
    db::Columns c;
    for (int k : claves) {
        c.names << nombres[k - 1];
        c.values << valores[k - 1];
    }
    return c;
}

// The test's hook, while a ListaLeidaPrueba lives.
std::function<void(const QString &)> g_trasLeer;

} // namespace

ListaLeidaPrueba::ListaLeidaPrueba(std::function<void(const QString &ruta)> trasLeer)
{
    g_trasLeer = std::move(trasLeer);
}

ListaLeidaPrueba::~ListaLeidaPrueba()
{
    g_trasLeer = nullptr;
}

void ListaLeidaPrueba::Leida(const QString &ruta)
{
    if (g_trasLeer)
        g_trasLeer(ruta);
}

void GridEnlace::reportar(const QString &texto)
{
    ErrorReporter::report(QStringLiteral("GridEX"), texto);
}

bool GridEnlace::leer(db::RowTable &leidas) const
{
    if (m_sql.trimmed().isEmpty())
        return true;
    // Inside one read of the file (db::OneRead) the list reads in it, on the shared connection,
    // with what is read beside it. A list that attaches other files reads on a connection of its
    // own, as the engine attaches no file inside a transaction.
    const bool enUnaLectura = m_adjuntas.isEmpty() && db::OneRead::covers(m_ruta);
    // Rows read ahead for this list are taken when still current; otherwise they are read now.
    if (!enUnaLectura && m_adjuntas.isEmpty() && db::ReadAhead::take(m_ruta, m_sql, m_parametros, leidas)) {
        ListaLeidaPrueba::Leida(m_ruta);
        return true;
    }
    db::Connection c;
    db::Error e;
    bool bien = enUnaLectura ? c.openShared(m_ruta, &e) : c.open(m_ruta, &e);
    for (const auto &a : std::as_const(m_adjuntas))
        bien = bien && c.attach(a.second, a.first, &e); // (alias, path)
    bien = bien && db::readTable(c, m_sql, m_parametros, leidas, &e);
    if (!bien && !e.told)
        reportar(e.text());
    if (bien)
        ListaLeidaPrueba::Leida(m_ruta);
    return bien;
}

bool GridEnlace::columnasClave(const GridModelo &modelo, QVector<int> &claves) const
{
    claves.clear();
    if (m_tabla.isEmpty() || m_claves.isEmpty()) {
        reportar(QStringLiteral("GridEX: no hay tabla o clave de edición."));
        return false;
    }
    for (const QString &k : m_claves) {
        const int col = modelo.columnaDe(k);
        if (col == 0) {
            reportar(QStringLiteral("GridEX: la columna clave %1 no está en la lista.").arg(k));
            return false;
        }
        claves << col;
    }
    return true;
}

bool GridEnlace::escribir(GridModelo &modelo, int indice) const
{
    QVector<int> claves;
    if (!columnasClave(modelo, claves))
        return false;
    const QStringList &columnas = modelo.nombres();
    EscritorFilas escritor(m_ruta, m_tabla);
    QVector<int> posiciones; // model columns (from 0) that are columns of the table
    QStringList nombres;
    if (!escritor.abierto() || !escritor.columnasDeLaTabla(columnas, posiciones, nombres)) {
        reportar(escritor.error());
        return false;
    }
    const bool nueva = modelo.nueva(indice);
    QVector<QVariant> v = modelo.valores(indice);
    db::Columns fila;
    for (int k = 0; k < posiciones.size(); ++k) {
        const QVariant &valor = v[posiciones[k]];
        if (nueva && (!valor.isValid() || valor.isNull()))
            continue; // the column default applies
        fila.names << nombres[k];
        fila.values << valor;
    }
    qint64 id = 0;
    if (!(nueva ? escritor.inserta(fila, &id)
                : escritor.cambia(fila, claveDe(columnas, claves, modelo.clave(indice)), identidad(modelo, indice)))) {
        reportar(escritor.error());
        return false;
    }
    if (nueva && claves.size() == 1 && !v[claves[0] - 1].isValid())
        v[claves[0] - 1] = qlonglong(id);

    // Read the row back, so the list shows the defaults and conversions of the table, and the
    // identity of the row as stored.
    QVariantList leida;
    db::Identity guardada;
    if (escritor.relee(nombres, claveDe(columnas, claves, v), leida, guardada)) {
        for (int k = 0; k < posiciones.size(); ++k)
            v[posiciones[k]] = leida.value(k);
        if (const int c = modelo.columnaDe(db::kIdentityColumn.toString()); c > 0)
            v[c - 1] = guardada.value;
    }
    modelo.grabada(indice, v);
    return true;
}

bool GridEnlace::borrar(const GridModelo &modelo, int indice) const
{
    QVector<int> claves;
    if (!columnasClave(modelo, claves))
        return false;
    EscritorFilas escritor(m_ruta, m_tabla);
    if (!escritor.abierto()
        || !escritor.borra(claveDe(modelo.nombres(), claves, modelo.clave(indice)), identidad(modelo, indice))) {
        reportar(escritor.error());
        return false;
    }
    return true;
}

db::Identity GridEnlace::identidad(const GridModelo &modelo, int indice)
{
    const int c = modelo.columnaDe(db::kIdentityColumn.toString());
    if (c == 0) {
        reportar(QStringLiteral("GridEX: la lista no lee la identidad de sus filas."));
        return db::Identity{db::Identity::kUnread};
    }
    if (modelo.nueva(indice))
        return {};
    // A Null, typed or not, is a row the read could not tell: no stored row is it. A database
    // without identities reads 0 (not Null) for every row of it.
    const QVariant leida = modelo.clave(indice).value(c - 1);
    return leida.isNull() ? db::Identity{db::Identity::kUnread} : db::Identity{leida.toLongLong()};
}

bool GridEnlace::fila(const GridModelo &modelo, int indice, db::Parent &fila) const
{
    QVector<int> claves;
    if (!columnasClave(modelo, claves))
        return false;
    fila = db::Parent{m_tabla, claveDe(modelo.nombres(), claves, modelo.clave(indice)), identidad(modelo, indice)};
    return true;
}
