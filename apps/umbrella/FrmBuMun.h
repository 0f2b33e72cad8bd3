#pragma once
#include "apps/umbrella/DialogoEleccion.h"

class QLabel;
class QLineEdit;

// Search of a municipality by part of its name and of its province; the chosen one goes back
// in gsMunCodigo, gsMunNombre, gsMunProvincia with gbMunElegido.
class FrmBuMun : public DialogoEleccion {
    Q_OBJECT
public:
    explicit FrmBuMun(QWidget *parent = nullptr);
    void Buscar();

protected:
    void Pulsar_Boton(int indice) override;

private:
    void Formatea_Grid();

    QLineEdit *m_municipio;
    QLineEdit *m_provincia;
    QLabel *m_etiqueta[2];
};
