#pragma once
#include "apps/training/criteria/ReglasCriterios.h"
#include "apps/training/criteria/PantallaCriterios.h"
#include "libs/training/T_clsValB.h"

#include <QMap>

class QCheckBox;
class QComboBox;

namespace kw04 {

// The assessment criteria of an innovative-systems (type-B) action: ten ticks and the
// participants' profile, each backed by the texts of its detail dialog. Next checks every answer,
// scores the criteria and stores them; back stores them with score 0; cancel stores nothing.
class FrmCriB : public PantallaCriterios {
    Q_OBJECT
public:
    FrmCriB(ModVarCon &estado, MDISoKaw &principal);

    const T_clsValB &valoracion() const { return m_val; }

    // Opens the detail dialog of a criterion (the index of its detail button) on box `foco`, when
    // it is ticked (3: when a profile is chosen).
    void CmdDat_Click(int indice, int foco = 0);
    // Clears the detail texts of a criterion.
    void Limpia_Valoracion(int indice);
    // Unticks every criterion and leaves the profile unchosen.
    void Limpia_Pantalla();

private:
    void Inicializa_Pantalla();
    void Carga_Datos();
    void Recoge_Datos();
    ReglasCriterios::RespuestasB Respuestas() const;
    bool Valida_Pantalla();
    bool Grabar(double puntos) override;

    void Boton_Click(int indice);
    void Casilla_Click(int indice, bool marcada);
    void Valora_Click();
    QWidget *Linea(QWidget *control, int indice);

    T_clsValB m_val;
    QComboBox *m_perfil;
    QMap<int, QCheckBox *> m_casilla;
    QMap<int, QPushButton *> m_cmd;
    QMap<int, QLabel *> m_etiqueta;
};

} // namespace kw04
