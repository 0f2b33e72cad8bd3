#pragma once
#include "apps/employment/shell/PantallaLinea.h"

class QGroupBox;

namespace zj04 {
class Insercion;

// A step of an insertion project between two others that only moves values between its boxes and
// gtProyecto (FrmPNILI2, FrmPNILI3): its boxes in the frame `m_marco` (EtiquetaPag1), and the
// buttons Anterior (2), Salir (1) and Siguiente (0) (`Anadir_Pasos(9003, 9004)` once the boxes
// are made, so they follow them in the tab order), each of which first collects the boxes into
// the project. Each time it shows it shows the project.
class PasoInsercion : public PantallaLinea {
    Q_OBJECT
public:
    // The boxes into gtProyecto.
    virtual void Recoge_Datos() = 0;
    void Boton_Click(int indice) override;

protected:
    // A neighbouring step and the control that gets the focus there.
    struct Vecino {
        QString pantalla;
        QString foco;
    };
    PasoInsercion(ModVaCo &estado, Insercion &insercion, const QString &nombre, const QString &paso,
                  const QString &subtitulo, const Vecino &anterior, const Vecino &siguiente);
    // gtProyecto into the boxes.
    virtual void Carga_Datos() = 0;
    void showEvent(QShowEvent *event) override;

    QGroupBox *m_marco;

private:
    Insercion &m_insercion;
    const Vecino m_anterior, m_siguiente;
};

} // namespace zj04
