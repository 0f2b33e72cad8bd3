/*
 * Rounds amounts, writes them with dots between thousands and a decimal comma, and reads such
 * texts back. Formato_Importe and Centimos both round through Redondea, so they agree on the
 * cents; Es_Numerico only reports whether Leer_Numero could read the text.
 */
#include "libs/common/Numeros.h"

#include <cmath>

namespace Numeros {

double Redondea(double valor, int decimales)
{
    const double f = std::pow(10.0, decimales);
    // The small nudge keeps values such as 1.005 (stored as 1.00499...) rounding up.
    return std::round(valor * f + (valor >= 0 ? 1e-7 : -1e-7)) / f;
}

qint64 Centimos(double valor)
{
    // llround is needed because the product may fall just short: 0.29 * 100 is 28.999..., which a
    // plain cast would cut to 28.
    return qint64(std::llround(Redondea(valor, 2) * 100.0));
}

namespace {

QString agrupa(const QString &digitos)
{
    QString out;
    const qsizetype n = digitos.size();
    for (qsizetype i = 0; i < n; ++i) {
        // 1234567 gets dots before positions 1 and 4: 1.234.567. A sign would be counted as a
        // digit, so callers pass none.
        if (i > 0 && (n - i) % 3 == 0)
            out += u'.';
        out += digitos.at(i);
    }
    return out;
}

} // namespace

QString Formato_Importe(double valor, int decimales)
{
    const double r = Redondea(valor, decimales);
    // The sign comes from the rounded value, so -0.004 at two decimals prints 0,00 without a
    // minus.
    const bool negativo = r < 0;
    const QString fijo = QString::number(std::fabs(r), 'f', decimales);
    const qsizetype punto = fijo.indexOf(u'.');
    QString texto = agrupa(punto < 0 ? fijo : fijo.left(punto));
    if (punto >= 0)
        texto += u',' + fijo.mid(punto + 1);
    return negativo ? u'-' + texto : texto;
}

QString Formato_Entero(qint64 valor)
{
    const QString t = agrupa(QString::number(valor < 0 ? -valor : valor));
    return valor < 0 ? u'-' + t : t;
}

double Leer_Numero(const QString &texto, bool *ok)
{
    if (ok)
        *ok = false;
    QString t = texto.trimmed();
    if (t.isEmpty())
        return 0;
    bool negativo = false;
    if (t.startsWith(u'-') || t.startsWith(u'+')) {
        negativo = t.startsWith(u'-');
        t = t.mid(1).trimmed();
    }
    const qsizetype coma = t.indexOf(u',');
    if (coma != t.lastIndexOf(u','))
        return 0;
    QString entera = coma < 0 ? t : t.left(coma);
    const QString decimal = coma < 0 ? QString() : t.mid(coma + 1);
    if (decimal.contains(u'.'))
        return 0;
    // Dots are dropped wherever they stand in the whole part: "1.234" reads as 1234 and "12.5" as
    // 125.
    entera.remove(u'.');
    if (entera.isEmpty() && decimal.isEmpty())
        return 0;
    for (QChar c : entera + decimal)
        if (c.unicode() < '0' || c.unicode() > '9')
            return 0;
    // The added zeros complete a missing side: ",5" becomes "0.50" and "7," becomes "07.0".
    const double v = (QStringLiteral("0") + entera + u'.' + decimal + u'0').toDouble();
    if (ok)
        *ok = true;
    return negativo ? -v : v;
}

bool Es_Numerico(const QString &texto)
{
    bool ok = false;
    Leer_Numero(texto, &ok);
    return ok;
}

} // namespace Numeros
