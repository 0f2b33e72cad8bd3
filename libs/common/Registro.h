#pragma once
#include "libs/common/Modo_Grabar.h"
#include "platform/db/KeyedRows.h"
#include "platform/db/RowIdentity.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>

// The record layer of the data libraries: one way to declare a record's fields, to store and read
// them, for every library (entity, training, employment, small programmes).
//
// A record type lists its fields once, in column order, as an X-macro of (kind, name) pairs; the
// field's name is its column's. The kinds, and how each is stored and read back:
//   TEXT          text, stored as typed (an empty text as such, never Null); Null reads as ""
//   TEXT0         text holding a file number; Null reads as "0"
//   DATE          "dd/mm/yyyy" in the record, "yyyy-mm-dd" in the row, Null when empty ("" or
//                 "//"); any other text is refused, never stored
//   YEAR          text, stored as Null when empty
//   LONG, COUNT   32-bit whole number; Null reads as 0
//   DOUBLE, AMOUNT  double; Null reads as 0
//   FLAG          yes/no, stored 0/1; Null reads as false, any other number as true
//   MEMO          long text kept outside the row (a companion table); Null reads as ""
// QX_REGISTRO_MIEMBRO(kind, name) declares a field; QX_REGISTRO_CAMPO(kind, name) describes it,
// where `Registro` names the record type and `Tipo` the library's kind enumeration, whose values
// are those of registro::Clase.
namespace registro {

enum class Clase : quint8 { Texto, TextoCero, Fecha, Anio, Entero, Decimal, SiNo, Memo };

// The engine's number for a value that does not fit its column.
constexpr int kNoGuardable = 3421;

// Record value -> value to store, and stored value (Null as an invalid QVariant) -> record value.
QVariant aBase(Clase clase, const QVariant &valor);
QVariant deBase(Clase clase, const QVariant &guardado);
// The refusal of a record value its column cannot hold, in the user's language; empty when it can.
// It names the field by the caption the user sees (Rotulos), and by none when no screen shows it:
// never by its column.
QString rechazo(Clase clase, const QString &campo, const QVariant &valor);

// The refusal of a record whose key is not complete (an empty text, or a number that failed), in
// the user's language.
QString sinClave();

// The captions under which a screen shows record fields (the text beside each box), while the
// object lives; the newest one alive that knows a field names it.
class Rotulos {
public:
    using Rotulo = std::function<QString(const QString &campo)>; // "" for a field it does not show
    explicit Rotulos(Rotulo rotulo);
    ~Rotulos();
    Rotulos(const Rotulos &) = delete;
    Rotulos &operator=(const Rotulos &) = delete;

    // The caption of the field on a screen alive; "" for none.
    static QString De(const QString &campo);

private:
    Rotulo m_rotulo;
};

// One field of a record type R; K is the library's name for the kinds.
template <class R, class K>
struct Campo {
    QString nombre;
    K tipo;
    QVariant (*valor)(const R &);          // the field as stored
    void (*asigna)(R &, const QVariant &); // the field from a stored value
    QVariant (*lee)(const R &);            // the field as the record holds it
    void (*pon)(R &, const QVariant &);    // the field from a value as the record holds it

    Clase clase() const { return Clase(quint8(tipo)); }
    bool enLaFila() const { return clase() != Clase::Memo; }
};

template <class R, class K>
using Lista = QVector<Campo<R, K>>;

template <class R, class K>
int indice(const Lista<R, K> &lista, const QString &nombre)
{
    for (int i = 0; i < lista.size(); ++i)
        if (lista[i].nombre == nombre)
            return i;
    return -1;
}

// The columns of the row: every field but the long texts.
template <class R, class K>
QStringList columnas(const Lista<R, K> &lista)
{
    QStringList c;
    for (const Campo<R, K> &f : lista)
        if (f.enLaFila())
            c << f.nombre;
    return c;
}

// The named fields of a record as stored.
template <class R, class K>
db::Columns guardados(const Lista<R, K> &lista, const R &r, const QStringList &nombres)
{
    db::Columns c{nombres, {}};
    c.values.reserve(nombres.size());
    for (const QString &n : nombres)
        c.values << lista[indice(lista, n)].valor(r);
    return c;
}

// Sets the named fields of a record from stored values, with the Null rule of each kind.
template <class R, class K>
void asignaGuardados(const Lista<R, K> &lista, R &r, const QStringList &nombres, const QVariantList &valores)
{
    for (int i = 0; i < nombres.size(); ++i)
        lista[indice(lista, nombres[i])].asigna(r, valores.value(i));
}

// The refusal of the first of the named fields whose value cannot be stored; empty when all can.
template <class R, class K>
QString rechazo(const Lista<R, K> &lista, const R &r, const QStringList &nombres)
{
    for (const QString &n : nombres) {
        const Campo<R, K> &f = lista[indice(lista, n)];
        const QString motivo = rechazo(f.clase(), f.nombre, f.lee(r));
        if (!motivo.isEmpty())
            return motivo;
    }
    return {};
}

// A record of a record table (an action, a project, an entity) carries the identity of its row
// (db::Identity, its member `Identidad`; platform/db/RowIdentity.h): a read of the whole record
// gives it the identity of the row read, and a store the identity of the row as stored, in the
// same statement or transaction. A read of some of its columns leaves it as it was.
template <class R>
concept ConIdentidad = requires(R &r) { r.Identidad.value; };

// Within a store's transaction: the identity of the record's row as stored under `clave`, which the
// record takes once the store is kept (a store undone leaves the record as it was).
template <class R>
bool identidadGuardada(db::Connection &c, const QString &tabla, const db::Columns &clave, const R &, db::Identity &identidad,
                       db::Error &error)
{
    if constexpr (ConIdentidad<R>) {
        bool hallada = false;
        return db::readIdentity(c, tabla, clave, identidad, hallada, &error);
    } else {
        return true;
    }
}

template <class R>
void tomaIdentidad(R &r, const db::Identity &identidad)
{
    if constexpr (ConIdentidad<R>)
        r.Identidad = identidad;
}

// Within a store's transaction: whether the row that `clave` names may be written as the record's.
// A record read from its row, or stored, carries that row's identity: it is written only while the
// row is that same row, so a store never writes over, nor brings back, a row another program deleted
// (and perhaps replaced under the same key) since; that is the error ParentMissing. A record that
// never was a row (no identity) may be written under any key. The same holds for a delete of the
// row read with `identidad`.
inline bool mismaFila(db::Connection &c, const QString &tabla, const db::Columns &clave, const db::Identity &identidad,
                      db::Error &error)
{
    return db::sameRow(c, tabla, clave, identidad, &error);
}

template <class R>
bool mismaFila(db::Connection &c, const QString &tabla, const db::Columns &clave, const R &r, db::Error &error)
{
    if constexpr (ConIdentidad<R>)
        return mismaFila(c, tabla, clave, r.Identidad, error);
    else
        return true;
}

// Writes the named columns of the record (every column of the row when none are named) through
// the keyed row writer: Nuevo adds the row; Modificar changes the row that `clave` names, or adds
// it when there is none and the record was never a row (mismaFila). A value its column cannot hold
// is refused before anything is written.
template <class R, class K>
bool graba(db::Connection &c, const QString &tabla, const Lista<R, K> &lista, R &r, const db::Columns &clave,
           Modo_Grabar modo, db::Error &error, QStringList nombres = {})
{
    if (nombres.isEmpty())
        nombres = columnas(lista);
    if (const QString motivo = rechazo(lista, r, nombres); !motivo.isEmpty()) {
        error = db::Error{kNoGuardable, motivo};
        return false;
    }
    const bool nuevo = modo == Modo_Grabar::Nuevo;
    db::Identity identidad;
    db::Transaction t(c, &error);
    if (!t.active() || (!nuevo && !mismaFila(c, tabla, clave, r, error))
        || !db::writeRow(c, tabla, guardados(lista, r, nombres), clave,
                         nuevo ? db::WriteMode::Insert : db::WriteMode::UpdateOrInsert, nullptr, &error)
        || !identidadGuardada(c, tabla, clave, r, identidad, error) || !t.commit(&error))
        return false;
    tomaIdentidad(r, identidad);
    return true;
}

// Adds a new record whose field `numero` counts within the fields `ambito`: under the number it
// carries while that is free, otherwise under the next one (past the numbers of the rows of
// `dependientes` too), in one transaction (db::insertNumbered); the record receives the number
// stored.
template <class R, class K>
bool grabaNumerado(db::Connection &c, const QString &tabla, const Lista<R, K> &lista, R &r, const QString &numero,
                   const QStringList &ambito, db::Error &error, const db::Dependents &dependientes = {})
{
    const QStringList nombres = columnas(lista);
    if (const QString motivo = rechazo(lista, r, nombres); !motivo.isEmpty()) {
        error = db::Error{kNoGuardable, motivo};
        return false;
    }
    qint32 n = 0;
    db::Transaction t(c, &error);
    if (!t.active()
        || !db::insertNumbered(c, tabla, guardados(lista, r, nombres), numero, guardados(lista, r, ambito), n, &error,
                               dependientes))
        return false;
    R guardado = r;
    lista[indice(lista, numero)].asigna(guardado, n);
    db::Identity identidad;
    if (!identidadGuardada(c, tabla, guardados(lista, guardado, ambito + QStringList{numero}), guardado, identidad,
                           error)
        || !t.commit(&error))
        return false;
    r = guardado;
    tomaIdentidad(r, identidad);
    return true;
}

// Changes the named columns of the row that `clave` names, when it is the record's own row
// (mismaFila); `escritas` tells how many rows.
template <class R, class K>
bool cambia(db::Connection &c, const QString &tabla, const Lista<R, K> &lista, const R &r, const db::Columns &clave,
            const QStringList &nombres, int &escritas, db::Error &error)
{
    escritas = 0;
    if (const QString motivo = rechazo(lista, r, nombres); !motivo.isEmpty()) {
        error = db::Error{kNoGuardable, motivo};
        return false;
    }
    db::Transaction t(c, &error);
    return t.active() && mismaFila(c, tabla, clave, r, error)
        && db::writeRow(c, tabla, guardados(lista, r, nombres), clave, db::WriteMode::Update, &escritas, &error)
        && t.commit(&error);
}

// Reads the columns of the row (every column of the row when none are named) that `clave` names
// into the record; `hallada` tells whether there was one, and the record is left as it was when
// there was none.
template <class R, class K>
bool lee(db::Connection &c, const QString &tabla, const Lista<R, K> &lista, const db::Columns &clave, R &r,
         bool &hallada, db::Error &error, QStringList nombres = {})
{
    const bool entero = nombres.isEmpty();
    if (entero)
        nombres = columnas(lista);
    QVariantList fila;
    db::Identity identidad;
    bool leida = false;
    if constexpr (ConIdentidad<R>)
        leida = entero ? db::readRowIdentity(c, tabla, nombres, clave, fila, identidad, hallada, &error)
                       : db::readRow(c, tabla, nombres, clave, fila, hallada, &error);
    else
        leida = db::readRow(c, tabla, nombres, clave, fila, hallada, &error);
    if (!leida)
        return false;
    if (hallada)
        asignaGuardados(lista, r, nombres, fila);
    if constexpr (ConIdentidad<R>)
        if (hallada && entero)
            r.Identidad = identidad;
    return true;
}

} // namespace registro

#define QX_REGISTRO_TIPO_TEXT QString
#define QX_REGISTRO_TIPO_TEXT0 QString
#define QX_REGISTRO_TIPO_DATE QString
#define QX_REGISTRO_TIPO_YEAR QString
#define QX_REGISTRO_TIPO_MEMO QString
#define QX_REGISTRO_TIPO_LONG qint32
#define QX_REGISTRO_TIPO_COUNT qint32
#define QX_REGISTRO_TIPO_DOUBLE double
#define QX_REGISTRO_TIPO_AMOUNT double
#define QX_REGISTRO_TIPO_FLAG bool
#define QX_REGISTRO_INICIO_TEXT {}
#define QX_REGISTRO_INICIO_TEXT0 {}
#define QX_REGISTRO_INICIO_DATE {}
#define QX_REGISTRO_INICIO_YEAR {}
#define QX_REGISTRO_INICIO_MEMO {}
#define QX_REGISTRO_INICIO_LONG = 0
#define QX_REGISTRO_INICIO_COUNT = 0
#define QX_REGISTRO_INICIO_DOUBLE = 0.0
#define QX_REGISTRO_INICIO_AMOUNT = 0.0
#define QX_REGISTRO_INICIO_FLAG = false
#define QX_REGISTRO_CLASE_TEXT registro::Clase::Texto
#define QX_REGISTRO_CLASE_TEXT0 registro::Clase::TextoCero
#define QX_REGISTRO_CLASE_DATE registro::Clase::Fecha
#define QX_REGISTRO_CLASE_YEAR registro::Clase::Anio
#define QX_REGISTRO_CLASE_MEMO registro::Clase::Memo
#define QX_REGISTRO_CLASE_LONG registro::Clase::Entero
#define QX_REGISTRO_CLASE_COUNT registro::Clase::Entero
#define QX_REGISTRO_CLASE_DOUBLE registro::Clase::Decimal
#define QX_REGISTRO_CLASE_AMOUNT registro::Clase::Decimal
#define QX_REGISTRO_CLASE_FLAG registro::Clase::SiNo

#define QX_REGISTRO_MIEMBRO(kind, name) QX_REGISTRO_TIPO_##kind name QX_REGISTRO_INICIO_##kind;

#define QX_REGISTRO_CAMPO(kind, name)                                                                 \
    registro::Campo<Registro, Tipo>{                                                                 \
        QStringLiteral(#name), Tipo(QX_REGISTRO_CLASE_##kind),                                       \
        [](const Registro &r) { return registro::aBase(QX_REGISTRO_CLASE_##kind, QVariant::fromValue(r.name)); }, \
        [](Registro &r, const QVariant &v) {                                                         \
            r.name = registro::deBase(QX_REGISTRO_CLASE_##kind, v).value<QX_REGISTRO_TIPO_##kind>();  \
        },                                                                                           \
        [](const Registro &r) { return QVariant::fromValue(r.name); },                               \
        [](Registro &r, const QVariant &v) { r.name = v.value<QX_REGISTRO_TIPO_##kind>(); }},

// The descriptors of a record type's fields from its field list, built once:
//   QX_REGISTRO_LISTA(T_clsXK, Tipo_Campo, QX_T_CLSXK_FIELDS)
// defines registro::Lista<T_clsXK, Tipo_Campo> T_clsXK::Lista() (declared in the record with
// QX_REGISTRO_DECLARA(T_clsXK, Tipo_Campo)).
#define QX_REGISTRO_DECLARA(Tipo_Registro, Tipo_Clase)                                              \
    static const registro::Lista<Tipo_Registro, Tipo_Clase> &Lista();

#define QX_REGISTRO_LISTA(Tipo_Registro, Tipo_Clase, LISTA)                                         \
    const registro::Lista<Tipo_Registro, Tipo_Clase> &Tipo_Registro::Lista()                        \
    {                                                                                               \
        using Registro = Tipo_Registro;                                                             \
        using Tipo = Tipo_Clase;                                                                    \
        static const registro::Lista<Registro, Tipo> lista{LISTA(QX_REGISTRO_CAMPO)};               \
        return lista;                                                                               \
    }
