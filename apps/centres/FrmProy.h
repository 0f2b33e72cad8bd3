#pragma once
#include <QDialog>

class MDISoWQ;
class QButtonGroup;
class QLabel;
class QPushButton;
class QRadioButton;

namespace wq04 {

struct ModVarCon;

// The entity's one application: its state, and the way to create it (with its company type),
// open it, delete it or go back to the main window. Closed by "Nuevo" or "Modificar" with the
// working application ready for page 1 (the dialog's answer is Accepted), or by "Pantalla
// Principal" or Escape (Rejected).
class FrmProy : public QDialog {
    Q_OBJECT
public:
    FrmProy(ModVarCon &g, MDISoWQ &ventana);
    void Pulsar_Boton(int indice);

private:
    void Cargar_Proyecto();
    void Estado_Controles();
    void Nuevo();
    void Modificar();
    void Borrar();
    void Pantalla_Principal();

    ModVarCon &g;
    MDISoWQ &m_ventana;
    int m_numero = 0; // the entity's application found on loading; 0 for none
    bool m_leido = true; // the stored application could be read on loading
    QRadioButton *m_opcion[2];
    QButtonGroup *m_grupo;
    QLabel *m_estado;
    QPushButton *m_boton[4];
};

} // namespace wq04
