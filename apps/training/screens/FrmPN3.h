#pragma once
#include "apps/training/screens/PantallaKW.h"

class QCheckBox;

namespace kw04 {

// Wizard screen 3: the participants' education levels, among those the action type allows, of one
// group only or "Sin definir"; Next confirms the action type with its description.
class FrmPN3 : public PantallaKW {
    Q_OBJECT
public:
    FrmPN3(ModVarCon &estado, MDISoKaw &principal);

    void Guarda_Respuestas();
    void Restaura_Respuestas();
    // The range of levels the screen applies ("1-12", "5-7" ...).
    QString rango() const { return m_rango; }

private:
    QString Rango_Titulaciones();
    void Aplica_Rango();
    void Aplica_Entidad_Especial();
    void Inicializa_Pantalla();
    bool Valida_Pantalla();
    bool Seleccion_Accion();
    void OP1_Click(int indice, bool marcado);

    void Anterior();
    void Cancelar();
    void Siguiente();

    QCheckBox *m_op[12] = {};
    QString m_rango;
};

} // namespace kw04
