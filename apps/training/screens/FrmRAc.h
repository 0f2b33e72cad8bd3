#pragma once
#include "apps/training/screens/PantallaKW.h"
#include "libs/training/T_clsKW.h"

namespace kw04 {

class DatosPersona;

// The contact person of the action, the last step of its path: Siguiente stores the person and
// marks the action validated, then offers to propose another action. The mark is set only while
// the rules of the action's cost hold on the action as stored (another program may have changed
// its rows since its screens judged them): otherwise the person is stored all the same, the action
// stays not validated, and the user is told the rule and taken where its amount is typed.
class FrmRAc : public PantallaKW {
    Q_OBJECT
public:
    FrmRAc(ModVarCon &estado, MDISoKaw &principal);

private:
    void Carga_Datos();
    void Inicializa_Pantalla();
    // The action's row of DBQXKWRA, added or changed to what the boxes hold.
    bool Graba_Responsable();
    // The validated mark, set while the rules of the cost hold on the action as stored, which
    // `guardada` receives; `regla` receives the first rule that fails (0 when it is validated).
    bool Valida_Accion(T_clsKW &guardada, int &regla);
    // Both in one transaction; false (told) when either fails. `gtAccion` receives the action as
    // stored.
    bool Grabar(int &regla);
    // The person stored, the action not validated by `regla`: told, and on to its amount.
    void Corregir(int regla);
    void Siguiente();
    void Anterior();
    void Cancelar();

    DatosPersona *m_persona;
};

} // namespace kw04
