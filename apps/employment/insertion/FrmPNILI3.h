#pragma once
#include "apps/employment/shell/PantallaLinea.h"

class QLineEdit;
class QPlainTextEdit;
class UCFecha;

namespace zj04 {
class Insercion;

// Screen 3/6 of an insertion project: the specific preparation (dates, hours, actions). It only
// moves values between its boxes and gtProyecto.
class FrmPNILI3 : public PantallaLinea {
    Q_OBJECT
public:
    FrmPNILI3(ModVaCo &estado, Insercion &insercion);
    void Recoge_Datos();
    void Boton_Click(int indice) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    Insercion &m_insercion;
    UCFecha *m_inicio, *m_fin;
    QLineEdit *m_horas;
    QPlainTextEdit *m_preparacion;
};

} // namespace zj04
