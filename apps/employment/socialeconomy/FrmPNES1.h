#pragma once
#include "apps/employment/shell/PantallaLinea.h"

class QLineEdit;
class QPlainTextEdit;
class UCFecha;

namespace zj04 {
class CajaCodigo;
class Economia;

// Step 1/3 of the social-economy company: the responsible person, the date the company was
// registered, its share capital, the description of its project and its work centre. It stores
// nothing. Buttons: 0 Siguiente, 1 Salir, 2 municipality search, 3 a legal representative of the
// entity as the responsible person.
class FrmPNES1 : public PantallaLinea {
    Q_OBJECT
public:
    FrmPNES1(ModVaCo &estado, Economia &economia);
    void Recoge_Datos();
    void Boton_Click(int indice) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Carga_Datos();

    Economia &m_economia;
    QLineEdit *m_dni, *m_letra, *m_resp, *m_escritu02, *m_desemb02, *m_escrituCon, *m_desembCon, *m_domicilio, *m_cp,
        *m_municipio;
    QPlainTextEdit *m_descrip;
    UCFecha *m_fecinsc;
    CajaCodigo *m_cajaMunicipio;
};

// The heading of the company's screens: "Nuevo Proyecto" while the company was never stored.
QString Titulo_Empresa(const ModVaCo &estado);

} // namespace zj04
