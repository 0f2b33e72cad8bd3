#pragma once
#include "apps/equipment/DialogoFamilia.h"

namespace xk04 {

// A professional family of a management-costs project with its number of courses; the annex-2
// mark follows the family.
class FrmF2 : public DialogoFamilia {
    Q_OBJECT
public:
    FrmF2(ModVarCon &var, const Detalles::Familia *fila, const QStringList &familias, QWidget *parent);
};

} // namespace xk04
