#pragma once
#include "apps/employment/shell/PantallaLinea.h"

class QLineEdit;
class QRadioButton;

namespace zj04 {
class CajaCodigo;
class Contratacion;

// Step 1/2 of a later contract: type, sex, target group and kind of exclusion, occupation,
// duration in months, gross amount and municipality. Buttons: 0 Siguiente, 1 Salir, 2 to 5 the
// searches of its codes.
class FrmPN31 : public PantallaLinea {
    Q_OBJECT
public:
    FrmPN31(ModVaCo &estado, Contratacion &contratacion);
    void Recoge_Datos();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Carga_Datos();

    Contratacion &m_contratacion;
    QLineEdit *m_tipcon, *m_colec, *m_riesgo, *m_cno, *m_dura, *m_impcon, *m_muni;
    QRadioButton *m_hombre, *m_mujer;
    CajaCodigo *m_cajaTipo, *m_cajaColectivo, *m_cajaOcupacion, *m_cajaMunicipio;
};

} // namespace zj04
