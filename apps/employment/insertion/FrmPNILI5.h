#pragma once
#include "apps/employment/shell/PantallaLinea.h"

class QLineEdit;

namespace zj04 {
class Insercion;

// Screen 5/6 of an insertion project: the total of each of the four expense types, the total
// expense, and the two figures of the rule that expenses 2 and 3 stay within 20 % of expense 1.
// A type's button opens the list of its lines in the place of this screen.
class FrmPNILI5 : public PantallaLinea {
    Q_OBJECT
public:
    FrmPNILI5(ModVaCo &estado, Insercion &insercion);
    // 0 Siguiente, 1 Salir, 2 Anterior, 3 to 6 the lines of type 1 to 4.
    void Boton_Click(int indice) override;
    // The expense totals as the stored lines give them.
    void Leer_Filas() override;

private:
    Insercion &m_insercion;
    QLineEdit *m_gasto[4];
    QLineEdit *m_total, *m_validacion1, *m_validacion2;
};

} // namespace zj04
