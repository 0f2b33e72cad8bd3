#pragma once
#include <QString>

class QLineEdit;
class QWidget;

namespace zj04 {
struct ModVaCo;

// The check-letter pair of a person's document on a screen: the number box (up to 9 characters
// typed) and its letter box (1 character, its text selected on entry so that a letter typed
// replaces it), both upper-casing what is typed. Leaving either box with both
// filled compares the letter with the one the number calls for (ModDNI::Calcula_Letra of "0" and
// the number as typed); a wrong letter gives notice 192 under title 131 and is emptied, and the
// letter box gets the focus. An empty number or letter is never checked.
namespace ParLetra {

void Instalar(const ModVaCo &estado, QLineEdit *numero, QLineEdit *letra);

// A person's document boxes on a screen: QXZJ_DNI and QXZJ_DNILTR, centred and sized to what they
// hold, with the check above installed.
struct Par {
    QLineEdit *numero;
    QLineEdit *letra;
};
Par Crear(const ModVaCo &estado, QWidget *padre);
// True when either text is empty or the letter is the number's own.
bool Letra_Correcta(const QString &numero, const QString &letra);

} // namespace ParLetra

} // namespace zj04
