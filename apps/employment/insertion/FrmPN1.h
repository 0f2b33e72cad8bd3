#pragma once
#include "apps/employment/shell/PantallaLinea.h"

class QLineEdit;
class QRadioButton;

namespace zj04 {
class Insercion;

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
    // The municipality of the code box: empty, or five digits found in the table; else a notice.
    bool Comprueba_Municipio();
    bool Busca_Municipio(const QString &codigo);
    void Grabar();

    Insercion &m_insercion;
    QLineEdit *m_acci, *m_dencor, *m_dni, *m_letra, *m_resp, *m_domres, *m_cpres, *m_munres, *m_municipio,
        *m_provincia;
    QRadioButton *m_ca, *m_cp;
};

} // namespace zj04
