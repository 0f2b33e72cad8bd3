#pragma once
#include "apps/umbrella/Asistente.h"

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
    explicit FrmIDen1(std::shared_ptr<ValoresAlta> valores, QWidget *parent = nullptr);

    // True when an option is chosen, after taking its letter as the legal form.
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
    std::shared_ptr<ValoresAlta> m_valores;
};
