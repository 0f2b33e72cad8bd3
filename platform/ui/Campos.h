#pragma once
#include <QColor>
#include <QString>
#include <Qt>

#include <functional>

class QLineEdit;
class QWidget;

// Behaviours every entry box of the suite shares. Each call installs a small event filter owned by
// the box; a box may carry several of them.
namespace Campos {

inline const QColor kColorFoco{255, 255, 192};     // light yellow while the box has the focus
inline const QColor kColorBlanco{255, 255, 255};
inline const QColor kColorBloqueado{224, 224, 224}; // locked boxes showing computed values

// A locked box (`bloqueada`, else writable again): it shows what the program computes or looks
// up, and nothing typed, pasted or dropped changes it. A click takes the focus to it as to any box,
// so the box that had the focus is left as by any click (its leave checks and what it writes as it
// is left run) and what is typed next reaches no other box; Tab passes it by while it is locked
// (Foco::Tab_En_Solo_Lectura keeps it a stop); its text can be selected and copied. What the box
// does as it is entered (Resaltar, Seleccionar_Al_Entrar) it does locked too.
void Bloquear(QLineEdit *caja, bool bloqueada = true);

// The box turns light yellow while it has the focus, a locked one too, and gets its own colours
// back when left. With seleccionar, its whole text is selected as the focus enters it
// (Seleccionar_Al_Entrar).
void Resaltar(QWidget *caja, bool seleccionar = false);
// A text box (single line, or several) whose whole text is selected as the focus enters it from
// another control of its window, however it comes (Tab, a click, the program), after `preparar`
// has run (the box rewrites its text: dots off, a plain number), a locked box too. The focus
// coming back to the box as its window becomes active again (after a message, from another
// program) or a menu closes runs neither: the box is as it was, its caret and selection too.
// While the box holds the focus as it was entered (nothing typed, pasted, dropped or clicked into
// it since, the entering click apart), what the program writes into it (the page's values loaded
// after the focus was given, the same text written again) leaves it as on entry again once the
// write is over: `preparar` runs and the whole text is selected. What a key, the box's menu, a
// drop or the middle button bring, and what the box's own filters write as a key is typed, is the
// user's; so is what the program does in a box it enters as it answers the user's key or click
// into another box (a date's part for Home or End). The first press of the left or middle button
// into the box after it was entered (the one that gives it the focus, or the first into a box
// entered by Tab or by the program), the moves while its button is held and its release leave the
// selection whole, so what is typed replaces the text, and the middle button's paste (the text
// the system has selected elsewhere, where it has such a selection) goes over the whole text as
// the paste keys' does (Pegar). A key pressed before counts (Shift, Ctrl, Alt alone do not): a
// further click, or a click after a key, places the caret as usual, and a double click selects
// as usual. A second call on a box adds `preparar`, run after those given before.
void Seleccionar_Al_Entrar(QWidget *caja, std::function<void()> preparar = {});
// Whether the box selects on entry and holds the focus as it was entered (above): such a box
// shows its whole text selected.
bool Como_Al_Entrar(const QWidget *caja);
// Pastes into a text box as its menu does: the clipboard's text (with `seleccionDelSistema`, the
// text the system has selected elsewhere) over its selection, or at its caret, taken whole or
// refused whole with a beep by the box's filters (Filtrar, Sin_Pegar) and its own limits.
void Pegar(QWidget *caja, bool seleccionDelSistema = false);
// Whether there is a text the system has selected elsewhere to paste with the middle button: the
// display keeps such a selection (X11 does), or a test seam stands for it (SeleccionPrueba).
bool Hay_Seleccion_Del_Sistema();

enum class Filtro {
    Cualquiera, // every character: only the length is limited, as a box's maximum length limits it
                // (what is typed over a selection replaces it)
    Mayusculas, // what is typed or pasted is upper-cased by Teclas::Mayusculas_Tecla
    MayusculasLetras, // only its letters upper-cased (Teclas::Mayusculas_Letra): nothing else changes
    Digitos,    // digits only
    Importe,    // digits and one decimal comma (the keypad's point gives the comma)
};
// Key filter of a text box (single or several lines). A refused key leaves the box unchanged and
// beeps; dropped text is refused. A paste (the paste keys, the box's menu, the middle button) is
// taken whole or refused whole with a beep: a text of which the filter would drop a character, or
// which the length or the box's own maximum length would cut, is not taken; an upper-casing
// filter shows it upper-cased. The line end of a copied line or cell is no part of the text
// pasted into a box of one line. With a `longitud`, a box whose text (a selection included) holds
// that many characters takes no further character; with `reemplazarSeleccion`
// what is typed or pasted replaces the selection, so only the text outside it counts (a full box
// whose text is selected takes a new one). The limit holds for what is typed only: a text the
// program puts in the box (a stored value, a formatted amount) is shown whole, where
// QLineEdit::setMaxLength would cut it.
void Filtrar(QWidget *caja, Filtro filtro, int longitud = 0, bool reemplazarSeleccion = false);
// The box takes no paste at all: by the keys (or the middle button) it is refused with a beep, and
// its menu shows the paste item off, with no key beside it.
void Sin_Pegar(QWidget *caja);
// The box takes no paste by the paste keys (Ctrl+V, Shift+Insert): refused with a beep. Its menu's
// paste and the middle button's are taken or refused as its other filters judge them; its menu
// shows the paste item with no key beside it.
void Sin_Pegar_Con_Teclas(QWidget *caja);
// Select all in the box (Ctrl+A, and its menu's item once the menu has closed) runs `seleccionar`
// in place of selecting the box's text: a box that is one part of a field selects the whole field.
// The menu's item is on while `disponible` answers true.
void Seleccionar_Todo(QWidget *caja, std::function<void()> seleccionar, std::function<bool()> disponible);
// The filter applied to a text: what would reach the box. `rechazado` tells whether any
// character was dropped. `actual` is the box's text outside the selection (for the one comma).
QString Filtrar_Texto(Filtro filtro, const QString &texto, const QString &actual,
                      bool *rechazado = nullptr);

// Whether a focus change only takes the focus to another window or a menu, or brings it back from
// there (a message, another program, the box's own menu): the box it leaves or comes back to is
// neither left nor entered.
bool Otra_Ventana(Qt::FocusReason razon);
// Runs `dejar` each time the focus leaves the box for another control, and not as it only goes to
// another window or a menu: what a box writes as it is left (a formatted amount, upper-cased text)
// waits until it is left, so a paste through its menu, or the box as a message leaves it, finds
// its text and selection as they were.
void Al_Dejar(QWidget *caja, std::function<void()> dejar);

// Amount box: on entry the thousands dots go and the whole text is selected (Seleccionar_Al_Entrar);
// on leaving, a number is shown with two decimals and a decimal comma ("1.234,50", or "1234,50"
// without grouping), an empty box shows 0. A text that is no number stays as typed for the
// screen's check to report. A move to another window (a message, another program) is no leaving.
void Caja_Importe(QWidget *caja, bool agrupar = true);
// The text an amount box shows for a value typed as `texto`.
QString Texto_Importe(const QString &texto, bool agrupar = true);

// A text box (single line, or several: QPlainTextEdit, QTextEdit) that refuses the control
// characters, however they arrive (typed, pasted, dropped): they have no place in a stored text
// and the submission's XML description could not hold them. Tabs and line breaks are kept in a box
// of several lines only; what is typed or dropped is dropped with a beep. A paste holding one,
// or one that the box's maximum length would cut, is refused whole with a beep, as in a filtered
// box. The programs' style gives every text box of the program this behaviour (Estilo.h).
void Sin_Caracteres_De_Control(QWidget *caja);
// True for a character such a box refuses: a control character (tab and line breaks taken only
// with `variasLineas`), or a noncharacter of the basic plane (Caracteres.h).
bool Caracter_De_Control(QChar c, bool variasLineas);

// Enter (and the keypad's Enter) moves the focus on as Tab does.
void Enter_Como_Tab(QWidget *caja);
// Moves the focus to the next control of the window that takes it by Tab (from a box off the Tab
// order, a locked one, to the stop Tab goes to from it: Foco::Vecina).
void Siguiente_Control(QWidget *desde);

// The beep of a refused key, drop or paste: every box rule of the suite beeps through it.
void Pitar();
// Test seam (RAII): while one lives, Pitar counts the beeps instead of sounding them.
class PitidosPrueba {
public:
    PitidosPrueba();
    ~PitidosPrueba();
    PitidosPrueba(const PitidosPrueba &) = delete;
    PitidosPrueba &operator=(const PitidosPrueba &) = delete;
    // The beeps since the seam began.
    int cuenta() const;
};

// Test seam (RAII): while one lives, the text the system has selected elsewhere, which the middle
// button pastes, is the one last given to `Seleccionar`, on a display that has no such selection
// too (offscreen); the paste goes the way it goes with the system's own.
class SeleccionPrueba {
public:
    SeleccionPrueba();
    ~SeleccionPrueba();
    SeleccionPrueba(const SeleccionPrueba &) = delete;
    SeleccionPrueba &operator=(const SeleccionPrueba &) = delete;
    static bool Activa();
    static void Seleccionar(const QString &texto);
};

// Fixed colours of a box (the locked grey boxes, the white typed ones).
void Colorear(QWidget *caja, const QColor &fondo);

} // namespace Campos
