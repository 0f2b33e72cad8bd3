#pragma once
#include "apps/equipment/PaginaFamilias.h"

namespace xk04 {

// Page 2 of 5 of an equipment project: the professional families the equipment falls in, each
// with the number of students who will benefit from it.
class FrmPNE2 : public PaginaFamilias {
    Q_OBJECT
public:
    explicit FrmPNE2(MDISoXK &mdi);

protected:
    DialogoFamilia *Dialogo(const Detalles::Familia *fila, const QStringList &familias) override;
    MDISoXK::Pantalla anterior() const override { return MDISoXK::Pantalla::PNE1; }
    MDISoXK::Pantalla siguiente() const override { return MDISoXK::Pantalla::PNE3; }
};

} // namespace xk04
