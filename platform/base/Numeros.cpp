/*
 * Works on decimal digits as text, not on binary fractions: a double becomes a sign and two digit
 * strings, and rounding, cents and formatted amounts are all built from those. Reading goes the
 * other way, checking the text character by character before it is converted. The functions share
 * no state. Cents and reading are bounded by the size of an amount, while formatting and rounding
 * take any finite value.
 */
#include "platform/base/Numeros.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace Numeros {

namespace {

// A value rounded on its decimal digits: sign, integer digits and exactly `decimales` decimals.
struct Decimal {
    bool negativo = false;
    std::string entera;
    std::string fraccion;
};

// The shortest decimal form of a finite value, rounded half away from zero to `decimales`.
Decimal redondeado(double valor, int decimales)
{
    // Fixed notation of any finite double, some 330 characters at the longest, fits here, so the
    // result's error code is not looked at.
    char texto[400];
    const auto r = std::to_chars(texto, texto + sizeof texto, std::fabs(valor), std::chars_format::fixed);
    const std::string corto(texto, r.ptr);
    const size_t punto = corto.find('.');
    Decimal d;
    d.negativo = std::signbit(valor);
    d.entera = corto.substr(0, punto);
    d.fraccion = punto == std::string::npos ? std::string() : corto.substr(punto + 1);
    // The first dropped digit alone decides, as the digits are already the shortest form: 1.005
    // gives "005", whose third digit 5 rounds up.
    const bool sube = d.fraccion.size() > size_t(decimales) && d.fraccion[size_t(decimales)] >= '5';
    d.fraccion.resize(size_t(decimales), '0');
    if (sube) {
        // The carry may cross the comma: 999999.999 gives "99999999", all nines, which turn to
        // zeros with a 1 put in front, split again as "1000000" and "00".
        std::string digitos = d.entera + d.fraccion;
        int i = int(digitos.size()) - 1;
        for (; i >= 0 && digitos[size_t(i)] == '9'; --i)
            digitos[size_t(i)] = '0';
        if (i >= 0)
            ++digitos[size_t(i)];
        else
            digitos.insert(digitos.begin(), '1');
        d.entera = digitos.substr(0, digitos.size() - size_t(decimales));
        d.fraccion = digitos.substr(digitos.size() - size_t(decimales));
    }
    if (d.entera.find_first_not_of('0') == std::string::npos && d.fraccion.find_first_not_of('0') == std::string::npos)
        d.negativo = false; // -0,001 rounds to 0,00, not to -0,00
    return d;
}

double aDouble(const Decimal &d)
{
    // The last '0' leaves a digit after the point even when there are no decimals.
    const std::string t = (d.negativo ? "-" : "") + d.entera + '.' + d.fraccion + '0';
    double v = 0;
    std::from_chars(t.data(), t.data() + t.size(), v);
    return v;
}

// Expects digits only: a sign would be counted as one, and "-123" would come out as "-.123".
QString agrupa(const QString &digitos)
{
    QString out;
    const qsizetype n = digitos.size();
    for (qsizetype i = 0; i < n; ++i) {
        // A dot goes in where a multiple of three digits remains: before the 2 and the 5 of
        // "1234567".
        if (i > 0 && (n - i) % 3 == 0)
            out += u'.';
        out += digitos.at(i);
    }
    return out;
}

bool dentro(double valor)
{
    return std::isfinite(valor) && std::fabs(valor) <= kMayorImporte;
}

} // namespace

double Redondea(double valor, int decimales)
{
    if (!std::isfinite(valor))
        return valor;
    return aDouble(redondeado(valor, std::clamp(decimales, 0, 9)));
}

qint64 Centimos(double valor, bool *ok)
{
    // An infinite value gives letters instead of digits here; `bien` is then false, so they never
    // reach stoll.
    const Decimal d = redondeado(valor, 2);
    // Thirteen integer digits and two decimals make at most 15 digits, which fit in a qint64.
    const bool bien = dentro(valor) && d.entera.size() <= 13;
    if (ok)
        *ok = bien;
    if (!bien)
        return 0;
    const qint64 c = std::stoll(d.entera + d.fraccion);
    return d.negativo ? -c : c;
}

QString Formato_Importe(double valor, int decimales)
{
    if (!std::isfinite(valor))
        return {};
    const Decimal d = redondeado(valor, std::clamp(decimales, 0, 9));
    QString texto = agrupa(QString::fromStdString(d.entera));
    if (!d.fraccion.empty())
        texto += u',' + QString::fromStdString(d.fraccion);
    return d.negativo ? u'-' + texto : texto;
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
    // Dots are dropped wherever they stand in the integer part, so "1.2" reads as 12.
    entera.remove(u'.');
    if (entera.isEmpty() && decimal.isEmpty())
        return 0;
    for (QChar c : entera + decimal)
        if (c.unicode() < '0' || c.unicode() > '9')
            return 0;
    // The added zeros complete a missing side: ",5" becomes "0.50".
    const double v = (QStringLiteral("0") + entera + u'.' + decimal + u'0').toDouble();
    if (!dentro(v))
        return 0;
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
