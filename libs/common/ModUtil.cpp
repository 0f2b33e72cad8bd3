/*
 * Computes the two check digits of a Spanish bank account: each function range-checks its input,
 * pads it with zeros to a fixed width and passes it to digito for a weighted sum modulo 11.
 */
#include "libs/common/ModUtil.h"

#include <cmath>

namespace ModUtil {

namespace {

int digito(const QString &digitos, const int *pesos)
{
    int suma = 0;
    for (int i = 0; i < digitos.size(); ++i)
        suma += (digitos.at(i).unicode() - '0') * pesos[i];
    const int r = suma % 11;
    // 11 - 1 would need two digits, so remainder 1 stays 1. Bank 12, branch 34 sums to 58,
    // remainder 3, digit 8.
    return r == 0 ? 0 : (r == 1 ? 1 : 11 - r);
}

} // namespace

int DC_Entidad_Sucursal(int banco, int sucursal)
{
    static const int pesos[8] = {4, 8, 5, 10, 9, 7, 3, 6};
    if (banco < 0 || banco > 9999 || sucursal < 0 || sucursal > 9999)
        return -1;
    const QString d = QStringLiteral("%1%2").arg(banco, 4, 10, QLatin1Char('0')).arg(sucursal, 4, 10, QLatin1Char('0'));
    return digito(d, pesos);
}

int DC_Cuenta(double cuenta)
{
    static const int pesos[10] = {1, 2, 4, 8, 5, 10, 9, 7, 3, 6};
    // The negated condition also refuses NaN.
    if (!(cuenta >= 0 && cuenta <= 9'999'999'999.0 && cuenta == std::floor(cuenta)))
        return -1;
    const qint64 n = qint64(cuenta);
    return digito(QStringLiteral("%1").arg(n, 10, 10, QLatin1Char('0')), pesos);
}

} // namespace ModUtil
