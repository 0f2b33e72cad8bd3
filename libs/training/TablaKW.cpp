#include "libs/training/TablaKW.h"
#include "libs/common/Fechas.h"
#include "libs/entity/clsAdo.h"

#include <QHash>
#include <QSqlError>
#include <QSqlQuery>

namespace kw {

namespace {

// The engine's number for a value that does not fit its column.
constexpr int kConversion = 3421;

bool esColumna(const Campo &c) { return c.tipo != Tipo::MEMO; }

QString texto(const QVariant &v)
{
    const QString s = v.toString();
    return s.isNull() ? QStringLiteral("") : s; // an empty text is stored as such, never as Null
}

// Record value -> bound value of its column.
QVariant aBase(const Campo &c, const QVariant &v)
{
    switch (c.tipo) {
    case Tipo::LONG: return qint32(v.toInt());
    case Tipo::FLAG: return v.toBool() ? 1 : 0;
    case Tipo::DOUBLE: return v.toDouble();
    case Tipo::DATE: return Fechas::A_Base(v.toString());
    case Tipo::TEXT:
    case Tipo::MEMO: break;
    }
    return texto(v);
}

// Stored value -> record value; Null gives the empty value of the field's kind.
QVariant deBase(const Campo &c, const QVariant &v)
{
    const bool nulo = !v.isValid() || v.isNull();
    switch (c.tipo) {
    case Tipo::LONG: return qint32(nulo ? 0 : v.toLongLong());
    case Tipo::FLAG: return nulo ? false : v.toLongLong() != 0;
    case Tipo::DOUBLE: return nulo ? 0.0 : v.toDouble();
    case Tipo::DATE: return Fechas::De_Base(v);
    case Tipo::TEXT:
    case Tipo::MEMO: break;
    }
    return nulo ? QStringLiteral("") : v.toString();
}

QString condicionClave(const Tabla &t)
{
    return QStringLiteral("%1 = ? AND %2 = ? AND %3 = ?")
        .arg(t.columna("NIF"), t.columna("DISCRIMI"), t.columna("NRO"));
}

QVariantList valoresClave(const Clave &k)
{
    return {texto(k.nif), texto(k.discrimi), k.nro};
}

bool fallo(db::Error &error, const QSqlQuery &q)
{
    error = db::Connection::errorOf(q.lastError());
    return false;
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
        return valores.value(Indice(*tabla.campos, tabla.columna(sufijo)));
    };
    return {valor("NIF").toString(), valor("DISCRIMI").toString(), qint32(valor("NRO").toInt())};
}

bool Leer(db::Connection &c, const Tabla &tabla, const Clave &clave, QVariantList &valores, bool &hallado,
          db::Error &error)
{
    const QVector<Campo> &campos = *tabla.campos;
    QStringList columnas;
    for (const Campo &f : campos)
        if (esColumna(f))
            columnas << f.nombre;
    QSqlQuery q;
    if (!c.query(q, QStringLiteral("SELECT %1 FROM %2 WHERE %3")
                        .arg(columnas.join(QStringLiteral(", ")), tabla.nombre, condicionClave(tabla)),
                 valoresClave(clave), &error))
        return false;
    hallado = q.next();
    if (!hallado)
        return !q.lastError().isValid() || fallo(error, q);
    QVariantList leidos = Vacio(campos);
    int columna = 0;
    for (int i = 0; i < campos.size(); ++i)
        if (esColumna(campos[i]))
            leidos[i] = deBase(campos[i], q.value(columna++));
    q.finish();

    if (!tabla.memo.isEmpty()) {
        QSqlQuery m;
        if (!c.query(m, QStringLiteral("SELECT %1, %2 FROM %3 WHERE %4")
                            .arg(tabla.columna("CAMPO"), tabla.columna("VALOR"), tabla.memo,
                                 condicionClave(tabla)),
                     valoresClave(clave), &error))
            return false;
        QHash<QString, QVariant> textos;
        while (m.next())
            textos.insert(m.value(0).toString().toUpper(), m.value(1));
        if (m.lastError().isValid())
            return fallo(error, m);
        for (int i = 0; i < campos.size(); ++i)
            if (campos[i].tipo == Tipo::MEMO)
                leidos[i] = deBase(campos[i], textos.value(campos[i].nombre.toUpper()));
    }
    valores = leidos;
    return true;
}

bool Escribir(db::Connection &c, const Tabla &tabla, const QVariantList &valores, bool nuevo, db::Error &error)
{
    const QVector<Campo> &campos = *tabla.campos;
    const QStringList clave{tabla.columna("NIF"), tabla.columna("DISCRIMI"), tabla.columna("NRO")};
    QStringList columnas, marcas, cambios;
    QVariantList datos;
    for (int i = 0; i < campos.size(); ++i) {
        const Campo &f = campos[i];
        if (!esColumna(f))
            continue;
        const QString fecha = valores.value(i).toString();
        if (f.tipo == Tipo::DATE && !Fechas::Vacia(fecha) && !Fechas::Valida(fecha)) {
            error.number = kConversion;
            error.description = QStringLiteral("La fecha '%1' de %2 no es una fecha válida.").arg(fecha, f.nombre);
            return false;
        }
        columnas << f.nombre;
        marcas << QStringLiteral("?");
        datos << aBase(f, valores.value(i));
        if (!clave.contains(f.nombre))
            cambios << QStringLiteral("%1 = excluded.%1").arg(f.nombre);
    }
    QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(tabla.nombre, columnas.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", ")));
    if (!nuevo)
        sql += QStringLiteral(" ON CONFLICT (%1) DO UPDATE SET %2")
                   .arg(clave.join(QStringLiteral(", ")), cambios.join(QStringLiteral(", ")));
    if (!c.exec(sql, datos, &error))
        return false;

    if (tabla.memo.isEmpty())
        return true;
    const Clave k = Clave_De(tabla, valores);
    const QString memo = QStringLiteral("INSERT INTO %1 (%2, %3, %4, %5, %6) VALUES (?, ?, ?, ?, ?)"
                                        " ON CONFLICT (%2, %3, %4, %5) DO UPDATE SET %6 = excluded.%6")
                             .arg(tabla.memo, clave[0], clave[1], clave[2], tabla.columna("CAMPO"),
                                  tabla.columna("VALOR"));
    QSqlQuery q(c.database());
    if (!q.prepare(memo))
        return fallo(error, q);
    const QVariantList llave = valoresClave(k);
    for (int i = 0; i < campos.size(); ++i) {
        if (campos[i].tipo != Tipo::MEMO)
            continue;
        const QVariantList fila = QVariantList(llave) << campos[i].nombre << texto(valores.value(i));
        for (int j = 0; j < fila.size(); ++j)
            q.bindValue(j, fila[j]);
        if (!q.exec())
            return fallo(error, q);
    }
    return true;
}

bool Existe(db::Connection &c, const Tabla &tabla, const Clave &clave, bool &existe, db::Error &error)
{
    QSqlQuery q;
    if (!c.query(q, QStringLiteral("SELECT 1 FROM %1 WHERE %2").arg(tabla.nombre, condicionClave(tabla)),
                 valoresClave(clave), &error))
        return false;
    existe = q.next();
    return existe || !q.lastError().isValid() || fallo(error, q);
}

bool Leer_Memo(db::Connection &c, const Tabla &tabla, const Clave &clave, const QString &campo, QString &texto,
               db::Error &error)
{
    QSqlQuery q;
    if (!c.query(q, QStringLiteral("SELECT %1 FROM %2 WHERE %3 AND %4 = ?")
                        .arg(tabla.columna("VALOR"), tabla.memo, condicionClave(tabla), tabla.columna("CAMPO")),
                 valoresClave(clave) << campo, &error))
        return false;
    if (q.next()) {
        texto = deBase(Campo{campo, Tipo::MEMO}, q.value(0)).toString();
        return true;
    }
    texto = QStringLiteral("");
    return !q.lastError().isValid() || fallo(error, q);
}

bool Con_Conexion(const QString &base, const Trabajo &trabajo)
{
    clsAdo ado(Producto());
    db::Connection c;
    if (!ado.ConectaADO(c, base))
        return false;
    db::Error error;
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
        return tx.active() && trabajo(c, error) && tx.commit(&error);
    });
}

} // namespace kw
