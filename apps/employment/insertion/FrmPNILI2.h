#pragma once
#include "apps/employment/shell/PantallaLinea.h"

class QLineEdit;
class QPlainTextEdit;

namespace zj04 {
class Insercion;

// Screen 2/6 of an insertion project: prospection (jobs detected, companies to create, hidden,
// and the prospection actions). It only moves values between its boxes and gtProyecto.
class FrmPNILI2 : public PantallaLinea {
    Q_OBJECT
public:
    FrmPNILI2(ModVaCo &estado, Insercion &insercion);
    void Recoge_Datos();
    void Boton_Click(int indice) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    Insercion &m_insercion;
    QLineEdit *m_puestos, *m_empresas;
    QPlainTextEdit *m_prospeccion;
};

} // namespace zj04
