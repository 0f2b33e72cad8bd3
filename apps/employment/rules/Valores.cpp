/*
 * Turns screen texts into comparable values for the rules: sortable dates, blank tests and leading
 * numbers.
 */
#include "apps/employment/rules/ModFunci.h"
#include "libs/common/Fechas.h"

namespace zj04::ModFunci {

QString Fecha_Ordenable(const QString &fecha)
{
    const QDate d = Fechas::Leer(fecha);
    return d.isValid() ? d.toString(QStringLiteral("yyyy/MM/dd")) : QString();
}

bool Falta(const QString &texto)
{
    return texto.trimmed().isEmpty();
}

// Reads only the leading unsigned number, with a point for decimals: "12.5 h" gives 12.5, "3,7"
// gives 3, and "-5" or a blank gives 0.
double Valor(const QString &texto)
{
    const QString t = texto.trimmed();
    int i = 0;
    while (i < t.size() && t.at(i).isDigit() && t.at(i).unicode() < 128)
        ++i;
    if (i < t.size() && t.at(i) == u'.') {
        ++i;
        while (i < t.size() && t.at(i).isDigit() && t.at(i).unicode() < 128)
            ++i;
    }
    bool ok = false;
    const double v = t.left(i).toDouble(&ok);
    return ok ? v : 0.0;
}

} // namespace zj04::ModFunci
