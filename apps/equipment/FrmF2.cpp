/*
 * Sets up the same shared dialog for management-costs projects, with its own family list, column
 * and limits.
 */
#include "apps/equipment/FrmF2.h"

namespace xk04 {

FrmF2::FrmF2(ModVarCon &var, const Detalles::Familia *fila, const QStringList &familias, QWidget *parent)
    : DialogoFamilia({QStringLiteral("FrmF2"), Detalles::kFamiliasGestion, 5, QStringLiteral("QXPRNCUR"), 43, 4,
                      true},
                     var, fila, familias, parent)
{
}

} // namespace xk04
