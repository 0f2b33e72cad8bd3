#pragma once
#include "apps/equipment/PaginaXK.h"

class QCheckBox;
class QLineEdit;

namespace xk04 {

// Page 2 of 2 of a management-costs project: incomes and expenses of 2003 and the forecast for
// 2004, the deficit or surplus each year gives, the documents to hand in, and the validation
// that stores the project as correct.
class FrmPNG2 : public PaginaXK {
    Q_OBJECT
public:
    explicit FrmPNG2(MDISoXK &mdi);

protected:
    void pm_Recoge_Datos() override;
    std::optional<Validacion::Fallo> fmb_Valida_Proyecto(const T_clsXK &p) override;
    MDISoXK::Pantalla anterior() const override { return MDISoXK::Pantalla::PNG1; }

private:
    void pm_Calcula_Resultado();

    // Incomes, expenses, deficit and surplus; [0] 2003, [1] 2004.
    QLineEdit *m_ingresos[2];
    QLineEdit *m_gastos[2];
    QLineEdit *m_deficit[2];
    QLineEdit *m_superavit[2];
    QCheckBox *m_doRc;
    QCheckBox *m_doPg;
};

} // namespace xk04
