#pragma once
#include <QString>

class QWidget;

namespace zj04 {
struct ModVaCo;

// The program's notices and questions through the message dialog, by text number, in the user's
// language and with the user's letter.
namespace Avisos {

// A notice: title and text by number, one button.
void Aviso(const ModVaCo &estado, QWidget *propietario, int titulo, int texto);
void Aviso(const ModVaCo &estado, QWidget *propietario, int titulo, const QString &texto);
// A yes/no question; true when the user answers yes. Kind 0 (exclamation) or 3 (question).
bool Pregunta(const ModVaCo &estado, QWidget *propietario, int titulo, const QString &texto, int tipo);
bool Pregunta(const ModVaCo &estado, QWidget *propietario, int titulo, int texto, int tipo);

} // namespace Avisos

} // namespace zj04
