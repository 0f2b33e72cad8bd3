#pragma once
#include <QDialog>

class QLineEdit;

namespace zj04 {
struct ModVaCo;

// The person responsible for the entity's stability-line application (gtProyecto80), asked each
// time the line is chosen. Aceptar stores the application, with its validated flag, when anything
// changed or it was never stored; Cancelar leaves it as it was.
class FrmPN801 : public QDialog {
    Q_OBJECT
public:
    FrmPN801(ModVaCo &estado, QWidget *parent);
    void Boton_Click(int indice);

    // Shows the dialog modally over `propietario`.
    static void Abrir(ModVaCo &estado, QWidget *propietario);

private:
    ModVaCo &m_estado;
    QLineEdit *m_dni, *m_letra, *m_resp;
};

} // namespace zj04
