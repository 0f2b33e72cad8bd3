#pragma once
#include "apps/infrastructure/PaginaJZ.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace jz04 {

// Page 3: the jobs the action creates, the special bonus, the quarter it ends in and its
// financing plan, beside the items' total and the maximum that can be subsidised.
class FrmPN3 : public PaginaJZ {
    Q_OBJECT
public:
    explicit FrmPN3(FlujoProyecto &flujo);

    void pm_Recoge_Datos() override;
    // 0 Salir sin Grabar, 1 Siguiente, 2 Anterior.
    void Pulsar_Boton(int i) override;

protected:
    void Activar() override;
    void Reaparecer() override;

private:
    void pm_Carga_Textos();
    void pm_Carga_Trimestres();
    void pm_Carga_Datos();
    void pm_Calcula_Totales();
    void Lee_Totales_Hechos();
    void pm_Calcula_Financiacion();
    void pm_Calcula_Porcentajes();
    void Importe_Dejado(QLineEdit *caja);

    QLineEdit *m_cantidad[6];
    QLineEdit *m_importe[3];    // municipality, department, others
    QLineEdit *m_porcentaje[3];
    QCheckBox *m_boni;
    QComboBox *m_trimestre;
    QLineEdit *m_financiacion;
    QLineEdit *m_maximo;
    QLineEdit *m_totalHS;
};

} // namespace jz04
