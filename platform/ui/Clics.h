#pragma once

class QWidget;

namespace Clics {

// A click that lands on a screen its previous click brought: the second press of a double click
// (the system's double click, or a press within the double-click interval and distance of the
// previous one) that reaches another control than the first press reached, because the first
// click changed what stands under the pointer (a page replaced, a dialog opened, a message
// answered, a control removed), or that reaches the same button once the first click showed or hid controls of its
// window (a page replaced beneath a Siguiente that stays). That press, its double click and its
// release are ignored, so a double click on a button that shows another screen does not also
// press what that screen has in the same place. A double click on one control that changes no
// screen (a list's row, a box's word) goes through as ever.
// Installed once for the whole program (further calls do nothing), after the application object.
void Ignorar_Tras_Cambio_De_Pantalla();

// The screen under the pointer changed by no click of this program: a window of another program
// that lay over `zona` went away, as that program ended (perhaps by the first click of a double
// click on its exit). A press on `zona` or a control in it within the double-click interval from
// now is taken as the second press of that double click and ignored with its double click and
// release; so is a press on it still held now, and a button it holds down is let up. Presses
// elsewhere go through. Nothing without the guard installed.
void Pantalla_Cambiada_Desde_Fuera(QWidget *zona);

} // namespace Clics
