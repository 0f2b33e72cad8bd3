#pragma once
#include <functional>

class QLineEdit;

// The amount and count boxes of the programme programs, whose texts ModCad writes: entered, the
// box loses its thousands dots and its whole text is selected (light yellow while it has the
// focus); typed, it takes digits and Backspace, one decimal comma where amounts have one, and
// nothing but Backspace once the text is as long as the box allows, however much of it is
// selected; Enter and every other key are dropped, and a paste is taken only when it holds
// nothing the filter drops and fits the length (otherwise it is refused whole with a beep). The
// length limits what is typed only: a value the program writes in is shown whole.
// Left, its text is written again by ModCad::Formatea_Importe.
namespace CajaModCad {

struct Opciones {
    int longitud = 9;         // characters that may be typed, the comma included
    bool coma = true;         // amounts: one decimal comma
    bool vacioCero = false;   // an empty box shows 0 once left
    std::function<void()> alSalir = {}; // run once the box is left changed and its text written
    // A check of the typed text when the box is left for another control of its window, before
    // the text is written: it tells the user why and answers false to keep the focus in the box
    // with its text as typed (nothing written, alSalir not run).
    std::function<bool()> comprobar = {};
};

void Instalar(QLineEdit *caja, Opciones opciones = {});

} // namespace CajaModCad
