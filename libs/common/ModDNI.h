#pragma once
#include <QString>
#include <functional>

// Control characters of Spanish identification numbers (DNI, NIE, special numbers, CIF).
// An identification text is a kind marker ("0" a person, " " a legal person) and 8 characters.
namespace ModDNI {

QString Letra_DNI(int index);
QString Letra_CIF(int index);

// Message numbers a program shows for each refusal of Valida_NIF, and its title.
struct Mensajes {
    int titulo;
    int prefijoExtranjero; // foreign flag set, number does not begin with X, T or W
    int letraErronea;      // wrong letter of a person's number
    int prefijoNacional;   // person's number beginning with a letter other than K, L or W
    int cifErroneo;        // wrong control character of a CIF
};
// The umbrella program's numbers and the training program's numbers.
extern const Mensajes kMensajesQX;
extern const Mensajes kMensajesKW;

// Shows a message given its title and text numbers.
using Aviso = std::function<void(int titulo, int texto)>;

// Checks the control character; 0 accepts, any other code refuses after showing its message.
// `extranjero` may turn true when the number begins with X, T or W.
int Valida_NIF(bool &extranjero, const QString &formaJuridica, const QString &identificador,
               const QString &letra, const Mensajes &mensajes, const Aviso &aviso);

// The letter a person's number must carry; empty when the text is not such a number.
QString Calcula_Letra(bool extranjero, const QString &formaJuridica, const QString &identificador);
// The letter of a person's document given as the marker "0" and the number as typed: up to eight
// digits, or X, T, W, K or L (either case) and seven digits. Nothing past the ninth character is
// read; blanks among the digits are skipped and reading stops at any other character. Empty for
// any other form.
QString Calcula_Letra(const QString &texto);
// True when a typed person's number begins with X, T or W (either case): a foreigner's number.
bool Es_Extranjero(const QString &numero);

} // namespace ModDNI
