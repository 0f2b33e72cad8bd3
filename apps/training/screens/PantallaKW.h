#pragma once
#include <QWidget>
#include <functional>

class BarraQK2;
class MDISoKaw;
class QAbstractButton;
class QButtonGroup;
class QGroupBox;
class QHBoxLayout;
class QMargins;
class QVBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kw04 {

struct ModVarCon;

// What every screen of an action shares: the program state and the main window it was opened
// with, its title strip, its numbered texts and its notices.
class PantallaKW : public QWidget {
    Q_OBJECT
public:
    PantallaKW(ModVarCon &estado, MDISoKaw &principal, const QString &nombre);

    // False when the stored record the screen shows could not be read as it opened (the failure
    // told once, or the wait for a file another program holds declined): such a screen is not
    // shown, so no stored record shows as if it were empty, nor is stored over from empty boxes.
    bool Registro_Leido() const { return m_registroLeido; }

protected:
    static QString Texto(int n);
    // A notice of one button (kind 0) with the title and text numbers given.
    void Aviso(int titulo, int texto);
    void Aviso(int titulo, const QString &texto, int tipo = 0);
    // An amount as the screens show it: "1.234,50".
    static QString Importe(double valor);
    // The text of an amount box while it is edited: the plain number ("1234,5"); a text that is
    // no number stays as it is.
    static QString Plano(const QString &texto);
    // A total: a locked grey box `ancho` pixels wide, its figure at the right (Campos::Bloquear).
    QLineEdit *Caja_Total(const QString &nombre, int ancho = 140);
    // A label Etiqueta(n) whose text wraps.
    static QLabel *Etiqueta(int n);
    // An amount box left or confirmed: a number is shown formatted and true answered; anything else
    // is told (5030) and the box takes `cero`, its text selected.
    bool Importe_Correcto(QLineEdit *caja, const QString &cero);
    // Enter in an amount box: a number is formatted, `sumar` redoes the screen's total and the
    // focus moves on; anything else is told (5030) and the box takes zero.
    void Enter_Importe(QLineEdit *caja, const std::function<void()> &sumar);
    // An amount box takes at most eight whole places and two decimals (99.999.999,99), and no more
    // than `largo` characters when it is not 0: what would go past is refused as typed or pasted.
    // Any other character may be typed; leaving the box tells it is no number.
    static void Limitar_Importe(QLineEdit *caja, int largo = 0);
    // A yes-or-no question; true for yes.
    bool Pregunta(int titulo, const QString &texto);
    // The label LblDesc that heads the action pages with the description of the action type.
    QLabel *Cabecera();
    // The screen's frame: the title strip, a body with `margenes` (none below) and a foot whose
    // buttons stand at the right. The body takes the spare height when `estirar`, else the spare
    // height goes below it. The screen fills the body and the foot.
    struct Marco {
        QVBoxLayout *cuerpo;
        QHBoxLayout *pie;
    };
    Marco Disponer_Marco(const QMargins &margenes, bool estirar = true);
    // A framed notice: the label Mensaje, which wraps, and the toolbar icon `icono` at its right.
    QGroupBox *Recuadro_Aviso(const QString &icono);
    // A button of the screen's foot, Boton(indice); a Cancelar (text 9002) runs no box's leave check.
    // Tab reaches the screen's buttons after its boxes, wherever they were made.
    static constexpr int kCancelar = 9002;
    QPushButton *Boton(int indice, int texto);
    // Leaves for another screen: this one closes, the other shows.
    void Ir_A(const QString &pantalla);
    // The same, telling the other screen that the user comes from this one (gsFormAnterior).
    void Pasar_A(const QString &pantalla);
    // Leaves the wizard: back to the action list when the wizard was opened from it, else to the
    // main window.
    void Cancelar_Asistente();
    // Closes this screen and gives the user the main window with its toolbar.
    void Volver_Al_Principal();

    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

    ModVarCon &m_estado;
    MDISoKaw &m_principal;
    BarraQK2 *m_titulo;
    // Registro_Leido: set by the screen as it reads its record.
    bool m_registroLeido = true;

private:
    QList<QPushButton *> m_botones;
    bool m_ordenados = false;
};

namespace Opciones {

// A check box or option with its caption in a label beside it, which wraps. The label follows the
// button's enabled state, and a click on it works as a click on the button.
QWidget *Con_Etiqueta(QAbstractButton *boton, QLabel *etiqueta);
// Runs `accion` in place of what Enter would do in the control.
void Al_Pulsar_Enter(QWidget *control, std::function<void()> accion);
// Runs `accion` when Tab or Shift+Tab is pressed in the control, before the focus moves; the key
// moves the focus only when `accion` answers true.
void Al_Pulsar_Tab(QWidget *control, std::function<bool()> accion);
// Leaves every option of a group unselected.
void Deseleccionar(QButtonGroup *grupo);
// Sets a check box or option and its enabled state.
void Fijar(QAbstractButton *boton, bool marcado, bool habilitado);

} // namespace Opciones

} // namespace kw04
