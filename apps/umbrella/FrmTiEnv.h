#pragma once
#include <QDialog>

class QPushButton;
class QRadioButton;

// Medium of a submission: the diskette, or the entity's send folder on the hard disk; the one
// accepted is the dialog's answer.
class FrmTiEnv : public QDialog {
    Q_OBJECT
public:
    enum class Medio { Ninguno, Disquete, CarpetaEnvio };

    explicit FrmTiEnv(QWidget *parent = nullptr);

    // 0 accepts the medium chosen, 1 cancels.
    void Boton_Click(int indice);
    // The medium accepted; none after a cancel.
    Medio medio() const { return m_medio; }

    // Shows the dialog modally and answers the medium accepted.
    static Medio Elegir(QWidget *parent);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Carga_Textos();

    QRadioButton *m_tipo[2];
    QPushButton *m_boton[2];
    Medio m_medio = Medio::Ninguno;
};
