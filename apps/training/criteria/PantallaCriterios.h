#pragma once
#include "apps/training/screens/PantallaKW.h"

namespace kw04 {

// The ways out of a criteria screen: on to the contact person with the criteria stored with their
// score, back to page 3/3 with them stored with score 0 (the action is then not validated), or
// to the action list with nothing stored. A store that fails keeps the screen.
class PantallaCriterios : public PantallaKW {
    Q_OBJECT
public:
    using PantallaKW::PantallaKW;

protected:
    // Copies the screen into the criteria record and stores it with the score given.
    virtual bool Grabar(double puntos) = 0;

    void Seguir(double puntos);
    void Volver();
    void Cancelar();
};

} // namespace kw04
