#pragma once
#include <QStringList>

class QWidget;

namespace qxtest {

class Usuario;

// The locked boxes a person sees on a window: its one-line boxes shown read-only (the parts of
// a composite control, such as a drop-down list's, apart), by object name, as they read (rows top
// to bottom, each left to right).
QStringList Cajas_Bloqueadas(QWidget *ventana);

// A click on each locked box of the user's window after typing into another box, as a person
// does. For every box of `bloqueadas`: `tecleado` typed into `antes` (a control that is no box, or
// an empty `tecleado`, is only clicked; none when `antes` is empty: a screen with no other control
// to type into or click harmlessly), then a click at the locked box's middle and "77" typed.
// The focus must stand on the locked box, `antes` show `dejado` (left as by any click: its leave
// rules ran; not asked of a control that is no box), nothing typed change any box of the window,
// and the locked box's text, selected with Ctrl+A, be copied by Ctrl+C. Also the window, as the
// first text is typed, must show exactly the locked boxes `bloqueadas`, in that order
// (Cajas_Bloqueadas). Each fault one line, headed by the locked box's name; empty when there is
// none.
QStringList Clics_En_Bloqueadas(const Usuario &u, const QString &antes, const QString &tecleado,
                                const QString &dejado, const QStringList &bloqueadas);

} // namespace qxtest
