#pragma once
#include <QString>

// Numbered bilingual texts: Spanish at 10000 + n, Basque at 20000 + n. Each program's texts are
// one file of resources/texts, lines "number<TAB>text", "\n" standing for a line break.
namespace Textos {

// Loads the texts of a program ("QX04", "KW04" ...); answers false when it has none.
bool Usar_Textos(const QString &programa);
// Language index of the running program: 1 Spanish, 2 Basque.
void Fijar_Idioma(int idioma);
int Idioma();
// "C" for Spanish, "E" for Basque.
QString Letra_Idioma();

// Text n in the current language; "???" when there is none.
QString Carga_Texto(int n);
// Text by its full number (language block included); "???" when there is none.
QString Texto_Numero(int numero);

// Text n of the platform parts that every program shows (resources/texts/COMUN.txt, numbered as
// a program's texts), whatever program's texts are loaded: Spanish for the letter "C", Basque for
// any other, as the message dialog reads the letter. "???" when there is none.
QString Texto_Comun(int n, const QString &letra);

// What runs each time a lookup above finds no text, before it answers "???": the file asked
// ("COMUN", the loaded program's, or empty when none is loaded) and the full number asked
// (language block included). The programs install none; the test programs one that fails the test
// (platform/testsupport/TextoAusente.h), so a number the code asks for and its file lacks is caught.
using Aviso_Sin_Texto = void (*)(const QString &fichero, int numero);
void Al_Faltar_Texto(Aviso_Sin_Texto aviso);

} // namespace Textos
