#pragma once
#include "apps/employment/insertion/PasoInsercion.h"

class QLineEdit;
class QPlainTextEdit;
class UCFecha;

namespace zj04 {

// Screen 3/6 of an insertion project: the specific preparation (dates, hours, actions). It only
// moves values between its boxes and gtProyecto.
class FrmPNILI3 : public PasoInsercion {
    Q_OBJECT
public:
    FrmPNILI3(ModVaCo &estado, Insercion &insercion);
    void Recoge_Datos() override;

protected:
    void Carga_Datos() override;

private:
    UCFecha *m_inicio, *m_fin;
    QLineEdit *m_horas;
    QPlainTextEdit *m_preparacion;
};

} // namespace zj04
