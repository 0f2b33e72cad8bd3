#pragma once
#include "apps/employment/shell/PantallaLinea.h"

class QGroupBox;
class QLineEdit;
class QRadioButton;
struct T_clsIL;

namespace zj04 {
class Responsable;

// The first screen of a project of the IL line (FrmPN1 insertion, FrmPNC1 contracting): the
// project's action letter QXZJ_ACCI, its name QXZJ_DENCOR and its kind of insertion (OpCA, OpCP;
// "CA" preset) in the frame `m_datos`, which each screen lays out, over the responsible person;
// and the buttons Grabar (2), Salir (1) and Siguiente (0), each going to Boton_Click. Each time it
// shows, it shows gtProyecto.
class PantallaProyecto : public PantallaLinea {
    Q_OBJECT
public:
    // The controls into gtProyecto, as typed.
    virtual void Recoge_Datos();

protected:
    // `accion`: the line's action letter, shown for a project not yet stored.
    PantallaProyecto(ModVaCo &estado, const QString &nombre, const QString &paso, const QString &subtitulo,
                     const QString &accion);
    void showEvent(QShowEvent *event) override;
    // A project not yet stored shows only the action letter and no project label; a stored one
    // shows its data.
    virtual void Carga_Datos();
    bool Modificando() const;

    QGroupBox *m_datos;
    QLineEdit *m_acci, *m_dencor;
    QRadioButton *m_ca, *m_cp;
    Responsable *m_responsable;

private:
    QString m_accion;
};

} // namespace zj04
