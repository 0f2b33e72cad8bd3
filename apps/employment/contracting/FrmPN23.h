#pragma once
#include "apps/employment/contracting/PantallaOrigen.h"

namespace zj04 {

// Step 3/3 of a contract at date: where the person comes from. Its main button validates the
// three steps, stores the contract with the project's pay total and returns to the list.
class FrmPN23 : public PantallaOrigen {
    Q_OBJECT
public:
    FrmPN23(ModVaCo &estado, Contratacion &contratacion);

protected:
    void Grabar() override;
};

} // namespace zj04
