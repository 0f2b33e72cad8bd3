#pragma once
#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;

// A check run when the focus leaves a box (or a composite control such as the date control) for
// another control of the same window.
//
// The check shows its own message and answers false to refuse. A refusal keeps the focus on the
// box, and the mouse press that took the focus away is swallowed, so the button that was clicked
// does not act. While a check runs (its message open) or a refusal is being put back, no check
// of any box runs again, so each refusal shows its message once.
//
// The same check can be run directly, for instance by the final validation of a screen:
// Comprobar() answers its result and, on a refusal, gives the box the focus.
class ComprobacionSalida : public QObject {
    Q_OBJECT
public:
    using Comprobacion = std::function<bool()>;

    // Attaches a check to a box; the object belongs to the box.
    static ComprobacionSalida *Instalar(QWidget *caja, Comprobacion comprobacion);
    // The check attached to a box, or nullptr.
    static ComprobacionSalida *De(QWidget *caja);

    bool Comprobar();
    QWidget *caja() const { return m_caja; }

    // Called by a check that refuses: the focus goes to `destino`, another box of the same
    // window, instead of back to the box left.
    static void Enfocar_Al_Rechazar(QWidget *destino);
    // A control onto which the focus moves without the check of the box left: a button that
    // leaves without storing what was typed (cancel, clear, back), which must act whatever the
    // box holds.
    static void Sin_Comprobar(QWidget *control);
    // Whether `control` was marked so.
    static bool Marcado_Sin_Comprobar(const QWidget *control);
    // A control the box may be left for whatever it holds: the box's check runs instead as the
    // focus goes on from that control to another one (none when it goes back into the box). The
    // search beside a code box, whose choice replaces what the box holds.
    static void Comprobar_Al_Seguir(QWidget *caja, QWidget *control);

    // True while some check runs or a refused box is getting its focus back.
    static bool ocupado();

private:
    ComprobacionSalida(QWidget *caja, Comprobacion comprobacion);
    void focoCambiado(QWidget *antes, QWidget *ahora);
    void rechazar();

    QPointer<QWidget> m_caja;
    Comprobacion m_comprobacion;
    QPointer<QWidget> m_paso;  // Comprobar_Al_Seguir's control
    bool m_pendiente = false;  // the box was left for it, unchecked
};
