#pragma once
#include "apps/equipment/DialogoFamilia.h"

namespace xk04 {

// A professional family of an equipment project with the number of students who benefit.
class FrmF1 : public DialogoFamilia {
    Q_OBJECT
public:
    FrmF1(ModVarCon &var, const Detalles::Familia *fila, const QStringList &familias, QWidget *parent);
};

} // namespace xk04
