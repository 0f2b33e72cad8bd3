#pragma once
#include "apps/employment/shell/PantallaContrato.h"
#include "libs/employment/T_clsContrato80.h"

#include <functional>

class ClsIL;

namespace zj04 {
class Estabilidad;

// Step 2/2 of a stability-line contract: the contract, its conversion date and hours. Its main
// button validates both steps, stores the contract with the application's validated flag and
// returns to the list. Buttons: 0 Validar, Grabar y Salir, 1 Salir, 2 Anterior, 3 to 7 searches.
class FrmPN803 : public PantallaContrato {
    Q_OBJECT
public:
    FrmPN803(ModVaCo &estado, Estabilidad &estabilidad);

protected:
    void showEvent(QShowEvent *event) override;
    void Grabar() override;

private:
    // The contract written by `contrato` (`c` as it is to be stored) and the application's
    // validated flag judged on the contracts as then stored, in one user action, only while the
    // application (a new contract) or the contract's own row is still stored.
    bool Grabar_Con_La_Solicitud(const T_clsContrato80 &c, bool nuevo, const std::function<bool(ClsIL &)> &contrato);

    Estabilidad &m_estabilidad;
};

} // namespace zj04
