#pragma once

class QWidget;

namespace Botones {

// Enter presses a push or tool button that has the focus, as Space does, in a dialog or on a page
// of the main window alike. A push button that Enter presses by itself (a dialog's default or
// auto-default button) is left to do so. Anything else is left alone; installing twice does nothing
// more. The programs' style gives it to every button it polishes.
void Pulsar_Con_Intro(QWidget *boton);

} // namespace Botones
