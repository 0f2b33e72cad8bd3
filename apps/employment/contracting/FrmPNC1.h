#pragma once
#include "apps/employment/shell/PantallaProyecto.h"

class UCFecha;

namespace zj04 {
class Contratacion;

// Screen 1/3 of a contracting project: its description and the person responsible for it. It
// stores the project, validated when its data are complete and all its contracts are, and leads
// on to the contract lists once the project is stored. The project's dates, account type and
// modality are not shown: they pass through as the record holds them.
class FrmPNC1 : public PantallaProyecto {
    Q_OBJECT
public:
    FrmPNC1(ModVaCo &estado, Contratacion &contratacion);
    void Recoge_Datos() override;
    void Boton_Click(int indice) override;

protected:
    void Carga_Datos() override;

private:
    void Grabar() override;

    Contratacion &m_contratacion;
    UCFecha *m_fini, *m_ffin;
};

} // namespace zj04
