#pragma once
#include <QDialog>

class BarraQK2;
class QToolButton;

namespace xk04 {

struct ModVarCon;

// The frame of the program's row dialogs: a title strip with the dialog's mode, the project's
// kind, and "Aceptar" (Boton(0)), which checks and writes the row, and "Cancelar" (Boton(1)),
// which writes nothing. Centred, modal, closed only by its two buttons.
class DialogoXK : public QDialog {
    Q_OBJECT
public:
    void reject() override {}

protected:
    // titulo, subtitulo, tipo: text numbers of the strip's title and subtitle (0: none) and of the
    // project's kind.
    DialogoXK(ModVarCon &var, const QString &nombre, int titulo, int subtitulo, int tipo, QWidget *parent);

    // Checks and writes the row; the dialog closes when it answers true.
    virtual bool Aceptar() = 0;
    // The control that has the focus when the dialog opens.
    virtual QWidget *primerCampo() const { return nullptr; }
    void showEvent(QShowEvent *event) override;

    ModVarCon &m_var;
    BarraQK2 *m_barra;
    QToolButton *m_boton[2];
};

} // namespace xk04
