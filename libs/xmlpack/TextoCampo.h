#pragma once
#include <QString>
#include <QVariant>

// A field's value as the description writes it, in the Spanish regional forms, chosen by the
// column's declared type: numbers with a decimal comma and no grouping, dates "dd/mm/yyyy" (with
// " hh:mm:ss" when the time is not midnight), yes/no as "Verdadero"/"Falso", Null as empty text.
// A stored value that does not fit its declared type is written as it stands.
namespace TextoCampo {

enum class Tipo { Texto, Entero, Decimal, Fecha, SiNo };

// Kind of a column from its declared type (INTEGER, DOUBLE, DATE, BOOLEAN, TEXT ...).
Tipo De_Declarado(const QString &tipoDeclarado);

QString Texto(const QVariant &valor, Tipo tipo);
// General decimal form: at most 15 significant digits, no trailing zeros, decimal comma.
QString Numero(double valor);

} // namespace TextoCampo
