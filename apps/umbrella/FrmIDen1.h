#pragma once
#include <QWidget>

class BarraQK2;
class QButtonGroup;
class QGroupBox;
class QPushButton;
class QRadioButton;

// New entity, step 1: the legal form of the entity to register.
class FrmIDen1 : public QWidget {
    Q_OBJECT
public:
    explicit FrmIDen1(QWidget *parent = nullptr);

    // True when an option is chosen, after setting gsFormaJuridica to its letter.
    bool Valida_Pantalla();
    void Pulsar_Boton(int indice);

private:
    void Carga_Textos();

    BarraQK2 *m_titulo;
    BarraQK2 *m_indicacion;
    QGroupBox *m_marco;
    QButtonGroup *m_grupo;
    QRadioButton *m_tipo[13];
    QPushButton *m_boton[2];
    int m_elegida = -1;
};
