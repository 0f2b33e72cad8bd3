/*
 * Turns the text typed in a box into a uniform date, a verdict or a total, working on the text
 * alone.
 */
#include "apps/centres/ReglasCampos.h"
#include "libs/common/Numeros.h"
#include "platform/ui/CajaCifra.h"

#include <QDate>
#include <QRegularExpression>

namespace wq04 {

namespace ReglasCampos {

std::optional<QString> Fecha_Regional(const QString &texto)
{
    static const QRegularExpression forma(QStringLiteral("^(\\d{1,2})[/.-](\\d{1,2})[/.-](\\d{2}|\\d{4})$"));
    const QRegularExpressionMatch m = forma.match(texto.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    int anio = m.captured(3).toInt();
    // Two digits pivot at 30: 29 gives 2029 and 30 gives 1930. Four digits below 100, such as
    // 0029, are refused rather than taken as a short year.
    if (m.captured(3).size() == 2)
        anio += anio < 30 ? 2000 : 1900;
    else if (anio < 100)
        return std::nullopt;
    // The pattern checks only the shape, so 31/02/2004 passes it and is refused here.
    const QDate d(anio, m.captured(2).toInt(), m.captured(1).toInt());
    if (!d.isValid())
        return std::nullopt;
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

bool Anio_Correcto(const QString &texto)
{
    return texto.isEmpty() || Numeros::Es_Numerico(texto);
}

Codigo Comprobar_Codigo(const QString &texto)
{
    if (texto.isEmpty())
        return Codigo::Vacio;
    // Tested before the length, so 48a answers NoNumerico and 480 answers Longitud.
    if (!Numeros::Es_Numerico(texto))
        return Codigo::NoNumerico;
    return texto.size() == 5 ? Codigo::Buscar : Codigo::Longitud;
}

QString Texto_Total(const QString &alquiler, const QString &obras)
{
    return CajaCifra::Texto_Plano(CajaCifra::Valor(alquiler) + CajaCifra::Valor(obras));
}

} // namespace ReglasCampos

} // namespace wq04
