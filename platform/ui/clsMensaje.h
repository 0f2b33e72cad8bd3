#pragma once
#include <QList>
#include <QRect>
#include <QString>
#include <functional>

class QAbstractButton;
class QWidget;

// The message dialog every program shows its notices and questions with.
//
// Kinds: 0 exclamation, 1 stop, 2 information, 3 question.
// Buttons: 0 one acknowledge button, 4 yes and no, 2 abort, retry and ignore, 5 retry and cancel;
// plus 256 (SegundoPorDefecto) the second button is the one Enter presses (otherwise the first).
// Answers: Aceptar 1, Cancelar 2, Si 3, No 4, Reintentar 5, Abortar 6, Ignorar 7. Escape and the
// close box answer Aceptar, No, Abortar or Cancelar: never yes, never retry.
class clsMensaje {
public:
    enum Respuesta { Aceptar = 1, Cancelar = 2, Si = 3, No = 4, Reintentar = 5, Abortar = 6, Ignorar = 7 };
    enum Tipo { Exclamacion = 0, Error = 1, Informacion = 2, Pregunta = 3 };
    enum Botones {
        BotonAceptar = 0,
        AbortarReintentarIgnorar = 2,
        SiNo = 4,
        ReintentarCancelar = 5,
        SegundoPorDefecto = 256
    };

    explicit clsMensaje(QWidget *propietario = nullptr) : m_propietario(propietario) {}
    void setPropietario(QWidget *w) { m_propietario = w; }

    // Modal; texts joined by a carriage return show on separate lines. The letter ("C" Spanish,
    // any other Basque) chooses the captions of the buttons and comes back unchanged.
    int Mostrar(const QString &titulo, const QString &texto, int tipo, int botones,
                QString &letra);
    int Mostrar(const QString &titulo, const QString &texto, int tipo, int botones,
                const QString &letra);

    // Answer given when the dialog is dismissed without a choice.
    static int respuestaSinEleccion(int botones);

private:
    QWidget *m_propietario = nullptr;
};

// The plain system message box (an OK button, the program's title) used for library errors and
// the few plain notices of the programs.
namespace CajaSistema {
enum class Icono { Ninguno, Critico };
void Mostrar(const QString &titulo, const QString &texto, Icono icono = Icono::Ninguno,
             QWidget *propietario = nullptr);
} // namespace CajaSistema

// Installs the program's error reporter: each library error becomes a critical system box
// titled with the library's name; and what a user action shows while it waits for a file another
// program holds locked (Bloqueos.h). Programs call it at start-up.
void Instalar_Cajas_De_Error();

// Test seam of both dialogs. While a MensajesPrueba lives, no dialog is shown: each call takes
// the next queued answer (or the answer of a dismissed dialog when none is queued) and is
// recorded.
class MensajesPrueba {
public:
    // Where a box would stand, what is seen of the main window of its program (its frame inside
    // the screen; invalid when none is shown), the entry boxes of the window it is shown over, the
    // box's buttons (from the top left corner of its frame) and the controls of that window a
    // click acts on (on the screen, the entry boxes among them).
    struct Lugar {
        QRect caja;
        QRect principal;
        QList<QRect> cajas;
        QList<QRect> botones;
        QList<QRect> controles;
        // The entry boxes the box covers.
        int tapadas() const;
        // The controls a click acts on that the box's buttons stand over.
        int pulsadas() const;
        // Empty when the box stands inside the main window, centred across it, and as near its
        // centre as a place across it that covers no entry box and where its buttons cover no
        // control a click acts on (to a pixel); where no place is clear of both, as near as one
        // that covers no entry box; at the centre when none does. Otherwise where it stands, for
        // a test's message.
        QString fallo() const;
    };
    struct Mostrado {
        QString titulo;
        QString texto;
        int tipo = 0;     // -1 for a system box
        int botones = 0;  // -1 for a system box; without SegundoPorDefecto
        int porDefecto = 0; // answer of the button Enter presses
        QString letra;
        bool sistema = false;
        bool critico = false;
        Lugar lugar;
        Qt::WindowFlags banderas; // what the box asks of the window manager's title bar
    };

    MensajesPrueba();
    ~MensajesPrueba();
    MensajesPrueba(const MensajesPrueba &) = delete;
    MensajesPrueba &operator=(const MensajesPrueba &) = delete;

    // Queues the answers of the next dialogs, in order.
    void responder(int respuesta);
    void responder(std::initializer_list<int> respuestas);
    int pendientes() const;

    // The boxes shown since the seam began or its last limpiar(); static, for helpers that look
    // at what a step showed without holding the seam.
    static const QList<Mostrado> &mostrados();
    int cuenta() const { return int(mostrados().size()); }
    const Mostrado &ultimo() const { return mostrados().last(); }
    QStringList textos() const;
    // The boxes shown while this seam lives (limpiar() keeps them) that would stand where
    // Lugar::fallo() tells, one line each.
    static QStringList malColocados();
    // Runs `mirar` on each box as it is shown, before it is answered: a test looks then at the
    // window behind it. Until the seam ends or another is given.
    static void alMostrarse(std::function<void(const Mostrado &)> mirar);
    void limpiar();

    // While one lives (beside a seam), the boxes show for real, as on a display: modal, their
    // program's window inactive behind them. Each is answered, once it is the active window, by
    // the button of the next queued answer (otherwise the one Enter presses) and recorded as
    // above; the window that was active before it is activated again once control has returned
    // to the event loop after it closed, as a window manager gives the activation back. The
    // button is pressed from code, or by `pulsar` when given (the test's hands clicking it with
    // the mouse, so what the program does with the next click sees the click that answered).
    class Reales {
    public:
        using Pulsar = std::function<void(QAbstractButton *)>;
        explicit Reales(Pulsar pulsar = {});
        ~Reales();
        Reales(const Reales &) = delete;
        Reales &operator=(const Reales &) = delete;
    };

    // True while a seam is active (used by the dialogs themselves).
    static bool activo();
    static int registrar(const Mostrado &m, int sinEleccion);
};
