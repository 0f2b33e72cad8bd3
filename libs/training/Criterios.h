#pragma once
#include "libs/common/Modo_Grabar.h"
#include "libs/training/TablaKW.h"
#include "platform/db/KeyedRows.h"

#include <QString>

namespace kw {

// The operations shared by the two kinds of assessment criteria of an action: the record R keeps
// its short values as the columns of one row and each long text as one row of the long-text
// table, all under the action's key. A save writes the row and every long text in one transaction.
// Failures are reported once under "KW04LIB".
template <class R>
class Criterios {
public:
    // A new record of the action: the key, "5", "12", "KW", "2004", file number 0; everything else
    // empty, 0 or False. No database access.
    R Inicializa_Valoracion(const QString &psNif, const QString &psDISCRIMI, qint32 psNRO)
    {
        QVariantList valores = Vacio(R::Campos());
        Codigos_Iniciales(m_tabla, valores, {psNif, psDISCRIMI, psNRO});
        m_registro.Asignar(valores);
        return m_registro;
    }

    // True when the action has a stored row; false when it has none or the database failed
    // (`ok` false only after a reported failure).
    bool Existe_Valoracion(const QString &psBase, const QString &psNif, const QString &psDISCRIMI, qint32 psNRO,
                           bool *ok = nullptr)
    {
        bool existe = false;
        const bool leido = Con_Conexion(psBase, [&](db::Connection &c, db::Error &error) {
            return Existe(c, m_tabla, {psNif, psDISCRIMI, psNRO}, existe, error);
        });
        if (ok)
            *ok = leido;
        return leido && existe;
    }

    // Adds the row of the action holding only the key and the codes of a new record; true when it
    // was added (a row of the key that already exists is refused).
    bool Graba_Valoracion_Vacia(const QString &psBase, const QString &psNif, const QString &psDISCRIMI,
                                qint32 psNRO)
    {
        const QVector<Campo> &campos = R::Campos();
        QVariantList valores = Vacio(campos);
        Codigos_Iniciales(m_tabla, valores, {psNif, psDISCRIMI, psNRO});
        db::Columns fila;
        for (const char *sufijo : {"NIF", "DISCRIMI", "NRO", "SERV", "TIPO", "SUBTIPO", "ANIO", "NUMEXP"}) {
            fila.names << m_tabla.columna(sufijo);
            fila.values << valores.value(Indice(campos, fila.names.last()));
        }
        return Con_Conexion(psBase, [&](db::Connection &c, db::Error &error) {
            return db::writeRow(c, m_tabla.nombre, fila, {}, db::WriteMode::Insert, nullptr, &error);
        });
    }

    // Stores the record and all its long texts under the record's key, in one transaction. Nuevo
    // adds the row (an existing row of the key is refused); any other mode updates it or adds it.
    bool Graba_Valoracion(const QString &psBase, Modo_Grabar psModo, const R &Valora)
    {
        m_registro = Valora;
        const QVariantList valores = m_registro.Valores();
        return En_Transaccion(psBase, [&](db::Connection &c, db::Error &error) {
            return Escribir(c, m_tabla, valores, psModo == Modo_Grabar::Nuevo, error);
        });
    }

    // The stored record with its long texts; the empty record (number 0) when the action has no row
    // or the database or a long text cannot be read (`ok` false only after a reported failure).
    R Recupera_Valoracion(const QString &psBase, const QString &psNif, const QString &psDISCRIMI, qint32 psNRO,
                          bool *ok = nullptr)
    {
        QVariantList valores;
        bool hallado = false;
        const bool leido = Con_Conexion(psBase, [&](db::Connection &c, db::Error &error) {
            return Leer(c, m_tabla, {psNif, psDISCRIMI, psNRO}, valores, hallado, error);
        });
        if (ok)
            *ok = leido;
        if (!leido || !hallado)
            return R{};
        m_registro.Asignar(valores);
        return m_registro;
    }

protected:
    explicit Criterios(const Tabla &tabla) : m_tabla(tabla) {}

    // One stored long text of the action; empty when there is no row, and after a reported failure
    // (`ok` false).
    QString Recupera_Campo_Memo(const QString &psBase, const QString &psNif, const QString &psDISCRIMI,
                                qint32 psNRO, const QString &psCampo, bool *ok = nullptr)
    {
        QString texto;
        const bool leido = Con_Conexion(psBase, [&](db::Connection &c, db::Error &error) {
            return Leer_Memo(c, m_tabla, {psNif, psDISCRIMI, psNRO}, psCampo, texto, error);
        });
        if (ok)
            *ok = leido;
        return leido ? texto : QString();
    }

private:
    Tabla m_tabla;
    R m_registro;
};

} // namespace kw
