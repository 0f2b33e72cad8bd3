#pragma once
#include "apps/employment/insertion/PasoInsercion.h"

class QLineEdit;
class QPlainTextEdit;

namespace zj04 {

// Screen 2/6 of an insertion project: prospection (jobs detected, companies to create, hidden,
// and the prospection actions). It only moves values between its boxes and gtProyecto.
class FrmPNILI2 : public PasoInsercion {
    Q_OBJECT
public:
    FrmPNILI2(ModVaCo &estado, Insercion &insercion);
    void Recoge_Datos() override;

protected:
    void Carga_Datos() override;

private:
    QLineEdit *m_puestos, *m_empresas;
    QPlainTextEdit *m_prospeccion;
};

} // namespace zj04
