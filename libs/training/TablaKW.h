#pragma once
#include "libs/training/CamposKW.h"
#include "platform/db/KeyedRows.h"
#include "platform/db/RowIdentity.h"

#include <QString>
#include <functional>

// Reading and writing one training record as one row of its table (and its long texts as rows of
// the companion table), driven by the record's field list. Every table of the library shares the
// column pattern <prefix>NIF, <prefix>DISCRIMI, <prefix>NRO (key), <prefix>SERV, <prefix>TIPO,
// <prefix>SUBTIPO, <prefix>ANIO, <prefix>NUMEXP; the long-text tables hold <prefix>CAMPO (the
// field's name) and <prefix>VALOR (the text).
namespace kw {

// Product name of the library: title of its error reports.
QString Producto();

struct Tabla {
    QString nombre;                 // DBQXKWAC, DBQXKWVA, DBQXKWVB
    QString prefijo;                // QXAC, QXVA, QXVB
    QString memo;                   // long-text table, empty when the record has none
    const QVector<Campo> *campos;   // the record's field list
    db::Dependents dependientes;    // tables whose rows belong to its numbered rows

    QString columna(const char *sufijo) const { return prefijo + QLatin1String(sufijo); }
};

// Entity key and action number of one record.
struct Clave {
    QString nif;
    QString discrimi;
    qint32 nro = 0;
};

int Indice(const QVector<Campo> &campos, const QString &nombre);
// Every field empty: empty texts and dates, zeros, False.
QVariantList Vacio(const QVector<Campo> &campos);
// The key, the codes of the 2004 call ("5", "12", "KW", "2004") and file number 0 of a new record.
void Codigos_Iniciales(const Tabla &tabla, QVariantList &valores, const Clave &clave);
Clave Clave_De(const Tabla &tabla, const QVariantList &valores);

// Reads the row of the key and its long texts into `valores`; `hallado` tells whether the row
// exists. Null columns read as empty text, 0 or False; a missing long-text row as empty text.
// `identidad`, when given, receives the row's identity (a record table's, RowIdentity.h), read in
// the same statement.
bool Leer(db::Connection &c, const Tabla &tabla, const Clave &clave, QVariantList &valores, bool &hallado,
          db::Error &error, db::Identity *identidad = nullptr);
// Writes the record: `nuevo` adds the row (a row of the same key is an error), otherwise the row
// of the key is updated or added. Every long text is written to its row, added when missing.
// Empty dates are stored as Null; a date that is neither empty nor a real "dd/mm/yyyy" is refused.
// With `numero`, a new row counts within its entity: it keeps its number while that is free,
// otherwise takes the next one (db::insertNumbered, past the numbers of the table's dependents),
// which `numero` receives.
bool Escribir(db::Connection &c, const Tabla &tabla, const QVariantList &valores, bool nuevo, db::Error &error,
              qint32 *numero = nullptr);
bool Existe(db::Connection &c, const Tabla &tabla, const Clave &clave, bool &existe, db::Error &error);
// One long text of the key; empty when there is no row.
bool Leer_Memo(db::Connection &c, const Tabla &tabla, const Clave &clave, const QString &campo, QString &texto,
               db::Error &error);

using Trabajo = std::function<bool(db::Connection &, db::Error &)>;
// Opens the database through the library's clsAdo (which reports a failure to open), runs the work
// and reports its error once under the library's name. True when the work succeeded.
bool Con_Conexion(const QString &base, const Trabajo &trabajo);
// The same inside one transaction: everything the work wrote is kept only when all of it succeeded.
bool En_Transaccion(const QString &base, const Trabajo &trabajo);

} // namespace kw
