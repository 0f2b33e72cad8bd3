#pragma once
#include "platform/db/KeyedRows.h"

#include <QString>
#include <QStringList>
#include <QVector>

// How the list grid writes its rows into their table, through the keyed row writer on the
// program's shared connection to the file: a new row is inserted, a changed row updated by its key
// as read, a deleted row deleted by that key, each in a transaction (a part of the user action's
// when one is open) that must touch exactly one row; a key that finds no row, or several, is
// refused, never guessed. A row changed or deleted is the row the list read only while it has the
// identity the list read with it (db::sameRow): one another program deleted, and perhaps stored
// again under its key, since is refused as a row gone (db::rowGone). A failure leaves its
// "number - description" in error().
class EscritorFilas {
public:
    EscritorFilas(const QString &ruta, const QString &tabla);

    bool abierto() const { return m_c.isOpen(); }
    // Of the list's columns, those of the table: their positions in `columnas` and the names the
    // table spells them with.
    bool columnasDeLaTabla(const QStringList &columnas, QVector<int> &posiciones, QStringList &nombres);
    // Adds the row; `id` receives the new row's id.
    bool inserta(const db::Columns &fila, qint64 *id = nullptr);
    bool cambia(const db::Columns &fila, const db::Columns &clave, const db::Identity &identidad);
    bool borra(const db::Columns &clave, const db::Identity &identidad);
    // The row of the key as the table holds it now, with its identity.
    bool relee(const QStringList &columnas, const db::Columns &clave, QVariantList &fila, db::Identity &identidad);

    QString error() const { return m_error; }

private:
    // Runs a change that must touch one row, in its own transaction.
    template <class Cambio>
    bool unaFila(db::RowChange que, Cambio cambio);
    bool falla(const db::Error &e);
    // Whether the row of the key is still the one read with `identidad`; a row gone (for what
    // `que` was to do) otherwise.
    bool laLeida(db::RowChange que, const db::Columns &clave, const db::Identity &identidad, db::Error &e);

    QString m_tabla;
    db::Connection m_c;
    QString m_error;
};
