/*
 * Formats amounts purely as text, with "," before the decimals and "." between thousands, so extra
 * decimals are cut, not rounded. Formatea_Importe expects ungrouped text, since agrupa would count
 * existing points as characters; Quita_Puntos removes them.
 */
#include "platform/base/ModCad.h"

#include <algorithm>

namespace ModCad {

namespace {

// Groups the characters in threes from the right with "."; a leading "-" counts as a character,
// so "-123" gives "-.123" (mended by the caller).
QString agrupa(const QString &entera)
{
    QString invertida(entera);
    std::reverse(invertida.begin(), invertida.end());
    QString agrupada;
    for (qsizetype i = 0; i < invertida.size(); ++i) {
        if (i > 0 && i % 3 == 0)
            agrupada += u'.';
        agrupada += invertida.at(i);
    }
    std::reverse(agrupada.begin(), agrupada.end());
    return agrupada;
}

} // namespace

QString Formatea_Importe(QString texto)
{
    if (texto.isEmpty())
        return texto;
    // Keeps the last zero before a comma or the end: "000,5" gives "0,5" and "000" gives "0".
    while (texto.size() > 1 && texto.at(0) == u'0' && texto.at(1) != u',')
        texto.remove(0, 1);
    if (texto.startsWith(u','))
        texto.prepend(u'0');
    const qsizetype coma = texto.indexOf(u',');
    QString resultado = agrupa(coma < 0 ? texto : texto.left(coma));
    // Cutting to two decimals comes before the trimming below, so "1234,004" becomes "1.234,00"
    // and then "1.234".
    if (coma >= 0)
        resultado += u',' + texto.mid(coma + 1, 2);
    if (resultado.endsWith(u','))
        resultado.chop(1);
    if (resultado.endsWith(QStringLiteral(",00")))
        resultado.chop(3);
    if (resultado.endsWith(QStringLiteral(",0")))
        resultado.chop(2);
    // Drops the point agrupa leaves after the sign: "-.123" becomes "-123".
    if (resultado.startsWith(QStringLiteral("-.")))
        resultado.remove(1, 1);
    return resultado;
}

QString Quita_Puntos(const QString &texto)
{
    QString t = texto;
    t.remove(u'.');
    return t;
}

} // namespace ModCad
