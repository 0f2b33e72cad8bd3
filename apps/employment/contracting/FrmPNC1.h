#pragma once
#include "apps/employment/shell/PantallaLinea.h"

class QLineEdit;
class QRadioButton;
class UCFecha;

namespace zj04 {
class Contratacion;
class Responsable;

// Screen 1/3 of a contracting project: its description and the person responsible for it. It
// stores the project, validated when its data are complete and all its contracts are, and leads
// on to the contract lists once the project is stored. The project's dates, account type and
// modality are not shown: they pass through as the record holds them.
class FrmPNC1 : public PantallaLinea {
    Q_OBJECT
public:
    FrmPNC1(ModVaCo &estado, Contratacion &contratacion);
    // The controls into gtProyecto, as typed.
    void Recoge_Datos();
    void Boton_Click(int indice);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Carga_Datos();
    void Grabar() override;

    Contratacion &m_contratacion;
    QLineEdit *m_acci, *m_dencor;
    UCFecha *m_fini, *m_ffin;
    QRadioButton *m_ca, *m_cp;
    Responsable *m_responsable;
};

} // namespace zj04
