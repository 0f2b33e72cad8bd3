#pragma once
#include "apps/training/criteria/ReglasCriterios.h"
#include "apps/training/screens/PantallaKW.h"
#include "libs/training/T_clsKW.h"

#include <optional>

namespace kw04 {

class DatosPersona;

// The contact person of the action, the last step of its path: Siguiente stores the person and
// marks the action validated, then offers to propose another action. The mark is set only while
// the rules judged on the action's rows hold on the action as stored (another program may have
// changed its rows since its screens judged them): those of its cost, and the type-A criteria's
// rule of its work centres. Otherwise the person is stored all the same, the action stays not
// validated, and the user is told the rule and taken where it is mended.
class FrmRAc : public PantallaKW {
    Q_OBJECT
public:
    FrmRAc(ModVarCon &estado, MDISoKaw &principal);

private:
    void Carga_Datos();
    void Inicializa_Pantalla();
    // The first rule the action as stored breaks: a rule of its cost (its message), else a check of
    // its type-A criteria; none when it is validated.
    struct Fallo {
        int regla = 0;
        std::optional<ReglasCriterios::FalloA> criterio;
        explicit operator bool() const { return regla != 0 || criterio.has_value(); }
    };
    // The criteria screen of an action on its path.
    static QString Pantalla_Criterios(const T_clsKW &a);
    // The action's row of DBQXKWRA, added or changed to what the boxes hold.
    bool Graba_Responsable();
    // The validated mark, set while those rules hold on the action as stored, which `guardada`
    // receives; `fallo` receives the first rule that fails. False when the action or its rows
    // could not be read or written (reported).
    bool Valida_Accion(T_clsKW &guardada, Fallo &fallo);
    // Both in one transaction; false (told) when either fails. `gtAccion` receives the action as
    // stored.
    bool Grabar(Fallo &fallo);
    // The person stored, the action not validated by `fallo`: told, and on to where it is mended.
    void Corregir(const Fallo &fallo);
    void Siguiente();
    void Anterior();
    void Cancelar();

    DatosPersona *m_persona;
};

} // namespace kw04
