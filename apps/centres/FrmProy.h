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

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void Cargar_Proyecto();
    void Estado_Controles();
    // The stored application read again, the window set by what was read.
    void Releer();
    void Nuevo();
    void Modificar();
    void Borrar();
    void Pantalla_Principal();

    ModVarCon &g;
    MDISoWQ &m_ventana;
    int m_numero = 0; // the entity's application found on loading; 0 for none
    bool m_leido = true; // the stored application could be read on loading
    QRadioButton *m_opcion[2];
    QLabel *m_textoOpcion[3]; // the options' captions and the note under the first
    QButtonGroup *m_grupo;
    QLabel *m_estado;
    QPushButton *m_boton[4];
};

} // namespace wq04
