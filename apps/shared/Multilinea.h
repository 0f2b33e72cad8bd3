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

// A stored text put into a several-line box of any screen: shown with each line break ("\r\n",
// "\r" or "\n") as a line of the box.
void Poner(QPlainTextEdit *caja, const QString &texto);
// The text of the box: while it shows what was last put in, that text as it was given, line breaks
// and all, so a text left untouched is no change; once edited, the text as the box holds it
// (lines broken by "\n").
QString Texto(const QPlainTextEdit *caja);

} // namespace Multilinea
