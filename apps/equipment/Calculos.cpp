/*
 * Turns amounts and typed texts into display strings and yes-or-no answers, keeping no state
 * between calls. Numeros does the number parsing, rounding and amount formatting, while
 * percentages and dates are laid out here.
 */
#include "apps/equipment/Calculos.h"
#include "libs/common/Numeros.h"

#include <QDate>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace xk04 {

namespace Calculos {

double Leer(const QString &texto)
{
    return Numeros::Leer_Numero(texto);
}

QString Formato_Porcentaje(double valor)
{
    const double r = Numeros::Redondea(valor, 2);
    // The sign is set aside so that the padding zero lands after it: -5 goes from "5.00" to
    // "05.00" and ends as "-05,00".
    QString t = QString::number(std::fabs(r), 'f', 2);
    if (t.indexOf(u'.') < 2)
        t.prepend(u'0');
    t.replace(u'.', u',');
    return r < 0 ? u'-' + t : t;
}

QString Fecha(const QString &texto)
{
    static const QRegularExpression forma(QStringLiteral("^\\s*(\\d{1,2})[/.-](\\d{1,2})[/.-](\\d{4})\\s*$"));
    const QRegularExpressionMatch m = forma.match(texto);
    if (!m.hasMatch())
        return {};
    // The pattern checks only digit counts and separators; QDate turns down impossible days, so
    // "31/02/2004" gives an empty text.
    const QDate d(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

Financiacion Calcula_Financiacion(double propios, double subvencion, double otras)
{
    Financiacion f;
    const double total = Numeros::Redondea(propios + subvencion + otras, 2);
    f.total = Numeros::Formato_Importe(total);
    const double partes[3] = {propios, subvencion, otras};
    // Each share is rounded by itself, so they need not add up to 100: three equal parts read
    // "33,33" each. The test on total also avoids dividing by zero.
    for (int i = 0; i < 3; ++i)
        f.porcentaje[i] = Formato_Porcentaje(total > 0 ? partes[i] * 100.0 / total : 0.0);
    return f;
}

QString Maximo_Subvencion(double costeTotal)
{
    return Numeros::Formato_Importe(costeTotal / 2.0);
}

bool Dentro_Del_Maximo(double subvencion, double costeTotal)
{
    return Numeros::Centimos(subvencion) <= Numeros::Centimos(costeTotal / 2.0);
}

Resultado Calcula_Resultado(double ingresos, double gastos)
{
    // One signed difference in cents feeds both texts: incomes 100 and expenses 150 give -5000,
    // hence a deficit of 50 and a surplus held at 0.
    const qint64 centimos = Numeros::Centimos(ingresos) - Numeros::Centimos(gastos);
    return {Numeros::Formato_Importe(double(std::max<qint64>(-centimos, 0)) / 100.0),
            Numeros::Formato_Importe(double(std::max<qint64>(centimos, 0)) / 100.0)};
}

bool Es_Anexo2(const QString &familia)
{
    // Codes match as exact text, so "8" is not "08".
    static const QStringList anexo2{QStringLiteral("02"), QStringLiteral("08"), QStringLiteral("09"),
                                    QStringLiteral("10"), QStringLiteral("11"), QStringLiteral("13"),
                                    QStringLiteral("14"), QStringLiteral("15"), QStringLiteral("16"),
                                    QStringLiteral("17")};
    return anexo2.contains(familia);
}

} // namespace Calculos

} // namespace xk04
