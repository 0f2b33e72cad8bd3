#pragma once
#include <QHash>
#include <QStringList>

class QWidget;

namespace qxtest {

class Usuario;

// The locked boxes a person sees on a window: its one-line boxes shown read-only and not turned off
// (the parts of a composite control, such as a drop-down list's, apart), by object name, as they
// read (rows top to bottom, each left to right).
QStringList Cajas_Bloqueadas(QWidget *ventana);

// A click on each locked box of the user's window after typing into another box, as a person
// does. For every box of `bloqueadas`: `tecleado` typed into `antes` (a control that is no box, or
// an empty `tecleado`, is only clicked; none when `antes` is empty: a screen with no other control
// to type into or click harmlessly), then a click at the locked box's middle and "77" typed.
// The focus must stand on the locked box, `antes` show `dejado` (left as by any click: its leave
// rules ran; not asked of a control that is no box), nothing typed change any box of the window,
// and the locked box's text, selected with Ctrl+A, be copied by Ctrl+C. Then Tab and Shift+Tab
// from the locked box (clicked again for the second) must go to two stops that follow each other
// in the window's order (Shift+Tab from the one after goes to the one before, past a tab bar,
// which only chooses the page whose controls follow it), the one before
// reading before the locked box and the one after reading after it (Foco::Lee_Antes; either may
// wrap round where no stop reads before, or after, it); `vecinos` names them for a locked box
// where the test fixes them ({before, after}). Also
// the window, as the first text is typed, must show exactly the locked boxes `bloqueadas`, in that
// order (Cajas_Bloqueadas), and a click on the blank space around `antes` and on a box of the
// window shown turned off (the first as they read, where there is one) must leave the focus in
// `antes` with its text, caret and selection as the typing left them. Each fault one line, headed
// by the locked box's name; empty when there is none.
QStringList Clics_En_Bloqueadas(const Usuario &u, const QString &antes, const QString &tecleado,
                                const QString &dejado, const QStringList &bloqueadas,
                                const QHash<QString, QStringList> &vecinos = {});

} // namespace qxtest
