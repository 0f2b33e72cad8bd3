#pragma once
#include "apps/employment/shell/PantallaLinea.h"
#include "libs/employment/T_clsIngreso.h"

class QLineEdit;

namespace zj04 {
class Insercion;

// An income line of an insertion project: the body that finances it and its amount. It takes
// the place of screen 6/6. Storing it stores, in one transaction, the project (new, with its eight
// statistics rows, the first time), the line, and the project's totals as its stored rows give
// them, with the validated flag.
class FrmPNILI61 : public PantallaLinea {
    Q_OBJECT
public:
    FrmPNILI61(ModVaCo &estado, Insercion &insercion, const T_clsIngreso &ingreso, bool nuevo);
    void Recoge_Datos();

private:
    bool mbDatosObligatorios();
    void Grabar() override;
    void Salir() override;
    void Volver();

    Insercion &m_insercion;
    T_clsIngreso m_ingreso;
    T_clsIngreso m_guardado;
    bool m_nuevo; // gsModoIngreso "NUEVO"
    QLineEdit *m_entidad, *m_importe;
};

} // namespace zj04
