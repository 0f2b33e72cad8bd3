#pragma once

class QAbstractButton;
class QLabel;
class QWidget;

namespace Botones {

// Enter presses a push or tool button that has the focus, as Space does, in a dialog or on a page
// of the main window alike. A push button that Enter presses by itself (a dialog's default or
// auto-default button) is left to do so. Anything else is left alone; installing twice does nothing
// more. The programs' style gives it to every button it polishes.
void Pulsar_Con_Intro(QWidget *boton);

// A label that is the caption of a tick box or option beside it: a click of the left button on it
// works as a click on the button while the button is enabled, and it shows enabled or not as the
// button is.
void Etiqueta_Del_Boton(QAbstractButton *boton, QLabel *etiqueta);
// The button a label clicks so (Etiqueta_Del_Boton); null for any other control, or once the
// button is gone.
QAbstractButton *Boton_De_Etiqueta(const QWidget *etiqueta);

} // namespace Botones
