#pragma once
#include <QDialog>

class QPushButton;
class QRadioButton;

// Medium of a submission: the diskette, or the entity's send folder on the hard disk. Its answer
// is left in giTipoEnvio: 1 diskette, 2 send folder, 0 cancelled.
class FrmTiEnv : public QDialog {
    Q_OBJECT
public:
    explicit FrmTiEnv(QWidget *parent = nullptr);

    void Boton_Click(int indice);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Carga_Textos();

    QRadioButton *m_tipo[2];
    QPushButton *m_boton[2];
};
