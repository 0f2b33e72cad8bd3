#pragma once
#include "apps/employment/contracting/PantallaOrigen.h"

namespace zj04 {

// Step 2/2 of a later contract: where the person comes from. Its main button validates both
// steps, stores the contract and returns to the list; no total of the project changes.
class FrmPN32 : public PantallaOrigen {
    Q_OBJECT
public:
    FrmPN32(ModVaCo &estado, Contratacion &contratacion);

protected:
    void Grabar() override;
};

} // namespace zj04
