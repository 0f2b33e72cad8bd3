/*
 * Sets up the shared family dialog for equipment projects: DialogoFamilia does the work from the
 * settings passed here.
 */
#include "apps/equipment/FrmF1.h"

namespace xk04 {

FrmF1::FrmF1(ModVarCon &var, const Detalles::Familia *fila, const QStringList &familias, QWidget *parent)
    : DialogoFamilia({QStringLiteral("FrmF1"), Detalles::kFamiliasEquipamiento, 4, QStringLiteral("QXPRNALU"), 9, 9,
                      false},
                     var, fila, familias, parent)
{
}

} // namespace xk04
