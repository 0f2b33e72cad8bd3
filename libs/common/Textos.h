#pragma once
#include "platform/base/Textos.h"

// The numbered texts and the program's language, under the names the programs call them by.
namespace ModUtil {

using Textos::Usar_Textos;
using Textos::Fijar_Idioma;
using Textos::Idioma;
using Textos::Letra_Idioma;
using Textos::Carga_Texto;
using Textos::Texto_Numero;

} // namespace ModUtil
