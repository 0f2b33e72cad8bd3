#pragma once
#include "apps/training/screens/PantallaKW.h"

class QButtonGroup;
class QCheckBox;
class QPlainTextEdit;
class QRadioButton;

namespace kw04 {

// Wizard screen 2: the participants' employment situation and the disadvantaged groups they all
// belong to. What screen 1 answered narrows what it offers.
class FrmPN2 : public PantallaKW {
    Q_OBJECT
public:
    FrmPN2(ModVarCon &estado, MDISoKaw &principal);

    void Guarda_Respuestas();
    void Restaura_Respuestas();

private:
    void Carga_Textos();
    void Aplica_Tipo_Actividad();
    bool Valida_Pantalla();
    void OP1_Click(int indice);
    void OP2_Click(int indice, bool marcado);
    void Colectivo_Habilitado(bool habilitado);

    void Anterior();
    void Cancelar();
    void Siguiente();

    QRadioButton *m_op1[3] = {};
    QButtonGroup *m_situacion;
    QCheckBox *m_op2[7] = {};
    QPlainTextEdit *m_dato[2] = {};
};

} // namespace kw04
