#pragma once
#include "apps/employment/shell/PantallaPersona.h"

namespace zj04 {
class Contratacion;

// Step 1/3 of a contract at date: the person contracted. Buttons: 0 Siguiente, 1 Salir,
// 2 municipality search.
class FrmPN21 : public PantallaPersona {
    Q_OBJECT
public:
    FrmPN21(ModVaCo &estado, Contratacion &contratacion);

protected:
    void showEvent(QShowEvent *event) override;

private:
    Contratacion &m_contratacion;
};

} // namespace zj04
