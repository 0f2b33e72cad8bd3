#pragma once
#include "apps/employment/shell/PantallaLinea.h"

class QLineEdit;
class QRadioButton;

namespace zj04 {
class Insercion;
class Responsable;

// Screen 1/6 of an insertion project: its name, the kind of insertion and the responsible
// person. For a stored project it also stores the project, as not validated.
class FrmPN1 : public PantallaLinea {
    Q_OBJECT
public:
    FrmPN1(ModVaCo &estado, Insercion &insercion);
    // The controls into gtProyecto, as typed.
    void Recoge_Datos();
    void Boton_Click(int indice);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Carga_Datos();
    void Grabar();

    Insercion &m_insercion;
    QLineEdit *m_acci, *m_dencor;
    Responsable *m_responsable;
    QRadioButton *m_ca, *m_cp;
};

} // namespace zj04
