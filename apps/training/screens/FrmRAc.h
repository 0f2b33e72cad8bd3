#pragma once
#include "apps/training/screens/PantallaKW.h"

namespace kw04 {

class DatosPersona;

// The contact person of the action, the last step of its path: Siguiente stores the person and
// marks the action validated, then offers to propose another action.
class FrmRAc : public PantallaKW {
    Q_OBJECT
public:
    FrmRAc(ModVarCon &estado, MDISoKaw &principal);

private:
    void Carga_Datos();
    void Inicializa_Pantalla();
    // The person and the validated mark, together in one transaction; false (told) when either fails.
    bool Graba_Responsable();
    void Siguiente();
    void Anterior();
    void Cancelar();

    DatosPersona *m_persona;
};

} // namespace kw04
