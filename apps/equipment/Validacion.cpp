/*
 * Each validation runs its checks in the order of the project's pages and returns at the first
 * that fails, so a project with several faults yields one Fallo; an empty optional means it
 * passes. Equality and zero tests on amounts go through Centimos, so binary residue in a double
 * does not decide them.
 */
#include "apps/equipment/Validacion.h"
#include "apps/equipment/Calculos.h"
#include "libs/common/Numeros.h"

namespace xk04 {

namespace Validacion {

std::optional<Fallo> Equipamiento(const T_clsXK &p, double totalFinanciacion)
{
    if (p.QXPRDEAD.isEmpty())
        return Fallo{6004, 5006, QStringLiteral("FrmPNE1"), QStringLiteral("QXPRDEAD")};
    if (p.QXPRFEDI.isEmpty())
        return Fallo{6004, 5007, QStringLiteral("FrmPNE3"), QStringLiteral("QXPRFEDI")};
    if (p.QXPRDEEL.isEmpty())
        return Fallo{6005, 5008, QStringLiteral("FrmPNE3"), QStringLiteral("QXPRDEEL")};
    // An amount such as 0.004 is not zero as a double but comes to zero cents, so it counts as no
    // subsidy.
    if (Numeros::Centimos(p.QXPRFISD) == 0)
        return Fallo{6005, 5011, QStringLiteral("FrmPNE5"), QStringLiteral("Dato(2)")};
    // The ceiling checked when the subsidy box is left holds for the stored project too.
    if (!Calculos::Dentro_Del_Maximo(p.QXPRFISD, p.QXPRTOAI))
        return Fallo{6005, 5012, QStringLiteral("FrmPNE5"), QStringLiteral("Dato(2)")};
    if (Numeros::Centimos(totalFinanciacion) != Numeros::Centimos(p.QXPRTOAI))
        return Fallo{6005, 112, QStringLiteral("FrmPNE5"), QStringLiteral("Dato(0)")};
    return std::nullopt;
}

std::optional<Fallo> Gestion(const T_clsXK &p)
{
    if (p.QXPRTOCU == 0)
        return Fallo{6004, 5014, QStringLiteral("FrmPNG1"), QString()};
    // QXPRDEAC alone decides; QXPRDEAN is not consulted.
    if (Numeros::Centimos(p.QXPRDEAC) != 0)
        return std::nullopt;
    return Fallo{6004, 5015, QStringLiteral("FrmPNG2"), QStringLiteral("QXPRGAAC")};
}

} // namespace Validacion

} // namespace xk04
