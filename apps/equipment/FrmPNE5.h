#pragma once
#include "apps/equipment/PaginaXK.h"

class QCheckBox;
class QLineEdit;

namespace xk04 {

// Page 5 of 5 of an equipment project: the planned financing (own funds, the subsidy requested,
// other subsidies, each with its share of the total) against the maximum subsidy, half the cost
// total; the documents to hand in; and the validation that stores the project as correct.
class FrmPNE5 : public PaginaXK {
    Q_OBJECT
public:
    explicit FrmPNE5(MDISoXK &mdi);

protected:
    void pm_Recoge_Datos() override;
    std::optional<Validacion::Fallo> fmb_Valida_Proyecto(const T_clsXK &p) override;
    // The maximum subsidy, half the cost total.
    void Muestra_Totales() override;
    // Restored, the maximum as the cost items stored now give it, whoever changed them since.
    void Reaparecer() override;
    MDISoXK::Pantalla anterior() const override { return MDISoXK::Pantalla::PNE4; }

private:
    void pm_Carga_Datos();
    void pm_Calcular_Financiacion();
    bool Comprueba_Subvencion();

    // 0 own funds, 2 the subsidy requested, 4 other subsidies, each followed by its share; 6 the
    // maximum subsidy; 7 the financing total.
    QLineEdit *m_dato[8];
    QCheckBox *m_doSu;
    QCheckBox *m_doEm;
};

} // namespace xk04
