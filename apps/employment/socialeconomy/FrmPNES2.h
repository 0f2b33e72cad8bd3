#pragma once
#include "apps/employment/shell/PantallaLinea.h"

class GridEX;
class QLineEdit;

namespace zj04 {
class Economia;

// Step 2/3 of the social-economy company: its partners and its own capital (the sum of what they
// disbursed). Buttons: 0 Siguiente, 1 Salir, 2 Anterior; the list's 3 Borrar, 4 Modificar, 5 Nuevo.
class FrmPNES2 : public PantallaLinea {
    Q_OBJECT
public:
    FrmPNES2(ModVaCo &estado, Economia &economia);
    void Boton_Click(int indice) override;
    GridEX *grid() const { return m_grid; }
    // The partners and the own capital as stored, standing on the partner last opened or stored.
    void Leer_Filas() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    // The partners read, the capital shown (empty beside a list that could not be read) and the
    // buttons set.
    void Cargar();
    void Carga_Grid();
    void Habilita_Botones();
    void Nuevo() override;
    void Modificar() override;
    void Borrar() override;

    Economia &m_economia;
    GridEX *m_grid;
    QLineEdit *m_capital;
};

} // namespace zj04
