#pragma once
#include "libs/common/ModDNI.h"

#include <QString>

class QWidget;

namespace kw04 {

// Identification numbers of the persons of the training files (contact person, training manager,
// teaching staff): the shared check with the training program's messages. The shared letter
// procedures keep their names here.
namespace ModDNI {

using namespace ::ModDNI;

// 0 accepts; any other code refuses after one notice (title 6007, kind 1) in the user's
// language. `extranjero` may turn true when the number begins with X, T or W.
int Valida_NIF(bool &extranjero, const QString &tipoEntidad, const QString &identificador, const QString &letra,
               const QString &letraIdioma, QWidget *propietario = nullptr);

} // namespace ModDNI

} // namespace kw04
