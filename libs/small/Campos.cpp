/*
 * Converts record fields to column values and back, with overloads chosen by the field's C++ type.
 * The aBase overloads give the value to store, the deBase ones fill a field from a value read, and
 * fechaNoValida words the refusal of a bad date. Only the text overloads look at the kind.
 */
#include "libs/small/Campos.h"
#include "libs/common/Fechas.h"

#include <QDate>

namespace CamposSql {

QVariant aBase(Tipo_Campo tipo, const QString &valor)
{
    switch (tipo) {
    case Tipo_Campo::DATE:
        if (Fechas::Vacia(valor))
            return QVariant();
        return Fechas::A_Base(valor);
    case Tipo_Campo::YEAR:
        return valor.isEmpty() ? QVariant() : QVariant(valor);
    default:
        // A null string becomes empty, non-null text, unlike an empty year, which gives an invalid
        // QVariant.
        return valor.isNull() ? QStringLiteral("") : valor;
    }
}

QString fechaNoValida(Tipo_Campo tipo, const QString &nombre, const QString &valor)
{
    // An empty result means no objection; a blank date passes because aBase turns it into an
    // invalid QVariant.
    if (tipo != Tipo_Campo::DATE || Fechas::Vacia(valor) || Fechas::Valida(valor))
        return {};
    return QStringLiteral("La fecha '%1' de %2 no es una fecha válida: no se ha grabado.").arg(valor, nombre);
}

QVariant aBase(Tipo_Campo, qint32 valor) { return valor; }
QVariant aBase(Tipo_Campo, double valor) { return valor; }
QVariant aBase(Tipo_Campo, bool valor) { return valor ? 1 : 0; }

void deBase(Tipo_Campo tipo, const QVariant &valor, QString &campo)
{
    if (!valor.isValid() || valor.isNull()) {
        campo = QString();
        return;
    }
    const QString texto = valor.toString();
    if (tipo == Tipo_Campo::DATE) {
        // Ten characters keep just the day: "2004-03-15T00:00:00" is parsed as "2004-03-15". Text
        // that does not parse reaches the field unchanged.
        const QDate d = QDate::fromString(texto.left(10), Qt::ISODate);
        campo = d.isValid() ? Fechas::Texto(d) : texto;
        return;
    }
    campo = texto;
}

void deBase(Tipo_Campo, const QVariant &valor, qint32 &campo)
{
    campo = valor.isValid() ? qint32(valor.toLongLong()) : 0;
}

void deBase(Tipo_Campo, const QVariant &valor, double &campo)
{
    campo = valor.isValid() ? valor.toDouble() : 0.0;
}

void deBase(Tipo_Campo, const QVariant &valor, bool &campo)
{
    // Any non-zero number reads as true, so -1 does too, although aBase writes 1.
    campo = valor.isValid() && valor.toLongLong() != 0;
}

} // namespace CamposSql
