#pragma once
#include "apps/training/screens/PantallaKW.h"

#include <optional>

class QLineEdit;

namespace kw04 {

// Financing breakdown of the action: the enrolment fee per participant of four categories, the
// total income from fees and from other subsidies, and their sum, the action's income. When the
// wizard answers make the fee compulsory, the fee income may not be zero.
class FrmPN11 : public PantallaKW {
    Q_OBJECT
public:
    FrmPN11(ModVarCon &estado, MDISoKaw &principal);

private:
    void Accion_A_Pantalla();
    void Pantalla_A_Accion();
    void Inicializa_Pantalla();
    // Whether the stored wizard answers make the fee compulsory (none stored: not); read again as the
    // checks run while they could not be read.
    void Matricula_Obligatoria();
    bool Valida_Pantalla();
    void Muestra_Total();
    void Enter(int indice);
    bool Tabulador(int indice);
    bool Sale(int indice);
    void Aceptar();

    void showEvent(QShowEvent *event) override;

    QLineEdit *m_dato[7] = {};
    std::optional<bool> m_matriculaObligatoria;
    bool m_abierta = false; // shown and settled: a focus move is the user's
};

} // namespace kw04
