#pragma once
#include "apps/training/screens/EditorCoste.h"


namespace kw04 {

// The teaching staff of the action, own ("Personal Propio") or external by the mode the budget
// screen chose: one person per row, stored as accepted or deleted; person numbers run over both
// kinds. Aceptar hands the kind's total cost to the budget.
class FrmPERSO : public EditorCoste {
    Q_OBJECT
public:
    FrmPERSO(ModVarCon &estado, MDISoKaw &principal);

private:
    void Carga_Grid() override;
    std::optional<double> Calcula_Total();
    void Inicializa_Pantalla();
    bool Valida_Pantalla();
    // The number checked with its letter; false (told, the focus on the number) when it fails.
    bool Comprueba_DNI(bool vaciarLetra);
    bool Sale_DNI();
    void Busca_DNI(const QString &dni);
    void Calcula_Coste();
    bool Graba_Persona();
    void Nuevo();
    void Modificar();
    void Borrar();

    bool m_propio;
    QString m_tipo; // "P" own staff, "E" external
    GridEX *m_grid;
    QLineEdit *m_dato[12] = {};
    bool m_nuevo = false;
    db::Parent m_persona; // the person being modified, as the list read it
    QString m_dniAnterior;
};

} // namespace kw04
