#pragma once
#include <QtGlobal>

// Save mode of the training records: Nuevo adds the row; any other value updates the row of the
// record's key and adds it when it is missing.
enum class Modo_Grabar : qint32 { Nuevo = 0, Modificar = 1 };
