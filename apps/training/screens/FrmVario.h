#pragma once
#include "apps/training/screens/EditorCoste.h"

namespace kw04 {

// The action's miscellaneous costs as free lines, a concept and an amount each, stored as they
// are accepted or deleted; Aceptar hands their sum to the budget.
class FrmVario : public EditorCoste {
    Q_OBJECT
public:
    FrmVario(ModVarCon &estado, MDISoKaw &principal);

private:
    void Inicializa_Pantalla();
    void Habilita_Edicion(bool habilitado);
    void Habilita_Lista(bool habilitado);
    void Carga_Grid() override;
    std::optional<double> Calcula_Total();
    int Siguiente_Gasto();
    bool Graba_Gasto();
    void Nuevo();
    void Modificar();
    void Borrar();
    void Aceptar_Edicion();
    void Cancelar_Edicion();

    GridEX *m_grid;
    QWidget *m_editor;      // AltaModifica, where a line is typed
    QLineEdit *m_concepto;  // Dato(0)
    QLineEdit *m_importe;   // Dato(1)
    QLineEdit *m_total;     // Dato(2)
    int m_linea = 0;      // the number of the line being edited, or of the line stored
    db::Parent m_fila;    // the line being changed, as the list read it
    bool m_nuevo = false; // the line being edited is new
};

} // namespace kw04
