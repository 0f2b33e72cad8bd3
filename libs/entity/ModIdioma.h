#pragma once
#include "platform/sys/SystemNames.h"

#include <QString>

// The user's language, one CONFIGURA row per user in the general database.
namespace ModIdioma {

// The user and computer names, under the names the programs call them by.
using NombresSistema::Obtener_Usuario;
using NombresSistema::Obtener_Equipo;

// Language index as text, "1" Spanish or "2" Basque; a missing user gets a row ("C", NEGRITA true).
// When the database cannot be read the answer is "1" and nothing is written; `leido` (when given)
// tells whether it was read.
QString Obtener_Idioma(const QString &usuario, const QString &baseGeneral, bool *leido = nullptr);
// The letter stored for the user, as the programme programs read it: "C" for a user without a row
// (a row "C", NEGRITA false is added), for a Null letter and when the database cannot be read.
QString Obtener_Letra(const QString &usuario, const QString &baseGeneral);
// Stores the letter of an index ("C" for 1, "E" otherwise) in the user's row.
void Grabar_Idioma(const QString &usuario, int idioma, const QString &baseGeneral);

} // namespace ModIdioma
