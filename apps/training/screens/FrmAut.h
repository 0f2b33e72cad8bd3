#pragma once
#include "apps/training/screens/PantallaKW.h"

namespace kw04 {

class DatosPersona;

// The entity's training manager, whom its legal representative authorises for every action it
// presents: one row per entity. Closing the screen gives the toolbar back.
class FrmAut : public PantallaKW {
    Q_OBJECT
public:
    FrmAut(ModVarCon &estado, MDISoKaw &principal);

private:
    void Carga_Autorizacion();
    void Inicializa_Pantalla();
    bool Graba_Autorizacion();
    void Aceptar();

    DatosPersona *m_persona;
    QString m_nif, m_discrimi;
};

} // namespace kw04
