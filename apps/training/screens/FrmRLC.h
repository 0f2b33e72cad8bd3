#pragma once
#include "apps/training/screens/PantallaKW.h"

class QButtonGroup;
class QStackedWidget;

namespace kw04 {

// The entity's risk-prevention and quality questionnaire, once per entity: five yes-or-no
// questions on one page, the quality level (1 to 9) on the other. When it closes, the training
// manager's screen follows while the entity has none.
class FrmRLC : public PantallaKW {
    Q_OBJECT
public:
    FrmRLC(ModVarCon &estado, MDISoKaw &principal);

private:
    void Inicializa_Pantalla();
    bool Carga_Datos();
    bool Valida_Pantalla();
    bool Graba_Datos();
    void Pagina(bool calidad);
    void Aceptar();
    void Cancelar();
    // The screen closes; the authorisation follows when the entity has none (the toolbar stays
    // disabled until it closes), otherwise the toolbar comes back.
    void Salir();

    QStackedWidget *m_paginas;
    QButtonGroup *m_pregunta[5] = {};
    QButtonGroup *m_nivel;
    QPushButton *m_boton[4] = {};
};

} // namespace kw04
