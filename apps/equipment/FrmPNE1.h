#pragma once
#include "apps/equipment/PaginaXK.h"

class QPlainTextEdit;

namespace xk04 {

// Page 1 of 5 of an equipment project: the curricular or training project the equipment serves.
class FrmPNE1 : public PaginaXK {
    Q_OBJECT
public:
    explicit FrmPNE1(MDISoXK &mdi);

protected:
    void pm_Recoge_Datos() override;
    MDISoXK::Pantalla siguiente() const override { return MDISoXK::Pantalla::PNE2; }

private:
    QPlainTextEdit *m_dead;
};

} // namespace xk04
