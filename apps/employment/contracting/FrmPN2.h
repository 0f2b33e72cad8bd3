#pragma once
#include "apps/employment/shell/PantallaLinea.h"

class GridEX;

namespace zj04 {
class Contratacion;

// The contracts of the contracting project in gtProyecto, from which they are made, opened and
// deleted: the contracts at date (step 2/3, gsFormAnterior "FrmPNC1") or the later contracts (step
// 3/3, "FrmPN2"). Leaving the lists for the project screen or the project list stores the
// project's validated flag as its data and contracts give it.
class FrmPN2 : public PantallaLinea {
    Q_OBJECT
public:
    FrmPN2(ModVaCo &estado, Contratacion &contratacion);
    void Boton_Click(int indice) override;
    GridEX *grid() const { return m_grid; }
    // The contracts as stored, standing on the contract last opened or stored.
    void Leer_Filas() override;

private:
    bool A_La_Fecha() const;
    void Carga_Grid();
    void Habilita_Botones();
    void Nuevo() override;
    void Modificar() override;
    void Borrar() override;

    Contratacion &m_contratacion;
    GridEX *m_grid;
};

} // namespace zj04
