/*
 * Turns a stored value into the text the description carries, in two steps. De_Declarado reduces a
 * column's declared type to a Tipo once, and Texto then applies it to the column's values. Texto
 * settles Null first, then tries the form of the Tipo; a value whose storage class does not suit
 * it falls out of the switch to the general forms at the end.
 */
#include "libs/xmlpack/TextoCampo.h"
#include "libs/common/Fechas.h"

#include <QDate>
#include <QRegularExpression>
#include <QTime>

namespace TextoCampo {

namespace {

bool esNumero(const QVariant &valor)
{
    switch (valor.typeId()) {
    case QMetaType::Double: case QMetaType::Float:
    case QMetaType::LongLong: case QMetaType::Int: case QMetaType::ULongLong: case QMetaType::UInt:
        return true;
    default:
        return false;
    }
}

// "yyyy-mm-dd", optionally followed by a blank or "T" and "hh:mm[:ss]".
QString fecha(const QString &guardada)
{
    // The seconds and a fraction are optional, and the fraction is matched but not captured:
    // "2004-03-09 14:05:07.5" gives "09/03/2004 14:05:07".
    static const QRegularExpression re(QStringLiteral(
        R"(^(\d{4}-\d{2}-\d{2})(?:[ T](\d{2}):(\d{2})(?::(\d{2}))?(?:\.\d+)?)?$)"));
    const auto m = re.match(guardada.trimmed());
    if (!m.hasMatch())
        return guardada;
    const QDate dia = QDate::fromString(m.captured(1), Qt::ISODate);
    if (!dia.isValid())
        return guardada;
    QString texto = Fechas::Texto(dia);
    if (m.hasCaptured(2)) {
        // Without seconds the fourth capture is empty and toInt gives 0, so "14:05" becomes
        // 14:05:00.
        const QTime hora(m.captured(2).toInt(), m.captured(3).toInt(), m.captured(4).toInt());
        if (!hora.isValid())
            return guardada;
        if (hora != QTime(0, 0))
            texto += u' ' + hora.toString(QStringLiteral("hh:mm:ss"));
    }
    return texto;
}

} // namespace

Tipo De_Declarado(const QString &tipoDeclarado)
{
    const QString t = tipoDeclarado.trimmed().toUpper();
    if (t.startsWith(u"BOOL") || t == u"BIT" || t == u"YESNO")
        return Tipo::SiNo;
    if (t.startsWith(u"DATE") || t.startsWith(u"TIMESTAMP"))
        return Tipo::Fecha;
    if (t.startsWith(u"DOUBLE") || t.startsWith(u"REAL") || t.startsWith(u"FLOAT")
        || t.startsWith(u"NUMERIC") || t.startsWith(u"DECIMAL") || t.startsWith(u"CURRENCY"))
        return Tipo::Decimal;
    // Tested anywhere in the name and not just at its start, so that BIGINT and SMALLINT count as
    // whole numbers too.
    if (t.contains(u"INT"))
        return Tipo::Entero;
    return Tipo::Texto;
}

QString Numero(double valor)
{
    // Negative zero also equals 0, so it comes out as "0" and not "-0".
    if (valor == 0)
        return QStringLiteral("0");
    // Format 'g' turns to an exponent for large values: 1e15 is written "1E+15".
    QString texto = QString::number(valor, 'g', 15);
    texto.replace(u'.', u',');
    texto.replace(u'e', u'E');
    return texto;
}

QString Texto(const QVariant &valor, Tipo tipo)
{
    if (!valor.isValid() || valor.isNull())
        return {};
    const bool numero = esNumero(valor);
    switch (tipo) {
    case Tipo::SiNo:
        if (numero)
            return valor.toDouble() != 0 ? QStringLiteral("Verdadero") : QStringLiteral("Falso");
        break;
    case Tipo::Fecha:
        if (valor.typeId() == QMetaType::QString)
            return fecha(valor.toString());
        break;
    case Tipo::Decimal:
        if (numero)
            return Numero(valor.toDouble());
        break;
    case Tipo::Entero:
    case Tipo::Texto:
        break;
    }
    if (valor.typeId() == QMetaType::Double || valor.typeId() == QMetaType::Float)
        return Numero(valor.toDouble());
    return valor.toString();
}

} // namespace TextoCampo
