#pragma once
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>

#include "platform/db/KeyedRows.h"

namespace db { class RowTable; }
class GridModelo;

// Where the list grid (GridEX.h) reads its rows and writes them back: a database file, the other
// files its query reads, the query with its bound parameters, and the table and key columns rows
// are written to. Rows are read through the read-ahead (platform/db/ReadAhead.h) when it holds
// them for this file and query, otherwise from the file; a row is written through the keyed row
// writer (EscritorFilas.h). Every failure is reported through ErrorReporter.
class GridEnlace {
public:
    void setBaseDatos(const QString &ruta) { m_ruta = ruta; }
    const QString &baseDatos() const { return m_ruta; }
    void setOrigen(const QString &sql, const QVariantList &parametros)
    {
        m_sql = sql;
        m_parametros = parametros;
    }
    const QString &origen() const { return m_sql; }
    // (alias, path) of each file attached before the query runs.
    void setAdjuntas(const QList<QPair<QString, QString>> &adjuntas) { m_adjuntas = adjuntas; }
    void setTabla(const QString &tabla, const QStringList &columnasClave)
    {
        m_tabla = tabla;
        m_claves = columnasClave;
    }

    // The rows of the query; false (reported) when the file or the query fails. No query: no
    // rows, and true.
    bool leer(db::RowTable &leidas) const;
    // Writes a row of the model: a new row is inserted with its non-Null values, a changed one
    // updated by its key as read, only while it is the row the list read (fila); the stored row is
    // read back into the model, with its identity.
    bool escribir(GridModelo &modelo, int indice) const;
    // Deletes a row of the model from its table by its key as read, only while it is the row the
    // list read (fila).
    bool borrar(const GridModelo &modelo, int indice) const;

    // The identity the list read with a row of the model (its column db::kIdentityColumn); none
    // for a row begun in the list and not stored. A list that reads no such column is told (a fault
    // of its screen) and gives an identity no stored row has, as a Null read in it does (a read that
    // could not tell the row's identity).
    static db::Identity identidad(const GridModelo &modelo, int indice);
    // A stored row of the model as the list read it: the table rows are written to, the row's key
    // as read and its identity, for a write that must find that very row (db::parentStored).
    bool fila(const GridModelo &modelo, int indice, db::Parent &fila) const;

    static void reportar(const QString &texto);

private:
    // The key columns of the table among the model's columns.
    bool columnasClave(const GridModelo &modelo, QVector<int> &claves) const;

    QString m_ruta;
    QString m_sql;
    QVariantList m_parametros;
    QList<QPair<QString, QString>> m_adjuntas;
    QString m_tabla;
    QStringList m_claves;
};

// Test seam: while one lives, `trasLeer` runs with the file's path each time a list has read its
// rows, before it shows them, so that a test can put another program's store between a list's read
// and the reads that follow it.
class ListaLeidaPrueba {
public:
    explicit ListaLeidaPrueba(std::function<void(const QString &ruta)> trasLeer);
    ~ListaLeidaPrueba();
    ListaLeidaPrueba(const ListaLeidaPrueba &) = delete;
    ListaLeidaPrueba &operator=(const ListaLeidaPrueba &) = delete;

    // A list of the file `ruta` has read its rows.
    static void Leida(const QString &ruta);
};
