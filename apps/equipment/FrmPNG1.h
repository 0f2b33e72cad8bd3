#pragma once
#include "apps/equipment/PaginaFamilias.h"

class QLineEdit;

namespace xk04 {

// Page 1 of 2 of a management-costs project: the courses given per professional family by the
// vocational-training centres of the entity, with the total of courses, those of annex-2
// families and their share. The totals go to the project's row whenever the families change.
class FrmPNG1 : public PaginaFamilias {
    Q_OBJECT
public:
    explicit FrmPNG1(MDISoXK &mdi);

    // Recomputes the three totals from the stored rows and stores them in the project's row.
    bool pg_Actualizar_Totales();

protected:
    DialogoFamilia *Dialogo(const Detalles::Familia *fila) override;
    bool Familias_Cambiadas() override { return pg_Actualizar_Totales(); }
    void Muestra_Totales() override;
    void pm_Recoge_Datos() override;
    MDISoXK::Pantalla siguiente() const override { return MDISoXK::Pantalla::PNG2; }

private:
    QLineEdit *m_total[3]; // courses, annex-2 courses, their share
};

} // namespace xk04
