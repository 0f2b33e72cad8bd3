#pragma once
#include <QList>
#include <QStringList>

class QWidget;

namespace qxtest {

// A window's tab order as a person meets it, pressing Tab with the user's hands from the control
// that has the focus when the window opens.
//
// Boxes are the controls that take what the user types or chooses (boxes that are not read-only,
// drop-down lists, spin boxes, tick boxes and options, lists); a stop where typing goes nowhere is
// a button or a read-only box. The window's order is sound when:
// - it opens with the focus in the box that reads first (rows left to right, top to bottom, a
//   frame read as a whole);
// - Tab goes through the boxes as they read on screen, from that one round to it again;
// - Tab never stops where typing goes nowhere between two boxes one types into (a row's button
//   after a tick or a list is a choice of its own, and the buttons after the last box are the
//   screen's way on);
// - Tab goes along those buttons after the last box one way, never turning back across them.
// A form whose own order is given (its boxes, buttons included where they belong to it, as object
// names in order, the first one where it opens) is checked against that order instead.
//
// A program's inventory (Revision, Presentacion.h) tabs through every screen it looks at.
class OrdenTab {
public:
    // The controls Tab stops on, from the one that has the focus, until the focus comes back to it
    // or leaves the window; a control that Tab does not leave (a check refusing to let its box
    // go) ends the list twice over, and a null ends it when Tab goes round without the first.
    static QList<QWidget *> Paradas(QWidget *ventana, int maximo = 200);
    // The faults of the shown window's order, each a line naming the controls.
    // `abierta`: the window has just opened (false: it stood there already, a tab or a page of it
    // chosen, so the focus is where the user left it and only the order counts).
    static QStringList Fallos(QWidget *ventana, const QStringList &propio = {}, bool abierta = true);
};

} // namespace qxtest
