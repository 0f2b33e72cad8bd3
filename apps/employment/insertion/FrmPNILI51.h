#pragma once
#include "apps/employment/shell/PantallaLinea.h"

class GridEX;
class QLineEdit;

namespace zj04 {
class Insercion;

// The expense lines of one type (giTipoGasto) of an insertion project, with their totals. A line
// is opened in the line dialog, which takes the place of the list; deleting one stores the type's
// total, the project's totals and its validated flag with it.
class FrmPNILI51 : public PantallaLinea {
    Q_OBJECT
public:
    FrmPNILI51(ModVaCo &estado, Insercion &insercion);
    // 2 Anterior (the list's 3 Borrar, 4 Modificar, 5 Nuevo go to Boton_Lista).
    void Boton_Click(int indice) override;
    GridEX *grid() const { return m_grid; }
    // The lines and their totals, standing on the line last opened or stored (Insercion::
    // Lista_Gastos reads them before it shows the list).
    void Leer_Filas() override;

private:
    // The lines read, their totals and the buttons.
    void Cargar();
    void Carga_Grid();
    void Totales();
    void Estado_Botones();
    void Nuevo() override;
    void Modificar() override;
    void Borrar() override;

    Insercion &m_insercion;
    GridEX *m_grid;
    QLineEdit *m_importes, *m_imputados; // TOTALHORAS, TOTALTOTAL
};

} // namespace zj04
