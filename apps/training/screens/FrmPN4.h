#pragma once
#include "apps/training/screens/PantallaKW.h"

class QLineEdit;
class QPlainTextEdit;

namespace kw04 {

// Action page 1/3: the action comes into being here, new from the wizard (with its number and the
// confirmed type) or read from the action list; the user gives its name, description and
// objectives.
class FrmPN4 : public PantallaKW {
    Q_OBJECT
public:
    FrmPN4(ModVarCon &estado, MDISoKaw &principal);

    // Description of the action type in the user's language; sets gsDescAccion. An unreadable
    // database leaves it as it was.
    QString Recupera_Desc_Accion();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void Carga_Datos();
    void Recoge_Datos();
    bool Valida_Pantalla();
    void Inicializa_Pantalla();
    void Siguiente();

    QLabel *m_desc;
    QLineEdit *m_denominacion;
    QPlainTextEdit *m_descripcion;
    QPlainTextEdit *m_objetivos;
};

} // namespace kw04
