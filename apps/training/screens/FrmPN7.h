#pragma once
#include "apps/training/screens/PantallaKW.h"

class QGroupBox;
class QLineEdit;

namespace kw04 {

// Budget breakdown of the action: eight cost lines whose sum is its cost. Management and teaching
// material are typed; consumables are shown as stored; staff, premises, equipment and
// miscellaneous costs come back from their editors. Aceptar holds management to 20 % of the cost
// and stores the action, whose staff, premises, equipment and miscellaneous lines and cost are those
// its rows give as stored (CostesKW.h). A line whose editor could not read its rows shows empty, and
// so does the total: nothing is stored until that editor has read them, and Aceptar says so and
// offers the way back to page 3/3 that stores nothing.
class FrmPN7 : public PantallaKW {
    Q_OBJECT
public:
    FrmPN7(ModVarCon &estado, MDISoKaw &principal);

private:
    // The action's field of each line, in the lines' order.
    QList<double *> Campos() const;
    // The first line whose editor could not read its rows (its index in the lines), or -1.
    int Linea_Sin_Leer() const;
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
    // The line's name as its captions give it ("Coste profesorado: Propio").
    QString Nombre_Linea(int indice) const;
    void Sin_Leer(int indice);
    void Volver();
    void Editor(const QString &pantalla, const QString &modo, bool contexto);

    QLineEdit *m_dato[10] = {}; // Dato(0) .. Dato(6), Dato(8), Dato(9) at their index
    QGroupBox *m_informa;
    QLabel *m_mensaje;
};

} // namespace kw04
