#pragma once
#include <QString>

class QLineEdit;
class QPlainTextEdit;
class QWidget;
class UCFecha;

namespace zj04 {
struct ModVaCo;

// The behaviours of the capture screens' boxes. Every box turns light yellow while it has the
// focus. A text or locked box shows a text the program puts into it from its start. A box's
// length limits what is typed (what is typed over a selection replaces it); a stored value the
// program puts into it is shown whole.
namespace Cajas {

// A descriptive text: what is typed is upper-cased; at most `longitud` characters (0: no limit).
void Texto(QLineEdit *caja, int longitud);
// A free text of several lines, any character, at most `longitud` characters typed (0: no
// limit); Tab moves on from it.
void Texto(QPlainTextEdit *caja, int longitud = 0);
// A count or code: digits only, the whole text selected on entry; a paste and Enter are refused
// with a beep. With `pegar` a paste of digits only that fits is taken as pasted, and one holding
// anything else is refused whole with a beep. A count (`numero`) left shows the value of its
// leading digits, an empty one 0.
void Numero(QLineEdit *caja, int longitud, bool numero = true, bool pegar = false);
// A code typed in digits only, the whole text selected on entry, Enter refused with a beep, that
// takes a paste of any text that fits as pasted (one holding a control character, or too long,
// is refused whole with a beep): the code's own check judges it on leaving, as a typed one.
void Codigo_Pegable(QLineEdit *caja, int longitud);
// An amount shown "0,00" (decimal comma, no grouping): digits and one comma typed (the keypad's
// point gives the comma), at most `longitud` characters, the paste keys and Enter refused with a
// beep; a paste by the box's menu (or the middle button) is taken whole when it is an amount as
// typed (digits and one comma) or as the programs show one (points between the thousands, in
// threes: "12.345,67") and fits, its points not counted, else refused whole with a beep. On
// leaving, an empty box shows 0,00, an amount its value, and a text that is no number gives notice
// 275 and keeps the focus.
void Importe(const ModVaCo &estado, QLineEdit *caja, int longitud = 9);
// A date: left empty it is no date; a text that is no real date gives notice 130, is cleared and
// keeps the focus.
void Fecha(const ModVaCo &estado, UCFecha *fecha);
// A locked box showing a computed or looked-up value.
void Bloqueada(QLineEdit *caja, bool azul = true);

// The value of a count box (its leading digits); of an amount box in the Spanish way (0 when it
// is no number).
qint64 Valor_Numero(const QLineEdit *caja);
double Valor_Importe(const QLineEdit *caja);
// An amount as the boxes show it: "1234,50", or grouped "1.234,50".
QString Texto_Importe(double valor, bool agrupar = false);
// A date control's date for the record: "dd/mm/yyyy", or the empty text when none is typed.
QString Texto_Fecha(UCFecha *fecha);

} // namespace Cajas

} // namespace zj04
