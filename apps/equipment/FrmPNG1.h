#pragma once
#include "apps/equipment/PaginaFamilias.h"

class QLineEdit;

namespace xk04 {

// Page 1 of 2 of a management-costs project: the courses given per professional family by the
// vocational-training centres of the entity, with the total of courses, those of annex-2
// families and their share, as the families give them in the project's row at every change of
// them; the page shows them as stored.
class FrmPNG1 : public PaginaFamilias {
    Q_OBJECT
public:
    explicit FrmPNG1(MDISoXK &mdi);

protected:
    DialogoFamilia *Dialogo(const Detalles::Familia *fila, const QStringList &familias) override;
    void Muestra_Totales() override;
    MDISoXK::Pantalla siguiente() const override { return MDISoXK::Pantalla::PNG2; }

private:
    QLineEdit *m_total[3]; // courses, annex-2 courses, their share
};

} // namespace xk04
