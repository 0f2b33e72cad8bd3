#pragma once
#include "apps/employment/shell/DatosPersonales.h"
#include "apps/employment/shell/PantallaLinea.h"
#include "libs/employment/T_clsSocioES.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;
class UCFecha;

namespace zj04 {
class CajaCodigo;
class Economia;

// A partner of the social-economy company, in the place of the partner list: identity, birth
// date, sex, address, municipality of any province, the capital disbursed and the collectives the
// partner belongs to. Buttons: 0 Grabar, 1 Salir, 2 municipality search.
class FrmPNES21 : public PantallaLinea {
    Q_OBJECT
public:
    FrmPNES21(ModVaCo &estado, Economia &economia);
    void Recoge_Datos();
    void Boton_Click(int indice) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Carga_Datos();
    // The data a partner cannot be stored without: the field refused (its notice's text), or
    // none.
    bool mbDatosObligatorios(int &texto, QWidget *&campo) const;
    void Grabar() override;
    // A stored partner whose code its box refused, stored as not validated.
    void No_Validado(const T_clsSocioES &socio);
    void Salir() override;

    Economia &m_economia;
    DatosPersonales m_persona;
    QLineEdit *m_domicilio, *m_cp, *m_municipio, *m_desembol,
        *m_formac, *m_experien, *m_riesgo;
    UCFecha *m_fecnac;
    QRadioButton *m_hombre, *m_mujer;
    QCheckBox *m_colec[6];
    CajaCodigo *m_cajaMunicipio;
    bool m_cargado = false;
};

} // namespace zj04
