#pragma once
#include "apps/training/screens/PantallaKW.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QRadioButton;

namespace kw04 {

// Wizard screen 1: the kind of training activity. It offers only the statements that fit
// together, and the course kinds the entity may give.
class FrmPN1 : public PantallaKW {
    Q_OBJECT
public:
    FrmPN1(ModVarCon &estado, MDISoKaw &principal);

    // The screen's controls into the answers of screen 1, and back.
    void Guarda_Respuestas();
    void Restaura_Respuestas();

private:
    void Inicializa_Opciones();
    void Deshabilita_Tipos_Curso();
    void Habilita_Tipos_Curso();
    void Opcion_Exclusiva(int opcion);
    void Carga_Textos();
    bool Valida_Pantalla();

    // The click rules, run for every change a user or the screen makes.
    void V1_1_Click(bool marcado);
    void OP1_Click(int indice);
    void V1_2_Click(bool marcado);
    void V1_3_Click(bool marcado);
    void Practica_O_Extranjero_Click(int otra, bool marcado);
    void V1_6_Click(bool marcado);

    void Siguiente();
    void Cancelar();

    QCheckBox *m_v[8] = {}; // V1_1 .. V1_7 at 1 .. 7
    QRadioButton *m_op[3] = {};
    QButtonGroup *m_tipos;
    QGroupBox *m_marco;
    BarraQK2 *m_pregunta;
};

} // namespace kw04
