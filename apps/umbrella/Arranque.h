#pragma once
#include <QString>
#include <memory>

class MDIQX04;

// Start-up of the umbrella program: settings, database paths, submission settings, the user and
// the language, and the shared objects.
namespace Arranque {

// QX04's start on the program folder `carpeta`, once the application object is made: the folder
// gets the files it lacks, the settings and the language are read, and the main window shows with
// the entity list.
std::unique_ptr<MDIQX04> Abrir(const QString &carpeta);

// Fills the program-wide state for the program folder `carpeta`.
void Leer_Configuracion(const QString &carpeta);
// Language of the user from CONFIGURA (creating the user's row), set as Fijar_Idioma does. True
// when it changed.
bool Leer_Idioma();
// The same once the program runs: a language that cannot be read stays as it is.
bool Releer_Idioma();
// Sets the language (1 Spanish, 2 Basque) of the program (its settings value) and of the
// numbered texts.
void Fijar_Idioma(int idioma);

} // namespace Arranque
