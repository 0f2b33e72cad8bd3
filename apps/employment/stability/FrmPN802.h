#pragma once
#include "apps/employment/shell/PantallaPersona.h"

namespace zj04 {
class Estabilidad;

// Step 1/2 of a stability-line contract: the woman contracted. Buttons: 0 Siguiente, 1 Salir,
// 2 municipality search.
class FrmPN802 : public PantallaPersona {
    Q_OBJECT
public:
    FrmPN802(ModVaCo &estado, Estabilidad &estabilidad);

protected:
    void showEvent(QShowEvent *event) override;

private:
    Estabilidad &m_estabilidad;
};

} // namespace zj04
