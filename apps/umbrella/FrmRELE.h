#pragma once
#include "apps/shared/DialogoEleccion.h"

// The legal representatives of the current entity; the chosen one goes back in gsRepreNombre,
// gsRepreDni, gsRepreLetra with gbRepreElegido.
class FrmRELE : public DialogoEleccion {
    Q_OBJECT
public:
    explicit FrmRELE(QWidget *parent = nullptr);

protected:
    void Tomar() override;

private:
    void Carga_Grid();
};
