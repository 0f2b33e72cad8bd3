#pragma once
#include <QDialog>

class BarraQK2;
class QLabel;
class QPlainTextEdit;
class QRadioButton;
class QToolButton;

namespace xk04 {

struct ModVarCon;

// The project dialog: a new project gets its description and its eligible activity, an existing
// one a new description, or it is deleted after two confirmations. Apart from a deletion it
// writes nothing: the pages of the path store the project.
class FrmNuPro : public QDialog {
    Q_OBJECT
public:
    // Where the program goes once the dialog closes.
    enum class Salida { Lista, Equipamiento, Gestion };

    FrmNuPro(ModVarCon &var, QWidget *parent = nullptr);
    Salida salida() const { return m_salida; }

    // Escape is "Cancelar".
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void pm_Carga_Proyecto();
    void pm_Estado_Controles();
    void pm_Estado_Opciones();
    void Boton_Click(int indice);
    void pm_Aceptar();
    void terminar(Salida salida);

    ModVarCon &m_var;
    Salida m_salida = Salida::Lista;
    BarraQK2 *m_barra;
    QPlainTextEdit *m_dato;
    QRadioButton *m_opcion[2];
    QLabel *m_etiqueta[4];
    QToolButton *m_boton[3];
};

} // namespace xk04
