#pragma once

// Qt's own words that a program shows (the menu of a text box, a standard button) in the program's
// language: the numbered texts of resources/texts/COMUN.txt answer them in Spanish and in Basque,
// and Qt's own Spanish translation (qtbase_es.qm, where installed) answers the rest in Spanish.
// Textos::Fijar_Idioma calls it: a change of language re-translates what Qt shows.
namespace TextosQt {

// Installs the translation into the application (once it exists) for the current language; a
// later call for another language installs it again, which tells every widget of the change.
void Instalar();

// The number of COMUN.txt that answers one of Qt's texts (its class and source text), 0 for none.
int Numero(const char *contexto, const char *texto);

} // namespace TextosQt
