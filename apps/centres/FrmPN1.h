#pragma once
#include "apps/centres/PaginaWQ.h"

class QCheckBox;

namespace wq04 {

// Page 1: which of the six valuation criteria of the call the applicant company meets.
class FrmPN1 : public PaginaWQ {
    Q_OBJECT
public:
    explicit FrmPN1(PaginasWQ &paginas);

protected:
    void pm_Cargar_Datos() override;
    void pm_Recoger_Datos() override;

private:
    QCheckBox *m_criterio[6];
};

} // namespace wq04
