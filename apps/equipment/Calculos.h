#pragma once
#include <QString>

namespace xk04 {

// The computations of the project pages, free of screens: numbers in, the texts the pages show
// out. Money is compared in whole cents.
namespace Calculos {

// The number a shown text denotes (dots grouping, comma decimal); 0 for an empty text or none.
double Leer(const QString &texto);
// At least two integer digits, two decimals, decimal comma (50 -> "50,00", 0 -> "00,00").
QString Formato_Porcentaje(double valor);

// A date typed day first ("1/6/2004", "01-06-2004") written "dd/mm/yyyy"; empty when the text
// is no date.
QString Fecha(const QString &texto);

// Financing of an equipment project: the total of own funds, the subsidy requested and other
// subsidies, and each one's share of it. With no positive total the shares read "00,00".
struct Financiacion {
    QString total;
    QString porcentaje[3];
};
Financiacion Calcula_Financiacion(double propios, double subvencion, double otras);
// The highest subsidy that may be requested: half the cost total, two decimals ("5.000,00").
QString Maximo_Subvencion(double costeTotal);
// The subsidy is not above that maximum as it is shown.
bool Dentro_Del_Maximo(double subvencion, double costeTotal);

// The result of a year of the management-costs path: a deficit when the expenses are higher, a
// surplus when the incomes are; the other, or both when they are equal, read "0,00".
struct Resultado {
    QString deficit;
    QString superavit;
};
Resultado Calcula_Resultado(double ingresos, double gastos);

// The annex-2 families (their courses count apart).
bool Es_Anexo2(const QString &familia);

} // namespace Calculos

} // namespace xk04
