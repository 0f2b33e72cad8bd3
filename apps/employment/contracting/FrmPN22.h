#pragma once
#include "apps/employment/shell/PantallaContrato.h"

namespace zj04 {
class Contratacion;

// Step 2/3 of a contract at date: the contract itself. Buttons: 0 Siguiente, 1 Salir, 2 Anterior,
// 3 to 7 the searches of its codes.
class FrmPN22 : public PantallaContrato {
    Q_OBJECT
public:
    FrmPN22(ModVaCo &estado, Contratacion &contratacion);

protected:
    void showEvent(QShowEvent *event) override;

private:
    Contratacion &m_contratacion;
};

} // namespace zj04
