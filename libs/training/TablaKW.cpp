/*
 * Reads and writes records described by a field table: a record is a list of values in field
 * order, and a Tabla gives the table name, column prefix and optional long-text table. Short
 * values travel as the columns of one row, while each MEMO field is a separate row keyed by the
 * action and the field name. Leer and Escribir convert between both forms. Con_Conexion opens the
 * connection, runs the work and reports its failure; En_Transaccion adds a commit that depends on
 * the work succeeding.
 */
#include "libs/training/TablaKW.h"
#include "libs/entity/clsAdo.h"
#include "platform/db/KeyedRows.h"

#include <QHash>
#include <QSqlError>
#include <QSqlQuery>

namespace kw {

namespace {

// Long texts have no column in the main table, so they must stay out of its SELECT and its writes.
bool esColumna(const Campo &c) { return c.tipo != Tipo::MEMO; }

// Converts by number: Tipo and registro::Clase must keep equal values for the same kind, or fields
// would be converted as another kind.
registro::Clase clase(const Campo &c) { return registro::Clase(quint8(c.tipo)); }

// Record value -> bound value of its column.
QVariant aBase(const Campo &c, const QVariant &v)
{
    return registro::aBase(clase(c), v);
}

// Stored value -> record value; Null gives the empty value of the field's kind ("" for texts).
QVariant deBase(const Campo &c, const QVariant &v)
{
    const QVariant r = registro::deBase(clase(c), v);
    // A null QString becomes an empty one, so a text read from Null and one stored empty look the
    // same to callers.
    return r.typeId() == QMetaType::QString && r.toString().isNull() ? QVariant(QStringLiteral("")) : r;
}

QStringList columnasClave(const Tabla &t)
{
    // The order matters: clave pairs these names with its values by position, and Escribir takes
    // the first two as the entity.
    return {t.columna("NIF"), t.columna("DISCRIMI"), t.columna("NRO")};
}

db::Columns clave(const Tabla &t, const Clave &k)
{
    // The key texts get the same conversion as stored text columns, so the condition compares like
    // with like.
    return {columnasClave(t), {aBase(Campo{{}, Tipo::TEXT}, k.nif), aBase(Campo{{}, Tipo::TEXT}, k.discrimi), k.nro}};
}

// Every long text of the record to its row of the key, added when missing.
bool Escribir_Memos(db::Connection &c, const Tabla &tabla, const QVariantList &valores, const db::Columns &k,
                    db::Error &error)
{
    const QVector<Campo> &campos = *tabla.campos;
    if (tabla.memo.isEmpty())
        return true;
    for (int i = 0; i < campos.size(); ++i) {
        if (campos[i].tipo != Tipo::MEMO)
            continue;
        // `texto` is the condition that finds the row (key and field name); `memo` is the same
        // plus the value to store.
        db::Columns texto = k;
        texto.names << tabla.columna("CAMPO");
        texto.values << campos[i].nombre;
        db::Columns memo = texto;
        memo.names << tabla.columna("VALOR");
        memo.values << aBase(campos[i], valores.value(i));
        if (!db::writeRow(c, tabla.memo, memo, texto, db::WriteMode::UpdateOrInsert, nullptr, &error))
            return false;
    }
    return true;
}

} // namespace

QString Producto()
{
    return QStringLiteral("KW04LIB");
}

int Indice(const QVector<Campo> &campos, const QString &nombre)
{
    for (int i = 0; i < campos.size(); ++i)
        if (campos[i].nombre == nombre)
            return i;
    return -1;
}

QVariantList Vacio(const QVector<Campo> &campos)
{
    QVariantList v;
    v.reserve(campos.size());
    for (const Campo &c : campos)
        v << deBase(c, QVariant());
    return v;
}

void Codigos_Iniciales(const Tabla &tabla, QVariantList &valores, const Clave &clave)
{
    const auto poner = [&](const char *sufijo, const QVariant &v) {
        // `valores` must already have one entry for each field, as Vacio builds it, and the fields
        // must include each suffix set below.
        valores[Indice(*tabla.campos, tabla.columna(sufijo))] = v;
    };
    poner("NIF", clave.nif);
    poner("DISCRIMI", clave.discrimi);
    poner("NRO", clave.nro);
    poner("SERV", QStringLiteral("5"));
    poner("TIPO", QStringLiteral("12"));
    poner("SUBTIPO", QStringLiteral("KW"));
    poner("ANIO", QStringLiteral("2004"));
    poner("NUMEXP", qint32(0));
}

Clave Clave_De(const Tabla &tabla, const QVariantList &valores)
{
    const auto valor = [&](const char *sufijo) {
        // A field that is not in the table gives an invalid value here, hence an empty text or
        // number 0 in the key.
        return valores.value(Indice(*tabla.campos, tabla.columna(sufijo)));
    };
    return {valor("NIF").toString(), valor("DISCRIMI").toString(), qint32(valor("NRO").toInt())};
}

bool Leer(db::Connection &c, const Tabla &tabla, const Clave &k, QVariantList &valores, bool &hallado,
          db::Error &error, db::Identity *identidad)
{
    const QVector<Campo> &campos = *tabla.campos;
    QStringList columnas;
    for (const Campo &f : campos)
        if (esColumna(f))
            columnas << f.nombre;
    QVariantList fila;
    db::Identity leida;
    if (!(identidad ? db::readRowIdentity(c, tabla.nombre, columnas, clave(tabla, k), fila, leida, hallado, &error)
                    : db::readRow(c, tabla.nombre, columnas, clave(tabla, k), fila, hallado, &error)))
        return false;
    if (!hallado)
        return true;
    if (identidad)
        *identidad = leida;
    QVariantList leidos = Vacio(campos);
    // `fila` has no entry for long texts, so it needs its own position: with fields text, MEMO,
    // number, the number is field 2 but column 1.
    int columna = 0;
    for (int i = 0; i < campos.size(); ++i)
        if (esColumna(campos[i]))
            leidos[i] = deBase(campos[i], fila.value(columna++));

    if (!tabla.memo.isEmpty()) {
        const db::Columns donde = clave(tabla, k);
        QSqlQuery m;
        if (!c.query(m, QStringLiteral("SELECT %1, %2 FROM %3 WHERE %4")
                            .arg(tabla.columna("CAMPO"), tabla.columna("VALOR"), tabla.memo, donde.condition()),
                     donde.values, &error))
            return false;
        QHash<QString, QVariant> textos;
        // Names are upper-cased here and in the lookup below, so the letter case of a stored field
        // name does not matter.
        while (m.next())
            textos.insert(m.value(0).toString().toUpper(), m.value(1));
        // next() also returns false on a failed read; without this check a partial set of texts
        // would pass as complete.
        if (m.lastError().isValid()) {
            error = c.rowsError(m);
            return false;
        }
        // A long text without a row gets the empty value, not an error.
        for (int i = 0; i < campos.size(); ++i)
            if (campos[i].tipo == Tipo::MEMO)
                leidos[i] = deBase(campos[i], textos.value(campos[i].nombre.toUpper()));
    }
    // Assigned only when the row and its long texts were all read, so a failure leaves the
    // caller's values as they were.
    valores = leidos;
    return true;
}

bool Escribir(db::Connection &c, const Tabla &tabla, const QVariantList &valores, bool nuevo, db::Error &error,
              qint32 *numero)
{
    const QVector<Campo> &campos = *tabla.campos;
    db::Columns fila;
    for (int i = 0; i < campos.size(); ++i) {
        const Campo &f = campos[i];
        if (!esColumna(f))
            continue;
        // Values are checked while the row is being built, so a refused one stops the save before
        // anything is written.
        if (const QString motivo = registro::rechazo(clase(f), f.nombre, valores.value(i)); !motivo.isEmpty()) {
            error = db::Error{registro::kNoGuardable, motivo};
            return false;
        }
        fila.names << f.nombre;
        fila.values << aBase(f, valores.value(i));
    }
    Clave guardada = Clave_De(tabla, valores);
    if (nuevo && numero) {
        const db::Columns entidad = clave(tabla, guardada);
        db::Transaction t(c, &error); // the long texts with their row
        // The first two key columns, NIF and DISCRIMI, delimit the numbering. insertNumbered may
        // change guardada.nro, so the key of the long texts is built after it, from the number
        // really used.
        if (!t.active()
            || !db::insertNumbered(c, tabla.nombre, fila, tabla.columna("NRO"),
                                   db::Columns{entidad.names.mid(0, 2), entidad.values.mid(0, 2)}, guardada.nro,
                                   &error, tabla.dependientes)
            || !Escribir_Memos(c, tabla, valores, clave(tabla, guardada), error) || !t.commit(&error))
            return false;
        *numero = guardada.nro;
        return true;
    }
    // This path opens no transaction: the caller's must cover the row and its long texts, as
    // Graba_Valoracion does through En_Transaccion.
    const db::Columns k = clave(tabla, guardada);
    if (!db::writeRow(c, tabla.nombre, fila, k, nuevo ? db::WriteMode::Insert : db::WriteMode::UpdateOrInsert,
                      nullptr, &error))
        return false;
    return Escribir_Memos(c, tabla, valores, k, error);
}

bool Existe(db::Connection &c, const Tabla &tabla, const Clave &k, bool &existe, db::Error &error)
{
    QVariantList fila;
    return db::readRow(c, tabla.nombre, {tabla.columna("NRO")}, clave(tabla, k), fila, existe, &error);
}

bool Leer_Memo(db::Connection &c, const Tabla &tabla, const Clave &k, const QString &campo, QString &texto,
               db::Error &error)
{
    db::Columns donde = clave(tabla, k);
    donde.names << tabla.columna("CAMPO");
    donde.values << campo;
    QVariantList fila;
    bool hallado = false;
    if (!db::readRow(c, tabla.memo, {tabla.columna("VALOR")}, donde, fila, hallado, &error))
        return false;
    // No row gives an empty text and still true; false is kept for a failed read.
    texto = deBase(Campo{campo, Tipo::MEMO}, hallado ? fila.value(0) : QVariant()).toString();
    return true;
}

bool Con_Conexion(const QString &base, const Trabajo &trabajo)
{
    clsAdo ado(Producto());
    db::Connection c;
    if (!ado.ConectaADO(c, base))
        return false;
    db::Error error;
    // `trabajo` must leave its reason in `error` when it returns false, because that is what gets
    // reported.
    const bool hecho = trabajo(c, error);
    if (!hecho)
        ado.Informa(error);
    c.close();
    return hecho;
}

bool En_Transaccion(const QString &base, const Trabajo &trabajo)
{
    return Con_Conexion(base, [&](db::Connection &c, db::Error &error) {
        db::Transaction tx(c, &error);
        // The commit is reached only when the work succeeded. `tx` ends with this lambda, so
        // Con_Conexion reports and closes after the transaction is over.
        return tx.active() && trabajo(c, error) && tx.commit(&error);
    });
}

} // namespace kw
