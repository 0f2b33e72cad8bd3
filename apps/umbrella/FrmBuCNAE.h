#pragma once
#include "apps/umbrella/DialogoEleccion.h"

class QLabel;
class QLineEdit;

// Search of a CNAE-93 activity by part of its description; the chosen one goes back in
// gsCnae93, gsCnae93T, gsCnae93G with gbCnaeElegido.
class FrmBuCNAE : public DialogoEleccion {
    Q_OBJECT
public:
    explicit FrmBuCNAE(QWidget *parent = nullptr);
    void Buscar();

protected:
    void Pulsar_Boton(int indice) override;

private:
    void Formatea_Grid();

    QLineEdit *m_descripcion;
    QLabel *m_etiqueta;
};
