#pragma once
#include "apps/employment/shell/PantallaProyecto.h"

namespace zj04 {
class Insercion;

// Screen 1/6 of an insertion project: its name, the kind of insertion and the responsible
// person. For a stored project it also stores the project, as not validated.
class FrmPN1 : public PantallaProyecto {
    Q_OBJECT
public:
    FrmPN1(ModVaCo &estado, Insercion &insercion);
    void Boton_Click(int indice) override;

private:
    void Grabar() override;

    Insercion &m_insercion;
};

} // namespace zj04
