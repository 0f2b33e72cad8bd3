#pragma once
#include "apps/employment/shell/Pasos.h"

namespace zj04 {

// The screens of a contract of the entity's stability-line application (gtContrato80): the
// person FrmPN802 and the contract FrmPN803, loaded from the opening of the contract until it is
// stored or left.
class Estabilidad : public Pasos {
    Q_OBJECT
public:
    static Estabilidad &De(ModVaCo &estado, MDISoZJ &ventana);
    // The project list's Nuevo or Modificar on the line-80 contracts.
    static void Abrir(ModVaCo &estado, MDISoZJ &ventana);

protected:
    QWidget *Nueva(const QString &nombre) override;
    // The contract as opened.
    bool Sin_Cambios() const override;

private:
    Estabilidad(ModVaCo &estado, MDISoZJ &ventana);
};

// The heading of a contract's screens: "Nuevo Contrato" or "Modificación Contrato".
QString Titulo_Contrato80(const ModVaCo &estado);

} // namespace zj04
