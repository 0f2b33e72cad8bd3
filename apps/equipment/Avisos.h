#pragma once
#include <QString>

class QWidget;

namespace xk04 {

struct ModVarCon;

// The program's notices and questions, by text number, in the user's language.
namespace Avisos {

// A notice (exclamation, one button) titled with text `titulo`.
void Aviso(const ModVarCon &var, int titulo, int texto, QWidget *propietario);
// The same with a stop sign: the project dialog's missing data.
void Alto(const ModVarCon &var, int titulo, int texto, QWidget *propietario);
// A yes-or-no question; true for yes.
bool Pregunta(const ModVarCon &var, int titulo, int texto, QWidget *propietario);
// The two questions before a deletion, under the program's title: true when both are answered yes.
bool Confirma_Borrado(const ModVarCon &var, QWidget *propietario);

} // namespace Avisos

} // namespace xk04
