#pragma once
#include <QString>

class QPlainTextEdit;
class QWidget;

// The several-line text boxes of the programme programs' screens: a vertical scroll bar, light
// yellow while they have the focus, and at most `limite` characters typed in all (0: no limit),
// line breaks included; what is typed past the limit is dropped, and a paste that does not fit is
// refused whole. A text the screen puts in (a stored one) is shown whole.
namespace Multilinea {

QPlainTextEdit *Crear(QWidget *padre, const QString &nombre, int limite);

} // namespace Multilinea
