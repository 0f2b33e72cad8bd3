#pragma once
#include "apps/training/screens/PantallaKW.h"

class QButtonGroup;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QTabWidget;

namespace kw04 {
class DibujoModulo;
}

namespace kw04 {

// Action page 2/3: the group the action is aimed at, its syllabus and the environment module,
// taken in the classroom with its teacher and hours, or for types 7 to 9 with the self-training CD.
class FrmPN5 : public PantallaKW {
    Q_OBJECT
public:
    FrmPN5(ModVarCon &estado, MDISoKaw &principal);

private:
    void Accion_A_Pantalla();
    void Inicializa_Pantalla();
    void Pantalla_A_Accion();
    bool Valida_Pantalla();
    void OptAcep_Click(int indice);
    void Anterior();
    void Siguiente();

    int m_tipo = 0;
    QPlainTextEdit *m_colectivo;
    QPlainTextEdit *m_temario;
    QTabWidget *m_mma;
    QWidget *m_marcoAcepta;
    DibujoModulo *m_modulo;
    QRadioButton *m_opt[2] = {};
    QButtonGroup *m_modalidad;
    // Dato1(1) .. Dato1(8): syllabus, first name, surnames, document number and letter,
    // experience, hours; at their index.
    QWidget *m_dato[9] = {};
};

} // namespace kw04
