#pragma once
#include "apps/shared/VentanaPrograma.h"

// Main window of the training program: its toolbar opens the action wizard, the action list,
// the risk-prevention and quality questionnaire, the authorisation and the regulation documents.
class MDISoKaw : public VentanaPrograma {
    Q_OBJECT
public:
    explicit MDISoKaw(Sesion &sesion, QWidget *parent = nullptr);
    static const DescripcionPrograma &Descripcion();

protected:
    void Sin_Argumento() override;
    void Entidad_No_Leida() override;
};
