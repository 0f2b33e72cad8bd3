#pragma once
#include "apps/employment/shell/PantallaLinea.h"
#include "libs/employment/T_clsGasto234.h"

class QLineEdit;

namespace zj04 {
class Insercion;

// An expense line of an insertion project: concept, amount and the part imputed to the project.
// It takes the place of the list of its type. Storing it stores, in one transaction, the project
// (new, with its eight statistics rows, the first time), the line, and the project's totals as
// its stored rows give them, with its validated flag.
class FrmPNILI53 : public PantallaLinea {
    Q_OBJECT
public:
    FrmPNILI53(ModVaCo &estado, Insercion &insercion, const T_clsGasto234 &gasto, bool nuevo);
    void Recoge_Datos();

protected:
    void showEvent(QShowEvent *event) override;

private:
    // The required data; on a failure the field gets the focus and the notice's text is answered.
    int mbDatosObligatorios();
    void Grabar() override;
    void Salir() override;
    void Volver();

    Insercion &m_insercion;
    T_clsGasto234 m_gasto;
    T_clsGasto234 m_guardado;
    bool m_nuevo; // gsModoGasto "NUEVO"
    QLineEdit *m_concepto, *m_importe, *m_imputado;
};

} // namespace zj04
