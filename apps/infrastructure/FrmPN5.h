#pragma once
#include "apps/infrastructure/PaginaJZ.h"

namespace jz04 {

// Page 5: the documents to hand in with the application and its deadline, and the one button
// that validates and stores the whole application.
class FrmPN5 : public PaginaJZ {
    Q_OBJECT
public:
    explicit FrmPN5(FlujoProyecto &flujo);

    // 0 Validar, Grabar y Salir; 1 Salir sin Grabar; 2 Anterior.
    void Pulsar_Boton(int i) override;

private:
    void pm_Carga_Textos();
};

} // namespace jz04
