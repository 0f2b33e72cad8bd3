#pragma once
#include "apps/training/screens/EditorCoste.h"

class QButtonGroup;
class QCheckBox;
class QPlainTextEdit;

namespace kw04 {

// The premises where the action is given, owned or rented, each with its licence or the reasons
// for its exemption and the amount imputed to the action; stored as accepted or deleted. Aceptar
// hands the sum of the imputed amounts to the budget.
class FrmLocG : public EditorCoste {
    Q_OBJECT
public:
    FrmLocG(ModVarCon &estado, MDISoKaw &principal);

private:
    void Carga_Grid() override;
    std::optional<double> Calcula_Total();
    void Inicializa_Pantalla();
    void Habilita_Tipo();
    void Habilita_Exencion();
    bool Valida_Pantalla();
    bool Graba_Local();
    void Nuevo();
    void Modificar();
    void Borrar();
    void Habilita(int dato, bool habilitado, bool vaciar);
    bool Propio() const;

    GridEX *m_grid;
    QLineEdit *m_dato[16] = {}; // Dato(0), Dato(2) .. Dato(15); Dato(1) is the reasons' box
    QPlainTextEdit *m_razones;
    QButtonGroup *m_tipo;
    QCheckBox *m_exento;
    bool m_nuevo = false;
    db::Parent m_local; // the premises being modified, as the list read it
};

} // namespace kw04
