#pragma once
#include "apps/training/screens/PantallaKW.h"

class QGroupBox;
class QLineEdit;

namespace kw04 {

// Budget breakdown of the action: eight cost lines whose sum is its cost. Management and teaching
// material are typed; consumables are shown as stored; staff, premises, equipment and
// miscellaneous costs come back from their editors. Aceptar holds management to 20 % of the cost
// and stores the action.
class FrmPN7 : public PantallaKW {
    Q_OBJECT
public:
    FrmPN7(ModVarCon &estado, MDISoKaw &principal);

private:
    void Accion_A_Pantalla();
    void Pantalla_A_Accion();
    void Inicializa_Pantalla();
    bool Valida_Gestion();
    double Total() const;
    void Muestra_Total();
    void Entra(int indice);
    void Enter(int indice);
    bool Sale(int indice);
    // True for a box whose line the information frame explains.
    bool Explicada(const QWidget *caja) const;
    void Aceptar();
    void Editor(const QString &pantalla, const QString &modo, bool contexto);

    QLineEdit *m_dato[10] = {}; // Dato(0) .. Dato(6), Dato(8), Dato(9) at their index
    QGroupBox *m_informa;
    QLabel *m_mensaje;
};

} // namespace kw04
