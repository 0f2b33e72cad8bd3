#pragma once
#include <QtGlobal>

// Answer of the existence checks and lookups: found, not found, or not known because the read
// failed.
enum class Cod_Retorno : qint32 { Existe = 0, NoExiste = 1, Error = 2 };
